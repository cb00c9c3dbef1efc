/*
 * Drives a Session through hand-offs of address, token and namespace and judges it by what can be
 * seen from outside: the lines in logLines, the raycast blocker, the socket, open requests and the
 * loss events. Options are fixed when the session is added, then the hand-off is made, and the log
 * is mostly read straight afterwards, without waiting for a frame. Where a test runs several
 * cases, every pass ends by destroying the scene's children, running frames and clearing logLines,
 * because the counts assume that the log holds one case's lines alone.
 */
#include "kit/session/Session.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct SessionTest : SceneTest {
    /// Whether the second of two hand-offs, to the same address with the same token, sets the link up anew. The
    /// blocker shows while a link is set up; a hand-off that is ignored says so.
    bool Reopens(RepeatedHandOff repeat, const std::string& secondNameSpace) {
        // The newHandOff wording gives every set-up a line of its own, so set-ups can be counted
        // as well as seen on the blocker.
        Session& session = root.AddChild("Link").Add<Session>(
            SessionOptions{.repeatedHandOff = repeat, .log = {.newHandOff = "[SocketIO] Set up anew."}});
        session.RaycastBlocker = root.AddChild("Blocker");
        session.ReceiveAuthToken(address, "token", "room");
        // Whatever the first hand-off did to the blocker is undone here, so a blocker that is
        // active after the second hand-off can only be the second one's doing.
        session.SetRaycastBlocker(false);
        session.ReceiveAuthToken(address, "token", secondNameSpace);
        // Copied into a local because the blocker is destroyed further down, before the result is
        // returned.
        const bool reopened = session.RaycastBlocker->IsActiveSelf();
        const bool warned = std::ranges::any_of(logLines, [](const std::string& line) {
            return Contains(line, "[SocketIO] Matching auth token received, bypassing re-initialization.");
        });
        // The two signs must be exact opposites: a link set up anew together with the warning
        // fails, and so does a hand-off that shows neither.
        EXPECT_NE(reopened, warned);
        const auto setUps = std::ranges::count_if(
            logLines, [](const std::string& line) { return Contains(line, "[SocketIO] Set up anew."); });
        // The first hand-off accounts for one line; a second line appears when the repeat was
        // applied too.
        EXPECT_EQ(setUps, reopened ? 2 : 1) << "each hand-off that sets the link up says so";
        // Clearing the log comes last, so lines written while the objects are torn down don't leak
        // into the next case's counts.
        root.DestroyChildren();
        Frames();
        logLines.clear();
        return reopened;
    }

    /// Nothing listens there, and each case ends before anything could answer.
    const std::string address = "http://127.0.0.1:9";
};

// The first hand-off goes to "room" each time, so "hall" stands for a changed namespace.
// Reconnects sets up anew even for an identical hand-off, SameLogin ignores the repeat whatever
// its namespace, and SameLink ignores it only if the namespace matches as well.
TEST_F(SessionTest, ARepeatedHandOffIsIgnoredOnlyWhereTheGameSaysSo) {
    using enum RepeatedHandOff;
    const std::vector<std::tuple<RepeatedHandOff, std::string, bool>> cases{
        {Reconnects, "room", true}, {SameLogin, "room", false}, {SameLogin, "hall", false},
        {SameLink, "room", false},  {SameLink, "hall", true},
    };
    for (const auto& [repeat, nameSpace, reopens] : cases)
        EXPECT_EQ(Reopens(repeat, nameSpace), reopens) << int(repeat) << " " << nameSpace;
}

