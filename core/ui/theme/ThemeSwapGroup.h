#pragma once

#include "core/ui/theme/ThemeType.h"
#include "engine/Engine.h"

// Swaps for what a screen changes by theme beyond the shared look. A screen is built in Neon: each entry copies its
// target's values before it first changes them, and Neon puts them back. An empty sprite or font changes nothing.

namespace Platform::Core {
using namespace Engine;

struct ThemeSpriteEntry {
    void CacheOriginal();
    void Apply(ThemeType theme);

    Ref<Image> target;
    SpriteOrName legacySprite = {}, neonSprite = {}, glassy = {};
    std::optional<Sprite> original = {};
};

struct ThemeColorEntry {
    void CacheOriginal();
    void Apply(ThemeType theme);

    Ref<Image> target;
    std::optional<Color> legacyColor = {};
    bool legacyRemoveSprite = false;
    std::optional<Color> glassyColor = {};
    bool glassyRemoveSprite = false;
    std::optional<std::pair<Sprite, Color>> original = {};
};

/// How letters are finished, whatever their face.
struct FontMaterial {
    std::optional<TextGradient> gradient = {};
    TextOutline outline = {};
    TextShadow shadow = {};
};

struct ThemeFontEntry {
    void CacheOriginal();
    void Apply(ThemeType theme);

    Ref<Label> target;
    std::optional<Font> legacyTextFont = {}, neonTextFont = {}, glassyFont = {};
    std::optional<FontMaterial> legacyFontMaterial = {}, neonFontMaterial = {}, glassyMaterial = {};
    std::optional<std::pair<Font, FontMaterial>> original = {};
};

struct ThemeToggleEntry {
    void CacheOriginal();
    void Apply(ThemeType theme);

    Ref<Component> target;
    bool legacyEnabled = false;
    bool glassyEnabled = false;
    std::optional<bool> original = {};
};

/// A size of zero keeps the original size; a position always applies.
struct ThemeRectEntry {
    void CacheOriginal();
    void Apply(ThemeType theme);

    Ref<Node> target;
    Vec2 legacySize{0, 0}, legacyPosition{0, 0};
    Vec2 glassySize{0, 0}, glassyPosition{0, 0};
    std::optional<Place> original = {};
};

struct ThemeCapsEntry {
    void Apply(ThemeType theme);

    Ref<Label> target;
    bool legacyCaps = false;
    bool neonCaps = true;
    bool glassyAllCaps = false;
};

struct ThemeSwapGroup {
    void CacheOriginals();
    /// In the order of the lists, so a colour entry may remove the sprite that a sprite entry has just set.
    void Apply(ThemeType theme);

    bool enabled = true;
    std::vector<ThemeSpriteEntry> entries = {};
    std::vector<ThemeColorEntry> colorEntries = {};
    std::vector<ThemeFontEntry> fontEntries = {};
    std::vector<ThemeToggleEntry> toggleEntries = {};
    std::vector<ThemeRectEntry> rectEntries = {};
    std::vector<ThemeCapsEntry> capsEntries = {};
};

} // namespace Platform::Core
