/*
 * Lays out the support chat: a column of header, messages, attachment row and composer, with a
 * full-screen layer and a picture preview placed on the screen itself. `SupportChatView::Build`
 * makes the outer nodes, and `BuildChatArea` adds each component to its node and calls that
 * component's own `Build`. These methods fill the references that the `Awake` methods subscribe
 * to, so they have to run first. Parts that depend on state start hidden.
 */
#include "core/panels/chat/ChatAttachmentTray.h"
#include "core/panels/chat/ChatComposer.h"
#include "core/panels/chat/ChatHeader.h"
#include "core/panels/chat/ChatImagePreview.h"
#include "core/panels/chat/ChatMessageList.h"
#include "core/panels/chat/SupportChatView.h"
#include "core/panels/shared/AccountWidgets.h"

namespace Platform::Core {
namespace {

// Used twice: as the height of the header row and to hang the floating panel just below it.
constexpr float chatHeaderHeight = 88;

} // namespace

void SupportChatView::Build(Node& screen) {
    // The spinner is a sibling of the chat area, not a child, because `ShowLoading` switches one
    // on as it switches the other off.
    loadingIndicator = Ui::Spinner(GetNode(), "ChatLoading");
    BuildChatArea();

    fullscreenLayer = Group(screen, "FullscreenChat");
    Ui::ScreenBackdrop(*fullscreenLayer);
    Tint(Group(*fullscreenLayer, "Veil").Add<Image>(), &Look::deep, 0.55f);
    // The room is 120 narrower and 72 lower than the layer, so 1920 by 1080 leaves 1800 by 1008.
    // `SetFullscreen` moves the whole chat area in here.
    fullscreenChatContainer = Group(*fullscreenLayer, "Room", {.anchor = Anchor::Fill, .size = {-120, -72}});
    // `SetFullscreen` reads this active state as the current mode, so it must start switched off.
    fullscreenLayer->SetActive(false);

    imagePreview = Group(screen, "ImagePreview").Add<ChatImagePreview>();
    imagePreview->Build();
}

void SupportChatView::BuildChatArea() {
    // One node holds the whole conversation, so that going full screen takes a single change of
    // parent.
    chatObject = Group(GetNode(), "ChatArea");
    Node& column = Column(*chatObject, "Conversation", {.anchor = Anchor::Fill});
    header = Row(column, "ChatHeader", {.anchor = Anchor::Across, .size = {0, chatHeaderHeight}, .spacing = 20})
                 .Add<ChatHeader>();
    // The header gets the chat area as well, since its floating panel reaches outside the header
    // row.
    header->Build(*chatObject);

    Node& well = Ui::Box(column, "Messages", Surface::Well);
    list = well.Add<ChatMessageList>();
    list->Build();
    // Added after the list has been built, so it comes later among the children of the well and
    // covers them. As a raycast target it keeps the pointer from the messages below. The composer
    // lies outside it and is switched off separately.
    chatDisabledOverlay = Ui::Box(well, "ChatDisabled", Surface::Well);
    chatDisabledOverlay->Require<Image>().raycastTarget = true;
    Node& notice = Ui::Box(*chatDisabledOverlay, "Notice", Surface::Panel, {.size = {900, 380}});
    Ui::EmptyState(notice, "Empty", "Support chat is switched off for now.", "ban").SetActive(true);
    chatDisabledOverlay->SetActive(false);

    // The row has its own place in the column above the composer, but the composer fills and owns
    // its tray.
    Node& trayRow = Row(column, "Attachments", {.anchor = Anchor::Across, .size = {0, 104}, .spacing = 14});
    composer = Group(column, "Composer", {.anchor = Anchor::Across, .size = {0, 80}}).Add<ChatComposer>();
    composer->Build(trayRow);
}

void ChatHeader::Build(Node& overlay) {
    Node& bar = GetNode();
    // The parent of the returned node is taken, so that the presence dot sits on the corner of the
    // disc.
    Node& agent = *IconDisc(bar, "Agent", "headset", {.size = {84, 84}}).GetNode().Parent();
    statusIndicatorImage =
        Group(agent, "Presence", {.anchor = Anchor::BottomRight, .size = {28, 28}})
            .Add<Image>(Shape{.radius = Shape::round, .borderWidth = 3, .border = Color::Black.WithAlpha(0.6f)});

    Node& words = Group(bar, "Words");
    Ui::Strong(
        words, "Title",
        {.anchor = Anchor::TopEdge, .size = {0, 46}, .text = "Live Support", .fontSize = 36, .align = Align::Left});
    statusHeaderText = FromOutside(Ui::Muted(
        words, "Status",
        {.anchor = Anchor::BottomEdge, .size = {0, 40}, .fontSize = 28, .align = Align::Left, .ellipsis = true}));

    disappearingToggleButton =
        Ui::SecondaryButton(bar, "Disappearing", {.size = {260, 72}, .text = "24h: OFF", .icon = "timer"});
    disappearingLabel = disappearingToggleButton->label;
    disappearingOnMark =
        SelectedTick(disappearingToggleButton->GetNode(), {.anchor = Anchor::TopRight, .at = {6, 8}, .size = {34, 34}});
    expandButton = Ui::IconButton(bar, "Expand", {.size = {76, 76}, .icon = "maximize"});
    shrinkButton = Ui::IconButton(bar, "Shrink", {.size = {76, 76}, .icon = "minimize"});
    // Both buttons must exist by now; this puts them in step with the chat, which starts out of
    // full screen.
    ShowFullscreen(false);
    BuildFloatingPanel(overlay);
}

void ChatHeader::BuildFloatingPanel(Node& overlay) {
    // The offset is -88 - 4 = -92, which leaves a gap of 4 under the header. The panel is a child
    // of the chat area added after the column, so it also comes after rows that the column gets
    // later.
    Node& panel = Ui::Box(overlay, "DisappearingPanel", Surface::Panel,
                          {.anchor = Anchor::TopRight, .at = {-24, -chatHeaderHeight - 4}, .size = {720, 200}});
    panel.Require<Image>().raycastTarget = true;
    disappearingToggle =
        Ui::OnOff(panel, "DisappearingToggle", {.at = {0, 36}, .size = {640, 64}, .text = "Disappearing messages"});
    Ui::Muted(panel, "Note",
              {.at = {0, -42}, .size = {640, 44}, .text = "New messages vanish after 24 hours.", .align = Align::Left});
    disappearingFloatingPanel = panel;
    HideFloatingPanel();
}

void ChatMessageList::Build() {
    chatScrollRect = Ui::List(GetNode(), "MessageList",
                              {.anchor = Anchor::Fill, .size = {-6, -6}, .spacing = 6, .padding = {32, 20}});
    // The notice lives in the scrolled content and moves with the messages. Its group is 84 high
    // and the pill 64, which leaves 20 of space around it.
    offlineScrollObject = Group(chatScrollRect->Content(), "OfflineNotice", {.size = {980, 84}});
    Node& pill = Ui::Box(*offlineScrollObject, "Pill", Surface::Pill, {.anchor = Anchor::Across, .size = {0, 64}});
    Ui::Muted(pill, "Text",
              {.anchor = Anchor::Fill,
               .size = {-48, 0},
               .text = "Our team is away. Leave a message and we will get back to you.",
               .fontSize = 28});
    offlineScrollObject->SetActive(false);

    // This button belongs to the list and not to the content, so it stays put while the messages
    // scroll.
    scrollToBottomButton =
        Ui::IconButton(GetNode(), "ScrollToBottom",
                       {.anchor = Anchor::Bottom, .at = {0, 20}, .size = {76, 76}, .icon = "chevrons-down"});
    Ui::SetRole(*scrollToBottomButton, ButtonRole::Primary);
    scrollToBottomButton->GetNode().SetActive(false);
}

void ChatComposer::Build(Node& trayRow) {
    Node& bar = GetNode();
    // The buttons are squares as high as a one-line input and keep to the bottom edge, so they
    // stay there when the input grows.
    constexpr Vec2 buttonSize{minInputHeight, minInputHeight};
    attachButton =
        Ui::IconButton(bar, "Attach", {.anchor = Anchor::BottomLeft, .size = buttonSize, .icon = "paperclip"});
    tray = trayRow.Add<ChatAttachmentTray>();
    // The count is shown in the composer's bar, but it is handed to the tray, which knows the
    // attachments.
    tray->Build(Ui::Muted(bar, "AttachmentCount",
                          {.anchor = Anchor::BottomLeft, .at = {86, 20}, .size = {60, 40}, .fontSize = 26}));

    messageInputField = Ui::Input(bar, "MessageInput",
                                  {.placeholder = "Type a message...",
                                   .lines = InputLines::MultiEnterSubmits,
                                   .characterLimit = MaxMessageLength,
                                   .insetRight = 110});
    // The left inset of 156 clears the count, which ends at 86 + 60 = 146; the right one of 236
    // clears the send button, 220 wide, by 16.
    messageInputField->GetNode().Stretch(156, 0, 236, 0);
    characterCountText = Ui::Muted(
        messageInputField->GetNode(), "CharacterCount",
        {.anchor = Anchor::BottomRight, .at = {-26, 20}, .size = {110, 40}, .fontSize = 24, .align = Align::Right});
    sendButton = Ui::PrimaryButton(
        bar, "Send", {.anchor = Anchor::BottomRight, .size = {220, minInputHeight}, .text = "Send", .icon = "send"});
}

} // namespace Platform::Core
