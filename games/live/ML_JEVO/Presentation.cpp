#include "Presentation.h"
#include "AudioManager.h"
#include "LeaderboardController.h"
#include "MenuController.h"
#include "OpponentChipManager.h"
#include "ResultPlaneController.h"
#include "RoundController.h"

namespace Platform::Games::ML_JEVO {

void BuildPresentation(Node& root, Room& room, const Layers& layers) {
    room.audioManager = root.Add<AudioManager>();
    room.roundController = layers.diceBox->Add<RoundController>(*layers.diceBox, *layers.resultPanel);

    Node& strip = Panel(*layers.resultPlane, "Strip",
                        {.anchor = Anchor::Fill,
                         .fill = Rgb(0x1e0b0e, 0.8f),
                         .radius = 18,
                         .border = Assets::GetColor("accent"),
                         .borderWidth = 2,
                         .clips = true});
    room.resultPlaneController = strip.Add<ResultPlaneController>(strip, 103);

    // On the root, so that its loops run on while both boards are hidden.
    room.leaderboardController = root.Add<LeaderboardController>(*layers.richestBoard, *layers.winnersBoard);
    room.leaderboardController->Initialize();

    // Other players' chips appear at the dealer, under the dice box, and leave to the player count of the top bar.
    Node& dealer = Group(*layers.opponentChips, "DealerArea", {.at = {0, 330}, .size = {160, 60}});
    Node& playerCount = Group(*layers.topBar, "PlayerCountArea", {.at = {400, -22}, .size = {120, 80}});
    room.opponentChipManager = root.Add<OpponentChipManager>(*layers.opponentChips, dealer, playerCount);
    room.opponentChipManager->leaderboardController = room.leaderboardController;

    room.menuController = layers.menus->Add<MenuController>(*layers.menus);
    room.historyController = room.menuController->History();
}

} // namespace Platform::Games::ML_JEVO
