/*
 * Runs this game's rounds on top of the shared slot manager: it reads the server's answers,
 * dresses the landing reels and plays the features in turn. ReadGrid and ReadPayload store the
 * matrix and payload that the later steps work from, so both must have run before OnResultLaid.
 * OnReelStopped counts moons and starts trails, which BeforeReelStop and PlayFeatures then test.
 * PlayFeatures asks for another free spin by setting continuesFreeSpins, and AfterRound plays it.
 */
#include "SlotManager.h"

#include "kit/slot_manager/SpriteAmounts.h"
#include "kit/slot_manager/UIManager.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_ZEXA {
namespace {

// The fields ReadGrid takes from an answer. The entries stay strings, since OnResultLaid must tell
// numbers from other text.
struct Matrix {
    std::string id;
    std::vector<std::vector<std::string>> matrix;
};
RECORD(Matrix, id, matrix)

struct InitFeatures {
    Features features;
};
RECORD(InitFeatures, features)

constexpr int moonsForAnticipation = 4;

std::string JackpotText(double amount) { return Managed::ToSpriteString(amount, "F2"); }

} // namespace

// The base is built before the members, so it takes payLines from chosen while that is still
// whole; only then is chosen moved into parts. The stop cue is empty because OnReelStopped plays
// the reel hit itself.
SlotManager::SlotManager(const Managed::Client& client, Managed::Reels& reels, Parts chosen)
    : Managed::SlotManager(client, reels, *chosen.payLines,
                           {.reelStartGap = 0.1f,
                            .refusalWait = 1,
                            .resultWait = 0.1f,
                            .autoSpinDelay = 0.2f,
                            .spinCue = "",
                            .reelStopCue = "",
                            .leavesStakeShown = true}),
      parts(std::move(chosen)) {
    for (const Ref<Node>& slot : parts.animationSlots) slot->SetActive(false);
    Button& skip = *parts.freeSpins.timerSkipButton;
    // The skip is silent: it only ends the countdown at its next second.
    skip.onClick.Add(this, [this] { timerSkipped = true; });
}

// An index outside the list gives 0, so the jackpots and pays worked out from it come to 0 as
// well.
double SlotManager::BetValue() const {
    const std::vector<double>& bets = client.ui->InitialData().gameData.bets;
    const int index = client.ui->BetCounter();
    return index >= 0 && index < std::ssize(bets) ? bets[std::size_t(index)] : 0;
}

void SlotManager::OnInit(const Json& message) {
    Log::Info("BG Build");
    jackpots = ReadMessage<InitFeatures>(message).features.jackpots;
    // No valid bet index equals -1, so LateUpdate redraws the jackpots and raises onBetShown even
    // if the bet is the same as before.
    shownBet = -1;
}

// The jackpots are factors of the bet per line, so they follow the bet.
void SlotManager::LateUpdate() {
    // Polls the bet counter, so a change from any control is picked up. Nothing is drawn before
    // the session is initialised, and shownBet stays untouched until then, so the first draw is
    // only put off.
    if (client.ui->BetCounter() == shownBet || !client.session->IsInitialized()) return;
    shownBet = client.ui->BetCounter();
    ShowJackpots();
    onBetShown.Raise();
}

void SlotManager::ShowJackpots() {
    const double bet = BetValue();
    // A factor of 20 at a bet of 0.5 shows as 10.00.
    client.jackpots->UpdateJackpotDisplay({.miniJackpot = JackpotText(jackpots.mini * bet),
                                           .minorJackpot = JackpotText(jackpots.minor * bet),
                                           .majorJackpot = JackpotText(jackpots.major * bet),
                                           .grandJackpot = JackpotText(jackpots.grand * bet)});
}

Managed::SymbolGrid SlotManager::ReadGrid(const Json& message) {
    Matrix read = ReadMessage<Matrix>(message);
    // Kept for OnResultLaid, which treats an answer to a respin differently from one to a plain
    // spin.
    isRespinAnswer = read.id == "BonusResultData";
    matrix = std::move(read.matrix);
    return Managed::SymbolGrid(matrix);
}

Managed::Wins SlotManager::ReadPayload(const Json& message) {
    payload = ReadMessage<Payload>(message);
    Managed::Wins wins{.winAmount = payload.winAmount};
    for (const LineWin& line : payload.lineWins) wins.lineWins.push_back({.matchedPositions = CellsOf(line.positions)});
    return wins;
}

