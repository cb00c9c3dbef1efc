/*
 * Builds the paytable page, writes the init's figures into it, and makes the text of the card for
 * a tapped symbol. The constructor lays the page out once and keeps the labels whose words can
 * change. Update may then run again and again, and rewrites just those labels from the config it
 * is given. Describe touches no label: it works its text out from the config and the bet passed to
 * it. Both find a symbol by its id through Find.
 */
#include "InfoPage.h"

#include "ServerAmountFormatter.h"
#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_VUNO {
namespace {

// Ids 0 to 8 get a payout card; the special symbols follow from 9, the wild. The log line at the
// end of Update writes its 9 out by itself, so a change here needs one there.
constexpr int payingSymbols = 9;

// Goes by the id in each record, since a record's place in the list need not match it. The pointer
// leads into `config.symbols` and holds only as long as that vector is left unchanged.
const CloverHoardSymbolInfo* Find(const CloverHoardGameConfig& config, int id) {
    const auto found = std::ranges::find(config.symbols, id, &CloverHoardSymbolInfo::id);
    return found == config.symbols.end() ? nullptr : &*found;
}

/// Three lines, the largest count first, each count held to its "X" by a no-break space.
std::string FormatPayouts(double payout3x, double payout4x, double payout5x) {
    // The payouts are passed smallest count first but printed in reverse, so {0} takes `payout5x`.
    return fmt::format("5\u00A0X {0}\n4\u00A0X {1}\n3\u00A0X {2}", ServerAmountFormatter::Format(payout5x),
                       ServerAmountFormatter::Format(payout4x), ServerAmountFormatter::Format(payout3x));
}

/// From the range the init gives, else from the wheel's values.
std::optional<std::pair<int, int>> TryGetRange(const std::vector<int>& range, const std::vector<int>& awards) {
    // A range of two values decides alone: {5, 100} gives 5 and 100, while {100, 5} gives nothing
    // and does not fall back on the awards. With fewer than two values the awards decide, so {20,
    // 5, 50} gives 5 and 50.
    if (range.size() >= 2) {
        if (range[1] >= range[0]) return std::pair(range[0], range[1]);
        return {};
    }
    // The minimum and maximum of an empty list are undefined, so this check has to come first.
    if (awards.empty()) return {};
    const auto [least, most] = std::ranges::minmax(awards);
    return std::pair(least, most);
}

/// Spread flush to both edges, each line as it stands, in the middle of the label's height.
void ApplyMultiplierTextAlignment(Label& label) {
    // The style is read, changed and set back whole, so that its other settings stay as they were.
    TextStyle style = label.GetStyle();
    style.align = Align::Flush;
    style.verticalAlign = VerticalAlign::Middle;
    style.wrap = false;
    label.SetStyle(style);
}

/// A feature's row: its picture, and beside it a title line over the words that the init may write, and under them
/// the pictures of `after`, which those words lead to. Returns the words.
Label& TitledFeature(Node& page, const std::string& sprite, const std::string& title, const std::string& text,
                     const std::vector<std::string>& after = {}) {
    constexpr float bodySize = 34, afterSide = 100;
    // The taller strip makes room for the row of pictures under the words.
    Node& strip = Slot::InfoStrip(page, "Illustrated", after.empty() ? 200 : 260);
    Picture(strip, "Picture", {.anchor = Anchor::Left, .at = {20, 0}, .size = {170, 170}, .sprite = sprite});
    Node& column = Column(strip, "Words", {.anchor = Anchor::Fill, .spacing = 6, .align = Anchor::Left});
    column.Stretch(216, 14, 28, 14);
    Text(column, "FeatureTitle",
         {.anchor = Anchor::Across, .text = title, .fontSize = bodySize, .align = Align::Left, .markup = true});
    Label& words = Text(column, "Text",
                        {.anchor = Anchor::Across,
                         .text = text,
                         .fontSize = bodySize,
                         .align = Align::Left,
                         .wrap = true,
                         .markup = true});
    if (!after.empty()) {
        Node& row = Row(column, "Except", {.anchor = Anchor::Across, .size = {0, afterSide}, .align = Anchor::Left});
        for (std::size_t index = 0; index < after.size(); ++index)
            Picture(row, fmt::format("Except{}", index), {.size = {afterSide, afterSide}, .sprite = after[index]});
    }
    return words;
}

} // namespace

