#pragma once

#include "kit/line_slot/BonusController.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Kit::LineSlot {

/// A line slot whose bonus is the contact wheel, with the init's "spinBonus" on its slices.
class WheelSlot : public SlotBehaviour {
public:
    WheelSlot(const Cabinet& cabinet, SlotOptions options, const BonusWheelOptions& wheelOptions)
        : SlotBehaviour(cabinet, std::move(options)),
          wheel(features->Add<BonusController>(*features, *audio, wheelOptions)), title(cabinet.game->Find("Title")) {}

protected:
    void ReadFeatures(const Json& init) override { Expect(init["gameData"]["spinBonus"].IsArray(), "spinBonus"); }

    void RefreshPays() override {
        SlotBehaviour::RefreshPays();
        wheel->PopulateWheel(initialData.gameData.spinBonus, LineBet());
    }

    /// The wheel's screen dims the slot under its own title, which stands where the slot's does: the slot's is put
    /// away meanwhile, so that it does not show through beside it.
    Routine PlayBonus() override {
        if (title) title->SetActive(false);
        co_await wheel->StartBonus(result.bonus.BonusSpinStopIndex, result.bonus.amount, IsAutoSpin() || IsFreeSpin());
        if (title) title->SetActive(true);
    }

private:
    Ref<BonusController> wheel;
    /// The slot's title, if it has one.
    Ref<Node> title;
};

} // namespace Kit::LineSlot
