/*
 * Turns card names and indices into sprites, and animates a card as it turns over. Names that
 * match no card fall back to the back or to an empty sprite instead of failing. A turn is two
 * things run side by side, a tween for the tilt and a timer for the face, and the tween's
 * callbacks keep the timer from outliving it.
 */
#include "kit/cards/PlayingCard.h"

namespace Kit {

namespace {

constexpr std::array<std::string_view, 13> ranks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

} // namespace

int PlayingCard::Number() const {
    const auto found = std::ranges::find(ranks, rank);
    return found == ranks.end() ? 0 : int(found - ranks.begin()) + 1;
}

Sprite PlayingCard::Face() const {
    if (suit != "clubs" && suit != "spades" && suit != "hearts" && suit != "diamonds") {
        Log::Error("Invalid suit: {}", suit);
        return Back();
    }
    // The rank and the suit's first letter make the name: "10" of "hearts" is "card/10H".
    return Number() > 0 ? Assets::GetSprite("card/" + rank + ToUpper(suit.substr(0, 1))) : Back();
}

Sprite CardSet::Face(std::string_view suit, int value) {
    const std::string name = ToUpper(suit);
    if (name != "HEARTS" && name != "DIAMONDS" && name != "CLUBS" && name != "SPADES") {
        Log::Error("Invalid Suit: {}", suit);
        return {};
    }
    // This also catches the -1 that `FromServer` gives for an unfixed card, before `ranks.at`
    // could throw on it.
    if (value < 0 || value > 12) return PlayingCard::Back();
    return PlayingCard{std::string(ranks.at(value)), ToLower(name)}.Face();
}

CardScript& CardScript::Build(Node& parent) {
    return Picture(parent, "Card", {.size = size, .sprite = PlayingCard::Back()}).GetNode().Add<CardScript>();
}

Node& CardScript::BuildDeck(Node& parent, std::string name, Vec2 at, float degrees) {
    Node& deck = Group(parent, std::move(name), {.at = at});
    deck.SetRotation(degrees);
    for (const float depth : {4.0f, 3.0f, 2.0f, 1.0f, 0.0f})
        Picture(deck, "Back", {.at = Vec2(-4, -3) * depth, .size = size * 0.9f, .sprite = PlayingCard::Back()});
    return deck;
}

Tween CardScript::OnFlipMethod(Sprite face, const FlipTiming& timing) {
    // A new turn takes over from one still under way, whose face never comes.
    flip.Kill();
    Node& card = GetNode();
    card.SetTilt({0, 180});
    const auto changeSprite = [this, face = std::move(face)] {
        GetNode().Require<Image>().SetSprite(face);
        onTurned.Raise();
    };
    const Timer faceChange = After(this, timing.faceAt, changeSprite, TimeBase::Real);
    // Killed, the turn takes its face with it; ended, it shows its face even if that was still to come.
    flip = Tweens::Number(card, 180, 0, timing.seconds, [&card](double turn) { card.SetTilt({0, float(turn)}); })
               .SetEase(timing.ease)
               .SetOwner(this)
               .OnComplete([faceChange, changeSprite] {
                   // The timer is still pending when the turn is completed early or when `faceAt`
                   // lies beyond `seconds`. Once it has fired, the face is on, and a second call
                   // would raise `onTurned` twice.
                   if (!faceChange.IsPending()) return;
                   faceChange.Cancel();
                   changeSprite();
               })
               .OnKill([faceChange] { faceChange.Cancel(); });
    return flip;
}

Vec2 FanPosition(int index, int count, float pitch, float width) {
    if (count < 2) return {0, 0};
    // Five cards at a pitch of 100 in a width of 450 close up to (450 - 150) / 4 = 75, so their
    // centres run from -150 to 150 and their outer edges just meet the width.
    const float step = std::min(pitch, (width - CardScript::size.x) / float(count - 1));
    return {(float(index) - float(count - 1) / 2) * step, 0};
}

} // namespace Kit
