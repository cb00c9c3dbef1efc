/*
 * Puts together a feature's plates, its main button and the free games' counter from the palette's
 * colours and the text widgets. The counter is built hidden and handed back as references to its
 * nodes. `Show` only rewrites the two numbers, so the root has to be made active separately.
 */
#include "kit/presenter_slot/Screens.h"

namespace Kit::Presenter {

Node& Card(Node& parent, const std::string& name, Vec2 size) {
    return Card(parent, name, size, Assets::GetColor("accent"));
}

// The plate is a child of the node returned, so what a caller adds to that node becomes the
// plate's sibling.
Node& Card(Node& parent, const std::string& name, Vec2 size, Color border) {
    Node& card = parent.AddChild(name);
    Panel(card, "Plate",
          {.size = size,
           .fill = Gradient::Vertical(Assets::GetColor("primary"), Assets::GetColor("dark")),
           .radius = 56,
           .border = Gradient::Vertical(Lighter(border, 0.5f), border),
           .borderWidth = 10,
           .glow = border.WithAlpha(0.55f)});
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

GameCounter BuildGameCounter(const Slot::Client& client, const std::string& name, const std::string& caption) {
    const Slot::LayoutOptions layout;
    GameCounter counter;
    // In the logo's place; upright, a little lower, since the plate is taller than the logo and would reach the line
    // count at the top of a short upright window.
    Pose portrait = layout.portraitLogo;
    portrait.at.y -= 24;
    // Hung on the logo's parent, so that the logo's poses mean the same place for it.
    Node& root = client.layout->Arrange(client.logo->Parent()->AddChild(name), layout.landscapeLogo, portrait);
    Panel(root, "Plate",
          {.size = {760, 150},
           .fill = Assets::GetColor("dark"),
           .radius = 48,
           .border = Assets::GetColor("accent"),
           .borderWidth = 6});
    Title(root, "Caption", {.at = {-170, 0}, .size = {360, 80}, .text = caption, .fontSize = 56});
    // Both numbers keep to the slash, however many digits they have.
    counter.left = SpriteDigits(
        Title(root, "Count", {.at = {95, 0}, .size = {170, 110}, .fontSize = 96, .align = Align::Right}), "digits");
    Title(root, "Of", {.at = {186, 0}, .size = {50, 100}, .text = "/", .fontSize = 80, .color = Color::White});
    counter.won = SpriteDigits(
        Title(root, "Total", {.at = {288, 0}, .size = {160, 110}, .fontSize = 96, .align = Align::Left}), "digits");
    root.SetActive(false);
    counter.root = root;
    return counter;
}

// The games left stay between none and those won: 3 played of 10 gives 7 and 10, 12 of 10 gives 0
// and 10, and a total of -1 gives 0 and 0. Without the floor on the total the bounds could cross,
// which `std::clamp` does not allow.
void GameCounter::Show(int played, int total) const {
    const int won = std::max(total, 0);
    left.SetText(std::to_string(std::clamp(won - played, 0, won)));
    this->won.SetText(std::to_string(won));
}

} // namespace Kit::Presenter
