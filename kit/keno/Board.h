#pragma once

#include "kit/Kit.h"

namespace Kit::Keno {

inline constexpr int boardSize = 80;

/// `count` different integers from `min` up to but not including `max`, in the order drawn.
std::vector<int> GenerateRandomNumbers(int count, int min, int max);

struct BoardOptions {
    int maximumPicks = 10;
    /// From one number to the next, and the size of each.
    Vec2 pitch, cell;
    TextStyle text;
    /// Of the number on any cell that is not idle.
    Color markedText = Color::White;
};

/// The numbers 1 to 80 in ten columns, and the player's picks among them. A cell shows one of the sprites "cell/idle",
/// "cell/picked", "cell/drawn" and "cell/hit".
class Board : public Component {
public:
    Board(Node& node, const BoardOptions& options);

    /// In the order picked.
    const std::vector<int>& SelectedList() const { return picks; }
    int PickCount() const { return int(picks.size()); }
    /// Null for a number that is not on the board.
    Node* Cell(int number) const;

    /// Replaces the picks with as many numbers drawn from the whole board.
    void PickRandoms(int count);
    /// Marks a drawn number, and tells whether it is a hit.
    bool ResultColor(int number);
    /// Takes the marks of a draw away and keeps the picks.
    void ResetButtons();
    void CleanPage();

    /// For every number that is tapped, also on the player's behalf.
    Event<> onTap;
    Event<> onPicksChanged, onTooManyPicks;

private:
    void OnKenoSelect(int number);
    void Show(int number, std::string_view look);

    BoardOptions options;
    std::vector<Ref<Button>> buttons;
    std::vector<int> picks;
};

} // namespace Kit::Keno
