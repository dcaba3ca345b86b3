public interface ParserTokensTokens {
public final static short NUM=257;
}
