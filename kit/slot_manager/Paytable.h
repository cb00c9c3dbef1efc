#pragma once

#include "kit/slot_client/SymbolInfoCard.h"
#include "kit/slot_manager/Records.h"

namespace Kit::Managed {

struct PaytableOptions {
    /// The rules list the ids from 0 up to this one.
    int lastSymbolId = 0;
    /// One payout in the rules, in markup: "{0}" is the match length and "{1}" the multiplier.
    std::string payLine = "{1}";
    /// The match length of a symbol's first multiplier in the rules.
    int firstRuleCount = 3;
    /// The rules list the multipliers down to the first 0 from the end, rather than every one that is not 0.
    bool rulesStopAtZero = false;
    /// The card's counts are each multiplier's place in the list, from 1, down to the first 0 from the end; rather
    /// than counts down from five that pass over the zeros.
    bool cardCountsByPlace = false;
    /// The card shows the server's description of a symbol in place of the text here, when it has one.
    bool cardTakesDescription = false;
    /// The size of a symbol's entry in the rules.
    Vec2 entrySize{270, 300};
    /// The rules tell the count of pay lines under their heading, a plain number; nothing else on the screen does.
    bool showsLineCount = false;
    /// The symbols whose card shows a text in place of payouts.
    std::map<int, std::string> DescriptionOnlySymbols = {};
};

/// A row of the rules page that tells how many lines are played, and the label of its count, which a game fills with
/// the plain number.
Label& LineCountRow(Node& page);

/// The symbol's non-zero multipliers, the longest match on top.
std::string RuleText(const Symbol& symbol, const std::string& payLine);
std::string RuleText(const Symbol& symbol, const PaytableOptions& options);
/// What the card of a tapped symbol says at that bet. Its counts go down from five, however many reels there are.
Slot::CardContent SetupCardContent(const InitData& init, int symbolId, int betIndex, const PaytableOptions& options);

/// The payouts and the pay lines on the rules page.
class Paytable {
public:
    Paytable(Node& page, PaytableOptions options);

    void UpdateGameRulesDynamicTexts(const InitData& init) const;
    const PaytableOptions& Options() const { return options; }

private:
    PaytableOptions options;
    std::vector<Ref<Label>> ruleSymbolTexts;
    Ref<Node> linesHeading;
    /// With `showsLineCount`.
    Ref<Label> totalLineCountText;
    Ref<Node> lineDiagrams;
};

} // namespace Kit::Managed
