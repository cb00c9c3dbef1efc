#include "WitchSlot.h"

namespace Platform::Games::SL_WIXO {

WitchSlot::WitchSlot(const Cabinet& cabinet, SlotOptions options, ManorControls manor, AudioController& sounds)
    : SlotBehaviour(cabinet, std::move(options)), manor(std::move(manor)), audioController(sounds) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
}

void WitchSlot::Awake() {
    SlotBehaviour::Awake();
    // The manor hears no pushed balance: only answers change it.
    session->onBalanceSync.RemoveAll(this);
    manor.Lines_Button->onClick.Add(this, &WitchSlot::ToggleLine);
    manor.BetOne_button->onClick.Add(this, &WitchSlot::OnBetOne);
    coffins = BuildCoffins();
    gamble = GambleController::Build(*features, *manor.Gamble_Button, *session, *audio, CardGambleHost(),
                                     {.heading = "BEAT THE DEALER",
                                      .hint = "A higher card than the dealer's doubles your win",
                                      .loading = CardGamble::LoadingOrder::CardsUnderCover,
                                      .restSeconds = 0,
                                      .clearShade = true});
    ui->AddBonusExit(*features->Find("CoffinBonus/BonusGame"));
    GhostRoutine();
}

void WitchSlot::Bets::ShowFirstTexts() {
    slot.controls.TotalBet_text->SetText(FormatNumber(TotalBet(), "F3"));
    slot.LineCounter = int(slot.initialData.gameData.lines.size()) - 1;
    slot.ShowLine();
}

// The player opens coffins one at a time, each paying one adds to the bonus total, and the one that pays nothing ends
// the bonus with its amount as the spin's win; a bonus in which every coffin pays keeps the spin's own win.
PickBonus& WitchSlot::BuildCoffins() {
    return PickBonus::Build(
        *features, *session, *audioController,
        {.name = "CoffinBonus",
         .yardName = "Crypt",
         .heading = "OPEN THE COFFINS",
         .hint = "Each coffin may hold a prize, until one holds none",
         .headingWidth = 1000,
         .hintWidth = 1200,
         .itemName = "Coffin",
         .item = "coffin",
         .opened = "coffin",
         .holdsOpened = false,
         // Opened, it sinks into the dark under its result.
         .openedTint = Rgb(0x4a3d5c),
         .empty = "skeleton",
         .emptyName = "Skeleton",
         .yardSize = {1500, 800},
         .itemSize = {260, 260},
         .pictureSize = Vec2{230, 230},
         .spacing = {420, 270},
         .itemsAt = {0, -25},
         .wait = PickWait::None,
         .shake = PickShake::Sideways,
         .shakesPicture = true,
         .paysFrom = anyPayout,
         .revealSeconds = 0.3f,
         .revealFromStart = true,
         .allPaidEnds = true,
         .textAt = {0, 20},
         .textSize = Vec2{300, 180},
         .textFontSize = 42,
         .textColors = {Rgb(0xd9f99d), Rgb(0xf5d0fe), Rgb(0xfed7aa)},
         .prizePrefix = "You Won \n\n",
         .prizeFormat = "F2",
         .overText = "Game Over",
         .totalStart = "0.000",
         .total = {.at = Vec2{0, -345},
                   .size = {520, 100},
                   .captionAt = {0, 26},
                   .captionFont = 24,
                   .amountAt = {0, -16},
                   .amountFont = 48},
         .overSeconds = 1,
         .winCue = "bonuswin",
         .loseCue = "bonuslose",
         .pickCue = "coffin"},
        {// The coffins' results sound at the source's own pitch, whatever a win left on it.
         .Answered = [this](const PickAnswer&) { audioController->Source(Sources::audioPlayer_wl).pitch = 1; },
         .WriteBack = [this](const PickAnswer& answer) { result.winAmount = answer.winAmount; }});
}

