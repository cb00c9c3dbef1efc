#include "Scene.h"

#include "TraxSlot.h"
#include "kit/line_slot/PaytablePages.h"
#include "kit/line_slot/WinPopupGrowth.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_TRAX {
namespace {

constexpr Vec2 cell{300, 300};
constexpr int purpleRow = 5;

SlotOptions Rules() {
    return {.Lines = 1,
            .hasPayLines = false,
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            .payload = Kit::LineSlot::SpinPayload::Data,
            // The strip turns in silence: the press has its sound, and the landing its stop sound.
            .spinSound = Kit::LineSlot::SpinSound::None,
            .startGap = 0,
            .debitSeconds = 0.8f,
            .debitsAtPress = true,
            // A spin refused for the balance gives the spin button back at once.
            .refusalLock = 0,
            // Ten checks of 0.1 s that the stop button ends; 0.1 s in turbo.
            .hold = {.steps = 10, .step = 0.1f, .hurried = 0.1f, .freeSpinsHurry = false},
            .landsAfterPass = true,
            .stopCue = "spinStop",
            .tiers = {5, 10, 15},
            .pauseAfterWin = 1.2f,
            .pauseAfterLoss = 0.2f};
}

// Midnight, ice blue and the gold of the prizes.
Theme Midnight() {
    return FramedTheme({.accent = Rgb(0xffd54a),
                        .dark = Rgb(0x0a0f2e),
                        .rimTop = Rgb(0xbdf4ff),
                        .rimBottom = Rgb(0x2a6cd6),
                        .roundTop = Rgb(0x3fa0ff),
                        .roundBottom = Rgb(0x123a8c),
                        .titleBottom = Rgb(0x7fe8ff),
                        .caption = Rgb(0xcfe6ff),
                        .panelRadius = 24,
                        .buttonRadius = 24});
}

/// The reconnection popup at the third unanswered ping, the lost link at the fifth; only the host's focus message
/// counts towards the background, on the game's clock. A sign-in elsewhere and the server's notices go unheard.
SessionOptions Link() {
    // Entered by the first init only: a later hand-off links the game again as it stands.
    SessionOptions link{.entering = Entering::ByGame,
                        .exitUser = ExitUser::OrdinaryMessage,
                        .logsNotices = false,
                        .hearsAnotherDevice = false,
                        .heartbeat = {.warnAtMiss = 3, .lostAtMiss = 5},
                        .background = {.source = FocusSource::HostMessage,
                                       .limit = 60,
                                       .clock = TimeBase::Game,
                                       .toldAtEveryCheck = true,
                                       .repeatedLossRestarts = true},
                        .exitWait = 0.5,
                        .exitClock = TimeBase::Game};
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    link.log.expiredAsDisconnect = true;
    link.log.handOff = "ReceiveAuthToken: {0}, namespace: {1}";
    link.log.socketNamespace = "Namespace used :{0}";
    link.log.waitingToClose = "Waiting for socket to close";
    link.log.closed = "Socket Closed";
    // A pushed balance is taken without a word.
    link.log.balanceSync = "";
    return link;
}

std::vector<Cue> Cues() {
    using enum Cue::Kind;
    // Every effect plays on the source of the wins, and cuts the one before.
    return {{"coin", {"coin"}, Cut, "wl"},
            {"spinStop", {"stop"}, Cut, "wl"},
            {"bgChange", {"whoosh"}, Cut, "wl"},
            {"booster", {"fanfare"}, Cut, "wl"},
            {"levelUp", {"reveal"}, Cut, "wl"},
            {"pop", {"pop"}, Cut, "wl"},
            {"freeSpins", {"bonus"}, Cut, "wl"},
            {"bonusMusic", {"bonus-music"}, Music},
            {"freeSpinMusic", {"bonus-music"}, Music}};
}

CabinetOptions TraxCabinet() {
    return {.theme = Midnight(),
            // The crescent moon, the glowing star, the joker and the spinning star stand at the backdrop's edges; the
            // joker prizes and the spin button beside the wheel cover the joker and the star in a window narrower than
            // this.
            .bareBackdrop = "bare-backdrop",
            .sceneryAspect = 2.17f,
            .session = Link(),
            // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
            .orientation = {.transitionDuration = 0.2f, .waitForRotation = 0.2f, .animatesFirstLayout = true},
            .cues = Cues(),
            // A switch turned while the game is away sets only its own sounds, heard at once through the silence,
            // and the return gives every sound back what it had when focus went.
            .muteRestoresSwitches = true,
            .switchesHeardUnderMute = true,
            // A popup that opens by itself opens over whatever is up and puts nothing away.
            .interface = {.conflicts = PopupConflicts::None,
                          // Each switch's knob slides 95 across.
                          .switchTravel = 95,
                          .soundOffHoldsMute = true,
                          .showsAnotherDevice = false,
                          // It jingles as it opens and closes without a click, by its time or by a tap.
                          .winPopup = {.countSeconds = 1.2f,
                                       .closeSeconds = 4.2f,
                                       .timedCloseClicks = false,
                                       .skipClicks = false,
                                       .skipLog = {},
                                       .popsIn = false,
                                       .cue = "coin"}}};
}

Node& Board(Node& parent, std::string name, Place place) {
    return Panel(parent, std::move(name),
                 {.anchor = place.anchor,
                  .at = place.at,
                  .size = place.size,
                  .fill = Gradient::Vertical(Rgb(0x17205a, 0.94f), Rgb(0x070b24, 0.94f)),
                  .radius = 26,
                  .border = Rgb(0x7fe8ff),
                  .borderWidth = 4});
}

Node& Announcement(Node& awards, std::string name, std::string heading, std::string caption, Label*& text) {
    Node& screen = Group(awards, std::move(name));
    Backdrop(screen, "Shade", {.color = Rgb(0x050a1c, 0.65f)});
    Node& card = Board(screen, "Card", {.size = {900, 460}});
    Title(card, "Heading", {.at = {0, 140}, .size = {800, 110}, .text = std::move(heading), .fontSize = 86});
    text = &Title(card, "Amount", {.at = {0, -10}, .size = {700, 150}, .fontSize = 130});
    Text(card, "Caption", {.at = {0, -150}, .size = {760, 50}, .text = std::move(caption), .fontSize = 36});
    screen.GetOrAdd<CanvasGroup>().alpha = 0;
    screen.SetActive(false);
    return screen;
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = TraxCabinet();
    // Each focus and pause report sets the mute by its own value.
    options.eachReportSetsMute = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    // The switches' knobs slide across in a tenth of a second, easing out.
    for (const Ref<Toggle>& each : cabinet.ui->SettingsPopup_Object->GetAllInChildren<Toggle>(Search::All))
        each->slide = Toggle::Slide{.seconds = 0.1f, .ease = Ease::OutQuad};
    // The tier's card grows past its size, throbs down and up until 2 s, settles, and shrinks away at 4 s.
    GrowAsItOpens(*cabinet.ui->winPopup, {.card = {{1.2f, 0.5f, Ease::OutQuad},
                                                   {0.8f, 0.5f, Ease::InQuad},
                                                   {1.2f, 0.5f, Ease::OutQuad},
                                                   {0.8f, 0.5f, Ease::InQuad},
                                                   {1, 0.5f, Ease::OutQuad},
                                                   {1, 1.5f},
                                                   {0, 0.2f, Ease::OutQuad}}});
    Node& game = *cabinet.game;
    BackgroundController& scenery = BackgroundController::Build(game, *cabinet.audio);
    cabinet.reels = Reels::Build(game, {.at = BackgroundController::wheelAt,
                                        .rows = 1,
                                        .reels = 1,
                                        .cell = cell,
                                        // The strip never shows the scatters and the joker, and one picture in
                                        // five on it is the blank.
                                        .randomSymbolsOf = [](int) { return std::pair{1, 9}; },
                                        .blankShare = 0.2f,
                                        .blankId = blank,
                                        .symbols = {.pulseScale = 1.12f, .pulseSeconds = 0.5f},
                                        .motion = {.loopCells = 4,
                                                   .loopSeconds = 0.8f,
                                                   .leadSeconds = 0.8f,
                                                   .leadEase = Ease::InBack,
                                                   .landingCells = 3,
                                                   .landingSeconds = 0.8f,
                                                   .landingEase = Ease::OutBack,
                                                   .landingStrength = 1.8f}});
    AddTitle(game, {-650, 350}, {520, 110}).GetNode().Add<Pulse>().StartPulse(1.03f, 1.4f);

    // The joker prizes and the spin stand in from the window's side, clear of the menu's items on their way up.
    Node& top = Group(game, "TopPayoutUI", {.at = {660, 110}, .size = {320, 420}});
    Text(top, "Caption", {.at = {0, 218}, .size = {320, 36}, .text = "JOKER PRIZES", .fontSize = 30});

    Node& winBackdrop = Panel(game, "WinBG",
                              {.at = BackgroundController::wheelAt + Vec2(0, -230),
                               .size = {440, 110},
                               .fill = Rgb(0x050a1c, 0.9f),
                               .radius = 55,
                               .border = Rgb(0xffd54a)});
    Label& slotWinnings = Title(
        game, "SlotWinnings", {.at = BackgroundController::wheelAt + Vec2(0, -230), .size = {400, 90}, .fontSize = 80});

    Node& freeSpins = Board(game, "FreeSpinsUI", {.at = {-680, 120}, .size = {400, 300}});
    Text(freeSpins, "SpinsCaption", {.at = {0, 105}, .size = {340, 40}, .text = "FREE SPINS", .fontSize = 34});
    Label& spinsLeft = Title(freeSpins, "Count", {.at = {0, 45}, .size = {300, 80}, .fontSize = 76});
    Text(freeSpins, "WinCaption", {.at = {0, -30}, .size = {340, 40}, .text = "TOTAL WIN", .fontSize = 34});
    Label& runTotal = Title(freeSpins, "Total", {.at = {0, -90}, .size = {340, 80}, .fontSize = 66});
    Label& flight = Title(game, "FreeSpinsAdded", {.at = {0, 300}, .size = {300, 140}, .fontSize = 130});
    // The picked slot's copy drops within the wheel's own frame, into the window over the wheel's middle.
    Node& drop = Group(game, "MovementLayer", {.at = BackgroundController::wheelAt});
    Label& movement = Title(drop, "Movement", {.size = {200, 100}, .fontSize = 80});
    movement.GetNode().SetActive(false);
    Image& blast = Picture(drop, "Blast", {.at = {0, 106}, .size = {320, 320}});
    ImageAnimation& blastFrames = ImageAnimation::On(blast, Frames::Named("blast"), false);
    blast.GetNode().SetActive(false);

    Node& purple = Board(game, "TopPurpleUI", {.at = {-680, -170}, .size = {420, 120}});
    std::vector<Ref<Image>> purpleCells;
    for (int index = 0; index < purpleRow; ++index)
        purpleCells.emplace_back(
            Picture(purple, fmt::format("Collect{}", index),
                    {.at = {-160 + float(index) * 80, 0}, .size = {72, 72}, .sprite = SymbolSprite(blank)}));

    // Each half of the banner slides within a holder of its own, so that the two meet side by side at their middles.
    Node& boosterHold = Group(game, "BoosterHold", {.at = {-210, 0}});
    Node& activatedHold = Group(game, "ActivatedHold", {.at = {210, 0}});
    Image& booster =
        Picture(boosterHold, "Booster", {.at = {-2173, 0}, .size = {420, 160}, .sprite = "banner-booster"});
    Image& activated =
        Picture(activatedHold, "Activated", {.at = {2173, 0}, .size = {420, 160}, .sprite = "banner-activated"});
    booster.GetNode().SetActive(false);
    activated.GetNode().SetActive(false);

    BuildPanelControls(cabinet,
                       {.spin = Rgb(0x3fa0ff),
                        // The bet and the auto and turbo buttons stand clear of the wheel's rim.
                        .layout = {.totalBet = ControlLayout::Below(-460, {200, 108}),
                                   .spin = {Anchor::Center, {715, -230}, {220, 220}},
                                   .autoSpin = ControlLayout::Below(440, {210, 92}),
                                   .turbo = ControlLayout::Below(640, {92, 92}),
                                   // The bet is the stake: no line bet beside it.
                                   .showsLineBet = false,
                                   .hidesLocked = true,
                                   // Turbo's picture and motion alone tell whether it is on: it is never greyed.
                                   .tintsTurbo = false},
                        .slabRim = {}});

    // The pays on one page, the scatters' and the joker's words on the other; the arrows turn round past either end.
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .wraps = true});
    Node& awards = cabinet.ui->Awards();
    Label* startCount = nullptr;
    Label* endAmount = nullptr;
    Node& start = Announcement(awards, "FreeSpinStart", "FREE SPINS", "spins of the scatter's colour", startCount);
    Node& end = Announcement(awards, "FreeSpinEnd", "FREE SPINS WIN", "credited to the balance", endAmount);

    TraxParts parts{.scenery = scenery,
                    .paytable = PaytableTexts::Build(pages.Page(0), pages.Page(1), top),
                    .TopPayoutUI = top,
                    .Win_Text_BG = winBackdrop,
                    .SlotWinnings_Text = slotWinnings,
                    .BoosterImage = booster.GetNode(),
                    .ActivatedImage = activated.GetNode(),
                    .FreeSpinsUI = freeSpins,
                    .FSCount_Text = spinsLeft,
                    .TWCount_Text = runTotal,
                    .FreeSpinAnim_Text = flight,
                    .TopPurpleUI = purple,
                    .TopPurpleTransforms = std::move(purpleCells),
                    .FreeSpinStart = start,
                    .FreeSpinEnd = end,
                    .FreeSpinPopupCountText = *startCount,
                    .FreeSpinEndAmount = *endAmount,
                    .MovementImage = movement,
                    .BlastImageAnimation = blastFrames};
    TraxSlot& slot = root.Add<TraxSlot>(cabinet, Rules(), std::move(parts));
    const Ref<TraxSlot> host = slot;
    BonusController& jokers =
        BonusController::Build(*cabinet.features, scenery, *cabinet.audio,
                               {.showResult = [host](int id) { host->ShowResult(id); },
                                .winPopup = [host](double amount) { return host->PlayWinningsAnimation(amount); },
                                .topUIToggle = [host](bool shown) { host->TopUIToggle(shown); },
                                .end = [host] { host->EndFeature(); }});
    slot.SetJokers(jokers);
}

} // namespace Platform::Games::SL_TRAX
