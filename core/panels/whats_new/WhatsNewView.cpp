/*
 * Shows the changelog as a scrolling list under tabs, and asks the server again at each choice of
 * a tab. OnBeforeShow() marks the changelog read and selects the first tab; SelectTab() sends the
 * request, and ShowEntries() fills pooled rows from the answer.
 */
#include "core/panels/whats_new/WhatsNewView.h"

namespace Platform::Core {

namespace {

const ViewEntry<WhatsNewView> entry{"WhatsNewView"};

/// In the order of the tabs.
constexpr std::array categories{"", "new", "improved", "fixed", "update"};

} // namespace

void WhatsNewView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "What's New", .icon = "sparkles", .size = {1800, 980}});
    // Has to keep the order of WhatsNewTabType and of `categories`, since a tab's value picks both
    // its button and the category to ask for: Fixed is 3, the fourth button, and asks for "fixed".
    BuildTabs(body,
              {{"AllTab", "All"},
               {"NewTab", "New"},
               {"ImprovedTab", "Improved"},
               {"FixedTab", "Fixed"},
               {"UpdateTab", "Update"}},
              270);
    Node& page = BuildPage(body, "Entries");
    scrollRect = Ui::List(page, "List", {.anchor = Anchor::Fill, .spacing = 18, .padding = {20, 0}});
    items = {scrollRect->Content(), "Entry_{}"};
    emptyStateObject = Ui::EmptyState(page, "Empty", "Nothing here yet.", "newspaper");
}

void WhatsNewView::Init() {
    closeButton->onClick.Add(this, &WhatsNewView::CloseToLobby);
    OnTabPressed(this, &WhatsNewView::SelectTab);
}

void WhatsNewView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    MarkRead();
    SelectTab(WhatsNewTabType::All);
}

void WhatsNewView::SelectTab(WhatsNewTabType tab) {
    MarkTab(tab);
    ShowLoadingSpinner();
    emptyStateObject->SetActive(false);
    const auto answered = [this, version = ++requestVersion](const ChangelogListResponse& response) {
        // If All, New and Fixed are chosen in turn in a fresh view, requestVersion is 3; New's
        // answer holds 2 and is dropped, and the spinner keeps turning for Fixed.
        if (version != requestVersion) return;
        HideLoadingSpinner();
        ShowEntries(response.data.value_or(ChangelogListData{}).entries);
    };
    const auto request = ChangelogListRequest(categories.at(std::size_t(tab)));
    // A failure takes the same path with an empty response, so the spinner goes away and the empty
    // state appears, unless a newer choice has overtaken it.
    ApiManager::Instance()->SendRequest(request).Then(this, answered, [answered] { answered({}); });
}

void WhatsNewView::ShowEntries(const std::vector<ChangelogEntry>& entries) {
    items.Show(entries, [](WhatsNewItemView& item, const ChangelogEntry& shown) { item.Setup(shown); });
    emptyStateObject->SetActive(entries.empty());
    ResetScrollToTop(*scrollRect);
}

} // namespace Platform::Core
