#pragma once

// The platform's shared look. These builders take the options of the engine's (engine/ui/Build.h), in the units of the
// 2340 by 1080 design, and what they build follows the theme by itself. Lay them out with the engine's `Row`,
// `Column`, `Grid` and `Group`.

#include "core/ui/BaseCanvasView.h"
#include "core/ui/look/Look.h"

namespace Platform::Core::Ui {

// Surfaces

Node& Box(Node& parent, std::string name, Surface surface, const Place& place = {.anchor = Anchor::Fill});
/// Gives a box another surface, as for a row that is selected.
void SetSurface(Node& box, Surface surface);
Node& Card(Node& parent, std::string name, const Place& place = {.anchor = Anchor::Fill});
/// As wide as the list or column that it is in.
Node& ListRow(Node& parent, std::string name, float height = 96, Surface surface = Surface::Row);
/// A hairline; by default across its parent.
Node& Divider(Node& parent, const Place& place = {.anchor = Anchor::Across, .size = {0, 2}});
/// The theme's lit picture over all of `parent`, with its ambient light. It blocks the pointer.
Image& ScreenBackdrop(Node& parent, std::string name = "Backdrop");

// Texts. A colour that is given, or set later, is kept through a change of theme.

Label& Write(Node& parent, std::string name, TextRole role, const TextOptions& options = {});
Label& Heading(Node& parent, std::string name, const TextOptions& options = {});
Label& Body(Node& parent, std::string name, const TextOptions& options = {});
Label& Strong(Node& parent, std::string name, const TextOptions& options = {});
Label& Muted(Node& parent, std::string name, const TextOptions& options = {});
Label& Caption(Node& parent, std::string name, const TextOptions& options = {});
Label& Value(Node& parent, std::string name, const TextOptions& options = {});
Label& Amount(Node& parent, std::string name, const TextOptions& options = {});
/// A card with a "Caption" over a "Value", which is returned.
Label& Stat(Node& parent, std::string name, std::string caption, const Place& place, TextRole role = TextRole::Value);

// Controls

/// 380 by 100 unless sized. One primary button a screen; these four rise under the pointer.
Button& PrimaryButton(Node& parent, std::string name, const ButtonOptions& options = {});
Button& SecondaryButton(Node& parent, std::string name, const ButtonOptions& options = {});
Button& DangerButton(Node& parent, std::string name, const ButtonOptions& options = {});
/// A disc of 88 unless sized.
Button& IconButton(Node& parent, std::string name, const ButtonOptions& options = {});
/// Gives one of these buttons another role, as for a filter that is chosen.
void SetRole(Button& button, ButtonRole role);

struct InputOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size{720, 96};
    std::string placeholder = {};
    /// Inside the box, at the left.
    std::string icon = {};
    bool password = false;
    InputContent content = InputContent::Any;
    InputLines lines = InputLines::Single;
    int characterLimit = 0;
    /// Room for a button of the caller's.
    float insetRight = 0;
};
InputField& Input(Node& parent, std::string name, const InputOptions& options = {});

Toggle& OnOff(Node& parent, std::string name, const ToggleOptions& options = {});
Toggle& Check(Node& parent, std::string name, const ToggleOptions& options = {});
Slider& Range(Node& parent, std::string name, const SliderOptions& options = {});
Dropdown& Choice(Node& parent, std::string name, const DropdownOptions& options = {});
/// Returns the bar, for `SetFillAmount`.
Image& Progress(Node& parent, std::string name, const ProgressOptions& options = {});
/// The engine's `ScrollList` with the platform's fading scrollbar. Build into its `Content()`.
ScrollView& List(Node& parent, std::string name, const ScrollOptions& options = {.anchor = Anchor::Fill});

struct TabOptions {
    Anchor anchor = Anchor::Top;
    Vec2 at = {};
    /// The node name and the text of each tab.
    std::vector<std::pair<std::string, std::string>> tabs = {};
    Vec2 tabSize{320, 72};
};
struct TabBar {
    Ref<Node> bar;
    Ref<Node> indicator;
    std::vector<Ref<Button>> buttons;
};
/// Registered with the view above `parent`, the first one selected. Select with the view's
/// `UpdateTabVisuals(*tabs.indicator, *tabs.buttons[i])`. The bar is 16 larger than its tabs.
TabBar Tabs(Node& parent, std::string name, const TabOptions& options);

// States. Both start inactive.

/// An icon over a line, centred in `parent`; the line is "Message". Switch the node that is returned.
Node& EmptyState(Node& parent, std::string name, std::string message, std::string icon = "inbox");
/// What the view's `ShowLoadingSpinner` switches on.
Node& Spinner(Node& parent, std::string name = "LoadingImg", const Place& place = {.size = {110, 110}});

// Frames

struct ModalOptions {
    std::string title = {};
    /// Beside the title.
    std::string icon = {};
    /// At most 2200 by 1000; 1780 wide with the mascot.
    Vec2 size{1700, 940};
    /// Stands the mascot to the left of the frame, speaking the view's `dialogueScriptKey`.
    bool mascot = false;
};
struct Modal {
    /// "Frame".
    Ref<Node> frame;
    /// "Body": the frame less a header of 130 and margins of 44, so 88 narrower and 190 lower.
    Ref<Node> body;
    Ref<Label> title;
    /// "Close". Wire it in `Init`, to `OnBack` or `Hide`.
    Ref<Button> close;
};
/// Dims and blocks the screen, and centres a titled panel on it.
Modal ModalPanel(Node& content, const ModalOptions& options);

/// The mascot under her "Bubble", 420 by 720 in all. She speaks the view's `dialogueScriptKey`, and says `greeting`
/// until that script is there.
Node& Mascot(Node& parent, const Place& place, std::string greeting = "Good luck!");

} // namespace Platform::Core::Ui
