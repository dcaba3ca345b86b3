public interface ParserTokens {
public final static short NUM=257;
public final static short NAME=258;
}
