#include "GiftSlot.h"

namespace Platform::Games::SL_JOVU {

GiftSlot::GiftSlot(const Cabinet& cabinet, SlotOptions options, Button& offer)
    : SlotBehaviour(cabinet, std::move(options)), offer(offer) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
}

void GiftSlot::Awake() {
    SlotBehaviour::Awake();
    // The server's ExitUser closes the link under the game; the disconnect that follows is told as any other.
    session->onLost.Add(this, [](LinkLoss loss) {
        if (loss == LinkLoss::ClosedByServer) Log::Warning("⚠️ Disconnected from server.");
    });
    gifts = BuildGifts();
    ui->AddBonusExit(*features->Find("GiftBonus/BonusGame"));
    gamble = GambleController::Build(*features, *offer, *session, *audio, GambleHost(),
                                     {.heading = "HIGHER CARD",
                                      .hint = "Draw a card higher than the dealer's to double your win",
                                      .shakePick = true,
                                      .baseButtonsOn = true});
}

// The bet stays live beside the table, but every request of a gamble names the bet of the spin whose win it stakes.
CardGamble::GambleHost GiftSlot::GambleHost() {
    CardGamble::GambleHost host = CardGambleHost();
    host.Payload = [this](std::string_view event) {
        if (event == "init") gambleBet = BetCounter;
        return Payload({.betIndex = 0, .Event = std::string(event), .lastWinning = double(gambleBet), .index = 0});
    };
    return host;
}

// A row of gifts that the player opens one at a time: a prize adds to the bonus total, an empty gift ends the bonus.
// Each gift circles its place while the server answers, and its prize rises from under it as it grows. As it closes,
// however it ended, the slot shows the balance of the last answer and the win that that answer names.
PickBonus& GiftSlot::BuildGifts() {
    constexpr float risen = 171;
    return PickBonus::Build(*features, *session, *audio,
                            {.name = "GiftBonus",
                             .yardName = "Hall",
                             .heading = "PICK A GIFT",
                             .hint = "Open gifts until one is empty",
                             .headingWidth = 1000,
                             .hintWidth = 1200,
                             .itemName = "Gift",
                             .item = "gift",
                             .opened = "gift-open",
                             .items = 5,
                             .columns = 5,
                             .yardSize = {1500, 760},
                             .itemSize = {240, 240},
                             .pictureSize = Vec2{210, 210},
                             .openedSize = Vec2{190, 190},
                             .spacing = {270, 0},
                             .itemsAt = {0, -40},
                             .shake = PickShake::Circle,
                             .shakesPicture = true,
                             .paysFrom = anyPayout,
                             .textAt = {0, risen},
                             .textSize = Vec2{300, 64},
                             .comeIn = PickComeIn{.from = {0, -risen}},
                             .overText = "No Bonus",
                             .totalStart = "0",
                             .totalOnEmpty = false,
                             .total = {.at = Vec2{0, -300},
                                       .size = {520, 110},
                                       .captionAt = {0, 30},
                                       .captionSize = {400, 36},
                                       .amountAt = {0, -18},
                                       .amountSize = {460, 64},
                                       .amountFont = 52},
                             // 1 s from the moment the text starts to rise, 0.2 s after the answer.
                             .overSeconds = 1,
                             .overClock = TimeBase::Real,
                             .overFromComeIn = true},
                            {.Answered = [this](const PickAnswer& answer) { lastGiftWin = answer.winAmount; },
                             .Closed =
                                 [this] {
                                     UpdateBalanceDisplay(session->ServerBalance());
                                     ShowWin(lastGiftWin);
                                 }});
}

// The first bet and total show three decimals until the bet changes, and the win "0.00" until the first spin.
void GiftSlot::Bets::ShowFirstTexts() {
    slot.controls.LineBet_text->SetText(FormatNumber(slot.LineBet(), "F3"));
    slot.controls.TotalBet_text->SetText(FormatNumber(TotalBet(), "F3"));
    slot.controls.TotalWin_text->SetText("0.00");
}

void GiftSlot::Lines::ClearWins() {
    LinesOf::ClearWins();
    if (slot.gamble) slot.gamble->Withdraw();
}

SpinResult GiftSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message);
    read.bonusStop = ReadTriggeredBonus(message);
    return read;
}

void GiftSlot::Lines::CheckForFeaturesAnimation() {
    if (slot.IsBonusTriggered()) AnimateSymbol(bonusSymbol);
}

Routine GiftSlot::Tail() {
    winLines->CheckForFeaturesAnimation();
    winLines->CheckPayoutLineBackend();
    Settle();
    if (IsBonusTriggered()) {
        lastGiftWin = 0;
        co_await gifts->StartBonus(BetCounter);
    }
    // The popup judges the spin's own win.
    co_await awards->CheckWinPopups();
    if (result.winAmount > 0 && !IsAutoSpin()) gamble->Offer();
}

} // namespace Platform::Games::SL_JOVU
