#include "WaysSlot.h"

namespace Platform::Games::SL_JEZU {
namespace {

constexpr int fiveStar = 11;
constexpr float enlarged = 1.18f;
constexpr float enlargedMost = 1.3f;

Color BrightColour() {
    return Color::FromHsv(Random::Range(0.f, 1.f), Random::Range(0.5f, 1.f), Random::Range(0.8f, 1.f));
}

} // namespace

WaysSlot::WaysSlot(const Cabinet& cabinet, SlotOptions options, JetsetControls jetset, AudioController& audio,
                   Awards& awards)
    : SlotBehaviour(cabinet, std::move(options)), jetset(std::move(jetset)), audioController(audio), uiManager(awards) {
}

void WaysSlot::Awake() {
    SlotBehaviour::Awake();
    m_GambleController = GambleController::Build(*features, *jetset.m_Main_Game_Panel, *jetset.m_AutoPlayRef,
                                                 *jetset.m_GambleToggle, *session, *audioController,
                                                 {.IsAutoSpin = [this] { return IsAutoSpin(); },
                                                  .StopAutoSpin = [this] { StopAutoSpin(); },
                                                  .UpdateBottomUI =
                                                      [this](double win, double balance) {
                                                          currentBalance = balance;
                                                          ShowBalance(balance);
                                                          ShowWin(win, "G");
                                                      },
                                                  .ShowSlotControls =
                                                      [this](bool spin, bool bets) {
                                                          controls.SlotStart_Button->GetNode().SetActive(spin);
                                                          controls.TBetPlus_Button->SetInteractable(bets);
                                                          controls.TBetMinus_Button->SetInteractable(bets);
                                                      }});
    session->onLost.Add(this, [this](LinkLoss) { StopGameOnDisconnect(); });
    // A late pong brings the game back to where it stopped.
    session->onSteady.Add(this, [this] {
        if (!Textroutine && !IsSpinning()) FlickerText("please place your bet", "betting on 243 win ways");
    });
    FlickerText("please place your bet", "betting on 243 win ways");
}

void WaysSlot::ShowFirstTexts() { controls.TotalBet_text->SetText(FormatNumber(TotalBet(), "G")); }

std::string WaysSlot::PayText(const std::vector<Json>& pays) {
    std::string text;
    for (size_t index = 0; index < std::min<size_t>(pays.size(), 3); ++index) {
        const double pay = pays[index].AsDouble();
        if (pay == 0) continue;
        if (index > 0) text += "\n";
        text += fmt::format("<color=white>{}</color>  {}x", 5 - index, FormatNumber(pay, "f2"));
    }
    return text;
}

// A symbol without pays takes no text: the next one's pays go there.
void WaysSlot::RefreshPays() {
    // The template's fill gives the specials their descriptions; the pay texts are then written anew.
    SlotBehaviour::RefreshPays();
    auto text = jetset.SymbolsText.begin();
    for (const Symbol& symbol : initialData.symbols) {
        if (text == jetset.SymbolsText.end()) break;
        if (symbol.multiplier.empty()) continue;
        (*text)->SetMarkup(true);
        (*text++)->SetText(PayText(symbol.multiplier));
    }
}

void WaysSlot::FlickerText(std::string first, std::string second) {
    RestartRoutine(Textroutine, Flicker(std::move(first), std::move(second)));
}

Routine WaysSlot::Flicker(std::string first, std::string second) {
    while (true) {
        jetset.MainDisplayText->SetText(first);
        co_await Wait(1);
        jetset.MainDisplayText->SetText(second);
        co_await Wait(1);
    }
}

Json WaysSlot::SpinRequest() const {
    return {{"betIndex", BetCounter}, {"Event", ""}, {"index", Json::Array()}, {"option", 0}, {"cardSelected", ""}};
}

SpinResult WaysSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    std::vector<Combination> combinations;
    const Json& wins = message["payload"]["wins"];
    for (const Json& win : wins.Items()) {
        Combination cells;
        for (const Json& position : win["positions"].Items()) {
            const Cell cell{position[0].AsInt(-1), position[1].AsInt(-1)};
            Expect(reels->Has(cell), "a cell of the grid");
            cells.push_back(cell);
        }
        combinations.push_back(std::move(cells));
    }
    const Json& features = message["features"]["freeSpin"];
    freeSpin = features.IsObject() ? ReadMessage<FreeSpinFeature>(features) : FreeSpinFeature{};
    winningCombinations = std::move(combinations);
    return read;
}

bool WaysSlot::IsFiveOfAKind(const std::vector<Combination>& combinations, const SymbolGrid& matrix) {
    bool five = false;
    for (const Combination& combination : combinations) {
        if (combination.size() == 5) five = true;
        for (const Cell& cell : combination)
            if (five && matrix.at(cell.row).at(cell.reel) == fiveStar) five = false;
    }
    return five;
}

void WaysSlot::ClearWins() {
    StopWinLoop();
    SlotBehaviour::ClearWins();
}

Routine WaysSlot::Round() {
    m_GambleController->ResetToDefault();
    FlickerText(IsFreeSpin() ? "Free spins in progress !!!" : "Good luck !!!", "");
    // The last win stays in view while the reels turn.
    co_await StartReels();
    ResetRectTransform();
    if (!IsFreeSpin()) Debit();
    co_await RequestResult("SPIN", SpinRequest());
    PlaceResult();
    co_await HoldReels();
    co_await StopReels();
    co_await Tail();
}

Routine WaysSlot::StopReel(int reel) {
    for (int row = 0; row < reels->Options().rows; ++row) ChangeRectOf({row, reel});
    co_await SlotBehaviour::StopReel(reel);
}

