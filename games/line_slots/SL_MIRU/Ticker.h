#pragma once

#include "Messages.h"

namespace Platform::Games::SL_MIRU {

/// A strip under the reels across which one of its messages runs at every spin, in turn.
class Ticker : public Component {
public:
    static Ticker& Build(Node& parent, const Place& place);
    explicit Ticker(Node& strip);

    /// Cuts a pass that runs short and starts the next message from the right edge.
    void ShowTicker();

    static constexpr float TickerDuration = 3;
    static inline const std::array<std::string_view, 2> tickerMessages = {"GOOD LUCK", "ALL THE BEST"};

private:
    Ref<Node> strip;
    Ref<Label> text;
    Tween move;
    int tickerIndex = 0;
};

} // namespace Platform::Games::SL_MIRU
