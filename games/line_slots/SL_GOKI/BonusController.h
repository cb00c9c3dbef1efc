#pragma once

#include "Messages.h"
#include "kit/line_slot/AudioController.h"
#include "kit/line_slot/UIManager.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_GOKI {

/// The temple's two features. The free spins open on a board of six coloured dragons, each with its spins and wild
/// multipliers, and a seventh that draws one of them; the pick goes to the server unanswered and the run starts after
/// the dragon's flight. The coin game turns one of twelve coins for each of five chances, each the coin and face that
/// the server names, until the server says it is over.
class BonusController : public Component {
public:
    static BonusController& Build(Node& features, UIManager& ui, AudioController& audio, Session& session);
    BonusController(Node& features, UIManager& ui, AudioController& audio, Session& session);

    /// The option texts of the first init.
    void SetWildFreeSpinData(const std::vector<FreespinOption>& options);
    /// The board, until the pick and the dragon's flight are over; then `FreeSpinCounts` holds the run's spins.
    Routine StartFreeSpin();
    /// The run's total, when it won anything, or the coin game's prize; then the base look and music come back.
    Routine BonusGameEndRoutine(bool IsfreeSpin, double WinAmount);
    /// Ends when the board has closed; `prize` is what the game won.
    Routine PlayCoinGame();

    int FreeSpinCounts = 0;
    double FreeSpinTotalWin = 0;
    double prize = 0;
    /// The option picked for this run, for the wild's looks.
    int selectedOption = standardWild;
    /// Before the pick shows.
    std::function<void()> StopGameAnimation = [] {};

    static constexpr int chances = 5, coinRows = 3, coinColumns = 4;
    static constexpr float flightSeconds = 2.8f, afterFlightSeconds = 1, mysterySeconds = 1.5f;

private:
    void SelectWildOnFreeSpins(int index);
    Routine OnMystryWildClicked();
    void SetMiniGameButtonsInteractable(bool interactable);
    void ResetMiniGamesbtns();
    void ShowChances();
    Routine PickCoin(int row, int column);
    void SetLook(bool freeSpins);

    Ref<UIManager> ui;
    Ref<AudioController> audio;
    Ref<Session> session;
    Ref<Node> FreeSpinOpeningUI, BigBullAnimationPanel, MiniBonus_Game_Panel, BonusWinPopup_Object, backdrop;
    Ref<Image> Bg_ThemeImage, Reels_BgImage;
    std::vector<Ref<Button>> optionButtons;
    std::vector<Ref<Label>> spinCounts, multipliers;
    Ref<Button> GreenWild_Button;
    Ref<Label> MystryChoice_Text, MysrtryNumber_Text, MysrtryMultiplier_Text;
    Ref<Node> MysrtryNumberAnimation;
    Ref<Label> MiniGame_LeftSpins_Text, BonusWinAmount_Text, BonusWinFreeSpinCoun_Text;
    std::vector<Ref<Button>> MinigameCoinBtns;
    std::vector<Ref<ImageAnimation>> coins;
    std::vector<bool> IsCoinClicked;
    std::vector<FreespinOption> options;
    int MiniGame_LeftSpinsCount = 0;
    bool IsWildSelected = false;
    bool picking = false;
    bool gameOver = false;
    Tween countTween;
};

} // namespace Platform::Games::SL_GOKI
