#include "Scene.h"

#include "SettingsPanel.h"
#include "WaysSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_JEZU {
namespace {

constexpr int bottle = 12;
constexpr Vec2 cell{236, 200};

SlotOptions Rules() {
    return {.Lines = 1,
            .hasPayLines = false,
            // The last win stays in view while the reels turn.
            .winClearsAtSpin = false,
            .payload = SpinPayload::BetIndex,
            // The reels' loop plays on through the last landing, until the win lines or a loss end it.
            .spinSound = SpinSound::AtWins,
            .debitSeconds = 0,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            .hold = {.hurried = 0.1f},
            .restSeconds = 0.1f};
}

Theme Riviera() {
    return FramedTheme({.accent = Rgb(0xf5b82e),
                        .dark = Rgb(0x0c2d48),
                        .rimTop = Rgb(0xfde68a),
                        .rimBottom = Rgb(0xb45309),
                        .roundTop = Rgb(0x1e4e79),
                        .roundBottom = Rgb(0x0a2239),
                        .titleBottom = Rgb(0xf5b82e),
                        .caption = Rgb(0xbae6fd),
                        .panelRadius = 18,
                        .buttonRadius = 22,
                        .roundRadius = 22,
                        .titleTop = Rgb(0xfff7e0),
                        .rimWidth = 4});
}

CabinetOptions Jetset() {
    using Sound = Sources;
    return {.theme = Riviera(),
            .bareBackdrop = "bare-backdrop", // The speedboat and the sun stand at the backdrop's edges.
            .clearsScenery = std::nullopt,   // Its reels stand clear of them in every window.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .messageEvents = {"game:init", "result", "gamble:result"},
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::CloseLink,
                        .heartbeat = {.lostAtMiss = 15, .revivesAtPong = true},
                        // The line has always named five misses.
                        .log = {.gaveUp = "❌ Unable to connect to server — 5 consecutive pongs missed.",
                                .balanceSync = "",
                                .expiredAsDisconnect = true,
                                .handOff = handOffLine,
                                .waitingToClose = "Waiting for socket to close",
                                .closed = "Socket Closed",
                                .socketStateTrue = "my state is True"}},
            // Each layout applied is warned of with its size and match.
            .orientation = {.transitionDuration = 0.2f,
                            .waitForRotation = 0.2f,
                            .appliedLog = "Screen {0}x{1}, landscape {2}, match {3:.4f}",
                            .animatesFirstLayout = true},
            .sources = {{"bg", {Sound::m_BG_Audio}},
                        {"button", {Sound::m_Click_Audio, Sound::m_Spin_Clicked_Audio}},
                        {"wl", {Sound::m_Spin_Audio, Sound::m_Win_Audio, Sound::m_Bonus_Audio}},
                        {"all",
                         {Sound::m_BG_Audio, Sound::m_Click_Audio, Sound::m_Spin_Clicked_Audio, Sound::m_Spin_Audio,
                          Sound::m_Win_Audio, Sound::m_Bonus_Audio}}},
            .interface = {.conflicts = PopupConflicts::None,
                          .winPopup = Awards::Popup("WinPopup"),
                          .freeSpinPopup = Awards::FreeSpins()}};
}