InfoPage::InfoPage(Node& page) : content(page) {
    Node& grid = Slot::PayListGrid(page);
    // The labels are added in id order, so an index into `payTexts` is also the symbol's id;
    // Update relies on this.
    for (int id = 0; id < payingSymbols; ++id) {
        Label& pays = Slot::PayListCard(grid, id, id);
        payTexts.emplace_back(pays);
    }
    Slot::Paragraph(page, "Symbols pay from the leftmost reel along the 30 lines. Each pays the number shown times the "
                          "bet; tap a symbol on the reels to see that in money.");
    Slot::Heading(page, "LOW SYMBOLS ANY PAY");
    Slot::Paragraph(page, "A, K, Q, J and 10 mixed along a line pay as one symbol:");
    // A card as wide as a symbol's, so that the spread lines read as the symbols' pays do.
    Node& anyPay = Group(page, "AnyPay", {.anchor = Anchor::Across, .size = {0, 150}});
    Node& anyPayCard = Panel(anyPay, "Card",
                             {.size = {272, 150},
                              .fill = Color::Black.WithAlpha(0.3f),
                              .radius = 24,
                              .border = Color::White.WithAlpha(0.16f),
                              .borderWidth = 2});
    lowSymbolAnyPayText = Text(anyPayCard, "LowSymbolAnyPay",
                               {.anchor = Anchor::Fill, .fontSize = 38, .font = Font::Bold, .color = Rgb(0xffd75e)});
    lowSymbolAnyPayText->GetNode().Stretch(56, 12, 56, 12);
    Slot::Heading(page, "FEATURES");
    wildMaximumDescriptionText = &TitledFeature(page, "symbol/9", "<b>Wild</b> stands in for every paying symbol.",
                                                "A line with wilds can be multiplied.");
    Slot::Illustrated(page, "symbol/10",
                      "<b>Scatter Wheels.</b> Three or more Scatter Wheels each spin a prize wheel of eight awards.");
    Slot::Illustrated(page, "symbol/11",
                      "<b>Ultra Slot.</b> Ultra symbols open a three-reel slot. Press Start to spin it: each reel "
                      "that lands on a coloured wheel wins that wheel's spin. Press Start again to spin the wheels, "
                      "then Take to collect.");
    Slot::Paragraph(page, "The green, blue and red prize wheels pay:");
    // Empty until Update has the ranges of all three wheels, which it lists in the order named in
    // the paragraph above.
    ultraWheelRangesText = Slot::Illustrated(page, "ultra/green", "");
    ultraWheelRangesText->SetAlign(Align::Left);
    // The symbols that the shrine does not stand in for follow its words, which end with "except:".
    jadeShrineDescriptionText = &TitledFeature(
        page, "symbol/12", "<b>Jade Shrine</b>",
        "Multiplies the wins of its lines, and substitutes for all symbols except:", {"symbol/10", "symbol/11"});
    // TitledFeature calls its label "Text" each time, so these names tell the labels apart.
    wildMaximumDescriptionText->GetNode().SetName("WildMaximum");
    ultraWheelRangesText->GetNode().SetName("UltraWheelRanges");
    jadeShrineDescriptionText->GetNode().SetName("JadeShrine");
}

std::optional<std::array<double, 3>> InfoPage::TryGetPayouts(const CloverHoardSymbolInfo& symbol) {
    // One payout other than 0 is enough for all three to be used, zeros included: 0, 0 and 50 do
    // not lead to the multipliers. The result runs from three of a kind up to five, the order in
    // which Update hands it to FormatPayouts.
    if (symbol.payout3x != 0 || symbol.payout4x != 0 || symbol.payout5x != 0)
        return std::array{symbol.payout3x, symbol.payout4x, symbol.payout5x};
    const std::vector<double>& multipliers = symbol.multipliers;
    std::size_t first = 0;
    // Six or more values are read from index 3 (3, 4 and 5), and exactly five from index 2 (2, 3
    // and 4). Fewer than three give no result, so the reads below stay within the list.
    if (multipliers.size() >= 6) first = 3;
    else if (multipliers.size() == 5) first = 2;
    else if (multipliers.size() < 3) return {};
    return std::array{multipliers[first], multipliers[first + 1], multipliers[first + 2]};
}

