/*
 * Fans a room's chips out of a round button and writes the tapped one into the board as the chip
 * to bet with. SetLevel fills the fan and the board's chip lists together, so one index serves the
 * coins, the sprites and the values. A tap on the button opens or closes the fan; a tap on a coin
 * chooses it and closes the fan. Both movements share one tween and lock the button while they
 * start.
 */
#include "ChipSelector.h"
#include "BetManager.h"
#include "GameManager.h"

namespace Platform::Games::ML_PIRO {

constexpr float fanDuration = 0.5f, fanRadius = 200;
constexpr int chipPictures = 6;

ChipSelector::ChipSelector(Node& node, Table& parts) : table(parts) {
    fan = Group(node, "Coins", {});
    coinSelector = ButtonArea(node, "CoinSelector", {.size = {150, 150}});
    Panel(coinSelector->GetNode(), "Dish", {.size = {150, 150}, .style = Plate(Shape::round)});
    BigChipObject = ChipNode(coinSelector->GetNode(), "BigChip", "chip/casual/0", "", 132);
    BigChipObject->SetScale(1);
    coinSelector->onClick.Add(this, [this] { isexpanded ? RetractCoins() : ExpandCoins(); });
    Cell(node, "MinBetCaption", {-34, -88}, {70, 24}, "MIN", Gold);
    MinBet_Text = Cell(node, "MinBet", {30, -88}, {90, 24});
}

void ChipSelector::SetLevel(const std::string& level, std::vector<double> values) {
    // Without values the former chips stay; the code below needs at least one for front() and
    // Choose(0).
    if (values.empty()) return;
    BetManager& board = *table.betManager;
    board.chipDenominations = values;
    board.chipSprites.clear();
    fan->DestroyChildren();
    isexpanded = false;
    BigChipObject->SetY(0);
    for (int index = 0; index < int(values.size()); ++index) {
        // The pictures repeat after six: index 6 takes picture 0 again.
        board.chipSprites.push_back(fmt::format("chip/{}/{}", level, index % chipPictures));
        const double value = values[index];
        // A value of exactly 10000 passes true in high_roller and false in the other levels.
        const std::string label = FormatLimit(value, level == "high_roller" ? value >= 10000 : value > 10000);
        Button& coin = ButtonArea(*fan, "Coin", {.size = {104, 104}});
        ChipNode(coin.GetNode(), "Face", board.chipSprites.back(), label, 104).SetScale(1);
        coin.GetNode().Add<CanvasGroup>(0.f);
        coin.GetNode().SetActive(false);
        coin.onClick.Add(this, [this, index] {
            Choose(index);
            RetractCoins();
        });
    }
    // Comes after the loop, because Choose reads the sprite list and the coin's label that the
    // loop has made.
    Choose(0);
    // A room's least chip stands on the selector as a plain number, though its chip in the fan may be written short.
    (*BigChipObject)["Value"].Require<Label>().SetText(FormatNumber(values.front()));
    MinBet_Text->SetText(FormatNumber(values.front()));
}

void ChipSelector::Choose(int index) {
    table.betManager->selectedChipIndex = index;
    BigChipObject->Require<Image>().SetSprite(table.betManager->chipSprites.at(index));
    (*BigChipObject)["Value"].Require<Label>().SetText(fan->Child(index)["Value"].Require<Label>().GetText());
}

void ChipSelector::ExpandCoins() {
    isexpanded = true;
    coinSelector->SetInteractable(false);
    moving.Kill();
    moving = Tweens::Sequence(this);
    const int count = fan->ChildCount();
    for (int index = 0; index < count; ++index) {
        Node& coin = fan->Child(index);
        // Five chips stand at 90, 45, 0, -45 and -90 degrees. A lone chip gets 0, at (200, 0), as
        // the formula would divide by zero.
        const float angle = glm::radians(count > 1 ? 90 - 180.f * float(index) / float(count - 1) : 0);
        coin.SetActive(true);
        moving.Insert(0, Tweens::Rotate(coin, 0, fanDuration).SetEase(Ease::InOutSine));
        moving.Insert(
            0,
            Tweens::Move(coin, fanRadius * Vec2(std::cos(angle), std::sin(angle)), fanDuration).SetEase(Ease::OutBack));
        moving.Insert(0, Tweens::Fade(coin, 1, fanDuration));
    }
    // The button can be tapped again after 0.3 seconds, while the coins still move until 0.5.
    moving.Insert(0, Tweens::MoveY(*BigChipObject, 30, 0.3f)).InsertCallback(0.3f, [this] { Unlock(); });
}

// Also called when betting closes with the fan already shut; it then serves to lock the button.
void ChipSelector::RetractCoins() {
    isexpanded = false;
    coinSelector->SetInteractable(false);
    moving.Kill();
    moving = Tweens::Sequence(this).Insert(0, Tweens::MoveY(*BigChipObject, 0, 0.3f));
    for (const Ref<Node>& coin : fan->Children()) {
        moving.Insert(0, Tweens::Rotate(*coin, 90, fanDuration).SetEase(Ease::InOutSine));
        moving.Insert(0, Tweens::Move(*coin, {}, fanDuration));
        moving.Insert(0, Tweens::Fade(*coin, 0, fanDuration));
    }
    moving.OnComplete([this] {
        for (const Ref<Node>& coin : fan->Children()) coin->SetActive(false);
        // The phase is read when the movement ends, not when it starts. Outside betting the button
        // stays locked until the next round start calls Unlock.
        coinSelector->SetInteractable(table.gameManager->currentPhase == GamePhase::Betting);
    });
}

} // namespace Platform::Games::ML_PIRO
