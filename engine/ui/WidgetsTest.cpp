/*
 * Drives the widgets with simulated pointer, wheel and key input and checks what they report and
 * where their parts end up. The fixture puts a scaled and, in one of its two runs, turned page
 * under the root, so points go through `At`, which turns a node's own coordinates into the
 * window's. A gesture is fed first, then `Frames` or `Seconds` lets layout and motion run, then
 * the result is read. `clicks` is shared by the buttons that `Counting` makes, so it shows that a
 * click happened but not on which button.
 */
#include "engine/content/Assets.h"
#include "engine/render/CanvasGroup.h"
#include "engine/testing/PointerTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Every case runs upright, and under a root that is scaled and turned as in portrait.
class WidgetsTest : public PointerTest, public testing::WithParamInterface<float> {
protected:
    WidgetsTest() {
        EXPECT_TRUE(Assets::MountBuiltIn());
        page.SetRotation(GetParam());
        page.SetScale(0.7f);
    }

    Button& Counting(Node& parent, Vec2 size = {300, 100}) {
        Button& button = TextButton(parent, "Button", {.size = size});
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    /// Ten buttons, 1000 units in all, in a view of 400.
    ScrollView& List(Node& parent, Axis direction) {
        // No spacing, so the sums stay exact: 10 x 100 is 1000 units in a view of 400, which
        // leaves 600 to scroll. The positions expected below rest on this.
        ScrollView& view = ScrollList(parent, "List", {.size = {400, 400}, .direction = direction, .spacing = 0});
        for (int i = 0; i < 10; ++i) Counting(view.Content(), direction == Vertical ? Vec2(300, 100) : Vec2(100, 300));
        // Layout has to settle before a test aims at the content.
        Frames(2);
        return view;
    }

    Node& page = Group(root, "Page");
    int clicks = 0;
};

INSTANTIATE_TEST_SUITE_P(Turned, WidgetsTest, testing::Values(0.0f, -90.0f));

TEST_P(WidgetsTest, AButtonThatRefusesInputStillHearsPresses) {
    Button& button = Counting(page);
    int downs = 0;
    button.GetNode().Add<PointerEvents>().onDown.Add(button, [&] { ++downs; });
    Tap(button.GetNode());
    button.SetInteractable(false);
    Tap(button.GetNode());
    button.SetInteractable(true);
    page.Add<CanvasGroup>().interactable = false;
    Tap(button.GetNode());
    // The group still refuses input, so a click from code is dropped as well. Only the first tap
    // counts as a click, while the three presses were heard.
    button.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 3);
}

TEST_P(WidgetsTest, FeedbackLeavesScaleAndColourAloneAndKeepsAClickOnTheRim) {
    Button& button = Counting(page);
    Node& node = button.GetNode();
    node.SetScale(2);
    // The button is 300 wide, so 149 from its middle is one unit inside the edge.
    const Vec2 rim = At(node, {149, 0});
    Press(rim);
    Seconds(0.5);
    // The pressed look has shrunk away from the pointer, so nothing is hit here now. The release
    // at this same point must still count as a click.
    EXPECT_EQ(Input::NodeAt(rim), nullptr);
    EXPECT_LT(button.label->tint.r, 0.9f);
    EXPECT_EQ(node.Scale(), Vec2(2));
    EXPECT_EQ(button.image->GetColor(), Color::White);
    Release();
    EXPECT_EQ(clicks, 1);

    // Switching the node off drops the pressed tint at once, without waiting for a fade.
    node.SetActive(false);
    EXPECT_EQ(button.label->tint, Color::White);
}

TEST_P(WidgetsTest, SwappedSpritesFallBackToTheNormalOne) {
    Button& button = TextButton(page, "Mute", {.sprite = "icon/plus"});
    // Only two looks have a sprite; whichever look follows the release must show the normal one.
    button.sprites = {.normal = button.image->GetSprite(), .pressed = Assets::GetSprite("icon/minus")};
    Press(At(button.GetNode()));
    EXPECT_EQ(button.image->GetSprite().Name(), "icon/minus");
    Release();
    EXPECT_EQ(button.image->GetSprite().Name(), "icon/plus");
}

