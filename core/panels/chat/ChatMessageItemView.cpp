/*
 * Builds the row of one chat message: bubble, text, picture, time and action menu. Setup creates
 * the nodes and fills them, then RefreshBubbleLayout measures the parts, has BubbleMetrics arrange
 * them and places the nodes. A picture is loaded by a routine that OnEnable starts, after which
 * the bubble is laid out again and onLayoutChanged tells that the height may differ. Setup must
 * come before the node is enabled, or the picture waits for the next enabling. Disabling lets go
 * of the picture, so it is fetched anew when the row is enabled again.
 */
#include "core/panels/chat/ChatMessageItemView.h"

#include "core/launch/Addresses.h"
#include "core/panels/chat/BubbleLayout.h"
#include "core/panels/chat/ChatMessageMenu.h"
#include "core/panels/shared/AccountWidgets.h"
#include "core/panels/shared/PanelTexts.h"
#include "core/services/PlatformLogger.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {
namespace {

// With these limits a text wraps at 1000 - 2 * 28 = 944, and a 1000x500 picture is shown at
// 520x260.
constexpr BubbleMetrics bubbleMetrics{
    .minBubbleHeight = 62, .maxBubbleWidth = 1000, .maxImageHeight = 260, .extraRootHeight = 52, .sidePadding = 28};
/// An unframed bubble has padding only below its text, so its plate reaches as far above it.
constexpr float plateLift = BubbleMetrics::BottomPaddingWithoutImage;

bool IsImageUrl(const std::string& address) {
    constexpr std::array<std::string_view, 6> imageExtensions{".png", ".jpg", ".jpeg", ".gif", ".webp", ".bmp"};
    return IsWebAddress(address) && std::ranges::count(imageExtensions, ToLower(ExtensionOf(address))) > 0;
}

std::string FormatTimestamp(std::string_view text) {
    const auto time = ParseIsoTime(text);
    // Moved to the device's zone whether or not the text names an offset; an unreadable time
    // leaves the label empty.
    return time ? FormatDate(TimeZone::Local().ToLocal(time->utc), "HH:mm") : "";
}

void PutInBubble(Node& part, const BubbleLayout::Box& box) {
    // The layout counts y downwards and the node upwards, hence the minus.
    part.SetPlace({.anchor = Anchor::TopLeft, .at = {box.at.x, -box.at.y}, .size = box.size});
}

Shape PlateOfMessage(const Look& look, bool isOwnMessage) {
    Shape shape = look.ShapeOf(Surface::Row);
    shape.radius = std::min(look.card.radius, 30.0f);
    // The square corner is at the bottom on the bubble's own side: right for the player's
    // messages, left for the others.
    shape.corners = Corners(int(Corners::Top) | int(isOwnMessage ? Corners::BottomLeft : Corners::BottomRight));
    shape.fill = isOwnMessage ? look.primary.shape.fill : Gradient(Lighter(look.accent, 0.6f).WithAlpha(0.16f));
    return shape;
}

} // namespace

void ChatMessageItemView::Setup(const ChatMessageData& message, bool isOwnMessage) {
    BuildBubble(isOwnMessage);
    messageId = message.id;
    messageText->SetText(message.message);
    messageText->GetNode().SetActive(!message.message.empty());
    timeText->SetText(FormatTimestamp(message.createdAt));
    if (message.isBroadcast && !isOwnMessage) BuildAnnouncementMark();
    const auto picture = std::ranges::find_if(message.attachments, IsImageUrl);
    // Only noted here; OnEnable starts the loading. Of several pictures the first one is shown.
    if (picture != message.attachments.end()) pendingImageUrl = *picture;

    menu->SetActions(!message.message.empty(), isOwnMessage && !message.id.empty());
    menu->onDelete.Add(this, [this] { onDeleteClicked.Raise(); });
    menu->onCopy.Add(this, [this] {
        Input::SetClipboard(messageText->GetText());
        UIManager::Instance()->ShowToast("Text copied.", 2);
    });
    // Gives the row its first layout, so it comes after the text and the announcement mark are in
    // place.
    ShowImage({});
}

