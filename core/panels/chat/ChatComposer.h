#pragma once

#include "bridges/PickedFileData.h"
#include "core/services/api/SupportChatRecords.h"
#include "engine/Engine.h"

namespace Platform::Core {

class ChatAttachmentTray;

/// Where the player writes: the growing input, its attachments, the typing signal and the sending. Enter sends, and
/// Shift+Enter breaks the line. A message that could not be sent comes back into it.
class ChatComposer final : public Component {
public:
    static constexpr int MaxMessageLength = 500;
    static constexpr double TypingTimeoutSeconds = 2.5;
    static constexpr double LimitToastCooldownSeconds = 2;

    /// The attachments are shown in `trayRow`.
    void Build(Node& trayRow);

    void SetConversation(std::string id) { conversationId = std::move(id); }
    void SetChatEnabled(bool enabled);
    void StopTyping();

    /// A message went by REST, and no push may follow.
    Event<ChatMessageData> onSentByRest;

private:
    static constexpr float minInputHeight = 80;
    static constexpr float maxInputHeight = 210;
    static constexpr float inputVerticalPadding = 36;

    void Awake() override;
    void HandleInputValueChanged();
    void RefreshInput();
    void ShowLimitToast();
    void SetInputInteractable(bool interactable);
    void HandleAttachClicked();
    void HandleSendClicked();
    Routine UploadAndSend(std::string text);
    Routine Dispatch(std::string text, std::vector<std::string> addresses, std::vector<PickedFileData> files);

    std::string conversationId;
    bool chatEnabled = true;
    /// It goes on when the panel is closed meanwhile.
    RoutineHandle sending;
    /// Pending for as long as the other side has been told that the player types.
    Timer typingTimeout;
    double lastLimitToastTime = -10;

    Ref<InputField> messageInputField;
    Ref<Label> characterCountText;
    Ref<Button> sendButton, attachButton;
    Ref<ChatAttachmentTray> tray;
};

} // namespace Platform::Core
