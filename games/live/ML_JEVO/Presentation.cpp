/*
 * Adds the room's show components to its layers and stores them in the room, where other code
 * finds them. Components don't know each other directly: the round and history controllers get
 * callbacks that look up their target in the room at the moment of the call. A target may
 * therefore be set after this has run, and until then the call does nothing. Within the function
 * order matters, since the chip manager takes the leaderboard controller and the history
 * controller comes out of the menu controller.
 */
#include "Presentation.h"
#include "AudioManager.h"
#include "BetController.h"
#include "BetTimerController.h"
#include "GameManager.h"
#include "GameUtilities.h"
#include "LeaderboardController.h"
#include "MenuController.h"
#include "OpponentChipManager.h"
#include "ResultPlaneController.h"
#include "RoundController.h"
#include "SmallEffects.h"
#include "UIManager.h"
#include "kit/live_room/Widgets.h"

namespace Platform::Games::ML_JEVO {

/// A line of news that runs across the home screen, and a bonus badge that keeps popping up by the title.
static void BuildHomeEffects(Node& home) {
    // The band clips its content, so the running line shows only inside these 900 by 60 units; a
    // radius of half the height makes the ends round.
    Node& band = Panel(home, "Ticker",
                       {.at = {0, -590},
                        .size = {900, 60},
                        .fill = Rgb(0x1e0b0e, 0.75f),
                        .radius = 30,
                        .border = Rgb(0xf3c24b, 0.6f),
                        .borderWidth = 2,
                        .clips = true});
    Label& line = Text(band, "Line",
                       {.text = "Bonus multipliers drop on every round  •  Small, big, a total or a face: "
                                "the whole room rolls the same three dice  •  Four rooms, from casual to "
                                "high roller",
                        .fontSize = 30,
                        .color = Rgb(0xf3c24b)});
    line.GetNode().Add<Live::TextTicker>(120);
    Picture(home, "BonusPop", {.at = {400, 790}, .size = {120, 120}, .sprite = "home-bonus"})
        .GetNode()
        .Add<ImagePopupTween>();
}

// The layers used here must be set beforehand. The callbacks keep a reference to `room`, so it has
// to outlive the controllers that hold them.
void BuildPresentation(Node& root, Room& room, const Layers& layers) {
    BuildHomeEffects(*layers.homeScreen);
    room.audioManager = root.Add<AudioManager>();
    RoundController& round = layers.diceBox->Add<RoundController>(*layers.diceBox, *layers.resultPanel);
    room.roundController = round;
    round.disableBetting = [&room] {
        // The check happens on each call, not while wiring, so a bet controller created later is
        // still reached.
        if (room.betController) room.betController->DisableBetting();
    };
    round.clearAllWinHighlights = [&room] {
        if (room.betController) room.betController->ClearAllWinHighlights();
    };
    round.updateBettingTimer = [&room](int seconds) {
        if (room.betTimerController) room.betTimerController->UpdateBettingTimer(seconds);
    };
    // Turns the end of betting and the server's time into the time remaining, then takes the same
    // path to the timer as the callback above.
    round.updateBettingTimerFromServer = [&room](std::int64_t bettingEndTime, std::int64_t serverTime) {
        if (room.betTimerController)
            room.betTimerController->UpdateBettingTimer(
                GameUtilities::CalculateTimeRemaining(bettingEndTime, serverTime));
    };

    // The statistics button of the interface sits at the strip's right end.
    const Vec2 plane = layers.resultPlane->Size();
    Node& strip = Panel(*layers.resultPlane, "Strip",
                        {.size = plane,
                         .fill = Rgb(0x1e0b0e, 0.8f),
                         .radius = 18,
                         .border = Assets::GetColor("accent"),
                         .borderWidth = 2,
                         .clips = true});
    // The second argument follows the strip's width: a plane 900 wide gives 90. Both sizes are
    // read once, here.
    room.resultPlaneController = strip.Add<ResultPlaneController>(strip, plane.x / 10);

    // On the root, so that its loops run on while both boards are hidden.
    room.leaderboardController = root.Add<LeaderboardController>(*layers.richestBoard, *layers.winnersBoard);
    // The controller is initialized before the chip manager below receives it.
    room.leaderboardController->Initialize();

    // Other players' chips appear at the dealer, under the dice box, and leave to the player count of the top bar.
    Node& dealer = Group(*layers.opponentChips, "DealerArea", {.at = {0, 330}, .size = {160, 60}});
    // Unlike the dealer area, this one belongs to the top bar and not to the layer the chips fly
    // in, so its position has to be converted for a flight.
    Node& playerCount = Group(*layers.topBar, "PlayerCountArea", {.at = {400, -22}, .size = {120, 80}});
    room.opponentChipManager = root.Add<OpponentChipManager>(*layers.opponentChips, dealer, playerCount);
    room.opponentChipManager->leaderboardController = room.leaderboardController;

    room.menuController = layers.menus->Add<MenuController>(*layers.menus);
    room.historyController = room.menuController->History();
    // Returns false both when there is no game manager yet and when the request itself reports
    // failure, so the caller can't tell these apart.
    room.historyController->requestHistory = [&room](int page) {
        return room.gameManager && room.gameManager->RequestHistory(page);
    };
    room.historyController->showErrorPopup = [&room](const std::string& message, const std::string& title) {
        // Without a UI manager the message is dropped, not kept for later.
        if (room.uiManager) room.uiManager->ShowErrorPopup(message, title, ErrorButton::Close);
    };
}

} // namespace Platform::Games::ML_JEVO
