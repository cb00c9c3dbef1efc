// Light and particles. All but the coin and the shadow are white, to be tinted.
import * as pen from "./pen.mjs";
import { circle, fade, radial } from "./pen.mjs";
import { centred, svg } from "./pictures.mjs";
import { coinFace } from "./symbols.mjs";

const white = (alpha) => fade("#fff", alpha);
const disc = (size, stops) =>
  centred(size, 200, () => circle(0, 0, 99, { fill: radial(stops.map(([at, alpha]) => [at, white(alpha)])) }));
const softBox = (style) => svg(192, pen.rect(40, 40, 112, 112, { rx: 24, ...style }), { border: 88 });

export const effects = {
  glow: centred(256, 200, () => pen.glow(0, 0, 99, "#fff")),
  spark: centred(128, 200, () => pen.sparkle(0, 0, 98)),
  star: centred(128, 200, () =>
    pen.place(
      { y: 8 },
      pen.polygon(pen.starPoints(5, 90, 44), { ...pen.stroke("#fff", 14), fill: pen.linear(["#fff", "#dcdcdc"]) }),
    ),
  ),
  rays: centred(512, 200, () => pen.rays(0, 0, 99, "#fff", { strength: 1 })),
  ring: disc(256, [
    [0.6, 0],
    [0.8, 0.3],
    [0.88, 1],
    [0.93, 0.35],
    [1, 0],
  ]),
  bokeh: disc(128, [
    [0, 0.55],
    [0.82, 0.8],
    [1, 0],
  ]),
  circle: centred(128, 200, () => circle(0, 0, 98, { fill: "#fff" })),
  vignette: svg(
    128,
    pen.rect(0, 0, 128, 128, {
      fill: radial(
        [
          [0.4, white(0)],
          [1, white(1)],
        ],
        { r: 0.71 },
      ),
    }),
  ),
  fade: svg([16, 128], pen.rect(0, 0, 16, 128, { fill: pen.linear([white(1), white(0)]) })),
  shine: svg([128, 16], pen.rect(0, 0, 128, 16, { fill: pen.across([0, 0.25, 1, 0.25, 0].map(white)) })),
  beam: svg([16, 64], pen.rect(0, 0, 16, 64, { fill: pen.linear([0, 0.12, 0.4, 1, 1, 0.4, 0.12, 0].map(white)) })),
  coin: centred(128, 206, () => coinFace("#f5b625")),
  confetti: svg(
    [32, 48],
    pen.path("M6 3Q16 8 28 3Q22 24 27 44Q16 40 4 45Q10 24 6 3Z", { fill: pen.linear(["#fff", "#d4d4d4", "#fff"]) }),
  ),
  shadow: softBox({ fill: "#000", filter: pen.blur(11) }),
  soft: softBox({ fill: "#fff", filter: pen.blur(11) }),
  halo: softBox({ ...pen.stroke("#fff", 16), filter: pen.blur(8) }),
};
