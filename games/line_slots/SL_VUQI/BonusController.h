#pragma once

#include "Messages.h"
#include "kit/line_slot/AudioController.h"
#include "kit/widgets/FrameWait.h"

namespace Platform::Games::SL_VUQI {

/// A sequence of the bundle with the frame at which it holds for its message, and the message's box.
struct BonusSequence {
    std::string frames;
    int holdsAt = 0;
    float speed = 8;
    Ref<Node> box;
    Ref<Node> title;
    Ref<Label> text;
};

/// The free spins' opening, a retrigger and the closing: each a sequence over the reels that holds at one frame for a
/// message whose number counts up under a pulsing title. The board over the title shows the spins left and the
/// bonus's total from the opening to the end of the closing, with the bonus music.
class BonusController : public Component {
public:
    static BonusController& Build(Node& features, Node& game, AudioController& audio);
    BonusController(Node& features, Node& game, AudioController& audio);

    /// Ends when the first spin is to start.
    Routine StartBonus(int count);
    /// The server's count takes the place of the spins shown; the message counts what it adds.
    Routine BonusInBonus(int count);
    Routine BonusGameEndRoutine();

    /// The number shown, or 0 with a log line when it is none.
    static double ShownNumber(const Label& text);

    Ref<Label> FSnum_Text, BonusWinningsText;
    /// Whatever the sequences take away from the reels' wins.
    std::function<void()> StopGameAnimation = [] {};

private:
    /// Plays `sequence` to its hold, runs `message` there, and plays on to its last frame.
    Routine Play(const BonusSequence& sequence, std::function<Routine()> message);
    Routine TextAnimation(const BonusSequence& sequence, int goal, double amountGoal, bool spins);

    Ref<AudioController> audio;
    Ref<Node> BonusGame_Panel, sequenceLayer;
    Ref<Image> sequenceImage;
    Ref<ImageAnimation> animation;
    BonusSequence opening, retrigger, closing;
    Tween countTween;
};

} // namespace Platform::Games::SL_VUQI
