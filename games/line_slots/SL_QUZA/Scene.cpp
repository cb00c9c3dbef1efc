#include "Scene.h"

#include "CanvasScalerSwitcher.h"
#include "FireballBackgroundController.h"
#include "SlotBehaviour.h"
#include "kit/line_slot/AutoSpinManager.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_QUZA {
namespace {

using namespace Kit::LineSlot;

constexpr Vec2 cell{236, 180};
// The way out, in the top right corner as far in as the menu's opener keeps; the free-spin screens have theirs there
// too.
const Place wayOut{Anchor::TopRight, {-40, -40}, {92, 92}};
const std::array<std::string, 4> tierNames = {"MINI", "MINOR", "MAJOR", "GRAND"};
const std::array<Color, 4> tierColors = {Rgb(0x7de0ff), Rgb(0x8cff8a), Rgb(0xff9a3c), Rgb(0xffd84a)};

SlotOptions Rules() {
    return {.Lines = 50,
            .payload = SpinPayload::SentDeta,
            .sentDetaKeys = {"betIndex", "Event", "option"},
            .spinSound = SpinSound::None,
            // Turbo stops the reels at once, a frame apart, as the stop button does; free spins hold as others do.
            .hold = {.hurried = 0, .hurriesStops = true, .freeSpinsHurry = false},
            .stopCue = "spinStop",
            // Every reel's landing has its stop sound, also those that the stop button or turbo land together.
            .stopCueEveryReel = true,
            .tiers = {10, 1e9, 1e9},
            .pauseAfterWin = 1.2f,
            .pauseAfterLoss = 0.2f,
            // The stop of auto spin clicks whether auto spin was on or not, so a spin refused for the balance does.
            .refusalStopClicks = true};
}

// Ember orange and soot over a night of lanterns.
Theme Embers() {
    return FramedTheme({.accent = Rgb(0xff8a1e),
                        .dark = Rgb(0x1a0603),
                        .rimTop = Rgb(0xffd27a),
                        .rimBottom = Rgb(0xb2380c),
                        .roundTop = Rgb(0xff6a1a),
                        .roundBottom = Rgb(0x7a1804),
                        .titleBottom = Rgb(0xff7a12),
                        .caption = Rgb(0xffcf9a),
                        .panelRadius = 20,
                        .buttonRadius = 20,
                        .rimWidth = 4});
}

/// The settings open in silence, as the popups that open by themselves do; the buttons that open the paytable and the
/// quit popup click as they open them.
class EmberPopups final : public UIManager {
public:
    using UIManager::UIManager;

protected:
    void PlayOpeningClick(const Ref<Node>& popup) override {
        if (popup != SettingsPopup_Object) UIManager::PlayOpeningClick(popup);
    }
};

/// The settings' music and sound switches: each first lifts the mute of a lost focus, then mutes its groups of the
/// sound, the music "bg", the sound "button" and "wl".
struct EmberSwitches {
    Ref<AudioController> sound;
    bool isMusicMuted = false, isSoundMuted = false;

