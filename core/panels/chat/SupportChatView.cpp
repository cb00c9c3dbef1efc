/*
 * Runs the player's support conversation: it loads over REST, is kept current by socket events,
 * and sends the player's actions by socket, with REST when the socket does not take them.
 * `Activate` subscribes and loads or rejoins; `Deactivate` leaves and unsubscribes. The
 * `conversation` record is shared by all of this, and its id decides which message, typing,
 * deletion and timer events count. `loading` holds either the first load or an older page, so the
 * two do not overlap.
 */
#include "core/panels/chat/SupportChatView.h"

#include "core/panels/chat/ChatComposer.h"
#include "core/panels/chat/ChatHeader.h"
#include "core/panels/chat/ChatImagePreview.h"
#include "core/panels/chat/ChatMessageList.h"
#include "core/panels/chat/ChatToast.h"
#include "core/services/Services.h"

namespace Platform::Core {
namespace {

SupportChatChannel& ChatLink() { return *PlatformSocketIOManager::Instance(); }

bool IsThePlayer(const std::string& userId) { return userId == UserSession::Instance()->UserId(); }

void ShowChatFailure(const ApiError& error, std::string_view fallback) {
    ShowChatToast(FirstNotEmpty({error.message, fallback}));
}

} // namespace

void SupportChatView::Awake() {
    header->onDisappearingToggled.Add(this, &SupportChatView::HandleDisappearingToggleChanged);
    header->onFullscreenAsked.Add(this, &SupportChatView::SetFullscreen);
    list->onDeleteClicked.Add(this, &SupportChatView::HandleDeleteMessageClicked);
    list->onImageClicked.Add(imagePreview.Get(), &ChatImagePreview::Open);
    // The list raises this for each scroll change near the top, so a request under way or a
    // finished history has to stop it here.
    list->onReachedTop.Add(this, [this] {
        if (isActive && hasMoreMessages && !loading) loading = StartRoutineFor(this, LoadOlderPage());
    });
    composer->onSentByRest.Add(list.Get(), &ChatMessageList::AppendIfNew);
    UpdateStatusHeader();
    UpdateDisappearingControls();
}

void SupportChatView::Activate() {
    isActive = true;
    // Clearing first keeps a second `Activate` without a `Deactivate` from adding each handler
    // twice.
    Unsubscribe();
    Subscribe();
    if (!loading) loading = StartRoutineFor(this, LoadConversation());
    // The request under way may be past the point of joining, and `Deactivate` has left.
    else ChatLink().JoinSupportConversation(conversation.id);
}

void SupportChatView::Deactivate() {
    isActive = false;
    composer->StopTyping();
    header->HideFloatingPanel();
    imagePreview->Close(false);
    // This also brings the chat area back under this view's own node.
    SetFullscreen(false);
    // The view can outlive the socket manager, so the instance is checked before it is used.
    if (PlatformSocketIOManager::HasInstance()) ChatLink().LeaveSupportConversation(conversation.id);
    Unsubscribe();
}

void SupportChatView::Subscribe() {
    using Channel = SupportChatChannel;
    // Runs on each connection, so the conversation is joined again after a drop. The id is read
    // when the event comes, not when the handler is added.
    Channel::OnSupportChatConnected.Add(this, [this] { ChatLink().JoinSupportConversation(conversation.id); });
    Channel::OnSupportChatNewMessage.Add(this, &SupportChatView::HandleNewMessage);
    Channel::OnSupportChatTyping.Add(this, &SupportChatView::HandleCounterpartTyping);
    Channel::OnSupportChatPresence.Add(this, &SupportChatView::HandleCounterpartPresence);
    Channel::OnSupportChatMessagesDeleted.Add(this, &SupportChatView::HandleMessagesDeleted);
    Channel::OnSupportChatDisappearingUpdated.Add(this, [this](const ChatDisappearingEventData& event) {
        if (event.conversationId == conversation.id) ApplyDisappearingTimer(event.timer);
    });
    Channel::OnSupportChatError.Add(this, [](const ChatSocketErrorData& error) {
        if (!error.message.empty()) ShowChatToast(error.message);
    });
}

// Must name each event that `Subscribe` adds to; one left out would keep calling a view that has
// been deactivated.
void SupportChatView::Unsubscribe() {
    using Channel = SupportChatChannel;
    Channel::OnSupportChatConnected.RemoveAll(this);
    Channel::OnSupportChatNewMessage.RemoveAll(this);
    Channel::OnSupportChatTyping.RemoveAll(this);
    Channel::OnSupportChatPresence.RemoveAll(this);
    Channel::OnSupportChatMessagesDeleted.RemoveAll(this);
    Channel::OnSupportChatDisappearingUpdated.RemoveAll(this);
    Channel::OnSupportChatError.RemoveAll(this);
}

Routine SupportChatView::LoadConversation() {
    ShowLoading(true);
    const auto answer = co_await SupportChatRepository::GetConversations();
    if (!answer) {
        ShowLoading(false);
        ShowChatFailure(*answer.error, "Failed to load support chat.");
        co_return;
    }
    // Set before the check for an empty answer, so that the switched-off notice also appears for a
    // player with no conversation.
    chatDisabledOverlay->SetActive(!answer.data.chatEnabled);
    composer->SetChatEnabled(answer.data.chatEnabled);
    if (answer.data.data.empty()) {
        list->Replace({});
        ShowLoading(false);
        co_return;
    }

    // The first conversation in the answer is the one used. It is stored before the calls below,
    // which read its id, status and timer.
    conversation = answer.data.data.front();
    composer->SetConversation(conversation.id);
    UpdateStatusHeader();
    UpdateDisappearingControls();
    ChatLink().JoinSupportConversation(conversation.id);
    // Without an id there is no page to fetch, so loading ends here; otherwise `LoadLatestPage`
    // ends it, on failure too.
    if (conversation.id.empty()) ShowLoading(false);
    else co_await LoadLatestPage();
}

Routine SupportChatView::LoadLatestPage() {
    const auto answer = co_await SupportChatRepository::GetConversationDetail(conversation.id);
    if (!answer) {
        ShowLoading(false);
        ShowChatFailure(*answer.error, "Failed to load messages.");
        co_return;
    }
    const ConversationDetailData page = answer.data.data.value_or(ConversationDetailData());
    hasMoreMessages = page.hasMore;
    list->Replace(page.messages);
    // The list is inactive while the spinner shows, and `ScrollToBottom` settles only an active
    // list, so the chat area comes back first. `MarkRead` needs the new messages in place.
    ShowLoading(false);
    list->ScrollToBottom();
    MarkRead();
}

// Asks for what came before the oldest message shown, using its `createdAt` as the mark; without
// one there is nothing to ask with. A failure shows nothing and leaves `hasMoreMessages` set, so
// scrolling up again retries.
Routine SupportChatView::LoadOlderPage() {
    if (list->Messages().empty() || list->Messages().front().createdAt.empty()) co_return;
    const auto answer =
        co_await SupportChatRepository::GetOlderMessages(conversation.id, list->Messages().front().createdAt);
    if (!answer) co_return;
    // `Prepend` has to stand first in the condition: after `page.hasMore`, it would be skipped on
    // the last page and those messages would not appear.
    const MessagesPageData page = answer.data.data.value_or(MessagesPageData());
    // A page of nothing new would be asked for again and again with the same mark.
    hasMoreMessages = list->Prepend(page.messages) > 0 && page.hasMore;
}

void SupportChatView::ShowLoading(bool isLoading) {
    loadingIndicator->SetActive(isLoading);
    chatObject->SetActive(!isLoading);
}

void SupportChatView::UpdateStatusHeader() {
    // An empty name tells the header that nobody is typing, which is why a missing `rootName` is
    // replaced with "Support".
    header->ShowStatus(conversation.counterpartOnline,
                       counterpartTyping ? FirstNotEmpty({conversation.rootName, "Support"}) : "");
    list->ShowOfflineNotice(!conversation.counterpartOnline);
}

void SupportChatView::MarkRead() {
    if (conversation.id.empty()) return;
    std::optional<std::string> upTo;
    // The list runs oldest first, so the last message marks how far the player has read. With no
    // messages the socket gets no mark and REST an empty one.
    if (!list->Messages().empty()) upTo = list->Messages().back().createdAt;
    if (ChatLink().IsSupportChatConnected()) ChatLink().MarkSupportChatRead(conversation.id, upTo);
    else SupportChatRepository::MarkReadRest(conversation.id, upTo.value_or(""));
}

void SupportChatView::SetFullscreen(bool isFullscreen) {
    // The layer's own state tells the mode, so `Deactivate` can call this whether or not the chat
    // is full screen.
    if (fullscreenLayer->IsActiveSelf() == isFullscreen) return;
    // The chat area stays active all the way, or its bubbles would drop their pictures.
    fullscreenLayer->SetActive(true);
    chatObject->SetParent(isFullscreen ? *fullscreenChatContainer : GetNode(), Keep::Local);
    fullscreenLayer->SetActive(isFullscreen);
    header->ShowFullscreen(isFullscreen);
}

void SupportChatView::HandleNewMessage(const ChatMessageData& message) {
    if (message.conversationId != conversation.id) return;
    list->AppendIfNew(message);
    // Messages that arrive while the chat is open count as read at once.
    MarkRead();
}

void SupportChatView::HandleCounterpartTyping(const ChatTypingEventData& event) {
    // The player's own typing can come back as an event and must not show as the other side
    // typing.
    if (event.conversationId != conversation.id || IsThePlayer(event.userId)) return;
    counterpartTyping = event.isTyping;
    UpdateStatusHeader();
}

void SupportChatView::HandleCounterpartPresence(const ChatPresenceEventData& event) {
    if (IsThePlayer(event.userId)) return;
    conversation.counterpartOnline = event.online;
    UpdateStatusHeader();
}

void SupportChatView::HandleMessagesDeleted(const ChatMessagesDeletedEventData& event) {
    if (event.conversationId != conversation.id) return;
    list->Remove(event.messageIds);
    // For a deletion sent by socket this event is the confirmation; the row stays until it
    // arrives.
    if (IsThePlayer(event.deletedBy)) ShowChatToast("Message deleted.");
}

void SupportChatView::HandleDeleteMessageClicked(const std::string& messageId) {
    const std::vector<std::string> ids{messageId};
    // When the socket takes the request, `HandleMessagesDeleted` finishes the work. Only the REST
    // way has to remove the row and tell the player itself.
    if (conversation.id.empty() || ChatLink().DeleteSupportChatMessages(conversation.id, ids)) return;
    SupportChatRepository::DeleteMessagesRest(conversation.id, ids)
        .Then(
            this,
            [this, ids] {
                list->Remove(ids);
                ShowChatToast("Message deleted.");
            },
            [](const ApiError& error) { ShowChatFailure(error, "Failed to delete message."); });
}

void SupportChatView::HandleDisappearingToggleChanged(bool isOn) {
    // With no conversation to change, the switch is set back to the stored value.
    if (conversation.id.empty()) return UpdateDisappearingControls();
    const int timer = isOn ? Disappearing24Hours : DisappearingOff;
    // A switch that already matches the stored timer sends nothing. The stored value changes only
    // on confirmation, by event or REST answer, so after a REST failure the controls can be
    // restored from it.
    if (timer == conversation.disappearingTimer || ChatLink().SetSupportChatDisappearing(conversation.id, timer))
        return;
    SupportChatRepository::SetDisappearingTimerRest(conversation.id, timer)
        .Then(
            this, [this, timer] { ApplyDisappearingTimer(timer); },
            [this](const ApiError& error) {
                UpdateDisappearingControls();
                ShowChatFailure(error, "Failed to update disappearing timer.");
            });
}

// The socket event and the REST answer both end here, so the stored timer, the controls and the
// toast change together.
void SupportChatView::ApplyDisappearingTimer(int timer) {
    conversation.disappearingTimer = timer;
    UpdateDisappearingControls();
    ShowChatToast(timer == Disappearing24Hours ? "Disappearing messages: 24h ON" : "Disappearing messages: OFF");
}

void SupportChatView::UpdateDisappearingControls() {
    // Only the exact 24-hour value shows as on; another timer from the server would show as off.
    header->ShowDisappearing(conversation.disappearingTimer == Disappearing24Hours);
}

} // namespace Platform::Core
