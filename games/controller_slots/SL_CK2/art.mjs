import * as art from "#art";
import { rowSlotSounds } from "../../../kit/row_slot/assets.mjs";
import { heading, rays, shimmer } from "../../../kit/slot_controller/assets.mjs";

const { pen } = art;

const copper = "#c8702e";
const brass = "#f2c14e";
const teal = "#1f8a8a";

/** A copper plate with rivets, for the fourth slot and the cards. */
const plate = (width, height, lit) =>
  art.svg([width, height], () =>
    pen.join(
      pen.rect(6, 6, width - 12, height - 12, {
        rx: 26,
        fill: pen.linear(lit ? ["#ffe7a6", brass, "#b36b1f"] : ["#e7a15f", copper, "#6e3412"]),
        stroke: lit ? "#fff6d6" : "#3d1a06",
        strokeWidth: 8,
      }),
      pen.rect(26, 26, width - 52, height - 52, { rx: 18, fill: lit ? "#3a1b08" : "#241106" }),
      [
        [22, 22],
        [width - 22, 22],
        [22, height - 22],
        [width - 22, height - 22],
      ].map(([x, y]) => pen.circle(x, y, 7, { fill: "#ffe1a8", stroke: "#5b2a0c", strokeWidth: 2 })),
    ),
  );

const multiplierFace = (value, color) =>
  art.svg([210, 290], () =>
    pen.join(
      pen.rect(0, 0, 210, 290, { rx: 18, fill: pen.linear(["#fff8e8", "#f3dcae"]) }),
      pen.lettering(`x${value}`, 105, 168, value >= 10 ? 104 : 128, { color, rim: "#3b1d08" }),
    ),
  );

const prize = (text, color, emoji) =>
  art.svg(210, () =>
    pen.join(
      pen.circle(105, 105, 98, { fill: pen.radial([pen.tone(color, 0.75), pen.tone(color, 0.35)]) }),
      emoji ? pen.emoji(emoji, 105, 84, 96) : "",
      pen.lettering(text, 105, emoji ? 170 : 128, emoji ? 40 : 72, { color: "#fff", rim: "#2b1204" }),
    ),
  );

/** A side panel that tells a rule in two lines around a picture. */
/** The card that both pages of a side panel stand on. */
const infoCard = art.svg([300, 460], () =>
  pen.rect(8, 8, 284, 444, { rx: 30, fill: pen.linear(["#2a1408", "#12202a"]), stroke: brass, strokeWidth: 6 }),
);

/** A page of a side panel: its emblem and words, over the card. */
const info = (emoji, top, bottom) =>
  art.svg([300, 460], () =>
    pen.join(
      pen.glow(150, 190, 120, teal, 0.5),
      pen.emoji(emoji, 150, 190, 150),
      pen.lettering(top, 150, 72, 44, { color: brass, rim: "#2b1204" }),
      pen.lettering(bottom, 150, 380, 40, { color: "#fff", rim: "#2b1204" }),
    ),
  );

const sheen = art.svg([250, 520], () =>
  pen.join(
    pen.rect(0, 0, 250, 520, { fill: pen.linear(["#ffffff00", "#ffffff55", "#ffffff00", "#ffffff44", "#ffffff00"]) }),
  ),
);

const grid = art.svg([860, 540], () =>
  pen.join(
    [-280, 0, 280].map((x) =>
      pen.rect(430 + x - 128, 12, 256, 516, { rx: 14, fill: "none", stroke: brass, strokeWidth: 5, opacity: 0.7 }),
    ),
  ),
);

const switchFace = (on) =>
  art.svg([170, 80], () =>
    pen.join(
      pen.rect(4, 4, 162, 72, { rx: 36, fill: on ? teal : "#4b4b4b", stroke: brass, strokeWidth: 4 }),
      pen.circle(on ? 128 : 42, 40, 28, { fill: "#fff8e8" }),
    ),
  );

/**
 * The copper quarter on a windy afternoon: green-domed roofs and chimney pots along the bottom, a clock tower and the
 * works' tall stacks against a teal sky, and long streaks of wind that carry the kites.
 */
