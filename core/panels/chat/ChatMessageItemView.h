#pragma once

#include "core/services/api/SupportChatRecords.h"
#include "engine/Engine.h"

namespace Platform::Core {

class ChatMessageMenu;

/// One message of the support chat: a bubble that fits its text and its first picture, with the time under it.
/// The picture is fetched and kept only while the row is active.
class ChatMessageItemView final : public Component, public PointerHandler {
public:
    /// Builds the row in its own node, at the right for the player's own message.
    void Setup(const ChatMessageData& message, bool isOwnMessage);
    const std::string& MessageId() const { return messageId; }

    Event<> onDeleteClicked;
    /// The picture has arrived, and the row has grown.
    Event<> onLayoutChanged;
    Event<Sprite> onImageClicked;

private:
    void BuildBubble(bool isOwnMessage);
    void BuildAnnouncementMark();
    void RefreshBubbleLayout();
    Routine LoadImage();
    void ShowImage(Sprite picture);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent& event) override;

    std::string messageId;
    std::string pendingImageUrl;

    Ref<Node> bubble, plate, announcementObject, attachmentMark;
    Ref<Label> messageText, timeText;
    Ref<Image> attachmentPreviewImage;
    Ref<ChatMessageMenu> menu;
};

} // namespace Platform::Core
