/*
 * Lays out the number board and keeps its cells in step with game events. A tap only raises a
 * select or deselect event; the picked state changes when OnNumberVisualUpdate or OnPicksReplaced
 * comes back, so isSelected holds what was accepted, not what was tapped. Draw marks are painted
 * over that state and leave it untouched, which is why showing it again is enough to remove them.
 */
#include "NumbersGridView.h"

namespace Platform::Games::KN_MUVO {

NumberButton::NumberButton(Node& node, const Game& game, int number) : face(node.Add<Image>("cell/idle")) {
    const TextStyle carved{.font = Font::Display, .size = 42, .outline = {0.08f, Rgb(0x1a0f05)}};
    numberText = Text(node, "Label", {.anchor = Anchor::Fill, .text = std::to_string(number), .style = carved});
    node.Add<Button>().onClick.Add(this, [this, game, number] {
        // Wipes this cell's draw mark at once, whether or not the request raised next is accepted.
        ClearDrawnState();
        (isSelected ? game.events->OnNumberDeselected : game.events->OnNumberSelected).Raise(number);
        Punch(GetNode());
        game.audio->PlayButtonClick();
    });
}

void NumberButton::Show(std::string_view look, Color text) {
    // Ends a punch or win sequence still running on the cell, so that it does not play on under
    // the new look.
    Tweens::Kill(GetNode(), true);
    face->SetSprite(fmt::format("cell/{}", look));
    numberText->SetColor(text);
}

void NumberButton::SetSelected(bool selected) {
    isSelected = selected;
    Show(selected ? "picked" : "idle", selected ? chosenYellow : Color::White);
}

void NumberButton::MarkAsDrawn() {
    Show("drawn", Rgb(0x00ffff));
    Punch(GetNode(), 0.15f, 0.2f, 3);
}

void NumberButton::MarkAsWinning() {
    Show("hit", hitGreen);
    Node& node = GetNode();
    // Moved to the end of its siblings to be drawn over its neighbours: at 1.32 an 88-wide cell
    // spans about 116, while cells stand 91 apart.
    node.SetAsLastSibling();
    Tweens::Sequence(node)
        .Append(Tweens::Scale(node, 1.32f, 0.25f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(node, 1.0f, 0.25f).SetEase(Ease::InBack))
        .Join(Tweens::Rotate(node, 10, 0.1f).SetLoops(2, Loop::Yoyo))
        .SetRealTime();
}

NumbersGridView::NumbersGridView(Node& node, const Game& game) {
    constexpr int columns = 16;
    for (int number = 1; number <= GameConfig::TOTAL_NUMBERS; ++number) {
        const int row = (number - 1) / columns;
        // Centres 16 columns and five rows on the node. Number 17 has row 1 and column 0, so its
        // place is (-7.5, 1) and its position (-682.5, 91).
        const Vec2 place{float((number - 1) % columns) - 7.5f, 2 - float(row)};
        Node& cell = Group(node, fmt::format("Number{}", number), {.at = place * 91.0f, .size = {88, 88}});
        numberButtons[number] = cell.Add<NumberButton>(cell, game, number);
    }
    const Ref<CanvasGroup> lock = node.Add<CanvasGroup>();

    GameEvents& events = *game.events;
    events.OnNumberVisualUpdate.Add(
        this, [this](int number, bool selected) { numberButtons.at(number)->SetSelected(selected); });
    // The picks are read from the model, which must hold the new ones before this event is raised.
    events.OnPicksReplaced.Add(this, [this, game] {
        for (const auto& [number, button] : numberButtons) button->SetSelected(game.model->IsSelected(number));
    });
    events.OnGameStarted.Add(this, [this, lock] {
        lock->blocksRaycasts = false;
        for (const auto& [number, button] : numberButtons) button->ClearDrawnState();
    });
    // A ball's number that the board lacks marks nothing.
    events.OnBallDrawn.Add(this, [this](int number, bool isWinning) {
        const auto button = numberButtons.find(number);
        if (button == numberButtons.end()) return;
        if (isWinning) button->second->MarkAsWinning();
        else button->second->MarkAsDrawn();
    });
    // Only input comes back here. The marks stay readable until the next start, or until the cell
    // is tapped or its selection is set.
    events.OnGameEnded.Add(this, [lock] { lock->blocksRaycasts = true; });
}

} // namespace Platform::Games::KN_MUVO
