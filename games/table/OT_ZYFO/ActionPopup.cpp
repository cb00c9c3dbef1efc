/*
 * Asks a yes or no question over the table and runs the callback that belongs to the answer. A
 * caller asks ShouldSkip first, because Show itself opens the popup whatever the player has
 * stored. One node serves all the questions, so each Show resets the text, the toggle and the fade
 * that the last one left.
 */
#include "ActionPopup.h"

namespace Platform::Games::OT_ZYFO {

namespace {

// The names are looked up by the enumerator's position, so they must keep the order of PopupType:
// Double gives "popup_skip_Double". Changing a name would lose the choices already stored under
// it.
std::string SkipKey(PopupType type) {
    static constexpr std::array names{"Split", "Double", "Insurance"};
    return fmt::format("popup_skip_{0}", names.at(std::size_t(type)));
}

} // namespace

ActionPopup& ActionPopup::Build(Node& parent) {
    Node& node = Group(parent, "ActionPopup");
    node.SetActive(false);
    return node.Add<ActionPopup>(node);
}

// It lies low, so that the cards which it asks about stay in view.
ActionPopup::ActionPopup(Node& node) : canvasGroup(node.Add<CanvasGroup>()) {
    Backdrop(node, "Shade", {.color = Rgb(0, 0.3f)});
    Node& card = Panel(node, "Question", {.at = {0, -335}, .size = {940, 350}, .blocksInput = true});
    messageText = Text(card, "Message", {.at = {0, 92}, .size = {860, 110}, .fontSize = 40, .font = Font::Bold});
    dontShowAgainToggle = Checkbox(card, "DontAskAgain", {.at = {0, 0}, .size = {330, 52}, .text = "Don't ask again"});
    TextButton(card, "No", {.at = {-170, -98}, .size = {300, 92}, .text = "NO", .style = ButtonStyle::Glass()})
        .onClick.Add(this, [this] { Answer(onNo); });
    TextButton(card, "Yes", {.at = {170, -98}, .size = {300, 92}, .text = "YES"}).onClick.Add(this, [this] {
        Answer(onYes);
    });
}

bool ActionPopup::ShouldSkip(PopupType type) { return Preferences::GetInt(SkipKey(type)) == 1; }

void ActionPopup::Show(std::string_view message, PopupType type, std::function<void()> yes, std::function<void()> no) {
    currentType = type;
    onYes = std::move(yes);
    onNo = std::move(no);
    // Insurance hides the toggle, and as the toggle is also switched off below, Answer can never
    // store a skip for it. The message takes the free room with larger type.
    const bool offersSkip = type != PopupType::Insurance;
    messageText->SetText(message);
    messageText->SetFontSize(offersSkip ? 40 : 64);
    messageText->GetNode().SetY(offersSkip ? 92 : 60);
    dontShowAgainToggle->GetNode().SetActive(offersSkip);
    dontShowAgainToggle->SetOn(false);
    GetNode().SetActive(true);
    // A closing fade may still be running, and its completion would hide the popup that has just
    // been opened.
    Tweens::Kill(*canvasGroup);
    canvasGroup->interactable = true;
    canvasGroup->alpha = 0;
    Tweens::Fade(*canvasGroup, 1, 0.25f);
}

// The skip is stored for either answer, under the type of the last Show. The node goes inactive
// only once the fade has ended.
void ActionPopup::Answer(const std::function<void()>& action) {
    if (dontShowAgainToggle->IsOn()) {
        Preferences::SetInt(SkipKey(currentType), 1);
        Preferences::Save();
    }
    action();
    canvasGroup->interactable = false;
    Tweens::Kill(*canvasGroup);
    Tweens::Fade(*canvasGroup, 0, 0.25f).OnComplete([this] { GetNode().SetActive(false); });
}

} // namespace Platform::Games::OT_ZYFO
