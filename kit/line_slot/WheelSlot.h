#pragma once

#include "kit/line_slot/BonusController.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Kit::LineSlot {

/// A line slot whose bonus is the contact wheel, with the init's "spinBonus" on its slices.
class WheelSlot : public SlotBehaviour {
public:
    WheelSlot(const Cabinet& cabinet, SlotOptions options, const BonusWheelOptions& wheelOptions);

protected:
    /// The slices at the bet as it stands, as `RefreshPays` writes them; for a game that writes them again as its
    /// bonus starts.
    void PopulateWheel() { wheel->PopulateWheel(initialData.gameData.spinBonus, LineBet()); }

    /// A game that starts the wheel on the bonus's amount may be given no stop: the wheel has no slice for it.
    Routine PlayBonus() override {
        return wheel->StartBonus(result.bonusStop.value_or(-1), result.bonus.amount, IsAutoSpin() || IsFreeSpin());
    }

private:
    template <class Slot> friend class WheelBetsOf;

    Ref<BonusController> wheel;
};

/// The bets of a wheel slot, or of a game's own on it, which reach the game's slot as `slot`: the init must carry the
/// wheel's "spinBonus", and the pays write the slices at the bet too.
template <class Slot> class WheelBetsOf : public BetsOf<Slot> {
public:
    using BetsOf<Slot>::BetsOf;

    void ReadFeatures(const Json& init) override { Expect(init["gameData"]["spinBonus"].IsArray(), "spinBonus"); }
    void RefreshPays() override {
        BetsOf<Slot>::RefreshPays();
        static_cast<WheelSlot&>(this->slot).PopulateWheel();
    }
};

inline WheelSlot::WheelSlot(const Cabinet& cabinet, SlotOptions options, const BonusWheelOptions& wheelOptions)
    : SlotBehaviour(cabinet, std::move(options)),
      wheel(features->Add<BonusController>(*features, *audio, wheelOptions)) {
    if (Node* logo = cabinet.game->Find("Title")) wheel->SetLogo(*logo);
    bets = std::make_unique<WheelBetsOf<WheelSlot>>(*this);
}

} // namespace Kit::LineSlot
