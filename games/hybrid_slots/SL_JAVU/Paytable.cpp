/*
 * Builds the rules page with default wording and figures, rewrites those figures from each init,
 * and separately words the card for a tapped symbol. The constructor gives nodes the names, and
 * sentences the phrases, that the update methods later search for, so a name or phrase changed
 * there must be changed in its lookup or pattern too. ApplyInfoPageValues runs the updates in
 * order: saved pay columns are put back, then the counts within the sentences are replaced, then
 * each symbol's columns are written. The card text comes straight from the config and never
 * touches the page.
 */
#include "Paytable.h"

#include "kit/slot_client/InfoPage.h"

#include <regex>
#include <sstream>

namespace Platform::Games::SL_JAVU {
namespace {

/// The paying symbols, from the highest, with their sections and the pays that the page shows until an init.
struct Paying {
    // Picks the picture on the card.
    Cast cast;
    // The card's node name. It has to equal a value that ResolveInfoSymbolSectionName returns, or
    // the init's pays for this symbol find no card.
    std::string_view section;
    // One pay per line, in the order of the counts beside it: for the deer, 150 stands beside 5,
    // 40 beside 4 and 10 beside 3.
    std::string_view pays;
};
constexpr std::array paying = {
    Paying{Cast::Deer, "DeerSymbol", "150\n40\n10"},   Paying{Cast::Bell, "BellSymbol", "120\n30\n8"},
    Paying{Cast::Candle, "CandleSymbol", "80\n20\n6"}, Paying{Cast::Cookie, "CupSymbol", "60\n15\n5"},
    Paying{Cast::Socks, "SockSymbol", "50\n12\n4"},    Paying{Cast::Ace, "AceSymbol", "25\n6\n2"},
    Paying{Cast::King, "KingSymbol", "25\n6\n2"},      Paying{Cast::Queen, "QueenSymbol", "15\n4\n1"},
    Paying{Cast::Jack, "JackSymbol", "15\n4\n1"},      Paying{Cast::Ten, "TenSymbol", "15\n4\n1"}};

/// The first in hierarchy order, itself included, inactive ones too.
Node* FindSection(Node& root, std::string_view name) { return root.Name() == name ? &root : root.Find(name); }

/// Every label that has text, in hierarchy order.
std::vector<Ref<Label>> LabelsOf(const Node* section) {
    // A null section gives an empty list, so a caller can pass on a failed search without testing
    // it. Inactive labels are included because one of the lines and ways sentences is hidden, and
    // both are kept up to date.
    std::vector<Ref<Label>> labels;
    if (!section) return labels;
    for (const Ref<Label>& label : section->GetAllInChildren<Label>(Search::All))
        if (!label->GetText().empty()) labels.push_back(label);
    return labels;
}

// Replaces every match in every label of the section; a null section changes nothing. The
// replacement is read as a regex format string, in which a dollar sign is special, so callers pass
// only digits and plain words.
void Rewrite(const Node* section, const std::regex& pattern, const std::string& replacement) {
    for (const Ref<Label>& label : LabelsOf(section))
        label->SetText(std::regex_replace(label->GetText(), pattern, replacement));
}

/// The pages normalise a symbol's name as the reels do.
std::string NormalizeInfoSymbolName(std::string_view name) { return NormalizeSymbolName(name); }

/// A column of whole numbers, apostrophes at the ends of each allowed.
bool IsIntegerInfoColumn(std::string_view text) {
    // Words are split at any white space, so "5\n4\n3" is a column. One word that is no number
    // rejects the whole text, which keeps a sentence such as "3 or more Scatters" from passing.
    std::istringstream words{std::string(text)};
    int read = 0;
    for (std::string part; words >> part;) {
        const std::string number = Trim(part, "'");
        std::size_t at = number.starts_with('-') || number.starts_with('+') ? 1 : 0;
        // A sign or apostrophes with no digit behind them are no number.
        if (at == number.size() || !std::all_of(number.begin() + at, number.end(), ::isdigit)) return false;
        ++read;
    }
    // Blank text has no number in it and is not a column.
    return read > 0;
}

// Works out which run each pay belongs to when the config has no usable list, longest run first.
// Three pays on 5 reels without a minimum give lowest 3 and highest 5, so 5, 4, 3. The floor at
// the lowest run means surplus pays repeat it: six pays on 5 reels give 5, 4, 3, 2, 1, 1.
std::vector<int> BuildFallbackMatchCounts(const Slot::SymbolInfo& symbol, int reelCount) {
    const int count = int(symbol.multipliers.size()), reels = std::max(1, reelCount);
    const int lowest = symbol.minMatch > 0 ? std::min(symbol.minMatch, reels) : std::max(1, reels - count + 1);
    const int highest = std::min(reels, count + lowest - 1);
    std::vector<int> counts;
    for (int entry = 0; entry < count; ++entry) counts.push_back(std::max(lowest, highest - entry));
    return counts;
}

// One line for each value. Pays and counts are two separate labels that only line up row by row,
// so both go through here and need the same number of values.
template <class T> std::string Column(const std::vector<T>& values, auto write) {
    std::vector<std::string> lines;
    for (const T& value : values) lines.push_back(write(value));
    return Join(lines, "\n");
}

} // namespace

std::string FormatInfoNumber(double number) {
    // A value within 0.0000001 of a whole number is written as that number, so rounding noise from
    // a calculation does not show up as a long row of decimals.
    const double whole = std::nearbyint(number);
    if (std::abs(number - whole) < 0.0000001) return FormatNumber(whole, "0");
    return FormatNumber(number, "0.################");
}

std::string FormatInfoNumberList(const std::vector<int>& numbers) {
    if (numbers.empty()) return {};
    std::vector<std::string> written;
    for (const int number : numbers) written.push_back(std::to_string(number));
    if (written.size() == 1) return written[0];
    // The last number is taken off before the join: 2, 3 and 4 join as "2, 3" and then gain " and
    // 4". An empty list and a single number have returned by now.
    const std::string last = written.back();
    written.pop_back();
    return Join(written, ", ") + " and " + last;
}

std::vector<int> NormalizeInfoReelNumbers(const std::vector<int>& reels, int reelCount, bool zeroBased) {
    // The set both sorts and drops repeats. With 5 reels counted from 0, the input 3, 1, 1, 7
    // becomes 4, 2, 2, 8; the 8 is beyond the reels, and 2, 4 is returned. A reel count below 1 is
    // treated as one reel.
    std::set<int> numbers;
    for (const int reel : reels)
        if (const int number = reel + (zeroBased ? 1 : 0); number >= 1 && number <= std::max(1, reelCount))
            numbers.insert(number);
    return {numbers.begin(), numbers.end()};
}

std::string ResolveInfoSymbolSectionName(const Slot::SymbolInfo& symbol, const JavuConfig& config) {
    // Keys are compared with the normalised name, so a new one must be written in that form. Each
    // value must be the name of a section that the constructor builds.
    static const std::map<std::string, std::string, std::less<>> sections = {{"present", "Wild"},
                                                                             {"giftwild", "Wild"},
                                                                             {"presentwild", "Wild"},
                                                                             {"gift", "Wild"},
                                                                             {"giftbox", "Wild"},
                                                                             {"expandingwild", "ExpandingWild"},
                                                                             {"santa", "ExpandingWild"},
                                                                             {"santawild", "ExpandingWild"},
                                                                             {"expandingsantawild", "ExpandingWild"},
                                                                             {"scatter", "Scatter"},
                                                                             {"moon", "Scatter"},
                                                                             {"sock", "SockSymbol"},
                                                                             {"socks", "SockSymbol"},
                                                                             {"stocking", "SockSymbol"},
                                                                             {"stockings", "SockSymbol"},
                                                                             {"cookie", "CupSymbol"},
                                                                             {"cookies", "CupSymbol"},
                                                                             {"milkcookie", "CupSymbol"},
                                                                             {"milkcookies", "CupSymbol"},
                                                                             {"cup", "CupSymbol"},
                                                                             {"bell", "BellSymbol"},
                                                                             {"bells", "BellSymbol"},
                                                                             {"deer", "DeerSymbol"},
                                                                             {"reindeer", "DeerSymbol"},
                                                                             {"candle", "CandleSymbol"},
                                                                             {"10", "TenSymbol"},
                                                                             {"ten", "TenSymbol"},
                                                                             {"jack", "JackSymbol"},
                                                                             {"j", "JackSymbol"},
                                                                             {"queen", "QueenSymbol"},
                                                                             {"q", "QueenSymbol"},
                                                                             {"king", "KingSymbol"},
                                                                             {"k", "KingSymbol"},
                                                                             {"ace", "AceSymbol"},
                                                                             {"a", "AceSymbol"}};
    const std::string normal = NormalizeInfoSymbolName(symbol.name);
    // Two sections share the plain name "wild", so the id decides, the gift's being tested first.
    // A wild with neither id has no section, and the caller logs it and moves on.
    if (normal == "wild") {
        if (symbol.id == config.giftSymbolId) return "Wild";
        if (symbol.id == config.expandingWildSymbolId) return "ExpandingWild";
        return {};
    }
    const auto found = sections.find(normal);
    return found == sections.end() ? std::string() : found->second;
}

Paytable::Paytable(Node& page) : infoPanel(page) {
    Node& grid = Slot::PayGrid(page, {272, 300});
    // The cards are built in table order, highest symbol first.
    for (const Paying& symbol : paying) {
        Label& counts = Slot::PayCard(grid, std::string(symbol.section), {PictureOf(symbol.cast)}, "5\n4\n3");
        counts.SetAlign(Align::Left);
        counts.SetColor(Color::White);
        counts.GetNode().Stretch(40, 144, 130, 12);
        // The pays hang on the same node as the counts, because TryUpdateInfoSymbolPaytable
        // accepts only labels directly under the section.
        Node& card = *counts.GetNode().Parent();
        Label& pays = Text(card, "Multiplier",
                           {.anchor = Anchor::Fill,
                            .text = std::string(symbol.pays),
                            .fontSize = 38,
                            .font = Font::Bold,
                            .align = Align::Right,
                            .color = Rgb(0xffd75e)});
        pays.GetNode().Stretch(120, 144, 40, 12);
    }
    // The number before "Lines" here, and before "WAYS TO WIN" below, is found by the pattern in
    // UpdateInfoLineCount, so those words must keep following it.
    linesText =
        Slot::Paragraph(page, "20 Lines pay from the leftmost reel; pays are multiples of the line bet.").GetNode();
    waysText =
        Slot::Paragraph(page, "243 WAYS TO WIN from the leftmost reel; pays are multiples of the line bet.").GetNode();
    // The lines sentence is the one shown until an init says how the game pays.
    waysText->SetActive(false);

    Slot::Heading(page, "FEATURES");
    // The name goes on the strip that holds the picture and the text, so that a search for the
    // section reaches both.
    const auto section = [&page](std::string name, Cast cast, const std::string& text) -> Node& {
        Node& strip = *Slot::Illustrated(page, PictureOf(cast), text).GetNode().Parent();
        strip.SetName(std::move(name));
        return strip;
    };
    // "reels 2, 3 and 4 only" and "all 5 reels" are the phrases that UpdateInfoExpandingWildValues
    // replaces.
    section("ExpandingWild", Cast::Santa,
            "<b>Expanding Santa.</b> Santa is wild. He lands on reels 2, 3 and 4 only, and stands over his whole reel. "
            "In free games he can land on all 5 reels.");
    section("Wild", Cast::Gift,
            "<b>Extra Gift Wilds.</b> Santa's sleigh may cross the sky and throw gifts onto the reels; each one that "
            "lands becomes a wild.");
    // The figure for one gift must stand before the figure for two or more, since
    // UpdateInfoMultiplierWildValues fills them in by order of appearance.
    section("MultiplierWild", Cast::Gift,
            "<b>Multiplier Wilds.</b> A win with one Extra Gift Wild in it pays x2, and with two or more x3.");
    // "3 or more Scatters" is matched by ReplaceInfoScatterTriggerCount, here and in the free
    // games section.
    Node& scatter =
        section("Scatter", Cast::Moon,
                "<b>Scatter.</b> 3 or more Scatters pay anywhere on the reels, in multiples of the total bet.");
    scatter.SetSize({0, 230});
    Node& texts = *scatter.Find("Text");
    texts.Stretch(216, 10, 460, 10);
    // The count column is added before the pays. Both are whole numbers, and the update takes the
    // first such column as the counts.
    for (const auto& [name, text, align, right] :
         {std::tuple("Count", "5\n4\n3", Align::Left, 250.0f), {"Multiplier", "50\n10\n2", Align::Right, 60.0f}}) {
        Text(scatter, name,
             {.anchor = Anchor::Right,
              .at = {-right - 60, 0},
              .size = {120, 200},
              .text = text,
              .fontSize = 38,
              .font = Font::Bold,
              .align = align,
              .color = name == std::string("Count") ? Color::White : Rgb(0xffd75e)});
    }
    section("FreeGames", Cast::Moon,
            "<b>Free Games.</b> 3 or more Scatters award free games, played at the bet that won them. More Scatters in "
            "free games add more.");
    Slot::Paragraph(page, "Big wins are celebrated in the base game at five and ten times the total bet.");
}

// Can be called again for each init. Putting the saved columns back has to come first: the search
// for the count column reads label texts, and it should see the page's own figures and not those
// of the init before.
void Paytable::ApplyInfoPageValues(const JavuConfig& config) {
    // Each init writes its pays over the page's own figures, so that a symbol that it leaves out, or sends without
    // pays, shows none of an earlier init's.
    for (const auto& [label, text] : sceneTexts) label->SetText(text);
    linesText->SetActive(!config.paysWays);
    waysText->SetActive(config.paysWays);
    UpdateInfoLineCount(config.common.paylineCount);
    UpdateInfoFeatureValues(config);
    // Counts the symbols whose pays were written, for the log only.
    int written = 0;
    for (const Slot::SymbolInfo& symbol : config.common.symbols)
        if (TryUpdateInfoSymbolPaytable(symbol, config)) ++written;
    if (config.common.symbols.empty())
        Log::Warning("[UIManager] Init did not provide symbol paytable values; the Info page defaults were retained.");
    Log::Info("[UIManager] Updated {0} Info page symbol paytables from init data.", written);
}

void Paytable::UpdateInfoLineCount(int count) const {
    // The lookahead matches the digits alone and leaves the words standing, so the next init can
    // find the number again. Case is ignored, which lets "20 Lines" match; a count of 25 makes it
    // "25 Lines". A count below 1 leaves the text alone.
    static const std::regex pattern(R"(\d+(?=\s+(?:LINES|WAYS\s+TO\s+WIN)\b))", std::regex::icase);
    if (count >= 1) Rewrite(infoPanel.Get(), pattern, std::to_string(count));
}

void Paytable::UpdateInfoFeatureValues(const JavuConfig& config) const {
    const ServerFeatures& features = config.features;
    // Zero stands for no scatter feature, and ReplaceInfoScatterTriggerCount does nothing with it.
    const int scatters = features.scatter ? features.scatter->minTriggerCount : 0;
    ReplaceInfoScatterTriggerCount("Scatter", scatters);
    // The free games' own trigger count comes first; when it is absent or below 1, the scatter's
    // count is used in its place.
    const int freeGames =
        features.freeGames && features.freeGames->triggerCount >= 1 ? features.freeGames->triggerCount : scatters;
    ReplaceInfoScatterTriggerCount("FreeGames", freeGames);
    if (features.multiplierWilds) UpdateInfoMultiplierWildValues(*features.multiplierWilds);
    if (features.expandingWild) UpdateInfoExpandingWildValues(*features.expandingWild, config.common.reelCount);
}

void Paytable::ReplaceInfoScatterTriggerCount(std::string_view section, int count) const {
    // Accepts "Scatter" as well as "Scatters", and takes only the digits, so the sentence still
    // matches at the next init.
    static const std::regex pattern(R"(\d+(?=\s+or\s+more\s+Scatters?))", std::regex::icase);
    if (count >= 1) Rewrite(FindSection(*infoPanel, section), pattern, std::to_string(count));
}

// Replaces the first two "x" figures of the section, in reading order, with the multipliers for
// one gift and for two or more. Given 3 and 5, "pays x2, and with two or more x3" becomes "pays
// x3, and with two or more x5".
void Paytable::UpdateInfoMultiplierWildValues(const MultiplierWildFeature& multipliers) const {
    const auto& given = multipliers.giftWildCountMultiplier;
    // Both figures are needed, or neither is touched.
    if (!given.contains("1") || !given.contains("2")) return;
    const Node* section = FindSection(*infoPanel, "MultiplierWild");
    if (!section) return;
    const std::array values = {given.at("1"), given.at("2")};
    static const std::regex pattern(R"([xX]\s*\d+)");
    // Counts across labels, so the two figures may stand in one label or in two.
    std::size_t next = 0;
    for (const Ref<Label>& label : LabelsOf(section)) {
        if (next >= values.size()) break;
        // The regex iterators point into this string, so it has to be a copy that lives through
        // the loop.
        const std::string text = label->GetText();
        std::string written;
        auto from = text.cbegin();
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            written.append(from, (*match)[0].first);
            const std::string found = match->str();
            // The letter is kept as it was written, x or X. A multiplier of zero or less keeps the
            // old figure but still uses up its place, so the second value cannot slip into the
            // first position.
            if (next < values.size() && values[next] > 0) written += found.front() + std::to_string(values[next]);
            else written += found;
            if (next < values.size()) ++next;
            from = (*match)[0].second;
        }
        // The rest of the text after the last match, or the whole of it when nothing matched.
        written.append(from, text.cend());
        label->SetText(written);
    }
}

