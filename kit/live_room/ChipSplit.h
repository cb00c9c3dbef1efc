#pragma once

#include "kit/Kit.h"

namespace Kit::Live {

/// What becomes of a rest that is smaller than every chip.
enum class Remainder { OwnChip, JoinsLastChip, Dropped };

/// No amount makes more chips than this by default, whatever a server sends; the last one then carries all that is
/// left.
inline constexpr int MostChipsOfAnAmount = 60;

/// One chip of an amount, and the place of its value in the values as given (the first of equals). A rest that has
/// a chip of its own takes the place of the smallest value.
struct ChipPiece {
    double amount = 0;
    int chipIndex = 0;
};

/// How a room splits an amount.
struct SplitRule {
    Remainder remainder = Remainder::OwnChip;
    /// How far a chip's value may lie above what remains and still be taken; a rest no larger is no rest.
    double tolerance = 0.001;
    /// The last one carries all that is left.
    int mostChips = MostChipsOfAnAmount;
    /// An amount, or a rest, that is smaller makes no chip: it is dropped, whatever `remainder` says.
    double leastRest = 0;
};

/// Largest first. The values may come in any order; those not above 0 are passed over.
std::vector<ChipPiece> SplitIntoChips(double amount, std::span<const double> values, SplitRule rule = {});

/// The amounts of `SplitIntoChips`.
std::vector<double> BreakAmountIntoChips(double amount, std::span<const double> values,
                                         Remainder remainder = Remainder::OwnChip);
std::vector<double> BreakAmountIntoChips(double amount, std::span<const double> values, const SplitRule& rule);

/// The index of the largest value that is not above `amount`, the first of equals; 0 when none fits.
int findChipindex(double amount, std::span<const double> values);

} // namespace Kit::Live
