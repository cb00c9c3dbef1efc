/*
 * Builds a table with one dealer card and a row of cards to pick from, and runs its reveal.
 * `BuildTable` comes first, as the other methods index the lists it fills. `ReadDraw` then takes
 * the outcome and prepares the faces, `FlipMyObject` turns the picked card, and after a delay
 * `FlipAllCard` turns the rest and calls `ShowOutcome`. The flags `once`, `revealed` and
 * `dealerTurned` keep a card from turning twice, until `CoverCards` resets them for the next deal.
 */
#include "kit/card_gamble/DealerTable.h"

namespace Kit::CardGamble {

void DealerTable::BuildTable(Node& screen, const DealerTableLook& look) {
    gamble_game = screen;
    flip = look.flip;
    // Over the cabinet's usual reel window it hides the whole frame, 1292 x 738.
    Node& table = Panel(screen, "Table", {.at = look.at, .size = {1320, 744}, .blocksInput = true});
    Title(table, "Heading", {.at = {0, 290}, .size = {1000, 80}, .text = look.heading, .fontSize = 60});
    Text(table, "Hint", {.at = {0, 225}, .size = {1000, 44}, .text = look.hint, .fontSize = 30});

    Node& cards = Group(table, "Cards", {Anchor::Center, {0, 20}, {1240, 260}});
    Node& dealer = Group(cards, "Dealer", {Anchor::Center, {-480, 0}, CardScript::size});
    DealerCard_Script = CardScript::Build(dealer);
    Text(cards, "DealerCaption", {.at = {-480, 140}, .size = {220, 40}, .text = "DEALER", .fontSize = 28});
    Node& row = Group(cards, "Player", {Anchor::Center, {150, 0}, {900, 260}});
    for (int index = 0; index < look.cards; ++index) {
        // Centres the row on its group, 200 apart: three cards stand at -200, 0 and 200, four at
        // -300, -100, 100 and 300.
        const float x = (float(index) - float(look.cards - 1) / 2) * 200;
        Node& place = Group(row, fmt::format("Card{}", index), {Anchor::Center, {x, 0}, CardScript::size});
        // Rings the card the player picked from its turn until the table is dealt again, so that the outcome
        // reads against it once the others have turned too.
        const Color gold = Rgb(0xffd54a);
        Node& chosen = Panel(place, "Chosen",
                             {.size = CardScript::size + Vec2(20),
                              .fill = gold.WithAlpha(0.18f),
                              .radius = 18,
                              .border = gold,
                              .borderWidth = 6,
                              .glow = Rgb(0xffb400)});
        chosen.SetActive(false);
        // These three lists grow together, so one index names a card, its mark and its button
        // everywhere below.
        pickMarks.emplace_back(chosen);
        allcards.emplace_back(CardScript::Build(place));
        cardButtons.emplace_back(ButtonArea(place, "Pick"));
    }
    Text(cards, "PlayerCaption", {.at = {150, 140}, .size = {500, 40}, .text = "PICK A CARD", .fontSize = 28});
    once.assign(look.cards, false);
    // One slot more than the row has cards: the last holds the dealer's turn.
    turns.resize(look.cards + 1);

    // Over the cards, until the server has opened the round.
    loadingScreen = LoadingCover::Build(cards, {.place = {Anchor::Center, {0, 0}, {1260, 240}}});

    winamount = Title(table, "Outcome", {.at = {0, -168}, .size = {900, 120}, .text = "0", .fontSize = 54});

    // Collect and double, laid over the offer button's row.
    Node& end = Group(table, "GambleEnd", {Anchor::Center, {0, -290}, {700, 100}});
    GambleEnd_Object = end;
    m_Collect_Button = TextButton(end, "Collect", {.at = {-170, 0}, .size = {300, 92}, .text = "COLLECT"});
    m_Double_Button = TextButton(end, "Double", {.at = {170, 0}, .size = {300, 92}, .text = "DOUBLE"});
}

// Each of the four is drawn on its own.
void DealerTable::ComputeCards(int dealerValue, int playerValue) {
    dealerCard = ChoseARandomeCard(CardSet::FromServer(dealerValue));
    playerCard = ChoseARandomeCard(CardSet::FromServer(playerValue));
    spare1Card = ChoseARandomeCard(-1);
    spare2Card = ChoseARandomeCard(-1);
    // The names don't rank the cards: `highcard_Sprite` is the dealer's face and `lowcard_Sprite`
    // the player's, whoever wins.
    highcard_Sprite = CardSet::Face(dealerCard.suit, dealerCard.value);
    lowcard_Sprite = CardSet::Face(playerCard.suit, playerCard.value);
    spare1card_Sprite = CardSet::Face(spare1Card.suit, spare1Card.value);
    spare2card_Sprite = CardSet::Face(spare2Card.suit, spare2Card.value);
}

Sprite DealerTable::SpareFace(int spare) const { return spare == 0 ? spare1card_Sprite : spare2card_Sprite; }

// A negative index means the dealer's card. The tween is kept in its slot so that `CoverCards` can
// kill it midway.
void DealerTable::Turn(int index, Sprite face, const FlipTiming& timing) {
    const int slot = index < 0 ? int(allcards.size()) : index;
    turns[slot] = (index < 0 ? *DealerCard_Script : *allcards.at(index)).OnFlipMethod(std::move(face), timing);
}

void DealerTable::CoverCards() {
    // A card still turning never takes the face it was turning to.
    for (Tween& turn : turns) turn.Kill();
    for (int index = 0; index < int(allcards.size()); ++index) {
        allcards[index]->GetNode().Require<Image>().SetSprite(PlayingCard::Back());
        // A turn killed midway can leave the card tilted, so it is laid flat again.
        allcards[index]->GetNode().SetTilt({0, 0});
        pickMarks[index]->SetActive(false);
        cardButtons[index]->SetInteractable(true);
        once[index] = false;
    }
    DealerCard_Script->GetNode().Require<Image>().SetSprite(PlayingCard::Back());
    DealerCard_Script->GetNode().SetTilt({0, 0});
    // With this and `revealed` cleared, the next pick counts as the first again and the dealer's
    // card can turn once more.
    dealerTurned = false;
    revealed = false;
}

void DealerTable::AllCardToggle(bool isOn) {
    // Turned cards are switched along with the others; `FlipMyObject` still ignores them, because
    // it checks `once` itself.
    for (const Ref<Button>& button : cardButtons) button->SetInteractable(isOn);
}

void DealerTable::ReadDraw(const Json& answer) {
    const Json& payload = answer["payload"];
    // The outcome is checked before a member is written; the card values below are not part of
    // this check.
    Expect(payload["playerWon"].IsBool() && payload["winAmount"].IsNumber(), "the draw's outcome");
    playerWon = payload["playerWon"].AsBool();
    gambleWin = payload["winAmount"].AsDouble();
    ComputeCards(payload["cards"]["dealerCard"].AsInt(), payload["cards"]["playerCard"].AsInt());
}

void DealerTable::ShakeAbout(int index, float degrees, bool again) {
    // Only one card is tracked as shaking, so the previous one is put back first. That also
    // empties `shakeRest`, which marks this shake as a rotation.
    StopShake();
    shaking = allcards.at(index)->GetNode();
    shakeTween = Tweens::ShakeRotation(*shaking, degrees, 999, {.vibrato = 20, .randomness = 90, .fadeOut = true})
                     .SetEase(Ease::Linear);
    if (again) shakeTween = shakeTween.SetLoops(Tween::endless, Loop::Restart);
}

void DealerTable::ShakeSideways(int index) {
    StopShake();
    shaking = allcards.at(index)->GetNode();
    // Noted before the tween moves the card, since `StopShake` needs the place to return it to.
    shakeRest = shaking->LocalPosition();
    shakeTween = Tweens::ShakePosition(*shaking, {15, 0}, 1,
                                       {.vibrato = 30, .randomness = 90, .fadeOut = true, .snapping = true})
                     .SetLoops(Tween::endless, Loop::Incremental);
}

void DealerTable::StopShake() {
    shakeTween.Kill();
    // A stored rest position means the shake was sideways and the place is restored; without one
    // the rotation goes back to 0. Both are then forgotten, so a repeated call moves nothing.
    if (shaking && shakeRest) shaking->SetLocalPosition(*shakeRest);
    else if (shaking) shaking->SetRotation(0);
    shaking = {};
    shakeRest.reset();
}

void DealerTable::FlipMyObject(int index, Sprite face) {
    // Does nothing for a card already turned in this deal or while `gambleStart` is off.
    if (once.at(index) || !gambleStart) return;
    once[index] = true;
    cardButtons[index]->SetInteractable(false);
    Turn(index, std::move(face), flip);
    // The first card to turn in a draw is the one picked.
    if (revealed) return;
    pickMarks[index]->SetActive(true);
    // The other cards follow after `flip.faceAt`, counted in real time rather than game time.
    After(this, flip.faceAt, [this] { FlipAllCard(); }, TimeBase::Real);
}

void DealerTable::FlipAllCard() {
    // `revealed` is set before the loop, so the `FlipMyObject` calls below return early: they
    // neither mark a card as picked nor schedule another reveal.
    if (std::exchange(revealed, true) || !gambleStart) return;
    int spare = 0;
    for (int index = 0; index < int(allcards.size()); ++index) {
        if (once[index]) continue;
        // Spare faces go out from the row's start, skipping turned cards: if the middle of three
        // was picked, card 0 gets spare 0 and card 2 gets spare 1.
        FlipMyObject(index, SpareFace(spare++));
    }
    if (!std::exchange(dealerTurned, true)) Turn(-1, highcard_Sprite, flip);
    // Called as the last turns start, without waiting for them to finish.
    ShowOutcome();
}

} // namespace Kit::CardGamble