void ChatMessageItemView::BuildBubble(bool isOwnMessage) {
    Node& row = GetNode();
    row.SetPlace({.anchor = Anchor::Across});
    // Invisible, but it makes the row's empty area react to the pointer as well.
    row.Add<Image>(Color::Clear).raycastTarget = true;

    // Lowered by 14 so that an unframed plate, which reaches that far up, stays in the row. The 52
    // the row adds holds this 14 and the 32 of the time.
    bubble = Group(row, "Bubble", {.anchor = isOwnMessage ? Anchor::TopRight : Anchor::TopLeft, .at = {0, -plateLift}});
    plate = Group(*bubble, "Plate");
    plate->Add<Image>();
    Themed(*plate, [isOwnMessage](Node& node, const Look& look) {
        node.Require<Image>().shape = PlateOfMessage(look, isOwnMessage);
    });
    messageText =
        bubble->AddChild("MessageText")
            .Add<Label>(
                "", TextStyle{.size = 34, .align = Align::Left, .wrap = true, .autoSize = false, .outsideText = true});
    attachmentMark = Icon(*plate, "AttachmentMark", {.size = {40, 40}, .icon = "paperclip"}).GetNode();
    for (Node* ink : {&messageText->GetNode(), attachmentMark.Get()}) {
        Themed(*ink, [isOwnMessage](Node& node, const Look& look) {
            node.Require<Graphic>().SetColor(isOwnMessage ? look.primary.text.color : look.text);
        });
    }
    attachmentPreviewImage = bubble->AddChild("Picture").Add<Image>(Shape{.radius = 16});
    attachmentPreviewImage->raycastTarget = true;

    timeText = Ui::Muted(row, "Time",
                         {.anchor = isOwnMessage ? Anchor::BottomRight : Anchor::BottomLeft,
                          .size = {120, 32},
                          .fontSize = 24,
                          .align = isOwnMessage ? Align::Right : Align::Left});

    const Anchor& side = isOwnMessage ? Anchor::Right : Anchor::Left;
    const Anchor& facing = isOwnMessage ? Anchor::Left : Anchor::Right;
    menu = Group(*plate, "Actions", {.anchor = facing, .at = {isOwnMessage ? -14 : 14, 0}}).Add<ChatMessageMenu>();
    menu->Build(*plate, side);
}

void ChatMessageItemView::BuildAnnouncementMark() {
    // RefreshBubbleLayout takes the mark's width and height from this size.
    announcementObject = Group(*bubble, "Announcement", {.size = {320, 40}});
    Tint(Icon(*announcementObject, "Icon", {.anchor = Anchor::Left, .size = {34, 34}, .icon = "megaphone"}),
         &Look::gold);
    Ui::Caption(*announcementObject, "Caption",
                {.anchor = Anchor::Right,
                 .size = {272, 36},
                 .text = "Announcement",
                 .color = Look::Current().gold,
                 .align = Align::Left});
}

void ChatMessageItemView::ShowImage(Sprite picture) {
    // Tested before the move below, after which picture can no longer be relied on.
    attachmentPreviewImage->GetNode().SetActive(bool(picture));
    attachmentPreviewImage->SetSprite(std::move(picture));
    RefreshBubbleLayout();
}

void ChatMessageItemView::RefreshBubbleLayout() {
    BubbleParts parts;
    if (announcementObject) parts.announcement = announcementObject->Size();
    if (const Sprite& picture = attachmentPreviewImage->GetSprite()) parts.picture = picture.Size();
    if (!messageText->GetText().empty()) parts.text = messageText->PreferredSize(bubbleMetrics.AvailableWidth());

    const BubbleLayout layout = bubbleMetrics.Arrange(parts);
    GetNode().SetHeight(layout.rowHeight);
    bubble->SetSize(layout.size);
    // For a text 60 high the bubble is 74 with the text at its top; the plate's extra 14 above
    // then matches the 14 below.
    plate->Stretch(0, layout.isFramed ? 0 : -plateLift, 0, 0);
    if (announcementObject) PutInBubble(*announcementObject, layout.announcement);
    PutInBubble(attachmentPreviewImage->GetNode(), layout.picture);
    PutInBubble(messageText->GetNode(), layout.text);
    // Stands in for an attachment while there is neither text nor a picture, such as during
    // loading.
    attachmentMark->SetActive(!layout.isFramed && !parts.text);
}

Routine ChatMessageItemView::LoadImage() {
    const HttpResponse response = co_await Http::Get(this, pendingImageUrl);
    std::string error = response.error;
    if (response.IsSuccess()) {
        // Turns the decoder's callback into something the routine can wait for.
        const Future<Result<Sprite>> decoding;
        Sprite::DecodeAsync(this, response.body,
                            [decoding](Result<Sprite> decoded) { decoding.Set(std::move(decoded)); });
        Result<Sprite> picture = co_await decoding;
        if (picture) {
            ShowImage(*std::move(picture));
            onLayoutChanged.Raise();
            co_return;
        }
        error = picture.Error();
    }
    PlatformLogger::LogWarning("ChatMessageItemView",
                               fmt::format("Failed to load attachment '{}': {}", WithoutQuery(pendingImageUrl), error));
}

void ChatMessageItemView::OnEnable() {
    if (pendingImageUrl.empty()) return;
    // Restores the layout without a picture, since OnDisable drops the sprite but leaves the
    // bubble's size.
    ShowImage({});
    StartRoutine(LoadImage());
}

void ChatMessageItemView::OnDisable() {
    // May run before Setup has built the image.
    if (attachmentPreviewImage) attachmentPreviewImage->SetSprite(Sprite());
}

void ChatMessageItemView::OnPointerEnter(const PointerEvent&) { menu->ShowOpenButton(); }

void ChatMessageItemView::OnPointerExit(const PointerEvent&) { menu->HideOpenButton(); }

void ChatMessageItemView::OnPointerClick(const PointerEvent& event) {
    if (event.hit.Get() == &attachmentPreviewImage->GetNode())
        onImageClicked.Raise(attachmentPreviewImage->GetSprite());
    else menu->ShowOpenButton();
}

} // namespace Platform::Core
