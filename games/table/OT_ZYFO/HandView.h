#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/table/TableWidgets.h"

namespace Platform::Games::OT_ZYFO {

/// "7 / 17" for a soft hand, "BUST 22" for one over 21.
std::string CalculateHandValue(const std::vector<PlayingCard>& cards);

/// The cards of one hand on the table, with its total and the arrow that marks its turn.
class HandView : public Component {
public:
    static HandView& Build(Node& table, std::string name, Vec2 at, float width, Node& deck, GameAudio& audio);
    HandView(Node& node, float width, Node& deck, GameAudio& audio);

    Routine Deal(PlayingCard card);
    Routine DealFaceDown();
    /// Turns the card that came last.
    Routine TurnUp(PlayingCard card);
    /// Takes the first card of a pair that is split.
    void TakeFrom(HandView& pair);
    /// Turns the cards down and sends them away; it takes `clearSeconds`.
    void Discard(const Node& endDeck);
    static constexpr float clearSeconds = 0.8f;

    /// The cards that lie face up.
    std::size_t Count() const { return faces.size(); }
    bool IsEmpty() const { return cards.empty(); }
    void ShowValue(int value);
    void MarkPush() { total.label->SetText("PUSH " + total.label->GetText()); }
    void MarkWin() { total.SetFill(Rgb(0x22b455)); }
    void HideMarks();

    Badge total;
    Ref<Node> pointer, blackjack;

private:
    void Arrange();

    float width;
    Ref<Node> deck, holder, marks;
    Ref<GameAudio> audio;
    std::vector<Ref<CardScript>> cards;
    std::vector<PlayingCard> faces;
};

} // namespace Platform::Games::OT_ZYFO
