/*
 * Builds the nodes of one board cell and supplies the frames and the drop-in movement of its
 * symbol. A cell comes out of Build hidden, with an empty frame set; one of the two loaders has to
 * fill that set before the symbol has frames to play. Each loader looks its set up in its own
 * table, one for wins and one for bonus symbols.
 */
#include "Board.h"

namespace Platform::Games::SL_PAFO {

BoardCell BoardCell::Build(Node& board, Cell cell, Vec2 at, Vec2 size) {
    Node& node = Group(board, fmt::format("Cell{}_{}", cell.row, cell.reel), {.at = at, .size = size});
    BoardCell built{.node = node};
    built.decoration = Picture(node, "Ring", {.size = size, .sprite = "ring"}).GetNode();
    Image& shine = Picture(node, "Shine", {.size = size, .sprite = "sparkle", .blend = Blend::Additive});
    built.shine = ImageAnimation::On(shine, Frames::Named("shine"), false);
    built.shine->stopNeedsFrames = true;
    Image& symbol = Picture(node, "Symbol", {.size = {230, 230}, .sprite = "symbol/0"});
    built.symbol = symbol;
    built.frames = ImageAnimation::On(symbol, {}, true);
    built.frames->stopNeedsFrames = true;
    Node& badge = Panel(node, "StickyBadge",
                        {.at = {size.x / 2 - 40, size.y / 2 - 40},
                         .size = {64, 64},
                         .fill = Gradient::Vertical(Rgb(0xffe7a3), Rgb(0xc98a1c)),
                         .radius = 32,
                         .border = Rgb(0x3a1760),
                         .borderWidth = 4});
    built.badge = badge;
    built.badgeText =
        Text(badge, "Count", {.size = {56, 56}, .fontSize = 40, .font = Font::Bold, .color = Rgb(0x2a0f48)});
    built.prize = Text(node, "Prize",
                       {.at = {0, -size.y / 2 + 36},
                        .size = {size.x - 30, 60},
                        .fontSize = 46,
                        .font = Font::Bold,
                        .color = Rgb(0xfff4c8)});
    // Badge and prize are switched off separately from the cell, so showing the cell alone does
    // not bring them up.
    badge.SetActive(false);
    built.prize->GetNode().SetActive(false);
    node.SetActive(false);
    return built;
}

std::string_view WinFramesOf(int id) {
    switch (id) {
    case 0: return "frames/seven";
    case 1: return "frames/nine";
    case 2: return "frames/ten";
    case 3: return "frames/a";
    case 4: return "frames/j";
    case wild: return "frames/wild";
    default: return {};
    }
}

// These ids follow a different numbering from WinFramesOf: 1 is the star here but the nine there,
// and 3 is the king here but the ace there. The two tables can't stand in for each other.
std::string_view BonusFramesOf(int id) {
    switch (id) {
    case 0: return "frames/seven";
    case 1: return "frames/star";
    case 2: return "frames/a";
    case 3: return "frames/k";
    case 4: return "frames/q";
    case 5: return "frames/j";
    case 6: return "frames/ten";
    case 7: return "frames/nine";
    case mini: return "frames/mini";
    case minor: return "frames/minor";
    case major: return "frames/major";
    default: return {};
    }
}

// Clearing first keeps an id without a set from playing the previous symbol's frames. The speed is
// left as it was.
void PopulateAnimationSprites(ImageAnimation& animation, int id) {
    animation.textureArray.clear();
    if (const std::string_view set = WinFramesOf(id); !set.empty())
        animation.textureArray = Frames::Named(set).textureArray;
}

void PopulateBonusAnimationSprites(ImageAnimation& animation, int id) {
    animation.textureArray.clear();
    const std::string_view set = BonusFramesOf(id);
    // Leaves before the speed is touched, as there are no frames to derive it from.
    if (set.empty()) return;
    animation.textureArray = Frames::Named(set).textureArray;
    // A set of 34 frames gets speed 24, and only a set of more than ten gets a speed above zero.
    // The size becomes a float before the subtraction, so a small set can't wrap round as an
    // unsigned number would.
    animation.AnimationSpeed = float(animation.textureArray.size()) - 10;
}

void InitializeShowTweening(Node& symbol) {
    // A drop still under way would go on moving the node against the new one.
    Tweens::Kill(symbol);
    symbol.SetPosition({0, 20});
    Tweens::Move(symbol, {0, 0}, 0.2f).SetEase(Ease::OutBounce);
}

} // namespace Platform::Games::SL_PAFO
