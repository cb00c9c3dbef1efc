/*
 * Shows a hand of cards from the deal to the discard, with its total and marks. Cards join one
 * list when dealt and a second when turned up, in the same order, so a shorter second list means
 * that the last cards are still face down. The total is worked out from the turned cards alone.
 */
#include "HandView.h"

namespace Platform::Games::OT_ZYFO {

namespace {

constexpr float travelSeconds = 0.3f;

std::string ValueText(int value) { return value > 21 ? fmt::format("BUST {0}", value) : std::to_string(value); }

/// Bobs its node while it is shown.
class ArrowBounce : public Component {
    void Awake() override { initialY = GetNode().Position().y; }
    void OnEnable() override {
        // Killing the bounce leaves the node wherever it was, so each showing starts again from
        // the height stored in Awake.
        GetNode().SetY(initialY);
        bounceTween =
            Tweens::MoveY(GetNode(), initialY + 20, 0.6f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
    }
    void OnDisable() override { bounceTween.Kill(); }

    float initialY = 0;
    Tween bounceTween;
};

} // namespace

// Face cards count 10 and an ace 1, with a second total when an ace can count 11. Ace and 6 give
// "7 / 17", ace and king "21", and ace, 5, 5 give "11 / 21". Ace, 9, 7 give "17", because 27 would
// be bust.
std::string CalculateHandValue(const std::vector<PlayingCard>& cards) {
    int hard = 0;
    bool hasAce = false;
    for (const PlayingCard& card : cards) {
        hard += std::min(card.Number(), 10);
        hasAce = hasAce || card.Number() == 1;
    }
    if (!hasAce || hard > 11) return ValueText(hard);
    return hard == 11 && cards.size() == 2 ? "21" : fmt::format("{0} / {1}", hard, hard + 10);
}

HandView& HandView::Build(Node& table, std::string name, Vec2 at, float width, Node& deck, GameAudio& audio) {
    Node& node = Group(table, std::move(name), {.at = at});
    return node.Add<HandView>(node, width, deck, audio);
}

HandView::HandView(Node& node, float width, Node& deck, GameAudio& audio)
    : width(width), deck(deck), holder(Group(node, "Cards", {})), marks(Group(node, "Marks", {})), audio(audio) {
    total = Badge(*marks, "Total", {-160, 70}, {150, 54});
    pointer = Picture(*marks, "Pointer", {.at = {-160, 128}, .size = {48, 64}, .sprite = "pointer"}).GetNode();
    pointer->Add<ArrowBounce>();
    blackjack = Picture(node, "Blackjack", {.at = {0, -64}, .size = {380, 80}, .sprite = "blackjack"}).GetNode();
    HideMarks();
}

void HandView::HideMarks() {
    total.SetVisible(false);
    total.SetFill(Rgb(0xe07b12));
    pointer->SetActive(false);
    blackjack->SetActive(false);
}

void HandView::ShowValue(int value) { total.label->SetText(ValueText(value)); }

// Every card moves, since the places depend on the count; the marks follow the first card.
void HandView::Arrange() {
    const int count = int(cards.size());
    const auto rest = [&](int index) { return FanPosition(index, count, 84, width); };
    for (int index = 0; index < count; ++index) Tweens::Move(cards[index]->GetNode(), rest(index), travelSeconds);
    Tweens::Move(*marks, rest(0), travelSeconds);
}

Routine HandView::DealFaceDown() {
    CardScript& card = CardScript::Build(*deck);
    card.onTurned.Add(audio, [audio = audio] { audio->Play("flip"); });
    cards.emplace_back(card);
    Node& node = card.GetNode();
    node.SetParent(*holder);
    node.SetScale(0.8f);
    // The card must already be in the list and under the holder, so that it gets its place in the
    // fan and moves in the holder's space.
    Arrange();
    Tweens::Rotate(node, 0, travelSeconds);
    co_await Tweens::Scale(node, 1.0f, travelSeconds);
}

Routine HandView::Deal(PlayingCard card) {
    co_await DealFaceDown();
    co_await TurnUp(card);
}

Routine HandView::TurnUp(PlayingCard card) {
    card = card.Normalized();
    co_await cards.back()->OnFlipMethod(card.Face());
    // The face is recorded after the flip, so the total does not give the card away early.
    faces.push_back(card);
    total.label->SetText(CalculateHandValue(faces));
}

// Takes the first card of a pair, which must be turned up, as `at` throws without a face. Neither
// total is rewritten here.
void HandView::TakeFrom(HandView& pair) {
    cards.push_back(pair.cards.at(0));
    faces.push_back(pair.faces.at(0));
    pair.cards.erase(pair.cards.begin());
    pair.faces.erase(pair.faces.begin());
    cards.back()->GetNode().SetParent(*holder);
    Arrange();
}

void HandView::Discard(const Node& endDeck) {
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // Only cards with a recorded face need turning to their backs.
        if (index < faces.size()) cards[index]->OnFlipMethod(PlayingCard::Back());
        Node& card = cards[index]->GetNode();
        // The pause is the clearing time less the flight, so the cards vanish exactly when
        // `clearSeconds` have passed.
        Tweens::Sequence(card)
            .AppendInterval(clearSeconds - travelSeconds)
            .Append(Tweens::MoveWorld(card, endDeck.WorldPosition(), travelSeconds))
            .Join(Tweens::Scale(card, 0.7f, travelSeconds))
            .Join(Tweens::Rotate(card, endDeck.Rotation(), travelSeconds))
            .Join(Tweens::Fade(card.Require<Image>(), 0, travelSeconds))
            .OnComplete([&card] { card.Destroy(); });
    }
    // The lists are emptied at once and the hand can take new cards, while the old nodes fly on
    // and destroy themselves.
    cards.clear();
    faces.clear();
}

} // namespace Platform::Games::OT_ZYFO
