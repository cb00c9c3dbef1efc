#include "Scene.h"

#include "GameManager.h"
#include "kit/slot_client/JackpotFloat.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_TIKO {
namespace {

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .audio = Slot::StandardAudio({{"tension", {"tension"}, Cue::Kind::Loop, "tension"},
                                      {"wheel-trigger", {"bonus"}, Cue::Kind::Loop, "tension"},
                                      {"feature-music", {}, Cue::Kind::Music},
                                      {"wheel-spin", {"spin-loop"}, Cue::Kind::Loop, "wheel"},
                                      {"wheel-stop", {"stop"}},
                                      {"result-popup", {"reveal", "open"}}}),
        .layout = {.portraitBoard = {.at = {0, -55}, .scale = 0.92f}},
        .ui = {.lineCountText = "{0} LINE",
               .readsFullscreen = true,
               .pagesRewind = false,
               .pagesOfDesignHeight = true,
               .soundPanelPeak = 1.5f},
        .card = {.xSpacing = 300, .autoCloseDuration = 1.5f, .size = {340, 220}},
    };
    options.session.checksHandOff = false;
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.session.trimsNameSpace = false;
    options.session.repeatedHandOff = RepeatedHandOff::SameLogin;
    options.session.connectTimeout = 3;
    options.session.entering = Entering::EveryInit;
    options.session.exitWait = 0;
    options.session.log.authReceived = "[SocketIO] Auth received";
    options.session.log.handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}";
    options.session.log.handOffAfterRepeatCheck = true;
    // The first layout, at launch, turns and fits over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    return options;
}

CylinderOptions Reels() {
    std::vector<int> fillers(14);
    std::iota(fillers.begin(), fillers.end(), 1);
    return {.fill = {.fillers = std::move(fillers),
                     .fillerSkipsShown = true,
                     .straddledBlank = 0,
                     .onlyPaylineShown = true,
                     .drawnAs = {{14, 13}},
                     .blanks = {0}},
            .winsUnbend = true,
            .winBoxes = WinBoxLayout::TopAndBottom,
            .formatTotal = [](double amount) { return FormatNumber(amount, "0.###"); }};
}

} // namespace

void BuildScene(Node& root) {
    const Slot::Client client = Slot::BuildClient(root, Options());
    // The light bulb and the whirlwind stand at the backdrop's edges.
    EdgeScenery::OnStage(client.orientation->Stage());
    // What slides away for the bonus, inside the board that the layout places.
    Node& slot = client.board->AddChild("Slot");
    Image& rainbow = Picture(slot, "RainbowPanel", {.size = {1220, 940}, .sprite = "rainbow"});
    Picture(slot, "Frame", {.size = {1120, 840}, .sprite = "frame"});
    CylinderReels& reels = CylinderReels::Build(slot, *client.audio, Reels());
    auto& winPopup = Slot::TieredWinPopup::Build(*client.celebrations, *client.audio, {.rainsStars = true});

    TwinDials& twinDials = root.Add<TwinDials>(client, reels, slot);
    twinDials.rainbowPanel = rainbow.GetNode();
    rainbow.GetNode().SetActive(false);

    root.Add<Slot::JackpotFloat>(client);
    Slot::StandardGuide(*client.guide);
    root.Add<GameManager>(client, reels, winPopup, twinDials, Paytable(*client.rules));
}

} // namespace Platform::Games::SL_TIKO
