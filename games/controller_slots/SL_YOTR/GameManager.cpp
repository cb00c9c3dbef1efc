/*
 * Runs the line game's rounds, from reading the server's answer to the win shows and the free
 * spins. ReadResult checks the answer and stores it with a copy of the table it belongs to, and
 * the shows draw from those two. OnSpinEnd presents the result, then AfterSpin either plays out a
 * free-spin run or offers the gamble. The looping line show runs beside the other routines and
 * lasts until StopLineShow. The free-spin count and the suspended auto play are kept across the
 * spins of a run.
 */
#include "GameManager.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_YOTR {

// Measured against the total bet: with 2 staked, a win of 20 is the first to count as big.
constexpr double bigWinFactor = 10;
constexpr float lineShowSeconds = 1.5f;

GameManager::GameManager(const Cabinet& cabinet, SlotController& reels, PaylineController& paylines, Messages messages,
                         WinPopup& winPopup, GamblePanel gamble, Controller::AutoSpinPopup& autoSpin)
    : Controller::GameManager(cabinet, reels,
                              {.displayTicks = 0,
                               .leastDisplayTicks = 0,
                               .turboStopsQuickly = false,
                               .autoAndFreeSpinsHideStop = true,
                               .autoSpinDelay = 1,
                               .sync = SyncRule::WarnOutsideFreeSpins,
                               .betAsMoney = false,
                               .debitSeconds = 0.8f,
                               .moneyDecimals = 3,
                               .requestsBeforeReels = true,
                               // A spin leaves the paytable and turbo at hand.
                               .spinLocksPaytable = false,
                               .spinLocksTurbo = false,
                               // A pressed stop stays in place, off, until the reels have landed.
                               .stopPressHides = false}),
      slotManager(reels), PayLineCOntroller(paylines), messages(std::move(messages)), winPopup(winPopup), paytable(*ui),
      gamble(std::move(gamble)), autoSpin(autoSpin) {
    // Both helpers hold this manager and reach into its members, so they are made once the members
    // above exist.
    bets = std::make_unique<Bets>(*this);
    autoSpins = std::make_unique<AutoSpins>(*this);
    // Until the session is initialized this writes only the win, as 0.000, and leaves the balance
    // alone.
    UpdatePlayerInfo(0);
}

void GameManager::Start() {
    Controller::GameManager::Start();
    BindGamble();
    // Once every reel runs the state says nothing more, except how many free spins are left, and the spin is heard.
    slotManager->whenRunning = [this] {
        if (!state->isFreeSpin) SetGameState("");
        slotManager->StopIconAnimation();
        audio->Play("reelspin");
    };
}

void GameManager::BindSpinButtons() {
    SetButton(*hud.SlotStart_Button, [this] { ExecuteSpin(); }, "spin");
    autoSpins->BindPopup(*autoSpin);
    // The popup's start writes the total of the bet in force, which a choice from the list of bets leaves unwritten.
    autoSpin->AutoSpin_Button->onClick.Add(this, [this] { hud.totalBet_text->SetText(bets->Format(bets->Total())); });
}

// The paytable is not filled here; Bets::Show does that with the multipliers read now.
void GameManager::InitGame(const Json& given) {
    multipliers = ReadPart<InitFeatures>(given);
    PayLineCOntroller->SetLines(init.gameData.lines);
}

// A later init can bring new multipliers while the bet stays, so the paytable is written directly
// for the line bet in force.
void GameManager::TakeLaterInit(const InitData& data) {
    multipliers = ReadPart<InitFeatures>(data.features);
    paytable.PopulateSymbolsPayout(init.uiData, multipliers, bets->LineBet());
}

// Brings what depends on the bet up to date: the base's texts, the paytable and the list of bets.
void GameManager::Bets::Show() {
    Controller::Bets::Show();
    const InitData& init = manager.init;
    manager.paytable.PopulateSymbolsPayout(init.uiData, manager.multipliers, LineBet());
    // Each bet is listed as what a spin stakes on all the lines.
    std::vector<std::string> totals;
    // A bet of 0.5 on 20 lines is listed as 10.
    for (const double bet : init.gameData.bets) totals.push_back(Format(bet * double(init.gameData.lines.size())));
    manager.gamble.betPerLineDropDown->SetOptions(std::move(totals));
    // Set silently, since a notification would run the list's handler and take the same bet again.
    manager.gamble.betPerLineDropDown->SetValueWithoutNotify(Index());
}

