/*
 * Runs the reels of a spin: StartSpin sets the strips moving, Check and PopulateSlotMatrix take
 * the result, and LandReels stops them in order. Check belongs before PopulateSlotMatrix, which
 * uses the cells it finds without a test. A quick stop arrives through the shared state's
 * immediateStop, which both routines read anew for each reel.
 */
#include "kit/slot_controller/SlotController.h"

#include "kit/session/Answer.h"

namespace Kit::Controller {

// Symbols are counted once, here, so their sprites must be available by now. Valid ids run from 0
// to symbolCount - 1.
SlotController::SlotController(SpinState& state, AudioController& audio, ReelOptions options)
    : state(state), audio(audio), options(std::move(options)), symbolCount(int(Assets::GetSprites("symbol").size())) {}

Strip& SlotController::AddStrip(Node& parent, const StripOptions& strip, const Strip::CellBuilder& buildCell) {
    return *strips.emplace_back(Strip::Build(parent, fmt::format("Reel{}", strips.size()), strip, buildCell));
}

SlotCell* SlotController::Find(Cell cell) const {
    if (cell.col < 0 || cell.col >= ReelCount()) return nullptr;
    const auto& rows = strips[cell.col]->slotImages;
    return cell.row >= 0 && cell.row < std::ssize(rows) ? rows[cell.row].Get() : nullptr;
}

int SlotController::RandomId(int) const { return Random::Range(0, symbolCount - 1); }

// With ignoreResultMatrix the cells in slotImages keep their symbols and only the strip's other
// cells change.
void SlotController::ShuffleMatrix(bool ignoreResultMatrix) {
    for (int reel = 0; reel < ReelCount(); ++reel)
        for (const Ref<SlotCell>& cell : strips[reel]->allImages)
            if (!ignoreResultMatrix || std::ranges::count(strips[reel]->slotImages, cell) == 0)
                cell->SetIcon(RandomId(reel));
}

Routine SlotController::StartSpin() {
    audio->Play(options.startSound);
    std::vector<Tween> starts;
    for (const Ref<Strip>& strip : strips) {
        for (const Ref<SlotCell>& cell : strip->allImages) cell->Reset();
        starts.push_back(strip->InitializeTweening(state->turboMode ? options.turboPace : 1));
        if (options.startStagger > 0 && !state->immediateStop && strip != strips.back())
            co_await WaitUntil([this] { return state->immediateStop; }, options.startStagger);
    }
    // The starts overlap; waiting only here lets each strip set off without waiting for the one
    // before to finish.
    for (const Tween& start : starts) co_await start;
}

void SlotController::Check(const Matrix& matrix) const {
    Expect(matrix.size() == strips.at(0)->slotImages.size(), "a matrix with the board's rows");
    for (const std::vector<int>& row : matrix) {
        Expect(row.size() == strips.size(), "a symbol for each reel");
        for (const int id : row) Expect(id >= 0 && id < symbolCount, "known symbols");
    }
}

void SlotController::PopulateSlotMatrix(const Matrix& matrix) {
    for (int row = 0; row < std::ssize(matrix); ++row)
        for (int col = 0; col < ReelCount(); ++col) At({row, col})->SetIcon(matrix[row].at(col));
}

Routine SlotController::LandReels(int count) {
    bool quickStopSeen = false;
    for (int reel = 0; reel < count; ++reel) {
        strips[reel]->StopTweening(RestFor(reel));
        if (state->immediateStop) {
            const bool isFirst = !std::exchange(quickStopSeen, true);
            // If the quick stop comes after reel 0 has landed normally, Once still sounds at the
            // next reel, while FirstReel stays silent.
            if ((options.quickStopSound == QuickStopSound::FirstReel && reel == 0) ||
                (options.quickStopSound == QuickStopSound::Once && isFirst))
                audio->Play(options.landingSound);
            continue;
        }
        audio->Play(options.landingSound);
        // Without quickStopCutsStagger this pause runs its full length, and the quick stop takes
        // effect from the next reel.
        co_await WaitUntil([this] { return options.quickStopCutsStagger && state->immediateStop; },
                           state->turboMode ? options.turboStagger : options.stagger, TimeBase::Real);
    }
    // Stopping only begins a landing, so the routine ends when the last of these motions has.
    for (int reel = 0; reel < count; ++reel) co_await strips[reel]->Motion();
}

} // namespace Kit::Controller
