#pragma once

#include "engine/base/Object.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::Row {

class UIManager;

/// The spin, turbo and auto-spin controls of the bar, and the auto-spin settings popup.
class Controls : public Engine::Object {
public:
    explicit Controls(UIManager& ui) : ui(ui) {}

    void StartSpinning();
    void TurboToggle();
    /// The turbo button's face, on or off: in turbo the lit face's bolt plays the game's "turbo" frames, and once turbo
    /// is off it stands on its own picture again.
    void ShowTurbo();
    /// The spin and bet controls; the auto-spin button stays off while a run is under way.
    void ToggleButtonGrp(bool isActive);
    void ChangeAutoView(int count);
    void StartAutoSpin();
    void OnATSlide(float value);
    void ToggleAutoSpin(bool isIncrement);
    void updateAutoCount(int count);
    void StoppingAutoSpin();
    /// The buttons as they stand when no run is under way.
    void StopAutoSpin();
    void OpenSettingsPopup();
    void CloseSettingsPopup();

private:
    UIManager& ui;
    Ref<ImageAnimation> turboAnimation;
};

} // namespace Kit::Row
