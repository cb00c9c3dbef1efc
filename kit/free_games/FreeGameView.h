#pragma once

#include <optional>

#include "kit/free_games/PlatePlace.h"
#include "kit/slot_client/Client.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SpriteDigits.h"

namespace Kit {

struct FreeGameViewOptions {
    /// From the start of the transition to the swap behind it, in real time.
    float transitionSwapDelay = 0.5f;
    /// Without a transition that can play: from the swap to the end, in real time.
    float transitionFallbackDuration = 0;
    float totalPrizePopDuration = 0.4f;
    float totalPrizePopOvershoot = 1.7f;
    std::string glyphSheet = "digits";
    std::string remainingCaption = "FREE GAMES LEFT";
    std::string lastSpinText = "LAST FREE GAME";
    std::string featureCompleteText = "FEATURE COMPLETE";
    std::string totalPrizeCaption = "TOTAL PRIZE";
    /// The sequence of the transition; the free games' backdrops are "free-backdrop" and "free-backdrop-portrait".
    std::string transition = "transition";
    /// The transition's picture is 1920 x 1920 units; with this, the portrait layout frames it at this size instead.
    std::optional<Vec2> portraitTransitionSize = {};
};

/// Dresses a slot client for its free games: a full-screen transition behind which the look changes, the free games'
/// backdrop, a panel in the logo's place that shows the games left, the last game or the feature's end, and a box in
/// which end prizes are summed. It decides nothing. It plays "transition".
class FreeGameView : public Component {
public:
    FreeGameView(const Slot::Client& client, FreeGameViewOptions options = {});

    void ResetToBaseGame();
    /// `covered` runs once, while the screen is covered; the routine ends after it, with the transition.
    Routine PlayTransition(std::function<void()> covered);
    void ShowFreeGamesLook(bool on);
    /// 1 shows the last free game; below 0 counts as 0.
    void ShowRemaining(int remaining);
    void ShowFeatureComplete();
    /// The empty box in the panel's place.
    void PopInTotalPrize();
    /// From the amount on screen.
    void CountTotalPrizeTo(double value, float duration);

    bool IsFreeGamesLook() const { return topPanel->IsActiveSelf(); }
    double TotalPrizeShown() const { return totalPrizeShown; }

private:
    void ShowOnlyState(const Ref<Node>& state);
    void HideTotalPrize();
    void WriteTotalPrize(double value);

    FreeGameViewOptions options;
    Slot::Client client;
    Ref<Node> transitionNode, freeBackdrops, topPanel, remainingState, lastSpinState, featureCompleteState;
    Ref<ImageAnimation> transition;
    Ref<Label> remainingCountText;
    Ref<Node> totalPrizePanel;
    SpriteDigits totalPrizeValueText;
    Tween prizeCount, prizePop;
    double totalPrizeShown = 0;
    bool isCovered = false, isDone = false;
    std::function<void()> onCovered;
    Timer pendingCover;
};

} // namespace Kit
