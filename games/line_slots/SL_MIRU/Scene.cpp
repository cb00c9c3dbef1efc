#include "Scene.h"

#include "PinataSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_MIRU {
namespace {

constexpr Vec2 cell{210, 180};
constexpr Vec2 window{0, -30};

SlotOptions Rules() {
    return {.Lines = 1,
            .hasPayLines = false,
            .betFormat = "F2",
            .moneyFormat = "F3",
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            .initialMatrix = {{0, 0, 7, 0, 0}, {0, 6, 0, 5, 0}, {3, 0, 0, 0, 4}},
            .payload = SpinPayload::Data,
            // A spin that the balance refuses gives the controls back at once.
            .refusalLock = 0,
            // The spin button keeps its stop face until the last column has landed, pressed or not.
            .hold = {.stopShowsUntilLanded = true},
            .pauseAfterWin = 1.2f,
            .pauseAfterLoss = 0.2f,
            // The spin button is also the quick stop, and the auto-spin button its own stop: neither press clicks.
            .stopClicks = false,
            .autoStopClicks = false};
}

/// Misses from the second on reopen the popup with their count, and the fifteenth gives the link up; the window's
/// focus and pause, in real time, decide the background.
SessionOptions Link() {
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    return {.trimsNameSpace = false,
            .entering = Entering::ByGame,
            .heartbeat = {.warnAtMiss = 2, .lostAtMiss = 15, .repeatsWarning = true},
            .background = {.source = FocusSource::Application, .limit = 60, .clock = TimeBase::Real},
            .exitWait = 0.5,
            .exitClock = TimeBase::Real,
            // A true socket state is logged, and a sign-in elsewhere by its text alone; the connect, a pushed balance,
            // the background's limit, the way out and the requests sent are not.
            .log = QuietLinkLog({.connected = "",
                                 .anotherDevice = "{0}",
                                 .sent = "",
                                 .expiredAsDisconnect = true,
                                 .socketStateTrue = "my state is True"})};
}

/// From the second unanswered ping on, the popup tells how many have gone unanswered of the fifteen that end the game.
/// The music and sound switches click as they turn, so that switching the sound off still clicks. A popup that opens
/// by itself opens over whatever is up and puts nothing away. The info slides open with a click and go back to the
/// game without one.
InterfaceOptions Interface() {
    return {.conflicts = PopupConflicts::None,
            .paytableCloseClicks = false,
            // Each miss of the link opens the reconnection popup again, and every opening clicks.
            .reopeningClicks = true,
            // The host's focus message is taken without a log line.
            .logsFocus = false,
            .about = "Five reels of ways at the fiesta. Piñatas fill three meters for a wheel, a jackpot "
                     "pick and a link bonus.",
            .popups = {.reconnecting = "Reconnecting...", .missedPongs = "{0}/{1}"},
            .make = InterfaceOf<ClickingSwitchesUIManager>()};
}

std::vector<Cue> Cues() {
    using enum Cue::Kind;
    std::vector<Cue> cues = {{"gameStarted", {"fanfare"}},
                             {"reelStop", {"stop"}, Effect, "overlap"},
                             {"coinAppear", {"coin"}, Effect, "overlap"},
                             {"bubblePop", {"pop"}, Effect, "overlap"},
                             {"jackpotIcon", {"reveal"}},
                             {"normalIcon", {"coins"}},
                             {"batHit", {"bat"}},
                             {"freeGameStarted", {"bonus"}},
                             {"boost", {"boost"}},
                             {"insideJackpot", {"open"}},
                             {"choosedJackpot", {"select"}},
                             {"bigWin", {"big-win"}, Cut, "celebration"},
                             // The reels' loop plays at the sound's full level, not the template's softer one.
                             {"spin", {"spin-loop"}, Loop, "wl"},
                             // The wheel's loop runs on with the reels' until their next spin stops it.
                             {"wheelSpin", {"spin-loop"}, Loop, "wl"}};
    for (const std::string_view tier : jackpotOrder)
        cues.push_back({fmt::format("jackpot/{}", tier), {fmt::format("jackpot-{}", tier)}, Cut, "celebration"});
    return cues;
}

Theme Fiesta() {
    return FramedTheme({.accent = Rgb(0xff4fa3),
                        .dark = Rgb(0x2a0f3d),
                        .rimTop = Rgb(0xffe066),
                        .rimBottom = Rgb(0xff8a1f),
                        .roundTop = Rgb(0x8f3bd1),
                        .roundBottom = Rgb(0x3f1266),
                        .titleBottom = Rgb(0xffb84d),
                        .caption = Rgb(0xffe8a8)});
}

/// Home stands in the top right corner, and so does the way out of a screen that covers it.
const Place homeCorner{Anchor::TopRight, {-28, -28}, {92, 92}};

/// The menu's opener and the exit, which a feature locks.
std::vector<Ref<Button>> BuildBar(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    Panel(game, "Bar",
          {.anchor = Anchor::BottomEdge,
           .at = {0, -4},
           .size = {8, 150},
           .fill = Gradient::Vertical(Rgb(0x4a1670, 0.94f), Rgb(0x1c0630, 0.96f)),
           .border = Rgb(0xffc34d)});
    const auto onBar = [](float x, Vec2 size) { return Place{Anchor::Bottom, {x, 82 - size.y / 2}, size}; };
    cabinet.controls = BuildControls(game, {.balance = onBar(-580, {320, 104}),
                                            .lineBet = onBar(-2000, {10, 10}),
                                            .totalBet = onBar(-170, {200, 104}),
                                            .win = onBar(300, {330, 104}),
                                            .spin = {Anchor::Bottom, {815, 30}, {210, 210}},
                                            .autoSpin = onBar(-840, {170, 92}),
                                            .maxBet = onBar(64, {84, 84}),
                                            .turbo = onBar(-2000, {10, 10}),
                                            .spinStyle = ButtonStyle::Main(Rgb(0xff4fa3)),
                                            .showsLineBet = false});
    UIManager& ui = *cabinet.ui;
    // The menu rises between the reels and the spin button, where its items cover neither the jackpots nor the title.
    Menu& menu = ui.AddMenu(game, onBar(640, {92, 92}), {0, 150});
    // Its items stand in one column, which slides 250 up as the menu opens and as far down as it closes.
    menu.strip = {0, 250};
    // The menu's exit asks first; home, in the corner, leaves at once.
    Button& exit = menu.AddItem("GameExit_Button", "log-out");
    ui.Opens(exit, *ui.QuitPopup_Object);
    Button& home =
        RoundButton(game, "Home_Button",
                    {.anchor = homeCorner.anchor, .at = homeCorner.at, .size = homeCorner.size, .icon = "house"});
    home.onClick.Add(&ui, [&ui] { ui.CallOnExitFunction(); });
    return {*menu.GetNode().Find("MenuOpen")->Get<Button>(), exit};
}

/// Two slides, which the arrows turn round: what pays, then what the pinatas bring. Each opening starts at the first.
void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.showsAmounts = false;
    PaytablePages& slides =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .wraps = true, .turnsClick = false});
    const Vec2 size{517, 330};
    const auto slide = [&](int index) -> Node& {
        return Grid(slides.Page(index), "Rules", {.cell = size, .columns = 3});
    };
    const auto card = [&](Node& cards, std::string name, Sprite picture, std::string text) {
        PayCard(cards, std::move(name), std::move(picture), size, true).SetText(std::move(text));
    };
    Node& pays = slide(0);
    card(pays, "Bubbles", SymbolSprite(yellowBubble),
         "Bubbles pay on every way from the leftmost reel; the total of a spin shows as one win.");
    card(pays, "Coins", SymbolSprite(plain), "Five coins or more pay the values that they carry.");
    card(pays, "JackpotCard", SymbolSprite(grand),
         "MINI, MINOR, MAJOR, MEGA and GRAND pay their jackpot beside the reels.");
    Node& pinatas = slide(1);
    card(pinatas, "Wheel", SymbolSprite(greenPinata),
         "Green pinatas fill the green meter; full, it spins the jackpot wheel.");
    card(pinatas, "Pick", SymbolSprite(redPinata),
         "Red pinatas fill the red meter; full, pick a pinata for a jackpot and free spins.");
    card(pinatas, "Link", SymbolSprite(bluePinata),
         "Blue pinatas fill the blue meter; full, prizes lock in the link bonus.");
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(
        root, {.theme = Fiesta(),
               // The llama and the party popper stand at the backdrop's edges.
               .bareBackdrop = "bare-backdrop",
               .session = Link(),
               // Turned a quarter in a tall window, and matched so that the whole design fits, in 0.2 s after
               // a wait of 0.2 s; an empty size report only drops the one before it. The first size, applied at
               // once as the game starts, turns and fits the stage over the same 0.2 s.
               .orientation = {.transitionDuration = 0.2f,
                               .waitForRotation = 0.2f,
                               .ignoresEmptyText = true,
                               .animatesFirstLayout = true},
               .interface = Interface(),
               .audio = [](Node& root) -> AudioController& {
                   // The switches outlast the game, shared with every game that keeps them under the same keys; the
                   // music, base and bonus alike, plays at full level. Each focus and pause report sets the mute by
                   // its own value.
                   return root.Add<AudioController>(AudioTable{
                       .cues = Cues(), .eachReportSetsMute = true, .storesSwitches = true, .musicVolume = 1.0f});
               }});
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    // The host's focus message silences the game, or sounds it, as it reads.
    cabinet.session->onFocusMessage.Add(cabinet.ui.Get(),
                                        [audio = cabinet.audio](bool focused) { audio->SetMuteAll(!focused); });
    Node& content = Group(*cabinet.game, "GameContent");
    content.SetAsFirstSibling();
    cabinet.reels =
        Reels::Build(content, {.at = window,
                               .cell = cell,
                               .randomSymbols = plain + 1,
                               .symbols = {.speedOf = [](int) { return symbolFrameSpeed; }},
                               .motion = {.loopEase = Ease::OutQuad, .landingCells = 1, .landingSeconds = 0.5f}});
    Node& reels = cabinet.reels->GetNode();
    LinkBonusController& link =
        LinkBonusController::Build(content, {.at = window, .size = {cell.x * 5, cell.y * 3}}, cell);
    PinataMeters& meters = PinataMeters::Build(content);
    // The jackpots and the title rise to their places after the opening, and leave lower than the reels for a feature.
    Node& raised = Group(content, "MoveUpAfterIntro");
    JackpotBoard& jackpots = JackpotBoard::Build(raised, {.at = {-770, -30}, .size = {300, 600}});
    AddTitle(raised, {770, 150}, {340, 170});
    // The ticker's marquee stands round its strip, lit between its messages.
    Picture(content, "TickerBand", {.at = {0, -363}, .size = {792, 52}, .sprite = "ticker"});
    Ticker& ticker = Ticker::Build(content, {.at = {0, -363}, .size = {760, 36}}, {.fill = Rgb(0x1c0630, 0)});
    const std::vector<Ref<Button>> lockedByFeatures = BuildBar(cabinet);
    BuildPaytable(cabinet);

    Node& features = *cabinet.features;
    BonusController& wheel = BonusController::Build(features, *cabinet.audio);
    jackpots.Mirror(wheel.TierTexts());
    JackpotPick& pick = JackpotPick::Build(features, *cabinet.audio);
    cabinet.ui->AddExitButton(pick.GetNode(), homeCorner, "GameExitBonus_Button");
    FeatureStage& stage = FeatureStage::Build(features, content, raised, reels, link.GetNode(),
                                              *reels.Find("Frame")->Get<Image>(), meters, *cabinet.audio);
    WinShows& shows = WinShows::Build(cabinet.ui->Awards(), *cabinet.controls.TotalWin_text, *cabinet.audio);
    shows.HideAtJackpotEnd(pick.Token());
    // Pressed, a button shrinks to 0.8; under the pointer it grows by a tenth; each in 0.2 s.
    cabinet.AnimateButtons({.hovered = 1.1f});
    root.Add<PinataSlot>(cabinet, Rules(),
                         FiestaParts{meters, jackpots, shows, wheel, pick, link, stage, ticker, lockedByFeatures});
}

} // namespace Platform::Games::SL_MIRU
