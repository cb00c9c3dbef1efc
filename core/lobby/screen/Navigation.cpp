// The side bar of features, and the bottom bar of categories and panels.

#include "core/lobby/screen/LobbyScreen.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

/// A picture over its caption.
Button& Shortcut(Node& parent, std::string name, const Place& place, std::string_view picture, std::string caption,
                 float pictureSize) {
    Button& button = ButtonArea(parent, std::move(name), place);
    Picture(button.GetNode(), "Picture", {.at = {0, 18}, .size = Vec2(pictureSize), .sprite = picture});
    // Follows the picture's size, so that the gap stays 4: a picture of 120 ends at -42 and its
    // caption, centred at -62, begins at -46; one of 88 ends at -26 and the caption begins at -30.
    const Vec2 captionAt{0, -pictureSize / 2 - 2};
    Ui::Strong(button.GetNode(), "Caption",
               {.at = captionAt, .size = {place.size.x - 26, 32}, .text = std::move(caption), .fontSize = 25});
    return button;
}

// Drawn twice for each tab, in a light colour and in a dark one on the accent. Sharing the places
// makes the two faces coincide, so that nothing jumps on selection.
void CategoryFace(Node& parent, const std::string& icon, const std::string& caption, Color color) {
    Icon(parent, "Icon", {.at = {0, 17}, .size = {42, 42}, .icon = icon, .color = color});
    Text(parent, "Caption",
         {.at = {0, -26},
          .size = {160, 32},
          .text = caption,
          .style = TextStyle{.font = Font::Bold, .size = 25, .color = color}});
}

} // namespace

void LobbyScreen::BuildSideBar(Node& stage) {
    Node& bar = Group(stage, "SideBar", {.anchor = Anchor::Left, .at = {24, 0}, .size = {sideBarWidth - 36, 650}});
    struct Feature {
        std::string button, view, picture, caption;
    };
    static const std::array<Feature, 3> features{{{"BonusGameButton", "BonusGameView", "lobby/bonus", "Bonus"},
                                                  {"PowerHourButton", "PowerHourView", "lobby/power", "Power Hour"},
                                                  {"SportbookButton", "SportbookView", "lobby/sports", "Sports"}}};
    // Centres at 223, 0 and -223 with a height of 204 leave gaps of 19 and fill the bar's 650
    // exactly. Another feature needs a new step and height.
    float y = 223;
    for (const Feature& feature : features) {
        const Place place{.at = {0, y}, .size = {bar.Size().x, 204}};
        Node& button = Opens(Shortcut(bar, feature.button, place, feature.picture, feature.caption, 120), feature.view);
        // Finds the picture by the name that Shortcut gave it, to centre the larger sparkle on it.
        const Place behindPicture{.at = button["Picture"].Position(), .size = {220, 220}};
        decorations.emplace_back(Flourish::Create(button, "Sparkle", "lobby/sparkle", behindPicture));
        decorations.back()->GetNode().SetAsFirstSibling();
        // Put first after the sparkle was put first, so the order from the back is card, sparkle,
        // picture. The other way round the card would cover the sparkle.
        Ui::Card(button, "Card").SetAsFirstSibling();
        y -= 223;
    }
}

void LobbyScreen::BuildBottomBar(Node& content) {
    Node& bar = Group(content, "BottomBar", {.anchor = Anchor::BottomEdge, .size = {0, bottomBarHeight}});
    BuildCategories(bar);
    // The return type is spelled out because a plain lambda would return the node by value, not
    // the node in the tree.
    const auto shortcut = [&](std::string name, std::string_view view, float x, std::string_view picture,
                              std::string caption) -> Node& {
        // The sign of x picks the edge it is measured from: 24 is 24 in from the left, -24 is 24
        // in from the right.
        const Place place{.anchor = x > 0 ? Anchor::Left : Anchor::Right, .at = {x, -2}, .size = {160, 136}};
        return Opens(Shortcut(bar, std::move(name), place, picture, std::move(caption), 88), view);
    };
    anchors.cashbackAnchor = shortcut("CashbackButton", "CashbackView", 24, "lobby/cashback", "Cashback");
    anchors.rankingAnchor = shortcut("LeaderboardButton", "LeaderboardView", 216, "lobby/ranking", "Ranking");
    shortcut("ShareButton", "ShareView", -216, "lobby/share", "Share");
    Node& inbox = shortcut("NotificationButton", "NotificationView", -24, "lobby/inbox", "Inbox");
    // Also where banners point whose type has no control of its own.
    anchors.notificationAnchor = inbox;

    Node& badge = Panel(inbox, "Count",
                        {.at = {42, 46},
                         .size = {58, 42},
                         .fill = Gradient::Vertical(Rgb(0xff6b6b), Rgb(0xdc2626)),
                         .radius = Shape::round,
                         .border = Color::White,
                         .borderWidth = 2});
    header.notificationCountText =
        Text(badge, "Text", {.size = {48, 34}, .style = TextStyle{.font = Font::Bold, .size = 25}});
    // The header gets both the badge and its text. The badge starts hidden, so no empty count
    // shows before the header has one.
    header.notificationBadgeObject = badge;
    badge.SetActive(false);
}

void LobbyScreen::BuildCategories(Node& bar) {
    using enum GameCategoryFilter;
    struct Category {
        GameCategoryFilter filter;
        std::string name, icon;
    };
    // The order here is the order of the tabs from left to right.
    const std::array<Category, 7> categories{{{All, "All", "layout-grid"},
                                              {Slots, "Slots", "cherry"},
                                              {Favorites, "Favorites", "heart"},
                                              {Keno, "Keno", "grid-3x3"},
                                              {Fish, "Fish", "fish"},
                                              {Lottery, "Lottery", "ticket"},
                                              {Other, "Other", "dices"}}};
    constexpr Vec2 tab{204, 100};
    const float span = tab.x * categories.size();
    Node& pill = Ui::Box(bar, "Categories", Surface::Pill, {.at = {0, -2}, .size = {span + 22, tab.y + 22}});
    // Centre of the first tab: seven tabs span 1428, so x runs from -612 to 612 in steps of 204,
    // centred in a pill of 1450.
    float x = (tab.x - span) / 2;
    for (const auto& [filter, name, icon] : categories) {
        Button& button = ButtonArea(pill, name + "CategoryButton", {.at = {x, 0}, .size = tab});
        CategoryFace(button.GetNode(), icon, name, Rgb(0xffffff, 0.85f));
        // Lies over the plain face and carries its own, so showing or hiding this one node
        // switches the tab's look.
        Node& selected = Ui::Box(button.GetNode(), "Selected", Surface::Accent);
        CategoryFace(selected, icon, name, Rgb(0x1a0b2e));
        // Only the tab for All starts out selected.
        selected.SetActive(filter == All);
        sections.categories.push_back({filter, button, selected});
        x += tab.x;
    }
}

} // namespace Platform::Core