JetsetControls BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    const Shape slab = PanelSlab(game);
    const Place autoSpin = ControlLayout::Below(300, {210, 92});
    cabinet.controls = BuildControls(game, {.balance = {Anchor::Center, {-600, 456}, {320, 108}},
                                            .lineBet = {Anchor::Center, {-2000, 0}, {1, 1}},
                                            .totalBet = ControlLayout::Below(-480, {200, 108}),
                                            .win = {Anchor::Center, {600, 456}, {320, 108}},
                                            .autoSpin = autoSpin,
                                            .maxBet = ControlLayout::Below(-220, {84, 84}),
                                            .turbo = ControlLayout::Below(560, {230, 92}),
                                            .plate = slab,
                                            .spinStyle = PanelSpin(game, Rgb(0xd97706)),
                                            .lineBetCaption = "",
                                            .showsLineBet = false});
    cabinet.ui->AddExitButton(game);
    // The settings have a button of their own, which slides their panel in.
    const PopupOpeners openers = cabinet.ui->AddPopupButtons(
        game, {.paytable = "Paytable", .paytableAt = {Anchor::BottomRight, {-40, 167}, {92, 92}}, .settings = ""});
    // While the paytable is open its button gives way to the paytable's own close button; it comes back however the
    // paytable closes.
    cabinet.ui->OnPaytable(openers.paytable.Get(),
                           [opener = openers.paytable](bool open) { opener->GetNode().SetActive(!open); });

    JetsetControls jetset;
    jetset.MainDisplayText =
        Text(game, "MainDisplayText", {.at = {0, 379}, .size = {900, 40}, .fontSize = 32, .color = Rgb(0xfde68a)});
    const auto bar = [&](std::string name, float x) {
        Node& plate = Panel(game, name, {.at = {x, 22}, .size = {110, 110}, .style = slab});
        Text(plate, "Caption", {.at = {0, 30}, .size = {100, 30}, .text = "WINS", .fontSize = 22});
        return Ref(Title(plate, "Text", {.at = {0, -12}, .size = {100, 60}, .text = "0", .fontSize = 50}));
    };
    jetset.m_L_Bar = bar("LeftBar", -700);
    jetset.m_R_Bar = bar("RightBar", 700);

    // Clear of the window's side by the bar's margin in every shape of window, as the bar is.
    jetset.NormalImage_Object = Group(game, "NormalPanel", {Anchor::Center, {815, 250}, {200, 120}});
    Node& gambleSwitch = Panel(*jetset.NormalImage_Object, "GambleSwitch", {.size = {200, 120}, .style = slab});
    Text(gambleSwitch, "Caption", {.at = {0, 30}, .size = {180, 34}, .text = "GAMBLE", .fontSize = 26});
    jetset.m_GambleToggle = Switch(gambleSwitch, "Toggle", {.at = {0, -18}, .size = {120, 56}, .on = true});
    // The gamble button takes the auto-spin buttons' place while it is offered.
    jetset.m_AutoPlayRef = Group(game, "AutoPlayRef", autoSpin);
    for (const Ref<Button>& button : {cabinet.controls.AutoSpin_Button, cabinet.controls.AutoSpinStop_Button})
        button->GetNode().SetParent(*jetset.m_AutoPlayRef);

    jetset.Slider_Object = Panel(game, "FreeSpinBar", {.at = {815, 250}, .size = {220, 200}, .style = slab});
    jetset.Slider_Object->SetActive(false);
    // The free-spin run shows its board here, in place of the template's.
    cabinet.controls.FSBoard_Object = jetset.Slider_Object;
    Text(*jetset.Slider_Object, "Caption", {.at = {0, 72}, .size = {200, 34}, .text = "FREE SPINS", .fontSize = 26});
    jetset.TotalSpins_Text = Title(*jetset.Slider_Object, "Total", {.at = {0, 30}, .size = {200, 50}, .fontSize = 44});
    Node& track =
        Panel(*jetset.Slider_Object, "Track", {.at = {0, -12}, .size = {180, 22}, .fill = Rgb(0, 0.5f), .radius = 11});
    jetset.FreeSpin_Slider = Picture(track, "Fill", {.anchor = Anchor::Fill, .color = Rgb(0xf5b82e), .radius = 11});
    const auto count = [&](std::string name, std::string caption, float x) {
        Text(*jetset.Slider_Object, name + "Caption",
             {.at = {x, -44}, .size = {100, 24}, .text = std::move(caption), .fontSize = 18, .color = Rgb(0xbae6fd)});
        return Ref(Title(*jetset.Slider_Object, name, {.at = {x, -72}, .size = {100, 36}, .fontSize = 30}));
    };
    jetset.SpinUtilised_Text = count("Left", "LEFT", -50);
    jetset.SpinLeft_Text = count("Played", "PLAYED", 50);
    return jetset;
}

