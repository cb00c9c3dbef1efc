#include "GiftSlot.h"

namespace Platform::Games::SL_JOVU {

GiftSlot::GiftSlot(const Cabinet& cabinet, SlotOptions options, Button& offer)
    : SlotBehaviour(cabinet, std::move(options)), offer(offer) {}

void GiftSlot::Awake() {
    SlotBehaviour::Awake();
    gifts = BonusController::Build(*features, *session, *audio);
    ui->AddBonusExit(*features->Find("GiftBonus/BonusGame"));
    // The balance of the last answer, and what the bonus's last answer names as the win.
    gifts->onGameOver.Add(this, [this](double win) {
        UpdateBalanceDisplay(session->ServerBalance());
        ShowWin(win);
    });
    gamble = GambleController::Build(*features, *offer, *session, *audio,
                                     {.IsAutoSpin = [this] { return IsAutoSpin(); },
                                      .StopAutoSpin = [this] { StopAutoSpin(); },
                                      .AutoSpin = [this] { AutoSpin(); },
                                      .Payload = [this](std::string_view event) { return GamblePayload(event); },
                                      .SetWin = [this](double amount) { result.winAmount = amount; },
                                      // Without the low-balance check: the stake is on the table.
                                      .updateBalance = [this] { Settle(); }},
                                     {.heading = "HIGHER CARD",
                                      .hint = "Draw a card higher than the dealer's to double your win",
                                      .shakePick = true,
                                      .baseButtonsOn = true,
                                      .tableAt = {0, 40}});
}

// The first bet and total show three decimals until the bet changes, and the win "0.00" until the first spin.
void GiftSlot::ShowFirstTexts() {
    controls.LineBet_text->SetText(FormatNumber(LineBet(), "F3"));
    controls.TotalBet_text->SetText(FormatNumber(TotalBet(), "F3"));
    controls.TotalWin_text->SetText("0.00");
}

// The bet indexes where the last win would be.
Json GiftSlot::GamblePayload(std::string_view event) const {
    return Payload({.betIndex = 0, .Event = std::string(event), .lastWinning = double(BetCounter), .index = 0});
}

// Also for a spin that the balance refuses.
void GiftSlot::ClearWins() {
    SlotBehaviour::ClearWins();
    ShowWin(0);
    if (gamble) gamble->Withdraw();
}

SpinResult GiftSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message);
    read.bonus = ReadTriggeredBonus(message).value_or(read.bonus);
    return read;
}

void GiftSlot::CheckForFeaturesAnimation() {
    if (IsBonusTriggered()) AnimateSymbol(bonusSymbol);
}

Routine GiftSlot::Tail() {
    CheckForFeaturesAnimation();
    CheckPayoutLineBackend();
    Settle();
    if (IsBonusTriggered()) co_await gifts->StartBonus(BetCounter);
    // The popup judges the spin's own win.
    co_await CheckWinPopups();
    if (result.winAmount > 0 && !IsAutoSpin()) gamble->Offer();
}

} // namespace Platform::Games::SL_JOVU
