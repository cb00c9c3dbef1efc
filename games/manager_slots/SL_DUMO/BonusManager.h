#pragma once

#include "SlotManager.h"

namespace Platform::Games::SL_DUMO {

/// The link bonus: a grid of its own where the trigger's links and coins stay locked, the player starts each respin,
/// only the free cells spin, one by one they land, and whatever lands locks. It ends when the server reports a win
/// (or leaves no respin and no win): jackpots, the collection, the end film and the feature win.
class BonusManager : public Component {
public:
    struct Grid {
        Ref<CanvasGroup> NormalSlot_CG, BonusSlot_CG;
        /// By column, each cell's moving transform from the top; its symbol view is the cell's third child.
        std::vector<std::vector<Ref<Node>>> Slot;
    };
    BonusManager(Grid grid, SlotManager& slotManager, Session& session, UIManager& ui, GameAudio& audio);
    void Connect(AnimationManager& animations, JackpotManager& jackpots, DialoguePopupManager& dialogues);

    Routine StartBonus(int count, bool isFromNormalSpin);
    void StartBonusSlot();
    void StopAllGameplay();
    Routine TransitionFromBonusToNormalSlot();
    SlotSymbolView* ViewAt(int row, int col) const;
    int RowCount() const;

    bool IsSpinning = false;
    /// The grid takes respins: from the end of its entrance until the bonus ends.
    bool IsReady = false;
    /// Anything of the bonus under way, its entrance and its end included.
    bool IsBusy() const { return IsSpinning || BonusRoutine.IsRunning() || entering.IsRunning() || ending.IsRunning(); }
    bool StopSpinToggle = false;
    std::vector<CoinPosition> allcoinPositions;
    const Grid grid;

private:
    void Start() override;
    void StartBonusGame(int count);
    Routine PlayTransitionAnimations();
    void OnInitialTransitionComplete();
    Routine ConvertInitialLinksToCoins();
    Routine BonusTweenRoutine();
    Routine EndOfBonus();
    Routine EndBonus();
    void PopulateSymbols();
    std::vector<std::vector<int>> GenerateFreezedLocations() const;
    void GenerateFreezeMatrix(const std::vector<std::vector<int>>& loc);
    bool IsLocked(int row, int col) const;
    void ResetStaticSymbol();
    void ResetMatrix();
    void InitializeSingleSlotTweening(Node& cell);
    Routine StopSingleSlotTweening(Node& cell, int index, bool quickStop);
    void KillAllTweens();
    void SetCoinFace(SlotSymbolView& view, const CoinPosition& coin);
    std::vector<CoinPosition> InitialCoins() const;
    void Remember(const CoinPosition& coin);
    const Sprite& BlankSprite() const;

    Ref<SlotManager> slotManager;
    Ref<Session> SocketManager;
    Ref<UIManager> uiManager;
    Ref<GameAudio> audio;
    Ref<AnimationManager> animationManager;
    Ref<JackpotManager> jackpotManager;
    Ref<DialoguePopupManager> dialogues;
    std::vector<std::vector<int>> freezedLocations;
    std::vector<std::vector<int>> Locations;
    std::map<Node*, Tween> activeTweens;
    std::vector<Sprite> index9Sprites;
    RoutineHandle BonusRoutine, entering, ending;
    Timer delayedButtons;
};

} // namespace Platform::Games::SL_DUMO
