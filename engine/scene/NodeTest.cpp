/*
 * Tests the scene tree through its public calls: lifecycle and frame order, destruction in the
 * middle of callbacks, cloning, layout, events and reflection. Probe hands its lifecycle calls to
 * a callback, and AddProbe makes that callback append them to the fixture's trace, which a test
 * compares as one string. Take empties the trace, so a later comparison sees just what happened
 * since. The reflection tests use small component types registered either at start-up or inside
 * the test.
 */
#include "engine/base/EventSweep.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Frame.h"
#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Reports each lifecycle call.
struct Probe : Component {
    explicit Probe(std::function<void(Probe&, std::string_view)> report) : report(std::move(report)) {}
    void Awake() override { report(*this, "awake"); }
    void OnEnable() override { report(*this, "enable"); }
    void Start() override { report(*this, "start"); }
    void FixedUpdate() override { report(*this, "fixed"); }
    void Update() override { report(*this, "update"); }
    void LateUpdate() override { report(*this, "late"); }
    void OnDisable() override { report(*this, "disable"); }
    void OnDestroy() override { report(*this, "destroy"); }
    // Receives the probe as well as the call's name, so that a test can act on the component from
    // inside the call.
    std::function<void(Probe&, std::string_view)> report;
};

struct NodeTest : SceneTest {
    // On an active node the probe wakes inside Add, so its first calls are in the trace before
    // this returns.
    Probe& AddProbe(Node& node, std::string prefix) {
        return node.Add<Probe>(
            [this, prefix](Probe&, std::string_view call) { trace += prefix + std::string(call) + " "; });
    }
    std::string Take() { return std::exchange(trace, ""); }

    // Unloads in the destructor's body, while trace still exists, because probes may write to it
    // as they are disabled and destroyed.
    ~NodeTest() override { Scene::UnloadAll(); }
    std::string trace;
};

