#pragma once

// Put on a button whose feature is not offered yet: each tap lets a few "Coming Soon" puffs rise from it like smoke.
// It needs nothing else of the room; the scene decides which buttons carry it.

#include "kit/Kit.h"

namespace Platform::Games::ML_JEVO {
using namespace Kit;

class ComingSoonEffect : public Component {
public:
    /// The same as a tap.
    void TriggerEffect();
    bool IsAnimating() const { return isAnimating; }

    /// Where the puffs are drawn; by default the node of the nearest canvas above the button.
    Ref<Node> targetCanvas;
    std::string displayText = "Coming Soon";
    float fontSize = 28;
    Color textColor{1, 0.85f, 0.2f, 1};
    int puffCount = 4;
    float puffStagger = 0.07f;
    float riseHeight = 120;
    float riseSpread = 35;
    float riseDuration = 1;
    float fadeDelay = 0.35f;
    float fadeDuration = 0.55f;
    float scaleStart = 0.5f;
    float scaleEnd = 1.4f;
    Ease riseEase = Ease::OutCubic;
    Vec2 spawnOffset{0, 30};
    bool blockDuringAnimation = false;

private:
    void Awake() override;
    void OnDestroy() override;
    Routine Burst();
    void SpawnPuff(int index, Vec2 origin);

    Ref<Button> attachedButton;
    bool isAnimating = false;
    std::vector<Ref<Node>> activePuffs;
};

} // namespace Platform::Games::ML_JEVO
