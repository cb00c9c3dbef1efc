#pragma once

#include "core/launch/minigames/BaseMiniGameView.h"
#include "core/launch/minigames/scratch/ScratchCardItem.h"

namespace Platform::Core {

/// A fan of cards. The amount won lies under the cover of whichever the player picks.
class ScratchCardView final : public BaseMiniGameView {
public:
    MiniGameType GameType() const override { return MiniGameType::ScratchCard; }
    bool IsActionInProgress() const override { return isCardSelected && !isScratchFinished; }

private:
    void BuildScreen(Node& content) override;
    void OnSetupGame() override;

    Routine Choose(std::size_t chosen);
    void PlayScratchSfx();
    void Finish();

    /// From left to right.
    std::vector<Ref<ScratchCardItem>> cards;
    Ref<Particles> burst;
    bool isCardSelected = false;
    bool isScratchFinished = false;
    double nextScratchSfxAt = 0;
};

} // namespace Platform::Core
