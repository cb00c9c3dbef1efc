// Frame sequences: one picture in a row of poses, which costs no texture memory.
import { Asset, choose, round, times } from "../asset.mjs";
import { mix, withAlphaDigits, fade } from "../draw/color.mjs";

const wave = (t, cycles = 1) => Math.sin(2 * Math.PI * t * cycles);
const swell = (t) => Math.sin(Math.PI * t) ** 2;
const scaled = (scale) => ({ scaleX: scale, scaleY: scale });
const overshoot = (t) => 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2;

// Poses for t from 0 to 1. Loops start at rest, so that their first frame can stand for the still picture.
const loops = {
  still: () => ({}),
  pulse: (t) => ({ ...scaled(1 + 0.14 * swell(t)), flash: 0.18 * swell(t) }),
  heartbeat: (t) => scaled(1 + 0.16 * wave(t) ** 2 * (1 - t * 0.7)),
  shake: (t) => ({
    x: 0.035 * wave(t, 3) * swell(t),
    rotation: 7 * wave(t, 3) * swell(t),
    ...scaled(1 + 0.08 * swell(t)),
  }),
  swing: (t) => ({ rotation: 13 * wave(t), ...scaled(1 + 0.08 * swell(t)) }),
  bounce: (t) => ({ y: 0.11 * swell(t), scaleX: 1 - 0.07 * wave(t), scaleY: 1 + 0.09 * wave(t) }),
  float: (t) => ({ y: 0.03 * wave(t) }),
  jelly: (t) => ({ scaleX: 1 + 0.16 * wave(t, 2) * (1 - t), scaleY: 1 - 0.16 * wave(t, 2) * (1 - t) }),
  spin: (t) => ({ rotation: -360 * t }),
  // The face turns edge-on twice a loop and comes back the same way round, so that a word on it stays readable.
  flip: (t) => ({ scaleX: Math.abs(Math.cos(2 * Math.PI * t)), tint: mix("#fff", "#999", Math.abs(wave(t))) }),
  flash: (t) => ({ flash: 0.6 * wave(t) ** 2, ...scaled(1 + 0.06 * wave(t) ** 2) }),
  blink: (t) => ({ tint: fade("#fff", 1 - 0.7 * swell(t)) }),
};
const oneShots = {
  appear: (t) => ({ ...scaled(overshoot(t)), tint: fade("#fff", Math.min(1, t * 3)) }),
  vanish: (t) => ({ ...scaled(overshoot(1 - t)), tint: fade("#fff", Math.min(1, (1 - t) * 3)) }),
  burst: (t) => ({ ...scaled(1 + 0.6 * t), flash: Math.min(1, t * 2), tint: fade("#fff", 1 - t * t) }),
  land: (t) => ({
    y: -0.05 * wave(t) * (1 - t),
    scaleX: 1 + 0.14 * wave(t) * (1 - t),
    scaleY: 1 - 0.18 * wave(t) * (1 - t),
  }),
};

export const motionNames = Object.keys({ ...loops, ...oneShots });
const rest = { x: 0, y: 0, rotation: 0, scaleX: 1, scaleY: 1, tint: "#ffffffff", flash: 0 };

function frameOf(sprite, { scale, ...pose }, theme) {
  const values = Object.entries({ ...(scale !== undefined && scaled(scale)), ...pose }).map(([key, value]) => {
    choose(rest, key, "pose key");
    return [key, key === "tint" ? withAlphaDigits(theme.color(value)) : round(value)];
  });
  return { sprite, ...Object.fromEntries(values.filter(([key, value]) => value !== rest[key])) };
}

/**
 * A sprite in a motion: a name, or a function from t (0 to 1) to a pose. A list of sprites is shown in turn over the
 * frames. A loop stops one frame short of t = 1; with `loop: false`, and in the one-shot motions, the last frame is t = 1.
 */
export function sequence(sprite, motion = "pulse", { frames = 24, fps = 24, loop = !(motion in oneShots) } = {}) {
  const sprites = [sprite].flat();
  const pose = typeof motion === "function" ? motion : choose({ ...loops, ...oneShots }, motion, "motion");
  return new Asset("sequence", (theme) => ({
    fps,
    frames: times(frames, (index) => {
      const t = index / (loop ? frames : Math.max(1, frames - 1));
      return frameOf(sprites[Math.floor((index * sprites.length) / frames)], pose(t), theme);
    }),
  }));
}

/** A frame for each sprite. */
export const flipbook = (sprites, { fps = 12 } = {}) => sequence(sprites, "still", { frames: sprites.length, fps });
