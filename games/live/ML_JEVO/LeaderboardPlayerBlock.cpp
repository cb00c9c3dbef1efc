/*
 * Builds one block and switches its parts on and off. The outer node carries the position that the
 * controller animates, while the container inside it carries visibility, so a block can be moved
 * while hidden. Name and value lie on top of each other, and ShowName and ShowBalance make one of
 * them visible at a time. The crown is hidden by scaling it to zero, so whatever sets its scale
 * first stops a running pulse.
 */
#include "LeaderboardPlayerBlock.h"
#include "GameUtilities.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::ML_JEVO {

std::string MaskUsername(const std::string& username) {
    // Counts characters and not bytes, so a multi-byte letter is never cut in half. The minimum of
    // five also keeps length - 3 from wrapping below zero.
    const std::size_t length = Utf8Length(username);
    if (length < 5) return username;
    // The size of the prefix without the last three characters is the byte offset of the tail:
    // "player7" has 7 characters, the prefix "play" ends at byte 4, and the result is "p***er7".
    return Utf8Prefix(username, 1) + "***" + username.substr(Utf8Prefix(username, length - 3).size());
}

LeaderboardPlayerBlock& LeaderboardPlayerBlock::Build(Node& parent, std::string name, Vec2 at) {
    Node& node = Group(parent, std::move(name), {.at = at, .size = {220, 120}});
    LeaderboardPlayerBlock& block = node.Add<LeaderboardPlayerBlock>();
    Node& container = Panel(node, "Container",
                            {.anchor = Anchor::Fill,
                             .fill = Gradient::Vertical(Rgb(0x3a1218, 0.92f), Rgb(0x1e0b0e, 0.92f)),
                             .radius = 22,
                             .border = Rgb(0xf3c24b, 0.7f),
                             .borderWidth = 2});
    block.Container = container;
    block.AvatarImage = Picture(container, "Avatar", {.at = {-62, 4}, .size = {82, 82}, .sprite = "avatar/0"});
    block.CrownObject = Picture(container, "Crown", {.at = {-62, 50}, .size = {56, 56}, .sprite = "crown"}).GetNode();
    block.PositionImage =
        Picture(container, "Position", {.at = {-92, -36}, .size = {38, 38}, .sprite = "position/richest/0"});
    Node& texts = Group(container, "Texts", {.at = {44, 0}, .size = {120, 44}});
    block.NameText = Text(texts, "Name", {.size = {120, 40}, .fontSize = 26, .align = Align::Center});
    block.BalanceText =
        Title(texts, "Value", {.size = {120, 40}, .fontSize = 30, .color = Rgb(0xf3c24b), .align = Align::Center});
    block.NameText->SetMarkup(false);
    block.BalanceText->SetMarkup(false);
    // The outer node stays active from here on; HideAll turns off the container inside it.
    node.SetActive(true);
    block.HideAll();
    return block;
}

// Alpha is set along with the active flag because a finished fade-out leaves it at 0, and
// activating the label alone would show nothing.
void LeaderboardPlayerBlock::ShowText(const Ref<Label>& text, bool shown) {
    if (!text) return;
    SetGroupAlpha(text->GetNode(), shown ? 1 : 0);
    text->GetNode().SetActive(shown);
}

// Reactivates the container that HideAll switched off and begins with the name. An empty avatar
// sprite leaves the previous picture in place.
void LeaderboardPlayerBlock::SetPlayerData(const std::string& username, double value, const Sprite& avatar) {
    if (NameText) NameText->SetText(MaskUsername(username));
    if (BalanceText) BalanceText->SetText(GameUtilities::FormatCurrency(value));
    if (AvatarImage && avatar) AvatarImage->SetSprite(avatar);
    if (Container) Container->SetActive(true);
    GetNode().SetActive(true);
    ShowName();
}

// Changes the text and not its visibility, so it can run while the name is showing.
void LeaderboardPlayerBlock::UpdateBalance(double value) {
    if (BalanceText) BalanceText->SetText(GameUtilities::FormatCurrency(value));
}

void LeaderboardPlayerBlock::ShowName() {
    ShowText(NameText, true);
    ShowText(BalanceText, false);
}

void LeaderboardPlayerBlock::ShowBalance() {
    ShowText(NameText, false);
    ShowText(BalanceText, true);
}

// An empty sprite hides the medal but keeps its last picture loaded in the image.
void LeaderboardPlayerBlock::SetPositionBadge(const Sprite& sprite) {
    if (!PositionImage) return;
    if (sprite) PositionImage->SetSprite(sprite);
    PositionImage->GetNode().SetActive(bool(sprite));
}

void LeaderboardPlayerBlock::SetCrownVisible(bool visible) {
    // A pulse left running would scale a hidden crown back up to 1.
    StopCrownPulse();
    if (!CrownObject) return;
    CrownObject->SetActive(true);
    CrownObject->SetScale(visible ? 1 : 0);
}

// Restarts from scale 0 on every call, so the crown vanishes for an instant and bounces back to
// full size.
void LeaderboardPlayerBlock::PlayCrownPulse(float showDuration) {
    if (!CrownObject) return;
    StopCrownPulse();
    CrownObject->SetActive(true);
    CrownObject->SetScale(0);
    Tweens::Scale(*CrownObject, 1, showDuration).SetEase(Ease::OutBounce);
}

// Leaves the crown at whatever scale the pulse had reached; callers that need a definite size set
// it afterwards.
void LeaderboardPlayerBlock::StopCrownPulse() {
    if (CrownObject) Tweens::Kill(*CrownObject);
}

void LeaderboardPlayerBlock::HideCrown() {
    StopCrownPulse();
    if (CrownObject) CrownObject->SetScale(0);
}

// Switching off the container covers the texts, avatar and medal in one step; the parts are hidden
// singly if there is none. The crown is also scaled to zero, so it does not reappear when the
// container is activated for the next player.
void LeaderboardPlayerBlock::HideAll() {
    if (Container) {
        Container->SetActive(false);
    } else {
        ShowText(NameText, false);
        ShowText(BalanceText, false);
        if (AvatarImage) AvatarImage->GetNode().SetActive(false);
    }
    HideCrown();
}

// Adds the group to the label's node if it has none yet, so this const getter can change the node.
CanvasGroup* LeaderboardPlayerBlock::GetNameCanvasGroup() const {
    return NameText ? &NameText->GetNode().GetOrAdd<CanvasGroup>() : nullptr;
}

CanvasGroup* LeaderboardPlayerBlock::GetBalanceCanvasGroup() const {
    return BalanceText ? &BalanceText->GetNode().GetOrAdd<CanvasGroup>() : nullptr;
}

} // namespace Platform::Games::ML_JEVO
