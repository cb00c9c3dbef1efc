#pragma once

#include "GameEvents.h"

namespace Platform::Games::KN_MUVO {

/// The plaque, three balls and a greeting that drop into the tray at the start, and leave it at the first Play.
class IntroAnimationController : public Component {
public:
    IntroAnimationController(Node& panel, Game game);

private:
    void Start() override;
    void PlayIntro();
    void Dismiss();

    Game game;
    Ref<Node> mainArea, text;
    std::vector<Ref<Node>> balls;
    Timer pending;
    Tween currentSequence;
    bool isDismissed = false;
};

/// Runs a shine over the logo, and then holds its last frame for a while.
class LogoAnimation : public Component {
    void Start() override { StartRoutine(Animate()); }
    Routine Animate();
};

} // namespace Platform::Games::KN_MUVO
