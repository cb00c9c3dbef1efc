import * as art from "#art";
import { rowSlotSounds } from "../../../kit/row_slot/assets.mjs";
import { heading, rays, shimmer } from "../../../kit/slot_controller/assets.mjs";

const { pen } = art;

const jade = "#0f766e";
const crimson = "#b91c1c";
const gold = "#facc15";

/**
 * The night market: a lane of stalls under striped awnings, their counters lit and steam rising from the cooks' pots,
 * with cloth banners hung on lines across the lane. Stalls, banners and lane run past both edges.
 */
const nightMarket = ({ main, second, accent }, random) => {
  const { tone, fade, mix } = pen;
  const counter = 1330;
  const stall = (x, width, index) => {
    const top = counter - 300;
    const stripes = 6;
    const colors = index % 2 ? [tone(second, 0.45), "#fef3c7"] : [tone(main, 0.4), "#ecfdf5"];
    return pen.join(
      pen.rect(x, top, width, 900, { fill: tone(main, 0.1) }),
      pen.rect(x + 16, top + 70, width - 32, counter - top - 70, { fill: fade(mix(accent, second, 0.3), 0.45) }),
      Array.from({ length: stripes }, (_, stripe) =>
        pen.path(
          `M${x - 14 + (stripe * (width + 28)) / stripes} ${top}h${(width + 28) / stripes}l6 70a${(width + 28) / stripes / 2} 22 0 0 1 ${-(width + 28) / stripes} 0Z`,
          { fill: colors[stripe % 2] },
        ),
      ),
      pen.rect(x - 10, counter, width + 20, 40, { fill: tone(main, 0.2) }),
      index % 3 === 1 &&
        [0, 1, 2].map((puff) =>
          pen.glow(x + width / 2 + random(-30, 30), top - 60 - puff * 90, 60 + puff * 20, "#ffffff", 0.18),
        ),
    );
  };
  const banners = (y) =>
    pen.join(
      pen.path(`M-20 ${y}Q960 ${y + 80} 1940 ${y}`, pen.stroke(tone(main, 0.06), 4)),
      Array.from({ length: 11 }, (_, index) => {
        const x = 80 + index * 176;
        const at = y + 80 * (1 - ((x - 960) / 980) ** 2) * 0.5;
        const color = index % 2 ? tone(second, 0.42) : tone(main, 0.36);
        return pen.join(
          pen.path(`M${x - 28} ${at}h56v150l-28-22l-28 22Z`, { fill: color }),
          pen.path(`M${x - 28} ${at}h56v150l-28-22l-28 22Z`, pen.stroke(fade(accent, 0.8), 3)),
          pen.rect(x - 10, at + 30, 20, 20, { fill: fade(accent, 0.7) }),
          pen.rect(x - 10, at + 70, 20, 20, { fill: fade(accent, 0.7) }),
        );
      }),
    );
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.linear([tone(main, 0.06), tone(main, 0.16), tone(second, 0.32)]) }),
    Array.from({ length: 14 }, (_, index) =>
      pen.rect(index * 150 - 20, random(820, 960), 130, 700, { fill: tone(main, 0.09) }),
    ),
    pen.glow(960, counter - 100, 1200, tone(accent, 0.6), 0.35, 260),
    Array.from({ length: 9 }, (_, index) => stall(index * 230 - 60 + random(-10, 10), 200, index)),
    pen.rect(0, counter + 40, 1920, 600, { fill: pen.linear([tone(main, 0.16), tone(main, 0.05)]) }),
    banners(560),
  ];
};

// The bowl and the dumpling stand small in the wide view, below the offer cards at the left and right of the reels and
// clear of the bar and the spin button.
export const stallPlaces = art.sceneryPlaces.map((place, index) => {
  const spots = [
    { x: 125, y: 1175, size: 150 },
    { x: 1815, y: 1150, size: 150 },
  ];
  return index < 2 ? { ...place, spots: [spots[index], ...place.spots.slice(1)] } : place;
});

/** A lacquered card with a jade inlay and a gold tassel, for the offers. */
const card = art.svg([210, 270], () =>
  pen.join(
    pen.rect(4, 4, 202, 262, {
      rx: 20,
      fill: pen.linear(["#dc2626", crimson, "#5f0f0f"]),
      stroke: gold,
      strokeWidth: 6,
    }),
    pen.rect(22, 60, 166, 150, {
      rx: 75,
      fill: pen.radial(["#34d399", jade, "#064e3b"]),
      stroke: "#fde68a",
      strokeWidth: 4,
    }),
    pen.emoji("red-paper-lantern", 105, 135, 92),
    pen.rect(30, 222, 150, 34, { rx: 17, fill: "#1c0a05dd" }),
  ),
);

/** A side panel: a scroll that tells a rule in two lines around a picture, its rods at the picture's edges. */
const info = (emoji, top, bottom) =>
  art.svg([260, 460], () =>
    pen.join(
      pen.rect(0, 0, 260, 24, { rx: 12, fill: "#7c2d12" }),
      pen.rect(0, 436, 260, 24, { rx: 12, fill: "#7c2d12" }),
      pen.rect(14, 20, 232, 420, {
        fill: pen.linear(["#fef3c7", "#fde68a", "#f5d08a"]),
        stroke: crimson,
        strokeWidth: 5,
      }),
      pen.glow(130, 210, 110, jade, 0.35),
      pen.emoji(emoji, 130, 210, 140),
      pen.lettering(top, 130, 84, 40, { color: crimson, rim: "#fff7e0" }),
      pen.lettering(bottom, 130, 372, 34, { color: jade, rim: "#fff7e0" }),
    ),
  );

