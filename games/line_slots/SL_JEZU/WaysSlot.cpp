#include "WaysSlot.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_JEZU {
namespace {

constexpr int fiveStar = 11;
constexpr int champagne = 12;
/// A reel's clip at rest, and while enlarged symbols show on it: the clip grows by their difference.
constexpr Vec2 m_N_Slot{300, 700};
constexpr Vec2 m_Z_Slot{400, 840};
/// How far the jets, yachts, roadsters, watches and diamonds reach beyond their cells, and the star and the bottle.
constexpr Vec2 m_Z_Icon{50, 50};
constexpr Vec2 m_Z_S_Icon{100, 100};

Color BrightColour() {
    return Color::FromHsv(Random::Range(0.f, 1.f), Random::Range(0.5f, 1.f), Random::Range(0.8f, 1.f));
}

} // namespace

WaysSlot::WaysSlot(const Cabinet& cabinet, SlotOptions options, JetsetControls jetset, AudioController& audio,
                   Awards& awards)
    : SlotBehaviour(cabinet, std::move(options)), jetset(std::move(jetset)), audioController(audio), uiManager(awards) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    runs = std::make_unique<Runs>(*this);
}

void WaysSlot::Awake() {
    SlotBehaviour::Awake();
    // A press of the spin or the auto-spin button clicks besides the spin button's sound; the rounds that auto spin
    // starts by itself do not.
    for (const Ref<Button>& button : {controls.SlotStart_Button, controls.AutoSpin_Button})
        if (button) button->onClick.Add(this, [this] { audio->PlayButtonAudio(); });
    const auto UpdateBottomUI = [this](double win, double balance) {
        currentBalance = balance;
        ShowBalance(balance);
        ShowWin(win, "G");
    };
    CardGamble::CallHost host = CallGambleHost();
    host.Settle = UpdateBottomUI;
    host.Failed = [this, UpdateBottomUI] {
        UpdateBottomUI(0, session->ServerBalance());
        if (doubt->IsInDoubt()) ShowBalanceInDoubt();
    };
    m_GambleController = GambleController::Build(*features, *jetset.m_Main_Game_Panel, *jetset.m_AutoPlayRef,
                                                 *jetset.m_GambleToggle, *session, *audioController, std::move(host),
                                                 {.ShowSlotControls = [this](bool spin, bool bets) {
                                                     controls.SlotStart_Button->GetNode().SetActive(spin);
                                                     // A spin resets the gamble once its round has locked the
                                                     // controls: the bets stay locked with the maximum bet.
                                                     const bool open = bets && controls.MaxBet_Button->IsInteractable();
                                                     controls.TBetPlus_Button->SetInteractable(open);
                                                     controls.TBetMinus_Button->SetInteractable(open);
                                                 }});
    session->onLost.Add(this, [this](LinkLoss) { StopGameOnDisconnect(); });
    // A late pong brings the game back to where it stopped.
    session->onSteady.Add(this, [this] {
        if (!Textroutine && !IsSpinning()) FlickerText("please place your bet", "betting on 243 win ways");
    });
    for (int row = 0; row < reels->Options().rows; ++row)
        for (int reel = 0; reel < reels->Options().reels; ++reel)
            slotScripts.emplace_back(SlotScript::Build(reels->At({row, reel}).GetNode()));
    FlickerText("please place your bet", "betting on 243 win ways");
}