BonusResult SlotManager::CurrentResult() const {
    return {.payload = payload, .matrix = matrix, .balance = ServerBalance()};
}

Task<BonusResult> SlotManager::Respin() {
    // Sends the same request as a spin, with the current bet index. The result is put together
    // only after the wait, so it does not carry the state from before the request.
    co_await RequestOutcome("SPIN", {{"betIndex", client.ui->BetCounter()}});
    co_return CurrentResult();
}

void SlotManager::ToggleFreeSpinUI(bool shown, int count) {
    parts.freeSpins.freeSpinCountPanel->SetActive(shown);
    // The label doubles as the counter: AfterRound reads the number back from it. Hiding the panel
    // leaves the old text in place and ignores count.
    if (shown) parts.freeSpins.freeSpinText->SetText(std::to_string(count));
    parts.mainBG->Require<Image>().SetColor(shown ? Rgb(0x8a7cff) : Color::White);
}

// The first free spin is announced over the turning reels before it is asked for.
Routine SlotManager::BeforeRequest() {
    // PlayFeatures raises this flag when a series begins and AfterRound drops it after the first
    // spin, so the title plays once a series. PlayOn switches the hidden title on.
    if (!isFirstFreeSpin) co_return;
    Image& title = parts.freeSpins.freeSpinStartAnimationObject->Require<Image>();
    client.audio->Play("LightSound");
    co_await PlayOn(title, "free-start", {}, false).UntilDone();
    title.GetNode().SetActive(false);
}

void SlotManager::OnResultLaid() {
    // The server plays a spin free that goes on with a feature kept from an earlier visit, a respin of the hold and
    // win or the next of the free spins: the stake shown goes back onto the balance.
    const bool keptFreeSpin = payload.state.mode == FreeSpinsMode && !payload.freeSpinTriggered;
    // The first two flags rule out free spins of a running series, which took no stake and have
    // nothing to give back. With a stake of 1 taken from 100, the balance shown goes from 99 back
    // to 100. A spin that has just won its free spins was paid for, so freeSpinTriggered keeps it
    // out.
    if (!isFreeSpin && !isInFreeSpins && (isRespinAnswer || keptFreeSpin)) {
        client.ui->currentBalance += client.ui->CurrentTotalBet();
        client.ui->ShowCurrentBalance();
    }
    parts.trails->ResetTrail();
    // These counts must be back at zero before the reels stop, since OnReelStopped only adds to
    // them.
    moonCount = 0;
    pendingTrails = finishedTrails = 0;
    // Started as a routine of its own, so the moon can climb several phases without holding up the
    // reels.
    parts.moon->StartRoutine(parts.moon->SetMoonPhase(payload.levelProgress));
    // A cell takes its new symbol bare; one whose entry is no number keeps the symbol and the label it had.
    for (int row = 0; row < std::ssize(matrix); ++row)
        for (int reel = 0; reel < std::ssize(matrix[std::size_t(row)]); ++reel)
            if (ParseInt(matrix[std::size_t(row)][std::size_t(reel)])) parts.cells->ClearLabel({row, reel});
    // Comes after the clearing above, so a result without labels still loses those of the last
    // one.
    if (payload.bs_count <= 0) return;
    for (const B& label : payload.bs) {
        // In the server's entries position is the row and reel the column.
        const Cell cell{label.position, label.reel};
        // A mystery moon gets no label here; its value stays hidden until MysteryRevealedAnimation
        // shows it.
        if (!reels->Has(cell) || reels->ShownSymbol(cell) == PurpleMoonSymbolId) continue;
        if (!label.isJackpot) parts.cells->ShowValue(cell, label.value);
        else parts.cells->ShowTier(cell, TierSprite("label", label.jackpotName, false));
    }
}

// Four moons down: every later reel waits a second in a lit frame, unless the player asked to stop.
Routine SlotManager::BeforeReelStop(int reel) {
    // The count covers the reels that have already stopped: two moons on each of the first two
    // make the third reel wait.
    if (moonCount < moonsForAnticipation || IsStopRequested()) co_return;
    if (reel < std::ssize(parts.animationSlots)) {
        Node& slot = *parts.animationSlots[std::size_t(reel)];
        slot.SetActive(true);
        PlayOn(slot.Find("Frames")->Require<Image>(), "anticipation", {}, true);
    }
    // Ends after one second, or sooner if a stop is requested meanwhile.
    co_await WaitUntil([this] { return IsStopRequested(); }, 1);
}

