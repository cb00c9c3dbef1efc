#include "SlotBehaviour.h"

namespace Platform::Games::SL_QUZA {
namespace {

const auto slotInfo = Reflect<SlotBehaviour, LineSlot::SlotBehaviour>("Platform.Games.SL_QUZA", "SlotBehaviour")
                          .Method("HandleFocus", &SlotBehaviour::HandleFocus);

/// A value that the reels show on a sun that lights nothing: a multiple of five, at least five, three to seven times.
double MadeUpValue(double value) {
    const double fives = std::max(5.0, std::ceil(value / 5) * 5);
    return fives * Random::Range(3, 8);
}

} // namespace

Routine SlideChangeAnimation(Node& popup, Node& sheet, std::function<void()> change) {
    popup.SetActive(true);
    sheet.SetPosition({0, -2400});
    co_await Tweens::Move(sheet, {0, 0}, 1.5f).SetEase(Ease::Linear);
    if (change) change();
    co_await Tweens::Move(sheet, {0, 2400}, 1.5f).SetEase(Ease::Linear);
    popup.SetActive(false);
    co_await Wait(0.3f);
}

SlotBehaviour::SlotBehaviour(const Cabinet& cabinet, LineSlot::SlotOptions options, EmberParts parts)
    : LineSlot::SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {}

void SlotBehaviour::Awake() {
    LineSlot::SlotBehaviour::Awake();
    bonus = BonusController::Build(
        *features, *ui, *audio,
        {.Respin = [this](ResultFeatures& into) { return Respin(into); },
         .JackpotTier = [this](double value) { return GetJackpotTier(value); },
         .IsTurboOn = [this] { return IsTurboOn; },
         .IsAutoSpin = [this] { return IsAutoSpin() || ResumesAutoSpin(); },
         .ShowWin = [this](double amount) { controls.TotalWin_text->SetText(FormatNumber(amount)); },
         .Slide =
             [this](std::function<void()> change) {
                 return SlideChangeAnimation(*parts.SlideChangePopup, *parts.SlideChangeObj, std::move(change));
             },
         .NormalSlot = reels->GetNode()});
    for (const Ref<FreeSpinSelectButton>& option : parts.FreeSpinOptionButton)
        option->button->onClick.Add(this, [this, index = option->index] {
            if (!optionChosen) FreeSpinOptionSelected(index);
        });
    parts.StartFreeSpinButton->onClick.Add(this, [this] { startPressed = true; });
    parts.FreeSpinOptionsPanel->SetActive(false);
    parts.FreeSpinStartScreen->SetActive(false);
    parts.BonusWinPanel->SetActive(false);
    parts.SlideChangePopup->SetActive(false);
}

void SlotBehaviour::HandleFocus(bool focus) {
    audio->SetMuteAll(!focus);
    session->HandleFocusChange(focus);
}

void SlotBehaviour::ReadFeatures(const Json& init) {
    InitFeatures read = Required<InitFeatures>(init, "features");
    Expect(read.freespinOptions.size() == optionCount, "five free-spin options");
    for (const BonusTrigger& trigger : read.bonusTrigger) Expect(trigger.count.size() == 2, "a range of suns");
    initFeatures = std::move(read);
}

void SlotBehaviour::ShowFirstTexts() {
    for (std::size_t index = 0; index < parts.FreeSpinOptionButton.size() && index < optionCount; ++index)
        parts.FreeSpinOptionButton[index]->Show(initFeatures.freespinOptions[index]);
    bonus->SetTriggers(initFeatures.bonusTrigger);
    ShowJackpotTexts();
}

void SlotBehaviour::RefreshPays() {
    LineSlot::SlotBehaviour::RefreshPays();
    ShowJackpotTexts();
}

void SlotBehaviour::ShowJackpotTexts() {
    const std::vector<int>& multipliers = initFeatures.jackpotMultipliers;
    for (std::size_t tier = 0; tier < parts.MiniMajorMinor.size(); ++tier)
        if (tier < multipliers.size()) parts.MiniMajorMinor[tier]->SetText(FormatNumber(LineBet() * multipliers[tier]));
}

int SlotBehaviour::GetJackpotTier(double value) const {
    const std::vector<double>& bets = initialData.gameData.bets;
    if (bets.empty() || initFeatures.jackpotMultipliers.empty() || BetCounter < 0 || BetCounter >= int(bets.size()))
        return -1;
    for (std::size_t tier = 0; tier < initFeatures.jackpotMultipliers.size(); ++tier)
        if (std::abs(value - bets[BetCounter] * initFeatures.jackpotMultipliers[tier]) < 0.0001) return int(tier);
    return -1;
}

void SlotBehaviour::ExpectSunsWithin(const Bonus& read, int rows) const {
    for (const ScatterValue& sun : read.scatterValues)
        Expect(sun.index.size() == 2 && sun.index[0] >= 0 && sun.index[0] < rows && sun.index[1] >= 0 &&
                   sun.index[1] < gridReels,
               "every sun on the board");
}

LineSlot::SpinResult SlotBehaviour::ReadResult(const Json& message) {
    LineSlot::SpinResult read = LineSlot::ReadSpin(message, reels->Shape());
    read.wins = LineSlot::ReadWins(message);
    ResultFeatures readFeatures = Required<ResultFeatures>(message, "features");
    ExpectSunsWithin(readFeatures.bonus, baseRows);
    for (const LineSlot::Win& win : read.wins)
        Expect(win.line >= 0 && win.line < int(initialData.gameData.lines.size()) && win.positions.size() <= gridReels,
               "every win on a known line");
    features_ = std::move(readFeatures);
    return read;
}

void SlotBehaviour::PlaceResult() {
    LineSlot::SlotBehaviour::PlaceResult();
    ResetSlotText();
}

// Each sun is enlarged and shows its value, or its tier's badge; one that lights nothing shows a value made up.
void SlotBehaviour::ResetSlotText() {
    for (int row = 0; row < baseRows; ++row)
        for (int reel = 0; reel < gridReels; ++reel) {
            reels->At({row, reel}).GetNode()["Symbol"].SetScale(1);
            parts.values[row][reel]->GetNode().SetActive(false);
            parts.badges[row][reel]->GetNode().SetActive(false);
        }
    const bool triggered = features_.bonus.isTriggered;
    for (const ScatterValue& sun : features_.bonus.scatterValues) {
        const int row = sun.index[0], reel = sun.index[1];
        reels->At({row, reel}).GetNode()["Symbol"].SetScale(ScatterSymbolScale);
        if (const int tier = GetJackpotTier(sun.value); tier >= 0) {
            Image& badge = *parts.badges[row][reel];
            badge.SetSprite(fmt::format("jackpot/{}", tier));
            badge.GetNode().SetScale(GetJackpotImageScale(tier) * 2);
            badge.GetNode().SetActive(true);
        } else {
            Label& text = *parts.values[row][reel];
            text.SetText(triggered ? FormatNumber(sun.value) : FormatNumber(MadeUpValue(sun.value), "F1"));
            text.GetNode().SetActive(true);
        }
    }
}

void SlotBehaviour::CheckPayoutLineBackend() {
    LogoAnim.Stop();
    if (result.wins.empty()) return audio->StopWLAaudio();
    for (std::size_t win = 0; win < result.wins.size(); ++win) audio->PlayWLAudio("win");
    WinningsAnim(true);
}

Routine SlotBehaviour::ShowLines(bool together) {
    const std::vector<LineSlot::PayLine>& lines = initialData.gameData.lines;
    const auto light = [&](const LineSlot::Win& win) {
        for (int reel = 0; reel < int(win.positions.size()); ++reel)
            reels->At({lines.at(win.line).at(reel), reel}).StartAnimation(false);
    };
    if (together) {
        for (const LineSlot::Win& win : result.wins) light(win);
        co_await Wait(1);
        co_return StopLineCells();
    }
    for (const LineSlot::Win& win : result.wins) {
        light(win);
        co_await Wait(1.5f);
        StopLineCells();
    }
    co_await Wait(1);
    StopLineCells();
}

// The suns keep burning with their values and badges.
void SlotBehaviour::StopLineCells() {
    for (int row = 0; row < baseRows; ++row)
        for (int reel = 0; reel < gridReels; ++reel)
            if (!parts.values[row][reel]->GetNode().IsActiveSelf() &&
                !parts.badges[row][reel]->GetNode().IsActiveSelf())
                reels->At({row, reel}).StopAnimation();
}

void SlotBehaviour::ClearWins() {
    LogoAnim.Stop();
    LineSlot::SlotBehaviour::ClearWins();
    for (const auto& row : parts.values)
        for (const Ref<Label>& text : row) text->GetNode().SetActive(false);
    for (const auto& row : parts.badges)
        for (const Ref<Image>& badge : row) badge->GetNode().SetActive(false);
    for (int row = 0; row < baseRows; ++row)
        for (int reel = 0; reel < gridReels; ++reel) reels->At({row, reel}).GetNode()["Symbol"].SetScale(1);
}

// A big win from ten total bets; free spins show none.
std::optional<LineSlot::WinTier> SlotBehaviour::WinTierOfResult() const {
    if (IsFreeSpin() || result.winAmount < 10 * TotalBet() || result.winAmount <= 0) return std::nullopt;
    return LineSlot::WinTier::Big;
}

Routine SlotBehaviour::Tail() {
    CheckPayoutLineBackend();
    Settle();
    if (!result.wins.empty()) {
        if (IsAutoSpin() || IsFreeSpin()) co_await ShowLines(true);
        else LogoAnim = StartRoutine(ShowLines(false));
    }
    if (IsFreeSpin()) FreespinWinAmount += result.winAmount;
    if (features_.bonus.isTriggered) {
        co_await Wait(1);
        co_await PlayEmberChain();
    } else {
        co_await CheckWinPopups();
    }
    if (!features_.freeSpin.isFreeSpin) co_return;
    if (BeginFreeSpinRun()) {
        // Spins won during a run: the start screen again, and the run goes on with the server's count.
        co_await Wait(2);
        co_await ShowFreeSpinStartScreen(features_.freeSpin.count);
    } else RestartRoutine(FreeSpinRoutine, FreeSpinRun());
    co_await Wait(0.6f);
}

Routine SlotBehaviour::PlayEmberChain() {
    audio->PlayWLAudio("bonusStart");
    bool failed = false;
    co_await GuardRound(bonus->Play(features_.bonus), [&failed](const RoundFailure&) { failed = true; });
    if (failed) co_await bonus->Abandon();
    // The values collected are the bonus's own count; the balance is the server's.
    currentBalance = session->ServerBalance();
    ShowBalance(currentBalance);
}

Routine SlotBehaviour::Respin(ResultFeatures& into) {
    const Json message =
        co_await session->Request<Json>("SPIN", SpinRequest(), {.ids = {"ResultData"}, .acceptsRefusal = true});
    ResultFeatures read = Required<ResultFeatures>(message, "features");
    ExpectSunsWithin(read.bonus, std::clamp(int(read.bonus.matrix.size()), 1, gridRows));
    into = std::move(read);
}

// The options, the start screen, then spins while the server counts any left; the total shows at the end.
Routine SlotBehaviour::FreeSpinRun() {
    co_await RoundEnd();
    FreespinWinAmount = 0;
    co_await ChooseOption();
    co_await ShowFreeSpinStartScreen(features_.freeSpin.count);
    controls.FSBoard_Object->SetActive(true);
    controls.FSnum_text->SetText(std::to_string(parts.FreeSpinOptionButton.at(priviousButtonIndex)->SpinNumber));
    while (features_.freeSpin.count > 0) {
        co_await SpinAndPause();
        controls.FSnum_text->SetText(std::to_string(std::max(features_.freeSpin.count, 0)));
    }
    if (FreespinWinAmount > 0) {
        parts.BonusWinAmount->SetText(FormatNumber(FreespinWinAmount, "F3"));
        parts.BonusWinPanel->SetActive(true);
        co_await Wait(totalSeconds);
    }
    co_await SlideChangeAnimation(*parts.SlideChangePopup, *parts.SlideChangeObj, [this] {
        parts.BonusWinPanel->SetActive(false);
        controls.FSBoard_Object->SetActive(false);
    });
    ShowBalance(session->ServerBalance());
    EndFreeSpinRun();
}

Routine SlotBehaviour::ChooseOption() {
    optionChosen = false;
    parts.Free_Text->SetText(fmt::format("{} Free spins awarded.", features_.freeSpin.count));
    for (const Ref<FreeSpinSelectButton>& option : parts.FreeSpinOptionButton) option->button->SetInteractable(true);
    parts.FreeSpinOptionsPanel->SetActive(true);
    ui->RaiseAwards();
    // Auto spin picks the mystery at once.
    if (ResumesAutoSpin()) FreeSpinOptionSelected(mysteryIndex);
    co_await WaitUntil([this] { return optionChosen; });
    for (const Ref<FreeSpinSelectButton>& option : parts.FreeSpinOptionButton) option->button->SetInteractable(false);
    co_await WaitRealtime(2);
    parts.FreeSpinOptionsPanel->SetActive(false);
}

// Options 0 to 4 go to the server as chosen; the mystery draws one of them, and only index 8 keeps it unsaid.
void SlotBehaviour::FreeSpinOptionSelected(int buttonIndex) {
    audio->PlayButtonAudio();
    int choice = buttonIndex;
    if (buttonIndex < 0 || buttonIndex >= optionCount) choice = Random::Range(0, optionCount);
    if (buttonIndex != silentMysteryIndex)
        session->Send("FREESPIN", Payload({.betIndex = 0, .Event = "FREESPINOPTION", .option = choice}));
    priviousButtonIndex = choice;
    optionChosen = true;
}

Routine SlotBehaviour::ShowFreeSpinStartScreen(int count) {
    const FreeSpinSelectButton& option = *parts.FreeSpinOptionButton.at(priviousButtonIndex);
    parts.FreeSpinStartCount->SetText(std::to_string(count));
    parts.FreeSpinStartMultipliers->SetText(
        fmt::format("{}x      {}x    {}x", option.multiplyer1, option.multiplyer2, option.multiplyer3));
    startPressed = false;
    parts.FreeSpinStartScreen->SetActive(true);
    ui->RaiseAwards();
    if (ResumesAutoSpin()) co_await WaitUntil([this] { return startPressed; }, 1.5);
    else co_await WaitUntil([this] { return startPressed; });
    parts.FreeSpinStartScreen->SetActive(false);
}

} // namespace Platform::Games::SL_QUZA
