/*
 * Three reels spin and land on the server's middle row, with made-up rows above and below it. No
 * long strip scrolls: a reel slides down one cell, CycleReel shifts its symbols by one image, and
 * the reel jumps back to 0, which looks like steady motion. StartSpin runs a ReelCycle for each
 * reel; StopSpin waits for their step counts, hands each reel to a LandReel and waits until
 * stoppedReels reaches three. reelBufferSymbols holds what the images show, currentResult the
 * server's cells, and visibleResult the board that a cancelled spin falls back to.
 */
#include "UltraSlotView.h"

#include "LandingSteps.h"
#include "SlotView.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr float cellSize = 200;
/// The step of the artwork that the bounce distances are given in.
constexpr float designSymbolStep = 421;

} // namespace

std::string UltraWheelSprite(int wheelIndex) {
    switch (wheelIndex) {
    case 1: return "ultra/green";
    case 2: return "ultra/blue";
    case 3: return "ultra/red";
    default: return "";
    }
}

UltraSlotView::UltraSlotView(Node& board) : symbolStep(cellSize) {
    Panel(board, "Frame", {.size = {3 * cellSize + 60, 3 * cellSize + 60}, .sprite = "ultra-frame"});
    Node& window = Group(board, "UltraWindow", {.size = {3 * cellSize, 3 * cellSize}});
    window.Add<RectMask>();
    for (int reel = 0; reel < 3; ++reel) {
        Node& strip = window.AddChild(fmt::format("UltraReel{}", reel), {.at = {(float(reel) - 1) * cellSize, 0}});
        reels[reel] = strip;
        for (int image = 0; image < imagesPerReel; ++image) {
            // The three rows keep the names of their cells; the two spare images are named for where they wait.
            const std::string name = image == 0                   ? fmt::format("UltraCell{}_above", reel)
                                     : image == imagesPerReel - 1 ? fmt::format("UltraCell{}_below", reel)
                                                                  : fmt::format("UltraCell{}_{}", reel, image - 1);
            // The images stand at y 400, 200, 0, -200 and -400, and the window shows -300 to 300.
            // At rest image 0 is therefore masked, and it slides into view as the strip moves
            // down.
            images[reel][image] = Picture(strip, name,
                                          {.at = {0, (2 - float(image)) * cellSize},
                                           .size = {cellSize * 0.9f, cellSize * 0.9f},
                                           .sprite = "symbol/0"});
        }
    }
    // The overlays hang on the board and not in the window, so the mask does not clip them.
    for (int reel = 0; reel < 3; ++reel) {
        Image& overlay = Picture(board, fmt::format("UltraWin{}", reel),
                                 {.at = {(float(reel) - 1) * cellSize, 0}, .size = {cellSize * 0.9f, cellSize * 0.9f}});
        overlay.GetNode().SetActive(false);
        overlays[reel] = overlay;
    }
}

float UltraSlotView::CycleDuration() const {
    const float multiplier =
        std::clamp(activeSpinSpeed == SpinSpeed::Normal ? normalSpeedMultiplier : fastSpeedMultiplier, 0.25f, 2.0f);
    return std::max(spinCycleDuration, 0.01f) / multiplier;
}

// Three of the six default strip entries are 0, so about half of the passing images are blank.
int UltraSlotView::RandomSpinSymbol() const {
    if (spinStrip.empty()) return 0;
    return std::max(0, spinStrip[Random::Range(0, int(spinStrip.size()))]);
}

void UltraSlotView::RenderReel(int reel, bool stopped) {
    for (int image = 0; image < imagesPerReel; ++image) {
        Image& cell = *images[reel][image];
        const std::string sprite = UltraWheelSprite(reelBufferSymbols[reel][image]);
        const bool hidden = stopped && (image == 0 || image == imagesPerReel - 1);
        // A symbol without a sprite switches its image off; the image keeps its old sprite until a
        // coloured symbol comes round.
        cell.GetNode().SetActive(!sprite.empty() && !hidden);
        if (!sprite.empty()) cell.SetSprite(sprite);
    }
}

