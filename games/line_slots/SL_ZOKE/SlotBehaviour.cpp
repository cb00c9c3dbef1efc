/*
 * Runs a spin from taking the stake to the free spins it may award. Round spins the reels, asks
 * for the result, lays it out and hands over to Tail, which shows the wins and, on a trigger,
 * opens the award popup of the UIManager. That popup calls back into FreeSpin, whose sequence
 * plays the awarded rounds. ReadResult keeps the latest result in canyon for the layout and for
 * Tail. m_UI_Order carries the layout's changes over to the next round, so ResetRectSizes has to
 * run before a new result is placed.
 */
#include "SlotBehaviour.h"

namespace Platform::Games::SL_ZOKE {
namespace {

/// A large symbol's frame speed, draw priority, sizes on the reel and over it, and shift upwards.
struct Large {
    float speed;
    Priority priority;
    std::optional<Vec2> reelSize, overlaySize;
    float shift = 0;
};

// The rows stand in id order from puma on, so id puma + 2 reads the third row, the bear. An id
// outside the seven makes at() throw, which is why SlotControl asks IsLarge first.
const Large& LargeOf(int id) {
    static const std::array<Large, 7> table = {{
        {63, Priority::Lion, {}, Vec2{245, 200}},
        {62, Priority::Eagle, {}, {}},
        {32, Priority::Bear, {}, Vec2{245, 195}},
        {63, Priority::Wolf, {}, Vec2{245, 245}},
        {42, Priority::Buffalo, Vec2{290, 230}, Vec2{300, 230}, -15},
        {63, Priority::Landscape, Vec2{270, 230}, Vec2{270, 230}, 18},
        {20, Priority::Gold_Buffalo, Vec2{320, 320}, Vec2{320, 320}},
    }};
    return table.at(id - puma);
}

} // namespace

SlotBehaviour::SlotBehaviour(const Cabinet& cabinet, LineSlot::SlotOptions options, CanyonParts parts)
    : LineSlot::SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    // Each helper is handed this object and reaches the game's state through its slot member, so
    // none may outlive it.
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
}

void SlotBehaviour::Awake() {
    LineSlot::SlotBehaviour::Awake();
    // The UIManager calls both functions without checking that they are set, so they have to be in
    // place before a bet button or the award popup can be used.
    parts.uiManager->host = {.OnBetClicked = [this](int bet, double value) { OnBetClicked(bet, value); },
                             .FreeSpin = [this](int spins) { FreeSpin(spins); }};
    parts.uiManager->m_BetButton->onClick.Add(this, [this] { parts.uiManager->OpenBetPanel(); });
    // The host's focus message mutes everything while the game is in the background.
    session->onFocusMessage.Add(this, [this](bool focused) { audio->SetMuteAll(!focused); });
    parts.m_Stampede->SetActive(false);
    controls.FSBoard_Object->SetActive(false);
}

void SlotBehaviour::Bets::ReadFeatures(const Json& init) {
    slot.initFeatures = Required<InitFeatures>(init, "features");
}

// The opening symbols do not pass through SlotControl, so a large one also stands at the default
// cell size until the first result is placed.
void SlotBehaviour::Bets::ShowFirstTexts() {
    slot.reels->ShowRandom();
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row) slot.reels->At({row, reel}).GetNode()["Symbol"].SetSize(defaultCell);
    slot.controls.TotalWin_text->SetText(std::string(instruction));
}

void SlotBehaviour::Bets::OfferBets() { slot.parts.uiManager->AssignBetButtons(slot.initialData.gameData.bets); }

// Needs ReadFeatures to have run, since the free spin counts come from initFeatures.
void SlotBehaviour::Bets::RefreshPays() {
    slot.parts.uiManager->PopulateSymbolsPayout(slot.initialData.symbols, slot.initFeatures);
}

