#pragma once

#include "AudioController.h"
#include "CanvasScalerSwitcher.h"
#include "kit/line_slot/UIManager.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_QUZA {

/// A sun's value stands on its pale gold heart: a soot outline keeps it readable there.
Label& SunValue(Label& value);

/// One cell of the fire grid: a symbol that turns until a sun locks it with its value or a tier's badge.
class FireResultSlot : public Component {
public:
    static FireResultSlot& Build(Node& parent, std::string name, Vec2 at, Vec2 size);
    FireResultSlot(Image& ShowImage, Label& NumText, Image& JackpotImage, Node& Filter);

    /// Locks the sun: enlarged, burning, with its value or, with a badge, the badge alone.
    void isSlotFixed(bool fixed, double value, const std::string& jackpotSprite, float jackpotScale);
    void Release();
    void InitializeTweening();
    void StopTweening();
    void ApplyFilter(bool shown) { Filter->SetActive(shown); }

    bool isFixed = false;
    double value = 0;
    Ref<Image> ShowImage, JackpotImage;
    Ref<Label> NumText;
    Ref<Node> Filter;

    static constexpr float FixedSymbolScale = 1.8f;

private:
    /// The value stands a little below the middle of its sun's disc.
    void Start() override;

    Tween turning;
    bool showsSun = false;
};

/// What the Ember Chain asks of the slot.
struct EmberHost {
    /// Asks for one respin, and puts its answer's features, read and checked, in the given place.
    std::function<Routine(ResultFeatures&)> Respin;
    /// The jackpot tier of a value, or -1.
    std::function<int(double)> JackpotTier;
    std::function<bool()> IsTurboOn, IsAutoSpin;
    /// The win text, which the collected values count on.
    std::function<void(double)> ShowWin;
    /// The server's balance, once every value has been collected.
    std::function<void()> ShowBalance;
    /// The screen change under the sliding flame: the change runs at its midpoint.
    std::function<Routine(std::function<void()>)> Slide;
    Ref<Node> NormalSlot, Title;
};

/// The Ember Chain: an 8 x 5 fire grid whose bottom rows are unlocked, the rest behind banners that tell how many more
/// suns open each. Every respin turns the cells that are not locked; the server names each sun that locks, the rows
/// open and the respins left. When none are left, every value flies to the win.
class BonusController : public Component {
public:
    static BonusController& Build(Node& features, UIManager& ui, AudioController& audio, EmberHost host);
    BonusController(Node& features, UIManager& ui, AudioController& audio, EmberHost host);

    void SetTriggers(std::vector<BonusTrigger> triggers) { bonusTrigger = std::move(triggers); }
    /// The start page, then the feature from the trigger's suns to the last value collected.
    Routine Play(const Bonus& trigger);
    /// The grid, its counter, where its values land and its start page in the portrait layout.
    void PlaceIn(CanvasScalerSwitcher& layouts);
    /// After an answer that could not be used: back to the reels, with what was collected.
    Routine Abandon();

    double WinAmount = 0;
    static constexpr float autoStartSeconds = 1.5f, bannerSeconds = 1, endSeconds = 2, cellGap = 0.05f;

private:
    void changeSlide(bool isBonusTile);
    void Blaze(Node& over);
    /// Starts the slide; the screen changes at its midpoint.
    void BeginSlide(bool isBonusTile);
    /// Ends once the last slide has changed the screen, at once when none is under way.
    Routine UntilSlid();
    void ShowTitle(bool shown);
    void SetinitialReel(const Bonus& trigger);
    /// The unlocked rows for so many suns.
    int CheckNoOfRow(int suns) const;
    Routine ChangeBannnerText(int scatterCount, int suns);
    Routine BonusTweenRoutine();
    Routine StopTweening(int rows);
    Routine MovableSunAnim();
    void Lock(FireResultSlot& cell, double value, bool fixed = true);
    /// The start page and its way out.
    void ShowStartupPage(bool shown);

    Ref<UIManager> ui;
    Ref<AudioController> audio;
    EmberHost host;
    std::vector<BonusTrigger> bonusTrigger;
    Bonus latest;
    std::vector<std::vector<Ref<FireResultSlot>>> fireslot;
    std::vector<Ref<Node>> Rowbanner;
    std::vector<Ref<Label>> Rowbannertext;
    Ref<Node> BonusPopup, EmberChainFeatureStartupPage, StartupExit, BonusSlot, Grid, BonusCountUI, MovableSun,
        SunHitposition;
    Ref<Button> EmberChainFeatureStartButton;
    Ref<Label> RemainingSlotTxt, MovableSunText, StartupCount;
    bool started = false;
    bool slid = false;
    RoutineHandle sliding;
    /// Hides the title while the start page is open.
    Timer titleTimer;
};

} // namespace Platform::Games::SL_QUZA
