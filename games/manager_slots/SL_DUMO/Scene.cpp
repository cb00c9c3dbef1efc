/*
 * Builds the game's node tree in one pass and wires its managers together. BuildScene collects
 * references to the nodes in bundles, chiefly the hud, the slot parts and the bonus grid, and
 * hands each to its manager once it is filled. Later siblings lie over earlier ones, so moving a
 * block also changes what covers what. The managers need one another, so they are constructed
 * first and then joined by Connect and setter calls; the session's handlers are added after that.
 * The helpers ahead of BuildScene supply the link and audio settings and the repeated widgets.
 */
#include "Scene.h"

#include "AnimationManager.h"
#include "BonusManager.h"
#include "DialoguePopupManager.h"
#include "JackpotManager.h"
#include "SlotSwipeHandler.h"
#include "StickySymbolManager.h"
#include "UIManager.h"
#include "kit/orientation/TurningOrientation.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_DUMO {

namespace {

// The pitch of the grid, not the size of a symbol: reel symbols are built at 0.96 of it, 220.8 by
// 192. Five columns and three rows make a window of 1150 by 600. The reels, sticky cells, bonus
// cells and animation cells all take their places from this pitch, so they stay aligned with each
// other when it changes.
constexpr Vec2 Cell{230, 200};
constexpr float ReelsWidth = Cell.x * Columns;
constexpr float ReelsHeight = Cell.y * Rows;
constexpr Vec2 BoardAt{0, 40};

// These constants are built at program start and publish the members under the quoted names. The
// strings are looked up as text, so renaming a C++ member does not require a new string, and
// changing a string breaks whoever calls by the old one.
const auto info = Reflect<UIManager>("Platform.Games.SL_DUMO", "UIManager")
                      .Method("OnFocusChanged", &UIManager::OnFocusChanged)
                      .Method("CallOnExitFunction", &UIManager::CallOnExitFunction);
const auto slotsInfo =
    Reflect<SlotManager>("Platform.Games.SL_DUMO", "SlotManager").Field("IsAtRest", &SlotManager::IsAtRest);

SessionOptions LinkOptions() {
    SessionOptions options;
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.trimsNameSpace = false;
    // The id sent with the authentication has a hyphen where the scene's registered name has an
    // underscore, so neither string can stand in for the other.
    options.auth = {{"gameId", "SL-DUMO"}};
    options.connectTimeout = 3;
    options.rawIdFilter = true;
    // Its rounds learn of a balance in doubt from the session itself: every answer that does not read puts it there,
    // and the init's balance ends it before the game's handler runs.
    options.doubt = {.everyUnreadAnswer = true, .initEndsIt = true};
    // An init can be handled more than once in a session. The handler in BuildScene therefore asks
    // IsInitialized whether it is dealing with the first one or a later one.
    options.entering = Entering::EveryInit;
    options.exitUser = ExitUser::LeaveGame;
    options.exitUserLeavesAtOnce = true;
    options.errors = SocketErrors::Report;
    options.logsNotices = true;
    // The first missed pong already warns, and the fifteenth gives the link up; a pong in between
    // makes the link steady again. Because the warning repeats, whatever listens to it must bear
    // being called several times in a row.
    options.heartbeat = {.interval = 2,
                         .warnAtMiss = 1,
                         .lostAtMiss = 15,
                         .repeatsWarning = true,
                         .steadyAtPong = true,
                         .pongTimeout = 5};
    options.background = {.source = FocusSource::HostMessage,
                          .limit = 60,
                          .clock = TimeBase::Game,
                          // A word of lost focus while away starts the minute over. Once the disconnection popup has
                          // closed the link, the game counts as leaving, and a later stay away tells of nothing.
                          .repeatedLossRestarts = true};
    options.exitWait = 0.5;
    options.log.connected = "[SocketIO] Connected";
    options.log.disconnected = "[SocketIO] Disconnected";
    options.log.disconnectedLevel = Log::Level::Info;
    // The ping that gives a silent link up is told as an error.
    options.log.gaveUpLevel = Log::Level::Error;
    options.log.error = "[SocketIO] Error: {0}";
    options.log.missedPong = "[SocketIO] Pong missed #{0}/{1}";
    options.log.gaveUp = "[SocketIO] Max pongs missed - disconnecting";
    options.log.anotherDevice = "[SocketIO] Another device login";
    options.log.sent = "[SocketIO] Spin request sent: {0}";
    options.log.init = "[SocketIO] Init received: {0}";
    options.log.result = "[SocketIO] Result received: {0}";
    options.log.closing = "[SocketIO] Closing socket";
    options.log.closed = "[SocketIO] Socket closed";
    options.log.leaving = "[SocketIO] Exiting Game";
    options.log.exitUser = "[SocketIO] ExitUser received";
    options.log.sessionExpired = "[SocketIO] Session expired detected";
    options.log.internalError = "[SocketIO] Internal error: {0}";
    // It does not hear the socket's state or an alert, and shows a pushed balance without a word.
    options.log.socketState = "";
    options.log.alert = "";
    options.log.balanceSync = "";
    options.log.handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}";
    options.log.authReceived = "[SocketIO] Auth received";
    return options;
}