// The index selects the bet; the value is only logged and shown, the same in both bet texts. An
// index outside the list still gets the button sound but changes nothing: with eight bets, 8 is
// turned away.
void SlotBehaviour::OnBetClicked(int bet, double value) {
    audio->PlayButtonAudio();
    if (bet < 0 || bet >= int(initialData.gameData.bets.size())) return;
    SelectBet(bet);
    Log::Info("Bet = {}", FormatNumber(value));
    controls.LineBet_text->SetText(FormatNumber(value));
    controls.TotalBet_text->SetText(FormatNumber(value));
    bets->CompareBalance();
}

// A balance shows only the decimals it has, up to three.
std::string SlotBehaviour::Bets::BalanceFormat(double amount) const {
    return fmt::format("F{}", GetSignificantDecimals(amount, 0));
}

// The stake counts down in the decimals of what it leaves, so that 100 less 0.1 runs from "100.0" to "99.9".
void SlotBehaviour::Debit() {
    // Worked out ahead of the base class's debit, while currentBalance still holds the amount
    // before this stake.
    options.debitFormat = fmt::format("F{}", GetSignificantDecimals(currentBalance - Stake(), 0));
    LineSlot::SlotBehaviour::Debit();
}

LineSlot::SpinResult SlotBehaviour::ReadResult(const Json& message) {
    CanyonResult read = ReadCanyonResult(message);
    // The matrix and the amount are copied out before the move on the next line, which would
    // otherwise leave the matrix empty here.
    LineSlot::SpinResult spin{.matrix = read.matrix, .winAmount = read.winAmount};
    canyon = std::move(read);
    return spin;
}

void SlotBehaviour::Lines::ClearWins() {
    slot.parts.uiManager->SnapResetWinBanner();
    slot.parts.m_AnimationController->StopAnimation();
    slot.WinningsAnim(false);
}

// The reels wind up and run, the request goes half a second later, and the result waits up to a second.
Routine SlotBehaviour::Round() {
    // During free spins the text keeps the running total that Tail wrote.
    if (!IsFreeSpin()) controls.TotalWin_text->SetText(std::string(instruction));
    // Only a single spin started by hand, without turbo, can be cut short with this button.
    controls.StopSpin_Button->GetNode().SetActive(!IsTurboOn && !IsFreeSpin() && !IsAutoSpin());
    audio->PlayWLAudio("spin");
    if (!IsFreeSpin()) Debit();
    Tween lead;
    // Each pass overwrites lead, so the wait below is for the last reel's wind-up only.
    for (int reel = 0; reel < boardReels; ++reel) lead = reels->StartReel(reel);
    co_await lead;
    co_await Wait(0.5f);
    // The previous layout is undone while the reels run, and before PlaceResult notes new places
    // in m_UI_Order.
    ResetRectSizes();
    co_await RequestResult("SPIN", SpinRequest());
    reelSteps->PlaceResult();
    // Turbo and free spins wait a tenth of a second. Other spins wait in ten such steps, so a
    // press of the stop button takes effect within a tenth.
    if (IsTurboOn || IsFreeSpin()) co_await Wait(0.1f);
    else
        for (int step = 0; step < 10 && !StopSpinToggle; ++step) co_await Wait(0.1f);
    PrioritizeList();
    // From here on turbo counts as a pressed stop.
    StopSpinToggle |= IsTurboOn;
    co_await reelSteps->StopReels();
    audio->StopWLAaudio();
    controls.StopSpin_Button->GetNode().SetActive(false);
    co_await Wait(0.1f);
    co_await Tail();
}

// The symbols go onto the reels first, then each cell is adjusted for its id. The matrix is
// indexed by row and then reel, in the same order as Cell.
void SlotBehaviour::ReelSteps::PlaceResult() {
    slot.reels->Show(slot.canyon.matrix);
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row) slot.SlotControl({row, reel}, slot.canyon.matrix[row][reel]);
}

