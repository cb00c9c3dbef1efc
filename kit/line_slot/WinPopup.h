#pragma once

#include "kit/line_slot/AudioController.h"
#include "kit/popups/WinCelebration.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/WithinWindow.h"

namespace Kit::LineSlot {

enum class WinTier { Big = 1, Huge, Mega, Jackpot, Scatter };

/// The tier that a win reaches, by the multiples of the total bet from which big, huge and mega start.
std::optional<WinTier> TierOf(double win, double totalBet, const std::array<double, 3>& thresholds);

struct WinPopupOptions {
    /// Of the popup's node, for a game with a second one beside it.
    std::string name = "WinPopup";
    /// With one, a close button of that name in the card's corner closes the popup at once, as a tap does.
    std::string exitName = {};
    float countSeconds = 5;
    float closeSeconds = 6;
    bool hasBackdrop = true;
    /// Without a backdrop of its own design, whether the game behind still dims under its card, in the backdrop's
    /// colour, as under the shared backdrop of the other popups.
    bool dimsBehind = false;
    /// The backdrop's colour, the theme's unless set.
    std::optional<Color> backdrop = {};
    /// Of the rays behind the card, over the backdrop; 0 for none.
    float raysSize = 1300;
    /// Whether the close at its time clicks, and whether a tap that closes it does. A popup that was put away before
    /// its time closes at that time in silence.
    bool timedCloseClicks = true;
    bool skipClicks = true;
    /// Whether it clicks as it opens too, once, as a popup that first closes whatever panel was open does.
    bool openingClicks = false;
    /// Whether the paytable and the settings whose place it takes close with their click; otherwise in silence.
    bool putAwayClicks = true;
    /// Its close takes the shared backdrop of the popups still up away, as each of their closes does with
    /// `PlainPopups::closingHidesBackdrop` (a game's `UIManager::AddWinPopup`, and the template's own).
    bool closeHidesBackdrop = false;
    /// Only a tap's close does so; the close at its time leaves the backdrop as it stands.
    bool skipHidesBackdrop = false;
    /// Its close takes the backdrop also from under the disconnection popup and another device's notice, where the
    /// closes of the game's other popups leave it there.
    bool closeHidesBackdropUnderNotices = false;
    /// What rains down behind the amount, none when empty; with `particles`, from `showerAt` in that way instead.
    std::string shower = "fx/coin";
    std::optional<ParticleOptions> particles = {};
    Vec2 showerAt = {0, -60};
    /// The rays behind the card, the accent's unless set; and the amount's plate.
    std::optional<Color> rays = {};
    Color plateFill = Rgb(0, 0.7f);
    std::optional<Color> plateBorder = {};
    /// The amount's plate on the card, and the amount's text on it.
    struct AmountPlate {
        Vec2 at = {0, -175};
        Vec2 size = {720, 160};
        float borderWidth = 5;
        Vec2 textSize = {620, 140};
        float fontSize = 112;
    };
    AmountPlate amountPlate = {};
    /// Of the backdrop that a tap closes the popup on.
    std::string skipName = "Skip";
    /// Logged as a tap closes the popup.
    std::string skipLog = "Skip win called";
    /// Logged line by line at the timed close.
    std::vector<std::string> timedCloseLog = {};
    /// Without it the popup is the tier's picture alone, in the middle, with no amount or plate under it.
    bool showsAmount = true;
    /// The tier's picture on the card, where it is not the usual place and size.
    std::optional<Place> picture = {};
    /// The sequence that plays over a picture, at the rate that it was drawn for, where it is not the picture's own:
    /// {"tier/big", "popup/big"}.
    std::vector<std::pair<std::string, std::string>> frames = {};
    /// Such a sequence plays once and holds its last frame, in place of looping.
    bool framesOnce = false;
    /// The card grows in as the popup opens, over this long.
    bool popsIn = true;
    float popSeconds = 0.3f;
    /// The tier's picture throbs as the popup opens: its scale punched by `scale` and swinging back over `seconds`, at
    /// `vibrato` swings a second.
    struct Punch {
        float scale = 0;
        float seconds = 0;
        int vibrato = 10;
    };
    std::optional<Punch> picturePunch = {};
    /// Without it nothing but its time closes the popup: no tap, no skip.
    bool skips = true;
    /// Of the amount as it counts.
    std::string amountFormat = "F3";
    /// The count's ease, the tweening's default unless set; `Ease::Linear` writes the share of its time gone by.
    std::optional<Ease> countEase = {};
    /// The count starts at "0" and ends on the amount in its plain decimal text, whatever `amountFormat` is.
    bool plainEnds = false;
    /// With these, by tier from big on, the card shows the picture "tier/banner" under a header with the tier's text.
    std::vector<std::string> headers = {};
    /// The amount and the header show this long after the popup, the amount fading in as it starts to count.
    float countDelay = 0;
    /// Of the close, which comes `closeSeconds` after the popup opened.
    TimeBase clock = TimeBase::Real;
    /// A sound of the spin-win source, as "win", played as the popup opens; empty plays none.
    std::string cue = {};
    /// A tap closes the popup at once, but its timed close still comes at its time, and closes a popup opened since.
    bool skipKeepsTimedClose = false;
    /// The card and its rays shrink away (ease InBack) over this long after the timed close, and over
    /// `skipShrinkSeconds` after a tap, before the popup hides; the round goes on meanwhile. With 0 the popup hides at
    /// once.
    float shrinkSeconds = 0, skipShrinkSeconds = 0;
    /// The popup counts as closed, and the round goes on, only once the card has shrunk away and the popup is hidden.
    bool waitsForShrink = false;
    /// A close held back by the disconnection popup (`InterfaceOptions::lostHoldsPopups`), which leaves the popup up
    /// while the round goes on, empties its amount too.
    bool heldCloseEmpties = false;
    /// What the amount is left at once the count has ended, by a tap or by the popup's time; none leaves the figure
    /// the count reached.
    std::optional<std::string> closedAmount = {};
    /// The same for a close at the popup's time alone, where it differs from a tap's.
    std::optional<std::string> timedCloseAmount = {};
};

/// A tier's picture ("tier/big", "tier/huge", "tier/mega", "tier/jackpot", "tier/scatter"; a sequence of that name
/// plays instead) over an amount that counts up. A tap anywhere closes it. `onClosing` comes as its time comes or a tap
/// closes it, before its click, whether it still shows or not.
class WinPopup : public WinCelebration {
public:
    WinPopup(Node& parent, AudioController& audio, const WinPopupOptions& options);

