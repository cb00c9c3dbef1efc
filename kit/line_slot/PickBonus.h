#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/line_slot/Records.h"
#include "kit/popups/UnreadRound.h"
#include "kit/session/Session.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::LineSlot {

/// What lies over the BonusCases while a pick's answer is awaited.
enum class PickWait {
    /// Nothing: the BonusCases stay where taps reach them, and take none until the answer has been shown.
    None,
    /// A clear raycastPanel only.
    Blocker,
    /// A shade over the whole yard, with the picture `PickBonusOptions::cover` in its middle.
    Cover,
};

/// How the picked item moves while its answer is awaited.
enum class PickShake {
    None,
    /// Round its place, 5 units out, 50 radians a second.
    Circle,
    /// Sideways in whole units, 15 at most, 30 swings in each second-long shake, fading within each and repeated.
    Sideways,
};

/// When the answer that ends the bonus is handed to `PickHost::WriteBack`.
enum class PickWriteBack {
    /// As the item that ends it opens.
    AtOver,
    /// As the screen closes.
    AtClose,
};

/// One answer of the server: "payload.payout", "payload.winAmount" and "player.balance".
struct PickAnswer {
    double payout = 0;
    double winAmount = 0;
    double balance = 0;
    /// It holds no prize and ends the bonus.
    bool over = false;
};

/// What the bonus asks of the slot that opens it. Each may be left out.
struct PickHost {
    /// Every answer as it comes, for a slot whose texts follow each one.
    std::function<void(const PickAnswer&)> Answered;
    /// The answer that ends the bonus: its win, and its balance if the game takes it, become the round's.
    std::function<void(const PickAnswer&)> WriteBack;
    /// As the screen closes, however the bonus ended.
    std::function<void()> Closed;
};

/// The panel of the running total under the BonusCases.
struct PickTotalLook {
    /// Unset, it stands 70 above the yard's foot.
    std::optional<Vec2> at = {};
    Vec2 size = {520, 104};
    Vec2 captionAt = {0, 28}, captionSize = {400, 34};
    float captionFont = 26;
    Vec2 amountAt = {0, -18}, amountSize = {460, 60};
    float amountFont = 50;
};

/// The prize text coming in, rather than standing at once: after `delay` of real time it moves from `from` up to its
/// place as it grows from nothing, in `seconds`; the next pick waits for it to start.
struct PickComeIn {
    Vec2 from = {};
    float delay = 0.2f;
    float seconds = 0.5f;
};

/// For `PickBonusOptions::paysFrom`: any payout above nothing is a prize.
inline constexpr double anyPayout = std::numeric_limits<double>::denorm_min();

/// Times are in seconds. The pictures are "<item>" for a closed item, "<opened>" for an opened one, whose sequence of
/// that name plays as it opens when the bundle has one; with `prizeSequences`, the sequences "<opened>/0" and on.
struct PickBonusOptions {
    // The screen
    /// Of the node that holds it; the BonusCases are "<name>/BonusGame/Yard/<itemName>N/Pick".
    std::string name = "PickBonus";
    /// Of the panel that holds the BonusCases.
    std::string yardName = "Yard";
    /// With it, the panel is this picture of the game's own, drawn at the yard's size, rather than the theme's card.
    std::string board = {};
    std::string heading = "PICK A PRIZE";
    std::string hint = "Each pick may hold a prize, until one holds none";
    /// The boxes of the heading and the hint; unset, 200 and 160 narrower than the yard.
    std::optional<float> headingWidth = {}, hintWidth = {};
    std::string itemName = "Item";
    std::string item = "item";
    std::string opened = "item-open";
    /// With it, an item that holds nothing opens on this picture, and its sequence of that name, instead.
    std::string openedEmpty = {};
    /// A sequence that a closed item loops while it waits to be picked; it rests on its first frame once picked.
    std::string idle = {};
    /// The opened item goes once its sequence has played, and leaves only its prize.
    bool opensAway = false;
    /// The opened item rests on the last frame of its sequence; otherwise on its own picture again.
    bool holdsOpened = true;
    /// The closed picture stays under the opened one, and so does its tap area, which takes no more taps.
    bool keepsClosed = false;
    /// Of the closed picture's node.
    std::string closedName = "Closed";
    /// With it, a paying item opens on one of this many sequences "<opened>/N", each drawn once before any is drawn
    /// again, and the one that holds nothing on the sequence `openedEmpty`; the opened picture rests as the closed one.
    int prizeSequences = 0;
    /// The opened item's tint, which darkens it under its prize.
    Color openedTint = Color::White;
    /// With it, an item that holds nothing shows this picture over itself, 170 square, on a node of `emptyName`.
    std::string empty = {};
    std::string emptyName = "Empty";
    /// For `PickWait::Cover`.
    std::string cover = "cover";
    int items = 6;
    int columns = 3;
    Vec2 yardSize = {1400, 760};
    Vec2 itemSize = {240, 240};
    /// The closed and the opened pictures, where they are smaller than the item that takes the taps.
    std::optional<Vec2> pictureSize = {};
    /// The opened picture, where it is smaller than the closed one.
    std::optional<Vec2> openedSize = {};
    Vec2 spacing = {400, 280};
    /// The centre of the BonusCases in the yard.
    Vec2 itemsAt = {0, -40};

