#pragma once

#include "core/launch/minigames/BaseMiniGameView.h"
#include "core/ui/widgets/SkeletalAnimController.h"

namespace Platform::Core {

/// A row of chests. Whichever the player opens holds the amount won.
class TreasureHuntView final : public BaseMiniGameView {
public:
    MiniGameType GameType() const override { return MiniGameType::TreasureBox; }
    bool IsActionInProgress() const override { return isOpening; }

private:
    struct Chest {
        static Chest Build(Node& parent, Vec2 at);
        void Play(std::string animation, bool loop) const;
        void ShowCoin(double amount) const;

        Ref<Button> button;
        Ref<SkeletalAnimController> skeletalAnim;
        /// How it looks when another was picked.
        Ref<Node> disabledObj;
        /// Built at its resting place.
        Ref<Node> coin;
        Ref<Label> coinText;
        Ref<Particles> burst;
    };

    void BuildScreen(Node& content) override;
    void Init() override;
    void OnSetupGame() override;

    void OnChestClicked(std::size_t index);
    Routine Play(std::size_t index);
    Routine Open(Chest chosen);
    void SetOpening(bool opening);

    std::vector<Chest> chests;
    bool isOpening = false;
};

} // namespace Platform::Core
