#include "FreeGames.h"

#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_QOWE {
namespace {

std::string TitleOf(const std::string& mode) { return mode == "velvetRogue" ? "velvet-title" : "drumon-title"; }

} // namespace

FreeGames::FreeGames(const Slot::Client& client, FeatureVideos& videos, Celebration& celebration)
    : client(client), videos(videos), celebration(celebration) {
    Image& freeBackdrop = Picture(*client.scenery, "FreeBackground",
                                  {.anchor = Anchor::Fill, .sprite = "free-backdrop", .fit = Fit::Cover});
    // The drum and the dancer stand at the free games' backdrop's edges.
    freeBackdrop.GetNode().Add<EdgeScenery>(freeBackdrop, "free-backdrop", "bare-free-backdrop");
    freeBackground = freeBackdrop.GetNode();
    freeBackground->SetActive(false);

    freeGamesIntroPanel = Group(*client.celebrations, "FreeGamesIntroPanel");
    Backdrop(*freeGamesIntroPanel, "Shade", {.color = Color::Black.WithAlpha(0.7f)});
    Node& card = Panel(*freeGamesIntroPanel, "Card", {.size = {900, 620}, .blocksInput = true});
    introTitle = Picture(card, "Title", {.at = {0, 170}, .size = {780, 200}});
    Text(card, "Offer",
         {.at = {0, 10}, .size = {760, 90}, .text = "FREE GAMES ARE YOURS", .fontSize = 52, .font = Font::Display});
    Button& start = TextButton(card, "FreeGamesStart",
                               {.at = {0, -190},
                                .size = {380, 120},
                                .text = "START",
                                .style = ButtonStyle::Main(Assets::GetColor("button")),
                                .fontSize = 52});
    // The start is silent: the free games open to their own sound.
    start.onClick.Add(this, [this] {
        Tweens::Fade(*freeGamesIntroPanel, 0, 0.5f).OnComplete([this] {
            freeGamesIntroPanel->SetActive(false);
            freeSpinTrigger = true;
        });
    });
    freeGamesIntroPanel->Add<CanvasGroup>();
    freeGamesIntroPanel->SetActive(false);

    counter = client.logo->AddChild("FreeGamesCount");
    // The mode's heading keeps the logo's margin from the top of the window, its count close under it.
    modeTitle = Picture(*counter, "Mode", {.at = {0, 13}, .size = {620, 110}});
    // The count is the number alone; its caption stands before it, the two together under the middle of the heading.
    countText = Title(*counter, "Count", {.at = {255, -60}, .size = {160, 70}, .fontSize = 56, .align = Align::Left});
    countCaption =
        Title(*counter, "CountCaption", {.at = {-65, -60}, .size = {440, 70}, .fontSize = 56, .align = Align::Right});
    countCaption->SetText("FREE GAMES LEFT");
    lastFreeGameSign = Title(*counter, "LastFreeGame", {.at = {0, -60}, .size = {600, 70}, .fontSize = 56});
    lastFreeGameSign->SetText("LAST FREE GAME");
    lastFreeGameSign->GetNode().SetActive(false);
    counter->SetActive(false);
}

Routine FreeGames::Intro(const std::string& mode) {
    isWaiting = true;
    freeSpinTrigger = false;
    // The wheel's music ends with the wheel; the intro waits for its start in quiet.
    client.audio->StopSource("music");
    // Either mode starts with the same sound, as its panel opens.
    if (mode == "drumOn" || mode == "velvetRogue") client.audio->Play("free-games-start");
    introTitle->SetSprite(Assets::GetSprite(TitleOf(mode)));
    Node& panel = *freeGamesIntroPanel;
    panel.Require<CanvasGroup>().alpha = 0;
    panel.SetActive(true);
    Tweens::Fade(panel, 1, 0.3f).SetEase(Ease::InOutSine);
    // The free games' look is on behind the panel from its opening, their count with it.
    SetLook(mode);
    isInIntro = true;
    co_await WaitUntil([this] { return freeSpinTrigger; });
    isInIntro = false;
    if (mode == "drumOn") {
        client.audio->Play("drumon-music");
        co_await videos->PlayVideo(0);
    } else if (mode == "velvetRogue") {
        co_await videos->PlayVideo(2);
        client.audio->Play("velvet-music");
    }
    isWaiting = false;
}

void FreeGames::SetLook(const std::string& mode) {
    const bool isFree = !mode.empty();
    freeBackground->SetActive(isFree);
    counter->SetActive(isFree);
    client.logo->Require<Image>().SetAlpha(isFree ? 0 : 1);
    if (isFree) modeTitle->SetSprite(Assets::GetSprite(TitleOf(mode)));
}

/// The last game shows its sign in place of the count, and none left shows neither.
void FreeGames::ShowCount(int, int) {
    const int left = remaining();
    countText->SetText(fmt::format("{0}", left));
    countText->GetNode().SetActive(left > 1);
    countCaption->GetNode().SetActive(left > 1);
    lastFreeGameSign->GetNode().SetActive(left == 1);
}

Routine FreeGames::Conclude(double totalWin, int) {
    isWaiting = true;
    const auto backToBase = [this] {
        SetLook("");
        client.audio->Play("music");
    };
    if (totalWin > 0) {
        co_await celebration->WinPanelRoutine(backToBase);
        co_await celebration->PlayBigWinVisuals(totalWin, true);
    } else {
        backToBase();
    }
    isWaiting = false;
}

} // namespace Platform::Games::SL_QOWE
