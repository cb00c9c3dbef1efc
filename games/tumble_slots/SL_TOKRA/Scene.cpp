/*
 * Builds the whole game: session and sound on the root, a turning stage, the pictures and
 * controls, and lastly the views and managers that run them. The layout functions fill one `Hud`
 * with references as they create nodes; `BuildScene` hands its `parts` to the main view and uses
 * the rest for hover effects, clouds and the grid. The order of steps matters, because each takes
 * what earlier ones made, and later siblings are drawn over earlier ones.
 */
#include "Scene.h"

#include "AudioManager.h"
#include "OrientationChange.h"
#include "controller/GameManager.h"
#include "kit/widgets/EdgeScenery.h"
#include "kit/widgets/ImageAnimation.h"
#include "service/SocketBackendService.h"
#include "view/Widgets.h"

namespace Platform::Games::SL_TOKRA {
namespace {

// The centre of the slot frame. The top banner, the status line and the middle of the bottom bar
// reuse its x, so they move sideways with the frame.
const Vec2 frameAt{143.6f, -6};

Color Palette(std::string_view name) { return Assets::GetColor(name); }

Label& Caption(Node& parent, std::string name, Vec2 at, std::string text, float size = 24) {
    return Text(
        parent, std::move(name),
        {.at = at, .text = std::move(text), .fontSize = size, .color = Palette("accent"), .align = Align::Center});
}

Label& Amount(Node& parent, std::string name, Vec2 at, Vec2 size, float font) {
    return UseGlyphs(Title(parent, std::move(name), {.at = at, .size = size, .style = Glow(font)}));
}

Button& IconButton(Node& parent, std::string name, Vec2 at, std::string icon, float size = 84) {
    return RoundButton(parent, std::move(name),
                       {.at = at, .size = {size, size}, .icon = std::move(icon), .style = ButtonStyle::Glass()});
}

void BuildTopBanner(Hud& hud, Node& play) {
    Node& top = Group(play, "TopBanner", {.at = {frameAt.x, 452}, .size = {780, 130}});
    // The promo and the tumble banner fill the same place, each under its own `CanvasGroup`, so
    // that either can be faded without the other.
    Node& promo = Group(top, "Promo");
    hud.parts.topPromoBannerObj = promo;
    hud.parts.promoAlphaGroup = promo.Add<CanvasGroup>();
    // The back picture is made first and so lies under the front one. They start on the second and
    // first entries of the list that `BannerCycler` gets in `BuildScene`; keep the two in step.
    hud.bannerBack = Picture(promo, "Back", {.size = {780, 130}, .sprite = "banner/1"});
    hud.bannerFront = Picture(promo, "Front", {.size = {780, 130}, .sprite = "banner/0"});

    Node& tumble = Group(top, "TumbleBanner");
    hud.parts.topTumbleWinBanner = tumble;
    hud.parts.tumbleAlphaGroup = tumble.Add<CanvasGroup>();
    Picture(tumble, "Plate", {.size = {780, 130}, .sprite = "tumble-plate"});
    Caption(tumble, "Caption", {0, 38}, "TUMBLE WIN", 26);
    hud.parts.topTumbleWinText = Amount(tumble, "Value", {0, -12}, {640, 74}, 64);
}

void BuildFrame(Hud& hud, Node& play) {
    Node& container = Group(play, "SlotFrame", {.at = frameAt, .size = {820, 700}});
    hud.slotFrame = container;
    hud.parts.slotFrameImage = Picture(container, "Frame", {.size = {820, 700}, .sprite = "frame"});
    // The mask cuts off whatever leaves the 712 by 594 window. The grid inside has the same size,
    // so both share one centre and their edges meet.
    Node& mask = Group(container, "GridMask", {.at = {0, -6}, .size = {712, 594}});
    mask.Add<RectMask>();
    hud.gridMask = mask;
    hud.gridContainer = Group(mask, "Grid", {.size = {712, 594}});
    Image& sweep = Picture(play, "CandyTransition", {.at = frameAt, .size = {1100, 760}, .sprite = "transition"});
    // The sweep lies over the frame and is larger than it, so without this it would catch presses
    // meant for what is beneath.
    sweep.raycastTarget = false;
    hud.parts.candyTransitionImage = sweep;
    hud.parts.statusBannerText = Title(play, "Status", {.at = {frameAt.x, -391}, .size = {900, 52}, .style = Glow(36)});
}

void BuildFeatureButtons(Hud& hud, Node& play) {
    // The title's shine loops for as long as the logo shows, from its first frame each time it is shown again.
    ImageAnimation& shine = Picture(play, "Logo", {.at = {-690, 392}, .size = {440, 180}, .sprite = "title"})
                                .GetNode()
                                .Add<ImageAnimation>(Assets::FindSequence("logo"));
    shine.StartOnWake = true;
    shine.StartonShow = true;

    Button& buy = TextButton(play, "BuyBonus", {.at = {-690, 150}, .size = {320, 230}, .sprite = "buy-plate"});
    Title(buy.GetNode(), "Heading", {.at = {0, 52}, .size = {280, 90}, .text = "BUY\nFREE SPINS", .style = Glow(36)});
    hud.buyCost = Amount(buy.GetNode(), "Cost", {0, -58}, {260, 60}, 50);
    hud.parts.buyBonusButton = buy;

    Node& ante = Panel(play, "Ante", {.at = {-690, -168}, .size = {320, 260}, .sprite = "ante-plate"});
    Title(ante, "Heading", {.at = {0, 98}, .size = {280, 44}, .text = "ANTE BET", .style = Glow(34)});
    Text(ante, "Tagline",
         {.at = {0, 50},
          .size = {280, 56},
          .text = "MORE LOLLIPOPS\nFOR A BET OF",
          .fontSize = 22,
          .color = Rgb(0xfff3c4),
          .align = Align::Center,
          .wrap = true});
    hud.parts.anteBetAmountText = Amount(ante, "Amount", {0, 2}, {220, 50}, 44);
    // The slider only shows the state; the press lands on the area over it.
    Slider& slider = SliderBar(ante, "Switch", {.at = {0, -74}, .size = {170, 56}});
    slider.SetInteractable(false);
    // The press area shares the slider's centre but is larger, 200 by 76 against 170 by 56, which
    // gives 15 more on the left and right and 10 more above and below.
    Button& toggle = ButtonArea(ante, "AnteBet", {.at = {0, -74}, .size = {200, 76}});
    hud.anteSlider = slider;
    // A slider may come without a handle. `anteHandle` is then left unset, so code that uses it
    // must allow for that.
    if (const Ref<Node>& handle = slider.Handle())
        hud.anteHandle = Picture(*handle, "Face", {.size = {58, 58}, .sprite = "ante-off"});
    hud.parts.anteBetToggleButton = toggle;
}

void BuildSpinColumn(Hud& hud, Node& play) {
    const Vec2 spinAt{770, -20};
    // Made before the buttons so that it lies behind them. At 330 against their 230 it shows as a
    // rim 50 wide.
    hud.spinGlow =
        Picture(play, "SpinGlow", {.at = spinAt, .size = {330, 330}, .sprite = "fx/glow", .color = Rgb(0xff7ad9)});
    hud.spinGlow->raycastTarget = false;
    // Spin, stop and autoplay stop share one place and size, so one can stand in for another
    // without a jump. If several are shown together, the one made last lies on top.
    hud.parts.spinButton = RoundButton(play, "Spin", {.at = spinAt, .size = {230, 230}, .sprite = "spin"});
    hud.parts.stopSpinButton = RoundButton(play, "Stop", {.at = spinAt, .size = {230, 230}, .sprite = "stop"});
    Button& autoStop = RoundButton(play, "AutoStop", {.at = spinAt, .size = {230, 230}, .sprite = "stop"});
    hud.parts.autoSpinStopButton = autoStop;
    hud.parts.betMinusButton = RoundButton(play, "BetMinus", {.at = {640, -170}, .size = {92, 92}, .sprite = "minus"});
    hud.parts.betPlusButton = RoundButton(play, "BetPlus", {.at = {900, -170}, .size = {92, 92}, .sprite = "plus"});
    Button& autoplay = RoundButton(play, "Auto", {.at = {770, -232}, .size = {110, 110}, .sprite = "auto"});
    // Kept twice: the button for the hover sound added in `BuildScene`, its node for the main
    // view.
    hud.autoplay = autoplay;
    hud.parts.autoplayButtonObj = autoplay.GetNode();
}

void BuildBottomBar(Hud& hud, Node& play) {
    Node& bar = Panel(play, "Bar", {.anchor = Anchor::BottomEdge, .at = {0, 4}, .size = {0, 112}, .sprite = "bar"});
    Node& balance = Group(bar, "Balance", {.at = {-700, 0}, .size = {300, 100}});
    Caption(balance, "Caption", {0, 28}, "BALANCE");
    hud.parts.balanceText = Amount(balance, "Value", {0, -14}, {300, 56}, 46);
    Node& bet = Group(bar, "Bet", {.at = {-400, 0}, .size = {240, 100}});
    Caption(bet, "Caption", {0, 28}, "BET");
    hud.parts.currentBetText = Amount(bet, "Value", {0, -14}, {240, 56}, 46);

    // The instruction and the free spins badge lie on the same centre, so they are meant to take
    // turns here.
    Node& centre = Group(bar, "Centre", {.at = {frameAt.x, 0}, .size = {620, 100}});
    hud.parts.spinInstructionObj =
        Title(centre, "Instruction", {.size = {600, 60}, .text = "TAP SPIN TO DROP THE CANDY", .style = Glow(34)})
            .GetNode();
    Node& badge = Group(centre, "Badge", {.size = {420, 100}});
    hud.parts.freeSpinsBadge = badge;
    hud.parts.freeSpinsBadgeImage = Picture(badge, "Plate", {.size = {420, 96}, .sprite = "badge-free"});
    hud.parts.freeSpinsCountText = Title(badge, "Count", {.at = {135, 2}, .size = {110, 62}, .style = Glow(50)});

    // As wide as the play area and centred on the bar, so its children use the same x values as
    // the bar's own groups: the line at `frameAt.x` falls exactly over `Centre`. Hiding this one
    // node hides both the line and the counter.
    Node& win = Group(bar, "Win", {.size = {1920, 100}});
    hud.parts.winCountObj = win;
    hud.parts.totalWinText =
        Title(win, "Line", {.at = {frameAt.x, 0}, .size = {620, 100}, .markup = true, .style = Glow(40)});
    Node& counter = Group(win, "Counter", {.at = {800, 0}, .size = {220, 100}});
    Caption(counter, "Caption", {0, 28}, "WIN");
    hud.parts.winCountText = Title(counter, "Value", {.at = {0, -14}, .size = {220, 56}, .style = Glow(44)});

    Node& payout = Group(bar, "Payout", {.at = {520, 0}, .size = {240, 100}});
    hud.parts.payoutMultiplayerObj = payout;
    hud.parts.payoutMultiplayerText = Amount(payout, "Count", {-80, 0}, {80, 56}, 44);
    // The icon gets no sprite here; it has to be set before the payout is shown.
    hud.parts.payoutMultiplierIcon = Picture(payout, "Icon", {.at = {-10, 0}, .size = {64, 64}});
    hud.parts.payoutMultiplierLabel = Amount(payout, "Amount", {80, 0}, {130, 56}, 40);
}

void BuildMenu(Hud& hud, Node& play) {
    // Button positions count from the menu's centre: Home at {95, -55} stands at {865, 365} in the
    // play area.
    Node& menu = Group(play, "Menu", {.at = {770, 420}, .size = {380, 180}});
    hud.rules = IconButton(menu, "Rules", {-95, 45}, "info");
    hud.menu = IconButton(menu, "Settings", {0, 45}, "settings");
    hud.sound = IconButton(menu, "Sound", {95, 45}, "volume-2");
    hud.home = IconButton(menu, "Home", {95, -55}, "house");
    // Only one of the two shows, and tells whether the host runs the game on the whole screen.
    hud.fullScreen = IconButton(menu, "FullScreen", {0, -55}, "maximize");
    hud.shrink = IconButton(menu, "Shrink", {0, -55}, "minimize");
}

} // namespace

// Headings, amounts and counts take their style from here, so a change to the font or the outline
// reaches them all; the small captions are styled apart.
TextStyle Glow(float size, Color color) {
    TextStyle style{.font = Font::Display, .size = size, .color = color};
    style.outline = TextOutline{.color = Rgb(0x5b0f3a), .width = 0.22f};
    return style;
}

// The scenery goes on `stage` and everything the player reads or presses on `play`. The returned
// `Hud` only refers to nodes that live under those two.
Hud BuildHud(Node& stage, Node& play) {
    Hud hud;
    Image& backdrop = Picture(stage, "Backdrop", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
    // `play` is already a child of the stage at this point, so a backdrop left in last place would
    // cover it.
    backdrop.GetNode().SetAsFirstSibling();
    hud.parts.backgroundImage = backdrop;
    // The gumdrop and the candy cane stand at the backdrop's edges, by day and by night.
    EdgeScenery::Build(backdrop, "bare-backdrop").Also("backdrop-night", "bare-backdrop-night");
    Node& sky = Group(stage, "Clouds");
    // Directly above the backdrop at 0 and below the play area.
    sky.SetSiblingIndex(1);
    // The clouds start 1917 apart, at x -958 and 959, the second 90 higher. The same 1917 bounds
    // their drift in `BuildScene`, so change both together.
    for (int index = 0; index < 2; ++index)
        hud.clouds.push_back(Picture(sky, fmt::format("Cloud{}", index),
                                     {.at = {-958 + 1917 * float(index), 300 + 90 * float(index)},
                                      .size = {560, 220},
                                      .sprite = fmt::format("cloud/{}", index),
                                      .color = Color(1, 1, 1, 0.85f)})
                                 .GetNode());
    hud.parts.flyerLayer = play;
    // These calls also set the drawing order within the play area: the candy sweep from
    // `BuildFrame` passes over the banner and the frame, but under the feature buttons, the spin
    // column, the bar and the menu.
    BuildTopBanner(hud, play);
    BuildFrame(hud, play);
    BuildFeatureButtons(hud, play);
    BuildSpinColumn(hud, play);
    BuildBottomBar(hud, play);
    BuildMenu(hud, play);
    return hud;
}

void BuildScene(Node& root) {
    // Comes first because the popups, the input blocker and the backend are all tied to this
    // session further down.
    SocketIOManager& session = root.Add<SocketIOManager>();
    GameAudio& audio = root.Add<GameAudio>(AudioManager::Options());
    // Needs the `GameAudio` made just before. The options switch off that component's own music
    // start, so without this manager the main music would not begin by itself.
    root.Add<AudioManager>(audio);
    OrientationChange& orientation = BuildStage<OrientationChange>(root);
    // The controller subscribes to the orientation's event in its constructor, so the orientation
    // has to exist by now.
    root.Add<OCController>(orientation);
    Node& stage = orientation.Stage();
    SetTheme(stage, Theme(Palette("secondary"), Palette("dark")));
    Node& play = Group(stage, "Play", {.size = {1920, 1080}});
    Hud hud = BuildHud(stage, play);
    // Comes after `BuildHud`, which has to fill `parts` before they are handed over.
    MainView& mainView = root.Add<MainView>(hud.parts);

    // Created after the play area, so that the panels lie over the game.
    Node& panels = Group(stage, "Panels");
    session.RaycastBlocker = InputBlocker(stage);
    PopupManager& popups =
        PopupManager::Build(stage, {.disconnected = "The link to the candy works was lost. Please return to the lobby.",
                                    .anotherDevice = "Logged in from another device.",
                                    .exitQuestion = "Leave Gumdrop Gorge and return to the lobby?",
                                    .popupScaleInDuration = 0.25f,
                                    .popupScaleOutDuration = 0.2f,
                                    .popupScaleOutPeak = 0});
    session.popupManager = popups;
    popups.onLeave.Add(&session, &Session::CloseSocket);
    // Leaving shows the loading popup while the link closes, until the lobby takes over.
    popups.ShowLoadingOn(session.onClosing);
    // The audio manager is looked up at each sound and not captured, so a popup that opens or
    // closes once the manager is gone is merely silent.
    popups.onAnimation.Add(&popups, [] { WithAudio([](AudioManager& sound) { sound.PlayPopupOpenClose(); }); });
    popups.onButton.Add(&popups, [] { WithAudio([](AudioManager& sound) { sound.PlayButton(); }); });

    UIManager& ui = root.Add<UIManager>(mainView, popups, BuildPanels(panels, hud));
    root.Add<BannerCycler>(mainView, *hud.bannerFront, *hud.bannerBack,
                           std::vector<std::string>{"banner/0", "banner/1", "banner/2", "banner/3"});
    root.Add<SpinButtonHoverGlow>(hud.spinGlow->GetNode(), hud.parts.spinButton->GetNode());
    std::vector<CloudParallax::CloudLayer> layers;
    // The size is read before the layer is added, so the first cloud gets 0.2 and the second 0.35,
    // and the two drift apart in depth.
    for (const Ref<Node>& cloud : hud.clouds) layers.push_back({cloud, 0.2f + 0.15f * float(layers.size())});
    root.Add<CloudParallax>(std::move(layers), -1917.0f, 1917.0f);
    // Each of these references is followed without a check, so a button added to the list must
    // already have been set by `BuildHud`.
    for (const Ref<Button>& button : {hud.parts.betPlusButton, hud.parts.betMinusButton, hud.autoplay,
                                      hud.parts.buyBonusButton, hud.menu, hud.sound, hud.rules, hud.home})
        button->GetNode().Add<ButtonHoverSound>(*button);

    // Sits on the grid's own node inside the mask, and also receives the mask and the outer frame.
    GridView& grid = hud.gridContainer->Add<GridView>(*hud.gridMask, *hud.gridContainer, *hud.slotFrame);
    SocketBackendService& backend = root.Add<SocketBackendService>(session);
    // Added last, as it joins the main view, the panels, the grid and the backend, all of which
    // must exist first.
    root.Add<GameManager>(mainView, ui, grid, backend);
}

} // namespace Platform::Games::SL_TOKRA
