/* Defines two token codes; without a guard, repeated inclusion still works because the definitions
   are identical. */
#define A 257
#define B 258
