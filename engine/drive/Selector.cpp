/*
 * Resolves a selector by walking down from the scenes' roots. The roots are the first scopes, and
 * each step replaces the scopes with the nodes found beneath them, until the selector is used up.
 * The other two lookups start from that same list, one dropping what is hidden and one choosing a
 * single node. The results are plain pointers into the live trees, so they must not be kept beyond
 * the nodes' lives.
 */
#include "engine/drive/Selector.h"

#include "engine/render/Visibility.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace Engine::Selector {
namespace {

constexpr std::string_view byText = "text=";

bool Matches(const Node& node, std::string_view step) {
    if (!step.starts_with(byText)) return node.Name() == step;
    const Label* label = node.Get<Label>();
    return label && label->PlainText() == step.substr(byText.size());
}

// The scope itself is not tested, only what lies below it. The search goes on beneath a match, so
// one scope may lie inside another and reach the same node again; the look through found keeps
// that node from being listed twice.
void Collect(const Node& inside, std::string_view step, std::vector<Node*>& found) {
    for (const auto& child : inside.ChildrenView()) {
        if (Matches(*child, step) && std::ranges::find(found, child.get()) == found.end()) found.push_back(child.get());
        Collect(*child, step, found);
    }
}

void KeepVisible(std::vector<Node*>& nodes) {
    std::erase_if(nodes, [](const Node* node) { return !Visibility::IsVisible(*node); });
}

std::vector<Node*> Narrow(const std::vector<Node*>& scopes, std::string_view step) {
    // In a "text=" step a closing bracket belongs to the label's text and is no index.
    const std::size_t bracket = step.ends_with(']') && !step.starts_with(byText) ? step.rfind('[') : step.npos;
    std::vector<Node*> found;
    for (const Node* scope : scopes) Collect(*scope, step.substr(0, bracket), found);
    if (bracket == step.npos) return found;
    // Hidden nodes go before the index is applied, and it counts from zero over all scopes
    // together: of a hidden, a visible and another visible match, "Name[1]" gives the last. An
    // index past the end gives nothing, and one without digits makes std::stoul throw.
    KeepVisible(found);
    const std::size_t index = std::stoul(std::string(step.substr(bracket + 1)));
    return index < found.size() ? std::vector{found[index]} : std::vector<Node*>{};
}

} // namespace

std::vector<Node*> All(std::string_view selector) {
    std::vector<Node*> nodes;
    for (const auto& scene : Scene::All()) nodes.push_back(&scene->Root());
    while (!selector.empty()) {
        // A "text=" step takes the whole rest of the selector, slashes included:
        // "Menu/text=On/Off" is the two steps "Menu" and "text=On/Off".
        const std::size_t slash = selector.starts_with(byText) ? selector.npos : selector.find('/');
        nodes = Narrow(nodes, selector.substr(0, slash));
        selector = slash == selector.npos ? "" : selector.substr(slash + 1);
    }
    return nodes;
}

std::vector<Node*> Visible(std::string_view selector) {
    std::vector<Node*> nodes = All(selector);
    KeepVisible(nodes);
    return nodes;
}

Node& Best(std::string_view selector) {
    const std::vector<Node*> nodes = All(selector);
    if (nodes.empty()) throw std::out_of_range(fmt::format("there is no '{}'", selector));
    const auto visible = std::ranges::find_if(nodes, [](const Node* node) { return Visibility::IsVisible(*node); });
    return visible != nodes.end() ? **visible : *nodes.front();
}

} // namespace Engine::Selector
