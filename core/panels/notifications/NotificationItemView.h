#pragma once

#include "core/services/realtime/NotificationRecords.h"
#include "engine/Engine.h"

namespace Platform::Core {

/// One row of the notification centre.
class NotificationItemView final : public Component {
public:
    using Callback = std::function<void(const NotificationItemData&)>;

    void Build();
    void Setup(const NotificationItemData& item, Callback claim, Callback click);

private:
    void BuildClaimToggle(Node& parent);
    void Awake() override;
    void OnEnable() override;
    void ShowAge();
    /// The callback may bind this row anew, so it runs on copies.
    void Report(Callback callback) const { callback(NotificationItemData(data)); }

    NotificationItemData data;
    Callback onClaim, onClick;

    Ref<Label> titleText, noteText, timeText, xpText;
    Ref<Node> background, xpContainer, unreadDot;
    Ref<Image> typeIcon;
    /// On while there is something to claim.
    Ref<Toggle> statusToggle;
    Ref<Button> itemButton;
};

} // namespace Platform::Core
