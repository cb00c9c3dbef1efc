#pragma once

#include "Messages.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_ROMIX {

/// The paytable's amounts, which follow the total bet: three of each symbol, the mixes, and the pinball bonus.
class PaytableTexts : public Component {
public:
    /// The symbols' pays on one slide, the mixes and the bonus on another.
    static PaytableTexts& Build(Node& pays, Node& mixes);
    /// The chart on the machine beside the reels: the sevens, the bars and their mixes, in the digits' pictures.
    void BuildMachineChart(Node& content);

    /// Symbol pays are the payout times the total bet; the double sevens and the mixes are in line bets.
    void SetBet(double totalBet, const std::vector<PaySymbol>& symbols, const RomixFeatures& features);

    /// The most that the pinball bonus pays: 500 total bets.
    static double PinballPayout(double totalBet);
    /// Three double sevens: 2000 line bets.
    static double DoubleSevenPayout(double totalBet, const RomixFeatures& features);
    /// With sprites, the shortest text that reads back as the amount (20, 2.5), or two decimals when none does
    /// (0.1 + 0.2 gives 0.30); without, two decimals.
    static std::string FormatPayout(double amount, bool sprites);

private:
    struct Row {
        std::vector<int> pictures;
        /// The symbol whose payout it shows, or -1 for a mix or a fixed multiple.
        int symbol = -1;
        /// A key of "anyPayouts", or empty.
        std::vector<std::string> mixKeys;
        double lineBets = 0;
        Ref<Label> amount;
        /// Set on the machine's chart, which writes in the digits' pictures.
        SpriteDigits digits;
        bool machine = false;
    };
    void AddRow(Node& grid, Row row, std::string caption);
    void AddMachineRow(Node& chart, std::string name, Row row);
    /// What a row pays at the total bet, or nothing when the init leaves its pay out.
    static std::optional<double> Payout(const Row& row, double totalBet, const std::vector<PaySymbol>& symbols,
                                        const RomixFeatures& features);

    std::vector<Row> rows;
    Ref<Label> pinballPayout;
};

} // namespace Platform::Games::SL_ROMIX
