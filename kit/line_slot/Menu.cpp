#include "kit/line_slot/Menu.h"

#include "kit/line_slot/Reels.h"

namespace Kit::LineSlot {
namespace {

/// How many places in all the items may step past, so that they still read as the menu's.
constexpr int maxGaps = 2;
/// Less than this of overlap, in the window's pixels, is two edges that meet.
constexpr float touch = 1;

/// Whether the item stands on the part: more than an eighth of its side deep, a sliver along an edge being no more than
/// the two touching.
bool Overlap(const Rect& item, const Rect& part) {
    const Rect common = item.Intersection(part);
    const float sliver = std::max(touch, std::min(item.Width(), item.Height()) / 8);
    return common.Width() > sliver && common.Height() > sliver;
}

bool Within(const Rect& room, const Rect& box) {
    return box.min.x >= room.min.x - touch && box.min.y >= room.min.y - touch && box.max.x <= room.max.x + touch &&
           box.max.y <= room.max.y + touch;
}

bool IsInside(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

const Node& WindowOf(const Node& node) {
    const Node* window = &node;
    while (window->Parent()) window = window->Parent();
    return *window;
}

/// Its box at its own scale of 1, so that a button that throbs, as one on offer does, is measured the same at every
/// moment.
Rect AtRest(const Node& node) {
    const Rect box = node.WorldBounds();
    const Vec2 scale = glm::abs(node.Scale());
    if (scale.x <= 0 || scale.y <= 0) return box;
    const Vec2 half = box.Size() * 0.5f / scale;
    return {box.Center() - half, box.Center() + half};
}

/// What the open items keep clear of: every button and readout in sight beside the menu's own, and the reels with
/// their frame.
std::vector<Rect> ScreenParts(const Node& window, const Node& menu) {
    std::vector<Rect> parts;
    for (const Ref<Button>& button : window.GetAllInChildren<Button>())
        if (!IsInside(button->GetNode(), menu)) parts.push_back(AtRest(button->GetNode()));
    for (const Ref<Label>& label : window.GetAllInChildren<Label>())
        if (!label->GetText().empty() && !IsInside(label->GetNode(), menu)) parts.push_back(AtRest(label->GetNode()));
    for (const Ref<Reels>& reels : window.GetAllInChildren<Reels>()) {
        parts.push_back(reels->GetNode().WorldBounds());
        if (const Node* frame = reels->GetNode().Find("Frame", Search::Active)) parts.push_back(frame->WorldBounds());
    }
    return parts;
}

} // namespace

Menu& Menu::Build(Node& parent, const Place& place, Vec2 step) {
    Node& node = parent.AddChild("Menu", place);
    return node.Add<Menu>(node, step);
}

Menu::Menu(Node& node, Vec2 step)
    : step(step), items(Group(node, "Items")),
      Menu_Button(RoundButton(node, "MenuOpen", {.size = node.Size(), .icon = "menu"})),
      Exit_Button(RoundButton(node, "MenuClose", {.size = node.Size(), .icon = "x"})) {
    Menu_Button->onClick.Add(this, &Menu::OpenMenu);
    Exit_Button->onClick.Add(this, &Menu::CloseMenu);
    Show(false);
}

Button& Menu::AddItem(std::string name, std::string icon) {
    // In the look of the menu button that they come out of.
    return RoundButton(*items, std::move(name), {.size = items->Size(), .icon = std::move(icon)});
}

void Menu::KeepOpener(Vec2 besideAt) {
    keepsOpener = true;
    closeAt = besideAt;
    Exit_Button->GetNode().SetPosition(Turned(closeAt));
    Show(items->IsActiveSelf());
}

void Menu::OpenMenu() {
    isOpen = true;
    onToggled.Raise();
    closing.Cancel();
    const int wasWay = way;
    const std::vector<int> wasPlaces = places;
    ChooseWay();
    // Items that were sliding back to other places start again from behind the button.
    if ((strip != Vec2{} && !items->IsActiveSelf()) || way != wasWay || places != wasPlaces) Slide(0, true);
    Show(true);
    Slide(1);
}

// A window that takes another shape while the menu is open puts its items where they stand clear in it.
void Menu::Update() {
    if (!isOpen || WindowOf(GetNode()).WorldBounds().Size() == chosenFor) return;
    ChooseWay();
    Slide(1, true);
}

void Menu::ChooseWay() {
    const Node& window = WindowOf(GetNode());
    const Rect room = window.WorldBounds();
    chosenFor = room.Size();
    const std::vector<Rect> parts = ScreenParts(window, GetNode());
    const auto clear = [&parts](const Rect& box) {
        return std::ranges::none_of(parts, [&box](const Rect& part) { return Overlap(box, part); });
    };
    const int count = items->ChildCount();
    way = 0;
    places.clear();
    for (int index = 0; index < count; ++index) places.push_back(index + 1);
    std::optional<int> fewestGaps;
    for (int candidate = 0; candidate < 4; ++candidate) {
        if (keepsOpener) {
            const Rect beside = Measure(Exit_Button->GetNode(), TurnedBy(candidate, closeAt));
            if (!Within(room, beside) || !clear(beside)) continue;
        }
        // Each item takes the nearest place out that is clear, until the window ends.
        std::vector<int> taken;
        for (int index = 0, at = 1; index < count; ++index, ++at) {
            for (;; ++at) {
                const Rect box = Measure(items->Child(index), TurnedBy(candidate, step) * float(at));
                if (!Within(room, box) || at - index - 1 > maxGaps) break;
                if (clear(box)) {
                    taken.push_back(at);
                    break;
                }
            }
            if (int(taken.size()) <= index) break;
        }
        if (int(taken.size()) < count) continue;
        const int gaps = count > 0 ? taken.back() - count : 0;
        if (fewestGaps && gaps >= *fewestGaps) continue;
        fewestGaps = gaps;
        way = candidate;
        places = std::move(taken);
        if (gaps == 0) break;
    }
    if (!fewestGaps && count > 0 && !warnedCrowded) {
        // The game's layout leaves the menu no room: said once, so that it is seen and mended.
        warnedCrowded = true;
        Log::Warning("[Menu] No way about the menu button has room for its {} items in a {}x{} window: they stand "
                     "along the menu's own way, over what is there",
                     count, int(room.Width()), int(room.Height()));
    }
    if (keepsOpener) Exit_Button->GetNode().SetPosition(Turned(closeAt));
}

Rect Menu::Measure(Node& node, Vec2 at) {
    // In place, and put back where it was.
    const Vec2 was = node.Position();
    node.SetPosition(at);
    const Rect box = node.WorldBounds();
    node.SetPosition(was);
    return box;
}

Vec2 Menu::TurnedBy(int way, Vec2 along) {
    switch (way) {
    case 1: return -along;
    case 2: return {-along.y, along.x};
    case 3: return {along.y, -along.x};
    default: return along;
    }
}

// A closed menu stays as it is, without a click, whichever button asks: the ones that put an open menu away and a
// second tap of the close button while the items slide back alike.
void Menu::CloseMenu() {
    if (!isOpen) return;
    isOpen = false;
    onToggled.Raise();
    Slide(0);
    closing.Cancel();
    closing = After(this, SlideSeconds(items->ChildCount() - 1), [this] { Show(false); }, TimeBase::Real);
}

// An open menu comes over the buttons that the game laid out after it, which its items may slide over, and goes back
// to its place among them as it closes.
void Menu::Show(bool open) {
    if (open && !restingIndex) {
        restingIndex = GetNode().SiblingIndex();
        GetNode().SetAsLastSibling();
    } else if (!open && restingIndex) {
        GetNode().SetSiblingIndex(*restingIndex);
        restingIndex.reset();
    }
    items->SetActive(open);
    Exit_Button->GetNode().SetActive(open);
    Menu_Button->GetNode().SetActive(!open || keepsOpener);
}

void Menu::Slide(float reach, bool atOnce) {
    const Vec2 along = Turned(step);
    for (int index = 0; index < items->ChildCount(); ++index) {
        Node& item = items->Child(index);
        const float out = index < int(places.size()) ? float(places[std::size_t(index)]) : float(index + 1);
        const Vec2 to = strip != Vec2{} ? along * out - Turned(strip) * (1 - reach)
                        : reach > 0     ? along * reach * out
                        : restsAt != 0  ? glm::normalize(along) * restsAt
                                        : Vec2{};
        if (atOnce) {
            Tweens::Kill(&item);
            item.SetPosition(to);
            continue;
        }
        const Tween slide = Tweens::Move(item, to, SlideSeconds(index));
        if (slideEase) slide.SetEase(*slideEase);
    }
}

float Menu::SlideSeconds(int index) const {
    return staggers ? slideSeconds * float(std::max(index, 0) + 1) : slideSeconds;
}

} // namespace Kit::LineSlot
