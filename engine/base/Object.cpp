/*
 * Keeps the shared life record that lets handles notice an object's end, and redirects handles
 * while a subtree is copied.
 */
#include "engine/base/Object.h"

#include "engine/base/CloneMap.h"
#include "engine/base/TypeName.h"

#include <cxxabi.h>

namespace Engine {

Detail::CloneMap* Detail::activeCloneMap = nullptr;

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    // Falls back to the mangled name when demangling fails.
    return name ? name.get() : type.name();
}

void Detail::ThrowDeadRef(const std::type_info& type) {
    throw std::logic_error("used an empty or destroyed " + TypeName(type));
}

void Detail::RefBase::FollowClone() {
    const CloneMap::Entry* copy = activeCloneMap->Find(life);
    if (!copy) return;
    // Cannot reach zero here, as the handle being copied still holds this life.
    --life->holders;
    life = copy->life;
    ++life->holders;
    // Shifted, not replaced, since the target may be an interface part inside the object.
    target = reinterpret_cast<void*>(reinterpret_cast<std::intptr_t>(target) + copy->distance);
}

Object::Object() : life(new Detail::Life) {}

Object::Object(const Object& original) {
    const auto* planned = Detail::activeCloneMap ? Detail::activeCloneMap->Find(original.life) : nullptr;
    life = planned ? planned->life : new Detail::Life;
}

Object::~Object() {
    // Remaining handles must see this; the last one frees the record.
    life->alive = false;
    if (--life->holders == 0) delete life;
}

const Object& Forever() {
    static const Object* const forever = new Object;
    return *forever;
}

} // namespace Engine
