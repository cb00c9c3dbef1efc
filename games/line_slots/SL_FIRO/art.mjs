import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const steel = "#334155";
const rivet = "#cbd5e1";
const seam = "#0b1530";
const band = (strokeWidth = 3) => ({ fill: pen.metal("#e2e8f0"), stroke: "#475569", strokeWidth });

// A squat iron strongbox, 250 wide: riveted plates under two silver bands, its rim at y 118.
const box = () =>
  pen.join(
    pen.ellipse(125, 218, 108, 12, { fill: "#000", opacity: 0.4 }),
    pen.rect(24, 118, 202, 92, { fill: pen.lit(steel), stroke: seam, strokeWidth: 5, rx: 12 }),
    pen.rect(24, 132, 202, 12, band(2)),
    pen.rect(24, 184, 202, 10, band(2)),
    [40, 210].map((x) => [150, 170].map((y) => pen.circle(x, y, 5, { fill: rivet, opacity: 0.9 }))),
  );

const rim = () => pen.rect(18, 112, 214, 14, { ...band(), rx: 5 });

/** An open box: the lid thrown back, what lies inside, then the front. */
const boxOpened = (inside) =>
  art.svg([250, 240], () =>
    pen.join(
      inside.behind,
      pen.path("M30 120L44 44Q125 14 206 44L220 120Z", {
        fill: pen.lit(pen.darken(steel, 0.3)),
        stroke: seam,
        strokeWidth: 5,
      }),
      pen.path("M44 44Q125 14 206 44L203 62Q125 36 47 62Z", band()),
      inside.within,
      box(),
      rim(),
      inside.over,
    ),
  );

/** Shut, its lid bevelled, with a horseshoe magnet for a lock. */
const boxShut = art.svg([250, 240], () =>
  pen.join(
    box(),
    pen.path("M24 124V84Q24 40 70 40H180Q226 40 226 84V124Z", {
      fill: pen.lit(pen.lighten(steel, 0.12)),
      stroke: seam,
      strokeWidth: 5,
    }),
    pen.path("M24 88H226", { ...pen.stroke("#e2e8f0", 8), opacity: 0.85 }),
    rim(),
    pen.emoji("magnet", 125, 140, 54),
    pen.sparkle(200, 62, 10),
  ),
);

/** Gold and a gem glowing inside. */
const boxOpen = boxOpened({
  behind: pen.glow(125, 96, 124, "#fde68a", 0.9, 90),
  within: [
    pen.ellipse(125, 120, 96, 22, { fill: pen.radial(["#fffbeb", "#fbbf24", "#92400e"]) }),
    [70, 100, 150, 180].map((x, index) =>
      pen.circle(x, 110 + (index % 2) * 7, 13, { fill: pen.radial(["#fff7d6", "#fbbf24", "#b45309"]) }),
    ),
    pen.emoji("gem-stone", 125, 96, 44),
  ],
  over: [pen.sparkle(72, 64, 12), pen.sparkle(172, 50, 9)],
});

/** Only cold iron and a snapped bolt. */
const boxEmpty = boxOpened({
  within: [
    pen.ellipse(125, 120, 96, 22, { fill: pen.radial(["#475569", "#0f172a"]) }),
    pen.emoji("nut-and-bolt", 170, 104, 42),
    pen.emoji("dashing-away", 76, 84, 34),
  ],
});

const letters = ["9", "10", "A", "J", "K", "Q"];
const letterColors = ["#93c5fd", "#86efac", "#fca5a5", "#fde68a", "#c4b5fd", "#67e8f9"];
const symbols = [
  ...letters.map((text, index) => art.letter(text, { color: letterColors[index] })),
  art.seven("red", { plate: "tile", plateColor: "blue" }),
  art.symbol("spade-suit", { plate: "shield", plateColor: "silver", ribbon: "ACE", ribbonColor: "red" }),
  art.gem("cyan", { cut: "diamond", plate: "tile", plateColor: "purple" }),
  art.symbol("magnet", { plate: "medal", plateColor: "red" }),
  art.symbol("compass", { plate: "burst", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
  art.symbol("high-voltage", { plate: "hexagon", plateColor: "blue", ribbon: "WILD" }),
  art.symbol("shooting-star", { plate: "glow", plateColor: "purple", ribbon: "SCATTER", ribbonColor: "blue" }),
];

export default {
  title: "Lodestar Sevens",
  description: "Magnets, sevens and diamonds under a night of iron hills. Three compasses open the vault.",
  category: "Slot",
  hero: "magnet",
  cast: ["high-voltage", "gem-stone"],
  palette: { primary: "#1e3a8a", secondary: "#dc2626", accent: "#fde68a", trim: "#e2e8f0" },
  tune: { key: "D", scale: "mixolydian", tempo: 118, timbre: "synth", groove: "dance" },
  pictures: {
    backdrop: art.backdrop("tech", { scenery: ["magnet", "compass", "high-voltage"], dim: 0.2 }),
    title: art.title({ rim: "red" }),
    frame: reelFrame({ cell: [244, 222], style: "metal" }),
    "win-box": art.winBox({ color: "red" }),
    symbol: symbols,
    tier: tierPictures(),
    chest: boxShut,
    "chest-open": boxOpen,
    "chest-empty": boxEmpty,
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 6 ? "pulse" : id < 10 ? "swing" : "heartbeat", { frames: 16 }),
    ),
    "chest-open": art.sequence("chest-open", "land", { frames: 12 }),
    "chest-empty": art.sequence("chest-empty", "land", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose", "tension", "stop"),
    "bonus-music": art.music({ bars: 4, variation: 2, lively: true }),
  },
};
