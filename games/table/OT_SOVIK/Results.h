#pragma once

#include "Messages.h"

namespace Platform::Games::OT_SOVIK {

/// What the screen tells of spins: the winning number's popup, the history, the hot and cold numbers, and the
/// statistics of this visit.
class Results : public Object {
public:
    Results(Node& table, Vec2 wheelAt, const Place& statistics);

    /// The popup comes and goes by itself; await it.
    Tween ShowWinning(const Payload& result);
    void Record(const Payload& result);
    void UpdateHotColdNumbers(const std::vector<NumberCount>& hot, const std::vector<NumberCount>& cold);

    Ref<Node> StatisticsPopup_Object;

private:
    struct HistoryColumn {
        std::string color;
        Ref<Label> label;
        /// Newest first.
        std::vector<std::string> lines = {};
    };
    struct Share {
        bool (*covers)(int pocket);
        Ref<Image> bar;
        Ref<Label> label;
        int hits = 0;
    };

    void BuildHistory(Node& table);
    void BuildStatistics(Node& table, const Place& place);
    void UpdateWinNumberHistoryUI(const Payload& result);

    Ref<Node> WinNumberPopup_Object, disc, hotNumbers, coldNumbers;
    Ref<Label> WinNumberPopup_Text, spinsText;
    Badge winAmount;
    std::vector<HistoryColumn> history;
    std::vector<Share> shares;
    int spins = 0;
};

} // namespace Platform::Games::OT_SOVIK
