#pragma once

#include "kit/Kit.h"

namespace Kit::Slot {

/// A symbol's name as servers' names are matched to pictures and rules: its letters and digits alone, in lower case.
/// "Gold Helmet", "GOLD_HELMET" and "gold-helmet" are all "goldhelmet"; a blank name, and anything but ASCII letters
/// and digits, gives nothing.
std::string NormalizeSymbolName(std::string_view name);

} // namespace Kit::Slot
