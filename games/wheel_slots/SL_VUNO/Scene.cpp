#include "Scene.h"

#include "GameManager.h"
#include "ServerAmountFormatter.h"
#include "SlotView.h"
#include "kit/slot_client/UniversalWinPopup.h"

namespace Platform::Games::SL_VUNO {
namespace {

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .audio =
            Slot::StandardAudio({{"feature", {"whoosh", "open"}}, {"tick", {"tick"}}, {"anticipation", {"tension"}}}),
        .layout = {.portraitBoard = {.at = {0, -70}, .scale = 0.78f}},
        .ui = {.formatAmount = ServerAmountFormatter::Format,
               .balanceText = "BALANCE:  {0}",
               .formatJackpot = ServerAmountFormatter::FormatJackpot,
               .goodLuckText = "GOOD LUCK !",
               .autoPlayRounds = {10, 25, 50, 100, 500},
               .holdDuration = 0.75f,
               // The start waits for the server however long it takes; the player can always leave.
               .initializationTimeout = std::numeric_limits<float>::infinity(),
               .initFailedTitle = "INITIALIZATION FAILED",
               .initFailedText = "Please restart the game."},
        .popups = {.disconnected = "Please restart the game.",
                   .disconnectedTitle = "DISCONNECTED",
                   .insufficientFunds = "Please add funds to continue.",
                   .insufficientFundsTitle = "INSUFFICIENT BALANCE",
                   .reconnectingTitle = "CONNECTION LOST",
                   .reconnectingText = "Trying to reconnect...",
                   .popupScaleOutDuration = 0.25f},
        .card = {.xSpacing = 280, .autoCloseDuration = 1.5f, .size = {340, 240}}};
    options.session.checksHandOff = false;
    // Errors after the start are only logged; one before it, or "Session expired", loses the link.
    options.session.errors = SocketErrors::Log;
    options.session.connectTimeout = 3;
    // A check counts a miss only once the last pong, or the connect, is over 5 s old.
    options.session.heartbeat = {.interval = 2,
                                 .countsBeforeInit = true,
                                 .warnAtMiss = 1,
                                 .lostAtMiss = 5,
                                 .steadyAtPong = true,
                                 .pongTimeout = 5};
    options.session.entering = Entering::EveryInit;
    options.session.exitWait = 0.5f;
    options.session.log.sent = "";
    return options;
}

} // namespace

void BuildScene(Node& root) {
    const Slot::Client client = Slot::BuildClient(root, Options());
    Slot::StandardGuide(*client.guide);
    Picture(*client.board, "Frame", {.size = {1320, 788}, .sprite = "frame"});
    SlotView& reels = StripReels::Build<SlotView>(*client.board, *client.audio,
                                                  {.fillerCount = 9,
                                                   .turboStopStagger = 0,
                                                   .wins = {.winSymbolLoopDuration = 3,
                                                            .formatAmount = ServerAmountFormatter::Format,
                                                            .amountCell = AmountCell::Centre}});
    Slot::UniversalWinPopup& popup = Slot::UniversalWinPopup::Build(*client.celebrations, *client.audio);
    ScatterWheelPresentationManager& scatter = root.Add<ScatterWheelPresentationManager>(client);
    UltraWheelController& ultra = root.Add<UltraWheelController>(client);
    root.Add<GameManager>(client, reels, popup, scatter, ultra, InfoPage(*client.rules));
}

} // namespace Platform::Games::SL_VUNO
