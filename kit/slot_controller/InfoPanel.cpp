/*
 * Builds a popup of pages and the cards that fill them. The order of calls matters: Build, then
 * AddPage for each page, then AddIndicators, then AddArrows, because the dots are counted from the
 * pages and the arrows work on a copy of the panel taken at that moment. The copy refers to the
 * same nodes, but its lists do not grow with the original's. Turning a page switches the nodes'
 * activity and recolours the dots.
 */
#include "kit/slot_controller/InfoPanel.h"

namespace Kit::Controller {
namespace {

constexpr Color gold = Rgb(0xffcf4a);
constexpr Color faint = Rgb(0xffffff, 0.16f);

Node& Plate(Node& page, std::string name, const Place& place) {
    return Panel(
        page, std::move(name),
        {.at = place.at, .size = place.size, .fill = Rgb(0, 0.3f), .radius = 22, .border = faint, .borderWidth = 2});
}

} // namespace

InfoPanel InfoPanel::Build(UIManager& ui, std::string name) {
    InfoPanel panel;
    panel.node = Panel(ui.Holder(), std::move(name), {.size = {1680, 960}, .blocksInput = true});
    panel.node->SetActive(false);
    panel.viewport =
        Panel(*panel.node, "Pages", {.at = {0, 30}, .size = pageSize, .fill = Color::Clear, .clips = true});
    panel.close = RoundButton(*panel.node, "Close",
                              {.anchor = Anchor::TopRight, .at = {-26, -26}, .size = {80, 80}, .icon = "x"});
    return panel;
}

Node& InfoPanel::AddPage(std::string heading) {
    Node& page = viewport->AddChild(fmt::format("Page{}", paytableList.size()), {.size = pageSize});
    // Asked before the page joins the list, so that only the first page finds it empty and starts
    // active.
    page.SetActive(paytableList.empty());
    paytableList.emplace_back(page);
    Title(page, "Heading", {.anchor = Anchor::Top, .size = {1200, 84}, .text = std::move(heading)});
    // The page reaches from 410 to -410. The heading's 84 and 20 more leave the room from 306 down
    // to -410, whose middle is -52.
    return page.AddChild("Content", {.at = {0, -52}});
}

void InfoPanel::AddIndicators() {
    for (int index = 0; index < std::ssize(paytableList); ++index) {
        // Centres the row: three pages give -60, 0 and 60. Four dots reach from -120 to 120, just
        // where the arrows of AddArrows begin.
        const float x = (float(index) - float(paytableList.size() - 1) / 2) * 60;
        Button& dot = ButtonArea(*node, fmt::format("Dot{}", index), {.at = {x, -428}, .size = {60, 60}});
        dot.icon = Icon(dot.GetNode(), "Icon", {.size = {30, 30}, .icon = "circle-filled"});
        pageIndicators.emplace_back(dot);
    }
    ShowIndicator(0);
}

namespace {

/// Which page shows, for the arrows.
class PageTurner : public Component {
public:
    PageTurner(InfoPanel panel, bool wraps) : panel(std::move(panel)), wraps(wraps) {}

