package org.calc;
public interface CalcTokens {
public final static short NUM=257;
}
