/*
 * Lays out the rules page once and afterwards rewrites only its figures. Build makes the strips
 * and keeps the labels whose text can change; Update fills those labels from a config and can run
 * as often as needed. The pictures and words of the combinations and wilds get two placings from
 * the layout controller, landscape first and portrait second. A combination shows sceneText both
 * before the first Update and whenever the config has no pay for it.
 */
#include "Paytable.h"
#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_NOXA {
namespace {

constexpr Color gold = Rgb(0xffc700);

// The portrait page is narrower: there the pictures move to the strip's edge and the words close up to them.
constexpr float portraitWordsAt = 470;

/// What a combination shows until an init pays it.
constexpr const char* sceneText = "BET x -";

/// Three of the pictures, then what they pay.
Label& Combination(Node& page, OCController& layout, std::string name, const std::vector<int>& ids,
                   const std::string& caption) {
    Node& row = Slot::InfoStrip(page, std::move(name), 150);
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // The pictures stand 130 apart and are 124 wide, which leaves 6 between them: 90, 220 and
        // 350 in landscape, and 50, 180 and 310 in portrait.
        const Vec2 at{90 + 130 * float(index), 0};
        Node& symbol =
            Picture(
                row, "Symbol",
                {.anchor = Anchor::Left, .at = at, .size = {124, 124}, .sprite = fmt::format("symbol/{}", ids[index])})
                .GetNode();
        layout.Arrange(symbol, {.at = at}, {.at = {50 + 130 * float(index), 0}});
    }
    Label& words = Text(row, "Caption",
                        {.anchor = Anchor::Left,
                         .at = {690, 22},
                         .size = {560, 44},
                         .text = caption,
                         .fontSize = 30,
                         .font = Font::Bold,
                         .color = Color::White.WithAlpha(0.8f),
                         .align = Align::Left});
    // Both placings carry a size as well as a place, since the words have 560 in landscape but
    // only 480 in portrait. The label of the pays below follows the same two columns, so that
    // caption and figure stay aligned.
    layout.Arrange(words.GetNode(), {.at = {690, 22}, .size = Vec2(560, 44)},
                   {.at = {portraitWordsAt, 22}, .size = Vec2(480, 44)});
    Label& pays = Text(row, "Pays",
                       {.anchor = Anchor::Left,
                        .at = {690, -24},
                        .size = {560, 56},
                        .text = sceneText,
                        .fontSize = 46,
                        .font = Font::Bold,
                        .color = gold,
                        .align = Align::Left});
    layout.Arrange(pays.GetNode(), {.at = {690, -24}, .size = Vec2(560, 56)},
                   {.at = {portraitWordsAt, -24}, .size = Vec2(480, 56)});
    // Only the figure goes back to the caller; the pictures and the caption never change after
    // this.
    return pays;
}

} // namespace