    /// Ends when the popup has closed. A `picture` takes the place of the tier's, for a popup of the game's own that
    /// counts as that tier, such as the total of a free-spin run; such a popup may open without the `cue`.
    Routine PopulateWin(WinTier tier, double amount, std::string picture = {}, bool cued = true);

    /// A tap anywhere: it closes at once.
    void OnClickMegaWinHide();
    const WinPopupOptions& Options() const { return options; }
    /// The popup's node, for a button of the game's own on it.
    Node& Popup() const { return *popup; }
    /// Whether the popups hold now, so that a close, heard as usual, leaves this one up (`UIManager::AddWinPopup`).
    std::function<bool()> closeHeld;

    inline static const std::string BigWin_Sprite = "tier/big", HugeWin_Sprite = "tier/huge",
                                    MegaWin_Sprite = "tier/mega";

private:
    void SetPicture(WinTier tier, std::string_view picture);
    WinPopupOptions options;
    Ref<AudioController> audio;
    Ref<Node> card;
    Ref<Image> Win_Image;
    Ref<Label> Win_Text, HederMiscWin;
    /// Shrinks the card and the rays of a popup that is closing, then hides it.
    Tween ShrinkAway(float seconds);
    /// When the timed close of a popup that a tap closed still comes, with `skipKeepsTimedClose`.
    std::optional<double> pendingClose;
};

/// The template's rays: turning slowly and additive, fading out before the window's edges.
void AddRays(Node& parent, Vec2 at, float size, Color color);

} // namespace Kit::LineSlot
