/*
 * Declares the component for the silver, gold and diamond wheel: PlayProgressiveWheel runs one
 * whole round and leaves the result standing, and Close then takes it away.
 */
#pragma once

#include "BonusStart.h"
#include "Effects.h"
#include "Messages.h"

namespace Platform::Games::SL_QERN {

/// The second wheel, whose prize is silver, gold or diamond.
class ProgressiveWheel : public Component {
public:
    ProgressiveWheel(Node& root, const Managed::Client& client, BonusStart& start);

    // The prize is taken by value so that the coroutine keeps its own copy across its waits.
    Routine PlayProgressiveWheel(ProgressivePrizeWheel prize, bool inFreeSpins);
    /// Fades it out.
    Tween Close(float seconds);

private:
    void BuildWheel(Node& root);
    void BuildPanels(Node& root);
    void BuildResult(Node& root);
    Routine Enter(ProgressivePrizeWheel prize);
    Routine Spin(ProgressivePrizeWheel prize);
    Routine ShowResult(ProgressivePrizeWheel prize);

    struct PrizePanel {
        Ref<Node> node;
        Ref<Label> amount;
        Ref<RigGraphic> bubbles;
        // The x at which the panel is in view; Enter slides it here from the right and Spin sends
        // it back.
        float restX;
    };

    Managed::Client client;
    Ref<BonusStart> start;
    Ref<Node> progressiveWheelGroup, progressiveInnerWheel, progressiveResult;
    Ref<RigGraphic> progressiveBgShine, progressiveParticles, progressiveResultRays;
    Ref<ImageAnimation> progressiveInnerLights;
    Ref<Image> progressiveResultTitle, progressiveResultBand;
    Ref<Label> progressiveResultValue;
    std::vector<PrizePanel> prizePanels;
};

} // namespace Platform::Games::SL_QERN
