#include "Scene.h"

#include "BallAnimationView.h"
#include "BetPopups.h"
#include "DummyBackendService.h"
#include "GameController.h"
#include "IntroAnimationController.h"
#include "MainMenuController.h"
#include "NumbersGridView.h"
#include "PaytableView.h"
#include "QuickPickView.h"
#include "SocketBackendService.h"
#include "SystemPopups.h"
#include "UIManager.h"
#include "kit/keno/Table.h"
#include "kit/keno/Widgets.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::KN_MUVO {
namespace {

constexpr float boardX = -165;

Session& BuildController(Node& root, const Game& game) {
    if (Settings::Root()["games"]["useDummyBackend"].ToBool() == true) {
        OfflineSession& session = root.Add<OfflineSession>(SocketBackendService::Options());
        root.Add<GameController>(game, session, root.Add<DummyBackendService>(session));
        return session;
    }
    Session& session = root.Add<Session>(SocketBackendService::Options());
    root.Add<GameController>(game, session, root.Add<SocketBackendService>(session, *game.events));
    return session;
}

void BuildPlayArea(Node& play, const Game& game) {
    Node& payTable = Panel(play, "PayTable", {.at = {770, 58}, .size = {300, 690}});
    payTable.Add<PaytableView>(payTable, game);

    // The title, the board, its quick picks and the tray stand a little smaller than the design, so that in a 4:3
    // window they keep clear of its left edge as the pay table keeps clear of the right.
    Node& area = Group(play, "BoardArea", {.at = {boardX, 0}});
    area.SetScale(0.95f);
    Picture(area, "Logo", {.at = {0, 474}, .size = {720, 124}, .sprite = "title"}).GetNode().Add<LogoAnimation>();

    Picture(area, "Frame", {.at = {0, 18}, .sprite = "frame"});
    Node& board = Group(area, "Board", {.at = {0, 18}, .size = {1460, 460}});
    board.Add<NumbersGridView>(board, game);

    Node& quickPick = Panel(area, "QuickPick", {.at = {0, -322}, .size = {1550, 108}});
    quickPick.Add<QuickPickView>(quickPick, game);

    Node& tray = Picture(area, "Tray", {.at = {0, 352}, .sprite = "tray"}).GetNode();
    tray.Add<BallAnimationView>(tray, game);
    Node& intro = Group(tray, "Intro");
    intro.Add<IntroAnimationController>(intro, game);
}

} // namespace

void BuildScene(Node& root) {
    const Game game{root.Add<GameEvents>(), root.Add<GameModel>(), root.Add<AudioManager>()};
    Session& session = BuildController(root, game);
    // Each layout applied is told as a warning, with its size, its orientation and the scaler's match. The first
    // layout, at the start, turns in over the transition as every later one does.
    Node& stage = Keno::BuildTurningStage(
        root, {.appliedLog = "[OrientationChange] Applied {0}x{1}, landscape {2}, match {3:.4f}",
               .animatesFirstLayout = true});
    // The scarab and the amphora stand at the backdrop's edges.
    EdgeScenery::OnStage(stage);
    Node& play = Group(stage, "Table", {.size = {1920, 1080}});
    Node& sheets = Group(stage, "Sheets");
    session.RaycastBlocker = InputBlocker(stage);
    SystemPopups& popups = root.Add<SystemPopups>(Group(stage, "Popups"), game, session);

    BuildPlayArea(play, game);
    UIManager& ui = root.Add<UIManager>(Keno::BottomBar(play, 140), sheets, game);
    root.Add<BetPopup>(sheets, game, *ui.betButton);
    root.Add<AutoBetPopup>(sheets, game, *ui.autoBetButton);
    root.Add<MainMenuController>(sheets, game, RoundButton(play, "Menu", {.at = {800, 476}, .icon = "menu"}));
    RoundButton(play, "Quit", {.at = {892, 476}, .icon = "log-out"}).onClick.Add(&popups, &SystemPopups::OpenQuitPopup);
}

} // namespace Platform::Games::KN_MUVO
