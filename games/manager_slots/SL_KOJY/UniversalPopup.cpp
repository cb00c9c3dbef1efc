/*
 * Keeps one card with the pieces of all its popup kinds and shows one kind at a time. A show
 * stores the callback, hides the pieces, turns on those of the asked type and then starts the
 * motion for it. The take button, the auto-close timer and the end of the free-spin award all lead
 * to the same close, which stops the motion, hides the popup and then runs the callback. The
 * coroutines share the tween and routine handles kept in the fields, so a new show or a close can
 * stop what an earlier one began.
 */
#include "UniversalPopup.h"

#include "kit/popups/Dialog.h"
#include "kit/slot_client/UniversalWinPopup.h"
#include "kit/slot_manager/SpriteAmounts.h"

namespace Platform::Games::SL_KOJY {
namespace {

// Seconds for the card's fade in the three sequences; a big win grows in by scale instead.
constexpr float fadeIn = 0.5f;

// Hands back the node it was given, so that a piece can be hidden in the same expression that
// stores it.
Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

Node& Piece(Node& parent, std::string name, Vec2 at, Vec2 size, const char* sprite) {
    return Hidden(Picture(parent, std::move(name), {.at = at, .size = size, .sprite = sprite}).GetNode());
}

CanvasGroup& GroupOf(Node& node) { return node.GetOrAdd<CanvasGroup>(); }

} // namespace

UniversalPopup::UniversalPopup(Node& layer, OCController& layout, GameAudio& audio) : audio(audio), layout(layout) {
    universalWinPopup = Hidden(Group(layer, "UniversalPopup"));
    Panel(*universalWinPopup, "Shade",
          {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.55f), .blocksInput = true});
    universalWinPopupRect = universalWinPopup->AddChild("Card", {.size = {1100, 760}});
    // In portrait the card is drawn smaller, so that its side diamonds stay inside the narrow screen.
    layout.Arrange(*universalWinPopupRect, {.at = {0, 60}, .scale = 0.9f}, {.scale = 0.82f});
    Node& card = *universalWinPopupRect;
    Image& background = Picture(card, "Background", {.size = {1100, 760}, .sprite = "popup-bg"});
    uwpBg = background.GetNode().Add<ImageAnimation>();
    uwpBg->SetSequence("popup-bg");
    sideDiamonds = card.AddChild("SideDiamonds");
    cornerDiamonds = card.AddChild("CornerDiamonds");
    // Two diamonds stand at x -560 and 560, four at x -500 or 500 with y -330 or 330. The two
    // groups are separate nodes because they pulse against each other.
    for (const float side : {-1.0f, 1.0f}) {
        Picture(*sideDiamonds, "Diamond", {.at = {side * 560, 0}, .size = {150, 150}, .sprite = "diamond"});
        for (const float up : {-1.0f, 1.0f})
            Picture(*cornerDiamonds, "Diamond",
                    {.at = {side * 500, up * 330}, .size = {100, 100}, .sprite = "diamond"});
    }
    uwpSparkleAnimation = BuildFrames(card, "Sparkle", {.size = {1000, 700}, .sprite = "sparkle"}, true);

    uwpCongratulationsTitle = Piece(card, "Congratulations", {0, 230}, {880, 180}, "congratulations");
    uwpYouWonSubtitle =
        Hidden(Title(card, "YouWon", {.at = {0, 90}, .size = {600, 80}, .text = "YOU WON", .fontSize = 64}).GetNode());
    uwpBigWinTitle = Piece(card, "BigWin", {0, 170}, {760, 380}, "big-win");
    uwpWinAmountText = Title(card, "Amount", {.at = {0, -60}, .size = {760, 170}, .fontSize = 150});
    Hidden(uwpWinAmountText->GetNode());