    void Turn(int direction) {
        const int pages = int(std::ssize(panel.paytableList));
        int next = current + (direction > 0 ? 1 : -1);
        // Adding pages first keeps the remainder from going negative: of three pages, left from 0
        // gives (-1 + 3) % 3 = 2, and right from 2 gives 6 % 3 = 0.
        if (wraps) next = (next + pages) % pages;
        if (next < 0 || next >= pages) return;
        // Hide first, then show: a single page that wraps turns to itself, and the other order
        // would leave it hidden.
        panel.paytableList[current]->SetActive(false);
        panel.paytableList[next]->SetActive(true);
        current = next;
        panel.ShowIndicator(current);
    }

private:
    InfoPanel panel;
    bool wraps;
    // Starts at the page that AddPage leaves active. Only Turn moves it, so a page shown by other
    // means goes unnoticed here.
    int current = 0;
};

} // namespace

void InfoPanel::AddArrows(UIManager& ui, bool wraps) const {
    PageTurner& turner = node->Add<PageTurner>(*this, wraps);
    for (const auto& [name, direction, x] : {std::tuple{"Left", -1, -150.0f}, std::tuple{"Right", 1, 150.0f}}) {
        Button& arrow = RoundButton(
            *node, name, {.at = {x, -428}, .size = {60, 60}, .icon = direction < 0 ? "chevron-left" : "chevron-right"});
        // The turner is captured by reference; it is a component of the same panel node that holds
        // the arrows.
        ui.SetButton(arrow, turner, [&turner, direction] { turner.Turn(direction); });
    }
}

void InfoPanel::ShowIndicator(int current) const {
    for (int index = 0; index < std::ssize(pageIndicators); ++index)
        pageIndicators[index]->icon->SetColor(index == current ? gold : Rgb(0xffffff, 0.3f));
}

Node& PayCard(Node& page, std::string name, const Place& place, const std::vector<std::string>& sprites) {
    Node& card = Plate(page, std::move(name), place);
    // On a plate of 600 by 200, one picture gets min(176, 270) = 176 and leaves a room 390 wide;
    // three get 110 each and leave 236.
    const float side = std::min(place.size.y - 24, sprites.size() > 1 ? 110 : place.size.x * 0.45f);
    float x = 14;
    for (const std::string& sprite : sprites) {
        Picture(card, "Symbol", {.anchor = Anchor::Left, .at = {x, 0}, .size = Vec2(side), .sprite = sprite});
        x += side;
    }
    return card.AddChild("Pays", {.anchor = Anchor::Right, .at = {-14, 0}, .size = place.size - Vec2(x + 20, 20)});
}

void RuleCard(Node& page, float y, std::string_view sprite, std::string heading, std::string text) {
    // Picture and words keep to separate columns: the picture spans -688 to -504, the texts -470
    // to 680. Cards need steps in y of more than 216 to stay apart.
    Node& card = Plate(page, "Rule", {.at = {0, y}, .size = {1420, 216}});
    Picture(card, "Picture", {.at = {-596, 0}, .size = {184, 184}, .sprite = sprite});
    Title(card, "Heading",
          {.at = {105, 62}, .size = {1150, 56}, .text = std::move(heading), .fontSize = 44, .align = Align::Left});
    Text(card, "Text",
         {.at = {105, -34},
          .size = {1150, 124},
          .text = std::move(text),
          .fontSize = 31,
          .align = Align::Left,
          .verticalAlign = VerticalAlign::Top,
          .wrap = true});
}

void DrawPayLines(Node& holder, const std::vector<std::vector<int>>& lines, int rows) {
    constexpr int perRow = 5;
    constexpr int most = 20;
    // Everything under the holder goes, so it should hold nothing but these boards.
    holder.DestroyChildren();
    for (int index = 0; index < std::min(int(lines.size()), most); ++index) {
        const Vec2 at((index % perRow - 2) * 284, 264 - index / perRow * 176);
        Node& card = Plate(holder, "Line", {.at = at, .size = {268, 160}});
        Title(card, "Number", {.at = {-100, 0}, .size = {52, 50}, .text = std::to_string(index + 1), .fontSize = 38});
        const int reels = std::min(int(lines[index].size()), 5);
        // Five reels get 36 each, with centres from -44 to 100. The max keeps an empty line from
        // dividing by zero; its card shows the number alone.
        const float width = 180 / float(std::max(reels, 1));
        for (int reel = 0; reel < reels; ++reel)
            for (int row = 0; row < rows; ++row)
                Panel(card, "Cell",
                      {.at = {-62 + (float(reel) + 0.5f) * width, (float(rows - 1) / 2 - float(row)) * 42},
                       .size = {width - 5, 37},
                       .fill = lines[index][reel] == row ? gold : faint,
                       .radius = 6});
    }
}

} // namespace Kit::Controller
