#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::OT_ZYFO {

/// Breathes out the side bet's multiplier, and keeps the last three in a strip.
class Dragon : public Component {
public:
    static Dragon& Build(Node& table, Vec2 at, GameAudio& audio);
    Dragon(Node& node, GameAudio& audio);

    /// Takes 1.35 s; the dragon settles a little later by itself.
    Routine DragonRoutine(int multiplier);

private:
    Routine PlayOnce(Ref<ImageAnimation> animation, Ref<Node> replaced);
    void AddMultiplierHistory(int multiplier);

    Ref<GameAudio> audio;
    Ref<Node> resting, history;
    Ref<ImageAnimation> breathing, flame;
    Ref<Label> XMultiplier_Text;
};

} // namespace Platform::Games::OT_ZYFO
