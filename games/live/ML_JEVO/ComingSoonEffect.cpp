/*
 * Lets a burst of text puffs rise and fade over a canvas when the attached button is tapped. Awake
 * fills in a missing canvas and hooks the button to TriggerEffect, which starts Burst; that
 * routine works out one origin and spawns the puffs one after another. A puff leaves `activePuffs`
 * and is destroyed when its fade ends, and OnDestroy removes those still listed.
 */
#include "ComingSoonEffect.h"

namespace Platform::Games::ML_JEVO {

void ComingSoonEffect::Awake() {
    if (!targetCanvas)
        if (Canvas* canvas = GetNode().GetInParent<Canvas>()) targetCanvas = canvas->GetNode();
    attachedButton = GetNode().Get<Button>();
    if (attachedButton) attachedButton->onClick.Add(this, [this] { TriggerEffect(); });
}

void ComingSoonEffect::OnDestroy() {
    for (const Ref<Node>& puff : activePuffs)
        if (puff) puff->Destroy();
    activePuffs.clear();
}

void ComingSoonEffect::TriggerEffect() {
    if (blockDuringAnimation && isAnimating) return;
    StartRoutine(Burst());
}

Routine ComingSoonEffect::Burst() {
    isAnimating = true;
    Vec2 origin = spawnOffset;
    if (targetCanvas) {
        const Vec2 world = GetNode().WorldPosition();
        // The probe turns the button's world position into the canvas's own coordinates: placed in
        // world space, read back in local space.
        Node& probe = targetCanvas->AddChild("ComingSoonOrigin");
        probe.SetWorldPosition(world);
        origin = probe.Position() + spawnOffset;
        probe.Destroy();
    }
    for (int index = 0; index < puffCount; ++index) {
        SpawnPuff(index, origin);
        co_await Wait(puffStagger);
    }
    // Waits out the last puff with a margin: by default 1 + 0.35 + 0.55 + 4 * 0.07 = 2.18 s.
    co_await Wait(riseDuration + fadeDelay + fadeDuration + puffStagger * float(puffCount));
    isAnimating = false;
}

void ComingSoonEffect::SpawnPuff(int index, Vec2 origin) {
    if (!targetCanvas) return;
    Node& puff = targetCanvas->AddChild(fmt::format("ComingSoonPuff_{0}", index), {.at = origin, .size = {300, 60}});
    puff.SetAsLastSibling();
    puff.SetScale(scaleStart);
    CanvasGroup& group = puff.Add<CanvasGroup>(1.0f);
    group.blocksRaycasts = false;
    group.interactable = false;
    Text(puff, "Text",
         {.anchor = Anchor::Fill,
          .text = displayText,
          .fontSize = fontSize,
          .color = textColor,
          .align = Align::Center});
    activePuffs.emplace_back(puff);

    // Later puffs may drift further: up to 0.3 * 35 = 10.5 for puff 0, 1.05 * 35 = 36.75 for puff
    // 3. Odd ones go left, even ones right.
    const float spread = Random::Range(0.0f, (0.25f * float(index) + 0.3f) * riseSpread);
    const float side = index % 2 == 1 ? -spread : spread;
    Tweens::Move(puff, {origin.x + side, origin.y + riseHeight}, riseDuration).SetEase(riseEase);
    Tweens::Scale(puff, scaleEnd, riseDuration).SetEase(Ease::OutQuad);
    const Ref<Node> held = puff;
    Tweens::Fade(group, 0, fadeDuration)
        .SetDelay(fadeDelay)
        .SetEase(Ease::InQuad)
        .SetOwner(this)
        .OnComplete([this, held] {
            std::erase(activePuffs, held);
            if (held) held->Destroy();
        });
}

} // namespace Platform::Games::ML_JEVO
