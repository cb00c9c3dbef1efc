#include "Scene.h"

#include "GameManager.h"
#include "kit/classic_slot/Audio.h"
#include "kit/classic_slot/Cabinet.h"
#include "kit/slot_client/InfoPage.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_DUKI {
namespace {

SessionOptions Link() {
    SessionOptions link = Classic::PlainSession();
    // The same hand-off again keeps the link.
    link.repeatedHandOff = RepeatedHandOff::SameLink;
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    link.trimsNameSpace = false;
    // The pings begin with the init, and the popup counts from the first that goes unanswered.
    link.heartbeat.startsWithInit = true;
    link.heartbeat.warnAtMiss = 1;
    link.background = {.source = FocusSource::HostMessage, .clock = TimeBase::Game};
    link.log.authReceived = "[SocketIO] Auth received";
    link.log.handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}";
    link.log.newHandOff = renewedLinkLine;
    // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
    // starts the minute over.
    link.background.toldAtEveryCheck = true;
    link.background.repeatedLossRestarts = true;
    return link;
}

AudioOptions Sounds() {
    AudioOptions options = Classic::StandardAudio({
        {"spin-start", {"spin-loop"}, Cue::Kind::Loop, "spin-loop"},
        {"wild-land", {"wild"}},
        {"bonus-land", {"scatter"}},
        {"win-phase1", {"win"}},
        {"scatter-trigger", {"bonus"}},
        {"win-loop", {"win-loop"}, Cue::Kind::Loop, "win-loop"},
        {"free-games-music", {"free-music", "music"}, Cue::Kind::Music},
        {"free-games-awarded", {"fanfare"}},
        {"choose-free-games", {"select"}},
        {"card-reveal", {"reveal"}},
    });
    // Moving a level while the game is muted makes it heard again.
    options.settingsLiftMute = true;
    // A resume is heard while focus is still away.
    options.eachReportSetsMute = true;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.levelTurnsSwitchOn = false;
    return options;
}

void Rules(Node& page) {
    Slot::Heading(page, "27 WAYS");
    Slot::Paragraph(
        page,
        "A symbol on each reel, in any row, pays from left to right: every cell of a winning way counts, so three "
        "rows can win at once. Tap a symbol on a standing reel to see what it pays at your bet.");
    // As many symbols to a line as the page has room for: one line across a landscape page, two in portrait.
    Node& row = Grid(page, "Symbols",
                     {.anchor = Anchor::Across,
                      .cell = {150, 150},
                      .spacing = {14, 14},
                      .padding = {0, 10},
                      .centresLastLine = true});
    for (int id = 0; id < 7; ++id) Picture(row, "Symbol", {.size = {150, 150}, .sprite = fmt::format("symbol/{}", id)});
    Slot::Heading(page, "WILD AND BONUS");
    Slot::Paragraph(
        page, "The double wild stands in for every symbol but the bonus. Three or more bonus symbols award free games: "
              "pick one of the prize boxes to see how many.");
    Slot::Heading(page, "FREE GAMES");
    Slot::Paragraph(
        page,
        "Free games cost nothing and may carry a multiplier. Their total is paid when they end. A win of 500 times "
        "the stake or more is celebrated.");
}

} // namespace

void BuildScene(Node& root) {
    const Classic::Cabinet cabinet = Classic::BuildCabinet(
        root, {.session = Link(),
               .audio = Sounds(),
               .ui = {.formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); },
                      // The counter tells the lines that the stake pays for.
                      .showsLineCount = true,
                      // The rules and the guide open silently and close with the popups' sound.
                      .pageOpenCue = "",
                      .pageCloseCue = "popup",
                      // The sound panel opens with the buttons' click.
                      .soundPanelOpenCue = "button",
                      .slidersShowLevels = true,
                      .exitPressCue = "button",
                      // The menu locks during free games; a lobby button takes its place.
                      .lobbyDuringFreeGames = true,
                      .fullscreenLine =
                          [](const std::string&, bool expanded) {
                              Log::Info("[UI] Fullscreen state changed: newState={0}", expanded ? "True" : "False");
                          },
                      .focusLine = "[UI] Focus changed: {0}, focused: {2}",
                      .oneSpeedButton = true,
                      .oneSpinButton = true},
               .card = {.xSpacing = 330, .autoCloseDuration = 1.5f, .rightOfColumnsBelow = 1},
               .landscapeBoard = {.at = {0, 8}, .scale = 0.82f},
               .portraitBoard = {.at = {0, 40}, .scale = 0.86f},
               .portraitLogo = {.at = {0, 590}, .scale = 1.2f},
               .orientation = {.capitalisedFlags = true, .animatesFirstLayout = true}});
    // The gift and the sparkles stand at the backdrop's edges.
    EdgeScenery::OnStage(*cabinet.stage);
    Interface& ui = *cabinet.ui;
    Image& frame = Picture(*cabinet.board, "Frame", {.size = {1240, 980}, .sprite = "frame"});
    SlotView& view = SlotView::Build(*cabinet.board, *cabinet.audio);
    ui.gameLogoObject = cabinet.logo;
    Rules(*ui.rulesContent);
    Classic::WriteGuide(
        *ui.guideContent,
        {"Choose the total pay with the minus and plus buttons, then press the spin button. Press it again to stop the "
         "reels early.",
         "Hold the spin button for three seconds to choose 10 to 500 rounds, or rounds without end; the count shows on "
         "the button, and a press stops them.",
         "The lightning button cycles the speed: normal, turbo and quick.",
         "Tap a symbol on a standing reel to see what it pays at your bet."});
    FreeGameView& freeGames =
        FreeGameView::Build(*cabinet.features, *cabinet.stage, *cabinet.layout, ui, *cabinet.audio, frame);
    BigWinPopup& bigWin = BigWinPopup::Build(*cabinet.features, ui, *cabinet.audio);
    cabinet.popups->ShowLoadingOnExit(*cabinet.session);
    // A teardown by the platform closes the link under the game, which then shows its loading popup as on its way out.
    cabinet.popups->ShowLoadingOn(cabinet.session->onClosedWhileLeaving);
    root.Add<GameManager>(cabinet.Parts(view), view, *cabinet.card, bigWin, freeGames);
}

} // namespace Platform::Games::SL_DUKI
