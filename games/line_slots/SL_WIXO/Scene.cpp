#include "Scene.h"

#include "BonusLevelCalculation.h"
#include "WitchSlot.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_WIXO {
namespace {

/// The template's paytable and win popups, and settings of the manor's own, which the game adds with `AddPopup` and
/// sets as `SettingsPopup_Object` for the menu to open.
class ManorPopups final : public LineSlot::UIManager {
public:
    using UIManager::UIManager;

protected:
    void BuildPopups(const InterfaceOptions& options) override {
        BuildAwards(options);
        BuildPaytable();
    }
};

enum SymbolId { coffin = 9, wild };

SlotOptions Rules() {
    // Reel by reel: 8 0 7, 10 8 7, 10 7 10, 10 8 7, 8 10 7.
    return {.Lines = 0,
            // A later init's line table gives the cells that a win lights; its lines show as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .initialMatrix = {{8, 10, 10, 10, 8}, {0, 8, 7, 8, 10}, {7, 7, 10, 7, 7}},
            .payload = SpinPayload::SentDeta,
            .spinSound = SpinSound::None,
            .debitSeconds = 0,
            // A spin that the balance refuses gives the controls back at once.
            .refusalLock = 0,
            // Turbo turns the reels 0.1 s more and stops them a frame apart.
            .hold = {.hurried = 0.1f, .hurriesStops = true},
            .tiers = {10, 15, 20},
            .pauseAfterWin = 2,
            // Auto spin's pause is chosen as the reels stop, before the coffins can change the round's win.
            .pauseFollowsSpinWin = true,
            .autoStopClicks = false};
}

Theme Manor() {
    return FramedTheme({.accent = Rgb(0x84cc16),
                        .dark = Rgb(0x1c1230),
                        .rimTop = Rgb(0xd9f99d),
                        .rimBottom = Rgb(0x5b3b7a),
                        .roundTop = Rgb(0x4c2f6b),
                        .roundBottom = Rgb(0x1f1330),
                        .titleBottom = Rgb(0xa3e635),
                        .caption = Rgb(0xe9d5ff),
                        .panelRadius = 14,
                        .buttonRadius = 18,
                        .roundRadius = 18,
                        .titleTop = Rgb(0xf7fee7)});
}

CabinetOptions Witching() {
    using Sound = Sources;
    return {.theme = Manor(),
            .bareBackdrop = "bare-backdrop", // The lantern and the spider web stand at the backdrop's edges.
            // Only these answers carry the balance; a message of another id leaves it as it is.
            .session = {.entering = Entering::ByGame,
                        .balanceIds = {"initData", "ResultData", "gambleInit", "gambleDraw", "gambleCollect",
                                       "bonusResult"},
                        // Nor does a pushed balance end a doubt of it.
                        .doubt = {.endsOnPush = false},
                        // A pushed balance is not told either.
                        .log = {.balanceSync = "",
                                // Each message is written as it came, before it is read, whatever it turns out to be.
                                .received = "{0}",
                                .init = "",
                                .result = "",
                                .expiredAsDisconnect = true,
                                .setup = "Setup socket manager",
                                .socketNamespace = "Namespace used :{0}",
                                .waitingToClose = "Waiting for socket to close",
                                .closed = "Socket Closed",
                                .ping = "📤 Sending ping...",
                                .pong = "✅ Received pong from server.",
                                .pongPayload = "📦 Pong payload: {0}",
                                .pingCheck = "🟡 PingCheck | waitingForPong: {0}, missedPongs: {1}, "
                                             "timeSinceLastPong: {2}",
                                // Only a state of true is told, with the value as it came.
                                .socketStateTrue = "my state is {0}"}},
            .orientation = {.transitionDuration = 0.5f, .waitForRotation = 1, .animatesFirstLayout = true},
            // The types that the settings level.
            .sources = {{"bg", {Sound::bg_adudio}},
                        {"wl", {Sound::audioPlayer_wl}},
                        {"button", {Sound::audioPlayer_button, Sound::audioPlayer_Spin}},
                        {"ghost", {Sound::ghostAudioPlayer, Sound::witchAudioPlayer}}},
            // Over the game, its bonus, the paytable and the settings, under the system popups: a tap anywhere hides
            // the big win, with the button's click, as the other popups close. The witch laughs while it shows.
            .interface = {.conflicts = PopupConflicts::None,
                          .winPopup = {.countSeconds = 5,
                                       .closeSeconds = 6,
                                       .closeHidesBackdrop = true,
                                       .particles = ParticleOptions{.sprites = {Assets::GetSprite("bat")},
                                                                    .burst = 10,
                                                                    .rate = 7,
                                                                    .life = {2.4f, 3.2f},
                                                                    .area = {1800, 0},
                                                                    .direction = {250, 290},
                                                                    .speed = {380, 620},
                                                                    .size = {70, 110},
                                                                    .spin = {-40, 40}},
                                       .showerAt = {0, 620},
                                       .rays = Rgb(0xa3e635, 0.45f),
                                       .plateFill = Rgb(0x1c1230, 0.85f),
                                       .plateBorder = Rgb(0xa3e635),
                                       .skipName = "MegaWinHideBtn",
                                       .skipLog = {},
                                       .amountFormat = "F2",
                                       .clock = TimeBase::Game,
                                       // Its close, by its time or its hide button, empties the amount.
                                       .closedAmount = ""},
                          .make = InterfaceOf<ManorPopups>()}};
}

void Lines(Node& game, ManorControls& manor) {
    Node& panel = Panel(game, "Lines", {.at = {835, 270}, .size = {190, 170}, .fill = Rgb(0, 0.45f), .radius = 16});
    for (int row = 0; row < 3; ++row)
        for (int reel = 0; reel < 5; ++reel)
            manor.Lines_Image.emplace_back(Panel(panel, fmt::format("Cell{}{}", row, reel),
                                                 {.at = {float(reel - 2) * 34, 42 - float(row) * 30},
                                                  .size = {28, 24},
                                                  .fill = Color::White,
                                                  .radius = 5})
                                               .Require<Image>());
    manor.Lines_text = Text(panel, "Text", {.at = {0, -58}, .size = {170, 40}, .text = "LINE", .fontSize = 28});
    manor.Lines_Button = ButtonArea(panel, "Pick");
}

void Ghost(Node& game, ManorControls& manor) {
    // Between the window's left side and the line buttons, with room for its laugh even in a 4:3 window.
    Node& ghost = Group(game, "Ghost", {Anchor::Center, {-845, 80}, {200, 200}});
    Image& idle = Picture(ghost, "Idle", {.size = {184, 184}, .sprite = "ghost"});
    Image& laugh = Picture(ghost, "Laugh", {.size = {200, 200}, .sprite = "ghost"});
    manor.GhostIdle_Object = idle.GetNode();
    manor.GhostLaughing_Object = laugh.GetNode();
    manor.GhostIdle_Anim = ImageAnimation::On(idle, Frames::Named("ghost/idle"));
    manor.GhostLaugh_Anim = ImageAnimation::On(laugh, Frames::Named("ghost/laugh"));
}

ManorControls BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    const Shape slab = PanelSlab(game);
    cabinet.controls =
        BuildControls(game, {.plate = slab, .spinStyle = PanelSpin(game, Rgb(0x65a30d)), .tintsTurbo = false});
    ManorControls manor;
    Lines(game, manor);
    // The column stands over the spider web at the backdrop's edge, clear of it.
    manor.BetOne_button = TextButton(game, "BetOne", {.at = {835, 120}, .size = {190, 84}, .text = "BET ONE"});
    manor.Gamble_Button =
        TextButton(game, "Gamble", {.at = {835, 10}, .size = {190, 84}, .text = "GAMBLE", .color = Rgb(0x9333ea)});
    // The lines and bet-one buttons are locked with the template's group.
    cabinet.controls.lockedWithGroup = {manor.Lines_Button, manor.BetOne_button};
    Ghost(game, manor);
    return manor;
}