void Paytable::UpdateInfoExpandingWildValues(const ExpandingWildFeature& wild, int reelCount) const {
    std::vector<int> all = wild.baseGameReels;
    all.insert(all.end(), wild.freeGameReels.begin(), wild.freeGameReels.end());
    // Decides from both lists together whether reels are counted from 0: they are if a 0 occurs,
    // or if no entry equals the reel count. On 5 reels, 1, 2, 3 for the base game with 0 to 4 for
    // free games is counted from 0 and reads "2, 3 and 4"; a 5 without a 0 means counting from 1.
    const bool zeroBased = std::ranges::find(all, 0) != all.end() ||
                           (!all.empty() && std::ranges::find(all, std::max(1, reelCount)) == all.end());
    const std::vector<int> base = NormalizeInfoReelNumbers(wild.baseGameReels, reelCount, zeroBased);
    // Only the number of different valid reels is needed, for the phrase "all 5 reels".
    const std::size_t freeCount = NormalizeInfoReelNumbers(wild.freeGameReels, reelCount, zeroBased).size();
    static const std::regex onlyPattern(R"(reels\s+\d+(?:\s*(?:,|and)\s*\d+)+\s+only)", std::regex::icase);
    static const std::regex allPattern(R"(all\s+\d+\s+reels)", std::regex::icase);
    // A name that the page does not have gives a null section, and Rewrite then does nothing.
    for (const std::string_view name : {"ExpandingWild", "ExpandingSanta"}) {
        const Node* section = FindSection(*infoPanel, name);
        if (!base.empty()) Rewrite(section, onlyPattern, "reels " + FormatInfoNumberList(base) + " only");
        if (freeCount > 0) Rewrite(section, allPattern, fmt::format("all {} reels", freeCount));
    }
}

