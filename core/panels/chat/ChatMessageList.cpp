/*
 * Keeps the loaded messages and one row for each, in the same order, and decides when the view
 * follows the newest. The methods that change the list update `messages` and `spawnedItems`
 * together, with rows made by `Spawn`. `wasAtBottom` remembers whether the player was at the
 * newest message, and layout changes, resizes and re-enabling consult it before scrolling.
 * `ScrollToBottom` jumps at once and starts `settling`, which jumps again at the end of the frame;
 * scroll changes are ignored until it is done.
 */
#include "core/panels/chat/ChatMessageList.h"

#include "core/panels/chat/ChatMessageItemView.h"
#include "core/services/auth/UserSession.h"

namespace Platform::Core {
namespace {

// Scroll positions: 0 is the newest message and 1 the oldest.
constexpr float scrollToBottomThreshold = 0.05f;
// Wider than the button's threshold: at 0.07 the button can show while the list still counts as at
// the bottom and keeps following.
constexpr float stickyZone = 0.1f;
constexpr float pagingZone = 0.98f;

// An empty user id must not match, or a message without a sender would pass for the player's own.
bool IsOwnMessage(const ChatMessageData& message) {
    const std::string& userId = UserSession::Instance()->UserId();
    return (!userId.empty() && userId == message.senderId) || EqualsIgnoreCase(message.senderRole, "PLAYER");
}

} // namespace

void ChatMessageList::Awake() {
    chatScrollRect->onValueChanged.Add(this, [this] { HandleScrollValueChanged(); });
    scrollToBottomButton->onClick.Add(this, &ChatMessageList::ScrollToBottom);
}

void ChatMessageList::Update() {
    // The newest message stays in view when the composer grows, or full screen comes or goes.
    const float height = chatScrollRect->Viewport().Size().y;
    if (std::exchange(viewportHeight, height) != height && wasAtBottom) ScrollToBottom();
}

// Builds the row as the last child of the content; the caller stores it in `spawnedItems` and
// moves it if it belongs elsewhere.
ChatMessageItemView& ChatMessageList::Spawn(const ChatMessageData& message) {
    const bool isOwn = IsOwnMessage(message);
    Node& row = chatScrollRect->Content().Build(isOwn ? "OwnMessage" : "OtherMessage", [&](Node& node) {
        node.Add<ChatMessageItemView>().Setup(message, isOwn);
    });
    ChatMessageItemView& item = row.Require<ChatMessageItemView>();
    // The id is copied into the handler, because `message` may be an element of a vector that
    // reallocates later.
    item.onDeleteClicked.Add(this, [this, id = message.id] { onDeleteClicked.Raise(id); });
    item.onImageClicked.Add(this, [this](const Sprite& picture) { onImageClicked.Raise(picture); });
    item.onLayoutChanged.Add(this, [this] {
        if (settling || wasAtBottom) ScrollToBottom();
    });
    return item;
}

void ChatMessageList::Replace(const std::vector<ChatMessageData>& page) {
    for (const Ref<ChatMessageItemView>& item : std::exchange(spawnedItems, {})) item->GetNode().Destroy();
    messages = page;
    for (const ChatMessageData& message : messages) spawnedItems.emplace_back(Spawn(message));
    // The new rows were built after the notice, which shares their parent, so it is moved behind
    // them again.
    offlineScrollObject->SetAsLastSibling();
}

int ChatMessageList::Prepend(const std::vector<ChatMessageData>& page) {
    // A page that reaches up to the oldest message shown repeats it; what is shown already stays once.
    std::vector<ChatMessageData> fresh;
    for (const ChatMessageData& message : page) {
        const auto isShown = [&](const std::vector<ChatMessageData>& list) {
            return std::ranges::count(list, message.id, &ChatMessageData::id) > 0;
        };
        // Messages without an id cannot be compared and are kept. With 5 and 6 shown, a page of 3,
        // 4, 5 leaves 3 and 4, and the result is 2.
        if (message.id.empty() || !(isShown(messages) || isShown(fresh))) fresh.push_back(message);
    }
    if (fresh.empty()) return 0;
    Node& content = chatScrollRect->Content();
    // Size and position are read before rows go in. If the height then grows from 1000 to 1400, y
    // moves from 300 to 700, by just the height gained.
    const float height = content.Size().y;
    const float y = content.Position().y;
    messages.insert(messages.begin(), fresh.begin(), fresh.end());
    for (int index = 0; index < std::ssize(fresh); index++) {
        ChatMessageItemView& item = Spawn(fresh[std::size_t(index)]);
        item.GetNode().SetSiblingIndex(index);
        spawnedItems.emplace(spawnedItems.begin() + index, item);
    }
    // The layout has to be rebuilt first, or the size read below would not yet count the new rows.
    RebuildLayout(content);
    chatScrollRect->StopMovement();
    content.SetY(y + content.Size().y - height);
    return int(fresh.size());
}

// A message the player sent can come both from the composer and from the socket; the second
// arrival is dropped here. A new one scrolls down wherever the player was.
void ChatMessageList::AppendIfNew(const ChatMessageData& message) {
    if (std::ranges::count(messages, message.id, &ChatMessageData::id) > 0) return;
    messages.push_back(message);
    spawnedItems.emplace_back(Spawn(message));
    ScrollToBottom();
}

void ChatMessageList::Remove(const std::vector<std::string>& ids) {
    const auto isMeant = [&](const std::string& id) { return std::ranges::count(ids, id) > 0; };
    std::erase_if(messages, [&](const ChatMessageData& message) { return isMeant(message.id); });
    for (const Ref<ChatMessageItemView>& item : spawnedItems)
        if (isMeant(item->MessageId())) item->GetNode().Destroy();
    // The references to destroyed rows now compare equal to null, which is how they are found.
    std::erase(spawnedItems, nullptr);
}

void ChatMessageList::ShowOfflineNotice(bool shown) {
    // Status updates call this often, for typing too; without the early return the notice would
    // jump below newer messages each time.
    if (offlineScrollObject->IsActiveSelf() == shown) return;
    offlineScrollObject->SetActive(shown);
    offlineScrollObject->SetAsLastSibling();
    if (wasAtBottom) ScrollToBottom();
}

bool ChatMessageList::IsAtBottom() const {
    return !chatScrollRect->CanScroll(Vertical) || chatScrollRect->VerticalPosition() <= stickyZone;
}

void ChatMessageList::ScrollToBottom() {
    chatScrollRect->ScrollToBottom();
    wasAtBottom = true;
    scrollToBottomButton->GetNode().SetActive(false);
    // A hidden list settles when it is shown again.
    if (IsActiveAndEnabled()) RestartRoutine(settling, SettleAtBottom());
}

void ChatMessageList::OnEnable() {
    if (wasAtBottom && chatScrollRect) ScrollToBottom();
}

Routine ChatMessageList::SettleAtBottom() {
    // Rows added or resized during this frame can change the content height after the first jump.
    co_await EndOfFrame();
    chatScrollRect->ScrollToBottom();
}

void ChatMessageList::HandleScrollValueChanged() {
    // Movement during settling must not clear `wasAtBottom`, or the list would stop following.
    if (settling) return;
    wasAtBottom = IsAtBottom();
    UpdateScrollToBottomButton();
    if (chatScrollRect->CanScroll(Vertical) && chatScrollRect->VerticalPosition() >= pagingZone) onReachedTop.Raise();
}

void ChatMessageList::UpdateScrollToBottomButton() {
    const float hidden = chatScrollRect->Content().Size().y - chatScrollRect->Viewport().Size().y;
    scrollToBottomButton->GetNode().SetActive(hidden > 10 &&
                                              chatScrollRect->VerticalPosition() > scrollToBottomThreshold);
}

} // namespace Platform::Core
