#pragma once

#include "kit/line_slot/Cabinet.h"
#include "kit/widgets/AngleWheel.h"

namespace Platform::Games::SL_KANU {

using namespace Kit;
using namespace Kit::LineSlot;

enum class WheelSize { Small, Medium, Large };

/// The wheel in its three sizes. The prizes are drawn in a new order each time, and it turns exactly onto the server's.
class ShuffledWheel : public Component {
public:
    explicit ShuffledWheel(const Cabinet& cabinet);

    /// `stop` is an index into `values`. Ends when the wheel has gone: at once for an index that is not on it.
    Routine StartBonus(int stop, WheelSize size, std::vector<int> values);

private:
    /// Gives, for each value, the slice that shows it.
    std::vector<int> PopulateWheel(const std::vector<int>& values);
    void ShowIntro(WheelSize size);
    void HandleResult(const std::string& prize);

    Ref<AudioController> audio;
    Ref<Node> Bonus_Info_Group, Bonus_Info_Wheel, main_Bonus_Object, PopupPanel;
    Ref<Image> introPicture;
    Ref<Label> introTitle, title, Win_Text;
    WheelFace face;
    Ref<AngleWheel> turner;
};

} // namespace Platform::Games::SL_KANU
