#pragma once

#include "kit/slot_client/Records.h"

namespace Kit::BufferRow {

/// How the pay cards write a symbol's payouts: a line for each, from the longest match down.
struct PayLineFormat {
    /// "{0}" is the count and "{1}" the amount.
    std::string pattern = "{0}   {1}";
    std::string numberFormat = "0.###";
    /// The amounts are the payouts at the bet; otherwise the payouts as they are, whatever the bet.
    bool followsBet = true;
    /// The longest match's payout is the symbol's last rather than its first.
    bool longestLast = false;
    /// A payout of 0 has its line too.
    bool listsZeroPays = false;
};

/// The count of the first line is `reelCount`; a payout of 0 has no line, unless the format lists them, but still takes
/// its count.
std::string PayLines(const Slot::SymbolInfo& symbol, int reelCount, double bet, const PayLineFormat& format = {});

/// The `PaytableOptions::unknownLine` of the games that tell of a symbol without payouts.
inline constexpr std::string_view unknownSymbolLine = "[UIManager] Paytable text '{0}' names symbol {1}, which has no "
                                                      "paytable in the init — its scene text is left as it "
                                                      "is.";

struct PaytableOptions {
    /// The symbols 0 to `paidSymbols` - 1 have pay cards ("symbol/ID").
    int paidSymbols = 0;
    /// The card of a symbol that the init does not list is hidden, not left empty.
    bool hidesUnknown = false;
    /// With one, a symbol that the init lists without payouts, or not at all, keeps the card's own text (its entry of
    /// `ownTexts`, else none) rather than an earlier init's pays, and this warning is logged: "{0}" is the card's
    /// name, "{1}" the symbol's id.
    std::string unknownLine = "";
    /// Without `unknownLine`, the same card keeps its own text with no warning; otherwise it is emptied.
    bool keepsUnpaidText = false;
    /// The cards with a text of their own, by symbol id, centred: what the symbol does in place of payouts.
    std::map<int, std::string> ownTexts = {};
    PayLineFormat lines;
};

/// The rules page's pay cards; the game writes its own texts on the page below them.
class Paytable {
public:
    Paytable(Node& page, PaytableOptions options);

    void UpdateGameRulesDynamicTexts(const Slot::GameConfig& config, double bet) const;

private:
    std::vector<Ref<Label>> texts;
    PaytableOptions options;
};

} // namespace Kit::BufferRow
