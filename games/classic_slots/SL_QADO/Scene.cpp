#include "Scene.h"

#include "GameManager.h"
#include "kit/session/HostFocus.h"
#include "kit/slot_client/TieredWinPopup.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_QADO {

void BuildScene(Node& root) {
    // The spin button stays usable, held too, while the settings panel stands open.
    Slot::ClientOptions options{.ui = {.usesSpaceKey = true,
                                       .pagesOfDesignHeight = true,
                                       .settingsBackdropUnderControls = true,
                                       .soundPanelPeak = 1.5f},
                                .card = {.xSpacing = 290, .size = {340, 220}}};
    // A lost link, and one closed after long in the background, are only shown.
    options.session.log.disconnected = "";
    options.session.log.backgroundTimeout = "";
    // The close for background time is skipped only on the way out: focus back after the limit shows the
    // disconnection popup again, also where it has already shown while away.
    options.session.background.toldAgain = true;
    // The window's focus and pause reach the interface, which silences or sounds the game before it tells the session.
    options.session.background.source = FocusSource::ApplicationViaGame;
    // A namespace from the platform loses only its slashes at either end: one of blanks is joined as it stands.
    options.session.checkedNameSpace = CheckedNameSpace::SlashesTrimmed;
    // A size, and a device's code, are taken without a line of their own.
    options.orientation.modeLog = "";
    options.orientation.deviceLog = "";
    // The first layout, at launch, turns and fits over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    const Slot::Client client = Slot::BuildClient(root, std::move(options));
    FocusThrough(*client.session, *client.ui);
    // The fire and the pepper stand at the backdrop's edges.
    EdgeScenery::OnStage(client.orientation->Stage());

    Picture(*client.board, "Frame", {.size = {1180, 788}, .sprite = "frame"});
    DrumReels& reels = DrumReels::Build(*client.board, *client.audio);
    for (const float side : {-1.0f, 1.0f}) {
        Image& marker =
            Picture(*client.board, "PaylineMarker", {.at = {side * 570, 0}, .size = {84, 84}, .sprite = "pointer"});
        marker.GetNode().SetRotation(side * -90);
    }
    RespinOverlay& respin = client.board->Add<RespinOverlay>(*client.board, reels);
    Slot::WinPopup& winPopup = Slot::TieredWinPopup::Build(*client.celebrations, *client.audio);

    Slot::StandardGuide(*client.guide);
    root.Add<GameManager>(client, reels, winPopup, respin, Paytable(*client.rules));
}

} // namespace Platform::Games::SL_QADO
