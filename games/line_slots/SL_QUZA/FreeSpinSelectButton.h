#pragma once

#include "Messages.h"

namespace Platform::Games::SL_QUZA {

/// One option of the free spins' board: its spins and three multipliers, or the mystery that draws one.
class FreeSpinSelectButton : public Component {
public:
    static FreeSpinSelectButton& Build(Node& parent, int index, Vec2 at);
    FreeSpinSelectButton(Button& button, int index);

    void SetData(int spins, double m1, double m2, double m3);
    /// Lights the choice; the slot then takes it.
    void OnButtonClicked();
    void StopHighlight();

    Ref<Button> Optionbutton;
    int ButtonIndexx = 0;
    int SpinNumber = 0;
    double multiplyer1 = 0, multiplyer2 = 0, multiplyer3 = 0;

private:
    Ref<Label> Index, Multiplier;
    Ref<Image> SelectEffectImg;
    Tween ButtonAnim;
};

} // namespace Platform::Games::SL_QUZA
