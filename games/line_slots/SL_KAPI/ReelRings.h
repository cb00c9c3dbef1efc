#pragma once

#include "kit/line_slot/Reels.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_KAPI {

using namespace Kit;
using namespace Kit::LineSlot;

/// The rings of sound that stand over a reel while it is held back after a drum. The first reel has none: nothing
/// comes before it.
class ReelRings : public Component {
public:
    static ReelRings& Build(Reels& reels);

    void ActivateRing(int reel);
    void DeactivateRing();

private:
    std::vector<Ref<Node>> ringAnim;
};

} // namespace Platform::Games::SL_KAPI