TEST_P(WidgetsTest, AClickMayDestroyTheWidgetItsParentOrItsScene) {
    for (const char* victim : {"Widget", "Holder", "Scene"})
        for (int kind = 0; kind < 4; ++kind) {
            Node& top = Scene::Create("Doomed").Root();
            Node& holder = Group(top, "Holder");
            // No node is called "Scene", so that case falls through to the scene's root; the other
            // two are found by name.
            const auto destroy = [&] { (top.Find(victim) ? top[victim] : top).Destroy(); };
            // The handlers belong to the fixture's root, outside the doomed scene, so destroying
            // the victim does not remove their owner.
            if (kind == 0) TextButton(holder, "Widget").onClick.Add(root, destroy);
            if (kind == 1) Switch(holder, "Widget").onValueChanged.Add(root, destroy);
            if (kind == 2) SliderBar(holder, "Widget").onValueChanged.Add(root, destroy);
            if (kind == 3) DropdownBox(holder, "Widget", {.options = {"a", "b"}}).onValueChanged.Add(root, destroy);
            const Ref<Node> widget = holder["Widget"];
            Tap(*widget);
            // The first tap only opened the list. Choosing the second option is what changes the
            // value and fires the event.
            if (kind == 3) Tap(top["Option1"]);
            EXPECT_FALSE(widget) << victim << kind;
            // The scene outlives the smaller victims, so it is unloaded here before the next round
            // creates one of the same name.
            if (Scene* left = Scene::Find("Doomed")) left->Unload();
        }
}

TEST_P(WidgetsTest, ACloneWorksItsOwnParts) {
    Slider& original = SliderBar(page, "Slider");
    Node& copy = original.GetNode().Clone(page);
    // Moved clear of the original, so that the tap lands on the copy alone.
    copy.SetY(200);
    Tap(copy);
    EXPECT_NEAR(copy["Handle"].GetAnchor().min.x, 0.5f, 0.01f);
    // Would move if the copy still held references to the original's handle.
    EXPECT_EQ(original.Handle()->GetAnchor().min.x, 0);
}

