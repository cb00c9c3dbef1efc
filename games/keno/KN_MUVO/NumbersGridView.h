#pragma once

#include "Widgets.h"

namespace Platform::Games::KN_MUVO {

/// One number of the board. It only shows its state; a tap asks the controller.
class NumberButton : public Component {
public:
    NumberButton(Node& node, const Game& game, int number);

    /// Both also take a draw's marks away.
    void SetSelected(bool selected);
    void ClearDrawnState() { SetSelected(isSelected); }
    void MarkAsDrawn();
    void MarkAsWinning();

private:
    void Show(std::string_view look, Color text);

    Ref<Image> face;
    Ref<Label> numberText;
    bool isSelected = false;
};

/// The board of 80 numbers: it mirrors the accepted picks, marks the drawn balls, and is locked during a draw.
class NumbersGridView : public Component {
public:
    NumbersGridView(Node& node, const Game& game);

private:
    std::map<int, Ref<NumberButton>> numberButtons;
};

} // namespace Platform::Games::KN_MUVO
