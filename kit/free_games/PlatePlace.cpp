#include "kit/free_games/PlatePlace.h"

namespace Kit {

Node& PlateInLogoPlace(const Slot::Client& client, const std::string& name, const Slot::LayoutOptions& layout) {
    Slot::LayoutOptions lowered = layout;
    lowered.portraitLogo.at.y -= PlateDrop;
    return Slot::InLogoPlace(client, name, lowered);
}

PanelOptions LogoPlate(Vec2 size, float rimWidth, std::optional<Color> rim) {
    const Color light = rim.value_or(Assets::GetColor("accent"));
    return {.size = size,
            .fill = Gradient::Vertical(Assets::GetColor("primary"), Assets::GetColor("dark")),
            .radius = Shape::round,
            .border = light,
            .borderWidth = rimWidth,
            .glow = light.WithAlpha(0.5f)};
}

} // namespace Kit
