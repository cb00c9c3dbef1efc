#pragma once

#include "kit/slot_manager/UIManager.h"

namespace Kit::Managed {

class SlotManager;

/// The rounds that auto spin plays one after another, as a round's piece (`SlotManager::autoSpins`): a run of a count
/// of rounds or an endless one, the pause between them, and the run's end.
class AutoSpins {
public:
    static constexpr int endless = -1;

    explicit AutoSpins(SlotManager& manager) : manager(manager) {}

    /// Not while the link is lost; a count given while a run plays becomes its count.
    void AutoSpin(int rounds);
    /// The round under way is played out.
    void StopAutoSpin();
    bool IsAutoSpin() const { return isAutoSpin; }
    /// Auto spin was stopped, and its last round still runs.
    bool IsAutoSpinEnding() const;
    int AutoSpinRoundsRemaining() const { return autoSpinRoundsRemaining; }

private:
    friend class SlotManager;

    Routine AutoSpinSequence();
    float SpinDelay() const;

    SlotManager& manager;
    bool isAutoSpin = false;
    bool isAutoSpinEnding = false;
    int autoSpinRoundsRemaining = endless;
    RoutineHandle autoSpinRoutine;
};

} // namespace Kit::Managed
