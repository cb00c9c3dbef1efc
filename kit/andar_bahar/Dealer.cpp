/*
 * Plays each dealt card on the cloth and keeps a strip of the earlier cards for either side. Deal
 * updates the count at once and queues the card; a single routine empties the queue at a fixed
 * pace, while a separate delayed routine per deal refreshes the strips. To clear the table, call
 * StopDealing before ResetCardHistory, or a strip update still waiting would fill the strips
 * again.
 */
#include "kit/andar_bahar/Dealer.h"

namespace Kit::AndarBahar {
namespace {

constexpr int stripColumns = 13;
constexpr Vec2 stripCard{60, 84};

// The fill is clear, so only the border and the shadow show and whatever lies beneath stays
// visible.
Shape Glow(Color color, float radius) {
    return {.radius = radius,
            .fill = Color::Clear,
            .borderWidth = 5,
            .border = Lighter(color, 0.6f),
            .shadow = {color, 26}};
}

void BuildSpot(Node& cloth, float x, const char* caption, Color color) {
    Shape shape = Plate(16);
    shape.fill = color.WithAlpha(0.22f);
    Node& spot = Panel(cloth, "Spot", {.at = {x, 0}, .size = AnimationCall::cardSize + 16.0f, .style = shape});
    Line(spot, "Caption", {.size = {130, 40}, .text = caption, .fontSize = 26, .color = Gold.WithAlpha(0.7f)});
}

} // namespace

Dealer::Dealer(Node& layer, BetBoard& board, AudioManager& audio) {
    Node& cloth = layer.AddChild("Cloth", {.at = {0, 302}});
    BuildSpot(cloth, 0, "MIDDLE", Color::Black);
    andarSide = BuildSide(layer, cloth, board.Side(true).GetNode(), true);
    baharSide = BuildSide(layer, cloth, board.Side(false).GetNode(), false);
    CardCount_Text = Title(layer, "CardCount", {.at = {0, 484}, .size = {170, 92}, .fontSize = 36});
    animHand = cloth.Add<AnimationCall>(cloth, audio);
    // The cloth had to exist before the sides were built, so it is raised afterwards to draw over
    // the strips and the count.
    cloth.SetAsLastSibling();
    ResetCardHistory();
}

Dealer::Side Dealer::BuildSide(Node& layer, Node& cloth, Node& tile, bool andar) {
    const float direction = andar ? -1 : 1;
    const Color color = andar ? AndarColor : BaharColor;
    const float x = direction * AnimationCall::sideX;
    BuildSpot(cloth, x, andar ? "ANDAR" : "BAHAR", color);
    Side side;
    side.HighLight = Panel(cloth, andar ? "AndarHighLight" : "BaharHighLight",
                           {.at = {x, 0}, .size = AnimationCall::cardSize + 18.0f, .style = Glow(color, 16)});
    // Built on the betting tile, not on the cloth, so that one mark lights both the card's place
    // and the bet.
    side.BtnHighLight = Panel(tile, "SideHighLight", {.anchor = Anchor::Fill, .style = Glow(color, 18)});

    Node& strip = Panel(layer, andar ? "AndarStrip" : "BaharStrip",
                        {.at = {direction * 498, 302}, .size = {384, 190}, .fill = Rgb(0, 0.2f), .radius = 16});
    for (int index = 0; index < stripColumns * 2; ++index) {
        // Two rows of 13: index 0 lies at -156, 45 and index 13 at -156, -45. Cards 60 wide at a
        // pitch of 26 overlap, each covering part of the one before.
        const Vec2 at{(index % stripColumns - 6) * 26, index < stripColumns ? 45 : -45};
        side.strip.emplace_back(Picture(strip, "Card", {.at = at, .size = stripCard}));
    }
    side.outline =
        Panel(strip, "Outline", {.size = stripCard + 4.0f, .fill = Color::Clear, .radius = 7, .border = Yellow});
    return side;
}

void Dealer::Deal(const Root& cardDelt) {
    CardCount_Text->SetText(fmt::format("{}\nCards", cardDelt.cardsDealt));
    if (cardDelt.middleCard) animHand->ShowMiddle(CardSet(*cardDelt.middleCard));
    cardAnimQueue.push_back({cardDelt.side == "andar", cardDelt.cardsDealt, CardSet(cardDelt.card)});
    // One routine at a time; a second would deal cards without the gap between them.
    if (!cardAnimRoutine) cardAnimRoutine = StartRoutine(DrainCardAnimQueue());
    StartRoutine(SetHistory(cardDelt.andarCards, cardDelt.baharCards));
}

Routine Dealer::DrainCardAnimQueue() {
    while (!cardAnimQueue.empty()) {
        // Copied, because pop_front destroys the element.
        const QueuedCard card = cardAnimQueue.front();
        cardAnimQueue.pop_front();
        // The first two cards are marked a second late, later ones at once. If three are queued
        // together, the second cancels the first's mark at 0.35 seconds, and the third cancels the
        // second's at 0.7.
        if (card.cardCount >= 3) MarkSide(card.isAndar);
        else {
            pendingMark.Stop();
            pendingMark = StartRoutine(delayedactive(card.isAndar));
        }
        animHand->DealSide(card.isAndar, card.cardSprite);
        co_await Wait(0.35);
    }
}

Routine Dealer::delayedactive(bool andar) {
    co_await Wait(1);
    // Must stay last: MarkSide stops pendingMark, which is this very routine.
    MarkSide(andar);
}

void Dealer::MarkSide(std::optional<bool> andar) {
    // The side of the newest card holds: a first card's late mark never overrules a later card or a cleared table.
    pendingMark.Stop();
    // An empty optional equals neither true nor false, so it puts out both sides.
    for (const Ref<Node>& mark : {andarSide.HighLight, andarSide.BtnHighLight}) mark->SetActive(andar == true);
    for (const Ref<Node>& mark : {baharSide.HighLight, baharSide.BtnHighLight}) mark->SetActive(andar == false);
}

// Takes the cards by value, as the routine goes on after the caller's message may be gone.
Routine Dealer::SetHistory(std::vector<Card> andarCards, std::vector<Card> baharCards) {
    co_await Wait(0.5);
    // The newest card of each side is the one that lies beside the middle card.
    if (!andarCards.empty()) andarCards.pop_back();
    if (!baharCards.empty()) baharCards.pop_back();
    PopulateCardList(andarSide, andarCards);
    PopulateCardList(baharSide, baharCards);
}

void Dealer::PopulateCardList(const Side& side, std::span<const Card> cards) {
    // A strip holds 26 cards; any beyond that are not drawn.
    const std::size_t count = std::min(cards.size(), side.strip.size());
    for (std::size_t index = 0; index < side.strip.size(); ++index)
        ShowFace(*side.strip[index], index < count ? CardSetHIS(cards[index]) : Sprite());
    side.outline->SetActive(count > 0);
    // With 14 cards the outline moves to picture 13, the first of the lower row.
    if (count > 0) side.outline->SetPosition(side.strip[count - 1]->GetNode().Position());
}

void Dealer::StopDealing() {
    // Emptied as well, or the cards left over would be played with the next deal.
    cardAnimQueue.clear();
    StopAllRoutines();
}

void Dealer::ResetCardHistory() {
    PopulateCardList(andarSide, {});
    PopulateCardList(baharSide, {});
    MarkSide({});
}

} // namespace Kit::AndarBahar
