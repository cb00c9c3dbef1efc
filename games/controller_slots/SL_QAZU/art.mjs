import * as art from "#art";
import { toggles } from "../../../kit/ack_slot/assets.mjs";
import { keyed } from "../../../kit/slot_controller/assets.mjs";
import { side, sky, stars } from "../../../content/draw/scenery.mjs";

const { pen } = art;

/**
 * A cornfield at night under the saucers' pull beams: rows of corn run to a dark treeline and a barn with its silo,
 * and crop circles lie pressed into the field. The barn stands in the wide painting alone; the field and the beams
 * run on past the edges.
 */
const cornfield = ({ main, second, accent, bare }, random) => {
  const { tone, fade } = pen;
  const horizon = 1210;
  const ink = tone(main, 0.05);
  const pull = (x, top, spread) =>
    pen.polygon(
      [
        [x - 40, top],
        [x + 40, top],
        [x + spread, horizon + 120],
        [x - spread, horizon + 120],
      ],
      { fill: pen.linear([fade(accent, 0.5), fade(accent, 0.06)]) },
    );
  const barn = (x) =>
    pen.place(
      { x, y: horizon + 6 },
      pen.path("M-130 0V-150L0-250L130-150V0Z", { fill: ink }),
      pen.path("M-40 0V-90H40V0Z", { fill: fade(accent, 0.35) }),
      pen.path("M150 0V-260A50 50 0 0 1 250-260V0Z", { fill: ink }),
    );
  // Rows of corn, each a line of tufts, larger and further apart towards the front.
  const rows = Array.from({ length: 14 }, (_, row) => {
    const depth = (row + 1) / 14;
    const y = horizon + 30 + depth * depth * 660;
    const height = 14 + depth * 70;
    const step = 16 + depth * 60;
    const tufts = Array.from({ length: Math.ceil(side / step) + 1 }, (_, index) => {
      const x = index * step + random(-step / 4, step / 4);
      return `M${x} ${y}q${-height * 0.5} ${-height * 0.5} ${-height * 0.7} ${-height}M${x} ${y}v${-height * 1.2}M${x} ${y}q${height * 0.5} ${-height * 0.5} ${height * 0.7} ${-height}`;
    });
    return pen.path(tufts.join(""), {
      ...pen.stroke(tone(main, 0.12 + depth * 0.14), 2 + depth * 7),
      strokeLinecap: "round",
    });
  });
  const circle = (x, y, radius) =>
    [1, 0.7, 0.4].map((share) =>
      pen.ellipse(x, y, radius * share, radius * share * 0.22, pen.stroke(fade(accent, 0.4), 5)),
    );
  return [
    sky(tone(main, 0.05), tone(second, 0.16), tone(main, 0.38)),
    stars(random, 200, horizon - 80),
    pen.glow(960, horizon, 1100, tone(accent, 0.5), 0.35, 180),
    Array.from({ length: 48 }, (_, index) =>
      pen.circle(index * 41 + random(-10, 10), horizon + 10, random(30, 70), { fill: tone(main, 0.08) }),
    ),
    !bare && barn(1640),
    pen.rect(0, horizon, side, side - horizon, {
      fill: pen.linear([tone(main, 0.16), tone(main, 0.1), tone(main, 0.05)]),
    }),
    rows,
    circle(480, 1380, 260),
    circle(1450, 1560, 340),
    pull(330, 620, 260),
    pull(960, 0, 380),
    pull(1590, 700, 220),
  ];
};

/** A round lamp of a cascade, lit or dark. */
const lamp = (lit) =>
  art.svg(
    96,
    `<defs><radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="${lit ? "#ecfeff" : "#475569"}"/>` +
      `<stop offset="0.5" stop-color="${lit ? "#22d3ee" : "#1e293b"}"/><stop offset="1" stop-color="${lit ? "#0e7490" : "#0f172a"}"/></radialGradient></defs>` +
      `<circle cx="48" cy="48" r="44" fill="#0b1120" stroke="#94a3b8" stroke-width="4"/>` +
      `<circle cx="48" cy="48" r="34" fill="url(#g)"/>`,
  );

/** The laser bolt, pointing down. */
const laser = art.svg(
  [40, 120],
  `<defs><linearGradient id="l" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#a7f3d0" stop-opacity="0"/>` +
    `<stop offset="0.6" stop-color="#34d399"/><stop offset="1" stop-color="#f0fdf4"/></linearGradient></defs>` +
    `<rect x="12" y="4" width="16" height="112" rx="8" fill="url(#l)"/><rect x="17" y="30" width="6" height="84" rx="3" fill="#ffffff"/>`,
);

/** The pull beam under a saucer, widening downwards. */
const beam = art.svg(
  [170, 200],
  `<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f0abfc" stop-opacity="0.9"/>` +
    `<stop offset="1" stop-color="#a855f7" stop-opacity="0.15"/></linearGradient></defs>` +
    `<polygon points="65,0 105,0 170,200 0,200" fill="url(#b)"/>`,
);

