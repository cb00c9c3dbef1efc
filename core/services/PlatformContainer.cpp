/*
 * Keeps services by type in one current container, which is made at the first use. A lookup goes
 * to the instances first and then to the factories, and what a factory makes is stored as an
 * instance for later lookups. Resolve and ResolveDependency share that lookup and differ in how
 * they answer a missing registration: one throws, the other warns and goes on.
 */
#include "core/services/PlatformContainer.h"

#include "core/services/PlatformLogger.h"

#include <fmt/core.h>

namespace Platform::Core {
namespace {

std::unique_ptr<IServiceContainer> current;

} // namespace

Ref<Object> IServiceContainer::Resolve(std::type_index type) {
    // Tests the optional, not the handle in it: a registered service that has since been destroyed
    // comes back as an empty handle and does not throw.
    if (const auto service = TryResolve(type)) return *service;
    throw std::logic_error(
        fmt::format("[PlatformContainer] Service of type '{}' is not registered.", FullTypeName(type.name())));
}

Ref<Object> IServiceContainer::ResolveDependency(std::type_index type, std::string_view method,
                                                 std::type_index target) {
    if (const auto service = TryResolve(type)) return *service;
    PlatformLogger::LogWarning("PlatformContainer",
                               fmt::format("Could not resolve dependency of type '{}' for method '{}' on '{}'.",
                                           TypeName(type.name()), method, TypeName(target.name())));
    return nullptr;
}

IServiceContainer& PlatformContainer::Current() {
    if (!current) ResetToDefault();
    return *current;
}

// Destroys the container held before, so a reference taken from Current() must not be kept across
// this call.
void PlatformContainer::SetContainer(std::unique_ptr<IServiceContainer> container) { current = std::move(container); }

void PlatformContainer::ResetToDefault() { SetContainer(std::make_unique<PlatformContainer>()); }

void PlatformContainer::Register(std::type_index type, Ref<Object> instance) {
    if (!instance) throw std::invalid_argument("instance");
    instances[type] = std::move(instance);
}

// An entry already in the instances still hides a factory registered later, until Clear removes
// both.
void PlatformContainer::Register(std::type_index type, Factory factory) {
    if (!factory) throw std::invalid_argument("factory");
    factories[type] = std::move(factory);
}

std::optional<Ref<Object>> PlatformContainer::TryResolve(std::type_index type) {
    if (const auto instance = instances.find(type); instance != instances.end()) return instance->second;
    const auto factory = factories.find(type);
    if (factory == factories.end()) return std::nullopt;
    // The entry is stored after the factory returns, so a factory must not resolve its own type:
    // that would call it again without end.
    const Ref<Object> made = factory->second(*this);
    // An empty result is stored too; the entry's presence is what stops a second run.
    instances[type] = made;
    return made;
}

void PlatformContainer::Clear() {
    instances.clear();
    factories.clear();
}

} // namespace Platform::Core
