// Pictures for the lobby: game tiles, banners and avatars.
import { times } from "../asset.mjs";
import { seeded } from "../random.mjs";
import * as pen from "./pen.mjs";
import { fade, glow, group, linear, radial, rect, shadow, stroke, tone } from "./pen.mjs";
import { centred, svg } from "./pictures.mjs";
import { logotype, twoLines } from "./titles.mjs";

/** A burst of light around x, y that fills a box. */
export function spotlight({ palette, seed }, [width, height], x, y, rotate = 0) {
  const reach = Math.max(width, height);
  const centre = { gradientUnits: "userSpaceOnUse", cx: x, cy: y, r: reach * 0.72 };
  const count = seeded(seed, "rays").pick([10, 12, 16, 20]);
  return [
    rect(0, 0, width, height, {
      fill: radial([tone(palette.primary, 0.6), tone(palette.primary, 0.38), tone(palette.primary, 0.15)], centre),
    }),
    glow(width, 0, reach * 0.6, tone(palette.secondary, 0.55), 0.35),
    pen.rays(x, y, reach * 0.8, tone(palette.primary, 0.82), { count, strength: 0.4, rotate }),
    glow(x, y, Math.min(width, height) * 0.56, tone(palette.primary, 0.84), 0.8),
  ];
}

function troupe(theme, x, y, size, spread, drop) {
  const random = seeded(theme.seed, "sparkles");
  return [
    theme.cast.slice(0, 2).map((name, index) => {
      const side = index * 2 - 1;
      return pen.emoji(name, x + side * spread, y + drop, size * 0.48, {
        rotate: side * 14,
        filter: pen.contour(size * 0.013),
      });
    }),
    pen.emoji(theme.hero, x, y, size, { filter: pen.contour(size * 0.019) }),
    times(6, (index) => {
      const [across, down] = pen.polar(
        size * random(0.6, 0.68),
        (index % 2 ? 1 : -1) * (38 + index * 9 + random(-5, 5)),
      );
      return pen.sparkle(x + across, y + down, size * random(0.03, 0.075));
    }),
  ];
}

const typeStyle = ({ palette }) => ({ color: palette.accent, outline: tone(palette.primary, 0.07) });

// Only the ground is clipped: the renderer aborts on a filter inside a clipped group that is much larger than the picture.
function framed(theme, [width, height], ground, ...figures) {
  const outline = (by, style) => rect(by, by, width - 2 * by, height - 2 * by, { rx: 28 - by, ...style });
  const { primary } = theme.palette;
  return [
    group({ clipPath: pen.clip(outline(1)) }, ground),
    figures,
    outline(2.5, stroke(linear(["#ffffff", tone(primary, 0.76), tone(primary, 0.58)]), 5)),
  ];
}

// A game's tile shows the game's own landscape, if it has one, with the light turned up behind the hero.
function tileGround(theme, [width, height], heroY) {
  const landscape = theme.art.pictures?.backdrop?.landscape;
  if (!landscape) return spotlight(theme, [width, height], width / 2, heroY);
  const scale = height / 1000;
  const { primary, secondary } = theme.palette;
  return [
    pen.place({ x: width / 2 - 960 * scale, y: -500 * scale, scale }, landscape(theme)),
    glow(width / 2, heroY, width * 1.15, tone(primary, 0.54), 0.7),
    pen.rays(width / 2, heroY, width * 0.7, tone(secondary, 0.76), { strength: 0.5 }),
    glow(width / 2, heroY, height * 0.38, tone(secondary, 0.78), 0.9),
  ];
}

/** A lobby tile from the theme's title, hero and cast, with a light rim and corners of radius 28. */
export function thumbnail({ expanded = false } = {}) {
  const size = expanded ? [400, 650] : [400, 315];
  return svg(size, (theme) => {
    const night = tone(theme.palette.primary, 0.07);
    const lines = twoLines(theme.title.toUpperCase());
    const [heroY, typeY, typeHeight] = expanded ? [250, 528, 176] : [114, 248, 110];
    const dusk = rect(0, size[1] * 0.6, 400, size[1] * 0.4, { fill: linear([fade(night, 0), fade(night, 0.55)]) });
    return framed(
      theme,
      size,
      [tileGround(theme, size, heroY), dusk],
      expanded ? troupe(theme, 200, heroY, 262, 118, 128) : troupe(theme, 200, heroY, 164, 128, 40),
      group({ filter: shadow(4, 4) }, logotype(lines, 200, typeY, 356, typeHeight, typeStyle(theme)).drawn),
    );
  });
}

/** An announcement: a headline, a line of text and a hero, side by side or (when it is not wide) stacked. */
export function banner({ title, text = "", hero, size = [1200, 500] } = {}) {
  const [width, height] = size;
  const isWide = width > height * 1.3;
  const figure = isWide
    ? [width * 0.755, height * 0.47, Math.min(height * 0.62, width * 0.27)]
    : [width / 2, height * 0.31, Math.min(width * 0.55, height * 0.4)];
  const [x, y, room, tall] = isWide
    ? [width * 0.29, height * (text ? 0.42 : 0.5), width * 0.5, height * 0.52]
    : [width / 2, height * 0.69, width * 0.86, height * 0.26];
  return svg(size, (theme) =>
    framed(
      theme,
      size,
      spotlight(theme, size, figure[0], figure[1]),
      troupe({ ...theme, hero: hero ?? theme.hero }, ...figure, figure[2] * 0.5, figure[2] * 0.36),
      logotype(twoLines((title ?? theme.title).toUpperCase()), x, y, room, tall, typeStyle(theme)).drawn,
      pen.text(text, x, y + tall * 0.72, tall * 0.15, { width: room, filter: text ? shadow(2, 2) : undefined }),
    ),
  );
}

/** A round portrait of an emoji. */
export const avatar = (name, { color = "primary", size = 192 } = {}) =>
  centred(size, 200, (theme) => [
    pen.circle(0, 0, 99, {
      fill: radial([tone(theme.color(color), 0.7), tone(theme.color(color), 0.34)], { cy: 0.3, r: 0.75 }),
    }),
    pen.emoji(name, 0, 0, 128, { filter: shadow(4, 4) }),
  ]);
