#include "Scene.h"

#include "FruitSlot.h"
#include "kit/line_slot/LogLines.h"

namespace Platform::Games::SL_BUXA {
namespace {

using Id = FruitSlot::SymbolId;

SlotOptions Rules() {
    // Reel by reel: 9 1 2, 1 9 2, 9 8 8, 2 9 1, 2 9 1.
    return {.Lines = 20,
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            .maxBetChecksBalance = true,
            .initialMatrix = {{9, 1, 9, 2, 2}, {1, 9, 8, 9, 9}, {2, 2, 8, 1, 1}},
            .spinSound = SpinSound::None,
            // The stake leaves the balance as the reels set off, not after them.
            .debitsAtPress = true,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // Turbo stops the reels at once, as a press of the stop button does.
            .hold = {.hurried = 0, .hurriesStops = true},
            // The win shows 0.3 s after the last reel's stop and its gap (0.2 s, or a frame once hurried), while a
            // hurried reel may still be landing.
            .restSeconds = 0.3f,
            .restsFromLastStop = true,
            .featureSymbols = {.scatter = Id::jelly, .bonus = Id::ringSymbol},
            // The win text stays still.
            .winPulseScale = 1,
            .pauseAfterWin = 2,
            .pauseAfterLoss = 0.5f};
}

// A beach bar at sunset: plum shade, mango gold and the teal of the sea.
Theme JuiceBar() {
    return FramedTheme({.accent = Rgb(0xffb703),
                        .dark = Rgb(0x2a0a24),
                        .rimTop = Rgb(0xffe8a3),
                        .rimBottom = Rgb(0x0f766e),
                        .roundTop = Rgb(0x7a1f5c),
                        .roundBottom = Rgb(0x34102c),
                        .titleBottom = Rgb(0xffb703),
                        .caption = Rgb(0xa7f3d0),
                        .panelRadius = 22,
                        .buttonRadius = 22,
                        .rimWidth = 5});
}

CabinetOptions Bar(const std::shared_ptr<Ref<AudioController>>& sound) {
    using Sound = Sources;
    return {.theme = JuiceBar(),
            .bareBackdrop = "bare-backdrop", // The setting sun stands at the backdrop's edge.
            // A pushed balance is not logged, nor a socket state of false.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::OrdinaryMessage,
                        // Neither the connect nor a pushed balance is told.
                        .log = {.connected = "",
                                .balanceSync = "",
                                .expiredAsDisconnect = true,
                                .socketStateTrue = "my state is {0}"}},
            // The first layout, at the start, turns and fits over the same 0.2 s as every later one.
            .orientation = sizeLoggedQuickTurnFromStart,
            // The music switch mutes the base music alone; the sound switch spares the losing sound and the spin
            // buttons' click.
            .sources = {{"bg", {Sound::m_BG_Audio}},
                        {"button", {Sound::m_Click_Audio, Sound::m_Spin_Audio}},
                        {"wl", {Sound::m_Win_Audio, Sound::m_Bonus_Audio}},
                        {"all",
                         {Sound::m_BG_Audio, Sound::m_Click_Audio, Sound::m_Win_Audio, Sound::m_Bonus_Audio,
                          Sound::m_Spin_Audio}}},
            // A popup that opens by itself opens over whatever is up and puts nothing away.
            .interface = {.conflicts = PopupConflicts::None,
                          // The game manager's panels close in silence, put away.
                          .putAwayClicks = false,
                          .volumeSliders = true,
                          .musicLevel = 0.6f,
                          .musicSlider = [sound](float level) { UpdateMusicVolume(**sound, level); },
                          .soundSlider = [sound](float level) { UpdateSoundVolume(**sound, level); },
                          // The host's focus message is taken without a log line.
                          .logsFocus = false},
            .audio = OwnAudio(sound, BarSound())};
}

/// The frames' speed of each symbol.
float SpeedOf(int id) {
    switch (id) {
    case 0:
    case 1: return 30;
    case 2: return 15;
    case Id::wild: return 20;
    default: return 12;
    }
}

/// Whether a symbol has frames on the base reels: the coconut and any id outside the fruits, the wild, the cocktail
/// and the jelly stand still, also in a win.
bool HasFrames(int id) { return (id >= 0 && id <= Id::cocktail) || id == Id::jelly; }

LineSteppers BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    const Shape slab = PanelSlab(game);
    const Vec2 lineBetAt{-745, -452};
    cabinet.controls = BuildControls(game, {.lineBet = ControlLayout::Below(lineBetAt.x, {160, 108}),
                                            .totalBet = ControlLayout::Below(-385, {200, 108}),
                                            .maxBet = ControlLayout::Below(-152, {84, 84}),
                                            .plate = slab,
                                            .spinStyle = PanelSpin(game, Rgb(0xf97316))});
    Picture(game, "Parasol", {.at = {-830, 40}, .size = {230, 230}, .sprite = "parasol"});
    Picture(game, "Blender", {.at = {830, 40}, .size = {230, 230}, .sprite = "blender"});
    return AddLineSteppers(cabinet, lineBetAt, 118);
}

