#pragma once

#include "kit/slot_controller/Hud.h"

namespace Kit::Controller {

/// What a press on one of the popup's preset counts does.
enum class PresetPress {
    /// Auto spin starts at once with that many spins.
    Starts,
    /// It becomes the count that START plays, and the popup stays.
    Chooses,
};

/// Where each part of the auto-spin popup stands and how it looks. The popup writes the texts and icons itself: the
/// heading "AUTO SPIN", the counts, "COST", "START" and "CLOSE".
struct AutoSpinPopupLook {
    Vec2 size = {900, 600};
    TextOptions heading = {};
    /// The presets in rows of `columns`, each row centred, the first at `presetsTop` and the next `presetPitch.y`
    /// lower; `preset` is one button's look.
    int columns = 6;
    float presetsTop = 0;
    Vec2 presetPitch = {};
    ButtonOptions preset = {};
    /// The player's own count between its two steps.
    TextOptions count = {};
    ButtonOptions down = {}, up = {};
    /// The cost, beside its caption, written in the outlined display type with `costAsTitle`.
    TextOptions costCaption = {}, cost = {};
    bool costAsTitle = false;
    ButtonOptions start = {}, close = {};
};

struct AutoSpinPopupOptions {
    /// The preset counts, in the order in which their buttons read, row by row.
    std::vector<int> autoOptions = {};
    PresetPress presetPress = PresetPress::Starts;
    /// The player's own count before a step or a choice; below 1, START plays nothing until there is one.
    int autoSpinCounter = 1;
    /// The highest count that a step reaches; a step past either end goes round.
    int maxAutoSpinValue = 1000;
    /// The cost of the count at the bet that stands, in the plain number form.
    bool showsCost = false;
    /// The sound of START, and of a preset that starts; empty for the usual button sound.
    std::string startSound = {};
    AutoSpinPopupLook look = {};
};

/// The popup from which a player starts auto spin: preset counts, a count of the player's own that steps by one, what
/// the spins cost, START and CLOSE. It stands in the popups' holder and starts hidden; the game manager's
/// `AutoSpins::BindPopup` gives its buttons their work, the bar's auto-spin button opening it.
class AutoSpinPopup : public Component {
public:
    static AutoSpinPopup& Build(Node& popups, AutoSpinPopupOptions options);
    explicit AutoSpinPopup(AutoSpinPopupOptions options);

    /// A count of its own, from a preset; one below 1 leaves the count as it is.
    void Choose(int count);
    /// Writes the count.
    void ShowCount() const;
    /// Writes what the spins cost, when the popup shows it.
    void UpdateAutoSpinCost(double cost) const;

    const AutoSpinPopupOptions options;
    int autoSpinCounter = 0;
    Ref<Label> autoSpinShowText, autoSpinCost;
    Ref<Button> autoSpinDown, autoSpinUp, AutoSpin_Button, AutoSpinPopUpClose;
    /// One for each entry of `autoOptions`, in its order.
    std::vector<Ref<Button>> AutoSpinOptions_Button;
    /// Buttons of the game's own that open it too; they are off whenever the bar's auto-spin button is.
    std::vector<Ref<Button>> openers;
};

/// The player's own count, a step up or down: from 1 to `max` and round again at either end, and from no count yet
/// (0) to 1 or `max`.
int StepAutoSpinCount(int count, bool up, int max);

} // namespace Kit::Controller
