#include "kit/line_slot/Cabinet.h"

#include "kit/widgets/EdgeScenery.h"

namespace Kit::LineSlot {
namespace {

/// On the picture "Scenery": scales the game's "Reels" by `SceneryClearance` while the picture shows a sprite with its
/// pictures, and back to the scale that the game built them with while it shows a bare one.
class ReelsClearOfScenery : public Component {
public:
    ReelsClearOfScenery(Image& scenery, Node& game, const SceneryClearance& clearance, std::vector<std::string> bare)
        : scenery(scenery), game(game), clearance(clearance), bare(std::move(bare)) {}

    /// The scale that keeps reels whose centre is `x` from the backdrop's and whose pieces reach `reach` to either
    /// side of it clear of the pictures of a backdrop `width` wide.
    static float ScaleFor(const SceneryClearance& clearance, float width, float x, float reach) {
        const float room = width * (0.5f - clearance.edge) - clearance.gap - std::abs(x);
        return reach > 0 ? std::clamp(room / reach, 0.0f, 1.0f) : 1;
    }

private:
    void LateUpdate() override {
        if (!reels) {
            for (int index = 0; index < game->ChildCount() && !reels; ++index)
                if (game->Child(index).Name() == "Reels") reels = game->Child(index);
            if (!reels) return;
            own = reels->Scale().x;
        }
        const bool pictured = std::ranges::find(bare, scenery->GetSprite().Name()) == bare.end();
        float scale = own;
        if (pictured) {
            const Node& backdrop = scenery->GetNode();
            const Vec2 size = backdrop.Size() * backdrop.Scale();
            const float width = std::max(size.x, size.y * clearance.backdropAspect);
            // The pieces are measured again only once the tree has changed.
            if (const std::uint64_t version = Node::TreeVersion(); version != measuredAt) {
                measuredAt = version;
                reach = Reach(*reels);
            }
            scale *= ScaleFor(clearance, width, reels->LocalPosition().x, reach * own);
        }
        if (reels->Scale() != Vec2(scale)) reels->SetScale(scale);
    }

    /// How far the reels' pieces reach to the farther side of their centre, in their own units: the cells, the frame
    /// and the line buttons (of `PayoutCalculation` or `LineImages`), shown or not, so that the scale keeps still as
    /// the init's lines show.
    static float Reach(const Node& reels) {
        float reach = reels.LocalRect().max.x;
        for (int index = 0; index < reels.ChildCount(); ++index)
            if (const Node& piece = reels.Child(index); piece.Name() == "Frame") Take(piece, 0, reach);
        TakeButtons(reels, 0, reach, 2);
        return reach;
    }
    static void Take(const Node& piece, float offset, float& reach) {
        const Rect rect = piece.LocalRect();
        const float x = offset + piece.LocalPosition().x;
        reach =
            std::max({reach, std::abs(x + rect.max.x * piece.Scale().x), std::abs(x + rect.min.x * piece.Scale().x)});
    }
    /// The buttons stand in a "LineButtons" of the reels, or of a group of theirs: `depth` levels down at most.
    static void TakeButtons(const Node& holder, float offset, float& reach, int depth) {
        for (int index = 0; index < holder.ChildCount() && depth > 0; ++index) {
            const Node& piece = holder.Child(index);
            const float x = offset + piece.LocalPosition().x;
            if (piece.Name() != "LineButtons") TakeButtons(piece, x, reach, depth - 1);
            else
                for (int button = 0; button < piece.ChildCount(); ++button) Take(piece.Child(button), x, reach);
        }
    }

    Ref<Image> scenery;
    Ref<Node> game;
    SceneryClearance clearance;
    std::vector<std::string> bare;
    Ref<Node> reels = {};
    /// The scale that the game gave the reels, which a window with room leaves them.
    float own = 1;
    std::uint64_t measuredAt = 0;
    float reach = 0;
};

/// On the picture "Scenery" of a stage that shrinks in a tablet's window: undoes the stage's scale, so that the
/// backdrop still covers the window there and is the window's own size wherever the stage stands whole.
class SceneryOverShrunkStage : public Component {
public:
    explicit SceneryOverShrunkStage(Node& stage) : stage(stage) {}

private:
    void LateUpdate() override {
        const float scale = 1 / std::max(stage->Scale().x, 0.01f);
        if (GetNode().Scale() != Vec2(scale)) GetNode().SetScale(scale);
    }

    Ref<Node> stage;
};

} // namespace

Cabinet BuildCabinet(Node& root, const CabinetOptions& options) {
    OrientationChange* layouts =
        options.twoLayouts ? &BuildStage<OrientationChange>(root, options.orientation) : nullptr;
    Node& stage = layouts ? layouts->Stage()
                          : BuildStage<TurningOrientation>(root, options.orientation, options.tabletScale).Stage();
    SetTheme(stage, options.theme);
    Image& scenery = Picture(stage, "Scenery", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
    if (options.tabletScale != 1 && !layouts) scenery.GetNode().Add<SceneryOverShrunkStage>(stage);

    Node& game = Group(stage, "Game");
    Node& features = Group(stage, "Features");
    // A combined focus reaches the session and the sound through the interface alone.
    const bool combined = options.interface.combinesFocus;
    SessionOptions sessionOptions = options.session;
    if (combined) sessionOptions.background.source = FocusSource::HostMessage;
    // A line slot gives the link up with an error.
    if (!sessionOptions.log.gaveUpLevel) sessionOptions.log.gaveUpLevel = Log::Level::Error;
    Session& session = root.Add<Session>(sessionOptions);
    AudioController& audio =
        options.audio ? options.audio(root)
                      : root.Add<AudioController>(AudioTable{.cues = options.cues,
                                                             .wlOtherwise = options.wlOtherwise,
                                                             .settingsLiftMute = options.settingsLiftMute,
                                                             .mutesWithoutFocus = !combined,
                                                             .eachReportSetsMute = options.eachReportSetsMute,
                                                             .muteRestoresSwitches = options.muteRestoresSwitches,
                                                             .switchesHeardUnderMute = options.switchesHeardUnderMute});
    audio.sources = options.sources;
    Cabinet cabinet{stage, game, features, session, audio, UIManager::Build(stage, session, audio, options.interface)};
    if (layouts) cabinet.layouts = *layouts;
    cabinet.doubt = session.Doubt();
    if (!options.bareBackdrop.empty()) {
        EdgeScenery& edges = EdgeScenery::Build(scenery, options.bareBackdrop, options.sceneryAspect);
        for (const EdgeSprites& other : options.otherBackdrops) edges.Also(other.full, other.bare);
        if (options.clearsScenery) {
            std::vector<std::string> bare{options.bareBackdrop};
            for (const EdgeSprites& other : options.otherBackdrops) bare.push_back(other.bare);
            scenery.GetNode().Add<ReelsClearOfScenery>(scenery, game, *options.clearsScenery, std::move(bare));
        }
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
