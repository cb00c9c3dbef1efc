#include "ForgeSlot.h"

#include "StrongboxPick.h"
#include "engine/base/Multiples.h"

namespace Platform::Games::SL_PAVU {

ForgeSlot::ForgeSlot(const Cabinet& cabinet, SlotOptions options) : SlotBehaviour(cabinet, std::move(options)) {
    bets = std::make_unique<Bets>(*this);
    awards = std::make_unique<Awards>(*this);
    winLines = std::make_unique<Lines>(*this);
}

void ForgeSlot::Awake() {
    SlotBehaviour::Awake();
    vault = PickBonus::Build(*features, *session, *audio, StrongboxPick());
    ui->AddBonusExit(*features->Find("VaultBonus/BonusGame"));
}

void ForgeSlot::Bets::ShowFirstTexts() {
    Log::Info("my bets is {}", FormatNumber(slot.LineBet()));
    Log::Info("my bets is {}", FormatNumber(slot.currentBalance));
}

SpinResult ForgeSlot::ReadResult(const Json& message) {
    // The forge has no free spins: whatever the result says of them is not read.
    return ReadFlaggedSpin(message, reels->Shape(), options.absentWins);
}

// Each win's whole line, and its cells on the reels that the server names, each on the line's row for its reel.
void ForgeSlot::Lines::CheckPayoutLineBackend() {
    const SpinResult& result = slot.result;
    if (result.winAmount <= 0 || result.wins.empty()) return LinesOf::CheckPayoutLineBackend();
    slot.LiftWinSoundGuard();
    slot.audio->PlayWLAudio("win");
    const std::vector<PayLine>& lines = slot.initialData.gameData.lines;
    for (const Win& win : result.wins) {
        slot.PayCalculator->DrawLine(win.line);
        for (const Json& position : win.positions) {
            const int reel = position.AsInt();
            StartGameAnimation({.row = lines.at(win.line).at(reel), .reel = reel});
        }
    }
    slot.WinningsAnim(true);
}

// The lines, then the feature symbols; the jackpot's popup; the vault, which shows no win popup after it, or else the
// ladder's popup over the settled texts.
Routine ForgeSlot::Tail() {
    // The last reel has come to rest: the spin's loop ends, and so does a win sound left from the spin before.
    audio->StopSource("spin");
    audio->StopWLAaudio();
    winLines->CheckPayoutLineBackend();
    winLines->CheckForFeaturesAnimation();
    co_await awards->ShowJackpot();
    if (IsBonusTriggered()) {
        co_await PlayBonus();
        // The last pick's answer gave the balance; the label keeps the spin's own win.
        SettleAndSwell();
        co_return;
    }
    SettleAndSwell();
    co_await awards->CheckWinPopups();
}

// Any win swells from the settled texts, a scatter's or the jackpot's as well as the lines'.
void ForgeSlot::SettleAndSwell() {
    Settle();
    if (result.winAmount > 0) WinningsAnim(true);
}

Routine ForgeSlot::PlayBonus() {
    // The lines' win sound stops as the vault opens; the vault's music runs half as fast again.
    audio->StopWLAaudio();
    AudioSource& music = audio->Source("music");
    music.pitch = 1.5f;
    co_await vault->StartBonus(BetCounter);
    music.pitch = 1;
}

// With the jackpot, big, huge or mega for wins of 5 to 20 total bets, and the jackpot's picture for any other; without
// it only a scatter win gets a popup.
std::optional<WinTier> ForgeSlot::Awards::WinTierOfResult() const {
    if (slot.result.jackpot.isTriggered) {
        if (ReachesMultiple(slot.result.winAmount, 20, slot.TotalBet())) return WinTier::Jackpot;
        return TierOf(slot.result.winAmount, slot.TotalBet(), slot.options.tiers).value_or(WinTier::Jackpot);
    }
    if (slot.result.scatter.amount > 0) return WinTier::Scatter;
    return std::nullopt;
}

} // namespace Platform::Games::SL_PAVU
