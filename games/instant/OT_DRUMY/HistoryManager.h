#pragma once

#include "ScreenLayout.h"

namespace Platform::Games::OT_DRUMY {

/// The multipliers of the last balls, as a column of cards that a new one pushes down.
class HistoryManager {
public:
    /// Shows the entries on these cards from now on; until the next one comes, only four of them.
    void BindToLayout(const ScreenLayout& layout, bool isHorizontal);
    void AddToHistory(double multiplier, int distanceFromCenter);

private:
    struct HistoryData {
        std::string text;
        int distanceFromCenter = 0;
    };

    /// At its own place, for as many as `count`.
    void ShowCards(std::size_t count) const;
    /// Of its place, or of the place above it.
    void SetLook(std::size_t place, std::size_t lookOf) const;

    bool isHorizontalLayout = true;
    std::vector<Ref<Node>> historyCards;
    std::deque<HistoryData> historyDataList;
    /// The slides that have yet to end.
    int sliding = 0;
    /// Counts the layouts bound, so that a slide on cards no longer bound is told apart.
    int binding = 0;
};

} // namespace Platform::Games::OT_DRUMY
