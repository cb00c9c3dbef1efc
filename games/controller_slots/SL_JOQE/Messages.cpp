#include "Messages.h"

namespace Platform::Games::SL_JOQE {

std::vector<std::string> GetSymbolsToEmit(const std::vector<Win>& wins) {
    std::vector<std::string> texts;
    for (const Win& win : wins)
        for (const std::vector<int>& position : win.positions) {
            if (position.size() != 2) continue;
            std::string text = fmt::format("{},{}", position[1], position[0]);
            if (std::ranges::find(texts, text) == texts.end()) texts.push_back(std::move(text));
        }
    return texts;
}

std::string WaysText(int level) {
    if (level < 0 || level > MaxLevel) return {};
    int ways = 1;
    for (int reel = 0; reel < reelCount; ++reel) ways *= level + 3;
    return fmt::format("{}\nways", ways);
}

int WinKind(double win, double totalBet) {
    if (win >= 10 * totalBet) return 3;
    if (win > 7.5 * totalBet) return 2;
    if (win >= 5 * totalBet) return 1;
    return 0;
}

std::string PayoutText(const std::vector<double>& multipliers) {
    std::string text;
    for (int place = 0; place < std::ssize(multipliers); ++place)
        text += fmt::format("{}x - {}X \n", 5 - place, FormatNumber(multipliers[place]));
    return text;
}

} // namespace Platform::Games::SL_JOQE
