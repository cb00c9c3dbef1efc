#include "AudioManager.h"
#include "BetController.h"
#include "BetLimitManager.h"
#include "BetTimerController.h"
#include "ChipWinAnimationController.h"
#include "GameManager.h"
#include "OpponentChipManager.h"
#include "Presentation.h"
#include "SocketIOManager.h"
#include "Table.h"
#include "UIManager.h"
#include "kit/live_room/FittedOrientation.h"
#include "kit/live_room/Widgets.h"

namespace Platform::Games::ML_JEVO {

// The room is laid out upright, 1080 wide and 1920 high, with its origin at the middle; a wide window shows it in a
// column over the backdrop.

static Node& Layer(Node& parent, std::string name, Vec2 at = {}, Vec2 size = {}) {
    if (size == Vec2{}) return Group(parent, std::move(name));
    return Group(parent, std::move(name), {.at = at, .size = size});
}

static void BuildGameScreenLayers(Layers& layers) {
    Node& screen = *layers.gameScreen;
    layers.richestBoard = Layer(screen, "RichestBoard", {-420, 580}, {230, 460});
    layers.winnersBoard = Layer(screen, "WinnersBoard", {420, 580}, {230, 460});
    layers.diceBox = Layer(screen, "DiceBox", {0, 580}, {580, 460});
    layers.timer = Layer(screen, "Timer", {0, 395}, {460, 96});
    // Over the timer, whose closed bets' banner the result takes the place of while it shows.
    layers.resultPanel = Layer(screen, "ResultPanel", {0, 580}, {580, 460});
    layers.resultPlane = Layer(screen, "ResultPlane", {0, 300}, {1040, 90});
    layers.board = Layer(screen, "Board", {0, -220}, {1040, 920});
    layers.bonusIndicators = Layer(screen, "BonusIndicators", {0, -220}, {1040, 920});
    layers.opponentChips = Layer(screen, "OpponentChips");
    layers.chipFlights = Layer(screen, "ChipFlights");
    layers.controls = Layer(screen, "Controls");
    layers.topBar = Group(screen, "TopBar", {.anchor = Anchor::Top, .size = {1080, 140}});
    layers.sideMenu = Layer(screen, "SideMenu");
}

/// The few calls between the parts that they make through hooks.
static void Connect(Room& room) {
    room.betTimerController->onClockTick.Add(room.betTimerController.Get(), [](bool ticking) {
        AudioManager* audio = AudioManager::Instance();
        if (audio && ticking) audio->StartClockTick();
        else if (audio) audio->StopClockTick();
    });

    const Ref<ChipWinAnimationController> flights = room.chipWinAnimationController;
    room.opponentChipManager->preFlightDelay = [flights] { return flights ? flights->PreFlightDelay() : 0.25f; };
    room.opponentChipManager->dealerToBetFlight = [flights] {
        return flights ? flights->DealerToBetDuration() : 0.65f;
    };
}

/// Every layer of the room, empty, in drawing order.
static Layers BuildLayers(Node& stage) {
    Layers layers;
    layers.stage = stage;
    layers.background = Layer(stage, "Background");
    Picture(*layers.background, "Backdrop", {.anchor = Anchor::Fill, .sprite = "backdrop-portrait", .fit = Fit::Cover});
    // Both screens are 1080 wide and as high as the window: the bars keep to its edges.
    layers.homeScreen = Group(stage, "HomeScreen", {.anchor = Anchor::Upright, .size = {1080, 0}});
    layers.gameScreen = Group(stage, "GameScreen", {.anchor = Anchor::Upright, .size = {1080, 0}});
    BuildGameScreenLayers(layers);
    layers.menus = Layer(stage, "Menus");
    layers.limitPanel = Layer(stage, "LimitPanel");
    layers.loadingScreen = Layer(stage, "LoadingScreen");
    layers.blocker = InputBlocker(stage);
    // Over the blocker, so that a player can always leave.
    layers.popups = Layer(stage, "Popups");
    layers.effects = Group(stage, "Effects", {.anchor = Anchor::Upright, .size = {1080, 0}});
    return layers;
}

void BuildScene(Node& root) {
    Room& room = root.Add<Room>();
    room.socketManager = root.Add<SocketIOManager>(room);
    room.gameManager = root.Add<GameManager>(room);

    const auto& orientation = BuildStage<Live::FittedOrientation>(
        root, OrientationOptions{.supports = Supports::PortraitOnly, .reference = {1080, 1920}});
    Node& stage = orientation.Stage();
    SetTheme(stage, Theme(Assets::GetColor("accent"), Assets::GetColor("dark")));
    Layers& layers = root.Add<LayersHolder>(BuildLayers(stage)).layers;

    room.uiManager = root.Add<UIManager>(room, layers);
    BuildTable(room, layers);
    BuildPresentation(root, room, layers);
    Connect(room);
    room.betLimitManager = root.Add<BetLimitManager>(room, *layers.limitPanel);
    room.betLimitManager->openPanelButton = (*layers.controls)["Limits"].Get<Button>();
    room.socketManager->RaycastBlocker = layers.blocker;
    layers.effects->Add<Live::ClickRippleEffect>();
}

} // namespace Platform::Games::ML_JEVO
