#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/card_gamble/SuitStrip.h"
#include "kit/session/Session.h"

namespace Kit::CardGamble {

/// A draw's answer: the card the server drew, as it names it, and what the call won.
struct CalledCard {
    std::string suit;
    /// Empty where the server names the suit alone.
    std::string value;
    bool playerWon = false;
    double winAmount = 0;
    /// "player.balance", where the answer carries it.
    std::optional<double> balance;
};

/// What the gamble asks of the slot that offers it.
struct CallHost {
    std::function<bool()> IsAutoSpin;
    std::function<void()> StopAutoSpin;
    std::function<void()> AutoSpin;
    /// Shows a revealed draw's win and balance on the slot screen, and keeps the win as the slot's.
    std::function<void(double win, double balance)> Settle;
    /// An answer that could not be used closed the table: the slot shows the server's last balance, or none while it
    /// is in doubt (`BalanceDoubt`).
    std::function<void()> Failed;
};

struct CallGambleOptions {
    /// The opening "init" is awaited ("gambleInit") before the calls take taps; otherwise it goes out and nothing
    /// waits for it.
    bool awaitsInit = false;
    /// Every field of the drawn card must be in the answer; otherwise what is missing reads as empty.
    bool strictDraw = false;
    /// The hidden card turns this long before its face shows.
    float turnSeconds = 0;
    /// A revealed card shows this long before a lost table closes; with `covers`, before the card turns face down
    /// again and, after a won draw, the calls come back.
    float shownSeconds = 2;
    bool covers = false;
    /// The collect button takes taps with the calls; otherwise the table's own steps decide when it does.
    bool collectWithCalls = true;
    /// A lost draw sends "collect" itself, shows the server's balance and brings back auto spin that ran as the table
    /// opened; otherwise it only closes.
    bool lostCollects = false;
    /// A collect waits for its answer ("gambleCollect") before the table closes; otherwise the table closes at once.
    /// Either way the slot shows the answer's win and balance as it comes.
    bool awaitsCollect = false;
};

/// The call of one hidden card: the player calls a colour or a suit, the server draws the card, decides and names the
/// new win. A right call may be staked again or collected; a wrong one loses the win. The strip keeps the suits drawn.
/// A game derives its table from it: it builds the look, hands in its calls and collect button with `Wire`, and
/// overrides the steps that show the table, the card and the outcome. The table clicks with the slot's sound as it
/// opens and as each call goes out.
///
///     class GambleController : public CallGamble { ... };   // Build: the table, then Wire(calls, collect)
///     gamble->StartGamblegame(true);                         // from the game's offer
class CallGamble : public Component {
public:
    CallGamble(Session& session, GameAudio& audio, CallHost host, CallGambleOptions options);

    /// Opens the table; with `init`, as the first gamble of a win, which sends "init".
    void StartGamblegame(bool init);
    bool IsOpen() const { return gambling; }

protected:
    /// Each call's button sends its call; the collect button collects.
    void Wire(std::vector<std::pair<Ref<Button>, std::string>> calls, Button& collect);
    void OnClickButtons(std::string call);
    void Collect();
    /// Closes the table at once.
    void Close();
    /// Whether the calls, and with `collectWithCalls` the collect button, take taps.
    void toggleAllButton(bool isOn);
    /// The payload of a GAMBLE request with this "Event", and the call of a "draw".
    virtual Json Request(std::string_view event, std::string_view call) const = 0;

    // The table's own steps.
    /// The table shows, its calls off.
    virtual void Opening(bool /*init*/) {}
    /// The calls are about to take taps.
    virtual void Opened() {}
    /// A call went out.
    virtual void Calling() {}
    /// The answer came; the card starts to turn, `turnSeconds` before its face shows.
    virtual void Turning() {}
    /// Turns the card face up: its suit's index in `history`, or -1. False leaves the strip and the slot as they were.
    virtual bool ShowGambleUI(int suit, const CalledCard& card) = 0;
    /// The outcome of the draw, whose card was revealed or not.
    virtual void ShowOutcome(const CalledCard& card, bool revealed) = 0;
    /// The card turns face down again, with `covers`.
    virtual void Cover() {}
    /// After a won draw: the player may call again or collect.
    virtual void Won() {}
    /// A collect that waits for its answer went out.
    virtual void Collecting() {}
    /// The table hides and hands the screen back.
    virtual void Closing() = 0;

    CardGamble::SuitStrip history;
    Ref<Session> socketManager;
    Ref<GameAudio> audioController;
    CallHost host;
    CallGambleOptions options;
    bool gambling = false;
    bool isAutoSpinOn = false;

private:
    Routine Guarded(Routine step);
    Routine AwaitInit();
    Routine GetGambleResult(std::string call);
    Routine AwaitCollect();
    /// A GAMBLE request with this "Event" and call, answered by `id`.
    BalanceDoubt::Watched Watched(std::string_view event, std::string_view call, std::string id);
    void Lost(double win);
    /// Adds the drawn suit to the strip.
    void SetHistory(int suit);

    std::vector<Ref<Button>> pickButtons;
    Ref<Button> m_Collect_Button;
    RoutineHandle opening, drawing, collecting;
    /// The win that the last draw named, which a collect takes.
    double stake = 0;
};

} // namespace Kit::CardGamble