// Every label that Update writes has to be set here, since Update uses them without a check.
Paytable Paytable::Build(Node& page, OCController& layout) {
    Paytable table;
    Slot::Heading(page, "ONE LINE, THREE REELS");
    Node& lines = Slot::InfoStrip(page, "Lines", 96);
    Text(lines, "Caption",
         {.anchor = Anchor::Left,
          .at = {250, 0},
          .size = {420, 50},
          .text = "PAY LINES",
          .fontSize = 36,
          .font = Font::Bold,
          .align = Align::Left});
    // Reads "1" until Update puts in the config's line count.
    table.totalLineCountText = Text(lines, "Count",
                                    {.anchor = Anchor::Right,
                                     .at = {-160, 0},
                                     .size = {200, 60},
                                     .text = "1",
                                     .fontSize = 52,
                                     .font = Font::Bold,
                                     .color = gold});
    Slot::Paragraph(page, "Only the middle line pays. A combination pays the bet times the figure shown, whatever the "
                          "reels around it show.");

    // Each id serves twice: it picks the picture, as in "symbol/4", and it is the key by which
    // Update finds the pay. A wrong id would therefore show a wrong picture and a wrong figure
    // together.
    const std::array<std::pair<int, const char*>, 6> sevensAndBars{{{1, "THREE RED SEVENS"},
                                                                    {2, "THREE PURPLE SEVENS"},
                                                                    {3, "THREE BLUE SEVENS"},
                                                                    {4, "THREE BAR SEVENS"},
                                                                    {5, "THREE TRIPLE BARS"},
                                                                    {6, "THREE DOUBLE BARS"}}};
    for (const auto& [id, caption] : sevensAndBars)
        table.symbolTexts[id] = Combination(page, layout, fmt::format("Symbol{}", id), {id, id, id}, caption);
    // In these three rows the ids choose only the sample pictures. The pay comes from the feature
    // that Update ties to each label, so changing a picture does not change the figure.
    table.ruleAnyBarsText = Combination(page, layout, "AnyBars", {5, 7, 6}, "ANY THREE BARS");
    table.ruleBarWhite7Text = Combination(page, layout, "BarWhite7", {4, 6, 4}, "BARS WITH BAR SEVENS");
    table.ruleMixedSevensText = Combination(page, layout, "MixedSevens", {1, 3, 2}, "ANY THREE SEVENS");

    Slot::Heading(page, "MULTIPLIER WILDS");
    Node& wilds = Slot::InfoStrip(page, "Wilds", 150);
    // Draws symbol/8 to symbol/11. They are not in symbolTexts, so Update never writes a figure
    // for them; the multipliers are told in the words beside them.
    for (int index = 0; index < 4; ++index) {
        const Vec2 at{90 + 130 * float(index), 0};
        Node& wild =
            Picture(
                wilds, "Symbol",
                {.anchor = Anchor::Left, .at = at, .size = {124, 124}, .sprite = fmt::format("symbol/{}", 8 + index)})
                .GetNode();
        // Portrait shrinks the pictures from 124 to 90 and sets them 98 apart, at 24, 122, 220 and
        // 318, so that all four stand before the words at 450.
        layout.Arrange(wild, {.at = at, .size = Vec2(124)}, {.at = {24 + 98 * float(index), 0}, .size = Vec2(90)});
    }
    // In portrait the words keep their three lines, a little smaller, beside the four wilds and as clear of them as
    // the combinations' captions are of their pictures.
    Label& wildWords =
        Text(wilds, "Text",
             {.anchor = Anchor::Left,
              .at = {830, 0},
              .size = {560, 120},
              .text = "Stand in for any symbol and multiply the line's win by 2, 3, 4 or 5. Two of them multiply each "
                      "other.",
              .fontSize = 30,
              .align = Align::Left,
              .wrap = true});
    // Scaling the label, not narrowing it, keeps its line breaks: the width of 560 shows as about
    // 493 and the font size of 30 as about 26.
    layout.Arrange(wildWords.GetNode(), {.at = {830, 0}}, {.at = {450, 0}, .scale = 0.88f});
    Slot::Paragraph(page,
                    "The jackpots at the top are the house's pools; press one to see it. Malfunction voids all pays "
                    "and plays.");
    return table;
}

// Writes every kept label on each call, so no figure of an earlier config is left standing. It is
// const because only the labels change, not the table.
void Paytable::Update(const GameConfig& config) const {
    totalLineCountText->SetText(std::to_string(config.paylineCount));
    for (const auto& [id, label] : symbolTexts) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(id);
        // A symbol that the init does not pay shows the page's own text, not an earlier init's figure.
        if (!symbol || symbol->multipliers.empty()) {
            label->SetText(sceneText);
            continue;
        }
        const auto wild = config.wilds.find(id);
        // A wild shows its own multiplier, any other symbol the first of its pays: {40, 20} gives
        // 40. The test for an empty list above is what makes front() valid here.
        const double times = wild != config.wilds.end() ? wild->second.multiplier : symbol->multipliers.front();
        label->SetText("BET x " + PlainAmount(times));
    }
    // A combination that the init does not give, or turns off, shows the page's own text as well.
    using Combination = std::optional<SymbolCombinationFeature> ServerFeatures::*;
    // The pointer to member lets one lambda serve all three combinations. The address it takes
    // points into the config, and is used only during the call.
    const auto feature = [&config](const Ref<Label>& label, Combination member) {
        const std::optional<SymbolCombinationFeature>* combination =
            config.features ? &(*config.features.*member) : nullptr;
        // The order of the tests matters: first that the init gave features at all, then that it
        // gave this combination, and only then whether it is enabled. Each one makes the next
        // dereference valid.
        label->SetText(combination && *combination && (*combination)->enabled
                           ? "BET x " + PlainAmount((*combination)->payout)
                           : std::string(sceneText));
    };
    feature(ruleAnyBarsText, &ServerFeatures::anyBars);
    feature(ruleBarWhite7Text, &ServerFeatures::barWhite7);
    feature(ruleMixedSevensText, &ServerFeatures::mixedSevens);
}

} // namespace Platform::Games::SL_NOXA
