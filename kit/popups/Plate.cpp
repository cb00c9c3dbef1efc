/*
 * Builds the gradient looks of feature and celebration plates from the theme's colours, looked up
 * at each call, and draws a celebration card as two panels, the plate first and a translucent dark
 * inlay after it.
 */
#include "kit/popups/Plate.h"

namespace Kit {

PanelOptions FeaturePlateLook(Vec2 size, PlateRim rim) {
    const Color light = rim.color.value_or(Assets::GetColor("accent"));
    return {.size = size,
            .fill = Gradient::Vertical(Assets::GetColor("primary"), Assets::GetColor("dark")),
            .radius = rim.radius,
            .border = light,
            .borderWidth = rim.width,
            .glow = light.WithAlpha(0.5f)};
}

PanelOptions CelebrationPlateLook(Vec2 size, float radius, float rimWidth) {
    const Color light = Assets::GetColor("accent");
    return {.size = size,
            .fill = Gradient::Vertical(Assets::GetColor("primary"), Assets::GetColor("dark")),
            .radius = radius,
            .border = Gradient::Vertical(Lighter(light, 0.5f), light),
            .borderWidth = rimWidth,
            .glow = light.WithAlpha(0.6f)};
}

void CelebrationPlate(Node& card, Vec2 size) {
    const Color light = Assets::GetColor("accent");
    Panel(card, "Plate", CelebrationPlateLook(size));
    // 56 off each dimension leaves 28 on every side: a plate of 600 by 400 gets an inlay of 544 by
    // 344.
    Panel(card, "Inlay",
          {.size = size - Vec2(56),
           .fill = Color::Black.WithAlpha(0.28f),
           .radius = 40,
           .border = light.WithAlpha(0.5f)});
}

} // namespace Kit
