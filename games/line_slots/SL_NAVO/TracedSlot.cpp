#include "TracedSlot.h"

namespace Platform::Games::SL_NAVO {
namespace {

SlotOptions Rules(int symbols) {
    return {.Lines = 9,
            // A later init's line table gives the cells that a win lights; its lines are traced from its positions.
            .laterInitLines = LaterInitLines::WinCells,
            // The first init draws the start symbols anew from all the symbols' but the last.
            .startSymbolsDrawnFrom = symbols - 1,
            .payload = SpinPayload::SentDeta,
            .spinSound = SpinSound::AtWins,
            .debitSeconds = 0,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // The round settles on its answer's balance, over one pushed since.
            .settlesOnAnswerBalance = true,
            // A round that fails has no answer of its own: it ends on the player's latest balance.
            .failedRoundTakesServerBalance = true,
            .hold = {.hurried = 0.1f, .hurriesStops = true},
            // Stopping auto spin clicks on every call, also when it is off.
            .refusalStopClicks = true,
            .spinLog = "{}"};
}

/// The rows of positions that read as "row,reel".
std::vector<int> ExtractFirstNumbers(const std::vector<Json>& positions) {
    std::vector<int> rows;
    for (const Json& position : positions) {
        const std::vector<std::string> parts = Split(position.AsString(), ",");
        if (const std::optional<int> row = ParseInt(parts[0]); row && parts.size() > 1) rows.push_back(*row);
    }
    return rows;
}

Color LightTint() {
    const auto channel = [] { return Random::Range(210.0f, 255.0f) / 255; };
    return {channel(), channel(), channel(), 1};
}

} // namespace

TracedSlot::TracedSlot(const Cabinet& cabinet, PayBoard& board)
    : SlotBehaviour(cabinet, Rules(cabinet.reels->Shape().symbols)), board(board) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
}

void TracedSlot::Bets::ReadFeatures(const Json& init) {
    const Features read = Required<Features>(init, "features");
    Expect(read.anyPayout.has_value(), "anyPayout");
    slot.payouts = Required<std::vector<SymbolPayout>>(init["uiData"]["paylines"], "symbols");
    slot.initFeatures = read;
}

SpinResult TracedSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.jackpot = {Required<Features>(message, "features").isJackpot, read.winAmount};
    if (read.winAmount <= 0) return read;
    for (const LineWin& win : Required<std::vector<LineWin>>(message["payload"], "lineWins"))
        read.wins.push_back({win.lineIndex, {win.positions.begin(), win.positions.end()}});
    return read;
}

Routine TracedSlot::Tail() {
    winLines->CheckPayoutLineBackend();
    Settle();
    co_await awards->ShowJackpot();
    if (IsAutoSpin()) co_await Wait(1);
}

void TracedSlot::Lines::CheckPayoutLineBackend() {
    if (slot.result.wins.empty()) return slot.audio->StopWLAaudio();
    slot.audio->PlayWLAudio("win");
    slot.board->ShowLights(true);
    slot.LinesAnimDone = false;
    for (const Win& win : slot.result.wins) {
        Polyline& line = slot.PayCalculator->AddLine("Trace", LightTint());
        slot.linePath.push_back(slot.StartRoutine(slot.linePathTrace(ExtractFirstNumbers(win.positions), line)));
    }
    slot.linePath.push_back(slot.StartRoutine(slot.AnimateWhenTraced()));
}

// The first trace that ends releases the symbols of all lines.
Routine TracedSlot::AnimateWhenTraced() {
    co_await WaitUntil([this] { return LinesAnimDone; });
    for (const Win& win : result.wins) winLines->AnimateWin(win);
    WinningsAnim(true);
}

Routine TracedSlot::linePathTrace(std::vector<int> rows, Ref<Polyline> line) {
    const float pathTraceSpeed = IsTurboOn ? 20 : 13;
    for (int reel = 0; reel < std::ssize(rows) && reels->Has({rows[reel], reel}); ++reel) {
        const Vec2 target = reels->CentreOf({rows[reel], reel});
        line->points.push_back(reel == 0 ? target : line->points.back());
        while (glm::distance(line->points.back(), target) > 0.1f) {
            line->points.back() = Lerp(line->points.back(), target, Clamp01(pathTraceSpeed * Clock::DeltaTime()));
            co_await NextFrame();
        }
    }
    LinesAnimDone = true;
}

void TracedSlot::Lines::ClearWins() {
    for (const RoutineHandle& routine : std::exchange(slot.linePath, {})) routine.Stop();
    slot.board->ShowLights(false);
    LinesOf::ClearWins();
}

} // namespace Platform::Games::SL_NAVO
