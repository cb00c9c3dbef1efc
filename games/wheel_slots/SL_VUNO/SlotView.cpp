#include "SlotView.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr float anticipationHold = 1.2f;

} // namespace

bool SlotView::Anticipates(int column) const {
    const Matrix& matrix = DisplayMatrix();
    const auto countBefore = [&](int id) {
        int count = 0;
        for (int before = 0; before < column && before < int(matrix.size()); ++before)
            count += int(std::ranges::count(matrix[before], id));
        return count;
    };
    return countBefore(CloverHoardSymbolIds::ScatterWheel) == 2 || countBefore(CloverHoardSymbolIds::UltraWheel) == 2;
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    currentLanding = landing;
    co_await StripReels::Land(std::move(matrix), landing);
}

int SlotView::LeastCycles(int column) const {
    return currentLanding == Landing::Turbo ? 0 : StripReels::LeastCycles(column);
}

float SlotView::StopDelay(int column, Landing landing) const {
    float delay = StripReels::StopDelay(column, landing);
    if (landing != Landing::Normal) return delay;
    for (int reel = 0; reel <= column; ++reel)
        if (Anticipates(reel)) delay += anticipationHold;
    return delay;
}

Routine SlotView::StopSingleReel(int column, Landing landing) {
    if (landing == Landing::Normal && Anticipates(column)) {
        const float wait = StripReels::StopDelay(column, landing);
        StartRoutine([](float wait, Ref<GameAudio> audio) -> Routine {
            co_await Wait(wait);
            audio->Play("anticipation");
        }(wait, audio));
    }
    co_await StripReels::StopSingleReel(column, landing);
}

} // namespace Platform::Games::SL_VUNO
