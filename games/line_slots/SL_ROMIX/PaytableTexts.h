#pragma once

#include "Messages.h"

namespace Platform::Games::SL_ROMIX {

/// The paytable's amounts, which follow the total bet: three of each symbol, the mixes, and the pinball bonus.
class PaytableTexts : public Component {
public:
    /// The symbols' pays on one slide, the mixes and the bonus on another.
    static PaytableTexts& Build(Node& pays, Node& mixes);

    /// Symbol pays are the payout times the total bet; the double sevens and the mixes are in line bets.
    void SetBet(double totalBet, const std::vector<PaySymbol>& symbols, const RomixFeatures& features);

    /// The most that the pinball bonus pays: 500 total bets.
    static double PinballPayout(double totalBet);
    /// Three double sevens: 2000 line bets.
    static double DoubleSevenPayout(double totalBet, const RomixFeatures& features);

private:
    struct Row {
        std::vector<int> pictures;
        /// The symbol whose payout it shows, or -1 for a mix or a fixed multiple.
        int symbol = -1;
        /// A key of "anyPayouts", or empty.
        std::vector<std::string> mixKeys;
        double lineBets = 0;
        Ref<Label> amount;
    };
    void AddRow(Node& grid, Row row, std::string caption);

    std::vector<Row> rows;
    Ref<Label> pinballPayout;
};

} // namespace Platform::Games::SL_ROMIX
