#pragma once

#include "Messages.h"
#include "SlotSymbolAnimationManager.h"

namespace Platform::Games::SL_VUNO {

/// The ultra slot's three reels of three rows. The middle row is the server's; the rows above and below are filler.
class UltraSlotView : public Component {
public:
    explicit UltraSlotView(Node& board);

    /// A made-up board of wheel colours, waiting for Start.
    void Reset(const Matrix& mainReels);
    /// Turns all three for `seconds`, then lands them one after another, each on its wheel's colour in the middle
    /// row, or empty for an inactive reel.
    Routine SpinAndLand(const UltraBonus& bonus, float seconds);
    /// The board that shows for a middle row of the server's: the rows above and below are made up, with one or two
    /// empty cells between them and never three of one colour in a row. Cells run reel + row * 3; 0 is empty.
    static std::array<int, 9> CreateVisualResult(const std::array<int, 3>& middle);

    /// The cells of the landed middle row that show a wheel.
    std::vector<UltraWinningSymbolAnimationTarget> WinningTargets() const;

private:
    void Show(int column, int row, int id);

    /// By column, top to bottom.
    std::array<std::array<Ref<Image>, 3>, 3> cells;
    /// Over each middle cell, for its win.
    std::array<Ref<Image>, 3> overlays;
    /// The wheel that each reel landed on, 0 for none.
    std::array<int, 3> landed{};
};

/// The sprite of a wheel's colour on the ultra reels: 1 green, 2 blue, 3 red; none for 0.
std::string UltraWheelSprite(int wheelIndex);

} // namespace Platform::Games::SL_VUNO
