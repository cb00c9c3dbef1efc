#pragma once

#include "kit/popups/Sheet.h"

namespace Kit {

inline constexpr Color TableGold = Rgb(0xf5d98a);

/// 1,250.00
inline std::string Money(double amount) { return FormatNumber(amount, "N2"); }

struct ActionOptions {
    Vec2 at = {};
    std::string icon = {};
    std::string caption = {};
    /// Without one it is dark glass.
    std::optional<Color> color = {};
    float size = 112;
};
/// A round button with its caption beneath it.
Button& ActionButton(Node& parent, std::string name, const ActionOptions& options);

/// A number or a word on a pill with a gold rim. It starts hidden.
struct Badge {
    Badge() = default;
    Badge(Node& parent, std::string name, Vec2 at, Vec2 size = {150, 52});

    void Show(std::string_view text) const;
    void SetVisible(bool visible) const { node->SetActive(visible); }
    void SetFill(Color color) const;

    Ref<Node> node;
    Ref<Label> label;
};

/// The three amounts along the bottom of the window.
struct TableReadouts {
    explicit TableReadouts(Node& hud);

    Ref<Label> balance, totalBet, win;
};

/// In a window taller than the design, such as 4:3, the readouts and the chip rail keep to the window's foot while the
/// table stays in the middle, which opens a band below the table's controls. The node that holds them comes down by
/// `share` of the height beyond the design's 1080, set each frame, so that the band is shared above and below them.
class FollowsChipRail : public Component {
public:
    FollowsChipRail(Node& window, float share) : window(window), share(share) {}

private:
    void Update() override { GetNode().SetPosition({0, -std::max(0.0f, window->Size().y - 1080) * share}); }

    Ref<Node> window;
    float share;
};

/// The look of a table's sheets: a smaller title and close button.
inline constexpr SheetLook TableSheet{.titleTop = 22,
                                      .titleHeight = 76,
                                      .titleMargin = 200,
                                      .titleSize = 54,
                                      .closeInset = {24, 26},
                                      .closeSize = {64, 64}};

struct SheetLine {
    std::string heading, text;
};
/// Fills a sheet with headed lines, which share its height.
void FillSheet(Node& sheet, const std::vector<SheetLine>& lines, float headingWidth = 280);

} // namespace Kit
