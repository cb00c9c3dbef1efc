/*
 * Lays out the rules page once, then refreshes its figures from each config it is given. The
 * constructor keeps references to the pay labels and the lines paragraph; Update finds the label
 * for a symbol by looking up its normalised name in SlotView::symbolNames. A label's index is its
 * picture number, so the cards must be created in the same order as those names.
 */
#include "Paytable.h"

#include "SlotView.h"
#include "kit/slot_client/InfoPage.h"

namespace Platform::Games::SL_YUXI {
namespace {

constexpr int payingPictures = 10;

} // namespace

Paytable::Paytable(Node& page) {
    Node& grid = Slot::PayListGrid(page);
    // Makes nine cards, pictures 0 to 8. Picture 9 is the Wild, which is shown under the features
    // instead.
    for (int picture = 0; picture < payingPictures - 1; ++picture) {
        Label& pays = Slot::PayListCard(grid, picture, picture);
        payTexts.emplace_back(pays);
    }
    // Stands until Update replaces it with the text that gives the line count.
    linesText = Slot::Paragraph(page, "Symbols pay on neighbouring reels from the leftmost, in any row.");

    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/9", "<b>The Wild</b> stands in for every symbol but the scatters.");
    Slot::Illustrated(page, "symbol/10",
                      "<b>Free Games.</b> Free Game scatters on the reels start the gold train: free games at the bet "
                      "that won them. More scatters during free games add more.");
    Slot::Illustrated(page, "barrel-2",
                      "<b>Barrels and trains</b> land with the reels. A train covers its cells and pays what it "
                      "carries; a train takes the place of the barrels in its columns.");
    Slot::Illustrated(page, "symbol/11",
                      "<b>Zazu Vudor respins.</b> Gold scatters lock in place while every other cell spins again. "
                      "Cold respins play on the five reels, Mega on seven, Ultimate on two boards of seven.");
    Slot::Illustrated(page, "gold-box",
                      "<b>Gold boxes</b> hold cash prizes. When the respins end, every box and every train is "
                      "collected; each train first makes its journey, wagon by wagon.");
    Slot::Paragraph(page, "Free games won during respins start when the respins end. Wins are paid in cash at the "
                          "bet chosen; the server decides every outcome.");
}

void Paytable::Update(const GameConfig& config) const {
    linesText->SetText(
        fmt::format("Symbols pay on neighbouring reels from the leftmost, in any row. {} lines are shown "
                    "for reference; every combination is paid as the server reports it.",
                    config.paylineCount));
    // Each card shows what this init pays: one that it leaves out, or gives no pays, keeps none of an earlier init's.
    std::vector<std::string> texts(payTexts.size());
    for (const Slot::SymbolInfo& symbol : config.symbols) {
        const std::string name = NormalizeSymbolName(symbol.name);
        for (std::size_t picture = 0; picture < payTexts.size(); ++picture) {
            const auto& names = SlotView::symbolNames.at(picture);
            // Symbols without a matching picture or without pays are passed over, leaving the
            // card's text as it is.
            if (std::ranges::find(names, name) == names.end() || symbol.multipliers.empty()) continue;
            // "5-10", "4-5", "3-2": from the most matching reels down.
            std::string text;
            // The first multiplier belongs to the highest match count. With minMatch 3 and three
            // pays, that is 3 + 3 - 1 = 5, then 4 and 3. Without a minMatch, counting starts at
            // the reel count.
            int count = symbol.minMatch < 1 ? config.reelCount : symbol.minMatch + int(symbol.multipliers.size()) - 1;
            for (const double multiplier : symbol.multipliers) {
                if (!text.empty()) text += '\n';
                text += fmt::format("{}-{}", count--, FormatNumber(multiplier, "0.####"));
            }
            // When two symbols share a picture, the later one overwrites the earlier.
            texts[picture] = std::move(text);
        }
    }
    for (std::size_t picture = 0; picture < payTexts.size(); ++picture) payTexts[picture]->SetText(texts[picture]);
}

} // namespace Platform::Games::SL_YUXI
