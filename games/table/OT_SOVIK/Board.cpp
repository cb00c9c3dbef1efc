/*
 * Lays out the table on a grid of cells and turns each bet into a stored definition with a button
 * over its area. A tap raises onSpotTapped with the definition's address, and a hovering pointer
 * lights the numbers that the bet covers. The constructor builds numbers, outside bets and lines
 * in that order, then a hidden marker. That marker is later moved to the straight-up spot of the
 * winning pocket and blinks until it is stopped.
 */
#include "Board.h"

namespace Platform::Games::OT_SOVIK {

namespace {

constexpr Vec2 cellSize{86, 100};
constexpr float outsideHeight = 68;
/// How wide the strip along a line is that takes the bets on it.
constexpr float lineReach = 28;

/// Columns count from the zeros' left edge, and rows down from the top.
Vec2 GridPoint(float column, float row) { return {column * cellSize.x, -row * cellSize.y}; }

std::vector<int> Run(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

/// As in corner_1_2_4_5, or dozen_1.
std::string BuildBetKey(const BetDefinition& bet) {
    std::string key = bet.betType;
    if (bet.isInside)
        for (const int pocket : bet.numbers) key += "_" + PocketText(pocket);
    return key;
}

} // namespace

Board::Board(Node& parent, Vec2 topLeft) {
    Node& node = Group(parent, "Board", {.at = topLeft});
    cells = Group(node, "Cells", {});
    highlights = Group(node, "Highlights", {});
    spots = Group(node, "Spots", {});
    chipRoot = Group(node, "Stakes", {});
    AddNumbers();
    AddOutsideBets();
    AddLines();

    WiningImage = Group(node, "Marker", {});
    Shape ring{.radius = Shape::round, .fill = Color::Clear, .borderWidth = 6, .shadow = {Rgb(0xffd76a), 18}};
    Panel(*WiningImage, "Inner", {.size = {72, 72}, .style = ring});
    Panel(*WiningImage, "Outer", {.size = {104, 104}, .style = ring});
    WiningImage->SetActive(false);
}

// Returns the highlight that lies over the cell, not the cell, so that the caller can keep it for
// lighting. The panels are 3 smaller than the given size, which leaves a gap between neighbours,
// while the spots keep the full size.
Node& Board::AddCell(Vec2 at, Vec2 size, Color color, const std::string& text, float fontSize) {
    const Shape shape{.radius = 8,
                      .fill = Gradient::Vertical(color, Darker(color, 0.25f)),
                      .borderWidth = 2,
                      .border = TableGold.WithAlpha(0.8f)};
    Node& cell = Panel(*cells, "Cell", {.at = at, .size = size - Vec2(3), .style = shape});
    Text(cell, "Label", {.text = text, .fontSize = fontSize, .font = Font::Bold});
    return AddHighlight(at, size);
}

Node& Board::AddHighlight(Vec2 at, Vec2 size) {
    Node& light =
        Panel(*highlights, "Highlight", {.at = at, .size = size - Vec2(3), .fill = Rgb(0xffffff, 0.35f), .radius = 8});
    light.SetActive(false);
    return light;
}

const BetDefinition& Board::AddSpot(BetDefinition definition, Vec2 at, Vec2 size, Ref<Node> ownHighlight) {
    // Each definition is allocated on its own, so its address holds when the vector grows. The
    // handlers below and the receivers of onSpotTapped rely on that address.
    BetDefinition& bet = *bets.emplace_back(std::make_unique<BetDefinition>(std::move(definition)));
    Button& button = ButtonArea(*spots, BuildBetKey(bet), {.at = at, .size = size});
    button.feedback = Feedback::None();
    button.onClick.Add(this, [this, &bet] { onSpotTapped.Raise(&bet); });
    // Stakes are drawn under chipRoot at this node's position, which fits because the spots and
    // the stakes are groups placed alike on the board.
    bet.chipAnchor = button.GetNode();

    const auto light = [this, &bet, ownHighlight](bool on) {
        // An inside bet lights just its numbers; an outside bet lights its own cell as well.
        for (const int pocket : bet.numbers) numberHighlights.at(pocket)->SetActive(on);
        if (ownHighlight) ownHighlight->SetActive(on);
    };
    PointerEvents& pointer = button.GetNode().Add<PointerEvents>();
    // Whether the button accepts input is asked at the moment of entry, so a spot that takes no
    // press does not light up. Leaving puts the lights out regardless.
    pointer.onEnter.Add(this, [light, &button] { light(button.AcceptsInput()); });
    pointer.onExit.Add(this, [light] { light(false); });
    return bet;
}

void Board::AddNumbers() {
    const auto add = [this](int pocket, Vec2 at, Vec2 size) {
        numberHighlights[pocket] = AddCell(at, size, PocketColor(pocket), PocketText(pocket), 40);
        straightUps[pocket] = &AddSpot({"straight_up", {pocket}}, at, size);
    };
    // The two zeros share the left column, each one and a half rows high.
    add(doubleZero, GridPoint(0.5f, 0.75f), cellSize * Vec2(1, 1.5f));
    add(0, GridPoint(0.5f, 2.25f), cellSize * Vec2(1, 1.5f));
    // Numbers climb from the bottom row and then move right. For 5, index is 4, which gives column
    // 2.5 and row 1.5: the second street, middle row.
    for (int index = 0; index < 36; ++index)
        add(index + 1, GridPoint(1.5f + float(index / 3), 2.5f - float(index % 3)), cellSize);
}

void Board::AddOutsideBets() {
    const auto add = [this](std::string type, const std::string& text, Vec2 at, Vec2 size, auto covers,
                            Color color = Rgb(0x04122e, 0.5f)) {
        // Starting from 1 to 36 keeps both zeros out of the outside bets. Black depends on this,
        // as it is simply whatever is not red.
        std::vector<int> numbers = Run(1, 36);
        std::erase_if(numbers, std::not_fn(covers));
        AddSpot({std::move(type), std::move(numbers), false}, at, size, AddCell(at, size, color, text, 28));
    };
    const float bottom = GridPoint(0, 3).y;
    const std::array dozens{"1st 12", "2nd 12", "3rd 12"};
    for (int index = 0; index < 3; ++index) {
        const std::string ordinal = std::to_string(index + 1);
        // Index 0 is the bottom row, matching the numbers: column_1 covers 1, 4, 7 up to 34.
        add("column_" + ordinal, "2:1", GridPoint(13.5f, 2.5f - float(index)), cellSize,
            [index](int number) { return (number - 1) % 3 == index; });
        // A dozen is four cells wide. The second is centred at 7 cells and spans 5 to 9, right
        // under 13 to 24.
        add("dozen_" + ordinal, dozens[index], {cellSize.x * float(3 + 4 * index), bottom - outsideHeight / 2},
            {4 * cellSize.x, outsideHeight}, [index](int number) { return (number - 1) / 12 == index; });
    }
    // Six fields of two cells each, centred at 2, 4, up to 12, fill the row below the dozens.
    const auto at = [&](float index) { return Vec2(cellSize.x * (2 + 2 * index), bottom - 1.5f * outsideHeight); };
    const Vec2 size{2 * cellSize.x, outsideHeight};
    add("low", "1 to 18", at(0), size, [](int number) { return number <= 18; });
    add("even", "EVEN", at(1), size, [](int number) { return number % 2 == 0; });
    add("red", "RED", at(2), size, IsRed, pocketRed);
    add("black", "BLACK", at(3), size, std::not_fn(IsRed), pocketBlack);
    add("odd", "ODD", at(4), size, [](int number) { return number % 2 == 1; });
    add("high", "19 to 36", at(5), size, [](int number) { return number > 18; });
}

// Built last, so that the lines take a press before the cells that they lie between.
void Board::AddLines() {
    // The strips are shortened by the width of a crossing, so the areas meet without overlapping:
    // along a cell's 86, a strip takes 58 and the crossings 28.
    const Vec2 across{cellSize.x - lineReach, lineReach}, upright{lineReach, cellSize.y - lineReach},
        crossing{lineReach, lineReach};
    for (int street = 0; street < 12; ++street) {
        const int first = 3 * street + 1;
        const float middle = 1.5f + float(street), right = middle + 0.5f;
        // The last street, 34 to 36, has no neighbour on its right, so it gets no six_line, corner
        // or sideways split.
        const bool hasNext = street < 11;
        AddSpot({"street", Run(first, 3)}, GridPoint(middle, 3), across);
        if (hasNext) AddSpot({"six_line", Run(first, 6)}, GridPoint(right, 3), crossing);
        for (int step = 0; step < 3; ++step) {
            const int number = first + step;
            // The row of the number's upper edge. For 1 it is 2, so the split 1-2 lies at row 2,
            // the split 1-4 at row 2.5, and the corner 1-2-4-5 where column 2 meets row 2.
            const float top = float(2 - step);
            if (hasNext) AddSpot({"split", {number, number + 3}}, GridPoint(right, top + 0.5f), upright);
            // The top number of a street has none above it to share a split or corner with.
            if (step == 2) continue;
            AddSpot({"split", {number, number + 1}}, GridPoint(middle, top), across);
            if (hasNext)
                AddSpot({"corner", {number, number + 1, number + 3, number + 4}}, GridPoint(right, top), crossing);
        }
    }
    AddSpot({"top_line", {0, doubleZero, 1, 2, 3}}, GridPoint(1, 3), crossing);
    AddSpot({"split", {0, doubleZero}}, GridPoint(0.5f, 1.5f), across);
    AddSpot({"split", {0, 1}}, GridPoint(1, 2.5f), upright);
    AddSpot({"split", {doubleZero, 3}}, GridPoint(1, 0.5f), upright);
    // The left edge of 2 touches both zeros, so five bets share it. At a quarter cell each, 25
    // high and 25 apart, they fill rows 0.875 to 2.125 and stay clear of the upright splits above
    // and below.
    const Vec2 narrow{lineReach, cellSize.y / 4};
    AddSpot({"street", {doubleZero, 2, 3}}, GridPoint(1, 1), narrow);
    AddSpot({"split", {doubleZero, 2}}, GridPoint(1, 1.25f), narrow);
    AddSpot({"street", {0, doubleZero, 2}}, GridPoint(1, 1.5f), narrow);
    AddSpot({"split", {0, 2}}, GridPoint(1, 1.75f), narrow);
    AddSpot({"street", {0, 1, 2}}, GridPoint(1, 2), narrow);
}

void Board::SetLocked(bool locked) {
    spots->GetOrAdd<CanvasGroup>().interactable = !locked;
    // Lights are put out here because a pointer resting on a spot may send no exit when the lock
    // changes.
    for (const Ref<Node>& light : highlights->Children()) light->SetActive(false);
}

void Board::StartWinNummberAnimation(int pocket) {
    WiningImage->SetPosition(StraightUp(pocket).chipAnchor->Position());
    WiningImage->SetActive(true);
    // Both rings start hidden, which is also how a loop ends, so the repeat shows no jump and
    // nothing remains from a blink that was cut short.
    for (const Ref<Node>& ring : WiningImage->Children()) ring->GetOrAdd<CanvasGroup>().alpha = 0;
    blink = Tweens::Sequence(this);
    // The steps run one after another: inner in, outer in, inner out, outer out. With 0.2 s of
    // fade and 0.2 s of pause each, a loop lasts 1.6 s.
    for (const float alpha : {1.0f, 0.0f})
        for (const Ref<Node>& ring : WiningImage->Children())
            blink.Append(Tweens::Fade(*ring, alpha, 0.2f)).AppendInterval(0.2f);
    blink.SetLoops(Tween::endless);
}

void Board::StopWinNumberAnimation() {
    // The blink loops endlessly, so it has to be killed here; hiding the marker alone does not end
    // the tween.
    blink.Kill();
    WiningImage->SetActive(false);
}

} // namespace Platform::Games::OT_SOVIK
