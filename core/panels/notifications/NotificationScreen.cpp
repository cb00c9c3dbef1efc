#include "core/panels/chat/SupportChatView.h"
#include "core/panels/notifications/NotificationView.h"
#include "core/panels/shared/AccountWidgets.h"

namespace Platform::Core {

void NotificationView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.size = {1840, 1000}});
    // The tabs stand in for a title, which leaves the conversation more room.
    const Ui::TabBar bar = Ui::Tabs(
        *body.Parent(), "Tabs",
        {.at = {0, -23}, .tabs = {{"NotificationTab", "Notifications"}, {"ChatTab", "Support"}}, .tabSize = {360, 72}});
    selectedIndicator = bar.indicator;
    notificationTabButton = bar.buttons[0];
    chatTabButton = bar.buttons[1];
    openWhatsNewButton = Ui::SecondaryButton(
        *body.Parent(), "WhatsNew",
        {.anchor = Anchor::TopLeft, .at = {44, -31}, .size = {310, 72}, .text = "What's New", .icon = "sparkles"});
    AddWhatsNewBadge(openWhatsNewButton->GetNode());

    notificationTabContainer = Group(body, "Notifications");
    BuildListTab(*notificationTabContainer);
    chatTabContainer = Group(body, "SupportChat");
    supportChatView = chatTabContainer->Add<SupportChatView>();
    supportChatView->Build(content);
}

void NotificationView::BuildListTab(Node& tab) {
    Node& bar = Row(tab, "Actions", {.anchor = Anchor::TopEdge, .size = {0, 88}, .spacing = 20, .padding = {14, 0}});
    unreadText = Ui::Caption(bar, "UnreadText", {.size = {500, 40}, .fontSize = 30, .align = Align::Left});
    Spacer(bar);
    markAsReadButton =
        Ui::SecondaryButton(bar, "MarkAllRead", {.size = {390, 76}, .text = "Mark all read", .icon = "check-check"});
    claimAllButton = Ui::PrimaryButton(bar, "ClaimAll", {.size = {420, 76}, .text = "Claim all"});
    Node& total =
        Group(claimAllButton->GetNode(), "Total", {.anchor = Anchor::Right, .at = {-12, 0}, .size = {180, 54}});
    Tint(total.Add<Image>(Shape{.radius = Shape::round}), &Look::deep, 0.85f);
    allXpText = Ui::Strong(total, "AllXpTxt",
                           {.anchor = Anchor::Fill, .size = {-24, 0}, .fontSize = 30, .color = Look::Current().gold});
    claimAllButton->label->GetNode().Stretch(20, 0, 196, 0);

    notificationScrollRect = Ui::List(tab, "List", {.anchor = Anchor::Fill, .spacing = 14, .padding = {14, 6}});
    notificationScrollRect->GetNode().Stretch(0, 104, 0, 0);
    spawnedItems = {notificationScrollRect->Content(), "NotificationRow_{}"};
    emptyStateObject = Ui::EmptyState(tab, "Empty", "No notifications yet.", "bell-off");
}

void NotificationItemView::Build() {
    Node& row = GetNode();
    row.SetPlace({.anchor = Anchor::Across});
    background = Ui::Box(row, "Background", Surface::Row);
    itemButton = background->Add<Button>();
    itemButton->feedback.swell = 0;

    Node& line = Row(row, "Line", {.anchor = Anchor::Fill, .spacing = 26, .padding = {28, 0}});
    typeIcon = IconDisc(line, "Type", "bell", {.size = {96, 96}});
    unreadDot = Panel(*typeIcon->GetNode().Parent(), "UnreadDot",
                      {.anchor = Anchor::TopRight, .size = {26, 26}, .fill = Rgb(0xf43f4e), .radius = Shape::round});

    constexpr float wordsWidth = 920;
    Node& words = Column(line, "Words", {.size = {wordsWidth, 0}, .spacing = 4});
    titleText =
        FromOutside(Ui::Strong(words, "Title", {.size = {wordsWidth, 46}, .align = Align::Left, .ellipsis = true}));
    noteText = FromOutside(Ui::Muted(words, "Note", {.size = {wordsWidth, 0}, .align = Align::Left, .wrap = true}));
    Spacer(line);

    xpContainer = Ui::Box(line, "Xp", Surface::Pill, {.size = {180, 60}});
    xpText = Ui::Strong(*xpContainer, "XpText",
                        {.anchor = Anchor::Fill, .size = {-24, 0}, .fontSize = 30, .color = Look::Current().gold});
    BuildClaimToggle(line);
    timeText = Ui::Muted(line, "Time", {.size = {140, 40}, .fontSize = 28, .align = Align::Right, .ellipsis = true});
}

void NotificationItemView::BuildClaimToggle(Node& parent) {
    Node& node = Group(parent, "Claim", {.size = {190, 76}});
    node.Add<Image>(Color::Clear);
    statusToggle = node.Add<Toggle>();
    statusToggle->feedback.disabled = Color::White;
    statusToggle->onLook = Ui::Box(node, "Open", Surface::Accent);
    Tint(Ui::Strong(*statusToggle->onLook, "Label", {.anchor = Anchor::Fill, .text = "Claim"}), &Look::deep);
    statusToggle->offLook = Group(node, "Done");
    Tint(Icon(*statusToggle->offLook, "Tick", {.size = {60, 60}, .icon = "circle-check"}), &Look::good);
}

} // namespace Platform::Core
