// The commands that read the scenes.

#include "engine/anim/RigGraphic.h"
#include "engine/drive/DriveCommand.h"
#include "engine/drive/Selector.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Polyline.h"
#include "engine/render/Trail.h"
#include "engine/render/Visibility.h"
#include "engine/scene/Application.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

using Describer = std::function<void(const Node&, Json&)>;

// The list is made at the first call, so a DriveDetail that is constructed during static
// initialisation finds it ready, whichever file is initialised first. It also outlives such static
// details, whose destructors still use it.
std::vector<std::pair<const DriveDetail*, Describer>>& Details() {
    static std::vector<std::pair<const DriveDetail*, Describer>> details;
    return details;
}

} // namespace

// The object's address is the key under which its describer is listed, and the destructor removes
// the entry by that key.
DriveDetail::DriveDetail(std::function<void(const Node& node, Json& about)> describe) {
    Details().emplace_back(this, std::move(describe));
}

DriveDetail::~DriveDetail() {
    std::erase_if(Details(), [this](const auto& detail) { return detail.first == this; });
}

namespace {

Json Pair(Vec2 value) { return {{"x", value.x}, {"y", value.y}}; }

// Channels are clamped before scaling, since 1.5 would otherwise give 383 and a third hex digit. A
// channel of 0.5 is 127.5, which rounds to 128 and prints as 80. Alpha comes last.
std::string Hex(Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// Gives the fields that every node has, then adds keys for the components found on it. A key such
// as "text" or "value" is therefore absent, not null, when the node lacks that component.
Json Describe(const Node& node) {
    const Rect box = node.WorldBounds();
    // The control found here answers for the nodes within it, so a label in a button reports the
    // button's state. Without a control, Visibility decides.
    const auto* control = node.GetInParent<Control>();
    // A locked text field takes no input, whatever the groups above it allow.
    const auto* field = node.GetInParent<InputField>();
    // The box counts from the window's top left, so its y comes from the upper edge: in a window
    // 720 high, a box from 100 to 160 gets y 560 and height 60. Position, size and scale stay as
    // the node holds them, with y not turned round.
    Json about{
        {"name", node.Name()},
        {"path", node.Path()},
        {"active", node.IsActive()},
        {"visible", Visibility::IsVisible(node)},
        {"alpha", Visibility::EffectiveAlpha(node)},
        {"box",
         {{"x", box.min.x}, {"y", Screen::Size().y - box.max.y}, {"width", box.Width()}, {"height", box.Height()}}},
        {"position", Pair(node.Position())},
        {"size", Pair(node.Size())},
        {"scale", Pair(node.Scale())},
        {"rotation", node.Rotation()},
        {"tilt", Pair(node.Tilt())},
        {"interactable", (control ? control->AcceptsInput() : Visibility::IsInteractable(node)) &&
                             (!field || field->IsInteractable())}};
    if (const auto* graphic = node.Get<Graphic>()) {
        about.Set("color", Hex(graphic->GetColor()));
        about.Set("tint", Hex(graphic->tint));
    }
    if (const auto* rig = node.Get<RigGraphic>())
        if (const Ref<RigPlayback> playing = rig->Current(); playing) about.Set("animation", playing->Name());
    if (const auto* label = node.Get<Label>()) {
        // The same plain text that a "text=" step compares with, whereas "markup" is the label's
        // text as GetText gives it.
        about.Set("text", label->PlainText());
        about.Set("markup", label->GetText());
        about.Set("fontSize", label->FontSize());
        about.Set("fittedFontSize", label->FittedFontSize());
    }
    if (const auto* image = node.Get<Image>()) {
        about.Set("sprite", image->GetSprite().Name());
        about.Set("fill", image->FillAmount());
        // A frame of a sequence: the picture in another pose, which the node's own scale and rotation leave out.
        if (const SpritePose* pose = image->GetSprite().Pose())
            about.Set("pose", {{"scale", Pair(pose->scale)}, {"rotation", pose->rotation}});
    }
    if (const auto* toggle = node.Get<Toggle>()) about.Set("on", toggle->IsOn());
    if (const auto* line = node.Get<Polyline>()) {
        // These points are given as the line holds them, without the flip of y that the trail's
        // points get below.
        Json points = Json::Array();
        for (const Vec2 point : line->points) points.Push(Pair(point));
        about.Set("points", std::move(points));
    }
    if (const auto* trail = node.Get<Trail>()) {
        // In the window's pixels, as the box is.
        Json points = Json::Array();
        for (const Vec2 point : trail->Points()) points.Push(Pair({point.x, Screen::Size().y - point.y}));
        about.Set("trail", std::move(points));
    }
    if (const auto* slider = node.Get<Slider>()) about.Set("value", slider->Value());
    if (const auto* canvas = node.Get<Canvas>()) about.Set("sortingOrder", canvas->SortingOrder());
    // Registered describers run last, in the order of their registration, and receive the object
    // with the fields above already in it. A describer must not construct or destroy a
    // DriveDetail, because that would change the list during this loop.
    for (const auto& [owner, describe] : Details()) describe(node, about);
    return about;
}

// An inactive child is left out together with everything beneath it unless withInactive is set.
// The node that the call starts from is described either way, so a selected node appears even when
// it is inactive.
Json DescribeTree(const Node& node, bool withInactive) {
    Json about = Describe(node);
    Json children = Json::Array();
    for (const auto& child : node.ChildrenView())
        if (withInactive || child->IsActive()) children.Push(DescribeTree(*child, withInactive));
    about.Set("children", std::move(children));
    return about;
}

/// The labels that a player can read in the selected nodes.
std::vector<Ref<Label>> ShownLabels(const Json& request) {
    std::vector<Ref<Label>> shown;
    for (const Node* node : Selector::All(request["selector"].AsString()))
        for (const Ref<Label>& label : node->GetAllInChildren<Label>())
            if (label->IsActiveAndEnabled() && label->Alpha() > 0 && !label->GetText().empty() &&
                Visibility::IsVisible(label->GetNode()))
                shown.push_back(label);
    return shown;
}

const DriveCommand scenes("scenes", [](const Json&) {
    Json names = Json::Array();
    for (const auto& scene : Scene::All()) names.Push(scene->Name());
    return names;
});

// Describes a hidden node when no match is visible, and throws when nothing matches. The "visible"
// command leaves hidden nodes out and answers with an empty array instead.
const DriveCommand node("node", [](const Json& request) {
    return Describe(Selector::Best(request.At("selector").AsString()));
});

const DriveCommand visible("visible", [](const Json& request) {
    Json nodes = Json::Array();
    for (const Node* match : Selector::Visible(request.At("selector").AsString())) nodes.Push(Describe(*match));
    return nodes;
});

const DriveCommand tree("tree", [](const Json& request) {
    Json trees = Json::Array();
    for (const Node* match : Selector::All(request["selector"].AsString()))
        trees.Push(DescribeTree(*match, request["inactive"].AsBool()));
    return trees;
});

const DriveCommand texts("texts", [](const Json& request) {
    Json all = Json::Array();
    for (const Ref<Label>& label : ShownLabels(request)) all.Push(label->PlainText());
    return all;
});

// The overhang is rounded to one decimal: 3.27 becomes 32.7, then 33, then 3.3.
const DriveCommand overflows("overflows", [](const Json& request) {
    Json all = Json::Array();
    for (const Ref<Label>& label : ShownLabels(request))
        if (label->Overflows())
            all.Push({{"path", label->GetNode().Path()},
                      {"text", label->PlainText()},
                      {"inkPast", std::round(label->InkOverhang() * 10) / 10}});
    return all;
});

/// The controls that a player could use but that the window's edge cuts off.
const DriveCommand offscreen("offscreen", [](const Json&) {
    Json all = Json::Array();
    for (const Ref<Control>& control : FindComponents<Control>()) {
        const Node& node = control->GetNode();
        if (control->AcceptsInput() && Visibility::IsVisible(node) && Visibility::ReachesPastWindow(node))
            all.Push(node.Path());
    }
    return all;
});

/// Everything that draws and can be seen, with the share of the window that its box takes.
const DriveCommand graphics("graphics", [](const Json&) {
    Json all = Json::Array();
    for (const Ref<Graphic>& graphic : FindComponents<Graphic>()) {
        const Node& shown = graphic->GetNode();
        if (!graphic->IsEnabled() || !Visibility::IsVisible(shown)) continue;
        const Rect box = Visibility::VisibleBounds(shown);
        // The visible box's part of the window's area, which is weighted by alpha below: a box of
        // 780 by 360 in a window of 1560 by 720 is 0.25, and at alpha 0.5 it is reported as 0.125.
        const float share = box.Width() * box.Height() / Screen::Size().x / Screen::Size().y;
        // The graphic's own alpha times that of its node, so either one at zero drops the graphic
        // from the answer.
        const float alpha = graphic->Alpha() * Visibility::EffectiveAlpha(shown);
        if (alpha > 0) all.Push({{"path", shown.Path()}, {"share", share * alpha}});
    }
    return all;
});

// Visits the value of a registered field. The two exact overloads win over the generic one, which
// passes plain values on unchanged.
struct ValueAsJson {
    Json operator()(std::monostate) const { return {}; }
    // A reference cannot be sent as such: a node is given by its name, and anything else by
    // whether the reference is set. An empty reference fails the cast and so gives false.
    Json operator()(const Ref<Object>& object) const {
        const auto* named = dynamic_cast<const Node*>(object.Get());
        return named ? Json(named->Name()) : Json(bool(object));
    }
    Json operator()(const auto& plain) const { return plain; }
};

// Integers are tested before numbers in general, so that a whole number reaches a method as an
// integer and not as a double. Whatever is neither a boolean nor a number is read as a string.
Value AsValue(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsInt();
    if (json.IsNumber()) return json.AsDouble();
    return json.AsString();
}

/// Reads a field or calls a method that a class has registered by name, on the first component that has it.
const DriveCommand member("member", [](const Json& request) {
    const std::string className = request.At("class").AsString();
    const std::string name = request.At("name").AsString();
    std::vector<Value> arguments;
    for (const Json& argument : request["arguments"].Items()) arguments.push_back(AsValue(argument));
    // A component of the right class that lacks the member does not end the search; the loop goes
    // on to the next one.
    for (const Ref<Component>& component : FindComponents<Component>(Search::All)) {
        const ClassInfo* info = ClassInfo::Of(*component);
        if (!info || info->name != className) continue;
        // Fields come before methods, so a name that both share reads the field, and any arguments
        // are ignored.
        if (const auto* field = info->FindField(name)) return std::visit(ValueAsJson{}, field->get(*component));
        // A method is looked up by its name and its number of arguments together. Its result is
        // not passed on: the answer to a call is an empty Json.
        if (const auto* method = info->FindMethod(name, int(arguments.size()))) {
            method->call(*component, arguments);
            return Json();
        }
    }
    // Reached as well when no component of the class exists, or when the method takes another
    // number of arguments.
    throw std::out_of_range(fmt::format("no {} has a member {}", className, name));
});

} // namespace
} // namespace Engine
