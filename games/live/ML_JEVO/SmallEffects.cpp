/*
 * Builds an endless tween that scales a node up from nothing, holds it, fades its image out and
 * pauses; each enable builds it afresh.
 */
#include "SmallEffects.h"

namespace Platform::Games::ML_JEVO {

void ImagePopupTween::OnEnable() {
    loopTween.Kill();
    Node& node = GetNode();
    Image* image = node.Get<Image>();
    loopTween = Tweens::Sequence(this)
                    .AppendCallback([&node, image] {
                        // The last loop left the image faded out, so each loop must restore it
                        // first.
                        node.SetScale(0);
                        if (image) {
                            Color color = image->GetColor();
                            color.a = 1;
                            image->SetColor(color);
                        }
                    })
                    .Append(Tweens::Scale(node, popScale, popTime).SetEase(Ease::OutBack))
                    .AppendInterval(visibleTime);
    // Without an image, an equal wait keeps the cycle's length.
    if (image) loopTween.Append(Tweens::Fade(*image, 0, fadeTime));
    else loopTween.AppendInterval(fadeTime);
    loopTween.AppendInterval(loopDelay).SetLoops(Tween::endless);
}

} // namespace Platform::Games::ML_JEVO
