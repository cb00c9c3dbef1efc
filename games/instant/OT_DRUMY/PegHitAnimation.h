#pragma once

#include "Messages.h"

namespace Platform::Games::OT_DRUMY {

/// A peg, which shakes and flashes when a ball hits it. Only its look moves, never its collider.
class PegHitAnimation : public Component {
public:
    static PegHitAnimation& Build(Node& board);

private:
    void PlayHitAnimation();

    Ref<Node> look;
    Ref<Image> popEffectImage;
};

} // namespace Platform::Games::OT_DRUMY
