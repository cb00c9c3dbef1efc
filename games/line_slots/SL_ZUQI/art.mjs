import * as art from "#art";
import { orb, stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * Jade peaks under a coiled moon: tall stone pillars rise from a sea of cloud that runs past both edges, and a great
 * moon at the left has a jade serpent's coil wound across it. Bare, the moon stands small where `high` puts
 * it, without the coil, clear of the readouts along the top.
 */
/** The square of the wide view's moon and the serpent's coil across it, the coil's stroke included. */
export const coiledMoon = { x: 216, y: 800, size: 360 };

const mooncoil = ({ main, second, accent, bare, high: spot }, random) => {
  const { tone, fade } = pen;
  // A pillar of stone with a ragged top and a tuft of pines on it.
  const pillar = (x, width, height, level) => {
    const top = 1500 - height;
    const crown = Array.from({ length: 5 }, (_, index) => [
      x - width / 2 + (index * width) / 4,
      top + random(-20, 30) + (index === 0 || index === 4 ? width * 0.3 : 0),
    ]);
    return pen.join(
      pen.polygon([[x - width / 2 - 14, 1520], ...crown, [x + width / 2 + 14, 1520]], {
        fill: pen.across([tone(main, level + 0.1), tone(main, level), tone(main, level * 0.55)]),
      }),
      pen.path(
        crown
          .slice(1, 4)
          .map(([at, y]) => `M${at - 26} ${y + 6}L${at} ${y - 50}L${at + 26} ${y + 6}Z`)
          .join(""),
        { fill: tone(main, level * 0.5) },
      ),
    );
  };
  const scroll = (x, y, size) =>
    pen.place(
      { x, y, scale: size / 100 },
      pen.path("M-100 0Q-100-50-50-50Q0-50 0 0Q0 25-25 25Q-45 25-45 5", pen.stroke(fade(accent, 0.45), 7)),
      pen.path("M0 0Q0-40 40-40Q80-40 80 0H130", pen.stroke(fade(accent, 0.45), 7)),
    );
  // The square's middle lies halfway between the coil's ends, 54 left of the moon's.
  const moon = { x: coiledMoon.x + 54, y: coiledMoon.y, radius: 125 };
  // Wound across the moon, within the side of the wide view that the readouts and the spin button leave free, and
  // ending before the line buttons of a 16:9 window.
  const wound = `M${moon.x - 210} ${moon.y + 110}C${moon.x - 110} ${moon.y - 150} ${moon.x + 20} ${moon.y + 160} ${moon.x + 100} ${moon.y - 20}`;
  const coil = pen.join(
    pen.path(wound, { ...pen.stroke(tone(main, 0.3), 46), strokeLinecap: "round" }),
    pen.path(wound, { ...pen.stroke(tone(main, 0.5), 30), strokeLinecap: "round" }),
    pen.path(wound, { ...pen.stroke(fade(accent, 0.85), 8), strokeDasharray: "14 20" }),
  );
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.linear([tone(main, 0.08), tone(main, 0.2), tone(second, 0.42)]) }),
    stars(random, 120, 1100),
    bare
      ? orb(spot?.x ?? 1420, spot?.y ?? 490, spot?.radius ?? 55, tone(second, 0.85))
      : [orb(moon.x, moon.y, moon.radius, tone(second, 0.85)), coil],
    [0.24, 0.16].map((level, row) =>
      Array.from({ length: 11 - row * 3 }, (_, index) =>
        pillar(
          index * (1920 / (10 - row * 3)) + random(-60, 60),
          random(110, 170),
          random(300, 560) - row * 120,
          level,
        ),
      ),
    ),
    Array.from({ length: 3 }, (_, row) =>
      Array.from({ length: 14 }, (_, index) =>
        pen.ellipse(index * 150 + random(-40, 40) + row * 60, 1380 + row * 60, random(120, 200), 50, {
          fill: fade(pen.mix(tone(main, 0.7 - row * 0.12), "#ffffff", 0.5), 0.5),
        }),
      ),
    ),
    pen.rect(0, 1500, 1920, 420, {
      fill: pen.linear([fade(pen.mix(tone(main, 0.5), "#ffffff", 0.4), 0.7), tone(main, 0.12)]),
    }),
    [
      [1600, 760, 80],
      [1500, 1000, 60],
    ].map(([x, y, size]) => scroll(x, y, size)),
  ];
};

