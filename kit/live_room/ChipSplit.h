#pragma once

#include "kit/Kit.h"

namespace Kit::Live {

/// What becomes of a rest that is smaller than every chip.
enum class Remainder { OwnChip, JoinsLastChip, Dropped };

/// No amount makes more chips than this, whatever a server sends; the last one then carries all that is left.
inline constexpr int MostChipsOfAnAmount = 60;

/// Largest first, to within 0.001. The values may come in any order; those not above 0 are passed over.
std::vector<double> BreakAmountIntoChips(double amount, std::span<const double> values,
                                         Remainder remainder = Remainder::OwnChip);

/// The index of the largest value that is not above `amount`, the first of equals; 0 when none fits.
int findChipindex(double amount, std::span<const double> values);

} // namespace Kit::Live
