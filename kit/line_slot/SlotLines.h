#pragma once

#include "kit/line_slot/Records.h"

namespace Kit::LineSlot {

class SlotBehaviour;

/// What a result lights on the reels once they stand: its feature symbols, and its win lines with their cells and
/// their sound; and the clearing, as the next spin starts, of all that the result left on screen. A part that the slot
/// holds (`SlotBehaviour::winLines`). A game that lights them otherwise derives its
/// own from it, as `LinesOf` its slot, and gives it to the slot in its constructor:
///
///     winLines = std::make_unique<Lines>(*this);
class SlotLines {
public:
    explicit SlotLines(SlotBehaviour& slot) : slot(slot) {}
    virtual ~SlotLines() = default;
    SlotLines(const SlotLines&) = delete;
    SlotLines& operator=(const SlotLines&) = delete;

    /// The symbols of the result's features: jackpot, scatter, bonus and free spins, each by
    /// `SlotOptions::featureSymbols`.
    virtual void CheckForFeaturesAnimation();
    /// Draws the winning lines and animates their cells, with the win sound.
    virtual void CheckPayoutLineBackend();
    /// A cell of a win or a feature, lit.
    virtual void StartGameAnimation(Cell cell);
    /// The cells of a win, along its line.
    void AnimateWin(const Win& win);
    /// For wins whose positions are reel indices: line after line, a frame apart, each with the cells of those reels
    /// on its rows; the lines stay.
    Routine ShowWinsOnReels();
    /// Every cell that shows this symbol.
    void AnimateSymbol(int id);
    /// Once the round's popups and bonus are over: with `SlotOptions::winPulsesAtRoundEnd`, the win's pulse for any win
    /// that the result holds then, which a bonus may have changed.
    void PulseRoundWin();
    /// Removes all that the last round left on screen, as a spin is pressed: the win's pulse, the cells and the lines.
    virtual void ClearWins();

protected:
    SlotBehaviour& slot;
};

/// The win lines of a game's own, which reach the game's slot as `slot`.
template <class Slot> class LinesOf : public SlotLines {
public:
    explicit LinesOf(Slot& slot) : SlotLines(slot), slot(slot) {}

protected:
    Slot& slot;
};

} // namespace Kit::LineSlot
