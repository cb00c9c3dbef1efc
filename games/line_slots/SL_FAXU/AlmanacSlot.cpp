/*
 * Builds the slot's features and sets what its rounds add to the shared slot behaviour. ReadResult
 * turns the server's message into a result and keeps the expanding symbol, PlaceResult works out
 * which reels are to wait, and StopReel makes them wait. Tail then orders what follows: the fill,
 * the wins, the popups, the award of free spins and the offer to gamble. The nested Bets,
 * ReelSteps and Runs work on the slot's own fields, so `result`, `expandingSymbol` and
 * `anticipationReel` carry a round from one step to the next.
 */
#include "AlmanacSlot.h"

namespace Platform::Games::SL_FAXU {
namespace {

const auto info = Reflect<AlmanacSlot, SlotBehaviour>("Platform.Games.SL_FAXU", "SlotBehaviour")
                      .Method("StartBonus", &AlmanacSlot::StartBonus);

} // namespace

AlmanacSlot::AlmanacSlot(const Cabinet& cabinet, SlotOptions options, Button& offer, Label& betText)
    : SlotBehaviour(cabinet, std::move(options)), offerButton(offer), Bet_text(betText) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    runs = std::make_unique<Runs>(*this);
}

void AlmanacSlot::Awake() {
    SlotBehaviour::Awake();
    threeBythree = ReelOverlays::Build(*reels, {.picture = "anticipation",
                                                .pictureSize = Vec2{200, 200},
                                                .under = PictureOptions{.anchor = Anchor::Fill,
                                                                        .sprite = "fx/halo",
                                                                        .color = Assets::GetColor("accent"),
                                                                        .blend = Blend::Additive}});
    BuildFreeSpinScene();
    // An answered pick overwrites `result.winAmount`, the same field that Tail tests before it
    // offers the gamble.
    tomes = PickBonus::Build(*features, *session, *audio,
                             SixItemPick({.name = "TomeBonus",
                                          .heading = "OPEN THE TOMES",
                                          .hint = "Each tome may hold a prize, until one holds none",
                                          .itemName = "Tome",
                                          .item = "grave",
                                          .opened = "prize",
                                          .openedEmpty = "over/0",
                                          .keys = options.sentDetaKeys}),
                             {.WriteBack = [this](const PickAnswer& answer) { result.winAmount = answer.winAmount; }});
    wheel = BonusController::Build(*features, *audio, [this] { StartRoutine(awards->CheckWinPopups()); });
    gamble = Offering(GambleController::Build(*features, *offerButton, *session, *audio, CallGambleHost(),
                                              [this](const SentDeta& payload) { return Payload(payload); }));
    // The path is made of the node names that GambleController::Build gives, so a change of name
    // there has to be made here too.
    ui->AddGambleExit(*features->Find("ColourGamble/GambleGame"));
}

void AlmanacSlot::StartBonus() {
    // Ignored while a round is under way. The buttons then stay off until the whole bonus has been
    // played and settled.
    if (!IsAtRest()) return;
    controls.ToggleButtonGrp(false);
    StartRoutine(AsRoutine([this]() -> Routine {
        co_await tomes->StartBonus(BetCounter);
        if (result.freeSpin.isFreeSpin && IsAutoSpin()) runs->StopAutoSpin();
        Settle();
        controls.ToggleButtonGrp(true);
    }));
}

void AlmanacSlot::Bets::RefreshPays() {
    BetsOf::RefreshPays();
    // Drops the bet measured at the last press, so that CheckedTotalBet goes back to TotalBet.
    // With a line bet of 0.5 and 20 lines from the server, a press would have kept 10.
    pressed.reset();
    slot.Bet_text->SetText(slot.controls.TotalBet_text->GetText());
}

SpinResult AlmanacSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadLineWins(message, "lineWins", int(initialData.gameData.lines.size()));
    const FreeSpin fresh = Required<FreeSpin>(message["features"], "freeSpin");
    // The book's symbol matters from the award to the end of the run.
    if (fresh.isTriggered || IsFreeSpin()) {
        // The id comes as text and later picks both a card picture and the fill rule, so it must
        // be a number from 0 to one below the symbol count. On spins outside a run that award
        // nothing it isn't read, and the earlier symbol stays.
        const std::optional<int> symbol = ParseInt(fresh.expandingSymbolId);
        Expect(symbol && *symbol >= 0 && *symbol < reels->Shape().symbols, "the expanding symbol");
        expandingSymbol = *symbol;
    }
    read.freeSpin = {.count = fresh.freeSpinCount, .isFreeSpin = fresh.isTriggered};
    return read;
}

void AlmanacSlot::ReelSteps::PlaceResult() {
    ReelsOf::PlaceResult();
    // The reels after the one that shows the second almanac, counted reel by reel, wait before they stop.
    std::vector<Cell> almanacs = slot.reels->CellsOf(almanac);
    // Almanacs on reels 3, 0 and 2 sort to 0, 2, 3; the second is on 2, so reels from 3 on wait.
    // If the second is on the last reel, the number lies past the reels and none waits. Fewer than
    // two give -1, which also clears the last spin's value.
    std::ranges::sort(almanacs, {}, &Cell::reel);
    slot.anticipationReel = almanacs.size() >= 2 ? almanacs[1].reel + 1 : -1;
}

Routine AlmanacSlot::ReelSteps::StopReel(int reel) {
    // Each waiting reel adds 2 s under its overlay, which is hidden again before the reel stops.
    if (slot.anticipationReel >= 0 && reel >= slot.anticipationReel) {
        slot.threeBythree->Show(reel);
        co_await Wait(2);
        slot.threeBythree->HideAll();
    }
    co_await ReelsOf::StopReel(reel);
}

Routine AlmanacSlot::Tail() {
    // Goes before the line check, because the fill changes the symbols on the reels.
    if (IsFreeSpin()) co_await FreeSpinFillAnim();
    winLines->CheckPayoutLineBackend();
    winLines->CheckForFeaturesAnimation();
    Settle();
    co_await awards->CheckWinPopups();
    winLines->PulseRoundWin();
    // An award ends the auto spin and the run that won it, so its win is offered too, until the book closes.
    const bool awarded = result.freeSpin.isFreeSpin;
    runs->AwardFreeSpins();
    // A plain win in an auto spin or a free spin gets no offer, but one that also awards spins
    // does. PreFreeSpinSequence turns the button off as the book closes.
    if (result.winAmount > 0 && (awarded || (!IsAutoSpin() && !IsFreeSpin()))) gamble->Offer();
}

} // namespace Platform::Games::SL_FAXU
