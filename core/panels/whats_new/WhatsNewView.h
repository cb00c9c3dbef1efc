#pragma once

#include "core/panels/shared/PanelView.h"
#include "core/panels/shared/RowPool.h"
#include "core/panels/whats_new/ChangelogUnread.h"
#include "core/panels/whats_new/WhatsNewItemView.h"

namespace Platform::Core {

enum class WhatsNewTabType { All, New, Improved, Fixed, Update };

/// The changelog, by category. Opening it marks all of it read.
class WhatsNewView final : public PanelView, public ChangelogUnread {
public:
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
