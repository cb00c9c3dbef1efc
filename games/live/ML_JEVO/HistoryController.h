#pragma once

// The player's own past rounds, a page at a time, with previous, next, five back and five forward.
//
// The room menu calls `ShowHistoryPanel` when its history section opens and `HideHistoryPanel` when it closes. The
// page is asked for through `requestHistory` (BET_HISTORY {page}); the game manager hands the answer to
// `UpdateHistoryData`, and a refused or unreadable answer to `OnHistoryRequestFailed`, so that the panel never waits
// for an answer that will not come.

#include "HistoryRowView.h"

namespace Platform::Games::ML_JEVO {

class HistoryController : public Component {
public:
    /// Builds the heading, ten rows and the page buttons into `panel`. Put it on a node that stays active.
    explicit HistoryController(Node& panel);

    void ShowHistoryPanel();
    void HideHistoryPanel();
    void UpdateHistoryData(const std::vector<HistoryEntry>* history, const HistoryMeta* meta);
    /// The request was refused, could not be read or could not be sent.
    void OnHistoryRequestFailed();
    void RequestPage(int page);
    void OnPrevPageClicked();
    void OnNextPageClicked();
    void OnPrev5PageClicked();
    void OnNext5PageClicked();

    bool IsWaitingForData() const { return isWaitingForData; }
    int CurrentPage() const { return currentPage; }
    int TotalPages() const { return totalPages; }

    /// Sends BET_HISTORY for that page; false when it could not be sent.
    std::function<bool(int page)> requestHistory;
    std::function<void(const std::string& message, const std::string& title)> showErrorPopup;

    static constexpr float MIN_LOADING_TIME = 0;

private:
    void OnDestroy() override { loading.Stop(); }
    void ShowNoMoreHistory() const;
    void RefreshButtons() const;
    Routine SendAfterLoadingTime(int page);

    Ref<Node> HistoryPanel;
    std::vector<Ref<HistoryRowView>> HistoryRows;
    Ref<Label> PageInfo_Text;
    Ref<Button> PrevPage_Button, NextPage_Button, Prev5Page_Button, Next5Page_Button;
    int currentPage = 1, totalPages = 1;
    std::vector<HistoryEntry> currentHistoryData;
    bool isWaitingForData = false;
    RoutineHandle loading;
};

} // namespace Platform::Games::ML_JEVO
