#include "Scene.h"

#include "BackgroundShine.h"
#include "Paytable.h"
#include "SlotManager.h"
#include "kit/feature_slot/SocketManager.h"

namespace Platform::Games::SL_WERN {
namespace {

/// A pushed balance is shown without a word; an expired session is handled as the socket's disconnect, and told with
/// its warning too.
SessionOptions WhirlSession(SessionOptions session) {
    session.log.balanceSync = "";
    session.log.expiredAsDisconnect = true;
    return session;
}

Managed::ClientOptions GameOptions() {
    Managed::ClientOptions options{
        .session = WhirlSession(Featured::FeatureSession()),
        .addSession = [](Node& root, const SessionOptions& session) -> Session& {
            return root.Add<Featured::SocketManager>(session);
        },
        // One landscape design, turned a quarter in a tall window.
        .orientation = {.appliedLog = "[OrientationChange] Layout {0}x{1} applied, landscape {2}, match {3:.4f}"},
        .turnsDesign = true,
        .layout = {.landscapeBoard = {.at = {0, -10}}},
        // Auto spin runs until it is stopped, from its own button; a hold of the spin button opens nothing.
        // The back key brings the quit popup also over a lost link, and takes it away again.
        .ui = {.backKey = Managed::BackKey::TogglesAlways,
               .rapidStopCooldown = 0,
               .showsJackpots = false,
               // The screen tells neither the latency nor full screen.
               .showsLatency = false,
               .showsFullscreen = false,
               .showsSpeedButton = false,
               .hoverOnly = true,
               // The bet reads as it is, with every decimal it has.
               .betFormat = "",
               .autoPlayPanel = false,
               // The music and the sound are switched on and off, and start on at every launch.
               .soundSwitches = true},
        .paytable = {.lastSymbolId = -1},
        // Two pages, turned round and round by the arrows at once, with the button's click; a mark for each tells the
        // page shown, and each opening shows the first.
        .rulePages = 2,
        .pageTurns = {.slides = false, .cue = std::nullopt},
        .card = {.xSpacing = 330, .autoCloseDuration = 1.5f, .size = {380, 200}},
        // Its menu offers the paytable, the sound switches and the way out, and no guide.
        .hasGuide = false,
        .gameSounds = {"bonusHit", "bonusComplete", "WheelArrowTick", "WheelArrowStop", "WheelBlackOverlay", "BigWin",
                       "normalWin"},
        // Every sound of the game, the clicks too, is on the one source: each cuts the one before. The last bet
        // clicks as every other does.
        .cues = {{"uiButton", {}, Cue::Kind::Cut, "game"}, {"maxBet", {"uiButton"}, Cue::Kind::Cut, "game"}}};
    return options;
}

/// Every second picture of an idle strip is the blank between symbols.
int StartSymbol(int index) { return index % 2 == 1 ? 0 : Random::Range(1, 8); }

} // namespace

void BuildScene(Node& root) {
    const Managed::Client client = Managed::BuildClient(root, GameOptions());
    // During auto play the stop button stands in the spin button's place until the run has ended.
    client.controls->stopStandsThroughAutoSpin = true;
    // From a press of the spin button the stop button stands until the round has ended.
    client.controls->stopStandsThroughManualSpin = true;
    // Once the link is lost, the quit popup that the back key brings is left only by its YES or the back key.
    client.popups->declinesOverLostLink = false;
    // The spin button's press that sets a wheel turning makes no click.
    client.controls->startPressCue = "";
    // Auto play may be switched on while a wheel waits for its spin; it goes on once the bonus has ended.
    client.controls->autoSpinWhileFeatureWaits = true;
    Node& board = *client.board;
    Picture(board, "Frame", {.size = {1000, 760}, .sprite = "frame"});
    std::vector<Ref<Node>> redSlotBgs;
    for (int reel = 0; reel < 3; ++reel) {
        Node& glow = Panel(board, fmt::format("RedSlotBg{}", reel),
                           {.at = {float(reel - 1) * 300, 0},
                            .size = {292, 660},
                            .fill = Gradient(Rgb(0xd01818, 0.55f)),
                            .radius = 14.0f,
                            .glow = Rgb(0xff3a2a)});
        glow.Add<CanvasGroup>(0.0f);
        redSlotBgs.emplace_back(glow);
    }
    Managed::Reels& reels = Managed::Reels::Build(board, {.reelCount = 3,
                                                          .rowCount = 3,
                                                          .cell = {300, 220},
                                                          .artScale = 0.78f,
                                                          .symbolScales = {1, 1.15f, 1, 1, 1, 0.87f, 0.87f, 1.1f},
                                                          .startSymbol = StartSymbol});
    ReelWins& wins = board.Add<ReelWins>(board, reels, *client.audio);
    BonusManager& bonus = client.features->Add<BonusManager>(*client.features, client);
    // The wheels slow down for 4.5 s after the main phase and settle on the slice in 1 s more: at rest when a turn
    // has had its 19.5 s.
    bonus.time = 18.5f;
    WinPresentation& popups = client.winPopups->Add<WinPresentation>(*client.winPopups, client);
    SlotManager& slotManager = root.Add<SlotManager>(client, reels, wins, bonus, popups);
    slotManager.redSlotBgs = std::move(redSlotBgs);
    BackgroundShine& shine = client.scenery->Add<BackgroundShine>(*client.scenery, client);
    slotManager.onSetup.Add(&shine, &BackgroundShine::StartBGAnimation);
    root.Add<Paytable>(client.rulePages->Page(0), client.rulePages->Page(1), client, slotManager);
}

} // namespace Platform::Games::SL_WERN
