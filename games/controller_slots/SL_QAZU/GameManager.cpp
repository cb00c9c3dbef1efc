/*
 * Plays a round from the server's answer: ReadResult stores it, LandReels waits for the symbols to
 * stop, OnSpinEnd2 plays the cascades one after another and then the win popup, and AfterSpin
 * starts or extends free plays. FreeSpinRoutine runs further rounds through the same steps and
 * counts them down in freeSpinCount, which AfterSpin may replace between two rounds. The pay lines
 * are built hidden from the server's table and then switched on and off, so a winning's line
 * number must fit that table's order.
 */
#include "GameManager.h"

#include "engine/base/Multiples.h"
#include "kit/widgets/LineConnector.h"

namespace Platform::Games::SL_QAZU {

// Used modulo its length, so a table of more than ten lines repeats the colours: index 11 gives 11
// % 10 = 1, the second colour.
constexpr std::array lineColors{0x22d3ee, 0xf472b6, 0xa3e635, 0xfacc15, 0xc084fc,
                                0xfb923c, 0x34d399, 0x60a5fa, 0xf87171, 0xe879f9};

Payline_controller& Payline_controller::Build(Node& board, const std::vector<std::vector<int>>& lines) {
    Node& layer = board.AddChild("Paylines");
    Payline_controller& self = layer.Add<Payline_controller>();
    self.layer = layer;
    self.SetLines(lines);
    return self;
}

// Replaces the whole set: the nodes of the former table are destroyed first, then one hidden node
// is built per line, so index i here is line i of the table.
void Payline_controller::SetLines(const std::vector<std::vector<int>>& lines) {
    for (const Ref<Node>& line : paylines) line->Destroy();
    paylines.clear();
    for (int index = 0; index < std::ssize(lines); ++index) {
        Node& node = layer->AddChild(fmt::format("Line{}", index + 1));
        // Through the middle of each column's cell on the line, round at its ends and joints, each part reaching a
        // little past its points.
        UILineConnector& line = node.Add<UILineConnector>();
        // Column 2 lies at x = 0 and row 1 at y = 0. A line {0, 1, 2, 1, 0} starts at (-2 *
        // columnWidth, iconSize), dips to (0, -iconSize) and climbs again on the right.
        for (int col = 0; col < std::ssize(lines[index]); ++col)
            line.points.push_back({(float(col) - 2) * columnWidth, (1 - float(lines[index][col])) * iconSize});
        line.thickness = 10;
        line.lineColor = Rgb(lineColors[index % lineColors.size()]);
        line.roundCorners = line.roundEdges = line.overlapsEverywhere = true;
        line.overlapExtension = 0.4f;
        line.RebuildLine();
        node.SetActive(false);
        paylines.emplace_back(node);
    }
}

// Switches on a node that SetLines has built; the index counts from zero. An index outside the
// table shows nothing and gives white, so the caller still has a colour to highlight with.
Color Payline_controller::GeneratePayline(int index) {
    if (index < 0 || index >= std::ssize(paylines)) return Color::White;
    paylines[index]->SetActive(true);
    return Rgb(lineColors[index % lineColors.size()]);
}

void Payline_controller::DestroyPayline(int index) {
    if (index >= 0 && index < std::ssize(paylines)) paylines[index]->SetActive(false);
}

Slot_Manager::Slot_Manager(const Cabinet& cabinet, Reel_Controller& reels, UFO_controller& saucers,
                           Payline_controller& paylines, Interface& face)
    : Controller::GameManager(cabinet, reels,
                              {.displayTicks = 0,
                               .leastDisplayTicks = 0,
                               .turboStopsQuickly = false,
                               .autoAndFreeSpinsHideStop = true,
                               .autoSpinDelay = 1,
                               .betAsMoney = false,
                               .debitEndsAsNumber = true,
                               .debitSeconds = 0.4f,
                               .moneyDecimals = 3,
                               .takesLaterInit = false,
                               .requestsBeforeReels = true,
                               // Turbo stays at hand while the symbols fall: the next move takes its speed.
                               .spinLocksTurbo = false,
                               .stopPressHides = false}),
      reel_Controller(reels), uFO_Controller(saucers), payline_Controller(paylines), face(face) {
    bets = std::make_unique<Bets>(*this);
    hud.playerCurrentWinning->SetText(FormatFixed(0, 3));
}

void Slot_Manager::Start() {
    Controller::GameManager::Start();
    // Auto spin's stop makes no click: the spin under way ends as it would.
    hud.AutoSpinStop_Button->onClick.RemoveAll(this);
    hud.AutoSpinStop_Button->onClick.Add(this, [this] { autoSpins->Stop(); });
    uFO_Controller->StartUfoVerticalMove();
}

void Slot_Manager::BindSpinButtons() {
    SetButton(*hud.SlotStart_Button, [this] { ExecuteSpin(); }, "spin");
    // Auto spin has no count: it runs until it is stopped, the balance runs short or free plays are won. It makes no
    // click of its own; its first spin is heard.
    hud.AutoSpin_Button->onClick.Add(this, [this] {
        if (!state->isFreeSpin) autoSpins->Start(-1);
    });
}

// The lines are drawn from the same table that LineOf reads, which is what lets lineIndex - 1 pick
// the drawn line of a winning.
void Slot_Manager::InitGame(const Json& given) {
    features = ReadPart<InitFeatures>(given);
    payline_Controller->SetLines(init.gameData.lines);
}

// The paytable is given the bet per line, so it is written anew with the bet. During a spin the
// info line is left alone, since it then carries the round's own messages.
void Slot_Manager::Bets::Show() {
    Controller::Bets::Show();
    const InitData& init = manager.init;
    manager.face->InitUI(init.uiData.paylines.symbols, manager.features.freeSpin, LineBet());
    manager.face->SetLineCount(int(init.gameData.lines.size()));
    if (!manager.state->isSpinning) manager.ShowLinesAndBet();
}

void Slot_Manager::ShowLinesAndBet() const {
    face->SetSpinInfo(fmt::format("Total lines: {0} x Bet per line: {1} = Total bet: {2}", init.gameData.lines.size(),
                                  FormatNumber(bets->LineBet()), FormatNumber(bets->Total())));
}

// Keeps the whole answer in result for the routines that play it later, and hands back just the
// player and the matrix as numbers. The positions filled in here matter by their count, which is
// passed on when a line's icons are highlighted.
ResultData Slot_Manager::ReadResult(const Json& answer) {
    result = ReadMessage<SpinAnswer>(answer);
    for (Cascade& cascade : result.payload.cascades)
        for (Winning& winning : cascade.winnings) {
            winning.positions = Helper::ConvertSymbolToPos(winning.symbolsToEmit);
            Expect(LineOf(winning.lineIndex) != nullptr, "a pay line of the table");
        }
    return {.player = result.player, .matrix = Ack::ConvertStringListsToInt(result.matrix)};
}

// Line numbers in winnings count from one. With 20 lines, 20 gives the entry at index 19, while 0
// and 21 give null. The pointer leads into init's own table, so it must not be kept past a change
// of that table.
const std::vector<int>* Slot_Manager::LineOf(int lineIndex) const {
    const auto& lines = init.gameData.lines;
    return lineIndex >= 1 && lineIndex <= std::ssize(lines) ? &lines[lineIndex - 1] : nullptr;
}

void Slot_Manager::UpdatePlayerInfo(double win) {
    if (win >= 0) hud.playerCurrentWinning->SetText(FormatFixed(win, 3));
    shownBalance.ShowServerBalance();
}

void Slot_Manager::ResetWinAnimation() {
    face->SetSpinInfo("Good Luck");
    // Passing false here puts the lamps out even during free plays, when the real state would make
    // the call do nothing.
    face->SetFreeSpinCount(-1, false);
    // The tween loops without end and may stop at any size, so it is killed first and the scale is
    // set back to 1 after it.
    winHighlight.Kill();
    ResetWin();
    hud.playerCurrentWinning->SetText(FormatFixed(0, 3));
}

// Asks the reels what stands at each place now, so it must run before the cascade changes the
// symbols.
std::vector<Place> Slot_Manager::SeparateSymbols(const std::vector<Place>& places, bool wild) const {
    std::vector<Place> chosen;
    for (const Place place : places)
        if (reel_Controller->CheckIfWild(place) == wild) chosen.push_back(place);
    return chosen;
}

void Slot_Manager::ShowAllLinesAtOnce(const std::vector<Winning>& winnings) {
    for (const Winning& winning : winnings)
        if (const std::vector<int>* line = LineOf(winning.lineIndex))
            reel_Controller->HighlightIconByLine(*line, int(winning.positions.size()),
                                                 payline_Controller->GeneratePayline(winning.lineIndex - 1));
}

void Slot_Manager::RemoveAllLine(const std::vector<Winning>& winnings) {
    for (const Winning& winning : winnings)
        if (const std::vector<int>* line = LineOf(winning.lineIndex)) {
            reel_Controller->StopHighlightIcon(*line);
            payline_Controller->DestroyPayline(winning.lineIndex - 1);
        }
}

Routine Slot_Manager::LandReels() {
    co_await reel_Controller->StopSpin();
    // The stop button goes once the symbols are in; after a stop press they rest a moment more before the cascades.
    ShowStopButton(false);
    if (state->immediateStop) co_await Wait(0.5);
}

Routine Slot_Manager::OnSpinEnd2() {
    audio->Stop("spin");
    if (!hasResult) {
        // No round was played: the line goes back to what it reads between rounds.
        shownBalance.ShowServerBalance();
        ShowLinesAndBet();
        co_return;
    }
    const Payload& payload = result.payload;
    face->SetSpinInfo(state->isFreeSpin ? fmt::format("free spin left {0} ", freeSpinCount) : "");
    if (payload.totalWin > 0) winHighlight = HighLightWin();
    if (payload.cascadeCount >= 1) {
        audio->Play("win");
        for (int index = 0; index < std::ssize(payload.cascades); ++index)
            co_await PlayCascade(payload.cascades[index], index);
    }
    UpdatePlayerInfo(payload.totalWin);
    face->SetSpinInfo(payload.totalWin > 0 ? fmt::format("Total Winnings {0} !", FormatNumber(payload.totalWin))
                                           : "Better Luck Next Time");
    co_await ShowWinPopup(payload);
    UpdatePlayerInfo(payload.totalWin);
}

Tween Slot_Manager::HighLightWin() const {
    return Tweens::Scale(hud.playerCurrentWinning->GetNode(), 0.8f, 1).SetLoops(Tween::endless, Loop::Yoyo);
}

// Shows the winning lines, shoots the symbols, clears them and lets the new ones fall. A cell that
// two winnings share is listed twice in places, and a normal one then draws two shots.
Routine Slot_Manager::PlayCascade(const Cascade& cascade, int index) {
    std::vector<Place> places;
    for (const Winning& winning : cascade.winnings)
        for (const Place place : Helper::ConvertToCoordinates(winning.symbolsToEmit)) places.push_back(place);
    const std::vector<Place> wilds = SeparateSymbols(places, true);
    const std::vector<Place> normals = SeparateSymbols(places, false);

    UpdatePlayerInfo(cascade.currentCascadeWin);
    const std::string won = FormatNumber(cascade.currentCascadeWin);
    face->SetSpinInfo(state->isFreeSpin ? fmt::format("free spin left {0} You Won {1} ", freeSpinCount, won)
                                        : fmt::format("You Won {0} ", won));
    ShowAllLinesAtOnce(cascade.winnings);
    co_await Wait(0.7);
    RemoveAllLine(cascade.winnings);
    co_await Wait(0.1);
    // Outside free plays and auto spin the lines also come one at a time, lit for d + 0.2 seconds
    // and dark for as long. With d at 0.5, three lines add 3 * 2 * 0.7 = 4.2 seconds.
    const float d = reel_Controller->MinClearDuration();
    if (!state->isFreeSpin && !state->isAutoSpin)
        for (const Winning& winning : cascade.winnings) {
            const std::vector<int>* line = LineOf(winning.lineIndex);
            if (!line) continue;
            reel_Controller->HighlightIconByLine(*line, int(winning.positions.size()),
                                                 payline_Controller->GeneratePayline(winning.lineIndex - 1));
            co_await Wait(d + 0.2f);
            reel_Controller->StopHighlightIcon(*line);
            payline_Controller->DestroyPayline(winning.lineIndex - 1);
            co_await Wait(d + 0.2f);
        }

    if (!normals.empty()) {
        audio->Play("shoot");
        std::vector<std::array<int, 3>> shots;
        // The saucers are picked before any shot is fired: their lights run for 0.6 seconds first,
        // and the shot remembers which saucer it was.
        for (const Place place : normals) shots.push_back(uFO_Controller->uFoAnimation(place));
        co_await Wait(0.6);
        uFO_Controller->StopUfoAnimation();
        for (const std::array<int, 3>& shot : shots) {
            uFO_Controller->Shoot(shot);
            co_await Wait(0.05);
        }
        audio->Play("blast");
        // Beams go with the lasers: a cascade of wilds alone gets neither.
        audio->Play("pull");
        for (const Place place : wilds) uFO_Controller->Pull(place);
    }
    // The last laser left 0.05 seconds before this wait, so it has flown for shootSpeed - 0.05
    // when the symbols are handled, just short of its mark.
    co_await Wait(uFO_Controller->shootSpeed - 0.1f);
    reel_Controller->HanldleSymbols(normals);
    UpdatePlayerInfo(cascade.currentCascadeWin);
    reel_Controller->HandleWildSymbols(wilds);
    co_await Wait(1.0);
    // Shoot and Pull brought the saucers to rest, so their hover has to be started again here,
    // once the shots are over.
    uFO_Controller->StartUfoVerticalMove();
    reel_Controller->StopSymbolAnimation(places);
    uFO_Controller->ClearBeams();
    co_await Wait(0.2);
    co_await reel_Controller->ReArrangeMatrix(cascade.symbolsToFill);
    face->SetFreeSpinCount(index, state->isFreeSpin);
    co_await Wait(0.5);
}

// A jackpot goes before any multiple and shows its own amount. Otherwise the largest multiple
// reached decides: a win of 24 on a bet of 2 is 12 times the bet, so it misses 15, reaches 10 and
// gives type 1. Below five times there is no popup and no wait.
Routine Slot_Manager::ShowWinPopup(const Payload& payload) {
    const double bet = bets->Total();
    const double win = payload.totalWin;
    int type = -1;
    double amount = win;
    if (payload.isJackpot) {
        type = 3;
        amount = payload.jackpotWin;
    } else if (ReachesMultiple(win, 15, bet)) type = 2;
    else if (ReachesMultiple(win, 10, bet)) type = 1;
    else if (ReachesMultiple(win, 5, bet)) type = 0;
    if (type < 0) co_return;
    audio->Play(type >= 2 ? "megawin" : "bigwin");
    // Cleared before the call, not after it: ShowWinPopup can close at once and set the flag, and
    // clearing it then would leave the wait below without an end.
    face->checkPopUpCompletion = false;
    face->ShowWinPopup(type, amount);
    co_await WaitUntil([this] { return face->checkPopUpCompletion; });
    // The win's source falls silent with its popup, whichever of its clips it plays.
    for (const char* key : {"win", "bigwin", "megawin"}) audio->Stop(key);
}

// FreeSpinRoutine calls this again after its spins, so it also handles a further award. By then
// isFreeSpin is set, which keeps a second routine from starting inside the first.
Routine Slot_Manager::AfterSpin() {
    if (!hasResult || !result.payload.isFreeSpin) co_return;
    const bool entering = !state->isFreeSpin;
    // Noted before End is called, and not cleared here, so an award during free plays, with auto
    // spin already ended, does not lose the note.
    if (state->isAutoSpin) wasAutoSpinOn = true;
    if (state->isAutoSpin) autoSpins->End();
    freeSpinCount = std::max(0, result.payload.freeSpinCount);
    face->ShowFreeSpinPopup(freeSpinCount);
    co_await Wait(2);
    state->isFreeSpin = true;
    // An award during free plays replaces the count that the running routine plays down.
    if (entering) co_await FreeSpinRoutine();
    else face->SetFreeSpinUI();
}

Routine Slot_Manager::FreeSpinRoutine() {
    audio->Play("fp");
    face->SetFreeSpinUI();
    // A lost link ends the run where it stands; a free spin that the server refused was not played, and the run still
    // owes it.
    while (freeSpinCount > 0 && !session->IsLost()) {
        // Taken off before the spin, because the info line written during it tells how many are
        // left: with 10 awarded, the first spin reads 9.
        --freeSpinCount;
        co_await OneSpinFlow();
        if (spinRefused) ++freeSpinCount;
        co_await AfterSpin();
        if (session->IsLost()) break;
        co_await Wait(1);
    }
    state->isFreeSpin = false;
    freeSpinCount = 0;
    face->SetDefaultUI();
    if (std::exchange(wasAutoSpinOn, false)) {
        // Auto spin goes on once the spin that won the free plays has ended.
        StartRoutine([](Slot_Manager& self) -> Routine {
            // The manager comes in as a parameter and not as a capture: a capture would live in
            // the lambda object, which is gone when the suspended routine wakes.
            co_await WaitUntil([&self] { return self.IsIdle(); });
            self.autoSpins->Start(-1);
        }(*this));
    }
}

} // namespace Platform::Games::SL_QAZU
