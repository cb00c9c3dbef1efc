#pragma once

#include "kit/slot_client/Client.h"
#include "kit/slot_client/Panels.h"

namespace Kit::Slot {

/// How the rules panel comes in as it opens and goes as its back button closes it: by default it shows and hides at
/// once.
struct RulesMotion {
    enum class Way {
        Instant,
        /// Grows from nothing past its size and settles (out-back); closing, it shrinks to nothing (in-back), first
        /// swelling to `closePeak` over `swellSeconds` when that is above 0.
        Pop,
        /// Comes in from beyond the right edge (out-cubic) and goes back out there (in-cubic).
        SlideFromRight,
    };
    Way way = Way::Instant;
    float openSeconds = 0.3f;
    float closeSeconds = 0.25f;
    float closePeak = 0;
    float swellSeconds = 0.1f;
};

/// How the pages turn and tell which one shows.
struct PageTurns {
    /// A turn slides the pages across; otherwise every page hides and the new one shows at once.
    bool slides = true;
    /// The cue of a turn; none: the controls' button sound.
    std::optional<std::string> cue = "page-swipe";
    /// Off, a turn is silent, whatever `cue` says.
    bool heard = true;
    /// "PageNumber" between the arrows in place of the dots, written with the page that each turn shows (as a slide
    /// ends, like the dots), and left as it stands by the panel's opening.
    bool pageNumber = false;
};

/// The rules as pages side by side in the rules panel: each scrolls on its own, arrows turn them with a slide and wrap
/// around, and a dot for each page shows where the player is, lit as the slide ends. The panel opens on the first page,
/// and comes and goes as its `RulesMotion` says; its back button plays the controls' page-close sound and closes it,
/// once however often it is pressed meanwhile. It plays the cue "page-swipe".
///
///     RulePages& pages = RulePages::Build(client, 3, {.way = RulesMotion::Way::Pop});
///     Heading(pages.Page(0), "PAYTABLE");
class RulePages : public Component {
public:
    static RulePages& Build(const Client& client, int count, RulesMotion motion = {}, PageTurns turns = {});
    /// In the rules panel of `panels`, for a client of another shape.
    static RulePages& Build(Panels& panels, GameAudio& audio, OCController& layout, int count, RulesMotion motion = {},
                            PageTurns turns = {});
    RulePages(Panels& panels, GameAudio& audio, OCController& layout, int count, RulesMotion motion, PageTurns turns);

    /// Where a page's content goes, as on a scrolling page.
    Node& Page(int index) const { return pages.at(index)->Content(); }
    void NextRulesPage();
    void PrevRulesPage();
    int CurrentPage() const { return currentRulesPage; }

    float pageSlideWidth = 1920;
    float slideDuration = 0.35f;

private:
    void OnEnable() override;
    void CloseRulesPanel();
    void TurnToPage(int to, int direction);
    void ShowTurnedTo(int page);
    void UpdateRulePageIndicators();

    Ref<GameAudio> audio;
    Ref<ControlSounds> sounds;
    RulesMotion motion;
    PageTurns turns;
    Ref<Label> pageNumber;
    bool isClosing = false;
    std::vector<Ref<ScrollView>> pages;
    std::vector<Ref<Node>> rulePageIndicators;
    int currentRulesPage = 0;
    bool isPageAnimating = false;
};

} // namespace Kit::Slot
