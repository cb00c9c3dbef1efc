/*
 * Plays a round of the vault from the server's answer to its last popup, and the free-spin run
 * that a trigger starts. ReadResult checks the answer and keeps the game's own fields in vault;
 * Tail then reads vault and result to fly a diamond, show the wins, pick a popup and award free
 * spins, in that order. The line-by-line display cycles in a routine of its own, held by
 * loopLinesCoroutine, until StopLoopCoroutine ends it. Free spins run in another routine, and
 * diamondCount and FSpayout carry the last seen state from one of its rounds to the next.
 */
#include "VaultSlot.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_QOJE {
namespace {

// In seconds. The waits that follow a dimming last at least this long, so its fades are over
// before cells are marked.
constexpr float fade = 0.2f;
// Opacity of the veil over a cell that is not marked; 0 leaves the symbol fully visible.
constexpr float dimmedShade = 0.7f;
constexpr float dimmedMarker = 0.1f;
const Color baseBlockColor = Rgb(0xfff2b0);

} // namespace

VaultSlot::VaultSlot(const Cabinet& cabinet, SlotOptions options, PayLineManager& paylines, VaultBoards boards)
    : SlotBehaviour(cabinet, std::move(options)), paylines(paylines), boards(std::move(boards)) {
    // These helpers override parts of the kit's round and reach back into this object through
    // slot.
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    runs = std::make_unique<Runs>(*this);
}

void VaultSlot::Bets::ShowFirstTexts() {
    slot.boards.bottomBar->SetText("CLICK PLAY TO START!");
    slot.paylines->ShowMarkers(int(slot.initialData.gameData.lines.size()));
}

void VaultSlot::Bets::RefreshPays() {
    BetsOf::RefreshPays();
    slot.paylines->populateLineBetOnDiamonds(slot.LineBet());
    slot.ShowDiamondTable();
}

// Symbol 7's description: a heading, then a row for each count of diamonds, half the rows in each column pair.
void VaultSlot::ShowDiamondTable() {
    const std::vector<Symbol>& symbols = initialData.symbols;
    // A symbol list too short to hold the entry gives no rows, and all four labels are then
    // emptied.
    const std::vector<DiamondRow> rows = symbols.size() > diamondTableEntry
                                             ? ReadDiamondTable(symbols[diamondTableEntry].description)
                                             : std::vector<DiamondRow>{};
    // Rounds down, so an odd row goes to the second pair: of 5 rows, 0 and 1 stand left and 2 to 4
    // right.
    const std::size_t half = rows.size() / 2;
    std::string diamonds[2], multipliers[2];
    for (std::size_t row = 0; row < rows.size(); ++row) {
        diamonds[row < half ? 0 : 1] += rows[row].diamonds + "\n";
        multipliers[row < half ? 0 : 1] += rows[row].multiplier + "\n";
    }
    boards.numberOfDiamonds_Text->SetText(diamonds[0]);
    boards.multiplier_Text->SetText(multipliers[0]);
    boards.numberOfDiamonds2_Text->SetText(diamonds[1]);
    boards.multiplier2_Text->SetText(multipliers[1]);
}

std::vector<DiamondRow> ReadDiamondTable(std::string_view description) {
    std::vector<DiamondRow> rows;
    const std::vector<std::string> lines = Split(description, "\n");
    // Starts at 1 because the first line is the heading.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string line = Trim(lines[index]);
        if (line.empty()) continue;
        const std::vector<std::string> parts = Split(line, "\t");
        // A line without a tab has no multiplier to show and is left out.
        if (parts.size() < 2) continue;
        std::string diamonds;
        // Joins the words with single spaces, whatever separated them in the description.
        for (const std::string& word : SplitAny(parts[0])) diamonds += (diamonds.empty() ? "" : " ") + word;
        rows.push_back({std::move(diamonds), Trim(parts[1])});
    }
    return rows;
}

