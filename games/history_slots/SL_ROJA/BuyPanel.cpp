/*
 * Offers free spins for a price through a button beside the reels and a panel that confirms the
 * purchase. Opening shrinks the button while the panel pops in, cancelling reverses both, and
 * confirming closes the panel at once and passes the request to the game. The bet buttons change
 * the game's own wallet, and the figures are redrawn when the game reports a changed bet. Update
 * decides from the game's state whether the offer is visible and whether it can be pressed.
 */
#include "BuyPanel.h"

namespace Platform::Games::SL_ROJA {

std::string FormatCostText(double cost) { return FormatNumber(cost, "N2"); }

BuyPanel::BuyPanel(const Slot::Client& client, GameManager& game) : client(client), game(game) {
    Node& stage = client.orientation->Stage();
    buyFreeSpinObject = client.layout->Arrange(stage.AddChild("BuyFreeSpin", {.size = {300, 300}}), {.at = {-800, 30}},
                                               {.at = {-330, 430}, .scale = 0.78f});
    // Under the controls and their panels.
    buyFreeSpinObject->SetSiblingIndex(client.logo->SiblingIndex() + 1);
    Button& open = ButtonArea(*buyFreeSpinObject, "BuyOpen");
    buyFreeSpinOpenButton = open;
    Picture(open.GetNode(), "Face", {.anchor = Anchor::Fill, .sprite = "buy-button"});
    // Above and below the bag in the middle of the face, clear of it.
    Title(open.GetNode(), "Caption", {.at = {0, 72}, .size = {220, 76}, .text = "BUY\nFREE SPINS", .fontSize = 32});
    buyFreeSpinButtonCostText =
        Text(open.GetNode(), "Cost", {.at = {0, -70}, .size = {200, 50}, .fontSize = 38, .font = Font::Bold});
    // Inside the handlers `this->client` is needed, because the bare name would mean the
    // constructor's parameter, which is not captured and is gone by the time of a click.
    open.onClick.Add(this, [this] {
        this->client.audio->Play("buy-open");
        OpenBuyFreeSpinPanel();
    });

    buyFreeSpinPanel = Group(*client.celebrations, "BuyFreeSpinPanel");
    Backdrop(*buyFreeSpinPanel, "Shade", {.color = Color::Black.WithAlpha(0.6f)});
    buyFreeSpinPanelRect = Panel(*buyFreeSpinPanel, "Frame", {.size = {900, 640}, .sprite = "popup-frame"});
    Node& frame = *buyFreeSpinPanelRect;
    Title(frame, "Title", {.at = {0, 230}, .size = {760, 90}, .text = "BUY FREE SPINS", .fontSize = 76});
    Text(frame, "Offer",
         {.at = {0, 150}, .size = {720, 50}, .text = "Free spins with sticky multiplier wilds", .fontSize = 34});
    Text(frame, "BetCaption",
         {.at = {0, 90}, .size = {300, 40}, .text = "TOTAL BET", .fontSize = 30, .font = Font::Bold});
    // A count that is not listed gets a spacing of 0: "0.50" has four pictures and uses -40, while
    // "12.50" has five and uses 0.
    buyFeatureBetDigits =
        DigitPictures::Build(frame, "Bet", {0, 10}, 100, {.width = 320, .byCount = {{2, -120}, {3, -80}, {4, -40}}});
    // The helper itself runs only within the constructor, so it may capture by reference; the
    // click handler outlives it and therefore holds `this` and `up` by value.
    const auto step = [&](std::string name, std::string icon, float x, bool up) {
        Button& button = RoundButton(frame, std::move(name), {.at = {x, 10}, .size = {96, 96}, .icon = icon});
        button.onClick.Add(this, [this, up] {
            // The panel's own sound is the step's.
            this->client.audio->Play("buy-bet");
            if (up) this->game->wallet.IncreaseBet(false);
            else this->game->wallet.DecreaseBet(false);
        });
    };
    step("BuyBetMinus", "minus", -300, false);
    step("BuyBetPlus", "plus", 300, true);
    buyFeatureCostText = Title(frame, "Cost", {.at = {0, -100}, .size = {700, 90}, .fontSize = 72});
    Button& cancel = TextButton(
        frame, "BuyCancel",
        {.at = {-190, -240}, .size = {320, 104}, .text = "CANCEL", .style = ButtonStyle::Glass(), .fontSize = 40});
    cancel.onClick.Add(this, [this] {
        this->client.audio->Play("buy-close");
        CloseBuyFreeSpinPanel();
    });
    Button& confirm = TextButton(frame, "BuyConfirm",
                                 {.at = {190, -240},
                                  .size = {320, 104},
                                  .text = "BUY",
                                  .style = ButtonStyle::Main(Assets::GetColor("button")),
                                  .fontSize = 44});
    confirm.onClick.Add(this, [this] {
        this->client.audio->Play("buy-close");
        OnBuyFreeSpinConfirmed();
    });
    buyFreeSpinPanel->SetActive(false);
    // The constructor fills in no figures; they come with the first changed bet or the first
    // opening.
    game.onBetChanged.Add(this, &BuyPanel::UpdateBuyFeatureCostDisplay);
}

void BuyPanel::UpdateBuyFeatureCostDisplay() {
    const std::string cost = FormatCostText(game->GetBuyFeatureCost());
    buyFreeSpinButtonCostText->SetText(cost);
    buyFeatureCostText->SetText(cost);
    // The bet shown is the wallet's bet times the game's multiplier, so a bet of 0.5 with a
    // multiplier of 20 reads 10.
    SetBuyFeatureBetDisplay(game->wallet.BetAmount() * game->Features().betMultiplier);
}

/// Its pictures stand closer the fewer they are: -120 apart for two, -80 for three, -40 for four.
void BuyPanel::SetBuyFeatureBetDisplay(double bet) { buyFeatureBetDigits->ShowAmount(bet); }

void BuyPanel::OpenBuyFreeSpinPanel() {
    if (!game->CanBuyFeature()) return;
    // The figures are brought up to date before the panel shows, so it opens on the current price
    // and bet.
    UpdateBuyFeatureCostDisplay();
    Tweens::Scale(buyFreeSpinOpenButton->GetNode(), 0, 0.3f).SetEase(Ease::InBack);
    buyFreeSpinPanel->SetActive(true);
    PopIn(*buyFreeSpinPanelRect);
}

void BuyPanel::CloseBuyFreeSpinPanel() {
    Tweens::Scale(buyFreeSpinOpenButton->GetNode(), 1, 0.3f).SetEase(Ease::OutBack);
    // The panel has to stay active while it shrinks, so it is switched off only on completion. Its
    // frame is then set back to full size.
    PopOut(*buyFreeSpinPanelRect).OnComplete([this] {
        buyFreeSpinPanel->SetActive(false);
        buyFreeSpinPanelRect->SetScale(1);
    });
}

void BuyPanel::OnBuyFreeSpinConfirmed() {
    // Running tweens are killed before the scales are set, as they would go on to overwrite them.
    // The button is still shrunk from the opening and has to be at full size when Update next
    // shows it.
    Tweens::Kill(*buyFreeSpinPanelRect);
    Tweens::Kill(buyFreeSpinOpenButton->GetNode());
    buyFreeSpinPanelRect->SetScale(1);
    buyFreeSpinOpenButton->GetNode().SetScale(1);
    buyFreeSpinPanel->SetActive(false);
    // Comes last, when the panel is already closed and both scales are at rest.
    game->RequestBuyFeature();
}

/// Shown whenever no free spins run, and from the result that leaves none of a series, though the panel opens only when
/// the init offers the purchase; an accepted purchase takes it away until the free spins it bought are over.
void BuyPanel::Update() {
    // This switches the outer node, whereas opening and closing scale the button inside it, so the
    // two do not interfere. In a series with 3 spins remaining the offer is hidden; with 0
    // remaining it shows again.
    buyFreeSpinObject->SetActive(!game->IsPurchaseRound() &&
                                 (!game->runs.IsInFreeSpins() || game->runs.FreeSpinCounts().remaining == 0));
    // Kept apart from visibility: the offer can be in view and still not accept a press.
    buyFreeSpinOpenButton->SetInteractable(game->CanBuyFeature());
}

} // namespace Platform::Games::SL_ROJA
