/*
 * Runs the red-or-black card gamble that a win can be staked on, in a panel that takes the place
 * of the main game panel. TurnOnGambleButton arms the entry button; from its press on, the
 * CallGamble base drives the round and this class supplies the looks of each stage, from opening
 * through the call and the turning card to the outcome. Both ways of resetting end in HandBack,
 * which undoes what Opening did to the panels and the slot's controls. The entry button and the
 * auto-play control share one place, so one must be hidden whenever the other shows.
 */
#include "GambleController.h"

#include "kit/widgets/TweenUIManager.h"

namespace Platform::Games::SL_JEZU {

GambleController& GambleController::Build(Node& parent, Node& mainPanel, Node& autoPlayRef, Toggle& toggle,
                                          Session& session, AudioController& audio, CardGamble::CallHost host,
                                          GambleHooks hooks) {
    Node& panel = Group(parent, "GamblePanel", {Anchor::Center, {0, 12}, {1260, 660}});
    panel.SetActive(false);
    // The component is added to the parent and only handed the panel, so it is not part of the
    // node that is hidden here and after each gamble.
    return parent.Add<GambleController>(panel, mainPanel, autoPlayRef, toggle, session, audio, std::move(host),
                                        std::move(hooks));
}

// The first gamble of a win waits for "init"; the card turns for 2 s and its face shows as the turn ends, and a lost
// draw closes 2 s later without a request; the take waits for its answer.
GambleController::GambleController(Node& node, Node& mainPanel, Node& autoPlayRef, Toggle& toggle, Session& session,
                                   AudioController& audio, CardGamble::CallHost host, GambleHooks hooks)
    : CallGamble(session, audio, std::move(host),
                 {.awaitsInit = true, .turnSeconds = 2, .collectWithCalls = false, .awaitsCollect = true}),
      m_Main_Game_Panel(mainPanel), m_Gamble_Game_Panel(node), m_AutoPlayRef(autoPlayRef), m_GambleToggle(toggle),
      hooks(std::move(hooks)), m_Card_Sprites(Assets::GetSprites("suit-card")),
      m_Mini_Card_Sprites(Assets::GetSprites("suit-mini")) {
    // A copy of the theme's panel shape, so the new fill stays with this table.
    Shape felt = ThemeOf(node).panel;
    felt.fill = Gradient::Vertical(Rgb(0x0f3a5f), Rgb(0x06182b));
    Node& table = Panel(node, "Table", {.size = {1260, 660}, .style = felt});
    Title(table, "Heading", {.at = {0, 272}, .size = {1000, 80}, .text = "RED OR BLACK", .fontSize = 64});
    m_Status = Text(table, "Status",
                    {.at = {0, 208}, .size = {1000, 50}, .text = "Pick a colour to double your win", .fontSize = 34});
    m_ShowCard = Picture(table, "ShowCard", {.at = {0, 40}, .size = {186, 260}, .sprite = "card/back"});
    // Lies exactly over the face-down card, so the code shows one of the two at a time. The first
    // suit stands in until a draw sets the sprite; at() throws if no suit sprites were loaded.
    m_ResultCard = Picture(table, "ResultCard", {.at = {0, 40}, .size = {186, 260}, .sprite = m_Card_Sprites.at(0)});
    m_RedButton =
        TextButton(table, "Red", {.at = {-400, 40}, .size = {260, 110}, .text = "RED", .color = Rgb(0xd81f2a)});
    m_BlackButton =
        TextButton(table, "Black", {.at = {400, 40}, .size = {260, 110}, .text = "BLACK", .color = Rgb(0x1d2033)});
    Panel(table, "Strip", {.at = {0, -160}, .size = {560, 116}, .fill = Rgb(0x000000, 0.35f), .radius = 20});
    Node& strip = Row(table, "History", {.at = {0, -160}, .size = {540, 100}, .spacing = 18});
    std::vector<Ref<Image>> places;
    std::vector<int> shown;
    for (int index = 0; index < stripLength; ++index) {
        places.emplace_back(Picture(strip, fmt::format("Suit{}", index), {.size = {64, 90}}));
        // Fills the strip before any draw by cycling through the four suits: places 0 to 5 would
        // get 0, 1, 2, 3, 0, 1.
        shown.push_back(index % 4);
    }
    m_Upper_Sprites = CardGamble::SuitStrip(std::move(places), {"DIAMONDS", "HEARTS", "SPADES", "CLUBS"},
                                            m_Mini_Card_Sprites, CardGamble::SuitStrip::NewestFirst, std::move(shown));
    m_TakeButton =
        TextButton(table, "Take", {.at = {0, -270}, .size = {300, 90}, .text = "TAKE WIN", .color = Rgb(0x16a34a)});
    m_InitButton = TextButton(
        *autoPlayRef.Parent(), "Gamble",
        {.at = autoPlayRef.Position(), .size = autoPlayRef.Size(), .text = "GAMBLE", .color = Rgb(0xb91c1c)});
}

void GambleController::Awake() {
    // The strings are the colours that the two buttons call.
    Wire({{m_RedButton, "RED"}, {m_BlackButton, "BLACK"}}, *m_TakeButton);
    m_ShowCard->GetNode().SetActive(true);
    m_ResultCard->GetNode().SetActive(false);
    m_InitButton->GetNode().SetActive(false);
    m_TakeButton->GetNode().SetActive(false);
}

// Only the event and the colour differ between requests; the other fields are sent with the same
// values each time.
Json GambleController::Request(std::string_view event, std::string_view colour) const {
    return {{"betIndex", 0},
            {"Event", std::string(event)},
            {"index", Json::Array()},
            {"option", 0},
            {"cardSelected", std::string(colour)}};
}

void GambleController::TurnOnGambleButton(bool init) {
    if (!m_GambleToggle->IsOn()) {
        m_InitButton->GetNode().SetActive(false);
        m_AutoPlayRef->SetActive(true);
        return;
    }
    // The listener of an earlier call goes first; otherwise one press would start a gamble for
    // each time the button was armed, some with an outdated init.
    m_InitButton->onClick.RemoveAll(this);
    m_InitButton->onClick.Add(this, [this, init] {
        // Locked before the start, so a second press cannot open the same gamble twice.
        m_InitButton->SetInteractable(false);
        StartGamblegame(init);
    });
    m_InitButton->SetInteractable(true);
    m_InitButton->GetNode().SetActive(true);
    m_AutoPlayRef->SetActive(false);
}

void GambleController::Opening(bool /*init*/) {
    m_TakeButton->GetNode().SetActive(true);
    // Visible but locked: there is nothing to take until Won unlocks it.
    m_TakeButton->SetInteractable(false);
    hooks.ShowSlotControls(false, false);
    m_Main_Game_Panel->SetActive(false);
    m_Gamble_Game_Panel->SetActive(true);
    m_Status->SetText("Pick a colour to double your win");
}

void GambleController::Opened() {
    m_ShowCard->GetNode().SetActive(true);
    // The turn tilts this card, so it is set flat again before the next draw.
    m_ShowCard->GetNode().SetTilt({0, 0});
    m_ResultCard->GetNode().SetActive(false);
}

// While a colour is being called, the win can neither be taken nor staked anew.
void GambleController::Calling() {
    m_InitButton->GetNode().SetActive(false);
    m_TakeButton->SetInteractable(false);
}

void GambleController::Turning() {
    audioController->Play("cardTurn");
    // The 2 seconds match turnSeconds given to the base; change both together, or the face shows
    // before or after the turn ends. Without a tween manager the card just stays still.
    if (TweenUIManager* tweens = TweenUIManager::Instance()) tweens->RotateUI(m_ShowCard->GetNode(), "Y", 2, 900);
}

// Returns whether a face was shown. A negative suit means the answer named no usable card; 0 and
// up index the suit sprites.
bool GambleController::ShowGambleUI(int suit, const CardGamble::CalledCard& card) {
    if (suit < 0) {
        Log::Error("Something went wrong!");
        // The card stays face down and the strip as it was, but the slot shows the server's win and balance, so that
        // a lost stake or a won one reads right at once.
        host.Settle(card.winAmount, card.balance.value_or(socketManager->ServerBalance()));
        return false;
    }
    m_ShowCard->GetNode().SetActive(false);
    m_ResultCard->SetSprite(m_Card_Sprites.at(size_t(suit)));
    m_ResultCard->GetNode().SetActive(true);
    return true;
}

void GambleController::ShowOutcome(const CardGamble::CalledCard& card, bool revealed) {
    // With no card revealed, the status line keeps its text.
    if (revealed) m_Status->SetText(card.playerWon ? "You won! Take the win or gamble again" : "No luck this time");
}

void GambleController::Won() {
    m_TakeButton->SetInteractable(true);
    // Passes false because init belongs to the first gamble of a win, and this one continues it.
    TurnOnGambleButton(false);
}

void GambleController::Collecting() {
    audioController->Play("button");
    m_TakeButton->SetInteractable(false);
    m_InitButton->GetNode().SetActive(false);
}

void GambleController::ResetToDefault() {
    // With the gamble closed there is nothing on show to linger over, so the reset happens at
    // once. When open, a reset already waiting is stopped first, so repeated calls restart the 1.5
    // seconds and hand back once.
    if (!IsOpen()) return ResetNow();
    m_ResetToDefault.Stop();
    m_ResetToDefault = StartRoutine(DelayedReset());
}

void GambleController::ResetNow() {
    m_TakeButton->SetInteractable(false);
    HandBack(true);
}

Routine GambleController::DelayedReset() {
    m_TakeButton->SetInteractable(false);
    toggleAllButton(false);
    co_await Wait(1.5f);
    // Cleared only after the wait, so the gamble still counts as running while its result is on
    // show.
    gambling = false;
    m_TakeButton->SetInteractable(true);
    // Unlocked again before the panel is hidden, because toggleAllButton locked the buttons above
    // and the next gamble needs them usable.
    toggleAllButton(true);
    HandBack(false);
}

// The flag is passed on as the second argument of ShowSlotControls: true from the immediate reset,
// false from the delayed one.
void GambleController::HandBack(bool bets) {
    m_InitButton->SetInteractable(true);
    m_InitButton->GetNode().SetActive(false);
    m_TakeButton->GetNode().SetActive(false);
    m_AutoPlayRef->SetActive(true);
    m_Main_Game_Panel->SetActive(true);
    m_Gamble_Game_Panel->SetActive(false);
    hooks.ShowSlotControls(true, bets);
}

} // namespace Platform::Games::SL_JEZU