void SlotManager::OnReelStopped(int reel) {
    client.audio->Play("ReelHit");
    for (int row = 0; row < reels->Options().rowCount; ++row) {
        const Cell cell{row, reel};
        const int symbol = reels->ShownSymbol(cell);
        if (IsMoon(symbol)) ++moonCount;
        // Scatters get their landing only when this spin triggers free spins.
        if (symbol == ScatterSymbolId && payload.freeSpinTriggered) StartRoutine(MoonSymbolAnimation(cell));
        if (IsMoon(symbol) || symbol == BoostSymbolId) {
            StartRoutine(MoonSymbolAnimation(cell));
            // Counted before its routine starts, so that finishedTrails cannot catch up with
            // pendingTrails while this trail is still under way.
            ++pendingTrails;
            StartRoutine(AsRoutine([this, cell]() -> Routine {
                co_await parts.animations->StartLogoAnimation(cell);
                ++finishedTrails;
            }));
            client.audio->Play("LightSound");
        }
    }
    if (reel < std::ssize(parts.animationSlots)) {
        Node& slot = *parts.animationSlots[std::size_t(reel)];
        // A slot that has not been lit may have no animation on its picture, hence the check.
        if (ImageAnimation* frames = slot.Find("Frames")->Get<ImageAnimation>()) frames->StopAnimation();
        slot.SetActive(false);
    }
}

// Each symbol of a feature lands with frames of its own, drawn larger than the cell; a boost then pulses until the
// next spin.
Routine SlotManager::MoonSymbolAnimation(Cell cell) {
    struct Landing {
        int symbol;
        const char* frames;
        float scale;
        float speed;
    };
    // The scales multiply the symbol's resting scale: a moon that rests at 0.95 and lands with 1.6
    // is drawn at 1.52.
    static constexpr std::array<Landing, 4> landings{{{YellowMoonSymbolId, "moon-land", 1.6f, 15},
                                                      {PurpleMoonSymbolId, "mystery-land", 1.73f, 15},
                                                      {BoostSymbolId, "boost-land", 3, 21},
                                                      {ScatterSymbolId, "scatter-land", 1.15f, 33}}};
    client.audio->Play("MoonIconPop");
    const int symbol = reels->ShownSymbol(cell);
    const auto landing = std::ranges::find(landings, symbol, &Landing::symbol);
    if (landing == landings.end()) co_return;
    Node& node = reels->ResultImage(cell);
    Image& image = node.Require<Image>();
    // Noted before the frames replace it: a run that does not loop ends on its last frame, so the
    // still picture has to be put back by hand.
    const Sprite noted = image.GetSprite();
    const float rest = reels->SymbolScale(symbol);
    Tweens::Kill(node);
    node.SetScale(rest * landing->scale);
    ImageAnimation& frames = PlayOn(image, landing->frames, landing->speed, false);
    co_await frames.UntilDone();
    if (symbol == BoostSymbolId) {
        // A boost skips the restoring below and is left looping; OnRoundStart stops it and brings
        // back its symbol and scale.
        node.SetScale(rest * 0.97f);
        PlayOn(image, "boost-loop", 21, true);
        co_return;
    }
    node.SetScale(rest);
    image.SetSprite(noted);
}

void SlotManager::OnRoundStart() {
    for (const Cell cell : reels->Cells()) {
        Node& node = reels->ResultImage(cell);
        // Only a cell whose animation has run needs its symbol shown again; the scale further down
        // is reset for every cell.
        if (ImageAnimation* frames = node.Get<ImageAnimation>(); frames && frames->State() != ImageState::NONE) {
            frames->StopAnimation();
            reels->Show(cell, reels->ShownSymbol(cell));
        }
        Tweens::Kill(node);
        node.SetScale(reels->SymbolScale(reels->ShownSymbol(cell)));
    }
}

