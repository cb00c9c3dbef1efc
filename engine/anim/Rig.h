#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RigData;

/// A cheap handle to a skeleton with its skins and animations; an empty one tests false and has none of them.
/// A `RigGraphic` shows it.
class Rig {
public:
    Rig() = default;
    explicit Rig(std::shared_ptr<const RigData> shared) : data(std::move(shared)) {}

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Rig&) const = default;

    std::string Name() const;
    /// The box that the setup pose fills.
    Vec2 Size() const;
    std::vector<std::string> Animations() const;
    /// Empty when it has none.
    std::string FirstAnimation() const;
    bool HasAnimation(std::string_view name) const;
    /// In seconds; 0 when there is no such animation.
    float Duration(std::string_view animation) const;
    bool HasSkin(std::string_view name) const;

    /// Null when empty.
    const RigData* Data() const { return data.get(); }

private:
    std::shared_ptr<const RigData> data;
};

} // namespace Engine
