#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/orientation/OCController.h"
#include "kit/popups/PopupManager.h"
#include "kit/session/Session.h"
#include "kit/slot_client/ControlSounds.h"
#include "kit/slot_client/QuitPanel.h"
#include "kit/slot_client/SymbolInfoCard.h"
#include "kit/slot_client/UIManager.h"

namespace Kit::Slot {

/// The session that slot clients start from: checked hand-off, raw id filter, a popup that counts from the second miss,
/// the application's focus, real clocks.
SessionOptions StandardSession();
/// The link of the slots with a bet history: the hand-off taken unchecked, three seconds to connect, a pong awaited
/// for five seconds, the reconnection popup from the first missed pong on and the link given up at the fifth, no line
/// for a pushed balance, and the hand-off's arrival logged.
SessionOptions BetHistorySession();
/// The orientation of the slots with a bet history: the landscape layout turned a quarter in any window no wider than
/// tall, a size applied at the start and on the platform's word alone, and no line logged for it.
OrientationOptions BetHistoryOrientation();
/// The interface of the slots with a bet history: balance, bet and win bare under their captions in both layouts, each
/// init's pay lines counted as "{0} LINES", no jackpot plates, no speed button, and a menu without its SOUND and GUIDE
/// entries, whose sound controls each game puts there its own way.
InterfaceOptions BetHistoryInterface();
/// The slots' standard table (`SlotAudio`: stored levels, a slider raised that turns its switch back on, music only
/// after the init), each focus and pause report setting the mute by its own value (`eachReportSetsMute`), with the cues
/// that this template plays besides, each with the clips it tries:
///
///     music, button (click), spin-button (spin, click), bet (bet, click), max-bet (max-bet, bet),
///     turbo (select, click), autoplay-open (whoosh, open), popup (open, click), big-win (big-win, fanfare),
///     spin-loop, reel-stop (stop), wild (wild, scatter), win (win, fanfare), win-popup (win-loop, big-win)
///
/// `own` come first, and so replace any of the same name.
AudioOptions StandardAudio(std::vector<Cue> own = {});

/// Whether an orientation of two layouts built with these options can ever show the portrait layout: not where a
/// tall window turns the landscape one or fits it upright (`tallWindow`), unless the portrait layout is asked for
/// first (`alwaysPortrait`, `portraitWhenTall`). A client whose design never takes it builds no portrait controls
/// and shows no portrait backdrop, and its bundle needs none.
bool TakesPortraitLayout(const OrientationOptions& orientation);

/// Where the play area and the logo are, from the stage's centre. In landscape the bars leave y from -390 to 420 free
/// (of 1920x1080); in portrait the logo and jackpots end at 330 and the controls begin at -480 (of 1080x1920).
struct LayoutOptions {
    Pose landscapeBoard{.at = {0, 14}};
    Pose portraitBoard{.at = {0, -70}, .scale = 0.86f};
    Pose landscapeLogo{.at = {0, 478}, .scale = 0.82f};
    Pose portraitLogo{.at = {0, 770}, .scale = 1.27f};
};

/// The question whether to leave, and where the platform's back key finds it.
enum class QuitQuestion {
    /// The popups' exit question, found through the popups.
    OfPopups,
    /// The popups' exit question, in the place of the popup that stands, found through the interface (its
    /// `QuitPopup_Object`, `ClosePopup` and `OnExitButtonPressed`): the back key sees the popups without it.
    OfPopupsThroughInterface,
    /// The interface's own `QuitPanel`, over the popups that stand, found through the interface as above.
    OfInterface,
};

struct ClientOptions {
    SessionOptions session = StandardSession();
    AudioOptions audio = StandardAudio();
    OrientationOptions orientation = {};
    LayoutOptions layout = {};
    InterfaceOptions ui = {};
    PopupOptions popups = {};
    QuitQuestion quitQuestion = QuitQuestion::OfPopups;
    CardOptions card = {};
    /// The controls' sounds, for a game whose sound player names them itself: made on `root` beside `audio`. Without
    /// one they play the cues of `ui.sounds`.
    std::function<ControlSounds&(Node& root, GameAudio& audio, const InterfaceSounds& cues)> controlSounds = {};
    /// The interface, for a game that overrides its steps: made on `stage` from the HUD and panels built for it.
    /// Without one it is the plain `UIManager`.
    std::function<UIManager&(Node& stage, const Hud& hud, Panels& panels, const InterfaceOptions& ui)> interface = {};
    /// The panels, for a game that overrides their steps: made on `layer` like them. Without one they are the plain
    /// `Panels`.
    std::function<Panels&(Node& layer, const Hud& hud, GameAudio& audio, ControlSounds& sounds, OCController& layout,
                          const InterfaceOptions& ui)>
        panels = {};
};

/// Everything on a slot client's screen but its reels and features, wired together. It takes the theme from the
/// bundle's palette, and needs its pictures "backdrop" and "title".
struct Client {
    Ref<Session> session;
    Ref<GameAudio> audio;
    /// What the controls, the bets and the popups sound like.
    Ref<ControlSounds> sounds;
    Ref<OrientationChange> orientation;
    Ref<OCController> layout;
    Ref<UIManager> ui;
    Ref<PopupManager> popups;
    /// With `QuitQuestion::OfInterface` alone.
    Ref<QuitPanel> quitPanel;
    /// The question as the back key finds it through the interface; none where it finds it through the popups.
    Ref<Node> interfaceQuitPopup;
    Ref<SymbolInfoCard> card;

    /// Back to front; the controls lie between `board` and `features`, the menu and the autoplay panel that open from
    /// them over `features`, and the system popups over everything.
    /// `scenery`, `features` and `celebrations` fill the stage; `board` and `logo` move with the layout.
    Ref<Node> scenery, board, logo, features, celebrations;
    /// The scrolling columns of the two pages; see InfoPage.h.
    Ref<Node> rules, guide;
};

Client BuildClient(Node& root, const ClientOptions& options = {});

/// A node in the logo's place of each layout (`layout`'s logo poses), drawn just above the logo: for what stands in for
/// the logo or over it, such as a feature's counter.
Node& InLogoPlace(const Client& client, const std::string& name, const LayoutOptions& layout = {});

/// `ClientOptions::interface` for a subclass of `UIManager` made like it.
template <class T> auto InterfaceOf() {
    return [](Node& stage, const Hud& hud, Panels& panels, const InterfaceOptions& ui) -> UIManager& {
        return stage.Add<T>(hud, panels, ui);
    };
}

/// `ClientOptions::panels` for a subclass of `Panels` made like it.
template <class T> auto PanelsOf() {
    return [](Node& layer, const Hud& hud, GameAudio& audio, ControlSounds& sounds, OCController& layout,
              const InterfaceOptions& ui) -> Panels& { return layer.Add<T>(layer, hud, audio, sounds, layout, ui); };
}

/// The start of a stage that a game lays out itself: the theme from the bundle's palette, and under everything the
/// backdrop of each layout, "backdrop" and "backdrop-portrait" (the landscape one alone with `portrait` off). With
/// `bareBackdrop`, the landscape backdrop without the pictures at its edges, a window narrower than the backdrop, which
/// would cut them, shows that one (`EdgeScenery`).
void DressStage(Node& stage, OCController& layout, const std::string& bareBackdrop = {}, bool portrait = true);

} // namespace Kit::Slot
