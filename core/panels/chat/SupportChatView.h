#pragma once

#include "core/services/api/SupportChatRecords.h"
#include "engine/Engine.h"

namespace Platform::Core {

class ChatComposer;
class ChatHeader;
class ChatImagePreview;
class ChatMessageList;

/// The player's one conversation with support, in the notification centre's chat tab. It keeps the header, the
/// message list and the composer in step with the server: over the realtime link while that is open, else by REST.
class SupportChatView final : public Component {
public:
    static constexpr int DisappearingOff = 0;
    static constexpr int Disappearing24Hours = 86400;

    /// Fills its own node. Full screen and the picture preview go into `screen`, over the panel.
    void Build(Node& screen);

    /// Loads the conversation anew, and follows it until `Deactivate`.
    void Activate();
    void Deactivate();

private:
    void BuildChatArea();
    void Awake() override;
    void Subscribe();
    void Unsubscribe();

    Routine LoadConversation();
    Routine LoadLatestPage();
    Routine LoadOlderPage();
    void ShowLoading(bool isLoading);
    void UpdateStatusHeader();
    void MarkRead();
    void SetFullscreen(bool isFullscreen);

    void HandleNewMessage(const ChatMessageData& message);
    void HandleCounterpartTyping(const ChatTypingEventData& event);
    void HandleCounterpartPresence(const ChatPresenceEventData& event);
    void HandleMessagesDeleted(const ChatMessagesDeletedEventData& event);
    void HandleDeleteMessageClicked(const std::string& messageId);
    void HandleDisappearingToggleChanged(bool isOn);
    void ApplyDisappearingTimer(int timer);
    void UpdateDisappearingControls();

    /// Without an id until one is loaded.
    SupportConversationData conversation;
    bool counterpartTyping = false;
    bool hasMoreMessages = false;
    bool isActive = false;
    /// One request at a time. Its answer is taken also when the chat has been left meanwhile.
    RoutineHandle loading;

    Ref<Node> chatObject, loadingIndicator, chatDisabledOverlay, fullscreenLayer, fullscreenChatContainer;
    Ref<ChatHeader> header;
    Ref<ChatMessageList> list;
    Ref<ChatComposer> composer;
    Ref<ChatImagePreview> imagePreview;
};

} // namespace Platform::Core
