/*
 * Builds a rounded, clipping strip with a single label, then reuses that label for every message:
 * ShowTicker swaps the text and slides it from right to left.
 */
#include "Ticker.h"

namespace Platform::Games::SL_MIRU {

Ticker& Ticker::Build(Node& parent, const Place& place) {
    Node& strip = Panel(parent, "Ticker",
                        {.anchor = place.anchor,
                         .at = place.at,
                         .size = place.size,
                         .fill = Rgb(0x1c0630, 0.75f),
                         .radius = place.size.y / 2,
                         .clips = true});
    return strip.Add<Ticker>(strip);
}

Ticker::Ticker(Node& node) : strip(node) {
    text = Title(node, "Message", {.size = {520, node.Size().y - 6}, .fontSize = node.Size().y * 0.7f});
    text->SetText(std::string(tickerMessages.front()));
}

void Ticker::ShowTicker() {
    move.Kill();
    text->SetText(std::string(tickerMessages.at(std::size_t(tickerIndex))));
    // The index moves on after its use, so the first pass shows message 0 again, then 1, then 0.
    tickerIndex = (tickerIndex + 1) % int(tickerMessages.size());
    // Half of both widths hides the label fully at either end: 600 and 520 give 560.
    const float edge = strip->Size().x / 2 + text->GetNode().Size().x / 2;
    text->GetNode().SetActive(true);
    text->GetNode().SetPosition({edge, 0});
    move = Tweens::MoveX(text->GetNode(), -edge, TickerDuration).SetEase(Ease::Linear);
}

} // namespace Platform::Games::SL_MIRU
