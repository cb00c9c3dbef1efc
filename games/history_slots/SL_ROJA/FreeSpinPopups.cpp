/*
 * Builds the free-spin screens hidden and plays them as coroutines. Announce drops in the start
 * popup, waits for its button, switches backdrop, logo and music, plays the intro and then
 * refreshes the count; Conclude takes the same path back with the end popup. Both popups go
 * through DropIn and share one closed flag, so they have to run one after the other. isWaiting
 * spans each of these routines, and GameManager reads it through IsWaiting when it works out its
 * controls.
 */
#include "FreeSpinPopups.h"

#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_ROJA {
namespace {

constexpr float popupAppearOffset = 390;
constexpr float popupDropDuration = 0.8f;
constexpr float freeSpinIntroDuration = 2;

} // namespace

FreeSpinPopups::FreeSpinPopups(const Slot::Client& client, Node& backdrop) : client(client) {
    Image& freeSpinBackdrop =
        Picture(backdrop, "FreeSpinBackground", {.anchor = Anchor::Fill, .sprite = "free-backdrop", .fit = Fit::Cover});
    // The bounty's banknote and the cactus stand at the free spins' backdrop's edges.
    freeSpinBackdrop.GetNode().Add<EdgeScenery>(freeSpinBackdrop, "free-backdrop", "bare-free-backdrop");
    freeSpinBackground = freeSpinBackdrop.GetNode();
    freeSpinBackground->SetActive(false);

    Node& layer = *client.celebrations;
    start = BuildPopup(layer, "FreeSpinStartPopup", "free-spins-title", "START");
    freeSpinStartPlusIcon =
        Picture(*start.frame, "Plus", {.at = {-170, -10}, .size = {110, 110}, .sprite = "plus"}).GetNode();
    startCount = DigitPictures::Build(*start.frame, "Count", {0, -10}, 190);
    Text(*start.frame, "Caption",
         {.at = {0, -140}, .size = {640, 56}, .text = "FREE SPINS", .fontSize = 46, .font = Font::Display});

    end = BuildPopup(layer, "FreeSpinEndPopup", "total-win-title", "COLLECT");
    // The total's pictures draw closer together the fewer they are.
    endWin = DigitPictures::Build(*end.frame, "Win", {0, 10}, 150,
                                  {.width = 640, .byCount = {{2, -162}, {3, -140}, {4, -90}, {5, -40}}});
    Node& spins = end.frame->AddChild("Spins", {.at = {0, -118}});
    Text(spins, "In", {.at = {-120, 0}, .size = {120, 50}, .text = "IN", .fontSize = 40, .font = Font::Display});
    endCount = DigitPictures::Build(spins, "Count", {0, 0}, 74);
    Text(spins, "Spins", {.at = {150, 0}, .size = {200, 50}, .text = "SPINS", .fontSize = 40, .font = Font::Display});

    freeSpinIntroAnimation = Group(layer, "FreeSpinIntro");
    Backdrop(*freeSpinIntroAnimation, "Shade", {.color = Color::Black.WithAlpha(0.7f)});
    Picture(*freeSpinIntroAnimation, "Picture", {.size = {1100, 620}, .sprite = "intro"});
    freeSpinIntroAnimation->SetActive(false);

    // The count and the last-spin picture hang under the logo's node, which therefore has to stay
    // active during free spins; SetLook fades only the logo's own image.
    freeSpinCountContainer = client.logo->AddChild("FreeSpinCount");
    Panel(*freeSpinCountContainer, "Plate", {.size = {560, 130}, .fill = Color::Black.WithAlpha(0.6f), .radius = 40});
    counter = DigitPictures::Build(*freeSpinCountContainer, "Count", {-150, 0}, 96);
    Text(*freeSpinCountContainer, "Caption",
         {.at = {90, 0}, .size = {330, 90}, .text = "FREE SPINS\nLEFT", .fontSize = 38, .font = Font::Display});
    freeSpinCountContainer->SetActive(false);
    lastSpinLeftObject = Picture(*client.logo, "LastSpin", {.size = {560, 130}, .sprite = "last-spin"}).GetNode();
    lastSpinLeftObject->SetActive(false);
}

