#include "Scene.h"

#include "Paytable.h"
#include "kit/feature_slot/SocketManager.h"

namespace Platform::Games::SL_DAKU {
namespace {

/// The kit's session, found as "SocketIOManager": doubted at the third missed pong, given up at the fifteenth, in game
/// time, heard about focus only from the host.
SessionOptions GameSession() {
    SessionOptions session = Featured::FeatureSession();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // The ping that gives a silent link up is told as an error.
    session.log.gaveUpLevel = Log::Level::Error;
    session.heartbeat.warnAtMiss = 3;
    session.heartbeat.lostAtMiss = 15;
    session.exitUser = ExitUser::CloseLink;
    session.hearsAnotherDevice = false;
    session.entering = Entering::Once;
    // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
    // starts the minute over.
    session.background = {.source = FocusSource::HostMessage,
                          .clock = TimeBase::Game,
                          .toldAtEveryCheck = true,
                          .repeatedLossRestarts = true};
    session.exitClock = TimeBase::Game;
    session.log.error = "[ERROR] Socket error: {0}";
    session.log.setup = "Setup socket manager";
    session.log.socketNamespace = "NameSpace used:{0}";
    session.log.waitingToClose = "Waiting for socket to close";
    session.log.closed = "Socket Closed";
    session.log.backgroundTimeout = "[SOCKET] Background timeout — closing connection";
    // A pushed balance is shown without a word.
    session.log.balanceSync = "";
    return session;
}

Managed::ClientOptions GameOptions() {
    std::vector<Cue> cues = AudioController::Cues();
    return {.session = GameSession(),
            // One landscape design, turned a quarter in a tall window.
            .orientation = {.appliedLog = "[OrientationChange] Layout {0}x{1} applied, landscape {2}, match {3:.4f}",
                            .animatesFirstLayout = true},
            .turnsDesign = true,
            .layout = {.landscapeBoard = {.at = {0, 10}, .scale = 0.95f}},
            // The back key brings the quit popup also over a lost link, and takes it away again.
            .ui = {.backKey = Managed::BackKey::TogglesAlways,
                   .rapidStopCooldown = 0,
                   .showsJackpots = false,
                   // The screen tells neither the latency nor full screen.
                   .showsLatency = false,
                   .showsFullscreen = false,
                   .countSeconds = 0.5f,
                   .countFormat = "F3",
                   .betTimesLines = false,
                   .amountFormat = "F3",
                   .stakeCountSeconds = 0.5f,
                   // The bet and settings buttons keep their size, under the pointer or pressed.
                   .buttonScaling = {.pressed = 1, .hovered = 1},
                   // The music slider levels the music; the sound slider the buttons and reels, then the wins.
                   .musicLevel = [](GameAudio& audio, float value) { AudioController(audio).ToggleMute(value, "bg"); },
                   .soundLevel =
                       [](GameAudio& audio, float value) {
                           AudioController sounds(audio);
                           sounds.ToggleMute(value, "button");
                           sounds.ToggleMute(value, "wl");
                       },
                   // The bet reads as it is, with every decimal it has.
                   .betFormat = "",
                   // Auto spin runs until it is stopped, from its own button; a hold of the spin button opens nothing.
                   .autoPlayPanel = false,
                   // The bet buttons make no click of their own: the bet's texts click as they change.
                   .betClicks = false},
            .paytable = {.lastSymbolId = -1},
            // Two pages, which the arrows turn round at once with the button's sound; every opening shows the first.
            .rulePages = 2,
            .pageTurns = {.slides = false, .cue = std::nullopt},
            // Its symbols' pays are the rules' list at the bet; a tapped symbol opens no card, and there is none.
            .hasCard = false,
            // Its menu offers the paytable and the way out, and no guide.
            .hasGuide = false,
            .cues = std::move(cues),
            // A slider moved while the game is silenced for its focus is heard at once, and kept as the sound comes
            // back: levelled to nothing it mutes its sources, above it unmutes them.
            .slidersMuteSources = true,
            // A pause mutes by its own flag, and focus by its own: restored while focus is still away, it is heard.
            .eachReportSetsMute = true};
}

int StartSymbol(int) { return Random::Range(1, SymbolCount); }

/// Beside the reels.
Node& InfoPlate(const Managed::Client& client, std::string name, Vec2 at, std::string caption, Ref<Label>& value) {
    Node& plate = Panel(*client.board, std::move(name), {.at = at, .size = {320, 110}, .sprite = "plate"});
    Text(plate, "Caption",
         {.at = {0, 24}, .size = {290, 36}, .text = std::move(caption), .fontSize = 28, .color = Rgb(0xbff3ff)});
    // A long figure stays inside the plate's rim also at the height of the total's pulse, which grows it by 1.3.
    value = Title(plate, "Value",
                  {.at = {0, -18}, .size = {230, 56}, .text = "0.000", .fontSize = 46, .color = Rgb(0xffd84a)});
    return plate;
}

} // namespace

void BuildScene(Node& root) {
    const Managed::Client client = Managed::BuildClient(root, GameOptions());
    client.controls->turboToggles = true;
    client.controls->stopsOnlyManualSpins = true;
    // Auto play cannot be switched on while a round of the player's own runs.
    client.controls->autoSpinOnlyBetweenRounds = true;
    // The spin and auto-spin buttons play the spin button's own click, the speed button the plain one, and the
    // auto-spin stop none.
    client.controls->spinPressCue = "spinButton";
    client.controls->autoSpinStartCue = "spinButton";
    client.controls->autoSpinStopCue = "";
    client.controls->fasterSpeedCue = "uiButton";
    // A sign-in elsewhere is only noted; the server ends the link itself.
    client.session->TextEvent("AnotherDevice").Add(client.session.Get(), [](const std::string& text) {
        Log::Info("Received Device Error with data: {}", text);
    });
    Node& board = *client.board;
    Picture(board, "Frame", {.size = {1000, 780}, .sprite = "frame"});
    Managed::Reels& reels = Managed::Reels::Build(board, {.reelCount = ReelCount,
                                                          .rowCount = RowCount,
                                                          .cell = {290, 200},
                                                          .artScale = 0.74f,
                                                          .startSymbol = StartSymbol,
                                                          .motion = {.loopReach = 600,
                                                                     .loopDuration = 0.3f,
                                                                     .loopEase = Ease::Linear,
                                                                     .settleFrom = 200,
                                                                     .settleDuration = 0.55f,
                                                                     .settleEase = Ease::OutQuad,
                                                                     .stopPause = 0,
                                                                     .immediateSettle = 0.1f,
                                                                     .endsPass = false,
                                                                     .halvesInTurbo = true}});
    GameManager::Parts parts;
    parts.wins = board.Add<ReelWins>(board, reels, *client.audio);
    InfoPlate(client, "JackpotPlate", {-700, 150}, "GOLD JACKPOT", parts.JackpotText);
    InfoPlate(client, "TotalWinPlate", {700, 150}, "TOTAL WIN", parts.TotalWin_text);

    Node& features = *client.features;
    parts.goldenWheelPanel = Group(features, "GoldenWheelPanel");
    Panel(*parts.goldenWheelPanel, "Shade",
          {.anchor = Anchor::Fill, .fill = Gradient(Rgb(0x050b24, 0.82f)), .blocksInput = true});
    Node& wheelHolder = parts.goldenWheelPanel->AddChild("Holder");
    wheelHolder.SetScale(0.95f);
    Picture(wheelHolder, "Halo", {.size = {1100, 1100}, .sprite = "fx/glow", .color = Rgb(0xffc83d, 0.55f)});
    parts.goldenWheel = wheelHolder.Add<WheelView>(wheelHolder);
    parts.goldWinPanel = Panel(wheelHolder, "GoldWinPanel", {.size = {640, 300}, .sprite = "plate"});
    Title(*parts.goldWinPanel, "Caption", {.at = {0, 80}, .size = {560, 70}, .text = "GOLD SPIN", .fontSize = 60});
    parts.goldWinPanelText = Title(*parts.goldWinPanel, "Value",
                                   {.at = {0, -40}, .size = {560, 130}, .fontSize = 110, .color = Rgb(0xffd84a)});
    parts.goldWinPanel->SetActive(false);
    parts.goldenWheelPanel->SetActive(false);
    parts.bonusManager = features.Add<BonusManager>(features, client);

    parts.winPopup = client.winPopups->Add<WinPopup>(*client.winPopups, *client.audio);
    Node& opener = board.AddChild("CoinOpener", {.at = {700, -40}});
    parts.coinPanel = client.overlays->Add<CoinPanel>(*client.overlays, opener, *client.audio);
    parts.winPopup->onLateClose.Add(parts.winPopup.Get(), [rules = client.rulePages, coins = parts.coinPanel] {
        rules->GetNode().SetActive(false);
        coins->Close();
    });
    GameManager& gameManager = root.Add<GameManager>(client, reels, std::move(parts));
    root.Add<Paytable>(*client.rulePages, client, gameManager);
}

} // namespace Platform::Games::SL_DAKU