// Writes one symbol's pays and match counts into its section. The result says whether the pays
// were written; every early exit before that leaves the section as it was and logs the reason.
bool Paytable::TryUpdateInfoSymbolPaytable(const Slot::SymbolInfo& symbol, const JavuConfig& config) const {
    if (symbol.multipliers.empty()) {
        Log::Warning("[UIManager] Init symbol '{0}' has no payout values; its Info page defaults were retained.",
                     symbol.name);
        return false;
    }
    const std::string name = ResolveInfoSymbolSectionName(symbol, config);
    if (name.empty()) {
        Log::Warning("[UIManager] Init symbol '{0}' could not be mapped to an Info page section.", symbol.name);
        return false;
    }
    Node* section = FindSection(*infoPanel, name);
    if (!section) {
        Log::Warning("[UIManager] Info page section '{0}' was not found for init symbol '{1}'.", name, symbol.name);
        return false;
    }
    const std::vector<Ref<Label>> labels = LabelsOf(section);
    // Labels deeper inside the section belong to something else and are passed over.
    const auto isDirect = [section](const Ref<Label>& label) { return label->GetNode().Parent() == section; };
    // The pay column is found by its node name, in any case and with any ending after
    // "multiplier". The wild sections are built without one, so a wild that comes with pays stops
    // at the warning below.
    const auto multiplier = std::ranges::find_if(labels, [&](const Ref<Label>& label) {
        return isDirect(label) && ToLower(label->GetNode().Name()).starts_with("multiplier");
    });
    if (multiplier == labels.end()) {
        Log::Warning("[UIManager] Info page section '{0}' has no multiplier text field.", name);
        return false;
    }
    // try_emplace keeps the first text stored for a label, so what is saved is the page's own
    // figure even after many inits or when two symbols share a section.
    sceneTexts.try_emplace(multiplier->Get(), (*multiplier)->GetText());
    (*multiplier)->SetText(Column(symbol.multipliers, FormatInfoNumber));
    // The count column is found by its content. The pays just written may be whole numbers as
    // well, so this depends on the count label coming first in the hierarchy.
    const auto counts = std::ranges::find_if(
        labels, [&](const Ref<Label>& label) { return isDirect(label) && IsIntegerInfoColumn(label->GetText()); });
    if (counts == labels.end()) {
        Log::Warning("[UIManager] Info page section '{0}' has no match-count text field.", name);
        // The pays are already in place, so the symbol still counts as updated.
        return true;
    }
    const auto given = config.matchCounts.find(symbol.id);
    // The config's counts are used only when there is one for each pay; otherwise the rows of the
    // two columns would not match.
    const std::vector<int> runs = given != config.matchCounts.end() && given->second.size() == symbol.multipliers.size()
                                      ? given->second
                                      : BuildFallbackMatchCounts(symbol, config.common.reelCount);
    sceneTexts.try_emplace(counts->Get(), (*counts)->GetText());
    (*counts)->SetText(Column(runs, [](int run) { return std::to_string(run); }));
    return true;
}