TEST_P(WidgetsTest, AGroupKeepsOneToggleOn) {
    Node& column = Column(page, "Choices");
    column.Add<ToggleGroup>();
    Toggle& first = Checkbox(column, "First", {.on = true});
    Toggle& second = Checkbox(column, "Second");
    std::vector<bool> heard;
    first.onValueChanged.Add(first, [&](bool on) { heard.push_back(on); });
    Frames();
    Tap(second.GetNode());
    // The second tap hits the toggle that is already on, which the group does not let a click
    // switch off.
    Tap(second.GetNode());
    EXPECT_TRUE(second.IsOn());
    first.SetOnWithoutNotify(true);
    EXPECT_FALSE(second.IsOn());
    // One entry, from the tap that switched `first` off; its return was set without notice.
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_P(WidgetsTest, ASliderStepsClampsAndIsGrabbedWithoutAJump) {
    Slider& slider = SliderBar(page, "Slider", {.size = {444, 56}, .max = 100, .wholeNumbers = true});
    std::vector<float> heard;
    slider.onValueChanged.Add(slider, [&](float value) { heard.push_back(value); });
    slider.SetValueWithoutNotify(50.4f);
    // 50.4 rounds to 50, so the handle stands in the middle, and 100 units are worth 25. Grabbed
    // 16 off its middle and moved 100, it goes to 75; a handle that jumped to the pointer at 116
    // would give 79.
    Drag(At(slider.GetNode(), {16, 0}), At(slider.GetNode(), {116, 0}), 1);
    // Past the end and above the slider: the drag holds on outside its bounds, and the value is
    // clamped to 100.
    Move(At(slider.GetNode(), {400, 90}));
    Release();
    Tap(slider.GetNode(), {-100, 0});
    EXPECT_THAT(heard, ElementsAre(75, 100, 25));
}

TEST_P(WidgetsTest, ADropdownClosesOnAChoiceBesideItOrTheBackKey) {
    Dropdown& dropdown = DropdownBox(page, "Risk", {.options = {"Low", "Medium", "High"}});
    Tap(dropdown.GetNode());
    Tap(root["Option2"]);
    EXPECT_EQ(dropdown.caption->GetText(), "High");
    EXPECT_FALSE(dropdown.IsOpen());

    dropdown.Open();
    Tap(page, {400, 0});
    EXPECT_FALSE(dropdown.IsOpen());

    dropdown.Open();
    Input::FeedKeyDown(Key::Escape);
    Frames();
    EXPECT_FALSE(dropdown.IsOpen());
    // The dropdown uses up the back press, so nothing else acts on the same key.
    EXPECT_FALSE(Input::WasBackPressed());

    dropdown.Open();
    page.SetActive(false);
    EXPECT_EQ(root.Find("DropdownList"), nullptr);
}

TEST_P(WidgetsTest, ALongDropdownStaysInTheWindowAndShowsItsChoice) {
    for (const float y : {-400.0f, 0.0f, 400.0f}) {
        Dropdown& dropdown =
            DropdownBox(page, "Bet", {.at = {0, y}, .options = std::vector<std::string>(30, "1"), .value = 21});
        dropdown.Open();
        Frames();
        const Rect card = root["Card"].WorldBounds();
        // The overlap equals the card only if the whole card lies inside the window.
        EXPECT_EQ(card.Intersection(root.WorldBounds()), card);
        // The chosen option must be scrolled into view and be what a tap there hits. The texts are
        // all alike, so it is told by its node's name.
        EXPECT_EQ(Input::TapTargetAt(At(root["Option21"])), &root["Option21"]);
        dropdown.Close();
    }
}

TEST_P(WidgetsTest, ADragScrollsAndCancelsTheClick) {
    ScrollView& view = List(page, Vertical);
    Drag(At(view.GetNode(), {0, -150}), At(view.GetNode(), {0, 150}));
    // Holding still lets the drag's speed die away, so the release does not fling. The list then
    // rests at 300 of 600, or 0.5.
    Seconds(0.5);
    Release();
    Seconds(1);
    EXPECT_NEAR(view.VerticalPosition(), 0.5f, 0.01f);
    EXPECT_EQ(clicks, 0);
    // 300 scrolled plus 150 below the view's top is 450, the middle of the fifth button.
    Tap(view.GetNode(), {0, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_P(WidgetsTest, AFlingGlidesIsCaughtWithoutAClickAndEndsSpringBack) {
    ScrollView& view = List(page, Vertical);
    Drag(At(view.GetNode(), {0, -50}), At(view.GetNode(), {0, 100}), 6);
    Release();
    Frames(5);
    // The drag alone is 150 of 600 and would leave the list at 0.75, so less than 0.65 shows that
    // it glided on.
    EXPECT_LT(view.VerticalPosition(), 0.65f);
    Tap(view.GetNode());
    EXPECT_EQ(view.velocity, Vec2(0));
    EXPECT_EQ(clicks, 0);

    view.ScrollToTop();
    Drag(At(view.GetNode(), {0, 150}), At(view.GetNode(), {0, -150}));
    // Pulled 300 past the top, the content follows only part of the way.
    EXPECT_THAT(view.Content().Position().y, testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    Release();
    Seconds(1.5);
    EXPECT_EQ(view.VerticalPosition(), 1);
}

TEST_P(WidgetsTest, TheWheelAndTheBarMoveASidewaysList) {
    ScrollView& view = List(page, Horizontal);
    Input::FeedWheel(At(view.GetNode()), {0, -1});
    Seconds(1);
    EXPECT_NEAR(view.Content().Position().x, -view.wheelStep, 0.1f);
    // Far more than the list is long, so it must stop at the end.
    Input::FeedWheel(At(view.GetNode()), {0, -50});
    Seconds(1);
    EXPECT_NEAR(view.horizontalScrollbar->Value(), 1, 0.001f);

    const Node& handle = *view.horizontalScrollbar->Handle();
    // The view is 400 wide, so this is more than the handle can travel and ends at the start.
    Drag(At(handle), At(handle, {-400, 0}));
    Release();
    EXPECT_EQ(view.HorizontalPosition(), 0);
}

TEST_P(WidgetsTest, NestedListsEachTakeTheirOwnDirection) {
    ScrollView& outer = ScrollList(page, "Outer", {.size = {400, 400}});
    ScrollView& inner = List(outer.Content(), Horizontal);
    // Makes the outer list taller than its view, so that it has something to scroll.
    Group(outer.Content(), "Rest", {.size = {400, 900}});
    outer.inertia = inner.inertia = false;
    Drag(At(page), At(page, {-120, 20}));
    Release();
    EXPECT_NEAR(inner.Content().Position().x, -120, 13);
    EXPECT_EQ(outer.VerticalPosition(), 1);

    const float sideways = inner.HorizontalPosition();
    // Starts on the inner list again, but runs mostly upwards, so the outer one must take it.
    Drag(At(page), At(page, {-20, 120}));
    Release();
    EXPECT_NEAR(outer.Content().Position().y, 120, 13);
    EXPECT_EQ(inner.HorizontalPosition(), sideways);
}

TEST_P(WidgetsTest, ABackdropBlocksTheWholeWindow) {
    Counting(page);
    // The popup is tiny and off to one side, so the backdrop has to reach far beyond its parent to
    // cover the button and the window's corner.
    Node& backdrop = Backdrop(Group(page, "Popup", {.at = {400, 0}, .size = {10, 10}}), "Backdrop");
    EXPECT_EQ(Input::TapTargetAt(At(page)), &backdrop);
    EXPECT_EQ(Input::TapTargetAt({1, 1}), &backdrop);
}

} // namespace
