#pragma once

#include "BallCatcher.h"
#include "PathCalculator.h"
#include "PegHitAnimation.h"

namespace Platform::Games::OT_DRUMY {

/// The pyramid of pegs with its catchers, in a physics world of its own. It scales itself to fit its parent.
class BoardController : public Component {
public:
    /// Node units in a physics unit.
    static constexpr float unit = 100;
    static BoardController& Build(Node& fitArea);

    void SetRows(int rows);
    const Pyramid& GetPyramid() const { return pyramid; }
    /// From the left; catchers beyond the list keep their labels.
    void UpdateCatcherMultipliers(const std::vector<double>& multipliers);
    BallCatcher& Catcher(int index) const { return *catchers.at(std::size_t(index)); }

    /// With the catcher's index.
    Event<int> onCatcherEnter, onCatcherClick;
    Event<> onCatcherExit;

private:
    void LateUpdate() override;

    Pyramid pyramid;
    Ref<Node> pegHolder;
    std::vector<Ref<Node>> pegPool;
    std::vector<Ref<BallCatcher>> catchers;
};

} // namespace Platform::Games::OT_DRUMY
