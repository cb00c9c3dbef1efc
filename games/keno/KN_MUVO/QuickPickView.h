#pragma once

#include "Widgets.h"

namespace Platform::Games::KN_MUVO {

/// The scrolling strip that picks 1 to 15 random numbers, with a shuffle button for a random count.
class QuickPickView : public Component {
public:
    QuickPickView(Node& node, Game game);

private:
    void Pick(int count, Button& pressed);
    void ScrollTo(float position);
    int CountVisibleButtons() const;
    void Start() override { StartRoutine(CountAtStart()); }
    /// A frame on, once the strip has its layout: what the first scroll's sound is weighed against.
    Routine CountAtStart();
    void Update() override;

    Game game;
    Ref<ScrollView> scrollStrip;
    std::vector<Ref<Button>> quickPickButtons;
    Ref<Button> shuffleButton, scrollLeftButton, scrollRightButton;
    bool isLocked = false;
    float lastScrollPosition = 0;
    int lastVisibleButtonCount = 0;
};

} // namespace Platform::Games::KN_MUVO
