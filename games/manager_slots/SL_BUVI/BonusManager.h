#pragma once

#include "Character.h"
#include "kit/slot_manager/Client.h"
#include "kit/widgets/FramePictures.h"

namespace Platform::Games::SL_BUVI {

/// The board bonus: a token walks round a ring of cells as two dice roll, each roll one press. The whole outcome comes
/// in the result that triggers it; a press only lets the next roll be shown.
class BonusManager : public Component {
public:
    /// The board is built in `layer`, the clouds that cover the way in and out in `clouds`.
    BonusManager(const Managed::Client& client, TycoonCharacter& character, Node& layer, Node& clouds);

    /// From the first clouds to the win popup, which the player closes.
    Routine PlayBonusRound(CheckersBonus bonus, int startingRollsCount);
    /// Lets the next roll play, when the round waits for one.
    void RequestRoll();
    bool IsBonusRoundActive() const { return isBonusRoundActive; }

    float hopDuration = 0.15f;
    float hopJumpPower = 40;
    float postBonusPause = 2;
    Vec2 squishAscendScale{0.9f, 1.15f};
    Vec2 squishDescendScale{1.1f, 0.9f};
    Vec2 squishLandScale{1.25f, 0.75f};
    float squishAscendFraction = 0.4f;
    float squishDescendFraction = 0.35f;
    float squishReboundDuration = 0.12f;
    float shadowMinScale = 0.7f;
    float ringPulseMaxScale = 1.3f;
    float ringPulseDuration = 0.8f;
    float laserTravelDuration = 0.4f;
    float laserCurveAmount = 0.15f;
    float laserArrivalWaitDuration = 0.7f;

private:
    struct Twin {
        Ref<Label> landscape, portrait;
        void SetText(const std::string& text) const;
    };

    void BuildPanel(Node& layer, Node& clouds);
    void BuildBoard(Node& board);
    void BuildDice(Node& board);
    void HandleOrientationChange();

    Routine PlayCloudTransition(bool fullScreen, bool mirrored);
    void PopulateBoard(const std::vector<Board>& cells);
    void PlaceToken(int anchor);
    void SetRollButtonsInteractable(bool interactable);
    void StartRingPulse();
    void StopRingPulse();
    void ShowRollsRemaining();
    void ShowTotal(double total);
    Routine AnimateRoll(const Roll& roll);
    Routine RollDice(const Roll& roll);
    Routine Hop(Node& target);
    void ApplyReward(const Roll& roll);
    Routine PlayLandingShine();
    Routine PlayWinLaser(double total);

    Managed::Client client;
    Ref<TycoonCharacter> character;
    Ref<Node> BonusPanel, LandscapeBackground, PortraitBackground, boardGame, EndBoardLogo;
    Ref<Node> CharacterParent, Character, CharacterBottomShadow, WinLaser, PressToStart;
    Ref<Node> laserEndPointLandscape, laserEndPointPortrait;
    Ref<Node> Dice1, Dice2, Dice1Jump, Dice2Jump, RingDice1, RingDice2;
    Ref<ImageAnimation> Dice1Animation, Dice2Animation, Dice1JumpAnimation, Dice2JumpAnimation;
    Ref<ImageAnimation> cloudAnimationPlayer, LandingShineAnimation, winTextPanel;
    Ref<Button> RollButton;
    std::vector<Ref<Node>> boardPositions;
    std::vector<Ref<Node>> _spawnedDecorations;
    Twin TotalWinText, RemainingRollsText;
    std::vector<Tween> _ringPulseSequence;

    Vec2 LandscapeBoardPosition{0, 30};
    Vec2 PortraitBoardPosition{0, 60};
    float LandscapeBoardScale = 1;
    float PortraitBoardScale = 0.74f;

    int boardLength = 0;
    int _currentPosition = 0;
    int _rollsRemaining = 0;
    double _bonusTotalWin = 0;
    int _dice1CurrentFace = 1;
    int _dice2CurrentFace = 1;
    bool isBonusRoundActive = false;
    bool _isRolling = false;
    bool _rollRequested = false;
    bool isWinTaken = false;
};

} // namespace Platform::Games::SL_BUVI
