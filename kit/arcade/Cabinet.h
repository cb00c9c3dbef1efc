#pragma once

#include "kit/arcade/Ladder.h"
#include "kit/arcade/Messages.h"
#include "kit/arcade/UIManager.h"

namespace Kit::Arcade {

/// The lines of an arcade game's link: the hand-off and its namespace, each message as it came, a "socketState" of
/// true, and each step of the way out; no pushed balance and no "alert".
SessionLog CabinetLog();

struct CabinetOptions {
    SessionOptions session = {.entering = Entering::EveryInit, .exitUser = ExitUser::LeaveGame, .log = CabinetLog()};
    /// Effects that cut each other off. Any other clip plays over them, as "click" does.
    std::vector<std::string> effects = {};
    /// The end of the mute that the window's focus and a pause bring gives the music and sound switches back as they
    /// stood when it began: a switch turned meanwhile is lost to the sound, though the settings still show it.
    bool muteRestoresSwitches = false;
    /// A music or sound switch turned under that mute is heard at once, and kept when it ends; what the player did not
    /// switch comes back with the focus.
    bool switchesHeardUnderMute = false;
    /// Each focus and pause report sets that mute by its own value, so that a resume is heard while focus is still
    /// away; otherwise it holds while either report says the window is away.
    bool eachReportSetsMute = false;
    /// The slide of the settings' music and sound switches, on the real clock; without one they close in on their end
    /// as the other controls' looks do.
    std::optional<Toggle::Slide> switchSlide = {};
    /// The first layout, at the start, turns and fits over the transition as every later one does.
    bool animatesFirstLayout = false;
};

/// What an arcade game stands in: its session, sound and popups, and a landscape stage that is turned in a tall window.
/// The scene owns all of it; this is a set of handles, to be copied.
///
///     const Cabinet cabinet = BuildCabinet(root, {.effects = {"bet", "win"}});
///     BuildCornerButtons(cabinet, rules);
///     root.Add<GameManager>(cabinet, BuildView(*cabinet.play));
struct Cabinet {
    Ref<Session> session;
    Ref<GameAudio> audio;
    Ref<UIManager> ui;
    /// The layers from back to front: the game, the blocker that it shows during a round, and what stays usable then.
    Ref<Node> play, touchDisable, top;
    /// Whether the balance is known: an answer that could not be read may have been booked all the same.
    Ref<BalanceDoubt> doubt;

    /// A click on the button plays the cue and then acts, for as long as `owner` lives.
    void Bind(Button& button, const Owner& owner, std::string cue, std::function<void()> action) const;
    /// Sends a round's request. Hold the answer while presenting, or await it at once. A link lost before the answer
    /// fails the round, so that the game shows the server's balance behind the disconnection popup, without a stake
    /// that the server may never have taken.
    /// For a failed round: an answer that came but could not be read is told in a message, and the balance is in doubt
    /// until the server gives one again. Whether it is.
    bool TellUnread(const RoundFailure& failure) const;
    /// The balance readout's text: empty while the balance is in doubt, as no figure is the server's.
    std::string BalanceText(double amount) const;

    template <class Record> Answer<Record> Play(const Json& request) const {
        return session->RequestWith<Record>(request, {.ids = {"ResultData"}, .failsWhenLost = true});
    }
};

/// The theme comes from the bundle's colours "secondary" and "dark".
Cabinet BuildCabinet(Node& root, const CabinetOptions& options);

struct CornerOptions {
    /// The rules open at the top of their text, wherever the player left it.
    bool rulesOpenAtTop = false;
};

/// The buttons for the rules, the settings and the exit, at the top right.
void BuildCornerButtons(const Cabinet& cabinet, const std::string& rules, const CornerOptions& options = {});

} // namespace Kit::Arcade
