#pragma once

#include "kit/Kit.h"

namespace Platform::Games::SL_ZIPA {

using namespace Kit;

/// The shower of an ordinary win: coins spring up, gather, and fly to the win while its amount counts up.
class CoinAnimator : public Component {
public:
    /// From the middle of the parent.
    struct Path {
        Vec2 CoinStartPos, CoinMiddlePos, CoinEndPos;
    };

    CoinAnimator(Node& parent, const Path& path);

    void StartCoinAnimation(double WinAmount);
    void StopCoinAnimation();

private:
    Routine Shower(double amount);
    Routine Launch();
    Routine Collect();
    Routine Close();

    Path path;
    Ref<Node> container;
    std::vector<Ref<Node>> CoinList;
    Ref<Label> CoinAddTxt;
};

} // namespace Platform::Games::SL_ZIPA
