/*
 * Keeps the list of scene builders and turns a scene's name into a built scene, at once with `Now`
 * or some frames later with `Start`. `Start` hands a shared `State` to a routine on the persistent
 * scene, which a replacing load does not unload, and the routine ends by calling `Now`. The handle
 * and the routine speak only through that state: the handle sets the hold and the abandonment, the
 * routine reads them each time it wakes.
 */
#include "engine/content/SceneLoad.h"

#include "engine/base/Log.h"
#include "engine/content/Assets.h"

#include <filesystem>

namespace Engine {

struct SceneLoad::State {
    std::string name;
    SceneOptions options;
    float progress = 0;
    bool done = false;
    bool abandoned = false;
    Ref<Scene> scene = {};
};

namespace {

// Local to the function, so that it exists before the first static `SceneBuilder` registers,
// whichever source file that is in.
std::vector<const SceneBuilder*>& Builders() {
    static std::vector<const SceneBuilder*> builders;
    return builders;
}

const SceneBuilder* FindOrReport(std::string_view scene) {
    const SceneBuilder* builder = SceneBuilder::Find(scene);
    if (!builder) Log::Error("[SceneLoad] There is no scene \"{}\".", scene);
    return builder;
}

// The scenes are gathered first, because unloading changes the list being walked. They go in
// reverse order, and each reference is tested again since one scene's unloading may take another
// with it.
void UnloadAllButPersistent() {
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : Scene::All())
        if (scene.get() != &Scene::Persistent()) loaded.emplace_back(*scene);
    for (auto scene = loaded.rbegin(); scene != loaded.rend(); ++scene)
        if (*scene) (*scene)->Unload();
}

Routine Load(std::shared_ptr<SceneLoad::State> load) {
    co_await NextFrame();
    load->progress = SceneLoad::ready;
    // Whoever watches the progress sees it ready for a frame, also when nothing holds the activation.
    co_await NextFrame();
    while (load->options.holdActivation && !load->abandoned) {
        // Only the routine still holds the state, so nobody is left who could allow the
        // activation. Ending here also releases the bundle in the options.
        if (load.use_count() == 1) co_return;
        co_await NextFrame();
    }
    if (load->abandoned) co_return;

    // Emptying the options leaves the state without a share in the bundle, so a handle kept after
    // the scene is unloaded does not keep the bundle alive.
    load->scene = SceneLoad::Now(load->name, std::exchange(load->options, {}));
    // The builder or a listener of `OnSceneLoaded` may abandon the load during `Now`, when `scene`
    // is not yet set and `Abandon` finds nothing to unload.
    if (load->abandoned && load->scene) load->scene->Unload();
    load->progress = 1;
    load->done = true;
}

} // namespace

SceneBuilder::SceneBuilder(std::string sceneName, std::function<void(Node&)> builder)
    : name(std::move(sceneName)), build(std::move(builder)) {
    Builders().push_back(this);
}

SceneBuilder::~SceneBuilder() { std::erase(Builders(), this); }

const SceneBuilder* SceneBuilder::Find(std::string_view scene) {
    // The full name is tried on all builders before the file name: "Content/Games/Table.scene"
    // matches nothing as it stands, then finds "Table". Of two builders with one name, the earlier
    // registered wins.
    for (const std::string& wanted : {std::string(scene), std::filesystem::path(scene).stem().string()})
        for (const SceneBuilder* builder : Builders())
            if (builder->name == wanted) return builder;
    return nullptr;
}

SceneLoad SceneLoad::Start(std::string_view scene, SceneOptions options) {
    SceneLoad load;
    if (const SceneBuilder* builder = FindOrReport(scene)) {
        // Keeps the name and not the builder, which may be destroyed before the routine looks it
        // up again.
        load.state = std::make_shared<State>(builder->name, std::move(options));
        StartRoutineFor(Scene::Persistent(), Load(load.state));
    }
    return load;
}

Scene* SceneLoad::Now(std::string_view name, const SceneOptions& options) {
    const SceneBuilder* builder = FindOrReport(name);
    if (!builder) return nullptr;
    // Comes after the lookup, so an unknown name leaves the loaded scenes alone.
    if (!options.additive) UnloadAllButPersistent();

    Ref<Scene> scene;
    bool built = false;
    Scene::Create(builder->name, [&](Node& root) {
        scene = root.GetScene();
        // Mounted before the build, so that the builder already finds the bundle's assets.
        Assets::Mount(scene, options.bundle);
        if (!options.additive) scene->MakeActive();
        builder->build(root);
        built = true;
    });
    // A builder that threw leaves a half-made scene. Unloading it empties the reference, so no
    // event is raised and the result is null.
    if (!built && scene) scene->Unload();
    if (scene) OnSceneLoaded().Raise(scene);
    return scene.Get();
}

Event<Ref<Scene>>& SceneLoad::OnSceneLoaded() {
    static Event<Ref<Scene>> event;
    return event;
}

float SceneLoad::Progress() const { return state ? state->progress : 1; }

bool SceneLoad::IsDone() const { return !state || state->done || state->abandoned; }

Scene* SceneLoad::GetScene() const { return state ? state->scene.Get() : nullptr; }

void SceneLoad::AllowActivation() const {
    if (state) state->options.holdActivation = false;
}

void SceneLoad::Abandon() const {
    if (!state) return;
    state->abandoned = true;
    state->progress = 1;
    // Lets go of the bundle now, without waiting for the routine to wake.
    state->options = {};
    if (state->scene) state->scene->Unload();
}

} // namespace Engine
