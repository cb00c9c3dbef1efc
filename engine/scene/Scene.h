#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace Engine {

/// A tree of nodes that is loaded and unloaded as one. Its root covers the window.
class Scene final : public Object {
public:
    ~Scene() override;

    /// Makes a scene on top of the others. `build` fills the root before anything in it wakes.
    static Scene& Create(std::string name, const std::function<void(Node& root)>& build = {});
    /// The scene that is never unloaded. Move a node under its root to keep it across scene changes.
    static Scene& Persistent();
    /// The scene that new things go to by default; the persistent one when there is no other.
    static Scene& Active();
    static Scene* Find(std::string_view name);
    /// Every scene in the order made, the persistent one first. Not to be walked while scenes come or go.
    static std::span<const std::unique_ptr<Scene>> All();
    /// Unloads every scene and empties the persistent one: at exit, and between tests.
    static void UnloadAll();

    const std::string& Name() const { return name; }
    Node& Root() const { return *root; }
    void MakeActive();
    void Unload();

    /// Raised after the nodes are destroyed.
    Event<> onUnloaded;

private:
    explicit Scene(std::string sceneName);

    std::string name;
    std::unique_ptr<Node> root;
    bool unloading = false;
};

/// Searches over all scenes.
Node* FindNode(std::string_view path, Search search = Search::Active);

template <class T> T* FindComponent(Search search = Search::Active) {
    for (const auto& scene : Scene::All())
        if (T* found = scene->Root().GetInChildren<T>(search)) return found;
    return nullptr;
}

template <class T> std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
    std::vector<Ref<T>> all;
    for (const auto& scene : Scene::All())
        for (Ref<T>& found : scene->Root().GetAllInChildren<T>(search)) all.push_back(std::move(found));
    return all;
}

} // namespace Engine
