#include "Scene.h"

#include "RegattaSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_VUXO {
namespace {

/// The game builds its own paytable, settings and win popups: the interface is the system popups and the way out alone,
/// and `PaytablePopup_Object`, `SettingsPopup_Object`, `paytable`, `winPopup` and `freeSpinPopup` stay empty.
class RegattaPopups final : public LineSlot::UIManager {
public:
    using UIManager::UIManager;

protected:
    void BuildPopups(const InterfaceOptions&) override {}
};

using Id = RegattaSlot::SymbolId;

const ReelOptions deckReels{.at = {0, 40}, .rows = 3, .reels = 6, .cell = {180, 180}, .randomSymbols = 11};

SlotOptions Rules() {
    return {.Lines = 1,
            .betFormat = "F3",
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            .payload = SpinPayload::Data,
            .startGap = 0.1f,
            .debitSeconds = 0.2f,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // A spin that the balance refuses gives the controls back at once.
            .refusalLock = 0,
            // Ten checks of 0.1 s that the stop button ends, also in auto spin and free spins; turbo turns the reels
            // 0.2 s more and stops them a frame apart.
            .hold = {.steps = 10, .step = 0.1f, .hurried = 0.2f, .hurriesStops = true, .freeSpinsHurry = false},
            .stopGap = 0.2f,
            .autoStopClicks = false};
}

// Brass and sky blue, for the balloon regatta over the clouds.
Theme Skyward() {
    return FramedTheme({.accent = Rgb(0xffc857),
                        .dark = Rgb(0x0b1d3a),
                        .rimTop = Rgb(0xffe8b0),
                        .rimBottom = Rgb(0x9c6b1e),
                        .roundTop = Rgb(0x2c6fb7),
                        .roundBottom = Rgb(0x123769),
                        .titleBottom = Rgb(0xffb347),
                        .caption = Rgb(0xcfe6ff),
                        .panelRadius = 18,
                        .buttonRadius = 18});
}

/// The narrowest window, width over height, that shows the pictures at the backdrops' edges beside the deck.
constexpr float sceneryAspect = 2.17f;

CabinetOptions RegattaCabinet() {
    return {.theme = Skyward(),
            // The aeroplane, the helicopter, the dove and the cloud stand at the backdrop's edges, where the deck
            // beside the reels would cover them in a window narrower than `sceneryAspect`.
            .bareBackdrop = "bare-backdrop",
            .sceneryAspect = sceneryAspect,
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .keys = JsonKeys::AnyCase,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::OrdinaryMessage,
                        .logsNotices = false,
                        .hearsAnotherDevice = false,
                        // Focus back after the limit closes the link again, though the check already did while
                        // away, and so does each later time-out: the disconnection popup opens again each time.
                        .background = {.clock = TimeBase::Real, .toldAgain = true},
                        .exitClock = TimeBase::Real,
                        // A pushed balance is not logged, nor any step of the way out.
                        .log = {.backgroundTimeout = "[Socket] Background timeout - closing connection",
                                .balanceSync = "",
                                .closing = "",
                                .expiredAsDisconnect = true,
                                .handOff = handOffLine,
                                .authReceived = "[Socket] Authentication received.",
                                .socketNamespace = "nameSpace: {0}"}},
            .orientation = {.transitionDuration = 0.5f,
                            .waitForRotation = 1,
                            .invalidFormatWarning = "Invalid format received in SwitchDisplay",
                            .animatesFirstLayout = true},
            .cues = {{"megaWin", {"fanfare"}, Cue::Kind::Cut, "wl"}, {"Flip", {"flip"}, Cue::Kind::Cut, "wl"}},
            .settingsLiftMute = true,
            .interface = {
                .conflicts = PopupConflicts::None,
                // Every popup opened again while it shows clicks as its first opening did, the disconnection popup
                // among them.
                .reopeningClicks = true,
                .combinesFocus = true,
                // Each report of the window's focus or pause logs the two as one; the host's word logs as it reads.
                .logsCombinedFocus = true,
                .logsHostFocus = true,
                // The host's word of focus is applied as it reads; the window's own focus and pause stay as they were.
                .hostFocusLeavesWindow = true,
                .showsAnotherDevice = false,
                .make = InterfaceOf<RegattaPopups>()}};
}

