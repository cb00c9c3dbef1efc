#pragma once

#include "SkeletalAnimation.h"
#include "kit/slot_client/UniversalWinPopup.h"

namespace Platform::Games::SL_YUXI {

/// The miner and his donkey, who come in beside the big-win popup while it shows, and jump and sink out of view as it
/// closes, as they do at the end of a train journey.
///
/// From the bundle: the rigs "Actor_Miner" and "Actor_Donkey".
class BigWinActors : public Component {
public:
    BigWinActors(Node& popup, Slot::UniversalWinPopup& source);

    float exitLeadTime = 0.3f;
    float exitDistance = 900;

private:
    void Update() override;
    void ShowBigWinActors();
    Routine PlayBigWinActorsExit();
    void HideBigWinActors();

    Ref<Slot::UniversalWinPopup> source;
    std::array<Ref<SkeletalGraphic>, 2> actors;
    std::array<Vec2, 2> startPositions;
    RoutineHandle leaving;
    bool areBigWinActorsActive = false;
};

} // namespace Platform::Games::SL_YUXI
