#pragma once

#include "core/services/realtime/NotificationRecords.h"
#include "engine/Engine.h"

namespace Platform::Core {

/// One notification in a small panel that points at the control it concerns. It reports the player's choice and leaves
/// the answer to its listener; only when nobody touches it does it hide by itself.
class FloatingNotificationBanner final : public Component {
public:
    struct Parts {
        Ref<Node> panelRect, arrowRect, xpContainer;
        Ref<CanvasGroup> canvasGroup;
        Ref<Label> typeText, titleText, messageText, xpText;
        Ref<Button> claimButton, closeButton, bodyButton;
    };

    static std::string FormatNotificationTypeLabel(const NotificationItemData& data);
    /// The panel's place in its parent's `room`, as near `wanted` as the screen's edges allow. Across a room too
    /// narrow for the panel it stands in the middle; in one too low, at the height it wanted.
    static Vec2 PanelPosition(Vec2 wanted, const Rect& room, Vec2 half);
    /// The arrow's place along the panel, toward an anchor `offset` from its centre, and never past its corners.
    static float ArrowX(float offset, float panelHalfWidth, float arrowHalfWidth);

    explicit FloatingNotificationBanner(Parts parts) : parts(std::move(parts)) {}

    /// Below an upper anchor, and above any other. It replaces what is shown, and cancels a fade-out.
    void Show(const NotificationItemData& data, const Node& anchorTarget, bool isUpperAnchor);
    void Hide(std::function<void()> onHidden);
    void HideImmediate();
    /// Takes the notification off the screen at once and hands it back, to be shown again later; nothing once the
    /// player has made a choice on it, whose answer the banner awaits or is fading out for.
    std::optional<NotificationItemData> Withdraw();
    /// Also while it fades out.
    bool IsShowing() const { return currentData.has_value(); }
    /// Whether this notification is the one up, also while it fades out.
    bool IsShowing(const NotificationItemData& data) const {
        return currentData && currentData->ResolvedId() == data.ResolvedId();
    }

    Event<NotificationItemData> onClaim, onClose, onBodyClick;
    Event<> onAutoHidden;

private:
    void Awake() override;
    void LateUpdate() override;
    void PlaceAt(const Node& anchorTarget, bool isUpperAnchor);
    void Report(const Event<NotificationItemData>& choice) const;
    void StopTimers();

    Parts parts;
    std::optional<NotificationItemData> currentData;
    // Kept, so that the panel moves with its control when the window changes shape under it.
    Ref<const Node> anchor;
    bool anchorIsUpper = false;
    // From a hide until the next show: the choice on the notification has been made.
    bool isHiding = false;
    bool isWindowChanged = false;
    Timer autoHide;
    Tween fade;
};

} // namespace Platform::Core
