/*
 * Tests scene loads through their handles, counting frames to reach each stage, and checks that a
 * module's name is never used as a path. The fixture registers a "Table" scene whose builder
 * records what it could see, and holds a bundle whose only content is a colour. That colour tells
 * whether the bundle is mounted, and the pointer's use count whether anything still holds it.
 */
#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

class SceneLoadTest : public SceneTest {
protected:
    int builds = 0;
    std::optional<Color> seenWhileBuilding;
    // Looks the colour up during the build, which shows that the bundle was mounted before the
    // builder ran.
    const SceneBuilder table{"Table", [this](Node& top) {
                                 ++builds;
                                 seenWhileBuilding = Assets::FindColor("felt");
                                 top.AddChild("Felt");
                             }};
    const std::shared_ptr<Bundle> bundle =
        *Bundle::FromMemory(Samples::Zip({{"manifest.json", R"({"format": 1, "palette": {"felt": "#00ff00ff"}})"}}));
};

TEST_F(SceneLoadTest, AReplacingLoadKeepsOnlyThePersistentScene) {
    const Ref<Node> old = root.AddChild("Old");
    const Ref<Node> kept = Scene::Persistent().Root().AddChild("Kept");
    // A path, so this also covers the lookup by file name without extension.
    SceneLoad::Start("Content/Games/Table.scene");
    // Nothing is unloaded inside `Start`; the old scene lives until the routine activates the new
    // one.
    EXPECT_TRUE(old);

    Frames(3);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::Active().Name(), "Table");
}

TEST_F(SceneLoadTest, AHeldLoadWaitsAndItsBundleIsMountedOnlyWithTheScene) {
    const SceneLoad load = SceneLoad::Start("Table", {.additive = true, .holdActivation = true, .bundle = bundle});
    Seconds(1);
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(builds, 0);
    EXPECT_FALSE(Assets::FindColor("felt"));

    load.AllowActivation();
    Frames();
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(load.Progress(), 1);
    EXPECT_EQ(seenWhileBuilding, Rgb(0x00ff00));
    // An additive scene does not become the active one.
    EXPECT_EQ(&Scene::Active(), &root.GetScene());

    load.GetScene()->Unload();
    EXPECT_FALSE(Assets::FindColor("felt"));
    Frames();
    // The one share left is the fixture's own, though `load` is still in scope.
    EXPECT_EQ(bundle.use_count(), 1);
}

TEST_F(SceneLoadTest, AbandoningAtAnyMomentLeavesNothing) {
    // The counts run from abandoning before the routine has first woken to abandoning a scene that
    // is already built.
    for (int frames = 0; frames < 5; ++frames) {
        const SceneLoad load = SceneLoad::Start("Table", {.additive = true, .bundle = bundle});
        Frames(frames);
        load.Abandon();
        EXPECT_TRUE(load.IsDone());
        Frames(3);
        EXPECT_FALSE(Scene::Find("Table")) << frames;
    }
    // The handle is dropped at once while the activation is held, so the routine must notice that
    // it is alone, end, and release the bundle.
    SceneLoad::Start("Table", {.holdActivation = true, .bundle = bundle});
    Frames(3);
    EXPECT_EQ(RunningRoutineCount(), 0);
    EXPECT_EQ(bundle.use_count(), 1);
}

TEST_F(SceneLoadTest, AnUnknownOrBrokenSceneIsNotLoaded) {
    EXPECT_FALSE(SceneLoad::Start("Nowhere"));

    // Asking for a child that does not exist throws in the middle of the build. The half-built
    // scene must go, and exactly one fault be reported.
    const SceneBuilder broken{"Broken", [](Node& top) { top["Missing"]; }};
    const SceneLoad load = SceneLoad::Start("Broken", {.additive = true});
    Frames(3);
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(load.GetScene());
    EXPECT_FALSE(Scene::Find("Broken"));
    EXPECT_EQ(TakeFaults().size(), 1);
}

TEST(ModulesTest, ANameNeverFormsAPath) {
    // A library that does exist, so the failures below come from the name not being among the
    // installed modules and not from a missing file.
    const std::string library = Paths::Programs() / "libmedia";
    ASSERT_TRUE(Files::Exists(library + ".so"));
    for (const std::string& name : {library, library + ".so", std::string("../libmedia"), std::string("libm"), {}})
        EXPECT_THAT(Modules::Load(name).Error(), testing::HasSubstr("not installed")) << name;
}

} // namespace
} // namespace Engine
