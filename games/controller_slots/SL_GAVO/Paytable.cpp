/*
 * Builds the paytable page once with blank values and fills them in when the payouts are known. An
 * entry's name links the two steps: the constructor stores each card's value label under it, and
 * PopulateSymbolsPayout finds the payout for that same name. A name changed in one place only
 * leaves its card without a value.
 */
#include "Paytable.h"

#include "kit/slot_controller/InfoPanel.h"

namespace Platform::Games::SL_GAVO {

// The server's symbols are searched before the mixes, both without regard to case: "AnyBars"
// becomes "anybars" and finds anyBars. An unknown name gives 0, which leaves the label empty.
static double ResolvePayout(const std::string& name, const UiData& uiData, const AnyPayouts& any) {
    for (const Symbol& symbol : uiData.paylines.symbols)
        if (EqualsIgnoreCase(symbol.name, name)) return symbol.payout;
    const std::map<std::string, double> mixes{{"anybars", any.anyBars},
                                              {"anymixed", any.anyMixed},
                                              {"anysevens", any.anySevens},
                                              {"onestarseven", any.oneStarSeven},
                                              {"twostarsevens", any.twoStarSevens}};
    const auto mix = mixes.find(ToLower(name));
    return mix == mixes.end() ? 0 : mix->second;
}

Paytable::Paytable(UIManager& ui) {
    struct Entry {
        std::string name, caption;
        std::vector<int> ids;
    };
    const std::vector<Entry> entries{
        {"StarSeven", "Three", {7, 7, 7}},    {"RedSeven", "Three", {6, 6, 6}},   {"BlueSeven", "Three", {5, 5, 5}},
        {"Bell", "Three", {4, 4, 4}},         {"TripleBar", "Three", {3, 3, 3}},  {"DoubleBar", "Three", {2, 2, 2}},
        {"SingleBar", "Three", {1, 1, 1}},    {"AnySevens", "Any 7s", {5, 6, 7}}, {"AnyBars", "Any bars", {1, 2, 3}},
        {"TwoStarSevens", "Any two", {7, 7}}, {"OneStarSeven", "Any one", {7}},   {"AnyMixed", "Any three", {4, 1, 5}}};
    InfoPanel panel = InfoPanel::Build(ui, "Paytable");
    Node& page = panel.AddPage("PAYTABLE");
    for (int index = 0; index < std::ssize(entries); ++index) {
        const Entry& entry = entries[index];
        std::vector<std::string> sprites;
        for (const int id : entry.ids) sprites.push_back(fmt::format("symbol/{}", id));
        // Three cards to a row, in the order of the entries: index 4 is column 1 of row 1, so it
        // stands at x 0 and y 173. The twelfth card is in the row at y -73.
        const Vec2 at((index % 3 - 1) * 484, 296 - index / 3 * 123);
        Node& room = PayCard(page, entry.name, {.at = at, .size = {470, 114}}, sprites);
        const TextOptions caption{
            .anchor = Anchor::Right, .at = {0, 26}, .size = {164, 32}, .text = entry.caption, .fontSize = 24};
        Text(room, "Caption", caption);
        SymbolsTexts[entry.name] = Text(
            room, "Value", {.anchor = Anchor::Right, .at = {0, -16}, .size = {164, 50}, .style = GoldText(room, 36)});
    }
    RuleCard(page, -248, "symbol/11", "One line, one multiplier",
             "The best combination on the middle line pays, times the multiplier that stops beside it. Hold the spin "
             "button to play automatically. A malfunction voids all pays and plays.");
    ui.SetPaytable(*panel.node, *panel.close);
}

void Paytable::PopulateSymbolsPayout(const UiData& uiData, const AnyPayouts& anyPayouts) const {
    for (const auto& [name, label] : SymbolsTexts) {
        const double payout = ResolvePayout(name, uiData, anyPayouts);
        // A payout of 2.5 reads "BET x 2.5". Zero or less clears the text, so a second call leaves
        // no old value behind.
        label->SetText(payout > 0 ? "BET x " + FormatNumber(payout, "0.##") : "");
    }
}

} // namespace Platform::Games::SL_GAVO
