/*
 * Runs one message at a time from right to left across a clipped strip. Build makes the strip and
 * puts the component on it; each ShowTicker call then ends the pass under way, takes the next
 * message and starts a single tween, so how often messages run is up to the caller.
 */
#include "kit/widgets/Ticker.h"

namespace Kit {

Ticker& Ticker::Build(Node& parent, const Place& place, TickerOptions options) {
    Node& strip = Panel(parent, "Ticker",
                        {.anchor = place.anchor,
                         .at = place.at,
                         .size = place.size,
                         .fill = options.fill,
                         .radius = place.size.y / 2,
                         .clips = true});
    return strip.Add<Ticker>(strip, std::move(options));
}

Ticker::Ticker(Node& node, TickerOptions tickerOptions) : options(std::move(tickerOptions)), strip(node) {
    text = Title(node, "Message", {.size = {520, node.Size().y - 6}, .fontSize = node.Size().y * 0.7f});
    // The index stays at 0 here, so the first pass runs this same message.
    if (!options.tickerMessages.empty()) text->SetText(options.tickerMessages.front());
}

void Ticker::ShowTicker() {
    if (options.tickerMessages.empty()) return;
    move.Kill();
    text->SetText(options.tickerMessages.at(std::size_t(tickerIndex)));
    // Moves on after the message is taken, and wraps: with two messages the index goes 0, 1, 0.
    tickerIndex = (tickerIndex + 1) % int(options.tickerMessages.size());
    // The message as wide as its own text, so that it comes in at once and has just gone as the pass ends.
    const float width = text->PreferredSize().x;
    text->GetNode().SetSize({width, text->GetNode().Size().y});
    // Distance from the strip's middle at which the text lies wholly outside: a strip of 760 and a
    // text of 200 give 380 + 100 = 480, so the pass runs from 480 to -480.
    const float edge = strip->Size().x / 2 + width / 2;
    text->GetNode().SetActive(true);
    text->GetNode().SetPosition({edge, 0});
    move = Tweens::MoveX(text->GetNode(), -edge, options.TickerDuration).SetEase(Ease::Linear);
}

} // namespace Kit
