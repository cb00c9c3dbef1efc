#pragma once

#include "Table.h"

namespace Platform::Games::ML_PIRO {

/// The player's past rounds, a page at a time, on the sheet that it sits on.
class HistoryController : public Component {
public:
    HistoryController(Node& sheet, Table& table);
    void OnDataReceived(const HistoryPayload& page);

private:
    void RequestPage(int page);
    void AddRow(const HistoryRound& round, int index);
    void ShowPaging();
    std::array<Ref<Button>, 2> Back() const { return {PrevPage_Button, PrevPageDouble_Button}; }
    std::array<Ref<Button>, 2> Forward() const { return {NextPage_Button, NextPageDouble_Button}; }
    static void SetReach(std::array<Ref<Button>, 2> pair, bool on);

    Table& table;
    Ref<Node> HistoryRows;
    Ref<Label> CurrentPageInfo_Text, TotalPageInfo_Text;
    Ref<Button> PrevPageDouble_Button, PrevPage_Button, NextPage_Button, NextPageDouble_Button;
    int currentPage = 1, totalPages = 1;
    bool waitingForData = false;
};

} // namespace Platform::Games::ML_PIRO
