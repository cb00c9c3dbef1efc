/*
 * Lays the wheel's numbers along an oval track and turns a press on one into the pockets around
 * it. The handlers of a disc hold its place on the wheel, and Covered works out the pockets at the
 * press or hover, so a changed neighbour count applies at once.
 */
#include "RaceTrack.h"

namespace Platform::Games::OT_SOVIK {

namespace {

constexpr int mostNeighbours = 8;
constexpr float straightLength = 900, bendRadius = 98;

/// Clockwise along the track, from the left end of its upper straight.
Vec2 TrackPoint(int place) {
    constexpr int half = pocketCount / 2;
    // The lower half is the upper one mirrored through the centre: place 19 lies opposite place 0.
    if (place >= half) return -TrackPoint(place - half);
    // Half the track is 900 + 98π, about 1208 long, so places are about 63.6 apart. Place 14 lies
    // at 890, still on the straight; place 15 at 953.6 is 53.6 into the bend, or about 31 degrees.
    const float along = (straightLength + glm::radians(180.0f) * bendRadius) * float(place) / half;
    if (along <= straightLength) return {along - straightLength / 2, bendRadius};
    return Vec2(straightLength / 2, 0) + Rotated({0, bendRadius}, -glm::degrees((along - straightLength) / bendRadius));
}

} // namespace

RaceTrack::RaceTrack(Node& parent, const Place& place) {
    node = Panel(parent, "RaceTrackPopup", {.at = place.at, .size = place.size, .blocksInput = true});
    Panel(*node, "Lane",
          {.size = {straightLength + 2 * bendRadius + 70, 2 * bendRadius + 70},
           .fill = Color::Clear,
           .radius = Shape::round,
           .border = Rgb(0, 0.4f),
           .borderWidth = 70});
    for (int index = 0; index < pocketCount; ++index) AddNumber(index);
    raceTrackNumber_Text = Readout(*node, "Neighbours", {.size = {220, 96}, .caption = "NEIGHBOURS", .text = "0"});
    RoundButton(*node, "Minus", {.at = {-170, 0}, .icon = "minus"}).onClick.Add(this, [this] { RaceTrackBets(false); });
    RoundButton(*node, "Plus", {.at = {170, 0}, .icon = "plus"}).onClick.Add(this, [this] { RaceTrackBets(true); });
    node->SetActive(false);
}

void RaceTrack::AddNumber(int place) {
    const int pocket = wheelOrder[place];
    Node& disc = Panel(*node, "Track" + PocketText(pocket),
                       {.at = TrackPoint(place), .size = {60, 60}, .style = PocketDisc(PocketColor(pocket))});
    // Indexed by pocket, not by place, to match what Covered returns.
    raceTrackBlurrImage[pocket] =
        Panel(disc, "Highlight",
              {.size = {64, 64}, .fill = Rgb(0xffffff, 0.35f), .radius = Shape::round, .border = Color::White});
    raceTrackBlurrImage[pocket]->SetActive(false);
    Text(disc, "Label", {.text = PocketText(pocket), .fontSize = 28, .font = Font::Bold});
    disc.Add<Button>().onClick.Add(this, [this, place] {
        Log::Info("Button Pressed");
        onPressed.Raise(Covered(place));
    });

    PointerEvents& pointer = disc.Add<PointerEvents>();
    pointer.onEnter.Add(this, [this, place] {
        for (const int covered : Covered(place)) raceTrackBlurrImage[covered]->SetActive(true);
    });
    pointer.onExit.Add(this, [this] {
        for (const Ref<Node>& light : raceTrackBlurrImage) light->SetActive(false);
    });
}

std::vector<int> RaceTrack::Covered(int place) const {
    std::vector<int> pockets;
    // With one neighbour, place 0 covers places 37, 0 and 1, which are pockets 2, 0 and 28. At
    // eight neighbours this is 17 of 38 places, so no pocket comes twice.
    for (int step = -raceTrackNumber; step <= raceTrackNumber; ++step)
        pockets.push_back(wheelOrder[Wrap(place + step, pocketCount)]);
    return pockets;
}

void RaceTrack::RaceTrackBets(bool plus) {
    raceTrackNumber = std::clamp(raceTrackNumber + (plus ? 1 : -1), 0, mostNeighbours);
    raceTrackNumber_Text->SetText(std::to_string(raceTrackNumber));
}

} // namespace Platform::Games::OT_SOVIK
