/*
 * Runs a keno board: it builds the numbered buttons, keeps the list of picks and colours the drawn
 * numbers. Taps, random picks and the redraw all select through `OnKenoSelect`, so the same limit
 * and events apply to each.
 */
#include "kit/keno/Board.h"

#include <numeric>

namespace Kit::Keno {

// Draws distinct numbers from `min` up to but not including `max`: 0 and 3 give 0, 1 and 2 in some
// order. `max` must not be below `min`, and a count beyond the pool returns all of it.
std::vector<int> GenerateRandomNumbers(int count, int min, int max) {
    std::vector<int> pool(std::size_t(max - min));
    std::iota(pool.begin(), pool.end(), min);
    Random::Shuffle(pool);
    pool.resize(std::min(std::size_t(count), pool.size()));
    return pool;
}

Board::Board(Node& node, const BoardOptions& chosen) : options(chosen) {
    for (int number = 1; number <= boardSize; ++number) {
        const int row = (number - 1) / 10;
        // Centres ten columns and eight rows on the node: 37 is row 3, column 6, so it stands at
        // (1.5, 0.5) pitches.
        const Vec2 place{float((number - 1) % 10) - 4.5f, 3.5f - float(row)};
        Node& cell = Group(node, fmt::format("Number{}", number), {.at = place * options.pitch, .size = options.cell});
        cell.Add<Image>("cell/idle");
        Button& button = cell.Add<Button>();
        button.label =
            Text(cell, "Label", {.anchor = Anchor::Fill, .text = std::to_string(number), .style = options.text});
        button.onClick.Add(this, [this, number] { OnKenoSelect(number); });
        buttons.emplace_back(button);
    }
}

Node* Board::Cell(int number) const {
    return number >= 1 && number <= boardSize ? &buttons[std::size_t(number - 1)]->GetNode() : nullptr;
}

void Board::Show(int number, std::string_view look) {
    Button& button = *buttons.at(std::size_t(number - 1));
    button.GetNode().Require<Image>().SetSprite(fmt::format("cell/{}", look));
    button.label->SetColor(look == "idle" ? options.text.color : options.markedText);
}

void Board::OnKenoSelect(int number) {
    onTap.Raise();
    // Removal is tried first, so a pick can be taken back even when the board is full.
    if (std::erase(picks, number) > 0) {
        Show(number, "idle");
    } else if (PickCount() < options.maximumPicks) {
        picks.push_back(number);
        Show(number, "picked");
    } else {
        return onTooManyPicks.Raise();
    }
    onPicksChanged.Raise();
}

void Board::PickRandoms(int count) {
    // Selecting toggles, so a pick left over would be switched off if drawn again.
    CleanPage();
    // The draw takes button indices below the last one, so the board's last number is never among them.
    for (const int index : GenerateRandomNumbers(count, 0, boardSize - 1)) OnKenoSelect(index + 1);
}

bool Board::ResultColor(int number) {
    if (!Cell(number)) return false;
    const bool isHit = std::ranges::count(picks, number) > 0;
    Show(number, isHit ? "hit" : "drawn");
    return isHit;
}

void Board::ResetButtons() {
    // Copied because `CleanPage` empties `picks`.
    const std::vector<int> kept = picks;
    CleanPage();
    for (const int number : kept) OnKenoSelect(number);
}

void Board::CleanPage() {
    picks.clear();
    for (int number = 1; number <= boardSize; ++number) Show(number, "idle");
    onPicksChanged.Raise();
}

} // namespace Kit::Keno