/** The cells of the three columns: an edge row, the three rows that pay, an edge row. */
export const cell = [290, 146];

/** A jade wild: the gem on a burst plate, its multiplier on the ribbon. */
const wild = (times, plateColor) =>
  art.symbol("gem-stone", { plate: "burst", plateColor, ribbon: `WILD x${times}`, ribbonColor: "red" });

const symbols = [
  art.blank(),
  art.bar(1, { color: "blue" }),
  art.bar(2, { color: "purple" }),
  art.bar(3, { color: "red" }),
  art.symbol("bell"),
  art.seven("red"),
  wild(2, "green"),
  wild(3, "cyan"),
  wild(5, "purple"),
  wild(10, "gold"),
  art.symbol("dragon-face", { plate: "glow", plateColor: "red", ribbon: "SCATTER", ribbonColor: "green" }),
];

/** Coins tumbling over the run's total, in a band above and around it. */
const coinRain = art.svg([1400, 900], () =>
  [
    [120, 120, 120, 10],
    [330, 60, 90, -20],
    [560, 170, 110, 30],
    [840, 80, 100, -10],
    [1060, 150, 130, 15],
    [1280, 90, 90, -30],
    [200, 420, 80, 40],
    [1230, 440, 100, -25],
    [90, 700, 110, 5],
    [1320, 760, 90, 20],
  ].map(([x, y, size, rotate]) => art.pen.emoji("coin", x, y, size, { rotate })),
);

const WILDS = [6, 7, 8, 9];
const SCATTER = 10;

export default {
  title: "Mooncoil Bars",
  description:
    "Three columns of bars, bells and sevens: jade wilds multiply a line by 2, 3, 5 or 10, and three dragon scatters turn the middle column into a reel of wilds for free spins.",
  category: "Slot",
  hero: "moon-cake",
  cast: ["rabbit", "moon-viewing-ceremony"],
  palette: { primary: "#0c5a31", secondary: "#f4cf5d", accent: "#ffd54a", trim: "#e0a22a" },
  tune: { key: "D", scale: "pentatonic", tempo: 108, timbre: "pluck", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "symbol/1": 218,
      "symbol/2": 218,
      "symbol/3": 218,
      "symbol/4": 218,
      "symbol/5": 218,
      "symbol/6": 218,
      "symbol/7": 218,
      "symbol/8": 218,
      "symbol/9": 218,
    },
  },
  pictures: {
    backdrop: art.backdrop(mooncoil, { onTile: true }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(mooncoil, { bare: true, high: art.highOverReadouts }),
    title: art.title(),
    frame: reelFrame({ rows: 5, reels: 3, cell, style: "jewelled" }),
    "frame-free": reelFrame({ rows: 5, reels: 3, cell, style: "lights", fill: null }),
    "win-box": art.winBox({ color: "#ffd54a" }),
    symbol: symbols,
    "big-win": art.title({ text: "BIG WIN", stacked: true }),
    tier: {
      big: art.title({ text: "BIG WIN", stacked: true }),
      mega: art.title({ text: "MEGA WIN", stacked: true }),
      super: art.title({ text: "SUPER WIN", stacked: true }),
    },
    "title-free": art.title({ text: "FREE", size: [440, 180] }),
    "title-spins": art.title({ text: "SPINS", size: [440, 180] }),
    "title-free-spins": art.title({ text: "FREE SPINS", size: [300, 84] }),
    "coin-rain": coinRain,
    coin: art.emoji("coin", { size: 72 }),
  },
  sequences: {
    // Bars, bells and sevens play at 12, the wilds and the scatter at 30: each in its own pose.
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, WILDS.includes(id) ? "flash" : id === SCATTER ? "heartbeat" : "pulse", {
        frames: 24,
      }),
    ),
    "scatter-trigger": art.sequence(`symbol/${SCATTER}`, "shake", { frames: 24 }),
    "big-win-shine": art.sequence("big-win", "pulse", { frames: 30, fps: 30 }),
    "coin-rain": art.sequence("coin-rain", "bounce", { frames: 24 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("scatter", "bonus", "coins", "big-win"),
  },
};
