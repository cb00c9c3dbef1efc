#pragma once

#include "AudioController.h"
#include "kit/card_gamble/GambleController.h"
#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_WIXO {

using namespace Kit;
using namespace Kit::LineSlot;
using Kit::CardGamble::GambleController;

/// The manor's own controls beside the template's.
struct ManorControls {
    Ref<Button> Lines_Button, BetOne_button, Gamble_Button;
    /// The selected line, drawn as its cells.
    std::vector<Ref<Image>> Lines_Image;
    Ref<Label> Lines_text;
    Ref<Node> GhostIdle_Object, GhostLaughing_Object;
    Ref<ImageAnimation> GhostIdle_Anim, GhostLaugh_Anim;
};

/// A spin that keeps the shown balance until its popups are over, a ghost that idles while the reels turn and laughs
/// at a small win, the coffin pick, and the card gamble over buttons that show live.
class WitchSlot : public SlotBehaviour {
public:
    static constexpr int bonusSymbol = 9;

    WitchSlot(const Cabinet& cabinet, SlotOptions options, ManorControls manor, AudioController& sounds);

private:
    void Awake() override;

    struct Bets : BetsOf<WitchSlot> {
        using BetsOf::BetsOf;
        void ChangeBet(bool IncDec) override;
        void ShowFirstTexts() override;
    };

    struct Lines : LinesOf<WitchSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    Routine Round() override;
    void Debit() override {}
    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<WitchSlot> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
    };

    Routine Tail() override;
    PickBonus& BuildCoffins();

    void ToggleLine();
    void OnBetOne();
    void ShowLine();
    double TotalBetFromText() const;
    void GhostRoutine();
    void GhostLaugh();

    ManorControls manor;
    Ref<AudioController> audioController;
    Ref<GambleController> gamble;
    Ref<PickBonus> coffins;
    int LineCounter = 0;
};

} // namespace Platform::Games::SL_WIXO
