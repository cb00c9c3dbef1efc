#pragma once

#include "kit/Kit.h"
#include "kit/session/Jackpots.h"

namespace Kit {
class GameAudio;
}

namespace Kit::Slot {

/// The cue of each control; an empty name is silence.
struct InterfaceSounds {
    std::string button = "button";
    /// A spin's start, a stop press and the end of autoplay.
    std::string spin = "spin-button";
    std::string speed = "turbo";
    std::string quit = {};
    std::string autoPlayOpen = "autoplay-open";
    std::string autoPlaySelect = "button";
    std::string popup = "popup";
    std::string soundPanelOpen = "popup";
    std::string pageOpen = "button";
    std::string pageClose = "button";
    /// The autoplay panel's close, by its own button or a number of rounds; without one, `popup`.
    std::optional<std::string> autoPlayClose = {};
    /// The hold that opens the autoplay panel, before the panel's own cue; without one, `button`.
    std::optional<std::string> autoPlayHold = {};
    /// The menu opened over the open autoplay panel, which goes at once; without one, `button`.
    std::optional<std::string> menuOverAutoPlay = {};
    /// A stop press and the end of autoplay by the player; without one, `spin`.
    std::optional<std::string> stop = {};
    /// A tap on a symbol of the reels that opens or closes its card.
    std::string symbolTap = {};
    /// `symbolTap` is heard at every tap of a cell, before what the tap does: also while the reels turn, when the tap
    /// only puts the card away. Otherwise it is heard only as the card opens or closes at rest.
    bool symbolTapAtEveryTap = false;
    /// A jackpot plate's press that asks for its pool's panel; those within the second after one go unheard.
    std::string jackpotOpen = {};
    /// false: the menu closes without a sound, by its close buttons or by a press elsewhere.
    bool settingsCloseSounds = true;
};

/// What the balance readout waits out: meanwhile it keeps the balance that it showed as the wait began, and at its end
/// it shows the last one given.
enum class BalanceWait {
    /// Every balance shows as it comes.
    None,
    /// Free games, until their last spin.
    FreeSpins,
    /// Free games until their end has been taken, and a bonus of the game's own, which shows the balance at its end.
    Features,
};

/// The sound panel's scale while it stands open.
constexpr float soundPanelRest = 1.4f;

struct InterfaceOptions {
    /// Every amount of the readouts goes through it.
    std::function<std::string(double)> formatAmount = [](double amount) { return FormatNumber(amount, "0.###"); };
    /// The stake readouts' own format; without one they take `formatAmount`.
    std::function<std::string(double)> formatBet = {};
    /// "{0}" is the amount.
    std::string balanceText = "BALANCE : {0}";
    /// A jackpot's value as the server writes it, shown.
    std::function<std::string(const std::string&)> formatJackpot = [](const std::string& value) {
        return FormatJackpotValue(value);
    };
    /// In the win readout's place before a win.
    std::string goodLuckText = "GOOD LUCK!";
    std::string portraitBetText = "TOTAL PAY : {0}";
    std::string portraitWinText = "WIN {0}";

    /// Balance, bet and win stand bare under a small caption each, in both layouts.
    bool captionsReadouts = false;
    /// Upright, the bet and the win stand bare under a small caption each, as they do in the wide layout, while the
    /// balance keeps its own words (`balanceText`); with `portraitBetText` and `portraitWinText` "{0}".
    bool captionsPortraitStakeAndWin = false;
    /// The counts of lines stand at the top of the screen; a game that tells its lines only in its rules goes without.
    bool showsLineCount = true;
    /// Over the portrait layout's count of lines, and with `captionsLineCount` under the landscape one.
    std::string linesCaption = "LINES";
    bool captionsLineCount = false;
    /// When set, every init writes its number of pay lines on the counts of lines: the wide layout's in these words,
    /// "{0}" the number, the upright one's bare.
    std::string lineCountText = {};

