#pragma once

#include "kit/slot_controller/UIManager.h"

namespace Kit::Controller {

/// A large popup with a close button and pages, one on show at a time. How they are turned is the game's affair.
struct InfoPanel {
    static constexpr Vec2 pageSize{1453.13f, 820};

    /// Hidden, among the popups.
    static InfoPanel Build(UIManager& ui, std::string name);

    /// The first is shown. Its origin is the middle of the room under the heading.
    Node& AddPage(std::string heading);
    /// A dot for each page, under them.
    void AddIndicators();
    /// Round arrows "Left" and "Right" beside the dots, that turn one page at a time and stop at either end, or with
    /// `wraps` go on from the last page to the first and back. After the pages and their dots.
    void AddArrows(UIManager& ui, bool wraps = false) const;
    void ShowIndicator(int current) const;

    Ref<Node> node, viewport;
    Ref<Button> close;
    std::vector<Ref<Node>> paytableList;
    std::vector<Ref<Button>> pageIndicators;
};

/// A plate with up to three pictures side by side at its left. Returns the room at its right.
Node& PayCard(Node& page, std::string name, const Place& place, const std::vector<std::string>& sprites);
/// A plate across the page: a picture, a heading and a few sentences.
void RuleCard(Node& page, float y, std::string_view sprite, std::string heading, std::string text);
/// A small board for each line, in place of what `holder` has.
void DrawPayLines(Node& holder, const std::vector<std::vector<int>>& lines, int rows = 3);

} // namespace Kit::Controller
