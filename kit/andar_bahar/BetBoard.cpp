/*
 * Lays out the betting tiles from a table of plans and passes their clicks on as one event that
 * carries the tile. The tiles are held in the order of the plans, and lookups go by key or by the
 * position of a card-count band. Payouts arrive with SetOptionData, which must run before
 * SetRatiosFor, because the latter reads the stored wagers once the middle card is known. The
 * highlight on a band is also state: PlayWinAnimations reads it to find the winning band.
 */
#include "kit/andar_bahar/BetBoard.h"

namespace Kit::AndarBahar {
namespace {

struct TilePlan {
    TileOptions options;
    Place place;
};

std::vector<TilePlan> Plans() {
    const Color neutral = Assets::GetColor("tile");
    std::vector<TilePlan> plans{
        {{"andar", "main_bets", "ANDAR", AndarColor, 56}, {.at = {-313, 20}, .size = {360, 300}}},
        {{"bahar", "main_bets", "BAHAR", BaharColor, 56}, {.at = {313, 20}, .size = {360, 300}}},
        {{"first_1_andar", "op_bets", "1st Card Andar", Darker(AndarColor, 0.25f), 24},
         {.at = {-596, 20}, .size = {190, 300}}},
        {{"first_1_bahar", "op_bets", "1st Card Bahar", Darker(BaharColor, 0.25f), 24},
         {.at = {596, 20}, .size = {190, 300}}},
        {{"first_3", "op_bets", "First 3 Cards", Rgb(0x8b3fd9), 24}, {.at = {0, -64}, .size = {250, 132}}},
    };
    // Bands must stay in ascending order, as BandOf reaches them by index. Band 0 covers 1 to 5,
    // band 7 covers 36 to 40, and band 8 takes the rest, with the key s_41_53.
    for (int band = 0; band < 9; ++band) {
        const int first = band * 5 + 1;
        const int last = band < 8 ? first + 4 : 53;
        const std::string caption = band < 8 ? fmt::format("{} - {} Cards", first, last) : "41 or more";
        plans.push_back({{fmt::format("s_{}_{}", first, last), "side_bets", caption, neutral, 21},
                         {.at = {(band - 4) * 154.4f, -220}, .size = {146.8f, 164}}});
    }
    return plans;
}

} // namespace

BetBoard::BetBoard(Node& board, Node& aboveChips) {
    for (const TilePlan& plan : Plans()) {
        Node& node = board.AddChild(plan.options.key, plan.place);
        // The tile's index is the number of tiles so far, so it must be read before the tile
        // itself is appended.
        OptionTile& tile = node.Add<OptionTile>(node, int(tiles.size()), plan.options);
        // The captured reference leads to the component on the node, not to a local, so it
        // outlasts the loop.
        tile.btn->onClick.Add(this, [this, &tile] { onClickOption.Raise(tile); });
        tiles.emplace_back(tile);
    }
    BonusObject = Picture(aboveChips, "Bonus", {.size = {84, 84}, .sprite = "bonus"}).GetNode();
    HideBonus();
    // Spans x -695 to 695 and y -306 to 174, which covers the tiles with 4 units to spare on each
    // side.
    BetBlocker = ButtonArea(board, "BetBlocker", {.at = {0, -66}, .size = {1390, 480}});
    BetBlocker->feedback = Feedback::None();
}

OptionTile& BetBoard::FindOption(std::string_view key) const {
    const auto found = std::ranges::find_if(tiles, [key](const Ref<OptionTile>& tile) { return tile->key == key; });
    // An unknown key yields the first-card tile of Andar, so a caller can't tell a miss from a
    // hit.
    return found != tiles.end() ? **found : FirstCard(true);
}

// 5 gives band 0, 6 gives band 1, and 47 is clamped to 41 and gives band 8. A count of 0 falls
// into the first band.
OptionTile& BetBoard::BandOf(int cardsDealt) const { return *AllOptions()[(std::clamp(cardsDealt, 1, 41) - 1) / 5]; }

void BetBoard::SetOptionData(const Wagers& newWagers) {
    wagers = newWagers;
    for (const bool andar : {true, false}) {
        // The main sides get no ratio yet, as theirs depends on the middle card; the first-card
        // tiles show the first payout until SetRatiosFor corrects it.
        Side(andar).SetRatio({});
        FirstCard(andar).SetRatio(wagers.Of(FirstCard(andar).key).payout[0].ToDouble());
    }
    FirstThree().SetRatio(wagers.Of("first_3").payout["straight"].ToDouble());
    for (const Ref<OptionTile>& band : AllOptions()) band->SetRatio(wagers.Of(band->key).payout.ToDouble());
    ShowWinRatioTexts(false);
}

// The first payout goes to Andar on a black middle card and to Bahar on any other, and the second
// to the opposite side.
void BetBoard::SetRatiosFor(const Card& middleCard) {
    const bool black = middleCard.color == "black";
    for (const bool andar : {true, false})
        for (OptionTile* tile : {&Side(andar), &FirstCard(andar)})
            tile->SetRatio(wagers.Of(tile->key).payout[andar == black ? 0 : 1].ToDouble());
}

void BetBoard::ShowWinRatioTexts(bool shown) {
    // The first-three tile is left out even when ratios are shown, since its number is only the
    // payout of a straight.
    for (const Ref<OptionTile>& tile : tiles) tile->ShowRatio(shown && tile.Get() != &FirstThree());
}

// Null matches no tile and so clears the bands; the other tiles keep their highlight.
void BetBoard::HighlightOption(const OptionTile* band) {
    for (const Ref<OptionTile>& tile : AllOptions()) tile->SetHighlighted(tile.Get() == band);
}

void BetBoard::ClearHighlights() {
    for (const Ref<OptionTile>& tile : tiles) tile->SetHighlighted(false);
}

// Call it after HighlightOption and before ClearHighlights, or no band will play.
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
    // A tile's position is used under another parent, so it fits only while that node and the
    // board share an origin.
    BonusObject->SetPosition(FindOption(key).GetNode().Position() + Vec2(0, -20));
    BonusObject->SetActive(true);
    BonusObject->SetScale(0);
    Tweens::Scale(*BonusObject, 1.0f, 0.35f).SetEase(Ease::OutBack);
}

} // namespace Kit::AndarBahar