    bool showsJackpots = true;
    /// The link's latency at the top of the screen, and the indicator of full screen beside it; a game whose screen
    /// tells neither goes without.
    bool showsLatency = true;
    bool showsFullscreen = true;
    /// Space spins and stops, as the buttons do.
    bool usesSpaceKey = false;
    /// The full-screen indicator starts from the window's state instead of "not expanded".
    bool readsFullscreen = false;
    /// At the end of every frame the full-screen indicator takes the window's state where it shows another, unlogged:
    /// a report that the window belies stands for that frame alone.
    bool followsWindowFullscreen = false;
    /// Each report of the full-screen state, the platform's or the host's message, is logged with its flag written
    /// "True" or "False", and each change it makes to the indicator too (kit/widgets' `LoggedFullscreen`).
    bool logsFullscreen = false;
    /// With it, the state at the start is reported and logged as any later one, rather than shown unlogged.
    bool reportsFullscreenAtStart = false;
    /// The host's full-screen messages alone are logged so, and change the indicator only when they change the state;
    /// the platform's reports set it, unlogged, each time.
    bool logsFullscreenMessages = false;
    /// With it, a host's full-screen message other than "1" or "0" changes nothing and is warned of in these words,
    /// "{0}" the message.
    std::string fullscreenRefusal = {};
    /// The rules and the guide open at their top.
    bool pagesRewind = true;
    /// The rules' and the guide's scroll areas stand as tall as the layout's design, 1080 in landscape and 1920 in
    /// portrait, and glide to the other height as the layout changes, rather than the page's height less the title's.
    bool pagesOfDesignHeight = false;
    std::vector<int> autoPlayRounds = {10, 50, 100, 200, 500, -1};
    /// The open autoplay panel stands over the bar, clear of the bet, speed and spin buttons, instead of covering it.
    bool autoPlayPanelClearsControls = false;
    float autoPlaySlideDuration = 0.35f;
    /// While the autoplay panel stands open, a second request to open it does nothing, and once it is on its way out,
    /// a second request to close it neither: no cue, no slide again.
    bool autoPlayPanelOnce = false;
    /// Both ways; without one the panel comes in easing out and leaves easing in.
    std::optional<Ease> autoPlaySlideEase = {};
    /// An autoplay button beside the spin button starts an endless run and ends it again, its icon turning while the
    /// run lasts; during the run the stop button stands in the spin button's place, and holding the spin button opens
    /// no panel: a press of it spins as it is let go, however long it lasted.
    bool autoPlayToggle = false;
    /// A button of its own beside the spin button ("AutoPlayOpen") opens the autoplay panel, usable while the bet
    /// buttons are; a press of the spin button then spins as it is let go, however long it lasted, and the spin
    /// button carries no hint of a hold.
    bool autoPlayOpenButton = false;
    BalanceWait balanceWaits = BalanceWait::None;
    /// The one button that cycles the spin speed; a game with speed controls of its own goes without.
    bool showsSpeedButton = true;
    float holdDuration = 3;
    /// The stop and autoplay-stop buttons are the one spin button in its other modes: a press of either held for
    /// `holdDuration` is no press, and its release does nothing.
    bool stopHeldIsNoPress = false;
    /// A press of the spin button (or of the space key) plays the spin's cue as it is pressed, also when no round
    /// comes of it (the balance does not pay the stake, a feature holds the round back), and the spin's start plays
    /// nothing more. A press while the reels turn or autoplay runs stays unheard, and so do the rounds that start
    /// without a press: autoplay's and free spins.
    bool spinHeardAtPress = false;
    /// In real time, between two stop presses that count.
    float rapidStopCooldown = 1;
    /// A press of the stop button while autoplay runs ends the run at once, with autoplay's stop sound, the reels
    /// turning or not. Without, it is a stop press like any other: nothing while no spin turns, nothing within the
    /// cooldown, and the round's stop ends the run.
    bool stopEndsAutoPlayAtOnce = true;
    float initializationTimeout = 20;
    /// The settings panel's fade in and out.
    float settingsFade = 0.35f;
    /// The settings panel's fade in starts from nothing, also where it opens again while its fade out is under way;
    /// otherwise from where that fade left it.
    bool settingsFadeFromClear = false;
    /// The area that closes the open settings panel lies under the spin, stop and speed buttons rather than over
    /// them, so that they stay usable, the spin button's hold included, while the panel stands open.
    bool settingsBackdropUnderControls = false;
    /// How far the sound panel swells as it closes, from `soundPanelRest`.
    float soundPanelPeak = 1.1f;
    /// The menu's SOUND entry, with the panel of levels that it opens. Without them a game puts sound controls of its
    /// own in the menu (`Hud::settingsPanel`, whose "Entries" are then one fewer), where the entry stood.
    bool soundPanel = true;
    /// The menu's GUIDE entry, with the page of help for the controls that it opens. Without them the menu has no such
    /// entry and there is no guide page (`Panels::guide` stays empty).
    bool guidePanel = true;
    InterfaceSounds sounds = {};
    /// The sound panel's sliders stand at the kept levels, also where a switch kept off by another game silences one,
    /// for a game whose sliders set the level alone. Otherwise such a slider stands at nothing, where it is heard.
    bool slidersShowLevels = false;
    /// For a game that levels its own sources: each move of the music or the sound slider goes here in place of the
    /// music and sound levels, and the sliders keep the values that the player gave them, from full.
    std::function<void(GameAudio&, float)> musicLevel = {}, soundLevel = {};
};

} // namespace Kit::Slot
