#pragma once

#include "kit/Kit.h"

namespace Kit {

struct TickerOptions {
    /// Shown in turn, one a pass; with none the strip stays empty.
    std::vector<std::string> tickerMessages = {"GOOD LUCK", "ALL THE BEST"};
    /// One pass, from just beyond the right edge to just beyond the left.
    float TickerDuration = 3;
    Color fill = Rgb(0, 0.6f);
};

/// A clipping strip across which one of its messages runs at every call, in turn.
///
///     Ticker& ticker = Ticker::Build(content, {.at = {0, -363}, .size = {760, 36}});
///     ticker.ShowTicker();                        // "GOOD LUCK", then "ALL THE BEST", ...
class Ticker : public Component {
public:
    static Ticker& Build(Node& parent, const Place& place, TickerOptions options = {});
    Ticker(Node& strip, TickerOptions options);

    /// Cuts a pass that runs short and starts the next message from the right edge.
    void ShowTicker();

private:
    TickerOptions options;
    Ref<Node> strip;
    Ref<Label> text;
    Tween move;
    int tickerIndex = 0;
};

} // namespace Kit
