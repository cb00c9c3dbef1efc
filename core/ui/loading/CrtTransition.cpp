/*
 * Covers the screen with two black halves that grow from the top and bottom edges to meet in the
 * middle, and opens it the same way back. Begin has to come first: it activates the layer and sets
 * the open pose from which SwitchOff animates. SwitchOff leaves the halves closed and the line
 * shrunk, which is the pose that SwitchOn starts from. One tween handle is shared, and Begin,
 * SwitchOn and End kill whatever still runs on it.
 */
#include "core/ui/loading/CrtTransition.h"

namespace Platform::Core {

CrtTransition& CrtTransition::Build(Node& parent) {
    Node& layer = Group(parent, "CrtLayer");
    layer.SetActive(false);
    CrtTransition& crt = layer.Add<CrtTransition>();
    // The pivots sit on the outer edges, so scaling Y from 0 to 1 grows each half towards the
    // middle.
    crt.top = Panel(layer, "Black", {.anchor = {{0, 0.5f}, {1, 1}, {0.5f, 1}}, .fill = Color::Black});
    crt.bottom = Panel(layer, "BlackBottom", {.anchor = {{0, 0}, {1, 0.5f}, {0.5f, 0}}, .fill = Color::Black});
    // They overlap a little, so that no seam shows between them.
    for (Node* shutter : {crt.top.Get(), crt.bottom.Get()}) shutter->SetSizeDelta({4, 4});
    crt.line = Group(layer, "CrtLine", {.anchor = Anchor::Across, .size = {0, 8}})
                   .Add<Image>(Shape{.radius = Shape::round, .shadow = {Rgb(0x9be7ff), 36}});
    return crt;
}

void CrtTransition::Begin() {
    running.Kill();
    GetNode().SetActive(true);
    top->SetScale({1, 0});
    bottom->SetScale({1, 0});
    line->GetNode().SetScale(1);
    line->SetAlpha(0);
}

Tween CrtTransition::SwitchOff() {
    return running = Tweens::Sequence(this)
                         .Append(Tweens::Fade(*line, 1, 0.3f).SetEase(Ease::InCubic))
                         .Join(Tweens::ScaleY(*top, 1, 0.3f).SetEase(Ease::InCubic))
                         .Join(Tweens::ScaleY(*bottom, 1, 0.3f).SetEase(Ease::InCubic))
                         .Append(Tweens::ScaleX(line->GetNode(), 0.005f, 0.15f).SetEase(Ease::InCubic))
                         .Join(Tweens::Fade(*line, 0, 0.15f).SetEase(Ease::InQuad))
                         .SetRealTime();
}

Tween CrtTransition::SwitchOn() {
    if (!GetNode().IsActiveSelf()) return {};
    running.Kill();
    return running = Tweens::Sequence(this)
                         .Append(Tweens::ScaleX(line->GetNode(), 1, 0.2f).SetEase(Ease::OutCubic))
                         .Join(Tweens::Fade(*line, 1, 0.12f).SetEase(Ease::OutQuad))
                         .Append(Tweens::Fade(*line, 0, 0.3f))
                         .Join(Tweens::ScaleY(*top, 0, 0.3f).SetEase(Ease::OutCubic))
                         .Join(Tweens::ScaleY(*bottom, 0, 0.3f).SetEase(Ease::OutCubic))
                         .SetRealTime()
                         .OnComplete([this] { GetNode().SetActive(false); });
}

void CrtTransition::End() {
    running.Kill();
    GetNode().SetActive(false);
}

} // namespace Platform::Core
