#pragma once

#include "SkeletalAnimation.h"
#include "kit/orientation/OCController.h"

namespace Platform::Games::SL_YUXI {

/// The miner and his donkey, who come in beside the big win while it shows, and jump and sink out of view before it
/// goes, as they do at the end of a train journey.
///
/// From the bundle: the rigs "Actor_Miner" and "Actor_Donkey".
class BigWinActors : public Component {
public:
    BigWinActors(Node& popup, OCController& layout);

    void ShowBigWinActors();
    /// Ends when they are out of view, and hidden.
    Routine PlayBigWinActorsExit();
    void HideBigWinActors();

    float exitLeadTime = 0.3f;
    float exitDistance = 900;
    /// Beside the box, or in a portrait window below it.
    std::array<Vec2, 2> positions = {Vec2(-700, -170), Vec2(700, -170)};
    std::array<Vec2, 2> portraitPositions = {Vec2(-260, -545), Vec2(260, -530)};

private:
    void Place(std::size_t index, bool portrait);

    Ref<OCController> layout;
    std::array<Ref<SkeletalGraphic>, 2> actors;
};

} // namespace Platform::Games::SL_YUXI
