#pragma once

#include "Messages.h"
#include "kit/line_slot/AudioController.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_VUXO {

/// What turns between the slot's two faces, and what comes and goes with them.
struct FaceParts {
    /// The deck behind the reels and the reel area itself, which turn and step back.
    Ref<Node> BG_Transform, Slot_Transform;
    /// The deck's picture, which shows `Normal_Sprite` or `Flip_Sprite`.
    Ref<Image> Slot_Image;
    std::string Normal_Sprite, Flip_Sprite;
    Ref<Node> MainSlot_Object, MainFlipObject;
    /// The bars of the usual controls and of the free spins.
    Ref<Node> ButtonBG_Transform, FlipButtonBG_Transform;
    Ref<Image> NormalBG_Image, TalmorTitle_Image, TalmorFlip_Image;
};

/// The storm face of the free spins: the turn of the whole slot to it and back, the bar that counts the spins left
/// and their total win, the popup of extra spins and the one that ends the run. Delays run in real time.
class SlotFlip : public Component {
public:
    static SlotFlip& Build(Node& game, Node& awards, FaceParts parts, AudioController& audio);
    SlotFlip(Node& game, Node& awards, FaceParts parts, AudioController& audio);

    /// The turn to the storm face with its jingle; `started` follows 2 s later.
    void FlipMySlot(std::function<void()> started);
    /// To the other face.
    void FlipSlot();
    bool IsFlip() const { return isFlip; }

    void FreeSpinProcessStart(int count, double totalBet);
    void UpdateUI(int count, double winning);
    /// For 2 s.
    void ExtraFSPopup(int freespincount);
    /// The end popup for 3 s, then the turn back.
    void FreeSpinProcessStop();

    /// Raised as one of its popups opens.
    Event<> onOpening;

private:
    void BuildBar(Node& bar);
    void BuildPopups(Node& awards);
    /// A quarter turn to the edge, `atEdge`, and the quarter back.
    Tween Turn(Node& node, std::function<void()> atEdge, float before, float after, bool growsEvenly);
    void ShowFace(bool storm);

    FaceParts parts;
    Ref<AudioController> audio;
    Ref<Label> FSTotalBet_text, FSRemaining_text, FSTotalwin_text, FSInfo_text;
    Ref<Node> ExtraFSPanel_Object, ExtraFSPopup_Transform, FSWinPopup_Object;
    Ref<Label> ExtraFS_Text, FSWin_Text;
    /// The pulse of the extra-free-spins card, `ExtraFSPopup_Transform`.
    Ref<Pulse> ExtraFS_Tween;
    std::vector<Tween> turning;
    double freespinWin = 0;
    bool isFlip = false;
};

} // namespace Platform::Games::SL_VUXO
