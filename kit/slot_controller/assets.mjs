// Art that the games of the slot-controller template share.
import * as art from "#art";

/** Sounds under the template's keys: `keyed({ button: "click" })`. */
export const keyed = (cues) => Object.fromEntries(Object.entries(cues).map(([key, cue]) => [key, art.sound(cue)]));

/** `make(sprite)` for each id, under that id. */
export const bySymbol = (ids, make) => Object.fromEntries(ids.map((id) => [id, make(`symbol/${id}`)]));

/** Large lettering for a panel or a celebration. */
export const heading = (text, color) => art.title({ text, color, stacked: true, size: [800, 400] });

/** The light behind a prize. */
export const rays = art.sequence("fx/rays", (t) => ({ rotation: -360 * t }), { frames: 360, fps: 30 });

/** A light that swells and sinks, for a border or a glow. */
export const shimmer = (sprite, frames = 18) =>
  art.sequence(sprite, (t) => ({ flash: 0.7 * Math.sin(Math.PI * t) ** 2 }), { frames });
