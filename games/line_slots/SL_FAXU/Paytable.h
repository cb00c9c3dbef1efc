#pragma once

#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_FAXU {

using namespace Kit;
using namespace Kit::LineSlot;

/// Lays out the paytable of `ui` as the rules in three pages, with a light for each, and gives the text of the current
/// total bet at its top. A press beyond the first or the last page changes nothing, and the rules open on the page
/// they were left at.
Label& BuildRules(UIManager& ui, AudioController& audio);

} // namespace Platform::Games::SL_FAXU