    // This group stays active and its children are hidden one by one, so it shows nothing for the
    // other types. Scaling it moves title, count and word together.
    MainFreeSpinObject = card.AddChild("FreeSpins");
    uwpFreeSpinTitle = Piece(*MainFreeSpinObject, "Title", {0, 220}, {760, 140}, "free-spins-title");
    uwpFreeSpinCountText = Title(*MainFreeSpinObject, "Count", {.at = {0, -30}, .size = {320, 260}, .fontSize = 250});
    Hidden(uwpFreeSpinCountText->GetNode());
    uwpFreeSpinTextObject = Hidden(
        Title(*MainFreeSpinObject, "Word", {.at = {150, -40}, .size = {420, 160}, .text = "SPINS", .fontSize = 130})
            .GetNode());

    // Hidden as a whole: its picture and title stay active inside it, so one switch shows both.
    uwpBonusTriggerObject = card.AddChild("BonusTrigger");
    Picture(*uwpBonusTriggerObject, "Dial", {.at = {0, 40}, .size = {420, 420}, .sprite = "symbol/11"});
    Title(*uwpBonusTriggerObject, "Title", {.at = {0, 290}, .size = {820, 120}, .text = "MEGA DIAL", .fontSize = 110});
    Hidden(*uwpBonusTriggerObject);
    uwpBonusSubtitle =
        Hidden(Title(card, "BonusSubtitle", {.at = {0, 90}, .size = {700, 80}, .text = "MEGA DIAL WIN", .fontSize = 64})
                   .GetNode());
    // The multiplier spans x -440 to -160 and the win -140 to 420, which leaves 20 between them.
    uwpBonusWheelMultiplierText = Title(card, "Multiplier", {.at = {-300, -60}, .size = {280, 160}, .fontSize = 130});
    Hidden(uwpBonusWheelMultiplierText->GetNode());
    uwpBonusWinText = Title(card, "BonusWin", {.at = {140, -60}, .size = {560, 160}, .fontSize = 130});
    Hidden(uwpBonusWinText->GetNode());

    uwpTakeButton =
        TextButton(*universalWinPopup, "Take",
                   {.at = {0, -400}, .size = {400, 124}, .text = "TAKE", .style = ButtonStyle::Main(), .fontSize = 56});
    // In portrait it stands under the smaller card, and no wider than it.
    layout.Arrange(uwpTakeButton->GetNode(), {.at = {0, -392}}, {.at = {0, -262}, .scale = 0.8f});
    uwpTakeButton->onClick.Add(this, [this] {
        // The bare name would mean the constructor's parameter, which the lambda does not capture;
        // this-> reaches the field.
        this->audio->Play("uiButton");
        CloseUniversalWinPopup();
    });
    // A turn of the screen while the dial's award stands writes its multiplier as the new shape writes it, and shows
    // the card at the new shape's size.
    layout.onChanged.Add(this, [this](LayoutKind) {
        // A close hides only the root, so this piece may still count as active then; the rewrite
        // uses the kept multiplier and changes nothing but the text.
        if (uwpBonusWheelMultiplierText->GetNode().IsActiveSelf()) ShowBonusMultiplier();
        if (atLayoutSize && IsOpen()) SetPopupScales();
    });
}

// Marks the card as resting at its layout's size, which lets a later turn of the screen set the
// scale again.
void UniversalPopup::SetPopupScales() {
    atLayoutSize = true;
    universalWinPopupRect->SetLookScale(layout->IsPortrait() ? portraitPopupScale : 1);
}

// A multiplier of 2.5 reads "x2.5" in landscape and "2.5" in portrait.
void UniversalPopup::ShowBonusMultiplier() {
    // The portrait card has no room for the sign.
    uwpBonusWheelMultiplierText->SetText((layout->IsPortrait() ? "" : "x") +
                                         FormatNumber(bonusWheelMultiplier, "0.##"));
}

