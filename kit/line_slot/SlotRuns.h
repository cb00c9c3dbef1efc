#pragma once

#include "kit/Kit.h"

namespace Kit::LineSlot {

class SlotBehaviour;

/// Rounds that follow each other by themselves: endless auto spin, and a run of free spins. A part that the slot holds
/// (`SlotBehaviour::runs`), and starts and stops as its buttons and rounds say. A game whose runs differ derives its
/// own from it, overrides the steps below and gives it to the slot in its constructor:
///
///     runs = std::make_unique<Runs>(*this);
///
/// `RunsOf` gives such runs the game's own slot.
class SlotRuns {
public:
    explicit SlotRuns(SlotBehaviour& slot) : slot(slot) {}
    virtual ~SlotRuns() = default;
    SlotRuns(const SlotRuns&) = delete;
    SlotRuns& operator=(const SlotRuns&) = delete;

    // Auto spin

    virtual void AutoSpin();
    /// The round that is running is played to its end.
    virtual void StopAutoSpin();
    /// Ends auto spin and puts its stop away, leaving the buttons as they are; whether it was on.
    bool EndAutoSpin();
    /// A press of the auto-stop button, once it has clicked: by default auto spin stops at once, the round under way
    /// played to its end; with `SlotOptions::autoStopWaitsForRound` the stop keeps its place until that round is over.
    virtual void OnAutoSpinStopPressed();
    /// For an auto-stop button that, pressed while a round turns, stays where it is, unusable, until that round is
    /// over; only then does auto spin's own button take its place.
    void StopAutoSpinAfterRound();
    /// Auto spin plays another round while this holds; once it no longer does, auto spin stops after the pause that
    /// follows the last round. By default it plays on until it is stopped.
    virtual bool AutoSpinGoesOn() const { return true; }
    /// A spin refused for the balance stops auto spin; by default as `StopAutoSpin` does, which gives the buttons back
    /// a frame later, before the refusal's lock has passed, with the click of `SlotOptions::refusalStopClicks`.
    virtual void StopAutoSpinOnRefusal();
    /// Starts a round and waits for its end, then for the pause after it. Behind the disconnection popup it starts
    /// none.
    Routine SpinAndPause();
    /// Behind the disconnection popup a run stands where it is, until the player leaves: for a run that counts a spin
    /// off before it plays it, so that no spin is counted off that will not be played.
    Routine StandWhileLost();

    // Free spins

    /// Starts the run that the round's result awards, in place of one that is running; the round's last step.
    virtual void AwardFreeSpins();
    /// The board's total once an award leaves `spins` in the run, `extra` of them new, where it stood at `total`: by
    /// default the count of the award.
    virtual int FreeSpinRunTotal(int /*total*/, int spins, int /*extra*/) const { return spins; }
    /// Tells the player of the award as its run starts, before the round that won it has ended: the free-spin popup,
    /// unless the game tells it its own way. `spins` are those left from now on.
    virtual Routine AnnounceFreeSpins(int spins, int extra, bool retriggered);
    /// For a run of a game's own: locks the controls from the award to the end of the run, stops auto spin and keeps
    /// whether it ran, so that the end of the run starts it again. Gives whether a run was already on.
    virtual bool BeginFreeSpinRun();
    virtual void EndFreeSpinRun();
    /// Auto spin was stopped for free spins, and the end of their run starts it again.
    bool ResumesAutoSpin() const;
    /// The board of a free-spin run, as each spin starts: how many are left after it (with
    /// `SlotOptions::freeSpinCountedAfterPause`, with it), of how many the run has.
    virtual void ShowFreeSpinsLeft(int left, int total);
    /// The spins left in the run once a free spin has read its result: by default those the run counted down to; a
    /// game whose results name the spins left (`freeSpin.count`) goes on from there. A spin whose answer never came
    /// counts one.
    virtual int FreeSpinsLeftAfterResult(int counted) const { return counted; }
    /// The spins that the run still counts after the one that runs; none outside a run.
    int FreeSpinsLeft() const { return freeSpinsLeft; }
    /// With `SlotOptions::controlsOnBehindAward`, from the award until its announcement and the round that won it are
    /// over: the controls come back behind it, and no press starts a round.
    bool AwardStands() const { return awardStands; }

    /// The free-spin run under way, the template's or one of the game's own.
    RoutineHandle FreeSpinRoutine;

protected:
    SlotBehaviour& slot;

private:
    Routine AutoSpinSequence();
    Routine ShowAutoSpinAfterRound();
    Routine FreeSpinSequence(int extra, bool retriggered);

    int freeSpinsLeft = 0;
    int freeSpinsTotal = 0;
    /// The count of the last award, for `extraFromLastAward`.
    int lastAward = 0;
    bool awardStands = false;
    RoutineHandle AutoSpinRoutine;
};

/// The runs of a game's own, which reach the game's slot as `slot`.
template <class Slot> class RunsOf : public SlotRuns {
public:
    explicit RunsOf(Slot& slot) : SlotRuns(slot), slot(slot) {}

protected:
    Slot& slot;
};

} // namespace Kit::LineSlot
