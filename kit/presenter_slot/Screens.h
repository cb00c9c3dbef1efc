#pragma once

#include "kit/slot_client/Client.h"
#include "kit/widgets/SpriteDigits.h"

namespace Kit::Presenter {

/// A plate in the palette, with a glowing border in the accent or the colour given, for the cards and popups of the
/// features.
Node& Card(Node& parent, const std::string& name, Vec2 size);
Node& Card(Node& parent, const std::string& name, Vec2 size, Color border);
/// The features' main button: Start, Take, Collect.
Button& MainButton(Node& parent, const std::string& name, Vec2 at, const std::string& text);

/// The free games' counter in the logo's place: the caption, the games left and those won, "7 / 10". Hidden at first.
struct GameCounter {
    void Show(int played, int total) const;

    Ref<Node> root;
    SpriteDigits left, won;
};
GameCounter BuildGameCounter(const Slot::Client& client, const std::string& name, const std::string& caption);

} // namespace Kit::Presenter
