#pragma once

#include "core/ui/popups/PopupView.h"

namespace Platform::Core {

/// Stands where the sportsbook will be.
class SportbookView final : public PopupView {
    void BuildScreen(Node& content) override;
};

} // namespace Platform::Core
