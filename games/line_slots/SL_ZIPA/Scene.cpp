#include "Scene.h"

#include "LagoonSlot.h"
#include "kit/line_slot/LogLines.h"

namespace Platform::Games::SL_ZIPA {
namespace {

constexpr Vec2 reelsAt{-170, 30};
constexpr Vec2 winAt{270, -454};

Theme SeaGlass() {
    Theme theme(Rgb(0x14c8d4), Rgb(0x063a5e));
    theme.panel.radius = 56;
    theme.roundButton.shape.fill = Gradient::Vertical(Rgb(0x2bb3dc, 0.75f), Rgb(0x07456f, 0.85f));
    theme.roundButton.shape.border = Rgb(0xbdf4ff, 0.8f);
    theme.caption.color = Rgb(0x9ff3ff);
    return theme;
}

/// The link logs its hand-off, its set-up and each step out; an init is logged as "init" as it comes and an answer as
/// it is, and each again as it is read. It hears no alert, and tells each socket error first in a line of its own.
SessionLog LagoonLog() {
    SessionLog log = SteppedLinkLog();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    log.expiredAsDisconnect = true;
    log.handOff = handOffLine;
    log.authReceived = handOffRecordLine;
    // A JSON hand-off that does not read is dropped with no word beyond its receipt.
    log.invalidAuth = "";
    log.errorBefore = "Socket Error";
    log.received = "init";
    log.receivedAnswer = "{0}";
    log.alert = "";
    return log;
}

CabinetOptions Aquarium() {
    OrientationOptions orientation = TurningOrientation::standard;
    orientation.supports = Supports::LandscapeOnly;
    orientation.animatesFirstLayout = true;
    return {.theme = SeaGlass(),
            // The open clam stands at the backdrop's left edge, where the line buttons would cover it in a window
            // narrower than this; the reels keep their size in every window.
            .bareBackdrop = "bare-backdrop",
            .sceneryAspect = 2.05f,
            .clearsScenery = std::nullopt,
            // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
            // disconnection popup again, with its click; focus back looks at nothing.
            // A JSON hand-off without a namespace hands on an empty one, which keeps the namespace in use.
            // A namespace of blanks is no empty one: it is taken as it stands.
            .session = {.trimsNameSpace = false,
                        .recordLacksNameSpaceAsEmpty = true,
                        .keys = JsonKeys::AnyCase,
                        .entering = Entering::ByGame,
                        .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                        .log = LagoonLog()},
            .orientation = orientation,
            // Any other key of the win source plays the spin's clip once.
            .wlOtherwise = "spin/once",
            // A switch turned while the game is away from the window is heard at once, and lost on the return.
            .muteRestoresSwitches = true,
            .switchesHeardUnderMute = true,
            // Each focus and pause report of the window sets the silence by its own value: a resume is heard while
            // focus is still away.
            .eachReportSetsMute = true,
            .interface = {.conflicts = PopupConflicts::Strict,
                          // Every popup opened again while it shows clicks as its first opening did.
                          .reopeningClicks = true,
                          // The quit popup's yes says so as the game is left; the exit button, its no and its cross
                          // say nothing.
                          .logsQuitYes = true,
                          .about = "Thirty lines on a sunlit reef, where every win brings a shower of sunken gold.",
                          .winPopup = {.shower = "coin"}}};
}

void BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    const Shape bubble{.radius = Shape::round,
                       .fill = Gradient::Vertical(Rgb(0x06365a, 0.85f), Rgb(0x021a30, 0.9f)),
                       .borderWidth = 2.5f,
                       .border = Rgb(0x7fe9ff, 0.7f)};
    cabinet.controls = BuildControls(game, {.balance = {.at = {-560, winAt.y}, .size = {380, 112}},
                                            .lineBet = {.at = {-170, winAt.y}, .size = {240, 112}},
                                            .totalBet = {.at = {745, 170}, .size = {200, 112}},
                                            .win = {.at = winAt, .size = {480, 112}},
                                            .spin = {.at = {745, -190}, .size = {270, 270}},
                                            .autoSpin = {.at = {830, -430}, .size = {112, 112}},
                                            .maxBet = {.at = {745, 46}, .size = {260, 84}},
                                            .turbo = {.at = {660, -430}, .size = {112, 112}},
                                            .plate = bubble,
                                            .spinStyle = ButtonStyle::Main(Rgb(0xff5e7e))});
    cabinet.ui->AddMenu(game, {.at = {-890, winAt.y}, .size = {92, 92}}, {0, 125});
    // Over the menu's column, as far down from the top as the template's way out.
    cabinet.ui->AddExitButton(game, {.at = {-890, 466}, .size = {84, 84}});
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, Aquarium());
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    Node& game = *cabinet.game;
    game.AddChild("Bubbles", {.at = {0, -760}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("bubble")},
                                        .rate = 2.5f,
                                        .life = 13,
                                        .area = {2400, 0},
                                        .direction = {84, 96},
                                        .speed = {80, 150},
                                        .size = {20, 64},
                                        .prewarm = true});
    cabinet.reels = Reels::Build(game, {.at = reelsAt,
                                        .cell = {228, 250},
                                        .randomSymbols = wild,
                                        .symbols = {.speedOf = [](int) { return 30; }},
                                        .motion = {.loopCells = 7, .landingCells = 1.5f}});
    cabinet.PayCalculator = PayoutCalculation::Build(
        *cabinet.reels, {.colors = {Rgb(0xffe27a)}, .staticColor = Rgb(0xff8ad8)}, {.count = 30, .size = {45, 45}});
    Picture(game, "Title", {.at = {735, 390}, .size = {410, 205}, .sprite = "title"});
    BuildHud(cabinet);

    const CoinAnimator::Path path{reelsAt + Vec2(0, -330), reelsAt + Vec2(0, -30), winAt - Vec2(185, 0)};
    root.Add<LagoonSlot>(cabinet, root.Add<CoinAnimator>(game, path), root.Add<TabbedPaytable>(cabinet));
    cabinet.AnimateButtons({});
}

} // namespace Platform::Games::SL_ZIPA
