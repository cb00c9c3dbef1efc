/*
 * Builds a paytable of three tabbed pages and refills its texts on demand. The constructor lays
 * out the cards and keeps the labels of the special symbols and the wheel prizes in two lists,
 * whose order is the link to the server's data. PopulateSymbolsPayout later walks those lists and
 * changes text only, so it can run again for another init or line bet.
 */
#include "TabbedPaytable.h"

namespace Platform::Games::SL_ZIPA {

TabbedPaytable::TabbedPaytable(const Cabinet& cabinet) : paytable(cabinet.ui->paytable), audio(cabinet.audio) {
    const std::array<std::string, 3> titles = {"PAYS", "SPECIALS", "WHEEL"};
    // Reads titles by reference, so it may be called only while this constructor runs; the click
    // handler captures just this.
    const auto tab = [this, &titles](Node& row, int index) -> Button& {
        Button& button = TextButton(row, fmt::format("Tab{}", index), {.text = titles[std::size_t(index)]});
        button.onClick.Add(this, [this] { audio->PlayButtonAudio(); });
        return button;
    };
    const auto mark = [](Button& button, bool open) {
        const Theme& theme = ThemeOf(button.GetNode());
        Restyle(button, open ? theme.button : theme.roundButton);
    };
    TabPages& pages = TabPages::Build(paytable->GetNode(), paytable->GetNode(), int(titles.size()),
                                      {.row = {.anchor = Anchor::Top, .spacing = 24},
                                       .page = {.at = {0, -55}, .size = {1600, 660}},
                                       .pageName = "Page",
                                       .tab = tab,
                                       .mark = mark});
    const Vec2 card{384, 300};
    Node& pays = Grid(pages.Page(0), "Pays", {.cell = card, .columns = 4});
    // Ids 0 to 6 and the card about lines make eight cards, two full rows of four.
    for (int id = 0; id < wild; ++id) paytable->AddSymbol(pays, id, card);
    PayCard(pays, "AboutLines", Assets::GetSprite("coin"), card, true).SetText("All 30 lines pay from the left.");

    const Vec2 wide{784, 300};
    Node& specials = Grid(pages.Page(1), "Specials", {.cell = wide, .columns = 2});
    // Ids are added in rising order from 7 to 10, since PopulateSymbolsPayout finds the id from
    // the place in the list.
    for (int id = wild; id <= jackpot; ++id) {
        descriptions.emplace_back(PayCard(specials, fmt::format("About{}", id), SymbolSprite(id), wide, true));
        descriptions.back()->SetFontSize(36);
    }

    BuildWheelPage(pages.Page(2));
}

void TabbedPaytable::BuildWheelPage(Node& page) {
    Picture(page, "Wheel", {.at = {-460, 0}, .size = {600, 600}, .sprite = "wheel"});
    const Vec2 size{400, 140};
    Node& prizes = Grid(page, "Prizes", {.at = {340, 0}, .cell = size, .columns = 2});
    for (int slice = 0; slice < wheelSlices; ++slice) {
        BonusText.emplace_back(PayCard(prizes, fmt::format("Prize{}", slice), Assets::GetSprite("coin"), size));
        BonusText.back()->SetFontSize(46);
    }
}

void TabbedPaytable::PopulateSymbolsPayout(const InitData& init, double lineBet) const {
    // A description or prize that the init does not send is emptied, not left as an earlier init wrote it.
    for (std::size_t index = 0; index < descriptions.size(); ++index) {
        // The list starts at the wild: index 0 is id 7, index 3 is id 10.
        const std::size_t id = wild + index;
        descriptions[index]->SetText(id < init.symbols.size() ? init.symbols[id].description : std::string());
    }
    const std::vector<int>& values = init.gameData.spinBonus;
    for (std::size_t slice = 0; slice < BonusText.size(); ++slice) {
        // Values are multiples of the line bet, and -1 marks a slice without a prize: 250 at a
        // line bet of 0.5 reads as 125.
        const bool sent = slice < values.size();
        BonusText[slice]->SetText(!sent                 ? std::string()
                                  : values[slice] == -1 ? "NO BONUS"
                                                        : FormatNumber(values[slice] * lineBet));
    }
}

} // namespace Platform::Games::SL_ZIPA
