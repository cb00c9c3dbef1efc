#include "TabbedPaytable.h"

namespace Platform::Games::SL_ZIPA {

TabbedPaytable::TabbedPaytable(const Cabinet& cabinet)
    : paytable(cabinet.ui->paytable), audio(cabinet.audio),
      tabRow(Row(paytable->GetNode(), "Tabs", {.anchor = Anchor::Top, .spacing = 24})) {
    const Vec2 card{384, 300};
    Node& pays = Grid(AddPage("PAYS"), "Pays", {.cell = card, .columns = 4});
    for (int id = 0; id < wild; ++id) paytable->AddSymbol(pays, id, card);
    PayCard(pays, "AboutLines", Assets::GetSprite("coin"), card, true).SetText("All 30 lines pay from the left.");

    const Vec2 wide{784, 300};
    Node& specials = Grid(AddPage("SPECIALS"), "Specials", {.cell = wide, .columns = 2});
    for (int id = wild; id <= jackpot; ++id) {
        descriptions.emplace_back(PayCard(specials, fmt::format("About{}", id), SymbolSprite(id), wide, true));
        descriptions.back()->SetFontSize(36);
    }

    BuildWheelPage(AddPage("WHEEL"));
    ShowPage(0);
}

Node& TabbedPaytable::AddPage(std::string title) {
    Button& tab = TextButton(*tabRow, fmt::format("Tab{}", tabs.size()), {.text = std::move(title)});
    tab.onClick.Add(this, [this, id = tabs.size()] {
        audio->PlayButtonAudio();
        ShowPage(id);
    });
    tabs.emplace_back(tab);
    return *PaytablePages.emplace_back(Group(paytable->GetNode(), "Page", {.at = {0, -55}, .size = {1600, 660}}));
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

void TabbedPaytable::ShowPage(std::size_t id) const {
    const Theme& theme = ThemeOf(*tabRow);
    for (std::size_t page = 0; page < tabs.size(); ++page) {
        PaytablePages[page]->SetActive(page == id);
        Restyle(*tabs[page], page == id ? theme.button : theme.roundButton);
    }
}

void TabbedPaytable::PopulateSymbolsPayout(const InitData& init, double lineBet) const {
    for (std::size_t id = wild; id < std::min(init.symbols.size(), wild + descriptions.size()); ++id)
        descriptions[id - wild]->SetText(init.symbols[id].description);
    const std::vector<int>& values = init.gameData.spinBonus;
    for (std::size_t slice = 0; slice < std::min(values.size(), BonusText.size()); ++slice)
        BonusText[slice]->SetText(values[slice] == -1 ? "NO BONUS" : FormatNumber(values[slice] * lineBet));
}

} // namespace Platform::Games::SL_ZIPA
