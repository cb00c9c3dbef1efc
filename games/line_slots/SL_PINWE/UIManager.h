#pragma once

#include "AudioController.h"
#include "SkeletalAnimController.h"
#include "kit/widgets/MuteButtons.h"
#include "kit/widgets/TabPages.h"

namespace Platform::Games::SL_PINWE {

using namespace Kit::LineSlot;

/// The game's own side of the interface, over the template's system popups: the small-win caption and the three win
/// popups, the bonus start, the free-spin award and the bonus's end, the paytable under five tabs, and the sound
/// switch. Each popup that the round waits for is a routine that ends as the popup goes.
class UIManager : public Component {
public:
    /// `bonusSounds`: the scene's sound object, which the sound switch turns off and on with the controller's.
    static UIManager& Build(const Cabinet& cabinet, Label& WinDescription_text, Node& bonusSounds);
    UIManager(const Cabinet& cabinet, Label& WinDescription_text, Node& bonusSounds);

    /// Under 5 total bets: a caption for 3 s, which the round does not wait for.
    void NormalWin(double amount);
    /// Big (1), great (2) or mega (3); it counts up for 1 s and ends when the popup has gone.
    Routine PopulateWin(int type, double amount);
    /// Also the tap on a win popup, and its timed close.
    void OnClickWinHide();
    void BonusWinStartSequence();
    void BonusWinEndSequence();
    /// Announces a run of that many free spins, and ends when the first is to start.
    Routine FreeSpinProcess(int spins);
    /// The end of the lever bonus with its total, as the server wrote it. Ends when it has been taken, by its button
    /// or after 6 s.
    Routine FeatureEndSeq(std::string amount);
    void FeatureEndTakeSeq();
    /// Deactivates the sounds, or activates them again.
    void ChangeSound(bool on);
    void PopulateSymbolsPayout(const InitData& init, int BetCounter) const;

    Ref<Button> PaytableEntry_Button;
    Ref<Node> Bet_Object;

private:
    void BuildHud();
    void BuildPaytable();
    void BuildWinPopups();
    void BuildFeaturePopups();
    Node& AddPopup(std::string name);
    SkeletalAnimController& AddBanner(Node& popup, std::string name, std::string sprite, Vec2 at, Vec2 size);

    Ref<AudioController> audio;
    Ref<Node> bonusSounds;
    Ref<Kit::LineSlot::UIManager> core;
    Ref<Node> game;
    Ref<Label> WinDescription_text;
    Ref<Node> MainPopup_Object;

    Ref<Label> NormalWinText_text;
    Ref<SkeletalAnimController> NormalWin_Anim;
    Timer normalWinHide;

    Ref<Node> WinPopup_Object, BigWinPopup_Object, GreatWinPopup_Object, MegaWinPopup_Object;
    Ref<SkeletalAnimController> BigWin_Anim, GreatWin_Anim, MegaWin_Anim;
    Ref<Label> WinText_text;
    Tween winCount;

    Ref<Node> BonusPopup_Object;
    Ref<SkeletalAnimController> BonusWin_Anim;
    Ref<Node> FreeSpinPopup_Object;
    Ref<SkeletalAnimController> FreeSpinPopup_Animation;
    Ref<Label> FreeSpinCount_text;
    Ref<Node> FeatureEndPopup_Object;
    Ref<SkeletalAnimController> FeatureEnd_Anim;
    Ref<Label> FeatureEndText_text;
    bool isEndGame = true;
};

} // namespace Platform::Games::SL_PINWE
