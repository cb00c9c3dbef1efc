/*
 * Builds the two popups of the betting strip: one lists the stakes the server offers, the other
 * the lengths of an auto-play run. Neither changes the model. A choice goes out as an event, the
 * controller accepts or refuses it, and the stakes are marked from its answer, OnBetAccepted. The
 * stake buttons are made anew at each init, whereas the round counts are fixed and built once.
 */
#include "BetPopups.h"

namespace Platform::Games::KN_MUVO {
namespace {

constexpr Vec2 choiceSize{210, 96};

// The click handler keeps its own copies of `game` and `popup`, since it runs long after the
// constructor that called this has returned.
void OpenOnClick(Button& opener, const Game& game, const Popup& popup) {
    opener.onClick.Add(popup.panel, [game, popup, pressed = Ref(opener)] {
        Punch(pressed->GetNode());
        game.audio->PlayButtonClick();
        popup.Show();
    });
}

} // namespace

// `game` is declared before `popup` in the class, so it is already filled when Card is given it;
// swapping the two fields would break this.
BetPopup::BetPopup(Node& layer, Game given, Button& button)
    : game(std::move(given)), popup(Popup::Card(layer, game, "BetPopup", "Choose Your Bet", {1000, 440})),
      opener(button) {
    betButtonsContainer =
        ScrollList(*popup.box, "Bets",
                   {.at = {0, -50}, .size = {930, 250}, .padding = {8, 8}, .cell = choiceSize, .lines = 4})
            .Content();
    OpenOnClick(button, game, popup);
    game.events->OnGameInitialized.Add(this, &BetPopup::CreateDynamicBetButtons);
}

void BetPopup::Update() {
    ShowChosen(*opener, popup.panel->IsActiveSelf());
    // Polled from the model, so buttons built in the middle of a draw are disabled as well. The
    // controller's TakesChanges refuses a bet during a draw in any case.
    for (const Ref<Button>& button : dynamicBetButtons) button->SetInteractable(!game.model->isPlaying);
}

// Runs at each OnGameInitialized. The list is cleared together with the nodes, so that Update does
// not touch buttons of the former set; with no bets the popup stays empty. The new buttons get
// their mark from the OnBetAccepted that the controller raises right after this event.
void BetPopup::CreateDynamicBetButtons() {
    betButtonsContainer->DestroyChildren();
    dynamicBetButtons.clear();
    if (game.model->initData.bets.empty()) return Log::Error("[UIController] No bets available to create buttons");
    for (const double bet : game.model->initData.bets) {
        const Ref<Button> button = ChoiceButton(*betButtonsContainer, "Choice",
                                                {.size = choiceSize, .text = FormatNumber(bet, "F2"), .fontSize = 40});
        button->onClick.Add(this, [this, bet] {
            game.audio->PlayButtonClick();
            game.events->OnBetChanged.Raise(bet);
            // Closing the popup has its own click, as its close button has.
            game.audio->PlayButtonClick();
            popup.Close();
        });
        // Comparing doubles with == works here because the accepted bet is a copy of an entry in
        // the same list. Each button tests itself, so one event both marks the new choice and
        // unmarks the old.
        game.events->OnBetAccepted.Add(button,
                                       [this, button, bet] { ShowChosen(*button, bet == game.model->currentBet); });
        dynamicBetButtons.push_back(button);
    }
    Log::Info("[UIController] Created {} dynamic bet buttons", dynamicBetButtons.size());
}

AutoBetPopup::AutoBetPopup(Node& layer, Game given, Button& button)
    : game(std::move(given)), popup(Popup::Card(layer, game, "AutoBetPopup", "Auto-Play Rounds", {1000, 560})),
      opener(button) {
    Node& grid = Grid(*popup.box, "Rounds", {.at = {0, 20}, .cell = choiceSize, .columns = 4});
    for (const int rounds : {3, 5, 10, 15, 25, 50, 75, 100}) {
        autoRoundButtons[rounds] = ChoiceButton(grid, fmt::format("Rounds{}", rounds),
                                                {.size = choiceSize, .text = std::to_string(rounds), .fontSize = 40});
        autoRoundButtons[rounds]->onClick.Add(this, [this, rounds] {
            selectedAutoRounds = rounds;
            game.audio->PlayButtonClick();
            for (const auto& [count, choice] : autoRoundButtons) ShowChosen(*choice, count == rounds);
        });
    }
    startButton = TextButton(*popup.box, "Start",
                             {.at = {0, -185}, .size = {380, 104}, .text = "START", .style = ButtonStyle::Main()});
    startButton->onClick.Add(this, [this] {
        // Zero means that no count was chosen yet. `starting` keeps a second press, made while the
        // popup is still closing, from launching another run.
        if (selectedAutoRounds < 1) game.events->OnError.Raise(ErrorMessages::AUTOPLAY_NO_ROUNDS);
        else if (!starting) starting = StartRoutine(StartAutoPlay());
    });
    OpenOnClick(button, game, popup);
}

// The order matters: the round total must be in the model before the run begins, and switching
// auto-play on sets the round counter to zero before the first draw counts itself. Play is raised
// last, once the popup has closed, and takes the same path as a press by the player.
Routine AutoBetPopup::StartAutoPlay() {
    game.audio->PlayButtonClick();
    game.events->OnAutoBetRoundsChanged.Raise(selectedAutoRounds);
    game.events->OnAutoPlayToggled.Raise(true);
    co_await popup.Close();
    game.events->OnPlayButtonClicked.Raise();
}

} // namespace Platform::Games::KN_MUVO