// Runs the four combinations of checked or not and own words or not. The game's own words are
// written for a repeat in either mode; without them, the usual warning appears for an unchecked
// session, and a checked one writes neither.
TEST_F(SessionTest, AHandOffIsToldWithItsAddressAndNameSpaceAndARepeatedOneInTheGamesWordsOrTheUsualOnes) {
    for (const bool checks : {false, true}) {
        for (const bool ownWords : {false, true}) {
            SessionOptions options{.checksHandOff = checks,
                                   .repeatedHandOff = RepeatedHandOff::SameLink,
                                   .log = {.newHandOff = "Applying {0} to '{1}'."}};
            // Left unset otherwise, which is what selects the usual warning in the unchecked case.
            if (ownWords) options.log.matchingHandOff = "The same again.";
            Session& session = root.AddChild("Link").Add<Session>(options);
            session.ReceiveAuthToken(address, "s3cret", "room");
            session.ReceiveAuthToken(address, "s3cret", "room");
            const auto count = [this](std::string_view words) {
                return std::ranges::count_if(logLines,
                                             [words](const std::string& line) { return Contains(line, words); });
            };
            const std::string_view usual = "[SocketIO] Matching auth token received, bypassing re-initialization.";
            // A count of exactly one covers two things: the placeholders are filled with address
            // and namespace, and the identical second hand-off was not applied.
            EXPECT_EQ(count("Applying http://127.0.0.1:9 to 'room'."), 1) << checks << ownWords;
            EXPECT_EQ(count("The same again."), ownWords ? 1 : 0) << checks << ownWords;
            EXPECT_EQ(count(usual), !ownWords && !checks ? 1 : 0) << checks << ownWords;
            // The token here is an unusual word on purpose: "token", as used in the other tests,
            // is part of the usual warning's own text and would be found there.
            EXPECT_EQ(count("s3cret"), 0) << "the token is never written";
            root.DestroyChildren();
            Frames();
            logLines.clear();
        }
    }
}

