#pragma once

#include "kit/line_slot/Controls.h"
#include "kit/line_slot/PayoutCalculation.h"
#include "kit/line_slot/UIManager.h"
#include "kit/orientation/OrientationChange.h"
#include "kit/orientation/TurningOrientation.h"
#include "kit/popups/UnreadRound.h"
#include "kit/widgets/ButtonAnimator.h"

namespace Kit::LineSlot {

/// A sprite that a game gives its backdrop, with pictures at its edges, and the same sprite without them.
struct EdgeSprites {
    std::string full, bare;
};

/// Reels that shrink, with their frame, lines and line buttons, in a window that shows the pictures at the backdrop's
/// edges, until nothing of them stands over the pictures: a 16:9 window shows the backdrop edge to edge, its pictures
/// inside its outer sixths, and reels with line buttons at both sides reach into them. A wider window, whose backdrop
/// is wider, gives them their own size back; one that shows the bare sprite leaves them as they are. Their own size is
/// the scale that the game built them with; a game that moves their scale later keeps to `sceneryAspect` instead.
struct SceneryClearance {
    /// The part of the backdrop's width at each side that its pictures take, from its edge inwards.
    float edge = 1.0f / 6;
    /// Between the outermost of the reels' pieces and the pictures.
    float gap = 14;
    /// The width over height of the backdrop's sprite, which covers the window.
    float backdropAspect = 16.0f / 9;
};

struct CabinetOptions {
    Theme theme;
    /// The sprite of "backdrop" without the pictures at its edges: a window narrower than the backdrop, which would cut
    /// them, shows it in the backdrop's place (`EdgeScenery`). Without it every window shows the backdrop's own.
    std::string bareBackdrop = {};
    /// With `bareBackdrop`: the narrowest window, width over height, that shows the pictures; a wider one than the
    /// backdrop's own where the game's pieces beside the reels would stand over them in a narrower window.
    float sceneryAspect = 16.0f / 9;
    /// With `bareBackdrop`: the backdrop's other sprites that the game gives it in turn, such as a night's, each of
    /// which the window shows whole or bare as it fits.
    std::vector<EdgeSprites> otherBackdrops = {};
    /// With `bareBackdrop`: reels that stand clear of the pictures in a window that shows them (`SceneryClearance`);
    /// none for a game whose reels are never in their way or that moves their scale itself.
    std::optional<SceneryClearance> clearsScenery = SceneryClearance{};
    SessionOptions session = {};
    OrientationOptions orientation = TurningOrientation::standard;
    /// A portrait layout of the game's own (`OrientationChange`, which `Cabinet::layouts` gives) in place of the
    /// landscape one turned a quarter; `tabletScale` is then not used.
    bool twoLayouts = false;
    /// The stage's scale in a window whose sides are between 1.3 and 1.6 to one; the backdrop still covers the window.
    float tabletScale = 1;
    std::vector<Cue> cues = {};
    /// The game's own sound sources by the types that its settings turn, for `AudioController::ToggleMute` and
    /// `LevelSources`; the sources are those that `cues` name.
    SourceGroups sources = {};
    /// What `PlayWLAudio` plays for a key that none of the "wl" cues is (`AudioTable::wlOtherwise`).
    std::string wlOtherwise = {};
    /// A change of the sound switches ends the mute that a lost focus set.
    bool settingsLiftMute = false;
    /// The return of focus brings back the sound switches as they stood when focus went.
    bool muteRestoresSwitches = false;
    /// A switch turned while focus is away is heard at once, the mute of a lost focus notwithstanding.
    bool switchesHeardUnderMute = false;
    /// Each focus and pause report of the window sets the mute by its own value (`AudioTable::eachReportSetsMute`).
    bool eachReportSetsMute = false;
    InterfaceOptions interface = {};
    /// Adds a game's own sound component to the root in place of the template's; `cues` and the rules of the
    /// mute above are then the game's business.
    std::function<AudioController&(Node& root)> audio = {};
};

/// The parts of a line slot's scene, which owns them.
struct Cabinet {
    /// Gives every button built so far a `ButtonAnimator`.
    void AnimateButtons(const PressScaling& scaling) const;

    // From `BuildCabinet`

    Ref<Node> stage;
    /// Over the picture "backdrop", for the reels and the controls.
    Ref<Node> game;
    /// Over those and under the popups, for a bonus game.
    Ref<Node> features;
    Ref<Session> session;
    Ref<AudioController> audio;
    Ref<UIManager> ui;
    /// With `CabinetOptions::twoLayouts`.
    Ref<OrientationChange> layouts = {};
    /// The balance after an answer that could not be read, until the server gives one again.
    Ref<BalanceDoubt> doubt = {};

    // From the game's own scene

