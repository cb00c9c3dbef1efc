#include "Scene.h"

#include "CarnivalSlot.h"
#include "kit/line_slot/AutoSpinManager.h"

namespace Platform::Games::SL_PINWE {
namespace {

SlotOptions Rules() {
    // The bar's total bet, and the stake that a spin counts off, are on thirty lines; a spin's balance check and its
    // win sizes count the server's lines (`CarnivalSlot::Round`).
    return {.Lines = CarnivalSlot::shownLines,
            .openingBalanceFormat = "F2",
            // The win opens at "0.00" and each round clears it to "0.000".
            .clearedWinFormat = "F2",
            .roundStartWinFormat = "F3",
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            // Max bet changes the total bet's text alone: the pays and the lever's prizes keep the bet before until the
            // next change of bet.
            .maxBetRefreshesPays = false,
            .payload = SpinPayload::SentDeta,
            // The reels' loop plays on through the last landing, until the win lines or a loss end it.
            .spinSound = SpinSound::AtWins,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // A press checks the stake against the balance of the last message, whatever its id, shown or not.
            .pressTakesServerBalance = true,
            // A spin that the balance refuses gives the controls back at once.
            .refusalLock = 0,
            // Turbo stops the reels a frame apart; free spins wait as a spin of the player's does.
            .hold = {.hurried = 0.1f, .hurriesStops = true, .freeSpinsHurry = false},
            .tiers = {5, 10, 15},
            .winPulseScale = 1.2f,
            .winPulsesAtRoundEnd = true,
            .pauseAfterWin = 2,
            .pauseAfterLoss = 0.2f,
            // The board counts a free spin off once it and its pause are over, so it shows the spin under way.
            .freeSpinCountedAfterPause = true,
            // The round that wins the spins ends as any other, its buttons back behind the award.
            .controlsOnBehindAward = true};
}

Theme Fairground() {
    return FramedTheme({.accent = Rgb(0xf472b6),
                        .dark = Rgb(0x2e1065),
                        .rimTop = Rgb(0xfde68a),
                        .rimBottom = Rgb(0xdb2777),
                        .roundTop = Rgb(0x9d174d),
                        .roundBottom = Rgb(0x4c0519),
                        .titleBottom = Rgb(0xfde68a),
                        .caption = Rgb(0xfbcfe8),
                        .panelRadius = 22,
                        .buttonRadius = 26});
}

CabinetOptions Midway() {
    return {.theme = Fairground(),
            .bareBackdrop = "bare-backdrop", // The carousel horse and the popcorn stand at the backdrop's edges.
            .session = {.messageEvents = {"game:init", "result", "bonus:result"},
                        .entering = Entering::ByGame,
                        // A pushed balance is shown without a word.
                        .log = {.balanceSync = "",
                                .init = "Received some_event with data: {0}",
                                .expiredAsDisconnect = true,
                                .setup = "Setup socket manager",
                                .socketNamespace = "Namespace used :{0}",
                                .closed = "Socket Closed",
                                // Only a state of true is told, with the value as it came.
                                .socketStateTrue = "my state is {0}",
                                .onEvent = {{"bonus:result", "Bonus Result: {0}"}}}},
            // Each size applied is logged as a warning, with the scaler's match.
            .orientation = {.transitionDuration = 0.2f,
                            .waitForRotation = 0.2f,
                            .appliedLog = "Orientation applied: {0}x{1}, landscape: {2}, match: {3}",
                            .animatesFirstLayout = true},
            .interface = {.conflicts = PopupConflicts::None,
                          .quitGuardedAfterExit = true,
                          // The window's focus and pause, and the host's message, reach the sound and the session
                          // through the interface, each report by its own value: a resume brings the game to the front
                          // while focus is still away.
                          .combinesFocus = true,
                          .eachReportApplies = true,
                          // The window's focus and pause are logged as the host's focus message is, text and flag.
                          .logsWindowFocus = true,
                          // The host's message is logged as it reads.
                          .logsHostFocus = true,
                          .winPopup = UIManager::WinPopups()},
            .audio = [](Node& root) -> Kit::LineSlot::AudioController& { return BuildSound(root); }};
}

CarnivalScene BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    const Shape slab = PanelSlab(game);
    // The spin stands between the plaque and the window's foot, with its hint as far in from the foot as the bar keeps
    // from the sides.
    cabinet.controls = BuildControls(game, {.lineBet = ControlLayout::Below(0, {10, 10}),
                                            .win = ControlLayout::Below(330, {280, 108}),
                                            .spin = {Anchor::Center, {0, -400}, {150, 150}},
                                            .autoSpin = ControlLayout::Below(600, {210, 92}),
                                            .turbo = ControlLayout::Below(-690, {190, 92}),
                                            .freeSpins = {Anchor::Center, {810, 20}, {224, 190}},
                                            .plate = slab,
                                            .spinStyle = PanelSpin(game, Rgb(0xdb2777)),
                                            .holdsForAutoSpin = true,
                                            .tintsTurbo = false});
    // The bet is shown only as the total.
    game["LineBet"].SetActive(false);
    cabinet.ui->AddExitButton(game);

