/*
 * Runs a double-up round against a dealer's card, with the outcome taken from the server's answer.
 * A click on the offer goes through StartGamblegame to InitGamble, a tapped card to
 * OnUserSelectCard and FlipAllCards, and a win then waits for Collect or Double. Ask leaves each
 * answer in GambleData, which the later steps read. Flipped limits a round to one pick, and
 * WasAutoSpinOnBeforeGamble carries auto spin across the gamble. Routines start through Guarded,
 * so a failed round ends in Fail.
 */
#include "GambleController.h"

namespace Platform::Games::SL_WUPE {
namespace {

// One second is also the wait in OnUserSelectCard, so the other cards begin to turn as the picked
// one finishes.
constexpr FlipTiming flip{.seconds = 1, .faceAt = 0.3f, .ease = Ease::OutQuad};

Sprite GetCardForValue(CardGamble::OneDeck& deck, int value) {
    const CardGamble::cardStruct card = deck.Deal(value);
    return CardSet::Face(card.suit, card.value);
}

} // namespace

GambleController::GambleController(Button& offer, Session& session, LineSlot::AudioController& audio, GambleHost host)
    : GambleStartButton(offer), socketManager(session), audioController(audio), host(std::move(host)) {}

GambleController& GambleController::Build(Node& parent, Button& offer, Session& session,
                                          LineSlot::AudioController& audio, GambleHost host) {
    Node& holder = Group(parent, "CardGamble");
    GambleController& gamble = holder.Add<GambleController>(offer, session, audio, std::move(host));
    Node& screen = Group(holder, "GambleGame");
    Backdrop(screen, "Shade");
    gamble.GambleParentUI = screen;

    Node& table = Panel(screen, "Table", {.size = {1320, 720}, .blocksInput = true});
    Title(table, "Heading", {.at = {0, 290}, .size = {1000, 80}, .text = "DOUBLE UP", .fontSize = 60});
    Text(table, "Hint",
         {.at = {0, 225}, .size = {1000, 44}, .text = "Beat the dealer's card to double your win", .fontSize = 30});
    Node& cards = Group(table, "Cards", {Anchor::Center, {0, 20}, {1240, 260}});
    Node& dealer = Group(cards, "Dealer", {Anchor::Center, {-480, 0}, CardScript::size});
    gamble.DealerCard_Script = CardScript::Build(dealer);
    Text(cards, "DealerCaption", {.at = {-480, 140}, .size = {220, 40}, .text = "DEALER", .fontSize = 28});
    Node& row = Group(cards, "Player", {Anchor::Center, {150, 0}, {900, 260}});
    for (int index = 0; index < cardCount; ++index) {
        // Centres the cards on the row: with four, (index - 1.5) * 200 gives x = -300, -100, 100
        // and 300.
        const float x = (float(index) - float(cardCount - 1) / 2) * 200;
        Node& place = Group(row, fmt::format("Card{}", index), {Anchor::Center, {x, 0}, CardScript::size});
        gamble.allcards.emplace_back(CardScript::Build(place));
        gamble.cardButtons.emplace_back(ButtonArea(place, "Pick"));
    }
    Text(cards, "PlayerCaption", {.at = {150, 140}, .size = {500, 40}, .text = "PICK A CARD", .fontSize = 28});
    // The cards stay live: the cover keeps them from taps while a round opens.
    gamble.LoadingScreenUI = LoadingCover::Build(cards, {.place = {Anchor::Center, {0, 0}, {1260, 240}}});
    gamble.GambleWinText = Title(table, "Outcome", {.at = {0, -168}, .size = {900, 120}, .text = "0", .fontSize = 54});
    Node& end = Group(table, "GambleEnd", {Anchor::Center, {0, -290}, {700, 100}});
    gamble.GambleButtonsParent = end;
    gamble.GambleCollectButton = TextButton(end, "Collect", {.at = {-170, 0}, .size = {300, 92}, .text = "COLLECT"});
    gamble.GambleDoubleButton = TextButton(end, "Double", {.at = {170, 0}, .size = {300, 92}, .text = "DOUBLE"});
    gamble.Wire();
    screen.SetActive(false);
    return gamble;
}

void GambleController::Wire() {
    Button& offer = GambleStartButton.GetButton();
    offer.onClick.Clear();
    offer.onClick.Add(this, [this] { StartGamblegame(true); });
    GambleDoubleButton->onClick.Add(this, [this] {
        audioController->PlayButtonAudio();
        GambleDoubleButton->SetInteractable(false);
        OnGambleDoubleReset();
    });
    GambleCollectButton->onClick.Add(this, [this] {
        audioController->PlayButtonAudio();
        GambleCollectButton->SetInteractable(false);
        Guarded(OnGambleCollectReset());
    });
    for (int index = 0; index < cardCount; ++index)
        cardButtons[index]->onClick.Add(this, [this, index] {
            // Flipped goes up with a pick and comes down when a round opens or fails, so further
            // taps in between do nothing.
            if (!Flipped) Guarded(OnUserSelectCard(index));
        });
    GambleDoubleButton->SetInteractable(false);
    GambleCollectButton->SetInteractable(false);
    GambleStartButton.Withdraw();
}

// Hands a RoundFailure from the routine to Fail. A new routine that calls Ask should be started
// this way, or awaited inside one that is.
void GambleController::Guarded(Routine routine) {
    StartRoutine(GuardRound(std::move(routine), [this](const RoundFailure&) { Fail(); }));
}

void GambleController::ToggleGambleButton(bool on) {
    if (on) GambleStartButton.Offer();
    else GambleStartButton.Withdraw();
}

void GambleController::Withdraw() {
    if (IsOpen()) {
        // The routines stop first, so that a request still pending cannot go on to turn cards on
        // the closed table.
        StopAllRoutines();
        shake.Kill();
        GambleParentUI->SetActive(false);
        CoverCards();
        host.updateBalance();
    }
    ToggleGambleButton(false);
}

void GambleController::StartGamblegame(bool init) {
    if (!init) audioController->PlayButtonAudio();
    GambleButtonsParent->SetActive(false);
    GambleDoubleButton->SetInteractable(false);
    GambleCollectButton->SetInteractable(false);
    ToggleGambleButton(false);
    GambleWinText->SetText("0");
    // Only the first round records auto spin. A double comes through here after it was stopped,
    // and reading it again would overwrite the remembered state.
    if (init) {
        WasAutoSpinOnBeforeGamble = host.IsAutoSpin();
        if (WasAutoSpinOnBeforeGamble) host.StopAutoSpin();
    }
    GambleParentUI->SetActive(true);
    Guarded(InitGamble(init));
}

// The bar fills first; only then is the round asked for, and the cover stays until its answer and 1 s more.
Routine GambleController::InitGamble(bool init) {
    LoadingScreenUI->Show();
    Image& bar = LoadingScreenUI->slider();
    float fill = 0;
    bar.SetFillAmount(fill);
    // Adds up frame times to about 0.9 s: at 0.25 s a frame, fill reads 0.25, 0.5, 0.75, 1 and the
    // loop ends after four. The min holds the bar at full when a long frame overshoots.
    while (fill < 0.9f) {
        fill += Clock::DeltaTime();
        bar.SetFillAmount(std::min(fill, 1.0f));
        co_await NextFrame();
    }
    // A double skips this request: its next one is the draw.
    if (init) co_await Ask("init", "gambleInit");
    bar.SetFillAmount(1);
    co_await Wait(1);
    LoadingScreenUI->Hide();
    Flipped = false;
}

// Each answer is the round's from now on: its win, and the balance that it carries.
Routine GambleController::Ask(std::string_view event, std::string id) {
    GambleData = co_await socketManager->Request<Json>("GAMBLE", host.Payload(event), {.ids = {std::move(id)}});
    const Json& payload = GambleData["payload"];
    if (payload.IsObject() && payload["winAmount"].IsNumber()) host.SetWin(payload["winAmount"].AsDouble());
}

// The index is not sent with the draw. Whichever card is tapped turns up the server's player card,
// so the choice decides only where that card appears.
Routine GambleController::OnUserSelectCard(int index) {
    Flipped = true;
    shaken = allcards.at(index)->GetNode();
    // Saved before the shake moves the card, since a killed shake can leave it off its place. Fail
    // restores from the same value.
    shakeRest = shaken->LocalPosition();
    shake = Tweens::ShakePosition(*shaken, {15, 0}, 1, {.vibrato = 30, .randomness = 90, .fadeOut = true})
                .SetLoops(Tween::endless, Loop::Incremental);
    co_await Ask("draw", "gambleDraw");
    const Json& payload = GambleData["payload"];
    // FlipAllCards reads both fields with no check of its own, so they are tested here, before any
    // card turns.
    Expect(payload["playerWon"].IsBool() && payload["winAmount"].IsNumber(), "the draw's outcome");
    ComputeCards();
    shake.Kill();
    shaken->SetLocalPosition(shakeRest);
    SelectedCard = index;
    allcards[index]->OnFlipMethod(PlayerCardSprite, flip);
    co_await WaitRealtime(1);
    FlipAllCards();
}

void GambleController::ComputeCards() {
    const Json& cards = GambleData["payload"]["cards"];
    // One deck deals all four, the server's two cards first. The -1 deals name no card and supply
    // faces for the places the player did not pick.
    CardGamble::OneDeck deck;
    DealerCardSprite = GetCardForValue(deck, CardSet::FromServer(cards["dealerCard"].AsInt()));
    PlayerCardSprite = GetCardForValue(deck, CardSet::FromServer(cards["playerCard"].AsInt()));
    RandomCardSprite1 = GetCardForValue(deck, -1);
    RandomCardSprite2 = GetCardForValue(deck, -1);
}

// Turns the cards that were not picked and the dealer's, then branches on playerWon. A loss closes
// by itself through GambleEnd; a win leaves the table open for Collect or Double.
void GambleController::FlipAllCards() {
    bool first = true;
    for (int index = 0; index < cardCount; ++index) {
        if (index == SelectedCard) continue;
        allcards[index]->OnFlipMethod(first ? RandomCardSprite1 : RandomCardSprite2, flip);
        first = false;
    }
    DealerCard_Script->OnFlipMethod(DealerCardSprite, flip);
    const Json& payload = GambleData["payload"];
    if (!payload["playerWon"].AsBool()) {
        GambleWinText->SetText("YOU LOSE\n0");
        Guarded(GambleEnd(true));
        return;
    }
    GambleWinText->SetText("YOU WIN\n" + FormatNumber(payload["winAmount"].AsDouble(), "F3"));
    GambleDoubleButton->SetInteractable(true);
    GambleCollectButton->SetInteractable(true);
    GambleButtonsParent->SetActive(true);
}

Routine GambleController::GambleEnd(bool lost) {
    if (lost) co_await Wait(2);
    host.updateBalance();
    GambleParentUI->SetActive(false);
    CoverCards();
    if (std::exchange(WasAutoSpinOnBeforeGamble, false)) host.AutoSpin();
}

Routine GambleController::OnGambleCollectReset() {
    co_await Ask("collect", "gambleCollect");
    host.updateBalance();
    // The exchange clears the flag as it reads it, so the same test in GambleEnd finds false and
    // auto spin is resumed once.
    if (std::exchange(WasAutoSpinOnBeforeGamble, false)) host.AutoSpin();
    co_await GambleEnd(false);
}

void GambleController::OnGambleDoubleReset() {
    StartGamblegame(false);
    CoverCards();
    Flipped = false;
}

// Puts the backs on directly, with no flip, and levels any tilt left by a turn. SelectedCard
// returns to -1, which matches no index.
void GambleController::CoverCards() {
    for (const Ref<CardScript>& card : allcards) {
        card->GetNode().Require<Image>().SetSprite(PlayingCard::Back());
        card->GetNode().SetTilt({0, 0});
    }
    DealerCard_Script->GetNode().Require<Image>().SetSprite(PlayingCard::Back());
    DealerCard_Script->GetNode().SetTilt({0, 0});
    SelectedCard = -1;
}

// An answer that cannot be used closes the table where it stands; the slot shows the server's last balance.
void GambleController::Fail() {
    StopAllRoutines();
    shake.Kill();
    // The ref is empty when the failure came before any pick, as with a failed init.
    if (shaken) shaken->SetLocalPosition(shakeRest);
    GambleParentUI->SetActive(false);
    CoverCards();
    Flipped = false;
    host.updateBalance();
    if (std::exchange(WasAutoSpinOnBeforeGamble, false)) host.AutoSpin();
}

} // namespace Platform::Games::SL_WUPE
