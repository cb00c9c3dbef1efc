/*
 * Most tests build real fields with `TextInput`, feed them keys, text and pointer events through
 * `Input`, and check the resulting text, focus, events and scrolling. The helpers run frames after
 * feeding, so that the input has taken effect before anything is checked. The table of input rules
 * needs no scene and calls `Admit` directly.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/testing/SceneTest.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

namespace Engine {
namespace {

constexpr Modifiers shift{.shift = true};
constexpr Modifiers control{.control = true};

class InputFieldTest : public SceneTest {
protected:
    InputField& Focused(const TextInputOptions& options = {}) {
        InputField& field = TextInput(root, "Field", options);
        field.Focus();
        Frames();
        return field;
    }

    void Type(std::string text) {
        Input::FeedText(std::move(text));
        Frames();
    }

    void Press(Key key, Modifiers modifiers = {}) {
        Input::FeedKeyDown(key, modifiers);
        Input::FeedKeyUp(key);
        Frames();
    }

    // Two calls in a row at one place make a double click, as no time is left between them.
    void Click(Vec2 world) {
        Input::FeedPointerDown(mousePointer, world);
        Input::FeedPointerUp(mousePointer, world);
        Frames();
    }

    // Takes the point from the label's own layout, so the tests need not know glyph widths.
    // `caret` counts characters.
    static Vec2 CaretPlace(const InputField& field, int caret) {
        return field.TextLabel().GetNode().ToWorld(field.TextLabel().Layout().CaretBox(caret).Center());
    }

    // `TextEntryArea` is the caret's box in the world, which allows comparing it with the field's
    // bounds.
    static bool CaretIsInView(const InputField& field) {
        return field.GetNode().WorldBounds().Contains(field.TextEntryArea().Center());
    }
};

TEST(InputRules, AdmitsWhatFits) {
    struct Case {
        InputRules rules;
        std::u32string before, added, after, admitted;
        bool hitLimit = false;
    };
    // Each row gives the rules, the text before the caret, what is added, the text after, and what
    // should get in. In the first limit case "a" and "z" count 2 and "b" makes 3; the emoji counts
    // two and would make 5, so it stops there and "c" is not tried. Alone, the emoji makes exactly
    // 4 and fits.
    const Case cases[] = {
        {{InputContent::Digits}, U"", U"-1 2a", U"", U"12"},
        {{InputContent::Integer}, U"", U"--1.2-", U"", U"-12"},
        {{InputContent::Integer}, U"", U"3", U"-1", U""},
        {{InputContent::Decimal}, U"1", U".2.3", U"", U".23"},
        {{InputContent::Decimal}, U"1", U".2", U".5", U"2"},
        {{InputContent::Email}, U"a", U" b@c@.d", U"", U"b@c.d"},
        {{}, U"", U"a\r\nb\x01\n", U"", U"a b"},
        {{.lines = InputLines::Multi}, U"", U"a\r\nb\r", U"", U"a\nb\n"},
        {{.characterLimit = 4}, U"a", U"b😀c", U"z", U"b", true},
        {{.characterLimit = 4}, U"a", U"😀", U"z", U"😀"},
        {{.validator = [](auto, auto, char32_t code) { return code != 'b'; }}, U"", U"abc", U"", U"ac"},
    };
    for (const Case& c : cases) {
        const InputRules::Admitted admitted = c.rules.Admit(c.before, c.added, c.after);
        EXPECT_EQ(admitted.text, c.admitted);
        EXPECT_EQ(admitted.hitLimit, c.hitLimit);
    }
}

TEST_F(InputFieldTest, KeysMoveSelectAndEraseWholeCharactersAndWords) {
    InputField& field = Focused();
    Type("one two three👨‍👩‍👧");
    // The family is several code points joined into one character, so one Backspace must take all
    // of it. The next, with control, takes "three".
    Press(Key::Backspace);
    Press(Key::Backspace, control);
    EXPECT_EQ(field.GetText(), "one two ");
    Press(Key::Home);
    // Selects "one" without the space behind it; after the cut, Delete removes that space, leaving
    // "two " for the paste.
    Press(Key::Right, {.shift = true, .control = true});
    Press(Key{'x'}, control);
    Press(Key::Delete);
    Press(Key::End);
    Press(Key{'v'}, control);
    EXPECT_EQ(field.GetText(), "two one");
    // Selects "ne", which the typed "k" replaces, turning "one" into "ok".
    Press(Key::Left, shift);
    Press(Key::Left, shift);
    Type("k");
    EXPECT_EQ(field.GetText(), "two ok");
}

TEST_F(InputFieldTest, TheMousePlacesTheCaretAndSelects) {
    InputField& field = TextInput(root, "Field", {.text = "alpha beta gamma"});
    Frames();
    // Caret 7 lies between the "b" and the "e" of "beta", so the double click selects that word.
    Click(CaretPlace(field, 7));
    Click(CaretPlace(field, 7));
    EXPECT_EQ(field.SelectedText(), "beta");

    // Without the wait, the next press could count as a third click and select everything.
    Seconds(1);
    Input::FeedPointerDown(mousePointer, CaretPlace(field, 2));
    Input::FeedPointerMove(mousePointer, CaretPlace(field, 13));
    Input::FeedPointerUp(mousePointer, CaretPlace(field, 13));
    Frames();
    // Caret 2 follows "al" and caret 13 follows the "ga" of "gamma".
    EXPECT_EQ(field.SelectedText(), "pha beta ga");
    Click({5, 5});
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InputFieldTest, TellsOfChangesInOrder) {
    InputField& field = Focused({.characterLimit = 3});
    std::vector<std::string> heard;
    field.onValueChanged.Add(root, [&](const std::string& text) { heard.push_back("changed " + text); });
    field.onLimitReached.Add(root, [&] { heard.push_back("limit"); });
    field.onSubmit.Add(root, [&](const std::string& text) { heard.push_back("submit " + text); });
    field.onEndEdit.Add(root, [&](const std::string& text) { heard.push_back("end " + text); });
    // Neither this nor the second "a" below may be heard: the one is silent by design, the other
    // changes nothing.
    field.SetTextWithoutNotify("x");
    field.SetText("a");
    field.SetText("a");
    Input::FeedComposition("bb", 1);
    Frames();
    EXPECT_EQ(field.TextLabel().GetText(), "abb");
    // The field is still composing, so this Enter belongs to the input method and must not submit.
    Press(Key::Enter);
    // Replaces the composition: "a" with "b" and "c" reaches the limit of 3, and "d" sets off the
    // limit event after the change.
    Type("bcd");
    Press(Key::Enter);
    EXPECT_THAT(heard, testing::ElementsAre("changed a", "changed abc", "limit", "submit abc", "end abc"));
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied) {
    InputField& field = Focused({.text = "pé 😀", .password = true});
    // Four dots for four characters, however many code points or bytes they take.
    EXPECT_EQ(field.TextLabel().GetText(), "••••");
    Input::SetClipboard("kept");
    Press(Key{'a'}, control);
    Press(Key{'x'}, control);
    EXPECT_EQ(Input::Clipboard(), "kept");
    field.SetPassword(false);
    // The text is still whole, so the refused cut erased nothing either.
    EXPECT_EQ(field.TextLabel().GetText(), "pé 😀");
}

TEST_F(InputFieldTest, ManyLinesBreakSubmitAndScroll) {
    InputField& field = Focused({.size = {400, 100}, .lines = InputLines::MultiEnterSubmits});
    Scrollbar& bar = field.GetNode()["Scrollbar"].Require<Scrollbar>();
    int submits = 0;
    field.onSubmit.Add(root, [&] { ++submits; });
    Type("1234\n\n1234\nx");
    // With shift, Enter breaks the line; the plain one after it submits and leaves the text alone.
    Press(Key::Enter, shift);
    Press(Key::Enter);
    EXPECT_EQ(submits, 1);
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(CaretIsInView(field));
    // The bar reads 0 at the bottom and 1 at the top.
    EXPECT_NEAR(bar.Value(), 0, 0.001);

    // From the empty last line, Up reaches the "x" and two Lefts go to column 3 of the second
    // "1234". The two Ups cross the empty line, which must not make the caret forget that column,
    // so it ends between "3" and "4".
    for (const Key key : {Key::Up, Key::Left, Key::Left, Key::Up, Key::Up}) Press(key);
    Type("|");
    EXPECT_EQ(field.GetText(), "123|4\n\n1234\nx\n");
    EXPECT_NEAR(bar.Value(), 1, 0.001);
    // Scrolling with the bar moves the view but not the caret, which is therefore left out of
    // sight.
    bar.SetValue(0);
    Frames();
    EXPECT_FALSE(CaretIsInView(field));
    EXPECT_FALSE(field.TextLabel().Overflows());
}

TEST_F(InputFieldTest, ALongLineScrollsToItsCaret) {
    InputField& field = Focused();
    // The trailing spaces check that blanks at the end of a line move the caret along as well.
    Type(std::string(60, 'w') + std::string(40, ' '));
    EXPECT_TRUE(CaretIsInView(field));
    Press(Key::Home);
    EXPECT_TRUE(CaretIsInView(field));
    EXPECT_FALSE(field.TextLabel().Overflows());
}

TEST_F(InputFieldTest, TabSkipsFieldsThatAreOffOrCovered) {
    InputField& first = Focused({.at = {0, 200}});
    TextInput(root, "Off", {.at = {0, 100}}).SetInteractable(false);
    TextInput(root, "Covered");
    // Added after the field, it lies over that field's centre and takes the hit there, though the
    // field itself could be edited.
    root.AddChild("Cover", {.size = {600, 80}}).Add<Image>().raycastTarget = true;
    InputField& last = TextInput(root, "Last", {.at = {0, -100}});
    Press(Key::Tab);
    EXPECT_TRUE(last.IsFocused());
    // Going backward must pass over the same two fields.
    Press(Key::Tab, shift);
    EXPECT_TRUE(first.IsFocused());
    EXPECT_FALSE(last.IsFocused());
}

TEST_F(InputFieldTest, MayBeClonedAndDestroyedByItsOwnEvents) {
    InputField& original = TextInput(root, "Field", {.text = "a"});
    const Ref<InputField> copy = original.GetNode().Clone(root).Require<InputField>();
    copy->Focus();
    // Only the copy may change, which shows that its references lead to its own label and view.
    Type("b");
    EXPECT_EQ(copy->TextLabel().GetText(), "ab");
    EXPECT_EQ(original.TextLabel().GetText(), "a");
    // The field is destroyed from within its own key handling; the text typed afterwards must find
    // no receiver.
    copy->onSubmit.Add(root, [&] { copy->GetNode().Destroy(); });
    Press(Key::Enter);
    Type("c");
    EXPECT_FALSE(copy);
    EXPECT_EQ(Input::Focus(), nullptr);
}

} // namespace
} // namespace Engine
