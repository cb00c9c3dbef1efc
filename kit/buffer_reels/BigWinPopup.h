#pragma once

#include "kit/slot_client/Client.h"
#include "kit/slot_client/WinPopup.h"
#include "kit/widgets/SpriteDigits.h"

namespace Kit {

struct BigWinPopupOptions {
    float countUpDuration = 3.8f;
    /// It closes by itself this long after it opened.
    float autoCloseDelay = 5;
    std::string glyphSheet = "digits";
    std::string take = "TAKE";
    /// The picture over the amount.
    std::string title = "big-win";
    /// A rig with the animations "appear", "loop" and "out" turns the popup into their timeline: "appear" once, with
    /// the amount popping in `amountShowAt` into it, "loop" `loops` times, then "out" as it closes.
    std::string rig = "big-win";
    int loops = 3;
    float amountShowAt = 0.23f;
    float amountPopDuration = 0.6f;
    /// A cue played once in place of the loop "big-win-loop", where the bundle has its clip.
    std::string onceCue = {};
    /// A cue played as the amount starts to count.
    std::string countCue = {};
};

/// The card form of a big win, on the card's node, for a popup of any look: the card swells in while the amount counts
/// up in glyphs, and once it is taken, or after a while, the whole amount shows and the card shrinks away.
class WinCard : public Component {
public:
    explicit WinCard(SpriteDigits amount) : amount(amount) {}

    /// Writes 0 and counts up to `win` over `seconds`; a win of 0 or less is written as it is.
    void StartCountUp(double win, float seconds);
    /// The whole of `win`, the count cut short.
    void ShowWhole(double win);
    /// Counts as `StartCountUp` does, and ends once the count has run its time, a win of 0 or less too: for an
    /// amount that a press may take only once it has counted.
    Routine CountUp(double win, float seconds);
    /// Ends a count where it stands.
    void StopCountUp() { count.Stop(); }
    /// Swells in from nothing while the amount counts up; ends with the whole amount once `taken` says so or
    /// `autoCloseDelay` has passed.
    Routine Open(double win, float countUpDuration, float autoCloseDelay, std::function<bool()> taken);
    /// Shrinks away, and stands at its size again.
    Routine Close();

    SpriteDigits amount;

private:
    WinCount count;
};

/// A big win's celebration: the card swells in while the amount counts up in glyphs, and it closes by itself, or when
/// the player takes the win with the button that stands in the spin button's place meanwhile. It plays "big-win-loop"
/// (or the once cue of its options), the count cue of its options, and at the take "spin-button", the sound of the spin
/// button's actions.
class BigWinPopup : public Slot::WinPopup {
public:
    BigWinPopup(const Slot::Client& client, BigWinPopupOptions options = {});

    Routine ShowBigWin(double win, double ratio) override;
    /// From its opening to the end of its closing.
    bool IsSpecialWinActive() const { return IsShowing(); }
    void Take() { Skip(); }

private:
    Routine Close();
    void PlayCountCue(double win);
    /// The length of an animation of the rig; 0 without one.
    float ClipLength(const std::string& name) const;

    BigWinPopupOptions options;
    Ref<GameAudio> audio;
    Ref<Node> card, shade, plate, title;
    Ref<RigGraphic> skeletal;
    Ref<WinCard> winCard;
    Twin<Button> takeButton;
    Tween timeline;
    double target = 0;
};

/// A button in the place of each spin button, hidden, for a mode in which that button does something else.
Twin<Button> SpinPlaceButtons(const Slot::Client& client, const std::string& name, const std::string& text);

/// A press that a feature waits for on such buttons (its start, the take of its total): they show, usable, while the
/// press is awaited; the press plays its cue, ends the wait and hides them, or leaves them standing, unusable, until
/// `Reset`. A click while nothing waits does nothing.
class SpinPlacePress : public Object {
public:
    SpinPlacePress(const Slot::Client& client, const std::string& name, const std::string& text, std::string cue);
    SpinPlacePress(Twin<Button> buttons, GameAudio& audio, std::string cue);
    SpinPlacePress(const SpinPlacePress&) = delete;
    SpinPlacePress& operator=(const SpinPlacePress&) = delete;

    /// The press is awaited from now on, before the buttons show.
    void Expect() { isAwaiting = true; }
    /// Shows the buttons, usable, and ends with the press.
    Routine Await();
    /// Shows the buttons, unusable, before the press is awaited.
    void ShowUnusable();
    /// What a click does.
    void Press();
    /// Nothing awaited, the buttons hidden.
    void Reset();
    bool IsAwaiting() const { return isAwaiting; }

    /// After the press's cue, before its wait ends.
    Event<> onPressed;
    /// The buttons stand, unusable, after the press; hidden otherwise.
    bool staysOnPress = false;

private:
    Twin<Button> buttons;
    Ref<GameAudio> audio;
    std::string cue;
    bool isAwaiting = false;
};

} // namespace Kit
