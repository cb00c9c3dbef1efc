/*
 * Declares the dice game, whose screen is built in BuildScreen and whose values are fetched by a
 * routine started at setup, so OnSetupGame returns without waiting for them.
 */
#pragma once

#include "core/launch/minigames/BaseMiniGameView.h"
#include "core/ui/widgets/ImageAnimation.h"

namespace Platform::Core {

/// A prize for each face of a die, which lands on the face of the amount won.
class DiceGameView final : public BaseMiniGameView {
public:
    MiniGameType GameType() const override { return MiniGameType::DiceRoll; }
    bool IsActionInProgress() const override { return isRolling; }

private:
    struct RewardSlot {
        static RewardSlot Build(Node& parent, const Sprite& face);

        // Scaled up as a whole when its prize is won.
        Ref<Node> root;
        Ref<Label> valueText;
        Ref<Node> highlight;
    };

    void BuildScreen(Node& content) override;
    void Init() override;
    void OnSetupGame() override { StartRoutine(LoadValues()); }

    Routine LoadValues();
    void OnRollButtonClicked();
    Routine Play();
    Routine RollTo(int face);

    // rewardSlots, diceFaces and tierCoins share one index: entry 2 of each belongs to the same
    // face.
    std::vector<RewardSlot> rewardSlots;
    std::vector<Sprite> diceFaces;
    Ref<ImageAnimation> diceAnimation;
    Ref<Particles> burst;
    Ref<Button> rollButton;

    std::vector<double> tierCoins;
    // Set when a roll starts and cleared here only if the claim fails, so a won game still counts
    // as in progress.
    bool isRolling = false;
};

} // namespace Platform::Core
