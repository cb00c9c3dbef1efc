/*
 * Builds a bottom bar of readouts and buttons plus a win popup, and ties them to the game's
 * events. Clicks raise events instead of changing state here, and the layout follows when the
 * events come back: a started game brings the drawing layout, an ended one the layout that
 * auto-play calls for. The remaining rounds and the auto-play flag decide between Play and Pause
 * and are set by event handlers. Nodes must be built before the first layout, which uses them
 * without a check.
 */
#include "UIManager.h"

#include "kit/keno/Table.h"
#include "kit/keno/Widgets.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::KN_MUVO {

UIManager::UIManager(Node& bar, Node& popupLayer, Game given) : game(std::move(given)) {
    BuildReadouts(bar);
    BuildButtons(bar);
    BuildWinPopup(popupLayer);
    ShowLayout(false);
    GameEvents& events = *game.events;
    events.OnGameStarted.Add(this, [this] { ShowLayout(true); });
    events.OnGameEnded.Add(this, &UIManager::HandleGameEnded);
    events.OnAutoBetRoundsChanged.Add(this, [this](int rounds) { remainingAutoRounds = rounds; });
    events.OnAutoPlayToggled.Add(this, &UIManager::HandleAutoPlayToggled);
}

void UIManager::BuildReadouts(Node& bar) {
    const auto readout = [&](std::string name, float x, float width, std::string caption, std::string text) {
        return Ref(
            Readout(bar, std::move(name), {.at = {x, 0}, .size = {width, 100}, .caption = caption, .text = text}));
    };
    const Ref<Label> balance = readout("Balance", -780, 300, "BALANCE", "Loading...");
    const Ref<Label> bet = readout("BetAmount", -500, 220, "BET", "Loading...");
    const Ref<Label> win = readout("Win", -240, 260, "WIN", "0.00");
    win->SetGradient(GoldGradient);
    GameEvents& events = *game.events;
    events.OnBalanceUpdated.Add(this, [this, balance](double amount) {
        // While the balance is in doubt the readout is left blank, so no doubtful amount is shown.
        balance->SetText(game.model->isBalanceInDoubt ? "" : FormatNumber(amount, "F2"));
    });
    events.OnBetAccepted.Add(this, [this, bet] { bet->SetText(FormatNumber(game.model->currentBet, "F2")); });
    events.OnWinAmountUpdated.Add(this, [win](double amount) {
        win->SetText(FormatNumber(amount, "F2"));
        // A win of zero is written without a jolt, as when the readout is merely cleared.
        if (amount > 0) Punch(win->GetNode(), 0.3f, 0.5f, 5);
    });
    // Once the game is set up from an init, the readouts are written afresh, the last draw's win with them.
    events.OnGameInitialized.Add(this, [this, win] {
        // The last win is read from the model when the timer fires, not when the event arrives.
        After(this, 0.1, [this, win] { win->SetText(FormatNumber(game.model->lastWinAmount, "F2")); });
    });
}

void UIManager::BuildButtons(Node& bar) {
    // The jolt and the cue come before the action, which may itself hide or swap the pressed
    // button.
    const auto bind = [this](Button& button, std::string cue, std::function<void()> action) {
        button.onClick.Add(this, [this, pressed = Ref(button), cue, action] {
            Punch(pressed->GetNode());
            game.audio->Play(cue);
            action();
        });
    };
    // Both rows of controls stand at this one spot, so ShowLayout must keep exactly one of them
    // active.
    constexpr Vec2 controlsAt{280, 0};
    speedControlContainer = SpeedButtons(bar, game, controlsAt);
    mainControlContainer = Row(bar, "MainControls", {.at = controlsAt});
    const auto control = [&](std::string name, std::string text, std::string icon) -> Button& {
        return ChoiceButton(*mainControlContainer, std::move(name), {.size = {230, 88}, .text = text, .icon = icon});
    };
    clearButton = control("Clear", "CLEAR", "eraser");
    bind(*clearButton, "click", [this] { game.events->OnAllNumbersCleared.Raise(); });
    betButton = control("Bet", "BET", "coins");
    autoBetButton = control("AutoBet", "AUTO", "repeat");

    constexpr Vec2 playAt{800, 36};
    playButton = RoundButton(bar, "Play",
                             {.at = playAt, .size = {190, 190}, .icon = "play-filled", .style = ButtonStyle::Main()});
    // Pause shares Play's place, and ShowLayout shows one of the two. It also writes the round
    // count into this button's label unchecked, so the button must be built with one.
    pauseButton = RoundButton(bar, "Pause",
                              {.at = playAt,
                               .size = {190, 190},
                               .text = " ",
                               .icon = "pause-filled",
                               .style = ButtonStyle::Main(Rgb(0xdc2626)),
                               .fontSize = 44});
    bind(*playButton, "play", [this] { game.events->OnPlayButtonClicked.Raise(); });
    bind(*pauseButton, "click", [this] { game.events->OnAutoPlayToggled.Raise(false); });
}

