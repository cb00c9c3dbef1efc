import * as art from "#art";
import { toggles } from "../../../kit/ack_slot/assets.mjs";
import { heading, keyed, shimmer } from "../../../kit/slot_controller/assets.mjs";

const { pen } = art;
const range = (count) => Array.from({ length: count }, (_, index) => index);

/** Corvin's blade: a long curved edge of storm-steel with a glowing rim. */
const blade = art.svg([1400, 120], () =>
  pen.join(
    pen.glow(700, 60, 640, "#67e8f9", 0.45, 50),
    pen.path("M 20 70 Q 700 -10 1380 50 L 1380 64 Q 700 30 20 82 Z", {
      fill: pen.across(["#e0f2fe", "#94a3b8", "#f8fafc"]),
      stroke: "#0e7490",
      strokeWidth: 3,
    }),
  ),
);

/** A coin's empty place on the thunder grid: a dim ring of storm-glass. */
const emptyCell = art.svg(200, () =>
  pen.join(
    pen.circle(100, 100, 84, { fill: pen.radial(["#12323f", "#0b1d26"]), stroke: "#1f5f73", strokeWidth: 6 }),
    pen.circle(100, 100, 60, { fill: "none", stroke: "#2dd4bf", strokeWidth: 2, opacity: 0.35 }),
  ),
);

/** The light of a mode's opening, behind its character. */
const modeBackdrop = (color, emoji) =>
  art.svg([820, 520], () =>
    pen.join(
      pen.rect(0, 0, 820, 520, { rx: 40, fill: pen.radial([pen.shade(color, 0.15), pen.shade(color, -0.25)]) }),
      pen.glow(410, 260, 300, color, 0.7),
      pen.place({ x: 640, y: 300 }, pen.emoji(emoji, 0, 0, 220)),
      pen.place({ x: 180, y: 300 }, pen.emoji(emoji, 0, 0, 160)),
    ),
  );

// The storm cloud higher than the usual second piece, clear of the spin button below it.
const places = art.sceneryPlaces.map((place, index) =>
  index === 1 ? { ...place, spots: [{ x: 1760, y: 900 }, place.spots[1]] } : place,
);

/**
 * The hollow in the storm: dark cliffs close in from both sides over a gully, a gnarled oak bends in the wind on the
 * left ledge, rain slants across everything, and a fork of lightning lights the clouds in the gap between the cliffs.
 */
const stormHollow = ({ main, second, accent }, random) => {
  const cliff = (flip) =>
    pen.place(
      flip ? { x: 1920, scale: "-1 1" } : {},
      pen.path(
        `M-20 300L${random(260, 320)} 380L${random(330, 380)} 700L${random(400, 460)} 900L${random(380, 420)} 1200` +
          `L${random(520, 580)} 1420L700 1920H-20Z`,
        { fill: pen.linear([pen.tone(main, 0.16), pen.tone(main, 0.06)]) },
      ),
    );
  const oak = pen.place(
    { x: 330, y: 1150 },
    pen.path(
      "M0 0C-10-120 40-200 10-300M10-300C80-340 160-320 220-380M10-300C-60-360-120-340-170-400M60-320C70-400 40-440 60-500",
      {
        ...pen.stroke(pen.tone(main, 0.05), 26),
        strokeLinecap: "round",
      },
    ),
  );
  return [
    art.bandedWash(second, [
      [0, 0.1],
      [0.35, 0.22],
      [0.6, pen.tone(main, 0.3)],
    ]),
    art.times(8, (index) =>
      pen.path("M-150 40a42 42 0 0 1 8-83a62 62 0 0 1 104-34a74 74 0 0 1 130 32a43 43 0 0 1 52 85Z", {
        transform: `translate(${index * 260 + random(-40, 40)} ${600 + random(-50, 50)}) scale(${random(1.4, 2.2)})`,
        fill: pen.tone(second, 0.3),
      }),
    ),
    pen.glow(1000, 640, 360, accent, 0.35),
    pen.path("M1040 520L990 700L1040 700L960 940L1010 940L930 1180", {
      ...pen.stroke(pen.mix("#ffffff", accent, 0.4), 10),
      strokeLinejoin: "miter",
    }),
    cliff(false),
    cliff(true),
    oak,
    // The gully's floor, with a stream in it.
    pen.path("M600 1920C760 1600 900 1420 960 1300C1020 1420 1160 1600 1320 1920Z", { fill: pen.tone(second, 0.25) }),
    art.times(140, () => {
      const x = random(-200, 1920);
      const y = random(0, 1920);
      return pen.path(`M${x} ${y}l40 -110`, pen.stroke(pen.fade("#cfe8ff", random(0.15, 0.35)), 2));
    }),
  ];
};

