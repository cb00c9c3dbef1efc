#pragma once

#include "Messages.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/SlotController.h"

namespace Platform::Games::SL_GAVO {

/// Where the board's frames stand.
inline constexpr Vec2 reelsAt{70, 0};
inline constexpr Vec2 reelsFrameSize{936, 740};
inline constexpr Vec2 multiplierAt{720, 0};
inline constexpr Vec2 multiplierFrameSize{300, 520};

/// Three reels with one line, and the smaller multiplier column.
class SlotController : public Controller::SlotController {
public:
    static SlotController& Build(const Cabinet& cabinet);
    using Controller::SlotController::SlotController;

    Routine StartSpin() override;
    void PopulateSlotMatrix(const Matrix& matrix) override;

private:
    int RandomId(int reel) const override;
    float RestFor(int reel) const override;
};

} // namespace Platform::Games::SL_GAVO
