#include "Scene.h"

#include "FreeGames.h"
#include "GameManager.h"
#include "PaylineDrawing.h"
#include "kit/session/HostFocus.h"
#include "kit/slot_client/JackpotFloat.h"
#include "kit/widgets/EdgeScenery.h"
#include "kit/widgets/HoldHandler.h"
#include "kit/widgets/StarRain.h"

namespace Platform::Games::SL_JAVU {
namespace {

/// "1234.5" reads "$1,234.50", "abc" "$abc", and a blank stays blank. A number's sign may stand after it: "12-" reads
/// "$-12.00".
std::string FormatJackpot(const std::string& value) {
    std::string text = Trim(value);
    const bool signedAfter = text.size() > 1 && (text.back() == '-' || text.back() == '+') &&
                             std::isdigit(static_cast<unsigned char>(text[text.size() - 2])) && text.front() != '-' &&
                             text.front() != '+';
    if (signedAfter) {
        const std::string moved = text.back() + text.substr(0, text.size() - 1);
        if (Json(Replace(moved, ",", "")).ToDouble()) text = moved;
    }
    return FormatDollarJackpot(text, [](double amount) { return FormatNumber(amount, "N2"); });
}

/// A press anywhere but on the autoplay panel, the bet and the speed buttons hides the panel, and one outside the menu
/// and its buttons closes the menu. A start that fails is the game's to tell of: the blocker stays up. A hold of the
/// spin button opens the autoplay panel only when the balance pays the bet; otherwise its release is a plain press,
/// which tells the player of the balance. The menu's LOBBY entry cannot be pressed while autoplay runs or its last
/// round settles, nor from the offer of free spins through their total.
class Interface final : public Slot::UIManager {
public:
    Interface(const Slot::Hud& hud, Slot::Panels& panels, Slot::InterfaceOptions options)
        : UIManager(hud, panels, std::move(options)) {
        // The hold is timed in real time, so that a stall of the machine under the press still counts.
        for (const Ref<Button>& spin : hud.spinButton) spin->GetNode().Require<HoldHandler>().clock = TimeBase::Real;
    }

protected:
    void OnPressAnywhere(const Node* hit) override { panels->OnPressElsewhere(hit); }
    void ReportFailedStart(bool) override {}
    bool HoldOpensAutoPlay() const override { return Game().wallet.CanPayStake(); }
    void ShowLobbyEntry() override { hud.gameQuitButton.SetInteractable(!Game().runs.IsInAutoPlayOrFreeSpins()); }
};

/// The sound panel takes the place of the menu and the autoplay panel, which go at once; it grows a little past its
/// rest and settles there, and shrinks away with no swell; in real time, so that a slowed game does not slow it. A
/// choice of autoplay that cannot start is told in the log, and the panel stays open for another.
class Panels final : public Slot::Panels {
public:
    using Slot::Panels::Panels;

