#pragma once

// The init's symbol table, as most slot servers write it around symbol records of their own. Apart from the other
// records, so that a template with records of its own reads the table without them.

#include "kit/Kit.h"

namespace Kit::Slot {

/// The init's "uiData": the symbol table under "paylines", of a server's own symbol records.
template <class Symbol> struct PaylineData {
    std::vector<Symbol> symbols;
    RECORD_INSIDE(PaylineData, (), symbols)
};
template <class Symbol> struct ServerUIData {
    PaylineData<Symbol> paylines;
    RECORD_INSIDE(ServerUIData, (), paylines)
};

/// The same table for a server whose init is refused without one: "symbols" that the init leaves out stay absent.
template <class Symbol> struct RequiredPaylineData {
    std::optional<std::vector<Symbol>> symbols;
    RECORD_INSIDE(RequiredPaylineData, (), symbols)
};
template <class Symbol> struct RequiredUIData {
    RequiredPaylineData<Symbol> paylines;
    RECORD_INSIDE(RequiredUIData, (), paylines)
};

} // namespace Kit::Slot
