#include "Scene.h"

#include "GameManager.h"
#include "kit/classic_slot/Audio.h"
#include "kit/classic_slot/Cabinet.h"
#include "kit/classic_slot/FullscreenButtons.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_YEBU {

namespace {

AudioOptions Sounds() {
    // The big win's sound plays once on a source of its own, and stops with the celebration; the speed buttons sound
    // as any other button does. Focus and pause decide together: a resume while focus is still away stays silent, as
    // any window without focus does.
    AudioOptions options =
        Classic::LineAudio({{"big-win", {"big-win"}, Cue::Kind::Cut, "big-win"}, {"turbo", {"click"}}});
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.levelTurnsSwitchOn = false;
    return options;
}

SessionOptions Link() {
    SessionOptions link = Classic::CheckedSession();
    // The window's focus and pause reach the interface, which silences the game and tells the session.
    link.background.source = FocusSource::ApplicationViaGame;
    // A namespace from the platform loses only its slashes at either end: one of blanks is joined as it stands.
    link.checkedNameSpace = CheckedNameSpace::SlashesTrimmed;
    return link;
}

} // namespace

void BuildScene(Node& root) {
    const Classic::Cabinet cabinet = Classic::BuildCabinet(
        root, {.session = Link(),
               .audio = Sounds(),
               // Amounts up to three decimals; the win counts up with as many as the win it counts to.
               .ui = {.showsLineCount = true,
                      .winCountSeconds = 0.8f,
                      // The portrait plates float 12 up over 2 s and back, each 0.3 s after the one before.
                      .jackpotFloat = {.height = 12, .duration = 2},
                      .jackpotFloatStagger = 0.3f,
                      // The plates float from the start, in either layout, and go on through every turn.
                      .jackpotFloatRule = Classic::JackpotFloatRule::Always,
                      // The sound panel opens with the button's sound.
                      .soundPanelOpenCue = "button",
                      .soundPanelCloseSwell = 1.1f,
                      .slidersShowLevels = true,
                      // The way out stays usable during free games: a lobby button stands in for the locked menu.
                      .lobbyDuringFreeGames = true,
                      .freeGamesShowSpin = true,
                      // Each report of full screen, the host's message or the launcher's, is logged.
                      .logsFullscreen = true,
                      .logsFullscreenMessages = true,
                      .focusLine = "[UI] Focus changed: {0}, focused: {1}"},
               .card = {.xSpacing = 210, .autoCloseDuration = 1.5f},
               .landscapeBoard = {.at = {0, 14}, .scale = 0.95f},
               .portraitBoard = {.at = {0, 40}, .scale = 0.74f},
               .portraitLogo = {.at = {0, 590}, .scale = 1.2f},
               .popups = {.disconnected = "Please restart the game."},
               // The first layout turns and fits over 0.2 s, as every later one does.
               .orientation = {.capitalisedFlags = true, .animatesFirstLayout = true}});
    // The car, the mansion and the crown stand at the backdrop's edges, in a window as wide as 1368x720; a narrower
    // one, a plain 16:9 among them, whose reels' frame would cover the car, shows the avenue without them.
    EdgeScenery::OnStage(*cabinet.stage, 1.9f);
    Interface& ui = *cabinet.ui;
    Picture(*cabinet.board, "Frame", {.size = {1400, 820}, .sprite = "frame"});
    SlotView& view = SlotView::Build(*cabinet.board, *cabinet.audio);
    ui.gameLogoObject = cabinet.logo;
    Classic::WriteGuide(
        *ui.guideContent,
        {"Choose the bet with the minus and plus buttons; the total pay is the bet times the lines in play. Press the "
         "spin button, and the stop button to land the reels at once.",
         "Hold the spin button for three seconds to choose a number of rounds that play by themselves.",
         "The lightning buttons change the speed: normal, turbo and quick.",
         "Tap a symbol on a standing reel to see what it pays at your bet."});
    // After the end's counts the big win's celebration stands, silent and without end, under TAKE until it is taken;
    // it is built over the panels, so after them.
    const auto celebration = std::make_shared<Ref<BigWinAnimation>>();
    FreeGamesPanels& panels =
        FreeGamesPanels::Build(*cabinet.features, *cabinet.layout, ui, *cabinet.audio,
                               // Beside the frame and clear of it, as far in from the window's edge as the jackpot
                               // plates in the narrowest window; upright, between the plates and the frame.
                               {.midLandscape = {.at = {-776, 20}, .scale = 0.58f},
                                .midPortrait = {.at = {0, 527}, .scale = 0.64f},
                                .countSeconds = 1.5f,
                                .countEase = Ease::OutCubic,
                                .brokenGlass = false,
                                .startPerOrientation = true,
                                .takeStage = [celebration](double total) { (*celebration)->Show(total); },
                                .endTakeStage = [celebration] { (*celebration)->Hide(); },
                                // The panels draw amounts in digit glyphs, always with cents.
                                .formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); }});
    BigWinAnimation& bigWin = BigWinAnimation::Build(*cabinet.features, ui, *cabinet.audio);
    *celebration = bigWin;
    root.Add<GameManager>(cabinet.Parts(view), view, *cabinet.card, panels, bigWin);
}

} // namespace Platform::Games::SL_YEBU
