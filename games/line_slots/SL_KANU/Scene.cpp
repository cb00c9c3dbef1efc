#include "Scene.h"

#include "ColorAnimation.h"
#include "PrairieSlot.h"
#include "kit/line_slot/AutoSpinManager.h"
#include "kit/line_slot/InitialShuffle.h"
#include "kit/line_slot/LogLines.h"

namespace Platform::Games::SL_KANU {
namespace {

Theme Leather() {
    Theme theme(Rgb(0xd9772b), Rgb(0x3b1d0c));
    theme.panel.radius = 18;
    theme.panel.borderWidth = 5;
    theme.panel.border = Gradient::Vertical(Rgb(0xe9b66f), Rgb(0x8a4d1c));
    theme.roundButton.shape.fill = Gradient::Vertical(Rgb(0x8a4d1c), Rgb(0x3b1d0c));
    theme.roundButton.shape.border = Rgb(0xe9b66f);
    theme.roundButton.shape.borderWidth = 3;
    theme.caption.color = Rgb(0x7fe7dc);
    return theme;
}

/// Each message is logged as it came and as it is read, the server's "ExitUser" too, which closes the link without a
/// word; the link is set up and left step by step.
SessionLog RanchLog() {
    SessionLog log = EchoedLinkLog();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    log.expiredAsDisconnect = true;
    log.receivedAnswer = "{0}";
    log.exitUser = "{0}";
    log.disposeSocket = "";
    log.handOff = handOffLine;
    log.authReceived = handOffRecordLine;
    // A JSON hand-off that does not read is dropped with no word beyond its receipt.
    log.invalidAuth = "";
    log.socketNamespace = "Namespace used :{0}";
    return log;
}

CabinetOptions Ranch() {
    return {.theme = Leather(),
            // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
            // disconnection popup again; focus back looks at nothing.
            // A JSON hand-off without a namespace hands on an empty one, which keeps the namespace in use.
            .session = {.recordLacksNameSpaceAsEmpty = true,
                        .keys = JsonKeys::AnyCase,
                        .entering = Entering::ByGame,
                        .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                        .log = RanchLog()},
            // Each size is logged as it is applied, and then the match and the stage's scale for the window's shape.
            .orientation = {.transitionDuration = TurningOrientation::standard.transitionDuration,
                            .waitForRotation = TurningOrientation::standard.waitForRotation,
                            .applyingLog = "[OrientationChange] ApplyMatch: {0}x{1}",
                            .scaleLog = "[OrientationChange] Match: {0:.4f}, scale: {1}",
                            .animatesFirstLayout = true},
            .tabletScale = 0.9f,
            .cues = {{"boost", {"boost"}, Cue::Kind::Cut, "boost"}},
            // Any other key of the win source plays the spin's clip once.
            .wlOtherwise = "spin/once",
            // A switch turned while the game is away from the window is heard at once, and kept.
            .switchesHeardUnderMute = true,
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true,
            .interface = {.conflicts = PopupConflicts::Strict,
                          // A popup opened again while it shows clicks as its first opening did.
                          .reopeningClicks = true,
                          // The way out logs each press on its way.
                          .logsWayOut = true,
                          .about = "Fifty lines across the open plain, and three wheels of free spins and multipliers.",
                          .freeSpinPopup = {.closeHidesBackdrop = true, .showsNoneAdded = false}}};
}

void BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    // The row under the reels keeps a rim's breadth from their frame and as much again from the window's edge.
    const auto below = [](float x, Vec2 size) { return Place{.at = {x, -464}, .size = size}; };
    cabinet.controls = BuildControls(game, {.balance = below(-560, {320, 90}),
                                            .lineBet = below(-290, {180, 90}),
                                            .totalBet = below(0, {200, 90}),
                                            .win = below(500, {380, 90}),
                                            .spin = {.at = {820, -20}, .size = {220, 220}},
                                            .autoSpin = {.at = {820, -240}, .size = {220, 84}},
                                            .maxBet = below(246, {84, 84}),
                                            .turbo = {.at = {820, 180}, .size = {100, 100}},
                                            // Off the window's edge in a square or an upright window, where the
                                            // stage fills it from side to side.
                                            .freeSpins = {.at = {-814, -20}, .size = {196, 170}},
                                            .plate = PanelSlab(game),
                                            .spinStyle = ButtonStyle::Main(Rgb(0x12a594)),
                                            .holdsForAutoSpin = true});
    cabinet.ui->AddMenu(game, below(-850, {92, 92}), {0, 125});
    cabinet.ui->AddExitButton(game, {.at = {870, 470}, .size = {84, 84}});
}

Node& BuildBoost(const Reels& reels) {
    const Vec2 size{reels.Options().cell.x, reels.GetNode().Size().y};
    Node& boost = Panel(reels.GetNode(), "Boost",
                        {.size = size,
                         .style = Shape{.radius = 14,
                                        .fill = Gradient::Vertical(Color::Clear, Rgb(0xffffff, 0.35f)),
                                        .borderWidth = 8,
                                        .shadow = {Color::White, 44}}});
    boost.Add<ColorAnimation>(Rgb(0xff3d12), Rgb(0xffe066), 0.25f);
    boost.AddChild("Sparks", {.anchor = Anchor::Bottom})
        .Add<Particles>(ParticleOptions{.rate = 50,
                                        .life = 0.9f,
                                        .area = {size.x, 0},
                                        .direction = {85, 95},
                                        .speed = {500, 900},
                                        .size = {16, 40},
                                        .colors = {Rgb(0xffb020), Rgb(0xff6a1a)},
                                        .blend = Blend::Additive});
    return boost;
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, Ranch());
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    Node& game = *cabinet.game;
    cabinet.reels = Reels::Build(game, {.at = {0, 14},
                                        .rows = 4,
                                        .cell = {224, 192},
                                        .symbols = {.speedOf = [](int) { return 15; }, .pulseSeconds = 0.2f},
                                        .motion = {.loopCells = 6, .loopEase = Ease::InOutSine}});
    // The fifth reel opens on pictures drawn from the first thirteen symbols'.
    editorRunOnly(*cabinet.reels, 4, 13);
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels, {.colors = {Rgb(0xffc36b), Rgb(0x5eead4)}},
                                                     {.count = 50, .columns = 2, .size = {44, 48}, .radius = 10});
    AddTitle(game, {0, 474}, {680, 125});
    BuildHud(cabinet);
    Button& skip = TextButton(game, "AnimSkip", {.at = {830, -360}, .size = {200, 76}, .text = "SKIP"});

    PrairieSlot& slot = root.Add<PrairieSlot>(cabinet, BuildBoost(*cabinet.reels), skip);
    cabinet.controls.SlotStart_Button->GetNode().Add<AutoSpinManager>(slot, AutoSpinManager::DuringRound::TakesPress);
    cabinet.AnimateButtons({.relative = true, .releasesWhenNotInteractable = true});
}

} // namespace Platform::Games::SL_KANU
