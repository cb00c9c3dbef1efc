#pragma once

#include "kit/Kit.h"

namespace Kit::CardGamble {

struct LoadingCoverOptions {
    /// Over the cards that it keeps from being picked.
    Place place = {Anchor::Center, {0, 0}, {1260, 280}};
    std::string caption = "Shuffling...";
    Color fill = Rgb(0x0b1020, 0.86f);
    Vec2 bar = {600, 28};
};

/// The cover that lies over a gamble's cards while the server opens the round: a caption and a full bar, which
/// drains once the round is open and then lifts the cover.
///
///     cover->Show();
///     co_await cover->Drain([this] { return gambleStart; }, 1);
class LoadingCover : public Component {
public:
    static LoadingCover& Build(Node& parent, const LoadingCoverOptions& options = {});

    /// With the bar full.
    void Show();
    void Hide();
    bool IsShowing() const;
    /// Waits until `ready`, lowers the bar by each frame's time from 1 to 0.1, shows it empty, rests `restSeconds`
    /// of game time and hides the cover. With `drainsFirst` the bar drains at once and then waits until `ready`.
    Routine Drain(std::function<bool()> ready, float restSeconds, bool drainsFirst = false);
    /// The other way: from empty, the bar gains each frame's time until it is at 0.9, about 0.9 s; the cover stays.
    Routine Fill();

    Image& slider() const { return *bar; }
    Label& Caption() const { return *caption; }

private:
    Ref<Image> bar;
    Ref<Label> caption;
};

} // namespace Kit::CardGamble
