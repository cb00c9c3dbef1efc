#pragma once

#include "kit/slot_client/Records.h"

namespace Kit::Presenter {

/// What the rules page tells besides the payouts.
struct PaytableTexts {
    /// The symbols that get a card of their pays, by id, in the page's order.
    std::vector<int> cards;
    std::string heading = "PAYS AT YOUR BET";
    /// Each payout times the bet; otherwise the multiplier as it stands.
    bool atBet = true;
    /// One run of a card: "{0}" its count, "{1}" its pay.
    std::string row = "{0}x    {1}";
    /// How a pay is written; empty gives a number's shortest form.
    std::string numberFormat = "0.###";
    std::string lines;
    /// A sprite and its text, in markup, for each feature.
    std::vector<std::pair<std::string, std::string>> features;
};

/// The rules page, whose payouts come from the init and stand at the bet, or as multipliers.
class Paytable {
public:
    Paytable(Node& page, const PaytableTexts& texts);

    void Update(const Slot::GameConfig& config, double bet) const;
    /// The count of lines, a plain number, in its row over the page's words on the lines.
    void ShowLineCount(int count) const;

private:
    Ref<Label> totalLineCountText;
    /// The cards' symbols and their pays, in the page's order.
    std::vector<std::pair<int, Ref<Label>>> ruleSymbolTexts;
    bool atBet = true;
    std::string row;
    std::string numberFormat;
};

} // namespace Kit::Presenter
