#pragma once

#include "SkeletalAnimation.h"
#include "kit/orientation/OCController.h"
#include "kit/slot_client/UniversalWinPopup.h"

namespace Platform::Games::SL_YUXI {

/// The miner and his donkey, who come in beside the big-win popup while it shows, and jump and sink out of view as it
/// closes, as they do at the end of a train journey.
///
/// From the bundle: the rigs "Actor_Miner" and "Actor_Donkey".
class BigWinActors : public Component {
public:
    BigWinActors(Node& popup, Slot::UniversalWinPopup& source, OCController& layout);

    float exitLeadTime = 0.3f;
    float exitDistance = 900;
    /// Beside the popup, or in a portrait window below it.
    std::array<Vec2, 2> positions = {Vec2(-700, -170), Vec2(700, -170)};
    std::array<Vec2, 2> portraitPositions = {Vec2(-260, -545), Vec2(260, -530)};

private:
    void Update() override;
    void ShowBigWinActors();
    Routine PlayBigWinActorsExit();
    void HideBigWinActors();

    Ref<Slot::UniversalWinPopup> source;
    Ref<OCController> layout;
    std::array<Ref<SkeletalGraphic>, 2> actors;
    RoutineHandle leaving;
    bool areBigWinActorsActive = false;
};

} // namespace Platform::Games::SL_YUXI
