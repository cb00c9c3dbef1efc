import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const iron = "#44403c";
const soot = "#1c1917";
const brass = "#f59e0b";
const riveted = (x, y, width) =>
  [0, 1, 2, 3].map((index) =>
    pen.circle(x + 12 + (index * (width - 24)) / 3, y, 5, { fill: pen.metal(brass), stroke: soot, strokeWidth: 1.5 }),
  );

// An iron strongbox, 230 wide: a riveted body under brass straps, its rim at y 118.
const body = () =>
  pen.join(
    pen.ellipse(115, 206, 100, 12, { fill: "#000", opacity: 0.4 }),
    pen.rect(20, 118, 190, 84, { fill: pen.lit(iron), stroke: soot, strokeWidth: 5, rx: 6 }),
    pen.rect(44, 118, 18, 84, { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
    pen.rect(168, 118, 18, 84, { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
    riveted(20, 190, 190),
  );

const rim = () => pen.rect(14, 112, 202, 14, { fill: pen.metal(brass), stroke: soot, strokeWidth: 3, rx: 3 });

/** Its lid thrown back, what it holds, then its front. */
const opened = (inside) =>
  art.svg([230, 220], () =>
    pen.join(
      inside.behind,
      pen.path("M22 118L34 44H196L208 118Z", { fill: pen.lit(pen.darken(iron, 0.35)), stroke: soot, strokeWidth: 5 }),
      pen.path("M44 118L50 44H64L62 118Z", { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
      pen.path("M168 118L166 44H180L186 118Z", { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
      inside.within,
      body(),
      rim(),
      inside.over,
    ),
  );

/** Shut, with a padlock glowing from the forge's heat. */
const shut = art.svg([230, 220], () =>
  pen.join(
    body(),
    pen.rect(20, 58, 190, 62, { fill: pen.lit(pen.lighten(iron, 0.08)), stroke: soot, strokeWidth: 5, rx: 6 }),
    pen.rect(44, 58, 18, 62, { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
    pen.rect(168, 58, 18, 62, { fill: pen.metal(brass), stroke: soot, strokeWidth: 2 }),
    riveted(20, 70, 190),
    rim(),
    pen.glow(115, 128, 44, "#fb923c", 0.6),
    pen.emoji("locked", 115, 130, 56),
  ),
);

/** Gold bars and a ruby in an ember glow. */
const full = opened({
  behind: pen.glow(115, 92, 118, "#fdba74", 0.9, 90),
  within: [
    pen.ellipse(115, 118, 90, 20, { fill: pen.radial(["#fef3c7", "#f59e0b", "#92400e"]) }),
    [58, 92, 126, 160].map((x, index) =>
      pen.rect(x - 14, 96 + (index % 2) * 6, 30, 18, { fill: pen.metal("#facc15"), stroke: "#92400e", rx: 3 }),
    ),
    pen.emoji("gem-stone", 115, 84, 40),
  ],
  over: [pen.sparkle(64, 60, 12), pen.sparkle(170, 48, 10)],
});

/** Only ash and a curl of smoke. */
const empty = opened({
  within: [
    pen.ellipse(115, 118, 90, 20, { fill: pen.radial(["#57534e", "#1c1917"]) }),
    pen.emoji("dashing-away", 150, 82, 44),
  ],
});

const letters = ["9", "10", "J", "Q", "K", "A"];
const letterColors = ["#fdba74", "#fca5a5", "#fde047", "#e7e5e4", "#fb923c", "#facc15"];
const symbols = [
  ...letters.map((text, index) => art.letter(text, { color: letterColors[index] })),
  art.symbol("hammer", { plate: "tile", plateColor: "orange" }),
  art.symbol("fire", { plate: "glow", plateColor: "orange", ribbon: "SCATTER", ribbonColor: "gold" }),
  art.symbol("old-key", { plate: "burst", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
  art.symbol("volcano", { plate: "hexagon", plateColor: "red", ribbon: "WILD" }),
  art.symbol("crown", { plate: "medal", plateColor: "gold", ribbon: "JACKPOT", ribbonColor: "red" }),
  art.symbol("shield", { plate: "tile", plateColor: "red" }),
  art.symbol("crossed-swords", { plate: "tile", plateColor: "gold" }),
];

export default {
  title: "Emberdeep Forge",
  description: "Hammers, shields and blades glowing on the anvil. Three old keys open the ember vault's strongboxes.",
  category: "Slot",
  hero: "shield",
  cast: ["crossed-swords", "shield"],
  palette: { primary: "#1e293b", secondary: "#f59e0b", accent: "#fde68a", trim: "#b45309" },
  tune: { key: "D", scale: "minor", tempo: 100, timbre: "organ", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop("temple", { scenery: ["shield", "crossed-swords", "chains", "candle"], dim: 0.2 }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("temple", { dim: 0.2 }),
    title: art.title({ rim: "trim" }),
    frame: reelFrame({ cell: [250, 220], style: "metal" }),
    "win-box": art.winBox({ color: "orange" }),
    symbol: symbols,
    tier: {
      ...tierPictures({ rim: "trim" }, ["big", "huge", "mega", "jackpot"]),
      scatter: art.title({ text: "SCATTER WIN", stacked: true, rim: "trim" }),
    },
    strongbox: shut,
    "strongbox-open": full,
    "strongbox-empty": empty,
    "lines-icon": art.emoji("crossed-swords", { size: 48 }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 6 ? "pulse" : id === 7 || id === 10 ? "heartbeat" : "swing", {
        frames: id < 6 ? 16 : 20,
      }),
    ),
    "strongbox-open": art.sequence("strongbox-open", "land", { frames: 12 }),
    "strongbox-empty": art.sequence("strongbox-empty", "land", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose", "stop"),
    "bonus-music": art.music({ bars: 4, variation: 3, lively: true }),
  },
};
