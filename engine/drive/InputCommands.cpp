// The commands that stand in for the player's hands. Their points count from the top left, as in a screenshot.

#include "engine/drive/DriveCommand.h"
#include "engine/drive/Selector.h"
#include "engine/input/Input.h"
#include "engine/render/Visibility.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

// Requests measure y down from the top, while the engine measures it up from the bottom, so y is
// taken from the height: in a window 720 high, a request's y of 100 becomes 620.
Vec2 PointOf(const Json& request) {
    return {request.At("x").AsDouble(), Screen::Height() - request.At("y").AsDouble()};
}

// A name of one character becomes the key with that character's code, so "a" and "A" give
// different keys. Longer names must match the table exactly, case included; any other name, the
// empty one too, throws.
Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys{
        {"Backspace", Key::Backspace}, {"Tab", Key::Tab},          {"Enter", Key::Enter},
        {"Escape", Key::Escape},       {"Space", Key::Space},      {"Delete", Key::Delete},
        {"Left", Key::Left},           {"Right", Key::Right},      {"Up", Key::Up},
        {"Down", Key::Down},           {"Home", Key::Home},        {"End", Key::End},
        {"PageUp", Key::PageUp},       {"PageDown", Key::PageDown}};
    if (name.size() == 1) return Key(name[0]);
    if (!keys.contains(name)) throw std::invalid_argument("unknown key " + name);
    return keys.at(name);
}

/// Where a tap reaches the selected node; of several matches, the first that nothing covers.
const DriveCommand aim("aim", [](const Json& request) {
    const std::string selector = request.At("selector").AsString();
    // What the error says if the loop below never runs. Once it does run, each failed match
    // replaces the text, so the error describes the last visible match.
    std::string obstacle = Selector::All(selector).empty() ? "does not exist" : "is not visible";
    for (const Node* node : Selector::Visible(selector)) {
        const Rect bounds = Visibility::VisibleBounds(*node);
        // Empty visible bounds have no centre to aim at, so the node's own position is tried
        // instead.
        const Vec2 point = bounds.IsEmpty() ? node->WorldPosition() : bounds.Center();
        const Node* hit = Input::NodeAt(point);
        // A hit inside the node counts, such as the label on a selected button, and so does a hit
        // on something around it, such as the button when its label was selected. Only the
        // answer's y is turned round, so that it can go straight into a "pointer" request.
        if (hit && (hit->IsInside(*node) || node->IsInside(*hit)))
            return Json{{"x", point.x}, {"y", Screen::Size().y - point.y}};
        obstacle = hit ? "is covered by '" + hit->Path() + "'" : "takes no taps";
    }
    throw std::runtime_error(fmt::format("'{}' {}", selector, obstacle));
});

const DriveCommand pointer("pointer", [](const Json& request) {
    // Only "move", "down" and "up" use the id; "wheel" needs the point alone and "leave" neither.
    const int id = request["id"].AsInt(mousePointer);
    const std::string action = request.At("action").AsString();
    if (action == "move") Input::FeedPointerMove(id, PointOf(request));
    else if (action == "down") Input::FeedPointerDown(id, PointOf(request));
    else if (action == "up") Input::FeedPointerUp(id, PointOf(request));
    else if (action == "wheel") Input::FeedWheel(PointOf(request), {0, request.At("notches").AsDouble()});
    else if (action == "leave") Input::FeedPointerLeave();
    else throw std::invalid_argument("unknown pointer action " + action);
    return Json();
});

const DriveCommand key("key", [](const Json& request) {
    // Looked up before anything is fed, so an unknown name throws without touching the input. The
    // modifiers are read only for a press.
    const Key named = KeyNamed(request.At("key").AsString());
    if (!request["down"].AsBool()) Input::FeedKeyUp(named);
    else Input::FeedKeyDown(named, {request["shift"].AsBool(), request["control"].AsBool(), request["alt"].AsBool()});
    return Json();
});

const DriveCommand type("type", [](const Json& request) {
    Input::FeedText(request.At("text").AsString());
    return Json();
});

const DriveCommand clipboard("clipboard", [](const Json& request) {
    // Set before it is read, so the answer already holds the new text; without "text" the command
    // only reads.
    if (request.Has("text")) Input::SetClipboard(request["text"].AsString());
    return Json(Input::Clipboard());
});

const DriveCommand window("window", [](const Json& request) {
    // Each field falls back to the present value, so a request changes just what it names.
    Screen::SetSize(request["width"].AsInt(Screen::Width()), request["height"].AsInt(Screen::Height()));
    Application::SetFocus(request["focused"].AsBool(Application::HasFocus()));
    Application::SetPaused(request["minimized"].AsBool(Application::IsPaused()));
    return Json{{"width", Screen::Width()},
                {"height", Screen::Height()},
                {"fullscreen", Screen::IsFullscreen()},
                {"frameCap", Application::FrameCap()}};
});

} // namespace
} // namespace Engine
