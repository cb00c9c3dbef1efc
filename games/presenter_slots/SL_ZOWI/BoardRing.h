#pragma once

#include "GameManager.h"
#include "engine/anim/RigGraphic.h"
#include "kit/presenter_slot/AudioManager.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_ZOWI {

/// Whether the text holds one of the words, in any case.
inline bool Names(std::string_view text, std::initializer_list<std::string_view> words) {
    const std::string upper = ToUpper(text);
    return std::ranges::any_of(words, [&](std::string_view word) { return upper.find(word) != std::string::npos; });
}

/// The board's ring of tiles in its jewelled frame, and the cat that walks it: hop by hop, or sinking into one tile and
/// rising out of another, with its tile's win over it.
class BoardRing final : public Component {
public:
    /// On the board's node, which holds the tiles, the frame and the cat.
    BoardRing(Presenter::AudioManager& sound, OCController& layout) : sound(sound), layout(layout) {}

    /// The ring anew, each tile with the picture of what the map gives there, and the cat on it.
    void Build(int tileCount, const std::vector<MapTile>& map);
    Vec2 TileAt(int index) const;
    /// The middles of the outermost tiles of the ring: its lowest and leftmost, and its highest and rightmost.
    std::pair<Vec2, Vec2> RingBounds() const;
    int TileCount() const { return int(tiles.size()); }
    /// Steps from the cat's tile to the destination, the die's count when it is the same tile.
    int StepsTo(int destination, int dice) const;
    Routine Walk(int steps);
    Routine Hop(Vec2 to);
    Routine Teleport(int destination);
    /// The tile's win over the cat, a moment after it lands.
    Routine ShowTileWin(double amount);
    void HideTileWin();

    float hopDuration = 0.22f;
    float stepPause = 0.1f;
    float hopJumpPower = 40;
    float squishAscendFraction = 0.4f;
    float squishDescendFraction = 0.35f;
    /// After the landing's squash, the spring back to its own shape; the next step waits for it.
    float squishReboundDuration = 0.12f;
    float shadowMinScale = 0.7f;

    Ref<Node> marker, markerFigure;
    /// At the cat on its tile, one at a time: coins, the wheel's star, the boost's dash.
    std::map<std::string, Ref<RigGraphic>> tileEffects;
    /// The cat's tile.
    int position = 0;
    RoutineHandle tileWinShow;

private:
    Presenter::AudioManager& sound;
    OCController& layout;
    Ref<Node> plate, markerShadow, tileWin;
    /// The middle of the ring in portrait, where no readouts stand.
    Ref<Node> emblem;
    SpriteDigits tileWinText;
    std::vector<Ref<Node>> tiles;
};

} // namespace Platform::Games::SL_ZOWI
