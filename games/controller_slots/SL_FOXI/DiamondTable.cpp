/*
 * Builds a column of payout rows, one for each diamond count, and changes their look as the bet or
 * the result changes. The constructor stores each row's plate, highlight and label in a map keyed
 * by count, and the other methods walk that map, so they need no layout knowledge. A separate
 * masked band carries the shine, which switches itself off when its animation ends.
 */
#include "DiamondTable.h"

#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_FOXI {

constexpr Vec2 payoutRowSize{296, 74};
constexpr float diamondPayoutRowWinWidthDelta = 40;
/// How far a highlighted row's frame reaches past its plate, side to side and up and down.
constexpr Vec2 highlightReach{32, 44};

DiamondTable::DiamondTable(Node& board) {
    // A widened row's frame stays clear of the table's border; the table keeps its left edge where the narrowest
    // landscape window still shows it whole, and room on its right before the reels' frame.
    Node& table = Panel(board, "DiamondTable", {.at = {-732, 0}, .size = {388, 780}, .style = PlateShape()});
    Title(table, "Heading", {.at = {0, 336}, .size = {330, 60}, .text = "DIAMONDS", .fontSize = 52});
    for (int count = fewestDiamonds; count <= mostDiamonds; ++count) {
        // Rows stack upwards from the fewest diamonds, 83 apart, which leaves a gap of 9 between
        // plates 74 high: 2 diamonds sit at -326 and 9 at -326 + 7 * 83 = 255.
        Node& row = table.AddChild(fmt::format("Diamonds{}", count), {.at = {0, -326 + (count - fewestDiamonds) * 83}});
        Node& background = Panel(row, "Plate",
                                 {.size = payoutRowSize,
                                  .fill = Gradient::Vertical(Rgb(0x3556c9), Rgb(0x1a1f6e)),
                                  .radius = 18,
                                  .border = Rgb(0x8fd4ff, 0.6f),
                                  .borderWidth = 2});
        // Anchored to fill the plate, so the frame follows when PlayDiamondPayoutRowWin widens
        // that plate.
        Image& highlight =
            Picture(background, "Highlight", {.anchor = Anchor::Fill, .size = highlightReach, .sprite = "win-box"});
        highlight.sliceScale = 0.7f;
        highlight.GetNode().SetActive(false);
        ImageAnimation::On(highlight, Frames::Named("border"), true, true);
        Title(row, "Count", {.at = {-122, 0}, .size = {44, 56}, .text = std::to_string(count), .fontSize = 46});
        Picture(row, "Diamond", {.at = {-70, 0}, .size = {64, 64}, .sprite = "diamond"});
        Label& text =
            Text(row, "Value",
                 {.at = {54, 0}, .size = {176, 56}, .fontSize = 40, .font = Font::Bold, .align = Align::Right});
        rows[count] = {background, highlight.GetNode(), text};
    }
    Node& window = Group(table, "Shine");
    // Clips the band, which at 760 is far wider than the 388 of the table.
    window.Add<RectMask>(Vec2(6));
    Image& band = Picture(window, "Band",
                          {.size = {760, 260}, .sprite = "fx/glow", .fit = Fit::Stretch, .blend = Blend::Additive});
    shine = ImageAnimation::On(band, Frames::Named("table-shine"), false);
    shine->deactivatesWhenDone = true;
    band.GetNode().SetActive(false);
}

void DiamondTable::RefreshDiamondPayoutTexts(const Features& features, double totalBet) const {
    for (const auto& [count, row] : rows) {
        // A count without a multiple gets an empty label, not a zero amount. With a multiple of 5
        // and a total bet of 2, the row shows the money text for 10.
        const std::optional<int> multiple = features.DiamondMultiple(count);
        row.text->SetText(multiple ? TextFormatter::FormatMoney(*multiple * totalBet) : "");
    }
}

void DiamondTable::PlayDiamondPayoutShineOverlay() const {
    // The node has to be switched on first, since the last run deactivated it when it was done.
    shine->GetNode().SetActive(true);
    shine->PlayAgain();
}

// Sets every row on each call, so a row highlighted earlier goes back by itself. A count that has
// no row, such as the 0 passed by StopDiamondPayoutRowWin, clears them all.
void DiamondTable::PlayDiamondPayoutRowWin(int diamondCount) const {
    for (const auto& [count, row] : rows) {
        // The winning plate grows from 296 to 336.
        row.background->SetWidth(payoutRowSize.x + (count == diamondCount ? diamondPayoutRowWinWidthDelta : 0));
        row.highlight->SetActive(count == diamondCount);
    }
}

} // namespace Platform::Games::SL_FOXI