    // The request: {"type": "BONUS", "payload": these keys, "Event" "tap" and "index" the item's number}.
    SentDetaKeys keys = standardSentDeta;

    // A pick
    PickWait wait = PickWait::Blocker;
    PickShake shake = PickShake::None;
    /// The closed picture shakes, rather than the whole item.
    bool shakesPicture = false;
    /// An answer whose payout is below this holds nothing and ends the bonus.
    double paysFrom = 1;
    /// Only a payout of nothing ends the bonus: any other, one below nothing too, is a prize; `paysFrom` stands unused.
    bool paysUnlessNothing = false;
    /// A prize of nothing or less shows `overText` and sounds `loseCue`, and the bonus goes on.
    bool noPrizeSaysOver = false;
    /// After a paying pick, no other is taken for this long (of game time) from the moment its prize shows.
    float nextPickAfter = 0;
    /// The prize shows once the opening sequence has ended and this much more has passed; without it the prize shows
    /// at once, as the item starts to open.
    std::optional<float> revealSeconds = {};
    /// `revealSeconds` count from the start of the opening sequence rather than from its end.
    bool revealFromStart = false;
    /// Once every item has paid, the bonus ends as after one that holds nothing, and the round keeps its own win.
    bool allPaidEnds = false;
    /// The next pick, and the wait before the close, start only once the opened item's sequence has played.
    bool waitsForOpening = false;
    /// The prize text rises this far above the item, in this long, and then goes; 0 leaves it on the item.
    float riseHeight = 0;
    float riseSeconds = 0.65f;
    /// The rising prize fades out as it rises, rather than going at once at its top.
    bool riseFades = false;
    /// The rising prize grows from nothing as it rises, to this scale.
    bool riseGrows = false;
    float riseGrowsTo = 1;
    /// The risen prize stays at its top until this long (of game time) after it showed, and only then goes; 0, or
    /// less than `riseSeconds`, lets it go as it reaches the top.
    float riseShownFor = 0;

    // Formats
    /// A plate behind each prize that stays on its item; the text that ends the bonus shows without it.
    bool prizePlate = false;
    /// The prize text's place on its item, its box and size, and its colours, item by item in turn; without colours
    /// it keeps the theme's.
    Vec2 textAt = {0, 0};
    std::optional<Vec2> textSize = {};
    float textFontSize = 44;
    std::vector<Color> textColors = {};
    std::optional<PickComeIn> comeIn = {};
    std::string prizePrefix = "+";
    std::string prizeFormat = "F3";
    std::string overText = "GAME OVER";
    /// The text of the item that ends the bonus stands this far below its place while it shows, and goes back up as
    /// the screen closes.
    float overDrop = 0;
    /// The running total under the BonusCases, and its text as the bonus opens; without a caption there is none.
    std::string totalCaption = "BONUS WIN";
    std::string totalFormat = "F3";
    std::string totalStart = "";
    /// The item that holds nothing writes the total again, in its format.
    bool totalOnEmpty = true;
    /// With one, the total's text as the bonus closes, whatever it had reached.
    std::optional<std::string> totalAtClose = {};
    PickTotalLook total = {};

    // The end
    /// From the item that ends it to the close, or to the total panel.
    float overSeconds = 2;
    TimeBase overClock = TimeBase::Game;
    /// The end's wait starts as the ending item's text begins to come in, after its own delay of real time, so that a
    /// sleep of the machine before that start still leaves the text its time to show.
    bool overFromComeIn = false;
    /// A panel of the whole total pops in for this long (of real time) before the close; 0 shows none.
    float panelSeconds = 0;
    /// Of the panel's growth from nothing, within `panelSeconds`.
    float panelGrowSeconds = 0.3f;
    std::string panelCaption = "TOTAL WIN";
    std::string panelFormat = "F3";
    PickWriteBack writeBack = PickWriteBack::AtOver;
    /// Before the text of each pick's request in the log; empty logs none.
    std::string sentLog = {};

