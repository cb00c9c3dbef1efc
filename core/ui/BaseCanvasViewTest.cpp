#include "core/ui/PlatformOrientationManager.h"
#include "core/ui/ViewsTest.h"

namespace Platform::Core {
namespace {

using View = ViewsTest;
using In = ViewInAnimationType;
using Out = ViewOutAnimationType;

TEST_F(View, ArgumentsConvertOrFallBack) {
    auto& view = Make<BareView<1>>("A");
    int calls = 0;
    view.Show({5, "many", "2.5", nullptr, [&] { ++calls; }, 1e300});
    EXPECT_EQ(view.GetArg(0, 1.0f), 5);
    EXPECT_EQ(view.GetArg<std::string>(0), "5");
    EXPECT_EQ(view.GetArg(2, 1.0f), 2.5f);
    for (const int index : {-1, 1, 3, 4, 5, 6}) EXPECT_EQ(view.GetArg(index, 7), 7) << index;
    view.GetArg<Action>(4)();
    EXPECT_EQ(calls, 1);
    view.HideImmediate();
    EXPECT_EQ(view.GetArg(0, 7), 7);
}

TEST_F(View, HideCallbacksWaitForAHideThatCompletes) {
    auto& view = Make<BareView<1>>("A");
    Texts heard;
    const auto note = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    view.Show(note("shown"), note("first"));
    Seconds(0.3);
    view.Show(note("re-armed"), note("second"));
    EXPECT_EQ(heard, (Texts{"shown", "re-armed"}));
    EXPECT_TRUE(view.IsFullyVisible());

    heard.clear();
    view.Hide();
    Seconds(0.1);
    view.Show();
    Seconds(0.5);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(view.ViewAlphaGroup().alpha, 1);
    view.Hide();
    Seconds(0.15);
    view.Hide();
    Seconds(0.1);
    EXPECT_FALSE(view.IsActive());
    view.Show();
    view.HideImmediate();
    EXPECT_EQ(heard, (Texts{"first", "second"}));
}

TEST_F(View, AHideCallbackMayShowTheViewAgain) {
    auto& view = Make<BareView<1>>("A");
    view.outAnimation = Out::None;
    view.Show(nullptr, [&] { view.Show({3}); });
    view.Hide();
    Seconds(0.3);
    EXPECT_TRUE(view.IsFullyVisible());
    EXPECT_EQ(view.GetArg(0, 0), 3);
    EXPECT_EQ(view.ViewCanvas().SortingOrder(), 10);
    EXPECT_EQ(Path(), Texts{"A"});
}

TEST_F(View, DrawingOrdersRiseAndCloseUp) {
    auto& lobby = Open<BareLobby>("Lobby");
    auto& panel = Open<BareView<1>>("Panel");
    views->SetLoading(true);
    auto& popup = Open<BareView<2>>("Popup");
    EXPECT_EQ(lobby.ViewCanvas().SortingOrder(), 0);
    EXPECT_EQ(panel.ViewCanvas().SortingOrder(), 10);
    EXPECT_EQ(popup.ViewCanvas().SortingOrder(), 11);
    EXPECT_EQ(views->ViewInRole(ViewRole::LoadingOverlay)->ViewCanvas().SortingOrder(), 300);
    popup.HideImmediate();
    EXPECT_EQ(panel.ViewCanvas().SortingOrder(), 15);
    panel.SetSortingOrder(250);
    popup.Show();
    EXPECT_EQ(popup.ViewCanvas().SortingOrder(), 250);
}

TEST_F(View, BackMirrorsEveryEntranceWhileGameTimeStands) {
    struct Case {
        In in;
        Vec2 from;
        float scale, alpha;
        Out out;
    };
    Screen::SetSize(2340, 1080);
    Clock::SetTimeScale(root, 0);
    auto& view = Make<BareView<1>>("A");
    const Node& content = view.OcTarget();
    for (const Case& each : std::vector<Case>{{In::None, {0, 0}, 1, 1, Out::None},
                                              {In::FadeIn, {0, 0}, 1, 0, Out::FadeOut},
                                              {In::ScalePop, {0, 0}, 0.88f, 0, Out::ScalePop},
                                              {In::ScaleFade, {0, 0}, 0.92f, 0, Out::ScaleFade},
                                              {In::SlideFromRight, {2340, 0}, 1, 1, Out::SlideToRight},
                                              {In::SlideFromLeft, {-2340, 0}, 1, 1, Out::SlideToLeft},
                                              {In::SlideFromBottom, {0, -1080}, 1, 1, Out::SlideToBottom},
                                              {In::SlideFromTop, {0, 1080}, 1, 1, Out::SlideToTop},
                                              {In::DropBounce, {0, 1080}, 1, 0, Out::SlideToTop}}) {
        SCOPED_TRACE(int(each.in));
        view.inAnimation = each.in;
        view.Show();
        EXPECT_EQ(content.Position(), each.from);
        EXPECT_FLOAT_EQ(content.Scale().x, each.scale);
        EXPECT_EQ(view.ViewAlphaGroup().alpha, each.alpha);
        Seconds(0.3);
        EXPECT_TRUE(view.IsFullyVisible());
        EXPECT_EQ(content.Position(), Vec2(0));
        Back();
        EXPECT_EQ(view.outAnimation, each.out);
        Seconds(0.1);
        EXPECT_EQ(glm::sign(content.Position()), glm::sign(each.from));
        Seconds(0.15);
        EXPECT_FALSE(view.IsActive());
        EXPECT_EQ(content.Scale(), Vec2(1));
    }
}

TEST_F(View, PortraitTurnsTheDesignWithItsButtonsAndSlides) {
    auto& view = Open<BareView<1>>("A");
    auto& upright = Open<BareView<2>>("B");
    upright.excludeFromOrientationRotation = true;
    const Node& content = view.OcTarget();
    Screen::SetSize(1080, 2400);
    Seconds(0.1);
    EXPECT_THAT(content.Rotation(), testing::AllOf(testing::Lt(-10), testing::Gt(-89)));
    Seconds(0.2);
    EXPECT_EQ(content.Rotation(), -90);
    EXPECT_EQ(content.Size(), Vec2(2400, 1080));
    EXPECT_EQ(upright.OcTarget().Rotation(), 0);

    int clicks = 0;
    view.button->onClick.Add(root, [&] { ++clicks; });
    EXPECT_LT(glm::distance(view.button->GetNode().WorldPosition(), Vec2(840, 400)), 0.1f);
    Tap(view.button->GetNode());
    EXPECT_EQ(clicks, 1);

    view.HideImmediate();
    view.inAnimation = In::SlideFromRight;
    view.Show();
    EXPECT_LT(glm::distance(content.Position(), Vec2(0, -2400)), 0.1f);
    Screen::SetSize(1080, 1080);
    Seconds(0.3);
    EXPECT_EQ(content.Rotation(), 0);
    EXPECT_EQ(content.Position(), Vec2(0));
}

TEST_F(View, OnlyWellFormedPageSizesAreApplied) {
    const auto orientation = PlatformOrientationManager::Instance();
    int applied = 0;
    PlatformOrientationManager::OnPlatformOrientationChanged().Add(root, [&] {
        ++applied;
        orientation->ApplyOrientation(900, 300, false);
    });
    for (const char* size : {"", "720", "720,x", "0,720", "1,2,3", "720,1280"})
        orientation->OnWebGLDimensionsChanged(size);
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(orientation->IsPortrait());
}

struct Tabbed : BaseCanvasView {
    void BuildScreen(Node& content) override {
        tabs = Ui::Tabs(content, "Tabs", {.tabs = {{"A", "A"}, {"B", "B"}, {"C", "C"}}});
        list = Ui::List(content, "List", {.size = {600, 400}});
        spinner = Ui::Spinner(content);
    }
    Ui::TabBar tabs;
    Ref<ScrollView> list;
    Ref<Node> spinner;
};

TEST_F(View, TheTabIndicatorJumpsDuringTheEntranceAndGlidesAfterIt) {
    auto& view = Make<Tabbed>("A");
    Node& indicator = *view.tabs.indicator;
    view.Show();
    view.UpdateTabVisuals(indicator, *view.tabs.buttons[2]);
    EXPECT_EQ(indicator.Position().x, 320);
    Seconds(0.3);
    view.UpdateTabVisuals(indicator, *view.tabs.buttons[1]);
    EXPECT_EQ(indicator.Position().x, 320);
    Seconds(0.25);
    EXPECT_EQ(indicator.Position().x, 0);
    EXPECT_EQ(view.tabs.buttons[1]->label->GetColor(), Color::Black);
    EXPECT_FALSE(view.tabs.buttons[1]->label->GetStyle().gradient);
    EXPECT_EQ(view.tabs.buttons[2]->label->GetStyle().gradient, BaseCanvasView::DefaultGoldenGradient);
    view.ShowLoadingSpinner();
    Seconds(0.25);
    EXPECT_NEAR(view.spinner->Rotation(), -90, 7);
}

TEST_F(View, AScrollResetReachesContentThatComesLaterInTheFrame) {
    auto& view = Open<Tabbed>("A");
    view.ResetScrollPosition(*view.list, 0);
    for (int row = 0; row < 20; ++row) Ui::ListRow(view.list->Content(), "Row");
    Frames(2);
    EXPECT_NEAR(view.list->VerticalPosition(), 0, 0.001);
}

struct Talking : BaseCanvasView {
    Talking() { dialogueScriptKey = " RECORD "; }
    void BuildScreen(Node& content) override { Ui::Mascot(content, {}); }
    Label& Line() const { return GetNode()["Dialogue"].Require<Label>(); }
};

TEST_F(View, BubblesShareOneFetchThenTypePauseShakeAndCycle) {
    const std::string route = "GET /features/comic-scripts";
    Server("fault", {route, *Json::Parse(R"({"body":{"record":["Twenty letters, told","Next"]}})")});
    std::vector<Ref<Talking>> talkers;
    for (int index = 0; index < 10; ++index) talkers.emplace_back(Make<Talking>("A"));
    Talking& view = *talkers[3];
    ASSERT_TRUE(Until([&] { return view.Line().GetText() == "Twenty letters, told"; }));
    EXPECT_EQ(talkers[9]->Line().GetText(), view.Line().GetText());
    const Node& bubble = view.GetNode()["Bubble"];
    const Vec2 rest = bubble.Position();
    Seconds(0.35);
    view.SetDialogueScriptKey(" record ");
    EXPECT_NEAR(view.Line().VisibleCharacters(), 11, 1);
    Seconds(0.8);
    EXPECT_EQ(bubble.Position(), rest);
    Seconds(0.15);
    EXPECT_NE(bubble.Position(), rest);
    view.Hide();
    EXPECT_EQ(bubble.Position(), rest);
    EXPECT_EQ(bubble.Rotation(), 0);
    Seconds(0.3);
    EXPECT_EQ(talkers[0]->Line().GetText(), "Next");
    Seconds(1);
    EXPECT_EQ(talkers[0]->Line().GetText(), "Twenty letters, told");
    EXPECT_EQ(Received(route).Size(), 1u);
}

TEST_F(View, AFailedScriptFetchIsQuietAndIsTriedAgain) {
    Server("fault", {"GET /features/comic-scripts", {{"status", 500}, {"times", 1}}});
    auto& view = Make<Talking>("A");
    ASSERT_TRUE(Until([&] { return Contains(Join(logLines, ""), "Failed to fetch comic scripts: "); }));
    EXPECT_TRUE(Path().empty());
    const std::string greeting = view.Line().GetText();
    view.Show();
    EXPECT_TRUE(Until([&] { return view.Line().GetText() != greeting; }));
}

} // namespace
} // namespace Platform::Core