// The wins name their reels on a line of the server's; a round with the free-spin fields of the whole run. A grid
// entry that is no whole number leaves its cell's picture as it was.
SpinResult VaultSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape(), {.keepsNoNumber = true});
    VaultResult next;
    const Json& wins = message["payload"]["wins"];
    // A result that won nothing may leave its wins out, and next.wins then stays empty; one with a
    // win amount must list them.
    if (!wins.IsNull() || read.winAmount > 0) next.wins = Required<std::vector<LineWin>>(message["payload"], "wins");
    const std::vector<PayLine>& lines = initialData.gameData.lines;
    for (const LineWin& win : next.wins) {
        Expect(win.line >= 0 && win.line < std::ssize(lines), "a known line");
        // Positions are reels, and the line's entry at that reel gives the row. This check keeps
        // the later lookups of lines.at(win.line).at(reel) in range.
        for (const int reel : win.positions) Expect(reel >= 0 && reel < std::ssize(lines[win.line]), "a reel");
        // The kit's result gets the line number alone; positions, amount and usedScatter are read
        // from vault.wins.
        read.wins.push_back({.line = win.line});
    }
    const auto count = [&](std::string_view key) {
        Expect(message[key].IsInteger() && message[key].AsInt() >= 0, key);
        return message[key].AsInt();
    };
    next.freeSpinCount = count("freeSpinCount");
    next.diamondCount = count("diamondCount");
    next.diamondMultiplier = count("diamondMultiplier");
    Expect(message["isFreeSpinTriggered"].IsBool(), "isFreeSpinTriggered");
    next.isFreeSpinTriggered = message["isFreeSpinTriggered"].AsBool();
    Expect(message["freeSpinAccBalance"].ToDouble().has_value(), "freeSpinAccBalance");
    next.freeSpinAccBalance = message["freeSpinAccBalance"].AsDouble();
    read.freeSpin = {.count = next.freeSpinCount, .isFreeSpin = next.isFreeSpinTriggered};
    // Replaced as a whole, and only after the last check, so that vault never mixes the fields of
    // two results.
    vault = std::move(next);
    return read;
}

Routine VaultSlot::ReelSteps::StartReels() {
    slot.boards.bottomBar->SetText("GOOD LUCK!");
    co_await ReelsOf::StartReels();
}

void VaultSlot::Lines::ClearWins() { slot.StopLoopCoroutine(); }

void VaultSlot::StopLoopCoroutine() {
    // The loop has to end as well as its picture: its next step would dim the grid and draw a line
    // again.
    loopLinesCoroutine.Stop();
    ToggleSymbolsBlack(true);
    paylines->ResetLines();
}

Routine VaultSlot::Tail() {
    // diamondCount still holds the count of the previous round here; DiamondStep brings it up to
    // date, so an unchanged count plays no flight.
    if (IsFreeSpin() && vault.diamondCount != diamondCount) co_await DiamondStep();
    if (!vault.wins.empty()) {
        CheckWinAudio();
        co_await WinningLines();
    }
    // The cycle goes on only after a single paid round without free spins. In the other cases it
    // is stopped while still in its opening wait, so the player sees the joint display of
    // WinningLines but no single lines.
    if (IsAutoSpin() || IsFreeSpin() || vault.isFreeSpinTriggered || vault.freeSpinCount > 0) StopLoopCoroutine();
    if (!IsFreeSpin()) co_await CheckWinPopups();
    if (vault.isFreeSpinTriggered) {
        co_await FreeSpinSymbolLoop();
        // Only starts the run's routine. Tail goes on to Settle, while the run announces itself
        // and then waits for the round's end.
        runs->AwardFreeSpins();
    }
    const bool won = result.winAmount > 0;
    boards.bottomBar->SetText(won ? "YOU WON: " + FormatNumber(result.winAmount, options.moneyFormat)
                                  : "CLICK PLAY TO START!");
    Settle();
}

// A round without a usable answer won nothing: the bar no longer wishes luck.
Routine VaultSlot::EndFailedRound() {
    co_await SlotBehaviour::EndFailedRound();
    boards.bottomBar->SetText("CLICK PLAY TO START!");
}

// Wins

void VaultSlot::ToggleSymbolsBlack(bool on) {
    for (const Ref<Image>& block : boards.cellBlocks) Tweens::Fade(*block, 0, fade);
    for (const Ref<Image>& shade : boards.cellShades) Tweens::Fade(*shade, on ? 0 : dimmedShade, fade);
    paylines->FadeMarkers(on ? 1 : dimmedMarker, fade);
}

void VaultSlot::Highlight(Cell cell, Color block) {
    if (!reels->Has(cell)) return;
    // The overlay lists run reel by reel: with 3 rows, reel 2 and row 1 give 2 * 3 + 1 = 7.
    const std::size_t index = std::size_t(cell.reel * reels->Options().rows + cell.row);
    Image& box = *boards.cellBlocks.at(index);
    // Takes the new colour but keeps the present opacity, so that the block fades in from where it
    // is instead of jumping.
    box.SetColor(block.WithAlpha(box.GetColor().a));
    Tweens::Fade(box, 1, fade);
    Tweens::Fade(*boards.cellShades.at(index), 0, fade);
}

void VaultSlot::DrawWin(const LineWin& win) {
    const PayLine& rows = initialData.gameData.lines.at(win.line);
    paylines->GeneratePayLine(rows, paylines->LineColor(win.line), false);
    paylines->FadeMarker(win.line, 1, 0.1f);
}

