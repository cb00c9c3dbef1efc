/*
 * Runs one round's ending for the slot and ties its two side games, the chest bonus and the card
 * gamble, to the round's win and balance. Awake builds both with callbacks that write their
 * answers into `result.winAmount` and the session's balance. Those two values are the shared
 * state: `updateBalance` shows them, and `Tail` tests the win again after the chests to decide
 * whether a gamble is offered. A write must therefore come before the display or test that depends
 * on it.
 */
#include "ReefSlot.h"

namespace Platform::Games::SL_QOZU {

ReefSlot::ReefSlot(const Cabinet& cabinet, SlotOptions options, Button& offer, AudioController& sound)
    : SlotBehaviour(cabinet, std::move(options)), offer(offer), sound(sound) {
    // The steps object holds this slot, so its `StartReels` can reach the slot's sound.
    reelSteps = std::make_unique<ReelSteps>(*this);
}

void ReefSlot::Awake() {
    SlotBehaviour::Awake();
    // Indices 0 to 8 give nine pictures, "lines/0" to "lines/8". The `at(8)` below needs all nine,
    // so a shorter loop would make it throw.
    for (int index = 0; index < 9; ++index) Lines_Sprites.push_back(Assets::GetSprite(fmt::format("lines/{}", index)));
    controls.Lines_Image->SetSprite(Lines_Sprites.at(8));
    chests = PickBonus::Build(*features, *session, *audio,
                              {.name = "ChestBonus",
                               .heading = "OPEN THE CHESTS",
                               .hint = "Each chest may hold a prize, until one holds Game Over",
                               .itemName = "Chest",
                               .item = "chest",
                               .opened = "chest-open",
                               .openedEmpty = "chest-empty",
                               .cover = "bonus-wait",
                               .items = 6,
                               .columns = 3,
                               .itemsAt = {0, -60},
                               .wait = PickWait::Cover,
                               .revealSeconds = 0.7f,
                               .prizePrefix = "",
                               .prizeFormat = "F2",
                               .overText = "Game Over",
                               .totalCaption = "",
                               .overSeconds = 1,
                               .panelSeconds = 2,
                               .panelCaption = "TOTAL WIN",
                               .panelFormat = "F3",
                               .sentLog = "Send Tap Bonus Data ",
                               .musicCue = "",
                               .endMusicCue = "",
                               .winCue = "",
                               .loseCue = "",
                               .openingCue = "chestOpen",
                               .panelWinCue = "bonuswin",
                               .panelLoseCue = "bonuslose"},
                              {.WriteBack = [this](const PickAnswer& answer) {
                                  // The round goes on with the bonus's win and balance.
                                  result.winAmount = answer.winAmount;
                                  session->SetServerBalance(answer.balance);
                              }});
    gamble = Offering(DrawGamble::Build(
        *features, *offer, *session, *audio,
        DrawGambleHost([this](std::string_view event) { return GamblePayload(event); },
                       [this](DrawMoment moment, double win, double balance) { SettleGamble(moment, win, balance); }),
        {.heading = "DOUBLE OR NOTHING",
         .hint = "Pick a card higher than the dealer's to double your win",
         .loading = CardGamble::DrawLoading::Dots,
         .cardsOnAtOpen = true,
         .wonText = "You Win\n",
         .lostText = "You Lose\n0",
         .repeatClearsOutcome = true,
         .resumesAutoSpin = false,
         .tableAt = {0, 20}}));
    // The path begins with the `.name` given to the chests above, so renaming one means renaming
    // the other. Both lookups are dereferenced at once and must follow the builds.
    ui->AddBonusExit(*features->Find("ChestBonus/BonusGame"));
    ui->AddGambleExit(*features->Find("CardGamble/GambleGame"));
}

// The server reads the bet index where the last win would be.
Json ReefSlot::GamblePayload(std::string_view event) const {
    return Payload({.Event = std::string(event), .lastWinning = double(BetCounter)});
}

void ReefSlot::updateBalance() {
    // Read from the session, not from an argument: a caller with a new balance has to store it
    // there first.
    currentBalance = session->ServerBalance();
    ShowBalance(currentBalance, "0.##########");
    ShowWin(result.winAmount, "0.##########");
}

// A lost draw and a collect take the last draw's win and balance for the round, and the collect's answer then
// brings the collected balance; closing to double shows the round's.
void ReefSlot::SettleGamble(DrawMoment moment, double win, double balance) {
    // For the first three moments the values are stored before they are shown: a collect with win
    // 8 and balance 108 sets the round's win to 8 and the session to 108, then displays both.
    // Reset and Failed ignore the `win` and `balance` passed in.
    switch (moment) {
    case DrawMoment::Lost:
    case DrawMoment::Collect:
    case DrawMoment::Collected:
        result.winAmount = win;
        session->SetServerBalance(balance);
        return updateBalance();
    case DrawMoment::Reset: return updateBalance();
    case DrawMoment::Failed: Settle();
    }
}

Routine ReefSlot::ReelSteps::StartReels() {
    co_await Wait(0.3f);
    // Starts 0.3 seconds into the round, just before the reels are started; `Tail` stops it by the
    // same call name.
    slot.sound->PlayKey("PlaySpinBonusAudio", "spin");
    co_await ReelsOf::StartReels();
}

SpinResult ReefSlot::ReadResult(const Json& message) {
    SpinResult read = ReadReelWinSpin(message, reels->Shape(), initialData.gameData.lines);
    // An answer without "isTriggered" is accepted.
    read.bonusStop = ReadTriggeredBonus(message, {.key = "isTriggered", .mayBeAbsent = true});
    return read;
}

Routine ReefSlot::Tail() {
    if (result.winAmount > 0) co_await winLines->ShowWinsOnReels();
    if (IsBonusTriggered()) winLines->AnimateSymbol(bonusSymbol);
    // Comes after the awaited win display, so the reels' sound lasts through it, and before the
    // chests, whose opening cue plays on the same source.
    sound->StopKeys("PlaySpinBonusAudio");
    Settle();
    // A round has either the chests or the win popups, not both.
    if (IsBonusTriggered()) {
        co_await Wait(0.5f);
        co_await chests->StartBonus(0);
    } else {
        co_await awards->CheckWinPopups();
    }
    // Settles a second time because the chests may have replaced the win and the balance since the
    // first.
    Settle();
    // Tests the win as it stands now: a spin that won 0 and then 5 from the chests is offered the
    // gamble in manual play, while a spin that won 4 and was overwritten with 0 is not.
    if (result.winAmount > 0 && !IsAutoSpin()) gamble->Offer();
}

} // namespace Platform::Games::SL_QOZU
