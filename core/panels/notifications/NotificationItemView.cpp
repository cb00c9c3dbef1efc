#include "core/panels/notifications/NotificationItemView.h"

#include "core/panels/notifications/NotificationInbox.h"
#include "core/panels/notifications/NotificationTexts.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

constexpr float rowHeightWithoutNote = 96;
constexpr float minRowHeight = 132;

std::string_view IconOfNotification(const NotificationItemData& item) {
    if (IsClaimable(item)) return "icon/trophy";
    if (item.type == "broadcast") return "icon/megaphone";
    return item.amount > 0 ? "icon/coins" : "icon/bell";
}

} // namespace

void NotificationItemView::Awake() {
    itemButton->onClick.Add(this, [this] { Report(onClick); });
    statusToggle->onValueChanged.Add(this, [this](bool on) {
        if (!on && !data.is_read) Report(onClaim);
    });
}

void NotificationItemView::OnEnable() {
    // A row that stays in view keeps its age current, as a clock would.
    StartRoutine([this]() -> Routine {
        while (true) {
            co_await WaitRealtime(1);
            ShowAge();
        }
    });
}

void NotificationItemView::ShowAge() {
    const std::string age = FormatRelativeTime(FirstNotEmpty({data.timestamp, data.completedAt}));
    if (timeText->GetText() != age) timeText->SetText(age);
}

void NotificationItemView::Setup(const NotificationItemData& item, Callback claim, Callback click) {
    data = item;
    onClaim = std::move(claim);
    onClick = std::move(click);

    titleText->SetText(FirstNotEmpty({StripEmojis(item.title), "Notification"}));
    noteText->SetText(item.message);
    noteText->GetNode().SetActive(!item.message.empty());
    const float noteHeight = noteText->PreferredSize(noteText->GetNode().Size().x).y;
    GetNode().SetHeight(std::max(rowHeightWithoutNote + std::ceil(noteHeight), minRowHeight));
    ShowAge();
    typeIcon->SetSprite(IconOfNotification(item));
    xpContainer->SetActive(item.xpReward > 0);
    xpText->SetText(fmt::format("+{} XP", item.xpReward));

    statusToggle->GetNode().SetActive(IsClaimable(item));
    statusToggle->SetOnWithoutNotify(!item.is_read);
    statusToggle->SetInteractable(!item.is_read);
    unreadDot->SetActive(!item.is_read);
    Ui::SetSurface(*background, item.is_read ? Surface::Row : Surface::Highlight);
}

} // namespace Platform::Core
