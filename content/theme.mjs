// A theme is what an art file says about itself, completed: every word of the vocabulary draws and sounds from it.
import { Asset, choose } from "./asset.mjs";
import { deep, namedColors, tone, turnHue } from "./draw/color.mjs";
import { completeTune } from "./sound/tune.mjs";

function completePalette(given) {
  const own = {};
  for (const [name, value] of Object.entries(given)) own[name] = namedColors[value] ?? value;
  const { primary = "#6d28d9", accent = "#ffc83d" } = own;
  return {
    primary,
    secondary: turnHue(primary, 35),
    accent,
    trim: namedColors.gold,
    light: tone(primary, 0.78),
    dark: deep(primary, 0.14),
    panel: deep(primary, 0.07),
    button: namedColors.green,
    text: "#ffffff",
    ...own,
  };
}

export function makeTheme(art, seed = art.title ?? "") {
  const palette = completePalette(art.palette ?? {});
  return {
    art,
    seed,
    palette,
    title: art.title ?? "",
    hero: art.hero,
    cast: art.cast ?? [],
    tune: completeTune(art.tune ?? {}, seed),
    /** A hex colour from a hex colour, a name of the palette, or a common name such as "red". */
    color: (value) => (value.startsWith("#") ? value : choose({ ...namedColors, ...palette }, value, "colour")),
  };
}

/** The asset under another `title`, `hero`, `cast`, `palette` or `tune` than its file's. */
export function themed(changes, asset) {
  return new Asset(asset.kind, ({ art, seed }) => {
    const palette = { ...art.palette, ...changes.palette };
    const tune = { ...art.tune, ...changes.tune };
    return asset.make(makeTheme({ ...art, ...changes, palette, tune }, changes.title ?? seed));
  });
}
