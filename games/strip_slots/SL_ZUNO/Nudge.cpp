/*
 * Builds the nudge buttons over the reels, decides which of them pulse and reports a press as a
 * move. EnableNudgeMode fills validNudges from the server's options, or else from the board on
 * show, and ApplyButtonStates turns that list into button states. A press first goes through
 * DisableAllButtons, which empties the list, and then raises onNudge, so a listener must take the
 * move from the event and not from FirstValidNudge or ValidNudges.
 */
#include "Nudge.h"

namespace Platform::Games::SL_ZUNO {

NudgeController::NudgeController(Reels& reels, GameAudio& sounds) : reels(reels), audio(sounds) {
    Node& area = reels.GetNode();
    container = Group(area, "NudgeButtons");
    const Vec2 cell = reels.CellSize();
    const float edge = area.Size().y / 2;
    for (int reel = 0; reel < NudgeReels; ++reel) {
        const float x = reels.PositionOf(reel, 0).x;
        const auto build = [&](const std::string& direction, float y, const std::string& sprite) -> Button& {
            Button& button = ButtonArea(*container, fmt::format("Nudge{}{}", reel + 1, direction),
                                        {.at = {x, y}, .size = {std::min(cell.x * 0.6f, 130.0f), 84}});
            Picture(button.GetNode(), "Arrow", {.sprite = sprite, .fit = Fit::Contain});
            button.GetNode().Add<Pulse>();
            // The handler keeps its own lower-case copy of the direction, because build's
            // parameters are gone by the time of a press.
            button.onClick.Add(this, [this, reel, direction = ToLower(direction)] {
                DisableAllButtons();
                audio->Play("nudge-tap");
                onNudge.Raise({reel, direction});
            });
            return button;
        };
        raiseButtons.emplace_back(build("Raise", -edge + 30, "nudge-up"));
        lowerButtons.emplace_back(build("Lower", edge - 30, "nudge-down"));
    }
    DisableAllButtons();
}

// Unknown cells are -1, so the test on row[0] keeps three of them from counting as a win.
bool NudgeController::CheckCenterRowWin(const std::vector<int>& row) {
    return row.size() > 2 && row[0] >= 0 && row[0] == row[1] && row[1] == row[2];
}

// Tries each of the first three reels one row either way against the otherwise unchanged middle
// row. With columns {1,2,7}, {3,7,4} and {5,7,6} the middle row reads 2,7,7; raising reel 0 brings
// its 7 to the middle, and {0, "raise"} is the one move found.
std::vector<NudgeMove> NudgeController::EvaluateValidMovesForMatrix(const Matrix& matrix) {
    std::vector<NudgeMove> moves;
    if (matrix.size() < 3) return moves;
    std::vector<int> center(5, -1);
    for (int column = 0; column < 5; ++column)
        if (column < int(matrix.size()) && matrix[column].size() > 1) center[column] = matrix[column][1];
    for (int reel = 0; reel < NudgeReels; ++reel) {
        const std::vector<int>& column = matrix[reel];
        if (column.size() > 2) {
            std::vector<int> raised = center;
            raised[reel] = column[2];
            if (CheckCenterRowWin(raised)) moves.push_back({reel, "raise"});
        }
        if (!column.empty()) {
            std::vector<int> lowered = center;
            lowered[reel] = column[0];
            if (CheckCenterRowWin(lowered)) moves.push_back({reel, "lower"});
        }
    }
    return moves;
}

void NudgeController::EnableNudgeMode(const std::vector<ServerNudgeOption>& options) {
    validNudges.clear();
    container->SetActive(true);
    audio->Play("nudge-show");
    // A blank entry in the server's list (null, or without a direction) offers no move.
    for (const ServerNudgeOption& option : options)
        if (!option.direction.empty()) validNudges.push_back({option.reel, ToLower(option.direction)});
    if (validNudges.empty()) {
        validNudges = EvaluateValidMovesForMatrix(reels->DisplayMatrix());
        if (validNudges.empty())
            Log::Warning("[NudgeController] ZUNO: No valid nudge move found; falling back to enabling all 6.");
    }
    ApplyButtonStates();
}

void NudgeController::ApplyButtonStates() {
    for (int index = 0; index < NudgeReels; ++index)
        for (const auto& [buttons, direction] :
             {std::pair{&raiseButtons, "raise"}, std::pair{&lowerButtons, "lower"}}) {
            Button& button = *(*buttons)[index];
            Pulse& pulse = button.GetNode().Require<Pulse>();
            // A pulse left from an earlier offer ends first, so that just the moves in validNudges
            // pulse afterwards.
            pulse.StopPulse();
            button.GetNode().SetActive(true);
            button.SetInteractable(true);
            // The directions are compared as exact text, which is why EnableNudgeMode lower-cases
            // what the server sends.
            if (std::ranges::find(validNudges, NudgeMove{index, direction}) != validNudges.end())
                pulse.StartPulse(pulseScale, pulseHalfDuration);
        }
}

void NudgeController::DisableAllButtons() {
    validNudges.clear();
    for (const auto* buttons : {&raiseButtons, &lowerButtons})
        for (const Ref<Button>& button : *buttons) {
            button->GetNode().Require<Pulse>().StopPulse();
            button->SetInteractable(false);
            button->GetNode().SetActive(false);
        }
    container->SetActive(false);
}

NudgeMove NudgeController::FirstValidNudge() const {
    return validNudges.empty() ? NudgeMove{0, "lower"} : validNudges.front();
}

} // namespace Platform::Games::SL_ZUNO
