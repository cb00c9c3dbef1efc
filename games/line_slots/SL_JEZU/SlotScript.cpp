#include "SlotScript.h"

namespace Platform::Games::SL_JEZU {
namespace {

constexpr float lapSeconds = 1.6f;
constexpr float spark = 72;

} // namespace

SlotScript& SlotScript::Build(Node& cell) {
    const Vec2 size = cell.Size();
    Image& highlight = Picture(cell, "MiniImage", {.size = size - Vec2(12), .radius = 18});
    // Behind the symbol and the template's box.
    highlight.GetNode().SetAsFirstSibling();
    highlight.GetNode().SetActive(false);
    Image& box = Picture(cell, "AnimBox", {.size = size, .sprite = "anim-box"});
    // Its tinted inside would dull the symbol.
    box.GetNode().SetSiblingIndex(1);
    // The sparks run inside the cell, whose reel clips what lies beyond it.
    Node& run = Group(cell, "AnimRun", {Anchor::Center, {}, size - Vec2(spark)});
    return cell.Add<SlotScript>(cell, highlight, box, run);
}

SlotScript::SlotScript(Node& /*node*/, Image& highlight, Image& box, Node& run)
    : MiniImage(highlight), animbox_Object(box.GetNode()), animrun_Object(run), animbox_Image(box) {
    for (int index = 0; index < 2; ++index)
        animrun_Image.emplace_back(
            Picture(run, fmt::format("Spark{}", index), {.size = Vec2(spark), .sprite = "star"}));
    animbox_Object->SetActive(false);
    animrun_Object->SetActive(false);
}

void SlotScript::Show(Color colour) {
    MiniImage->SetColor(colour.WithAlpha(0.5f));
    MiniImage->GetNode().SetActive(true);
    animbox_Image->SetColor(colour);
    animbox_Object->SetActive(true);
    animrun_Object->SetActive(true);
    // Round the rectangle clockwise from its top left corner, at an even speed; the second spark starts half way
    // round, at the opposite corner.
    const Vec2 half = animrun_Object->Size() / 2.0f;
    const std::array<Vec2, 4> corners{Vec2{-half.x, half.y}, half, Vec2{half.x, -half.y}, -half};
    for (size_t index = 0; index < animrun_Image.size(); ++index) {
        Image& spark = *animrun_Image[index];
        spark.SetColor(Color::White * 0.75f + colour.WithAlpha(1) * 0.25f);
        const size_t first = index * corners.size() / animrun_Image.size();
        std::vector<Vec2> lap;
        for (size_t corner = 1; corner <= corners.size(); ++corner)
            lap.push_back(corners[(first + corner) % corners.size()]);
        Tweens::Kill(spark.GetNode());
        spark.GetNode().SetPosition(corners[first]);
        Tweens::MoveAlong(spark.GetNode(), std::move(lap), lapSeconds, Tweens::Path::Straight).SetLoops(Tween::endless);
    }
}

void SlotScript::Hide() {
    MiniImage->GetNode().SetActive(false);
    animbox_Object->SetActive(false);
    animrun_Object->SetActive(false);
    for (const Ref<Image>& spark : animrun_Image) Tweens::Kill(spark->GetNode());
}

} // namespace Platform::Games::SL_JEZU