FreeSpinPopups::Popup FreeSpinPopups::BuildPopup(Node& layer, std::string name, std::string title, std::string button) {
    Popup popup;
    popup.node = Group(layer, std::move(name));
    Backdrop(*popup.node, "Shade", {.color = Color::Black.WithAlpha(0.55f)});
    popup.frame = Panel(*popup.node, "Frame", {.size = {860, 600}, .sprite = "popup-frame"});
    Picture(*popup.frame, "Title", {.at = {0, 200}, .size = {760, 170}, .sprite = title});
    popup.close = TextButton(*popup.frame, "Close",
                             {.at = {0, -262},
                              .size = {360, 110},
                              .text = button,
                              .style = ButtonStyle::Main(Assets::GetColor("button")),
                              .fontSize = 46});
    // The button only raises the flag; DropIn, waiting on it, does the closing.
    popup.close->onClick.Add(this, [this] { closed = true; });
    popup.node->SetActive(false);
    return popup;
}

Routine FreeSpinPopups::DropIn(const Popup& popup) {
    // Reset before the popup shows: the flag is still true from the popup closed before, and the
    // wait below would end at once.
    closed = false;
    client.audio->Play("free-spin-popup");
    popup.node->SetActive(true);
    popup.close->SetInteractable(true);
    popup.frame->SetScale(1);
    popup.frame->SetY(popupAppearOffset);
    Tweens::MoveY(*popup.frame, 0, popupDropDuration).SetEase(Ease::OutBounce);
    // The drop is not awaited, so a press during its 0.8 seconds already closes the popup.
    co_await WaitUntil([this] { return closed; });
    // Off before the pop-out, so that a second press during it does nothing.
    popup.close->SetInteractable(false);
    client.audio->Play("button");
    co_await PopOut(*popup.frame);
    popup.node->SetActive(false);
    popup.frame->SetScale(1);
}

Routine FreeSpinPopups::Intro() {
    freeSpinIntroAnimation->SetActive(true);
    client.audio->Play("free-spin-intro");
    co_await Wait(freeSpinIntroDuration);
    freeSpinIntroAnimation->SetActive(false);
}

void FreeSpinPopups::SetLook(bool isFree) {
    freeSpinBackground->SetActive(isFree);
    // The count takes the title's place.
    client.logo->Require<Image>().SetAlpha(isFree ? 0 : 1);
    client.audio->Play(isFree ? "free-spins-music" : "music");
}

// Also runs when scatters win free spins again during the series, so each step has to work with
// the free look already on.
Routine FreeSpinPopups::Announce(int spins) {
    isWaiting = true;
    // The start popup serves extra spins as well, so each caller sets the plus for itself.
    freeSpinStartPlusIcon->SetActive(false);
    startCount->ShowCount(spins);
    co_await DropIn(start);
    SetLook(true);
    co_await Intro();
    isWaiting = false;
    // Last, so that the count is refreshed only once the intro has gone.
    ShowCount(0, spins);
}

Routine FreeSpinPopups::ShowExtraSpins(int spins) {
    isWaiting = true;
    freeSpinStartPlusIcon->SetActive(true);
    startCount->ShowCount(spins);
    co_await DropIn(start);
    isWaiting = false;
    ShowCount(0, 0);
}

// Both arguments are ignored and the number comes from remaining(). With 5 left the digits show 5,
// with 1 the last-spin picture stands in their place, and with 0 neither shows.
void FreeSpinPopups::ShowCount(int, int) {
    const int left = remaining();
    freeSpinCountContainer->SetActive(left >= 2);
    lastSpinLeftObject->SetActive(left == 1);
    if (left >= 2) counter->ShowCount(left);
}

// The digits are written before the popup drops in. The base look returns only after the player
// has closed it, ahead of the intro.
Routine FreeSpinPopups::Conclude(double totalWin, int spinsUsed) {
    isWaiting = true;
    client.audio->Play("free-spin-total");
    endCount->ShowCount(spinsUsed);
    endWin->ShowAmount(totalWin);
    co_await DropIn(end);
    SetLook(false);
    // Hidden directly and not through ShowCount, so the result does not depend on what remaining()
    // gives at the end of the series.
    freeSpinCountContainer->SetActive(false);
    lastSpinLeftObject->SetActive(false);
    co_await Intro();
    isWaiting = false;
}

} // namespace Platform::Games::SL_ROJA