// A show over an open popup replaces it: the earlier callback is dropped without being run.
void UniversalPopup::ShowUniversalWinPopup(WinPopupType type, double winAmount, int freeSpinCount,
                                           std::function<void()> onTakePressed, double bonusMultiplier) {
    universalWinPopupCallback = std::move(onTakePressed);
    // A count still running from the last show would write over the text set below.
    uwpWinTween.Kill();
    for (const Ref<Node>& piece :
         {uwpCongratulationsTitle, uwpYouWonSubtitle, uwpBigWinTitle, uwpFreeSpinTitle,
          Ref<Node>(uwpSparkleAnimation->GetNode()), Ref<Node>(uwpWinAmountText->GetNode()),
          Ref<Node>(uwpFreeSpinCountText->GetNode()), uwpFreeSpinTextObject, uwpBonusTriggerObject, uwpBonusSubtitle,
          Ref<Node>(uwpBonusWheelMultiplierText->GetNode()), Ref<Node>(uwpBonusWinText->GetNode())})
        piece->SetActive(false);

    // Picks pieces and texts only. Motion waits for the second switch, after the root is active.
    switch (type) {
    case WinPopupType::BigWin:
        uwpBigWinTitle->SetActive(true);
        uwpWinAmountText->GetNode().SetActive(true);
        uwpWinAmountText->SetText(FormatNumber(winAmount, "0.###"));
        break;
    case WinPopupType::FreeSpinTrigger:
        for (const Ref<Node>& piece :
             {Ref<Node>(uwpFreeSpinCountText->GetNode()), uwpFreeSpinTitle, uwpFreeSpinTextObject})
            piece->SetActive(true);
        uwpFreeSpinCountText->SetText(std::to_string(freeSpinCount));
        break;
    case WinPopupType::FreeSpinComplete:
        for (const Ref<Node>& piece :
             {uwpCongratulationsTitle, uwpYouWonSubtitle, Ref<Node>(uwpWinAmountText->GetNode())})
            piece->SetActive(true);
        uwpWinAmountText->SetText(FormatNumber(winAmount, "0.###"));
        break;
    // Its one piece is turned on in the second switch, just before its sequence starts.
    case WinPopupType::BonusTrigger: break;
    case WinPopupType::BonusComplete:
        for (const Ref<Node>& piece :
             {uwpCongratulationsTitle, uwpBonusSubtitle, Ref<Node>(uwpBonusWheelMultiplierText->GetNode()),
              Ref<Node>(uwpBonusWinText->GetNode())})
            piece->SetActive(true);
        bonusWheelMultiplier = bonusMultiplier;
        ShowBonusMultiplier();
        uwpBonusWinText->SetText(FormatNumber(winAmount, "0.###"));
        break;
    }
    // The other two types get no button: the free-spin award closes at the end of its sequence, a
    // big win by its timer.
    const bool waitsForTake = type == WinPopupType::FreeSpinComplete || type == WinPopupType::BonusTrigger ||
                              type == WinPopupType::BonusComplete;
    uwpTakeButton->GetNode().SetActive(waitsForTake);
    // The button may already be visible, but it takes no press until the sequence has brought the
    // card in.
    SetTakeInteractable(false);
    universalWinPopup->SetActive(true);
    universalWinPopup->SetAsLastSibling();
    // A timer left from the last show would close this one early.
    uwpAutoCloseCoroutine.Stop();
    sequence.Stop();

    // This must follow the activation of the root, since the win count gives up on a label that is
    // not active in the tree.
    switch (type) {
    case WinPopupType::FreeSpinTrigger: sequence = StartRoutine(FreeSpinAwardSequence()); break;
    case WinPopupType::FreeSpinComplete:
        sequence = StartRoutine(EndSequence(uwpWinAmountText->GetNode(), winAmount));
        break;
    case WinPopupType::BonusTrigger:
        uwpBonusTriggerObject->SetActive(true);
        sequence = StartRoutine(BonusTriggerSequence());
        break;
    case WinPopupType::BonusComplete:
        sequence = StartRoutine(EndSequence(uwpBonusWinText->GetNode(), winAmount));
        break;
    case WinPopupType::BigWin: {
        Node& card = *universalWinPopupRect;
        // A sequence stopped in the middle of its fade can leave the card partly clear, and a big
        // win has no fade of its own to mend that.
        GroupOf(card).alpha = 1;
        // Keeps a turn of the screen from overwriting the scale that the tween below drives.
        atLayoutSize = false;
        card.SetLookScale(0);
        // The card overshoots and settles: 0 to 1.2 in 0.5 seconds, then 1.2 to 1 in 0.3. Halfway
        // through the eased second leg it stands at 1.1.
        Tweens::Sequence(this)
            .Append(
                Tweens::Custom(this, 0.5f,
                               [card = Ref(card)] { return [card](double t) { card->SetLookScale(float(t) * 1.2f); }; })
                    .SetEase(Ease::OutCubic))
            .Append(Tweens::Custom(this, 0.3f, [card = Ref(card)] {
                        return [card](double t) { card->SetLookScale(1.2f - 0.2f * float(t)); };
                    }).SetEase(Ease::InOutSine));
        // With a win of 0 nothing counts and the text written above stands.
        if (winAmount > 0) AnimateUwpWinCount(*uwpWinAmountText, winAmount, 1.5f);
        uwpAutoCloseCoroutine = StartRoutine(AutoClose());
        break;
    }
    }
}