// A large symbol takes its own sizes and shift on the reel and over it, and is noted for the draw order.
void SlotBehaviour::SlotControl(Cell cell, int id) {
    OverlayCell& lit = parts.m_AnimationController->At(cell);
    lit.symbol->SetSprite(fmt::format("symbol/{}", id));
    // Cleared for every id, so that a small symbol does not keep the win frames of a large one
    // that stood here in an earlier round.
    lit.frames->textureArray.clear();
    if (!IsLarge(id)) return;
    const Large& large = LargeOf(id);
    lit.frames->textureArray = Frames::Named(fmt::format("win/{}", id)).textureArray;
    lit.frames->AnimationSpeed = large.speed;
    Node& reelCell = reels->At(cell).GetNode();
    // Two records are made for each large symbol, one for the reel cell and one for the cell over
    // it. They are taken before the shift below, so the buffalo's move of -15 can be undone
    // exactly instead of adding up from round to round.
    for (Node* node : {&reelCell, &*lit.node})
        m_UI_Order.push_back({.m_Priority = large.priority,
                              .child_index = node->SiblingIndex(),
                              .this_parent = node->Parent(),
                              .current_object = node,
                              .current_position = node->Position()});
    // A symbol without a size of its own keeps defaultCell, which ResetRectSizes has already put
    // back on both layers.
    if (large.reelSize) reelCell["Symbol"].SetSize(*large.reelSize);
    if (large.overlaySize) lit.symbol->GetNode().SetSize(*large.overlaySize);
    if (large.shift != 0) {
        reelCell.SetPosition(reelCell.Position() + Vec2{0, large.shift});
        lit.node->SetPosition(lit.node->Position() + Vec2{0, large.shift});
    }
}

// Puts both layers back to plain cells: default sizes, hidden multipliers and the noted positions.
// In the first round nothing has been noted, so only sizes and labels are touched.
void SlotBehaviour::ResetRectSizes() {
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row) {
            Node& reelCell = reels->At({row, reel}).GetNode();
            reelCell["Symbol"].SetSize(defaultCell);
            reelCell["Multiplier"].SetActive(false);
            OverlayCell& lit = parts.m_AnimationController->At({row, reel});
            lit.symbol->GetNode().SetSize(defaultCell);
            lit.label->GetNode().SetActive(false);
        }
    // Undone in the reverse of the order they were brought forward, so that each cell finds its old place again.
    for (auto record = m_UI_Order.rbegin(); record != m_UI_Order.rend(); ++record)
        if (record->current_object) {
            record->current_object->SetSiblingIndex(record->child_index);
            record->current_object->SetPosition(record->current_position);
        }
    m_UI_Order.clear();
}

// The higher the priority, the later among its siblings, and so the more in front.
void SlotBehaviour::PrioritizeList() {
    // Reel cells and overlay cells share one list, but each moves only among its own siblings.
    // Eagle (1) is brought forward first and Gold_Buffalo (7) last. Equal priorities come in no
    // fixed order, as this sort is not stable.
    std::ranges::sort(m_UI_Order, {}, [](const OrderingUI& record) { return int(record.m_Priority); });
    for (const OrderingUI& record : m_UI_Order)
        if (record.current_object) record.current_object->SetAsLastSibling();
}

// Writes each multiplier on the reel cell and on the overlay cell, so that it reads the same
// whichever is in front; a multiplier of 3 shows as "3x". Positions that give no cell are skipped.
// ResetRectSizes hides the labels again.
void SlotBehaviour::ShowWildMultipliers() {
    for (const WildMultiplier& wild : canyon.features.freeSpin.wildMultiplier) {
        const std::optional<Cell> cell = TryCell(wild.position);
        if (!cell) continue;
        const std::string text = fmt::format("{}x", wild.multiplier);
        Node& label = reels->At(*cell).GetNode()["Multiplier"];
        label.Get<Label>()->SetText(text);
        label.SetActive(true);
        OverlayCell& lit = parts.m_AnimationController->At(*cell);
        lit.label->SetText(text);
        lit.label->GetNode().SetActive(true);
    }
}

// Waits for both the banner and the pass over the winning symbols, whichever ends later.
Routine SlotBehaviour::WaitForWins() {
    co_await WaitUntil(
        [this] { return !parts.uiManager->isWinAnimating && !parts.m_AnimationController->IsWinPassPlaying(); });
}

