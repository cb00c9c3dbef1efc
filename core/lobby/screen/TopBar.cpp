/*
 * Builds the lobby's top bar: profile, level and balance on the left, jackpot in the middle, logo
 * and broadcast button on the right. BuildTopBar makes the bar and hands it to the other two
 * methods, which hang their nodes on it. Nodes whose content or position matters after building
 * are kept in header, anchors, broadcastButtons, jackpotLogo and jackpotTiers. Places are fixed
 * numbers, so a wider piece has to be checked against its neighbours.
 */
#include "core/lobby/screen/LobbyScreen.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {

void LobbyScreen::BuildTopBar(Node& content) {
    Node& bar = Ui::Box(content, "TopBar", Surface::Bar, {.anchor = Anchor::TopEdge, .size = {0, topBarHeight}});
    BuildPlayer(bar);
    BuildJackpot(bar);

    Button& logo = ButtonArea(bar, "MainLogo", {.anchor = Anchor::Right, .at = {-156, 0}, .size = {600, 116}});
    Picture(logo.GetNode(), "Picture", {.anchor = Anchor::Fill, .sprite = "lobby/logo"});
    anchors.mainLogoAnchor = logo.GetNode();
    // The logo goes into the same list as the megaphone, so whatever is done to broadcastButtons
    // reaches both.
    broadcastButtons.emplace_back(logo);
    broadcastButtons.emplace_back(
        Ui::IconButton(bar, "BroadcastButton", {.anchor = Anchor::Right, .at = {-40, 0}, .icon = "megaphone"}));
}

// The three blocks run left to right without touching: the profile spans 40 to 156, the level 180
// to 490 and the wallet 510 to 860.
void LobbyScreen::BuildPlayer(Node& bar) {
    Node& profile = Opens(ButtonArea(bar, "ProfileButton", {.anchor = Anchor::Left, .at = {40, 0}, .size = {116, 116}}),
                          "ProfileView");
    Node& ring = Group(profile, "Ring");
    ring.Add<Image>();
    // The callback requires the Image, so it has to be added first.
    Themed(ring, [](Node& node, const Look& look) {
        node.Require<Image>().shape = Shape{.radius = Shape::round,
                                            .fill = Gradient::Vertical(Color::White, look.accent),
                                            .shadow = {look.accent.WithAlpha(0.5f), 14}};
    });
    // Added after the ring so that it lies over it; 106 in a button of 116 leaves 5 on each side.
    header.avatarImage = Picture(profile, "Avatar", {.size = {106, 106}, .sprite = "avatar/0"});
    Ui::Box(profile, "Settings", Surface::Pill, {.anchor = Anchor::BottomRight, .at = {6, -2}, .size = {42, 42}});
    // The box is looked up by name, so this has to match the name given just above.
    Icon(profile["Settings"], "Icon", {.size = {26, 26}, .icon = "settings"});
    anchors.profileAnchor = profile;

    Node& level = Opens(ButtonArea(bar, "LevelUpButton", {.anchor = Anchor::Left, .at = {180, 0}, .size = {310, 116}}),
                        "LevelUpView");
    const TextStyle name{.font = Font::Bold, .size = 38, .align = Align::Left, .ellipsis = true, .outsideText = true};
    header.usernameText =
        Text(level, "Username", {.anchor = Anchor::Left, .at = {0, 26}, .size = {310, 52}, .style = name});
    header.levelBar = Ui::Progress(level, "LevelBar", {.anchor = Anchor::Left, .at = {0, -26}, .size = {200, 22}});
    Ui::Muted(level, "LevelCaption",
              {.anchor = Anchor::Left, .at = {214, -26}, .size = {36, 36}, .text = "Lv", .align = Align::Left});
    header.userLevelText = Ui::Strong(
        level, "LevelCount", {.anchor = Anchor::Left, .at = {254, -26}, .size = {60, 40}, .align = Align::Left});
    anchors.levelupAnchor = level;

    Node& wallet = Ui::Box(bar, "Wallet", Surface::Pill, {.anchor = Anchor::Left, .at = {510, 0}, .size = {350, 84}});
    Picture(wallet, "Coin", {.anchor = Anchor::Left, .at = {6, 0}, .size = {74, 74}, .sprite = "lobby/coin"});
    header.balanceText =
        Ui::Value(wallet, "Balance", {.anchor = Anchor::Right, .at = {-22, 0}, .size = {240, 60}, .fontSize = 42});
}

void LobbyScreen::BuildJackpot(Node& bar) {
    Node& button = Opens(ButtonArea(bar, "JackpotButton", {.anchor = Anchor::Top, .at = {0, -14}, .size = {540, 152}}),
                         "JackpotView");
    Node& plate = Ui::Box(button, "Plate", Surface::Marquee);
    jackpotLogo = Picture(plate, "JackpotLogo", {.size = {480, 124}, .sprite = "lobby/jackpot"});

    // Each line slides through a window of its own.
    Node& titles = Group(plate, "Titles", {.at = {0, 42}, .size = {500, 44}});
    // The windows meet without overlapping: titles cover heights 20 to 64, values -64 to 20.
    Node& values = Group(plate, "Values", {.at = {0, -22}, .size = {500, 84}});
    titles.Add<RectMask>();
    values.Add<RectMask>();
    const std::array<std::pair<std::string, Color>, 4> tiers{
        {{"Grand", Rgb(0xff9aa8)}, {"Major", Rgb(0xf0abfc)}, {"Minor", Rgb(0x7dd3fc)}, {"Mini", Rgb(0x86efac)}}};
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const auto& [tier, color] = tiers[i];
        // A tier's index in the table is its index in jackpotTiers: "Grand" fills entry 0 with the
        // nodes "GrandTitle" and "GrandValue".
        jackpotTiers[i] = {Ui::Caption(titles, tier + "Title",
                                       {.size = {480, 40}, .text = ToUpper(tier) + " JACKPOT", .color = color}),
                           Ui::Amount(values, tier + "Value", {.size = {470, 84}, .text = "0.00", .fontSize = 70})};
    }
}

} // namespace Platform::Core
