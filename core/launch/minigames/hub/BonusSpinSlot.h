#pragma once

#include "core/services/api/FeatureRecords.h"
#include "engine/Engine.h"

namespace Platform::Core {

/// One tier of the bonus hub: ready to play, or counting down to that.
class BonusSpinSlot final : public Component {
public:
    static BonusSpinSlot& Build(Node& parent, std::string spinType, Color color);

    /// A missing tier is unavailable, though a countdown that is running goes on.
    void Apply(const std::optional<BonusSpinTierData>& tier);
    void StopCountdown() { countdownRoutine.Stop(); }

    std::string spinType;
    /// It takes clicks only while the tier is available.
    Ref<Button> playNowButton;

private:
    Routine CountDown(TimePoint targetCountdownUtc);
    void SetAvailable(bool available);
    void ShowTime(std::chrono::seconds left);

    Ref<Node> disableImage;
    Ref<Node> readyGlow;
    Ref<Label> prizeText;
    Ref<Label> stateText;
    Ref<Label> hourText;
    Ref<Label> minText;
    Ref<Label> secText;
    RoutineHandle countdownRoutine;
};

} // namespace Platform::Core