void WaysSlot::ChangeRectOf(Cell cell) {
    const int id = result.matrix.at(cell.row).at(cell.reel);
    const float scale = id <= 4 ? enlarged : id == fiveStar || id == fiveStar + 1 ? enlargedMost : 1;
    if (scale > 1) Tweens::Scale(*reels->At(cell).GetNode().Find("Symbol"), scale, 0.25f).SetEase(Ease::OutBack);
}

void WaysSlot::ResetRectTransform() {
    for (int row = 0; row < reels->Options().rows; ++row)
        for (int reel = 0; reel < reels->Options().reels; ++reel) {
            Node& symbol = *reels->At({row, reel}).GetNode().Find("Symbol");
            Tweens::Kill(symbol);
            symbol.SetScale(1);
        }
}

void WaysSlot::ShowCombination(const Combination& combination, Color colour, bool on) {
    for (const Cell& cell : combination) {
        if (on) reels->At(cell).StartAnimation();
        else reels->At(cell).StopAnimation();
        Image& highlight = *jetset.highlights.at(cell.row * 5 + cell.reel);
        highlight.SetColor(colour.WithAlpha(0.45f));
        highlight.GetNode().SetActive(on);
    }
}

Routine WaysSlot::WinLoop() {
    m_Is_Playing_Animation_In_Loop = true;
    const bool once = IsFreeSpin() || freeSpin.isFreeSpin || IsAutoSpin();
    while (m_Is_Playing_Animation_In_Loop) {
        firstLoopDone = false;
        for (const Combination& combination : winningCombinations) {
            ShowCombination(combination, BrightColour(), true);
            co_await Wait(2);
            ShowCombination(combination, Color::White, false);
            co_await Wait(0.2f);
        }
        firstLoopDone = true;
        if (once) break;
        co_await Wait(1);
    }
}

void WaysSlot::StopWinLoop() {
    m_Is_Playing_Animation_In_Loop = false;
    AnimationToggleRoutine.Stop();
    for (const Ref<Image>& highlight : jetset.highlights) highlight->GetNode().SetActive(false);
    reels->StopAnimations();
}

Routine WaysSlot::Tail() {
    Settle();
    const std::string count = std::to_string(winningCombinations.size());
    jetset.m_L_Bar->SetText(count);
    jetset.m_R_Bar->SetText(count);
    firstLoopDone = winningCombinations.empty();
    if (!winningCombinations.empty()) RestartRoutine(AnimationToggleRoutine, WinLoop());
    if (freeSpin.isFreeSpin) co_return co_await StartFreeSpinFeature();
    if (!winningCombinations.empty()) {
        if (IsFiveOfAKind(winningCombinations, result.matrix)) {
            audioController->PlayMegaWinAudio();
            co_await uiManager->StartPopupAnim(true);
        } else if (result.winAmount >= 5 * TotalBet()) {
            audioController->PlayMegaWinAudio();
            co_await uiManager->StartPopupAnim(false);
        } else {
            audioController->PlayWinAudio();
        }
    }
    if (IsFreeSpin()) co_await Wait(1);
    if (!IsFreeSpin() && !IsAutoSpin() && result.winAmount > 0) m_GambleController->TurnOnGambleButton(true);
    if (IsAutoSpin() || IsFreeSpin()) co_await WaitUntil([this] { return firstLoopDone; });
}

Routine WaysSlot::StartFreeSpinFeature() {
    const bool running = BeginFreeSpinRun();
    FreeSpinRoutine.Stop();
    co_await Wait(0.1f);
    const double until = Clock::Time() + 1.5;
    co_await WaitUntil([this, until] { return firstLoopDone || Clock::Time() >= until; });
    StopWinLoop();
    if (!running || freeSpin.extraSpinsTriggered >= 1)
        co_await uiManager->ShowFreeSpinHitPopup(running ? freeSpin.extraSpinsTriggered : freeSpin.count);
    RestartRoutine(FreeSpinRoutine, FreeSpinRun(freeSpin.count));
}

Routine WaysSlot::FreeSpinRun(int spins) {
    co_await RoundEnd();
    uiManager->SwitchFreeSpinMode(true);
    jetset.NormalImage_Object->SetActive(false);
    jetset.Slider_Object->SetActive(true);
    jetset.TotalSpins_Text->SetText(std::to_string(spins));
    jetset.SpinUtilised_Text->SetText(std::to_string(spins));
    jetset.SpinLeft_Text->SetText("0");
    jetset.FreeSpin_Slider->SetFillAmount(1);
    for (int spin = 0; spin < spins; ++spin) {
        uiManager->UpdateFreeSpinUI(freeSpin.mults);
        jetset.SpinUtilised_Text->SetText(std::to_string(spins - spin - 1));
        jetset.SpinLeft_Text->SetText(std::to_string(spin + 1));
        Tweens::FillTo(*jetset.FreeSpin_Slider, 1 - float(spin + 1) / float(spins), 0.2f);
        co_await SpinAndPause();
    }
    jetset.NormalImage_Object->SetActive(true);
    jetset.Slider_Object->SetActive(false);
    uiManager->SwitchFreeSpinMode(false);
    FlickerText("please place your bet", "betting on 243 win ways");
    EndFreeSpinRun();
}

void WaysSlot::StopGameOnDisconnect() {
    StopAutoSpin();
    FreeSpinRoutine.Stop();
    if (IsFreeSpin()) EndFreeSpinRun();
    StopWinLoop();
    Textroutine.Stop();
    audioController->PlaySpinAudio(false);
}

} // namespace Platform::Games::SL_JEZU
