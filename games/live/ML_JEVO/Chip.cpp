/*
 * Builds a chip's node with its picture, value and badges, and keeps references to the parts that
 * the setters change later. Each setter checks its part first, so a chip without badges takes the
 * same calls as one with them. The betting area's methods pass the stake on to its
 * PlayerBetComponent; until one is attached they change nothing and report no bet.
 */
#include "Chip.h"
#include "PlayerBetComponent.h"

namespace Platform::Games::ML_JEVO {

Chip& Chip::Build(Node& parent, std::string name, float size, bool usedForBetting, bool pressable) {
    Node& node = pressable ? ButtonArea(parent, std::move(name), {.size = {size, size}}).GetNode()
                           : parent.AddChild(std::move(name), {.size = {size, size}});
    Chip& chip = node.Add<Chip>();
    chip.chipImage = Picture(node, "Face", {.anchor = Anchor::Fill, .sprite = "chip/casual/0"});
    chip.chipText =
        Text(node, "Value",
             {.anchor = Anchor::Fill,
              .size = {-size * 0.32f, -size * 0.4f},
              .style = TextStyle{.font = Font::Display, .size = size * 0.3f, .outline = {0.1f, Rgb(0x1b1826)}}});
    chip.chipUsedForBetting = usedForBetting;
    if (usedForBetting) {
        const float badge = size * 0.5f;
        chip.richestBadgeObject =
            Picture(node, "RichestBadge",
                    {.at = {size * 0.4f, size * 0.4f}, .size = {badge, badge}, .sprite = "richest"})
                .GetNode();
        chip.winnersBadgeObject =
            Picture(node, "WinnerBadge", {.at = {size * 0.4f, size * 0.4f}, .size = {badge, badge}, .sprite = "winner"})
                .GetNode();
    }
    // Built hidden, so that nothing shows until the owner has set its data and activates it.
    node.SetActive(false);
    return chip;
}

void Chip::SetData(const std::string& sprite, const std::string& amount, int index) {
    SetSprite(sprite);
    SetAmount(amount);
    chipIndex = index;
}

void Chip::SetAmount(const std::string& amount) {
    if (chipText) chipText->SetText(amount);
}

void Chip::SetSprite(const std::string& sprite) {
    // An empty sprite name keeps the face that the chip already has.
    if (chipImage && !sprite.empty()) chipImage->SetSprite(sprite);
}

void Chip::SetLeaderboardBadge(bool isRichest, bool isWinner) {
    if (!chipUsedForBetting) return;
    if (richestBadgeObject) richestBadgeObject->SetActive(isRichest);
    // A player who is both richest and winner gets (true, true), which lights the first badge and
    // turns this one off.
    if (winnersBadgeObject) winnersBadgeObject->SetActive(!isRichest && isWinner);
}

void Chip::ClearLeaderboardBadge() {
    // No test of chipUsedForBetting is needed: Build leaves both references empty on other chips.
    if (richestBadgeObject) richestBadgeObject->SetActive(false);
    if (winnersBadgeObject) winnersBadgeObject->SetActive(false);
}

void BaseBetArea::AddBet(double amount, int chipIndex) const {
    if (playerBetComponent) playerBetComponent->AddBet(amount, chipIndex);
}

void BaseBetArea::RemoveLastBet() const {
    if (playerBetComponent) playerBetComponent->RemoveLastBet();
}

void BaseBetArea::ClearBets() const {
    if (playerBetComponent) playerBetComponent->Clear();
}

double BaseBetArea::GetTotalBet() const { return playerBetComponent ? playerBetComponent->GetTotalBet() : 0; }

bool BaseBetArea::HasBets() const { return playerBetComponent && playerBetComponent->HasBets(); }

} // namespace Platform::Games::ML_JEVO
