#pragma once

#include "core/launch/minigames/BaseMiniGameView.h"
#include "core/launch/minigames/CongratulationPopupView.h"

namespace Platform::Core {

/// The root of the mini games' scene: it switches on the chosen game, and holds the sound and the popup.
class MiniGamesController final : public Component {
public:
    /// Empty while the scene is not loaded.
    static Ref<MiniGamesController> Instance() { return instance; }
    static void BuildScene(Node& root);

    MiniGameAudioController& Audio() const { return *audioController; }
    BaseMiniGameView& GetActiveView() const;
    void ShowCongratulationPopup(double amount) { congratulationPopupView->ShowReward(amount); }

private:
    void Awake() override { instance = this; }
    void Start() override;

    static inline Ref<MiniGamesController> instance;

    std::vector<Ref<BaseMiniGameView>> views;
    Ref<CongratulationPopupView> congratulationPopupView;
    Ref<MiniGameAudioController> audioController;
};

} // namespace Platform::Core
