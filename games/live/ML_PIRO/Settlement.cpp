/*
 * Moves the chips of a round: other players' bets fly to their spots, and at the cashout losing
 * chips shrink while winning ones are paid and fly to their owner. The player's own chips are read
 * from the bet manager's spots, those of the others from otherPlayerChips. Both win routines bring
 * winnings to a spot with FlyWinChip, then send the pile off with FlyHome, which destroys it. They
 * wait by fixed times, so a tween whose length changes needs its waits changed too.
 */
#include "Settlement.h"
#include "AnimationManager.h"
#include "GameManager.h"
#include "Hud.h"
#include "LeaderBoardController.h"
#include "SocketIOManager.h"
#include "kit/live_room/ChipSplit.h"

namespace Platform::Games::ML_PIRO {

static Node& OtherChip(Node& parent, std::string text) {
    return ChipNode(parent, "OtherChip", "chip/other", std::move(text), 52);
}

// Players without a leaderboard row share one icon, so a greeting may still run when the next
// begins. It is killed first, or two punches would work on the same scale at once.
static void Greet(Node& target) {
    Tweens::Kill(&target, true);
    Tweens::PunchScale(target, 0.25f, 0.3f, 5, 0.5f);
}

static Vec2 Scatter(float height) {
    return {Random::Range(-landingScatterRadius, landingScatterRadius), Random::Range(-height, height)};
}

Node& Settlement::PlaceOfPlayer(const std::string& username) const {
    Node* row = table.leaderBoardController->GetOriginForUsername(username);
    return row ? *row : *table.hud->defaultOtherPlayerIcon;
}

std::vector<double> Settlement::DecomposeIntoChipValues(double amount) const {
    return Live::BreakAmountIntoChips(amount, table.betManager->chipDenominations, Live::Remainder::JoinsLastChip);
}

// A bet on an unknown spot is heard but leaves no chip. Since a chip is stored only after Find has
// succeeded, OtherPlayerCashoutCoroutine dereferences its own Find without a check.
void Settlement::SpawnOtherPlayerBetChip(const Bet& bet) {
    table.audioManager->Play("Chips");
    const BetButton* spot = table.betManager->Find(bet.betOption);
    if (!spot) return;
    Node& chip = OtherChip(*spot->chipParent, FormatNumber(bet.amount));
    chip.SetAsFirstSibling();
    if (const char* mark = table.leaderBoardController->MarkOf(bet.username)) {
        Effect(chip, mark, {0, 40}, {34, 34}, mark, 20).GetNode().SetActive(true);
    }
    chip.SetWorldPosition(PlaceOfPlayer(bet.username).WorldPosition());
    Tweens::Sequence(&chip)
        .Append(Tweens::Scale(chip, 1.f, 0.15f).SetEase(Ease::OutBack))
        .Insert(0.1f, Tweens::Move(chip, Scatter(5), 0.5f).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(chip, 0.85f, 0.12f).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(chip, 1.f, 0.2f));
    otherPlayerChips[bet.username][bet.betOption].emplace_back(chip);
}

void Settlement::FlyHome(const Chips& chips, Node& target, float stagger, std::function<void()> onFirstArrival) {
    // The target may lie under another parent, so its place is turned into the coordinates of this
    // layer, which becomes the chips' parent below.
    const Vec2 home = GetNode().ToLocal(target.WorldPosition());
    float delay = 0;
    // Null chips are skipped without using up a delay or the callback. The exchange hands the
    // callback to the first live chip and leaves null for the rest, so it runs once at most, and
    // not at all when no chip is live.
    for (const Ref<Node>& chip : chips) {
        if (!chip) continue;
        Tweens::Kill(chip);
        chip->SetParent(GetNode());
        Tweens::Sequence(chip)
            .AppendInterval(delay)
            .Append(Tweens::MoveBy(*chip, {0, 10}, 0.25f))
            .Append(Tweens::MoveLocal(*chip, home, 0.8f).SetEase(Ease::InOutQuad))
            .Join(Tweens::Scale(*chip, 0.f, 0.8f).SetEase(Ease::InQuad))
            .OnComplete([chip, arrive = std::exchange(onFirstArrival, nullptr)] {
                if (arrive) arrive();
                chip->Destroy();
            });
        delay += stagger;
    }
}

float Settlement::FlyWinChip(Node& chip, const BetButton& spot, Vec2 offset, float delay) {
    const Vec2 place = chip.Parent()->ToLocal(spot.chipParent->ToWorld(offset));
    chip.SetWorldPosition(table.animationManager->GetNode().WorldPosition());
    Tweens::Sequence(&chip)
        .AppendInterval(delay)
        .Append(Tweens::Scale(chip, 1.f, 0.15f).SetEase(Ease::OutBack))
        .Join(Tweens::MoveLocal(chip, place, 0.45f).SetEase(Ease::InOutQuad))
        .AppendInterval(0.12f)
        .Append(Tweens::PunchScale(chip, Vec2(0.12f, -0.12f), 0.15f, 4, 0.4f));
    // 0.45 is the flight, beside which the chip grows, and 0.27 the pause of 0.12 plus the punch
    // of 0.15. A chip with a delay of 0.16 rests at 0.88 s.
    return delay + 0.45f + 0.27f;
}

void Settlement::CancelFlyOutAnimation() {
    Chips chips;
    for (BetButton& spot : table.betManager->spots) std::ranges::copy(spot.TakeChips(), std::back_inserter(chips));
    FlyHome(chips, *table.hud->profileIcon, 0.05f, [this] { Greet(*table.hud->profileIcon); });
}

void Settlement::OnCashout(double winAmount) {
    table.betManager->isBettingOpen = false;
    // The net can be negative even on a win: 30 won on a total bet of 100 gives -70.
    StartRoutine(winAmount > 0 ? CashoutWinAnimation(winAmount, winAmount - table.betManager->currentTotalBet)
                               : PopOutChips());
}

Routine Settlement::PopOutChips() {
    for (const BetButton& spot : table.betManager->spots) {
        for (const BetButton::Chip& chip : spot.chips) ShrinkAway(chip.node, 0.25f);
    }
    // Longer than the 0.25 s of the shrinking, so that the board is cleared after it has ended.
    co_await Wait(0.35);
    table.betManager->ClearAllChips();
}

Routine Settlement::CashoutWinAnimation(double winAmount, double netAmount) {
    co_await Wait(0.1);
    table.audioManager->Play("Chips");
    BetManager& board = *table.betManager;
    const std::vector<std::string> winning = WinningOptions(table.gameManager->LastResult());
    std::vector<BetButton*> winningSlots;
    double stakes = 0;
    for (BetButton& spot : board.spots) {
        const bool wins = spot.total > 0 && IsAmong(winning, spot.betOption);
        for (const BetButton::Chip& chip : spot.chips) {
            if (!wins) ShrinkAway(chip.node, 0.25f);
            else if (chip.node) chip.node->SetParent(*spot.WinAnimationObject, Keep::World);
        }
        if (!wins) continue;
        winningSlots.push_back(&spot);
        stakes += spot.total;
        // The other players' chips would hide the frame's.
        spot.WinAnimationObject->SetAsLastSibling();
    }
    co_await Wait(0.9);

    const double profit = std::max(winAmount - stakes, 0.0);
    float delay = 0, latest = 0;
    Chips flying;
    for (BetButton* spot : winningSlots) {
        // Each spot gets profit by its part of the winning stakes: with 300 won on stakes of 50
        // and 100, the profit of 150 is split into 50 and 100. A winning spot has a total above
        // zero, so stakes is not zero here.
        for (const double value : DecomposeIntoChipValues(spot->total / stakes * profit)) {
            Node& chip = board.NewChip(*spot->WinAnimationObject, value);
            latest = FlyWinChip(chip, *spot, Scatter(landingScatterRadius / 2), delay);
            spot->chips.push_back({chip, value});
            delay += 0.08f;
        }
        for (const BetButton::Chip& chip : spot->chips) flying.push_back(chip.node);
    }
    co_await Wait(latest + 1);

    FlyHome(flying, *table.hud->profileIcon, 0.06f, [this, netAmount] { table.hud->ShowCashoutUI(netAmount); });
    // The spots let go of the chips in flight before the board is cleared, because the wait below
    // ends sooner than the flights. With 10 chips it ends at 1.15 s, while the last chip starts at
    // 0.54 s, flies for 1.05 s and lands at 1.59 s.
    for (BetButton* spot : winningSlots) spot->chips.clear();
    co_await Wait(0.06 * double(flying.size()) + 0.55);
    board.ClearAllChips();
}

void Settlement::SettleOtherPlayers(const std::vector<Payout>& payouts, const std::string& ownName) {
    // A pop ends its routine at once, and takes its player off the map.
    std::vector<std::string> players;
    for (const auto& [username, chips] : otherPlayerChips) players.push_back(username);
    for (const std::string& username : players) {
        const auto payout = std::ranges::find(payouts, username, &Payout::username);
        const double win = payout == payouts.end() ? 0 : payout->win;
        if (username != ownName) StartRoutine(OtherPlayerCashoutCoroutine(username, win, PlaceOfPlayer(username)));
    }
}

// The parameters are held by value because the routine goes on after SettleOtherPlayers has
// returned and its list of names is gone.
Routine Settlement::OtherPlayerCashoutCoroutine(std::string username, double win, Ref<Node> target) {
    if (win > 0) co_await Wait(1.1);
    const std::vector<std::string> winning = WinningOptions(win > 0 ? table.gameManager->LastResult() : StatEntry{});
    // The server's win is shared among the winning spots by the player's number of chips on each, whatever
    // their amounts.
    std::size_t winningChips = 0;
    std::size_t winningOptions = 0;
    for (const auto& [option, chips] : otherPlayerChips[username]) {
        if (!IsAmong(winning, option)) continue;
        winningChips += chips.size();
        ++winningOptions;
    }
    Chips flying;
    float latest = 0;
    for (auto& [option, chips] : otherPlayerChips[username]) {
        if (!IsAmong(winning, option)) {
            for (const Ref<Node>& chip : chips) ShrinkAway(chip, 0.25f);
            continue;
        }
        const BetButton& spot = *table.betManager->Find(option);
        // Into the spot's win frame, when it is lit for the player's own stake there.
        if (spot.WinAnimationObject->IsActiveSelf()) {
            for (const Ref<Node>& chip : chips) {
                if (chip) chip->SetParent(*spot.WinAnimationObject, Keep::World);
            }
        }
        float delay = 0;
        // With 90 won, two chips on one winning spot and one on another, the shares are 60 and 30.
        const double share = winningChips > 0 ? double(chips.size()) / double(winningChips)
                                              : 1.0 / double(std::max<std::size_t>(1, winningOptions));
        for (const double value : DecomposeIntoChipValues(win * share)) {
            Node& chip = OtherChip(GetNode(), FormatAmount(value));
            // Each spot starts again from a delay of 0, so a later spot can finish sooner and the
            // maximum has to be kept. In CashoutWinAnimation the delay grows across the spots, and
            // the last value is enough.
            latest = std::max(latest, FlyWinChip(chip, spot, {}, delay));
            chips.emplace_back(chip);
            delay += 0.08f;
        }
        std::ranges::copy(chips, std::back_inserter(flying));
    }
    if (!flying.empty()) {
        co_await Wait(latest + 1);
        FlyHome(flying, *target, 0.05f, [target] { Greet(*target); });
    }
    otherPlayerChips.erase(username);
}

void Settlement::Reset() {
    // The routines stop first, since one that resumed later would look for chips that are removed
    // here.
    StopAllRoutines();
    for (const auto& [username, options] : std::exchange(otherPlayerChips, {})) {
        for (const auto& [option, chips] : options) {
            for (const Ref<Node>& chip : chips) {
                if (chip) chip->Destroy();
            }
        }
    }
    // Undoes the raising of the win frames in CashoutWinAnimation.
    for (const BetButton& spot : table.betManager->spots) spot.WinAnimationObject->SetAsFirstSibling();
}

} // namespace Platform::Games::ML_PIRO
