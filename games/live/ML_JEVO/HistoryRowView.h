#pragma once

// One row of the player's bet history: its number, round, time, stake, payout, profit and the three dice. The bet
// history panel builds ten of them and fills one per round of a page; round ids are shown as they are.

#include "Messages.h"

namespace Platform::Games::ML_JEVO {

/// The time of a history entry as the player reads it; "Unknown" when the server's text is no time.
std::string GetFormattedDateTime(const HistoryEntry& entry);
inline double GetProfitLoss(const HistoryEntry& entry) { return entry.win_amount - entry.bet_amount; }

class HistoryRowView : public Component {
public:
    struct Column {
        const char* heading;
        float x, width;
    };
    static const std::array<Column, 7> Columns;

    static HistoryRowView& Build(Node& parent, std::string name, Vec2 at);

    void SetData(const HistoryEntry* entry, int rowNumber);

    Ref<Label> Index_Text, RoundId_Text, DateTime_Text, BetAmount_Text, WinAmount_Text, ProfitLoss_Text;
    std::array<Ref<Image>, 3> diceImages;
    std::vector<Sprite> DiceSprites;
};

} // namespace Platform::Games::ML_JEVO
