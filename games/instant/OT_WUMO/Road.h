#pragma once

#include "RoadSection.h"
#include "kit/audio/GameAudio.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::OT_WUMO {

/// The kerb, the lanes and the finish, with the character who crosses them. The road slides under the character until
/// the finish reaches the stop trigger; from then on the character walks.
class Road : public Component {
public:
    static Road& Build(Node& parent, GameAudio& audio);

    /// Shows one lane for each multiplier, and the finish after them.
    void ActivatePaytable(const std::vector<double>& multipliers);

    // Each of the three lasts until the next step may be taken, or the round is to be reset.
    Routine JumpHopper();
    Routine Die();
    Routine Win();
    void Reset();

private:
    void BuildFinish();
    /// Null for a lane that the level does not have.
    RoadSection* Lane(int index) const;
    void MoveRoad();
    void GildLaneBehind();

    Ref<GameAudio> audio;
    Ref<Node> MovableRoad, RoadEndSection, hopper;
    Ref<RigGraphic> hopperAnimator;
    Ref<ImageAnimation> ribbon;
    Ref<Image> car;
    Ref<Particles> feathers, sparks;
    std::vector<Ref<RoadSection>> RoadSectionList;

    /// The index of the next lane.
    int currentRoad = 0;
    bool roadMoveLimit = false;
    Tween hopperTween, roadTween;
};

} // namespace Platform::Games::OT_WUMO
