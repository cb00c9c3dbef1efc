#pragma once

#include "Messages.h"
#include "kit/slot_client/Client.h"

namespace Platform::Games::SL_ROJA {

/// One bet of the history panel.
class HistoryRow : public Component {
public:
    explicit HistoryRow(Node& row);

    void SetRowData(int number, const BetHistoryItem& item);
    void ClearRowData();

private:
    Ref<Node> row;
    Ref<Label> noText, betIdText, dateTimeText, gameModeText, startingBalanceText, betText, winLossText, balanceText;
};

/// The player's past spins, ten to a page, with their totals; fetched over the game's own link with "BET_HISTORY".
class HistoryController : public Component {
public:
    HistoryController(const Slot::Client& client, Node& layer);

    void OpenHistoryPanel();
    void CloseHistoryPanel();
    bool IsOpen() const { return historyPanel->IsActiveSelf(); }

private:
    void RequestPage(int page);
    void OnHistoryDataReceived(const Json& message);
    void Show(const BetHistoryData& data);
    void UpdateNavigation();
    void ShowPanel();

    Slot::Client client;
    Ref<Node> historyPanel, historyPanelRect;
    std::vector<Ref<HistoryRow>> historyRows;
    Ref<Label> totalBetsText, totalBetValueText, totalWinLossText, pageInfoText;
    Ref<Button> previousPageButton, nextPageButton;
    int currentPage = 1;
    int totalPages = 1;
    bool isLoading = false;
    /// Gives up a request that the server leaves unanswered, as the loading popup gives up its wait.
    Timer unanswered;
};

// How a row writes its bet, for what the server sends.

/// The part after the last underscore, cut to twelve characters and an ellipsis; "-" when there is none.
std::string ShortBetId(const std::string& id);
/// "31/12/2024 21:15" in the local zone, or the text itself when it is no date.
std::string FormatBetDate(const std::string& iso);

} // namespace Platform::Games::SL_ROJA
