#include "Scene.h"

#include "SlotManager.h"
#include "kit/feature_slot/SocketManager.h"
#include "kit/slot_client/InfoPage.h"
#include "kit/slot_client/ReadableCaptions.h"
#include "kit/slot_manager/Paytable.h"

namespace Platform::Games::SL_QEJU {
namespace {

SessionOptions GameSession() {
    SessionOptions session = Featured::FeatureSession();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // The ping that gives a silent link up is told as an error.
    session.log.gaveUpLevel = Log::Level::Error;
    session.heartbeat.warnAtMiss = 3;
    session.heartbeat.lostAtMiss = 5;
    // Each stay away runs a check of its own, and a return after the minute tells of the time-out again too.
    session.background.toldAgain = true;
    session.exitUser = ExitUser::CloseLink;
    session.hearsAnotherDevice = false;
    session.log.error = "[ERROR] Socket error: {0}";
    // A hand-off is told only in its JSON form, as it comes, and never by its address.
    session.log.authReceived = "[Socket] Authentication received.";
    session.log.handOff = "";
    // The background limit closes the link without a word.
    session.log.backgroundTimeout = "";
    // A pushed balance is shown without a word.
    session.log.balanceSync = "";
    return session;
}

Managed::ClientOptions GameOptions() {
    return {
        .session = GameSession(),
        // A size is applied at the start and on the platform's word alone, unlogged; the device code goes unheard.
        .orientation = {.supports = Supports::PortraitOnly,
                        .alwaysPortrait = true,
                        .followsSmallerRatio = true,
                        .watchesWindow = false,
                        .hearsDevice = false,
                        .modeLog = "",
                        .invalidFormatWarning = "[OrientationChange] Invalid dimensions: {}"},
        // The board stands a little high and small enough that, in the shortest layout a window gives, its frame
        // keeps clear of the win's caption under it and of the crackers over it.
        .layout = {.portraitBoard = {.at = {0, -180}, .scale = 0.9f}, .portraitLogo = {.at = {0, 800}, .scale = 1.2f}},
        .ui = {.rapidStopCooldown = 0,
               // The screen tells neither the latency nor full screen.
               .showsLatency = false,
               .showsFullscreen = false,
               .showsSpeedButton = false,
               .countSeconds = 1,
               .countFormat = "F3",
               .betTimesLines = false,
               .firstBet = 1,
               // Amounts at rest and the bet read as plain numbers, with every decimal they have.
               .amountFormat = "",
               .betFormat = "",
               // Auto play runs until it is stopped, from its own button; a hold of the spin button opens nothing.
               // A press shrinks the bet and settings buttons to 0.8 in 0.2 s, and the pointer over them alone
               // leaves them as they are.
               .buttonScaling = {.pressed = 0.8f},
               .autoPlayPanel = false,
               // The music and the sound are switched on and off, and start on at every launch.
               .soundSwitches = true,
               // The switches themselves are silent.
               .switchClicks = false,
               .effectsSwitchLine = "button pressed!",
               .countEndsAsCounted = true,
               // The host's focus message and the window's focus are one, and a paused window keeps the game away.
               .hostFocusWaitsForPause = true,
               // The quit entry is heard only in the quit popup's opening.
               .quitEntryClicks = false},
        // The paytable's pays are drawn on its page (`WritePays`): no init's symbol table is read into them.
        .paytable = {.lastSymbolId = -1},
        // Three pages, turned round and round by the arrows at once, with the button's click; the number between them
        // tells the page that the last turn showed.
        .rulePages = 3,
        .pageTurns = {.slides = false, .cue = std::nullopt, .pageNumber = true},
        // Its symbols are pictures alone: a tap on one opens nothing, and there is no card of pays.
        .hasCard = false,
        // Its menu offers the paytable, the sound switches and the way out, and no guide.
        .hasGuide = false,
        .gameSounds = {"SpinStarts", "SpinStops", "RepeatSlotWin", "goldenCoin", "LightSound", "BonusStarted", "BigWin",
                       "rocket", "rocketBlast"},
        // A click plays over the game's sound on its source, and the next game sound cuts it off with the rest. The
        // last bet clicks as every other does.
        .cues = {{"uiButton", {}, Cue::Kind::Effect, "game"}, {"maxBet", {"uiButton"}, Cue::Kind::Effect, "game"}},
        // The sound comes back from a loss of focus as it stood when it went: a switch turned meanwhile is lost.
        .muteRestoresSwitches = true,
        .bareBackdrop = "bare-backdrop"};
}

int StartSymbol(int) { return Random::Range(0, 10); }

/// What each symbol from 0 to 10 pays for three, four and five of a kind, in multiples of the bet per line.
constexpr std::array<std::array<double, 3>, 11> symbolPays{{{10, 40, 150},
                                                            {8, 30, 100},
                                                            {6, 20, 75},
                                                            {5, 15, 50},
                                                            {4, 12, 40},
                                                            {2, 5, 20},
                                                            {2, 5, 20},
                                                            {1, 4, 15},
                                                            {1, 4, 15},
                                                            {1, 3, 10},
                                                            {20, 60, 250}}};

/// The pays at the top of the first page, above its pay lines.
void WritePays(Node& page) {
    Node& intro = Slot::Paragraph(page, "Payouts are multiples of the bet per line.").GetNode();
    Node& grid = Slot::PayGrid(page, {270, 300});
    for (int id = 0; id < int(symbolPays.size()); ++id) {
        const std::array<double, 3>& pays = symbolPays[std::size_t(id)];
        const Managed::Symbol symbol{.id = id, .multiplier = {pays.begin(), pays.end()}};
        Slot::PayCard(grid, fmt::format("Pays{}", id), {fmt::format("symbol/{}", id)},
                      Managed::RuleText(symbol, Managed::PaytableOptions{.payLine = "{0}  <b>{1}</b>"}));
    }
    intro.SetSiblingIndex(0);
    grid.SetSiblingIndex(1);
}

void BuildRulePages(const Slot::RulePages& pages) {
    WritePays(pages.Page(0));
    Node& rockets = pages.Page(1);
    Slot::Heading(rockets, "ROCKETS AND CRACKERS");
    Slot::Illustrated(rockets, "rocket-blue",
                      "Every <b>blue</b>, <b>red</b> or <b>green</b> coin that lands fires a rocket at the cracker of "
                      "its colour.");
    Slot::Illustrated(rockets, "cracker-red/4",
                      "A cracker charges with the values of its colour's coins, up to eight stages, and keeps its "
                      "charge from spin to spin. When it bursts, its colour's bonus begins.");
    Node& bonuses = pages.Page(2);
    Slot::Heading(bonuses, "BONUS SPINS");
    Slot::Paragraph(bonuses,
                    "Press <b>START</b> at a door to play its bonus on a board of its own. The coins that land "
                    "are held, and when no spins remain they are added up and paid.");
    Slot::Illustrated(bonuses, "door-green", "<b>Green:</b> extra spins.");
    Slot::Illustrated(bonuses, "door-blue", "<b>Blue:</b> ultra spins, where a bird adds amounts to the coins.");
    Slot::Illustrated(bonuses, "door-red", "<b>Red:</b> two boards, upper and lower, each with spins of its own.");
}

} // namespace

void BuildScene(Node& root) {
    const Managed::Client client = Managed::BuildClient(root, GameOptions());
    // Its way out leaves without a sound.
    client.popups->exitClicks = false;
    client.jackpots->showsDollars = false;
    BuildRulePages(*client.rulePages);
    // During auto play its stop button stands where the auto-play button stood.
    client.controls->StandAutoSpinStopInPlace();
    // There the stop button stands at under half its size, so its STOP is written larger, and a little tighter, under
    // the count of rounds, to read as large as the other captions and, grown in a wide window, to keep to one line.
    Node& stopHint = (*client.board->Parent())["PortraitPanel/SpinControls/AutoStop/Hint"];
    TextStyle stop = stopHint.Require<Label>().GetStyle();
    stop.size = 37;
    stop.letterSpacing = -0.05f;
    stopHint.Require<Label>().SetStyle(stop);
    stopHint.SetSizeDelta({150, 46});
    stopHint.SetY(-56);
    // During auto play the stop button stands in the spin button's place until the run has ended.
    client.controls->stopStandsThroughAutoSpin = true;
    // From a press of the spin button the stop button stands until the round and its bonus have ended.
    client.controls->stopStandsThroughManualSpin = true;
    // Nothing is touched until the first init has been applied.
    client.session->SetRaycastBlocker(true);
    // A sign-in elsewhere is only noted; the server ends the link itself.
    client.session->TextEvent("AnotherDevice").Add(client.session.Get(), [](const std::string& text) {
        Log::Info("Received Device Error with data: {}", text);
    });
    // The captions of the bar and of the jackpot plates, which a window wider than tall would draw too small to read.
    Slot::KeepUprightCaptionsReadable(*client.board->Parent());

    Node& board = *client.board;
    Picture(board, "Frame", {.size = {1060, 640}, .sprite = "frame"});
    Managed::Reels& reels =
        Managed::Reels::Build(board, {.reelCount = ReelCount,
                                      .rowCount = RowCount,
                                      .cell = {196, 180},
                                      .artScale = 0.64f,
                                      .symbolScales = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.05f, 0.9f, 0.9f, 0.9f, 0.9f},
                                      .startSymbol = StartSymbol,
                                      .motion = {.loopReach = TweenHeight / 2.0f,
                                                 .loopDuration = 0.2f,
                                                 // The tweens' own default curve, not the template's flash.
                                                 .loopEase = Ease::OutQuad,
                                                 .settleFrom = 79,
                                                 .settleDuration = 0.5f,
                                                 .settleEase = Ease::OutElastic,
                                                 .stopPause = 0.2f}});
    CoinWins& wins = board.Add<CoinWins>(board, reels, *client.audio);
    RocketManager& rockets = client.features->Add<RocketManager>(*client.features, client, reels);
    WinPopup& popup = client.winPopups->Add<WinPopup>(*client.winPopups, client);
    // The bonus boards cover the controls, which have nothing to do while they play.
    BonusManager& bonus =
        client.overlays->Add<BonusManager>(*client.overlays, BonusManager::Parts{.client = client, .popup = popup});
    SlotManager& slotManager = root.Add<SlotManager>(client, reels, wins, rockets, bonus, popup);
    bonus.Bind([slot = Ref(&slotManager)] { return slot->Respin(); },
               [slot = Ref(&slotManager)] { return slot->BetValue(); },
               [slot = Ref(&slotManager)](const std::string& tier) { return slot->JackpotValue(tier); });
}

} // namespace Platform::Games::SL_QEJU
