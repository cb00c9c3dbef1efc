/*
 * Checks registration, lookup, injection and start-up with objects whose lifetimes the tests
 * control. The fixture installs a fresh container before each test, because the current one is
 * shared by the whole process. Stack objects and scene nodes act as services, so ending a scope or
 * a scene shows what the handles do afterwards.
 */
#include "core/services/PlatformKernel.h"
#include "core/services/Services.h"
#include "engine/testing/SceneTest.h"

namespace Platform::Core {

struct IDealer {
    virtual ~IDealer() = default;
};

namespace {

// Has both bases because the container stores an Object and reaches IDealer from it by dynamic
// cast.
struct Dealer final : Object, IDealer {};
struct Cashier final : Singleton<Cashier> {};

struct Table {
    void Construct(Ref<IDealer> givenDealer, Ref<Cashier> givenCashier) {
        dealer = givenDealer;
        cashier = givenCashier;
    }
    Ref<IDealer> dealer;
    Ref<Cashier> cashier;
};

struct Container : SceneTest {
    Container() { PlatformContainer::ResetToDefault(); }
};

TEST_F(Container, AFactoryRunsOnceEvenForNothingAndAnInstanceBeatsIt) {
    int runs = 0;
    PlatformContainer::RegisterFactory<IDealer>([&](IServiceContainer&) {
        ++runs;
        return nullptr;
    });
    EXPECT_FALSE(PlatformContainer::ResolveService<IDealer>());
    EXPECT_FALSE(PlatformContainer::ResolveService<IDealer>());
    {
        Dealer dealer;
        PlatformContainer::RegisterService<IDealer>(dealer);
        // Replaces the counting factory, yet the instance registered just before still answers.
        PlatformContainer::Current().RegisterSingleton<IDealer, Dealer>();
        EXPECT_EQ(PlatformContainer::ResolveService<IDealer>().Get(), &dealer);
    }
    // The dealer is destroyed, but its entry stays and tests false. Neither factory is asked, so
    // the count remains 1.
    EXPECT_FALSE(PlatformContainer::ResolveService<IDealer>());
    EXPECT_EQ(runs, 1);
}

TEST_F(Container, AMissingServiceIsNamedAndInjectionGoesOnWithoutIt) {
    // The exception carries the name with its namespaces, while the warning further down uses the
    // short names.
    EXPECT_THAT([] { PlatformContainer::ResolveService<IDealer>(); },
                testing::ThrowsMessage<std::logic_error>(
                    "[PlatformContainer] Service of type 'Platform::Core::IDealer' is not registered."));
    PlatformContainer::Current().RegisterSingleton<IDealer, Dealer>();
    Table table;
    PlatformContainer::InjectDependencies(&table);
    EXPECT_TRUE(table.dealer);
    // Cashier was never registered, so Construct still ran, with an empty second handle and one
    // warning.
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr(
                              "Could not resolve dependency of type 'Cashier' for method 'Construct' on 'Table'.")));
}

TEST_F(Container, TheFirstManagerOutlivesItsSceneAndASecondDestroysItsNode) {
    Scene& scene = Scene::Create("Other");
    const Ref first = scene.Root().AddChild("First").Add<Cashier>();
    const Ref second = scene.Root().AddChild("Second");
    second->Add<Cashier>();
    // Adding a second Cashier destroyed the node that received it, so the handle to that node
    // tests false.
    EXPECT_FALSE(second);
    // The first one must survive the unloading of the scene it was made in.
    scene.Unload();
    EXPECT_EQ(Cashier::Instance().Get(), &*first);
}

TEST_F(Container, StartUpTakesAManagerThatASceneHolds) {
    const Ref placed = root.AddChild("Own").Add<UserSession>();
    PlatformKernel::InitializePlatformServices();
    EXPECT_EQ(PlatformContainer::ResolveService<IUserSession>().Get(), placed.Get());
    // The session placed in the scene was taken over, so no second one was made under the
    // managers' node, unlike the ApiManager.
    EXPECT_FALSE(FindNode("--Managers--")->Get<UserSession>());
    EXPECT_TRUE(FindNode("--Managers--")->Get<ApiManager>());
}

} // namespace
} // namespace Platform::Core