// Two pages that turn round: the pays of the twelve symbols, then the champagne bottle.
void BuildPaytable(Cabinet& cabinet, JetsetControls& jetset) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.showsAmounts = false;
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .wraps = true});
    const Vec2 card{300, 190};
    Node& pays = Grid(pages.Page(0), "Pays", {.cell = card, .columns = 4, .spacing = {24, 12}});
    for (int id = 0; id < bottle; ++id) jetset.SymbolsText.emplace_back(paytable.AddSymbol(pays, id, card));
    Node& specials = Column(pages.Page(1), "Specials", {.spacing = 30});
    // The page's own words: the server's descriptions fill nothing here.
    PayCard(specials, "AboutBONUS", SymbolSprite(bottle), {1100, 320}, true)
        .SetText("3 or more champagne bottles anywhere award 10 free spins, and 5 more during free spins.");
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Jetset();
    Ref<AudioController> sound;
    options.audio = OwnAudio(sound, JetsetSound());
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // Every message brings the player's balance, whatever its id, and the landing reels show the last one.
    options.session.unaskedTellsBalance = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // The interface starts with all six sources heard.
    sound->ToggleMute(false, "all");
    // A strip runs past about as many cells as there are symbols in each loop, and lands from three cells up.
    const ReelMotion motion{
        .loopCells = int(Assets::GetSprites("symbol").size()) - 3, .loopEase = Ease::OutQuad, .landingCells = 3};
    cabinet.reels = Reels::Build(*cabinet.game, {.cell = cell,
                                                 // The reels open, and run between results, on the 10 to the 9 alone.
                                                 .randomSymbolsOf = [](int) { return std::pair{5, 11}; },
                                                 .masksEachReel = true,
                                                 .symbols = {.speedOf = [](int id) { return id == bottle ? 35 : 15; }},
                                                 .motion = motion});
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels);
    AddTitle(*cabinet.game);
    JetsetControls jetset = BuildHud(cabinet);
    jetset.m_Main_Game_Panel = cabinet.reels->GetNode();
    BuildPaytable(cabinet, jetset);
    SettingsPanel::Build(*cabinet.game, UIManager::menuCorner, *sound,
                         {*cabinet.game->Find("Paytable"), *cabinet.game->Find("GameExit_Button")});
    // The paytable and the settings wait, as the spin does, while a round runs.
    for (const char* name : {"Paytable", "Settings"})
        cabinet.controls.lockedWithGroup.emplace_back(*cabinet.game->Find(name)->Get<Button>());
    Awards& awards = Awards::Build(*cabinet.ui, *cabinet.game, root.Add<TweenUIManager>());
    root.Add<WaysSlot>(cabinet, Rules(), std::move(jetset), *sound, awards);
    // The backdrop stays while a popup that holds it still shows, and goes with the close that leaves none: the
    // paytable and the settings do not hold it.
    UIManager& ui = *cabinet.ui;
    std::vector<Ref<Node>> holding = awards.Popups();
    holding.insert(holding.end(), {ui.QuitPopup_Object, ui.LBPopup_Object, ui.ReconnectPopup_Object,
                                   ui.DisconnectPopup_Object, ui.ADPopup_Object});
    ui.onClosed.Add(cabinet.ui.Get(), [&ui, holding](const Ref<Node>&) {
        if (std::ranges::any_of(holding, [](const Ref<Node>& popup) { return popup && popup->IsActiveSelf(); })) return;
        ui.closingHidesBackdrop = true;
        ui.TakeBackdrop();
        ui.closingHidesBackdrop = false;
    });
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_JEZU
