#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_client/InfoPage.h"

namespace Kit::Slot {

/// The rules as pages side by side in the rules panel: each scrolls on its own, arrows turn them with a slide and wrap
/// around, and a dot for each page shows where the player is. The panel opens on the first page. It plays the cue
/// "page-swipe".
///
///     RulePages& pages = RulePages::Build(panels.rules, layout, audio, 3);
///     Heading(pages.Page(0), "PAYTABLE");
class RulePages : public Component {
public:
    static RulePages& Build(const InfoPage& rules, OCController& layout, GameAudio& audio, int count);
    RulePages(const InfoPage& rules, OCController& layout, GameAudio& audio, int count);

    /// Where a page's content goes, as on a scrolling page.
    Node& Page(int index) const { return pages.at(index)->Content(); }
    void NextRulesPage();
    void PrevRulesPage();
    int CurrentPage() const { return currentRulesPage; }

    float pageSlideWidth = 1920;
    float slideDuration = 0.35f;

private:
    void OnEnable() override;
    void SlideToPage(int to, int direction);
    void UpdateRulePageIndicators();

    Ref<GameAudio> audio;
    std::vector<Ref<ScrollView>> pages;
    std::vector<Ref<Node>> rulePageIndicators;
    int currentRulesPage = 0;
    bool isPageAnimating = false;
};

} // namespace Kit::Slot
