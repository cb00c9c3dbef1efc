#include "BoardRing.h"

namespace Platform::Games::SL_ZOWI {

Vec2 BoardRing::TileAt(int index) const {
    // Round a rectangle, clockwise from the bottom left.
    constexpr float size = 160;
    const int count = std::max(int(tiles.size()), 1);
    const int perimeter = std::max(count, 4);
    const int wide = std::max((perimeter + 4) / 3, 2);
    const int high = std::max(perimeter / 2 - wide + 2, 2);
    const int i = ((index % perimeter) + perimeter) % perimeter;
    const Vec2 origin{-float(wide - 1) * size / 2, -float(high - 1) * size / 2 - 20};
    if (i < wide) return origin + Vec2(float(i) * size, 0);
    if (i < wide + high - 1) return origin + Vec2(float(wide - 1) * size, float(i - wide + 1) * size);
    if (i < 2 * wide + high - 2) return origin + Vec2(float(2 * wide + high - 3 - i) * size, float(high - 1) * size);
    return origin + Vec2(0, float(perimeter - i) * size);
}

std::pair<Vec2, Vec2> BoardRing::RingBounds() const {
    Vec2 low = TileAt(0), high = low;
    for (int index = 0; index < int(tiles.size()); ++index) {
        low = glm::min(low, TileAt(index));
        high = glm::max(high, TileAt(index));
    }
    return {low, high};
}

void BoardRing::Build(int tileCount, const std::vector<MapTile>& map) {
    for (const Ref<Node>& tile : tiles) tile->Destroy();
    tiles.clear();
    if (plate) plate->Destroy();
    for (int index = 0; index < tileCount; ++index)
        tiles.emplace_back(GetNode().AddChild(fmt::format("Tile{}", index)));
    // The ring stands in the board's own jewelled frame, whose opening holds what the middle of the board says.
    const auto [low, high] = RingBounds();
    plate = Panel(GetNode(), "Ground",
                  {.at = (low + high) / 2.0f, .size = high - low + Vec2(260, 260), .sprite = "board-frame"});
    plate->SetSiblingIndex(0);
    // In portrait the readouts, die and button stand outside the ring; the treasure's map fills its middle.
    if (!emblem) {
        emblem = Picture(GetNode(), "Emblem", {.size = {290, 290}, .sprite = "board-map"}).GetNode();
        emblem->SetRotation(6);
        layout.ShowIn(LayoutKind::Portrait, *emblem);
    }
    emblem->SetPosition((low + high) / 2.0f);
    emblem->SetSiblingIndex(1);
    for (int index = 0; index < tileCount; ++index) {
        Node& tile = *tiles[index];
        tile.SetPosition(TileAt(index));
        // What the tile gives, in a picture that carries its word.
        const std::string type = index < int(map.size()) ? map[index].type : "COIN";
        const char* picture = Names(type, {"WHEEL", "RED"})              ? "board-tile/wheel"
                              : Names(type, {"BOOST", "ARROW", "SPEED"}) ? "board-tile/boost"
                              : Names(type, {"COIN"})                    ? "board-tile/coin"
                              : Names(type, {"START"})                   ? "board-tile/start"
                                                                         : "board-tile/plain";
        Picture(tile, "Plate", {.size = {150, 150}, .sprite = picture});
    }
    if (tileEffects.empty())
        for (const char* kind : {"coin", "wheel", "boost"}) {
            // The coin spins small at the cat's side, where it stands out against the board; a disc as big as the
            // tile would sit behind the gold cat, gold on gold.
            const float size = std::string_view(kind) == "coin" ? 72 : 150;
            RigGraphic& effect = Group(GetNode(), fmt::format("TileEffect-{}", kind), {.size = {size, size}})
                                     .Add<RigGraphic>(Assets::FindRig(fmt::format("tile/{}", kind)));
            effect.GetNode().SetActive(false);
            tileEffects.emplace(kind, effect);
        }
    if (!marker) {
        marker = GetNode().AddChild("Marker");
        // A pawn on the board: the cat stands on its tile over its shadow, the tile's word showing under it. The
        // figure's origin is at the tile's middle, near its foot, so that it squashes into the ground and sinks into
        // its tile.
        markerShadow = Panel(*marker, "Shadow",
                             {.at = {0, -40}, .size = {96, 26}, .fill = Color::Black.WithAlpha(0.3f), .radius = 13});
        markerFigure = Group(*marker, "Cat", {.size = {120, 120}});
        Picture(*markerFigure, "Picture", {.at = {0, 24}, .size = {120, 120}, .sprite = "marker"});
        tileWin = marker->AddChild("TileWin", {.at = {0, 64}});
        Panel(*tileWin, "Box",
              {.size = {190, 64},
               .fill = Assets::GetColor("panel").WithAlpha(0.95f),
               .radius = 32,
               .border = Assets::GetColor("accent"),
               .borderWidth = 3});
        tileWinText = SpriteDigits(Title(*tileWin, "Amount", {.size = {164, 56}, .fontSize = 52}), "digits");
    }
    tileWin->SetActive(false);
    // Over the tiles, under the cat.
    for (const auto& [kind, effect] : tileEffects) effect->GetNode().SetAsLastSibling();
    marker->SetAsLastSibling();
}

int BoardRing::StepsTo(int destination, int dice) const {
    const int count = std::max(int(tiles.size()), 1);
    const int steps = ((destination - position) % count + count) % count;
    // A roll that lands on its own tile goes round by the die's count.
    return steps == 0 ? dice : steps;
}

Routine BoardRing::Walk(int steps) {
    HideTileWin();
    const int count = std::max(int(tiles.size()), 1);
    for (int step = 0; step < steps; ++step) {
        position = (position + 1) % count;
        sound.PlayCatMoving();
        co_await Hop(TileAt(position));
    }
}

/// One tile on: the cat stretches as it rises, squashes as it lands and springs back, its shadow shrinking under it.
Routine BoardRing::Hop(Vec2 to) {
    Node& figure = *markerFigure;
    Node& shadow = *markerShadow;
    for (Node* node : {&figure, &shadow}) {
        Tweens::Kill(*node);
        node->SetScale(1);
    }
    figure.SetPosition({0, 0});
    const float rise = hopDuration * squishAscendFraction;
    const float fall = hopDuration * squishDescendFraction;
    Tweens::Sequence(figure)
        .Append(Tweens::MoveY(figure, hopJumpPower, hopDuration / 2).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveY(figure, 0, hopDuration / 2).SetEase(Ease::InQuad));
    const Tween squash =
        Tweens::Sequence(figure)
            .Append(Tweens::Scale(figure, Vec2(0.9f, 1.15f), rise).SetEase(Ease::OutSine))
            .Append(Tweens::Scale(figure, Vec2(1.1f, 0.9f), fall).SetEase(Ease::InSine))
            .Append(Tweens::Scale(figure, Vec2(1.25f, 0.75f), std::max(hopDuration - rise - fall, 0.01f))
                        .SetEase(Ease::OutQuad))
            .Append(Tweens::Scale(figure, 1, squishReboundDuration).SetEase(Ease::OutBack));
    Tweens::Sequence(shadow)
        .Append(Tweens::Scale(shadow, shadowMinScale, hopDuration / 2).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(shadow, 1, hopDuration / 2).SetEase(Ease::InSine));
    co_await Tweens::Move(*marker, to, hopDuration).SetEase(Ease::Linear);
    figure.SetPosition({0, 0});
    // A step is over once the cat has sprung back from its landing, a little after it reaches the tile.
    co_await squash;
    co_await Wait(stepPause);
}

/// The cat sinks into its tile and rises out of another.
Routine BoardRing::Teleport(int destination) {
    if (destination < 0 || destination >= int(tiles.size())) co_return;
    HideTileWin();
    Node& figure = *markerFigure;
    Tweens::Kill(figure);
    constexpr float sunk = -65;
    Tweens::MoveY(figure, sunk, 0.25f).SetEase(Ease::InBack);
    co_await Tweens::Scale(figure, 0, 0.25f).SetEase(Ease::InBack);
    marker->SetPosition(TileAt(destination));
    position = destination;
    Tweens::MoveY(figure, 0, 0.3f).SetEase(Ease::OutBack);
    co_await Tweens::Scale(figure, 1, 0.3f).SetEase(Ease::OutBack);
    figure.SetPosition({0, 0});
}

void BoardRing::HideTileWin() {
    tileWinShow.Stop();
    if (tileWin) tileWin->SetActive(false);
}

/// The tile's win over the cat, a moment after it lands.
Routine BoardRing::ShowTileWin(double amount) {
    co_await Wait(1);
    // Over the cat, within the ring's outer edge; on the top row, where that would reach the board's frame, beside
    // it, towards the middle.
    const auto [low, high] = RingBounds();
    const Vec2 at = marker->Position();
    const float reach = 75 - 95;
    tileWin->SetPosition(at.y >= high.y - 1 ? Vec2(at.x > 0 ? -170 : 170, 0)
                                            : Vec2(std::clamp(at.x, low.x - reach, high.x + reach) - at.x, 90));
    tileWinText.SetText(FormatNumber(amount, "0.###"));
    tileWin->SetActive(true);
    PopIn(*tileWin, 1, 0.25f);
}

} // namespace Platform::Games::SL_ZOWI
