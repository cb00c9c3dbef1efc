#pragma once

#include "Messages.h"
#include "kit/line_slot/UIManager.h"
#include "kit/widgets/Pulse.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_ROMIX {

/// The lamps that a ball passes, in order.
struct BallRoute {
    std::vector<Ref<Image>> circles;
};

/// A target on the board. Which prize it carries is drawn anew at each bonus.
struct Ufo {
    Ref<Node> node;
    Ref<Image> image;
    Ref<CanvasGroup> group;
    Ref<Label> prizeAmount;
    Ref<Node> plusShotLabel;
    std::vector<BallRoute> routes;
    bool isSpecial = false;
    /// -1: no prize.
    int prizeIndex = -1;
};

/// A place in the chute, index 0 at the bottom.
struct Marble {
    Ref<Image> image;
    Ref<CanvasGroup> group;
    Ref<Label> prizeAmount;
    /// The lamp on the chute's rail beside the marble, which lights with it.
    Ref<Image> boardImage;
    std::string boardLitSprite = "rail-lit", boardUnlitSprite = "rail-dark";
};

struct BonusStart {
    int shots = 0;
    int betIndex = 0;
    double lineBet = 0;
    double totalBet = 0;
};

/// The pinball bonus: the board scrolls in over the reels, waits for the player's press, plays its intro, and fires one
/// "BONUS" request a shot until the server says that it is over. The server decides every target and the total; the
/// board only draws which UFO carries which prize, and the ball's route.
class PinballBoard : public Component {
public:
    /// `gameContent` scrolls away under the board; `baseGameUI`, the base game's controls, fades out before and back
    /// after.
    static PinballBoard& Build(Node& features, Node& gameContent, Node& baseGameUI, Session& session, GameAudio& audio,
                               UIManager& ui);
    PinballBoard(Session& session, GameAudio& audio, UIManager& ui);

    /// Ends once the board has gone; `TotalBonusWin` then gives the bonus's total.
    Routine Play(BonusStart start, PinballConfig config);
    double TotalBonusWin() const { return _totalBonusWin; }

private:
    void BuildBoard(Node& board);
    void BuildOverlay(Node& holder);
    void RandomizeUfoAssignments();
    void RefreshPrizeLabels();
    void ClearAllLights();
    void SetAllUfos(bool lit);
    void ShowLabels();
    void OnShootPressed();
    Routine TransitionToBonus();
    Routine TransitionFromBonus();
    Routine ShowBonusOverlayAndWait(bool total, float autoDismissHold);
    Routine UfoChaseRoutine();
    Routine LightOuterPath(bool forward);
    Routine ShootRoutine();
    Routine AnimateShot(const ShotPayload& shot);
    Routine LightSequence(const BallRoute* route);
    void MoveLightTo(Image& circle);
    void ClearLight();
    Routine FlashPrize(CanvasGroup* group);
    Routine EndBonus();
    void SetOuterLight(int index, bool lit);
    void LightMarble(Marble& marble, bool lit);
    void BuildDecorations(Node& back, Node& front);
    /// Both groups at once; ends with the first's fade.
    Tween FadeDecorations(float to);

    Ref<Session> session;
    Ref<GameAudio> audio;
    Ref<UIManager> ui;
    Ref<Node> gameContent, baseGameUI, pinballSpecialUI, bonusStartGroup, bonusTriggeredText, bonusWinTotal;
    /// The planets behind the table and the neon rim over it, which come up once the board is in.
    Ref<CanvasGroup> bonusDecorations, bonusFrontDecorations;
    Ref<Button> bonusStartButton, shootButton;
    Ref<Label> shotsAmount, bonusWinAmount, totalBetAmount;
    SpriteDigits bonusWinTotalAmount;
    std::vector<Ufo> ufos;
    std::vector<Marble> marbles;
    std::vector<Ref<Image>> outerPath;
    std::vector<BallRoute> marbleApproachRoutes;
    std::vector<Ref<Image>> bouncePegCircles;
    std::vector<std::vector<int>> ufoChaseSteps;
    Ref<Image> _litCircle;

    PinballConfig config;
    BonusStart bonus;
    int _shotsRemaining = 0;
    double _totalBonusWin = 0;
    bool _featureActive = false;
    bool _shotInFlight = false;
    bool _startPressed = false;
    bool ended = false;
    /// The start button's, which asks for the press that starts the bonus.
    Ref<Pulse> startPulse;
};

} // namespace Platform::Games::SL_ROMIX
