/*
 * Raises the overlay through the real view manager, lets time pass, and reads back the texts,
 * positions and activity of its nodes. The waits are chosen to fall just before or just after the
 * durations in the overlay's code, so a changed duration there means new numbers here.
 */
#include "core/ui/loading/LoadingOverlayView.h"

#include "core/ui/ViewsTest.h"

namespace Platform::Core {
namespace {

class Overlay : public ViewsTest {
protected:
    // The style comes first, since showing plays the intro of whichever style is set.
    void Raise(LoadingStyle style) {
        overlay = views->GetView<LoadingOverlayView>();
        overlay->SetStyle(style);
        views->SetLoading(true, "Never drawn", "Loading");
    }

    Node& Part(std::string_view name) const { return overlay->GetNode()[name]; }
    std::string TextOf(std::string_view name) const { return Part(name).GetInChildren<Label>()->GetText(); }

    Ref<LoadingOverlayView> overlay;
};

TEST_F(Overlay, TheLobbyLookShowsAPercentThatNeverFalls) {
    Raise(LoadingStyle::Lobby);
    // The rows build on each other: 30 and -5 must leave the earlier 40 standing.
    const std::pair<float, const char*> steps[] = {{40, "40%"},    {30, "40%"},       {-5, "40%"},
                                                   {98.4f, "98%"}, {98.5f, "READY!"}, {150, "READY!"}};
    for (const auto& [percent, text] : steps) {
        overlay->SetProgress(percent);
        Frames();
        EXPECT_EQ(TextOf("Message"), text) << percent;
    }
    EXPECT_EQ(overlay->CurrentProgress(), 100);
    overlay->AnimateProgress(20, 0.5f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(overlay->CurrentProgress(), 20);
}

TEST_F(Overlay, TheGameLookPacesItsFourStepsInRealTimeAndBurstsOnce) {
    // At a time scale of 0 only real-time animation can move.
    Clock::SetTimeScale(root, 0);
    Raise(LoadingStyle::Game);
    overlay->SetProgress(100);
    // 0.55 / 1.15 is 0.478, shown as 48%, and each further 1.15 s adds one whole step and lands on
    // 48% again. The last step ends at 4.6 s, between the checks at 4.55 and 4.65 s.
    Seconds(0.55);
    int step = 0;
    for (const char* label : {"PREPARING GAME", "DOWNLOADING ASSETS", "LOADING ASSETS", "ESTABLISHING CONNECTIONS"}) {
        if (step > 0) Seconds(1.15);
        EXPECT_EQ(TextOf("StepBadge"), fmt::format("STEP {} / 4", ++step));
        EXPECT_EQ(TextOf("Message"), fmt::format("{}... 48%", label));
    }
    Seconds(0.55);
    EXPECT_FALSE(overlay->IsStepSequenceDone());
    EXPECT_FALSE(Part("RingBurst").IsActive());
    Seconds(0.1);
    EXPECT_TRUE(overlay->IsStepSequenceDone());
    EXPECT_TRUE(Part("RingBurst").IsActive());
    Seconds(0.7);
    EXPECT_FALSE(Part("RingBurst").IsActive());
}

TEST_F(Overlay, AHeldProgressHoldsTheStepAndASecondShowKeepsIt) {
    Raise(LoadingStyle::Game);
    // 10 ends the first phase, so the display comes to rest at exactly 1: the second step at 0%.
    overlay->SetProgress(10);
    Seconds(2);
    views->SetLoading(true, "", "Again");
    // A replayed intro would have put the card 0.6 of the UI's width to the right.
    EXPECT_EQ(Part("GameCard").Position().x, 0);
    Seconds(1);
    EXPECT_EQ(TextOf("Title"), "Again");
    EXPECT_EQ(TextOf("Message"), "DOWNLOADING ASSETS... 0%");
    EXPECT_EQ(TextOf("Exclamation"), "BOOM! HERE WE GO!");
}

TEST_F(Overlay, ThePreviewCompletesOnlyWhenItIsCleared) {
    Raise(LoadingStyle::Game);
    int completions = 0;
    overlay->StartGamePreviewSlide({}, 0.2f, Ease::Linear, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    overlay->StartGamePreviewSlide(Assets::GetSprite("brand/logo"), 0.2f, Ease::Linear, [&] { ++completions; });
    EXPECT_EQ(Part("GamePreviewSlide").Position().x, overlay->GetCanvasWidth());
    Seconds(0.5);
    EXPECT_EQ(Part("GamePreviewSlide").Position().x, 0);
    EXPECT_EQ(completions, 1);
    views->SetLoading(false);
    Seconds(0.5);
    // Hiding has already run the callback, so this extra clear must not count again.
    overlay->ClearGamePreview();
    EXPECT_EQ(completions, 2);
}

TEST_F(Overlay, SwitchesOffToBlackAndOnToItsContent) {
    // Needed before Raise, which runs only inside PlayCrtOff, called on this very view.
    overlay = views->GetView<LoadingOverlayView>();
    const RoutineHandle off = StartRoutineFor(root, overlay->PlayCrtOff([this] { Raise(LoadingStyle::Lobby); }));
    Seconds(0.4);
    EXPECT_TRUE(off.IsRunning());
    Seconds(0.1);
    EXPECT_FALSE(off.IsRunning());
    EXPECT_EQ(overlay->OcTarget().Scale().y, 0);
    EXPECT_EQ(Part("BlackBottom").Scale().y, 1);

    StartRoutineFor(root, overlay->PlayCrtOn());
    Seconds(0.55);
    EXPECT_EQ(overlay->OcTarget().Scale().y, 1);
    EXPECT_FALSE(Part("CrtLayer").IsActive());
}

TEST_F(Overlay, ASecondOneDestroysItself) {
    Raise(LoadingStyle::Lobby);
    root.Build("Second", [](Node& node) { node.Add<LoadingOverlayView>(); });
    EXPECT_FALSE(root.Find("Second"));
    EXPECT_EQ(LoadingOverlayView::Instance().Get(), overlay.Get());
}

} // namespace
} // namespace Platform::Core
