#pragma once

#include "Cards.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::ML_PIRO {

inline constexpr Color Gold = Rgb(0xffd76a), Green = Rgb(0x17a04e);

/// Dark glass in a thin gold rim.
Shape Plate(float radius = 22);
/// A hidden sheet with a heading and a button named "Close".
Node& Sheet(Node& parent, std::string name, const std::string& heading, Vec2 size);
Label& Cell(Node& parent, std::string name, Vec2 at, Vec2 size, std::string text = {}, Color color = Color::White);
/// A hidden picture that plays its sequence whenever it is shown.
ImageAnimation& Effect(Node& parent, std::string name, Vec2 at, Vec2 size, std::string_view sequence, float speed);
/// A rank's or a suit's white picture; nothing shows for one that is unknown.
Image& Mark(Node& parent, const std::string& rankOrSuit, Vec2 at, float size, Color color);
/// A small upright card. Its background is the image that is returned.
Image& Card(Node& parent, std::string name, Vec2 at, const StatEntry& card, Color paper, Color ink);
/// A chip with a "Value", at scale 0.
Node& ChipNode(Node& parent, std::string name, const std::string& sprite, std::string text, float size);
void ShrinkAway(const Ref<Node>& chip, float seconds);

/// On the board: 12500 reads "12.5K".
std::string FormatAmount(double amount);
/// In the lists: 1234 reads "1.2K".
std::string FormatListAmount(double amount);
/// Of limits and chip values: 25000 reads "25k" when `shortened`.
std::string FormatLimit(double amount, bool shortened);

} // namespace Platform::Games::ML_PIRO
