/*
 * Lays out the paytable's three pages and later fills in their texts. The constructor builds the
 * cards and keeps the labels of the wild, bonus and golden bonus ones. PopulateDescriptions then
 * matches the server's symbols to those labels by name and runs each description through
 * WithPictures, whose sprite tags rely on the sprite list that AddDescription gives each label.
 */
#include "PaytablePages.h"

#include "Messages.h"
#include "PaytableScroll.h"
#include "kit/line_slot/SymbolCell.h"

namespace Platform::Games::SL_KANU {
namespace {

constexpr Vec2 proseCard{1560, 340};

Label& AddDescription(Node& page, std::string name, int id) {
    Label& label = PayCard(page, std::move(name), SymbolSprite(id), proseCard, true);
    label.SetFontSize(48);
    // The order counts: WithPictures writes sprite 1 for the golden symbol and sprite 2 for the
    // bonus symbol, by their places in this list.
    label.SetSprites({SymbolSprite(wild), SymbolSprite(goldenSymbol), SymbolSprite(bonusSymbol)}, "WGB");
    return label;
}

/// The server's text shows literally, but for the names of the two symbols.
std::string WithPictures(const std::string& description, bool showsGolden) {
    // Splitting at the names before escaping keeps the tags, which go in at the joins, out of
    // EscapeMarkup. With showsGolden, "2 GoldenSymbol or BonusSymbol" becomes "2 <sprite=1> or
    // <sprite=2>"; without it, the word GoldenSymbol stays as text.
    std::vector<std::string> pieces = Split(description, "BonusSymbol");
    for (std::string& piece : pieces) {
        std::vector<std::string> words = showsGolden ? Split(piece, "GoldenSymbol") : std::vector{piece};
        for (std::string& word : words) word = EscapeMarkup(word);
        piece = Join(words, "<sprite=1>");
    }
    return Join(pieces, "<sprite=2>");
}

} // namespace

PaytablePages::PaytablePages(Paytable& paytable) {
    const PaytableScroll& pages = paytable.GetNode().Add<PaytableScroll>(paytable.GetNode(), 3);
    const Vec2 card{378, 222};
    Node& pays = paytable.AddPays(pages.Page(0), 0, wild, {.cell = card, .columns = 4});
    PayCard(pays, "AboutLines", Assets::GetSprite("feather"), card, true).SetText("All 50 lines pay from the left.");

    Node& second = Column(pages.Page(1), "Specials");
    Wild_Text = AddDescription(second, "AboutWild", wild);
    paytable.AddSpecial(second, "FreeSpin", Assets::GetSprite("tier/free-spins"), proseCard).SetFontSize(48);

    Node& third = Column(pages.Page(2), "Bonuses");
    Bonus_Text_Panel = AddDescription(third, "AboutBonus", bonusSymbol);
    goldenBonus_Text = AddDescription(third, "AboutGoldenBonus", goldenSymbol);
}

void PaytablePages::PopulateDescriptions(const std::vector<Symbol>& symbols) const {
    // A symbol of another name is passed over, and a label whose symbol is not in the list keeps
    // the text it had.
    for (const Symbol& symbol : symbols) {
        const std::string name = ToUpper(symbol.name);
        if (name == "GOLDENBONUS") {
            // The text halfway, with the bonus symbol's picture in and the golden one's still to come.
            Log::Info("{}", Replace(symbol.description, "BonusSymbol", "<sprite=2>"));
            goldenBonus_Text->SetText(WithPictures(symbol.description, true));
        } else if (name == "BONUS") Bonus_Text_Panel->SetText(WithPictures(symbol.description, false));
        else if (name == "WILD") Wild_Text->SetText(WithPictures(symbol.description, false));
    }
}

} // namespace Platform::Games::SL_KANU