const sheen = art.svg([250, 520], () =>
  pen.rect(0, 0, 250, 520, { fill: pen.linear(["#ffffff00", "#d1fae555", "#ffffff00", "#d1fae544", "#ffffff00"]) }),
);

const switchFace = (on) =>
  art.svg([170, 80], () =>
    pen.join(
      pen.rect(4, 4, 162, 72, { rx: 36, fill: on ? jade : "#3f3f46", stroke: gold, strokeWidth: 4 }),
      pen.circle(on ? 128 : 42, 40, 28, { fill: on ? "#fde68a" : "#d4d4d8" }),
    ),
  );

const line = (height, color, opacity) =>
  art.svg([900, height], () =>
    pen.rect(0, 0, 900, height, { rx: height / 2, fill: pen.across([`${color}00`, color, `${color}00`]), opacity }),
  );

export default {
  title: "Crimson Market",
  description:
    "Three reels under the night-market lanterns: a jade lock that respins for free, and five offers whose cards show their prizes.",
  category: "Slot",
  type: "NEW",
  hero: "shopping-bags",
  cast: ["steaming-bowl", "teapot"],
  palette: { primary: jade, secondary: crimson, accent: gold },
  tune: { key: "D", scale: "pentatonic", tempo: 96, timbre: "pluck", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "symbol/7": 246,
      "symbol/9": 246,
    },
  },
  pictures: {
    backdrop: art.backdrop(nightMarket, {
      scenery: ["steaming-bowl", "dumpling"],
      places: stallPlaces,
      dim: 0.2,
      onTile: true,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(nightMarket, { dim: 0.2 }),
    frame: art.frame({ style: "wood", color: crimson, size: [1000, 640], fill: null }),
    intro: art.title({ text: "CRIMSON MARKET", stacked: true, color: gold, size: [1000, 640] }),
    symbol: [
      art.blank(),
      art.symbol("red-paper-lantern", { plate: "glow", plateColor: "red" }),
      art.symbol("dragon", { plate: "glow", plateColor: "green" }),
      art.symbol("lotus"),
      art.symbol("folding-hand-fan"),
      art.symbol("moon-cake"),
      art.symbol("mahjong-red-dragon", { plate: "medal", plateColor: "gold", ribbon: "OFFER" }),
      art.symbol("locked", { plate: "glow", plateColor: "teal" }),
      art.symbol("coin", { plate: "burst", plateColor: "gold" }),
      art.symbol("teapot"),
      art.symbol("drum"),
      art.symbol("firecracker"),
      art.blank(),
    ],
    payline: line(20, "#fde68a", 1),
    "payline-glow": line(80, "#f87171", 0.6),
    "full-slot": art.svg([940, 640], () =>
      pen.rect(10, 10, 920, 620, { rx: 30, fill: "none", stroke: gold, strokeWidth: 16 }),
    ),
    "reel-sheen": sheen,
    "reel-border": art.svg([290, 560], () =>
      pen.rect(8, 8, 274, 544, { rx: 40, fill: "none", stroke: "#34d399", strokeWidth: 12 }),
    ),
    bonus: {
      card,
      highlight: art.svg([238, 302], () =>
        pen.rect(6, 6, 226, 290, { rx: 28, fill: "#fde68a33", stroke: "#34d399", strokeWidth: 12 }),
      ),
      flash: art.svg([210, 270], () => pen.rect(0, 0, 210, 270, { rx: 20, fill: "#ecfdf5", opacity: 0.7 })),
    },
    locked: art.symbol("locked", { plate: "medal", plateColor: "green" }),
    info: {
      "left-1": info("red-paper-lantern", "3 LANTERNS", "PAY 40x"),
      "left-2": info("locked", "JADE LOCK", "FREE RESPIN"),
      "right-1": info("mahjong-red-dragon", "3 DRAGONS", "5 OFFERS"),
      "right-2": info("coin", "CARDS", "3 JACKPOTS"),
    },
    heading: {
      win: heading("WIN", "gold"),
      "big-win": heading("BIG WIN", "red"),
      "super-win": heading("SUPER WIN", "teal"),
      "bonus-win": heading("OFFER WIN", "green"),
      "mini-jackpot": heading("MINI JACKPOT", "pink"),
      "red-spin": heading("RESPIN", "red"),
    },
    switch: { on: switchFace(true), off: switchFace(false) },
    digits: art.digits({ height: 160, color: gold }),
  },
  sequences: {
    // The lit turbo button's bolt, while turbo is on.
    turbo: art.sequence("icon/zap", "pulse", { frames: 12 }),
    rays,
    payline: shimmer("payline"),
    "payline-glow": shimmer("payline-glow", 24),
    "full-slot": art.sequence("full-slot", "blink", { frames: 12 }),
    "reel-border": shimmer("reel-border"),
    intro: art.sequence("intro", "float", { frames: 30 }),
    locked: art.sequence("locked", "land", { frames: 18 }),
    // By the symbol each belongs to: the first lists the fifth symbol.
    "symbol-1": art.sequence("symbol/5", "bounce", { frames: 12 }),
    "symbol-2": art.sequence("symbol/1", "swing", { frames: 12 }),
    "symbol-3": art.sequence("symbol/2", "jelly", { frames: 12 }),
    "symbol-4": art.sequence("symbol/3", "pulse", { frames: 12 }),
    "symbol-5": art.sequence("symbol/4", "shake", { frames: 12 }),
  },
  sounds: rowSlotSounds({
    bonus: "bonus",
    locked: "chip",
    start: "fanfare",
  }),
};
