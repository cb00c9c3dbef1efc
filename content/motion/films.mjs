// Short films, drawn frame by frame.
import { Asset, times } from "../asset.mjs";
import * as pen from "../draw/pen.mjs";
import { spotlight } from "../draw/posters.mjs";
import { logotype, twoLines } from "../draw/titles.mjs";
import { seeded } from "../random.mjs";

const clamp = (value) => Math.min(1, Math.max(0, value));
const overshoot = (t) => Math.max(0.001, 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2);

// The hero springs in under turning rays while the cast flies past, and the words follow. As a loop, all are there.
function showpiece(theme, t, [width, height], { text, hero = theme.hero, loop }) {
  const random = seeded(theme.seed, "film");
  const [x, y] = [width / 2, height * (text ? 0.38 : 0.5)];
  const unit = Math.min(width, height);
  const entrance = (from) => (loop ? 1 : overshoot(clamp((t - from) * 4)));
  const flyers = times(16, (index) => {
    const progress = (t * 2 + random()) % 1;
    const [across, down] = pen.polar(unit * (0.2 + progress * 0.85), index * 137.5);
    const name = [...theme.cast, "coin"][index % (theme.cast.length + 1)];
    return pen.place(
      { x: x + across, y: y + down, rotate: progress * 200, scale: 0.02 + Math.sin(progress * Math.PI) },
      pen.emoji(name, 0, 0, unit * 0.15),
    );
  });
  const style = { color: theme.palette.accent, outline: theme.palette.panel, rim: theme.palette.primary };
  const lines = text && (width > height ? [text] : twoLines(text));
  return [
    spotlight(theme, [width, height], x, y, t * (loop ? 180 : 60)),
    flyers,
    pen.place({ x, y, scale: entrance(0), rotate: 5 * Math.sin(t * 4 * Math.PI) }, pen.emoji(hero, 0, 0, unit * 0.48)),
    text &&
      pen.place(
        { x, y: y + unit * 0.41, scale: entrance(0.15) },
        logotype(lines, 0, 0, width * 0.84, unit * 0.26, style).drawn,
      ),
  ];
}

/** A film of the hero and some `text`, or of `draw(t, theme)`, which returns the SVG of the moment t (0 to 1). */
export function film({ duration = 2.5, portrait = false, fps = 24, pixels = [768, 432], draw, ...options } = {}) {
  const turned = ([width, height]) => (portrait ? [height, width] : [width, height]);
  const size = turned([1920, 1080]);
  const count = Math.round(duration * fps);
  return new Asset("film", (theme) => ({
    size,
    pixels: turned(pixels),
    fps,
    frames: times(count, (index) =>
      pen.withDefinitions(draw ? draw(index / count, theme) : showpiece(theme, index / count, size, options)),
    ),
  }));
}