// Wilds and scatters get fixed prose, other symbols one line for each pay, and an id that the
// config does not know a card marked unknown. A symbol without pays ends with empty text.
Slot::CardContent SetupCardContent(int symbolId, const JavuConfig& config, double bet) {
    static constexpr std::string_view giftInfoText = "Substitutes for\nall Symbols\nexcept\nScatters";
    static constexpr std::string_view scatterInfoText = "3 or more\nScatter\nSymbols\nActivate Free\nGames";
    const Slot::SymbolInfo* symbol = config.common.FindSymbol(symbolId);
    if (!symbol) {
        Log::Warning("[SymbolInfoCard] Symbol ID {0} was not found in the current game configuration.", symbolId);
        return {.isUnknown = true};
    }
    // The order of these tests matters: the two configured wild ids win over the scatter test, and
    // a symbol flagged as both scatter and wild is described as a scatter.
    if (symbolId == config.expandingWildSymbolId || symbolId == config.giftSymbolId)
        return {.text = std::string(giftInfoText), .isProse = true};
    if (symbol->isScatter || symbolId == config.common.scatterSymbolId)
        return {.text = std::string(scatterInfoText), .isProse = true};
    if (symbol->isWild) return {.text = std::string(giftInfoText), .isProse = true};

    const auto counts = config.matchCounts.find(symbolId);
    // Equal sizes are what make the indexing by entry in the loop valid.
    const bool hasCounts = counts != config.matchCounts.end() && counts->second.size() == symbol->multipliers.size();
    const int reels = std::max(1, config.common.reelCount);
    // Without a positive bet the card shows the bare multipliers.
    const double stake = bet > 0 ? bet : 1;
    std::string text;
    for (int entry = 0; entry < int(symbol->multipliers.size()); ++entry) {
        // Without given counts the run starts at the full reels and drops by one for each pay,
        // never below the minimum match or 1: on 5 reels with a minimum of 3, four pays read 5, 4,
        // 3, 3.
        const int run = hasCounts ? counts->second[entry] : std::max({reels - entry, symbol->minMatch, 1});
        const double amount = stake * symbol->multipliers[entry];
        if (!text.empty()) text += '\n';
        // A bet of 0.5 and a multiplier of 150 for five of a kind give X5 and 75.00. An amount
        // that is infinite or not a number is written as 0.00.
        text += fmt::format("<color=#FFC700>X{0}</color>     {1}", run,
                            std::isfinite(amount) ? FormatNumber(amount, "0.00##############") : "0.00");
    }
    return {.text = text};
}

} // namespace Platform::Games::SL_JAVU
