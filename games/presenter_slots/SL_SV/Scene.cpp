#include "Scene.h"

#include "Features.h"
#include "kit/presenter_slot/Scene.h"
#include "kit/session/HostFocus.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_SV {
namespace {

SessionOptions Link() {
    SessionOptions options = Presenter::StandardSession();
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.trimsNameSpace = false;
    // A hand-off that repeats the link is ignored only when its namespace is the same too.
    options.repeatedHandOff = RepeatedHandOff::SameLink;
    // The application's own focus and pause, counted in real time.
    // The window's focus and pause reach the interface manager too, which logs them and silences or sounds the game as
    // it tells the session.
    options.background = {.source = FocusSource::ApplicationViaGame, .limit = 60, .clock = TimeBase::Real};
    options.log.backgroundTimeout = "[SocketIO] Background timeout - closing connection";
    return options;
}

/// A sound of the win popup: one at a time, on the win channel.
Cue OnWinChannel(std::string name, std::vector<std::string> clips) {
    return {.name = std::move(name), .clips = std::move(clips), .kind = Cue::Kind::Cut, .source = "win"};
}

Slot::ClientOptions Options() {
    // Every control sounds the one button click: the spin and its stop, the bet steps, the popups and the autoplay
    // panel; only a bet step onto the highest bet sounds the max bet.
    Slot::ClientOptions options = Presenter::StandardClient({{"spin-button", {"click"}},
                                                             {"bet", {"click"}},
                                                             {"popup", {"click"}},
                                                             {"autoplay-open", {"click"}},
                                                             {"meter-add", {"coin"}},
                                                             {"mystery-reveal", {"reveal"}},
                                                             {"jackpot-increase", {"coins", "coin"}},
                                                             {"free-spins-rewarded", {"bonus", "open"}},
                                                             OnWinChannel("normal-win", {"win"}),
                                                             OnWinChannel("big-wins", {"big-win", "fanfare"}),
                                                             {"congratulations", {"fanfare"}},
                                                             {"free-spins-music", {}, Cue::Kind::Music}});
    options.session = Link();
    options.layout = {.landscapeBoard = {.at = {0, 14}, .scale = 0.94f},
                      .portraitBoard = {.at = {0, -215}, .scale = 0.66f}};
    options.ui.showsJackpots = false;
    // Each full-screen report, the platform's or the host's, is logged, the window's own state as the game starts too.
    options.ui.logsFullscreen = true;
    options.ui.reportsFullscreenAtStart = true;
    // The paytable's and the guide's scroll areas take the design's height of each layout.
    options.ui.pagesOfDesignHeight = true;
    // The system popups open silently and sound as they close.
    options.popups.openingSounds = false;
    options.orientation.capitalisedFlags = true;
    // The first layout, at the start, turns in over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    return options;
}

/// The narrowest window, width over height, whose backdrop puts the pictures at its edges beyond the landscape meters:
/// the pigs' column, with its cash bursts, and the tiers' reach in to about a sixth of the width at 16:9, where the
/// pictures stand.
constexpr float picturesBesideMeters = 2.7f;

StripOptions ReelLook() {
    StripOptions look = Presenter::StandardReelLook();
    look.fillerCount = 11;
    look.wins.amountCell = AmountCell::Centre;
    look.wins.lineCue = "win";
    // The grid darkens under the winning cells.
    look.wins.bystanders = Rgb(0x8c8c8c);
    // A symbol's single pass keeps its last frame until its cell is lowered.
    look.wins.holdsPassEnd = true;
    return look;
}

} // namespace

void BuildScene(Node& root) {
    const Presenter::Stage stage = Presenter::BuildStage(root, Options());
    const Slot::Client& client = stage.client;
    FocusThrough(*client.session, *client.ui);
    // The money bag and the coins, and the free spins' pig, stand at their backdrops' edges, where the landscape layout
    // has the pigs and the jackpot tiers, which are drawn over the backdrop: a landscape window shows the backdrops
    // bare until it is wide enough for the pictures to stand beyond the meters. The portrait view has them above and
    // below the board, clear of the meters.
    EdgeScenery::OnStage(client.orientation->Stage(), picturesBesideMeters);
    stage.freeBackdrop->GetNode().Add<EdgeScenery>(*stage.freeBackdrop, "backdrop-free", "bare-backdrop-free",
                                                   picturesBesideMeters);
    SlotView& reels = Presenter::BuildReels<SlotView>(stage, ReelLook());

    PigMeterController& pigMeters = root.Add<PigMeterController>(client, client.features->AddChild("PigMeters"));
    reels.pigMeters = pigMeters;
    // The reels' sound repeats for as long as they turn.
    reels.sound->reelSpinLoops = true;
    reels.coinFlightLayer = client.features->AddChild("CoinFlights");

    WinPopupController& winPopup = root.Add<WinPopupController>(client, *client.celebrations);
    reels.isPopupShowing = [popup = Ref(winPopup)] { return popup->IsShowing(); };
    reels.winLook.marksSquares = false;
    // A line off the third reel shows its amount on its own last cell.
    reels.winLook.amountsOnLastCell = true;
    GameManager& game = root.Add<GameManager>(client, reels, winPopup, pigMeters, Paytable(*client.rules));
    FreeSpinPresenter& presenter = root.Add<FreeSpinPresenter>(client, reels, pigMeters);
    presenter.game = game;
    presenter.freeBackdrop = stage.freeBackdrop;
    presenter.background = stage.background;
    game.freeSpinPresenter = presenter;
    game.spinIntro = [&presenter] { return presenter.PlayIntroPopups(); };
    game.stopIntro = [&presenter] { presenter.RequestIntroStop(); };
    game.freeSpinStarted = [&presenter] { presenter.CountSpinStarted(); };
}

} // namespace Platform::Games::SL_SV