    void ToggleMusic(bool on) { Toggle(isMusicMuted, on); }
    void ToggleSound(bool on) { Toggle(isSoundMuted, on); }
    void Toggle(bool& muted, bool on) {
        sound->PlayButtonAudio();
        ReleaseFocusMute();
        muted = !on;
        ApplyAudioState();
    }
    /// Each source takes back the state that its switch gave it meanwhile.
    void ReleaseFocusMute() { sound->SetMuteAll(false); }
    void ApplyAudioState() {
        sound->MuteMusic(isMusicMuted);
        sound->MuteSound(isSoundMuted);
    }
};

CabinetOptions EmberCabinet(const std::shared_ptr<EmberSwitches>& switches) {
    using Sound = Sources;
    return {.theme = Embers(),
            .bareBackdrop = "bare-backdrop", // The lantern, the fire and the sun stand at the backdrop's edges.
            .clearsScenery = std::nullopt,   // Its reels stand clear of them in every window.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::LeaveGame,
                        .heartbeat = {.warnAtMiss = 3, .lostAtMiss = 5},
                        .background = {.source = FocusSource::HostMessage},
                        .everyInitLiftsBlocker = true,
                        // The hand-off and a true socket state are logged; the connect, a false socket state and a
                        // pushed balance are not.
                        .log = {.connected = "",
                                .missedPong = "Pong missed #{0}/{1}",
                                .gaveUp = "Unable to connect to server — {0} consecutive pongs missed.",
                                .balanceSync = "",
                                // The server's "ExitUser" is told as it reads, then as its socket is let go.
                                .exitUser = "{0}",
                                .exitUserAgain = "Dispose my Socket",
                                .expiredAsDisconnect = true,
                                .handOff = handOffLine,
                                .closed = "Socket Closed",
                                .socketStateTrue = "my state is True"}},
            .orientation = {.transitionDuration = 0.5f,
                            .waitForRotation = 0,
                            // Width or height, whichever scales the less; both alike when they scale the same.
                            .followsSmallerRatio = true,
                            .portraitWhenTall = true,
                            .portraitReference = {1080, 2340},
                            // A size comes from the start and from the platform alone.
                            .watchesWindow = false,
                            .invalidFormatWarning = "[OrientationChange] Invalid format received in SwitchDisplay: {}",
                            .matchLog = "matchWidthOrHeight set to: {0}"},
            .twoLayouts = true,
            // The music switch mutes the base music and the bonus's; the sound switch the clicks, the spin button, the
            // win line and the bonus sounds.
            .sources = {{"bg", {Sound::bg_adudio, Sound::bg_audioBonus}},
                        {"button", {Sound::audioPlayer_button, Sound::audioSpin_button}},
                        {"wl", {Sound::audioPlayer_wl, Sound::audioPlayer_Bonus}},
                        {"all",
                         {Sound::bg_adudio, Sound::bg_audioBonus, Sound::audioPlayer_button, Sound::audioSpin_button,
                          Sound::audioPlayer_wl, Sound::audioPlayer_Bonus}}},
            // A popup that opens by itself opens over whatever is up and puts nothing away.
            .interface = {.conflicts = PopupConflicts::None,
                          // The low balance and the link's popups open in silence; only their buttons click.
                          .selfOpeningClicks = false,
                          .musicSwitch = [switches](bool on) { switches->ToggleMusic(on); },
                          .soundSwitch = [switches](bool on) { switches->ToggleSound(on); },
                          // The host's focus reaches the slot's own call; the interface takes no focus message.
                          .takesHostFocus = false,
                          .logsWayOut = true,
                          .about = "Fifty lines of burning suns. Five fires light the free spins and the Ember Chain.",
                          .winPopup = {.countSeconds = 5,
                                       .closeSeconds = 3,
                                       .closeHidesBackdrop = true,
                                       .shower = "fx/coin",
                                       .clock = TimeBase::Real,
                                       .cue = "megaWin"},
                          .make = InterfaceOf<EmberPopups>()},
            .audio = OwnAudio(std::shared_ptr<Ref<AudioController>>(switches, &switches->sound), EmberSound())};
}

