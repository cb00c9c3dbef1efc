/*
 * Builds one bet option's tile and keeps its texts, glow and stakes up to date. The public Show
 * methods differ only in when a stake appears and how amounts below 1 are written; they share
 * ShowStake and ShowPaid. LandingPoint uses the sizes fixed in the constructor to find a place for
 * a chip.
 */
#include "kit/andar_bahar/OptionTile.h"

#include "kit/andar_bahar/FormatHelper.h"

namespace Kit::AndarBahar {
namespace {

constexpr float stakeInset = 5, stakeHeight = 28;

Label& BuildStake(Node& tile, std::string name, const Anchor& corner, Color fill, Color ink, float width) {
    // The inset points inward from either corner: 5 to the right at the left one, 5 to the left at
    // the right one. The returned label sits directly in the holder, and the methods that show or
    // hide a stake rely on that when they switch its parent.
    const Vec2 inset{corner.pivot.x == 0 ? stakeInset : -stakeInset, stakeInset};
    Node& holder =
        Panel(tile, std::move(name),
              {.anchor = corner, .at = inset, .size = {width, stakeHeight}, .fill = fill, .radius = Shape::round});
    holder.SetActive(false);
    return Line(holder, "Value", {.size = {width - 8, stakeHeight}, .fontSize = 21, .color = ink});
}

} // namespace

OptionTile::OptionTile(Node& tile, int index, const TileOptions& options)
    : Optionindex(index), key(options.key), betType(options.betType) {
    tile.Add<Image>(Lit(options.color, 18));
    btn = tile.Add<Button>();
    btn->feedback.swell = 0.02f;
    const Shape glow{.radius = 18,
                     .fill = Gradient::Vertical(Rgb(0xffc83d, 0.2f), Rgb(0xffc83d, 0.55f)),
                     .borderWidth = 4,
                     .border = Rgb(0xffe98a),
                     .shadow = {Rgb(0xffc83d, 0.7f), 18}};
    HighlightedBG = Panel(tile, "HighlightedBG", {.anchor = Anchor::Fill, .style = glow});
    SetHighlighted(false);
    Image& winFrame = Picture(tile, "Win", {.anchor = Anchor::Fill, .size = {24, 24}, .fit = Fit::Stretch});
    // Stepped frame by frame, not by the clock: a start shows the first picture, and the first step shows it again.
    winAnimation = ImageAnimation::On(winFrame, Frames::Named("tile-win"), false);

    const bool isMain = options.betType == "main_bets";
    const float nameHeight = options.fontSize * 1.3f;
    const float ratioSize = isMain ? 30 : 22;
    const TextOptions nameOptions{.anchor = Anchor::TopEdge,
                                  .at = {0, -8},
                                  .size = {-12, nameHeight},
                                  .text = options.caption,
                                  .fontSize = options.fontSize};
    name = isMain ? Title(tile, "Name", nameOptions) : Line(tile, "Name", nameOptions);
    ratioText = Line(tile, "Ratio",
                     {.anchor = Anchor::TopEdge,
                      .at = {0, -8 - nameHeight},
                      .size = {-12, ratioSize * 1.2f},
                      .fontSize = ratioSize});
    // From under the ratio to the bottom edge, where the stakes stand in the two corners.
    chiparea = Group(tile, "ChipArea");
    chiparea->Stretch(0, 8 + nameHeight + ratioSize * 1.2f, 0, 0);
    const float width = isMain ? 110 : 66;
    // With the inset, a stake takes 115 by 33 on a main bet and 71 by 33 on the others.
    // LandingPoint keeps chips out of these corners.
    stakeCorner = {width + stakeInset, stakeHeight + stakeInset};
    MyBetText = BuildStake(tile, "MyBet", Anchor::BottomLeft, Gold, Rgb(0x2a1503), width);
    TotalBetText = BuildStake(tile, "TotalBet", Anchor::BottomRight, Rgb(0, 0.6f), Color::White, width);
}

void OptionTile::SetRatio(std::optional<double> ratio) {
    ratioText->SetText(ratio ? "1 : " + FormatNumber(*ratio) : "");
}

void OptionTile::Highlighttext() {
    ColorTexts(Yellow);
    // A repeated call starts the three seconds anew. Called again after two seconds, the texts
    // turn white at five, not at three.
    highlightEnd.Cancel();
    highlightEnd = After(this, 3, [this] { ColorTexts(Color::White); });
}

void OptionTile::ColorTexts(Color color) {
    name->SetColor(color);
    ratioText->SetColor(color);
}

void OptionTile::ShowStake(Label& text, double amount, bool shown, bool zeroBelowOne) {
    text.GetNode().Parent()->SetActive(shown);
    // A total of 0.6 is thus shown as 0 by ShowTotal, while ShowTotalLeft passes false to keep
    // amounts as they are and hides it.
    text.SetText(FormatAmount(zeroBelowOne && amount < 1 ? 0 : amount));
}

void OptionTile::ShowOwnHeld(double amount) {
    MyBetText->GetNode().Parent()->SetActive(amount > 0);
    // Between 0 and 1 the holder is shown with the text it had before.
    if (amount >= 1) MyBetText->SetText(FormatAmount(amount));
}

void OptionTile::ShowPaid(Label& text, double amount) {
    text.GetNode().Parent()->SetActive(amount > 0);
    text.SetText(FormatAmount(amount));
}

void OptionTile::DontShowText() {
    ShowOwn(0);
    ShowTotal(0);
}

Vec2 OptionTile::LandingPoint(float chipSize) const {
    // Under the ratio: above the stakes where a chip fits there, else between them down to the edge.
    const Vec2 band = chiparea->Size();
    const bool aboveStakes = band.y - stakeCorner.y >= chipSize;
    const Vec2 area = aboveStakes ? Vec2(band.x, band.y - stakeCorner.y) : Vec2(band.x - 2 * stakeCorner.x, band.y);
    const Vec2 middle{0, aboveStakes ? stakeCorner.y / 2 : 0};
    // The chip's edge stays within the middle 80% of the area, and where there is no room the
    // reach is 0, so it lands in the middle. On a main bet with a band of 300 by 70, a chip of 40
    // doesn't fit in the 37 above the stakes. The area becomes 70 by 70, and the chip's centre
    // strays by at most 8 each way.
    const Vec2 reach = glm::max(area * 0.4f - chipSize / 2, Vec2(0));
    return chiparea->ToWorld(middle + Vec2(Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)));
}

} // namespace Kit::AndarBahar