const copperRooftops = ({ main, second, accent }, random) => {
  const verdigris = pen.mix(second, "#9fe0c8", 0.35);
  const roofs = (y, level, count) =>
    art.times(count, (index) => {
      const width = 1920 / count + random(20, 70);
      const x = index * (1920 / count) + random(-30, 30);
      const height = random(120, 220);
      const body = pen.tone(main, 0.16 + level);
      return [
        pen.rect(x, y - height, width, height + 600, { fill: body }),
        pen.polygon(
          [
            [x - 14, y - height],
            [x + width / 2, y - height - random(60, 110)],
            [x + width + 14, y - height],
          ],
          { fill: pen.linear([pen.tone(copper, 0.55 + level), pen.tone(copper, 0.3 + level)]) },
        ),
        index % 3 === 1 && pen.rect(x + width * 0.7, y - height - 130, 34, 110, { fill: pen.tone(main, 0.1 + level) }),
        art.times(2, (row) =>
          pen.rect(x + width * 0.22, y - height + 40 + row * 80, width * 0.18, 44, {
            fill: pen.fade(accent, 0.55 - level),
          }),
        ),
      ];
    });
  const dome = (x, y, radius) => [
    pen.rect(x - radius, y, radius * 2, 700, { fill: pen.tone(main, 0.22) }),
    pen.path(`M${x - radius} ${y}a${radius} ${radius} 0 0 1 ${radius * 2} 0Z`, {
      fill: pen.linear([pen.tone(verdigris, 0.75), pen.tone(verdigris, 0.4)]),
    }),
    pen.rect(x - 4, y - radius - 60, 8, 60, { fill: brass }),
  ];
  return [
    art.bandedWash(second, [
      [0, pen.tone(main, 0.18)],
      [0.25, 0.32],
      [0.5, pen.mix(pen.tone(second, 0.62), accent, 0.3)],
      [0.62, pen.tone(copper, 0.7)],
    ]),
    pen.glow(960, 880, 900, accent, 0.35, 260),
    // The wind: long curved streaks from the left.
    art.times(11, (index) => {
      const y = 480 + index * 70 + random(-20, 20);
      return pen.path(`M${random(-200, 400)} ${y}q600 ${random(-90, 40)} 1300 ${random(-60, 60)}`, {
        ...pen.stroke(pen.fade("#fff", random(0.12, 0.3)), random(3, 7)),
        strokeLinecap: "round",
      });
    }),
    // The works' stacks and the clock tower, far off.
    [380, 460, 1500].map((x) => pen.rect(x, 760, 46, 500, { fill: pen.tone(main, 0.3) })),
    [380, 460, 1500].map((x) => pen.glow(x + 23, 720, 60, "#fff", 0.2)),
    pen.rect(900, 700, 120, 560, { fill: pen.tone(main, 0.28) }),
    pen.polygon(
      [
        [890, 700],
        [960, 590],
        [1030, 700],
      ],
      { fill: pen.tone(verdigris, 0.5) },
    ),
    pen.circle(960, 780, 42, { fill: "#fff3d0", stroke: brass, strokeWidth: 8 }),
    pen.path("M960 780V752M960 780h20", pen.stroke("#3d1a06", 5)),
    roofs(1220, 0.08, 9),
    dome(660, 1230, 90),
    dome(1320, 1250, 70),
    roofs(1380, 0, 12),
  ];
};

const line = (height, color, opacity) =>
  art.svg([900, height], () =>
    pen.rect(0, 0, 900, height, { rx: height / 2, fill: pen.across([`${color}00`, color, `${color}00`]), opacity }),
  );

