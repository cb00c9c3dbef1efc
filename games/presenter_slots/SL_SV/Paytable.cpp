/*
 * Builds the rules page once and refreshes its pays whenever the bet or the config changes. The
 * constructor lays out the cards, the line count row and the feature texts, and keeps references
 * to the labels that change later. Update then rewrites the cards through PayLines, and
 * ShowLineCount fills the line count row on its own.
 */
#include "Paytable.h"

#include "Pigs.h"

#include "kit/slot_client/InfoPage.h"
#include "kit/slot_manager/Paytable.h"

namespace Platform::Games::SL_SV {

void Paytable::ShowLineCount(int count) const { totalLineCountText->SetText(std::to_string(count)); }

Paytable::Paytable(Node& page) {
    Slot::Heading(page, "PAYS AT YOUR BET");
    Node& grid = Slot::PayGrid(page, {420, 300});
    // The symbols that pay alike share a card.
    for (const std::vector<int>& group : std::vector<std::vector<int>>{{0}, {1}, {2, 3}, {4, 5, 6}, {7, 8, 9}}) {
        std::vector<std::string> sprites;
        for (const int id : group) sprites.push_back(fmt::format("symbol/{}", id));
        Label& pays = Slot::PayCard(grid, fmt::format("RuleSymbol{}", group.front()), sprites);
        pays.GetNode().Stretch(40, 144, 40, 12);
        // Just the first id of the group is kept, and Update reads the pays of that symbol alone.
        // A symbol that comes to pay differently needs a group of its own.
        cards.push_back({group.front(), pays});
    }
    totalLineCountText = Managed::LineCountRow(page);
    Slot::Paragraph(page, "Twenty-five lines pay from the leftmost reel. The total pay is twenty-five times the bet, "
                          "and only the highest win of each line is paid.");
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/10",
                      "<b>Wild.</b> Substitutes for all symbols except the Blue, Yellow and Red Piggy.");
    Slot::Illustrated(page, "symbol/11",
                      "<b>Mystery.</b> Lockers close over the mystery symbols and open together into a symbol.");
    // Each pig in the colour that it has beside the reels.
    const auto pig = [&page](int index, const std::string& text) {
        // The index follows pigSprites: 0 blue, 1 yellow, 2 red. The page shows red before yellow,
        // so the calls below run 0, 2, 1.
        Label& label = Slot::Illustrated(page, pigSprites[std::size_t(index)], text);
        (*label.GetNode().Parent())["Picture"].Require<Image>().SetColor(pigTints[std::size_t(index)]);
    };
    pig(0,
        "<b>Blue Piggy.</b> Every blue coin adds to its meter; when the pig fills it gives as many free spins as its "
        "meter reads.");
    pig(2, "<b>Red Piggy.</b> Red coins add wilds to its meter, which the red free spins play with.");
    pig(1, "<b>Yellow Piggy.</b> Yellow coins raise the six jackpots: Mega, Grand, Major, Maxi, Minor and Mini, each "
           "worth the bet times its multiplier. In its free spins jackpot coins fill the holes of their panel, and a "
           "full panel pays its jackpot.");
}

// Multipliers {4, 1.5} at a bet of 0.5 give "5 - 2" and "4 - 0.75" on two lines. The break goes
// before a line that has text ahead of it, so the card ends without an empty line.
std::string Paytable::PayLines(const Slot::SymbolInfo& symbol, double bet) {
    std::string text;
    for (int index = 0; index < int(symbol.multipliers.size()); ++index) {
        if (!text.empty()) text += '\n';
        text += fmt::format("{} - {}", Slot::MatchCountAt(symbol, index),
                            FormatNumber(symbol.multipliers[index] * bet, "0.###"));
    }
    return text;
}

void Paytable::Update(const Slot::GameConfig& config, double bet) const {
    // A symbol that the init does not pay shows no pays rather than an earlier init's or bet's.
    for (const Card& card : cards) {
        const Slot::SymbolInfo* symbol = config.FindSymbol(card.symbolId);
        card.text->SetText(symbol && !symbol->multipliers.empty() ? PayLines(*symbol, bet) : std::string());
    }
}

} // namespace Platform::Games::SL_SV
