#pragma once

#include "BoardReadouts.h"
#include "BoardRing.h"
#include "GameManager.h"
#include "UprightPanel.h"
#include "engine/anim/RigGraphic.h"
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"
#include "kit/presenter_slot/AudioManager.h"
#include "kit/widgets/AngleWheel.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_ZOWI {

/// The board bonus: one request for each roll of the die, the marker walking tile by tile to where the server puts it,
/// a wheel on its tile, and a win popup that counts before Take.
class BoardBonus final : public Presenter::BonusGame {
public:
    BoardBonus(const Slot::Client& client, GameManager& game, Presenter::SlotView& reels);

    Routine Play(int chances, int tiles, bool inFreeGames) override;
    void Cancel() override;

    float rollLimit = 15;
    /// After the last roll, or a roll without an answer, before the win popup.
    float silentEndDelay = 3;
    float totalCountSeconds = 1.5f;
    float wheelAutoSpin = 5;
    float countSeconds = 1.5f;
    float treasureHuntTakeButtonDelay = 1;
    /// The paws' sweep over the black screen as the board opens and closes, when the screen has no rig, and the
    /// black's fade.
    float loadingSeconds = 2.5f;
    float loadingFadeOut = 0.3f;
    float dieSeconds = 0.6f;
    /// Flight times of the trail and of each coin from the cat to the total.
    float trailMoveDuration = 0.75f;
    float coinMoveDuration = 0.75f;
    /// Repeats of each coin's flight: 0 counts as 1, below 0 without end.
    int coinAnimationLoops = 1;
    /// The coins that fly, built on first use.
    int coinCount = 6;

private:
    /// The board's own ground for each orientation, and what stands beside it in landscape.
    void BuildBackground();
    /// Whether the roll lands on a wheel: first on its tile, or, once boosted, at its end.
    bool IsWheelTile(const BoardRoll& roll, bool intermediate, int at) const;
    Routine AdvanceTotal(double total, bool countUp);
    Routine CoverWithLoadingScreen(std::function<void()> behind);
    Routine RollDie(int face);
    /// The effect of the tile that the roll lands on, first or, with `intermediate` off, at its end.
    void PlayTileEffect(const BoardRoll& roll, bool intermediate);
    void HideTileEffects();
    /// A dash at the cat and the max-bet sound, for a boost that carries it on.
    void TriggerSpeedBoostVisualFeedback();
    /// A burst at the cat, and a trail and the coins flying from there to the total.
    void PlayCoinReachedEffects();
    Vec2 CoinStart() const;
    Vec2 CoinTarget() const;
    /// From the cat to the total, linear.
    Tween FlyToTotal(Node& node, float seconds);
    const std::vector<Ref<Node>>& GetCoinPool();
    /// Whether the wheel gave extra throws.
    Task<bool> SpinWheel(const BoardRoll& roll, int chancesBefore);
    /// The board's win: a count-up that waits for Take without a time limit, then shrinks away.
    Routine ShowTreasureHuntWinPopup();
    /// Either take button: the count stops at the full amount, the win is credited and the spin button is back.
    void Take();
    /// The balance shows the bonus's, once for each win.
    void CreditTreasureHuntWin();
    /// At once, with the win credited if it was not yet.
    void CloseWinPopup();
    void RestoreSpinButtonAfterTreasureHuntPopup();
    void PlaceTakeButtons();

    Slot::Client client;
    Presenter::AudioManager& sound;
    Ref<GameManager> game;
    Ref<Presenter::SlotView> reels;
    Ref<Node> screen, table, title, wheelPanel, wheelSpinner, youWinTreasureHuntPopup;
    /// The ring of tiles and the cat.
    Ref<BoardRing> ring;
    /// Over the board and under its readouts: the coins on their way to the total, their trail and their burst.
    Ref<Node> coinLayer;
    /// The total and the rolls left.
    BoardReadouts readouts{sound};
    Ref<Particles> coinParticleEffect;
    Ref<Trail> coinTrailRenderer;
    std::vector<Ref<Node>> coinPool;
    Ref<AngleWheel> wheel;
    /// The window under the wheel where its prize shows once it has stopped.
    Ref<Node> wheelPrizeBox;
    Ref<Node> loadingScreen;
    Ref<RigGraphic> loadingSkeletal;
    UprightPanel upright;
    bool isRoundActive = false;
    Ref<Label> infoText, wheelText;
    Ref<RigGraphic> die, youWinTreasureHuntSkeletal;
    SpriteDigits winText;
    Ref<Button> rollButton, wheelButton;
    Twin<Button> takeButtons;
    bool rolled = false, wheelPressed = false, collected = false, winCredited = false;
};

} // namespace Platform::Games::SL_ZOWI