void UltraSlotView::CycleReel(int reel, std::optional<int> forced) {
    std::array<int, imagesPerReel>& buffer = reelBufferSymbols[reel];
    // Runs from the bottom up, so that each symbol is copied before the one above overwrites it.
    for (int image = imagesPerReel - 1; image > 0; --image) buffer[image] = buffer[image - 1];
    buffer[0] = forced ? std::max(0, *forced) : RandomSpinSymbol();
    RenderReel(reel, false);
}

void UltraSlotView::FillReelAroundResult(int reel) {
    std::array<int, imagesPerReel>& buffer = reelBufferSymbols[reel];
    for (int& id : buffer) id = RandomSpinSymbol();
    // Reel 1 takes cells 1, 4 and 7 into images 1, 2 and 3; images 0 and 4 keep their random
    // symbols.
    for (int row = 0; row < 3; ++row) buffer[row + 1] = visibleResult[reel + row * 3];
}

// reelRoutines holds only the ReelCycle handles. A landing in progress is ended by
// StopAllRoutines, which ShowInitialResult and CancelSpin call first.
void UltraSlotView::KillReels() {
    for (int reel = 0; reel < 3; ++reel) {
        reelRoutines[reel].Stop();
        Tweens::Kill(*reels[reel]);
        reels[reel]->SetY(0);
    }
}

void UltraSlotView::ShowInitialResult() {
    StopAllRoutines();
    KillReels();
    isSpinning = isStopping = false;
    // currentResult takes the configured board too, so until a spin lands WinningTargets goes by
    // its middle row, 2, 3, 1 by default.
    for (std::size_t cell = 0; cell < initialResult.size(); ++cell)
        currentResult[cell] = visibleResult[cell] = std::max(0, initialResult[cell]);
    for (int reel = 0; reel < 3; ++reel) {
        FillReelAroundResult(reel);
        RenderReel(reel, true);
    }
    for (const Ref<Image>& overlay : overlays) overlay->GetNode().SetActive(false);
}

std::array<int, 9> UltraSlotView::CreateVisualResult(const std::array<int, 3>& middle) {
    std::array<int, 9> board{};
    for (int column = 0; column < 3; ++column) board[3 + column] = std::max(0, middle[column]);
    std::array<int, 6> fillers{0, 1, 2, 6, 7, 8};
    // Shuffles the six outer cells, so that the empties, which go to the first places of the list,
    // fall anywhere above or below the middle row.
    for (int k = 5; k > 0; --k) std::swap(fillers[k], fillers[Random::Range(0, k + 1)]);
    const int empties = Random::Range(1, 3);
    for (int at = 0; at < 6; ++at) board[fillers[at]] = at < empties ? 0 : Random::Range(1, 4);
    // Only the outer rows are checked; the middle row is the server's and may well show three
    // alike.
    for (const int first : {0, 6}) {
        const int colour = board[first];
        if (colour == 0 || board[first + 1] != colour || board[first + 2] != colour) continue;
        // Adding 1 or 2 around the ring of three colours never gives the same colour or an empty
        // cell: 3 becomes (3 + 1 - 1) % 3 + 1 = 1 or (3 + 2 - 1) % 3 + 1 = 2.
        board[first + Random::Range(0, 3)] = (colour + Random::Range(1, 3) - 1) % 3 + 1;
    }
    return board;
}

void UltraSlotView::StartSpin(SpinSpeed speed) {
    if (isSpinning) return;
    KillReels();
    for (const Ref<Image>& overlay : overlays) overlay->GetNode().SetActive(false);
    activeSpinSpeed = speed;
    isSpinning = true;
    isStopping = false;
    for (int reel = 0; reel < 3; ++reel) {
        // StopSpin waits on these counts, so steps left over from the last spin must not satisfy
        // it.
        reelCycleCounts[reel] = 0;
        RenderReel(reel, false);
        reelRoutines[reel] = StartRoutine(ReelCycle(reel, float(reel) * reelStartStagger));
    }
}

Routine UltraSlotView::ReelCycle(int reel, float delay) {
    if (delay > 0) co_await WaitRealtime(delay);
    Node& strip = *reels[reel];
    while (isSpinning) {
        strip.SetY(0);
        co_await Tweens::MoveY(strip, -symbolStep, CycleDuration()).SetEase(Ease::Linear);
        // The shift and the jump back to 0 belong together, with no wait between them; a frame
        // drawn in between would show the symbols a cell too low.
        CycleReel(reel, std::nullopt);
        strip.SetY(0);
        ++reelCycleCounts[reel];
    }
}

