#include "Scene.h"

#include "Features.h"

namespace Platform::Games::SL_JOZA {
namespace {

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .session = Presenter::StandardSession(),
        .audio = Slot::StandardAudio({{"anticipation", {"tension"}, Cue::Kind::Loop},
                                      {"scatter-trigger", {"scatter"}},
                                      {"bonus-trigger", {"bonus"}},
                                      {"free-games", {"bonus", "open"}},
                                      {"total-win", {"fanfare"}},
                                      {"take", {"click"}},
                                      {"gift-open", {"reveal", "click"}},
                                      {"reveal", {"coin"}},
                                      {"free-spins-music", {}, Cue::Kind::Music},
                                      {"bonus-music", {}, Cue::Kind::Music}}),
        .layout = {.portraitBoard = {.at = {0, -70}, .scale = 0.8f}},
        .ui = {.usesSpaceKey = false, .readsFullscreen = true, .sounds = {.speed = "button", .pageClose = "popup"}},
        .popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game."},
        .card = {.xSpacing = 280, .autoCloseDuration = 1.5f, .size = {340, 240}}};
    return options;
}

StripOptions ReelLook() {
    return {.fillerCount = 9,
            .reelStopStagger = 0.6f,
            .turboStopStagger = 0.2f,
            .wins = {.amountCell = AmountCell::First, .lineCue = "win"}};
}

/// No win is big here: a win shows on the reels alone.
class NoCelebration final : public Slot::WinPopup {
public:
    Routine ShowBigWin(double, double) override { co_return; }
};

Presenter::PaytableTexts RulesTexts() {
    return {
        .lines = "Twenty lines pay from the leftmost reel. The total pay is twenty times the bet, and only the highest "
                 "win of each line is paid.",
        .features = {{"symbol/0", "<b>The snowman is wild.</b> It stands in for every symbol but the snowflake and "
                                  "the gift."},
                     {"symbol/9", "<b>Free Games.</b> Three snowflakes or more start ten free games, whose wins pay "
                                  "three times. Three more during them add five games."},
                     {"symbol/10", "<b>Gift Pick.</b> Three gifts or more open eight gifts, of which you pick three, "
                                   "each with a prize."}}};
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = Slot::BuildClient(root, options);
    Slot::StandardGuide(*client.guide);
    Node& lines = *client.ui->hud.totalLineCountText->GetNode().Parent();
    Title(lines, "Caption",
          {.at = {0, -34}, .size = {180, 32}, .text = "LINES", .fontSize = 26, .color = Color::White});

    Image& freeBackdrop = Picture(*client.scenery, "FreeBackdrop",
                                  {.anchor = Anchor::Fill, .sprite = "backdrop-free", .fit = Fit::Cover});
    freeBackdrop.GetNode().SetActive(false);
    Picture(*client.board, "Frame", {.size = {1320, 788}, .sprite = "frame"});
    Presenter::SlotView& reels = StripReels::Build<Presenter::SlotView>(*client.board, *client.audio, ReelLook());

    GameManager& game = root.Add<GameManager>(client, reels, reels.GetNode().Add<NoCelebration>(),
                                              Presenter::Paytable(*client.rules, RulesTexts()));
    FreeSpinPresenter& presenter = root.Add<FreeSpinPresenter>(client, reels);
    presenter.game = game;
    presenter.freeBackdrop = freeBackdrop.GetNode();
    game.freeSpinPresenter = presenter;
    game.bonus = root.Add<BonusManager>(client);
}

} // namespace Platform::Games::SL_JOZA
