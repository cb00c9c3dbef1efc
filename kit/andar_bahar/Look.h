#pragma once

// The colours, plates and type that all of the table's screens are made of.

#include "kit/Kit.h"
#include "kit/andar_bahar/Messages.h"

namespace Kit::AndarBahar {

inline constexpr Color AndarColor = Rgb(0x1d6fe0);
inline constexpr Color BaharColor = Rgb(0xd92638);
inline constexpr Color Gold = Rgb(0xfcd27a);
inline constexpr Color Yellow{1, 235.0f / 255, 4.0f / 255, 1};

/// Dark glass with a thin golden rim.
Shape Plate(float radius = 20);
/// A lit surface of that colour.
Shape Lit(Color color, float radius);

/// One bold line that shows whatever a server sent, literally, and always fits its box.
Label& Line(Node& parent, std::string name, const TextOptions& options);

/// The card's picture on the table, and the small one of strips and lists. Empty for what is no card.
Sprite CardSet(const Card& card);
Sprite CardSetHIS(const Card& card);
/// Shows the image with that picture, or hides it when there is none.
void ShowFace(Image& image, const Sprite& face);

inline void Show(const Component& part, bool shown) { part.GetNode().SetActive(shown); }

/// A hidden card over a backdrop of its own, which pops in when `node` is shown.
struct Popup {
    Ref<Node> node, card;
    Ref<Button> close;
};
Popup BuildPopup(Node& parent, std::string name, std::string title, Vec2 size);

} // namespace Kit::AndarBahar