EmberParts BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    const auto below = ControlLayout::Below;
    // The strip and the menu's opener stay under the row of controls, which a window taller than the game lifts off
    // its foot.
    const float row = below(0, {}).at.y;
    BuildControlBar(cabinet, {.top = Rgb(0x4a1206, 0.94f),
                              .bottom = Rgb(0x1a0503, 0.97f),
                              .rim = Rgb(0xff8a1e),
                              .anchor = Anchor::Across,
                              .y = row - 17,
                              .layout = {.balance = below(-640, {300, 108}),
                                         .lineBet = {Anchor::Center, {-800, 460}, {200, 100}},
                                         .totalBet = below(-260, {200, 108}),
                                         .win = below(300, {300, 108}),
                                         // Its hint, wider than the button, stands under it as far in from
                                         // the window's side and foot as the bar's buttons keep.
                                         .spin = {Anchor::Center, {790, -378}, {190, 190}},
                                         .autoSpin = below(560, {92, 92}),
                                         .turbo = below(40, {92, 92}),
                                         .freeSpins = {Anchor::Center, {800, 160}, {230, 170}},
                                         .spinStyle = ButtonStyle::Main(Rgb(0xe8501a)),
                                         .holdsForAutoSpin = true},
                              .maxBet = false,
                              .menu = {Anchor::Left, {40, row}, {92, 92}},
                              .menuStep = {0, 125},
                              .exit = wayOut});

    EmberParts parts;
    Node& board = *cabinet.controls.FSBoard_Object;
    // The run's total stands on a plate of its own under the count, clear of the pale moon behind it.
    Panel(board, "TotalPlate", {.at = {0, -141}, .size = {230, 96}, .style = ThemeOf(board).panel});
    Text(board, "TotalCaption",
         {.at = {0, -112}, .size = {230, 36}, .text = "TOTAL WIN", .fontSize = 26, .color = Rgb(0xffcf9a)});
    parts.FreespinWinTxt =
        Text(board, "FreespinWinTxt",
             {.at = {0, -152}, .size = {230, 50}, .fontSize = 40, .font = Font::Bold, .color = Rgb(0xffe08a)});
    // Clear of the left edge of a 4:3 window, where the design's width is the window's, and high enough to leave the
    // menu's items their way up from its opener.
    Node& prizes = Panel(game, "MiniMajorMinor", {.at = {-800, 125}, .size = {230, 520}});
    Title(prizes, "Title", {.at = {0, 220}, .size = {210, 56}, .text = "JACKPOTS", .fontSize = 36});
    for (std::size_t tier = 0; tier < tierNames.size(); ++tier)
        parts.MiniMajorMinor.push_back(Readout(prizes, tierNames[tier],
                                               {.at = {0, 120 - 110.f * float(tier)},
                                                .size = {210, 100},
                                                .caption = tierNames[tier],
                                                .captionColor = tierColors[tier]}));

    // A value and a badge over every cell, shown on suns.
    Reels& reels = *cabinet.reels;
    for (int row = 0; row < baseRows; ++row) {
        std::vector<Ref<Label>> values;
        std::vector<Ref<Image>> badges;
        for (int reel = 0; reel < gridReels; ++reel) {
            Node& at = reels.At({row, reel}).GetNode();
            // Drawn at three quarters of its size and a badge at half of its own, as the reels show them on a sun.
            Label& value = SunValue(Text(at, "Value",
                                         {.size = {cell.x / valueScale, 60 / valueScale},
                                          .fontSize = 44 / valueScale,
                                          .font = Font::Bold,
                                          .color = Rgb(0xfff3c4)}));
            Image& badge = Picture(at, "Badge", {.size = {cell.x * 2, cell.y * 2}});
            value.GetNode().SetActive(false);
            badge.GetNode().SetActive(false);
            values.push_back(value);
            badges.push_back(badge);
        }
        parts.values.push_back(std::move(values));
        parts.badges.push_back(std::move(badges));
    }
    return parts;
}

