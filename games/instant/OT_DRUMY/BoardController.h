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

    /// Lays the board out for that many rows, and tells the launcher.
    void SetRows(int rows);
    /// Lays the board out anew for the rows it has, after a change of layout; the change tells the launcher.
    void StartCompleteFreshRebuild();
    const Pyramid& GetPyramid() const { return pyramid; }
    /// From the left; catchers beyond the list keep their labels.
    void UpdateCatcherMultipliers(const std::vector<double>& multipliers);
    BallCatcher& Catcher(int index) const { return *catchers.at(std::size_t(index)); }
    /// Of a ball on the board. The board shrinks to fit more rows, and a ball less so: on screen it has the size that
    /// it has on the fewest rows times `ballScaleAt8Rows`, `ballScaleAt16Rows` or a scale between them.
    float BallScale() const { return ballScale; }

    /// With the catcher's index.
    Event<int> onCatcherEnter, onCatcherClick;
    Event<> onCatcherExit;
    /// After each `SetRows`.
    Event<> onRebuilt;

private:
    /// Shows the pegs and catchers of `pyramid.rows`.
    void Rebuild();
    void LateUpdate() override;
    /// Scales the board to fit its parent, and the balls with it.
    void Fit();
    /// The scale at which a board of that many rows fits its parent.
    float FitScale(int rows) const;

    Pyramid pyramid;
    Ref<Node> pegHolder;
    std::vector<Ref<Node>> pegPool;
    std::vector<Ref<BallCatcher>> catchers;
    float ballScale = 1;
};

} // namespace Platform::Games::OT_DRUMY
