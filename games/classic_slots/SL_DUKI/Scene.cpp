#include "Scene.h"

#include "GameManager.h"
#include "kit/classic_slot/Audio.h"
#include "kit/classic_slot/Interface.h"
#include "kit/orientation/OCController.h"

namespace Platform::Games::SL_DUKI {
namespace {

SessionOptions Link() {
    return {
        .repeatedHandOff = RepeatedHandOff::SameLink,
        .connectTimeout = 3,
        .initMark = InitMark::Event,
        .rawIdFilter = true,
        .entering = Entering::EveryInit,
        .errors = SocketErrors::Report,
        .logsNotices = false,
        .heartbeat = {.startsWithInit = true,
                      .countsBeforeInit = false,
                      .warnAtMiss = 1,
                      .repeatsWarning = true,
                      .steadyAtPong = true},
        .background = {.source = FocusSource::HostMessage, .clock = TimeBase::Game},
        .exitWait = 0,
        .log = {.connected = "[SocketIO] Connected",
                .disconnected = "[SocketIO] Disconnected",
                .error = "[SocketIO] Error: {0}",
                .missedPong = "",
                .gaveUp = "[SocketIO] Max pongs missed - disconnecting",
                .anotherDevice = "[SocketIO] Another device login",
                .sent = "[SocketIO] Spin request: {0}",
                .init = "[SocketIO] Init received: {0}",
                .result = "[SocketIO] Result received: {0}",
                .closing = ""},
    };
}

AudioOptions Sounds() {
    return Classic::StandardAudio({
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
}

void Rules(Node& page) {
    const auto paragraph = [&](const std::string& text) {
        Text(page, "Paragraph", {.anchor = Anchor::Across, .text = text, .fontSize = 34, .wrap = true});
    };
    const auto heading = [&](const std::string& text) {
        Title(page, "Heading", {.anchor = Anchor::Across, .size = {0, 84}, .text = text, .fontSize = 48});
    };
    heading("27 WAYS");
    paragraph(
        "A symbol on each reel, in any row, pays from left to right: every cell of a winning way counts, so three "
        "rows can win at once. Wins are the bet times the figure for the symbol.");
    Node& row = Row(page, "Symbols", {.anchor = Anchor::Across, .size = {0, 170}, .spacing = 14});
    for (int id = 0; id < 7; ++id) Picture(row, "Symbol", {.size = {150, 150}, .sprite = fmt::format("symbol/{}", id)});
    heading("WILD AND BONUS");
    paragraph("The double wild stands in for every symbol but the bonus. Three or more bonus symbols award free games: "
              "pick one of the prize boxes to see how many.");
    heading("FREE GAMES");
    paragraph(
        "Free games cost nothing and may carry a multiplier. Their total is paid when they end. A win of 500 times "
        "the stake or more is celebrated.");
}

void Guide(Node& page) {
    Title(page, "Heading", {.anchor = Anchor::Across, .size = {0, 84}, .text = "HOW TO PLAY", .fontSize = 48});
    for (
        const char* text :
        {"Choose the total pay with the minus and plus buttons, then press the spin button. Press it again to stop the "
         "reels early.",
         "Hold the spin button for three seconds to choose 10 to 500 rounds, or rounds without end; the count shows on "
         "the button, and a press stops them.",
         "The lightning button cycles the speed: normal, turbo and quick.",
         "Tap a symbol on a standing reel to see what it pays at your bet."})
        Text(page, "Paragraph", {.anchor = Anchor::Across, .text = text, .fontSize = 34, .wrap = true});
}

} // namespace

void BuildScene(Node& root) {
    Session& session = root.Add<Session>(Link());
    GameAudio& audio = root.Add<GameAudio>(Sounds());
    OrientationChange& orientation = BuildStage<OrientationChange>(root);
    Node& stage = orientation.Stage();
    OCController& layout = stage.Add<OCController>(orientation);
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));

    for (const auto [kind, sprite] :
         {std::pair{LayoutKind::Landscape, "backdrop"}, std::pair{LayoutKind::Portrait, "backdrop-portrait"}})
        layout.ShowIn(
            kind,
            Picture(stage, "Background", {.anchor = Anchor::Fill, .sprite = sprite, .fit = Fit::Cover}).GetNode());
    Node& board =
        layout.Arrange(stage.AddChild("Board"), {.at = {0, 8}, .scale = 0.82f}, {.at = {0, 40}, .scale = 0.86f});
    Image& frame = Picture(board, "Frame", {.size = {1240, 980}, .sprite = "frame"});
    Node& logo = layout.Arrange(Picture(stage, "Logo", {.size = {640, 124}, .sprite = "title"}).GetNode(),
                                {.at = {0, 474}}, {.at = {0, 590}, .scale = 1.2f});
    Slot::SymbolInfoCard& card =
        Slot::SymbolInfoCard::Build(stage, {.xSpacing = 330, .autoCloseDuration = 1.5f, .rightOfColumnsBelow = 1});
    SlotView& view = SlotView::Build(board, audio, card);

    // Under the controls, whose spin button starts free games and takes the wins.
    Node& features = Group(stage, "Features");
    Interface& ui = Interface::Build(stage, layout, audio,
                                     {.formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); },
                                      .oneSpinButton = true,
                                      .showsLineCount = true});
    ui.gameLogoObject = logo;
    Rules(*ui.rulesContent);
    Guide(*ui.guideContent);
    FreeGameView& freeGames = FreeGameView::Build(features, stage, layout, ui, audio, frame);
    BigWinPopup& bigWin = BigWinPopup::Build(features, ui, audio);

    session.RaycastBlocker = InputBlocker(stage);
    PopupManager& popups = PopupManager::Build(
        stage, {.disconnected = "Game disconnected due to network error. Please relaunch the game."});
    popups.Follow(session);
    popups.onAnimation.Add(&audio, [&audio] { audio.Play("popup"); });
    // Leaving shows that it is under way, until the lobby takes over.
    session.OnGameExited.Add(&popups, [&popups] {
        if (!popups.IsLoadingPopupActive()) popups.ShowLoadingPopup(0);
    });
    root.Add<GameManager>(RoundParts{session, ui, popups, audio, view}, view, card, bigWin, freeGames);
}

} // namespace Platform::Games::SL_DUKI
