/*
 * Runs a round of the one-cell slot and picks the feature that follows it. ReadResult checks the
 * server's message and keeps its payload, which Tail later reads to choose the feature and
 * PauseAfterRound to choose the delay. The joker, level-up, booster and plain-win branches are
 * awaited inside Tail, while a free-spin run is started as a routine of its own that outlives it.
 * Amounts count up from what the labels show, and Settle then closes the round.
 */
#include "TraxSlot.h"

namespace Platform::Games::SL_TRAX {
namespace {

// The same 0.8 s as the strip's leadSeconds in BuildScene, so the wait lasts as long as the
// strip's lead-in.
constexpr float windUp = 0.8f;
// Shared by the counting texts and by Tail's wait after a plain win, so that Settle comes once the
// count has had its time.
constexpr float countSeconds = 0.8f;

// Reading the label back lets a new count begin at the number on screen, even where an earlier
// count was cut short.
std::optional<double> ReadShown(const Label& text) {
    const std::string shown = text.GetText();
    return ParseDouble(shown);
}

} // namespace

// The joker controller is still unset in the parts: its callbacks need this slot, so BuildScene
// creates it afterwards and hands it over through SetJokers, before Tail can use it.
TraxSlot::TraxSlot(const Cabinet& cabinet, SlotOptions options, TraxParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    awards = std::make_unique<Awards>(*this);
}

void TraxSlot::Awake() {
    SlotBehaviour::Awake();
    // The bet is the stake: no max bet.
    controls.MaxBet_Button->GetNode().SetActive(false);
    controls.FSBoard_Object->SetActive(false);
    parts.FreeSpinsUI->SetActive(false);
    parts.TopPurpleUI->SetActive(false);
    parts.FreeSpinAnim_Text->GetNode().GetOrAdd<CanvasGroup>().alpha = 0;
    CloseSlotWinningsUI(false);
}

void TraxSlot::Bets::ReadFeatures(const Json& init) {
    slot.features = ReadMessage<TraxFeatures>(init["features"]);
    slot.paySymbols = ReadMessage<std::vector<PaySymbol>>(init["uiData"]["paylines"]["symbols"]);
}

void TraxSlot::Bets::ShowFirstTexts() { slot.reels->Show({{Random::Range(1, 9)}}); }

void TraxSlot::Bets::RefreshPays() {
    slot.parts.paytable->PopulateSymbolsPayout(slot.paySymbols, TotalBet());
    slot.parts.paytable->SetLargePayoutUI(slot.features.joker.payout, TotalBet());
}

// The bet is the stake: there are no lines.
double TraxSlot::Bets::TotalBet() const { return slot.initialData.gameData.bets.empty() ? 0 : slot.LineBet(); }

// Ids index the list directly, entry 0 included, and an id outside it pays 0. A payout of 5 at a
// total bet of 2 gives 10.
double TraxSlot::SymbolPay(int id) const {
    return id >= 0 && id < int(paySymbols.size()) ? paySymbols.at(id).payout * TotalBet() : 0;
}

SpinResult TraxSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    payload = ReadMessage<TraxPayload>(message["payload"]);
    const auto known = [this](int id) { return id >= 0 && id < reels->Shape().symbols; };
    // The level is checked only when a level-up is flagged; otherwise its value is not looked at.
    Expect(known(payload.levelUpResponse.level) || !payload.levelUpResponse.isLevelUp, "a known level");
    if (payload.overallFreeSpins > 0) {
        // A type without "BLUE" in it is read as a purple run.
        const ScatterResponse& run =
            Contains(payload.freeSpinType, "BLUE") ? payload.scatterBlueResponse : payload.scatterPurpleResponse;
        const std::size_t spins = run.symbols.size();
        // The four lists run in parallel, one index for one free spin: three symbols need three
        // level-ups, three boosters and three counts.
        Expect(run.levelUp.size() == spins && run.booster.size() == spins && run.count.size() == spins,
               "a record of every free spin");
        for (std::size_t index = 0; index < spins; ++index) {
            Expect(known(run.symbols[index]), "a known symbol in every free spin");
            Expect(!run.levelUp[index].isLevelUp || known(run.levelUp[index].level), "a known level");
        }
    }
    read.winAmount = payload.totalWin;
    return read;
}