// The list and MAX BET follow the plus button, so whatever locks the bet there locks it here too.
// A list left open is closed, or a choice could still be made from it.
void GameManager::Update() {
    const bool betsOpen = hud.TotalBetPlus_Button->IsInteractable();
    gamble.Maxbet_button->SetInteractable(betsOpen);
    gamble.betPerLineDropDown->SetInteractable(betsOpen);
    if (!betsOpen) gamble.betPerLineDropDown->Close();
}

Json GameManager::SpinPayload() const { return Json(SentDeta{.betIndex = bets->Index()}); }

ResultData GameManager::ReadResult(const Json& answer) {
    result = ReadMessage<SpinAnswer>(answer);
    const ResultData read{.player = result.player, .matrix = Ack::ConvertStringListsToInt(result.matrix)};
    // A copy, so a later init that changes the lines cannot shift the ones this result refers to.
    resultTable = init.gameData;
    const GameData& game = resultTable;
    for (const LineWin& win : result.payload.lineWins) {
        // These checks let the shows index lines and reels freely. On a line of five reels,
        // positions 0 to 4 pass and 5 is refused.
        Expect(win.lineIndex >= 0 && win.lineIndex < std::ssize(game.lines), "a line of the table");
        for (const int reel : win.positions)
            Expect(reel >= 0 && reel < std::ssize(game.lines[win.lineIndex]), "a reel");
    }
    return read;
}

void GameManager::UpdatePlayerInfo(double win) {
    hud.playerCurrentWinning->SetText(FormatFixed(win, 3));
    if (session->IsInitialized()) shownBalance.ShowServerBalance();
}

void GameManager::ResetWinAnimation() {
    slotManager->OnlyChangeParent();
    PayLineCOntroller->ResetLines(true);
    StopLineShow();
    messages.SetActiveWinLineText(-1, 0);
    slotManager->DisableIcons(false);
    slotManager->StopIconAnimation();
    hud.playerCurrentWinning->SetText("0.000");
    // The gamble's offer and the last win's words go only with a spin that goes on: one that the balance refuses
    // leaves both.
    if (!state->isFreeSpin && !bets->Covered()) return;
    // Free spins get here whatever the balance, a paid spin only when its bet is covered.
    OfferGamble(false);
    SetGameState(state->isFreeSpin ? fmt::format("Free Spins Remaining: {0}", freeSpinCount) : "Press Spin to Play");
    ui->CloseCurrentPopup();
}

void GameManager::StopLineShow() {
    // A show stopped between its steps takes the line and the amount that it was showing with it.
    if (iterativeRoutine.IsRunning()) {
        PayLineCOntroller->ResetLines(true);
        messages.SetActiveWinLineText(-1, 0);
    }
    iterativeRoutine.Stop();
    // The handle is cleared so that no finished show is held on to.
    iterativeRoutine = {};
}

