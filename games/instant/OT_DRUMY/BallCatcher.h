#pragma once

#include "Messages.h"

namespace Platform::Games::OT_DRUMY {

/// "0.5" and "1K", followed by `unit` below 1000 and by `thousandsUnit` from there on.
std::string FormatMultiplierExact(double multiplier, std::string_view unit, std::string_view thousandsUnit = "K");

/// The look of a catcher or a history card: cool at the centre and hot at the edges.
Shape ShapeForDistance(int distanceFromCenter);

/// The cup under one gap of the last row. Its trigger stays where it is while its look dips.
class BallCatcher : public Component {
public:
    static BallCatcher& Build(Node& board, int index);

    int Index() const { return index; }
    /// Taller under more rows, since the whole board is then shown smaller.
    void Fit(int rows);
    void SetMultiplier(double value);
    void Swallow();

private:
    int index = 0;
    Ref<Node> look;
    Ref<Label> multiplierText;
    double lastAnimationTime = -999;
};

} // namespace Platform::Games::OT_DRUMY
