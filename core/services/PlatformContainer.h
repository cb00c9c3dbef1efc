#pragma once

#include "core/services/IServiceContainer.h"

#include <map>

namespace Platform::Core {

/// The service container, and shortcuts to the current one:
///
///     PlatformContainer::RegisterService<IUIManager>(this);
///     if (const auto ui = PlatformContainer::TryResolveService<IUIManager>()) ui->ExecuteLogout();
class PlatformContainer final : public IServiceContainer {
public:
    static IServiceContainer& Current();
    /// Null leaves a fresh container to be made at the next use.
    static void SetContainer(std::unique_ptr<IServiceContainer> container);
    static void ResetToDefault();

    template <class T> static void RegisterService(std::type_identity_t<Ref<T>> instance) {
        Current().Register<T>(instance);
    }
    template <class T> static void RegisterFactory(std::function<Ref<T>(IServiceContainer&)> factory) {
        Current().RegisterFactory<T>(std::move(factory));
    }
    template <class T> static Ref<T> ResolveService() { return Current().Resolve<T>(); }
    template <class T> static Ref<T> TryResolveService() { return Current().TryResolve<T>(); }
    template <class Target> static void InjectDependencies(Target* target) { Current().Inject(target); }

private:
    void Register(std::type_index type, Ref<Object> instance) override;
    void Register(std::type_index type, Factory factory) override;
    std::optional<Ref<Object>> TryResolve(std::type_index type) override;
    void Clear() override;

    std::map<std::type_index, Ref<Object>> instances;
    std::map<std::type_index, Factory> factories;
};

} // namespace Platform::Core
