/*
 * Tests routines, waits and timers by running frames by hand and comparing the order of the notes
 * left in `trace`. The fixture gives each test a fresh owner component, and Note is the usual
 * routine: wait, then write one entry. Expectations rely on a fixed frame step, with which five
 * frames fall short of 0.1 seconds and a sixth reaches it.
 */
#include "engine/scene/Frame.h"
#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shows that a coroutine frame was destroyed, since its locals are destroyed with it.
struct SetOnExit {
    bool& flag;
    ~SetOnExit() { flag = true; }
};

struct RoutineTest : SceneTest {
    Component& NewOwner() { return root.AddChild("Owner").Add<Component>(); }
    Routine Note(std::string text, double seconds) {
        co_await Wait(seconds);
        trace.push_back(text);
    }

    Component& owner = NewOwner();
    std::vector<std::string> trace;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndThoseDueTogetherGoInOrder) {
    owner.StartRoutine([&]() -> Routine {
        trace.push_back("started");
        co_await Note("first", 0.1f);
    });
    owner.StartRoutine(Note("second", 0.1));
    owner.StartRoutine(Note("next frame", 0));
    EXPECT_THAT(trace, ElementsAre("started"));
    // One wait was given 0.1f and the other 0.1, which differ slightly. The tolerance in Wait
    // makes both due in the sixth frame, where they go on in the order they were started.
    Frames(5);
    EXPECT_THAT(trace, ElementsAre("started", "next frame"));
    Frames();
    EXPECT_THAT(trace, ElementsAre("started", "next frame", "first", "second"));
}

TEST_F(RoutineTest, EveryWayOfStoppingEndsEveryKindOfWait) {
    // Never set, so a routine that awaits it can end only by being stopped.
    const Future<int> never;
    const std::function<Routine()> waits[] = {
        []() -> Routine { co_await Wait(0.02); },
        []() -> Routine { co_await WaitRealtime(0.02); },
        []() -> Routine { co_await WaitFrames(2); },
        []() -> Routine { co_await EndOfFrame(); },
        [&]() -> Routine { co_await WaitUntil([] { return false; }); },
        [&]() -> Routine { co_await never; },
        [&]() -> Routine { co_await Tweens::Delay(owner, 0.02f); },
        [&]() -> Routine { co_await owner.StartRoutine(Note("", 0.02)); },
    };
    const std::function<void(Component&, RoutineHandle)> stops[] = {
        [](Component&, RoutineHandle handle) { handle.Stop(); },
        [](Component& self, RoutineHandle) { self.StopAllRoutines(); },
        [](Component& self, RoutineHandle) { self.GetNode().SetActive(false); },
        [](Component& self, RoutineHandle) { self.GetNode().Destroy(); },
    };
    // Eight waits with four ways to stop give 32 cases. Each takes a new owner, because some stops
    // deactivate or destroy it.
    for (const auto& wait : waits)
        for (const auto& stop : stops) {
            bool unwound = false;
            Component& self = NewOwner();
            const RoutineHandle handle = self.StartRoutine([&]() -> Routine {
                const SetOnExit guard{unwound};
                co_await wait();
                ADD_FAILURE() << "resumed";
            });
            stop(self, handle);
            // Checked before any frame runs: stopping a suspended routine destroys its frames at
            // once, not at the next poll.
            EXPECT_TRUE(unwound);
            EXPECT_FALSE(handle.IsRunning());
            // Long enough for the short waits to run out, so a routine that was still listed as
            // running would reach the failure above.
            Frames(3);
        }
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWait) {
    owner.StartRoutine([&]() -> Routine {
        owner.StopAllRoutines();
        trace.push_back("after stop");
        // Awaiting Note suspends the caller, and the loop then sees the stop mark. The body of
        // Note never starts, so its entry is missing from the trace.
        co_await Note("after wait", 0);
    });
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("after stop"));
}

TEST_F(RoutineTest, AStartedRoutineOutlivesAWaiterAndWakesTheOthersInItsOwnFrame) {
    RoutineHandle spin;
    const auto waiter = [&](std::string name) -> Routine {
        // `spin` is assigned only after the waiters have started; this frame lets them await the
        // real handle instead of an empty one.
        co_await NextFrame();
        co_await spin;
        trace.push_back(name);
    };
    const RoutineHandle stopped = owner.StartRoutine(waiter("stopped"));
    owner.StartRoutine(waiter("a"));
    owner.StartRoutine(waiter("b"));
    spin = owner.StartRoutine(Note("spin", 0.05));
    Frames(2);
    stopped.Stop();
    // The third frame ends `spin`. Both waiters come earlier in the list and were already polled
    // in this frame, so they appear only because Finish polls them again.
    Frames();
    EXPECT_THAT(trace, ElementsAre("spin", "a", "b"));
    // The awaited routine has ended by now, so the await does not suspend at all.
    owner.StartRoutine(waiter("late"));
    Frames();
    EXPECT_EQ(trace.back(), "late");
}

