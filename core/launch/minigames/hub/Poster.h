#pragma once

#include "core/launch/minigames/Glitter.h"

namespace Platform::Core {

/// A tall card in a colour of its own, for a tier or a game to choose. It glows from behind `lightAt`.
inline Node& Poster(Node& parent, std::string name, Vec2 size, Color color, Vec2 lightAt) {
    Node& poster = Panel(parent, std::move(name),
                         {.size = size,
                          .style = Shape{.radius = 32,
                                         .fill = Gradient::Vertical(Darker(color, 0.2f), Darker(color, 0.82f)),
                                         .borderWidth = 4,
                                         .border = Gradient::Vertical(Lighter(color, 0.6f), Darker(color, 0.3f)),
                                         .shadow = {Color::Black.WithAlpha(0.45f), 20, {0, -8}}}});
    Glitter::Glow(poster, color.WithAlpha(0.7f), {.at = lightAt, .size = {size.x, size.x}});
    return poster;
}

} // namespace Platform::Core