AudioOptions Sounds() {
    using Kind = Cue::Kind;
    // Each entry ties a cue name used by the game to its clips. Some clips serve several cues:
    // "magnet" is both the looping magnetOn and the cut video1, "reveal" is both linkToCoin and
    // video0, and "bonus" and "fanfare" each serve two videos. Replacing such a clip changes all
    // the cues that name it. The voices and videos also share the one "voice" name, so they belong
    // together.
    return {.cues = {{"music", {"music"}, Kind::Music},
                     {"bonusMusic", {"bonus-music"}, Kind::Music},
                     {"spinBtn", {"spin"}},
                     {"normalBtn", {"click"}},
                     {"turboOn", {"select"}},
                     {"turboOff", {"deselect"}},
                     {"cashCoinLand", {"coin"}},
                     {"linkLand", {"link-land"}},
                     {"cashCollectLand", {"collect-land"}},
                     {"slotStop", {"stop"}},
                     {"magnetOn", {"magnet"}, Kind::Loop},
                     {"singleTension", {"tension"}, Kind::Loop},
                     {"multiTension", {"multi-tension"}, Kind::Loop},
                     {"winTypeLoop", {"win-loop"}, Kind::Loop},
                     {"trailStart", {"whoosh"}},
                     {"winLine", {"win"}},
                     {"smokeReveal", {"smoke"}},
                     {"iceBreakingReveal", {"ice"}},
                     {"linkToCoin", {"reveal"}},
                     {"flyingTextSpark", {"pop"}},
                     {"voice0", {"voice-0"}, Kind::Cut, "voice"},
                     {"voice1", {"voice-1"}, Kind::Cut, "voice"},
                     {"voice2", {"voice-2"}, Kind::Cut, "voice"},
                     {"video0", {"reveal"}, Kind::Cut, "voice"},
                     {"video1", {"magnet"}, Kind::Cut, "voice"},
                     {"video2", {"bonus"}, Kind::Cut, "voice"},
                     {"video3", {"fanfare"}, Kind::Cut, "voice"},
                     {"video4", {"bonus"}, Kind::Cut, "voice"},
                     {"video5", {"fanfare"}, Kind::Cut, "voice"}},
            // Only the two levels are kept: the music and effects have no switches of their own.
            .storesLevels = true,
            .musicVolumeKey = "music_volume",
            .sfxVolumeKey = "sfx_volume",
            .keepsSwitches = false,
            .musicVolume = 0.7f,
            .sfxVolume = 0.7f,
            // Focus and pause each set the mute by their own report: a resume is heard while focus is still away.
            .eachReportSetsMute = true};
}

ButtonStyle Plate() { return ButtonStyle::Solid(Rgb(0x3a1a0c)); }

Button& IconButton(Node& parent, std::string name, Vec2 at, std::string icon, float size = 84) {
    return RoundButton(parent, std::move(name),
                       {.at = at, .size = {size, size}, .icon = std::move(icon), .color = Rgb(0x5a2a12)});
}

// Returns the value label, not the plate, which is the label's parent; the win readout relies on
// this to reach its plate. Positions scale with the height: on a plate of 300 by 110 the caption
// sits 18.7 above the middle and the value 15.4 below it, both 270 wide.
Label& PlateReadout(Node& parent, std::string name, Vec2 at, Vec2 size, std::string caption, std::string text = "") {
    Node& plate = Panel(parent, name + "Plate", {.at = at, .size = size, .sprite = "plate"});
    // The caption keeps inside the plate's inner line, 16 of its 110 units in from the edge.
    Text(plate, "Caption",
         {.at = {0, size.y * 0.17f},
          .size = {size.x - 30, size.y * 0.3f},
          .text = std::move(caption),
          .fontSize = 22,
          .color = Rgb(0xffd98a)});
    return Title(
        plate, std::move(name),
        {.at = {0, -size.y * 0.14f}, .size = {size.x - 30, size.y * 0.5f}, .text = std::move(text), .fontSize = 44});
}

/// A popup panel over a dimmed window.
Node& Sheet(Node& parent, std::string name, Vec2 size) {
    Node& holder = Group(parent, std::move(name));
    // The shade comes before the card so that it lies behind it. Callers fetch the card from the
    // returned holder by the name "Card", so that name must stay. Switching the holder switches
    // shade and card together.
    Backdrop(holder, "Shade");
    Panel(holder, "Card", {.size = size, .sprite = "panel", .blocksInput = true});
    return holder;
}

} // namespace

