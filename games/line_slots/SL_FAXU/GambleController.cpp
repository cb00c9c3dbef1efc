/*
 * Lets the player stake the last win on a colour or a suit, on a table that covers the slot. Build
 * lays out the table and gathers the pick buttons, and Wire ties each button to the call at the
 * same index in `picks`. CallGamble runs the draws and works through the overrides here to show
 * the card, the outcome and the pays. `lastwin`, kept up to date from the server's messages, is
 * both the stake sent with a request and the base of the pays shown at the opening.
 */
#include "GambleController.h"

#include <charconv>

namespace Platform::Games::SL_FAXU {

GambleController::GambleController(Button& offer, Session& session, AudioController& audio, CardGamble::CallHost host,
                                   Payload payload)
    : CallGamble(session, audio, std::move(host), {.strictDraw = true, .covers = true, .lostCollects = true}),
      doubleButton(offer), payload(std::move(payload)), slotAudio(audio) {}

GambleController& GambleController::Build(Node& parent, Button& offer, Session& session, AudioController& audio,
                                          CardGamble::CallHost host, Payload payload) {
    // The component sits on this holder and not on the screen inside it, so hiding the screen
    // between gambles leaves the controller's own node active.
    Node& holder = Group(parent, "ColourGamble");
    GambleController& gamble = holder.Add<GambleController>(offer, session, audio, std::move(host), std::move(payload));
    // Over the whole slot, the offer button included.
    Node& screen = Group(holder, "GambleGame");
    Backdrop(screen, "Shade");
    gamble.gamble_game = screen;

    // Wide enough to lie over the offer button beside the reels.
    Node& table = Panel(screen, "Table", {.size = {1800, 800}, .blocksInput = true});
    Title(table, "Heading", {.at = {0, 325}, .size = {1000, 80}, .text = "RED, BLACK OR SUIT", .fontSize = 58});
    Text(table, "Hint",
         {.at = {0, 262},
          .size = {1100, 44},
          .text = "A colour doubles the win, a suit makes it four times as much",
          .fontSize = 30});

    // The group's size and the card's scale use the same factor of 1.3, so they have to change
    // together.
    Node& card = Group(table, "Dealer", {Anchor::Center, {0, 40}, CardScript::size * 1.3f});
    gamble.DealerCard_Script = CardScript::Build(card);
    gamble.DealerCard_Script->GetNode().SetScale(1.3f);

    const auto pays = [&](std::string name, std::string caption, float x) -> Label& {
        return Readout(table, std::move(name),
                       {.at = {x, 150}, .size = {300, 120}, .caption = std::move(caption), .text = "0"});
    };
    gamble.ColourWin = pays("ColourWin", "COLOUR PAYS", -520);
    gamble.SuitWin = pays("SuitWin", "SUIT PAYS", 520);

    Node& colours = Group(table, "Colours", {Anchor::Center, {-520, -20}, {320, 200}});
    // The order in which buttons are added is their link to `picks`: red, black, then the four
    // suits. Moving one without the other would send the wrong call.
    gamble.pickButtons.emplace_back(
        TextButton(colours, "RedBtn", {.at = {0, 45}, .size = {280, 84}, .text = "RED", .color = Rgb(0xdc2626)}));
    gamble.pickButtons.emplace_back(
        TextButton(colours, "BlackBtn", {.at = {0, -55}, .size = {280, 84}, .text = "BLACK", .color = Rgb(0x27272a)}));
    Node& suits = Group(table, "Suits", {Anchor::Center, {520, -20}, {320, 220}});
    ButtonStyle ivory = ButtonStyle::Solid(Rgb(0xfaf5ea));
    ivory.shape.radius = Shape::round;
    ivory.shape.borderWidth = 4;
    ivory.shape.border = Assets::GetColor("accent");
    // In the order of `picks` after the colours: spades, hearts, diamonds, clubs.
    const std::array<std::pair<const char*, int>, 4> suitButtons{
        {{"SpadeBtn", 3}, {"HeartBtn", 0}, {"DiamondBtn", 1}, {"JackBtn", 2}}};
    // The buttons and the pictures are ordered differently, so each button names its own picture:
    // the first button, spades, shows "mark/3".
    for (int index = 0; index < 4; ++index) {
        const auto [name, mark] = suitButtons[index];
        // Fills a grid of two by two, row by row: index 0 at (-75, 55), 1 at (75, 55), 2 at (-75,
        // -55) and 3 at (75, -55).
        const Vec2 at{index % 2 == 0 ? -75.0f : 75.0f, index < 2 ? 55.0f : -55.0f};
        Button& button = RoundButton(suits, name, {.at = at, .size = {104, 104}, .style = ivory});
        Picture(button.GetNode(), "Suit", {.size = {64, 64}, .sprite = fmt::format("mark/{}", mark)});
        gamble.pickButtons.emplace_back(button);
    }

    gamble.winamount = Title(table, "Outcome", {.at = {0, -170}, .size = {900, 90}, .text = "", .fontSize = 56});
    // On ivory, as the suits to call are, so that the black suits drawn show as well as the red ones.
    Node& strip =
        Panel(table, "History", {.at = {-380, -300}, .size = {460, 100}, .fill = Rgb(0xfaf5ea), .radius = 20});
    Text(table, "HistoryCaption", {.at = {-380, -230}, .size = {460, 36}, .text = "SUITS DRAWN", .fontSize = 24});
    std::vector<Ref<Image>> places;
    // The places stand 84 apart around index 2 at the strip's middle, so index 0 is at -168.
    for (int index = 0; index < historySize; ++index)
        places.emplace_back(
            Picture(strip, fmt::format("Mark{}", index), {.at = {float(index - 2) * 84, 0}, .size = {64, 64}}));
    // The marks, in the order of the pictures "mark/0" to "mark/3".
    gamble.history = CardGamble::SuitStrip(std::move(places), {"HEARTS", "DIAMONDS", "CLUBS", "SPADES"},
                                           Assets::GetSprites("mark"), CardGamble::SuitStrip::NewestLast);
    gamble.m_Collect_Button =
        TextButton(table, "Collect", {.at = {380, -300}, .size = {340, 96}, .text = "COLLECT", .color = Rgb(0x16a34a)});
    // Needs the pick buttons and the collect button made above. The screen is hidden afterwards
    // and shows again in Opening.
    gamble.Wire();
    screen.SetActive(false);
    return gamble;
}

void GambleController::Wire() {
    Button& offer = doubleButton.GetButton();
    // Removes the button's earlier click handlers, so that a press does nothing but open this
    // gamble.
    offer.onClick.Clear();
    offer.onClick.Add(this, [this] { StartGamblegame(true); });
    std::vector<std::pair<Ref<Button>, std::string>> calls;
    // Goes by the length of `picks`, so there must be at least as many pick buttons as calls.
    for (int index = 0; index < int(picks.size()); ++index)
        calls.emplace_back(pickButtons[index], std::string(picks[index]));
    CallGamble::Wire(std::move(calls), *m_Collect_Button);
    // The stake of every gamble request is the last win the server named.
    const auto keep = [this](const Json& message) { lastwin = message["payload"]["winAmount"].AsDouble(lastwin); };
    // Spin results and gamble draws both update the stake, so a won draw raises what the next
    // request sends. The present value is passed as the fallback for a message that holds no
    // number there.
    socketManager->OnMessage<Json>("ResultData", this, keep);
    socketManager->OnMessage<Json>("gambleDraw", this, keep);
    doubleButton.Withdraw();
}

Json GambleController::Request(std::string_view event, std::string_view call) const {
    return payload({.Event = std::string(event), .lastWinning = lastwin, .cardSelected = std::string(call)});
}

// A colour pays double and a suit four times: a stake of 2.5 shows 5 and 10. These are only the
// figures on the table; the amount won comes from the server's card.
void GambleController::ShowPays(double stake) {
    ColourWin->SetText(FormatNumber(stake * 2));
    SuitWin->SetText(FormatNumber(stake * 4));
}

// The opening answer is not awaited: each pick waits for its own draw.
void GambleController::Opening(bool /*init*/) {
    // Uses the last win known at this moment, and the old outcome is cleared before the screen
    // shows.
    ShowPays(lastwin);
    doubleButton.GambleTweeningAnim(false);
    winamount->SetText("");
    gamble_game->SetActive(true);
}

bool GambleController::ShowGambleUI(int suit, const CardGamble::CalledCard& card) {
    FlipMyObject(CardSet(card.suit, IndexOf(card.value)));
    // An unknown suit is logged and nothing more: the flip has already begun, and the draw goes on
    // as usual.
    if (suit < 0) Log::Error("Invalid Suit: {}", card.suit);
    return true;
}

void GambleController::ShowOutcome(const CardGamble::CalledCard& card, bool /*revealed*/) {
    if (card.playerWon) {
        slotAudio->PlayWLAudio("win");
        winamount->SetText("You Won " + FormatNumber(card.winAmount));
        // The win becomes the next stake, so the pays are worked out from it: 10 on red wins 20,
        // and the table then shows 40 and 80. After a loss nothing is left to stake, and both show
        // 0.
        ShowPays(card.winAmount);
    } else {
        ColourWin->SetText("0");
        SuitWin->SetText("0");
        winamount->SetText("You Lose");
    }
}

void GambleController::Cover() { FlipMyObject(PlayingCard::Back()); }

void GambleController::Closing() {
    gamble_game->SetActive(false);
    // The offer ends with the gamble, so the same win can't be opened again from the slot's
    // button.
    doubleButton.Withdraw();
    winamount->SetText("");
}

int GambleController::IndexOf(const std::string& value) {
    // A number shows as itself; the ace, the court cards and any other text show the ten. Only the suit is called.
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, fault] = std::from_chars(value.data(), end, number);
    // The whole text has to be read as a number: "7" gives 7, while "7x", an empty text or a
    // number too large for an int gives 10.
    return !value.empty() && fault == std::errc{} && stop == end ? number : 10;
}

// Face counts from 0, so a value of 7 asks for face 6, and the fallback of 10 for face 9.
Sprite GambleController::CardSet(const std::string& suit, int index) {
    // The faces run from the ace at 1 to the king at 13.
    return Kit::CardSet::Face(suit, index - 1);
}

// Used for faces and for the back alike. The callers here don't wait for the tween, so their next
// steps run while the card is still turning.
Tween GambleController::FlipMyObject(Sprite face) {
    return DealerCard_Script->OnFlipMethod(std::move(face), {.seconds = 1, .faceAt = 0.3f, .ease = Ease::OutQuad});
}

} // namespace Platform::Games::SL_FAXU
