#pragma once

#include "core/services/Common.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace Platform::Core {

/// Finds services by type. A service is an `Object`; the container only watches it, so what it gives out tests false
/// once the service is destroyed. An instance wins over a factory, and a factory runs once, also when it gives nothing.
class IServiceContainer {
public:
    using Factory = std::function<Ref<Object>(IServiceContainer&)>;

    virtual ~IServiceContainer() = default;

    /// Both throw std::invalid_argument when given nothing.
    virtual void Register(std::type_index type, Ref<Object> instance) = 0;
    virtual void Register(std::type_index type, Factory factory) = 0;
    /// Nothing when the type is not registered.
    virtual std::optional<Ref<Object>> TryResolve(std::type_index type) = 0;
    virtual void Clear() = 0;
    /// Throws std::logic_error when the type is not registered.
    Ref<Object> Resolve(std::type_index type);

    template <class T> void Register(Ref<T> instance) { Register(typeid(T), Cast<Object>(instance)); }

    template <class T> void RegisterFactory(std::function<Ref<T>(IServiceContainer&)> factory) {
        Factory untyped = [factory](IServiceContainer& container) { return Cast<Object>(factory(container)); };
        Register(typeid(T), factory ? std::move(untyped) : nullptr);
    }

    /// The one kind of service that the container owns: it is made at the first use and ends with `Clear`.
    template <class Service, class Implementation> void RegisterSingleton() {
        RegisterFactory<Service>([made = std::shared_ptr<Implementation>()](IServiceContainer&) mutable {
            if (!made) made = std::make_shared<Implementation>();
            return Ref<Service>(made.get());
        });
    }

    template <class T> Ref<T> Resolve() { return Cast<T>(Resolve(typeid(T))); }
    /// An empty handle when there is none.
    template <class T> Ref<T> TryResolve() { return Cast<T>(TryResolve(typeid(T)).value_or(nullptr)); }

    /// Calls `target.Construct(Ref<A>, Ref<B>, ...)` with the services of those types. One that is not registered is
    /// passed empty, with a warning.
    template <class Target> void Inject(Target* target) { Inject(target, &Target::Construct, "Construct"); }
    /// The same for any other method.
    template <class Target, class Base, class... Services>
    void Inject(Target* target, void (Base::*method)(Ref<Services>...), std::string_view methodName) {
        if (!target) return;
        (target->*method)(Cast<Services>(ResolveDependency(typeid(Services), methodName, typeid(*target)))...);
    }

private:
    template <class To, class From> static Ref<To> Cast(const Ref<From>& service) {
        return dynamic_cast<To*>(service.Get());
    }

    Ref<Object> ResolveDependency(std::type_index type, std::string_view method, std::type_index target);
};

} // namespace Platform::Core
