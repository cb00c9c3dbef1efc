#include "Scene.h"

#include "GameManager.h"
#include "kit/classic_slot/Audio.h"
#include "kit/classic_slot/Cabinet.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_NOXA {
namespace {

SessionOptions Link() {
    SessionOptions link = Classic::PlainSession();
    // The popup counts from the second unanswered ping.
    link.heartbeat.warnAtMiss = 2;
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    link.trimsNameSpace = false;
    link.background = {.source = FocusSource::Application, .clock = TimeBase::Real};
    link.log.backgroundTimeout = "[SOCKET] Background timeout - closing connection";
    return link;
}

AudioOptions Sounds() {
    AudioOptions options = Classic::StandardAudio();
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
               // The portrait plates float from rest again at every tall size the window is
               // given, and in a turned desktop window as well.
               .ui = {.jackpotFloatRule = Classic::JackpotFloatRule::AnewAtEveryTallSize, .slidersShowLevels = true},
               // A symbol that the init leaves out opens its card empty.
               .card = {.xSpacing = 330, .autoCloseDuration = 1.5f},
               // The reels show three whole rows, and so stand smaller.
               .landscapeBoard = {.at = {0, 12}, .scale = 0.68f},
               .portraitBoard = {.at = {0, -40}, .scale = 0.7f},
               .orientation = {.capitalisedFlags = true, .animatesFirstLayout = true}});
    // The coils stand at the backdrop's edges.
    EdgeScenery::OnStage(*cabinet.stage);
    Picture(*cabinet.board, "Frame", {.size = {1420, 1190}, .sprite = "frame"});
    SlotView& view = SlotView::Build(*cabinet.board, *cabinet.audio);
    Paytable paytable = Paytable::Build(*cabinet.ui->rulesContent, *cabinet.layout);
    Classic::WriteGuide(
        *cabinet.ui->guideContent,
        {"Choose the total pay with the minus and plus buttons, then press the spin button. The reels stop one after "
         "the other, and a winning line lights up.",
         "Hold the spin button for three seconds to play 10 to 500 rounds by themselves, or without end. The button "
         "with the count stops them.",
         "The lightning button changes the speed: normal, turbo, which lands faster, and quick, which stops at once. "
         "The square button stops a spin early.",
         "Tap a symbol on a standing reel to see what it pays at your bet."});
    root.Add<GameManager>(cabinet.Parts(view), view, *cabinet.card, std::move(paytable));
}

} // namespace Platform::Games::SL_NOXA