Routine SlotManager::PlayFeatures() {
    // The boost sequence resets the trails, so those started by the landing symbols must all have
    // arrived first.
    if (pendingTrails > 0) co_await WaitUntil([this] { return finishedTrails >= pendingTrails; });
    if (payload.is_boost) co_await BoostSequence();
    if (payload.boostWin > 0) co_await parts.popups->ShowBoostWinPopup(payload.boostWin, true);
    if (!payload.lineWins.empty()) {
        parts.payLines->DisplayWinningLines(payload.lineWins, outcome.grid);
        co_await parts.popups->ShowNormalWinPopup(payload.winAmount, !isFreeSpin);
    }

    if (payload.state.mode == HoldAndWinMode) {
        isFreeSpin = false;
        // What follows is decided by the last result the bonus hands back, not by the payload that
        // opened it.
        const BonusResult last = co_await parts.bonus->StartBonus(CurrentResult());
        const Payload& after = last.payload;
        // SetMoonPhase alone would leave a full moon standing when the progress falls to the first
        // phase, so an emptied meter is reset outright.
        if (after.levelProgress.total_progress == 0) parts.moon->ResetMoon();
        client.audio->Play("music");
        if (after.state.freeSpinsLeft < 1) {
            isFreeSpin = isFirstFreeSpin = false;
            ToggleFreeSpinUI(false, 0);
            parts.moon->StartRoutine(parts.moon->SetMoonPhase(after.levelProgress));
        } else {
            // Free spins are still left, so the series is taken up again where the hold and win
            // broke in, with the count from the last result.
            isFreeSpin = true;
            ToggleFreeSpinUI(true, after.state.freeSpinsLeft);
            continuesFreeSpins = true;
        }
        co_return;
    }
    // Taken before isFreeSpin changes below: it tells a new series, which gets the intro and the
    // opening title, from one that is won again or goes on.
    const bool wasRunning = isFreeSpin;
    if (payload.freeSpinTriggered && !wasRunning) co_await FreeSpinStartAnimation();
    if (payload.state.mode == FreeSpinsMode && payload.state.freeSpinsLeft > 0) {
        isFirstFreeSpin = !wasRunning;
        isFreeSpin = true;
        // Shows the server's count as it stands; AfterRound takes one off as the next spin starts,
        // so 8 turns to 7 on the first.
        ToggleFreeSpinUI(true, payload.state.freeSpinsLeft);
        continuesFreeSpins = true;
        co_return;
    }
    // Reached by the last spin of a series, with none left. The total is shown before the balance
    // is set to the server's.
    if (wasRunning && payload.state.freeSpinsLeft == 0) {
        isFreeSpin = isFirstFreeSpin = false;
        ToggleFreeSpinUI(false, 0);
        co_await parts.popups->ShowTotalWinPopup(payload.state.totalFreeSpinWin);
        client.ui->currentBalance = ServerBalance();
        client.ui->UpdateBalance(client.ui->currentBalance, false);
    }
}

// A series runs as one paid round: each free spin takes no stake and counts the spins left down first.
Routine SlotManager::AfterRound() {
    // Reads the flag and clears it in one step, so the loop goes on only if the spin just played
    // asks for another.
    while (std::exchange(continuesFreeSpins, false)) {
        // Keeps OnResultLaid from handing back a stake that these spins never took.
        isInFreeSpins = true;
        co_await StandWhileLost();
        FreeSpinPanels& panels = parts.freeSpins;
        // A label that holds no number counts as 0 and is left as it is, so the count does not go
        // below zero.
        const int left = ParseInt(panels.freeSpinText->GetText()).value_or(0);
        if (left >= 1) panels.freeSpinText->SetText(std::to_string(left - 1));
        client.ui->UpdateWin(0, false);
        co_await PlaySpin();
        // Dropped only after the spin, because BeforeRequest needs it to play the title.
        isFirstFreeSpin = false;
    }
    isInFreeSpins = false;
    TakeServerBalance();
}