TEST_F(NodeTest, ATemplateWakesAsAWholeAndDisablesBeforeItIsDestroyed) {
    Node& made = root.Build("Made", [&](Node& node) {
        AddProbe(node, "a.");
        // AddChild activates the child, but its parent is still inactive, so nothing wakes yet.
        AddProbe(node.AddChild("Child"), "b.");
        EXPECT_EQ(trace, "");
    });
    // Both nodes awake before either is enabled, so OnEnable may count on the whole template.
    EXPECT_EQ(Take(), "a.awake b.awake a.enable b.enable ");
    made["Child"].Require<Probe>().SetEnabled(false);
    made.SetActive(false);
    made.SetActive(true);
    // The second probe was switched off itself, so turning its node off and on does not touch it.
    // Nothing awakes twice.
    EXPECT_EQ(Take(), "b.disable a.disable a.enable ");
    const Ref<Node> child = made["Child"];
    made.Destroy();
    // The child's probe was already disabled and goes straight to destroy.
    EXPECT_EQ(Take(), "a.disable a.destroy b.destroy ");
    // The handle notices the destruction at once, before the frame has ended.
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(NodeTest, OneFrameGoesInItsOrder) {
    // The root is active, so awake and enable happen here, ahead of the frame.
    Probe& probe = AddProbe(root, "");
    probe.StartRoutine([&]() -> Routine {
        co_await NextFrame();
        trace += "routine ";
        co_await EndOfFrame();
        trace += "end ";
    });
    Tweens::Delay(probe, 0).OnComplete([&] { trace += "tween "; });
    RunFrame(Clock::fixedStep);
    // The routine resumes after the tween and before LateUpdate; its second part waits until
    // everything else in the frame is done.
    EXPECT_EQ(Take(), "awake enable start fixed update tween routine late end ");
}

// Tries three ways to destroy from ten places, 30 cases in all. Whatever the place, OnDestroy must
// run exactly once and no node may be left over.
TEST_F(NodeTest, AComponentMayDestroyItselfItsParentOrItsSceneFromAnywhere) {
    const std::function<void(Probe&)> destroyers[] = {
        [](Probe& self) { self.Destroy(); },
        [](Probe& self) { self.GetNode().Parent()->Destroy(); },
        [](Probe& self) { self.GetNode().GetScene().Unload(); },
    };
    const int nodesBefore = Node::LiveCount();
    for (const auto& destroy : destroyers)
        for (const std::string_view where :
             {"awake", "enable", "start", "update", "late", "disable", "destroy", "routine", "tween", "event"}) {
            int destroyCalls = 0;
            bool reached = false;
            const auto report = [&](Probe& self, std::string_view call) {
                destroyCalls += call == "destroy";
                // Destroys on the first matching call alone; otherwise destroying from "disable"
                // or "destroy" could call itself again.
                if (call == where && !std::exchange(reached, true)) destroy(self);
            };
            const Ref<Scene> scene = Scene::Create("Doomed");
            // Kept as a handle, since in the "awake" and "enable" cases the probe is gone before
            // Add returns.
            const Ref<Probe> probe = scene->Root().AddChild("Parent").AddChild("Child").Add<Probe>(report);
            Event<> event;
            if (probe) {
                probe->StartRoutine([&]() -> Routine {
                    co_await NextFrame();
                    report(*probe, "routine");
                    co_await Wait(1);
                });
                Tweens::Delay(probe, 0).OnComplete([&] { report(*probe, "tween"); });
                event.Add(probe, [&] { report(*probe, "event"); });
            }
            Frames(2);
            event.Raise();
            // Gives the "disable" and "destroy" cases their trigger, and cleans up where the probe
            // or the scene outlived its case.
            if (probe) probe->Destroy();
            if (scene) scene->Unload();
            // Lets a frame end, which frees the destroyed nodes before they are counted.
            Frames();
            EXPECT_TRUE(reached) << where;
            EXPECT_EQ(destroyCalls, 1) << where;
        }
    EXPECT_EQ(Node::LiveCount(), nodesBefore);
}

TEST_F(NodeTest, ACloneKeepsHandlesInsideItselfAndLeavesListenersBehind) {
    struct Row : Image {
        Ref<Image> icon;
        Ref<Node> list;
        Event<> onPick;
    };
    Node& original = root.AddChild("Row", {.at = {3, 4}});
    Row& row = original.Add<Row>();
    row.icon = original.AddChild("Icon").Add<Image>(Rgb(0xff0000));
    // Lies outside the cloned subtree, so the copy must keep pointing to the same node, unlike
    // icon.
    row.list = root;
    row.onPick.Add(row, [] {});

    Node& copy = original.Clone(root);
    // With the original gone, the checks below can pass only if the copy stands on its own.
    original.Destroy();
    Frames();
    const Row& copied = copy.Require<Row>();
    EXPECT_EQ(copied.icon.Get(), copy["Icon"].Get<Image>());
    EXPECT_EQ(copied.icon->GetColor(), Rgb(0xff0000));
    EXPECT_EQ(copied.list.Get(), &root);
    EXPECT_FALSE(copied.onPick.HasListeners());
    EXPECT_EQ(copy.Position(), Vec2(3, 4));

    // Probe is not copyable, and one such component is enough to refuse the whole clone.
    AddProbe(copy, "");
    EXPECT_THROW(copy.Clone(root), std::logic_error);
}

TEST_F(NodeTest, RectanglesFollowAnchorsResizesAndNewParents) {
    Node& bar = root.AddChild("Bar", {Anchor::BottomEdge, {0, 10}, {-80, 100}});
    Node& button = bar.AddChild("Button", {Anchor::Right, {-20, 0}, {60, 40}});
    // The bar is 80 narrower than the 1280 wide screen, so it spans 40 to 1240. The button's right
    // edge lies 20 inside that, at 1220, and its left edge 60 further in, at 1160.
    EXPECT_EQ(button.WorldBounds(), (Rect{{1160, 40}, {1220, 80}}));
    Screen::SetSize(640, 720);
    // At 640 wide the bar ends at 600, and the button moves left by 640 without changing size.
    EXPECT_EQ(button.WorldBounds(), (Rect{{520, 40}, {580, 80}}));

    Node& turned = root.AddChild("Turned");
    turned.SetRotation(-90);
    turned.SetScale(0.5f);
    // Keeps the world rectangle by default: the button gets a local scale of 2 and a rotation of
    // 90 to cancel its new parent's. The matrix now carries rounding, hence the tolerance below.
    button.SetParent(turned);
    EXPECT_NEAR(glm::distance(button.WorldBounds().min, {520, 40}), 0, 0.01);
    EXPECT_NEAR(glm::distance(button.WorldBounds().max, {580, 80}), 0, 0.01);
    EXPECT_EQ(root.Find("Turned/Button"), &button);
    EXPECT_EQ(root.Find("Bar/Button"), nullptr);
}

TEST_F(NodeTest, AnEventCopesWithListenersThatChangeOrDestroyIt) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> heard;
    // Declared ahead of the first listener, which captures it by reference and reads it only once
    // the event is raised.
    Subscription second{};
    event->Add(root, [&](int value) {
        heard.push_back(value);
        event->Remove(second);
        event->Add(root, [&] { heard.push_back(-1); });
        if (value == 2) event.reset();
    });
    second = event->Add(root, [] { ADD_FAILURE(); });
    event->Add(root, [] { throw std::runtime_error("listener"); });
    event->Add(root, [&](int value) { heard.push_back(value * 10); });
    event->Raise(1);
    event->Raise(2);
    // The first raise gives 1, drops the second listener unheard, survives the throwing one and
    // gives 10; the listener added meanwhile stays silent. The second raise gives 2 and destroys
    // the event, so nothing after that is called.
    EXPECT_THAT(heard, ElementsAre(1, 10, 2));
    // One fault, not two: the second raise ended before it reached the throwing listener.
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(NodeTest, ASweepDropsTheListenersOfOwnersThatHaveGoneFromEveryEvent) {
    // The listeners of a gone owner hold what their code made until the event is raised again, or swept.
    Event<> quiet, other;
    const auto held = std::make_shared<int>();
    Node& listener = root.AddChild("Listener");
    quiet.Add(listener, [held] {});
    other.Add(root, [held] {});
    listener.Destroy();
    Frames(1);
    // The local pointer and one copy in each event make 3. The sweep then takes the copy whose
    // owner has gone and leaves the one owned by root.
    EXPECT_EQ(held.use_count(), 3);
    Detail::SweepEvents();
    EXPECT_EQ(held.use_count(), 2);
    EXPECT_TRUE(other.HasListeners());
}

struct Door : Component {
    void Knock(const std::string& who) { visitor = who; }
    bool isOpen = false;
    std::string visitor;
};
struct Gate : Door {
    static inline Event<> OnOpened;
};
// Not reflected itself, so lookups fall back to its closest reflected base, Gate.
struct GardenGate : Gate {};
const auto door =
    Reflect<Door>("House", "Door")
        .Field("isOpen", &Door::isOpen)
        .Method("Knock", &Door::Knock)
        .Method(
            "Ring", +[](Door& self, int times) { self.visitor = fmt::format("rung {}", times); })
        .Method("Tip", +[](Door& self, double amount) { self.visitor = fmt::format("tipped {}", amount); });
// Shares the name "Door" with its base but sits in another space, which is how the test tells the
// two apart.
const auto gate = Reflect<Gate, Door>("Garden", "Door").StaticEvent("OnOpened", Gate::OnOpened);

TEST_F(NodeTest, MembersAreReachedByNameThroughTheBases) {
    GardenGate& entrance = root.Add<GardenGate>();
    const ClassInfo* info = ClassInfo::Of(entrance);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->space, "Garden");
    info->FindField("isOpen")->set(entrance, true);
    EXPECT_TRUE(entrance.isOpen);
    EXPECT_EQ(&info->FindEvent("OnOpened")->get(entrance), &Gate::OnOpened);
    // The name exists, but with one parameter, and the count must match too.
    EXPECT_EQ(info->FindMethod("Knock", 3), nullptr);
    SendMessage(root, "Knock", {std::string("postman")});
    // Ring takes one argument, so a message with none finds no receiver and the visitor stays
    // "postman".
    SendMessage(root, "Ring");
    EXPECT_EQ(entrance.visitor, "postman");
    // A plain function is called with the component first.
    info->FindMethod("Ring", 1)->call(entrance, {2});
    EXPECT_EQ(entrance.visitor, "rung 2");
    // A whole number goes where a fraction may.
    info->FindMethod("Tip", 1)->call(entrance, {12});
    EXPECT_EQ(entrance.visitor, "tipped 12");
    info->FindMethod("Tip", 1)->call(entrance, {0.5});
    EXPECT_EQ(entrance.visitor, "tipped 0.5");
    EXPECT_EQ(ClassInfo::Of(root.Add<Component>()), nullptr);
}

struct Shed : Component {};
struct Barn : Component {};

TEST_F(NodeTest, ForgottenClassesAreNoLongerFoundAndTheOthersStay) {
    const auto shed = Reflect<Shed>("Farm", "Shed");
    const auto barn = Reflect<Barn>("Farm", "Barn");
    Shed& first = root.Add<Shed>();
    const ClassInfo* barnInfo = ClassInfo::Of(root.Add<Barn>());
    ASSERT_NE(ClassInfo::Of(first), nullptr);
    const ClassInfo* leaving = ClassInfo::Of(first);
    Detail::ForgetClasses(
        [leaving](const void* code) { return code == reinterpret_cast<const void*>(leaving->matches); });
    EXPECT_EQ(ClassInfo::Of(first), nullptr);
    // The lookup has to be made afresh after the forgetting, yet it ends at the same address.
    EXPECT_EQ(ClassInfo::Of(root.Add<Barn>()), barnInfo);
    EXPECT_EQ(barnInfo->name, "Barn");
}

} // namespace
} // namespace Engine
