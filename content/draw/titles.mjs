// Display type as pictures: titles and sprite digits.
import { Asset } from "../asset.mjs";
import { group, lettering, shadow, sparkle, textWidth, tone } from "./pen.mjs";
import { svg } from "./pictures.mjs";

/** Breaks words into two lines of like width, unless "\n" already says where. */
export function twoLines(words) {
  if (words.includes("\n")) return words.split("\n");
  const list = words.split(" ");
  const splits = list.slice(1).map((_, index) => [list.slice(0, index + 1).join(" "), list.slice(index + 1).join(" ")]);
  const widest = (lines) => Math.max(...lines.map((line) => textWidth(line, 1)));
  return splits.sort((a, b) => widest(a) - widest(b))[0] ?? [words];
}

/** Lines of one size that fill a box around x, y: the last in `color`, those above it white. */
export function logotype(lines, x, y, width, height, { color, outline, rim }) {
  const widest = Math.max(...lines.map((line) => textWidth(line, 1)));
  const em = Math.min(width / (widest + 0.28), height / (lines.length * 0.92 + 0.16));
  const drawn = lines.map((line, index) =>
    lettering(line, x, y + (index - (lines.length - 1) / 2) * em * 0.92, em, {
      color: index === lines.length - 1 ? color : "#e9ecf6",
      outline,
      rim,
    }),
  );
  return { drawn, em, width: widest * em };
}

/** The game's title, or other words ("BIG WIN"), on one line or `stacked` on two. */
export function title({
  text,
  stacked = false,
  size = stacked ? [640, 320] : [760, 140],
  color = "accent",
  rim = "primary",
} = {}) {
  const [boxWidth, boxHeight] = size;
  return svg(size, (theme) => {
    const words = text ?? theme.title.toUpperCase();
    const lines = stacked ? twoLines(words) : words.split("\n");
    const style = {
      color: theme.color(color),
      outline: tone(theme.palette.primary, 0.07),
      rim: rim && theme.color(rim),
    };
    const [x, y] = [boxWidth / 2, boxHeight / 2 - 2];
    const { drawn, em, width } = logotype(lines, x, y, boxWidth - 24, boxHeight - 22, style);
    return [
      group({ filter: shadow(4, 4) }, drawn),
      lines.length === 1 && [
        sparkle(x - width / 2 + em * 0.14, y - em * 0.33, em * 0.2),
        sparkle(x + width * 0.3, y + em * 0.26, em * 0.13),
      ],
    ];
  });
}

/** A glyph sheet with a picture for each character: `<sprite=N>` shows the Nth. `spacing` is the room about each, in ems. */
export function digits({ characters = "0123456789.,", color = "accent", height = 128, spacing = 0.18 } = {}) {
  const glyph = (character) => {
    const em = height * 0.8;
    const width = Math.ceil(textWidth(character, em) + em * spacing);
    return svg([width, height], (theme) =>
      lettering(character, width / 2, height * 0.48, em, { color: theme.color(color) }),
    );
  };
  return glyphs([...characters].map(glyph), characters);
}

/** A glyph sheet from pictures, or from the names of sprites. */
export const glyphs = (list, characters = "") => new Asset("glyphs", () => ({ glyphs: list, characters }));