// The cow stands at the left above the bar, whole in the wide view and in the upright one, which shows it turned; the
// saucer (or the alien) hovers over it.
const farmPlaces = [
  { ...art.sceneryPlaces[0], size: 240, spots: [{ x: 180, y: 1115 }, art.sceneryPlaces[0].spots[1]] },
  art.sceneryPlaces[2],
];

const wild = (color) => art.symbol("alien", { plate: "glow", plateColor: color, ribbon: "WILD" });

export default {
  title: "Abduction Drop",
  description: "Saucers hover over five columns of falling space junk: every win is shot away and refilled from above.",
  category: "Slot",
  type: "NEW",
  hero: "flying-saucer",
  cast: ["alien", "ringed-planet"],
  palette: { primary: "#134e4a", secondary: "#312e81", accent: "#5eead4" },
  tune: { key: "E", scale: "lydian", tempo: 104, timbre: "synth", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "lamp-off": 80,
      "lamp-on": 80,
      "symbol/0": 184,
      "symbol/1": 184,
      "symbol/10": 184,
      "symbol/11": 184,
      "symbol/13": 184,
      "symbol/2": 184,
      "symbol/3": 184,
      "symbol/4": 184,
      "symbol/5": 184,
      "symbol/6": 184,
      "symbol/7": 184,
      "symbol/8": 184,
      "symbol/9": 184,
      title: [695, 128],
      "wild/0": 210,
      "wild/1": 210,
      "wild/2": 210,
    },
  },
  pictures: {
    // The cascade lamps and their caption stand on the right, where a piece of scenery would sit under their text.
    backdrop: art.backdrop(cornfield, {
      scenery: ["cow", "flying-saucer"],
      onTile: true,
      places: farmPlaces,
      dim: 0.25,
    }),
    "backdrop-free": art.backdrop(cornfield, {
      scenery: ["cow", "alien"],
      places: farmPlaces,
      color: "#581c87",
      second: "#0f766e",
      dim: 0.25,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(cornfield, { bare: true, dim: 0.25 }),
    "bare-backdrop-free": art.backdrop(cornfield, { bare: true, color: "#581c87", second: "#0f766e", dim: 0.25 }),
    title: art.title(),
    frame: art.frame({ style: "neon", size: [1160, 670], columns: 5 }),
    "frame-free": art.frame({ style: "neon", color: "#f0abfc", size: [1160, 670], columns: 5 }),
    "win-box": art.winBox({ color: "#a7f3d0" }),
    card: art.frame({ style: "neon", color: "#5eead4" }),
    ...toggles({ on: "#0d9488", off: "#312e81", knob: "#ccfbf1" }),
    ufo: art.emoji("flying-saucer"),
    // A banded green world of the saucers' own, tilted in its ring.
    planet: art.svg(110, () =>
      pen.join(
        pen.place({ x: 55, y: 55, rotate: -20 }, pen.path("M-52 0A52 12 0 0 1 52 0", pen.stroke("#5eead4", 5))),
        pen.circle(55, 55, 34, { fill: pen.radial(["#bbf7d0", "#22c55e", "#14532d"], { cx: 0.35, cy: 0.3 }) }),
        pen.path("M25 46Q55 38 85 46M23 60Q55 52 87 60", pen.stroke("#14532d88", 5)),
        pen.place({ x: 55, y: 55, rotate: -20 }, pen.path("M-52 0A52 12 0 0 0 52 0", pen.stroke("#5eead4", 5))),
      ),
    ),
    "lamp-on": lamp(true),
    "lamp-off": lamp(false),
    laser,
    beam,
    wild: [wild("green"), wild("purple"), wild("blue")],
    symbol: [
      art.symbol("nut-and-bolt"),
      art.symbol("gear"),
      art.symbol("satellite-antenna"),
      art.symbol("magnet"),
      art.symbol("comet", { plate: "tile", plateColor: "blue" }),
      art.symbol("gem-stone", { plate: "tile", plateColor: "blue" }),
      art.symbol("robot", { plate: "tile", plateColor: "purple" }),
      art.symbol("rocket", { plate: "tile", plateColor: "purple" }),
      art.symbol("ringed-planet", { plate: "medal", plateColor: "silver" }),
      art.symbol("astronaut", { plate: "medal", plateColor: "silver" }),
      art.symbol("alien-monster", { plate: "medal", plateColor: "gold" }),
      art.symbol("flying-saucer", { plate: "medal", plateColor: "gold" }),
      wild("green"),
      art.letter("JACK\nPOT", { color: "gold", plate: "burst", plateColor: "red" }),
    ],
  },
  sequences: {
    blast: art.sequence("fx/ring", "burst", { frames: 12 }),
    "wild-glow0": art.sequence("wild/0", "pulse"),
    "wild-glow1": art.sequence("wild/1", "pulse"),
    "wild-glow2": art.sequence("wild/2", "pulse"),
    "ufo-lights": art.sequence("ufo", "blink"),
  },
  sounds: {
    ...keyed({
      button: "click",
      spin: "select",
      reelstop: "stop",
      shoot: "whoosh",
      blast: "explosion",
      pull: "tension",
      bigwin: "big-win",
      megawin: "fanfare",
    }),
    win: art.sound("win-loop", { duration: 2 }),
    bg: art.music(),
    fp: art.music({ variation: 1, lively: true }),
  },
};
