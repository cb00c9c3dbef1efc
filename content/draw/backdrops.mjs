// A backdrop is painted once, as a square. Its middle rows are the landscape view and its middle columns the portrait.
import { Asset, choose, times } from "../asset.mjs";
import { seeded } from "../random.mjs";
import { interiors } from "./interiors.mjs";
import { landscapes } from "./landscapes.mjs";
import * as pen from "./pen.mjs";

export const backdropStyles = { ...landscapes, ...interiors };

/** An opaque picture with both views, from a drawing in a square of 1920. The portrait view's name ends in "-portrait". */
export function screenPicture([width, height], sharpness, draw) {
  const margin = (width - height) / 2;
  return new Asset("picture", (theme) => ({
    svg: pen.withDefinitions(pen.place({ scale: width / 1920 }, draw(theme))),
    size: [width, width],
    scale: (1920 * sharpness) / width,
    views: { "": [0, margin, width, height], "-portrait": [margin, 0, height, width] },
  }));
}

// Beside the play area in landscape, then above and below it in portrait: x, y, size, rotation.
const sceneryPlaces = [
  [
    [165, 1150, 330, -4],
    [600, 1700, 290, -4],
  ],
  [
    [1760, 1010, 270, 8],
    [1330, 1720, 260, 8],
  ],
  [
    [170, 760, 170, -12],
    [560, 210, 170, -12],
  ],
  [
    [1765, 690, 150, 12],
    [1370, 250, 150, 12],
  ],
];

/** The painting of a style in a square of 1920. */
export function paintScene(style, theme, { color = "primary", second = "secondary" } = {}) {
  const colors = {
    main: theme.color(color),
    second: theme.color(second),
    accent: theme.palette.accent,
    trim: theme.palette.trim,
  };
  return choose(backdropStyles, style, "backdrop style")(colors, seeded(theme.seed, style));
}

/** A lit scene; `scenery` is up to four emoji that stand around the play area, the first two large and low. */
export function backdrop(style = "rays", { scenery = [], size = [1920, 1080], dim = 0, ...colors } = {}) {
  return screenPicture(size, 0.75, (theme) => {
    const random = seeded(theme.seed, "motes");
    const night = pen.tone(theme.color(colors.color ?? "primary"), 0.03);
    return [
      paintScene(style, theme, colors),
      scenery.map((name, index) =>
        sceneryPlaces[index].map(([x, y, side, rotate]) => [
          pen.glow(x, y, side * 0.85, theme.palette.accent, 0.22),
          pen.emoji(name, x, y, side, { rotate, filter: pen.shadow(10, 12, night, 0.6) }),
        ]),
      ),
      times(40, () =>
        pen.glow(random(0, 1920), random(0, 1920), random(6, 22), theme.palette.accent, random(0.15, 0.5)),
      ),
      pen.rect(0, 0, 1920, 1920, {
        fill: pen.radial(
          [
            [0.45, pen.fade(night, dim)],
            [1, pen.fade(night, 0.62 + 0.38 * dim)],
          ],
          { r: 0.68 },
        ),
      }),
    ];
  });
}
