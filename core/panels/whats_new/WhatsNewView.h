#pragma once

#include "core/lobby/news/ChangelogUnread.h"
#include "core/panels/shared/PanelView.h"
#include "core/panels/shared/RowPool.h"
#include "core/panels/whats_new/WhatsNewItemView.h"

namespace Platform::Core {

enum class WhatsNewTabType { All, New, Improved, Fixed, Update };

/// The changelog, by category. Opening it marks all of it read; `ChangelogUnread` keeps the count for the badges.
class WhatsNewView final : public PanelView {
public:
    /// The unread count, or "9+" above nine.
    static std::string BadgeText();
    /// Shows the badge while something is unread.
    static void ApplyBadge(Node& badge, Label& label);

    void SelectTab(WhatsNewTabType tab);

private:
    void BuildScreen(Node& content) override;
    void Init() override;
    void OnBeforeShow() override;
    void ShowEntries(const std::vector<ChangelogEntry>& entries);

    Ref<ScrollView> scrollRect;
    Ref<Node> emptyStateObject;
    RowPool<WhatsNewItemView> items;
    /// Tells the answer for the present tab from an overtaken one.
    int requestVersion = 0;
};

} // namespace Platform::Core
