/*
 * Fills three pages in turn with a pay grid, the special symbols and the written rules, then hangs
 * the stake panel on the paytable's own node, so that it belongs to no page.
 */
#include "Paytable.h"

namespace Platform::Games::SL_FAXU {

Label& BuildRules(UIManager& ui, AudioController& audio) {
    Paytable& paytable = *ui.paytable;
    paytable.paysTwoOfAKind = true;
    paytable.fillsById = true;
    // The count has to cover every index given to `Page` below, 0 to 2.
    PaytablePages& pager = PaytablePages::Build(ui, audio,
                                                {.count = 3,
                                                 .keepsPage = true,
                                                 .lights = true,
                                                 .arrowsAtSides = true,
                                                 .previousName = "Previous_Button",
                                                 .nextName = "Next_Button",
                                                 .arrowsAlwaysOn = true});

    // Ten ids in five columns make two rows, 1430 by 392 before any spacing; 9 to 11 are left out
    // of this grid.
    paytable.AddPays(pager.Page(0), {0, 1, 2, 3, 4, 5, 6, 7, 8, 12},
                     {.anchor = Anchor::Center, .cell = {286, 196}, .columns = 5});

    Node& specials = pager.Page(1);
    Node& column = Column(specials, "Specials", {.anchor = Anchor::Center});
    paytable.AddSpecials(column, 9, {"FREESPIN", "WILD", "SCATTER"}, {1100, 190});

    Node& book = pager.Page(2);
    // Fixed text: its ten lines restate `Lines` in the slot's options, so a change there has to be
    // made here by hand as well.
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

    Node& bet = Panel(paytable.GetNode(), "Stake",
                      {.anchor = Anchor::Top, .at = {0, 10}, .size = {420, 60}, .fill = Rgb(0, 0.3f), .radius = 30});
    Text(bet, "Caption",
         {.anchor = Anchor::Left,
          .at = {24, 0},
          .size = {230, 44},
          .text = "TOTAL BET",
          .fontSize = 28,
          .align = Align::Left});
    // The caption is a label of its own, so the caller gets one that holds the amount alone and
    // can write it over whole.
    return Title(bet, "Bet_text",
                 {.anchor = Anchor::Right, .at = {-24, 0}, .size = {150, 50}, .fontSize = 40, .align = Align::Right});
}

} // namespace Platform::Games::SL_FAXU