    /// Why a run cannot start, or nothing when it may be tried: the round's to say.
    std::function<std::string()> autoPlayRefusal;

private:
    void SelectAutoPlayRounds(int rounds) override {
        const std::string reason = autoPlayRefusal ? autoPlayRefusal() : std::string();
        if (reason.empty()) return Slot::Panels::SelectAutoPlayRounds(rounds);
        Log::Warning("[UIManager] Autoplay selection {} did not start: {}",
                     rounds < 0 ? std::string("Infinity") : std::to_string(rounds), reason);
    }
    void ShowSoundCard(Node& card) override {
        CloseAutoPlayPanelImmediate();
        CloseSettingsPanelImmediate();
        Tweens::Kill(card);
        SettleIn(card, Slot::soundPanelRest).SetRealTime();
    }
    Tween HideSoundCard(Node& card) override { return PopOut(card, 0, 0.2f).SetRealTime(); }
};

/// The upright jackpots float all together on one sine wave, `height` above and below where they rest, a whole wave
/// each `duration`.
class JackpotWave final : public Slot::JackpotFloat {
public:
    using JackpotFloat::JackpotFloat;

private:
    void FloatPlates() override {
        if (labels.empty()) return;
        const auto rise = [this](double phase) {
            for (const auto& [label, rest] : labels)
                if (label) label->SetPosition(rest + Vec2(0, options.height * float(std::sin(phase))));
        };
        tweens.push_back(Tweens::Number(this, 0, 2 * std::numbers::pi, std::max(options.duration, 0.01f), rise)
                             .SetEase(Ease::Linear)
                             .SetLoops(Tween::endless, Loop::Restart));
    }
};

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .audio = Slot::StandardAudio({{"santa", {"wild", "scatter"}},
                                      {"gift", {"reveal", "whoosh"}},
                                      {"moon", {"scatter", "bonus"}},
                                      {"moon-land", {"moon-land"}},
                                      {"anticipation", {"tension"}, Cue::Kind::Loop},
                                      {"big-win", {"fanfare"}},
                                      {"super-big-win", {"bonus", "fanfare"}},
                                      {"free-spins-music", {}, Cue::Kind::Music}}),
        .layout = {.portraitBoard = {.at = {0, -70}, .scale = 0.8f}},
        .ui = {.formatAmount = [](double amount) { return FormatNumber(amount, "0.00##"); },
               .balanceText = "BALANCE:  {0}",
               .formatJackpot = FormatJackpot,
               .portraitBetText = "{0}",
               .portraitWinText = "{0}",
               .captionsPortraitStakeAndWin = true,
               .captionsLineCount = true,
               // The indicator starts from the window's state.
               .readsFullscreen = true,
               .fullscreenRefusal = "[Fullscreen] Ignored invalid browser state '{0}'. Expected '1' or '0'.",
               .pagesOfDesignHeight = true,
               .autoPlayPanelClearsControls = true,
               .autoPlaySlideDuration = 0.6075f,
               .autoPlaySlideEase = Ease::InOutCubic,
               .holdDuration = 0.75f,
               // Every stop press that the button takes counts: it is unusable once pressed until the next spin.
               .rapidStopCooldown = 0,
               // The blocker stays up for as long as no init comes; the player can always leave.
               .initializationTimeout = 1e9f,
               .settingsFade = 0.18f,
               // A hold of the spin button opens the autoplay panel with the plain click alone; the panels, pages
               // and the menu go away without a sound. A spin, a stop and the end of autoplay are pressed in silence.
               .sounds = {.spin = {},
                          .quit = "button",
                          .autoPlayOpen = {},
                          .popup = {},
                          .pageOpen = "popup",
                          .pageClose = {},
                          .settingsCloseSounds = false}},
        .popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game.",
                   .disconnectedTitle = "DISCONNECTED",
                   .insufficientFundsTitle = "INFORMATION",
                   .reconnectingTitle = "RECONNECTING",
                   .reconnectingText = "Reconnecting ({0}/{1})",
                   .reconnectionReplaces = true,
                   .disconnectedButton = "EXIT GAME",
                   .serverErrorTitle = "SERVER ERROR",
                   // A server's error only closes; the disconnection and another device's login leave.
                   .serverErrorLeaves = false,
                   .anotherDeviceTitle = "WARNING",
                   .leaveButton = "EXIT GAME",
                   .loadingTitle = "LOADING",
                   .loadingText = "Please wait",
                   .exitQuestionStandsAlone = true,
                   // A popup sounds as it opens and closes silently.
                   .closingSounds = false,
                   // A closing popup swells a little, briefly, before it shrinks away.
                   .popupScaleOutPeak = 1.05f,
                   .popupScaleOutSwellDuration = 0.08f,
                   .spinnerTime = TimeBase::Real},
        .card = {.xSpacing = 280, .autoCloseDuration = 1.5f, .closesOn = TimeBase::Real, .size = {340, 240}}};
    options.interface = Slot::InterfaceOf<Interface>();
    options.panels = Slot::PanelsOf<Panels>();
    // A window restored while focus is still elsewhere stays silent until the game is in front again: the interface
    // hands every focus and pause report on as the focus and the pause together say.
    options.audio.eachReportSetsMute = false;
    options.audio.musicVolumeKey = "Snowcrest.MusicVolume";
    options.audio.sfxVolumeKey = "Snowcrest.SfxVolume";
    options.audio.musicEnabledKey = "Snowcrest.MusicEnabled";
    options.audio.sfxEnabledKey = "Snowcrest.SfxEnabled";
    // A kept switch is on at any value but 0.
    options.audio.switchOnOnlyAtOne = false;
    options.audio.settingsLiftMute = true;
    options.audio.startsNothingMuted = true;
    // Music or effects turned off, or down to nothing, stop: the music starts again from its beginning.
    options.audio.stopsSilenced = true;
    // The suspense loop falls to silence at an even pace.
    options.audio.fadeOutEase = Ease::Linear;
    options.session.schemes = {"http", "https", "ws", "wss"};
    options.session.requiresToken = false;
    options.session.blankNameSpaceKeepsCurrent = true;
    options.session.writesAddressInFull = true;
    options.session.failedStartLosesLink = true;
    // Every init that is read tells the platform that the game is entered, not only the first.
    options.session.entering = Entering::EveryInit;
    options.session.blankError = "Unknown socket error.";
    options.session.log.invalidAddress = "[SocketIO] Auth contained an invalid socket URL: '{0}'.";
    options.orientation.followsSmallerRatio = true;
    // The first layout, at launch, turns and fits over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    options.session.connectTimeout = 3;
    options.session.rawIdFilter = true;
    // The round's own result timeout ends the wait for a spin, and a late result is still shown.
    options.session.answerTimeout = 0;
    options.session.exitWait = 0.5;
    options.session.exitClock = TimeBase::Real;
    // The window's focus and pause reach the interface manager too, which logs them and silences or sounds the game as
    // it tells the session.
    options.session.background.source = FocusSource::ApplicationViaGame;
    options.session.log.authReceived = "[SocketIO] Auth received";
    options.session.log.invalidAuth = "[SocketIO] Auth payload could not be parsed: {0}";
    options.session.log.emptyAuth = "[SocketIO] Auth payload was empty or invalid.";
    options.session.log.matchingHandOff =
        "[SocketIO] Matching auth data received; socket re-initialization was skipped.";
    options.session.log.newHandOff = "[SocketIO] Applying auth for URL '{0}' and namespace '{1}'.";
    options.session.log.backgroundTimeout = "[SocketIO] Background timeout - closing connection";
    options.session.log.jackpotSyncEmpty = "[SocketIO] Jackpot Sync ignored because the payload was empty.";
    options.session.log.jackpotSyncNull = "[SocketIO] Jackpot Sync ignored because the payload was null.";
    options.session.log.jackpotSyncWithoutValues =
        "[SocketIO] Jackpot Sync ignored because it contained no values snapshot.";
    return options;
}

