/*
 * Reads the server's spin reply, shows its wins, runs a pick bonus when one is triggered and may
 * then offer the win to a card gamble. Awake builds both features and hands them callbacks into
 * this class; Tail runs the round's end in order. Both features share result.winAmount, which the
 * bonus overwrites before Tail reads it again for the offer.
 */
#include "CoconutSlot.h"

namespace Platform::Games::SL_NUXO {

CoconutSlot::CoconutSlot(const Cabinet& cabinet, SlotOptions options, Button& offer)
    : SlotBehaviour(cabinet, std::move(options)), offer(offer) {
    awards = std::make_unique<Awards>(*this);
}

void CoconutSlot::Awake() {
    SlotBehaviour::Awake();
    coconuts = PickBonus::Build(*features, *session, *audio,
                                {.name = "CoconutBonus",
                                 .heading = "CRACK THE COCONUTS",
                                 .hint = "Each coconut may hold a prize, until one holds none",
                                 .itemName = "Coconut",
                                 .item = "coconut",
                                 .opened = "coconut-open",
                                 .openedEmpty = "coconut-empty",
                                 .cover = "bonus-wait",
                                 .items = 8,
                                 .columns = 4,
                                 .yardSize = {1500, 800},
                                 .itemSize = {230, 230},
                                 .spacing = {320, 250},
                                 .itemsAt = {0, -10},
                                 .keys = keys,
                                 .wait = PickWait::Cover,
                                 .revealSeconds = 0.8f,
                                 .prizePrefix = "",
                                 .prizeFormat = "F2",
                                 .totalFormat = "F2",
                                 .totalStart = "0",
                                 .writeBack = PickWriteBack::AtClose},
                                {.WriteBack = [this](const PickAnswer& answer) {
                                    // The slot shows the bonus's own end, not the client's total.
                                    result.winAmount = answer.winAmount;
                                    // The answer replaces the spin's win and is not added to it. A
                                    // spin that won 2 followed by an answer of 0 leaves nothing to
                                    // gamble, while a spin that won 0 and an answer of 5 lead to
                                    // an offer in manual play.
                                    ShowAnswer(answer.balance, answer.winAmount);
                                }});
    gamble = Offering(DrawGamble::Build(
        *features, *offer, *session, *audio,
        DrawGambleHost([](std::string_view event) { return WriteSentDeta({.Event = std::string(event)}, keys); },
                       [this](DrawMoment moment, double win, double balance) { SettleGamble(moment, win, balance); }),
        // Only the open and doubling again are heard: collect closes the table without a sound of its own.
        {.heading = "DOUBLE OR NOTHING",
         .hint = "Pick a card higher than the dealer's to double your win",
         .collectClicks = false}));
    // Turbo only animates its button, which keeps the colour it starts with, on and off.
    controls.Turbo_Button->onClick.Add(this, [this, colour = controls.Turbo_Button->icon->GetColor()] {
        controls.Turbo_Button->icon->SetColor(colour);
    });
    // Both lookups need nodes that exist by now, so they follow the two builds; this path begins
    // with the .name given to the bonus above.
    ui->AddBonusExit(*features->Find("CoconutBonus/BonusGame"));
    ui->AddGambleExit(*features->Find("CardGamble/GambleGame"));
}

void CoconutSlot::ShowAnswer(double balance, double win) {
    ShowBalance(balance);
    ShowWin(win);
    // Taken from the session, not from the balance argument, so the number shown and the one kept
    // here can differ.
    currentBalance = session->ServerBalance();
}

// The spin's result stays as it was; the texts follow the gamble's answers.
void CoconutSlot::SettleGamble(DrawMoment moment, double win, double balance) {
    if (moment == DrawMoment::Failed) {
        // A failed gamble keeps the balance it was handed, not the session's, and leaves the win
        // text alone.
        currentBalance = balance;
        return doubt->IsInDoubt() ? ShowBalanceInDoubt() : ShowBalance(balance);
    }
    ShowAnswer(balance, win);
}

SpinResult CoconutSlot::ReadResult(const Json& message) {
    // The lines come from the init data, which must have arrived before a spin is read.
    SpinResult read = ReadReelWinSpin(message, reels->Shape(), initialData.gameData.lines);
    read.bonusStop = ReadTriggeredBonus(message, {.key = "isTriggered", .mayBeAbsent = true});
    return read;
}

// The reels are heard until the last has landed; no win has a sound of its own.
Routine CoconutSlot::Tail() {
    audio->StopWLAaudio();
    Settle();
    if (result.winAmount > 0) {
        co_await winLines->ShowWinsOnReels();
        co_await Wait(1.2f);
    }
    if (IsBonusTriggered()) {
        // Symbol 8 is the drum in Scene.cpp's enum, one after coconut at 7. After a winning spin
        // the two waits add 1.8 s before the bonus opens.
        winLines->AnimateSymbol(bonusSymbol);
        co_await Wait(0.6f);
        co_await OpenCoconuts();
    }
    // Tested after the bonus has been awaited, so winAmount may by now be the bonus's.
    if (result.winAmount > 0 && !IsAutoSpin()) gamble->Offer();
}

Routine CoconutSlot::OpenCoconuts() {
    // A paytable or settings popup still open is closed before the bonus starts; one that is
    // missing or inactive is skipped.
    for (Node* panel : {ui->PaytablePopup_Object.Get(), ui->SettingsPopup_Object.Get()})
        if (panel && panel->IsActive()) ui->ClosePopup(*panel);
    co_await coconuts->StartBonus(0);
}

} // namespace Platform::Games::SL_NUXO
