#pragma once

// What tells the player how the round stands.

#include "kit/andar_bahar/Look.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::AndarBahar {

/// The badge with the phase and its countdown.
class RoundInfo : public Component {
public:
    explicit RoundInfo(Node& badge);

    void ShowRoundStart();
    void ShowBetting(int secondsLeft, bool popsCount);
    void ShowLocked();
    void ShowNextRound(int secondsLeft);
    /// The sweep empties the caption as it lies on the board; the count stays.
    void ClearCaption() { RoundInfo_Text->SetText(""); }
    /// The dealer's place at the table: losing chips fly to the caption and winnings start from it.
    Node& Caption() const { return RoundInfo_Text->GetNode(); }

private:
    enum class Badge { Betting, Locked, LastSeconds, NextRound };

    /// Pops when it is another than the one shown.
    void RoundInfoAnim(Badge badge);
    void SetTexts(std::string_view caption, std::string_view count);

    Ref<Image> RoundInfoImage, lock;
    Ref<Label> RoundInfo_Text, pulseText;
    std::vector<Sprite> roundInfoSprites;
    std::optional<Badge> currentRoundInfoIndex;
};

/// The banner that sweeps over the board at a new round, in 3.71 s.
class NewRoundBanner : public Component {
public:
    explicit NewRoundBanner(Node& frame);

    /// `clearTable` runs while the banner lies on the board.
    void PlayResetAnimation(std::function<void()> clearTable);
    void Stop();

private:
    Ref<Node> AndarbaharBetReset, SparkAnim;
    Ref<ImageAnimation> NewRoundAnim;
    Tween sweep;
};

/// The hand that the first three cards make.
class FirstThreeDisplay : public Component {
public:
    explicit FirstThreeDisplay(Node& display);

    /// 9 is a straight flush, 6 a flush, and anything else a straight.
    void PlayFlushAnim(int type, const std::array<Sprite, 3>& faces);
    void Hide() { Show(*this, false); }

private:
    Ref<ImageAnimation> FlushImageAnim, DropImageAnim;
    std::vector<Ref<Image>> cards;
};

/// A message that crosses the table and rests in its middle.
class MessagePopup : public Component {
public:
    explicit MessagePopup(Node& popup);

    /// Starts again when one is on its way.
    void PlayPopup(std::string_view popupText);

private:
    Ref<Label> BlockerText;
    Tween flight;
};

} // namespace Kit::AndarBahar
