#include "Scene.h"

#include "AudioController.h"
#include "GameManager.h"
#include "OCController.h"
#include "ServerAmountFormatter.h"
#include "SlotSymbolInfoController.h"
#include "UIManager.h"
#include "kit/session/HostFocus.h"
#include "kit/slot_client/Client.h"

namespace Platform::Games::SL_VUNO {
namespace {

SessionOptions LinkOptions() {
    SessionOptions options = Slot::StandardSession();
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.trimsNameSpace = false;
    options.checksHandOff = false;
    // Its rounds learn of a balance in doubt from the session itself: every answer that does not read puts it there,
    // and the init's balance ends it before the game's handler runs.
    options.doubt = {.everyUnreadAnswer = true, .initEndsIt = true};
    options.connectTimeout = 3;
    options.entering = Entering::EveryInit;
    // Errors after the start are only logged; one before it, or "Session expired", loses the link.
    options.errors = SocketErrors::Log;
    options.messagelessError = "<null>";
    // A check counts a miss only once the last pong, or the connect, is over 5 s old.
    // The first ping goes out one interval after the connect.
    options.heartbeat = {.interval = 2,
                         .firstPingAfterInterval = true,
                         .countsBeforeInit = true,
                         .warnAtMiss = 1,
                         .lostAtMiss = 5,
                         .steadyAtPong = true,
                         .pongTimeout = 5};
    // The window's focus and pause reach the interface manager too, which logs them and silences or sounds the game as
    // it tells the session.
    options.background = {.source = FocusSource::ApplicationViaGame, .limit = 60, .clock = TimeBase::Real};
    options.exitWait = 0.5;
    options.log.missedPong = "[SocketIO] Waiting for pong {0}/{1}";
    options.log.missedPongAtGiveUp = false;
    options.log.authReceived = "[SocketIO] Auth received";
    options.log.handOff = "[SocketIO] Platform auth received for URL '{0}' and namespace '{1}'.";
    options.log.init = "[SocketIO] Clover Hoard config received: {0}";
    options.log.balanceSync = "";
    options.log.result = "[SocketIO] Result received: {0}";
    options.log.backgroundTimeout = "[SocketIO] Background timeout - closing connection";
    // A sign-in elsewhere is told twice, the second time as a warning; the platform's own link acts on it.
    options.log.anotherDeviceWarning = "[SocketIO] Another device login";
    return options;
}

Slot::InterfaceOptions Look() {
    return {.goodLuckText = "GOOD LUCK !",
            .portraitBetText = "{0}",
            .portraitWinText = "{0}",
            .captionsPortraitStakeAndWin = true,
            .captionsLineCount = true,
            .autoPlayRounds = {10, 50, 100, 200, 500, InfiniteAutoPlayRounds},
            .autoPlayPanelClearsControls = true,
            .holdDuration = 0.75f};
}

} // namespace

void BuildScene(Node& root) {
    Session& session = root.Add<Session>(LinkOptions());
    GameAudio& audio = root.Add<GameAudio>(AudioController::Options());
    OrientationChange& orientation = BuildStage<OrientationChange>(
        root, OrientationOptions{.invalidFormatWarning = "Tovrin: Invalid format received in SwitchDisplay",
                                 // The first layout turns and fits over 0.2 s, as every later one does.
                                 .animatesFirstLayout = true});
    Node& stage = orientation.Stage();
    OCController& layout = stage.Add<OCController>(orientation);
    // The clover and the rainbow stand at the backdrop's edges, only in windows wide enough to show them whole.
    Slot::DressStage(stage, layout, "bare-backdrop");
    Node& board = layout.Arrange(stage.AddChild("SlotHolder"), {.at = {0, 14}}, {.at = {0, -70}, .scale = 0.78f});
    Image& logo = Picture(stage, "Logo", {.size = {760, 140}, .sprite = "title"});
    layout.Arrange(logo.GetNode(), {.at = {0, 478}, .scale = 0.82f, .size = Vec2(760, 140)},
                   {.at = {0, 770}, .size = Vec2(1011, 179)});
    layout.SetGameNameLogo(logo, "title-portrait");
    layout.SetSlotObject(board);
    Picture(board, "Frame", {.size = {1320, 788}, .sprite = "frame"});
    SlotView& reels = StripReels::Build<SlotView>(
        board, audio,
        {.fillerCount = 9,
         .turboStopStagger = 0,
         .wins = {.winSymbolLoopDuration = 3,
                  .formatAmount = [](double amount) { return ServerAmountFormatter::Format(amount); },
                  .amountCell = AmountCell::None,
                  // Only a Queen's line is heard, by the view itself.
                  .phaseOneCue = "",
                  .showsTotal = false}});
    SlotSymbolInfoController& symbolInfo = root.Add<SlotSymbolInfoController>(Group(stage, "SymbolInfo"), reels, audio);

    // The features take the main reels' place, under the controls, so that Start and Take stay in reach.
    // The scatter wheels take their symbols' cells, over the reels.
    Node& scatterLayer = Group(board, "ScatterWheels");
    Node& features = Group(stage, "Features");
    UltraWheelController& ultra = root.Add<UltraWheelController>(features, layout, audio);
    Node& featurePanels = Group(stage, "FeaturePanels");
    SlotSymbolAnimationManager& animations = root.Add<SlotSymbolAnimationManager>(featurePanels, layout);
    ScatterWheelPresentationManager& scatter =
        root.Add<ScatterWheelPresentationManager>(scatterLayer, reels, animations, audio);
    reels.SetAnimationManager(animations);
    reels.SetScatterWheels(scatter);
    ultra.SetAnimationManager(animations);

    const Slot::Hud hud = Slot::BuildHud(stage, layout, Look());
    Node& panels = Group(stage, "Panels");
    // The paytable's and the guide's scroll areas take the design's height of each layout.
    const Slot::InfoPage rules = Slot::BuildInfoPage(panels, "RulesPanel", "PAYTABLE", layout, true);
    const Slot::InfoPage guide = Slot::BuildInfoPage(panels, "GuidePanel", "GUIDE", layout, true);
    Slot::StandardGuide(guide.scroll->Content());

    // The blocker lies over the controls until the game has started; the popups lie over it, so that the player can
    // always leave.
    session.RaycastBlocker = InputBlocker(stage);
    Node& popupHolder = Group(stage, "Popups");
    PopupManager& popups = popupHolder.Add<PopupManager>(popupHolder, featurePanels, layout, audio);

    GameManager& game = root.Add<GameManager>(RoundParts{.socketManager = session,
                                                         .audio = audio,
                                                         .slotView = reels,
                                                         .popupManager = popups,
                                                         .scatterWheels = scatter,
                                                         .ultraWheels = ultra,
                                                         .symbolAnimationManager = animations,
                                                         .symbolInfo = symbolInfo,
                                                         .board = board},
                                              InfoPage(rules.scroll->Content()));
    UIManager& ui = stage.Add<UIManager>(hud, panels, rules, guide, game, layout, orientation);
    FocusThrough(session, ui);
}

} // namespace Platform::Games::SL_VUNO
