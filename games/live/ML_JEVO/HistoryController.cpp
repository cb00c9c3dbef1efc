/*
 * Shows the player's past rounds ten to a page and asks for one page at a time. Opening the panel
 * or pressing a page button leads to `RequestPage`, which raises `isWaitingForData` and starts the
 * routine that sends the request. The answer arrives later through `UpdateHistoryData` or
 * `OnHistoryRequestFailed`; both lower the flag, and until then further requests are dropped. The
 * rows are built once and refilled for each page.
 */
#include "HistoryController.h"
#include "AudioManager.h"
#include "kit/widgets/ButtonAnimator.h"

namespace Platform::Games::ML_JEVO {

HistoryController::HistoryController(Node& panel) : HistoryPanel(panel) {
    for (const HistoryRowView::Column& column : HistoryRowView::Columns)
        Text(panel, std::string("Heading") + column.heading,
             {.at = {column.x, 560},
              .size = {column.width, 36},
              .text = column.heading,
              .fontSize = 24,
              .color = Assets::GetColor("accent"),
              .align = Align::Center});
    // The last row sits at 490 - 94 * 9 = -356, above the pager at -490. `UpdateHistoryData` takes
    // its page size from the number of rows built here, so changing it also changes the row
    // numbers.
    for (int index = 0; index < 10; ++index)
        HistoryRows.emplace_back(
            HistoryRowView::Build(panel, fmt::format("Row{}", index), {0, 490 - 94 * float(index)}));
    PageInfo_Text = Title(panel, "PageInfo", {.at = {0, -490}, .size = {200, 56}, .text = "1 / 1", .fontSize = 40});
    // Takes the handler as a member pointer, so one lambda builds all four buttons. The click
    // handler captures `click` by value, because the parameter is gone by the time a press comes.
    const auto pager = [&](const char* name, float x, const char* icon, void (HistoryController::*click)()) {
        Button& button = RoundButton(panel, name, {.at = {x, -490}, .size = {88, 88}, .icon = icon});
        button.GetNode().Add<ButtonAnimator>(PressScaling{.pressed = 1.2f,
                                                          .duration = 0,
                                                          .releasesWhenNotInteractable = true,
                                                          .pressesWhenNotInteractable = true,
                                                          .returnsOnExit = true});
        button.onClick.Add(this, [this, click] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayArrowButton();
            (this->*click)();
        });
        return Ref<Button>(button);
    };
    Prev5Page_Button = pager("Prev5", -280, "chevrons-left", &HistoryController::OnPrev5PageClicked);
    PrevPage_Button = pager("Previous", -170, "chevron-left", &HistoryController::OnPrevPageClicked);
    NextPage_Button = pager("Next", 170, "chevron-right", &HistoryController::OnNextPageClicked);
    Next5Page_Button = pager("Next5", 280, "chevrons-right", &HistoryController::OnNext5PageClicked);
    // Needs all four buttons to exist. At page 1 of 1 it turns each of them off.
    RefreshButtons();
    panel.SetActive(false);
}

void HistoryController::ShowHistoryPanel() {
    HistoryPanel->SetActive(true);
    // Opening again ends a wait that no answer ended.
    loading.Stop();
    // Has to fall before `RequestPage`, which would otherwise drop the call.
    isWaitingForData = false;
    currentPage = totalPages = 1;
    RequestPage(1);
}

// Stopping the routine cancels a request that is not yet sent. One already sent is not recalled,
// and its answer still fills the rows of the hidden panel.
void HistoryController::HideHistoryPanel() {
    HistoryPanel->SetActive(false);
    loading.Stop();
    isWaitingForData = false;
}

void HistoryController::ShowNoMoreHistory() const {
    if (showErrorPopup) showErrorPopup("No more history available", "Error");
}

void HistoryController::RequestPage(int page) {
    if (page < 1 || isWaitingForData) return;
    // Checked only when the page count is above 0; a count of 0 lets every page from 1 up pass.
    if (totalPages > 0 && page > totalPages) return ShowNoMoreHistory();
    // The buttons keep what the last page gave them: a press meanwhile sounds and asks nothing.
    isWaitingForData = true;
    loading.Stop();
    loading = StartRoutine(SendAfterLoadingTime(page));
}

Routine HistoryController::SendAfterLoadingTime(int page) {
    co_await Wait(MIN_LOADING_TIME);
    // A missing callback counts as a failed send, so the flag cannot stay up for a request that
    // never left.
    if (!requestHistory || !requestHistory(page)) OnHistoryRequestFailed();
}

// Asking for a page does not move `currentPage`, so a failure has nothing to roll back.
void HistoryController::OnHistoryRequestFailed() {
    isWaitingForData = false;
    RefreshButtons();
}

void HistoryController::OnPrevPageClicked() {
    if (currentPage > 1) RequestPage(currentPage - 1);
}

void HistoryController::OnNextPageClicked() {
    if (currentPage < totalPages) RequestPage(currentPage + 1);
    else ShowNoMoreHistory();
}

void HistoryController::OnPrev5PageClicked() {
    if (currentPage > 5) RequestPage(currentPage - 5);
}

// The minimum keeps the request in range: from page 8 of 10 it asks for 10, not 13.
void HistoryController::OnNext5PageClicked() { RequestPage(std::min(currentPage + 5, totalPages)); }

void HistoryController::UpdateHistoryData(const std::vector<HistoryEntry>* history, const HistoryMeta* meta) {
    isWaitingForData = false;
    // Without both parts the wait ends, and the rows and counters stay as they were.
    if (!history || !meta) return RefreshButtons();
    currentHistoryData = *history;
    currentPage = meta->page;
    totalPages = meta->pages;
    const int rows = int(HistoryRows.size());
    // Hiding all rows first keeps a short last page from showing leftovers of the page before.
    for (const Ref<HistoryRowView>& row : HistoryRows) row->GetNode().SetActive(false);
    for (int index = 0; index < rows && index < int(currentHistoryData.size()); ++index) {
        HistoryRowView& row = *HistoryRows[std::size_t(index)];
        // Numbers run on across pages: index 2 on page 3 is 2 + 10 * 2 + 1 = 23.
        row.SetData(&currentHistoryData[std::size_t(index)], index + rows * (currentPage - 1) + 1);
        row.GetNode().SetActive(true);
    }
    PageInfo_Text->SetText(fmt::format("{0} / {1}", currentPage, totalPages));
    RefreshButtons();
}

// On page 6 of 10, five back is on because 6 > 5, and five forward is off because 10 is less than
// 11.
void HistoryController::RefreshButtons() const {
    const bool idle = !isWaitingForData;
    PrevPage_Button->SetInteractable(idle && currentPage > 1);
    NextPage_Button->SetInteractable(idle && currentPage < totalPages);
    Prev5Page_Button->SetInteractable(idle && currentPage > 5);
    Next5Page_Button->SetInteractable(idle && totalPages >= currentPage + 5);
}

} // namespace Platform::Games::ML_JEVO
