#include "kit/andar_bahar/BetBoard.h"

namespace Kit::AndarBahar {
namespace {

struct TilePlan {
    TileOptions options;
    Pose landscape, portrait;
};

Pose Box(Vec2 at, Vec2 size) { return {.at = at, .size = size}; }

std::vector<TilePlan> Plans() {
    const Color neutral = Assets::GetColor("tile");
    std::vector<TilePlan> plans{
        {{"andar", "main_bets", "ANDAR", AndarColor, 56}, Box({-313, 20}, {360, 300}), Box({-326, -10}, {388, 290})},
        {{"bahar", "main_bets", "BAHAR", BaharColor, 56}, Box({313, 20}, {360, 300}), Box({326, -10}, {388, 290})},
        {{"first_1_andar", "op_bets", "1st Card Andar", Darker(AndarColor, 0.25f), 24},
         Box({-596, 20}, {190, 300}),
         Box({-326, -233}, {388, 140})},
        {{"first_1_bahar", "op_bets", "1st Card Bahar", Darker(BaharColor, 0.25f), 24},
         Box({596, 20}, {190, 300}),
         Box({326, -233}, {388, 140})},
        {{"first_3", "op_bets", "First 3 Cards", Rgb(0x8b3fd9), 24},
         Box({0, -64}, {250, 132}),
         Box({0, -162}, {248, 282})},
    };
    for (int band = 0; band < 9; ++band) {
        const int first = band * 5 + 1;
        const int last = band < 8 ? first + 4 : 53;
        const std::string caption = band < 8 ? fmt::format("{} - {} Cards", first, last) : "41 or more";
        const Pose portrait =
            band < 5 ? Box({(band - 2) * 209.6f, -381}, {201.6f, 140}) : Box({(band - 6.5f) * 262, -529}, {254, 140});
        plans.push_back({{fmt::format("s_{}_{}", first, last), "side_bets", caption, neutral, 21},
                         Box({(band - 4) * 154.4f, -220}, {146.8f, 164}),
                         portrait});
    }
    return plans;
}

} // namespace

BetBoard::BetBoard(Node& board, Node& aboveChips, OCController& layout) {
    for (const TilePlan& plan : Plans()) {
        Node& node = layout.Arrange(board.AddChild(plan.options.key), plan.landscape, plan.portrait);
        OptionTile& tile = node.Add<OptionTile>(node, int(tiles.size()), plan.options);
        tile.btn->onClick.Add(this, [this, &tile] { onClickOption.Raise(tile); });
        tiles.emplace_back(tile);
    }
    BonusObject = Picture(aboveChips, "Bonus", {.size = {84, 84}, .sprite = "bonus"}).GetNode();
    layout.onChanged.Add(this, [this] { PlaceBonus(); });
    HideBonus();
    BetBlocker = ButtonArea(board, "BetBlocker", {});
    BetBlocker->feedback = Feedback::None();
    layout.Arrange(BetBlocker->GetNode(), Box({0, -66}, {1390, 480}), Box({0, -232}, {1050, 744}));
}

OptionTile& BetBoard::FindOption(std::string_view key) const {
    const auto found = std::ranges::find_if(tiles, [key](const Ref<OptionTile>& tile) { return tile->key == key; });
    return found != tiles.end() ? **found : FirstCard(true);
}

OptionTile& BetBoard::BandOf(int cardsDealt) const { return *AllOptions()[(std::clamp(cardsDealt, 1, 41) - 1) / 5]; }

void BetBoard::SetOptionData(const Wagers& newWagers) {
    wagers = newWagers;
    for (const bool andar : {true, false}) {
        Side(andar).SetRatio({});
        FirstCard(andar).SetRatio(wagers.Of(FirstCard(andar).key).payout[0].ToDouble());
    }
    FirstThree().SetRatio(wagers.Of("first_3").payout["straight"].ToDouble());
    for (const Ref<OptionTile>& band : AllOptions()) band->SetRatio(wagers.Of(band->key).payout.ToDouble());
    ShowWinRatioTexts(false);
}

void BetBoard::SetRatiosFor(const Card& middleCard) {
    const bool black = middleCard.color == "black";
    for (const bool andar : {true, false})
        for (OptionTile* tile : {&Side(andar), &FirstCard(andar)})
            tile->SetRatio(wagers.Of(tile->key).payout[andar == black ? 0 : 1].ToDouble());
}

void BetBoard::ShowWinRatioTexts(bool shown) {
    for (const Ref<OptionTile>& tile : tiles) tile->ShowRatio(shown && tile.Get() != &FirstThree());
}

void BetBoard::HighlightOption(const OptionTile* band) {
    for (const Ref<OptionTile>& tile : AllOptions()) tile->SetHighlighted(tile.Get() == band);
}

void BetBoard::ClearHighlights() {
    for (const Ref<OptionTile>& tile : tiles) tile->SetHighlighted(false);
}

void BetBoard::PlayWinAnimations(bool andar) {
    for (const Ref<OptionTile>& tile : tiles) tile->winAnimation->StopAnimation();
    Side(andar).winAnimation->StartAnimation();
    for (const Ref<OptionTile>& band : AllOptions()) {
        if (!band->IsHighlighted()) continue;
        band->winAnimation->StartAnimation();
        band->Highlighttext();
    }
}

void BetBoard::ResetAllBetUI() {
    for (const Ref<OptionTile>& tile : tiles) tile->DontShowText();
}

void BetBoard::ManageBonus(std::string_view key) {
    bonusTile = FindOption(key).GetNode();
    PlaceBonus();
    BonusObject->SetActive(true);
    BonusObject->SetScale(0);
    Tweens::Scale(*BonusObject, 1.0f, 0.35f).SetEase(Ease::OutBack);
}

void BetBoard::PlaceBonus() {
    if (bonusTile) BonusObject->SetPosition(bonusTile->Position() + Vec2(0, -20));
}

} // namespace Kit::AndarBahar
