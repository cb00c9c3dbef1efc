#pragma once

#include "core/services/api/SupportChatRecords.h"
#include "engine/Engine.h"

namespace Platform::Core {

class ChatMessageItemView;

/// The loaded messages and their scrolling list, oldest first. It follows new messages down, and takes older ones in
/// without moving what is in view.
class ChatMessageList final : public Component {
public:
    void Build();

    const std::vector<ChatMessageData>& Messages() const { return messages; }
    void Replace(const std::vector<ChatMessageData>& page);
    /// Puts the older messages of a page in front, but those shown already; returns how many came.
    int Prepend(const std::vector<ChatMessageData>& page);
    void AppendIfNew(const ChatMessageData& message);
    void Remove(const std::vector<std::string>& ids);
    /// When it appears, the notice goes after the messages that are there.
    void ShowOfflineNotice(bool shown);

    void ScrollToBottom();

    /// The player has scrolled to the oldest message.
    Event<> onReachedTop;
    Event<std::string> onDeleteClicked;
    Event<Sprite> onImageClicked;

private:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    ChatMessageItemView& Spawn(const ChatMessageData& message);
    Routine SettleAtBottom();
    void HandleScrollValueChanged();
    bool IsAtBottom() const;
    void UpdateScrollToBottomButton();

    std::vector<ChatMessageData> messages;
    std::vector<Ref<ChatMessageItemView>> spawnedItems;
    /// While it runs the list is moving by itself, which asks for no older page.
    RoutineHandle settling;
    float viewportHeight = 0;
    bool wasAtBottom = true;

    Ref<ScrollView> chatScrollRect;
    Ref<Button> scrollToBottomButton;
    Ref<Node> offlineScrollObject;
};

} // namespace Platform::Core
