#pragma once

#include "InitDataConverter.h"
#include "kit/slot_client/SymbolInfoCard.h"

namespace Platform::Games::SL_JAVU {

/// The rules pages. They are written with texts of their own, which each init brings in line with the server: the
/// counts of lines, scatters, multipliers and Santa's reels within the sentences, by pattern, and each symbol's pay
/// columns. What the init does not give keeps its written default.
class Paytable {
public:
    explicit Paytable(Node& page);

    /// Every init rewrites the pages; `config` is what its values come from.
    void ApplyInfoPageValues(const JavuConfig& config);

private:
    void UpdateInfoLineCount(int count) const;
    void UpdateInfoFeatureValues(const JavuConfig& config) const;
    void ReplaceInfoScatterTriggerCount(std::string_view section, int count) const;
    void UpdateInfoMultiplierWildValues(const MultiplierWildFeature& multipliers) const;
    void UpdateInfoExpandingWildValues(const ExpandingWildFeature& wild, int reelCount) const;
    bool TryUpdateInfoSymbolPaytable(const Slot::SymbolInfo& symbol, const JavuConfig& config) const;

    Ref<Node> infoPanel;
    /// One of the two, by how the game pays.
    Ref<Node> linesText, waysText;
    /// The page's own figures of each pay column that an init has written.
    mutable std::map<Label*, std::string> sceneTexts;
};

/// The page's section for a symbol of that name ("Milk & Cookies" is "CupSymbol"), or empty.
std::string ResolveInfoSymbolSectionName(const Slot::SymbolInfo& symbol, const JavuConfig& config);
/// Reels named from 0 or from 1, as the page writes them: from 1, within the reels, each once, in order.
std::vector<int> NormalizeInfoReelNumbers(const std::vector<int>& reels, int reelCount, bool zeroBased);
/// "2", "2 and 4", "2, 3 and 4".
std::string FormatInfoNumberList(const std::vector<int>& numbers);
/// 25 is "25", 2.5 "2.5", and 24.99999999 "25".
std::string FormatInfoNumber(double number);

/// What the card beside a tapped symbol says.
Slot::CardContent SetupCardContent(int symbolId, const JavuConfig& config, double bet);

} // namespace Platform::Games::SL_JAVU
