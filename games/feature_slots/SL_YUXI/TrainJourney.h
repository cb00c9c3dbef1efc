#pragma once

#include "SkeletalAnimation.h"

namespace Platform::Games::SL_YUXI {

/// An actor comes in with "enter" and stays with "Ideal", or only stands with "Ideal".
void PlayTrainJourneyActor(SkeletalGraphic& actor);
/// The shown actors "Jump" and sink `exitDistance` out of view over the end of their jump, at most `exitLeadTime`;
/// `onExit` runs as they start to sink.
Routine PlayTrainJourneyActorJumpAndExit(Component& owner, std::vector<Ref<SkeletalGraphic>> actors, float exitLeadTime,
                                         float exitDistance, std::function<void()> onExit);

} // namespace Platform::Games::SL_YUXI
