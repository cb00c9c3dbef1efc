#include "kit/presenter_slot/Screens.h"

namespace Kit::Presenter {

Node& Card(Node& parent, const std::string& name, Vec2 size) {
    const Color light = Assets::GetColor("accent");
    Node& card = parent.AddChild(name);
    Panel(card, "Plate",
          {.size = size,
           .fill = Gradient::Vertical(Assets::GetColor("primary"), Assets::GetColor("dark")),
           .radius = 56,
           .border = Gradient::Vertical(Lighter(light, 0.5f), light),
           .borderWidth = 10,
           .glow = light.WithAlpha(0.55f)});
    return card;
}

Button& MainButton(Node& parent, const std::string& name, Vec2 at, const std::string& text) {
    return TextButton(parent, name,
                      {.at = at,
                       .size = {380, 120},
                       .text = text,
                       .style = ButtonStyle::Main(Assets::GetColor("button")),
                       .fontSize = 58});
}

} // namespace Kit::Presenter
