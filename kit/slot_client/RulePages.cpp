/*
 * Builds a pager inside the rules panel and runs its opening, page turns and closing. The
 * component sits on the panel's own node, so enabling that node resets the state in OnEnable, and
 * the back button runs CloseRulesPanel. The arrow handlers pick a page index and hand it to
 * TurnToPage, which swaps or slides the pages; both ways end in ShowTurnedTo, the step that moves
 * the current page and its dots or number. Two flags, one for closing and one for a running slide,
 * make repeated presses harmless.
 */
#include "kit/slot_client/RulePages.h"

#include "kit/popups/Dialog.h"

namespace Kit::Slot {

RulePages& RulePages::Build(const Client& client, int count, RulesMotion motion, PageTurns turns) {
    return Build(*client.ui->panels, *client.audio, *client.layout, count, motion, std::move(turns));
}

RulePages& RulePages::Build(Panels& panels, GameAudio& audio, OCController& layout, int count, RulesMotion motion,
                            PageTurns turns) {
    return panels.rules.panel->Add<RulePages>(panels, audio, layout, count, motion, std::move(turns));
}

RulePages::RulePages(Panels& panels, GameAudio& audio, OCController& layout, int count, RulesMotion motion,
                     PageTurns turns)
    : audio(audio), sounds(panels.Sounds()), motion(motion), turns(std::move(turns)) {
    const InfoPage& rules = panels.rules;
    Node& panel = *rules.panel;
    rules.scroll->GetNode().SetActive(false);
    Node& pageLayer = Panel(panel, "Pages", {.anchor = Anchor::Fill, .fill = Color::Clear, .clips = true});
    // A count of 0 or less still builds one page, because OnEnable and the paging code rely on
    // page 0.
    for (int index = 0; index < std::max(count, 1); ++index) {
        // From under the title down to just above the paging bar, so that no line of a page runs under its arrows.
        ScrollView& page =
            ScrollList(pageLayer, "Scroll",
                       {.anchor = Anchor::Upright, .size = {1500, -360}, .spacing = 20, .padding = {20, 20, 20, 60}});
        layout.Arrange(page.GetNode(), {.at = {0, 0}, .size = Vec2(1500, -360)},
                       {.at = {0, 0}, .size = Vec2(1020, -360)});
        pages.emplace_back(page);
    }
    Node& bar = Row(panel, "Paging", {.anchor = Anchor::Bottom, .at = {0, 70}, .size = {900, 96}, .spacing = 28});
    Button& previous = RoundButton(bar, "PrevPage", {.size = {84, 84}, .icon = "chevron-left"});
    // The parameter `turns` has been moved from and hides the member of the same name, hence
    // `this->`.
    if (this->turns.pageNumber) {
        pageNumber = Title(bar, "PageNumber", {.size = {140, 84}, .text = "1", .fontSize = 56});
    } else {
        Node& dots = Row(bar, "Dots", {.size = {0, 40}, .spacing = 18});
        // Counts the pages built rather than `count`, so a count of 0 gets one dot for its one
        // page.
        for (int index = 0; index < int(pages.size()); ++index) {
            Node& dot = Panel(dots, fmt::format("Dot{}", index),
                              {.size = {26, 26}, .fill = Color::White.WithAlpha(0.3f), .radius = 13});
            // UpdateRulePageIndicators finds this child by the name "Lit"; rename both together.
            Panel(dot, "Lit", {.anchor = Anchor::Fill, .fill = Rgb(0xffd36b), .radius = 13});
            rulePageIndicators.emplace_back(dot);
        }
    }
    Button& next = RoundButton(bar, "NextPage", {.size = {84, 84}, .icon = "chevron-right"});
    previous.onClick.Add(this, &RulePages::PrevRulesPage);
    next.onClick.Add(this, &RulePages::NextRulesPage);
    // The panel's own close, in place of the plain one that hides it at once.
    rules.backButton->onClick.Clear();
    rules.backButton->onClick.Add(this, &RulePages::CloseRulesPanel);
}

/// Each opening starts from the first page, at its top.
void RulePages::OnEnable() {
    // CloseRulesPanel leaves this set, so without the reset the back button would do nothing at
    // the next opening.
    isClosing = false;
    Node& panel = GetNode();
    switch (motion.way) {
    case RulesMotion::Way::Instant: break;
    case RulesMotion::Way::Pop: PopIn(panel, 1, motion.openSeconds); break;
    case RulesMotion::Way::SlideFromRight:
        Tweens::Kill(panel);
        // Starts one panel width to the right and slides to 0, the resting place that closing
        // restores.
        panel.SetX(panel.Size().x);
        Tweens::MoveX(panel, 0, motion.openSeconds).SetEase(Ease::OutCubic);
        break;
    }
    // A slide cut short by closing must not leave the flag set, or TurnToPage would refuse further
    // turns.
    isPageAnimating = false;
    currentRulesPage = 0;
    for (int index = 0; index < int(pages.size()); ++index) {
        Node& page = pages[index]->GetNode();
        Tweens::Kill(page);
        page.SetX(0);
        page.SetActive(index == 0);
        // Movement stops before the content returns to 0, so that a leftover scroll cannot carry
        // it away from the top.
        pages[index]->StopMovement();
        pages[index]->Content().SetY(0);
    }
    UpdateRulePageIndicators();
}

void RulePages::CloseRulesPanel() {
    // `std::exchange` hands back the old value: the first press gets false and goes on, later ones
    // get true and leave before the sound.
    if (std::exchange(isClosing, true)) return;
    sounds->PlayPageClose();
    Node& panel = GetNode();
    if (motion.way == RulesMotion::Way::Instant) {
        panel.SetActive(false);
        return;
    }
    Tween close;
    if (motion.way == RulesMotion::Way::Pop)
        close = PopOut(panel, motion.closePeak, motion.closeSeconds, motion.swellSeconds);
    else {
        Tweens::Kill(panel);
        close = Tweens::MoveX(panel, panel.Size().x, motion.closeSeconds).SetEase(Ease::InCubic);
    }
    // Hides the panel before undoing what the closing tween left, a changed scale or an offset X,
    // so the restored panel does not flash up.
    close.OnComplete([panel = Ref(panel)] {
        panel->SetActive(false);
        panel->SetScale(1);
        panel->SetX(0);
    });
}

void RulePages::NextRulesPage() {
    // Wraps past the end: with 3 pages, page 2 leads to (2 + 1) % 3 = 0. A single page has nowhere
    // to turn.
    if (pages.size() > 1) TurnToPage((currentRulesPage + 1) % int(pages.size()), 1);
}

void RulePages::PrevRulesPage() {
    // Adds the page count before subtracting, since -1 % 3 is -1 in C++: from page 0 of 3 this
    // gives (0 + 3 - 1) % 3 = 2.
    if (pages.size() > 1) TurnToPage((currentRulesPage + int(pages.size()) - 1) % int(pages.size()), -1);
}

void RulePages::TurnToPage(int to, int direction) {
    // Comes before the sound, so a press during a slide is silent as well as ignored.
    if (isPageAnimating) return;
    if (turns.heard) {
        if (turns.cue) audio->Play(*turns.cue);
        else sounds->PlayButton();
    }
    if (!turns.slides) {
        for (int index = 0; index < int(pages.size()); ++index) pages[index]->GetNode().SetActive(index == to);
        ShowTurnedTo(to);
        return;
    }
    isPageAnimating = true;
    Node& from = pages[currentRulesPage]->GetNode();
    Node& target = pages[to]->GetNode();
    // Direction 1 brings the new page in from the right, at +1920 by default, while the old one
    // leaves to -1920; direction -1 mirrors this. It is placed before it is activated, so it never
    // shows over the old page.
    target.SetX(float(direction) * pageSlideWidth);
    target.SetActive(true);
    Tweens::MoveX(from, -float(direction) * pageSlideWidth, slideDuration).SetEase(Ease::InOutCubic);
    // `currentRulesPage` stays on the old page until this completion runs, which also puts the
    // hidden page back at X 0.
    Tweens::MoveX(target, 0, slideDuration).SetEase(Ease::InOutCubic).OnComplete([this, from = Ref(from), to] {
        from->SetActive(false);
        from->SetX(0);
        isPageAnimating = false;
        ShowTurnedTo(to);
    });
}

/// The page counts as turned to once it shows: its dot lights, or its number is written.
void RulePages::ShowTurnedTo(int page) {
    currentRulesPage = page;
    UpdateRulePageIndicators();
    if (pageNumber) pageNumber->SetText(std::to_string(page + 1));
}

void RulePages::UpdateRulePageIndicators() {
    // With a page number in use there are no dots, and the loop does nothing.
    for (int index = 0; index < int(rulePageIndicators.size()); ++index)
        (*rulePageIndicators[index])["Lit"].SetActive(index == currentRulesPage);
}

} // namespace Kit::Slot
