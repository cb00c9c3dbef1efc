/*
 * Takes the player's text and attachments, signals typing and sends the message. HandleSendClicked
 * starts one routine: files are uploaded first by UploadAndSend, which goes on to Dispatch if that
 * succeeds, while a plain text goes to Dispatch directly. Dispatch tries the socket and then REST.
 * The sending handle blocks a second send while the routine runs. Typing is tracked by one timer,
 * pending between the start signal and the stop signal. SetConversation has to come first, since
 * without an id nothing is sent.
 */
#include "core/panels/chat/ChatComposer.h"

#include "bridges/WebGLAdvancedKeyboardBridge.h"
#include "core/panels/chat/ChatAttachmentTray.h"
#include "core/panels/chat/ChatToast.h"
#include "core/services/Services.h"

namespace Platform::Core {

void ChatComposer::Awake() {
    messageInputField->onValueChanged.Add(this, [this] { HandleInputValueChanged(); });
    messageInputField->onSubmit.Add(this, [this] { HandleSendClicked(); });
    WebGLAdvancedKeyboardBridge::RegisterEmojiAllowedField(*messageInputField, [this] { ShowLimitToast(); });
    sendButton->onClick.Add(this, &ChatComposer::HandleSendClicked);
    attachButton->onClick.Add(this, &ChatComposer::HandleAttachClicked);
    RefreshInput();
}

void ChatComposer::SetChatEnabled(bool enabled) {
    chatEnabled = enabled;
    SetInputInteractable(enabled);
}

void ChatComposer::SetInputInteractable(bool interactable) {
    messageInputField->SetInteractable(interactable);
    sendButton->SetInteractable(interactable);
    attachButton->SetInteractable(interactable);
}

void ChatComposer::RefreshInput() {
    const std::string& text = messageInputField->GetText();
    characterCountText->SetText(fmt::format("{}/{}", messageInputField->Length(), MaxMessageLength));
    const Label& label = messageInputField->TextLabel();
    // An empty text counts as 0 and gets the least height, 80; a text 100 high gives 136, and one
    // of 300 stops at 210.
    const float needed = text.empty() ? 0 : label.PreferredSize(label.GetNode().Parent()->Size().x).y;
    GetNode().SetHeight(std::clamp(std::ceil(needed) + inputVerticalPadding, minInputHeight, maxInputHeight));
}

void ChatComposer::HandleInputValueChanged() {
    RefreshInput();
    if (conversationId.empty()) return;
    if (messageInputField->GetText().empty()) return StopTyping();
    // The start signal goes out once per spell of typing; later keys only push the timer back.
    if (!typingTimeout.IsPending()) PlatformSocketIOManager::Instance()->SendSupportChatTyping(conversationId, true);
    typingTimeout.Cancel();
    typingTimeout = After(this, TypingTimeoutSeconds, [this] {
        PlatformSocketIOManager::Instance()->SendSupportChatTyping(conversationId, false);
    });
}

void ChatComposer::StopTyping() {
    if (!typingTimeout.IsPending()) return;
    typingTimeout.Cancel();
    PlatformSocketIOManager::Instance()->SendSupportChatTyping(conversationId, false);
}

void ChatComposer::ShowLimitToast() {
    if (Clock::RealTime() - lastLimitToastTime < LimitToastCooldownSeconds) return;
    lastLimitToastTime = Clock::RealTime();
    ShowChatToast(fmt::format("Message cannot exceed {} characters.", MaxMessageLength));
}

void ChatComposer::HandleAttachClicked() {
    // UploadAndSend empties the whole tray after the upload, and files added meanwhile would be
    // lost with it.
    if (sending) return;
    PlatformFilePicker::PickFiles(this, ChatAttachmentTray::capacity - tray->Count(),
                                  [this](std::vector<PickedFileData> files) { tray->Add(std::move(files)); });
}

void ChatComposer::HandleSendClicked() {
    if (!chatEnabled || sending) return;
    if (conversationId.empty()) return ShowChatToast("No active support conversation.");
    const std::string text = Trim(messageInputField->GetText());
    if (text.empty() && tray->Count() == 0) return;
    StopTyping();
    sending = StartRoutineFor(this, tray->Count() > 0 ? UploadAndSend(text) : Dispatch(text, {}, {}));
}

// The text is taken by value because the caller's own string is gone by the time the routine
// resumes.
Routine ChatComposer::UploadAndSend(std::string text) {
    std::vector<PickedFileData> files = tray->Files();
    SetInputInteractable(false);
    const auto addresses = co_await SupportChatRepository::UploadAttachmentsRoutine(files);
    // The chat may have been disabled during the upload, so the input follows the flag instead of
    // simply reopening.
    SetInputInteractable(chatEnabled);
    if (!addresses) {
        ShowChatToast(addresses.Error());
        co_return;
    }
    // Cleared only after success, so a failed upload leaves files and text in place. Dispatch gets
    // its own copy to put back if the sending fails.
    tray->ClearPendingAttachments();
    co_await Dispatch(std::move(text), *addresses, std::move(files));
}

Routine ChatComposer::Dispatch(std::string text, std::vector<std::string> addresses,
                               std::vector<PickedFileData> files) {
    messageInputField->SetText("");
    if (PlatformSocketIOManager::Instance()->SendSupportChatMessage(conversationId, text, addresses)) co_return;

    const auto answer = co_await SupportChatRepository::SendMessageRest(conversationId, text, addresses);
    if (answer) {
        if (answer.data.data) onSentByRest.Raise(*answer.data.data);
        co_return;
    }
    ShowChatToast(FirstNotEmpty({answer.error->message, "Failed to send message."}));
    tray->Add(std::move(files));
    // What the player has written meanwhile wins over the failed text.
    if (!messageInputField->GetText().empty()) co_return;
    messageInputField->SetTextWithoutNotify(text);
    messageInputField->MoveCaretToEnd();
    // Setting the text without notice skips HandleInputValueChanged, so the height and the count
    // are updated here.
    RefreshInput();
}

} // namespace Platform::Core
