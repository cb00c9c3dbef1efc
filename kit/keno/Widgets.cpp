/*
 * Builds decorative and explanatory pieces for keno screens out of the kit's basic nodes, with
 * sizes and places given in units of the 1920x1080 design.
 */
#include "kit/keno/Widgets.h"

namespace Kit::Keno {

Node& BottomBar(Node& play, float height) {
    // It reaches past the design on three sides, for windows of other proportions.
    constexpr float overhang = 700;
    // For a bar 120 high the plate is 3320 by 820 and starts 700 below the edge, so its top still
    // lies 120 above it. The group returned below keeps to the design's width, so controls placed
    // in it are not affected by the overhang.
    Panel(play, "BarPlate",
          {.anchor = Anchor::Bottom,
           .at = {0, -overhang},
           .size = {1920 + 2 * overhang, height + overhang},
           .fill = Assets::GetColor("panel").WithAlpha(0.88f),
           .border = Assets::GetColor("accent").WithAlpha(0.6f),
           .borderWidth = 2});
    return Group(play, "Bar", {.anchor = Anchor::Bottom, .size = {1920, height}});
}

void RuleCard(Node& row, const std::string& sprite, const std::string& heading, const std::string& text) {
    Node& card = Panel(row, "Rule", {.size = {340, 470}, .fill = Rgb(0, 0.3f), .radius = 24});
    Picture(card, "Picture", {.at = {0, 140}, .size = {130, 130}, .sprite = sprite});
    Title(card, "Heading", {.at = {0, 30}, .size = {300, 56}, .text = heading, .fontSize = 42});
    // The text box reaches from -9 to -219 in a card whose edges are at 235 and -235, just below
    // the heading's box, which ends at 2. A larger box needs a taller card.
    Text(card, "Text",
         {.at = {0, -114},
          .size = {296, 210},
          .text = text,
          .fontSize = 28,
          .verticalAlign = VerticalAlign::Top,
          .wrap = true});
}

Node& CoinShower(Node& parent) {
    // The coins start around 780, well above the design's upper edge at 540, so they are not seen
    // to appear. Even at the lowest speed, 250, one falls about 1566 in its 2.2 seconds (550 from
    // its speed, 1016 from gravity) and passes the lower edge at -540 before it ends.
    Node& shower = Group(parent, "Coins", {.at = {0, 780}});
    shower.Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/coin")},
                                          .rate = 36,
                                          .life = 2.2f,
                                          .area = {2200, 100},
                                          .direction = {260, 280},
                                          .speed = {250, 550},
                                          .gravity = {0, -420},
                                          .size = {56, 104},
                                          .spin = {-120, 120},
                                          .tumble = {180, 420},
                                          .prewarm = true});
    return shower;
}

} // namespace Kit::Keno
