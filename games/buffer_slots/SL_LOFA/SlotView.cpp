/*
 * Picks which reels to hold back for suspense from a result that is already known, and paces the
 * frames of winning symbols. Both hold rules read only the rows on show and add to one set, so a
 * reel named by both is held once. A symbol id below 0 switches its rule off.
 */
#include "SlotView.h"

namespace Platform::Games::SL_LOFA {

std::set<int> SlotView::ComputeAnticipatedReels(const Matrix& result) const {
    std::set<int> held;
    const auto shows = [&](int column, int id) {
        if (column < 0 || column >= int(result.size())) return false;
        const std::vector<int>& reel = result[column];
        return std::count(reel.begin(), reel.begin() + std::min<int>(RowCount(), int(reel.size())), id) > 0;
    };
    const int drum = features.freeSpinsSymbolId;
    const std::vector<int>& nearMiss = features.nearMissReels;
    if (drum >= 0 && !nearMiss.empty() &&
        std::ranges::all_of(nearMiss, [&](int column) { return shows(column, drum); })) {
        const auto isComplete = [&](int by) {
            const std::vector<int>& trigger = features.triggerReels;
            return !trigger.empty() &&
                   std::ranges::all_of(trigger, [&](int column) { return column <= by && shows(column, drum); });
        };
        // With near-miss reels 0 and 1 and trigger reels 0, 1 and 2, a drum on reel 2 holds reel 2
        // alone; without it every reel from 2 on is held.
        for (int column = std::ranges::max(nearMiss) + 1; column < ReelCount(); ++column) {
            held.insert(column);
            if (isComplete(column)) break;
        }
    }
    if (const int bell = features.bellSymbolId; bell >= 0) {
        int bells = 0;
        for (int column = 0; column < int(result.size()); ++column) {
            // Tested before this reel's own bells are counted.
            if (column > 0 && bells >= 2) held.insert(column);
            const std::vector<int>& reel = result[column];
            bells += int(std::count(reel.begin(), reel.begin() + std::min<int>(RowCount(), int(reel.size())), bell));
        }
    }
    return held;
}

// The speeds go by the ids that the artwork is laid out for: the sandbell is 9.
Frames SlotView::WinFrames(int, int, int id) const {
    return Frames::Paced(fmt::format("{}/{}", options.winSequences, id), id == 9 ? 60.0f : 20.0f);
}

} // namespace Platform::Games::SL_LOFA