Routine GameManager::OnSpinEnd() {
    audio->Stop("reelspin");
    // Without a result there is nothing to present, and the server's balance replaces the one
    // shown during the spin.
    if (!hasResult) {
        shownBalance.ShowServerBalance();
        co_return;
    }
    slotManager->DeActivateReelBorder();
    const Payload& payload = result.payload;
    const FreeSpin& freeSpin = result.features.freeSpin;
    const std::vector<std::string>& bats = result.features.bats.positions;

    if (state->isFreeSpin) {
        slotManager->RestartMarkers();
        co_await Wait(1);
        for (const BloodSplash& splash : freeSpin.substitutions.bloodSplash)
            if (const std::optional<Cell> cell = RowFirst(splash.index))
                if (SlotIconView* view = slotManager->ViewAt(*cell)) StartRoutine(view->BloodAndWild(state->turboMode));
        co_await Wait(state->turboMode ? 0.7 : 1);
    }

    // Bats are blasted even in a round that pays nothing.
    if (payload.winAmount > 0 || !bats.empty()) {
        audio->Play("win");
        slotManager->DisableIcons(true);
        for (const std::vector<Cell>& line : WinningCells(payload, resultTable))
            for (const Cell cell : line)
                if (SlotIconView* view = slotManager->ViewAt(cell)) {
                    view->Blast();
                    slotManager->Lift(*view);
                }
        // Bat places are read reel first, while the blood splashes above are read row first. The
        // same text "1,2" names two different places, so the readers must not be swapped.
        for (const std::string& bat : bats)
            if (const std::optional<Cell> cell = ReelFirst(bat))
                if (SlotIconView* view = slotManager->ViewAt(*cell)) {
                    view->Blast();
                    slotManager->Lift(*view);
                }
        co_await Wait(0.6);
        slotManager->StopIconBlastAnimation();
        co_await Wait(0.1);
    }

    if (payload.winAmount <= 0) {
        SetGameState("better luck next time");
        // No line has paid, but this still frames any bats.
        ShowAllWinLinesAtOnce();
        UpdatePlayerInfo(payload.winAmount);
        audio->Stop("win");
        slotManager->StopIconAnimation();
        co_return;
    }

    // Started without waiting, so the lines appear behind the popup; it is awaited further down,
    // before the win and balance are written.
    const RoutineHandle popup = StartRoutine(
        winPopup->WinPopupRoutine(ReachesMultiple(payload.winAmount, bigWinFactor, bets->Total()), payload.winAmount));
    SetGameState(fmt::format("you Won: {} ", FormatFixed(payload.winAmount, 3)));
    ShowAllWinLinesAtOnce();
    // The line show of a round that awards free spins goes on through their opening, until the first of them starts.
    if (!state->isAutoSpin && !state->isFreeSpin && !state->turboMode) {
        co_await Wait(0.8);
        slotManager->StopIconAnimation();
        PayLineCOntroller->ResetLines(true);
        // This show never ends by itself when it has something to show, so it is kept in a handle
        // and not awaited.
        iterativeRoutine = StartRoutine(IterativeWinShowRoutine());
    }
    co_await popup;
    UpdatePlayerInfo(payload.winAmount);
    audio->Stop("win");
}

// Frames the winning cells and bats together and draws all the paying lines, with no single line's
// amount beside them.
void GameManager::ShowAllWinLinesAtOnce() {
    messages.SetActiveWinLineText(-1, 0);
    for (const std::vector<Cell>& line : WinningCells(result.payload, resultTable))
        for (const Cell cell : line)
            if (SlotIconView* view = slotManager->ViewAt(cell)) {
                view->ShowFrame(true);
                slotManager->Lift(*view);
            }
    for (const std::string& bat : result.features.bats.positions)
        if (const std::optional<Cell> cell = ReelFirst(bat))
            if (SlotIconView* view = slotManager->ViewAt(*cell)) {
                view->ShowFrame(true);
                slotManager->Lift(*view);
            }
    for (const LineWin& win : result.payload.lineWins) PayLineCOntroller->GeneratePayline(win.lineIndex, false);
}

Routine GameManager::IterativeWinShowRoutine() {
    // Copies, because the show outlives this step: a collected gamble rewrites the win in result
    // while the loop is still a reader of its own data.
    const SpinAnswer shown = result;
    const GameData table = resultTable;
    const std::vector<std::vector<Cell>> lines = WinningCells(shown.payload, table);
    // With neither lines nor bats the loop below would turn for nothing.
    if (lines.empty() && shown.features.bats.positions.empty()) co_return;
    const auto liftBats = [&](bool framed) {
        for (const std::string& bat : shown.features.bats.positions)
            if (const std::optional<Cell> cell = ReelFirst(bat))
                if (SlotIconView* view = slotManager->ViewAt(*cell)) {
                    if (framed) view->ShowFrame(true);
                    slotManager->Lift(*view);
                }
    };
    while (true) {
        slotManager->StopIconAnimation();
        if (!shown.features.bats.positions.empty()) {
            liftBats(true);
            co_await Wait(0.8);
        }
        for (int index = 0; index < std::ssize(lines); ++index) {
            slotManager->StopIconAnimation();
            co_await Wait(0.1);
            for (const Cell cell : lines[index])
                if (SlotIconView* view = slotManager->ViewAt(cell)) {
                    view->Punch();
                    slotManager->Lift(*view);
                }
            // The cells and the wins are paired by index, so WinningCells must return one entry
            // for each line win, in the same order.
            const LineWin& win = shown.payload.lineWins[index];
            // The amount goes to the row where the line crosses its third reel. A line with fewer
            // than three reels makes at() throw.
            messages.SetActiveWinLineText(table.lines[win.lineIndex].at(2), win.lineWin);
            PayLineCOntroller->GeneratePayline(win.lineIndex, true);
            co_await Wait(lineShowSeconds);
            liftBats(false);
            PayLineCOntroller->ResetLines(true);
            messages.SetActiveWinLineText(-1, 0);
        }
        // With bats alone the inner loop adds no pause; this one makes a turn last 0.8 + 1.5 = 2.3
        // s.
        if (lines.empty()) co_await Wait(lineShowSeconds);
    }
}

