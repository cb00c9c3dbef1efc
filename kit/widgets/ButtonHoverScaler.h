#pragma once

#include "kit/Kit.h"

namespace Kit {

/// Buttons that grow by `scaleFactor` while the pointer is over them and shrink back as it leaves, each way over
/// `duration` with an overshoot, also when the pointer leaves half-way. Each keeps the scale that it had when this
/// started; a press leaves the scale alone.
class ButtonHoverScaler : public Component {
public:
    explicit ButtonHoverScaler(std::vector<Ref<Button>> buttons = {}) : buttonsToScale(std::move(buttons)) {}

    /// For one button more, from its scale now.
    void AddHoverScaler(Button& button) const;

    /// Those that are gone are skipped.
    std::vector<Ref<Button>> buttonsToScale;
    float scaleFactor = 1.1f;
    float duration = 0.2f;

private:
    void Start() override;
};

} // namespace Kit