void BuildFreeSpinScreens(Cabinet& cabinet, EmberParts& parts) {
    UIManager& ui = *cabinet.ui;
    Node& board = Group(ui.Awards(), "FreeSpinOptions");
    Backdrop(board, "Shade", {.color = Rgb(0x0a0201, 0.82f)});
    // Low enough to leave the way out in the window's top corner clear of the card in a 16:9 window.
    Node& card = Panel(board, "Card", {.size = {1760, 760}, .glow = Rgb(0xff8a1e, 0.45f), .blocksInput = true});
    Title(card, "Title", {.at = {0, 300}, .size = {1400, 100}, .text = "CHOOSE YOUR FIRE", .fontSize = 80});
    parts.Free_Text =
        Text(card, "Free_Text", {.at = {0, 218}, .size = {1200, 60}, .fontSize = 46, .color = Rgb(0xffe0a8)});
    for (int index = 0; index <= mysteryIndex; ++index) {
        const Vec2 at{-700 + 280.f * float(index), -80};
        parts.FreeSpinOptionButton.push_back(FreeSpinSelectButton::Build(card, index, at));
    }
    ui.AddBonusExit(board);
    parts.FreeSpinOptionsPanel = board;

    Node& start = Group(ui.Awards(), "FreeSpinStartupPanel");
    Backdrop(start, "Shade", {.color = Rgb(0x0a0201, 0.7f)});
    Node& page = Panel(start, "Card", {.size = {1000, 640}, .glow = Rgb(0xff8a1e, 0.55f), .blocksInput = true});
    Title(page, "Title", {.at = {0, 220}, .size = {900, 100}, .text = "FREE SPINS", .fontSize = 90});
    parts.FreeSpinStartCount =
        Text(page, "NoOFFreeSpintxt",
             {.at = {0, 80}, .size = {600, 130}, .fontSize = 120, .font = Font::Bold, .color = Rgb(0xffd84a)});
    parts.FreeSpinStartMultipliers =
        Text(page, "Multiplyers", {.at = {0, -50}, .size = {800, 70}, .fontSize = 56, .color = Rgb(0xffb347)});
    parts.StartFreeSpinButton =
        TextButton(page, "StartFreeSpinButton", {.at = {0, -200}, .size = {360, 110}, .text = "START", .fontSize = 54});
    ui.AddBonusExit(start);
    parts.FreeSpinStartScreen = start;

    Node& total = Group(ui.Awards(), "BonusWinObj");
    Backdrop(total, "Shade", {.color = Rgb(0x0a0201, 0.6f)});
    Node& plate = Panel(total, "Card", {.size = {900, 440}, .glow = Rgb(0xffd84a, 0.6f), .blocksInput = true});
    Node& words = Group(plate, "BonusWinTexts");
    Title(words, "Title", {.at = {0, 120}, .size = {800, 100}, .text = "TOTAL WIN", .fontSize = 84});
    parts.BonusWinAmount =
        Text(words, "BonusWinAmount",
             {.at = {0, -50}, .size = {800, 130}, .fontSize = 110, .font = Font::Bold, .color = Rgb(0xffe08a)});
    parts.BonusWinPanel = total;
    parts.BonusWinCard = plate;
    parts.BonusWinTexts = words;

    // The flame that sweeps over a change of screen.
    Node& slide = Group(ui.Awards(), "SlideChangePopup");
    Node& sheet = Group(slide, "SlideChangeObj", {.size = {2600, 3000}});
    Picture(sheet, "Flame", {.size = {2600, 3000}, .sprite = "slide", .fit = Fit::Stretch});
    parts.SlideChangePopup = slide;
    parts.SlideChangeObj = sheet;
}

// Each paying symbol once: the two kettles pay alike and share a line.
const std::vector<std::vector<int>> payPictures = {{0, 1, 2, 3}, {4, 5}, {6}, {7}, {kettle}, {lantern}};

// Six lines of pays beside their pictures, then the free spins and the Ember Chain in words.
void BuildPaytable(Cabinet& cabinet, EmberParts& parts) {
    // The pages turn round at either end, and the paytable opens again at the page last shown.
    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .wraps = true, .keepsPage = true});
    const std::vector<std::vector<int>>& pictures = payPictures;
    Node& pays = pages.Page(0);
    Title(pays, "Title", {.at = {0, 330}, .size = {1200, 70}, .text = "PAYS", .fontSize = 56});
    for (std::size_t line = 0; line < pictures.size(); ++line) {
        const Vec2 at{line < 4 ? -330.f : 330.f, 200 - 150.f * float(line % 4)};
        const float width = 96 * float(pictures[line].size());
        for (std::size_t index = 0; index < pictures[line].size(); ++index)
            Picture(pays, fmt::format("Symbol{}_{}", line, index),
                    {.at = at + Vec2{-210 - width / 2 + 48 + 96 * float(index), 0},
                     .size = {92, 92},
                     .sprite = SymbolSprite(pictures[line][index])});
        parts.SymbolsText.push_back(
            Text(pays, fmt::format("SymbolsText{}", line),
                 {.at = at + Vec2{130, 0}, .size = {260, 130}, .fontSize = 32, .align = Align::Left}));
    }
    Node& rules = pages.Page(1);
    Title(rules, "Title", {.at = {0, 330}, .size = {1200, 70}, .text = "FEATURES", .fontSize = 56});
    parts.FreeSpin_Text = Text(rules, "FreeSpin_Text",
                               {.at = {-330, -30},
                                .size = {620, 620},
                                .fontSize = 24,
                                .align = Align::Left,
                                .verticalAlign = VerticalAlign::Top,
                                .wrap = true});
    parts.EmberChain_Text = Text(rules, "EmberChain_Text",
                                 {.at = {330, -30},
                                  .size = {620, 620},
                                  .fontSize = 24,
                                  .align = Align::Left,
                                  .verticalAlign = VerticalAlign::Top,
                                  .wrap = true});
}