TEST_F(RoutineTest, ValuesAndExceptionsReachTheCallerAndAnEscapedOneEndsOnlyItsRoutine) {
    const auto pick = [](std::size_t index) -> Task<int> {
        co_await NextFrame();
        // Index 0 gives 7. Index 1 throws inside the awaited routine, and the exception comes out
        // of the caller's co_await.
        co_return std::vector{7}.at(index);
    };
    owner.StartRoutine([&]() -> Routine {
        trace.push_back(std::to_string(co_await pick(0)));
        try {
            co_await pick(1);
        } catch (const std::out_of_range&) {
            trace.push_back("caught");
        }
        // The condition throws on the empty reference. Nothing catches it here, so it ends this
        // routine as one reported fault, while "other" runs on to its end.
        co_await WaitUntil([] { return Ref<Node>()->IsActive(); });
        trace.push_back("unreachable");
    });
    owner.StartRoutine(Note("other", 0.1));
    Seconds(0.2);
    EXPECT_THAT(trace, ElementsAre("7", "caught", "other"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("destroyed")));
}

TEST_F(RoutineTest, AMemberRoutineNeverResumesOnADestroyedObject) {
    struct Reel : Component {
        Routine Land() {
            co_await Wait(0.1);
            ++landings;
        }
        int landings = 0;
    };
    Reel& reel = root.AddChild("Reel").Add<Reel>();
    // The lambda runs on `owner`, which stays alive; only the inner frame belongs to the reel.
    // Losing that one object ends the whole chain.
    const RoutineHandle round = owner.StartRoutine([&]() -> Routine { co_await reel.Land(); });
    reel.GetNode().Destroy();
    // Two frames are less than the wait of 0.1, so the routine is gone because a poll found its
    // object destroyed, not because it finished.
    Frames(2);
    EXPECT_FALSE(round.IsRunning());
}

TEST_F(RoutineTest, RealWaitsIgnoreAStoppedGameClockWhichEndsWithItsOwner) {
    Component& pauser = NewOwner();
    Clock::SetTimeScale(pauser, 0);
    owner.StartRoutine(Note("game", 0.1));
    After(owner, 0.1, [&] { trace.push_back("real"); }, TimeBase::Real);
    // The game clock stands still for this whole second, so only the real timer comes due. The
    // game wait goes on once the pauser is destroyed.
    Seconds(1);
    pauser.Destroy();
    Seconds(0.1);
    EXPECT_THAT(trace, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, AStalledFrameCountsForNoMoreThanTheLongestStepWhileItsSetterLives) {
    Component& capper = NewOwner();
    Clock::SetLongestStep(capper, 0.05f);
    owner.StartRoutine(Note("capped", 0.1));
    // A frame of one second counts as 0.05, so the wait of 0.1 needs two of them.
    RunFrame(1);
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Clock::RealDeltaTime(), 1);
    EXPECT_THAT(trace, ElementsAre());
    RunFrame(1);
    EXPECT_THAT(trace, ElementsAre("capped"));
    capper.Destroy();
    Frames(1);
    RunFrame(1);
    // With its setter gone the limit of 0.05 no longer holds, and a one-second frame counts as a
    // third of a second.
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 1.0f / 3);
}

TEST_F(RoutineTest, TimersKeepTheirPaceThroughDeactivationAndEndWithTheirOwner) {
    int ticks = 0;
    const Timer ticking = Every(owner, 0.025, 0.025, [&] { ++ticks; });
    const Timer cancelled = After(owner, 0.5, [] { ADD_FAILURE(); });
    cancelled.Cancel();
    owner.GetNode().SetActive(false);
    Seconds(1);
    // One second holds 40 intervals of 0.025, although the interval is no whole number of frames
    // and the node is inactive.
    EXPECT_EQ(ticks, 40);
    owner.Destroy();
    EXPECT_FALSE(ticking.IsPending());
    Seconds(1);
    EXPECT_EQ(ticks, 40);
}

} // namespace
} // namespace Engine