// The start panel of the ring, which the game manager stacks. It lies with the awards, over a shade of its own, so
// that it opens and goes in silence: only its button clicks.
Node& BuildBonusStart(Cabinet& cabinet, GameManager& manager, BonusGame& bonus) {
    const Vec2 size{1000, 640};
    Node& holder = Group(cabinet.ui->Awards(), "BonusStartPopup");
    Backdrop(holder, "Shade");
    Node& panel = Panel(holder, "Card", {.size = size, .blocksInput = true});
    Title(panel, "Title", {.anchor = Anchor::Top, .at = {0, -26}, .size = {size.x - 300, 84}, .text = "JUICE RING"});
    Picture(panel, "Ring", {.at = {0, 130}, .size = {200, 200}, .sprite = "ring-badge"});
    // What each fruit of the ring pays, in line bets, from the cocktail to the cherry.
    Node& pays = Row(panel, "BonusPays", {.at = {0, -30}, .size = {920, 110}, .spacing = 12});
    std::vector<Ref<Label>> labels;
    for (int kind = 0; kind < 7; ++kind) {
        Node& pay = Group(pays, fmt::format("Pay{}", kind), {.size = {120, 110}});
        Picture(pay, "Fruit", {.at = {0, 18}, .size = {72, 72}, .sprite = BonusGame::SpriteOfKind(kind)});
        labels.emplace_back(Text(pay, "Text", {.at = {0, -38}, .size = {120, 36}, .fontSize = 28, .font = Font::Bold}));
    }
    Text(panel, "Text",
         {.at = {0, -150},
          .size = {860, 90},
          .text = "The light runs the ring: every fruit it stops on pays.",
          .fontSize = 34,
          .wrap = true});
    TextButton(
        panel, "m_Start_Bonus_Button",
        {.anchor = Anchor::Bottom, .at = {0, 40}, .size = {320, 96}, .text = "PLAY", .style = ButtonStyle::Main()})
        .onClick.Add(&manager, [&manager, bonus = Ref(bonus)] {
            manager.m_PopObject();
            bonus->StartBonusGame();
            manager.m_AudioController->Play(Sources::m_Click_Audio);
        });
    manager.m_BonusPayText = labels;
    holder.SetActive(false);
    return holder;
}

} // namespace

void BuildScene(Node& root) {
    const auto sound = std::make_shared<Ref<AudioController>>();
    CabinetOptions options = Bar(sound);
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // The minute away's line is a plain one.
    options.session.log.backgroundTimeoutLevel = Log::Level::Info;
    // The blocker stands from the start until the game is entered; a later hand-off leaves the game in play at hand.
    options.session.handOffShowsBlocker = false;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    AudioController& audio = **sound;
    cabinet.game->AddChild("Bubbles", {.at = {0, -600}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/spark")},
                                        .rate = 5,
                                        .life = 9,
                                        .area = {2200, 0},
                                        .direction = {80, 100},
                                        .speed = {60, 120},
                                        .size = {8, 18},
                                        .colors = {Rgb(0xffe8a3, 0.35f), Rgb(0xa7f3d0, 0.3f)},
                                        .prewarm = true});
    cabinet.reels = Reels::Build(
        *cabinet.game, {.symbols = {.speedOf = SpeedOf, .framed = HasFrames}, .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator = PayoutCalculation::Build(
        *cabinet.reels, {.colors = {Rgb(0xffb703), Rgb(0x2dd4bf), Rgb(0xf472b6)}}, {.count = 20, .size = {60, 48}});
    AddTitle(*cabinet.game);
    const LineSteppers lineButtons = BuildHud(cabinet);
    GameManager& manager = cabinet.features->Add<GameManager>(*cabinet.ui, audio);
    UIManager& ui = UIManager::Build(cabinet, audio, manager);
    BonusGame& bonus = BonusGame::Build(cabinet, audio, manager);
    manager.m_Bonus_Start_Object = BuildBonusStart(cabinet, manager, bonus);
    root.Add<FruitSlot>(cabinet, Rules(), ui, manager, bonus, audio, lineButtons);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_BUXA
