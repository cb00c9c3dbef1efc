#include "Scene.h"

#include "Features.h"
#include "kit/presenter_slot/Scene.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_JOZA {
namespace {

Slot::ClientOptions Options() {
    // Every control sounds the one button click: the spin and its stop, the bet steps, the popups and the autoplay
    // panel; only a bet step onto the highest bet sounds the max bet.
    Slot::ClientOptions options = Presenter::StandardClient({{"spin-button", {"click"}},
                                                             {"bet", {"click"}},
                                                             {"popup", {"click"}},
                                                             {"autoplay-open", {"click"}},
                                                             {"anticipation", {"tension"}, Cue::Kind::Loop},
                                                             {"scatter-trigger", {"scatter"}},
                                                             {"bonus-in-reel", {"notify", "scatter"}},
                                                             {"bonus-trigger", {"bonus"}},
                                                             {"total-win", {"fanfare"}},
                                                             {"take", {"click"}},
                                                             {"gift-open", {"reveal", "click"}},
                                                             {"reveal", {"coin"}},
                                                             {"free-spins-music", {}, Cue::Kind::Music},
                                                             {"bonus-music", {}, Cue::Kind::Music}});
    // In the pictures of the jackpot glyph sheet.
    options.ui.formatJackpot = [](const std::string& value) {
        return ToSpriteText(Presenter::JackpotAmount(value), Presenter::jackpotGlyphs);
    };
    // Free games' wins reach the balance readout as their end screen is taken, and the gift pick's answers at the take.
    options.ui.balanceWaits = Slot::BalanceWait::Features;
    // Each full-screen report, the platform's or the host's, is logged.
    options.ui.logsFullscreen = true;
    // The paytable's and the guide's scroll areas take the design's height of each layout.
    options.ui.pagesOfDesignHeight = true;
    // The system popups open silently and sound as they close.
    options.popups.openingSounds = false;
    options.orientation.capitalisedFlags = true;
    // The first layout, at the start, turns in over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
    // starts the minute over.
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.session.trimsNameSpace = false;
    options.session.background.toldAtEveryCheck = true;
    options.session.background.repeatedLossRestarts = true;
    return options;
}

/// No win is big here: a win shows on the reels alone.
class NoCelebration final : public Slot::WinPopup {
public:
    Routine ShowBigWin(double, double) override { co_return; }
};

Presenter::PaytableTexts RulesTexts() {
    return {
        // The symbols that pay on lines, from the highest, then the scatter.
        .cards = {3, 4, 5, 6, 7, 8, 9, 10, 1},
        .lines = "Twenty lines pay from the leftmost reel. The total pay is twenty times the bet, and only the highest "
                 "win of each line is paid.",
        .features = {{"symbol/0", "<b>The snowman is wild.</b> It stands in for every symbol but the snowflake and "
                                  "the gift."},
                     {"symbol/1", "<b>Free Games.</b> Three, four or five snowflakes anywhere pay 1, 5 or 20 times "
                                  "the total pay and start ten free games, whose line wins pay three times. Three "
                                  "more during them add five games."},
                     {"symbol/2", "<b>Gift Pick.</b> Three gifts or more open eight gifts, of which you pick three, "
                                  "each with a prize."}}};
}

} // namespace

void BuildScene(Node& root) {
    const Presenter::Stage stage = Presenter::BuildStage(root, Options());
    const Slot::Client& client = stage.client;
    Presenter::DrawJackpotsInGlyphs(client, "jackpot-digits");
    // Leaving shows the loading popup while the link closes, until the lobby takes over.
    client.popups->ShowLoadingOn(client.session->onClosing);
    // The tree and the snowman, and the free games' star and snowflake, stand at their backdrops' edges.
    EdgeScenery::OnStage(client.orientation->Stage());
    stage.freeBackdrop->GetNode().Add<EdgeScenery>(*stage.freeBackdrop, "backdrop-free", "bare-backdrop-free");
    StripOptions look = Presenter::StandardReelLook();
    // A symbol's single pass keeps its last frame or pose until its cell is lowered.
    look.wins.holdsPassEnd = true;
    Presenter::SlotView& reels = Presenter::BuildReels(stage, look);
    // A scatter or a gift that lands on a reel held back for it rings out.
    reels.ringsBonusInReel = true;
    // The reels fall silent as the last one comes to rest.
    reels.silencesReelsAtRest = true;

    GameManager& game = root.Add<GameManager>(client, reels, reels.GetNode().Add<NoCelebration>(),
                                              Presenter::Paytable(*client.rules, RulesTexts()));
    FreeSpinPresenter& presenter = root.Add<FreeSpinPresenter>(client, reels);
    presenter.background = stage.background;
    game.freeGames = presenter;
    Presenter::PresentFreeGames(game, presenter);
    game.bonus = root.Add<BonusManager>(client, reels);
}

} // namespace Platform::Games::SL_JOZA
