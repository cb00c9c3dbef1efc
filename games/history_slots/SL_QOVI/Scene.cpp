#include "Scene.h"

#include "GameManager.h"

namespace Platform::Games::SL_QOVI {
namespace {

/// A win meter whose autoplay toggle's icon stops where it stands when the run ends, instead of turning back upright.
class Interface final : public Slot::WinMeterUIManager {
public:
    using WinMeterUIManager::WinMeterUIManager;

protected:
    float AutoPlayIconTurnAtRest(float turn) const override { return turn; }
};

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .audio = Slot::StandardAudio({{"win-line", {"win"}}, {"big-win-loop", {"win-loop"}, Cue::Kind::Loop}}),
        .layout = {.landscapeBoard = {.at = {0, 20}}, .portraitBoard = {.at = {0, -40}, .scale = 1.05f}},
        .ui = {.formatAmount = [](double amount) { return FormatNumber(amount, "F2"); },
               .balanceText = "{0}",
               .portraitBetText = "{0}",
               .captionsReadouts = true,
               .showsJackpots = false,
               .autoPlayToggle = true,
               .soundPanelPeak = 1.5f},
        .popups = {.exitQuestion = "Do you want to leave the game?", .insufficientFundsCloseAfter = 3.5f}};
    options.interface = Slot::InterfaceOf<Interface>();
    SessionOptions& session = options.session;
    session.checksHandOff = false;
    session.connectTimeout = 3;
    session.reportedError = "Unable to connect to the game server.";
    session.heartbeat = {
        .warnAtMiss = 1, .lostAtMiss = 5, .repeatsWarning = true, .steadyAtPong = true, .pongTimeout = 5};
    // Neither a disconnect, a pushed balance nor the background limit is told.
    session.log.disconnected = session.log.balanceSync = session.log.backgroundTimeout = "";
    session.log.error = "[SocketIO] Connection error: {0}";
    session.log.authReceived = "[SocketIO] Auth received";
    return options;
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = Slot::BuildClient(root, options);
    Slot::StandardGuide(*client.guide,
                        "The <b>autoplay button</b> plays rounds by themselves until you press it, or stop, again.");
    // The way out waits half a second under the loading popup.
    client.popups->onLeave.Add(client.popups, [popups = client.popups] { popups->ShowLoadingPopup(0); });

    Picture(*client.board, "Frame", {.size = {900, 720}, .sprite = "frame"});
    SlotView& reels = StripReels::Build<SlotView>(*client.board, *client.audio, SlotView::Options());
    BigWinPopup& bigWins = client.celebrations->Add<BigWinPopup>(*client.celebrations, *client.audio);
    const Slot::RulePages& rules =
        Slot::RulePages::Build(client.ui->panels->rules, *client.layout, *client.audio, Paytable::pageCount);
    root.Add<GameManager>(client, reels, bigWins, Paytable(rules));
    bigWins.onCount = [ui = client.ui](double amount) { ui->UpdateWinDisplay(amount); };
}

} // namespace Platform::Games::SL_QOVI
