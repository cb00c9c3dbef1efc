/*
 * Draws an amount as a pile of chips and keeps that pile small. The stake is a number of its own
 * and the chips follow it: Add and Remove change the stake, then bring the chips into line,
 * rebuilding them through BreakIntoChips when a better set exists or the chip to remove was merged
 * away. TakeChips empties both together, and Clear destroys what it returns.
 */
#include "ChipStack.h"

namespace Platform::Games::OT_ZYQE {

namespace {

// Amounts come from the server, so both the search and the stack have a bound.
constexpr std::int64_t largestSearched = 200'000;
constexpr std::size_t tallestStack = 60;

/// Empty when no chips make the amount.
std::vector<int> FewestChips(int amount, const std::vector<int>& chipValues) {
    constexpr int unreachable = std::numeric_limits<int>::max();
    // For each part of the amount: the fewest chips that make it, and one chip of that set, or -1
    // when none do. With chips of 25, 20 and 1, 40 becomes 20 + 20, where largest first would take
    // a 25 and fifteen 1s.
    std::vector<int> count(amount + 1, unreachable), choice(amount + 1, -1);
    count[0] = 0;
    for (int part = 1; part <= amount; ++part)
        for (const int chip : chipValues)
            if (chip <= part && count[part - chip] < count[part] - 1) {
                // The test against count[part] - 1 keeps out a rest that is itself unreachable, so
                // this sum does not overflow. On a tie the earlier, larger chip stays.
                count[part] = count[part - chip] + 1;
                choice[part] = chip;
            }
    std::vector<int> chips;
    for (; amount > 0 && choice[amount] > 0 && chips.size() < tallestStack; amount -= choice[amount])
        chips.push_back(choice[amount]);
    return chips;
}

} // namespace

std::vector<int> BreakIntoChips(std::int64_t amount, const std::vector<int>& chipValues) {
    std::vector<int> chips;
    if (amount > 0 && amount <= largestSearched) chips = FewestChips(int(amount), chipValues);
    if (!chips.empty()) return chips;
    // Reached when the amount is above largestSearched or cannot be made exactly: 15 from chips of
    // 25 and 10 gives one 10, and the 5 left over is dropped.
    for (const int chip : chipValues)
        for (; amount >= chip && chips.size() < tallestStack; amount -= chip) chips.push_back(chip);
    return chips;
}

std::vector<int> ChipStack::Values() const {
    std::vector<int> values;
    for (const Chip& chip : chips) values.push_back(chip.value);
    return values;
}

void ChipStack::Add(int value) {
    stake += value;
    Node& chip = rail->LiftChip(GetNode(), value, chipSize);
    // The target height counts the chips before this one is added, so the first lands at 0 and the
    // third at 6; push_back has to stay below.
    Tweens::Sequence(chip)
        .Append(Tweens::Scale(chip, 1.2f, 0.15f))
        .Append(Tweens::Move(chip, {0, rise * float(chips.size())}, 0.3f).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(chip, 0.95f, 0.08f))
        .Append(Tweens::Scale(chip, 1, 0.06f));
    chips.push_back({value, chip});
    OptimizeStack();
}

void ChipStack::OptimizeStack() {
    std::vector<int> best = BreakIntoChips(stake, chipValues);
    // Order does not matter here: a 25 on a 5 is left alone, which lets the new chip finish its
    // flight. A fifth 5 differs from a single 25 and is merged.
    if (!std::ranges::is_permutation(best, Values())) RebuildChipsVisually(std::move(best));
}

void ChipStack::RebuildChipsVisually(std::vector<int> values) {
    for (const Chip& chip : std::exchange(chips, {})) chip.node->Destroy();
    // Largest at the bottom, each chip standing at its place at once.
    std::ranges::sort(values, std::greater());
    for (const int value : values) {
        Node& chip = rail->MakeChip(GetNode(), value, chipSize);
        chip.SetY(rise * float(chips.size()));
        chips.push_back({value, chip});
    }
}

void ChipStack::Remove(int value) {
    // Lowered first, because the rebuild below reads it. Taking 5 from a merged 25 finds no such
    // chip, so the remaining 20 is drawn anew, as four 5s with chips of 25, 5 and 1.
    stake -= value;
    const auto topmost = std::ranges::find(chips.rbegin(), chips.rend(), value, &Chip::value);
    // It has been merged into larger ones.
    if (topmost == chips.rend()) return RebuildChipsVisually(BreakIntoChips(stake, chipValues));
    topmost->node->Destroy();
    // base() of a reverse iterator points one past its element, hence the step with std::next.
    chips.erase(std::next(topmost).base());
}

void ChipStack::Clear() {
    for (const Ref<Node>& chip : TakeChips()) chip->Destroy();
}

std::vector<Ref<Node>> ChipStack::TakeChips() {
    std::vector<Ref<Node>> nodes;
    for (const Chip& chip : std::exchange(chips, {})) nodes.push_back(chip.node);
    stake = 0;
    return nodes;
}

} // namespace Platform::Games::OT_ZYQE
