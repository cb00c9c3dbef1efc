#pragma once

#include "Messages.h"
#include "kit/slot_manager/Client.h"
#include "kit/slot_manager/Reels.h"

namespace Platform::Games::SL_QEJU {

/// The rockets that each coin of a spin fires into its colour's cracker, and the three crackers over the reels. A
/// cracker climbs a stage for each unit that its coins bring, up to eight, and keeps its stage from spin to spin; one
/// whose bonus was triggered fills up, bursts, sends its coin up and starts again from nothing.
class RocketManager : public Component {
public:
    RocketManager(Node& layer, const Managed::Client& client, Managed::Reels& reels);

    static constexpr int stageCount = 8;

    /// A rocket from each coin; ends when the first has landed.
    Routine RocketAnimation(const std::vector<BonusSymbolData>& coins);
    /// Every colour that the coins bring something to climbs, side by side; ends when all are done.
    Routine CrackerAnimation(const std::vector<BonusSymbolData>& coins, const BonusFlags& triggered);

    int StageOf(Colour colour) const { return crackers.at(std::size_t(colour)).stage; }

private:
    struct Cracker {
        Ref<Node> root;
        Ref<Image> body, symbol, hit;
        int stage = 0;
        bool done = true;
    };

    Routine RocketSequence(BonusSymbolData coin);
    Routine CrackerSequence(Colour colour, double addedValue, bool isTriggerActive);
    void PlayLoop(Cracker& cracker, int stage);

    Managed::Client client;
    Ref<Managed::Reels> reels;
    Ref<Node> rocketParent;
    std::array<Cracker, 3> crackers;
};

} // namespace Platform::Games::SL_QEJU
