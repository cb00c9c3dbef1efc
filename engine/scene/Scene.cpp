/*
 * Keeps the list of loaded scenes and creates, finds and unloads them. The persistent scene is
 * made on first use and stays at the front, so the list is never empty once All or Create has run.
 * Create builds a scene's nodes before activating its root, and Unload destroys the nodes before
 * taking the scene off the list.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

std::vector<std::unique_ptr<Scene>>& Scenes() {
    static auto* const scenes = new std::vector<std::unique_ptr<Scene>>;
    return *scenes;
}

Ref<Scene> activeScene;

} // namespace

Scene::Scene(std::string sceneName) : name(std::move(sceneName)), root(new Node(name)) {
    root->rootOf = this;
    root->SetPlace({.anchor = Anchor::BottomLeft, .size = Screen::Size()});
}

Scene::~Scene() = default;

Scene& Scene::Persistent() {
    if (Scenes().empty()) Scenes().emplace_back(new Scene("Persistent"))->Root().SetActive(true);
    return *Scenes().front();
}

Scene& Scene::Create(std::string name, const std::function<void(Node&)>& build) {
    Persistent();
    // The reference is to the scene itself, not to the list entry, so it survives scenes that the
    // builder adds.
    Scene& scene = *Scenes().emplace_back(new Scene(std::move(name)));
    if (!activeScene) activeScene = scene;
    if (build) Guarded("the builder of the scene '" + scene.name + "'", [&] { build(scene.Root()); });
    scene.Root().SetActive(true);
    return scene;
}

Scene& Scene::Active() { return activeScene ? *activeScene : *All().back(); }
void Scene::MakeActive() { activeScene = this; }

Scene* Scene::Find(std::string_view name) {
    for (const auto& scene : All())
        if (scene->name == name) return scene.get();
    return nullptr;
}

std::span<const std::unique_ptr<Scene>> Scene::All() {
    Persistent();
    return Scenes();
}

void Scene::Unload() {
    if (this == &Persistent()) return root->DestroyChildren();
    // Destroying the nodes can run code that unloads this scene again; the second call ends here.
    if (std::exchange(unloading, true)) return;
    Detail::Lifecycle::Destroy(*root);
    const auto entry = std::ranges::find(Scenes(), this, &std::unique_ptr<Scene>::get);
    // Handing over ownership keeps `this` alive for the rest of the function; the entry is then
    // erased before listeners hear of it.
    Detail::Lifecycle::FreeLater(std::move(*entry));
    Scenes().erase(entry);
    onUnloaded.Raise();
    EndLife();
}

void Scene::UnloadAll() {
    // Backwards, so the persistent scene comes last. The size is read again because one unload may
    // remove further scenes.
    for (std::size_t i = All().size(); i-- > 0;)
        if (i < All().size()) All()[i]->Unload();
    while (!Persistent().Root().ComponentsView().empty()) Persistent().Root().ComponentsView().back()->Destroy();
}

Node* FindNode(std::string_view path, Search search) {
    for (const auto& scene : Scene::All())
        if (Node* found = scene->Root().Find(path, search)) return found;
    return nullptr;
}

} // namespace Engine
