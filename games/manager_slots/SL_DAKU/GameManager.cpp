/*
 * Drives one round of a three-reel slot, from the spin request to the pause before the next
 * automatic spin. `ReadPayload` keeps the server's answer in `payload`, and the later steps take
 * their decisions from that one copy: the hold before the last reel, the carousel or golden wheel,
 * the win popup and the closing pause. What an init brings is kept apart in `setup`, which
 * supplies the coin value, the jackpot and the wheel values. The bet is polled in `Update`, so its
 * texts follow a change from whichever control made it. Guarded steps share `OnError`, which ends
 * the last reel's anticipation.
 */
#include "GameManager.h"

#include "ErrorHandler.h"
#include "kit/slot_manager/UIManager.h"

namespace Platform::Games::SL_DAKU {
namespace {

// `BeforeReelStop` releases the last reel this long before the anticipation runs out, so that
// landing and frames end together.
constexpr float reelStopSeconds = 0.55f;

// Holds the reels alone, so the grid is read apart from the wins.
struct ResultReels {
    std::vector<std::vector<std::string>> reels;
};
RECORD(ResultReels, reels)

} // namespace

// The base is constructed before the members, so `*taken.wins` is read while `taken` is still
// whole; only then is it moved into `parts`.
GameManager::GameManager(const Managed::Client& client, Managed::Reels& reels, Parts taken)
    : Managed::SlotManager(client, reels, *taken.wins,
                           {.reelStartGap = 0.2f,
                            .refusalWait = 1,
                            .resultWait = 0.1f,
                            .resultIds = {"ResultData"},
                            .resultWaits = 10,
                            .turboResultWaits = 5}),
      parts(std::move(taken)), audio(*client.audio) {
    // In turbo each reel's own halved landing is all that stands between two stops.
    turboStopGap = 0;
    // The carousel gets its sounds as callbacks that capture `this`, so they may be called only
    // while this manager lives.
    BonusManager& carousel = *parts.bonusManager;
    carousel.PlayButtonAudio = [this] { audio.PlayButtonAudio("spin"); };
    carousel.PlaySpinAudio = [this] { audio.PlaySpinAudio("bonus"); };
    carousel.StopSpinAudio = [this] { audio.StopSpinAudio(); };
    carousel.PlayWinAudio = [this] { audio.PlayWLAudio("bonuswin"); };
    carousel.StopWinAudio = [this] { audio.StopWLAaudio(); };
    parts.coinPanel->onOpenAsked.Add(this, [this] { parts.coinPanel->Open(this->client.ui->BetCounter()); });
    // A bet confirmed during a round is dropped, so the bet cannot change under a running result.
    // `Update` notices the new counter and rewrites the texts.
    parts.coinPanel->onConfirmed.Add(this, [this](int index) {
        if (IsIdle()) this->client.ui->SelectBet(index);
    });
}

// Ends what a failed step could leave running: reel tweens, the anticipation's frames and its
// looping sound. Clearing the flag keeps the last reel from being held afterwards. `payload` is
// not touched.
void GameManager::OnError() {
    reels->KillAllTweens();
    parts.wins->StopAnticipation();
    audio.StopThirdColSpinAudio();
    playThirdColAnticipation = false;
}

// `setup` is read first because the bet factor, the carousel's values and the jackpot text are
// taken from it. `onSetup` is raised last, so its listeners find the setup and the bets in place.
void GameManager::OnInit(const Json& message) {
    setup = ReadSetup(message);
    Managed::UIManager& ui = *client.ui;
    // The coin value multiplies every bet; with none the bet is as it stands.
    ui.SetBetFactor(setup.features.baseCoinValue > 0 ? setup.features.baseCoinValue : 1);
    parts.wins->SetPayLines(ui.InitialData().gameData.lines);
    parts.bonusManager->values = setup.features.prizeCarousel.wheelValues;
    parts.coinPanel->SpawnButtons(ui.InitialData().gameData.bets);
    ShowBetTexts();
    CompareBalance();
    onSetup.Raise();
}

// Unlike `OnInit`, this raises no `onSetup` and leaves the pay lines, carousel values and coin
// buttons of the first init. The golden wheel is filled from `setup` each time it opens, so it
// does show the newer values.
void GameManager::TakeLaterInit(const Json& message) {
    setup = ReadSetup(message);
    client.ui->KeepInitialData(ReadMessage<Managed::InitData>(message),
                               setup.features.baseCoinValue > 0 ? setup.features.baseCoinValue : 1);
}

// The request leaves as the round begins, and the reels turn only once its answer is in.
Routine GameManager::StartSpin() {
    co_await SendSpin();
    co_await StartReels();
}

// In turbo each reel starts after half the gap of the one before, the first after half of the start gap.
float GameManager::NextStartGap(float gap, bool isTurbo) const { return isTurbo ? gap / 2 : gap; }

// The plain bet at the counter, without the coin value. An index outside the list, as with an
// empty list, gives 0.
double GameManager::BetValue() const {
    const std::vector<double>& bets = client.ui->InitialData().gameData.bets;
    const int index = client.ui->BetCounter();
    return index >= 0 && index < std::ssize(bets) ? bets[std::size_t(index)] : 0;
}

// The bet's texts click as they are written: at the start, at each bet step and at a bet chosen in the coin panel.
void GameManager::ShowBetTexts() {
    audio.PlayButtonAudio("default");
    // Marks this bet as drawn; without it `Update` would rewrite the texts and click on every
    // frame.
    shownBet = client.ui->BetCounter();
    const double coin = setup.features.baseCoinValue > 0 ? setup.features.baseCoinValue : 1;
    // A bet of 0.5 with a jackpot value of 1000 and a coin value of 2 shows 0.5 * 1000 * 2 = 1000.
    parts.JackpotText->SetText(FormatNumber(BetValue() * setup.features.goldSpin.jackpotValue * coin));
}

void GameManager::Update() {
    // `shownBet` starts at -1, so the check for an empty list is what holds the first draw back
    // until there are bets.
    if (shownBet != client.ui->BetCounter() && !client.ui->InitialData().gameData.bets.empty()) ShowBetTexts();
}

// Clears the last round's win before the new one: the pulse, the looping glow over the last reel,
// the lines and frames, the total and the win sound.
void GameManager::OnRoundStart() {
    ErrorHandler::RunSafely(
        [this] {
            parts.wins->WinningsAnim(*parts.TotalWin_text, false);
            parts.wins->PlayWinAnticipation(false);
            parts.wins->ResetOverlays();
            parts.TotalWin_text->SetText("0.000");
            audio.StopWLAaudio();
        },
        [this] { OnError(); }, "OnSpinStart");
}

// The bet goes out as its index in the bet list, not as an amount; the other fields are the same
// for each spin.
Json GameManager::SpinPayload() const {
    return {{"betIndex", client.ui->BetCounter()}, {"Event", ""}, {"index", Json::Array()}, {"option", 0}};
}

// Reels that cannot be read give an empty grid rather than a grid of blanks.
Managed::SymbolGrid GameManager::ReadGrid(const Json& message) {
    const Result<ResultReels> read = message["payload"].As<ResultReels>();
    return read ? GridOf(read->reels) : Managed::SymbolGrid();
}

// Replaces `payload` for the whole round, so it has to run before the steps that read it. The win
// amount is the server's total, not a sum over the lines.
Managed::Wins GameManager::ReadPayload(const Json& message) {
    payload = ReadMessage<Payload>(message);
    Managed::Wins read{.winAmount = payload.totalWin};
    for (const WinningLine& line : payload.winningLines) {
        // A line that the table lacks is told and left out whole: nothing of it is drawn, and its symbols stay still.
        if (!parts.wins->HasPayLine(line.lineIndex)) {
            Log::Warning("Invalid payline index: {0}", line.lineIndex);
            continue;
        }
        // This loop only logs. `CellsOf` below is what drops a position with fewer than two
        // numbers.
        for (const std::vector<int>& position : line.positions) {
            if (position.size() < 2) Log::Warning("Invalid position data");
            else if (position[0] < 0 || position[0] >= ReelCount) Log::Warning("Invalid reel index: {0}", position[0]);
            else if (position[1] < 0 || position[1] >= RowCount) Log::Warning("Invalid row index: {0}", position[1]);
        }
        read.lineWins.push_back({.lineIndex = line.lineIndex, .matchedPositions = CellsOf(line.positions)});
    }
    return read;
}

// The roll is an argument, so the answer depends on the inputs alone. With a chance of 0.4, a roll
// of 0.39 teases and one of 0.4 does not. A result with fewer than three reels goes straight to
// the roll.
bool GameManager::ShouldPlayThirdColAnticipation(const Payload& result, float chance, float roll) {
    if (result.reels.size() >= ReelCount)
        for (const std::string& cell : result.reels[ReelCount - 1])
            if (cell == CarouselSpinSymbol || cell == GoldSpinSymbol) return true;
    return roll < chance;
}

// The choice is made when the result is laid, ahead of the stops, because `BeforeReelStop` reads
// the flag when the last reel's turn comes.
void GameManager::OnResultLaid() {
    playThirdColAnticipation = ErrorHandler::RunSafely<bool>(
        [this] { return ShouldPlayThirdColAnticipation(payload, anticipationTeaserChance, Random::Value()); },
        [this] { OnError(); }, "ShouldPlayThirdColAnticipation");
}

// Holds only the last reel, and only when the anticipation was chosen and the player has not asked
// for a stop; otherwise the reel stops without delay.
Routine GameManager::BeforeReelStop(int reel) {
    if (reel != ReelCount - 1 || !playThirdColAnticipation || IsStopRequested()) co_return;
    parts.wins->StartAnticipation();
    audio.PlayThirdColSpinAudio();
    // The last reel's own landing, halved per reel in turbo.
    const float landing = IsTurboOn() ? reelStopSeconds / 4 : reelStopSeconds;
    // With a pass of 1.6 s the reel is held for about 1.05 s, or about 1.46 s in turbo, where the
    // landing counts as 0.1375 s. `RemainingSeconds` gives 0 when nothing plays, so missing or
    // stopped frames end the wait instead of blocking the round.
    co_await WaitUntil([this, landing] { return IsStopRequested() || parts.wins->RemainingSeconds() <= landing; });
}

// The last reel's stop ends the anticipation whether or not it ran, and clears the flag so that it
// cannot carry over into the next round.
void GameManager::OnReelStopped(int reel) {
    if (reel != ReelCount - 1) return;
    parts.wins->StopAnticipation();
    audio.StopThirdColSpinAudio();
    playThirdColAnticipation = false;
}

Routine GameManager::PlayFeatures() {
    co_await ErrorHandler::RunSafely(
        [](GameManager& self) -> Routine {
            // The manager comes in as a parameter, which lives in the coroutine's own frame, so
            // the body does not depend on the lambda object while it is suspended.
            Managed::UIManager& ui = *self.client.ui;
            self.audio.StopSpinAudio();
            ui.UpdateWin(self.payload.totalWin, false);
            // The balance is written only if the answer carried one; otherwise the shown balance
            // stays.
            if (self.outcome.balance) ui.UpdateBalance(*self.outcome.balance, false);
            self.parts.TotalWin_text->SetText(FormatNumber(self.payload.totalWin, "F3"));
            if (!self.outcome.wins.lineWins.empty()) self.parts.wins->ShowCombinedWinLinesHighlight(self.outcome);
            // The carousel comes first: if both bonuses are triggered, the golden wheel is not
            // played. The award and the stop index come from different parts of the payload.
            if (self.payload.wheelBonus.isTriggered)
                co_await self.PlayCarousel(self.payload.wheelBonus.awardValue,
                                           self.payload.features.prizeCarousel.wheelStopIndex, true);
            else if (self.payload.goldSpinBonus.isTriggered) co_await self.PlayGoldSpin();
        }(*this),
        [this] { OnError(); }, "SpinRoutine");
}

// Shared by the carousel that the reels trigger and the one that follows the golden wheel. Payout,
// stop and bet are set before `StartBonus`, and the round then waits until `isBonusPlaying` turns
// false. Bonus music plays in between.
Routine GameManager::PlayCarousel(double award, int stopIndex, bool waitsFirst) {
    BonusManager& carousel = *parts.bonusManager;
    carousel.finalPayout = award;
    carousel.targetIndex = stopIndex;
    carousel.multipler = BetValue();
    // Only a carousel straight from the reels gets this second, which leaves the result in view.
    if (waitsFirst) co_await Wait(1);
    carousel.StartBonus(autoSpins.IsAutoSpin());
    audio.playBgAudio("bonus");
    co_await WaitWhile([&carousel] { return carousel.isBonusPlaying; });
    audio.playBgAudio("default");
}

// Runs on fixed waits: 1 s on the reels, 2 s with the wheel open, 6 s from the stop command and 3
// s for the award, 12 s in all. `gold` refers into `payload`, which must therefore not be replaced
// before this ends.
Routine GameManager::PlayGoldSpin() {
    const GoldSpinBonus& gold = payload.goldSpinBonus;
    co_await Wait(1);
    parts.goldenWheel->PopulateValues(setup.features.goldSpin);
    parts.goldenWheelPanel->SetActive(true);
    co_await Wait(2);
    // The target has to be set before the wheel is told to stop.
    parts.goldenWheel->targetIndex = gold.wheelStopIndex;
    parts.goldenWheel->StartStopWheel();
    co_await Wait(6);
    // A multiplier of 5 reads "5x"; any other award type shows the won amount. The same text is
    // handed to the carousel if one follows.
    const std::string award =
        gold.IsMultiplier() ? fmt::format("{}x", gold.multiplier) : FormatNumber(gold.totalWinAmount);
    parts.goldWinPanelText->SetText(award);
    parts.goldWinPanel->SetActive(true);
    co_await Wait(3);
    parts.goldWinPanel->SetActive(false);
    parts.goldenWheelPanel->SetActive(false);
    if (!gold.prizeCarouselTriggered) co_return;
    parts.bonusManager->SetGoldAward(award);
    co_await PlayCarousel(gold.prizeCarouselSpins.finalAwardValue, gold.prizeCarouselSpins.wheelStopIndex, false);
}

// A round with a bonus shows no win popup or pulse here, even when its total is above zero.
Routine GameManager::PresentWins() {
    if (payload.wheelBonus.isTriggered || payload.goldSpinBonus.isTriggered || payload.totalWin <= 0) co_return;
    co_await ErrorHandler::RunSafely(
        [](GameManager& self) -> Routine {
            self.parts.wins->PlayWinAnticipation(true);
            // At a total bet of 2, a win of 19 stays in tier 0 and gets a short sound and the
            // pulse, without any wait. A win of 20 opens the popup, and the round goes on only
            // when that closes. The total's pulse then starts after it.
            const int tier = WinPopup::TierOf(self.payload.totalWin, self.client.ui->CurrentTotalBet());
            if (tier == 0) {
                self.audio.PlayWLAudio("bonuswin");
                self.parts.wins->WinningsAnim(*self.parts.TotalWin_text, true);
                co_return;
            }
            self.audio.PlayWLAudio("win");
            self.parts.winPopup->PopulateWin(tier, self.payload.totalWin);
            co_await WaitWhile([&self] { return self.parts.winPopup->IsOpen(); });
            self.audio.StopWLAaudio();
            self.parts.wins->WinningsAnim(*self.parts.TotalWin_text, true);
        }(*this),
        [this] { OnError(); }, "SpinRoutine");
}

Routine GameManager::TellRefusal() {
    // The refusal has already stopped auto spin, whose last round this is.
    const bool wasAutoSpin = autoSpins.IsAutoSpinEnding();
    client.popups->LowBalPopup();
    if (wasAutoSpin) co_await Wait(round.refusalWait);
}

void GameManager::OnBetStepped() { CompareBalance(); }

// The push has opened the low-balance popup already where it is short.
void GameManager::OnBalanceSynced() { client.controls->HoldSpin(IsIdle() && IsShort()); }

void GameManager::CompareBalance() {
    if (IsShort()) client.popups->LowBalPopup();
    // The same call holds and releases: once the balance suffices, it passes false and the buttons
    // come back.
    client.controls->HoldSpin(IsIdle() && IsShort());
}

Routine GameManager::AfterRound() {
    if (!autoSpins.IsAutoSpin()) co_return;
    // The template waits its own pause between automatic rounds after this.
    const float templatePause = Speed() == Managed::SpinSpeed::Normal ? 0.3f : 0.2f;
    // A win at normal speed waits 2.0 - 0.3 = 1.7 s here, and the template's pause brings it to
    // 2.0 s. Without a win in a faster mode it is 1.2 - 0.2 = 1.0 s. `templatePause` has to match
    // the template's own values or the totals shift.
    co_await Wait((payload.totalWin > 0 ? 2.0f : 1.2f) - templatePause);
}

} // namespace Platform::Games::SL_DAKU
