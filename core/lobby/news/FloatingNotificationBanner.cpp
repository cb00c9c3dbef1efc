/*
 * Shows one notification at a time in a panel that stands beside an anchor node and points an
 * arrow at it. Show fills the panel, measures it, places it and starts the fade and a ten-second
 * timer; Hide fades it out, HideImmediate drops it and Withdraw hands its data back to the caller.
 * `currentData` and `isHiding` decide whether a press still counts. The buttons just raise events,
 * so hiding after a press is up to the listener.
 */
#include "core/lobby/news/FloatingNotificationBanner.h"

namespace Platform::Core {
namespace {

constexpr float verticalAnchorPadding = 16;
constexpr float screenEdgePadding = 20;
constexpr float arrowEdgePadding = 24;
constexpr float arrowOverlap = 2;
constexpr float autoHideSeconds = 10;
constexpr float fadeDuration = 0.2f;

bool IsTask(std::string_view type) { return type == "task-completed" || type == "task-claimable"; }

} // namespace

// An amount of 2.5 gives "+$2.5 Cashback"; at zero or below the plain wording is used.
std::string FloatingNotificationBanner::FormatNotificationTypeLabel(const NotificationItemData& data) {
    const std::string& type = data.type;
    const std::string amount = "+$" + FormatNumber(data.amount, "0.##");
    if (type == "broadcast" || type == "backoffice_broadcast" || type == "scheduled-global") return "Announcement";
    if (type == "cashback-update") return data.amount > 0 ? amount + " Cashback" : "Cashback Update";
    if (type == "transaction-update") return data.amount > 0 ? amount + " Update" : "$ Update";
    if (type == "level-up") return data.level >= 1 ? fmt::format("Level {} Up!", data.level) : "Level Up!";
    if (type == "leaderboard-update") return "Ranking Update";
    if (IsTask(type)) return "1 Task Complete";
    if (type == "sportsbook-settle") return "Sportsbook Update";
    return "Notification";
}

void FloatingNotificationBanner::Awake() {
    parts.claimButton->onClick.Add(this, [this] {
        // Comes before the report, because the listener may show the next notification, whose
        // button must not be disabled afterwards. The disabled button also tells Withdraw that a
        // claim is under way.
        parts.claimButton->SetInteractable(false);
        Report(onClaim);
    });
    parts.closeButton->onClick.Add(this, [this] { Report(onClose); });
    parts.bodyButton->onClick.Add(this, [this] { Report(onBodyClick); });
    Screen::OnResized().Add(this, [this] { isWindowChanged = true; });
}

void FloatingNotificationBanner::LateUpdate() {
    // By now the lobby has taken the window's new shape.
    if (!std::exchange(isWindowChanged, false) || !IsShowing() || !anchor) return;
    PlaceAt(*anchor, anchorIsUpper);
}

void FloatingNotificationBanner::Report(const Event<NotificationItemData>& choice) const {
    // A copy, as the listener may show the next one.
    if (const auto data = currentData; data && !isHiding) choice.Raise(*data);
}

void FloatingNotificationBanner::Show(const NotificationItemData& data, const Node& anchorTarget, bool isUpperAnchor) {
    // Otherwise the end of an earlier Hide could clear the new content.
    StopTimers();
    isHiding = false;
    currentData = data;
    parts.typeText->SetText(FormatNotificationTypeLabel(data));
    parts.titleText->SetText(FirstNotEmpty({data.title, "Notification"}));
    parts.messageText->SetText(data.message);
    parts.xpContainer->SetActive(data.xpReward > 0);
    parts.xpText->SetText(fmt::format("+{} XP", data.xpReward));

    const bool isClaimable = IsTask(data.type) && !data.taskId.empty() && !data.is_read;
    parts.claimButton->GetNode().SetActive(isClaimable);
    parts.claimButton->SetInteractable(isClaimable);
    parts.bodyButton->GetNode().SetActive(!isClaimable);
    parts.bodyButton->SetInteractable(data.type == "broadcast");
    // The panel is as high as what it holds.
    parts.xpContainer->Parent()->SetActive(isClaimable || data.xpReward > 0);
    GetNode().SetActive(true);
    Node& lines = *parts.titleText->GetNode().Parent();
    // The height must be settled before PlaceAt, which works from half the panel's size.
    RebuildLayout(lines);
    parts.panelRect->SetHeight(lines.Size().y);
    anchor = anchorTarget;
    anchorIsUpper = isUpperAnchor;
    PlaceAt(anchorTarget, isUpperAnchor);

    parts.canvasGroup->alpha = 0;
    fade = Tweens::Fade(*parts.canvasGroup, 1, fadeDuration).SetRealTime();
    // onAutoHidden is raised after the fade, when the banner is already empty, so a listener may
    // show the next one.
    autoHide = After(this, autoHideSeconds, [this] { Hide([this] { onAutoHidden.Raise(); }); }, TimeBase::Real);
}

void FloatingNotificationBanner::PlaceAt(const Node& anchorTarget, bool isUpperAnchor) {
    const Node& parent = *parts.panelRect->Parent();
    const Rect anchorRect = anchorTarget.LocalRect();
    const Vec2 anchor = parent.ToLocal(anchorTarget.ToWorld(anchorRect.Center()));
    const float anchorHalfHeight = parent.ToLocal(anchorTarget.ToWorld(anchorRect.max)).y - anchor.y;
    const Vec2 half = parts.panelRect->Size() / 2.0f;
    const float towardAnchor = isUpperAnchor ? 1 : -1;

    // For an anchor at y 300 with half heights of 20 and 50, an upper one puts the panel at 300 -
    // 86 = 214, a lower one at 386.
    const Vec2 wanted{anchor.x, anchor.y - towardAnchor * (anchorHalfHeight + verticalAnchorPadding + half.y)};
    const Vec2 position = PanelPosition(wanted, parent.LocalRect(), half);
    parts.panelRect->SetLocalPosition(position);

    const Vec2 arrowHalf = parts.arrowRect->Size() / 2.0f;
    // Measured from the panel's final position, so the arrow still leans toward the anchor after
    // the panel was pushed in from an edge.
    parts.arrowRect->SetLocalPosition(
        {ArrowX(anchor.x - position.x, half.x, arrowHalf.x), towardAnchor * (half.y + arrowHalf.y - arrowOverlap)});
    parts.arrowRect->SetScale({1, towardAnchor});
}

// std::clamp needs low <= high, so a room too narrow centres the panel and one too low leaves y as
// wanted. In a room from 0 to 400 with a half width of 100, x runs from 120 to 280, and a wanted
// 350 becomes 280.
Vec2 FloatingNotificationBanner::PanelPosition(Vec2 wanted, const Rect& room, Vec2 half) {
    const Vec2 low = room.min + half + screenEdgePadding;
    const Vec2 high = room.max - half - screenEdgePadding;
    return {low.x <= high.x ? std::clamp(wanted.x, low.x, high.x) : room.Center().x,
            low.y <= high.y ? std::clamp(wanted.y, low.y, high.y) : wanted.y};
}

float FloatingNotificationBanner::ArrowX(float offset, float panelHalfWidth, float arrowHalfWidth) {
    // Half widths of 100 and 10 give a reach of 66, so an offset of 70 is held at 66. The floor of
    // zero keeps the clamp's bounds in order.
    const float reach = std::max(0.0f, panelHalfWidth - arrowHalfWidth - arrowEdgePadding);
    return std::clamp(offset, -reach, reach);
}

void FloatingNotificationBanner::Hide(std::function<void()> onHidden) {
    StopTimers();
    isHiding = true;
    const auto finish = [this, onHidden = std::move(onHidden)] {
        // The banner is emptied before the callback, which may then call Show without its content
        // being wiped. The callback must be set, as calling an empty std::function throws.
        HideImmediate();
        onHidden();
    };
    if (IsShowing()) fade = Tweens::Fade(*parts.canvasGroup, 0, fadeDuration).SetRealTime().OnComplete(finish);
    else finish();
}

void FloatingNotificationBanner::HideImmediate() {
    StopTimers();
    currentData.reset();
    GetNode().SetActive(false);
}

std::optional<NotificationItemData> FloatingNotificationBanner::Withdraw() {
    // Show sets both states alike, so they differ once the claim button has been pressed.
    const bool isClaiming = parts.claimButton->GetNode().IsActiveSelf() && !parts.claimButton->IsInteractable();
    if (!currentData || isHiding || isClaiming) return std::nullopt;
    // Moving from an optional leaves it engaged, so HideImmediate must still reset it.
    std::optional<NotificationItemData> data = std::move(currentData);
    HideImmediate();
    return data;
}

void FloatingNotificationBanner::StopTimers() {
    autoHide.Cancel();
    fade.Kill();
}

} // namespace Platform::Core
