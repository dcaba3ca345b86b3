// defs.h: the codes and limits that every phase shares.
#pragma once

#include <cstdint>

namespace grelk {

// What a symbol is (bucket::symbol_class).
enum SymbolClass : uint8_t { UNKNOWN = 0, TERM = 1, NONTERM = 2 };

// Associativity of a token or rule. The numbers equal those of the precedence keywords,
// so a keyword code is stored as an associativity unchanged. PRECEDENCE (%precedence) gives a
// level and no associativity: a conflict that needs one stays a conflict.
enum class Assoc : uint8_t { TOKEN = 0, LEFT = 1, RIGHT = 2, NONASSOC = 3, PRECEDENCE = 4 };

// The percent directives of the grammar text.
enum class Keyword {
    TOKEN = 0,
    LEFT,
    RIGHT,
    NONASSOC,
    MARK,
    TEXT,
    TYPE,
    START,
    UNION,
    IDENT,
    EXPECT,
    EXPECT_RR,
    EXTENDED,  // a declaration of the extended grammar language, named by the reader's cache
};

// Parse action kinds.
enum ActionCode : uint8_t { SHIFT = 1, REDUCE = 2 };

// action::suppressed
enum Suppression : uint8_t { ACTIVE = 0, LOST_CONFLICT = 1, REMOVED_BY_PREC = 2 };

constexpr int UNDEFINED = -1;  // a token value not given yet

}  // namespace grelk
