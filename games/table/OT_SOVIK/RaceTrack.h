#pragma once

#include "Pockets.h"

namespace Platform::Games::OT_SOVIK {

/// The numbers in the wheel's order, for betting on one together with its neighbours. It starts hidden.
class RaceTrack : public Object {
public:
    RaceTrack(Node& parent, const Place& place);

    Ref<Node> node;
    /// With the pockets to put a chip on.
    Event<std::vector<int>> onPressed;

private:
    void AddNumber(int place);
    std::vector<int> Covered(int place) const;
    void RaceTrackBets(bool plus);

    std::array<Ref<Node>, pocketCount> raceTrackBlurrImage;
    int raceTrackNumber = 0;
    Ref<Label> raceTrackNumber_Text;
};

} // namespace Platform::Games::OT_SOVIK
