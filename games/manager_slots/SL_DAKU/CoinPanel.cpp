/*
 * Builds the panel on which the player picks a bet, and the button that asks for it. That button
 * only raises onOpenAsked; the owner answers with Open. SpawnButtons must have run first, since
 * Open marks one of its buttons. OK reports the marked button's index, while CLOSE reports
 * nothing.
 */
#include "CoinPanel.h"

namespace Platform::Games::SL_DAKU {

CoinPanel::CoinPanel(Node& layer, Node& opener, GameAudio& sounds) : audio(sounds) {
    Button& open = TextButton(opener, "CoinBtn", {.size = {200, 84}, .text = "COINS", .fontSize = 34});
    open.onClick.Add(this, [this] {
        audio->Play("uiButton");
        onOpenAsked.Raise();
    });
    panel = Group(layer, "CoinPanel");
    // Covers the whole layer and takes the input, so nothing behind the panel can be tapped while
    // it is open.
    Panel(*panel, "Shade", {.anchor = Anchor::Fill, .fill = Gradient(Rgb(0x030820, 0.7f)), .blocksInput = true});
    // The plate's picture stretches over it, rim and all; what it holds stands clear inside the inner rim.
    Node& plate = Panel(*panel, "Plate", {.size = {900, 700}, .sprite = "plate"});
    Title(plate, "Title", {.at = {0, 225}, .size = {640, 80}, .text = "CHOOSE YOUR COINS", .fontSize = 60});
    grid = plate.AddChild("GridParent", {.at = {0, 85}});
    Text(plate, "TotalCaption", {.at = {0, -90}, .size = {600, 40}, .text = "TOTAL", .fontSize = 32});
    totalValue =
        Title(plate, "TotalValue", {.at = {0, -145}, .size = {600, 70}, .fontSize = 60, .color = Rgb(0xffd84a)});
    Button& ok = TextButton(plate, "OkBtn", {.at = {120, -235}, .size = {220, 84}, .text = "OK"});
    Button& exit = TextButton(plate, "ExitCoinbtn", {.at = {-120, -235}, .size = {220, 84}, .text = "CLOSE"});
    ok.onClick.Add(this, [this] {
        audio->Play("uiButton");
        Close();
        // Raised after the panel is closed, so a listener may open it again. It passes the
        // position in bets, not the amount.
        onConfirmed.Raise(selectedBtnIndex);
    });
    exit.onClick.Add(this, [this] {
        audio->Play("uiButton");
        Close();
    });
    panel->SetActive(false);
}

void CoinPanel::SpawnButtons(const std::vector<double>& taken) {
    bets = taken;
    grid->DestroyChildren();
    // The old buttons are destroyed, so their references must go as well; indices in this list
    // have to match those in bets.
    spawnedButtons.clear();
    const int perRow = 5;
    for (int index = 0; index < std::ssize(bets); ++index) {
        const double bet = bets[std::size_t(index)];
        // Five to a row, 160 apart and centred by the first row: 3 bets stand at -160, 0 and 160.
        // With 7, the last two start a second row at -320 and -160, 100 lower.
        const Vec2 at{float(index % perRow - (std::min<int>(std::ssize(bets), perRow) - 1) / 2.0f) * 160,
                      float(-(index / perRow)) * 100};
        Button& button =
            TextButton(*grid, fmt::format("Bet{}", index), {.at = at, .size = {140, 80}, .text = FormatNumber(bet)});
        button.onClick.Add(this, [this, index, bet] {
            selectedBet = bet;
            ChangeBtuntext(index);
        });
        PointerEvents& hover = button.GetNode().GetOrAdd<PointerEvents>();
        // Hovering only previews a total. Leaving the button returns to the marked bet, so
        // selectedBet isn't changed here.
        hover.onEnter.Add(this, [this, bet](const PointerEvent&) { ShowTotal(bet); });
        hover.onExit.Add(this, [this](const PointerEvent&) { ShowTotal(selectedBet); });
        spawnedButtons.emplace_back(button);
    }
}

void CoinPanel::Open(int betIndex) {
    panel->SetActive(true);
    ChangeBtuntext(betIndex);
}

void CoinPanel::ChangeBtuntext(int index) {
    // An index without a button leaves the mark and the total as they were.
    if (index < 0 || index >= std::ssize(spawnedButtons)) return;
    for (const Ref<Button>& button : spawnedButtons) button->GetNode().SetScale(1);
    selectedBtnIndex = index;
    spawnedButtons[std::size_t(index)]->GetNode().SetScale(1.15f);
    selectedBet = bets[std::size_t(index)];
    ShowTotal(selectedBet);
}

// The total is coin times bet: at 10, a bet of 0.5 shows 5.
void CoinPanel::ShowTotal(double bet) { totalValue->SetText(FormatNumber(currentCoin * bet, "0.##")); }

void CoinPanel::Close() { panel->SetActive(false); }

} // namespace Platform::Games::SL_DAKU
