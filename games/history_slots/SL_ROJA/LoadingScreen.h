#pragma once

#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_ROJA {

using namespace Kit;

/// What the player sees while the game gets ready: a bar that fills with a few pauses, then, once the server's start
/// has come, the title for two seconds. A start that fails leaves it up under the popup that says so. It needs the
/// picture "loading-marker" and plays "game-start".
class LoadingScreen : public Component {
public:
    LoadingScreen(const Slot::Client& client, Slot::GameManager& game);

    bool IsShowing() const { return loadingScreen->IsActiveSelf(); }

    int minStops = 2, maxStops = 3;
    float minStopPosition = 0.2f, maxStopPosition = 0.9f;
    float minStopDuration = 0.2f, maxStopDuration = 0.5f;
    /// Of the bar, each second.
    float loadingSpeed = 0.5f;
    float introAnimDuration = 2;

private:
    void Start() override;
    Routine Loading();
    Routine FillTo(float target);
    void SetFill(float amount);

    Slot::Client client;
    Ref<Slot::GameManager> game;
    Ref<Node> loadingScreen, loadingBar, introAnimationObject, loadingBarEndMarker;
    Ref<Image> loadingBarFill;
    float barWidth = 900;
};

} // namespace Platform::Games::SL_ROJA