// Follows up a finished spin. The first trigger enters a run and plays it to its end here; a
// trigger during the run only adds to it.
Routine GameManager::AfterSpin() {
    if (!hasResult) co_return;
    const FreeSpin& trigger = result.features.freeSpin;
    if (trigger.isTriggered) {
        const bool entering = !state->isFreeSpin;
        // Auto play is parked for the run and remembered, to be resumed at its end.
        if (entering) autoSpinSuspended = std::exchange(state->isAutoSpin, false);
        state->isFreeSpin = true;
        co_await InitiateFreeSpin(GetSingleString(trigger.substitutions.vampHuman));
        // The run's loop is already going further up the call chain; going on would start a second
        // one inside it.
        if (!entering) co_return;
        while (true) {
            co_await Wait(1);
            // A lost link ends the run where it stands: behind the disconnection popup nothing more is played.
            if (freeSpinCount < 1 || session->IsLost()) break;
            // Taken off before the spin: of 10 awarded, 9 remain while the first is played.
            --freeSpinCount;
            const std::vector<std::string> flat = GetSingleString(result.features.freeSpin.substitutions.vampHuman);
            // Two places make a pair, so 6 texts count as 3. The check runs only when the last
            // result names fewer pairs than are active.
            if (int(flat.size()) / 2 < slotManager->ActiveVHCount) slotManager->CheckForVH(flat);
            slotManager->ActiveVHCount = int(flat.size()) / 2;
            co_await OneSpinFlow();
            // A free spin that the server refused was not played: the run still owes it, and goes on.
            if (spinRefused) ++freeSpinCount;
            // Calling itself lets a free spin award more; without a new trigger the call returns
            // and the loop goes on.
            co_await AfterSpin();
        }
        slotManager->HideMarkers();
        state->isFreeSpin = false;
        freeSpinCount = 0;
        // The exchange stands first so that the flag is cleared even when the later tests stop
        // auto play from resuming.
        if (std::exchange(autoSpinSuspended, false) && hasResult && !session->IsLost()) state->isAutoSpin = true;
        co_return;
    }
    // Offered only for a win in plain play; the end of a free-spin run returns before this.
    if (!state->isAutoSpin && !state->isFreeSpin && result.payload.winAmount > 0) OfferGamble(true);
}

Routine GameManager::InitiateFreeSpin(std::vector<std::string> flat) {
    const int before = freeSpinCount;
    // The server's count replaces the old one and is not added to it. With 3 left and 13 sent, the
    // popup announces 10.
    freeSpinCount = SpinCount(result.features.freeSpin.freeSpinCount);
    slotManager->DisableIcons(false);
    std::vector<Ref<SlotIconView>> named;
    // Views are gathered once, so the ones that shake are the same ones that blast a second later.
    // Texts without a place or a view are passed over.
    for (const std::string& text : flat)
        if (const std::optional<Cell> cell = RowFirst(text))
            if (SlotIconView* view = slotManager->ViewAt(*cell)) named.emplace_back(*view);
    for (const Ref<SlotIconView>& view : named) view->Shake();
    co_await Wait(1);
    for (const Ref<SlotIconView>& view : named) {
        view->Blast();
        slotManager->Lift(*view);
    }
    co_await Wait(0.15);
    slotManager->FreeSpinVHAnim(flat);
    co_await Wait(1);
    // The lower limit keeps a smaller count from the server from being announced as a negative
    // award.
    messages.FreeSpinPopup(*ui, std::max(0, freeSpinCount - before));
    co_await Wait(1.5);
    messages.CloseFreeSpinPopup(*ui);
    slotManager->StopIconBlastAnimation();
}

void GameManager::AutoSpins::Stop() {
    // Cleared first, so auto play stopped during a free-spin run does not come back when the run
    // ends.
    manager.autoSpinSuspended = false;
    CountedAutoSpins::Stop();
}

} // namespace Platform::Games::SL_YOTR