// Five pages from the first, turned by two buttons that are off at either end. The paytable opens on the page it was
// left on; its close button turns it back to the first. The pays of the symbols are multipliers; then come the wild
// and the coffin, the board of bonus levels and the gamble.
void BuildPaytable(UIManager& ui, AudioController& sounds) {
    PaytablePages& pages = PaytablePages::Build(ui, sounds, {.count = 5});
    Paytable& paytable = *ui.paytable;
    paytable.showsAmounts = false;
    const Vec2 card{480, 230};
    paytable.AddPays(pages.Page(0), 0, 5, {.cell = card, .spacing = {24, 24}, .columns = 3, .centresLastLine = true});
    paytable.AddPays(pages.Page(1), 5, 9, {.cell = card, .spacing = {24, 24}, .columns = 2});
    Node& specials = Column(pages.Page(2), "Specials", {.spacing = 30});
    paytable.AddSpecial(specials, "WILD", SymbolSprite(wild), {1200, 230}, "Wild");
    paytable.AddSpecial(specials, "BONUS", SymbolSprite(coffin), {1200, 230}, "Bonus");
    BonusLevelCalculation::Build(pages.Page(3));
    Prose(pages.Page(4), "BEAT THE DEALER",
          "After a win of a manual spin, GAMBLE stakes it on a card. Pick one of four: a card higher than the "
          "dealer's doubles the win, to double again or collect; a lower one loses it. Twenty lines pay from the "
          "leftmost reel; the LINES panel only shows them. A malfunction voids all pays and plays.",
          "card/AS");
}