void TraxSlot::Lines::ClearWins() { slot.CloseSlotWinningsUI(false); }

// Auto spin comes back 1.2 s after a joker, level-up or booster round, whether it won or not.
float TraxSlot::PauseAfterRound(bool failed) const {
    // A free-spin round is left to the base class's pause, and so is a failed one, for which the
    // payload may still be that of an earlier round.
    const bool feature =
        payload.overallFreeSpins <= 0 && (payload.jokerResponse.isTriggered || payload.levelUpResponse.isLevelUp ||
                                          payload.boosterResponse.type != "NONE");
    return !failed && feature ? options.pauseAfterWin : SlotBehaviour::PauseAfterRound(failed);
}

Routine TraxSlot::ReelSteps::StartReels() {
    co_await ReelsOf::StartReels();
    // The strip winds up before the request leaves.
    co_await Wait(windUp);
}

// A round pressed while a run's credit still counts starts from the server's balance.
void TraxSlot::Debit() {
    // The exchange tests and clears the flag in one step, so the run's credit is settled once, and
    // before the new stake is taken off.
    if (std::exchange(creditCounting, false)) Settle(false);
    SlotBehaviour::Debit();
}

void TraxSlot::ReelSteps::PlaceResult() { slot.ShowResult(slot.result.matrix.at(0).at(0)); }

void TraxSlot::ShowResult(int id) { reels->Show({{id}}); }

// The hold is added to the wind-up. The symbol is placed while the strip still runs, and the
// landing starts only at the end of a pass. The spin sound is stopped before the stop cue plays,
// as the reverse order would silence the cue.
Routine TraxSlot::SpinStripTo(int id, float hold) {
    audio->PlayWLAudio("spin");
    reels->StartReel(0);
    co_await Wait(windUp + hold);
    ShowResult(id);
    co_await reels->PassEnd(0);
    audio->StopWLAaudio();
    const Tween landing = reels->StopReel(0);
    // It lands with the stop sound, as a round's strip does.
    audio->PlayWLAudio(options.stopCue);
    co_await landing;
}

// The first rule that holds plays.
Routine TraxSlot::Tail() {
    currentBalance = session->ServerBalance();
    co_await Wait(0.3);
    const int id = result.matrix.at(0).at(0);
    if (payload.overallFreeSpins > 0) {
        // The run plays after this round, with the controls locked and auto spin paused until it ends.
        runs->BeginFreeSpinRun();
        co_await Wait(1.5);
        // Tail returns here without Settle, since the run is only beginning.
        RestartRoutine(runs->FreeSpinRoutine, FreeSpinRun());
        co_return;
    }
    if (payload.jokerResponse.isTriggered) {
        co_await Wait(1.5);
        // No Settle follows in this branch: BuildScene wires the controller's end callback to
        // EndFeature, which settles.
        co_await parts.jokers->Play(payload.jokerResponse, payload.totalWin, features.joker.payout, TotalBet());
        co_return;
    }
    if (payload.levelUpResponse.isLevelUp) {
        TopUIToggle(false);
        // The number of steps to climb: symbol 3 raised to level 6 shows 3.
        const int levels = payload.levelUpResponse.level - id;
        parts.scenery->SwitchBG(BackgroundType::GreenFR, {levels}, "LEVEL");
        co_await Wait(0.2);
        co_await BoosterActivatedAnimation();
        // The booster goes along with the level-up, because this branch returns before the booster
        // rule below is reached.
        co_await StartLevelBoosterWheelGame(id, payload.levelUpResponse, payload.boosterResponse, false);
        co_return;
    }
    if (payload.boosterResponse.type != "NONE") {
        TopUIToggle(false);
        parts.scenery->SwitchBG(BackgroundType::OrangeFR, payload.boosterResponse.multipliers, "MULTIPLIER");
        co_await Wait(0.2);
        co_await BoosterActivatedAnimation();
        co_await StartMultiplierWheelGame(SymbolPay(id), payload.boosterResponse, false);
        co_return;
    }
    // A round without a win skips straight to Settle.
    if (payload.totalWin > 0 && payload.freeSpinType == "NONE") {
        co_await PlayWinningsAnimation(payload.totalWin);
        // The popup's tier is judged by totalWin, while the balance and the bar take totalPayout.
        BalanceAddition(payload.totalPayout);
        TotalWinningsAnimation(payload.totalPayout, true);
        co_await Wait(countSeconds);
    }
    Settle(false);
}

