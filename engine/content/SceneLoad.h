#pragma once

#include "engine/scene/Scene.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Bundle;

/// Makes a scene loadable by name: `static const SceneBuilder scene{"Lobby", [](Node& root) { ... }};`.
class SceneBuilder {
public:
    SceneBuilder(std::string name, std::function<void(Node& root)> build);
    SceneBuilder(const SceneBuilder&) = delete;
    ~SceneBuilder();

    /// `scene` is a name, or a path whose file name without extension is one.
    static const SceneBuilder* Find(std::string_view scene);

    const std::string name;
    const std::function<void(Node& root)> build;
};

struct SceneOptions {
    /// On top of the loaded scenes. Otherwise it replaces them all, and becomes the active scene.
    bool additive = false;
    /// Stops at a progress of 0.9 until `AllowActivation`.
    bool holdActivation = false;
    /// Mounted from just before the scene is built until it is unloaded.
    std::shared_ptr<Bundle> bundle = {};
};

/// A scene on its way. The load goes on when the handle is dropped, unless its activation is still held.
///
///     SceneLoad load = SceneLoad::Start("Lobby");
///     co_await WaitUntil([&] { return load.IsDone(); });
class SceneLoad {
public:
    /// The progress at which a load is ready, and waits if its activation is held.
    static constexpr float ready = 0.9f;

    /// The scene is built in a later frame, so a scene can ask for its own replacement. An unknown name logs an error
    /// and gives an empty handle.
    static SceneLoad Start(std::string_view scene, SceneOptions options = {});
    /// Builds the scene inside this call. Null for an unknown name, or when its builder throws.
    static Scene* Now(std::string_view scene, const SceneOptions& options = {});
    /// After any scene was built and has woken.
    static Event<Ref<Scene>>& OnSceneLoaded();

    SceneLoad() = default;
    explicit operator bool() const { return state != nullptr; }

    float Progress() const;
    /// Whether it was built, failed or was abandoned. An empty handle is done.
    bool IsDone() const;
    /// Null until it is built, and again once it is unloaded.
    Scene* GetScene() const;
    void AllowActivation() const;
    /// The scene is never built; one that was built already is unloaded.
    void Abandon() const;

    struct State;

private:
    std::shared_ptr<State> state;
};

} // namespace Engine