// "5  2.50x", then the pays for four and three on lines of their own; pays of 0 are left out. A symbol without pays
// takes no text: the next one's pays go there, and a text left over keeps what it shows.
void WaysSlot::Bets::RefreshPays() {
    static constexpr std::array<std::string_view, 3> heads{"<color=white>5</color>  ", "\n<color=white>4</color>  ",
                                                           "\n<color=white>3</color>  "};
    auto text = slot.jetset.SymbolsText.begin();
    for (const Symbol& symbol : slot.initialData.symbols) {
        if (text == slot.jetset.SymbolsText.end()) break;
        if (symbol.multiplier.empty()) continue;
        (*text)->SetMarkup(true);
        (*text++)->SetText(PayText(symbol.multiplier, heads, "f2"));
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

void WaysSlot::RefuseSpin() {
    FlickerText(IsFreeSpin() ? "Free spins in progress !!!" : "Good luck !!!", "");
    SlotBehaviour::RefuseSpin();
}

Json WaysSlot::SpinRequest() const {
    return {{"betIndex", BetCounter}, {"Event", ""}, {"index", Json::Array()}, {"option", 0}, {"cardSelected", ""}};
}

SpinResult WaysSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    std::vector<WaysWin> combinations = ReadWaysWins(message["payload"]["wins"], reels->Shape(), "amount");
    const Json& features = message["features"]["freeSpin"];
    freeSpin = features.IsObject() ? ReadMessage<FreeSpinFeature>(features) : FreeSpinFeature{};
    read.freeSpin = {.count = freeSpin.count, .isFreeSpin = freeSpin.isFreeSpin};
    winningCombinations = std::move(combinations);
    return read;
}

bool WaysSlot::IsFiveOfAKind(const std::vector<WaysWin>& combinations, const SymbolGrid& matrix) {
    bool five = false;
    for (const WaysWin& combination : combinations) {
        if (combination.cells.size() == 5) five = true;
        for (const Cell& cell : combination.cells)
            if (five && matrix.at(cell.row).at(cell.reel) == fiveStar) five = false;
    }
    return five;
}

// A press leaves the last win on show: a spin refused for the balance goes on showing it, and the round takes it
// away as its reels start.
void WaysSlot::Lines::ClearWins() {}

Routine WaysSlot::ReelSteps::StartReels() {
    slot.m_GambleController->ResetToDefault();
    slot.PlayStopAnimation(false);
    slot.winLines->SlotLines::ClearWins();
    slot.FlickerText(slot.IsFreeSpin() ? "Free spins in progress !!!" : "Good luck !!!", "");
    slot.SetMainSlotMask(true);
    co_await ReelsOf::StartReels();
    slot.ResetRectTransform();
}

void WaysSlot::SetMainSlotMask(bool on) {
    reels->WindowMask().SetEnabled(on);
    for (int reel = 0; reel < reels->Options().reels; ++reel) reels->ShowFillers(reel, on);
}

void WaysSlot::ReelSteps::PlaceResult() {
    ReelsOf::PlaceResult();
    slot.m_SlotData.clear();
    for (int row = 0; row < slot.reels->Options().rows; ++row)
        for (int reel = 0; reel < slot.reels->Options().reels; ++reel)
            slot.m_SlotData.push_back({.result_val = slot.result.matrix.at(row).at(reel), .i_val = reel, .j_val = row});
    slot.m_Is_5_Of_A_Kind = IsFiveOfAKind(slot.winningCombinations, slot.result.matrix);
}

Routine WaysSlot::ReelSteps::StopReel(int reel) {
    for (const SlotData& landed : slot.m_SlotData)
        if (landed.i_val == reel) slot.ChangeRectOf(landed);
    co_await ReelsOf::StopReel(reel);
}

Vec2 WaysSlot::GrowthOf(int id) {
    if (id >= 0 && id <= 4) return m_Z_Icon;
    if (id == fiveStar || id == champagne) return m_Z_S_Icon;
    return {};
}

void WaysSlot::ChangeRectOf(const SlotData& landed) {
    const Vec2 growth = GrowthOf(landed.result_val);
    if (growth == Vec2{}) return;
    reels->At({landed.j_val, landed.i_val})
        .GetNode()
        .Find("Symbol")
        ->SetSize(SymbolSize(reels->Options().cell) + growth * 2.0f);
    reels->MaskOf(landed.i_val)->padding = (m_N_Slot - m_Z_Slot) / 2.0f;
}

void WaysSlot::ResetRectTransform() {
    const Vec2 size = SymbolSize(reels->Options().cell);
    for (int reel = 0; reel < reels->Options().reels; ++reel) {
        for (int row = 0; row < reels->Options().rows; ++row)
            reels->At({row, reel}).GetNode().Find("Symbol")->SetSize(size);
        reels->MaskOf(reel)->padding = {};
    }
}

SlotScript& WaysSlot::BoxesOf(Cell cell) const {
    return *slotScripts.at(size_t(cell.row * reels->Options().reels + cell.reel));
}

// Each combination for 2 s in a bright colour of its own; its symbols come to rest a moment before their boxes go.
// In manual play the loop starts over a second after the last, until the next spin; otherwise it shows them once.
void WaysSlot::PlayStopAnimation(bool start) {
    if (start) {
        m_Is_Playing_Animation_In_Loop = true;
        const bool once = IsFreeSpin() || freeSpin.isFreeSpin || IsAutoSpin();
        return RestartRoutine(
            AnimationToggleRoutine,
            CycleCombinations(*reels, winningCombinations,
                              {.showSeconds = 2,
                               .restSeconds = 0.2f,
                               .passSeconds = 1,
                               .endsAfterPass = [this, once] { return once || !m_Is_Playing_Animation_In_Loop; },
                               .shown =
                                   [this](const WaysWin& win) {
                                       const Color colour = BrightColour();
                                       for (const Cell& cell : win.cells) BoxesOf(cell).Show(colour);
                                   },
                               .hidden =
                                   [this](const WaysWin& win) {
                                       for (const Cell& cell : win.cells) BoxesOf(cell).Hide();
                                   },
                               .passed = [this] { firstLoopDone = true; }}));
    }
    m_Is_Playing_Animation_In_Loop = false;
    AnimationToggleRoutine.Stop();
    for (const Ref<SlotScript>& boxes : slotScripts) boxes->Hide();
    reels->StopAnimations();
}

Routine WaysSlot::Tail() {
    // At rest, what has grown may reach over the frame.
    SetMainSlotMask(false);
    Settle();
    const std::string count = std::to_string(winningCombinations.size());
    jetset.m_L_Bar->SetText(count);
    jetset.m_R_Bar->SetText(count);
    firstLoopDone = winningCombinations.empty();
    if (!winningCombinations.empty()) PlayStopAnimation(true);
    // The reels' loop, which ran on through the last landing, ends as the win show starts.
    audio->StopWLAaudio();
    if (freeSpin.isFreeSpin) co_return co_await StartFreeSpinFeature();
    if (!winningCombinations.empty()) {
        if (m_Is_5_Of_A_Kind) {
            audioController->PlayKey("PlayMegaWinAudio");
            co_await uiManager->StartPopupAnim(true);
        } else if (ReachesMultiple(result.winAmount, 5, TotalBet())) {
            audioController->PlayKey("PlayMegaWinAudio");
            co_await uiManager->StartPopupAnim(false);
        } else {
            audioController->PlayKey("PlayWinAudio");
        }
    }
    if (IsFreeSpin()) co_await Wait(1);
    if (!IsFreeSpin() && !IsAutoSpin() && result.winAmount > 0) m_GambleController->TurnOnGambleButton(true);
    if (IsAutoSpin() || IsFreeSpin()) co_await WaitUntil([this] { return firstLoopDone; });
}

Routine WaysSlot::StartFreeSpinFeature() {
    const bool fromAutoSpin = IsAutoSpin();
    const bool running = runs->BeginFreeSpinRun();
    runs->FreeSpinRoutine.Stop();
    // Auto spin stands aside a tenth of a second before the award.
    if (fromAutoSpin) co_await Wait(0.1f);
    co_await WaitUntil([this] { return firstLoopDone; }, 1.5);
    PlayStopAnimation(false);
    if (!running || freeSpin.extraSpinsTriggered >= 1)
        co_await uiManager->ShowFreeSpinHitPopup(running ? freeSpin.extraSpinsTriggered : freeSpin.count);
    runs->AwardFreeSpins();
}

// The run's look comes once the round that won it has ended; the board is the run's, from the template.
Routine WaysSlot::Runs::AnnounceFreeSpins(int /*spins*/, int /*extra*/, bool /*retriggered*/) {
    co_await slot.RoundEnd();
    slot.uiManager->SwitchFreeSpinMode(true);
    slot.jetset.NormalImage_Object->SetActive(false);
}

// Before each spin: its multipliers, the spins left and played, and the bar drawn down to those left.
void WaysSlot::Runs::ShowFreeSpinsLeft(int left, int total) {
    const JetsetControls& jetset = slot.jetset;
    slot.uiManager->UpdateFreeSpinUI(slot.freeSpin.mults);
    jetset.TotalSpins_Text->SetText(std::to_string(total));
    jetset.SpinUtilised_Text->SetText(std::to_string(left));
    jetset.SpinLeft_Text->SetText(std::to_string(total - left));
    if (left == total) jetset.FreeSpin_Slider->SetFillAmount(1);
    else Tweens::FillTo(*jetset.FreeSpin_Slider, float(left) / float(total), 0.2f);
}

void WaysSlot::Runs::EndFreeSpinRun() {
    slot.LeaveFreeSpinLook();
    slot.FlickerText("please place your bet", "betting on 243 win ways");
    RunsOf::EndFreeSpinRun();
}

void WaysSlot::LeaveFreeSpinLook() {
    jetset.NormalImage_Object->SetActive(true);
    jetset.Slider_Object->SetActive(false);
    uiManager->SwitchFreeSpinMode(false);
}

void WaysSlot::StopGameOnDisconnect() {
    runs->StopAutoSpin();
    runs->FreeSpinRoutine.Stop();
    // The run is over for the game: the spins left and the multipliers are no longer shown, for a late pong to give
    // the base game back as it was.
    if (IsFreeSpin()) {
        LeaveFreeSpinLook();
        runs->SlotRuns::EndFreeSpinRun();
    }
    PlayStopAnimation(false);
    Textroutine.Stop();
    audioController->Stop("spin");
}

} // namespace Platform::Games::SL_JEZU
