#include "Paytable.h"

namespace Platform::Games::SL_FAXU {
namespace {

const auto rulesInfo = Reflect<PagedRules>("Platform.Games.SL_FAXU", "PagedRules").Field("Page", &PagedRules::Page);

constexpr std::array paying{0, 1, 2, 3, 4, 5, 6, 7, 8, 12};

} // namespace

PagedRules& PagedRules::Build(UIManager& ui, AudioController& audio) {
    Paytable& paytable = *ui.paytable;
    paytable.paysTwoOfAKind = true;
    paytable.fillsById = true;
    Node& holder = paytable.GetNode();
    PagedRules& rules = holder.Add<PagedRules>();
    PaytablePages& pager = PaytablePages::Build(ui, audio,
                                                {.count = pages,
                                                 .keepsPage = true,
                                                 .lights = true,
                                                 .arrowsAtSides = true,
                                                 .previousName = "Previous_Button",
                                                 .nextName = "Next_Button",
                                                 .arrowsAlwaysOn = true});
    rules.pager = pager;

    Node& pays = pager.Page(0);
    const Vec2 card{286, 196};
    Node& grid = Grid(pays, "Pays", {.anchor = Anchor::Center, .cell = card, .columns = 5});
    for (const int id : paying) paytable.AddSymbol(grid, id, card);

    Node& specials = pager.Page(1);
    Node& column = Column(specials, "Specials", {.anchor = Anchor::Center});
    const std::array<std::pair<const char*, int>, 3> named{{{"FREESPIN", 9}, {"WILD", 10}, {"SCATTER", 11}}};
    for (const auto& [name, id] : named) paytable.AddSpecial(column, name, SymbolSprite(id), {1100, 190});

    Node& book = pager.Page(2);
    Text(book, "Rules",
         {.at = {0, 40},
          .size = {1300, 560},
          .text =
              "Ten lines pay from the leftmost reel. When two almanacs are showing, each reel after them slows "
              "down in case a third one comes.\n\nThree almanacs open the book: it awards free spins and picks one "
              "symbol. In every free spin, each reel showing that symbol is filled with it, before the wins are "
              "paid: a ten to an ace must fill three reels, a potion to a mage two, the dragon one.\n\nAny win of a "
              "manual spin can be gambled: red or black doubles it, the right suit makes it four times as much.",
          .fontSize = 34,
          .wrap = true});

    Node& bet = Panel(holder, "Stake",
                      {.anchor = Anchor::Top, .at = {0, 10}, .size = {420, 60}, .fill = Rgb(0, 0.3f), .radius = 30});
    Text(bet, "Caption",
         {.anchor = Anchor::Left,
          .at = {24, 0},
          .size = {230, 44},
          .text = "TOTAL BET",
          .fontSize = 28,
          .align = Align::Left});
    rules.Bet_text =
        Title(bet, "Bet_text",
              {.anchor = Anchor::Right, .at = {-24, 0}, .size = {150, 50}, .fontSize = 40, .align = Align::Right});

    return rules;
}

} // namespace Platform::Games::SL_FAXU
