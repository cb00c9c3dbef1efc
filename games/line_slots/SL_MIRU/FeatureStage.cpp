#include "FeatureStage.h"

namespace Platform::Games::SL_MIRU {
namespace {

std::optional<Colour> ColourOfFeature(std::string_view feature) {
    if (feature == "wheelBonus") return Colour::green;
    if (feature == "pickJackpot") return Colour::red;
    if (feature == "linkBonus") return Colour::blue;
    return std::nullopt;
}

/// The moments of the intro at which the bat strikes.
constexpr std::array<float, 4> batHits = {0.45f, 0.95f, 1.35f, 1.65f};

} // namespace

FeatureStage& FeatureStage::Build(Node& layer, Node& content, Node& reels, Node& grid, Image& frame,
                                  PinataMeters& meters, GameAudio& audio) {
    Node& intro = Group(layer, "FeatureIntro");
    return intro.Add<FeatureStage>(intro, content, reels, grid, frame, meters, audio);
}

FeatureStage::FeatureStage(Node& node, Node& content, Node& reels, Node& grid, Image& frame, PinataMeters& meters,
                           GameAudio& audio)
    : audio(audio), layer(node), content(content), reels(reels), grid(grid), frame(frame), meters(meters),
      contentRest(content.Position()) {
    introPinata = Picture(node, "Pinata", {.at = {0, 140}, .size = {460, 460}});
    Picture(node, "Bat", {.at = {330, 40}, .size = {260, 260}, .sprite = "bat"});
    introName = Picture(node, "Name", {.at = {0, -250}, .size = {900, 220}});
    layer->SetActive(false);
}

Routine FeatureStage::PlayFeatureIntro(std::string feature) {
    const std::optional<Colour> colour = ColourOfFeature(feature);
    if (!colour) co_return;
    layer->SetActive(true);
    layer->SetAsLastSibling();
    introPinata->SetSprite(fmt::format("pinata/{}/2", NameOf(*colour)));
    introName->SetSprite(fmt::format("intro/{}", feature));
    Node& pinata = introPinata->GetNode();
    Node& name = introName->GetNode();
    name.SetActive(false);
    pinata.SetScale(0.6f);
    Tweens::Scale(pinata, 1, 0.4f).SetEase(Ease::OutBack);
    StartRoutine(PunchGameContent(0.2f));
    float at = 0;
    for (const float hit : batHits) {
        co_await Wait(hit - at);
        at = hit;
        audio->Play("batHit");
        Tweens::PunchRotation(pinata, 18, 0.3f);
    }
    co_await Wait(0.25);
    name.SetActive(true);
    name.SetScale(0);
    introName->SetAlpha(1);
    Tweens::Scale(name, 1.2f, 1.5f).SetEase(Ease::OutQuad);
    co_await Wait(1.0);
    Tweens::Fade(*introName, 0, 0.5f);
    co_await Tweens::Fade(*introPinata, 0, 0.5f);
    introPinata->SetAlpha(1);
    layer->SetActive(false);
}

Routine FeatureStage::PunchGameContent(float delay) {
    if (delay > 0) co_await Wait(delay);
    co_await Tweens::Scale(*content, 0.93f, 0.25f).SetEase(Ease::InOutQuad);
    co_await Tweens::ShakeScale(*content, Vec2(0.015f), 1.0f, {.vibrato = 20});
    co_await Tweens::Scale(*content, 1, 0.35f).SetEase(Ease::OutBack);
}

Routine FeatureStage::SlideContentDown() {
    co_await Tweens::Move(*content, contentRest - Vec2{0, featureHideAmount}, slideContentDuration)
        .SetEase(Ease::InOutCubic);
}

Routine FeatureStage::SlideContentUp() { co_await Tweens::Move(*content, contentRest, 0.5f).SetEase(Ease::OutCubic); }

void FeatureStage::SetReelFrame(std::string_view feature) {
    if (feature == "wheelBonus" || feature == "linkBonus") return;
    frame->SetSprite(feature == "pickJackpot" ? "frame-red" : "frame");
}

void FeatureStage::SetupFeaturePinata(std::string_view feature) {
    if (feature != "linkBonus") return;
    reels->SetActive(false);
    grid->SetActive(true);
}

void FeatureStage::CleanupFeaturePinata(std::string_view feature) {
    if (const std::optional<Colour> colour = ColourOfFeature(feature)) meters->ResetPinataStage(*colour);
    if (feature != "linkBonus") return;
    reels->SetActive(true);
    grid->SetActive(false);
}

void FeatureStage::Restore() {
    Tweens::Kill(*content);
    content->SetPosition(contentRest);
    content->SetScale(1);
    layer->SetActive(false);
    SetReelFrame("default");
    reels->SetActive(true);
    grid->SetActive(false);
}

} // namespace Platform::Games::SL_MIRU
