#include "Scene.h"

#include "SlotManager.h"
#include "kit/feature_slot/SocketManager.h"
#include "kit/slot_manager/CoinFountain.h"

namespace Platform::Games::SL_BUVI {
namespace {

constexpr Vec2 cellSize{224, 184};

Managed::ClientOptions GameOptions() {
    SessionOptions session = Managed::StrictSession();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    session.background.source = FocusSource::ApplicationViaGame;
    session.log.missingAuth = "[SL-BUVI] Missing platform authentication.";
    session.log.invalidAuth = "[SL-BUVI] Invalid authentication payload: {0}";
    session.log.backgroundTimeout = "[SL-BUVI] Background timeout: closing connection.";
    // Each time-out in the background closes and tells again, also on focus back after the check has closed the link
    // while away; the disconnection popup, shown once, stays as it stands.
    session.background.toldAgain = true;
    session.log.socketNamespace = "Namespace used :{0}";
    session.log.refusedHandOff = Log::Level::Warning;
    session.ignoresEmptyHandOff = true;
    // The pings are debugged: each pong's latency is written.
    session.log.latency = "[SocketIO] Pong received | Latency: {0} ms";
    // A pushed balance is shown without a word.
    session.log.balanceSync = "";
    return {.session = session,
            .addSession = [](Node& root, const SessionOptions& options) -> Session& {
                return root.Add<Featured::SocketManager>(options);
            },
            .orientation = {.followsSmallerRatio = true,
                            .capitalisedFlags = true,
                            .invalidFormatWarning = "Invalid format received in SwitchDisplay",
                            .animatesFirstLayout = true},
            .layout = {.landscapeBoard = {.at = {0, 20}, .scale = 0.96f},
                       .portraitBoard = {.at = {0, -60}, .scale = 0.84f},
                       .portraitLogo = {.at = {0, 720}, .scale = 1.2f}},
            // The bet buttons grow under the pointer, and a press leaves them so; a bet step leaves an open card as
            // it stands.
            .ui = {.readsFullscreen = true,
                   .keepsWinCaptionInFreeSpins = true,
                   .pagesOfDesignHeight = true,
                   .hoverOnly = true,
                   .betRefreshesCard = false},
            .paytable = {.lastSymbolId = 9,
                         .payLine = "<color=#ffd34d>{0}</color> * {1}",
                         .firstRuleCount = 1,
                         .rulesStopAtZero = true,
                         .showsLineCount = true,
                         .DescriptionOnlySymbols =
                             {{9, "Subtstitutes For Any Other Symbol Except For Bonus Symbols And Scatter Symbols."},
                              {10, "Randomly acts as a multiplier upto 2x."},
                              {11, "Bonus Games are awarded when 3 or more scattered appear anywhere"},
                              {12, "Scatter & Free Spins are awarded appears on the 4th or 5th reel."}}},
            .card = {.xSpacing = 290, .autoCloseDuration = 1.5f, .size = {340, 230}},
            .slidersMuteSources = true,
            .pauseSilencesAll = true,
            .bareBackdrop = "bare-backdrop"};
}

/// The start grid draws ids 0 to 10, both included.
int StartSymbol(int) { return Random::Range(0, 11); }

void WriteRules(Node& page) {
    Slot::Heading(page, "FEATURES");
    Slot::Illustrated(page, "symbol/11",
                      "<b>Board bonus.</b> Roll the dice and walk the tycoon's board: coins pay, extra rolls add "
                      "rolls, the reset tile sends you back and the end tile closes the board.");
    Slot::Illustrated(page, "symbol/12",
                      "<b>Scatter halves</b> on the 4th and 5th reels join into the golden ticket: free spins.");
    Slot::Illustrated(page, "dice/6",
                      "<b>Magic dice.</b> In free spins a row of dice rolls on the reels, and the tycoon's lasers "
                      "turn some into multipliers of 2x to 8x.");
    Slot::Illustrated(page, "tycoon-red", "<b>Golden change.</b> The tycoon turns red, and his wins are multiplied.");
    Slot::Paragraph(page, "Lines pay from the leftmost reel. Only the highest win of each line is paid.");
}

} // namespace

void BuildScene(Node& root) {
    const Managed::Client client = Managed::BuildClient(root, GameOptions());
    // Auto play switched on while won free spins wait for their start begins them.
    client.controls->autoSpinWhileFeatureWaits = true;
    // Once the game is leaving or its link is lost, nothing but YES takes the quit popup away.
    client.popups->declinesOverLostLink = false;
    WriteRules(*client.rules);

    Node& board = *client.board;
    Picture(board, "Frame", {.size = {1224, 840}, .sprite = "frame"});
    const Managed::ReelOptions layout{
        .reelCount = 5,
        .rowCount = 4,
        .cell = cellSize,
        .symbolScales = {1.28f, 1.15f, 1.3f, 1.06f, 1.1f, 1, 1.21f, 0.91f, 1, 1.08f, 1.08f, 1.28f},
        .startSymbol = StartSymbol};
    std::vector<Ref<ImageAnimation>> reelBgs;
    for (int reel = 0; reel < layout.reelCount; ++reel)
        reelBgs.emplace_back(BuildFrames(
            board, fmt::format("Anticipation{}", reel),
            {.at = {float(reel - 2) * cellSize.x, 0}, .size = cellSize * Vec2(1, 4), .sprite = "anticipation"}, true));
    Managed::Reels& reels = Managed::Reels::Build(board, layout);
    GameAudio& audio = *client.audio;
    TycoonWins& wins = board.Add<TycoonWins>(board, reels, audio);

    Node& bonusLayer = Group(*client.features, "Bonus");
    Node& characterLayer = Group(*client.features, "CharacterLayer");
    Node& cloudLayer = Group(*client.features, "CloudLayer");
    TycoonCharacter& character = root.Add<TycoonCharacter>(characterLayer, *client.layout, audio);
    FreeSpinFeatures& features = board.Add<FreeSpinFeatures>(board, *client.layout, reels, wins, character, audio);
    BonusManager& bonus = root.Add<BonusManager>(client, character, bonusLayer, cloudLayer);

    Node& stage = *client.scenery->Parent();
    // The win popups open over the paytable and the settings, and under the system popups.
    stage["Celebrations"].SetParent(*client.winPopups, Keep::Local);
    RoundParts parts{.wins = wins,
                     .character = character,
                     .features = features,
                     .bonusManager = bonus,
                     .reelBgs = std::move(reelBgs),
                     .background = stage["Background"]};
    SlotManager& slotManager = root.Add<SlotManager>(client, reels, std::move(parts));
    slotManager.Attach(root.Add<Managed::FreeSpinControls>(client, slotManager));
    // No round of the game starts it; it is there for what the scene binds to it.
    Managed::CoinFountainPool::Build(*client.overlays, "CoinFountain", {.aim = Managed::ThrowByRanges()});
}

} // namespace Platform::Games::SL_BUVI