// Every winning cell once, with every winning line, for half a second; then the cycle.
Routine VaultSlot::WinningLines() {
    winningsAnimation = false;
    ToggleSymbolsBlack(false);
    co_await Wait(0.5f);
    const std::vector<PayLine>& lines = initialData.gameData.lines;
    // A set, because lines can cross: a cell shared by two winning lines is highlighted once.
    std::set<std::pair<int, int>> cells;
    for (const LineWin& win : vault.wins)
        for (const int reel : win.positions) cells.insert({reel, lines.at(win.line).at(reel)});
    if (cells.empty()) {
        Log::Error("No winning positions found.");
        winningsAnimation = true;
        co_return;
    }
    for (const auto& [reel, row] : cells) Highlight({.row = row, .reel = reel}, baseBlockColor);
    for (const LineWin& win : vault.wins) DrawWin(win);
    co_await Wait(0.5f);
    // Started rather than awaited, since the loop has no end of its own and Tail must go on.
    loopLinesCoroutine = StartRoutine(LineLoop());
    winningsAnimation = true;
}

Routine VaultSlot::LineLoop() {
    co_await Wait(2);
    const std::vector<PayLine>& lines = initialData.gameData.lines;
    // Wraps round: three wins go 0, 1, 2, 0, and a single win is drawn again and again.
    for (std::size_t index = 0; !vault.wins.empty(); index = (index + 1) % vault.wins.size()) {
        const LineWin& win = vault.wins[index];
        ToggleSymbolsBlack(false);
        paylines->ResetLines();
        // Lets the marks of the line before fade out first, as two lines may share cells.
        co_await Wait(0.5f);
        for (const int reel : win.positions)
            Highlight({.row = lines.at(win.line).at(reel), .reel = reel}, paylines->LineColor(win.line));
        DrawWin(win);
        co_await Wait(1);
    }
}

// A win under the big-win line has a sound of its own; the popups play theirs.
void VaultSlot::CheckWinAudio() const {
    if (result.winAmount > 0 && !ReachesMultiple(result.winAmount, options.tiers[0], TotalBet()))
        audio->PlayWLAudio("win");
}

// A win that the gold bar doubled shows the double-pay popup with those wins alone; the rest go by the tiers.
Routine VaultSlot::CheckWinPopups() {
    double doubled = 0;
    // Kept apart from the sum, so that a doubled win chooses this popup even if the amounts add up
    // to 0. Wins of 5 and 10 with usedScatter and one of 3 without show 15.
    bool anyDoubled = false;
    for (const LineWin& win : vault.wins) {
        if (!win.usedScatter) continue;
        anyDoubled = true;
        doubled += win.amount;
    }
    if (anyDoubled) co_await ui->winPopup->PopulateWin(WinTier::Scatter, doubled);
    else co_await awards->CheckWinPopups();
}

// Free spins and diamonds

Routine VaultSlot::FreeSpinSymbolLoop() {
    co_await Wait(0.2f);
    ToggleSymbolsBlack(false);
    co_await Wait(0.2f);
    Tween last;
    for (const Cell cell : reels->CellsOf(key)) {
        const std::size_t index = std::size_t(cell.reel * reels->Options().rows + cell.row);
        Image& block = *boards.cellBlocks.at(index);
        block.SetColor(baseBlockColor.WithAlpha(0));
        // Two yoyo loops of half a second bring the block in and out again, while the veil lifts
        // and returns. All these tweens last equally long, so awaiting the last one covers them
        // all.
        last = Tweens::Fade(block, 1, 0.5f).SetLoops(2, Loop::Yoyo);
        Tweens::Fade(*boards.cellShades.at(index), 0, 0.5f).SetLoops(2, Loop::Yoyo);
    }
    if (last) co_await last;
    else co_await NextFrame();
    ToggleSymbolsBlack(true);
    co_await Wait(0.2f);
}

// The trigger ends any run under way, and the new one plays the count of this result alone. From here to the end of
// the run the controls stay locked, so that no paid spin can start beside the first free one.
void VaultSlot::Runs::AwardFreeSpins() {
    if (!slot.vault.isFreeSpinTriggered) return;
    BeginFreeSpinRun();
    slot.freeSpinMultiplier = slot.vault.diamondMultiplier;
    // The trigger's own count and win are the starting point, so the first free spin reacts only
    // to what changes after them.
    slot.diamondCount = slot.vault.diamondCount;
    slot.FSpayout = slot.result.winAmount;
    slot.RestartRoutine(FreeSpinRoutine, slot.FreeSpinRun(slot.vault.freeSpinCount));
}

void VaultSlot::Runs::ShowFreeSpinsLeft(int left, int /*total*/) {
    slot.controls.FSnum_text->SetText(std::to_string(left));
}

