#include "Scene.h"

#include "GameManager.h"
#include "kit/classic_slot/Audio.h"
#include "kit/classic_slot/Cabinet.h"
#include "kit/classic_slot/FullscreenButtons.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_WUXA {
namespace {

SessionOptions Link() {
    SessionOptions link = Classic::CheckedSession();
    // The window's focus and pause reach the interface, which silences the game and tells the session.
    link.background.source = FocusSource::ApplicationViaGame;
    // A namespace from the platform loses only its slashes at either end: one of blanks is joined as it stands.
    link.checkedNameSpace = CheckedNameSpace::SlashesTrimmed;
    return link;
}

AudioOptions Sounds() {
    // The speed buttons click like the other buttons.
    AudioOptions options = Classic::LineAudio({{"win-line", {"tick"}}, {"turbo", {"click"}}});
    // Focus and pause each set the mute by their own report: a resume is heard while focus is still away.
    options.eachReportSetsMute = true;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.levelTurnsSwitchOn = false;
    return options;
}

} // namespace

void BuildScene(Node& root) {
    const Classic::Cabinet cabinet = Classic::BuildCabinet(
        root, {.session = Link(),
               .audio = Sounds(),
               .ui = {.formatAmount = [](double amount) { return FormatNumber(amount, "0.###"); },
                      .showsLineCount = true,
                      .winCountSeconds = 0.8f,
                      .jackpotFloat = {.height = 12, .duration = 2},
                      .jackpotFloatStagger = 0.3f,
                      // The plates float from the start, in either layout, and go on through every turn.
                      .jackpotFloatRule = Classic::JackpotFloatRule::Always,
                      .soundPanelCloseSwell = 1.1f,
                      // The rules and the guide open silently and close with the popups' sound.
                      .pageOpenCue = "",
                      .pageCloseCue = "popup",
                      .soundPanelOpenCue = "button",
                      .slidersShowLevels = true,
                      .exitPressCue = "button",
                      // The way out stays usable during free games: a lobby button stands in for the locked menu.
                      .lobbyDuringFreeGames = true,
                      .freeGamesShowSpin = true,
                      // The launcher's reports come as the host's message would, "1" or "0".
                      .logsFullscreen = true,
                      .logsFullscreenMessages = true,
                      .focusLine = "[UI] Focus changed: {0}, focused: {1}"},
               .card = {.xSpacing = 200, .autoCloseDuration = 1.5f},
               .landscapeBoard = {.at = {0, 14}, .scale = 0.8f},
               .portraitBoard = {.at = {0, 40}, .scale = 0.76f},
               .portraitLogo = {.at = {0, 590}, .scale = 1.2f},
               .popups = {.disconnected = "Please restart the game."},
               // The first layout turns and fits over 0.2 s, as every later one does.
               .orientation = {.capitalisedFlags = true, .animatesFirstLayout = true}});
    // The ghost stands at the backdrop's left edge.
    EdgeScenery::OnStage(*cabinet.stage);
    Interface& ui = *cabinet.ui;
    Picture(*cabinet.board, "Frame", {.size = {1330, 890}, .sprite = "frame"});
    SlotView& view = SlotView::Build(*cabinet.board, *cabinet.audio);
    ui.gameLogoObject = cabinet.logo;
    Classic::WriteGuide(
        *ui.guideContent,
        {"Choose the bet with the minus and plus buttons; the total pay is the bet times the lines in play. Press "
         "the spin button, and again to stop the reels early.",
         "Hold the spin button for three seconds to choose a number of rounds that play by themselves.",
         "The lightning button changes the speed: normal, turbo and quick.",
         "Tap a symbol on a standing reel to see what it pays at your bet."});
    FreeGamesPanels& panels =
        FreeGamesPanels::Build(*cabinet.features, *cabinet.layout, ui, *cabinet.audio,
                               // Beside the frame at its right and clear of it, as far in from the window's edge as
                               // the jackpot plates in the narrowest window, leaving the ghost at the left in view;
                               // upright, between the plates and the frame.
                               {.midLandscape = {.at = {719, 20}, .scale = 0.9f},
                                .midPortrait = {.at = {0, 550}, .scale = 0.6f},
                                .continueText = "CONTINUE",
                                // The end's title grows over 1 s and shrinks away again, without end.
                                .titlePulseSeconds = 1,
                                // The burst turns its stars evenly along their way.
                                .starBurst = true,
                                .stars = {.turn = Ease::Linear},
                                // The panels draw amounts in digit glyphs, always with cents.
                                .formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); }});
    root.Add<GameManager>(cabinet.Parts(view), view, *cabinet.card, panels);
}

} // namespace Platform::Games::SL_WUXA
