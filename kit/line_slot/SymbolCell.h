#pragma once

#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/Pulse.h"

namespace Kit::LineSlot {

/// A symbol is the picture "symbol/ID". It animates with the sequence "win/ID", or pulses when the bundle has none.
struct SymbolMotion {
    /// The `AnimationSpeed` of a symbol's frames.
    std::function<float(int id)> speedOf = [](int) { return 16; };
    /// With one, the `AnimationSpeed` of a symbol's frames comes from their number instead.
    std::function<float(int frames)> speedOfFrames = {};
    /// With one, a symbol it refuses has no frames, whatever the bundle holds: its cell neither plays nor pulses in a
    /// win, and shows its picture still.
    std::function<bool(int id)> framed = {};
    /// With one, a symbol's picture grows to this scale while it plays its frames in a win, and is itself again when
    /// they stop.
    std::function<float(int id)> scaleOf = {};
    float pulseScale = 1.2f;
    /// One way.
    float pulseSeconds = 0.5f;
    /// The bundle's folders of the pictures ("symbol/ID") and of their sequences ("win/ID"), for a second reel set with
    /// pictures of its own.
    std::string pictures = "symbol";
    std::string frames = "win";
    /// Each new symbol's frames loop. Off, a cell keeps the looping it was last given (`SetLooping`, `PlayFrames`,
    /// `PlayOnce`) whatever symbols the reels give it later: a cell whose frames once played once plays them once in
    /// every later win.
    bool newSymbolLoops = true;
};

/// One place of the grid: a symbol over the picture "win-box", which shows while the cell is part of a win.
class SymbolCell : public Component {
public:
    static SymbolCell& Build(Node& parent, std::string name, const Place& place, const SymbolMotion& motion);
    SymbolCell(Node& node, SymbolMotion motion);

    int Id() const { return id; }
    /// Whether its symbol has frames of its own ("win/ID"), or it plays frames given it.
    bool HasFrames() const { return !frames->textureArray.empty(); }
    /// Also stops its animation.
    void SetSymbol(int newId);
    /// Whether its frames start again after the last; for the next `StartAnimation`, and for later symbols too without
    /// `SymbolMotion::newSymbolLoops`.
    void SetLooping(bool looping);
    /// An animation that is running is not started again.
    void StartAnimation(bool boxed = true);
    /// Its own frames drawn at `size` until `StopAnimation` gives the picture its size back; nothing without frames.
    void PlayFramesAt(Vec2 size);
    void StopAnimation();
    /// In place of its own frames until the next `SetSymbol`: a bundle's sequence, looping, at that `AnimationSpeed`;
    /// it starts at once.
    void PlayFrames(std::string_view sequence, float speed);
    /// In place of its own frames until the next `SetSymbol`: these pictures once, each for 1/24 s. The wait ends as
    /// the last of them shows, at once without any.
    WaitUntil PlayOnce(std::vector<Sprite> played);
    /// Of the picture "win-box", for a game whose boxes take the colour of their line.
    void SetBoxColor(Color color);
    /// The box alone, for a game that frames the cells of one line at a time.
    void ShowBox(bool shown) { box->GetNode().SetActive(shown); }

private:
    SymbolMotion motion;
    Ref<Image> box, picture;
    Ref<ImageAnimation> frames;
    /// The picture's own size while `PlayFramesAt` draws the frames at another.
    std::optional<Vec2> restSize;
    Ref<Pulse> pulse;
    int id = 0;
};

Sprite SymbolSprite(int id, std::string_view folder = "symbol");
/// The side of a symbol in a cell of that size.
inline Vec2 SymbolSize(Vec2 cell) { return Vec2(std::min(cell.x, cell.y) * 0.92f); }

} // namespace Kit::LineSlot
