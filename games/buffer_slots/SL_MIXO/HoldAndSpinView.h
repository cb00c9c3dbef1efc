#pragma once

#include "MixoReels.h"
#include "kit/buffer_reels/BigWinPopup.h"
#include "kit/free_games/PlatePlace.h"
#include "kit/slot_client/Client.h"

namespace Platform::Games::SL_MIXO {

/// One cell of the hold-and-spin: a short strip that scrolls inside the cell until it lands, or stays frozen under an
/// orb that it holds.
class HoldAndSpinCell : public Component {
public:
    static constexpr int stripLength = 6;

    HoldAndSpinCell(Node& cell, Vec2 size, float cellHeight);

    void StartSpin();
    /// The first picture drops in from one cell above.
    void Stop();
    void Freeze();
    void ResetCell();
    bool IsLocked() const { return isLocked; }
    Image& RestingImage() const { return *stripSymbols.front(); }
    const std::vector<Ref<Image>>& StripImages() const { return stripSymbols; }

    static constexpr float stripUnitsPerPicture = 200;
    static constexpr float scrollSpeed = 6000;
    static constexpr float landDuration = 0.15f;

private:
    Ref<Node> spinStrip;
    std::vector<Ref<Image>> stripSymbols;
    float cellHeight;
    Tween spinTween;
    bool isLocked = false;
};

/// Carries a prize from an orb to the box that collects them, its head along a bend and a fading trail behind it. It
/// reports when the head arrives, and again when the trail has faded, so that the next flight starts on a clear screen.
class DragonFlyer : public Component {
public:
    explicit DragonFlyer(Node& layer);

    /// The rectangle of the board, in the world: its centre decides which way a flight swings, and no bend rises
    /// above `controlCeiling` of its height.
    void SetFlightBounds(Rect worldBounds);
    /// Any flight under way ends first, without its calls.
    void Fly(Vec2 start, Vec2 end, float duration, std::function<void()> onArrive, std::function<void()> onReady);
    /// Ends a flight and the wait for its trail without their calls, and hides the head and the trail.
    void CancelFlight();

    /// The two bends of a flight, from its start and its end, in units of the flight's length.
    Vec2 startOffset{1.8f, -0.3f};
    Vec2 endOffset{-1.2f, -1.2f};
    /// Flights from different orbs bend by a factor this far around 1.
    float bendVariance = 0.1f;
    float controlCeiling = 0.9f;
    /// How long the trail takes to fade once the head has arrived.
    float trailTime = 0.3f;

protected:
    void OnDisable() override { CancelFlight(); }

private:
    void BuildCurve(Vec2 start, Vec2 end);
    Vec2 Point(float t) const;
    Vec2 Tangent(float t) const;
    void FaceAlong(Vec2 direction);
    void MoveTo(Vec2 world);
    Routine WaitForRibbon(std::function<void()> onReady);

    Ref<Node> head;
    std::vector<Ref<Node>> trail;
    std::vector<Vec2> trailPoints;
    Tween flightTween;
    RoutineHandle ribbonRoutine;
    Rect flightBounds;
    bool hasFlightBounds = false;
    Vec2 from, c1, c2, to;
};

/// The hold-and-spin over the reels: the board darkens, single-cell reels replace the strips, orbs that land are held
/// and counted, and at the end a dragon carries each prize into a box, the round win counts up in another, and a
/// blackout hides the return to the base board with the trigger's orbs. The player starts it and takes it with the
/// button in the spin button's place. It plays "hold-trigger", "hold-orb", "dragon" and "winner".
class HoldAndSpinView : public Component {
public:
    HoldAndSpinView(const Slot::Client& client, MixoReels& reels);

    /// Until the start press.
    Routine BeginTrigger(std::map<int, double> orbPrizes);
    void StartRound(int spinsRemaining);
    void StartCellSpin();
    /// Lands the cells that are not held, column by column.
    Routine RunSpin(Matrix resultMatrix, std::map<int, double> orbPrizes, int spinsRemaining);
    /// Until the take press; the base board is back by then.
    Routine PlayOutro(double roundWin, std::map<int, double> orbPrizes, Matrix baseMatrix);
    /// From the lower left of the first cell's orb to the upper right of the last one's.
    std::optional<Rect> BuildOrbGridBounds() const;
    void ResetToDefault();

