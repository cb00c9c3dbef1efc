/*
 * Builds three tall reels and a multiplier column, and keeps symbol ids and multiplier ids on
 * their own strips. A blank has no picture: PopulateSlotMatrix gives its cell some symbol's icon
 * but keeps the blank id, and RestFor reads that id to stop the reel half a cell off, with the pay
 * line in the gap.
 */
#include "SlotController.h"

namespace Platform::Games::SL_GAVO {

// The index of the strip that Build adds last. The order of the addReel calls must agree with it.
constexpr int multiplierReel = 3;
constexpr float bigPitch = 300;
constexpr float BigSpinRestY = 150;
/// Half a cell on, so that the line runs through the gap between two symbols.
constexpr float BigSpinBlankRestY = BigSpinRestY - bigPitch / 2;

/// Darkens both ends of a strip, which makes it look round.
static void ShadeEnds(Node& parent, const StripOptions& strip) {
    // Each shade is 28% of the window high and centred 36% from the middle, so it runs from 22%
    // out to the window's edge at 50%.
    for (const float side : {-1.0f, 1.0f})
        Panel(parent, "Shade",
              {.at = strip.at + Vec2(0, side * strip.window.y * 0.36f),
               .size = {strip.window.x, strip.window.y * 0.28f},
               .fill = Gradient::Linear(Rgb(0x04182a, 0), Rgb(0x04182a, 0.8f), side * 90)});
}

SlotController& SlotController::Build(const Cabinet& cabinet) {
    Node& board = cabinet.board->AddChild("Reels");
    SlotController& reels = board.Add<SlotController>(
        *cabinet.state, *cabinet.audio,
        ReelOptions{.startSound = "reelspin", .quickStopSound = QuickStopSound::Once, .quickStopCutsStagger = false});
    const auto addReel = [&](const StripOptions& strip, float symbolSize) {
        // Added from back to front: the drum, the symbols on it, and the shade over both.
        Panel(board, "Drum", {.at = strip.at, .size = strip.window, .fill = Rgb(0xf4f7fb)});
        reels.AddStrip(board, strip, [&](Node& node) -> SlotCell& {
            return node.Add<SlotCell>(Picture(node, "Icon", {.size = Vec2(symbolSize)}));
        });
        ShadeEnds(board, strip);
    };
    for (const float x : {-292.0f, 0.0f, 292.0f})
        addReel(
            {.at = reelsAt + Vec2(x, 0), .window = {286, 676}, .pitch = bigPitch, .motion = {.RestY = BigSpinRestY}},
            236);
    addReel({.at = multiplierAt, .window = multiplierFrameSize - 64.0f, .pitch = 210}, 190);

    for (const auto& [at, width] : {std::pair{reelsAt, reelsFrameSize.x}, {multiplierAt, multiplierFrameSize.x}})
        Panel(board, "PayLine", {.at = at, .size = {width - 60, 5}, .fill = Rgb(0xe11d48, 0.6f)});
    Picture(board, "Frame", {.at = reelsAt, .size = reelsFrameSize, .sprite = "frame"});
    Picture(board, "MultiplierFrame", {.at = multiplierAt, .size = multiplierFrameSize, .sprite = "multiplier-frame"});
    Title(board, "MultiplierCaption",
          {.at = multiplierAt + Vec2(0, 300), .size = {300, 60}, .text = "MULTIPLIER", .fontSize = 48});
    return reels;
}

int SlotController::RandomId(int reel) const {
    // The upper bound is excluded, so the reels draw 1 to 7, never the blank, and the column draws
    // 8 to symbolCount - 1.
    return reel < multiplierReel ? Random::Range(1, firstMultiplierId) : Random::Range(firstMultiplierId, symbolCount);
}

float SlotController::RestFor(int reel) const {
    // Row 1 is the one on the pay line. With a blank there the reel rests at 150 - 300 / 2 = 0
    // instead of 150.
    const bool landOnBlank = reel != multiplierReel && At({1, reel})->id == blankId;
    return landOnBlank ? BigSpinBlankRestY : Controller::SlotController::RestFor(reel);
}

Routine SlotController::StartSpin() {
    // The column's cells get new icons before the base sets the strips in motion.
    for (const Ref<SlotCell>& cell : strips[multiplierReel]->allImages) cell->SetIcon(RandomId(multiplierReel));
    return Controller::SlotController::StartSpin();
}

void SlotController::PopulateSlotMatrix(const Matrix& matrix) {
    Controller::SlotController::PopulateSlotMatrix(matrix);
    // A blank is the gap between two cells, so its own cell shows any symbol.
    for (const Ref<Strip>& strip : strips)
        for (const Ref<SlotCell>& cell : strip->slotImages) {
            if (cell->id != blankId) continue;
            cell->SetIcon(RandomId(0));
            // Written again after SetIcon, because RestFor must still find the blank when the reel
            // comes to rest.
            cell->id = blankId;
        }
}

} // namespace Platform::Games::SL_GAVO
