/*
 * Connects the table's buttons to the round's actions and runs the time between rounds. A tap goes
 * through Bind, which plays the click, then to the controller for a stake, or to Act for the deal
 * and the moves in a hand; a double or a split may first pass a confirmation popup. Act wraps the
 * move in Exclusively, which blocks the action buttons and turns a failure into a fresh betting
 * phase. The rebet buttons share one path: ResetUI, then NextRound, which clears the cards before
 * it deals or opens the betting.
 */
#include "UIManager.h"

namespace Platform::Games::OT_ZYFO {

UIManager::UIManager(TableRoom& room)
    : room(room), session(room.session), audio(room.audio), view(room), controller(view, *room.session) {
    // The balance of an init during a hand may already hold its payout: it shows as the hand settles, as a pushed one.
    session->OnInit<InitData>(this, [this](const InitData& init) {
        // `this->` is needed: the constructor's parameter is also named room, and the lambda does
        // not capture it.
        this->room->doubt->End();
        controller.HandleInit(init.gameData, heldBalance.Push());
    });
    session->onBalanceSync.Add(this, [this](double balance) {
        // Shown and checked at once, also mid-deal.
        view.SetBalance(balance);
        controller.LowBalCheck(0);
    });
    SetupButtonListeners();
}

void UIManager::Bind(Button& button, std::function<void()> action) {
    button.onClick.Add(this, [this, action = std::move(action)] {
        audio->Play("click");
        action();
    });
}

void UIManager::SetupButtonListeners() {
    view.rail->onChipTapped.Add(this, [this] { audio->Play("chip"); });
    view.rail->onArrowTapped.Add(this, [this] { audio->Play("click"); });
    Bind(*view.MainBet_Button, [this] { controller.BetOnButton(); });
    Bind(*view.MultiplierBet_Button, [this] { controller.MultiplierBetOnButton(); });
    Bind(*view.ClearBet_Button, [this] { controller.ClearBet(); });
    Bind(*view.UndoBet_Button, [this] { controller.UndoBetButton(); });
    Bind(*view.StartDoubleBet_Button, [this] { controller.TryDoubleBet(); });
    Bind(*view.Deal_Button, [this] { Act(Deal()); });
    Bind(*view.Hit_Button, [this] { Act(Hit()); });
    Bind(*view.Stand_button, [this] { Act(Stand()); });
    Bind(*view.MidDouble_Button, [this] { CheckDoublePopup(); });
    Bind(*view.Split_Button, [this] { ConfirmSplit(); });
    Bind(*view.Rebet_Button, [this] { OnRebet(); });
    Bind(*view.RebetDeal_Button, [this] { OnRebetDeal(); });
    Bind(*view.RebetDouble_Button, [this] { OnRebetDouble(); });
}

void UIManager::CheckDoublePopup() {
    // A hand of a split doubles without the question, whatever ShouldSkip says.
    if (activeSplit || ActionPopup::ShouldSkip(PopupType::Double)) return Act(Double());
    view.actionPopup->Show(
        "DOUBLING DOWN REQUIRES DOUBLING\nMAIN AND SIDE BET", PopupType::Double, [this] { Act(Double()); },
        [] { Log::Info("Refused Double"); });
}

void UIManager::ConfirmSplit() {
    if (ActionPopup::ShouldSkip(PopupType::Split)) return Act(Split());
    const auto yes = [this] {
        Act(Split());
        audio->Play("click");
    };
    const auto no = [this] {
        Log::Info("Split cancelled");
        audio->Play("click");
    };
    view.actionPopup->Show("SPLIT REQUIRES DOUBLING MAIN BET\nAND GUARANTEED MULTIPLIER SIDE BET", PopupType::Split,
                           yes, no);
}

void UIManager::CheckInsurance() {
    view.actionPopup->Show(
        "INSURANCE?", PopupType::Insurance, [this] { Act(Insure()); }, [] { Log::Info("Refused insaurance"); });
}

void UIManager::ResetUI() {
    // Until this is reset, ActiveHand still gives a split hand, and CheckDoublePopup would skip
    // its question in the next round.
    activeSplit.reset();
    view.HideResults();
    view.UpdateWinnings(0);
    controller.ShowStakes();
}

Routine UIManager::NextRound(bool deals) {
    co_await view.ClearCards();
    if (!deals) co_return view.ShowBetting(true);
    audio->Play("click");
    // The deal goes through Act here too, so a failure in it is handled as one from the Deal
    // button is.
    Act(Deal());
}

void UIManager::OnRebet() {
    ResetUI();
    StartRoutine(NextRound(false));
}

void UIManager::OnRebetDeal() {
    ResetUI();
    StartRoutine(NextRound(true));
}

// A double that succeeds goes on to the deal. LowBalCheck runs only after a refused double, and
// its answer then chooses between the deal and the open betting.
void UIManager::OnRebetDouble() {
    // First, so that the added chips fly to stacks that are back in their places.
    ResetUI();
    // A stake that cannot be paid goes on to the deal, whose own check refuses it.
    StartRoutine(NextRound(controller.TryDoubleBet() || controller.LowBalCheck(0)));
}

void UIManager::Act(Routine action) { StartRoutine(Exclusively(std::move(action))); }

// The action is taken by value: the coroutine's frame has to hold it over the suspensions, after
// Act has returned.
Routine UIManager::Exclusively(Routine action) {
    CanvasGroup& buttons = view.MiddleButtons_object->GetOrAdd<CanvasGroup>();
    buttons.interactable = false;
    co_await GuardRound(std::move(action), [this](const RoundFailure& failure) {
        room->TellUnread(failure);
        // The settlement that would end the hold may not be reached, so it ends here. OnRebet then
        // clears the cards and opens the betting.
        heldBalance.Drop();
        view.UpdateBalance(session->ServerBalance());
        OnRebet();
    });
    buttons.interactable = true;
}

} // namespace Platform::Games::OT_ZYFO
