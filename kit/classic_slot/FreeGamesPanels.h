#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/classic_slot/Interface.h"
#include "kit/widgets/StarFountain.h"

namespace Kit::Classic {

/// How a game's free-games panels look and count; the defaults show the end over a dark film and broken glass.
struct PanelOptions {
    /// Where the running panel stands, beside the reels in landscape and above them in portrait.
    Pose midLandscape{.at = {-770, 20}};
    Pose midPortrait{.at = {0, 640}, .scale = 1.1f};
    /// Each of the end's three counts.
    float countSeconds = 2;
    Ease countEase = Ease::Linear;
    /// Otherwise a grey film lies under the start and the end, and no glass.
    bool brokenGlass = true;
    /// The start announced on a taller panel of its own in portrait; otherwise one panel serves both.
    bool startPerOrientation = false;
    /// A second button beside TAKE on the end, with this text, that takes as well.
    std::string continueText = {};
    /// With a time, the end's title grows from nothing to full over so many seconds and back, without end; otherwise
    /// it pops up and then swells a little.
    float titlePulseSeconds = 0;
    /// Stars burst from behind the end from when it shows until the take, as `stars` gives.
    bool starBurst = false;
    StarOptions stars = {};
    /// With a stage, the counts done give way to a celebration of the game's own, begun with their total: the panels
    /// hide, and TAKE, which then stands apart from the end below its plaque, is usable over it at once. The take ends
    /// the stage with `endTakeStage`.
    std::function<void(double total)> takeStage = {};
    std::function<void()> endTakeStage = {};
    /// Where TAKE then stands: beside the end and the celebration in landscape, clear of the readouts' bar, and below
    /// them in portrait.
    Pose takeLandscape{.at = {660, -250}};
    Pose takePortrait{.at = {0, -445}};
    /// How the panels write amounts; without it, as the interface writes them.
    std::function<std::string(double)> formatAmount = {};
    /// The cues of games announced on Start, of the end's counts and of a press on TAKE; empty plays none.
    std::string awardedCue = {}, countCue = {}, takeCue = "spin-button";
};

/// The free games' panels: Start announces the games over a dark film for a while, Mid stands beside the reels with
/// the games left and the running win, and waits for START before the games play; End counts the triggering win,
/// the free games' win and their total up, one after the other, over a film and broken glass, and waits for TAKE.
class FreeGamesPanels : public Component {
public:
    static constexpr float startDisplayDuration = 3;

    static FreeGamesPanels& Build(Node& layer, OCController& layout, Interface& ui, GameAudio& audio,
                                  PanelOptions options = {});
    FreeGamesPanels(Node& layer, OCController& layout, Interface& ui, GameAudio& audio, PanelOptions options);

    /// A restore opens Mid at once; new games show Start first. Ends when START is pressed.
    Routine OnFreeSpinsStarted(int spinsRemaining, double gameWin, double featureWin, bool resumeExisting);
    /// Shows Start for the games won again; ends when START is pressed.
    Routine OnFreeSpinsRetriggered(int spinsAwarded);
    /// The games left, as the round counts them: during free spins the server's count.
    void UpdateFreeSpinCount(int spinsLeft);
    void UpdateRunningWin(double amount);
    /// Counts the end's amounts up; ends when their total is taken.
    Routine OnFreeSpinsEnded(double gameWin, double featureWin, double totalWin);
    /// A panel waits for a press or is counting.
    bool IsBusy() const { return isAwaitingStart || isEndScreenActive || announcement.IsRunning(); }
    bool IsAwaitingPress() const { return isAwaitingStart || (isEndScreenActive && isAmountAnimationComplete); }

private:
    void SetPanelState(bool root, bool start, bool mid, bool end);
    Routine Announce();
    void ShowMidAwaitingStart();
    void OnStartPressed();
    Routine CountAmounts(double gameWin, double featureWin, double totalWin);
    void OnTakePressed();
    static void SetDigits(Label& label, const std::string& text);
    std::string FormatAmount(double amount) const;

    PanelOptions options;
    Ref<Interface> ui;
    Ref<OCController> layout;
    Ref<GameAudio> audio;
    /// The start panel of the layout that shows.
    Node& StartPanel() const;
    bool StartShown() const;

    Ref<Node> root, film, startPanel, startPanelPortrait, midPanel, endPanel, brokenGlass, endTitle;
    /// Where TAKE stands when a take stage hides the end; otherwise TAKE is on the end.
    Ref<Node> takeApart;
    Ref<Label> awardedText, awardedTextPortrait, remainingText, runningWinText, gameWinText, featureWinText,
        totalWinText;
    Ref<Button> startButton, takeButton, continueButton;
    Ref<StarFountain> stars;
    RoutineHandle announcement, counting;
    /// Set by the press that the step under way waits for.
    Future<bool> pressed;
    Tween titlePulse;
    int pendingFreeSpins = 0, remaining = 0;
    bool isAwaitingStart = false, isRetriggerStart = false;
    bool isEndScreenActive = false, isAmountAnimationComplete = false;
};

} // namespace Kit::Classic
