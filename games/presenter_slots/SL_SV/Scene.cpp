#include "Scene.h"

#include "Features.h"

namespace Platform::Games::SL_SV {
namespace {

SessionOptions Link() {
    SessionOptions options = Presenter::StandardSession();
    // The application's own focus and pause, counted in real time.
    options.background = {.source = FocusSource::Application, .limit = 60, .clock = TimeBase::Real};
    return options;
}

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .session = Link(),
        .audio = Slot::StandardAudio({{"meter-add", {"coin"}},
                                      {"mystery-reveal", {"reveal"}},
                                      {"jackpot-increase", {"coins", "coin"}},
                                      {"free-spins-rewarded", {"bonus", "open"}},
                                      {"pig-popup", {"pop", "open"}},
                                      {"normal-win", {"win"}},
                                      {"big-wins", {"big-win", "fanfare"}},
                                      {"congratulations", {"fanfare"}},
                                      {"motorboat", {"whoosh"}},
                                      {"free-spins-music", {}, Cue::Kind::Music}}),
        .layout = {.landscapeBoard = {.at = {0, 14}, .scale = 0.94f},
                   .portraitBoard = {.at = {0, -215}, .scale = 0.66f}},
        .ui = {.usesSpaceKey = false,
               .readsFullscreen = true,
               .showsJackpots = false,
               .sounds = {.speed = "button", .pageClose = "popup"}},
        .popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game."},
        .card = {.xSpacing = 280, .autoCloseDuration = 1.5f, .size = {340, 240}}};
    return options;
}

StripOptions ReelLook() {
    return {.fillerCount = 11,
            .reelStopStagger = 0.6f,
            .turboStopStagger = 0.2f,
            .wins = {.amountCell = AmountCell::Centre, .lineCue = "win"}};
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
    SlotView& reels = StripReels::Build<SlotView>(*client.board, *client.audio, ReelLook());

    PigMeterController& pigMeters = root.Add<PigMeterController>(client, client.features->AddChild("PigMeters"));
    reels.pigMeters = pigMeters;
    reels.coinFlightLayer = client.features->AddChild("CoinFlights");

    WinPopupController& winPopup = root.Add<WinPopupController>(client, *client.celebrations);
    GameManager& game = root.Add<GameManager>(client, reels, winPopup, pigMeters, Paytable(*client.rules));
    FreeSpinPresenter& presenter = root.Add<FreeSpinPresenter>(client, reels, pigMeters);
    presenter.game = game;
    presenter.freeBackdrop = freeBackdrop;
    game.freeSpinPresenter = presenter;
    game.spinIntro = [&presenter] { return presenter.PlayIntroPopups(); };
}

} // namespace Platform::Games::SL_SV
