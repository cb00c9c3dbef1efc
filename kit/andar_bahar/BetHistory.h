#pragma once

#include "kit/andar_bahar/Look.h"

namespace Kit::AndarBahar {

/// The popup with the player's past bets. The page shown changes only when an answer comes.
class BetHistory : public Component {
public:
    explicit BetHistory(Node& layer);

    void SetHistoryPage(const Payload& payload);

    Popup popup;
    Event<int> onPageWanted;

private:
    struct HistoryRow {
        Ref<Node> node;
        Ref<Label> Index, RoundId, BetTime, CardDelt, Stake, Win, PL;
        Ref<Image> Middlecard, MatchCard, MatchSideImage;
    };

    static HistoryRow BuildRow(Node& card, int index);
    static void SetData(const HistoryRow& row, std::int64_t number, const History& entry);
    void OnHistoryPageChange(int delta);

    std::vector<HistoryRow> HistoryRowsList;
    /// By the pages that each turns.
    std::map<int, Ref<Button>> pagers;
    Ref<Label> HistoryNav, NoHistoryText;
    int CurrentHistoryPage = 0, MaxHistoryPage = 0;
};

} // namespace Kit::AndarBahar