// The music's and the sound's levels, each over its types of source, silent below a tenth.
void BuildSettings(UIManager& ui, AudioController& sounds) {
    Node& popup = ui.AddPopup("SoundSettings", "Settings", {820, 440});
    ui.SettingsPopup_Object = popup;
    const auto level = [&](const std::string& name, std::string icon, float y, float value) -> Slider& {
        Icon(popup, name + "Icon", {.anchor = Anchor::Top, .at = {-300, y}, .size = {54, 54}, .icon = std::move(icon)});
        Text(popup, name + "Caption", {.anchor = Anchor::Top, .at = {-170, y}, .size = {170, 50}, .text = name});
        return SliderBar(popup, name, {.anchor = Anchor::Top, .at = {130, y}, .size = {380, 44}, .value = value});
    };
    Slider& music = level("Music", "music", -170, Sources::musicLevel);
    Slider& sound = level("Sound", "volume-2", -290, 1);
    music.onValueChanged.Add(&sounds, [&sounds](float value) { sounds.LevelSources("bg", value); });
    sound.onValueChanged.Add(&sounds, [&sounds](float value) {
        for (const char* type : {"button", "wl", "ghost"}) sounds.LevelSources(type, value);
    });
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Witching();
    Ref<AudioController> sounds;
    options.audio = OwnAudio(sounds, ManorSound());
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // An address that is not absolute fails the hand-off, to the platform, and opens nothing.
    options.session.badAddressFailsHandOff = true;
    // A connect that fails or times out is only logged: the platform's wait for the game's entry ends it.
    options.session.failedConnectLosesLink = false;
    options.interface.lostAgainClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.game->AddChild("Fog", {.at = {0, -560}})
        .Add<Particles>(ParticleOptions{.rate = 6,
                                        .life = 14,
                                        .area = {2400, 0},
                                        .direction = {80, 100},
                                        .speed = {20, 40},
                                        .size = {12, 26},
                                        .prewarm = true});
    // The wild's frames turn at 2, every other symbol's at 5: a frame shows for its sequence's length / 24 / that.
    // The strip is drawn once as the spin starts: each pass shows it again, and only the result cells change.
    cabinet.reels =
        Reels::Build(*cabinet.game, {.symbols = {.speedOf = [](int id) { return id == wild ? 2.0f : 5.0f; }},
                                     .motion = {.refillsEachPass = false, .loopEase = Ease::OutQuad}});
    cabinet.PayCalculator =
        PayoutCalculation::Build(*cabinet.reels, {.colors = {Rgb(0xa3e635), Rgb(0xd8b4fe), Rgb(0xfdba74)}},
                                 {.count = 20, .size = {64, 52}, .radius = 10, .previewClearsLines = true});
    AddTitle(*cabinet.game);
    ManorControls manor = BuildHud(cabinet);
    UIManager& ui = *cabinet.ui;
    BuildPaytable(ui, *sounds);
    BuildSettings(ui, *sounds);
    ui.AddMenu(*cabinet.game);
    // Also once the player has chosen to leave.
    ui.AddExitButton(*cabinet.game, UIManager::exitCorner, "Quit_button");
    ui.winPopup->onOpening.Add(sounds.Get(), [sounds] { sounds->PlayKey("PlaywitchAudio"); });
    ui.winPopup->onClosed.Add(sounds.Get(), [sounds] { sounds->StopKeys("StopWitchAudio"); });
    root.Add<WitchSlot>(cabinet, Rules(), std::move(manor), *sounds);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_WIXO
