#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// Writes the application's version into the label on its node.
class AppVersionText : public Component {
public:
    void ApplyVersion() {
        const std::string version = Application::Version();
        GetNode().Require<Label>().SetText(versionFormat.empty() ? version : Replace(versionFormat, "{0}", version));
    }

    std::string versionFormat = "v {0}";

private:
    void Start() override { ApplyVersion(); }
};

} // namespace Platform::Core
