/*
 * Keeps the glows in the order of the Add calls, so the reels must be added from column 0 up for
 * Show and Hide to reach the right one.
 */
#include "kit/buffer_reels/ReelGlows.h"

namespace Kit {

Color ReelGlows::HeldColor() { return Assets::GetColor("accent").WithAlpha(0.8f); }

void ReelGlows::Add(Node& slot, const std::string& sprite, Vec2 size) {
    Ref<Node> glow;
    if (!sprite.empty()) {
        glow =
            Picture(slot, "Anticipation", {.size = size, .sprite = sprite, .color = HeldColor(), .fit = Fit::Stretch})
                .GetNode();
        glow->SetActive(false);
    }
    // A reel without a sprite still takes a place, or the later columns would shift.
    glows.push_back(glow);
}

void ReelGlows::Show(int column, Color color) {
    const Ref<Node>& glow = glows.at(column);
    if (!glow) return;
    glow->Require<Image>().SetColor(color);
    glow->SetActive(true);
}

void ReelGlows::Hide(int column) {
    if (const Ref<Node>& glow = glows.at(column)) glow->SetActive(false);
}

void ReelGlows::SetAll(bool on) {
    for (const Ref<Node>& glow : glows)
        if (glow) glow->SetActive(on);
}

} // namespace Kit