float SpeedOf(int id, bool storm) {
    switch (id) {
    case Id::ship: return storm ? 40 : 110;
    case Id::coin: return storm ? 20 : 25;
    case Id::wild: return 31;
    case Id::feature: return 20;
    default: return 25;
    }
}

/// One deck of reels in its own group, with a glow behind each coin and the overlays of a wild reel.
Reels& BuildDeck(Node& slot, std::string name, bool storm, std::vector<WildReel>& overlays) {
    ReelOptions options = deckReels;
    options.symbols = {.speedOf = [storm](int id) { return SpeedOf(id, storm); },
                       .pictures = storm ? "storm" : "symbol",
                       .frames = storm ? "storm-win" : "win"};
    // A pass slides the strip 17 cells of 180, about 3014 units, in 0.4 s; a stop glides the last 274 units.
    options.motion = {.loopCells = 17, .loopSeconds = 0.4f, .landingCells = 274.0f / 180, .landingEase = Ease::OutSine};
    Node& deck = Group(slot, std::move(name));
    Reels& reels = Reels::Build(deck, options);
    if (storm) reels.GetNode()["Frame"].Require<Image>().SetSprite("frame-storm");
    const Vec2 column{options.cell.x, options.cell.y * float(options.rows)};
    for (int reel = 0; reel < options.reels; ++reel) {
        for (int row = 0; row < options.rows; ++row) {
            Node& cell = reels.At({row, reel}).GetNode();
            Image& backing = Picture(cell, "Backing", {.size = cell.Size(), .sprite = "coin-glow"});
            backing.GetNode().SetAsFirstSibling();
            backing.GetNode().SetActive(false);
        }
        const Vec2 at{reels.CentreOf({0, reel}).x, 0};
        Node& wild = Picture(reels.GetNode(), fmt::format("WildReel{}", reel),
                             {.at = at, .size = column, .sprite = storm ? "wild-reel-storm" : "wild-reel"})
                         .GetNode();
        Node& border = Panel(reels.GetNode(), fmt::format("WildBorder{}", reel),
                             {.at = at,
                              .size = column + 8.0f,
                              .fill = Color::Clear,
                              .radius = 16,
                              .border = storm ? Rgb(0x9ad8ff) : Rgb(0xffd24a),
                              .borderWidth = 6,
                              .glow = storm ? Rgb(0x5ab4ff) : Rgb(0xffb000)});
        overlays.push_back({wild, border});
    }
    return reels;
}

