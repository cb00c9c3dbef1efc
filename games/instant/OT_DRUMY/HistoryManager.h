#pragma once

#include "ScreenLayout.h"

namespace Platform::Games::OT_DRUMY {

/// The multipliers of the last balls, as a column of cards that a new one pushes down.
class HistoryManager {
public:
    /// Shows the entries on these cards from now on; until the next one comes, only four of them.
    void BindToLayout(const ScreenLayout& layout);
    void AddToHistory(double multiplier, int distanceFromCenter);

private:
    struct HistoryData {
        std::string text;
        int distanceFromCenter = 0;
    };

    /// At its own place, for as many as `count`.
    void ShowCards(std::size_t count) const;

    std::vector<Ref<Node>> historyCards;
    std::deque<HistoryData> historyDataList;
};

} // namespace Platform::Games::OT_DRUMY