    // Sounds, by cue; an empty one is not played
    std::string musicCue = "bonus/music";
    std::string endMusicCue = "music";
    std::string winCue = "bonus/win";
    std::string loseCue = "bonus/lose";
    /// A risen prize's cue stops as the prize goes.
    bool prizeCueEndsWithPrize = false;
    /// A pick clicks as its item is pressed.
    bool pickClicks = false;
    /// As a pick's request goes out.
    std::string pickCue = {};
    /// The pick's cue lasts only until the answer comes.
    bool pickCueUntilAnswer = false;
    /// While an item opens, stopped as its prize shows.
    std::string openingCue = {};
    /// As the total panel pops in, for a total above 0 and for none.
    std::string panelWinCue = {};
    std::string panelLoseCue = {};
};

/// Six BonusCases on the yard that open one at a time until one holds nothing: a paying item opens on one of the
/// sequences
/// "<opened>/0" to "<opened>/3" under its stone and its amount rises away; if every item pays, the bonus ends as after
/// one that holds nothing. Takes the names and texts of `look`, and the rest of its own.
PickBonusOptions SixItemPick(PickBonusOptions look);

/// A pick until nothing: the player opens BonusCases one at a time, each pick one request, and the first that holds no
/// prize ends the bonus. The server decides every item; the bonus only asks, shows and adds up.
///
///     bonus = &PickBonus::Build(*features, *session, *audio, {.writeBack = ...}, {.WriteBack = ...});
///     co_await bonus->StartBonus(BetCounter);
class PickBonus : public Component {
public:
    PickBonus(Session& session, GameAudio& audio, PickBonusOptions options, PickHost host);
    static PickBonus& Build(Node& parent, Session& session, GameAudio& audio, PickBonusOptions options,
                            PickHost host = {});

    /// Ends when the screen has closed.
    Routine StartBonus(int betIndex);
    bool IsOpen() const { return isOpen; }
    /// The sum of the prizes shown in this bonus.
    double TotalWin() const { return totalWin; }

private:
    struct Item {
        Ref<Node> place;
        Ref<Button> button;
        Ref<Node> closed;
        Ref<ImageAnimation> idling;
        Ref<Image> opened;
        Ref<ImageAnimation> opening;
        Ref<Label> text;
        Ref<Node> plate;
        Ref<Node> empty;
        bool isOpen = false;
    };

    void BuildItems(Node& yard);
    void BuildPanel(Node& panel);
    void Wire();
    void OpenCase(int index);
    Routine DisplayBonusResult(int index);
    PickAnswer ReadAnswer(const Json& message) const;
    /// Its text is `overText`: it ends the bonus, or holds no prize where that says so.
    bool SaysOver(const PickAnswer& answer) const;
    void PlayShakeAnimation(Item& item);
    void StopShake(Item& item);
    void ShowPrize(Item& item, const PickAnswer& answer);
    /// Plays the sequence of its prize, or of none, on the opened picture.
    void PopulateAnimationSprites(Item& item, const PickAnswer& answer, int prizeDrawn);
    /// After the item that holds nothing, or, with none, once every item has paid.
    Routine End(const PickAnswer* over, Item& opened);
    Routine Opened(const Item& item) const;
    void ResetCase(Item& item);
    void GameOver();
    void enableRayCastPanel(bool on);
    /// An empty cue is none.
    void PlayCue(const std::string& cue);

    PickBonusOptions options;
    PickHost host;
    Ref<Session> session;
    Ref<GameAudio> audio;
    Ref<Node> bonusGame, raycastPanel, cover, panel, panelBox;
    Ref<Label> totalText, panelText;
    /// The text moved down by `overDrop`, until the close moves it back.
    Ref<Node> dropped;
    std::vector<Item> BonusCases;
    Tween shake;
    Vec2 shakeRest;
    bool shaking = false;
    RoutineHandle circling;
    int betIndex = 0;
    double totalWin = 0;
    std::optional<PickAnswer> last;
    /// The prize sequences not yet drawn.
    std::vector<int> randomIndex;
    bool isOpen = false;
    bool isOpening = false;
    bool isFinished = false;
};

} // namespace Kit::LineSlot
