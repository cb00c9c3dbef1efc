/*
 * Records each staked chip as an entry in betHistory and derives the sums, the placements to send
 * and the drawn stacks from it. A change edits the history first, then redraws one stack or all of
 * them, and raises onChanged last, so that listeners read the finished state. OnRoundComplete
 * moves the history aside, and Rebet copies it back.
 */
#include "BetManager.h"

namespace Platform::Games::OT_SOVIK {

namespace {

// Must run from largest to smallest, because the split into chips is greedy.
constexpr std::array chipValues{1000.0, 500.0, 100.0, 50.0, 25.0, 10.0, 5.0, 2.0, 1.0, 0.5, 0.1};
constexpr std::size_t tallestStack = 40;

/// Keeps sums of fractional chips exact, so that ten of 0.1 are 1.
double Exact(double amount) { return std::round(amount * 1e4) / 1e4; }

/// Largest first. A rest below the smallest chip is left out.
std::vector<double> ConvertToChipCombination(double stake) {
    std::vector<double> chips;
    for (const double value : chipValues) {
        // Without the small addition, 0.3 / 0.1 comes out just under 3 and would floor to 2. The
        // cap below limits the chips of one value, not the whole stack.
        const double count = std::floor(stake / value + 1e-9);
        chips.insert(chips.end(), std::min(std::size_t(count), tallestStack), value);
        stake = Exact(stake - count * value);
    }
    return chips;
}

} // namespace

double BetManager::Total() const {
    double total = 0;
    for (const BetAction& action : betHistory) total += action.chipValue;
    return Exact(total);
}

double BetManager::AmountOn(const BetDefinition& bet) const {
    double amount = 0;
    for (const BetAction& action : betHistory)
        if (action.bet == &bet) amount += action.chipValue;
    return Exact(amount);
}

std::vector<const BetDefinition*> BetManager::StakedBets() const {
    std::vector<const BetDefinition*> bets;
    for (const BetAction& action : betHistory) {
        // Erasing first moves a bet to its latest place: chips on A, B, A give B, A.
        std::erase(bets, action.bet);
        bets.push_back(action.bet);
    }
    return bets;
}

std::vector<BetPlacement> BetManager::Placements() const {
    std::vector<BetPlacement> placements;
    for (const BetDefinition* bet : StakedBets()) {
        placements.push_back({bet->betType, float(AmountOn(*bet)), {}});
        if (!bet->isInside) continue;
        for (const int pocket : bet->numbers)
            placements.back().numbers.push_back(pocket == doubleZero ? Json("00") : Json(pocket));
    }
    return placements;
}

void BetManager::PlaceBet(const BetDefinition& bet) {
    const double value = Exact(chipSelector->GetSelectedChipValue());
    if (value <= 0) return;
    // Tested before anything is recorded, so a refused chip changes nothing. Reaching the maximum
    // exactly is allowed; while it is still 0, no chip passes.
    if (Exact(Total() + value) > maximum) return onOverLimit.Raise();
    betHistory.push_back({&bet, value});
    onChipPlaced.Raise();
    RebuildChipStack(bet);
    onChanged.Raise();
}

// The chip taken is the smallest drawn one, which need not match a placed one. Chips of 1, then 5,
// on a bet draw as 5 and 1; the 1 comes off the newest entry, leaving 1 and 4. Two chips of 5 draw
// as one 10, so both entries go.
void BetManager::UndoLastBet() {
    if (betHistory.empty()) return;
    const BetDefinition& bet = *betHistory.back().bet;
    const std::vector<double> chips = ConvertToChipCombination(AmountOn(bet));
    if (chips.empty()) return;
    double rest = chips.back();
    for (auto action = betHistory.rbegin(); action != betHistory.rend() && rest > 0; ++action) {
        if (action->bet != &bet) continue;
        const double taken = std::min(rest, action->chipValue);
        action->chipValue = Exact(action->chipValue - taken);
        rest = Exact(rest - taken);
    }
    // Emptied entries go only after the walk, since erasing would invalidate its iterators.
    std::erase_if(betHistory, [](const BetAction& action) { return action.chipValue <= 0; });
    RebuildChipStack(bet);
    onChanged.Raise();
}

void BetManager::DoubleBet() {
    if (betHistory.empty()) return;
    if (Total() * 2 > maximum) return onOverLimit.Raise();
    // A vector must not insert a range of itself, hence the copy.
    const std::vector<BetAction> again = betHistory;
    betHistory.insert(betHistory.end(), again.begin(), again.end());
    RebuildAll();
}

void BetManager::ClearAllBets() {
    betHistory.clear();
    RebuildAll();
    Log::Info("All bets cleared.");
}

void BetManager::Rebet() {
    if (lastRoundBets.empty()) return Log::Warning("No previous round bets to rebet.");
    betHistory = lastRoundBets;
    RebuildAll();
    Log::Info("REBETS restored successfully.");
}

void BetManager::OnRoundComplete() {
    // A round without bets also empties what Rebet would restore.
    lastRoundBets = std::exchange(betHistory, {});
    Log::Info("Saved bets for REBET.");
    RebuildAll();
}

void BetManager::RebuildAll() {
    chipRoot->DestroyChildren();
    for (const BetDefinition* bet : StakedBets()) RebuildChipStack(*bet);
    onChanged.Raise();
}

void BetManager::RebuildChipStack(const BetDefinition& bet) {
    Ref<Node>& stack = placedChips[&bet];
    if (stack) stack->Destroy();
    stack = Group(*chipRoot, bet.chipAnchor->Name() + "_stack", {.at = bet.chipAnchor->Position()});
    float height = 0;
    for (const double value : ConvertToChipCombination(AmountOn(bet))) {
        Node& chip = chipSelector->MakeChip(*stack, value, 84);
        // Each chip starts 40 above its place and drops: 16 stacks as 10, 5, 1 at heights 0, 3, 6.
        chip.SetY(height + 40);
        chip.SetScale(0.3f);
        Tweens::MoveY(chip, height, 0.25f).SetEase(Ease::OutBack);
        Tweens::Scale(chip, 0.7f, 0.2f);
        Tweens::Rotate(chip, Random::Range(-5.0f, 5.0f), 0.3f);
        height += 3;
    }
}

} // namespace Platform::Games::OT_SOVIK
