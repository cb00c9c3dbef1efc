#pragma once

#include "kit/line_slot/Controls.h"

namespace Kit::LineSlot {

/// The scenery's node on the stage, its pictures by day and by night, and how long the night takes to fall.
struct NightOptions {
    std::string node = "Scenery";
    std::string day = "backdrop";
    std::string night = "backdrop-night";
    /// On the real clock, from `Fall`; at once when 0.
    float after = 0;
};

/// The stage's scenery, which turns to night for a run of free spins and back to day as the run ends.
///
///     night = NightScenery::Build(*stage, {.after = 2});
///     night->Fall();                              // "backdrop-night" in 2 s
///     night->Lift();                              // "backdrop" now, and no night still to fall
class NightScenery : public Component {
public:
    static NightScenery& Build(Node& stage, NightOptions options = {});
    NightScenery(Image& scenery, NightOptions options);

    /// Night falls after `NightOptions::after`, in place of one still to fall.
    void Fall();
    void Lift();
    bool IsNight() const { return isNight; }

private:
    void Show(bool night);

    Ref<Image> scenery;
    NightOptions options;
    Timer falling;
    bool isNight = false;
};

} // namespace Kit::LineSlot