// The paytable in portrait: a card as tall as the screen allows, with the pays in one column and the two features
// one above the other, each as large as in landscape or larger.
void PlacePaytable(CanvasScalerSwitcher& layouts, Node& popup) {
    constexpr Vec2 card{1000, 1860}, pages{920, 1560};
    layouts.Place(popup, {.size = card});
    layouts.Place(*popup.Find("Pages"), {.at = {0, -40}, .size = pages});
    const float arrows = -card.y / 2 + 64;
    layouts.Place(*popup.Find("Previous"), {.at = {-card.x / 2 + 90, arrows}});
    layouts.Place(*popup.Find("Next"), {.at = {card.x / 2 - 90, arrows}});
    Node& pays = *popup.Find("Page0");
    layouts.Place(*pays.Find("Title"), {.at = {0, 720}});
    constexpr float scale = 1.2f, step = 96 * scale;
    for (std::size_t line = 0; line < payPictures.size(); ++line) {
        const Vec2 at{0, 580 - 190.f * float(line)};
        const float width = step * float(payPictures[line].size());
        for (std::size_t index = 0; index < payPictures[line].size(); ++index)
            layouts.Place(*pays.Find(fmt::format("Symbol{}_{}", line, index)),
                          {.at = at + Vec2{-230 - width / 2 + step / 2 + step * float(index), 0}, .scale = scale});
        layouts.Place(*pays.Find(fmt::format("SymbolsText{}", line)), {.at = at + Vec2{170, 0}, .scale = scale});
    }
    Node& rules = *popup.Find("Page1");
    // The free spins' words, the longer, get the more room.
    layouts.Place(*rules.Find("Title"), {.at = {0, 720}});
    layouts.Place(*rules.Find("FreeSpin_Text"), {.at = {0, 285}, .scale = 1.1f, .size = Vec2{800, 700}});
    layouts.Place(*rules.Find("EmberChain_Text"), {.at = {0, -438}, .scale = 1.1f, .size = Vec2{800, 560}});
}

// The fires to choose from in portrait: three over three on a card of the screen's width, as large as in landscape.
void PlaceFreeSpinOptions(CanvasScalerSwitcher& layouts, Node& card) {
    layouts.Place(card, {.size = Vec2{1000, 1040}});
    layouts.Place(*card.Find("Title"), {.at = {0, 430}});
    layouts.Place(*card.Find("Free_Text"), {.at = {0, 345}});
    for (int index = 0; index <= mysteryIndex; ++index)
        layouts.Place(*card.Find(fmt::format("FreeSpinOption{}", index)),
                      {.at = {-300 + 300.f * float(index % 3), 110 - 400.f * float(index / 3)}});
}