// The debugLines option names log lines by pointer to member. Here setup is listed and so follows
// showDebugLogs, while socketNamespace is not listed and is written in both passes.
TEST_F(SessionTest, ItsDebugLinesAreWrittenOnlyWhileTheyAreShownAndTheOthersAlways) {
    for (const bool shown : {false, true}) {
        Session& session = root.AddChild("Link").Add<Session>(SessionOptions{
            .log = {.setup = "Setting up.", .socketNamespace = "Into {0}.", .debugLines = {&SessionLog::setup}}});
        // As the game's scene sets it, after the session is made.
        session.showDebugLogs = shown;
        // The flag has to be set before this call, since the setup line is written during the
        // hand-off itself.
        session.ReceiveAuthToken(address, "token", "room");
        const auto count = [this](std::string_view words) {
            return std::ranges::count_if(logLines, [words](const std::string& line) { return Contains(line, words); });
        };
        EXPECT_EQ(count("Setting up."), shown ? 1 : 0) << shown;
        EXPECT_EQ(count("Into room."), 1) << shown;
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

TEST_F(SessionTest, ACheckedHandOffOpensNothingWithoutAnAbsoluteAddressAndAToken) {
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {address, "token", true}, {"127.0.0.1:9/game", "token", false}, {"", "token", false}, {address, "", false}};
    for (const auto& [url, token, opens] : cases) {
        Session& session =
            root.AddChild("Link").Add<Session>(SessionOptions{.checksHandOff = true, .errors = SocketErrors::Report});
        bool lost = false;
        // The listener writes to a local of this pass, which is valid because the session is
        // destroyed before the pass ends.
        session.onLost.Add(&session, [&lost](LinkLoss) { lost = true; });
        session.ReceiveAuthToken(url, token, "/playground/");
        const bool refused = std::ranges::any_of(logLines, [](const std::string& line) {
            return Contains(line, "[SocketIO] Missing or invalid platform authentication.");
        });
        // Read before any frame runs, so this tells whether a socket was made, not whether
        // anything answered on it.
        EXPECT_EQ(bool(session.GameSocket()), opens) << url << " " << token;
        // The refusal line must appear exactly when no socket was opened; a silent refusal fails,
        // and so does a complaint about an accepted hand-off.
        EXPECT_EQ(refused, !opens) << url << " " << token;
        // The start-up watchdog reports a refused hand-off; the link is not given up for it.
        EXPECT_FALSE(lost) << url << " " << token;
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

// Without the option a hand-off writes its line before it is compared: room, hall, warning, which
// makes three. With the option the comparison comes first, so the repeat never reaches its line:
// room, warning, which makes two.
TEST_F(SessionTest, AHandOffLineWaitsForTheRepeatCheckOnlyWhereTheGameSaysSo) {
    for (const bool afterCheck : {false, true}) {
        // SameLogin lets the second hand-off name another namespace and still count as a repeat,
        // so the two hand-off lines can be told apart.
        Session& session = root.AddChild("Link").Add<Session>(
            SessionOptions{.repeatedHandOff = RepeatedHandOff::SameLogin,
                           .log = {.handOff = "Handed {0} {1}", .handOffAfterRepeatCheck = afterCheck}});
        session.ReceiveAuthToken(address, "token", "room");
        session.ReceiveAuthToken(address, "token", "hall");
        std::vector<std::string> written;
        // Keeps the lines in the order they were written, because the checks below go by position.
        for (const std::string& line : logLines)
            if (Contains(line, "Handed") || Contains(line, "Matching auth token")) written.push_back(line);
        // This has to stop the test on a mismatch, since the indexed reads below would otherwise
        // run past the end.
        ASSERT_EQ(written.size(), afterCheck ? 2 : 3) << afterCheck;
        EXPECT_TRUE(Contains(written[0], "Handed " + address + " room"));
        // The repeat is told by its warning alone, or after its own hand-off line, with the namespace it named.
        if (!afterCheck) EXPECT_TRUE(Contains(written[1], "Handed " + address + " hall"));
        EXPECT_TRUE(Contains(written.back(), "Matching auth token")) << written.back();
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

// A JSON null and a text of blanks both count as no record and get the emptyAuth words; "{" is a
// record that cannot be parsed and gets the parse failure line instead.
TEST_F(SessionTest, AJsonHandOffWithoutARecordIsToldInTheGamesWordsAndOpensNothing) {
    const std::vector<std::tuple<std::string, std::string>> cases{
        {"null", "No hand-off."}, {"  ", "No hand-off."}, {"{", "Auth parse failed"}};
    for (const auto& [text, line] : cases) {
        Session& session = root.AddChild("Link").Add<Session>(SessionOptions{.log = {.emptyAuth = "No hand-off."}});
        session.ReceiveAuthData(text);
        EXPECT_FALSE(session.GameSocket()) << text;
        const auto count = [this](std::string_view words) {
            return std::ranges::count_if(logLines,
                                         [words](const std::string& written) { return Contains(written, words); });
        };
        EXPECT_EQ(count(line), 1) << text;
        // The sum shows that the other of the two lines was not written as well.
        EXPECT_EQ(count("No hand-off.") + count("Auth parse failed"), 1) << text;
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

// Both options are switched together. With them, the address loses its blanks, gets a lower-case
// scheme and a closing slash, and the blank namespace leaves the current one, 'playground', in
// place. Without them, the address is told exactly as handed over and the blank namespace is
// trimmed to nothing.
TEST_F(SessionTest, ACheckedHandOffCanUseItsAddressInFullAndKeepTheNameSpaceForABlankOne) {
    for (const bool ownForm : {false, true}) {
        Session& session =
            root.AddChild("Link").Add<Session>(SessionOptions{.blankNameSpaceKeepsCurrent = ownForm,
                                                              .writesAddressInFull = ownForm,
                                                              .checksHandOff = true,
                                                              .log = {.newHandOff = "Applying {0} to '{1}'."}});
        session.ReceiveAuthToken(" HTTP://127.0.0.1:9 ", "token", "  ");
        // The doubled blanks in the second text are meant: one comes from the wording and one from
        // the address.
        const std::string wanted =
            ownForm ? "Applying http://127.0.0.1:9/ to 'playground'." : "Applying  HTTP://127.0.0.1:9  to ''.";
        EXPECT_TRUE(std::ranges::any_of(logLines, [&wanted](const std::string& line) {
            return Contains(line, wanted);
        })) << wanted;
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

// Trimmed takes blanks and slashes off both ends, so " /room/ " becomes "room". SlashesTrimmed
// takes slashes alone, so the same text stays whole because its outermost characters are blanks,
// while "/  /" shrinks to two blanks. AsHanded changes nothing.
TEST_F(SessionTest, ACheckedHandOffTrimsItsNameSpaceAsTheGameSaysAndComparesWhatItKept) {
    struct Case {
        CheckedNameSpace trim;
        std::string handedOver;
        std::string applied;
    };
    using enum CheckedNameSpace;
    const std::vector<Case> cases{
        {Trimmed, "  ", ""},
        {Trimmed, " /room/ ", "room"},
        {SlashesTrimmed, "  ", "  "},
        {SlashesTrimmed, "//room/", "room"},
        {SlashesTrimmed, "/  /", "  "},
        {SlashesTrimmed, " /room/ ", " /room/ "},
        {SlashesTrimmed, "/", ""},
        {AsHanded, "  ", "  "},
        {AsHanded, "/room/", "/room/"},
        {AsHanded, "", ""},
    };
    for (const Case& test : cases) {
        Session& session = root.AddChild("Link").Add<Session>(SessionOptions{
            .checkedNameSpace = test.trim, .checksHandOff = true, .log = {.newHandOff = "Applying {0} to '{1}'."}});
        // The same hand-off again is a repeat of the link set up, and is ignored.
        for (int time = 0; time < 2; ++time) session.ReceiveAuthToken(address, "token", test.handedOver);
        std::vector<std::string> applied;
        // Cuts away everything up to the opening quote, leaving the namespace with its closing
        // quote and full stop, so blanks at either end still count.
        for (const std::string& line : logLines)
            if (Contains(line, "Applying ")) applied.push_back(line.substr(line.find('\'') + 1));
        EXPECT_EQ(applied, std::vector<std::string>{test.applied + "'."}) << "[" << test.handedOver << "]";
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

TEST_F(SessionTest, AJsonHandOffWithAnEmptyOrNoNameSpaceKeepsTheOneInUseOnlyWhereTheGameSaysSo) {
    // The closing brace is left off so that a use can append a namespace field or just close the
    // record.
    const std::string record = R"({"socketURL":"http://127.0.0.1:9","cookie":"second")";
    // The three-text hand-off, a record with an empty namespace and one without, and the namespace each goes to; one
    // of blanks is not empty, and is handed on.
    for (const bool keeps : {false, true}) {
        Session& session =
            root.AddChild("Link").Add<Session>(SessionOptions{.recordKeepsNameSpace = keeps,
                                                              .checkedNameSpace = CheckedNameSpace::AsHanded,
                                                              .checksHandOff = true,
                                                              .log = {.newHandOff = "Applying {0} to '{1}'."}});
        // Every hand-off below carries a different token or cookie, so none of them can be taken
        // for a repeat and ignored.
        session.ReceiveAuthToken(address, "first", "room");
        session.ReceiveAuthData(record + R"(,"nameSpace":""})");
        session.ReceiveAuthToken(address, "third", "");
        session.ReceiveAuthData(record + "}");
        session.ReceiveAuthData(R"({"socketURL":"http://127.0.0.1:9","cookie":"fifth","nameSpace":" "})");
        std::vector<std::string> applied;
        for (const std::string& line : logLines)
            if (Contains(line, "Applying ")) applied.push_back(line.substr(line.find('\'')));
        // With the option on, the empty record keeps 'room', the three-text hand-off still sets ''
        // and the record without a namespace keeps that ''. With it off, the empty record sets ''
        // itself, and the record without a namespace falls back to 'playground'.
        const std::vector<std::string> wanted =
            keeps ? std::vector<std::string>{"'room'.", "'room'.", "''.", "''.", "' '."}
                  : std::vector<std::string>{"'room'.", "''.", "''.", "'playground'.", "' '."};
        EXPECT_EQ(applied, wanted) << keeps;
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

// Here the session is unchecked, and the three-text hand-off and the JSON record follow the same
// rule: after "room", an empty namespace either stays at 'room' or goes to 'playground', according
// to emptyNameSpaceTakesDefault.
TEST_F(SessionTest, AnEmptyNameSpaceAfterAnotherOneIsTheOneInUseOrTheGamesOwnAsTheGameSays) {
    const std::string record = R"({"socketURL":"http://127.0.0.1:9","cookie":"third","nameSpace":""})";
    for (const bool takesDefault : {false, true}) {
        Session& session = root.AddChild("Link").Add<Session>(SessionOptions{
            .emptyNameSpaceTakesDefault = takesDefault, .log = {.newHandOff = "Applying {0} to '{1}'."}});
        session.ReceiveAuthToken(address, "first", "room");
        session.ReceiveAuthToken(address, "second", "");
        session.ReceiveAuthData(record);
        std::vector<std::string> applied;
        for (const std::string& line : logLines)
            if (Contains(line, "Applying ")) applied.push_back(line.substr(line.find('\'')));
        const std::vector<std::string> wanted =
            takesDefault ? std::vector<std::string>{"'room'.", "'playground'.", "'playground'."}
                         : std::vector<std::string>{"'room'.", "'room'.", "'room'."};
        EXPECT_EQ(applied, wanted) << takesDefault;
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

TEST_F(SessionTest, ALostLinkFreesTheInputOnlyWhereTheGameSaysSo) {
    for (const bool frees : {false, true}) {
        Session& session = root.AddChild("Link").Add<Session>(SessionOptions{.freesInputOnLoss = frees});
        session.RaycastBlocker = root.AddChild("Blocker");
        session.ReceiveAuthToken(address, "token", "room");
        // The blocker must be up before the loss, or finding it down afterwards would prove
        // nothing.
        ASSERT_TRUE(session.RaycastBlocker->IsActiveSelf());
        // The loss is declared directly, so the test does not depend on how the network behaves.
        session.LoseLink(LinkLoss::Disconnected);
        EXPECT_EQ(session.RaycastBlocker->IsActiveSelf(), !frees);
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

// The two requests differ in failsWhenLost. The anxious one fails in both passes; the patient one
// stays open after the loss unless revivesAtPong is set, in which case it fails too.
TEST_F(SessionTest, ALostLinkThatAPongMayReviveFailsEveryOpenRequestAndOtherwiseOnlyThoseThatAskIt) {
    for (const bool revives : {false, true}) {
        Session& session = root.AddChild("Link").Add<Session>(SessionOptions{.heartbeat = {.revivesAtPong = revives}});
        session.ReceiveAuthToken(address, "token", "room");
        const Answer<Json> patient = session.Request<Json>("SPIN", {{"betIndex", 0}}, {.ids = {"ResultData"}});
        const Answer<Json> anxious = session.Request<Json>("SPIN", {{"betIndex", 0}}, {.failsWhenLost = true});
        session.LoseLink(LinkLoss::MissedPongs);
        EXPECT_EQ(patient.HasFailed(), revives);
        EXPECT_TRUE(anxious.HasFailed());
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

TEST_F(SessionTest, EveryRequestOpenOnALinkThatClosesFailsAsLostUnlessTheGameIsLeaving) {
    // Repeat is a hand-off that gets ignored, so its link stays open; HandOff replaces the link,
    // Background outlasts the time limit, and Exit closes the socket because the game is leaving.
    enum class End { Repeat, HandOff, Background, Exit };
    const std::vector<std::pair<End, bool>> cases{
        {End::Repeat, false}, {End::HandOff, true}, {End::Background, true}, {End::Exit, false}};
    for (const auto& [end, fails] : cases) {
        // SameLink makes the identical hand-off of the Repeat case an ignored one, and the limit
        // of 1 is short enough for the Background case to pass it.
        Session& session = root.AddChild("Link").Add<Session>(
            SessionOptions{.repeatedHandOff = RepeatedHandOff::SameLink, .background = {.limit = 1}});
        session.ReceiveAuthToken(address, "token", "room");
        const Answer<Json> spin = session.Request<Json>("SPIN", {{"betIndex", 0}}, {.ids = {"ResultData"}});
        switch (end) {
        case End::Repeat: session.ReceiveAuthToken(address, "token", "room"); break;
        case End::HandOff: session.ReceiveAuthToken(address, "another token", "room"); break;
        case End::Background:
            session.HandleFocusChange(false);
            // The session is not given focus again, so the request has to fail by the check made
            // while away, 1.5 seconds against a limit of 1.
            Seconds(1.5);
            break;
        case End::Exit: session.CloseSocket(); break;
        }
        EXPECT_EQ(spin.HasFailed(), fails) << int(end);
        if (fails) {
            // Take is called for the failure it throws, which carries the kind; its value is of no
            // interest.
            try {
                (void)spin.Take();
            } catch (const RoundFailure& failure) {
                EXPECT_EQ(failure.kind, RoundFailure::Kind::LinkLost) << int(end);
            }
        }
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

TEST_F(SessionTest, ATimeOutInTheBackgroundOnALinkAlreadyLostIsToldAgainOnlyWhereTheGameSaysSo) {
    struct Case {
        const char* name;
        BackgroundOptions background;
        // What a second minute away tells, with its line, by its check while away and by the return after it.
        size_t atCheck, atReturn;
    };
    const std::vector<Case> cases = {
        {"told once", {}, 0, 0},
        {"at every check", {.toldAtEveryCheck = true}, 1, 0},
        {"at every check and return", {.toldAgain = true}, 1, 1},
    };
    for (const Case& each : cases) {
        // The table entries are const and hold just what differs, so the common limit and clock
        // are added to a copy.
        BackgroundOptions background = each.background;
        background.limit = 60;
        background.clock = TimeBase::Real;
        Session& session = root.AddChild("Link").Add<Session>(SessionOptions{.background = background});
        size_t told = 0;
        // Counts background losses alone, so the failed connection at the start does not add to
        // the number.
        session.onLost.Add(&session, [&told](LinkLoss loss) { told += loss == LinkLoss::Background; });
        const auto lines = [this] {
            return size_t(std::ranges::count_if(
                logLines, [](const std::string& line) { return Contains(line, "Background timeout"); }));
        };
        // Nothing answers there: the link is lost as it starts.
        session.ReceiveAuthToken(address, "token", "room");
        Frames();
        session.HandleFocusChange(false);
        Seconds(30);
        session.HandleFocusChange(true);
        EXPECT_EQ(told + lines(), 0u) << each.name << ": half a minute away tells nothing";
        session.HandleFocusChange(false);
        Seconds(61);
        session.HandleFocusChange(true);
        // The first long absence may already have been told, so the counts are taken here and the
        // checks below look at what the second absence adds.
        const size_t toldBefore = told, linesBefore = lines();
        session.HandleFocusChange(false);
        Seconds(61);
        // Read before focus returns, so it covers the check made while away and not the return.
        EXPECT_EQ(told - toldBefore, each.atCheck) << each.name;
        EXPECT_EQ(lines() - linesBefore, each.atCheck) << each.name << ": the line with each telling";
        session.HandleFocusChange(true);
        // Counts from the same starting point as before, so both tellings are summed: with
        // toldAgain that is 1 at the check and 1 at the return, 2 in all.
        EXPECT_EQ(told - toldBefore, each.atCheck + each.atReturn) << each.name;
        EXPECT_EQ(lines() - linesBefore, each.atCheck + each.atReturn) << each.name;
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

// An unreadable text counts as a failed connection if the option is set and no link has been made
// yet. Once a link stands, the count stays where it was and the socket is kept.
TEST_F(SessionTest, AnUnreadableHandOffBeforeAnyLinkLosesItOnlyWhereTheGameSaysSo) {
    for (const bool loses : {false, true}) {
        Session& session = root.AddChild("Link").Add<Session>(SessionOptions{.unreadableHandOffLosesLink = loses});
        int lost = 0;
        session.onLost.Add(&session, [&lost](LinkLoss loss) { lost += loss == LinkLoss::ConnectFailed; });
        session.ReceiveAuthData("{not a hand-off");
        EXPECT_EQ(lost, loses ? 1 : 0);
        // Once a link stands, another unreadable text changes nothing.
        session.ReceiveAuthToken(address, "token", "room");
        session.ReceiveAuthData("{not a hand-off");
        EXPECT_EQ(lost, loses ? 1 : 0);
        EXPECT_TRUE(session.GameSocket());
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

TEST_F(SessionTest, SettingUpTheLinkLogsItsStepsInOrderAndOnlyThoseTheGameWords) {
    // The expected texts serve twice: they pick the lines out of the log, and their order is the
    // order in which the steps must be written, from hand-off through setup and namespace to the
    // socket being taken.
    const std::vector<std::pair<SessionLog, std::vector<std::string>>> cases{
        {{.handOff = "Handed {0} {1}", .setup = "Setting up", .socketNamespace = "Room {0}", .socketTaken = " done"},
         {"Handed " + address + " room", "Setting up", "Room room", " done"}},
        {{.socketNamespace = "Room {0}"}, {"Room room"}},
        {{.socketTaken = " done"}, {" done"}},
    };
    for (const auto& [log, lines] : cases) {
        Session& session = root.AddChild("Link").Add<Session>(SessionOptions{.log = log});
        session.ReceiveAuthToken(address, "token", "room");
        std::vector<std::string> written;
        for (const std::string& line : logLines)
            if (std::ranges::any_of(lines, [&line](const std::string& wanted) { return Contains(line, wanted); }))
                written.push_back(line);
        EXPECT_EQ(written.size(), lines.size()) << lines.back();
        // A wrong count above does not end the test, so the loop stops at the shorter of the two
        // lists.
        for (std::size_t at = 0; at < std::min(written.size(), lines.size()); ++at)
            EXPECT_TRUE(Contains(written[at], lines[at])) << written[at] << " at " << at;
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

// A namespace that ends up empty gets no line, whether by trimming blanks, by keepsEmptyNameSpace
// or by a checked session reducing " / " to nothing. An empty one without that option becomes
// 'playground' and is logged, and so are blanks that are left untrimmed.
TEST_F(SessionTest, TheNamespaceIsLoggedOnlyWhenTheLinkTakesOneOfItsOwn) {
    struct Case {
        std::string handedOver;
        SessionOptions options;
        std::vector<std::string> lines;
    };
    // The brackets make a namespace of blanks visible in the line.
    const SessionLog log{.socketNamespace = "Room [{0}]"};
    const std::vector<Case> cases{
        {"room", {.log = log}, {"Room [room]"}},
        {"   ", {.log = log}, {}},
        {"", {.keepsEmptyNameSpace = true, .log = log}, {}},
        {"", {.log = log}, {"Room [playground]"}},
        {"  ", {.trimsNameSpace = false, .log = log}, {"Room [  ]"}},
        {" / ", {.checksHandOff = true, .log = log}, {}},
    };
    for (const Case& test : cases) {
        Session& session = root.AddChild("Link").Add<Session>(test.options);
        session.ReceiveAuthToken(address, "token", test.handedOver);
        std::vector<std::string> written;
        for (const std::string& line : logLines)
            if (Contains(line, "Room [")) written.push_back(line.substr(line.find("Room [")));
        EXPECT_EQ(written, test.lines) << "[" << test.handedOver << "]";
        // Rules out the other reason for a missing line, a hand-off that opened nothing.
        EXPECT_TRUE(session.GameSocket());
        root.DestroyChildren();
        Frames();
        logLines.clear();
    }
}

// Only "1" means focus; "0", "true" and an empty text are heard as focus lost. Messages are passed
// on one for one, so three losses in a row give three calls rather than being merged.
TEST_F(SessionTest, AHostsFocusMessageIsHeardAsFocusOnlyWhenItIsOne) {
    Session& session = root.AddChild("Link").Add<Session>();
    std::vector<bool> heard;
    session.onFocusMessage.Add(&session, [&heard](bool focused) { heard.push_back(focused); });
    for (const char* value : {"1", "0", "true", "", "1"}) session.OnFocusChanged(value);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false, false, true}));
}

} // namespace
} // namespace Kit
