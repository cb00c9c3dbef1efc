#pragma once

#include "kit/Kit.h"

namespace Kit::CardGamble {

/// The strip of the suits that a gamble drew last, one picture a place. Suits are named as the game's server names
/// them, in any case, and drawn in the game's own order of `suits`, whose pictures are `faces`.
///
///     strip = SuitStrip(places, {"HEARTS", "DIAMONDS", "CLUBS", "SPADES"}, marks, SuitStrip::NewestLast);
///     strip.PushIndex(strip.IndexOf(card.suit));
class SuitStrip {
public:
    enum Order {
        /// The strip fills from its first place, and then moves along, the oldest dropping off the front.
        NewestLast,
        /// The newest goes in front, the oldest dropping off the back.
        NewestFirst,
    };

    SuitStrip() = default;
    /// `shown`: the suits that it starts with, by their index; places beyond them are hidden.
    SuitStrip(std::vector<Ref<Image>> places, std::vector<std::string_view> suits, std::vector<Sprite> faces,
              Order order, std::vector<int> shown = {});

    /// The suit's index in `suits`, or -1.
    int IndexOf(std::string_view suit) const;
    /// A suit by its index; -1 shows no picture in its place.
    void PushIndex(int suit);

private:
    void AssignUpperSprites();

    std::vector<Ref<Image>> places;
    std::vector<std::string_view> suits;
    std::vector<Sprite> faces;
    Order order = NewestLast;
    /// The suits shown, by index, in the order of the places.
    std::vector<int> m_Sprite_Indices;
};

} // namespace Kit::CardGamble