export default {
  title: "Storm Hollow",
  description:
    "Five reels in a thundering forest: Corvin, Fennick and Maeve each bring their own free spins, and six storm coins start the thunder spins.",
  category: "Slot",
  type: "HOT",
  hero: "cloud-with-lightning",
  cast: ["bird", "woman-fairy", "high-voltage"],
  palette: { primary: "#0f766e", secondary: "#1e3a8a", accent: "#facc15" },
  tune: { key: "E", scale: "dorian", tempo: 112, timbre: "pluck", groove: "tribal" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "bg-corvin": [740, 470],
      "bg-fennick": [740, 470],
      "bg-maeve": [740, 470],
      "bg-thunder": [740, 470],
      "empty-cell": 186,
      "symbol/10": 228,
      "symbol/11": 228,
      "symbol/12": 228,
      "symbol/13": 246,
      "symbol/8": 200,
      "symbol/9": 228,
      title: [695, 128],
    },
  },
  pictures: {
    backdrop: art.backdrop(stormHollow, {
      scenery: ["evergreen-tree", "cloud-with-lightning", "blackbird"],
      places,
      dim: 0.25,
      onTile: true,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(stormHollow, { dim: 0.25 }),
    title: art.title(),
    frame: art.frame({ style: "wood", size: [1360, 732], columns: 5 }),
    card: art.frame({ style: "wood" }),
    "win-frame": art.winBox({ color: "#fde047" }),
    "reel-frame": art.winBox({ color: "#22d3ee" }),
    "maeve-border": art.winBox({ color: "#f0abfc" }),
    "thunder-bar": art.svg([1400, 40], () =>
      pen.rect(0, 8, 1400, 24, { rx: 12, fill: pen.across(["#0ea5e9", "#facc15", "#0ea5e9"]) }),
    ),
    "empty-cell": emptyCell,
    blade,
    ...toggles({ on: "#0d9488", off: "#334155", knob: "#fef9c3" }),
    "title-big": heading("BIG WIN", "gold"),
    "title-huge": heading("HUGE WIN", "cyan"),
    "title-mega": heading("MEGA WIN", "purple"),
    "title-thunder": heading("THUNDER WIN", "gold"),
    "bg-corvin": modeBackdrop("#1e293b", "bird"),
    "bg-fennick": modeBackdrop("#9a3412", "fox"),
    "bg-maeve": modeBackdrop("#86198f", "woman-fairy"),
    "bg-thunder": modeBackdrop("#1e40af", "high-voltage"),
    "overlay-art": heading("FREE SPINS", "gold"),
    "overlay-thunder": heading("THUNDER SPINS", "cyan"),
    symbol: [
      art.symbol("mushroom"),
      art.symbol("fallen-leaf"),
      art.symbol("maple-leaf"),
      art.symbol("four-leaf-clover"),
      art.symbol("chestnut", { plate: "hexagon", plateColor: "green" }),
      art.symbol("feather", { plate: "hexagon", plateColor: "green" }),
      art.symbol("scroll", { plate: "hexagon", plateColor: "blue" }),
      art.symbol("gem-stone", { plate: "hexagon", plateColor: "blue" }),
      art.symbol("high-voltage", { plate: "burst", plateColor: "gold", ribbon: "WILD" }),
      art.symbol("owl", { plate: "shield", plateColor: "teal" }),
      art.symbol("fox", { plate: "glow", plateColor: "orange" }),
      art.symbol("woman-fairy", { plate: "glow", plateColor: "pink" }),
      art.symbol("bird", { plate: "glow", plateColor: "grey" }),
      art.symbol("coin", { plate: "medal", plateColor: "gold" }),
    ],
  },
  sequences: {
    "win-frame": art.sequence("win-frame", "flash", { frames: 12 }),
    "coin-shine": shimmer("symbol/13", 12),
    ...Object.fromEntries(
      [9, 10, 11, 12].map((id) => [`special${id}`, art.sequence(`symbol/${id}`, "bounce", { frames: 16 })]),
    ),
    ...Object.fromEntries(
      range(14).map((id) => [`colossal${id}`, art.sequence(`symbol/${id}`, "pulse", { frames: 16 })]),
    ),
    ...Object.fromEntries(range(4).map((id) => [`cut${id}`, art.sequence(`symbol/${id}`, "burst", { frames: 10 })])),
    "held-coin": art.sequence("fx/glow", "pulse", { frames: 12 }),
    "maeve-glow": art.sequence("maeve-border", "flash", { frames: 12 }),
  },
  sounds: {
    ...keyed({
      button: "click",
      spin: "select",
      spinstop: "stop",
      smallwin: "win",
      bigwin: "big-win",
      bytheorder: "reveal",
    }),
    bg: art.music(),
    bonus: art.music({ variation: 2, lively: true }),
  },
};
