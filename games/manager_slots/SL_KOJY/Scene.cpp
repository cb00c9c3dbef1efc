#include "Scene.h"

#include "SlotManager.h"
#include "kit/feature_slot/SocketManager.h"
#include "kit/slot_manager/CoinFountain.h"

namespace Platform::Games::SL_KOJY {
namespace {

constexpr Vec2 cellSize{256, 232};

Managed::ClientOptions GameOptions() {
    SessionOptions session = Managed::LenientSession();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    session.background = {.source = FocusSource::Application, .clock = TimeBase::Real};
    session.exitClock = TimeBase::Real;
    session.log.handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}";
    session.log.socketNamespace = "Namespace used :{0}";
    session.log.backgroundTimeout = "[SOCKET] Background timeout - closing connection";
    // The pings are debugged: each pong's latency is written.
    session.log.latency = "[SocketIO] Pong received | Latency: {0} ms";
    // A pushed balance is shown without a word.
    session.log.balanceSync = "";
    // One source for every sound of the game, so that each cuts the one before.
    std::vector<std::string> sounds{"uiButton",       "maxBet",        "turboActivate",      "autoplayOpen",
                                    "autoplaySelect", "winLineIntro",  "paylineHighlight",   "heatEmUp",
                                    "scatterTrigger", "freeSpinsWon",  "freeSpinsWinAmount", "bonusWheelTrigger",
                                    "bonusWin",       "WheelArrowStop"};
    return {
        .session = session,
        .addSession = [](Node& root, const SessionOptions& options) -> Session& {
            return root.Add<Featured::SocketManager>(options);
        },
        .orientation = {.followsSmallerRatio = true,
                        .capitalisedFlags = true,
                        .invalidFormatWarning = "Invalid format received in SwitchDisplay",
                        .animatesFirstLayout = true},
        // The bet buttons grow under the pointer, and a press leaves them so; a bet step leaves an open card as it
        // stands.
        .ui = {.backKey = Managed::BackKey::TogglesAlways,
               .readsFullscreen = true,
               .keepsWinCaptionInFreeSpins = true,
               .pagesOfDesignHeight = true,
               .hoverOnly = true,
               .betRefreshesCard = false},
        .paytable = {.lastSymbolId = 9,
                     .payLine = "<color=#ffb23c>{0}</color> {1}",
                     .firstRuleCount = 1,
                     .rulesStopAtZero = true,
                     .cardCountsByPlace = true,
                     .cardTakesDescription = true,
                     .entrySize = {270, 440},
                     .showsLineCount = true,
                     .DescriptionOnlySymbols =
                         {{8, "Replaces any icon other than Scatter icon, RIVE'VA ZE icon and Mega Dial icon."},
                          {10, "Three Scatter at any location, will be rewarded for 5 free times."},
                          {11, "This icon only appears on the 5th reel and activates the MEGA DIAL bonus game."}}},
        .card = {.xSpacing = 300, .autoCloseDuration = 1.5f, .size = {380, 250}},
        .levitation = {.enableJackpotPortraitLevitation = false},
        .gameSounds = std::move(sounds),
        .cues = {{"WheelArrowTick", {}, Cue::Kind::Loop, "game"}, {"rocketBackground", {}, Cue::Kind::Loop, "rocket"}},
        .slidersMuteSources = true,
        .pauseSilencesAll = true,
        .bareBackdrop = "bare-backdrop"};
}

/// The start grid draws from every symbol but the first, the last included.
int StartSymbol(int) { return Random::Range(1, int(Assets::GetSprites("symbol").size())); }

/// The rules, with a text for each count of "RIVE'VA ZE" from two to seven.
std::vector<Ref<Label>> WriteRules(Node& page) {
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/9",
                      "<b>RIVE'VA ZE.</b> Two or more anywhere set the reels on fire and pay by their count:");
    Node& table = Slot::PayGrid(page, {150, 110});
    std::vector<Ref<Label>> texts;
    for (int count = 2; count <= 7; ++count) {
        Node& cell = Panel(table, "HeatUp", {.fill = Color::Black.WithAlpha(0.3f), .radius = 18});
        Text(cell, "Count",
             {.at = {0, 26}, .size = {130, 36}, .text = fmt::format("{} symbols", count), .fontSize = 26});
        texts.emplace_back(Title(cell, "Value", {.at = {0, -16}, .size = {130, 50}, .text = "-", .fontSize = 44}));
    }
    Slot::Illustrated(page, "symbol/11",
                      "<b>MEGA DIAL.</b> Three rings turn one after another: a power-up steps out to the next ring, "
                      "any other stop pays its multiplier.");
    Slot::Illustrated(page, "symbol/10", "<b>Scatters</b> anywhere bring free spins, which you start yourself.");
    Slot::Paragraph(page, "Lines pay from the leftmost reel. Only the highest win of each line is paid.");
    return texts;
}

} // namespace

void BuildScene(Node& root) {
    const Managed::Client client = Managed::BuildClient(root, GameOptions());
    std::vector<Ref<Label>> heatUpTexts = WriteRules(*client.rules);
    // Once the game is leaving or its link is lost, the quit popup that the back key brings is left only by its YES
    // or the back key.
    client.popups->declinesOverLostLink = false;

    Node& board = *client.board;
    Picture(board, "Frame", {.size = {1352, 768}, .sprite = "frame"});
    Managed::Reels& reels = Managed::Reels::Build(
        board, {.reelCount = 5,
                .cell = cellSize,
                .symbolScales = {1, 0.97f, 0.95f, 0.91f, 0.95f, 0.91f, 1, 0.91f, 0.88f, 0.94f, 0.94f, 1},
                .startSymbol = StartSymbol});
    GameAudio& audio = *client.audio;
    BlazeWins& wins = board.Add<BlazeWins>(board, reels, audio);
    std::vector<Ref<ImageAnimation>> fires;
    // The flames rise over the dimmed cells and behind the symbols that they pick out.
    Node& fireLayer = board.AddChild("Fires");
    fireLayer.SetSiblingIndex(board["Wins"].SiblingIndex());
    for (int count = 2; count <= 7; ++count) {
        const float height = 150 + 40 * float(count);
        fires.emplace_back(BuildFrames(
            fireLayer, fmt::format("Fire{}", count),
            {.at = {0, -358 + height / 2}, .size = {1280, height}, .sprite = "fire", .fit = Fit::Stretch}, true));
    }

    Node& stage = *client.scenery->Parent();
    UniversalPopup& popup = stage.Add<UniversalPopup>(*client.winPopups, *client.layout, audio);
    BonusManager& bonus = root.Add<BonusManager>(client, popup, *client.features);
    TransitionFilm& film = TransitionFilm::Build(*client.winPopups, Rgb(0x12040a));
    SlotManager& slotManager = root.Add<SlotManager>(client, reels,
                                                     RoundParts{.wins = wins,
                                                                .popup = popup,
                                                                .bonusManager = bonus,
                                                                .transitionBackFilm = film,
                                                                .HeatUpFireObjects = std::move(fires),
                                                                .heatUpTexts = std::move(heatUpTexts)});
    slotManager.Attach(root.Add<Managed::FreeSpinControls>(client, slotManager, false));
    // No round of the game starts it; it is there for what the scene binds to it.
    Managed::CoinFountainPool::Build(*client.overlays, "CoinFountain", {.aim = Managed::ThrowByRanges()});
}

} // namespace Platform::Games::SL_KOJY
