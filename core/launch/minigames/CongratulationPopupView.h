#pragma once

#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

/// Shows what a mini game has won. Collect is the only way out, and leads to the lobby.
class CongratulationPopupView final : public BaseCanvasView {
public:
    CongratulationPopupView();

    void ShowReward(double amount);
    /// It takes the back key, so that nothing else acts on it.
    void OnBack() override {}

private:
    void BuildScreen(Node& content) override;
    void Init() override { collectButton->onClick.Add(this, &CongratulationPopupView::OnCollectButtonClicked); }
    void OnCollectButtonClicked();

    Ref<Label> winAmountText;
    Ref<Button> collectButton;
    std::vector<Ref<Particles>> showers;
};

} // namespace Platform::Core