void TraxSlot::EndFeature() {
    parts.scenery->SwitchBG(BackgroundType::Base);
    TopUIToggle(true);
    audio->Play("music");
    Settle(false);
}

void TraxSlot::TopUIToggle(bool shown) { FadePanel(*parts.TopPayoutUI, shown, 0.5f); }

// The win popups, the balance and the bar's win

Routine TraxSlot::PlayWinningsAnimation(double amount) {
    const std::optional<WinTier> tier = TierOf(amount, TotalBet(), options.tiers);
    // Below the first tier this ends at once and the awaiting caller carries on. At a total bet of
    // 2 the popup starts at 10, five bets.
    if (!tier) co_return;
    co_await ui->winPopup->PopulateWin(*tier, Cents(amount));
}

void TraxSlot::BalanceAddition(double amount) {
    const std::optional<double> shown = ReadShown(*controls.Balance_text);
    // With no number on the label there is nothing to count from, so neither the sound nor the
    // count starts.
    if (!shown) return;
    audio->Play("win");
    CountBalanceTo(*shown + amount, countSeconds);
}

void TraxSlot::WinningsTextAnimation(double amount) {
    const std::optional<double> shown = ReadShown(*controls.TotalWin_text);
    if (!shown) return;
    Label& text = *controls.TotalWin_text;
    Tweens::Kill(&text);
    // The amount is the end value, not an addition: from 3 with an amount of 5 the bar stops at 5.
    // The earlier tween is killed first, or both would write to the same label.
    Tweens::Number(&text, *shown, amount, countSeconds, [&text](double value) { text.SetText(Money(value)); });
}

void TraxSlot::FreeSpinWinningsTextAnimation(double amount) {
    Label& text = *parts.TWCount_Text;
    const double shown = ReadShown(text).value_or(0);
    Tweens::Kill(&text);
    // Here the amount is added to the shown total, so 3 and 5 end at 8; a label without a number
    // counts as 0.
    Tweens::Number(&text, shown, shown + amount, countSeconds, [&text](double value) { text.SetText(Money(value)); });
}

void TraxSlot::TotalWinningsAnimation(double amount, bool counts) {
    const double cut = Cents(amount);
    if (counts) WinningsTextAnimation(cut);
    Label& text = *parts.SlotWinnings_Text;
    text.SetText(Money(cut));
    // CloseSlotWinningsUI shrinks the text to scale 0 when asked to, and fading it in at that
    // scale would show nothing.
    if (text.GetNode().Scale().x == 0) text.GetNode().SetScale(1);
    Tweens::Fade(parts.Win_Text_BG->GetOrAdd<CanvasGroup>(), 0.8f, 0.5f);
    Tweens::Fade(text.GetNode().GetOrAdd<CanvasGroup>(), 1, 0.5f);
}

void TraxSlot::CloseSlotWinningsUI(bool shrinks) {
    Node& text = parts.SlotWinnings_Text->GetNode();
    // Shrinking leaves the alpha alone and fading leaves the scale alone, which is why
    // TotalWinningsAnimation restores both.
    if (shrinks) Tweens::Scale(text, 0.0f, 0.3f);
    else Tweens::Fade(text.GetOrAdd<CanvasGroup>(), 0, 0.3f);
    Tweens::Fade(parts.Win_Text_BG->GetOrAdd<CanvasGroup>(), 0, 0.3f);
}

} // namespace Platform::Games::SL_TRAX
