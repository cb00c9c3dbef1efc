// What the bet manager does with the chips once a round is decided.

#include "BetManager.h"

namespace Platform::Games::OT_ZYQE {

// Equal hand values make a tie, otherwise the higher hand wins. The profit is the payout less the
// stake already lying there: a payout of 200 on a stake of 100 spawns 100 in new chips, and the
// whole 200 is then collected.
Routine BetManager::PlayWinningAnimation(Payload round) {
    // The clamp keeps the cast to a whole number in range, and a negative payout counts as 0.
    // Halves go to the even neighbour, so 2.5 becomes 2.
    const auto won = std::int64_t(RoundHalfEven(float(std::clamp(round.winAmount, 0.0, 1e15))));
    if (round.playerHand.value == round.dealerHand.value) {
        Log::Info("Tie");
        Play("gameTie");
        // A tie collects all three stacks, so the profit is measured against the total bet and not
        // the tie stake alone.
        co_await TieWin(won - GetTotalCurrentBet(), round.winAmount);
    } else {
        const BetType winner = round.playerHand.value > round.dealerHand.value ? OnPlayer : OnBanker;
        Log::Info("{}", winner == OnPlayer ? "Player wins" : "Banker wins");
        Play(winner == OnPlayer ? "playerWins" : "bankerWins");
        co_await SideWin(winner, won - areas[winner].stack->Stake(), round.winAmount);
    }
    // Nothing is left on the table but a winning stack that its win did not cover.
    UpdateTotalBetDisplay();
}

// New chips must land before `CollectChips`, which takes the stack as it then stands. With a
// profit below 1 nothing is collected, and the winning stack stays while the others are cleared.
Routine BetManager::SideWin(BetType winner, std::int64_t profit, double winAmount) {
    if (profit >= 1) {
        if (winner == OnPlayer) co_await Wait(1);
        co_await SpawnProfitChips(profit, winner);
        Log::Info("Spawning done");
        co_await Wait(1.5);
        co_await CollectChips(winner);
        ui->WinningAreaText.Show(FormatNumber(winAmount));
        Log::Info("Collecting done");
        co_await Wait(winner == OnPlayer ? 1.5 : 2.5);
    }
    DestroyLosingChips(winner);
}

Routine BetManager::TieWin(std::int64_t profit, double winAmount) {
    if (profit < 1) co_return DestroyLosingChips(OnTie);
    co_await Wait(1);
    co_await SpawnProfitChips(profit, OnTie);
    Log::Info("Spawning done");
    // The tie stack goes first, with its new chips, then the two side bets follow. The amount
    // appears once all three have been collected.
    for (const BetType area : {OnTie, OnBanker, OnPlayer}) {
        co_await Wait(1);
        co_await CollectChips(area);
        if (area == OnTie) Log::Info("Collecting done");
    }
    ui->WinningAreaText.Show(FormatNumber(winAmount));
}

Routine BetManager::SpawnProfitChips(std::int64_t amount, BetType area) {
    for (const int value : BreakIntoChips(amount, chipValues)) {
        Play("chip");
        areas[area].stack->Add(value);
        co_await Wait(0.1);
    }
}

Routine BetManager::CollectChips(BetType area) {
    const std::vector<Ref<Node>> chips = areas[area].stack->TakeChips();
    Log::Info("Chip Count: {}", chips.size());
    for (const Ref<Node>& chip : chips) {
        // The height is read before the chip joins the pile, so it does not count itself: the
        // first chip lies at 0, the second at one `rise`, the third at two.
        const Vec2 place{0, ChipStack::rise * float(ui->winningChipArea->ChildCount())};
        Tweens::Kill(chip);
        chip->SetParent(*ui->winningChipArea);
        Tweens::Sequence(chip)
            .Append(Tweens::Scale(*chip, 1.1f, 0.12f))
            .Append(Tweens::Move(*chip, place, 0.35f).SetEase(Ease::InCubic))
            .Append(Tweens::Scale(*chip, 1, 0.1f));
        // A flight lasts 0.12 + 0.35 + 0.1 = 0.57 but the next chip leaves after 0.1, so flights
        // overlap and the last one is still under way when this returns.
        co_await Wait(0.1);
    }
}

void BetManager::DestroyLosingChips(BetType winner) {
    for (const BetType type : {OnPlayer, OnBanker, OnTie})
        if (type != winner) areas[type].stack->Clear();
}

void BetManager::DestroyWinningChips() {
    ui->winningChipArea->DestroyChildren();
    ui->WinningAreaText.SetVisible(false);
}

} // namespace Platform::Games::OT_ZYQE
