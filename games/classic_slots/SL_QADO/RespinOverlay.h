#pragma once

#include "kit/reels/DrumReels.h"

namespace Platform::Games::SL_QADO {

using namespace Kit;

/// Holds the centre reel for a respin: a badge over it that asks for a tap, and glows around whichever reels matter.
class RespinOverlay : public Component {
public:
    RespinOverlay(Node& board, DrumReels& reels);

    void LockCentre();
    /// The outer reels have started.
    void ShowRolling();
    void Release();

    Event<> onTapped;

private:
    static constexpr int centre = 1;

    void Show(bool locked, bool rolling);

    Ref<DrumReels> reels;
    Ref<Node> reSpinAnimationBorder, respinReelsGlowObject;
    Ref<SkeletalAnimController> badge;
};

} // namespace Platform::Games::SL_QADO
