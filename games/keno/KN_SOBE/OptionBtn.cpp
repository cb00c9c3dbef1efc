/*
 * Builds one grid cell and moves it between covered, waiting and revealed. The waiting pulse and
 * the reveal both drive the cover's scale, while hovering scales the whole cell, so the two don't
 * fight. The mark for auto-bet is kept apart from the round's state and outlives a reset.
 */
#include "OptionBtn.h"

namespace Platform::Games::KN_SOBE {

OptionBtn::OptionBtn(Node& node) {
    node.Add<Image>("socket");
    face = Picture(node, "Face", {.size = {140, 140}, .sprite = "diamond"});
    Cover = Picture(node, "Cover", {.anchor = Anchor::Fill, .sprite = "cover"});
    border =
        Panel(node, "Border",
              {.anchor = Anchor::Fill, .fill = Color::Clear, .radius = 24, .border = Rgb(0xfde047), .borderWidth = 6});
    btn = node.Add<Button>();
    btn->feedback = Feedback::None();
    const auto hover = [this](float scale) {
        Tweens::Kill(GetNode());
        Tweens::Scale(GetNode(), scale, 0.2f);
    };
    PointerEvents& pointer = node.Add<PointerEvents>();
    pointer.onEnter.Add(this, [hover] { hover(1.07f); });
    pointer.onExit.Add(this, [hover] { hover(1); });
    face->GetNode().SetActive(false);
    border->SetActive(false);
}

void OptionBtn::WaitTillResult() {
    Tweens::Scale(Cover->GetNode(), 1.1f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
}

void OptionBtn::SetResult(bool isBomb) {
    // The pulse loops endlessly, so it has to be killed before the cover can shrink to nothing;
    // the face appears once that shrink completes.
    Tweens::Kill(Cover->GetNode());
    Tweens::Scale(Cover->GetNode(), 0.0f, 0.3f).SetEase(Ease::InBack).OnComplete([this, isBomb] {
        // What the player did not choose is shown fainter, so that the picks stand out in a revealed grid.
        btn->SetInteractable(false);
        face->SetAlpha(isopend || isSelectedForAuto ? 1 : 0.5f);
        face->SetSprite(isBomb ? "bomb" : "diamond");
        face->GetNode().SetActive(true);
        face->GetNode().SetScale(0);
        Tweens::Scale(face->GetNode(), 1.0f, 0.3f).SetEase(Ease::OutBack);
    });
}

void OptionBtn::ResetAll() {
    // Stops pulse and reveal first, or they would go on writing the scales restored below. The
    // button's interactable state is left as it is.
    Tweens::KillInside(GetNode());
    isopend = false;
    face->GetNode().SetActive(false);
    Cover->GetNode().SetScale(1);
    GetNode().SetScale(1);
}

void OptionBtn::SelectForAuto(bool selected) {
    isSelectedForAuto = selected;
    Cover->SetSprite(selected ? "marked" : "cover");
    border->SetActive(selected);
}

} // namespace Platform::Games::KN_SOBE