Routine SlotManager::BoostSequence() {
    parts.trails->ResetTrail();
    co_await parts.animations->BoostAnimation(payload.boost_positions);
    Log::Info("Boost Animation Finished");
    // The mystery moons turn over first, so that the loop below finds them yellow and includes
    // their values.
    if (!payload.mysteryRevealed.empty()) co_await MysteryRevealedAnimation();

    Log::Info("Starting to check for boost blast animations");
    for (const Cell cell : parts.cells->ReelOrder()) {
        if (reels->ShownSymbol(cell) != YellowMoonSymbolId) continue;
        double amount = parts.cells->ValueOf(cell);
        // A moon that shows a tier has no number on it, so its amount comes from the payload entry
        // for the same cell. If there is none, the amount stays 0.
        if (amount == 0) {
            const auto label = std::ranges::find_if(
                payload.bs, [cell](const B& entry) { return entry.reel == cell.col && entry.position == cell.row; });
            if (label != payload.bs.end()) amount = label->value;
        }
        Log::Info("Starting Boost Blast Animation for symbol at reel {0} position {1} with boost amount {2}", cell.col,
                  cell.row, amount);
        client.audio->Play("LightSound");
        // Awaited inside the loop, so the moons go one after another, reel by reel from the top.
        co_await parts.animations->StartBoostAnimation(cell, amount);
    }
    Log::Info("Trail Animation Finished");
    parts.animations->ResetBoostAnimation();
}

// Each mystery moon turns over into a yellow one and shows its value, 0.7 s apart.
Routine SlotManager::MysteryRevealedAnimation() {
    for (const MysteryRevealed& mystery : payload.mysteryRevealed) {
        const Cell cell{mystery.position, mystery.reel};
        if (!reels->Has(cell)) continue;
        Node& node = reels->ResultImage(cell);
        // A cell that no longer shows a mystery moon skips the turning and just takes its symbol
        // and value.
        if (reels->ShownSymbol(cell) == PurpleMoonSymbolId) {
            const float rest = reels->SymbolScale(PurpleMoonSymbolId);
            Tweens::Kill(node);
            node.SetScale(rest * 1.1f);
            co_await PlayOn(node.Require<Image>(), "mystery-reveal", 25, false).UntilDone();
            node.SetScale(rest);
        }
        // Comes after the frames, which would otherwise draw over the yellow moon.
        reels->Show(cell, YellowMoonSymbolId);
        parts.cells->ShowValue(cell, mystery.value);
        co_await Wait(0.7);
    }
}

// The scatters play their trigger, and the intro counts down from 5 unless it is started at once.
Routine SlotManager::FreeSpinStartAnimation() {
    // All triggers start together and are then awaited in turn, so the wait lasts as long as the
    // longest of them.
    std::vector<Ref<ImageAnimation>> triggers;
    for (const Cell cell : outcome.grid.FindSymbols(ScatterSymbolId)) {
        if (!reels->Has(cell)) continue;
        Node& node = reels->ResultImage(cell);
        Tweens::Kill(node);
        node.SetScale(reels->SymbolScale(ScatterSymbolId) * 2.1f);
        triggers.emplace_back(PlayOn(node.Require<Image>(), "scatter-trigger", 35, false));
    }
    for (const Ref<ImageAnimation>& trigger : triggers)
        if (trigger) co_await trigger->UntilDone();
    // The trigger frames leave the image enlarged and on their last picture, so scale and symbol
    // are both put back.
    for (const Cell cell : outcome.grid.FindSymbols(ScatterSymbolId))
        if (reels->Has(cell)) {
            reels->ResultImage(cell).SetScale(reels->SymbolScale(ScatterSymbolId));
            reels->Show(cell, ScatterSymbolId);
        }
    co_await Wait(2);

    FreeSpinPanels& panels = parts.freeSpins;
    // Cleared before the page appears, so that a press from an earlier intro does not cut this one
    // short.
    timerSkipped = false;
    Node& page = *panels.freeSpinIntroPage;
    page.SetActive(true);
    SetGroupAlpha(page, 0);
    Tweens::Fade(page, 1, 0.7f).SetEase(Ease::InOutSine);
    PlayOn(*panels.freeSpinTextAnimationObject, "free-title-loop", {}, true);
    PlayOn(*panels.freeSpinMoonAnimationObject, "free-moon-loop", {}, true);
    // Counts 5, 4, 3, 2, 1, 0 with a second for each, six seconds in all. A press is noticed only
    // when the current second is over.
    for (int count = 5; count >= 0 && !timerSkipped; --count) {
        panels.timerText->SetText(std::to_string(count));
        co_await Wait(1);
    }
    Tweens::Fade(page, 0, 0.5f).SetEase(Ease::InOutSine);
    page.SetActive(false);
}

} // namespace Platform::Games::SL_ZEXA
