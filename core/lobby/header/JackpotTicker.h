#pragma once

#include "core/services/realtime/JackpotRecords.h"
#include "engine/Engine.h"

namespace Platform::Core {

/// Shows the jackpot's logo and then its four tiers, one at a time, with the amounts of the realtime link.
class JackpotTicker final : public Component {
public:
    struct JackpotTierUI {
        Ref<Label> TitleText, ValueText;
    };
    /// Grand, major, minor, mini. Their labels rest at y = 0.
    using Tiers = std::array<JackpotTierUI, 4>;

    JackpotTicker(Graphic& logo, Tiers tiers);

    /// Always from the logo.
    void StartJackpotAnimation();
    /// Everything stays where it is.
    void StopJackpotAnimation();

private:
    static constexpr int JackpotStepCount = 5;

    void OnEnable() override;
    void OnDisable() override;

    void UpdateJackpotValues(const JackpotPoolData& pool);
    void ResetStep(int step);
    Tween ShowStep(int step);
    Tween HideStep(int step);
    Routine Cycle();

    Ref<Graphic> jackpotLogo;
    Tiers tiers;
    RoutineHandle cycle;
    Tween transition;
};

} // namespace Platform::Core
