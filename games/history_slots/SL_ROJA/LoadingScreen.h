#pragma once

#include "kit/slot_client/GameManager.h"
#include "kit/slot_client/UIManager.h"

namespace Platform::Games::SL_ROJA {

using namespace Kit;

/// The slot's interface, whose start the loading screen tells: one that failed once its bar is full, and the music
/// once it has gone.
class Interface final : public Slot::WinMeterUIManager {
public:
    using WinMeterUIManager::WinMeterUIManager;

    void TellFailedStart(bool initFailed) { WinMeterUIManager::ReportFailedStart(initFailed); }
    void PlayMusic() { WinMeterUIManager::StartMusic(); }

private:
    void ReportFailedStart(bool) override {}
    void StartMusic() override {}
};

/// What the player sees while the game gets ready: a bar that fills with a few pauses, then, once the server's start
/// has come, the title for two seconds, after which the music plays. A start that fails, or has not come
/// `initializationTimeout` seconds after the bar is full, is told once the bar is full, and leaves it up under the
/// popup that says so. It needs the picture "loading-marker" and plays "game-start".
class LoadingScreen : public Component {
public:
    LoadingScreen(const Slot::Client& client, Slot::GameManager& game, Interface& ui);

    bool IsShowing() const { return loadingScreen->IsActiveSelf(); }

    int minStops = 2, maxStops = 3;
    float minStopPosition = 0.2f, maxStopPosition = 0.9f;
    float minStopDuration = 0.2f, maxStopDuration = 0.5f;
    /// Of the bar, each second.
    float loadingSpeed = 0.5f;
    float introAnimDuration = 2;
    float initializationTimeout = 20;

private:
    void Start() override;
    Routine Loading();
    Routine FillTo(float target);
    void SetFill(float amount);

    Slot::Client client;
    Ref<Slot::GameManager> game;
    Ref<Interface> ui;
    Ref<Node> loadingScreen, loadingBar, introAnimationObject, loadingBarEndMarker;
    Ref<Image> loadingBarFill;
    float barWidth = 900;
};

} // namespace Platform::Games::SL_ROJA
