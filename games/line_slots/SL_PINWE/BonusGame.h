#pragma once

#include "Messages.h"
#include "SkeletalAnimController.h"
#include "UIManager.h"
#include "kit/line_slot/SelectorRing.h"

namespace Platform::Games::SL_PINWE {

/// An item of the lever's ring: the prize it stands for, and its light.
using OuterReelItem = RingItem;

/// The lever bonus. Each pull sends a spin; a light runs round the ring of prizes while the answer is awaited, then
/// steps on each 0.5 s to the item that the server names. The server keeps the count of pulls, the total and the
/// balance; the bonus shows them.
class BonusGame : public Component {
public:
    struct Links {
        /// The bet index that each pull sends.
        std::function<int()> BetCounter;
        /// The balance, in the template's money format, as the bonus closes.
        std::function<void(double)> ShowBalance;
        SentDetaKeys keys;
    };

    static BonusGame& Build(const Cabinet& cabinet, UIManager& ui, Links links);
    BonusGame(const Cabinet& cabinet, UIManager& ui, Links links);

    /// The prizes for the bet, in ascending order of their items.
    void InitPaytable(const std::vector<Paytable>& paytable, double bet);
    /// Ends when the bonus has closed: after the last pull's popup, or at an answer that cannot be used.
    Routine StartBonus(int pulls);

    int spinCount = 0;

private:
    void BuildScreen();
    void BuildRing(Node& parent);
    void LeverHit();
    Routine GameProcedure();
    /// Sends the pull and keeps its answer; ends when it has come.
    Routine Pull();
    /// The pull's answer has come, or could not be used: its routine has ended.
    bool isResultdone() const { return !pull; }
    void SetLeverReady(bool ready);
    /// The light one item on, with its tick.
    void StepForward();
    void EndBonus();

    Ref<Session> socketManager;
    Ref<AudioController> audioManager;
    Ref<UIManager> uIManager;
    Ref<Kit::LineSlot::UIManager> core;
    Ref<Node> features;
    Links links;

    Ref<Node> BonusGame_Screen;
    Ref<Label> Totalscore_text, times_text;
    /// Clockwise from the top; each item's id is its prize.
    SelectorRing SelectorItems;
    std::vector<Ref<Label>> PaytableTexts;
    std::vector<Ref<Image>> PaytableIcons;
    Ref<Button> Lever_Button;
    Ref<SkeletalAnimController> Lever_Anim;
    Ref<Node> leverHint;

    /// The last pull's answer, once it has come.
    std::optional<LeverResult> BonusData;
    bool isOver = true;
    RoutineHandle pull, procedure;
};

} // namespace Platform::Games::SL_PINWE
