#pragma once

#include "SkeletalAnimation.h"
#include "kit/audio/GameAudio.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/FreeSpins.h"

namespace Platform::Games::SL_YUXI {

/// What the feature presentations put on the whole screen: the ways into and out of free games, the respin intro with
/// its trolley run, the train journey and the collect panel. Everything here runs on real time, so that a change of
/// the game's speed does not hurry a presentation.
///
/// From the bundle: "panel-free-games", "panel-collect", "trolley", "track", the tier intros "intro-cold",
/// "intro-mega" and "intro-ultimate"; for the journey "train-engine", "wagon", "rails", "journey-win-box",
/// "gold-beam", the frames "journey-chug", "journey-line" and "journey-box", and the rigs "Actor_Miner" and
/// "Actor_Donkey".
class TransitionController : public Slot::FreeSpinPresenter {
public:
    /// Its panels cover the client's feature layer, the dark background its scenery, and its counters stand where
    /// the title does.
    TransitionController(const Slot::Client& client, const Slot::LayoutOptions& poses);

    // Free games

    /// The start panel; its press dissolves it and the track runs across the screen.
    Routine Announce(int spins) override;
    /// The games left, which the server counts.
    void ShowCount(int played, int total) override;
    /// The result panel counts to the total over two seconds and waits for the collect press; then the train takes
    /// the board back.
    Routine Conclude(double totalWin, int spinsUsed) override;
    /// Free games won during free games: the start panel again, with the games won; `onStartRequested` runs as the
    /// player presses its start.
    Routine PlayRetrigger(int extra, std::function<void()> onStartRequested);
    /// Called when the free games' total has been collected and the train has taken the board back.
    std::function<void()> onFreeGamesCollected;

    // Respins

    void SetDarkBackground(bool shown);
    /// The win readout wishes good luck, in free games too, whose total it otherwise shows.
    void WishGoodLuck() const;
    /// The respins left; a negative count hides it.
    void SetRespinCount(int left);
    Routine PlayZazuVudorIntro(ZazuVudorTier tier);
    Routine PlayTrolley();
    // The train journey

    /// The train of that colour rolls across the screen, each wagon adding its amount to the win box as it passes;
    /// the miner and his donkey see it off, and the payout flies to `destination` on the board, where it pops. False,
    /// and nothing started, when the train has no journey visual. `onComplete` runs at the end, not after a reset.
    bool TryStartTrainJourneyPresentation(const TrainPlacement& train, Label* destination, Vec2 destinationScale,
                                          std::function<void()> onComplete);
    bool CanPlayTrainJourneyPresentation(const TrainPlacement& train) const;
    bool IsTrainJourneyPlaying() const { return bool(trainJourneyRoutine); }
    void ResetTrainJourneyPresentation();
    /// Its payout, else the sum of its wagons.
    static double GetTrainPayout(const TrainPlacement& train);
    static float EaseOutCubic(float value) { return 1 - (1 - value) * (1 - value) * (1 - value); }
    /// One pass of frames at the standard rate, with no loop length of their own.
    static float GetImageAnimationDuration(const ImageAnimation& animation);

    /// Where the miner and the donkey stand: beside the win box, or in a portrait window below the track.
    Vec2 trainJourneyActorPosition = {-640, 170}, trainJourneySecondActorPosition = {640, 170};
    Vec2 trainJourneyActorSize = {380, 380}, trainJourneySecondActorSize = {380, 380};
    Vec2 portraitTrainJourneyActorPosition = {-280, -560}, portraitTrainJourneyActorSize = {420, 420};
    Vec2 portraitTrainJourneySecondActorPosition = {280, -545}, portraitTrainJourneySecondActorSize = {370, 370};
    /// The respins' result panel: counts to `total` over two seconds, then waits for collect; `onCollect` runs at the
    /// press.
    Routine PlayCollectPanel(double total, std::function<void()> onCollect);

    bool IsPresenting() const { return isPresenting; }
    /// The free games' start panel waits for its press.
    bool IsAwaitingStart() const { return isAwaitingStart; }
    /// Ends a wait for the player's press.
    void Press() { isPressed = true; }

