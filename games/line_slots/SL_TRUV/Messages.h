#pragma once

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_TRUV {

using namespace Kit;
using namespace Kit::LineSlot;

/// The barque's symbols as the server numbers them: A, K, J, Q and ten, then wick, shen, eye, ankh and lotus, then
/// the specials. Its records are the template's; the "bonus" of a result is read by no step.
enum SymbolId { wick = 5, lotus = 9, wild, scatter, jackpot, freeSpin };

} // namespace Platform::Games::SL_TRUV