Routine VaultSlot::FreeSpinRun(int spins) {
    co_await ui->freeSpinPopup->Announce(spins);
    // The triggering round is still settling when this routine starts; no free spin may begin
    // before it has ended.
    co_await RoundEnd();
    audio->SwitchBGSound(true);
    totalFSwin = 0;
    runs->ShowFreeSpinsLeft(spins, spins);
    // A new run, also one that a retrigger began, shows no diamond and a multiplier of 1 until its first diamond.
    FreeSpinBoardToggle(true);
    for (int left = spins; left > 0;) {
        co_await runs->StandWhileLost();
        // Counted down before the spin: a run of 3 shows 3 at first, then 2, 1 and 0 while its
        // spins play.
        runs->ShowFreeSpinsLeft(--left, spins);
        co_await runs->SpinAndPause();
        // The server's running total replaces the old one; adding each win here would count it
        // twice.
        totalFSwin = vault.freeSpinAccBalance;
        boards.FSTotalWinnnings_Text->SetText(FormatNumber(totalFSwin));
    }
    FreeSpinBoardToggle(false);
    if (totalFSwin > 0) {
        if (result.winAmount > 0) ShowWin(result.winAmount);
        co_await OpenFSTotalWin(totalFSwin);
        if (vault.freeSpinAccBalance > 0) ShowWin(vault.freeSpinAccBalance);
        co_await Wait(0.5f);
    }
    audio->SwitchBGSound(false);
    runs->EndFreeSpinRun();
}

// Without the fanfare of the win popups.
Routine VaultSlot::OpenFSTotalWin(double amount) {
    co_await ui->winPopup->PopulateWin(WinTier::Mega, amount, "tier/total", false);
}

void VaultSlot::FreeSpinBoardToggle(bool on) {
    controls.FSBoard_Object->SetActive(on);
    boards.FSTopBar->SetActive(on);
    boards.FSWinningsBoard->SetActive(on);
    // Only opening resets the board; closing leaves its texts as they are, out of sight.
    if (!on) return;
    LightDiamonds(0, 1);
    boards.FSTotalWinnnings_Text->SetText("0");
}

Routine VaultSlot::DiamondStep() {
    std::optional<Cell> first;
    // Searches reel by reel from row 0 and stops at the first diamond, so one flies however many
    // landed. The matrix is indexed by row first, unlike the overlay lists.
    for (int reel = 0; reel < reels->Options().reels && !first; ++reel)
        for (int row = 0; row < reels->Options().rows && !first; ++row)
            if (result.matrix.at(row).at(reel) == diamond) first = Cell{row, reel};
    // Only a diamond that flies lights the bar; a count that changed without one on the reels is kept unseen.
    if (first) co_await DiamondAnimation(*first, vault.diamondCount, vault.diamondMultiplier);
    // Only the part above the stored amount is shown: with 10 stored and 25 won, ShowWin gets 15.
    // A lower amount shows nothing but is stored all the same.
    const double gained = result.winAmount - FSpayout;
    if (FSpayout != result.winAmount && gained > 0) ShowWin(gained);
    FSpayout = result.winAmount;
    freeSpinMultiplier = vault.diamondMultiplier;
    diamondCount = vault.diamondCount;
}

Routine VaultSlot::DiamondAnimation(Cell from, int count, int multiplier) {
    Node& flying = *boards.DiamondImageAnimation;
    // Read before the node moves: it is both the stop halfway and the resting place restored at
    // the end, where the next flight reads it again.
    const Vec2 middle = flying.WorldPosition();
    flying.SetWorldPosition(reels->At(from).GetNode().WorldPosition());
    flying.SetScale(1);
    flying.SetActive(true);
    audio->Play("diamond");
    ImageAnimation& frames = flying.Require<ImageAnimation>();
    frames.StartAnimation();
    co_await Tweens::MoveWorld(flying, middle, 1);
    co_await Wait(0.2f);
    // Not awaited, so the diamond shrinks during the same second in which it travels to the bar.
    Tweens::Scale(flying, 0, 1);
    co_await Tweens::MoveWorld(flying, boards.DummyDiamondDestination_Transform->WorldPosition(), 1);
    frames.StopAnimation();
    flying.SetScale(0);
    flying.SetWorldPosition(middle);
    flying.SetActive(false);
    // Comes last, so that the icon and the multiplier change as the diamond arrives.
    LightDiamonds(count, multiplier);
}

void VaultSlot::LightDiamonds(int count, int multiplier) {
    for (std::size_t index = 0; index < boards.TopDiamondImages.size(); ++index)
        boards.TopDiamondImages[index]->SetActive(int(index) < count);
    boards.multiplierNo_Text->SetText(std::to_string(multiplier));
}

} // namespace Platform::Games::SL_QOJE