Routine SlotBehaviour::Tail() {
    const double win = canyon.winAmount;
    // The struct keyword is needed because the method FreeSpin hides the type of the same name
    // inside this class.
    const struct FreeSpin& free = canyon.features.freeSpin;
    // FreeSpinSequence and PauseAfterRound read this later: 0.35 seconds after a win, 0.2 without
    // one.
    SpinDelay = win > 0 ? postWinBannerDelay : noWinSpinDelay;
    Settle(false);
    const bool autoContinued = IsAutoSpin() || IsFreeSpin() || free.isTriggered;
    parts.m_AnimationController->StartAnimation(canyon.winningCombinations, autoContinued, canyon.matrix);
    ShowWildMultipliers();
    if (IsFreeSpin()) {
        freeSpinAccumulatedWin += win;
        controls.TotalWin_text->SetText(SignificantText(freeSpinAccumulatedWin));
    } else {
        controls.TotalWin_text->SetText(win > 0 ? SignificantText(win) : "0.00");
    }
    parts.uiManager->TriggerWinBanner(win, TotalBet());
    if (!free.isTriggered) {
        // Spins that run by themselves go on once the wins have shown.
        if (autoContinued) co_await WaitForWins();
        co_return;
    }
    co_await WaitForWins();
    // A trigger inside a running series stops that series and clears inSeries, as FreeSpin would
    // otherwise refuse to start the new count. The run itself goes on, so there is no second
    // stampede and the accumulated win is kept.
    if (inSeries) {
        inSeries = false;
        runs->FreeSpinRoutine.Stop();
    } else {
        runs->BeginFreeSpinRun();
        co_await StampedeRoutine();
        // The total starts from zero here, so the win of the spin that triggered the series is not
        // part of it.
        freeSpinAccumulatedWin = 0;
    }
    parts.uiManager->FreeSpinProcess(free.freeSpinCount);
}

Routine SlotBehaviour::StampedeRoutine() {
    parts.m_Stampede->SetActive(true);
    audio->PlayWLAudio("bull");
    parts.stampedeFrames->StartAnimation();
    co_await Wait(stampedeSeconds);
    parts.stampedeFrames->StopAnimation();
    parts.m_Stampede->SetActive(false);
    co_await Wait(0.2f);
}

// The award popup can call this twice, from its button and then from its timer. The second call
// finds inSeries set and does nothing.
void SlotBehaviour::FreeSpin(int spins) {
    if (inSeries) return;
    inSeries = true;
    RestartRoutine(runs->FreeSpinRoutine, FreeSpinSequence(spins));
}

Routine SlotBehaviour::FreeSpinSequence(int spins) {
    // The popup may start the series while the awarding round is still finishing, so the first
    // free spin waits for it.
    co_await RoundEnd();
    controls.FSnum_text->SetText(std::to_string(spins));
    controls.FSBoard_Object->SetActive(true);
    for (int spin = 0; spin < spins; ++spin) {
        // Counted down before the spin, so that an award during it is measured against the spins
        // still to come. With 10 spins, FreeSpins is 7 while the third one runs.
        --parts.uiManager->FreeSpins;
        co_await runs->SpinAndPause();
        co_await Wait(SpinDelay);
        controls.FSnum_text->SetText(std::to_string(spins - (spin + 1)));
    }
    controls.FSBoard_Object->SetActive(false);
    // Cleared so that the next award can start a series.
    inSeries = false;
    runs->EndFreeSpinRun();
}

// The round itself waits out the wins of spins that run by themselves; the pause is the spin delay.
float SlotBehaviour::PauseAfterRound(bool failed) const {
    if (failed) return LineSlot::SlotBehaviour::PauseAfterRound(true);
    // FreeSpinSequence waits out SpinDelay itself after each spin, so a pause here as well would
    // count it twice.
    return IsFreeSpin() ? 0 : SpinDelay;
}

} // namespace Platform::Games::SL_ZOKE
