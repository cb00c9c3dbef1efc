#pragma once

#include "UIManager.h"

namespace Platform::Games::OT_SOVIK {

/// Plays spins, one or a run of them, from the checks of the stake to the cleared table.
class RouletteController : public Component {
public:
    explicit RouletteController(TableRoom& room);

private:
    void StartSpinning(int count);
    void StopAutoSpin();
    /// True, with the popup, when the balance does not cover the stakes.
    bool CheckLowBalance();
    Routine Spins();
    Routine Spin();
    void EndFailedRound();

    Session& session;
    GameAudio& audio;
    UIManager ui;
    /// The spins still to make, counting the current one.
    int autoSpinCount = 0;
    RoutineHandle spinning;
};

} // namespace Platform::Games::OT_SOVIK
