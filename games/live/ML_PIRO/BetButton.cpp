/*
 * Builds one bet spot and keeps the display of its stake in step with the amount on it. The spot's
 * parts are spread over the board's layers, so its face, lights, chips and marks share a position
 * but not a parent. Chips are put on from outside; taking them all off also sets the stake back to
 * zero.
 */
#include "BetButton.h"

namespace Platform::Games::ML_PIRO {

BetButton::BetButton(const BoardLayers& layers, const std::string& rank, const std::string& suit, Vec2 at) {
    // Rank and suit together make a card bet: "K" with "hearts" becomes "K_hearts" in op_bets. A
    // rank alone goes to main_bets under its own name, a suit alone to side_bets.
    const bool isCard = !rank.empty() && !suit.empty();
    betType = isCard ? "op_bets" : suit.empty() ? "main_bets" : "side_bets";
    betOption = isCard ? rank + "_" + suit : suit.empty() ? rank : SuitOption(suit);

    slotButton = ButtonArea(layers.spots, betOption, {.at = at, .size = SpotSize});
    Node& spot = slotButton->GetNode();
    Picture(spot, "Face", {.size = SpotSize, .sprite = "spot/" + betOption});
    odds = Cell(spot, "Odds", {isCard ? -50 : 0, -45}, {84, 28}, "", isCard ? Rgb(0x6b5a48) : Color::White);

    Node& lights = Group(layers.lights, betOption, {.at = at, .size = SpotSize});
    glow = Picture(lights, "Glow", {.size = SpotSize, .sprite = "spot/" + betOption}).GetNode();
    Panel(*glow, "Rim",
          {.size = SpotSize,
           .style = Shape{.radius = 16, .fill = Color::Clear, .borderWidth = 6, .border = Gold, .shadow = {Gold, 24}}});
    glow->SetActive(false);
    coinShower = Effect(lights, "CoinShower", {}, SpotSize, "coin-shower", 95).GetNode();

    Node& stack = Group(layers.chips, betOption, {.at = at, .size = SpotSize});
    ImageAnimation& rays = Effect(stack, "Rays", {}, {260, 260}, "rays", 95);
    rays.doLoopAnimation = false;
    WinAnimationObject = rays.GetNode();
    // Chips lie beside a rank's or a suit's mark and over a card's figure, so that what the spot is stays readable.
    chipParent = Group(stack, "Stack", {.at = isCard ? Vec2{40, 8} : Vec2{68, 8}, .size = SpotSize});

    Node& marks = Group(layers.marks, betOption, {.at = at, .size = SpotSize});
    RedBg = Panel(
        marks, "Stake",
        {.at = {0, -48}, .size = {120, 32}, .fill = Rgb(0xc4162c), .radius = 16, .border = Gold, .borderWidth = 2});
    totalBetLabel = Cell(*RedBg, "Total", {}, {108, 32});
    badge = Effect(marks, "Badge", {62, 34}, {92, 92}, "bonus", 45);
    // The badge is shown when the bonus is revealed, but its animation waits for the
    // StartAnimation call after a win.
    badge->StartonShow = false;
    multiplier = Cell(badge->GetNode(), "Multiplier", {}, {64, 46});
    multiplier->SetOutline({0.14f});
    // Comes last, because it uses the total's label, the stake panel and the odds.
    SetTotal(0);
}

void BetButton::SetTotal(double amount) {
    // Amounts up to 0.001, such as the rounding left by a subtraction, count as no stake.
    total = amount > 0.001 ? amount : 0;
    totalBetLabel->SetText(total > 0 ? FormatAmount(total) : "");
    RedBg->SetActive(total > 0);
    // The stake takes the place of the odds.
    odds->GetNode().SetActive(total <= 0);
}

std::vector<Ref<Node>> BetButton::TakeChips() {
    std::vector<Ref<Node>> taken;
    for (const Chip& chip : std::exchange(chips, {})) {
        if (chip.node) taken.push_back(chip.node);
    }
    SetTotal(0);
    return taken;
}

} // namespace Platform::Games::ML_PIRO
