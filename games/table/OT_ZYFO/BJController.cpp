/*
 * Keeps the main and the side stake while the player builds them up. Each stake exists three
 * times, as an amount, as chips on its spot and as entries in the history, and every change must
 * keep the three in step. Chips that add up to a larger value are exchanged for it, which leaves
 * the amount as it was.
 */
#include "BJController.h"

namespace Platform::Games::OT_ZYFO {

void BJController::HandleInit(const GameData& data, bool showsBalance) {
    // The merging divides by chip values and the maximum is the last of them, so an empty list or
    // a zero cannot be accepted.
    Expect(!data.bets.empty() && std::ranges::min(data.bets) > 0, "chip values above 0");
    // The init can come again, and the player's choice of chip outlives it.
    const auto chosen = std::ranges::find(bets, int(view.rail->GetSelectedChipValue()));
    // The index is found in the old list before it is replaced, so it is the place in the row that
    // is kept: with 25 chosen from 10, 25, 50, a new list 5, 20, 100 selects 20.
    const int chipCounter = chosen == bets.end() ? 0 : int(chosen - bets.begin());
    bets = data.bets;
    maxBetAmount = bets.back();
    view.rail->SetChips({bets.begin(), bets.end()}, chipCounter);
    // During a hand the readouts are the hand's until it settles.
    if (!showsBalance) return;
    view.SetBalance(0);
    view.UpdateBalance(session.ServerBalance());
    view.UpdateWinnings(0);
    LowBalCheck(bets.front());
}

bool BJController::LowBalCheck(double value) {
    // With a balance of 100 and stakes of 60 and 20, a chip of 25 is refused, as 105 is needed.
    const bool isLow = session.ServerBalance() < value + main.amount + side.amount;
    if (isLow) view.ShowPopup("Insufficient Balance!");
    return isLow;
}

void BJController::ShowStakes() {
    main.spot->ShowAmount(main.amount);
    side.spot->ShowAmount(side.amount);
    view.ShowTotalBet(double(main.amount) + side.amount);
}

void BJController::BetOnButton() { PlaceSelected(main, maxBetAmount, "Max Bet Reached!"); }
void BJController::MultiplierBetOnButton() { PlaceSelected(side, main.amount, "Max Multiplier Bet Reached!"); }

void BJController::PlaceSelected(Stake& stake, int limit, std::string_view overLimit) {
    const int value = int(view.rail->GetSelectedChipValue());
    if (value > limit - stake.amount) return view.ShowPopup(overLimit);
    if (LowBalCheck(value)) return;
    view.InitialButtons_object->SetActive(true);
    AddChipInstance(stake, value);
    ShowStakes();
}

void BJController::AddChipInstance(Stake& stake, int value) {
    // The amount counts at once, while merging waits until the chip has landed.
    stake.spot->Add(value).OnComplete([this, &stake] { OptimizeCoinStack(stake); });
    stake.amount += value;
    betHistory.push_back({&stake, value});
}

// Every merge starts the search again from the smallest pair. With values 5, 10, 20, four 5s
// become two 10s and then one 20. It ends because each merge leaves fewer chips.
void BJController::OptimizeCoinStack(Stake& stake) {
    for (std::size_t index = 1; index < bets.size();)
        index = MergePair(stake, bets[index - 1], bets[index]) ? 1 : index + 1;
    stake.spot->SortAndArrangeCoins();
}

// Five 5s make a 25, but 10s never do, since 25 is no multiple of 10. The history entry goes to
// the end, so the next undo takes the merged chip as a whole.
bool BJController::MergePair(Stake& stake, int small, int large) {
    const int ratio = large / small;
    if (ratio < 2 || large % small != 0 || stake.spot->CountOf(small) < ratio) return false;
    for (int merged = 0; merged < ratio; ++merged) {
        stake.spot->Remove(small);
        betHistory.erase(std::ranges::find(betHistory, Placed{&stake, small}));
    }
    stake.spot->Put(large);
    betHistory.push_back({&stake, large});
    return true;
}

void BJController::UndoBetButton() {
    if (betHistory.empty()) return;
    const auto [stake, value] = betHistory.back();
    betHistory.pop_back();
    stake->spot->Remove(value);
    stake->amount -= value;
    OptimizeCoinStack(*stake);
    ShowStakes();
    view.InitialButtons_object->SetActive(!betHistory.empty());
}

void BJController::ClearBet() {
    for (Stake* stake : {&main, &side}) {
        stake->spot->Clear();
        stake->amount = 0;
    }
    betHistory.clear();
    ShowStakes();
    view.InitialButtons_object->SetActive(false);
}

bool BJController::TryDoubleBet() {
    if (main.amount > maxBetAmount / 2) {
        view.ShowPopup("Max Main Bet Reached!");
        return false;
    }
    // Undoing a merged chip can leave the side larger: main 5, side 5 and main 5 merge into a main
    // 10, whose undo leaves 0 against 5.
    if (side.amount > main.amount) {
        view.ShowPopup("Side Bet Cannot Exceed Main Bet!");
        return false;
    }
    AddDoubleChips(main);
    AddDoubleChips(side);
    ShowStakes();
    return true;
}

void BJController::AddDoubleChips(Stake& stake) {
    // The chips are listed before any is added, because adding changes the amount that is being
    // split: 60 in 10s and 25s gives 25, 25, 10.
    std::vector<int> added;
    int rest = stake.amount;
    for (auto value = bets.rbegin(); value != bets.rend(); ++value)
        for (; rest >= *value; rest -= *value) added.push_back(*value);
    // Largest first cannot make 30 of 10s and 25s; the chips that lie there can.
    if (rest > 0) added = stake.spot->Values();
    for (const int value : added) AddChipInstance(stake, value);
}

} // namespace Platform::Games::OT_ZYFO