Routine UniversalPopup::FreeSpinAwardSequence() {
    Node& card = *universalWinPopupRect;
    SetPopupScales();
    // The last run left the count at x -270 and the pieces scaled up, or somewhere between if it
    // was cut short, so each starting value is set again.
    GroupOf(card).alpha = 0;
    Node& count = uwpFreeSpinCountText->GetNode();
    count.SetScale(0);
    count.SetX(0);
    uwpFreeSpinTextObject->SetScale(0);
    MainFreeSpinObject->SetScale(1);
    uwpFreeSpinTitle->SetScale(0);
    co_await Tweens::Fade(card, 1, fadeIn);
    PlayFrames(*uwpSparkleAnimation);
    co_await Wait(0.5);
    // Neither pop is awaited, so count and title grow together; the wait of 1 second after them
    // covers both.
    PopIn(count, 1, 1);
    PopIn(*uwpFreeSpinTitle, 1, 1);
    co_await Wait(1);
    // The count slides left while the word grows beside it, and the wait below lasts as long as
    // the slide.
    Tweens::MoveX(count, -270, uwpFreeSpinGroupScaleDuration).SetEase(Ease::OutCubic);
    PopIn(*uwpFreeSpinTextObject, 1, uwpFreeSpinGroupScaleDuration);
    co_await Wait(uwpFreeSpinGroupScaleDuration);
    co_await Tweens::Scale(*MainFreeSpinObject, 1.15f, uwpFreeSpinPopLegDuration).SetEase(Ease::OutQuad);
    co_await Tweens::Scale(*MainFreeSpinObject, 1, uwpFreeSpinPopLegDuration).SetEase(Ease::InQuad);
    // The close stops this very sequence, so nothing may follow it here.
    CloseUniversalWinPopup();
}

