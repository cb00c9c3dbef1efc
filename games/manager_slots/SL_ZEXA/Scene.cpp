#include "Scene.h"

#include "Paytable.h"
#include "SlotManager.h"
#include "kit/feature_slot/SocketManager.h"

#include <cmath>

namespace Platform::Games::SL_ZEXA {
namespace {

const Vec2 cellSize{230, 180};
constexpr float loopReach = 800;

/// The strips draw from ids 0 to 7, the cells in view from 0 to 8, the wild among them.
int StartSymbol(int index) {
    const int above = int(std::ceil(loopReach / cellSize.y));
    return index >= above && index < above + RowCount ? Random::Range(0, 9) : Random::Range(0, 8);
}

SessionOptions GameSession() {
    SessionOptions session = Featured::FeatureSession();
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // The ping that gives a silent link up is told as an error.
    session.log.gaveUpLevel = Log::Level::Error;
    session.heartbeat.warnAtMiss = 3;
    session.heartbeat.lostAtMiss = 5;
    session.exitUser = ExitUser::CloseLink;
    // The window's focus and pause reach the interface manager, which logs them, silences the sounds and hands the
    // focus back to the session.
    session.background.source = FocusSource::ApplicationViaGame;
    session.log.backgroundTimeout = "[Socket] Background timeout - closing connection";
    // Each time-out in the background closes and tells again, also on focus back after the check has closed the link
    // while away; the disconnection popup, shown once, stays as it stands.
    session.background.toldAgain = true;
    session.log.authReceived = "[Socket] Authentication received.";
    // The hand-off's address and namespace are not told, nor a pushed balance.
    session.log.handOff = "";
    session.log.balanceSync = "";
    return session;
}

Managed::ClientOptions GameOptions() {
    return {.session = GameSession(),
            .addSession = [](Node& root, const SessionOptions& session) -> Session& {
                return root.Add<Featured::SocketManager>(session);
            },
            // The stage turns and fits 0.2 s after the window's word, over 0.2 s, the first layout too.
            .orientation = {.animatesFirstLayout = true},
            .turnsDesign = true,
            .layout = {.landscapeBoard = {.at = {0, -20}, .scale = 0.86f}},
            // Auto spin runs until it is stopped, from its own button; a hold of the spin button opens nothing.
            .ui = {.rapidStopCooldown = 0,
                   // The screen tells neither the latency nor full screen.
                   .showsLatency = false,
                   .showsFullscreen = false,
                   .showsSpeedButton = false,
                   .countSeconds = 0.7f,
                   // The balance and the win stand in the game's digits, as its other amounts do.
                   .spriteDigitReadouts = true,
                   // A press shrinks the bet and settings buttons to 0.8 in 0.2 s, and the pointer over them alone
                   // leaves them as they are.
                   .buttonScaling = {.pressed = 0.8f},
                   .betFormat = "F2",
                   .autoPlayPanel = false,
                   // The music and the sound are switched on and off, and start on at every launch.
                   .soundSwitches = true,
                   // The quit entry opens the quit popup without a sound.
                   .quitEntryClicks = false},
            .paytable = {.lastSymbolId = -1},
            // Three pages, which the arrows turn round at once and without a sound.
            .rulePages = 3,
            .pageTurns = {.slides = false, .heard = false},
            .card = {.xSpacing = 300, .autoCloseDuration = 1.5f, .size = {340, 220}},
            // Its menu offers the paytable, the sound switches and the way out, and no guide.
            .hasGuide = false,
            .gameSounds = {"anotherWin", "normalWin", "betButton", "WolfAppear", "BonusWin", "BoostWin", "MoonIconPop",
                           "LightSound", "SpinStarts", "ReelHit"},
            // Every button clicks with the game's own bet sound, which cuts what the game plays; the last bet
            // sounds no differently.
            .cues = {{"bonusMusic", {}, Cue::Kind::Music},
                     {"uiButton", {"betButton"}, Cue::Kind::Cut, "game"},
                     {"maxBet", {"betButton"}, Cue::Kind::Cut, "game"}},
            // The sound comes back from a loss of focus as it stood when it went: a switch turned meanwhile is lost.
            .muteRestoresSwitches = true};
}

FreeSpinPanels BuildFreeSpinPanels(const Managed::Client& client) {
    FreeSpinPanels panels;
    Node& layer = *client.features;
    // It fits between the title and the reels' frame, clear of both.
    Node& counter = layer.AddChild("FreeSpinCountPanel", {.at = {0, 381}});
    counter.SetScale(0.85f);
    Panel(
        counter, "Plate",
        {.size = {420, 96}, .fill = Gradient(Rgb(0x0f3f4a, 0.9f)), .radius = 48.0f, .border = Gradient(Rgb(0x2fc6b0))});
    Text(counter, "Caption", {.at = {-60, 0}, .size = {260, 60}, .text = "FREE SPINS", .fontSize = 40});
    panels.freeSpinText =
        Title(counter, "FreeSpinText", {.at = {140, 0}, .size = {100, 80}, .fontSize = 64, .color = Rgb(0xffd76a)});
    panels.freeSpinCountPanel = counter;
    counter.SetActive(false);

    Node& page = Panel(layer, "FreeSpinIntroPage",
                       {.anchor = Anchor::Fill, .fill = Gradient(Rgb(0x06122a, 0.8f)), .blocksInput = true});
    Node& content = page.AddChild("Content");
    panels.freeSpinMoonAnimationObject =
        Picture(content, "FreeSpinMoonAnimationObject", {.at = {0, 270}, .size = {600, 600}, .sprite = "big-moon"});
    panels.freeSpinTextAnimationObject =
        Picture(content, "FreeSpinTextAnimationObject", {.at = {0, 230}, .size = {760, 380}, .sprite = "free-title"});
    Text(
        content, "Info",
        {.at = {0, 10}, .size = {1000, 90}, .text = "Eight free spins, where every scatter turns wild.", .wrap = true});
    panels.timerText =
        Title(content, "TimerText", {.at = {0, -150}, .size = {200, 150}, .fontSize = 140, .color = Rgb(0xffd76a)});
    panels.timerSkipButton =
        TextButton(content, "TimerSkipButton", {.at = {0, -320}, .size = {300, 96}, .text = "START"});
    panels.freeSpinIntroPage = page;
    panels.freeSpinStartAnimationObject =
        Picture(layer, "FreeSpinStartAnimationObject", {.at = {0, 40}, .size = {760, 380}, .sprite = "free-title"})
            .GetNode();
    panels.freeSpinStartAnimationObject->SetActive(false);
    page.SetActive(false);
    return panels;
}

} // namespace

void BuildScene(Node& root) {
    const Managed::Client client = Managed::BuildClient(root, GameOptions());
    // Its popups open and close, and its way out leaves, without a sound.
    client.popups->clicks = false;
    client.popups->exitClicks = false;
    // The jackpots read in the game's digits alone.
    client.jackpots->showsDollars = false;
    client.jackpots->DrawInGlyphs("digits");
    // A spin starts on its own sound, and each reel lands on the reel hit alone.
    client.controls->spinPressCue = "SpinStarts";
    // During auto play the stop button stands in the spin button's place until the run has ended.
    client.controls->stopStandsThroughAutoSpin = true;
    // From a press of the spin button the stop button stands until the round has ended, in free spins unpressable.
    client.controls->stopStandsThroughManualSpin = true;
    Node& bonusBG = Managed::BuildBackground(*client.scenery, "BonusBG", "bonus-backdrop");
    bonusBG.SetActive(false);
    Node& mainBG = Managed::BuildBackground(*client.scenery, "MainBG", "backdrop");

    Node& board = *client.board;
    Picture(board, "Frame", {.size = {1290, 860}, .sprite = "frame"});
    Node& normalSlotPanel = Group(board, "NormalSlotPanel");
    Managed::Reels& reels =
        Managed::Reels::Build(normalSlotPanel, {.reelCount = ReelCount,
                                                .rowCount = RowCount,
                                                .cell = cellSize,
                                                .artScale = 0.64f,
                                                .symbolScales = {1, 1, 1, 1, 1, 1, 1, 1, 1.12f, 0.95f, 1, 0.95f, 1},
                                                .startSymbol = StartSymbol,
                                                .motion = {.loopReach = loopReach,
                                                           .loopDuration = 0.3f,
                                                           .settleFrom = 400,
                                                           .settleDuration = 0.7f,
                                                           .stopPause = 0.15f}});
    ReelCells& cells = normalSlotPanel.Add<ReelCells>(normalSlotPanel, reels);
    std::vector<Ref<Node>> animationSlots;
    for (int reel = 0; reel < ReelCount; ++reel) {
        Node& slot = Panel(normalSlotPanel, fmt::format("AnimationSlot{}", reel),
                           {.at = {reels.CentreOf({0, reel}).x, 0},
                            .size = {cellSize.x, cellSize.y * RowCount},
                            .fill = Gradient(Rgb(0xffd76a, 0.12f)),
                            .radius = 16.0f});
        Picture(slot, "Frames", {.size = {cellSize.x + 40, cellSize.y * RowCount + 40}, .sprite = "anticipation"});
        animationSlots.emplace_back(slot);
    }
    PayLineManager& payLines = board.Add<PayLineManager>(board, reels, cells, *client.audio);

    Node& meter = client.features->AddChild("MoonPhases", {.at = {-770, 60}});
    MoonPhases& moon = meter.Add<MoonPhases>(meter);
    Node& trailLayer = Group(*client.overlays, "Trails");
    TrailObject& trails = trailLayer.Add<TrailObject>(trailLayer);
    AnimationManager& animations =
        client.features->Add<AnimationManager>(*client.features, client, cells, moon, trails);

    WinPopupAnimation& popups = client.winPopups->Add<WinPopupAnimation>(
        *client.winPopups, client, [session = client.session] { return session->ServerBalance(); });
    const FreeSpinPanels freeSpins = BuildFreeSpinPanels(client);
    BonusManger& bonus = client.features->Add<BonusManger>(board, *client.features,
                                                           BonusManger::Parts{.client = client,
                                                                              .normalSlotPanel = normalSlotPanel,
                                                                              .mainBG = mainBG,
                                                                              .bonusBG = bonusBG,
                                                                              .moonMeter = meter,
                                                                              .animationManager = animations,
                                                                              .winPopupAnimation = popups,
                                                                              .trails = trails});
    SlotManager& slotManager = root.Add<SlotManager>(client, reels,
                                                     SlotManager::Parts{.cells = cells,
                                                                        .payLines = payLines,
                                                                        .animations = animations,
                                                                        .moon = moon,
                                                                        .popups = popups,
                                                                        .bonus = bonus,
                                                                        .trails = trails,
                                                                        .mainBG = mainBG,
                                                                        .freeSpins = freeSpins,
                                                                        .animationSlots = std::move(animationSlots)});
    bonus.BindRound([slot = Ref(&slotManager)] { return slot->Respin(); },
                    [slot = Ref(&slotManager)] { slot->ToggleFreeSpinUI(false, 0); });
    root.Add<Paytable>(*client.rulePages, client, slotManager);
}

} // namespace Platform::Games::SL_ZEXA
