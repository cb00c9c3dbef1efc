#pragma once

#include "Table.h"

namespace Platform::Games::ML_PIRO {

/// Keeps a frame from counting for more than `maxDeltaTimeCap`, so that the round's waits do not all come due at
/// once after the game stalls. It holds while the game's scene does.
class BackgroundRunManager : public Component {
public:
    float maxDeltaTimeCap = 0.05f;

private:
    void Start() override { Clock::SetLongestStep(this, maxDeltaTimeCap); }
};

} // namespace Platform::Games::ML_PIRO
