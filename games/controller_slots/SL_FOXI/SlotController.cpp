/*
 * Builds the reels and runs a spin from its start through landing to the win animations.
 * PopulateSlotMatrix marks that a result has come, and StopSpin uses that mark to start the
 * free-spin symbols' chain and, if the first two reels call for it, the teaser. Line wins wait for
 * that chain before they play. StartSpin ends whatever the last spin left running, so
 * presentations may be started without anyone awaiting them.
 */
#include "SlotController.h"

#include "kit/slot_controller/Hud.h"

namespace Platform::Games::SL_FOXI {

constexpr Vec2 reelWindow{320, 720};
constexpr float reelSpacing = 324;
constexpr float triggeredDiamondBump = 100;

SlotController& SlotController::Build(const Cabinet& cabinet) {
    Node& board = cabinet.board->AddChild("Reels");
    SlotController& reels = board.Add<SlotController>(*cabinet.state, *cabinet.audio);
    Picture(board, "Frame", {.size = {1044, 792}, .sprite = "frame"});
    Node& strips = board.AddChild("Strips");
    reels.darkOverlay = Panel(board, "Dimmer", {.size = {972, 720}, .fill = Rgb(0, 0.6f), .radius = 12});
    reels.SetDarkOverlay(false);

    Shape glowing = PlateShape(18);
    glowing.fill = Gradient::Vertical(Rgb(0x7a1d6b), Rgb(0x2c0a3e));
    glowing.borderWidth = 8;
    glowing.shadow = {Rgb(0xffc83d), 44};
    reels.extraColumn =
        Panel(board, "ExtraColumn", {.at = {reelSpacing, 0}, .size = reelWindow + 16.0f, .style = glowing});
    // This has to be set before any strip is built, because buildCell dereferences it for each
    // cell.
    reels.animationOverlayParent = board.AddChild("Lifted");

    const auto buildCell = [&](Node& node) -> SlotCell& {
        return SlotIconView::Build(node, *reels.animationOverlayParent);
    };
    for (const float x : {-reelSpacing, 0.0f, reelSpacing})
        reels.AddStrip(strips, {.at = {x, 0}, .window = reelWindow}, buildCell);
    // Built apart from the three strips, in a column that stands at the third reel's place.
    reels.extraColumnReel = Strip::Build(*reels.extraColumn, "Extra", {.window = reelWindow}, buildCell);
    reels.HideExtraColumn();
    reels.winLines = board.Add<WinLines>();
    return reels;
}

// A plain function that returns the base routine, so the clearing is done at the call, and
// StopAllRoutines can't stop the spin it is about to return.
Routine SlotController::StartSpin() {
    StopAllRoutines();
    winLines->StopWinLoop();
    HideExtraColumn();
    holdsResult = false;
    return Controller::SlotController::StartSpin();
}

void SlotController::PopulateSlotMatrix(const Matrix& matrix) {
    Controller::SlotController::PopulateSlotMatrix(matrix);
    holdsResult = true;
}

// Without a result there is neither chain nor teaser. With free-spin symbols on the first two
// reels, one reel fewer is landed here and the teaser is awaited as well. The chain runs beside
// the landing and isn't awaited here.
Routine SlotController::StopSpin() {
    const bool teases = holdsResult && FreeSpinIconOf(*strips[0]) && FreeSpinIconOf(*strips[1]);
    if (holdsResult) scatterChain = StartRoutine(FreeSpinSymbolChain());
    const RoutineHandle teaser = teases ? StartRoutine(PlayExtraColumnTeaser()) : RoutineHandle();
    co_await LandReels(teases ? ReelCount() - 1 : ReelCount());
    co_await teaser;
    co_await NextFrame();
}

SlotIconView* SlotController::ViewAt(const std::string& position) const {
    const std::optional<Cell> cell = TryParsePosition(position);
    return cell ? At<SlotIconView>(*cell) : nullptr;
}

Routine SlotController::AnimateLineWins(std::vector<LineWin> lineWins, bool waits) {
    std::vector<WinLine> lines;
    for (const LineWin& won : lineWins) {
        WinLine& line = lines.emplace_back(WinLine{.amount = won.winAmount});
        for (std::size_t index = 0; index < won.positions.size(); ++index) {
            SlotIconView* view = ViewAt(won.positions[index]);
            if (!view) continue;
            line.cells.emplace_back(view);
            // The amount goes on the middle position, index 1 of 3, unless that is a wild; then
            // the line has no amount cell. The index counts positions rather than cells, so a
            // skipped position doesn't shift the middle.
            if (index == won.positions.size() / 2 && view->id != WildId) line.amountCell = view;
        }
        line.resetCells = line.cells;
    }
    winLines->SetLines(std::move(lines));
    if (!waits) {
        StartRoutine(WinPresentation());
        co_return;
    }
    co_await scatterChain;
    co_await winLines->PlaySyncedPass();
    // In auto play and free spins the loop is left out after an awaited pass. WinPresentation,
    // used when nobody waits, starts it regardless.
    if (!state->isAutoSpin && !state->isFreeSpin) WinLoopAfterSync();
}

Routine SlotController::WinPresentation() {
    co_await scatterChain;
    co_await winLines->PlaySyncedPass();
    WinLoopAfterSync();
}

void SlotController::WinLoopAfterSync() {
    SetDarkOverlay(!winLines->IsSingleLine());
    winLines->StartLoop();
}

// The diamonds loop until their cells are reset. Positions that name no cell are passed over.
void SlotController::StartDiamondTriggered(const std::vector<std::string>& positions) {
    audio->Play("diamond");
    for (const std::string& position : positions)
        if (SlotIconView* view = ViewAt(position))
            view->LoopLifted(Frames::Named("diamond-triggered"), triggeredDiamondBump);
}

// All the diamonds start before the first is awaited, so they play together and the cycle lasts as
// long as the longest. The positions are taken by value because the routine can outlive the
// caller's list.
Routine SlotController::PlayDiamondTriggeredCycle(std::vector<std::string> positions) {
    audio->Play("diamond");
    std::vector<RoutineHandle> playing;
    for (const std::string& position : positions)
        if (SlotIconView* view = ViewAt(position))
            playing.push_back(StartRoutine(view->PlayLifted(Frames::Named("diamond-triggered"), triggeredDiamondBump)));
    for (const RoutineHandle& diamond : playing) co_await diamond;
}

void SlotController::PlayDiamondIdle(const std::string& position) {
    if (SlotIconView* view = ViewAt(position)) StartRoutine(view->PlayLifted(Frames::Named("diamond-idle")));
}

} // namespace Platform::Games::SL_FOXI