Routine UltraSlotView::StopSpin(const UltraBonus& bonus, bool quick) {
    // The bonus is read in full here, before the first wait, and not again afterwards.
    std::array<int, 3> middle{};
    for (int column = 0; column < 3; ++column)
        middle[column] = bonus.reels[column].isActive ? std::max(0, bonus.reels[column].assignedWheelIndex) : 0;
    std::array<int, 9> server{};
    for (int column = 0; column < 3; ++column) server[3 + column] = middle[column];
    const std::array<int, 9> visual = CreateVisualResult(middle);
    if (!isSpinning) {
        // Nothing turns: the board shows at once.
        KillReels();
        currentResult = server;
        visibleResult = visual;
        for (int reel = 0; reel < 3; ++reel) {
            FillReelAroundResult(reel);
            RenderReel(reel, true);
        }
        co_return;
    }
    if (isStopping) {
        Log::Warning("[UltraSlotView] A stop is already in progress.");
        co_return;
    }
    isStopping = true;
    // The slowest reel decides: reel 2 starts 0.16 s late by default, so three steps of 0.12 s
    // hold the stop back until about 0.52 s after the start.
    co_await WaitUntil([this] {
        return std::ranges::all_of(reelCycleCounts, [this](int count) { return count >= minimumCyclesBeforeStop; });
    });
    const float stagger = quick ? quickStopStagger : reelStopStagger;
    // Reset before any landing starts, since each LandReel adds one when it is done.
    stoppedReels = 0;
    for (int reel = 0; reel < 3; ++reel)
        StartRoutine(LandReel(reel, {visual[reel], visual[reel + 3], visual[reel + 6]}, float(reel) * stagger, quick));
    co_await WaitUntil([this] { return stoppedReels >= 3; });
    // Stored only once all three reels have landed, so a spin cancelled before that shows the
    // previous board again.
    currentResult = server;
    visibleResult = visual;
    isSpinning = isStopping = false;
}

Routine UltraSlotView::LandReel(int reel, std::array<int, 3> target, float delay, bool quick) {
    Node& strip = *reels[reel];
    // It keeps turning meanwhile.
    if (delay > 0) co_await Wait(delay);
    // Only this routine moves the reel from here on.
    reelRoutines[reel].Stop();
    const float time = CycleDuration();
    // A quick stop shrinks the bounce and its return. By default the bounce is 12 * 200 / 421 =
    // 5.7 units and returns in 0.16 s; a quick one is 4.0 units in 0.112 s. The final step takes
    // 0.12 * 3 = 0.36 s, or 0.18 s when quick.
    const float pace = quick ? 0.7f : 1;
    // The column comes in from the top, bottom row first, in three steps.
    co_await LandInSteps(
        strip, {target.begin(), target.end()},
        {.step = symbolStep,
         .time = time,
         .steps = 3,
         .bounce = std::max(stopBounceDistance, 0.0f) * symbolStep / designSymbolStep * pace,
         .finalTime = quick ? std::max(quickStopDuration, 0.01f) : time * std::max(finalStopDurationMultiplier, 2.0f),
         .returnTime = std::max(stopBounceReturnDuration * pace, 0.01f)},
        [this, reel](std::optional<int> symbol) { CycleReel(reel, symbol); });
    RenderReel(reel, true);
    // Comes last, because the third count lets StopSpin finish and clear isSpinning.
    ++stoppedReels;
}

void UltraSlotView::CancelSpin() {
    StopAllRoutines();
    KillReels();
    isSpinning = isStopping = false;
    for (int reel = 0; reel < 3; ++reel) {
        FillReelAroundResult(reel);
        RenderReel(reel, true);
    }
}

std::vector<UltraWinningSymbolAnimationTarget> UltraSlotView::WinningTargets() const {
    std::vector<UltraWinningSymbolAnimationTarget> targets;
    // The images are still moving and currentResult is still that of the earlier board.
    if (isSpinning) return targets;
    for (int reel = 0; reel < 3; ++reel)
        if (const int id = currentResult[reel + 3]; id != 0) targets.push_back({id, images[reel][2], overlays[reel]});
    return targets;
}

} // namespace Platform::Games::SL_VUNO
