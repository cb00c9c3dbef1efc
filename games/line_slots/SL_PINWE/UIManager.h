#pragma once

#include "AudioController.h"
#include "SkeletalAnimController.h"
#include "kit/widgets/MuteButtons.h"
#include "kit/widgets/TabPages.h"

namespace Platform::Games::SL_PINWE {

using namespace Kit::LineSlot;

/// The game's own side of the interface, over the template's system popups and win popup: the small-win caption, the
/// bonus start, the free-spin award and the bonus's end, the paytable under five tabs, and the sound switch. Each popup
/// that the round waits for is a routine that ends as the popup goes.
class UIManager : public Component {
public:
    /// `bonusSounds`: the scene's sound object, which the sound switch turns off and on with the controller's.
    static UIManager& Build(const Cabinet& cabinet, Label& WinDescription_text, Node& bonusSounds);
    UIManager(const Cabinet& cabinet, Label& WinDescription_text, Node& bonusSounds);
    /// The template's win popup in the fair's look: the big, great and mega banners over the shade, each playing its
    /// motion once, the amount counting up for 1 s; 3 s after it opens it closes, whichever win popup shows by then,
    /// and a tap hides it at once.
    static WinPopupOptions WinPopups();

    /// Under 5 total bets: a caption for 3 s, which the round does not wait for.
    void NormalWin(double amount);
    /// Big, great (the template's huge) or mega; ends when the popup has gone.
    Routine PopulateWin(WinTier tier, double amount);
    /// The bonus start; ends as it goes, 5 s later.
    Routine BonusWinStartSequence();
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
    /// Over the game, its bonus and the paytable, under the system popups.
    void BuildFeaturePopups();

    Ref<AudioController> audio;
    Ref<Node> bonusSounds;
    Ref<Kit::LineSlot::UIManager> core;
    Ref<Node> game;
    Ref<Label> WinDescription_text;

    Ref<Label> NormalWinText_text;
    Ref<SkeletalAnimController> NormalWin_Anim;
    Timer normalWinHide;

    Ref<WinPopup> BonusPopup_Object, FreeSpinPopup_Object, FeatureEndPopup_Object;
    Ref<Label> FreeSpinCount_text, FeatureEndText_text;
};

} // namespace Platform::Games::SL_PINWE
