/*
 * Swaps the scenery image between its day and night sprites, at once or after a delay on the real
 * clock that a later call cancels.
 */
#include "kit/line_slot/NightScenery.h"

namespace Kit::LineSlot {

NightScenery& NightScenery::Build(Node& stage, NightOptions options) {
    Image& scenery = stage[options.node].Require<Image>();
    return scenery.GetNode().Add<NightScenery>(scenery, std::move(options));
}

NightScenery::NightScenery(Image& scenery, NightOptions options) : scenery(scenery), options(std::move(options)) {}

void NightScenery::Fall() {
    falling.Cancel();
    if (options.after <= 0) Show(true);
    else falling = After(this, options.after, [this] { Show(true); }, TimeBase::Real);
}

void NightScenery::Lift() {
    // Otherwise a night still waiting would fall after the day is back.
    falling.Cancel();
    Show(false);
}

void NightScenery::Show(bool night) {
    isNight = night;
    scenery->SetSprite(night ? options.night : options.day);
}

} // namespace Kit::LineSlot
