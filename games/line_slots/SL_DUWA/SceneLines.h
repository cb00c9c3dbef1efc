#pragma once

#include "kit/line_slot/PayoutCalculation.h"

namespace Platform::Games::SL_DUWA {

using namespace Kit;
using namespace Kit::LineSlot;

/// The five pay lines laid out in the scene: each is a picture across the reels that shows while its line does. Its
/// numbered plate beside the reels shows it while pointed at.
class SceneLines : public Component {
public:
    static inline const std::vector<PayLine> drawn = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};

    static SceneLines& Build(Reels& reels);
    SceneLines(Node& holder, Reels& reels);

    /// The plates react from the server's first data on.
    void SetLines(std::vector<PayLine> lines);
    void GeneratePayoutLinesBackend(int index, bool isStatic);
    void ResetStaticLine();
    void ResetLines();
    std::vector<Cell> CellsOf(int line) const;

private:
    Ref<Reels> reels;
    std::vector<PayLine> lines;
    std::vector<Ref<Node>> Staticpaylines;
    Ref<Node> TempObj;
    bool socketConnected = false;
};

} // namespace Platform::Games::SL_DUWA
