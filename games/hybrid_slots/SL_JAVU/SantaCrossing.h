#pragma once

#include "kit/Kit.h"
#include "kit/audio/GameAudio.h"
#include "kit/orientation/OCController.h"

namespace Platform::Games::SL_JAVU {

using namespace Kit;

/// One gift on its way to a cell.
struct GiftDrop {
    Ref<Node> cell;
    /// On a column that Santa fills the gift settles at once, with no landing of its own.
    bool onSanta = false;
    /// When it has settled there.
    std::function<void()> landed;
};

/// The sleigh that crosses the sky above the reels and throws the gifts, two at a time (one at a time for two), each
/// on an arc to its cell, over a dark screen. The Santa who stands beside the reels in landscape steps out of view
/// first and comes back after. It plays the cue "gift" once for a delivery.
///
/// A gift that lands plays the frames "gift-landing" once in its cell, over the dark screen, while the cell's own
/// symbol is clear beneath them; the gift wild then stands in their place until the delivery ends, when the reels
/// themselves show it.
class SantaCrossing : public Component {
public:
    static constexpr float crossingSeconds = 5;
    static constexpr float flightSeconds = 1.25f;
    static constexpr float landingSeconds = 1.2f;
    static constexpr float arcHeight = 140;
    static constexpr float santaMoveSeconds = 0.75f;
    static constexpr float santaExitOffset = -700;
    /// Without the sleigh's picture, the gifts land in place, in pairs, after this long.
    static constexpr float revealDelay = 2;

    /// Over `layer`, which fills the stage; `santa` is the one who stands on the board, beside the reels and in front
    /// of them in landscape, and under them, behind them in the order of drawing, upright.
    static SantaCrossing& Build(Node& layer, GameAudio& audio, Node& santa, OCController& layout);
    SantaCrossing(Node& sleigh, Node& blackScreen, Node& santa, GameAudio& audio, OCController& layout);

    /// Whether the sleigh can be shown: its picture is in the bundle.
    bool CanPresent() const;
    /// Ends when every gift has landed and the sleigh has gone; without the sleigh the gifts land in place.
    Routine Deliver(std::vector<GiftDrop> drops);
    bool IsCrossing() const { return isPresenting; }
    /// Gifts per throw: one each for two, else two.
    static int GiftsPerThrow(int count) { return count == 2 ? 1 : 2; }

private:
    void LateUpdate() override;
    /// Centred over the stage, in the size of the window's shape.
    void FitShade();
    Routine Cross(std::vector<GiftDrop> drops);
    Routine LandInPlace(std::vector<GiftDrop> drops);
    Routine Throw(GiftDrop drop);
    Routine Land(GiftDrop drop, Node* flier);
    /// The place of a landing over its cell, drawn above the dark screen, kept until the delivery ends.
    Image& Raise(Node& cell);
    /// The landing's frames, once, at a pace that fills `landingSeconds`; false without frames.
    bool PlayLanding(Image& landing);
    /// Over its cell, at its size, wherever the layout has put it.
    static void Follow(Node& landing, const Node& cell, const Node& layer);
    /// Every gift on its cell, shown by the reels themselves; the landings are gone.
    void Settle(const std::vector<GiftDrop>& drops);
    /// Out of view or home, in landscape alone; ends with the move.
    Routine MoveSanta(bool out);
    /// Where Santa stands in the layout, and whether before or after the reels.
    void PlaceSanta(LayoutKind layout);

    Ref<Node> sleigh, blackScreen, santa;
    Ref<GameAudio> audio;
    Ref<OCController> layout;
    Tween santaTween;
    bool isSantaOut = false;
    int inFlight = 0;
    bool isPresenting = false;
    /// The gifts' reveal has been heard in this delivery.
    bool revealHeard = false;
    /// The landings of this delivery, each over its cell.
    std::vector<std::pair<Ref<Node>, Ref<Node>>> landings;
};

} // namespace Platform::Games::SL_JAVU
