#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// Types the lines of a comic script into a label for ever, and shakes its own node between them. Its view starts and
/// stops it; `Ui::Mascot` builds one.
class DialogueBubble : public Component {
public:
    explicit DialogueBubble(Label& text) : girlDialogueText(text) {}

    /// Starts from the first line, as soon as the scripts are there.
    void StartGirlDialogueLoop(std::string key);
    void StopGirlDialogueLoop();

    float typingCharInterval = 0.035f;
    float postTypeWaitSeconds = 0.5f;
    float wiggleDuration = 0.28f;
    float wiggleStrength = 8;
    float wiggleRotationAngle = 3;

private:
    void Awake() override;
    void OnEnable() override { Restart(); }
    void OnDisable() override { KillGirlDialogueWiggle(); }

    void Restart();
    Routine Speak(std::vector<std::string> lines);
    Routine Type(std::string line);
    void PlayGirlDialogueWiggle();
    void KillGirlDialogueWiggle();

    Ref<Label> girlDialogueText;
    /// Empty while it is stopped.
    std::string scriptKey;
    RoutineHandle loop;
    Tween wiggle;
    Vec2 restPosition{0, 0};
    float restRotation = 0;
};

} // namespace Platform::Core