/// The award of free spins: its count and the button that turns the slot at once.
void BuildAward(Node& awards, RegattaParts& parts) {
    Node& panel = Group(awards, "FSPanel");
    Backdrop(panel, "Shade", {.color = Rgb(0x020b1a, 0.55f)});
    Node& card = Panel(panel, "Card",
                       {.size = {820, 480},
                        .fill = Gradient::Vertical(Rgb(0x1d4e89), Rgb(0x0b1d3a)),
                        .radius = 36,
                        .border = Gradient::Vertical(Rgb(0xffe8b0), Rgb(0x9c6b1e)),
                        .borderWidth = 5,
                        .blocksInput = true});
    Picture(card, "Balloon", {.at = {0, 250}, .size = {200, 200}, .sprite = "symbol/11"});
    parts.FS_Text = Title(card, "Text", {.at = {0, 20}, .size = {720, 240}, .fontSize = 72});
    parts.FS_Button = TextButton(card, "FS_Button",
                                 {.at = {0, -170}, .size = {320, 96}, .text = "FLIP", .style = ButtonStyle::Main()});
    parts.FSPanel_Object = panel;
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, RegattaCabinet());
    Node& stage = *cabinet.stage;
    Image& scenery = stage["Scenery"].Require<Image>();
    Image& storm =
        Picture(stage, "StormScenery", {.anchor = Anchor::Fill, .sprite = "backdrop-storm", .fit = Fit::Cover});
    storm.GetNode().SetAsFirstSibling();
    // The storm's wind and clouds, the tornado and the rain stand at the storm's edges.
    storm.GetNode().Add<EdgeScenery>(storm, "backdrop-storm", "bare-backdrop-storm", sceneryAspect);
    Node& game = *cabinet.game;
    game.AddChild("Clouds", {.at = {0, -600}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("cloud")},
                                        .rate = 0.6f,
                                        .life = 26,
                                        .area = {2400, 300},
                                        .direction = {80, 100},
                                        .speed = {40, 70},
                                        .size = {160, 320},
                                        .colors = {Rgb(0xffffff, 0.35f)},
                                        .prewarm = true});

    RegattaParts parts;
    Image& deck = Picture(game, "Deck", {.at = {0, 40}, .size = {1600, 660}, .sprite = "deck", .fit = Fit::Stretch});
    Node& slot = Group(game, "Slot", {.anchor = Anchor::Center, .at = {0, 0}, .size = {1920, 1080}});
    parts.normal = BuildDeck(slot, "MainSlot", false, parts.Wildreels_Object);
    parts.storm = BuildDeck(slot, "MainFlip", true, parts.FSWildreels_Object);
    cabinet.reels = parts.normal;
    parts.PayCalculator =
        LineGroups::Build(slot, *parts.normal, {Rgb(0x5ee26a), Rgb(0xffd43b), Rgb(0xc77dff), Rgb(0xff4d4d)},
                          {Anchor::Center, {-668, 40}, {150, 560}});
    Image& title = AddTitle(game, {0, 470}, {720, 130});
    Image& stormTitle = Picture(game, "StormTitle", {.at = {0, 470}, .size = {720, 130}, .sprite = "title-storm"});

    Node& buttons = Group(game, "ButtonBG");
    cabinet.controls = BuildControls(buttons, {.totalBet = ControlLayout::Below(-560, {240, 108}),
                                               .spin = {Anchor::Center, {0, -418}, {180, 180}},
                                               .autoSpin = ControlLayout::Below(300, {210, 92}),
                                               .turbo = ControlLayout::Below(560, {230, 92}),
                                               .spinStyle = PanelSpin(game, Rgb(0xf08c00))});
    buttons["LineBet"].SetActive(false);
    cabinet.controls.MaxBet_Button->GetNode().SetActive(false);
    // Over the pale clouds at the foot of the course the total bet stands on a plate of the deck's blue, and the bet's
    // sum line has a deep blue rim.
    PlateReadout(*cabinet.controls.TotalBet_text,
                 Shape{.radius = 26, .fill = Rgb(0x12305c, 0.88f), .borderWidth = 3, .border = Rgb(0xffc857, 0.6f)});
    parts.Info_text =
        Text(buttons, "Info_text", {.at = {0, -318}, .size = {1100, 40}, .fontSize = 30, .font = Font::Bold});
    TextStyle sumStyle = parts.Info_text->GetStyle();
    sumStyle.outline = {.width = 0.18f, .color = Rgb(0x12305c)};
    parts.Info_text->SetStyle(sumStyle);
    parts.uiManager = UIManager::Build(cabinet, buttons);
    cabinet.controls.lockedWithGroup.push_back(parts.uiManager->Info_button);
    // The paytable's and the settings' buttons stand on the deck's right panel: they step back with it for a big win
    // or an award, and turn away with the normal face.
    for (const Ref<Button>& opener : {parts.uiManager->Info_button, parts.uiManager->Settings_Button})
        opener->GetNode().SetParent(slot["MainSlot"]);
    cabinet.ui->AddExitButton(game);

    Node& flipButtons = Group(game, "FlipButtonBG");
    Node& awards = cabinet.ui->Awards();
    BuildAward(awards, parts);
    parts.bigWin = BigWin::Build(awards, {deck.GetNode(), slot});
    parts.flip = SlotFlip::Build(game, awards,
                                 {.BG_Transform = deck.GetNode(),
                                  .Slot_Transform = slot,
                                  .Slot_Image = deck,
                                  .Normal_Sprite = "deck",
                                  .Flip_Sprite = "deck-storm",
                                  .MainSlot_Object = slot["MainSlot"],
                                  .MainFlipObject = slot["MainFlip"],
                                  .ButtonBG_Transform = buttons,
                                  .FlipButtonBG_Transform = flipButtons,
                                  .NormalBG_Image = scenery,
                                  .TalmorTitle_Image = title,
                                  .TalmorFlip_Image = stormTitle},
                                 *cabinet.audio);
    // Over the paytable and the settings, under the system popups.
    parts.flip->onOpening.Add(cabinet.ui.Get(), &LineSlot::UIManager::RaiseAwards);
    parts.bigWin->onOpening.Add(cabinet.ui.Get(), &LineSlot::UIManager::RaiseAwards);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    root.Add<RegattaSlot>(cabinet, Rules(), std::move(parts));
}

} // namespace Platform::Games::SL_VUXO
