#pragma once

#include "Records.h"
#include "kit/audio/GameAudio.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/FreeSpins.h"

namespace Platform::Games::SL_YUXI {

/// What the feature presentations put on the whole screen: the ways into and out of free games, the respin intro with
/// its trolley run, the train journey and the collect panel. Everything here runs on real time, so that a change of
/// the game's speed does not hurry a presentation.
///
/// From the bundle: "panel-free-games", "panel-collect", "trolley", "train-engine", "wagon", "track" and the tier
/// titles "title-cold", "title-mega", "title-ultimate".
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
    /// The result panel counts to the total over two seconds and waits for the collect press.
    Routine Conclude(double totalWin, int spinsUsed) override;
    Routine PlayRetrigger(int extra);
    /// Called when the player collects the free games' total.
    std::function<void()> onFreeGamesCollected;

    // Respins

    void SetDarkBackground(bool shown);
    /// The respins left; a negative count hides it.
    void SetRespinCount(int left);
    Routine PlayZazuVudorIntro(ZazuVudorTier tier);
    Routine PlayTrolley();
    /// The wagons count up the journey's amounts after the player's press; ends with the last.
    Routine PlayTrainJourney(const TrainPlacement& train);
    /// Counts to `total` over two seconds, then waits for collect.
    Routine PlayCollectPanel(double total);

    bool IsPresenting() const { return isPresenting; }
    /// Ends a wait for the player's press.
    void Press() { isPressed = true; }

    float fadeDuration = 0.4f;
    float trackDuration = 1.2f;
    float introFramesPerSecond = 29;
    /// The title stays after its frames so long.
    float introHold = 0.4f;
    float trolleyDuration = 1.4f;
    float panelCountDuration = 2;
    float wagonCountDuration = 0.45f;

protected:
    /// A press counts from here on, also while its panel fades in.
    void Arm(Button& button);
    Routine WaitForPress(Button& button);
    Routine FadePanel(Node& panel, bool shown);
    Routine CountLabel(Label& label, double from, double to, float seconds);

    const Ref<Node> screen;
    const Ref<GameAudio> audio;
    const Ref<Slot::UIManager> ui;
    const Ref<Node> logo;

private:
    void BuildFreeGamePanels(OCController& layout, const Slot::LayoutOptions& poses);
    void ShowCounters();
    void BuildJourney();

    Ref<Node> darkBackground;
    Ref<Node> startPanel, endPanel, retriggerPanel, collectPanel;
    Ref<Label> startCount, endAmount, retriggerText, collectAmount, freeGameCount;
    Ref<Button> startButton, endButton, collectButton;
    Ref<Node> freeGameCounter, respinCounter, track, trolley, introTitle;
    Ref<Label> respinCount;
    Ref<Node> journey;
    Ref<Label> journeyAmount;
    Ref<Node> wagons;
    Ref<Button> journeyButton;
    Ref<Button> awaited;
    bool isPresenting = false;
    bool isPressed = false;
    bool isCountingFreeGames = false, isCountingRespins = false;
};

/// Shows an amount with as many decimals as the target has, as a count passes through it.
std::string FormatCount(double value, double target);

} // namespace Platform::Games::SL_YUXI
