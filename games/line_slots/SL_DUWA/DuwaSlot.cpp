#include "DuwaSlot.h"

namespace Platform::Games::SL_DUWA {

DuwaSlot::DuwaSlot(const Cabinet& cabinet, SlotOptions options, DuwaParts parts)
    : FeatureSlot(cabinet, std::move(options),
                  {.count = {.ease = Ease::SmoothStep, .format = "0.###", .countsLosses = false},
                   .settlesBeforePopups = false,
                   .stopClock = TimeBase::Real,
                   .quickStopGap = 0.2f,
                   .spinSoundEndsAtLastStop = true,
                   .featuresLightOnResult = true}),
      parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
}

void DuwaSlot::Bets::ReadFeatures(const Json& init) { slot.features = ReadMessage<Features>(init["features"]); }

void DuwaSlot::Bets::ShowFirstTexts() {
    slot.parts.lines->SetLines(slot.initialData.gameData.lines);
    slot.parts.bonusManager->PopulateWheel(slot.features.wheelBonus);
}

// Each text is an amount at the bet, by the symbols' places in the server's list; the eighth is what any bars pay.
void DuwaSlot::Bets::RefreshPays() {
    struct Pay {
        int symbol;
        int count;
    };
    static constexpr std::array<Pay, 10> pays{
        {{6, 0}, {7, 0}, {1, 0}, {4, 0}, {3, 0}, {5, 0}, {2, 0}, {-1, 0}, {5, 1}, {5, 2}}};
    const std::vector<Symbol>& symbols = slot.initialData.symbols;
    for (std::size_t text = 0; text < std::min(pays.size(), slot.parts.SymbolsText.size()); ++text) {
        const auto [symbol, count] = pays[text];
        std::string shown = "-";
        if (symbol < 0) shown = std::to_string(slot.features.specialWins.anyBar.pay);
        else if (symbol < std::ssize(symbols) && count < std::ssize(symbols[symbol].multiplier))
            shown = FormatNumber(slot.LineBet() * symbols[symbol].multiplier[count].AsDouble());
        slot.parts.SymbolsText[text]->SetText(shown);
    }
    // The descriptions of the special symbols, by name.
    slot.ui->paytable->PopulateSymbolsPayout(symbols, slot.LineBet());
}

// The wheel takes the init's multipliers as the game is set up, at each bet change and as its bonus starts; a later
// init alone leaves it as it stands.
void DuwaSlot::Bets::ChangeBet(bool IncDec) {
    BetsOf::ChangeBet(IncDec);
    slot.parts.bonusManager->PopulateWheel(slot.features.wheelBonus);
}

void DuwaSlot::Bets::MaxBet() {
    BetsOf::MaxBet();
    slot.parts.bonusManager->PopulateWheel(slot.features.wheelBonus);
}

SpinResult DuwaSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message);
    const int lines = int(initialData.gameData.lines.size());
    for (const Win& win : read.wins) Expect(win.line >= 0 && win.line < lines, "a known line in every win");
    bonusResult = Required<BonusResult>(message["payload"], "bonusResult");
    const int segments = 8;
    const int segment = bonusResult.wheelIndex.value_or(0);
    Expect(!bonusResult.isBonusTriggered || (segment >= 0 && segment < segments), "a segment of the wheel");
    return read;
}

// The border takes its spinning loop as the press is taken, and a spin refused for the balance leaves it so.
void DuwaSlot::RefuseSpin() {
    PlayRellsLoop(false);
    FeatureSlot::RefuseSpin();
}

void DuwaSlot::OnReelsStarting() {
    audio->StopWLAaudio();
    PlayRellsLoop(false);
}

void DuwaSlot::OnReelsRested() {
    PlayRellsLoop(true);
    StopSpinToggle = false;
}

void DuwaSlot::PlayRellsLoop(bool resting) { parts.SlotBorder->Play(resting); }

void DuwaSlot::Lines::CheckForFeaturesAnimation() {
    if (!slot.bonusResult.isBonusTriggered) return;
    for (const Cell cell : slot.reels->CellsOf(bonusSymbol)) {
        StartGameAnimation(cell);
        slot.audio->PlayWLAudio("phone");
    }
}

// A round that won nothing ends quietly; an amount won without a line sounds the loss, as a show without lines does.
void DuwaSlot::Lines::CheckPayoutLineBackend() {
    if (slot.result.winAmount <= 0) return;
    if (slot.result.wins.empty()) return slot.audio->PlayWLAudio("lose");
    for (const Win& win : slot.result.wins) slot.parts.lines->GeneratePayoutLinesBackend(win.line, false);
    for (const Win& win : slot.result.wins)
        for (const Cell cell : slot.parts.lines->CellsOf(win.line)) StartGameAnimation(cell);
}

void DuwaSlot::Lines::ClearWins() {
    slot.parts.winCelebration->SkipAndReset();
    FeatureLinesOf::ClearWins();
    slot.parts.lines->ResetLines();
}

// The wheel's prize is the round's win from here on.
Routine DuwaSlot::PlayFeature() {
    if (!bonusResult.isBonusTriggered) co_return;
    co_await WaitRealtime(1);
    parts.bonusManager->PopulateWheel(features.wheelBonus);
    co_await parts.bonusManager->StartBonus(bonusResult.wheelIndex.value_or(0));
    result.winAmount = bonusResult.bonuseWinAmount;
}

Routine DuwaSlot::PresentWin() {
    const double won = result.winAmount;
    WinCelebrationController& celebration = *parts.winCelebration;
    const std::optional<WinTier> tier = awards->WinTierOfResult();
    if (!tier) {
        if (won > 0) {
            CountUp(won, feature.count.seconds);
            audio->PlayWLAudio("win");
        }
        co_return;
    }
    const int level = int(*tier);
    if (won > 0) CountUp(won, celebration.GetLerpDuration(level));
    if (level == 1) {
        celebration.Play(1, won);
        co_return;
    }
    const auto finished = std::make_shared<bool>(false);
    celebration.Play(level, won, [finished] { *finished = true; });
    co_await WaitUntil([finished] { return *finished; });
    ShowCountedWin(won);
}

} // namespace Platform::Games::SL_DUWA
