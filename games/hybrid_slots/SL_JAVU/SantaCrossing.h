#pragma once

#include "kit/Kit.h"
#include "kit/audio/GameAudio.h"

namespace Platform::Games::SL_JAVU {

using namespace Kit;

/// One gift on its way to a cell.
struct GiftDrop {
    Ref<Node> cell;
    /// When it has settled there.
    std::function<void()> landed;
};

/// The sleigh that crosses the sky above the reels and throws the gifts, two at a time, each on an arc to its cell. It
/// plays the cue "gift" once for a delivery.
class SantaCrossing : public Component {
public:
    static constexpr float crossingSeconds = 5;
    static constexpr float flightSeconds = 1.25f;
    static constexpr float landingSeconds = 1.2f;
    static constexpr float arcHeight = 140;

    /// Over `layer`, which fills the stage.
    static SantaCrossing& Build(Node& layer, GameAudio& audio);
    SantaCrossing(Node& sleigh, GameAudio& audio);

    /// Ends when every gift has landed and the sleigh has gone.
    Routine Deliver(std::vector<GiftDrop> drops);
    bool IsCrossing() const { return sleigh->IsActiveSelf(); }

private:
    Routine Throw(GiftDrop drop);

    Ref<Node> sleigh;
    Ref<GameAudio> audio;
    int inFlight = 0;
};

} // namespace Platform::Games::SL_JAVU