    TextStyle gold = ThemeOf(game).title;
    gold.size = 50;
    Label& jackpot = Readout(
        game, "Jackpot", {.at = {560, 456}, .size = {320, 108}, .caption = "JACKPOT", .style = gold, .plate = slab});
    // A plaque hung on the frame's lower edge, clear of the spin button.
    Node& banner = Panel(game, "Description",
                         {.at = {0, -288},
                          .size = {520, 46},
                          .fill = Rgb(0x2e1065, 0.88f),
                          .radius = 28,
                          .border = Rgb(0xf472b6),
                          .borderWidth = 3});
    Label& description = Text(banner, "WinDescription_text",
                              {.size = {480, 40}, .text = "GOOD LUCK!", .fontSize = 32, .font = Font::Bold});
    Image& sparkle = Picture(cabinet.controls.SlotStart_Button->GetNode(), "AutoAnimation",
                             {.size = {240, 240}, .sprite = "auto-ring", .color = Color{1, 1, 1, 0.9f}});
    sparkle.GetNode().SetActive(false);
    return {.Jackpot_Text = jackpot,
            .WinDescription_text = description,
            .Auto_Animation = SkeletalAnimController::On(sparkle, "auto")};
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Midway();
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // An address that is not absolute fails the hand-off, to the platform, and opens nothing.
    options.session.badAddressFailsHandOff = true;
    // A connect that fails or times out is only logged: the platform's wait for the game's entry ends it.
    options.session.failedConnectLosesLink = false;
    // Every message brings the player's balance, whatever its id, and the landing reels show the last one.
    options.session.unaskedTellsBalance = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.game->AddChild("Confetti", {.at = {0, 560}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/confetti")},
                                        .rate = 5,
                                        .life = 14,
                                        .area = {2400, 0},
                                        .direction = {-80, -100},
                                        .speed = {20, 40},
                                        .size = {10, 20},
                                        .prewarm = true});
    // The strip is drawn once as the spin starts: each pass shows it again, and only the result cells change.
    cabinet.reels = Reels::Build(*cabinet.game, {.at = {0, 36},
                                                 .cell = {232, 206},
                                                 .motion = {.loopCells = 7,
                                                            .refillsEachPass = false,
                                                            .loopSeconds = 0.4f,
                                                            .loopEase = Ease::Linear,
                                                            .landingSeconds = 0.5f,
                                                            .landingEase = Ease::OutElastic,
                                                            .landingElastic = {0.8f, 0.5f}}});
    AddTitle(*cabinet.game, {0, 462}, {640, 120});
    CarnivalScene scene = BuildHud(cabinet);
    // The scene's own sound beside the controller's, the tune; the sound switch turns it off with them.
    scene.bonusSounds = root.AddChild("bonusSounds");
    scene.bonusSounds->Add<SceneMusic>("music", 0.5f);
    CarnivalSlot& slot = root.Add<CarnivalSlot>(cabinet, Rules(), scene);
    // Holding the spin button starts auto spin.
    cabinet.controls.SlotStart_Button->GetNode().Add<AutoSpinManager>(slot, AutoSpinManager::DuringRound::IgnoresPress,
                                                                      1.5f);
}

} // namespace Platform::Games::SL_PINWE