void BuildScene(Node& root) {
    // The session and the audio exist before anything else because the slot parts and most of the
    // managers are given references to them.
    Session& session = root.Add<Session>(LinkOptions());
    GameAudio& audio = root.Add<GameAudio>(Sounds());
    // The window's word is followed after 0.2 s, and the stage turns and fits in 0.2 s more, the first layout at the
    // start over its 0.2 s too; each layout is warned of.
    TurningOrientation& orientation = BuildStage<TurningOrientation>(
        root,
        OrientationOptions{.appliedLog = "[OrientationChange] Dimensions {0}x{1}, isLandscape: {2}, match: {3:.4f}",
                           .animatesFirstLayout = true});
    // What the player sees is built under this stage rather than under the root, so that it turns
    // and fits with the window. The root carries the session, the audio and most of the managers
    // as components.
    Node& stage = orientation.Stage();
    SetTheme(stage, Theme(Assets::GetColor("accent"), Assets::GetColor("dark")));

    // The bundle is filled piece by piece down to the popups, and the UIManager is constructed
    // from it near the end. A new widget has to be stored in it before that point.
    UIManager::Hud hud;
    Image& normalBg = Picture(stage, "Backdrop", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
    hud.normalBgAlphaGroup = normalBg.GetNode().Add<CanvasGroup>();
    EdgeScenery::Build(normalBg, "bare-backdrop");
    // Both backdrops stay in the tree, one over the other, and the alpha of their groups decides
    // which is seen. This one is later and so lies on top; at alpha 0 it leaves the normal
    // backdrop visible.
    Image& freeBg =
        Picture(stage, "FreeSpinBackdrop", {.anchor = Anchor::Fill, .sprite = "backdrop-free", .fit = Fit::Cover});
    hud.freeSpinBgAlphaGroup = freeBg.GetNode().Add<CanvasGroup>(0.f);
    freeBg.GetNode().Add<EdgeScenery>(freeBg, "backdrop-free", "bare-backdrop-free");

    // The top: the title and the four jackpots, which make way for the coin-win display during a collect.
    Node& top = Group(stage, "JackpotPanel", {.at = {0, 456}, .size = {1920, 140}});
    hud.jackpotPanelAlphaGroup = top.Add<CanvasGroup>();
    Picture(top, "Logo", {.size = {700, 130}, .sprite = "title"});
    // The index is the tier, and the order on screen runs the other way: from left to right the
    // badges read GRAND, MAJOR, the logo, MINOR, MINI. JackpotText is filled in tier order, so
    // entry 0 is MINI however the badges are placed.
    const std::array<std::pair<const char*, float>, 4> tiers{
        {{"MINI", 760}, {"MINOR", 480}, {"MAJOR", -480}, {"GRAND", -760}}};
    for (int tier = 0; tier < 4; ++tier) {
        Node& badge =
            Picture(
                top, fmt::format("Jackpot{}", tier),
                {.at = {tiers[tier].second, 0}, .size = {250, 104}, .sprite = fmt::format("jackpot-plate/{}", tier)})
                .GetNode();
        Text(badge, "Caption", {.at = {0, 24}, .size = {220, 30}, .text = tiers[tier].first, .fontSize = 24});
        hud.JackpotText.emplace_back(Title(badge, "Value", {.at = {0, -14}, .size = {220, 50}, .fontSize = 42}));
    }
    // It shares the place of the jackpot panel at height 456, so the two are not meant to be seen
    // at once. It starts both transparent and inactive, and showing it takes both steps:
    // activating the node and raising the alpha.
    Node& coinWin = Picture(stage, "CoinWinDisplay", {.at = {0, 456}, .size = {620, 120}, .sprite = "plate"}).GetNode();
    hud.coinWinDisplayPanelAlphaGroup = coinWin.Add<CanvasGroup>(0.f);
    Text(coinWin, "Caption",
         {.at = {0, 34}, .size = {560, 30}, .text = "CASH COLLECTED", .fontSize = 24, .color = Rgb(0xffd98a)});
    hud.coinWinDisplayText =
        Title(coinWin, "Amount", {.at = {0, -12}, .size = {560, 64}, .text = "00.00", .fontSize = 58});
    coinWin.SetActive(false);

    // The board: the reels, the layers over them, and the bonus grid in their place.
    Node& board = Group(stage, "Board", {.at = BoardAt, .size = {ReelsWidth + 80, ReelsHeight + 80}});
    Picture(board, "Frame", {.size = {ReelsWidth + 90, ReelsHeight + 90}, .sprite = "frame"});
    // The reels, the sticky cells and their counts hang under this one node, so its canvas group
    // fades them together when the bonus grid takes their place.
    Node& normal = Group(board, "NormalSlot", {.size = {ReelsWidth, ReelsHeight}});
    CanvasGroup& normalGroup = normal.Add<CanvasGroup>();
    // Clipping is what hides the spare cells of each strip above and below the three visible rows.
    // The fill is fully transparent, so the frame behind still shows.
    Node& window =
        Panel(normal, "Reels", {.size = {ReelsWidth, ReelsHeight}, .fill = Gradient(Rgb(0x000000, 0)), .clips = true});
    // Only the session and the audio are known here. The strips, magnets, banner and popups are
    // added as they are built, and all of them must be in before the SlotManager is constructed.
    SlotManager::Parts parts{.session = session, .audio = audio};
    for (int col = 0; col < Columns; ++col) {
        // Centres the columns around 0: for five of them x runs -460, -230, 0, 230, 460. The
        // strips are pushed in this order, so a strip's index is its column.
        const float x = (col - (Columns - 1) / 2.f) * Cell.x;
        Node& column = Group(window, fmt::format("Reel{}", col), {.at = {x, 0}, .size = {Cell.x, Cell.y}});
        SlotImage images{.transform = column};
        for (int index = 0; index < 7; ++index) {
            // Seven cells stand in each strip, with y from 600 for index 0 down to -600 for index
            // 6. The window reaches 300 up and down, so indexes 2, 3 and 4 are the visible rows 0,
            // 1 and 2, and two spare cells wait out of sight at each end.
            SlotSymbolView& view =
                SlotSymbolView::Build(column, fmt::format("Cell{}", index), {0, (3 - index) * Cell.y}, Cell * 0.96f);
            Image& lift =
                Picture(view.GetNode(), "Lift",
                        {.size = Cell * 1.1f, .sprite = "fx/glow", .color = Rgb(0xffb13b), .blend = Blend::Additive});
            // The glow is made after the symbol's own nodes, so it has to be moved to the front of
            // the sibling order to lie behind them. At 253 by 220 it is larger than the symbol and
            // shows around its edges.
            lift.GetNode().SetAsFirstSibling();
            lift.GetNode().SetActive(false);
            images.slotImages.emplace_back(view);
        }
        parts.images.push_back(std::move(images));
    }
    // This layer is a sibling of the clipped window and comes after it, so a held symbol covers
    // the reel cell beneath it and stays put while the strip moves.
    Node& stickyLayer = Group(normal, "StickyLayer", {.size = {ReelsWidth, ReelsHeight}});
    // Indexed by column first and then by row, while positions on the wire are [row, column]. The
    // node names put the row first: the cell stickyCells[4][0] is named "Sticky04".
    std::vector<std::vector<Ref<SlotSymbolView>>> stickyCells(Columns);
    for (int col = 0; col < Columns; ++col)
        for (int row = 0; row < Rows; ++row) {
            // The 2 and the 1 are the middle column and row of a grid of five by three, so row 0
            // lies at y 200 and row 2 at -200. They are written out rather than derived: a change
            // of Columns or Rows has to be carried into each such expression.
            SlotSymbolView& view = SlotSymbolView::Build(stickyLayer, fmt::format("Sticky{}{}", row, col),
                                                         {(col - 2) * Cell.x, (1 - row) * Cell.y}, Cell * 0.96f);
            view.GetNode().SetActive(false);
            stickyCells[col].emplace_back(view);
        }
    Node& countLayer = Group(normal, "Counts", {.size = {ReelsWidth, ReelsHeight}});

    // The link bonus grid: every cell spins alone, in a window of its own.
    Node& bonus = Group(board, "BonusSlot", {.size = {ReelsWidth, ReelsHeight}});
    // The bonus grid is in the same place as the normal reels and starts transparent. The
    // BonusManager receives both groups, so it can fade one against the other.
    CanvasGroup& bonusGroup = bonus.Add<CanvasGroup>(0.f);
    BonusManager::Grid bonusGrid{.NormalSlot_CG = normalGroup, .BonusSlot_CG = bonusGroup};
    bonusGrid.Slot.resize(Columns);
    for (int col = 0; col < Columns; ++col)
        for (int row = 0; row < Rows; ++row) {
            Node& windowCell = Panel(bonus, fmt::format("BonusCell{}{}", row, col),
                                     {.at = {(col - 2) * Cell.x, (1 - row) * Cell.y},
                                      .size = Cell * 0.96f,
                                      .sprite = "bonus-cell",
                                      .clips = true});
            // The backing, spark and symbol sit in a group that can move as a whole while the
            // clipped window around it stays still. The grid stores this moving group, not the
            // window, so shifting a stored node slides the contents out of view.
            Node& moving = Group(windowCell, "Spin", {.size = Cell * 0.96f});
            Picture(moving, "Back", {.size = Cell * 0.9f, .sprite = "fx/glow", .color = Rgb(0x8a3b12, 0.35f)});
            Group(moving, "Spark", {.size = Cell * 0.9f});
            SlotSymbolView::Build(moving, "Symbol", {0, 0}, Cell * 0.9f);
            bonusGrid.Slot[col].emplace_back(moving);
        }

    // The animation cells, over both grids.
    Node& animationLayer = Group(board, "AnimationLayer", {.size = {ReelsWidth, ReelsHeight}});
    // Indexed by row first and then by column, the reverse of the sticky cells and the bonus grid.
    // Code that goes from one to the other has to swap the indexes.
    std::vector<std::vector<Ref<ImageAnimation>>> animationCells(Rows);
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Columns; ++col) {
            Image& image = Picture(animationLayer, fmt::format("Anim{}{}", row, col),
                                   {.at = {(col - 2) * Cell.x, (1 - row) * Cell.y}, .size = Cell * 1.0f});
            ImageAnimation& cell = image.GetNode().Add<ImageAnimation>();
            cell.doLoopAnimation = false;
            Node& texts = image.GetNode();
            for (const char* name : {"KzqValue", "GoldValue", "PayoutWin", "MultiValue"}) {
                // A coin's value as large as the coin's face holds.
                const bool isCoinValue = std::string_view(name) == "GoldValue";
                Label& label = Title(texts, name,
                                     {.at = {0, std::string_view(name) == "PayoutWin" ? -70.f : -4.f},
                                      .size = isCoinValue ? Vec2{170, 64} : Vec2{160, 46},
                                      .fontSize = isCoinValue ? 56.f : 40.f});
                // Only two of the four labels get a glyph sheet: KzqValue takes the spin digits
                // and GoldValue the coin digits. The other two keep the ordinary font, and so does
                // a label whose sheet cannot be found.
                const std::string_view sheet =
                    std::string_view(name) == "KzqValue" ? "spin-digits" : "coin-value-digits";
                if (std::string_view(name) != "MultiValue" && std::string_view(name) != "PayoutWin")
                    if (const auto glyphs = Assets::GetGlyphSheet(sheet)) label.SetGlyphSheet(glyphs);
                label.GetNode().SetActive(false);
            }
            Image& reveal = Picture(texts, "RevealEffect", {.size = Cell * 1.2f});
            AnimationTextHelper& helper = texts.Add<AnimationTextHelper>();
            // This reads the node's children, so it must run after the four labels have been
            // added. The reveal animation is handed over separately on the next line.
            helper.SetupFromHierarchy();
            helper.revealEffectAnimation = reveal.GetNode().Add<ImageAnimation>();
            reveal.GetNode().SetActive(false);
            animationCells[row].emplace_back(cell);
        }

    // The corner magnets and the five-of-a-kind banner.
    for (int corner = 0; corner < 4; ++corner) {
        // Corners 0 and 1 are on the left and 2 and 3 on the right; even ones are the upper of
        // each pair. Corner 0 lies at (-645, 120) and corner 3 at (645, -120), 70 outside the
        // reels. The upper ones are turned by 180 degrees to mirror the lower.
        const float x = corner < 2 ? -(ReelsWidth / 2 + 70) : ReelsWidth / 2 + 70;
        const float y = corner % 2 == 0 ? Cell.y * 0.6f : -Cell.y * 0.6f;
        parts.magnets[corner] =
            Picture(board, fmt::format("Magnet{}", corner), {.at = {x, y}, .size = {130, 130}, .sprite = "magnet"})
                .GetNode();
        if (corner % 2 == 0) parts.magnets[corner]->SetRotation(180);
    }
    parts.fiveOfAKindObject = Picture(board, "FiveOfAKind", {.size = {860, 300}, .sprite = "five-of-a-kind"}).GetNode();

    // The swipe area lies over the reels, under the controls.
    Image& swipe = Picture(board, "SlotArea", {.size = {ReelsWidth, ReelsHeight}, .color = Color::Clear});
    hud.reelArea = swipe.GetNode();

    // Free-spin and bonus counters beside the board.
    // Plates of their whole size, as the bar's readouts are, so that the captions lie inside them.
    Node& counter = Panel(stage, "SpinCounter", {.at = {-800, 180}, .size = {250, 150}, .sprite = "plate"});
    hud.spinCounterPanel = counter;
    Text(counter, "Caption",
         {.at = {0, 42}, .size = {220, 30}, .text = "SPINS", .fontSize = 26, .color = Rgb(0xffd98a)});
    hud.spinCounterText = Title(counter, "Count", {.at = {0, -16}, .size = {220, 70}, .fontSize = 60});
    hud.fsNumText = Text(counter, "Remaining", {.at = {0, -60}, .size = {200, 24}, .fontSize = 1});
    hud.fsNumText->GetNode().SetActive(false);
    hud.spinCountSnapParent = counter;
    Node& featureWin = Panel(stage, "FeatureWin", {.at = {800, 180}, .size = {250, 150}, .sprite = "plate"});
    hud.featureWinPanel = featureWin;
    Text(featureWin, "Caption",
         {.at = {0, 42}, .size = {220, 30}, .text = "FEATURE WIN", .fontSize = 26, .color = Rgb(0xffd98a)});
    hud.featureWinText = Text(featureWin, "Amount", {.at = {0, -16}, .size = {220, 64}, .fontSize = 52});
    if (const auto glyphs = Assets::GetGlyphSheet("coin-digits")) hud.featureWinText->SetGlyphSheet(glyphs);

    // The bar. Its band runs from the window's bottom edge to the bar's top, side to side of however wide a window.
    Picture(stage, "BarBack", {.anchor = Anchor::BottomEdge, .size = {0, 210}, .sprite = "bar", .fit = Fit::Stretch});
    Node& bar = Group(stage, "Bar", {.anchor = Anchor::Bottom, .at = {0, 70}, .size = {1920, 140}});
    hud.settingsButton = IconButton(bar, "Settings", {-880, 0}, "menu");
    hud.infoButton = IconButton(bar, "Info", {-780, 0}, "info");
    hud.balanceText = PlateReadout(bar, "Balance", {-560, 0}, {300, 110}, "BALANCE");
    hud.totalBetMinusButton = IconButton(bar, "BetMinus", {-350, 0}, "minus", 70);
    hud.totalBetText = PlateReadout(bar, "TotalBet", {-220, 0}, {180, 110}, "TOTAL BET");
    hud.totalBetPlusButton = IconButton(bar, "BetPlus", {-90, 0}, "plus", 70);
    Label& win = PlateReadout(bar, "TotalWin", {190, 0}, {380, 110}, "WIN", "00.00");
    hud.totalWinText = win;
    // The label's parent is the readout's plate, so hiding this object takes the caption and the
    // amount away together. The alert text sits at the same place on the bar and is a sibling, so
    // it is not hidden with them.
    hud.winObject = win.GetNode().Parent();
    hud.alertText = Text(bar, "AlertText",
                         {.at = {190, 0}, .size = {440, 110}, .fontSize = 24, .color = Rgb(0xffe9a8), .wrap = true});
    Button& turbo = IconButton(bar, "Turbo", {470, 0}, "zap");
    hud.turboButton = turbo;
    // A child of the turbo button, so it moves and hides with it, while it can still be switched
    // alone to mark that turbo is on.
    hud.turboOnObject =
        Picture(turbo.GetNode(), "TurboOn", {.size = {96, 96}, .sprite = "fx/ring", .color = Rgb(0xffd34d)}).GetNode();
    hud.autoSpinButton = IconButton(bar, "AutoSpin", {570, 0}, "repeat");
    // It has the same place and size as the autoplay button and lies over it, so the start shows
    // only while this one is off.
    hud.autoSpinStopButton =
        RoundButton(bar, "AutoStop", {.at = {570, 0}, .size = {84, 84}, .icon = "square", .color = Rgb(0xb3261e)});
    Node& autoCount = Picture(stage, "AutoplayCounter",
                              {.anchor = Anchor::Bottom, .at = {790, 262}, .size = {110, 52}, .sprite = "plate"})
                          .GetNode();
    hud.autoplayCounterObject = autoCount;
    hud.autoplayCounterText = Title(autoCount, "Count", {.size = {100, 50}, .fontSize = 40});
    Node& spinHolder = Group(stage, "SpinHolder", {.anchor = Anchor::Bottom, .at = {790, 105}, .size = {170, 170}});
    // Spin, stop and feature spin fill the same square, one over another in this order. Which one
    // the player sees and presses depends on which are active, so a change of state has to switch
    // off the buttons above the wanted one.
    hud.slotStartButton = ButtonArea(spinHolder, "Spin");
    Picture(hud.slotStartButton->GetNode(), "Face", {.size = {170, 170}, .sprite = "spin-button"});
    hud.stopSpinButton = ButtonArea(spinHolder, "Stop");
    Picture(hud.stopSpinButton->GetNode(), "Face", {.size = {170, 170}, .sprite = "stop-button"});
    hud.featureSpinButton = ButtonArea(spinHolder, "FeatureSpin");
    Picture(hud.featureSpinButton->GetNode(), "Face", {.size = {170, 170}, .sprite = "feature-spin-button"});
    hud.cooldownRing =
        Picture(spinHolder, "Cooldown", {.size = {180, 180}, .sprite = "fx/ring", .color = Rgb(0xffffff, 0.6f)})
            .GetNode();
    // It covers the whole window and everything built so far, and is invisible at alpha 0 until
    // the flash is played.
    Node& flash =
        Picture(stage, "TurboFlash", {.anchor = Anchor::Fill, .sprite = "fx/vignette", .color = Rgb(0xffd34d)})
            .GetNode();
    hud.turboFlashAlphaGroup = flash.Add<CanvasGroup>(0.f);
    hud.gameExitButton = IconButton(stage, "Exit", {-880, 362}, "log-out", 76);

    // What flies: cash trails and the free-spin texts.
    Node& flying = Group(stage, "FlyingTexts");
    hud.flyingTextParent = flying;
    Node& trail = Picture(flying, "Trail", {.size = {90, 90}, .sprite = "fx/coin"}).GetNode();
    Node& streak = trail.AddChild("Streak");
    streak.Add<Trail>(30.f, 0.35f, Rgb(0xffd34d));
    // The streak is moved ahead of its siblings so that it is drawn behind the amount and does not
    // cross the number.
    streak.SetAsFirstSibling();
    Title(trail, "Amount", {.at = {0, -56}, .size = {200, 44}, .fontSize = 36});
    // The finished trail is switched off because it serves only as a template; a copy taken from
    // it has to be activated before it can be seen.
    trail.SetActive(false);
    hud.trailRendererTemplate = trail;
    Label& cantina = Text(flying, "SpinText", {.size = {200, 80}, .fontSize = 64});
    if (const auto glyphs = Assets::GetGlyphSheet("spin-digits")) cantina.SetGlyphSheet(glyphs);
    cantina.GetNode().SetActive(false);
    hud.cantinaTextTemplate = cantina.GetNode();
    hud.midSumAnimObj =
        Picture(flying, "MidSum",
                {.size = {400, 400}, .sprite = "fx/rays", .color = Rgb(0xffd34d), .blend = Blend::Additive})
            .GetNode();
    // It has the same centre as the spin counter, (-800, 180), so that the glow plays on the
    // counter. If one is moved, the other has to follow.
    hud.dissolveAnimObj = Picture(stage, "Dissolve",
                                  {.at = {-800, 180},
                                   .size = {300, 300},
                                   .sprite = "fx/glow",
                                   .color = Rgb(0xffd34d),
                                   .blend = Blend::Additive})
                              .GetNode();

    // Panels.
    Node& autoplay = Sheet(stage, "AutoplayPanel", {760, 620});
    hud.autoplaySelectionPanel = autoplay;
    Node& autoplayCard = autoplay["Card"];
    Title(autoplayCard, "Title", {.at = {0, 250}, .size = {600, 60}, .text = "AUTOPLAY", .fontSize = 52});
    for (int option = 0; option < 9; ++option) {
        // Two columns, filled row by row: even options on the left, odd ones on the right. Option
        // 5 has row 5 / 2 = 2, which puts it at (170, -22). The division is on integers, so both
        // options of a row get the same height.
        const Vec2 at{(option % 2 ? 170.f : -170.f), 150.f - (option / 2) * 86.f};
        Button& button = TextButton(autoplayCard, fmt::format("Option{}", option),
                                    {.at = at, .size = {300, 70}, .text = "-", .style = Plate()});
        // The tick starts hidden on each option, so no choice is marked until one is made. The
        // captions are placeholders as well.
        Picture(button.GetNode(), "Mark", {.at = {-125, 0}, .size = {36, 36}, .sprite = "icon/check"})
            .GetNode()
            .SetActive(false);
        hud.autoplayOptions.emplace_back(button);
    }
    hud.autoplayStartButton =
        TextButton(autoplayCard, "AutoplayStart", {.at = {120, -250}, .size = {220, 76}, .text = "START"});
    hud.autoplayPanelClose = TextButton(autoplayCard, "AutoplayClose",
                                        {.at = {-120, -250}, .size = {220, 76}, .text = "CLOSE", .style = Plate()});

    Node& infoPanel = Sheet(stage, "InfoPanel", {1500, 860});
    hud.infoPanel = infoPanel;
    Node& infoCard = infoPanel["Card"];
    Title(infoCard, "Title", {.at = {0, 370}, .size = {900, 70}, .text = "PAYTABLE", .fontSize = 60});
    // The symbols shown in the table, in display order, with the wild (10) first. The blank (9)
    // and the feature symbols from 11 up are left out.
    const std::array<int, 10> paying{10, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    for (int index = 0; index < int(paying.size()); ++index) {
        // Five to a row: index 7 falls in column 2 of row 1, which gives (0, -50) and shows symbol
        // 2. The picture goes 60 to the left of that point and the pay text 70 to the right.
        const Vec2 at{-560.f + (index % 5) * 280.f, 200.f - (index / 5) * 250.f};
        Picture(infoCard, fmt::format("Symbol{}", paying[index]),
                {.at = at + Vec2{-60, 0}, .size = {130, 115}, .sprite = fmt::format("symbol/{}", paying[index])});
        Label& pays =
            Text(infoCard, fmt::format("Pays{}", paying[index]),
                 {.at = at + Vec2{70, 0}, .size = {140, 120}, .fontSize = 24, .align = Align::Left, .wrap = true});
        // The label is stored with its symbol id and not its index, so the display order can
        // change without moving a payout to the wrong symbol.
        hud.symbolTextMaps.emplace_back(paying[index], pays);
    }
    Text(infoCard, "Rules",
         {.at = {0, -280},
          .size = {1360, 160},
          .fontSize = 24,
          .wrap = true,
          .text =
              "CASH COLLECT gathers every gold, multiplier and diamond coin on the reels. 6 or more links and coins "
              "start the LINK & WIN bonus: 3 respins, reset by every coin that lands. Diamonds pay their jackpot. "
              "3 or more cantina coins award free spins: their numbers add up. Held cash collects stay for their "
              "spins in free spins. Swipe the reels up or down to spin, tap them to stop, hold SPIN for autoplay."});
    hud.infoBackButton = TextButton(infoCard, "InfoBack", {.at = {0, -380}, .size = {240, 70}, .text = "BACK"});

    // Unlike the other sheets, the shade and the panel here are separate siblings, and the hud
    // keeps both. Opening or closing the settings has to switch the two of them.
    Node& settingsBg = Backdrop(stage, "SettingsBackdrop");
    hud.settingsPopupPanelBG = settingsBg;
    Node& settings = Panel(stage, "SettingsPanel", {.size = {700, 480}, .sprite = "panel", .blocksInput = true});
    hud.settingsPopupPanel = settings;
    Title(settings, "Title", {.at = {0, 170}, .size = {500, 60}, .text = "SETTINGS", .fontSize = 52});
    Text(settings, "MusicCaption", {.at = {-200, 60}, .size = {200, 40}, .text = "MUSIC", .fontSize = 30});
    hud.musicVolumeSlider = SliderBar(settings, "Music", {.at = {90, 60}, .size = {380, 40}});
    Text(settings, "SoundCaption", {.at = {-200, -40}, .size = {200, 40}, .text = "SOUND", .fontSize = 30});
    hud.soundVolumeSlider = SliderBar(settings, "Sound", {.at = {90, -40}, .size = {380, 40}});
    hud.settingsQuitButton =
        TextButton(settings, "SettingsClose", {.at = {0, -170}, .size = {240, 70}, .text = "CLOSE"});

    // The feature popup and its faces.
    Node& features = Group(stage, "Features");
    Node& featurePopup = Sheet(features, "FeaturePopup", {820, 560});
    hud.featurePopup = featurePopup;
    Node& featureCard = featurePopup["Card"];
    // The card has three faces in the same area: the link title, the free-spin title and the
    // feature win. They share the start button, and each hangs under a group of its own so that
    // one can be shown without the others.
    Node& featureTitle = Group(featureCard, "FeatureTitle", {.at = {0, 120}, .size = {700, 200}});
    hud.featureTitleObject = featureTitle;
    Picture(featureTitle, "Art", {.size = {640, 180}, .sprite = "link-title"});
    // Placed by the card's coordinates and then moved under the title without shifting on screen:
    // -40 on the card becomes -160 under a title that stands at 120. From then on the hint shows
    // and hides with the title.
    Text(featureCard, "Hint",
         {.at = {0, -40}, .size = {700, 40}, .text = "3 RESPINS, EVERY COIN THAT LANDS STAYS", .fontSize = 28})
        .GetNode()
        .SetParent(featureTitle, Keep::World);
    Node& freeTitle = Group(featureCard, "FreeSpinTitle", {.at = {0, 100}, .size = {700, 240}});
    hud.freeSpinPopupTitleObject = freeTitle;
    Picture(freeTitle, "Art", {.at = {0, 60}, .size = {640, 150}, .sprite = "free-title"});
    hud.freeSpinPopupSpinsText = Title(freeTitle, "Spins", {.at = {0, -70}, .size = {300, 110}, .fontSize = 100});
    Node& winFace = Group(featureCard, "FeatureWinFace", {.at = {0, 90}, .size = {700, 260}});
    hud.featureWinObject = winFace;
    Picture(winFace, "Art", {.at = {0, 60}, .size = {600, 140}, .sprite = "feature-win-title"});
    hud.featureWinAmountText = Title(winFace, "Amount", {.at = {0, -70}, .size = {600, 110}, .fontSize = 96});
    hud.featureStartButton =
        TextButton(featureCard, "FeatureStart", {.at = {0, -200}, .size = {300, 90}, .text = "START"});
    // It hangs on the popup itself and not on the card, so it lies over the card and its faces but
    // still uses the same shade. It can be seen only while the popup is active.
    Node& stash = Group(featurePopup, "StashPopup", {.size = {900, 700}});
    hud.osgoodStashPopup = stash;
    Image& stashArt = Picture(stash, "Reveal", {.at = {0, 60}, .size = {760, 520}});
    hud.stashAnimation = ImageAnimation::On(stashArt, Frames::Named("stash"), false, true);
    hud.osgoodStashAmountText = Title(stash, "Amount", {.at = {0, -230}, .size = {700, 120}, .fontSize = 100});

    WinTypePopup& winType = root.Add<WinTypePopup>(features, audio);
    DialoguePopupManager& dialogues = root.Add<DialoguePopupManager>(stage, audio);

    // The blocker lies over the controls until the game has started; the popups lie over it, so that the player can
    // always leave.
    session.RaycastBlocker = InputBlocker(stage);
    PopupManager& popups = PopupManager::Build(stage, {.leaveButton = "Exit"});
    parts.popups = popups;

    // The parts bundle is complete only now that the popups are in it. The managers below take the
    // SlotManager in their constructors, so it has to come first among them.
    SlotManager& slots = root.Add<SlotManager>(parts);
    Node& jackpotLayer = Group(stage, "JackpotLayer");
    // A node made this late would lie over the blocker and the popups. Taking the place of the
    // features group puts the jackpot award above the board and the bar but under the feature
    // popup and the notices.
    jackpotLayer.SetSiblingIndex(features.SiblingIndex());
    JackpotManager& jackpots = root.Add<JackpotManager>(jackpotLayer, slots);
    StickySymbolManager& sticky = root.Add<StickySymbolManager>(stickyCells, countLayer, slots);
    AnimationManager& animations = root.Add<AnimationManager>(animationCells, slots, audio);
    UIManager& ui = stage.Add<UIManager>(hud, slots, session, popups, winType, audio);
    // The BonusManager needs the UIManager in its constructor and the UIManager needs the
    // BonusManager too, so the second link can only be set afterwards, by the call on the next
    // line.
    BonusManager& bonusGridManager = root.Add<BonusManager>(bonusGrid, slots, session, ui, audio);
    ui.SetBonusManager(bonusGridManager);
    ui.dialogues = dialogues;
    dialogues.SetInterface(ui);
    bonusGridManager.Connect(animations, jackpots, dialogues);
    // Gives the SlotManager the six managers that could not exist when it was constructed. It
    // comes before the init handler is added, so an init finds the connections in place.
    slots.Connect(ui, bonusGridManager, animations, jackpots, sticky, dialogues);
    swipe.GetNode().Add<SlotSwipeHandler>(slots);

    session.OnInit<InitData>(&slots, [&slots, &ui, &session](const InitData& init) {
        // A message that leaves out either part still reads as an InitData, with the member empty.
        // The check comes before Initialize because the code after it dereferences uiData.
        Expect(init.gameData.has_value() && init.uiData.has_value(), "game data and ui data");
        slots.Initialize(init);
        // The first init builds the opening display; the session does not count as initialized
        // until that is done. Later ones refresh only the paylines and jackpots here, after
        // Initialize has taken the new data in both cases.
        if (!session.IsInitialized()) slots.SetInitialUI();
        else {
            ui.InitialiseUIData(init.uiData->paylines);
            // The jackpots follow the latest init's table, not the first one's.
            ui.SetJackpotText(init.features.jackpot);
        }
    });
    // Each notice that ends the game closes the socket as it opens; its button then leaves at once.
    session.onInitFailed.Add(&popups, [&popups, &slots, &session](const std::string&) {
        // Play is stopped before the socket is closed and the notice opens, so no running round
        // carries on behind the popup. The other notices that end the game keep the same order.
        slots.StopAllGameplay();
        session.CloseSocketAndStay();
        popups.ShowServerError("Failed to parse game initialization data.");
    });
    session.onBalanceSync.Add(&slots, [&slots](double balance) { slots.UpdateBalanceDisplay(balance); });
    // The two handlers are a pair: a warning opens the reconnection popup and a steady link closes
    // it. Play is not stopped here, since the link may still recover.
    session.onUnsteady.Add(&popups, &PopupManager::ShowReconnectionPopup);
    session.onSteady.Add(&popups, &PopupManager::CloseReconnectionPopup);
    session.onLost.Add(&popups, [&popups, &slots, &session](LinkLoss loss) {
        slots.StopAllGameplay();
        session.CloseSocketAndStay();
        // Only the wording depends on the cause. An expired session cannot be mended by waiting,
        // so it gets its own text; any other loss shows the popup's default message.
        if (loss == LinkLoss::SessionExpired)
            popups.ShowDisconnectionPopup("Your session has expired. Please relaunch the game.");
        else popups.ShowDisconnectionPopup();
    });
    session.onError.Add(&popups, [&popups, &slots, &session](const std::string& message) {
        slots.StopAllGameplay();
        session.CloseSocketAndStay();
        popups.ShowServerError(message);
    });
    session.onAnotherDevice.Add(&popups, [&popups, &slots, &session] {
        slots.StopAllGameplay();
        session.CloseSocketAndStay();
        popups.ShowAnotherDeviceError();
    });
    // The notices above have closed the socket already by the time their button is pressed, but
    // leaving by choice has not, so every leave asks the session to close it.
    popups.onLeave.Add(&session, &Session::CloseSocket);
    popups.ShowLoadingOnExit(session);
}

} // namespace Platform::Games::SL_DUMO