    Ref<Reels> reels = {};
    Ref<PayoutCalculation> PayCalculator = {};
    Controls controls = {};
};

Cabinet BuildCabinet(Node& root, const CabinetOptions& options);

/// For `CabinetOptions::audio`: adds the game's own sound component, a `Sound`, to the root and keeps it in `kept`,
/// which lasts at least until the cabinet is built, for the game's other parts.
template <std::derived_from<AudioController> Sound>
std::function<AudioController&(Node& root)> OwnAudio(Ref<Sound>& kept) {
    return [&kept](Node& root) -> AudioController& {
        Sound& made = root.Add<Sound>();
        kept = made;
        return made;
    };
}
/// The same, kept where the parts that share it hold it.
template <std::derived_from<AudioController> Sound>
std::function<AudioController&(Node& root)> OwnAudio(std::shared_ptr<Ref<Sound>> kept) {
    return [kept](Node& root) -> AudioController& { return OwnAudio(*kept)(root); };
}

/// For `CabinetOptions::audio`: adds the template's sound with the game's table to the root and keeps it in `kept`,
/// which lasts at least until the cabinet is built, for the game's other parts.
inline std::function<AudioController&(Node& root)> OwnAudio(Ref<AudioController>& kept, AudioTable table) {
    return [&kept, table = std::move(table)](Node& root) -> AudioController& {
        AudioController& made = root.Add<AudioController>(table);
        kept = made;
        return made;
    };
}
/// The same, kept where the parts that share it hold it.
inline std::function<AudioController&(Node& root)> OwnAudio(std::shared_ptr<Ref<AudioController>> kept,
                                                            AudioTable table) {
    return [kept, own = OwnAudio(*kept, std::move(table))](Node& root) -> AudioController& { return own(root); };
}

/// A cabinet's panels framed by a rim that runs from one colour down to another, its round buttons filled from one
/// colour down to another and framed by the same rim, and its title running down from `titleTop`.
struct FramedLook {
    Color accent, dark;
    Color rimTop, rimBottom;
    Color roundTop, roundBottom;
    Color titleBottom, caption;
    float panelRadius = 20;
    float buttonRadius = 18;
    float roundRadius = Shape::round;
    Color titleTop = Color::White;
    float rimWidth = 5;
};
Theme FramedTheme(const FramedLook& look);

/// The discs "LineMinus" and "LinePlus", `gap` to the left and right of `at`, which a round locks with the controls.
struct LineSteppers {
    Ref<Button> minus, plus;
};
LineSteppers AddLineSteppers(Cabinet& cabinet, Vec2 at, float gap);

/// A strip across the foot of the screen, from `top` down to `bottom` and rimmed in `rim`, with the controls of
/// `layout` on or over it, the menu's opener at `menu` and the way out at `exit`.
struct ControlBar {
    /// A bar 154 high with the usual places along it: the balance, the bets and the win on it, the spin at its right
    /// end, over its top edge, auto spin, turbo and max bet between them, the menu's opener at its left end, its items
    /// rising from it, and the way out in the top right corner.
    static ControlBar AlongBar(Color top, Color bottom, Color rim);
    /// The bets, auto spin and turbo on the row below the reels, `ControlLayout::Below`, without max bet: the total bet
    /// left of the middle and turbo right of it, the spin between; the line bet and auto spin are the game's to place.
    /// The strip and the menu's opener stay on that row where the screen is taller than the game.
    static ControlBar BelowReels(Color top, Color bottom, Color rim);
    /// A place on the bar, `x` from its centre, for a bar `AlongBar` stands on.
    static Place OnBar(float x, Vec2 size) { return Place{Anchor::Bottom, {x, 82 - size.y / 2}, size}; }

    Color top, bottom, rim;
    float height = 150;
    /// Where the strip stands: along the foot of the screen, `y` above it, or across the screen with its middle `y`
    /// from the screen's.
    Anchor anchor = Anchor::BottomEdge;
    float y = -4;
    ControlLayout layout = {};
    /// Without it the max bet button hides.
    bool maxBet = true;
    Place menu = UIManager::menuCorner;
    /// From one menu item to the next.
    Vec2 menuStep = {-125, 0};
    Place exit = UIManager::exitCorner;
};

/// Builds the bar and its controls into `cabinet.controls`, and gives the menu.
Menu& BuildControlBar(Cabinet& cabinet, const ControlBar& bar);

/// The theme's panel with a rim `rim` wide: the slab behind each number of `BuildPanelControls`.
Shape PanelSlab(const Node& game, float rim = 3);

/// A main button of `color` rimmed as the theme's panels: the spin button of `BuildPanelControls`.
ButtonStyle PanelSpin(const Node& game, Color color);

/// The controls of `layout` with a main spin button of `spin`, rimmed as the theme's panels, each number on a slab of
/// the theme's panel, the menu's opener at `menu` and the way out at `exit`.
struct PanelControls {
    Color spin;
    /// Its `plate` and `spinStyle` are set from the options below.
    ControlLayout layout = {};
    /// The width of the slabs' rim; without it the numbers stand on the template's plates.
    std::optional<float> slabRim = 3;
    /// The slabs' corners, the panel's without it.
    std::optional<float> slabRadius = {};
    Place menu = UIManager::menuCorner;
    /// From one menu item to the next.
    Vec2 menuStep = {0, 125};
    Place exit = UIManager::exitCorner;
};

/// Builds the controls into `cabinet.controls`, then the menu and the way out, and gives the menu.
Menu& BuildPanelControls(Cabinet& cabinet, const PanelControls& options);
/// The same without a menu: the paytable and the settings open from `buttons` of their own, and the options' `menu`
/// and `menuStep` go unused.
PopupOpeners BuildPanelControls(Cabinet& cabinet, const PanelControls& options, const PopupButtons& buttons);

/// The game's title picture, over the reels unless the game places it elsewhere.
Image& AddTitle(Node& game, Vec2 at = {0, 464}, Vec2 size = {760, 140});

} // namespace Kit::LineSlot