// Serves both closing popups. The amount's node is passed by reference and used after several
// waits, so it must outlive the sequence.
Routine UniversalPopup::EndSequence(Node& shownWithAmount, double amount) {
    Node& card = *universalWinPopupRect;
    SetPopupScales();
    GroupOf(card).alpha = 0;
    uwpCongratulationsTitle->SetScale(0);
    std::vector<Ref<Node>> fading{shownWithAmount};
    // The active flags set by the first switch decide what joins the amount: "YOU WON" after free
    // spins, the subtitle and multiplier after the dial.
    for (const Ref<Node>& piece :
         {uwpYouWonSubtitle, uwpBonusSubtitle, Ref<Node>(uwpBonusWheelMultiplierText->GetNode())})
        if (piece->IsActiveSelf()) fading.push_back(piece);
    // Cleared before the card fades in, so that the card first appears without them.
    for (const Ref<Node>& piece : fading) GroupOf(*piece).alpha = 0;
    co_await Tweens::Fade(card, 1, fadeIn);
    StartBackgroundPulse();
    // The title pops for the full duration and the other pieces fade in during its second half.
    const float half = uwpFreeSpinCompleteTitleScaleDuration * 0.5f;
    // The pulse starts only once the pop is complete, because both drive the title's scale. It
    // never ends by itself, so it is kept in pulses for the close to kill.
    PopIn(*uwpCongratulationsTitle, 1, uwpFreeSpinCompleteTitleScaleDuration).OnComplete([this] {
        pulses.push_back(Tweens::Scale(*uwpCongratulationsTitle, 1.2f, uwpCongratsPulseDuration)
                             .SetEase(Ease::InOutSine)
                             .SetLoops(Tween::endless, Loop::Yoyo));
    });
    co_await Wait(half);
    for (const Ref<Node>& piece : fading) Tweens::Fade(*piece, 1, half);
    AnimateUwpWinCount(shownWithAmount.Require<Label>(), amount, 1);
    co_await Wait(half);
    // Follows the title's timing and does not wait for the count, which has its own 1 second.
    SetTakeInteractable(true);
}

Routine UniversalPopup::BonusTriggerSequence() {
    Node& card = *universalWinPopupRect;
    SetPopupScales();
    GroupOf(card).alpha = 0;
    co_await Tweens::Fade(card, 1, fadeIn);
    SetTakeInteractable(true);
    // Left alone, this popup closes by itself and runs its callback just as a press would;
    // whichever comes first stops the other.
    if (!uwpAutoCloseCoroutine) uwpAutoCloseCoroutine = StartRoutine(AutoClose());
}

Routine UniversalPopup::AutoClose() {
    co_await Wait(uwpAutoCloseDelay);
    CloseUniversalWinPopup();
}

// The groups move in opposite phase: the sides shrink from 1 to 0.97 while the corners grow from
// 0.97 to 1, each leg taking 0.7 seconds.
void UniversalPopup::StartBackgroundPulse() {
    uwpBg->StartAnimation();
    sideDiamonds->SetScale(1);
    cornerDiamonds->SetScale(0.97f);
    pulses.push_back(
        Tweens::Scale(*sideDiamonds, 0.97f, 0.7f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo));
    pulses.push_back(
        Tweens::Scale(*cornerDiamonds, 1, 0.7f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo));
}

void UniversalPopup::AnimateUwpWinCount(Label& text, double amount, float seconds) {
    if (!text.GetNode().IsActive()) return;
    const int decimals = Slot::GetDecimalPlaces(amount);
    text.SetText(FormatFixed(0, decimals));
    uwpWinTween = Tweens::Number(this, 0, amount, seconds, [label = Ref(text), decimals](double shown) {
                      // The tween may outlast the label, so the reference is tested at each write.
                      if (label) label->SetText(FormatFixed(shown, decimals));
                  }).OnComplete([label = Ref(text), amount] {
        if (label) label->SetText(FormatNumber(amount, "0.###"));
    });
}

void UniversalPopup::CloseUniversalWinPopup() {
    uwpWinTween.Kill();
    sequence.Stop();
    uwpSparkleAnimation->StopAnimation();
    uwpBg->StopAnimation();
    for (Tween& pulse : pulses) pulse.Kill();
    pulses.clear();
    // The title's first pop is in no field, so it is stopped through its node.
    Tweens::Kill(*uwpCongratulationsTitle);
    uwpAutoCloseCoroutine.Stop();
    uwpTakeButton->GetNode().SetActive(false);
    // Taken out before the call, so a second close finds nothing to run. The call comes last
    // because the callback may open this popup again, and hiding the root afterwards would close
    // the new one.
    const std::function<void()> action = std::exchange(universalWinPopupCallback, {});
    universalWinPopup->SetActive(false);
    if (action) action();
}

} // namespace Platform::Games::SL_KOJY
