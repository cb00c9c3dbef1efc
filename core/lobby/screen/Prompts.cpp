// What floats over the lobby: the notification banner and the what's-new prompt.

#include "core/lobby/screen/LobbyScreen.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

/// Opaque in every theme, as it lies over the tiles. It keeps taps from them.
Node& FloatingCard(Node& parent, std::string name, const Place& place) {
    Node& card = parent.AddChild(std::move(name), place);
    // The image is what catches taps; without it they would reach the tiles below.
    card.Add<Image>().raycastTarget = true;
    Themed(card, [](Node& node, const Look& look) {
        node.Require<Image>().shape = Shape{.radius = 30,
                                            .fill = Gradient::Vertical(Lerp(look.deep, look.accent, 0.2f), look.deep),
                                            .borderWidth = 3,
                                            .border = look.accent,
                                            .shadow = {Rgb(0x000000, 0.7f), 36, {0, -8}}};
    });
    return card;
}

Button& CloseButton(Node& card) {
    return Ui::IconButton(card, "Close", {.anchor = Anchor::TopRight, .at = {-16, -16}, .size = {60, 60}, .icon = "x"});
}

/// For text from the server, which is shown as it is, and cut when it is too long.
TextOptions Line(float height, TextStyle style) {
    // Set here over whatever the caller passed, so that no line can forget them. The style is a
    // copy, and the caller's own is unaffected.
    style.align = Align::Left;
    style.ellipsis = true;
    style.outsideText = true;
    return {.anchor = Anchor::Across, .size = {0, height}, .style = style};
}

} // namespace

void LobbyScreen::BuildBanner(Node& content) {
    // The root carries the fade and the component, while the panel below it is what moves. Hiding
    // the root takes panel, arrow and buttons along.
    Node& root = Group(content, "FloatingBanner");
    root.SetActive(false);
    Node& panel = FloatingCard(root, "Panel", {.size = {640, 260}});
    FloatingNotificationBanner::Parts parts{.panelRect = panel, .canvasGroup = root.Add<CanvasGroup>()};

    // A child of the panel, so it travels with it and only its place along the edge has to be set.
    // It takes the accent colour, like the card's border.
    Image& arrow = Picture(panel, "Arrow", {.size = {44, 24}, .sprite = "lobby/arrow"});
    Tint(arrow, &Look::accent);
    parts.arrowRect = arrow.GetNode();
    // Made before the texts and the other buttons, so that Claim and Close lie over it and get
    // their own taps.
    parts.bodyButton = ButtonArea(panel, "Body");

    // Stacks its children from the top in the order they are added: type, title, message, footer.
    Node& lines = Column(panel, "Lines", {.anchor = Anchor::Top, .size = {640, 0}, .spacing = 6, .padding = {32, 26}});
    parts.typeText = Text(lines, "Type", Line(40, {.font = Font::Bold, .size = 26, .color = Look::Current().gold}));
    parts.titleText = Text(lines, "Title", Line(48, {.font = Font::Bold, .size = 36}));
    parts.messageText =
        Text(lines, "Message",
             Line(72, {.size = 28, .color = Rgb(0xffffff, 0.8f), .verticalAlign = VerticalAlign::Top, .wrap = true}));

    // The column is 640 - 2 * 32 = 576 wide inside, so the reward's 210 and the button's 220 leave
    // 146 between them.
    Node& footer = Group(lines, "Footer", {.anchor = Anchor::Across, .size = {0, 76}});
    Node& reward = Ui::Box(footer, "Reward", Surface::Pill, {.anchor = Anchor::Left, .size = {210, 60}});
    Icon(reward, "Star",
         {.anchor = Anchor::Left,
          .at = {18, 0},
          .size = {32, 32},
          .icon = "star-filled",
          .color = Look::Current().gold});
    // The whole pill, so that the star goes along when the reward is hidden; xpText is only the
    // number.
    parts.xpContainer = reward;
    parts.xpText = Ui::Strong(reward, "Xp", {.at = {20, 0}, .size = {136, 44}, .fontSize = 30});
    parts.claimButton = Ui::PrimaryButton(
        footer, "Claim", {.anchor = Anchor::Right, .size = {220, 72}, .text = "Claim", .fontSize = 32});
    // Hangs on the panel and not on the column, where it would take up a line of its own.
    parts.closeButton = CloseButton(panel);
    // Comes last because the parts are moved into the component; they must be complete by now and
    // are not usable afterwards.
    banner = root.Add<FloatingNotificationBanner>(std::move(parts));
}

void LobbyScreen::BuildWhatsNewPrompt(Node& content) {
    // The offset from the bottom, 170 + 8, keeps the card 8 clear of the bottom bar.
    Node& card = FloatingCard(content, "WhatsNewPrompt",
                              {.anchor = Anchor::BottomRight, .at = {-36, bottomBarHeight + 8}, .size = {640, 236}});
    // Stays hidden until WhatsNewPrompt finds something to tell.
    card.SetActive(false);
    Picture(card, "Picture", {.anchor = Anchor::Left, .at = {28, 0}, .size = {150, 150}, .sprite = "lobby/news"});
    // Starts 22 after the picture, which ends at 178, and ends at 550, short of the close button
    // that begins at 640 - 16 - 60 = 564.
    Ui::Heading(
        card, "Title",
        {.anchor = Anchor::TopLeft, .at = {200, -22}, .size = {350, 56}, .text = "What's New", .align = Align::Left});
    // May be wider than the title, as it starts at 80 and the close button ends at 76.
    Ui::Muted(card, "Message",
              {.anchor = Anchor::TopLeft,
               .at = {200, -80},
               .size = {410, 44},
               .text = "Fresh updates have landed.",
               .align = Align::Left});
    Button& viewAll = Ui::PrimaryButton(
        card, "ViewAll",
        {.anchor = Anchor::BottomLeft, .at = {200, 26}, .size = {260, 72}, .text = "View all", .fontSize = 32});
    whatsNew = {.prompt = card, .closeButton = CloseButton(card), .viewAllButton = viewAll};
}

} // namespace Platform::Core
