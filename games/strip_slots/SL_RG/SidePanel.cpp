/*
 * Builds and switches the panel beside the reels: feature banners, the card of the winning line,
 * and the free-spin count with its backdrop. The constructor creates everything up front, and
 * later calls only change texts and visibility. The banners, the line card and the landscape count
 * share one place in the column, so two flags record what is showing.
 * UpdateDynamicImagesVisibility derives the banners and the logo from those flags and the layout,
 * and must run after either flag changes.
 */
#include "Interface.h"

namespace Platform::Games::SL_RG {
namespace {

// Contents are placed from the card's centre, so they have 165 above and below it: the line card's
// caption at 128, 48 high, reaches up to 152.
constexpr Vec2 cardSize{270, 330};

Node& Card(Node& parent, std::string name, Color rim) {
    return Panel(parent, std::move(name),
                 {.size = cardSize,
                  .fill = Gradient::Vertical(Assets::GetColor("primary").WithAlpha(0.92f),
                                             Assets::GetColor("panel").WithAlpha(0.95f)),
                  .radius = 30,
                  .border = Gradient::Vertical(Lighter(rim, 0.4f), rim),
                  .borderWidth = 5,
                  .glow = rim.WithAlpha(0.35f)});
}

Label& Caption(Node& card, std::string name, float y, std::string text, float size = 40) {
    return Title(card, std::move(name),
                 {.at = {0, y}, .size = {240, size + 8}, .text = std::move(text), .fontSize = size});
}

// The font is nine tenths of the box height, so a box 70 high gets digits of size 63.
SpriteDigits Digits(Node& card, std::string name, float y, Vec2 size) {
    return SpriteDigits(Text(card, std::move(name), {.at = {0, y}, .size = size, .fontSize = size.y * 0.9f}), "digits");
}

} // namespace

SidePanel::SidePanel(const Slot::Client& client, Node& column, Node& portraitSpot) : client(client) {
    const Color gold = Assets::GetColor("accent");
    dynamicImages = column.AddChild("Banners");
    Node& freeSpinsBanner = Card(*dynamicImages, "FreeSpinsBanner", gold);
    Picture(freeSpinsBanner, "Symbol", {.at = {0, 50}, .size = {190, 190}, .sprite = "symbol/12"});
    Caption(freeSpinsBanner, "Caption", -100, "FREE SPINS");
    Text(freeSpinsBanner, "Hint", {.at = {0, -138}, .size = {240, 30}, .text = "3 DIAMONDS OR MORE", .fontSize = 22});
    Node& jackpotBanner = Card(*dynamicImages, "JackpotBanner", Rgb(0xff6a2a));
    Picture(jackpotBanner, "Symbol", {.at = {0, 50}, .size = {190, 190}, .sprite = "symbol/13"});
    Caption(jackpotBanner, "Caption", -100, "INFERNO JACKPOT", 34);
    Text(jackpotBanner, "Hint", {.at = {0, -138}, .size = {240, 30}, .text = "5 INFERNOS OR MORE", .fontSize = 22});
    dynamicImages->Add<DynamicImagesController>(freeSpinsBanner, jackpotBanner);

    lineWinPopup = Card(column, "LineWinPopup", gold);
    Caption(*lineWinPopup, "Caption", 128, "LINE");
    lineWinNumberText = Digits(*lineWinPopup, "Number", 76, {200, 64});
    lineWinSymbolImage = Picture(*lineWinPopup, "Symbol", {.at = {0, -22}, .size = {140, 140}});
    lineWinAmountText = Digits(*lineWinPopup, "Amount", -128, {230, 70});
    lineWinPopup->SetActive(false);

    freeSpinCountContainer = Card(column, "FreeSpinCount", gold);
    Caption(*freeSpinCountContainer, "Caption", 100, "FREE SPINS");
    Caption(*freeSpinCountContainer, "Left", -110, "LEFT", 34);
    remainingFreeSpinsText = Digits(*freeSpinCountContainer, "SpinsLeft", 0, {230, 130});
    freeSpinCountContainer->SetActive(false);

    portraitCountContainer = Panel(portraitSpot, "FreeSpinCountPortrait",
                                   {.size = {640, 150},
                                    .fill = Gradient::Vertical(Assets::GetColor("primary"), Assets::GetColor("panel")),
                                    .radius = 40,
                                    .border = gold,
                                    .borderWidth = 5});
    Title(*portraitCountContainer, "Caption",
          {.at = {-110, 0}, .size = {360, 70}, .text = "FREE SPINS LEFT", .fontSize = 52});
    portraitRemainingText = Digits(*portraitCountContainer, "SpinsLeft", 0, {200, 100});
    // Digits places its text at x 0, under the caption. The caption covers -290 to 70, so a box
    // 200 wide centred at 200 starts clear of it at 100 and ends at 300, inside the panel's edge
    // at 320.
    portraitRemainingText.GetLabel().GetNode().SetX(200);
    portraitCountContainer->SetActive(false);

    // BuildScene later looks up "FreeSpinBackdrop" and "Backdrop" by name to add the edge scenery,
    // so both names must stay and this panel must be built before that.
    freeSpinBackground = Group(*client.scenery, "FreeSpinBackdrop");
    freeSpinBackground->SetSiblingIndex(0);
    // The layout switches each picture, and free spins switch their parent. Keeping the two apart
    // lets the screen turn during free spins without either undoing the other.
    for (const auto& [kind, sprite] :
         {std::pair{LayoutKind::Landscape, "backdrop-free"}, std::pair{LayoutKind::Portrait, "backdrop-free-portrait"}})
        client.layout->ShowIn(kind, Picture(*freeSpinBackground, "Backdrop",
                                            {.anchor = Anchor::Fill, .sprite = sprite, .fit = Fit::Cover})
                                        .GetNode());
    freeSpinBackground->SetActive(false);
    // The logo's visibility depends on the layout, so a turn of the screen has to work it out
    // again.
    client.layout->onChanged.Add(this, [this](LayoutKind) { UpdateDynamicImagesVisibility(); });
    UpdateDynamicImagesVisibility();
}

void SidePanel::ShowLineWinPopup(const WinLine& line) {
    lineWinSymbolImage->SetSprite(Assets::FindSprite(fmt::format("symbol/{}", line.symbolId)));
    lineWinNumberText.SetText(FormatWinText(line.lineId + 1));
    lineWinAmountText.SetText(FormatWinText(line.winAmount));
    // When one line follows another the card stays open and only its contents change; the flag and
    // the banners are touched just on opening.
    if (!lineWinPopup->IsActiveSelf()) {
        lineWinPopup->SetActive(true);
        lineWinPopupVisible = true;
        UpdateDynamicImagesVisibility();
    }
}

void SidePanel::CloseLineWinPopup() {
    // Closing a card that is not open does nothing, so callers may repeat it.
    if (!lineWinPopup->IsActiveSelf()) return;
    lineWinPopup->SetActive(false);
    lineWinPopupVisible = false;
    UpdateDynamicImagesVisibility();
}

void SidePanel::SetRoyalGarnetFreeSpinPresentation(bool active, bool displayVisible) {
    royalGarnetFreeSpinsActive = active;
    // The count never shows outside free spins, whatever displayVisible says. With active true and
    // displayVisible false only the backdrop comes on, and the banners and logo are left to the
    // other conditions.
    royalGarnetFreeSpinDisplayVisible = active && displayVisible;
    freeSpinBackground->SetActive(active);
    // Both counts are switched together, because BuildScene puts them under parents that show in
    // landscape and in portrait respectively, so the layout picks the one that is seen.
    freeSpinCountContainer->SetActive(royalGarnetFreeSpinDisplayVisible);
    portraitCountContainer->SetActive(royalGarnetFreeSpinDisplayVisible);
    UpdateDynamicImagesVisibility();
}

void SidePanel::UpdateRoyalGarnetFreeSpinCount(int spinsRemaining) {
    // Both copies are written, the hidden one too, so the number is already right when the screen
    // turns.
    remainingFreeSpinsText.SetText(std::to_string(spinsRemaining));
    portraitRemainingText.SetText(std::to_string(spinsRemaining));
}

void SidePanel::UpdateDynamicImagesVisibility() {
    // The flags decide, not the nodes, so they must be set before this is called. During a visible
    // count the banners are hidden in both layouts, while the logo goes in portrait and returns on
    // a turn to landscape.
    dynamicImages->SetActive(!lineWinPopupVisible && !royalGarnetFreeSpinDisplayVisible);
    // In portrait the count takes the logo's place.
    client.logo->SetActive(!(royalGarnetFreeSpinDisplayVisible && client.layout->IsPortrait()));
}

} // namespace Platform::Games::SL_RG
