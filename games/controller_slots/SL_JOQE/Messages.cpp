/*
 * Turns wins into the texts that the reels animate, and looks up a level's label and a win's popup
 * kind.
 */
#include "Messages.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_JOQE {

std::vector<std::string> GetSymbolsToEmit(const std::vector<Win>& wins) {
    std::vector<std::string> texts;
    for (const Win& win : wins)
        for (const std::vector<int>& position : win.positions) {
            if (position.size() != 2) continue;
            // A pair names its row first and the text its reel first: [2, 4] becomes "4,2".
            std::string text = fmt::format("{},{}", position[1], position[0]);
            if (std::ranges::find(texts, text) == texts.end()) texts.push_back(std::move(text));
        }
    return texts;
}

std::string WaysText(int level) {
    static constexpr std::array<std::string_view, MaxLevel + 1> labels{"243\nways", "1024\nways", "3125\nways",
                                                                       "7776\nways", "16807\nways"};
    return level < 0 || level > MaxLevel ? std::string() : std::string(labels[level]);
}

int WinKind(double win, double totalBet) {
    if (ReachesMultiple(win, 10, totalBet)) return 3;
    // The middle bound is strict: at a bet of 2, a win of 15 is still kind 1.
    if (ExceedsMultiple(win, 7.5, totalBet)) return 2;
    if (ReachesMultiple(win, 5, totalBet)) return 1;
    return 0;
}

} // namespace Platform::Games::SL_JOQE
