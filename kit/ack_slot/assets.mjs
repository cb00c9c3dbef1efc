// Art that the acknowledged-request slots share.
import * as art from "#art";

const { pen } = art;

/** A switch: a rounded track with its knob at the left (off) or the right (on). */
const toggle = (on, track, knob) =>
  art.svg([170, 80], () =>
    pen.join(
      pen.rect(6, 8, 158, 64, { rx: 32, fill: pen.lit(track), stroke: pen.shade(track, 0.3), strokeWidth: 4 }),
      pen.rect(14, 16, 142, 48, { rx: 24, fill: "#000", opacity: 0.18 }),
      pen.place(
        { x: on ? 128 : 42, y: 40 },
        pen.circle(0, 0, 28, { fill: pen.metal(knob), stroke: "#1a0c14", strokeWidth: 2 }),
      ),
    ),
  );

/** The settings' two pictures, `toggle-on` and `toggle-off`, in the game's colours. */
export const toggles = ({ on, off = "#3f3f46", knob = "#f5f5f4" }) => ({
  "toggle-on": toggle(true, on, knob),
  "toggle-off": toggle(false, off, knob),
});
