#include "kit/popups/Plate.h"

namespace Kit {

void CelebrationPlate(Node& card, Vec2 size) {
    const Color light = Assets::GetColor("accent");
    Panel(card, "Plate",
          {.size = size,
           .fill = Gradient::Vertical(Assets::GetColor("primary"), Assets::GetColor("dark")),
           .radius = 64,
           .border = Gradient::Vertical(Lighter(light, 0.5f), light),
           .borderWidth = 12,
           .glow = light.WithAlpha(0.6f)});
    Panel(card, "Inlay",
          {.size = size - Vec2(56),
           .fill = Color::Black.WithAlpha(0.28f),
           .radius = 40,
           .border = light.WithAlpha(0.5f)});
}

} // namespace Kit
