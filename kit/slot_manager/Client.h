#pragma once

// The slot-manager template. `BuildClient` builds everything but the reels' look and the features; the game derives
// its round from `SlotManager` and its win presentation from `WinLines`. assets.mjs has the art that they all need.

#include "kit/slot_client/InfoPage.h"
#include "kit/slot_client/RulePages.h"
#include "kit/slot_manager/JackpotDisplay.h"
#include "kit/slot_manager/Paytable.h"
#include "kit/slot_manager/SpinControls.h"
#include "kit/slot_manager/SystemPopups.h"
#include "kit/slot_manager/UniversalWinPopup.h"

namespace Kit::Managed {

class UIManager;

/// A ping every 2 s, doubted at the 6th miss and given up at the 10th. Any hand-off connects anew, time is game time,
/// the focus is heard only by the host's message, and the game is entered once.
SessionOptions LenientSession();
/// The same, but hand-offs are checked, time is real time, the window's focus counts, and each new link enters.
SessionOptions StrictSession();

enum class BackKey {
    /// Only the quit popup's own buttons close it.
    Opens,
    /// Unless the game is leaving or its link is lost.
    Toggles,
    /// Also once the game is leaving; its own buttons still cannot close it then.
    TogglesAlways,
};

struct InterfaceOptions {
    BackKey backKey = BackKey::Toggles;
    /// The full-screen indicator starts from the window's state instead of "not expanded".
    bool readsFullscreen = false;
    bool keepsWinCaptionInFreeSpins = false;
    /// In real time, between two stop presses that count.
    float rapidStopCooldown = 1;
    /// The four jackpot plates over the reels.
    bool showsJackpots = true;
    /// The link's latency at the top of the screen, and the indicator of full screen beside it.
    bool showsLatency = true;
    bool showsFullscreen = true;
    /// The button that cycles the spin speed.
    bool showsSpeedButton = true;
    /// The rules' and the guide's lists stand at the design's height of each layout, and glide to it as the layout
    /// changes (`Slot::InterfaceOptions::pagesOfDesignHeight`).
    bool pagesOfDesignHeight = false;
    /// How long the balance and the win take to count to a new amount.
    float countSeconds = 1.5f;
    /// How they read while they count; at rest they read with two decimals.
    std::string countFormat = "F2";
    /// The total bet is the bet times the number of lines, which show; otherwise the bet itself, and no lines show.
    bool betTimesLines = true;
    /// The index of the bet chosen at the start.
    int firstBet = 0;
    /// How the balance and the win read at rest.
    std::string amountFormat = "F2";
    /// The balance and the win are written in the game's sprite digits (`ToSpriteString`), as they count and at rest.
    bool spriteDigitReadouts = false;
    /// How long the balance counts down by a stake; with 0 it shows the new balance at once.
    float stakeCountSeconds = 0;
    /// The bet and settings buttons grow under the pointer and a press leaves them so (`ButtonHoverScaler`); otherwise
    /// a press takes them back to their size.
    bool hoverOnly = false;
    /// How the bet and settings buttons answer the pointer, unless `hoverOnly`.
    PressScaling buttonScaling = {.pressed = 1, .hovered = 1.1f};
    /// For a game that levels its own sources from the music and sound sliders (see `Slot::InterfaceOptions`).
    std::function<void(GameAudio&, float)> musicLevel = {}, soundLevel = {};
    /// How the total bet reads.
    std::string betFormat = "0.###";
    /// Holding the spin button opens the panel of round counts. Without it the auto-spin button alone starts an
    /// endless run and ends it, and the spin button tells of no hold.
    bool autoPlayPanel = true;
    /// The menu holds switches of the music and the effects, which start on at every launch and are stored nowhere, in
    /// place of the SOUND entry and its panel of levels.
    bool soundSwitches = false;
    /// Those switches click as their sound is muted after the click and unmuted before it is heard: the music switch
    /// at each flip, the effects switch only turned on. Without it they are silent.
    bool switchClicks = true;
    /// The line logged at each press of the effects switch (not the music's); empty, none.
    std::string effectsSwitchLine = "";
    /// A count of the balance ends as it counted, not in `amountFormat`.
    bool countEndsAsCounted = false;
    /// The bet buttons click ("uiButton", and "maxBet" at the highest bet); without it they change the bet silently.
    bool betClicks = true;
    /// The menu's quit entry clicks before the quit popup opens (with a click of its own, unless the popups open
    /// silently); without it only the popup's opening is heard.
    bool quitEntryClicks = true;
    /// The host's focus message sets the same focus as the window's own report, and the game is in front only while
    /// that focus holds and the window is not paused: a paused game stays muted and in the background whatever the
    /// host says. Without it the host's message alone decides.
    bool hostFocusWaitsForPause = false;
    /// A bet step or a chosen bet rewrites an open card at the new bet and starts its close again; without it the
    /// card stands as it opened, and closes when it would have.
    bool betRefreshesCard = true;
};

struct LayoutOptions {
    Pose landscapeBoard = {};
    Pose portraitBoard = {.at = {0, -150}, .scale = 0.73f};
    Pose landscapeLogo = {.at = {0, 466}, .scale = 0.86f};
    Pose portraitLogo = {.at = {0, 750}, .scale = 1.27f};
};

struct ClientOptions {
    SessionOptions session = LenientSession();
    /// Adds the session to the root, for a game whose session is a class derived from `Session`.
    std::function<Session&(Node& root, const SessionOptions&)> addSession = {};
    OrientationOptions orientation = {};
    /// The landscape design alone, turned a quarter in a tall window (`TurningOrientation`): the scene stays in its
    /// landscape layout, and the portrait poses and controls are never shown.
    bool turnsDesign = false;
    LayoutOptions layout = {};
    InterfaceOptions ui = {};
    PaytableOptions paytable = {};
    /// The rules as so many pages, turned as `pageTurns` says, the payouts and pay lines on the first
    /// (`Client::rules`); 0: one page that scrolls.
    int rulePages = 0;
    Slot::PageTurns pageTurns = {};
    /// The card of a tapped symbol's pays.
    Slot::CardOptions card = {.xSpacing = 310, .autoCloseDuration = 1.5f, .size = {360, 240}};
    /// Without it there is no card, and a tapped symbol opens nothing.
    bool hasCard = true;
    /// Without it the menu has no GUIDE entry, and there is no page of help for the controls.
    bool hasGuide = true;
    LevitationOptions levitation = {};
    WinPopupOptions winPopup = {};
    /// Sounds of the game's own that, like the reels', cut each other off. Any other clip plays as an effect.
    std::vector<std::string> gameSounds = {};
    /// Cues of the game's own beyond those, such as loops on the game's source or on a source of their own.
    std::vector<Cue> cues = {};
    /// The sliders also mute the sources of their sounds at nothing and unmute them above it, and the silence for the
    /// focus mutes each source: a slider moved while the game is silenced for its focus is heard at once, and its mute
    /// is kept as the sound comes back.
    bool slidersMuteSources = false;
    /// A pause silences every sound until the resume, apart from the silence for the focus: a slider moved meanwhile
    /// is heard only once the window is back, focus allowing.
    bool pauseSilencesAll = false;
    /// A music or sound switch turned while the game is silenced for its focus is lost as the sound comes back: the
    /// switches return to where they stood as the silence began, though the settings show the turn.
    bool muteRestoresSwitches = false;
    /// Each focus and pause report of the window sets the mute by its own value: a window restored while its focus is
    /// still away is heard at once. Otherwise the mute holds while either report is away.
    bool eachReportSetsMute = false;
    /// A "socketState" of true or false is logged as True or False; otherwise as the server wrote it.
    bool socketStateAsTrueFalse = true;
    /// The backdrop's sprite without the pictures at its edges, for the windows that would cut them
    /// (`BuildBackground`'s `bare`); without it those windows show the backdrop's own.
    std::string bareBackdrop = {};
    /// A window taller than wide shows `bareBackdrop`'s portrait sprite too, for a portrait board that stands over the
    /// pictures of the backdrop's portrait view.
    bool bareWhenTall = false;
};

/// The parts of a built client. All belong to the scene.
struct Client {
    Ref<Session> session;
    Ref<GameAudio> audio;
    Ref<OCController> layout;
    Ref<UIManager> ui;
    Ref<SpinControls> controls;
    Ref<SystemPopups> popups;
    Ref<UniversalWinPopup> winPopup;
    /// The balance after an answer that could not be read, until the server gives one again.
    Ref<BalanceDoubt> doubt;
    /// The jackpot plates, for a game whose jackpots are not the init's "jackpotData".
    Ref<JackpotDisplay> jackpots;
    /// None for a game without a card.
    Ref<Slot::SymbolInfoCard> card;

    /// The layers to build in, from back to front. The controls lie between `features` and `overlays`.
    Ref<Node> scenery, board, gameLogoObject, features, overlays;
    /// Over the paytable and the settings, under the system popups: for a game's own win popups.
    Ref<Node> winPopups;
    /// The rules page, below its payouts and pay lines.
    Ref<Node> rules;
    /// The rules' pages, with `ClientOptions::rulePages`.
    Ref<Slot::RulePages> rulePages;
};

Client BuildClient(Node& root, const ClientOptions& options);

/// The sprites NAME and NAME-portrait, each covering the windows of its shape; with `bare`, the sprite without the
/// pictures at NAME's edges in a window at least as wide as tall but narrower than NAME, which would cut them, and
/// with `bareWhenTall` its portrait sprite in a window taller than wide as well.
Node& BuildBackground(Node& parent, std::string name, const std::string& sprite, const std::string& bare = {},
                      bool bareWhenTall = false);

} // namespace Kit::Managed