export default {
  title: "Copper Kite II",
  description:
    "Three reels on one line, a multiplier card that flips after every win, a lock that respins for free, and five offers with three jackpots.",
  category: "Slot",
  type: "NEW",
  hero: "kite",
  cast: ["gear", "balloon"],
  palette: { primary: "#8a3f14", secondary: "#1f8a8a" },
  tune: { key: "G", scale: "mixolydian", tempo: 112, timbre: "bell", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "prize/0": 180,
      "prize/1": 180,
      "prize/2": 180,
      "prize/3": 180,
      "prize/4": 180,
      "prize/5": 180,
      "prize/6": 180,
      "prize/7": 180,
    },
  },
  pictures: {
    backdrop: art.backdrop(copperRooftops, { scenery: ["kite", "balloon"], dim: 0.15, onTile: true }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(copperRooftops, { bare: true, dim: 0.15 }),
    frame: art.frame({ style: "metal", size: [1260, 640], fill: null }),
    grid,
    intro: art.title({ text: "COPPER KITE II", stacked: true, size: [1260, 640] }),
    symbol: [
      art.blank(),
      art.symbol("kite", { plate: "glow", plateColor: "orange" }),
      art.symbol("gear"),
      art.symbol("bell"),
      art.symbol("balloon"),
      art.symbol("anchor"),
      art.symbol("kite", { plate: "medal", plateColor: "gold", ribbon: "OFFER" }),
      art.symbol("locked", { plate: "glow", plateColor: "teal" }),
      art.symbol("gem-stone", { plate: "burst", plateColor: "cyan" }),
      art.symbol("key"),
      art.symbol("compass"),
      art.symbol("crown"),
      art.blank(),
    ],
    payline: line(24, "#ffd27a", 1),
    "payline-glow": line(90, "#ffb347", 0.6),
    "full-slot": art.svg([1020, 640], () =>
      pen.rect(10, 10, 1000, 620, { rx: 40, fill: "none", stroke: "#ffe15a", strokeWidth: 20 }),
    ),
    "reel-sheen": sheen,
    "reel-border": art.svg([290, 560], () =>
      pen.rect(8, 8, 274, 544, { rx: 24, fill: "none", stroke: "#ffe15a", strokeWidth: 12 }),
    ),
    "forth-slot": plate(250, 520, false),
    "forth-slot-lit": plate(250, 520, true),
    flip: Object.fromEntries(
      [
        [1, "#6b7280"],
        [2, teal],
        [3, "#2563eb"],
        [5, "#9333ea"],
        [10, "#dc2626"],
      ].map(([value, color]) => [value, multiplierFace(value, color)]),
    ),
    prize: [
      prize("x2", teal),
      prize("x3", "#2563eb"),
      prize("x5", "#9333ea"),
      prize("MAJOR", "#dc2626", "crown"),
      prize("MINI", "#16a34a", "gem-stone"),
      prize("MINOR", "#ea580c", "bell"),
      prize("EXTRA", "#0ea5e9", "kite"),
      prize("—", "#3f3f46"),
    ],
    bonus: {
      card: plate(210, 270, false),
      highlight: art.svg([238, 302], () =>
        pen.rect(6, 6, 226, 290, { rx: 30, fill: "none", stroke: "#ffe15a", strokeWidth: 12 }),
      ),
      flash: art.svg([210, 270], () => pen.rect(0, 0, 210, 270, { rx: 24, fill: "#fffbe0", opacity: 0.7 })),
    },
    locked: art.symbol("locked", { plate: "glow", plateColor: "gold" }),
    info: {
      card: infoCard,
      "left-1": info("kite", "3 KITES", "PAY 50x"),
      "left-2": info("locked", "LOCK", "FREE RESPIN"),
      "right-1": info("gear", "CARD", "UP TO x10"),
      "right-2": info("crown", "5 OFFERS", "3 JACKPOTS"),
    },
    heading: {
      win: heading("WIN", "gold"),
      "big-win": heading("BIG WIN", "orange"),
      "super-win": heading("SUPER WIN", "pink"),
      "bonus-win": heading("BONUS WIN", "cyan"),
      "mini-jackpot": heading("MINI JACKPOT", "green"),
      "red-spin": heading("RESPIN", "red"),
    },
    jackpot: heading("JACKPOT", "gold"),
    switch: { on: switchFace(true), off: switchFace(false) },
    digits: art.digits({ height: 160 }),
  },
  sequences: {
    // The lit turbo button's bolt, while turbo is on.
    turbo: art.sequence("icon/zap", "pulse", { frames: 12 }),
    rays,
    payline: shimmer("payline"),
    "payline-glow": shimmer("payline-glow", 24),
    "full-slot": art.sequence("full-slot", "blink", { frames: 12 }),
    "reel-border": shimmer("reel-border"),
    intro: art.sequence("intro", "pulse", { frames: 30 }),
    locked: art.sequence("locked", "land", { frames: 18 }),
  },
  rigs: {
    jackpot: art.actor("jackpot", {
      size: [800, 400],
      animations: {
        major_jackpot_anim: ["celebrate", 2],
        mega_jackpot_anim2: ["spin", 1],
        minor_jackpot_anim: ["pulse", 1],
      },
    }),
  },
  sounds: rowSlotSounds({
    bonus: "bonus",
    locked: "chip",
    start: "fanfare",
    yellow: "tension",
    card: "card",
    cards: "shuffle",
    bonusStart: "reveal",
    tryagain: "pop",
    yellowbonus: "coin",
  }),
};
