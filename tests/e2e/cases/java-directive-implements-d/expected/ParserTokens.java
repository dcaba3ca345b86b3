public interface ParserTokens {
public final static short NUM=257;
}
