// Colours are hex texts: "#rgb", "#rrggbb" or "#rrggbbaa".

export const namedColors = {
  red: "#e5262f",
  orange: "#f97316",
  yellow: "#fbd024",
  gold: "#f5b625",
  lime: "#84cc16",
  green: "#1cb152",
  teal: "#14b8a6",
  cyan: "#1fc3ec",
  blue: "#2b6cf0",
  purple: "#9440ec",
  pink: "#f0439b",
  brown: "#8a4b22",
  bronze: "#cd7f42",
  silver: "#aab6c8",
  grey: "#64748b",
  black: "#1b1b24",
  white: "#ffffff",
};

/** Red, green, blue and alpha from 0 to 1. */
export function channels(color) {
  if (!/^#([\da-f]{3}|[\da-f]{6}|[\da-f]{8})$/i.test(color)) throw new Error(`"${color}" is not a hex colour`);
  const digits = color.length === 4 ? color.slice(1).replace(/./g, "$&$&") : color.slice(1);
  return digits
    .padEnd(8, "f")
    .match(/../g)
    .map((pair) => parseInt(pair, 16) / 255);
}

const clamp = (value) => Math.min(1, Math.max(0, value));
const hex = (values) =>
  "#" +
  values
    .map((value) =>
      Math.round(clamp(value) * 255)
        .toString(16)
        .padStart(2, "0"),
    )
    .join("");

export const withAlphaDigits = (color) => hex(channels(color));
export const fade = (color, alpha) => hex([...channels(color).slice(0, 3), alpha]);

export function mix(from, to, amount) {
  const target = channels(to);
  return hex(
    channels(from)
      .slice(0, 3)
      .map((value, index) => value + (target[index] - value) * amount),
  );
}

export const lighten = (color, amount) => mix(color, "#fff", amount);
export const darken = (color, amount) => mix(color, "#000", amount);

function toHsl(color) {
  const [red, green, blue] = channels(color);
  const [high, low] = [Math.max(red, green, blue), Math.min(red, green, blue)];
  const range = high - low;
  const lightness = (high + low) / 2;
  if (range === 0) return [0, 0, lightness];
  let sector = (red - green) / range + 4;
  if (high === red) sector = (green - blue) / range;
  else if (high === green) sector = (blue - red) / range + 2;
  return [sector * 60, range / (1 - Math.abs(2 * lightness - 1)), lightness];
}

function fromHsl(hue, saturation, lightness) {
  const reach = saturation * Math.min(lightness, 1 - lightness);
  return hex(
    [0, 8, 4].map((offset) => {
      const sector = (((offset + hue / 30) % 12) + 12) % 12;
      return lightness - reach * Math.max(-1, Math.min(sector - 3, 9 - sector, 1));
    }),
  );
}

/** The colour at another lightness (0 to 1). Yellows lean to amber as they darken, where they would turn olive. */
export function tone(color, lightness) {
  const [hue, saturation, own] = toHsl(color);
  const lean = hue > 28 && hue < 66 ? Math.min(hue - 22, Math.max(-8, (own - lightness) * 60)) : 0;
  return fromHsl(hue - lean, saturation, lightness);
}

/** Like `tone` for dark grounds, but equally dark to the eye for every hue: greens and yellows go lower. */
export function deep(color, lightness) {
  const [red, green, blue] = channels(tone(color, 0.5));
  return tone(color, lightness * (1.25 - 0.8 * (0.21 * red + 0.72 * green + 0.07 * blue)));
}

/** Lighter for a positive amount, darker for a negative one, as vivid as before. */
export const shade = (color, amount) => tone(color, Math.min(0.97, Math.max(0.03, toHsl(color)[2] + amount)));

export function turnHue(color, degrees) {
  const [hue, saturation, lightness] = toHsl(color);
  return fromHsl(hue + degrees, saturation, lightness);
}

export const hueOf = (color) => toHsl(color)[0];

/** The colour turned to `hue`, its saturation scaled by `saturation`, as light as before. */
export function atHue(color, hue, saturation = 1) {
  const [, own, lightness] = toHsl(color);
  return fromHsl(hue, Math.min(1, own * saturation), lightness);
}