    float trackDuration = 1.2f;
    float introFramesPerSecond = 29;
    float trolleyDuration = 1.4f;
    float panelCountDuration = 2;
    float freeGamesStartButtonPopupDuration = 0.35f;
    float zazuVudorResultPopupDuration = 0.35f;
    float zazuVudorResultHeartbeatScale = 1.08f;
    float trainJourneyPhaseDuration = 1.25f;
    float trainJourneySettleDelay = 0.2f;
    float trainJourneyResultHold = 0.3f;
    float trainJourneyExitDuration = 1;
    /// Where the train leaves the screen, and where its wagons are collected: from the win box's centre.
    float trainJourneyExitX = 2813;
    float trainJourneyCollectionXOffset = 0;
    float trainJourneyCollectionCountDuration = 0.25f;
    float trainJourneyLineActivationLead = 0.18f;
    int trainJourneyBoxStartAfterLineFrames = 8;
    float trainJourneyActorExitLeadTime = 0.3f;
    float trainJourneyActorExitDistance = 900;
    float trainJourneyWinBoxFadeDuration = 0.6f;
    float trainJourneyAmountTransferDuration = 0.7f;
    float trainJourneyAmountPopScale = 1.2f;
    float trainJourneyAmountPopDuration = 0.3f;

protected:
    /// A press counts from here on, also while its panel fades in.
    void Arm(Button& button);
    /// Until the button is pressed, which then sounds `cue`.
    Routine WaitForPress(Button& button, const std::string& cue);
    /// The start panel over `count`, until its start is pressed; then the track runs across the screen.
    Routine PlayStartPresentation(std::string count, std::function<void()> onStartRequested);
    Routine CountLabel(Label& label, double from, double to, float seconds);
    /// The result panel of the free games or the respins: counts to the total and waits for the collect press.
    Routine PlayResultPanel(Node& sheet, Label& amount, Button& collect, double total, std::function<void()> onCollect);
    /// The train across the screen on its track, between the base game and the free games.
    Routine PlayTrack();

    const Ref<Node> screen;
    const Ref<GameAudio> audio;
    const Ref<Slot::UIManager> ui;
    const Ref<Node> logo;

private:
    struct JourneyTrain {
        Ref<Node> visual;
        Ref<ImageAnimation> animation;
        std::vector<Ref<Label>> wagonAmounts;
        Vec2 startPosition;
    };

    void BuildFreeGamePanels(OCController& layout, const Slot::LayoutOptions& poses);
    void ShowCounters();
    void BuildJourney();
    Routine PlayTrainJourneyPresentation(TrainPlacement train, Ref<Label> destination, Vec2 destinationScale,
                                         std::function<void()> onComplete);
    Routine AnimateTrainJourneyCollections(std::vector<double> amounts, double payout, float travelTime);
    Routine CountTrainJourneyWinAmount(double from, double to, float duration);
    Routine PlayTrainJourneyCollectionEffect();
    void PlayTrainJourneyBoxAnimation();
    Routine PlayTrainJourneyResultHandoff(Ref<Label> destination, Vec2 destinationScale, double payout);
    void ResetTrainJourneyVisuals();
    void ApplyTrainJourneyActorLayout(bool portrait);
    void ShowJourneyAmount(double amount);

    Ref<Node> darkBackground;
    Ref<Node> startPanel, endPanel, collectPanel;
    Ref<Label> startCount, endAmount, collectAmount, freeGameCount;
    Ref<Button> startButton, endButton, collectButton;
    Ref<Node> freeGameCounter, respinCounter, track, trolley, introTitle;
    Ref<Label> respinCount;
    Ref<Node> journey, rails, trainJourneyWinBox;
    Ref<Image> trainJourneyWinBoxImage;
    Ref<Label> trainJourneyWinAmount;
    Ref<ImageAnimation> trainJourneyLineAnimation, trainJourneyBoxAnimation;
    std::map<TrainVisualType, JourneyTrain> trainJourneyTrains;
    JourneyTrain* activeTrainJourneyTrain = nullptr;
    Ref<Node> activeTrainJourneyTransferAmount;
    RoutineHandle trainJourneyRoutine, trainJourneyCountRoutine;
    bool trainJourneyOwnsDarkBackground = false;
    Ref<OCController> layoutController;

protected:
    /// The miner and his donkey, who see a journey off; `BigWinActors` has its own pair over the big win.
    std::array<Ref<SkeletalGraphic>, 2> trainJourneyActors;

private:
    Ref<Button> awaited;
    bool isPresenting = false;
    bool isAwaitingStart = false;
    bool isPressed = false;
    bool isCountingFreeGames = false, isCountingRespins = false;
};

/// Shows an amount with as many decimals as the target has, up to six, as a count passes through it.
std::string FormatCount(double value, double target);

} // namespace Platform::Games::SL_YUXI
