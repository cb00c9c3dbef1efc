#pragma once

#include "BonusStart.h"
#include "FreeSpinManager.h"

namespace Platform::Games::SL_QERN {

/// A cut scene for a prize that the wheel has already decided: the cast only chooses when it goes on.
class FishingBonusManager : public Component {
public:
    FishingBonusManager(const Managed::Client& client, BonusStart& start, FreeSpinManager& freeSpins);

    Routine Play(double winCash, bool inFreeSpins);

private:
    struct Fish {
        Ref<Node> node;
        Vec2 rest;
    };

    void BuildWater(Node& layer);
    void BuildIntro(Node& layer);
    Routine Curtain(bool close);
    Routine PlayLogo();
    Routine WaitForCast();
    Routine Swarm();
    void ShowWater();
    void ResetScene();

    Managed::Client client;
    Ref<BonusStart> start;
    Ref<FreeSpinManager> freeSpinManager;
    Ref<Node> introRoot, leftDoor, rightDoor, sceneRoot, hookButton;
    Ref<ImageAnimation> sweep, logo, loadingIcon;
    Ref<Image> hookGlow, whiteWash;
    std::vector<Fish> fishes;
};

} // namespace Platform::Games::SL_QERN