StripOptions ReelLook() {
    constexpr Vec2 size{1248, 716};
    return {.size = size,
            .symbolShare = 0.9f,
            // In rows of 100 a second, a row being a third of the reels' height.
            .spinSpeed = SlotBehaviour::normalReelSpeed * 100 / (size.y / 3),
            .reelStartStagger = 0.08f,
            // The strips run down from their rest at once, with no lift first.
            .anticipationUpDistance = 0,
            .anticipationUpDuration = 0,
            .reelStopStagger = 0.6f,
            .stopOvershootDistance = 118 * 100 / 238.0f,
            .stopOvershootDuration = 0.2f,
            .stopSettleDuration = 0.3f,
            .quickStopStagger = 0.03f,
            .turboStopStagger = 0.06f,
            .wins = {.winSymbolLoopDuration = SlotBehaviour::winSymbolLoopDuration,
                     .winSymbolLoopCount = 1,
                     .winSymbolPace = {.passSeconds = SlotBehaviour::winSymbolLoopDuration},
                     .winFrames =
                         [](const ReelView& reels, int position, int id) {
                             const auto* board = dynamic_cast<const SlotBehaviour*>(&reels);
                             return board ? board->WinFramesOf(position, id) : std::string();
                         },
                     // A line in turn stands for two seconds, its symbols looping.
                     .lineSeconds = 2,
                     .formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); },
                     .amountCell = AmountCell::None,
                     // The boxes of all the wins together go unlogged.
                     // The win is heard as the result shows, not as the boxes do.
                     .phaseOneCue = "",
                     .logsPhaseOne = false,
                     .lineCue = "win",
                     .showsTotal = false}};
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = Slot::BuildClient(root, options);
    FocusThrough(*client.session, *client.ui);
    // The deer and the sled stand at the backdrop's edges.
    EdgeScenery::OnStage(client.orientation->Stage());
    Slot::StandardGuide(*client.guide);
    // The way out waits half a second behind the loading popup.
    client.popups->ShowLoadingOn(client.popups->onLeave);
    // A teardown by the platform closes the link under the game, which then says so as on its own way out.
    client.popups->ShowLoadingOn(client.session->onClosedWhileLeaving);
    // The exit question's answers click as buttons; the other popups' buttons make no sound.
    for (const char* answer : {"Yes", "No"})
        (*client.popups->exitGamePopup)[answer].Require<Button>().onClick.Add(
            client.sounds, [sounds = client.sounds] { sounds->PlayButton(); });

    StarRain& snow = client.scenery->AddChild("Snow", {.anchor = Anchor::Fill})
                         .Add<StarRain>(RainOptions{.looks = {{"snowflake-icon", 2},
                                                              {"snowflake-star", 3},
                                                              {"snowflake-fern", 2},
                                                              {"snowflake-plate", 1},
                                                              {"snowflake-pellet", 3}},
                                                    .size = 40,
                                                    .disableEndFadeAndScale = true,
                                                    .starPoolSize = 90,
                                                    .fallDuration = {6, 10},
                                                    .spawnInterval = {0.12f, 0.3f},
                                                    .prewarmCount = {30, 45}});
    snow.PlayStarRain();
    Picture(*client.board, "Frame", {.size = {1320, 788}, .sprite = "frame"});
    SlotBehaviour& board = StripReels::Build<SlotBehaviour>(*client.board, *client.audio, ReelLook());
    BigWinPanel& bigWins = BigWinPanel::Build(*client.celebrations, *client.audio);
    Image& santa = Picture(*client.board, "Santa", {.size = {300, 300}, .sprite = "scene-santa"});
    SantaCrossing& sleigh = SantaCrossing::Build(*client.features, *client.audio, santa.GetNode(), *client.layout);

    Image& dusk = Panel(*client.celebrations, "Dusk", {.anchor = Anchor::Fill, .fill = Color::Black}).Require<Image>();
    PaylineDrawing& paylines = root.Add<PaylineDrawing>(board, *client.audio);
    GameManager& game = root.Add<GameManager>(client, board, bigWins, sleigh, paylines, Paytable(*client.rules));
    static_cast<Panels&>(*client.ui->panels).autoPlayRefusal = [game = Ref(game)] { return game->RefuseAutoPlay(); };
    // The offer waits for its start and the total for its take; the total counts up in 1.5 s.
    const auto freeGamesWin = [game = Ref(game)](double amount) { return game->FormatFreeGamesWin(amount); };
    FreeGamesPopup& popup = FreeGamesPopup::Build(*client.celebrations, *client.audio,
                                                  {.countDuration = 1.5f,
                                                   .countEase = Ease::OutCubic,
                                                   .formatAmount = freeGamesWin,
                                                   .formatCount = freeGamesWin});
    TransitionFilm& film = TransitionFilm::Build(*client.celebrations, Assets::GetColor("panel"));
    Picture(film.GetNode(), "Emblem", {.size = {420, 420}, .sprite = "emblem"});

    FreeGames& freeGames = root.Add<FreeGames>(client, popup, film, options.layout, dusk, board);
    freeGames.onTaken.Add(game, [game = Ref(game)](double totalWin) { game->ReleaseBalance(totalWin); });
    game.onFreeGamesDropped.Add(freeGames, [freeGames = Ref(freeGames)] { freeGames->Drop(); });
    client.session->onLost.Add(freeGames,
                               [freeGames = Ref(freeGames)](LinkLoss) { freeGames->CancelSymbolTransition(); });
    game.freeSpinPresenter = freeGames;
    root.Add<JackpotWave>(client, Slot::FloatOptions{.height = 10, .duration = 4});
}

} // namespace Platform::Games::SL_JAVU