// It only changes the picture of the line: the bet, and what is asked, stay as they are.
void WitchSlot::ToggleLine() {
    audioController->PlayKey("PlayButtonAudio", "default");
    LineCounter = Wrap(LineCounter + 1, int(initialData.gameData.lines.size()));
    ShowLine();
    PayCalculator->ResetLines();
}

void WitchSlot::ShowLine() {
    const std::vector<int>& line = initialData.gameData.lines.at(LineCounter);
    const int count = reels->Options().reels;
    for (int cell = 0; cell < int(manor.Lines_Image.size()); ++cell) {
        const int reel = cell % count, row = cell / count;
        const bool lit = reel < int(line.size()) && line[reel] == row;
        manor.Lines_Image[cell]->SetColor(lit ? Rgb(0xa3e635) : Rgb(0xffffff, 0.16f));
    }
    manor.Lines_text->SetText(fmt::format("LINE {}", LineCounter + 1));
}

// The plus and minus buttons tell that they ran; bet one tells the index it reached instead.
void WitchSlot::Bets::ChangeBet(bool IncDec) {
    SlotBets::ChangeBet(IncDec);
    Log::Info("run this");
}

void WitchSlot::OnBetOne() {
    bets->SlotBets::ChangeBet(true);
    Log::Info("Index:{}", BetCounter);
}

// The ghost's laugh ends and it idles again.
void WitchSlot::GhostRoutine() {
    audioController->StopKeys("StopWLAaudio");
    manor.GhostLaugh_Anim->StopAnimation();
    manor.GhostLaughing_Object->SetActive(false);
    manor.GhostIdle_Object->SetActive(true);
    audioController->StopKeys("StopGhostAudio");
}

void WitchSlot::GhostLaugh() {
    WinningsAnim(true);
    manor.GhostIdle_Object->SetActive(false);
    manor.GhostLaughing_Object->SetActive(true);
    manor.GhostLaugh_Anim->StartAnimation();
    audioController->PlayKey("PlayWLAudio", "win", 1.25f);
    audioController->PlayKey("PlayGhostAudio", {}, 1.3f);
    After(this, 3, [this] { GhostRoutine(); });
}

void WitchSlot::Lines::ClearWins() {
    slot.GhostRoutine();
    slot.manor.GhostIdle_Anim->StartAnimation();
    LinesOf::ClearWins();
}

// A refused spin leaves the offer standing; one that starts takes it away.
Routine WitchSlot::Round() {
    gamble->Withdraw();
    audioController->PlayKey("PlaySpinBonusAudio", "spin");
    co_await SlotBehaviour::Round();
}

SpinResult WitchSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message);
    read.bonusStop = ReadTriggeredBonus(message);
    return read;
}

// The coffins wake while the reels still turn.
void WitchSlot::ReelSteps::PlaceResult() {
    ReelsOf::PlaceResult();
    if (slot.IsBonusTriggered()) slot.winLines->AnimateSymbol(bonusSymbol);
}

double WitchSlot::TotalBetFromText() const {
    const std::string text = controls.TotalBet_text->GetText();
    try {
        return std::stod(text);
    } catch (const std::exception& failure) {
        Log::Error("Error while conversion {}", failure.what());
        return 0;
    }
}

Routine WitchSlot::Tail() {
    audioController->StopKeys("StopApinBonusAudio");
    manor.GhostIdle_Anim->StopAnimation();
    winLines->CheckPayoutLineBackend();
    const double win = result.winAmount;
    if (IsBonusTriggered()) {
        co_await coffins->StartBonus(BetCounter);
    } else if (const std::optional<WinTier> tier = TierOf(win, TotalBetFromText(), options.tiers)) {
        co_await ui->winPopup->PopulateWin(*tier, win);
    } else if (win > 0) {
        GhostLaugh();
    }
    // Only now do the win and the balance show.
    Settle();
    if (result.winAmount > 0 && !IsAutoSpin()) gamble->Offer();
    if (IsAutoSpin() && !IsTurboOn) co_await Wait(1);
}

} // namespace Platform::Games::SL_WIXO
