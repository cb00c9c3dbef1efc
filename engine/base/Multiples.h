#pragma once

// An amount measured in units of another, such as a win in bets.

namespace Engine {

/// How many `unit`s `amount` comes to, 0 for a unit of 0 or less. Amounts of a few decimals are not exact in binary:
/// 0.6 / 0.2 comes to a shade under 3, and 3 * 0.2 to a shade over 0.6. So a quotient within a billionth of itself of
/// a whole number of millionths is that number, and an amount that is an exact multiple reads as the multiple it is:
/// 3 for 0.6 in units of 0.2, 7.5 for 1.5 in units of 0.2. One cent more or less stays apart from it for any unit under
/// ten million.
double MultipleOf(double amount, double unit);
/// Whether `amount` comes to `times` units or more; never for a unit of 0 or less.
bool ReachesMultiple(double amount, double times, double unit);
/// Whether `amount` comes to more than `times` units; never for a unit of 0 or less.
bool ExceedsMultiple(double amount, double times, double unit);

} // namespace Engine