// The portrait layout: the title and the prizes over the reels, the controls in two rows at the foot.
CanvasScalerSwitcher& BuildLayouts(const Cabinet& cabinet, const EmberParts& parts, Node& root) {
    CanvasScalerSwitcher& layouts = root.Add<CanvasScalerSwitcher>(*cabinet.layouts);
    Node& game = *cabinet.game;
    const Controls& controls = cabinet.controls;
    const auto readout = [](const Ref<Label>& value) -> Node& { return *value->GetNode().Parent(); };
    constexpr float top = -100, foot = 100;
    layouts.Place(cabinet.reels->GetNode(), {.at = {0, 60}, .scale = 0.8f, .appleShift = 100});
    layouts.Place(*parts.GameTitle, {.at = {0, 1070}, .scale = 1.1f, .appleShift = top});
    layouts.Place(*game.Find("MiniMajorMinor"), {.at = {-330, 690}, .scale = 0.85f, .appleShift = top});
    layouts.Place(readout(controls.LineBet_text), {.at = {330, 850}, .appleShift = top});
    layouts.Place(*controls.FSBoard_Object, {.at = {330, 620}, .appleShift = top});
    // The balance and the total bet on the strip along the screen's foot, however tall the screen.
    const auto onFoot = [&](float x) {
        return PortraitPlace{.at = {x, 26}, .scale = 0.9f, .appleShift = foot, .anchor = Anchor::Bottom};
    };
    layouts.Place(readout(controls.Balance_text), onFoot(-230));
    layouts.Place(readout(controls.TotalBet_text), onFoot(230));
    layouts.Place(readout(controls.TotalWin_text), {.at = {-300, -800}, .appleShift = foot});
    layouts.Place(controls.AutoSpinStop_Button->GetNode(), {.at = {-60, -800}, .appleShift = foot});
    layouts.Place(controls.Turbo_Button->GetNode(), {.at = {90, -800}, .appleShift = foot});
    layouts.Place(controls.SlotStart_Button->GetNode(), {.at = {330, -800}, .appleShift = foot});
    layouts.Follow(controls.StopSpin_Button->GetNode(), controls.SlotStart_Button->GetNode());
    // The strip and the menu's opener, which follow the row of controls in landscape, on the screen's foot too.
    layouts.Place(*game.Find("Bar"), {.at = {0, -4}, .appleShift = foot, .anchor = Anchor::BottomEdge});
    layouts.Place(*game.Find("Menu"), {.at = {40, 42}, .appleShift = foot, .anchor = Anchor::BottomLeft});
    PlacePaytable(layouts, *cabinet.ui->PaytablePopup_Object);
    PlaceFreeSpinOptions(layouts, *parts.FreeSpinOptionsPanel->Find("Card"));
    return layouts;
}

} // namespace

void BuildScene(Node& root) {
    const auto switches = std::make_shared<EmberSwitches>();
    CabinetOptions options = EmberCabinet(switches);
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, in silence as every opening is; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    // Fireballs fall down both sides of the backdrop, behind everything else.
    Node& fireballs = Group(*cabinet.game, "Fireballs");
    FireballBackgroundController& fireballController = fireballs.Add<FireballBackgroundController>(
        fireballs, FireballPath{{-700, 640}, {-1060, -160}, -22}, FireballPath{{700, 640}, {1060, -160}, 22},
        FireballPath{{-330, 1250}, {-620, 420}, -18}, FireballPath{{330, 1250}, {620, 420}, 18});
    cabinet.reels = Reels::Build(
        *cabinet.game,
        {.at = {0, 20},
         .rows = baseRows,
         .cell = cell,
         // The idle cells take one of the first seven symbols, 0 to 6.
         .randomSymbols = 7,
         .symbols = {.speedOf = [](int id) { return id == sun      ? 50
                                                    : id == scroll ? 75
                                                                   : 28; }},
         // Each strip drops the last half cell onto its rest in 0.3 s, easing out.
         .motion = {
             .loopEase = Ease::OutQuad, .landingCells = 0.5f, .landingSeconds = 0.3f, .landingEase = Ease::OutQuad}});
    Image& title = AddTitle(*cabinet.game, {0, 482}, {560, 100});
    EmberParts parts = BuildHud(cabinet);
    parts.sound = switches->sound;
    parts.GameTitle = title.GetNode();
    BuildFreeSpinScreens(cabinet, parts);
    BuildPaytable(cabinet, parts);
    parts.layouts = BuildLayouts(cabinet, parts, root);
    parts.layouts->fireballController = fireballController;
    SlotBehaviour& slot = root.Add<SlotBehaviour>(cabinet, Rules(), std::move(parts));
    cabinet.controls.SlotStart_Button->GetNode().Add<AutoSpinManager>(slot, AutoSpinManager::DuringRound::IgnoresPress,
                                                                      1.5f);
    // A press shrinks a button to 0.9 of its size, and a release brings it back whatever its state.
    cabinet.AnimateButtons({.pressed = 0.9f, .hovered = 1.08f, .releasesWhenNotInteractable = true});
}

} // namespace Platform::Games::SL_QUZA
