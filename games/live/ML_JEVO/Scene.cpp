#include "Presentation.h"
#include "SocketIOManager.h"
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
    layers.topBar = Layer(screen, "TopBar", {0, 890}, {1080, 140});
    layers.richestBoard = Layer(screen, "RichestBoard", {-420, 560}, {230, 500});
    layers.winnersBoard = Layer(screen, "WinnersBoard", {420, 560}, {230, 500});
    layers.diceBox = Layer(screen, "DiceBox", {0, 580}, {580, 460});
    layers.resultPanel = Layer(screen, "ResultPanel", {0, 580}, {580, 460});
    layers.resultPlane = Layer(screen, "ResultPlane", {0, 300}, {1040, 96});
    layers.board = Layer(screen, "Board", {0, -220}, {1040, 920});
    layers.bonusIndicators = Layer(screen, "BonusIndicators", {0, -220}, {1040, 920});
    layers.opponentChips = Layer(screen, "OpponentChips");
    layers.chipFlights = Layer(screen, "ChipFlights");
    layers.controls = Layer(screen, "Controls", {0, -800}, {1080, 240});
    layers.timer = Layer(screen, "Timer", {0, 380}, {400, 80});
    layers.sideMenu = Layer(screen, "SideMenu");
}

/// Every layer of the room, empty, in drawing order.
static Layers BuildLayers(Node& stage) {
    Layers layers;
    layers.stage = stage;
    layers.background = Layer(stage, "Background");
    Picture(*layers.background, "Backdrop", {.anchor = Anchor::Fill, .sprite = "backdrop-portrait", .fit = Fit::Cover});
    layers.homeScreen = Layer(stage, "HomeScreen");
    layers.gameScreen = Layer(stage, "GameScreen");
    BuildGameScreenLayers(layers);
    layers.gameScreen->SetActive(false);
    layers.menus = Layer(stage, "Menus");
    layers.limitPanel = Layer(stage, "LimitPanel");
    layers.loadingScreen = Layer(stage, "LoadingScreen");
    return layers;
}

void BuildScene(Node& root) {
    Room& room = root.Add<Room>();
    room.socketManager = root.Add<SocketIOManager>(room);

    const auto& orientation =
        BuildStage<Live::FittedOrientation>(root, OrientationOptions{.supports = Supports::PortraitOnly});
    Node& stage = orientation.Stage();
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    Layers layers = BuildLayers(stage);
    BuildPresentation(root, room, layers);

    room.socketManager->RaycastBlocker = InputBlocker(stage);
    layers.popups = Layer(stage, "Popups");
    layers.effects = Layer(stage, "Effects");
    layers.effects->Add<Live::ClickRippleEffect>(Live::RippleOptions{.endSize = 150});
}

} // namespace Platform::Games::ML_JEVO
