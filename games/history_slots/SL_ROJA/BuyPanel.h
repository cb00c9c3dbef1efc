#pragma once

#include "DigitPictures.h"
#include "GameManager.h"

namespace Platform::Games::SL_ROJA {

/// The button that offers free spins for a price beside the reels, and the panel in which the player confirms it at a
/// bet of their choice. It plays "buy-open", "buy-close" and "buy-bet".
class BuyPanel : public Component {
public:
    BuyPanel(const Slot::Client& client, GameManager& game);

    void OpenBuyFreeSpinPanel();
    void CloseBuyFreeSpinPanel();
    void OnBuyFreeSpinConfirmed();

private:
    void Update() override;
    void UpdateBuyFeatureCostDisplay();
    void SetBuyFeatureBetDisplay(double bet);

    Slot::Client client;
    Ref<GameManager> game;
    Ref<Node> buyFreeSpinObject, buyFreeSpinPanel, buyFreeSpinPanelRect;
    Ref<Button> buyFreeSpinOpenButton;
    Ref<Label> buyFreeSpinButtonCostText, buyFeatureCostText;
    Ref<DigitPictures> buyFeatureBetDigits;
};

/// 1234.5 as "1,234.50".
std::string FormatCostText(double cost);

} // namespace Platform::Games::SL_ROJA
