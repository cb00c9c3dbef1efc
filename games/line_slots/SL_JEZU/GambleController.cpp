#include "GambleController.h"

#include "TweenUIManager.h"

namespace Platform::Games::SL_JEZU {

GambleController& GambleController::Build(Node& parent, Node& mainPanel, Node& autoPlayRef, Toggle& toggle,
                                          Session& session, AudioController& audio, GambleHooks hooks) {
    Node& panel = Group(parent, "GamblePanel", {Anchor::Center, {0, 12}, {1260, 660}});
    panel.SetActive(false);
    return parent.Add<GambleController>(panel, mainPanel, autoPlayRef, toggle, session, audio, std::move(hooks));
}

GambleController::GambleController(Node& node, Node& mainPanel, Node& autoPlayRef, Toggle& toggle, Session& session,
                                   AudioController& audio, GambleHooks hooks)
    : m_Main_Game_Panel(mainPanel), m_Gamble_Game_Panel(node), m_AutoPlayRef(autoPlayRef), m_GambleToggle(toggle),
      SocketManager(session), audioController(audio), hooks(std::move(hooks)),
      m_Card_Sprites(Assets::GetSprites("suit-card")), m_Mini_Card_Sprites(Assets::GetSprites("suit-mini")) {
    Shape felt = ThemeOf(node).panel;
    felt.fill = Gradient::Vertical(Rgb(0x0f3a5f), Rgb(0x06182b));
    Node& table = Panel(node, "Table", {.size = {1260, 660}, .style = felt});
    Title(table, "Heading", {.at = {0, 272}, .size = {1000, 80}, .text = "RED OR BLACK", .fontSize = 64});
    m_Status = Text(table, "Status",
                    {.at = {0, 208}, .size = {1000, 50}, .text = "Pick a colour to double your win", .fontSize = 34});
    m_ShowCard = Picture(table, "ShowCard", {.at = {0, 40}, .size = {186, 260}, .sprite = "card/back"});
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
    m_RedButton->onClick.Add(this, [this] {
        Choose("RED");
        audioController->PlayButtonAudio();
    });
    m_BlackButton->onClick.Add(this, [this] {
        Choose("BLACK");
        audioController->PlayButtonAudio();
    });
    m_TakeButton->onClick.Add(this, [this] {
        audioController->PlayButtonAudio();
        m_GetGambleResult = StartRoutine(Guarded(OnCollectButtonClicked()));
    });
    m_ShowCard->GetNode().SetActive(true);
    m_ResultCard->GetNode().SetActive(false);
    m_InitButton->GetNode().SetActive(false);
    m_TakeButton->GetNode().SetActive(false);
}

Json GambleController::Request(std::string_view event, std::string_view colour) const {
    return {{"betIndex", 0},
            {"Event", std::string(event)},
            {"index", Json::Array()},
            {"option", 0},
            {"cardSelected", std::string(colour)}};
}

// An answer that cannot be used closes the gamble; the server's last balance shows, and the win is gone.
Routine GambleController::Guarded(Routine step) {
    return GuardRound(std::move(step), [this](const RoundFailure&) {
        m_Is_Gambling = false;
        ResetNow();
        hooks.UpdateBottomUI(0, SocketManager->ServerBalance());
    });
}

void GambleController::TurnOnGambleButton(bool init) {
    if (!m_GambleToggle->IsOn()) {
        m_InitButton->GetNode().SetActive(false);
        m_AutoPlayRef->SetActive(true);
        return;
    }
    m_InitButton->onClick.RemoveAll(this);
    m_InitButton->onClick.Add(this, [this, init] {
        m_InitButton->SetInteractable(false);
        audioController->PlayButtonAudio();
        m_Opening = StartRoutine(Guarded(StartGamble(init)));
    });
    m_InitButton->SetInteractable(true);
    m_InitButton->GetNode().SetActive(true);
    m_AutoPlayRef->SetActive(false);
}

Routine GambleController::StartGamble(bool init) {
    m_TakeButton->GetNode().SetActive(true);
    m_TakeButton->SetInteractable(false);
    hooks.ShowSlotControls(false, false);
    if (hooks.IsAutoSpin()) hooks.StopAutoSpin();
    m_Is_Gambling = true;
    m_Main_Game_Panel->SetActive(false);
    m_Gamble_Game_Panel->SetActive(true);
    m_RedButton->SetInteractable(false);
    m_BlackButton->SetInteractable(false);
    m_Status->SetText("Pick a colour to double your win");
    if (init) co_await SocketManager->Request<Json>("GAMBLE", Request("init"), {.ids = {"gambleInit"}});
    m_ShowCard->GetNode().SetActive(true);
    m_ShowCard->GetNode().SetTilt({0, 0});
    m_ResultCard->GetNode().SetActive(false);
    m_RedButton->SetInteractable(true);
    m_BlackButton->SetInteractable(true);
}

void GambleController::Choose(std::string colour) {
    m_RedButton->SetInteractable(false);
    m_BlackButton->SetInteractable(false);
    m_InitButton->GetNode().SetActive(false);
    m_TakeButton->SetInteractable(false);
    m_GetGambleResult.Stop();
    m_GetGambleResult = StartRoutine(Guarded(GetGambleResult(std::move(colour))));
}

Routine GambleController::GetGambleResult(std::string colour) {
    const Json answer =
        co_await SocketManager->Request<Json>("GAMBLE", Request("draw", colour), {.ids = {"gambleDraw"}});
    audioController->PlayCardAudio();
    TweenUIManager::RotateUI(m_ShowCard->GetNode(), "Y", 2, 900);
    co_await Wait(2);
    const bool shown = ShowGambleUI(answer);
    if (answer["payload"]["playerWon"].AsBool()) {
        if (shown) m_Status->SetText("You won! Take the win or gamble again");
        m_TakeButton->SetInteractable(true);
        TurnOnGambleButton(false);
    } else {
        if (shown) m_Status->SetText("No luck this time");
        co_await Wait(2);
        m_Is_Gambling = false;
        ResetToDefault();
    }
}

bool GambleController::ShowGambleUI(const Json& answer) {
    const int index = m_Upper_Sprites.IndexOf(answer["payload"]["card"]["suit"].AsString());
    if (index < 0) {
        Log::Error("Something went wrong!");
        return false;
    }
    m_ShowCard->GetNode().SetActive(false);
    m_ResultCard->SetSprite(m_Card_Sprites.at(size_t(index)));
    m_ResultCard->GetNode().SetActive(true);
    m_Upper_Sprites.PushIndex(index);
    const std::optional<double> balance = answer["player"]["balance"].ToDouble();
    hooks.UpdateBottomUI(answer["payload"]["winAmount"].AsDouble(), balance.value_or(SocketManager->ServerBalance()));
    return true;
}

void GambleController::ResetToDefault() {
    if (!m_Is_Gambling) return ResetNow();
    m_ResetToDefault.Stop();
    m_ResetToDefault = StartRoutine(DelayedReset());
}

void GambleController::ResetNow() {
    m_InitButton->SetInteractable(true);
    m_InitButton->GetNode().SetActive(false);
    m_TakeButton->SetInteractable(false);
    m_TakeButton->GetNode().SetActive(false);
    m_AutoPlayRef->SetActive(true);
    m_Main_Game_Panel->SetActive(true);
    m_Gamble_Game_Panel->SetActive(false);
    hooks.ShowSlotControls(true, true);
}

Routine GambleController::DelayedReset() {
    m_TakeButton->SetInteractable(false);
    m_RedButton->SetInteractable(false);
    m_BlackButton->SetInteractable(false);
    co_await Wait(1.5f);
    m_Is_Gambling = false;
    m_InitButton->SetInteractable(true);
    m_TakeButton->SetInteractable(true);
    m_RedButton->SetInteractable(true);
    m_BlackButton->SetInteractable(true);
    m_InitButton->GetNode().SetActive(false);
    m_AutoPlayRef->SetActive(true);
    m_Main_Game_Panel->SetActive(true);
    m_Gamble_Game_Panel->SetActive(false);
    m_TakeButton->GetNode().SetActive(false);
    hooks.ShowSlotControls(true, false);
}

Routine GambleController::OnCollectButtonClicked() {
    m_TakeButton->SetInteractable(false);
    m_InitButton->GetNode().SetActive(false);
    co_await SocketManager->Request<Json>("GAMBLE", Request("collect"), {.ids = {"gambleCollect"}});
    m_Is_Gambling = false;
    ResetNow();
}

} // namespace Platform::Games::SL_JEZU
