/*
 * Changes sprites, colours, fonts, enabled states, rectangles and capitals to suit a theme. The
 * group first lets its entries record their targets' original values, then applies them list by
 * list. Recording happens once per entry, so later theme changes still return to the first values
 * and not to those of the theme before.
 */
#include "core/ui/theme/ThemeSwapGroup.h"

namespace Platform::Core {

void ThemeSpriteEntry::CacheOriginal() {
    if (!original) original = target->GetSprite();
}

void ThemeSpriteEntry::Apply(ThemeType theme) {
    const Sprite sprite = ByTheme<Sprite>(theme, legacySprite, neonSprite ? Sprite(neonSprite) : *original, glassy);
    if (sprite) target->SetSprite(sprite);
}

void ThemeColorEntry::CacheOriginal() {
    if (!original) original = {target->GetSprite(), target->GetColor()};
}

void ThemeColorEntry::Apply(ThemeType theme) {
    const auto& [sprite, color] = *original;
    // Outside Neon the original sprite returns just when the target has none, so a sprite set by a
    // sprite entry survives.
    if (ByTheme(theme, legacyRemoveSprite, false, glassyRemoveSprite)) target->SetSprite(Sprite());
    else if (theme == ThemeType::Neon || !target->GetSprite()) target->SetSprite(sprite);
    target->SetColor(ByTheme(theme, legacyColor, {}, glassyColor).value_or(color));
}

void ThemeFontEntry::CacheOriginal() {
    if (original) return;
    const TextStyle style = target->GetStyle();
    original = {style.font, {style.gradient, style.outline, style.shadow}};
}

void ThemeFontEntry::Apply(ThemeType theme) {
    TextStyle style = target->GetStyle();
    // Wrapped in an optional so that all three arguments of ByTheme have the same type.
    const std::optional neonFont = neonTextFont.value_or(original->first);
    const std::optional neonMaterial = neonFontMaterial.value_or(original->second);
    style.font = ByTheme(theme, legacyTextFont, neonFont, glassyFont).value_or(style.font);
    if (const auto material = ByTheme(theme, legacyFontMaterial, neonMaterial, glassyMaterial)) {
        style.gradient = material->gradient;
        style.outline = material->outline;
        style.shadow = material->shadow;
    }
    target->SetStyle(style);
}

void ThemeToggleEntry::CacheOriginal() {
    if (!original) original = target->IsEnabled();
}

void ThemeToggleEntry::Apply(ThemeType theme) {
    target->SetEnabled(ByTheme(theme, legacyEnabled, *original, glassyEnabled));
}

void ThemeRectEntry::CacheOriginal() {
    if (!original) original = Place{.at = target->Position(), .size = target->SizeDelta()};
}

void ThemeRectEntry::Apply(ThemeType theme) {
    const Vec2 size = ByTheme(theme, legacySize, original->size, glassySize);
    // With the original at {40, 10} and all theme values left at zero, the size stays but the node
    // moves to {0, 0}.
    target->SetSizeDelta(size == Vec2(0) ? original->size : size);
    target->SetPosition(ByTheme(theme, legacyPosition, original->at, glassyPosition));
}

void ThemeCapsEntry::Apply(ThemeType theme) {
    TextStyle style = target->GetStyle();
    style.upperCase = ByTheme(theme, legacyCaps, neonCaps, glassyAllCaps);
    target->SetStyle(style);
}

namespace {

// Entries whose target is gone are skipped. The fold walks the lists in the order they are passed.
template <class Visit, class... Lists> void ForEachLiveEntry(Visit visit, Lists&... lists) {
    const auto walk = [&](auto& list) {
        for (auto& entry : list)
            if (entry.target) visit(entry);
    };
    (walk(lists), ...);
}

} // namespace

void ThemeSwapGroup::CacheOriginals() {
    ForEachLiveEntry([](auto& entry) { entry.CacheOriginal(); }, entries, colorEntries, fontEntries, toggleEntries,
                     rectEntries);
}

void ThemeSwapGroup::Apply(ThemeType theme) {
    if (!enabled) return;
    // All originals are taken before the first change, because a sprite entry and a colour entry
    // may share an image. The Apply methods read them unchecked.
    CacheOriginals();
    ForEachLiveEntry([theme](auto& entry) { entry.Apply(theme); }, entries, colorEntries, fontEntries, toggleEntries,
                     rectEntries, capsEntries);
}

} // namespace Platform::Core