    bool IsAwaitingPress() const { return start.IsAwaiting() || take.IsAwaiting(); }
    bool IsActive() const { return cellLayer->IsActiveSelf(); }
    int HeldCount() const { return int(heldCells.size()); }

    float triggerOrbHold = 1;
    float promptPulseAlpha = 0.25f;
    float promptPulseDuration = 0.7f;
    float cellStopStagger = 0.08f;
    float blackoutFadeDuration = 1.2f;
    float payoutHoldBeforeCountUp = 0.4f;
    float payoutCountUpDuration = 2.5f;
    float overlayFadeDuration = 0.5f;
    float dragonFlightDuration = 0.8f;
    /// The flare around the round win and the amount swing against each other, each way in this time.
    float redPulseDuration = 0.6f;
    /// The amount dims no further than this while the flare is at its brightest, so that it always reads.
    float redWinMinAlpha = 0.7f;
    /// A change of the held-orb count swells a copy of it, which fades as it grows.
    float orbCountGhostDuration = 0.45f;
    float orbCountGhostScale = 2;
    /// The reel frame is dulled while the feature runs, and the game's backdrop gives way to the feature's.
    Color featureSlotShedColour{0.55f, 0.55f, 0.6f, 1};
    std::string featureBackgroundSprite = "hold-backdrop";

private:
    void PrepareCellLayer();
    void ApplyBoardDressing();
    void RestoreBoardDressing();
    void UpdateCounters(int spinsRemaining);
    void PlayOrbCountGhost(int count);
    void ResetOrbCountGhost();
    void StartRedPulse();
    void StopRedPulse();
    /// The box's pulse frames play once, and a ring bursts behind its amount.
    void PulseWinnerBlue();
    void StopBlueAnimations();
    /// The winner picture stands still on its first frame while the blue box collects, and plays with the red one.
    void ShowWinnerGraphic(bool playing);
    void HideWinnerGraphic();
    void SetTopAlpha(float alpha);
    void ShowWinnerBlue(double amount);
    /// The dragon carries each held orb's prize, in cell order, into the blue box.
    Routine WalkRoutine(double roundWin, std::map<int, double> orbPrizes);
    void ShowWinnerRed();
    void StartRedEffectAnimations();
    Routine RaiseBlackout();
    /// Behind the blackout: the reels in their own dress, with the trigger's orbs.
    void RestoreBoardForBaseGame(const Matrix& baseMatrix);
    Routine LowerBlackout();
    void StopPayoutAnimations();
    HoldAndSpinCell* GetCell(int position) const;

    Slot::Client client;
    SpinPlacePress start, take;
    Ref<MixoReels> reels;
    Ref<Node> cellLayer, prompt, counterPanel, winnerPanel, blueBox, redBox, winnerRedEffectsGroup, winnerRedWinGroup,
        darkOverlayGroup;
    std::vector<Ref<ImageAnimation>> redEffectAnims;
    Ref<ImageAnimation> winnerBlueBurstAnim, winnerBlueAnim, winnerGraphicAnim;
    RoutineHandle blueAnimationsRun;
    Ref<Node> winnerGraphic;
    /// The top of the interface, which the feature fades away: the jackpots of each layout.
    std::vector<Ref<Node>> topGroup;
    double walkTotal = 0;
    bool flightReady = false;
    std::vector<Ref<HoldAndSpinCell>> cells;
    SpriteDigits orbCountText, orbCountGhost, spinsRemainingCount;
    Ref<Label> winnerBlueText, winnerRedText;
    Ref<DragonFlyer> dragon;
    std::set<int> heldCells;
    std::map<int, double> triggerOrbPrizes;
    Tween pulse, count, ghost, redPulse;
    int lastOrbCountShown = 0;
    Ref<Image> slotShedImage, backgroundImage;
    Color slotShedOriginalColour;
    std::string backgroundOriginalSprite;
    bool dressingCaptured = false;
};

} // namespace Platform::Games::SL_MIXO
