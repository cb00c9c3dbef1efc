#pragma once

#include "Messages.h"
#include "kit/widgets/GenericObjectPool.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_FOXI {

/// A coin, which flips as it falls, or a diamond, which turns. Being switched off ends its fall.
class FallingParticleView : public Component {
public:
    static FallingParticleView& Build(Node& parent, bool isDiamond);

    Tween Play(Vec2 from, float fallDeltaY);
    Tween FadeOut(float seconds) { return Tweens::Fade(*image, 0, seconds); }

private:
    void OnDisable() override { Tweens::KillInside(GetNode()); }

    Ref<Image> image;
    /// A diamond has none.
    Ref<ImageAnimation> coinAnim;
};

/// Lets particles of one kind fall from the top of its node.
class FallingParticlePool : public Component {
public:
    static FallingParticlePool& Build(Node& parent, std::string name, bool isDiamond);
    FallingParticlePool(Node& holder, bool isDiamond);

    RoutineHandle SpawnBurst(int count) { return StartRoutine(Burst(count)); }
    /// Also ends the bursts.
    void FadeOutAndReturnAll();

private:
    Routine Burst(int count);
    void ReturnAfter(const Tween& tween, FallingParticleView& view);

    GenericObjectPool<FallingParticleView> pool;
};

} // namespace Platform::Games::SL_FOXI
