#pragma once

#include "kit/orientation/Orientation.h"
#include "kit/popups/UnreadRound.h"
#include "kit/row_slot/AudioController.h"
#include "kit/row_slot/SpriteNumberText.h"
#include "kit/session/Session.h"
#include "kit/slot_controller/Hud.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::Row {

/// How far above the reels the bonus board waits in the frame: far enough that no window, landscape or turned, down to
/// a square, shows it before the frame moves down to bring it in.
inline constexpr float bonusBoardRise = 1320;

using Controller::Hud;

/// The template's link: every socket error loses it, a minute of real time in the background closes it and leaves the
/// game deaf, and the blocker goes whenever the disconnection popup comes, also after a refused first connect.
SessionOptions StandardSession();

/// One bonus position: its highlight, the face that shows its prize, and a number for a prize written on it.
struct BonusTile {
    Ref<Node> node, Highlight, SemiHighlight;
    Ref<Image> BonusResult;
    Ref<SpriteNumberText> textField;
};

/// A win popup of one tier: its node, its heading and its amount.
struct WinPopup {
    /// The amount stands on a plate, which zooms with it.
    Ref<Node> node;
    Ref<SpriteNumberText> amount;
};

struct CabinetOptions {
    SessionOptions session = StandardSession();
    OrientationOptions orientation = {.ignoresEmptyText = true};
    AudioOptions audio = {};
    /// Seconds of a popup's count from zero.
    double countUpSeconds = 0.5;
    int bonusTileCount = 5;
    /// The bonus heading at rest, and the names of the three jackpots beside the offer.
    std::string title = "";
    std::array<std::string, 3> jackpotNames = {"MAJOR", "MINI", "MINOR"};
    /// Pages of the rules, each a title and marked-up text.
    std::vector<std::pair<std::string, std::string>> rules = {};
    /// The headings of the win popups, sprites of the bundle, by tier (simple, big, super, bonus, mini jackpot).
    std::array<std::string, 5> winHeadings = {"heading/win", "heading/big-win", "heading/super-win",
                                              "heading/bonus-win", "heading/mini-jackpot"};
};

/// The scene of a game on this template: what the session, the slot controller and the interface manager share.
/// Everything is built before anything wakes; the game adds its reels to `machine` and its pieces where it likes.
struct Cabinet {
    Ref<Session> session;
    /// The balance after an answer that could not be read, until the server gives one again.
    Ref<BalanceDoubt> doubt;
    Ref<AudioController> audio;
    Ref<Node> root, stage, scenery, celebrations, panels, popups;
    Ref<Image> backdrop;
    Hud hud;
    Ref<Button> BetMaxbet, Menu_Button, RayCast_Button;
    Ref<Label> Message_Text, BonusCenterText;
    /// The frame that holds the reels, which moves between `Slotposition` and `Bonusposition`.
    Ref<Node> MainSlotParent, reelArea, bonusBoard, bonusBlocker;
    Vec2 Slotposition{0, 20}, Bonusposition{0, 20};
    std::vector<BonusTile> bonusTiles;
    std::vector<Ref<Node>> MajorMini;
    Ref<SpriteNumberText> Major, Minor, Mini;
    Ref<Button> TakeOut, Tryagain;
    Ref<Node> RayCast_Object, AT_Object, AT_Transform, AT_ImageTransform, MenuButton_Object, MenuButtons_Rect;
    std::vector<Ref<Button>> AutoCount_Buttons;
    Ref<Button> Rules_Button, BetSettings_Button, Settings_Button, SoundSettingButton;
    Ref<Node> BetPanel_Object;
    Ref<Slider> Bet_Slider, Denom_Slider;
    Ref<Label> Bet_Text, Denom_Text;
    Ref<Button> Betplus_Button, Betminus_Button, Denomplus_Button, Denomminus_Button;
    Ref<Node> RulesPopup;
    Ref<Button> CloseRules_Button, RightBtn, LeftBtn;
    std::vector<Ref<Node>> Popups, Nav;
    /// Labels of the rules that a pay table's feature symbols describe; unset, none is written.
    Ref<Label> ZeroSpin_Text, RedSpin_Text, ReelActivation_Text;
    Ref<Node> AutoSpinPopup;
    Ref<Button> CloseAutoPopup_Button, AutoSpinPlus_Button, AutoSpinMinus_Button;
    Ref<Slider> AutoSpin_Slider;
    Ref<Label> AutoSpinSetup_Text, AutoCounter_Text;
    Ref<Node> SoundPanel, SoundON, SoundOFF, MusicON, MusicOFF;
    Ref<Button> CloseSoundButton, SoundButton, MusicButton;
    Ref<Node> NiceWinPopup;
    Ref<Button> NiceWinPopupCloseBtn;
    std::array<WinPopup, 5> winPopups;
    Ref<Node> Locked;
    Ref<ImageAnimation> lockedAnimation;
    std::vector<Ref<Image>> lInfo1, RInfo1, lInfo2, RInfo2;
};

/// Builds the link, the sound, the bar, the machine's frame with its bonus board, the three panels, the popups and
/// the information panels. The bundle gives "backdrop", "frame", the sequence "locked", "info/left-1" and the like, and
/// "digits".
Cabinet BuildCabinet(Node& root, const CabinetOptions& options);
/// Into `popups`, after the system popups: the rules, the auto-spin settings, the sound panel and, over them, the win
/// popups. The interface manager builds them.
void BuildPopups(Cabinet& cabinet, const CabinetOptions& options);
void BuildWinPopups(Cabinet& cabinet, const CabinetOptions& options);
/// After a game has hidden some of the menu's buttons: the others, top first, a hundred apart about its middle.
void CloseUpMenu(Cabinet& cabinet);

} // namespace Kit::Row
