#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_PAFO {

using namespace Engine;

/// The game's small interface tweens, one for the scene: a second copy removes itself as it wakes, and the one that
/// serves goes with its scene, so that nothing of it reaches the lobby or the next game.
class TweenUIManager : public Component {
public:
    static TweenUIManager* Instance() { return instance; }

    /// From nothing to full over so long.
    Tween FadeIn(CanvasGroup& group, float seconds);

private:
    void Awake() override;
    void OnDestroy() override;

    static inline TweenUIManager* instance = nullptr;
};

} // namespace Platform::Games::SL_PAFO