void InfoPage::Update(const CloverHoardGameConfig& config) const {
    // A label whose data this init leaves out keeps what it showed.
    int written = 0;
    for (int id = 0; id < int(payTexts.size()); ++id) {
        // Done before the lookups, so a card without data is aligned as well.
        ApplyMultiplierTextAlignment(*payTexts[id]);
        const CloverHoardSymbolInfo* symbol = Find(config, id);
        // A missing symbol costs only its own card: the loop goes on, and `written` does not count
        // it.
        if (!symbol) {
            Log::Warning("[InfoPage] No init paytable data was found for symbol ID {0}.", id);
            continue;
        }
        const std::optional<std::array<double, 3>> payouts = TryGetPayouts(*symbol);
        if (!payouts) {
            Log::Warning("[InfoPage] Symbol '{0}' has no 3x/4x/5x payout values.",
                         symbol->name.empty() ? std::to_string(id) : symbol->name);
            continue;
        }
        payTexts[id]->SetText(FormatPayouts((*payouts)[0], (*payouts)[1], (*payouts)[2]));
        ++written;
    }
    // As with a symbol's payouts, one value other than 0 brings in all three lines.
    if (config.lowAnyPay3x != 0 || config.lowAnyPay4x != 0 || config.lowAnyPay5x != 0) {
        ApplyMultiplierTextAlignment(*lowSymbolAnyPayText);
        lowSymbolAnyPayText->SetText(FormatPayouts(config.lowAnyPay3x, config.lowAnyPay4x, config.lowAnyPay5x));
    }
    // A multiplier below 1, such as the default 0, leaves the label alone. The new words must
    // still end with "except:", because the pictures of the excluded symbols follow them.
    if (config.jadeShrineMultiplier >= 1)
        jadeShrineDescriptionText->SetText(
            fmt::format("Multiplies wins by {0}x when included, ", config.jadeShrineMultiplier) +
            "substitutes for all symbols except:");
    if (config.wildMaxCumulative >= 1)
        wildMaximumDescriptionText->SetText("More than 1 wild multiplier may substitute \n" +
                                            fmt::format("and multiply any win, up to {0}x", config.wildMaxCumulative));
    std::vector<std::string> ranges;
    // Green, blue, red. A wheel with neither a usable range nor awards adds no entry.
    for (int wheel = 0; wheel < 3; ++wheel)
        if (const auto range = TryGetRange(config.ultraRanges[wheel], config.ultraAwards[wheel]))
            ranges.push_back(
                fmt::format("{0}X TO {1}X", FormatNumber(range->first, "N0"), FormatNumber(range->second, "N0")));
    // The lines carry no wheel names and are told apart by their order alone. With one missing,
    // the rest would move up and read as another wheel's, so the label is written only when all
    // three are there.
    if (ranges.size() == 3) {
        ultraWheelRangesText->SetAlign(Align::Left);
        ultraWheelRangesText->SetText(Join(ranges, "\n"));
    }
    Log::Info("[InfoPage] Applied init paytable values for {0}/9 standard symbols.", written);
}

Slot::CardContent InfoPage::Describe(int symbolId, const CloverHoardGameConfig& config, double bet) const {
    // Built on the first call and kept for later ones.
    static const std::map<int, std::string> fixed{
        {CloverHoardSymbolIds::Wild, "Substitutes for all Symbols except Scatter"},
        {CloverHoardSymbolIds::ScatterWheel, "3 or more, in any position, trigger the scatter wheel feature"},
        {CloverHoardSymbolIds::UltraWheel, "3 in any position on reels 2,3 and 4 trigger the ultra wheel bonus"},
        {CloverHoardSymbolIds::JadeShrine,
         "Multiplies wins by 5x when included, substitutes for all symbols except Scatter and Ultra"}};
    // These ids are answered before the config is looked at, so they have a text even when the
    // init does not list them.
    if (const auto found = fixed.find(symbolId); found != fixed.end()) return {.text = found->second, .isProse = true};
    const CloverHoardSymbolInfo* symbol = Find(config, symbolId);
    if (!symbol) return {};
    // Wild and scatter as the init marks them: by a word in the name or in the group.
    const auto is = [symbol](std::string_view word) {
        return ContainsIgnoreCase(symbol->name, word) || ContainsIgnoreCase(symbol->group, word);
    };
    // The group must equal "special" as a whole, in upper or lower case, while "wild" and
    // "scatter" may stand anywhere in the name or group. Such a symbol shows its description even
    // if it has payouts.
    if (ToLower(symbol->group) == "special" || is("wild") || is("scatter")) {
        // The server's words are shown as they stand, never read as markup.
        const std::string description = Trim(symbol->description);
        return {.text = EscapeMarkup(description), .isProse = true};
    }
    // Largest count first here, the reverse of what TryGetPayouts returns, to match the loop
    // below.
    std::array<double, 3> pays{symbol->payout5x, symbol->payout4x, symbol->payout3x};
    if (pays == std::array<double, 3>{}) {
        if (symbol->multipliers.size() < 3) return {};
        pays = {symbol->multipliers[0], symbol->multipliers[1], symbol->multipliers[2]};
    }
    std::string text;
    // Index 0, 1 and 2 stand for five, four and three of a kind. With a bet of 2 and a `payout5x`
    // of 10, the first line is X5 with an amount of 20. A negative bet counts as 0, so no amount
    // turns negative through it.
    for (int index = 0; index < 3; ++index)
        text += fmt::format("{}<color=#FFC700>X{}</color> {}", index ? "\n" : "", 5 - index,
                            ServerAmountFormatter::Format(pays[index] * std::max(bet, 0.0)));
    return {.text = text};
}

} // namespace Platform::Games::SL_VUNO
