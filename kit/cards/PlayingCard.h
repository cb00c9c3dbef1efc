#pragma once

#include "kit/Kit.h"

namespace Kit {

/// A card as servers name it: "A", "2" to "10", "J", "Q" or "K", of "clubs", "spades", "hearts" or "diamonds".
struct PlayingCard {
    std::string rank, suit;

    /// 1 for the ace up to 13 for the king; 0 for a rank that is none.
    int Number() const;
    /// In the case in which names are matched, for a game that takes any.
    PlayingCard Normalized() const { return {ToUpper(rank), ToLower(suit)}; }
    /// From the bundle's deck, "card/AS" and so on. A card that the deck lacks shows its back.
    Sprite Face() const;
    static Sprite Back() { return Assets::GetSprite("card/back"); }
};
RECORD(PlayingCard, rank, suit)

/// The faces of a deck by suit and by the index of their picture: 0 for the ace up to 12 for the king.
struct CardSet {
    /// As games name them, for a suit drawn at random.
    static constexpr std::array<std::string_view, 4> suits{"Diamonds", "Hearts", "Clubs", "Spades"};

    /// `suit` is matched in any case. Another suit logs "Invalid Suit: <suit>" and yields no face, so that a card
    /// turned to it shows empty; an index outside 0 to 12 yields the back.
    static Sprite Face(std::string_view suit, int value);
    /// 0 to 12 from a server's 1 to 13; anything else is -1, for a card that none fixes.
    static int FromServer(int value) { return value >= 1 && value <= 13 ? value - 1 : -1; }
};

struct FlipTiming {
    float seconds = 0.3f;
    /// When the new face is put on.
    float faceAt = 0.1f;
    Ease ease = Ease::OutQuad;
};

/// A card on the table. It starts face down.
class CardScript : public Component {
public:
    static constexpr Vec2 size{150, 210};

    static CardScript& Build(Node& parent);
    /// A pile of cards, face down, to deal from.
    static Node& BuildDeck(Node& parent, std::string name, Vec2 at, float degrees);

    /// Turns the card over to `face`. Killing the turn, or starting another, keeps its face from ever showing.
    Tween OnFlipMethod(Sprite face, const FlipTiming& timing = {});

    /// As the new face appears.
    Event<> onTurned;

private:
    Tween flip;
};

/// The card's rest in a hand of `count` that lies centred on its node, closing up so as to stay within `width`.
Vec2 FanPosition(int index, int count, float pitch, float width);

} // namespace Kit
