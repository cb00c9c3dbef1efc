#include "kit/line_slot/Cabinet.h"

#include "kit/widgets/EdgeScenery.h"

namespace Kit::LineSlot {

Cabinet BuildCabinet(Node& root, const CabinetOptions& options) {
    OrientationChange* layouts =
        options.twoLayouts ? &BuildStage<OrientationChange>(root, options.orientation) : nullptr;
    Node& stage = layouts ? layouts->Stage()
                          : BuildStage<TurningOrientation>(root, options.orientation, options.tabletScale).Stage();
    SetTheme(stage, options.theme);
    Image& scenery = Picture(stage, "Scenery", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
    // It must still cover the window when the stage shrinks.
    scenery.GetNode().SetScale(1 / options.tabletScale);

    Node& game = Group(stage, "Game");
    Node& features = Group(stage, "Features");
    // A combined focus reaches the session and the sound through the interface alone.
    const bool combined = options.interface.combinesFocus;
    SessionOptions sessionOptions = options.session;
    if (combined) sessionOptions.background.source = FocusSource::HostMessage;
    // A line slot gives the link up with an error.
    if (!sessionOptions.log.gaveUpLevel) sessionOptions.log.gaveUpLevel = Log::Level::Error;
    Session& session = root.Add<Session>(sessionOptions);
    AudioController& audio = options.audio
                                 ? options.audio(root)
                                 : root.Add<AudioController>(options.cues, options.settingsLiftMute, !combined);
    audio.sources = options.sources;
    Cabinet cabinet{stage, game, features, session, audio, UIManager::Build(stage, session, audio, options.interface)};
    if (layouts) cabinet.layouts = *layouts;
    if (!options.bareBackdrop.empty()) {
        EdgeScenery& edges = EdgeScenery::Build(scenery, options.bareBackdrop, options.sceneryAspect);
        for (const EdgeSprites& other : options.otherBackdrops) edges.Also(other.full, other.bare);
    }
    return cabinet;
}

void Cabinet::AnimateButtons(const PressScaling& scaling) const {
    for (const Ref<Button>& button : stage->GetAllInChildren<Button>(Search::All))
        button->GetNode().Add<ButtonAnimator>(scaling);
}

Theme FramedTheme(const FramedLook& look) {
    Theme theme(look.accent, look.dark);
    theme.panel.radius = look.panelRadius;
    theme.panel.borderWidth = look.rimWidth;
    theme.panel.border = Gradient::Vertical(look.rimTop, look.rimBottom);
    theme.roundButton.shape = {.radius = look.roundRadius,
                               .fill = Gradient::Vertical(look.roundTop, look.roundBottom),
                               .borderWidth = 3,
                               .border = theme.panel.border};
    theme.button.shape.radius = look.buttonRadius;
    theme.title.gradient = TextGradient(look.titleTop, look.titleBottom);
    theme.caption.color = look.caption;
    return theme;
}

LineSteppers AddLineSteppers(Cabinet& cabinet, Vec2 at, float gap) {
    Node& game = *cabinet.game;
    const auto disc = [&](std::string name, float offset, const char* icon) -> Button& {
        return RoundButton(game, std::move(name), {.at = at + Vec2{offset, 0}, .size = {64, 64}, .icon = icon});
    };
    LineSteppers steppers{disc("LineMinus", -gap, "minus"), disc("LinePlus", gap, "plus")};
    cabinet.controls.lockedWithGroup.push_back(steppers.minus);
    cabinet.controls.lockedWithGroup.push_back(steppers.plus);
    return steppers;
}

ControlBar ControlBar::AlongBar(Color top, Color bottom, Color rim) {
    return {.top = top,
            .bottom = bottom,
            .rim = rim,
            .height = 154,
            .layout = {.balance = OnBar(-680, {290, 104}),
                       .lineBet = OnBar(-440, {170, 104}),
                       .totalBet = OnBar(-170, {190, 104}),
                       .win = OnBar(290, {330, 104}),
                       .spin = {Anchor::Bottom, {820, 32}, {200, 200}},
                       .autoSpin = OnBar(660, {92, 92}),
                       .maxBet = OnBar(64, {84, 84}),
                       .turbo = OnBar(550, {92, 92})},
            .menu = OnBar(-890, {92, 92}),
            .menuStep = {0, 125},
            .exit = {Anchor::TopRight, {-28, -28}, {92, 92}}};
}

ControlBar ControlBar::BelowReels(Color top, Color bottom, Color rim) {
    // Where the foot of a screen of the game's own shape puts the strip and the menu's opener, under the row.
    const float row = ControlLayout::Below(0, {}).at.y;
    return {
        .top = top,
        .bottom = bottom,
        .rim = rim,
        .anchor = Anchor::Across,
        .y = row - 17,
        .layout = {.totalBet = ControlLayout::Below(-470, {190, 108}), .turbo = ControlLayout::Below(190, {92, 92})},
        .maxBet = false,
        .menu = {Anchor::Right, {UIManager::menuCorner.at.x, row}, UIManager::menuCorner.size}};
}

Menu& BuildControlBar(Cabinet& cabinet, const ControlBar& bar) {
    Node& game = *cabinet.game;
    Panel(game, "Bar",
          {.anchor = bar.anchor,
           .at = {0, bar.y},
           .size = {8, bar.height},
           .fill = Gradient::Vertical(bar.top, bar.bottom),
           .border = bar.rim});
    cabinet.controls = BuildControls(game, bar.layout);
    if (!bar.maxBet) cabinet.controls.MaxBet_Button->GetNode().SetActive(false);
    Menu& menu = cabinet.ui->AddMenu(game, bar.menu, bar.menuStep);
    cabinet.ui->AddExitButton(game, bar.exit);
    return menu;
}

Shape PanelSlab(const Node& game, float rim) {
    Shape slab = ThemeOf(game).panel;
    slab.borderWidth = rim;
    return slab;
}

ButtonStyle PanelSpin(const Node& game, Color color) {
    ButtonStyle spin = ButtonStyle::Main(color);
    spin.shape.border = ThemeOf(game).panel.border;
    return spin;
}

namespace {

void BuildPanelNumbers(Cabinet& cabinet, const PanelControls& options) {
    Node& game = *cabinet.game;
    ControlLayout layout = options.layout;
    if (options.slabRim) {
        Shape slab = PanelSlab(game, *options.slabRim);
        if (options.slabRadius) slab.radius = *options.slabRadius;
        layout.plate = slab;
    }
    layout.spinStyle = PanelSpin(game, options.spin);
    cabinet.controls = BuildControls(game, layout);
}

} // namespace

Menu& BuildPanelControls(Cabinet& cabinet, const PanelControls& options) {
    BuildPanelNumbers(cabinet, options);
    Menu& menu = cabinet.ui->AddMenu(*cabinet.game, options.menu, options.menuStep);
    cabinet.ui->AddExitButton(*cabinet.game, options.exit);
    return menu;
}

PopupOpeners BuildPanelControls(Cabinet& cabinet, const PanelControls& options, const PopupButtons& buttons) {
    BuildPanelNumbers(cabinet, options);
    const PopupOpeners openers = cabinet.ui->AddPopupButtons(*cabinet.game, buttons);
    cabinet.ui->AddExitButton(*cabinet.game, options.exit);
    return openers;
}

Image& AddTitle(Node& game, Vec2 at, Vec2 size) {
    return Picture(game, "Title", {.at = at, .size = size, .sprite = "title"});
}

} // namespace Kit::LineSlot