void UIManager::BuildWinPopup(Node& layer) {
    Popup popup = Popup::Blank(layer, "WinPopup");
    // Auto-play goes on beneath it, so Pause must stay within reach.
    popup.panel->Add<CanvasGroup>().blocksRaycasts = false;
    Keno::CoinShower(*popup.panel);
    // The handler below captures a copy of the popup, so the box has to be set before that.
    popup.box = Group(*popup.panel, "Box");
    CelebrationRays(*popup.box, {.size = 1100, .color = Rgb(0xffc83d), .degreesPerSecond = 0});
    Picture(*popup.box, "Emblem", {.at = {0, 270}, .size = {260, 260}, .sprite = "emblem"});
    Picture(*popup.box, "Title", {.at = {0, 50}, .sprite = "you-win"});
    const Ref<Label> amountText = Title(*popup.box, "Amount", {.at = {0, -150}, .size = {1100, 190}, .fontSize = 160});
    game.events->OnShowWinPopup.Add(this, [this, popup, amountText](double amount) {
        amountText->SetText(FormatNumber(amount, "F2"));
        popup.Show();
        // A second win restarts the two seconds. With wins at 0 s and 1.5 s, the first timer would
        // close the popup at 2 s; cancelled, it leaves the popup up until 3.5 s.
        winPopupTimer.Cancel();
        winPopupTimer = After(this, 2, [popup] { popup.Close(); });
    });
}

/// Paused, the start layout is back while the draw in flight finishes: its picks stay until then, and Clear says so.
void UIManager::Update() { clearButton->SetInteractable(!game.model->isPlaying); }

// The two choices are independent: the argument picks the main or the speed controls, while the
// auto-play flag picks Play or Pause. The round count on Pause is refreshed only here, so a
// changed count shows at the next call.
void UIManager::ShowLayout(bool isDrawing) {
    mainControlContainer->SetActive(!isDrawing);
    speedControlContainer->SetActive(isDrawing);
    playButton->SetInteractable(!isDrawing);
    playButton->GetNode().SetActive(!isAutoPlayMode);
    pauseButton->GetNode().SetActive(isAutoPlayMode);
    pauseButton->label->SetText(isAutoPlayMode ? std::to_string(remainingAutoRounds) : "");
}

void UIManager::HandleGameEnded() {
    // The count drops once per finished game, and only in auto-play. From 3 it goes to 2, 1 and 0,
    // and at 0 auto-play is switched off through the same event that Pause raises.
    if (isAutoPlayMode && --remainingAutoRounds <= 0) game.events->OnAutoPlayToggled.Raise(false);
    ShowLayout(isAutoPlayMode);
}

void UIManager::HandleAutoPlayToggled(bool isEnabled) {
    isAutoPlayMode = isEnabled;
    // Switching on leaves the layout alone until a game starts; switching off brings the start
    // layout back at once.
    if (!isEnabled) ShowLayout(false);
}

} // namespace Platform::Games::KN_MUVO
