import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const binGreen = "#2f7d4a";
const binDark = "#123d24";
const brass = "#e7b54a";
const cell = [214, 172];

/**
 * A rainy back alley at night: brick walls close in from both sides towards the lit street at its far end, with fire
 * escapes and a few lit windows, over wet tarmac that mirrors the light. Walls, ground and rain run past every edge.
 */
const backAlley = ({ main, second, accent }, random) => {
  const { tone, fade, mix } = pen;
  const brick = mix(main, "#9a3412", 0.55);
  const far = { x: 960, top: 860, bottom: 1230, left: 700, right: 1220 };
  const wall = (mirror) => {
    const x = (value) => (mirror ? 1920 - value : value);
    const edge = mirror ? far.right : far.left;
    const shape = pen.polygon(
      [
        [x(-20), -20],
        [edge, far.top - 160],
        [edge, far.bottom],
        [x(-20), 1940],
      ],
      { fill: pen.across(mirror ? [tone(brick, 0.24), tone(brick, 0.1)] : [tone(brick, 0.1), tone(brick, 0.24)]) },
    );
    // Courses of brick, each a line that runs towards the far end.
    const courses = Array.from({ length: 40 }, (_, index) => {
      const share = index / 39;
      const near = -20 + share * 1960;
      const farY = far.top - 160 + share * (far.bottom - far.top + 160);
      return `M${x(-20)} ${near}L${edge} ${farY}`;
    }).join("");
    const windowAt = (depth, height, lit) => {
      const left = x(-20 + depth * 620);
      const right = x(-20 + (depth + 0.1) * 620);
      const lift = (value, across) => value + (far.top - 160 - value) * across * 0.9;
      const share = Math.abs(left - x(-20)) / Math.abs(edge - x(-20));
      const shareRight = Math.abs(right - x(-20)) / Math.abs(edge - x(-20));
      return pen.polygon(
        [
          [left, lift(height, share)],
          [right, lift(height, shareRight)],
          [right, lift(height + 200, shareRight)],
          [left, lift(height + 200, share)],
        ],
        { fill: lit ? fade(accent, 0.7) : tone(main, 0.05) },
      );
    };
    const escape = Array.from({ length: 3 }, (_, index) => {
      const y = 380 + index * 240;
      return `M${x(120)} ${y}L${x(420)} ${y + 110}M${x(120)} ${y + 40}L${x(420)} ${y + 150}M${x(120)} ${y}V${y + 260}M${x(420)} ${y + 110}V${y + 370}M${x(140)} ${y + 240}L${x(400)} ${y + 20}`;
    }).join("");
    return [
      shape,
      pen.path(courses, pen.stroke(fade("#000000", 0.25), 3)),
      windowAt(0.55, 520, random() < 0.7),
      windowAt(0.8, 700, true),
      windowAt(0.3, 860, random() < 0.5),
      pen.path(escape, pen.stroke(fade(tone(main, 0.05), 0.8), 7)),
      pen.glow(x(300), 1000, 160, accent, 0.45, 120),
      pen.rect(x(300) - 18, 960, 36, 24, { rx: 8, fill: tone(accent, 0.85) }),
    ];
  };
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.linear([tone(main, 0.04), tone(main, 0.12), tone(second, 0.3)]) }),
    // The street at the far end: a row of shop fronts under a lamp.
    Array.from({ length: 5 }, (_, index) => {
      const x = far.left + index * 104;
      const top = far.top - random(60, 220);
      return [
        pen.rect(x, top, 104, 900, { fill: tone(main, 0.1 + (index % 2) * 0.04) }),
        pen.rect(x + 20, top + 40, 26, 34, { fill: fade(accent, random(0.2, 0.8)) }),
        pen.rect(x + 60, top + 110, 26, 34, { fill: fade(accent, random(0.2, 0.8)) }),
        pen.rect(x + 10, far.bottom - 110, 84, 90, { fill: fade(mix(accent, second, 0.5), 0.5) }),
      ];
    }),
    pen.glow(960, 1120, 420, mix(accent, second, 0.4), 0.8, 260),
    pen.path(`M${far.left + 70} ${far.bottom}V${far.top - 40}h60`, pen.stroke(tone(main, 0.04), 10)),
    pen.glow(far.left + 130, far.top - 30, 90, accent, 0.9),
    pen.polygon(
      [
        [far.left, far.bottom],
        [far.right, far.bottom],
        [2000, 1940],
        [-80, 1940],
      ],
      { fill: pen.linear([tone(main, 0.14), tone(main, 0.05)]) },
    ),
    Array.from({ length: 26 }, () =>
      pen.ellipse(random(300, 1620), random(1260, 1800), random(40, 160), random(4, 10), {
        fill: fade(mix(accent, second, random(0, 1)), random(0.15, 0.4)),
      }),
    ),
    wall(false),
    wall(true),
    pen.path(
      Array.from({ length: 260 }, () => {
        const [x, y] = [random(0, 1940), random(0, 1920)];
        const length = random(30, 70);
        return `M${x} ${y}l${-length * 0.22} ${length}`;
      }).join(""),
      pen.stroke(fade("#cbd5e1", 0.25), 2),
    ),
  ];
};

/** A wheelie bin, 240 wide: its body, the wheels, and a lid that is shut or thrown back over what shines inside. */
const bin = (open) =>
  art.svg([240, 240], () =>
    pen.join(
      pen.ellipse(120, 226, 96, 10, { fill: "#000", opacity: 0.35 }),
      open && pen.glow(120, 96, 110, "#fde68a", 0.95, 80),
      open && [70, 100, 130, 160].map((x, index) => pen.emoji("coin", x, 86 - (index % 2) * 16, 48)),
      open && pen.emoji("dollar-banknote", 120, 64, 64, { rotate: -12 }),
      pen.path("M40 96H200L186 212H54Z", { fill: pen.lit(binGreen), stroke: binDark, strokeWidth: 5 }),
      pen.path("M70 120V196M120 120V200M170 120V196", { ...pen.stroke(binDark, 4), opacity: 0.45 }),
      pen.rect(40, 92, 160, 14, { fill: pen.lit("#3f9d5e"), stroke: binDark, strokeWidth: 4, rx: 5 }),
      pen.circle(66, 214, 13, { fill: "#1f2937", stroke: "#0b0f14", strokeWidth: 3 }),
      pen.circle(174, 214, 13, { fill: "#1f2937", stroke: "#0b0f14", strokeWidth: 3 }),
      open
        ? pen.path("M36 92L58 18L204 30L200 58Z", { fill: pen.lit("#3f9d5e"), stroke: binDark, strokeWidth: 5 })
        : pen.path("M30 96Q30 62 120 60Q210 62 210 96Z", { fill: pen.lit("#3f9d5e"), stroke: binDark, strokeWidth: 5 }),
      !open && pen.rect(104, 52, 32, 12, { fill: binDark, rx: 6 }),
      !open && pen.emoji("litter-in-bin-sign", 120, 160, 50),
      open && [pen.sparkle(52, 52, 10), pen.sparkle(186, 70, 12)],
    ),
  );

/** The round door of the bank's vault: brass bolts around a wheel of spokes. */
const vaultDoor = art.svg([520, 520], () =>
  pen.join(
    pen.circle(260, 260, 250, { fill: pen.metal("#8a8f98"), stroke: "#2b2f36", strokeWidth: 10 }),
    pen.circle(260, 260, 200, { fill: pen.lit("#5b616b"), stroke: "#23272d", strokeWidth: 8 }),
    [...Array(12).keys()].map((index) => {
      const angle = (index / 12) * Math.PI * 2;
      return pen.circle(260 + Math.cos(angle) * 226, 260 + Math.sin(angle) * 226, 11, { fill: pen.metal(brass) });
    }),
    [0, 60, 120].map((degrees) =>
      pen.place({ x: 260, y: 260, rotate: degrees }, pen.rect(-150, -12, 300, 24, { fill: pen.metal(brass), rx: 12 })),
    ),
    pen.circle(260, 260, 52, { fill: pen.metal(brass), stroke: "#6b4e16", strokeWidth: 6 }),
    pen.emoji("money-bag", 260, 260, 56),
  ),
);

/** The vault thrown open: gold stacked behind the door's ring. */
const vaultOpen = art.svg([360, 300], () =>
  pen.join(
    pen.glow(180, 150, 170, "#fde68a", 0.9, 130),
    pen.circle(180, 150, 130, {
      fill: pen.radial(["#fff7d6", "#fbbf24", "#92400e"]),
      stroke: "#3f3f46",
      strokeWidth: 14,
    }),
    pen.emoji("money-bag", 140, 150, 110),
    pen.emoji("coin", 220, 176, 80),
    pen.emoji("dollar-banknote", 210, 104, 80, { rotate: 14 }),
    pen.sparkle(80, 70, 14),
    pen.sparkle(290, 90, 12),
  ),
);

/** The raccoon on the lookout from a bin's rim, or sat on its takings. */
const raccoon = (coins) =>
  art.svg([330, 330], () =>
    pen.join(
      pen.ellipse(165, 312, 130, 14, { fill: "#000", opacity: 0.4 }),
      coins
        ? [
            pen.glow(165, 250, 140, "#fbbf24", 0.6, 70),
            [70, 120, 170, 220, 260].map((x, index) => pen.emoji("coin", x, 282 - (index % 2) * 14, 66)),
            pen.emoji("money-bag", 250, 226, 96),
            pen.emoji("raccoon", 150, 160, 200),
          ]
        : [
            pen.emoji("wastebasket", 165, 240, 170),
            pen.emoji("raccoon", 165, 110, 170, { rotate: -8 }),
            pen.sparkle(270, 60, 10, "#fde68a"),
          ],
    ),
  );

/** A neon sign over the alley: trash in, cash out. */
const sign = art.svg([300, 300], () =>
  pen.join(
    pen.rect(18, 58, 264, 190, { fill: "#0b1a12", stroke: brass, strokeWidth: 6, rx: 22 }),
    pen.glow(150, 150, 150, "#4ade80", 0.35, 110),
    pen.text("TRASH", 150, 106, 46, { font: "display", fill: "#86efac" }),
    pen.emoji("wastebasket", 92, 166, 60),
    pen.path("M138 166H176M166 154L178 166L166 178", pen.stroke("#fde68a", 6)),
    pen.emoji("money-bag", 214, 166, 62),
    pen.text("CASH", 150, 220, 40, { font: "display", fill: "#fde68a" }),
    pen.path("M90 58V20M210 58V20", pen.stroke("#94a3b8", 5)),
  ),
);

const cast = [
  ["running-shoe", "brown"],
  ["fish", "teal"],
  ["cheese-wedge", "gold"],
  ["garlic", "grey"],
  ["egg", "orange"],
  ["boy", "blue"],
  ["coat", "purple"],
  ["old-man", "green"],
  ["woman", "pink"],
];
const specials = (plate) => [
  art.symbol("raccoon", { plate: "hexagon", plateColor: plate, ribbon: "WILD", ribbonColor: "green" }),
  art.symbol("rolled-up-newspaper", { plate: "burst", plateColor: "teal", ribbon: "SCATTER", ribbonColor: "red" }),
  art.symbol("old-key", { plate: "glow", plateColor: "gold", ribbon: "FREE", ribbonColor: "purple" }),
  art.symbol("wastebasket", { plate: "burst", plateColor: "green", ribbon: "BONUS", ribbonColor: "gold" }),
];
const symbols = [
  ...cast.map(([emoji, color]) => art.symbol(emoji, { plate: "tile", plateColor: color })),
  ...specials("orange"),
];
/** The same cast in the vault, on plates of gold. */
const vaultSymbols = [
  ...cast.map(([emoji]) => art.symbol(emoji, { plate: "medal", plateColor: "gold" })),
  ...specials("gold"),
];
/** Each symbol's win has as many frames as its frame rate on that set of reels, and so plays at 24 a second. */
const alleyRates = [25, 25, 25, 25, 25, 80, 80, 140, 30, 40, 35, 45, 10];
const vaultRates = [25, 25, 25, 25, 25, 20, 20, 30, 30, 95, 90, 45, 10];
const motions = (prefix, rates) =>
  symbols.map((_, id) =>
    art.sequence(`${prefix}/${id}`, id < 5 ? "pulse" : id < 9 ? "swing" : id === 12 ? "shake" : "heartbeat", {
      frames: rates[id],
    }),
  );

/**
 * The vault under the scrapyard: a round steel door stands open on its hinge at the far wall, its bolts drawn, and
 * the room between is walled with riveted steel plates and rows of deposit boxes, with gold bars stacked on the floor.
 */
const steelVault = ({ main, accent, trim }) => {
  const steel = trim;
  const plate = (x, y, width, height) => [
    pen.rect(x, y, width, height, { fill: pen.linear([pen.tone(steel, 0.42), pen.tone(steel, 0.26)]) }),
    pen.rect(x, y, width, height, pen.stroke(pen.tone(steel, 0.15), 6)),
    [
      [x + 20, y + 20],
      [x + width - 20, y + 20],
      [x + 20, y + height - 20],
      [x + width - 20, y + height - 20],
    ].map(([cx, cy]) => pen.circle(cx, cy, 7, { fill: pen.tone(steel, 0.6) })),
  ];
  const boxes = (x) =>
    art.times(30, (index) => {
      const bx = x + (index % 3) * 110;
      const by = 420 + Math.floor(index / 3) * 110;
      return [
        pen.rect(bx, by, 100, 100, {
          rx: 6,
          fill: pen.tone(steel, 0.34),
          stroke: pen.tone(steel, 0.18),
          strokeWidth: 4,
        }),
        pen.circle(bx + 50, by + 50, 10, { fill: brass }),
      ];
    });
  const bar = (x, y) =>
    pen.polygon(
      [
        [x, y],
        [x + 130, y],
        [x + 110, y - 40],
        [x + 20, y - 40],
      ],
      { fill: pen.linear(["#fff1b0", brass, "#8a5a12"]), stroke: "#6b3f08", strokeWidth: 3 },
    );
  const pile = (x, y) =>
    [
      [0, 0],
      [140, 0],
      [280, 0],
      [70, -42],
      [210, -42],
      [140, -84],
    ].map(([dx, dy]) => bar(x + dx, y + dy));
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.tone(main, 0.12) }),
    art.times(8, (column) => art.times(8, (row) => plate(column * 240, row * 240, 240, 240))),
    boxes(40),
    boxes(1550),
    // The open door: its round frame in the far wall, the bright room behind, and the door itself swung to the right.
    pen.glow(960, 900, 560, accent, 0.35),
    pen.circle(960, 900, 430, { fill: pen.tone(steel, 0.2), stroke: pen.tone(steel, 0.55), strokeWidth: 40 }),
    pen.circle(960, 900, 360, { fill: pen.radial([pen.fade(accent, 0.9), pen.tone(main, 0.3)]) }),
    pen.ellipse(1500, 900, 120, 440, { fill: pen.linear([pen.tone(steel, 0.55), pen.tone(steel, 0.3)]) }),
    pen.ellipse(1500, 900, 120, 440, pen.stroke(pen.tone(steel, 0.7), 14)),
    art.times(8, (index) => pen.rect(1540, 560 + index * 90, 70, 26, { rx: 13, fill: pen.metal(steel) })),
    pen.rect(1370, 880, 140, 40, { rx: 10, fill: pen.tone(steel, 0.2) }),
    // The floor: polished concrete, with the gold stacked in the two corners that the controls leave free, whole above
    // the window's lower edge.
    pen.rect(0, 1340, 1920, 580, { fill: pen.linear([pen.tone(steel, 0.3), pen.tone(main, 0.1)]) }),
    pen.place({ x: 20, y: 1380, scale: 0.6 }, pile(0, 0)),
    pen.place({ x: 1640, y: 1380, scale: 0.6 }, pile(0, 0)),
  ];
};

export default {
  title: "Rubbish Riches",
  description:
    "A raccoon works the bins of a rainy back alley: trash turns to cash, and a set of keys opens the bank's vault for free spins.",
  category: "Slot",
  hero: "raccoon",
  cast: ["wastebasket", "rolled-up-newspaper"],
  palette: { primary: "#143a26", secondary: "#f59e0b", accent: "#fde68a", trim: "#94a3b8" },
  tune: { key: "D", scale: "blues", tempo: 96, timbre: "piano", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      bin: 155,
      "bin-open": 155,
      raccoon: 300,
      "raccoon-coins": 300,
      sign: 280,
      "symbol/0": 187,
      "symbol/1": 187,
      "symbol/10": 213,
      "symbol/11": 213,
      "symbol/12": 213,
      "symbol/2": 187,
      "symbol/3": 187,
      "symbol/4": 187,
      "symbol/5": 187,
      "symbol/6": 187,
      "symbol/7": 187,
      "symbol/8": 187,
      "symbol/9": 213,
      "tier/cash": [520, 260],
      "tier/free-spins": [572, 286],
      "tier/vault": [560, 280],
      title: [640, 118],
      "title-bonus": [640, 118],
      "title-vault": [640, 118],
      "vault-open": [242, 202],
      "vault/0": 187,
      "vault/1": 187,
      "vault/10": 187,
      "vault/11": 187,
      "vault/12": 187,
      "vault/2": 187,
      "vault/3": 187,
      "vault/4": 187,
      "vault/5": 187,
      "vault/6": 187,
      "vault/7": 187,
      "vault/8": 187,
      "vault/9": 187,
    },
  },
  pictures: {
    backdrop: art.backdrop(backAlley, { dim: 0.2, onTile: true }),
    "backdrop-vault": art.backdrop(steelVault, { dim: 0.15 }),
    title: art.title(),
    "title-vault": art.title({ text: "THE VAULT", rim: "gold" }),
    "title-bonus": art.title({ text: "TRASH FOR CASH", rim: "green" }),
    frame: reelFrame({ rows: 4, cell, style: "metal" }),
    "frame-vault": reelFrame({ rows: 4, cell, style: "jewelled" }),
    "win-box": art.winBox({ color: "#fbbf24" }),
    symbol: symbols,
    vault: vaultSymbols,
    tier: {
      ...tierPictures(),
      scatter: art.title({ text: "SCATTER WIN", stacked: true }),
      vault: art.title({ text: "VAULT WIN", stacked: true, rim: "gold" }),
      cash: art.title({ text: "CASH IN", stacked: true, rim: "green" }),
    },
    bin: bin(false),
    "bin-open": bin(true),
    "vault-door": vaultDoor,
    "vault-open": vaultOpen,
    raccoon: raccoon(false),
    "raccoon-coins": raccoon(true),
    sign,
  },
  sequences: { win: motions("symbol", alleyRates), "vault-win": motions("vault", vaultRates) },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("big-win"),
    trash: art.sound("bounce"),
    vault: art.sound("whoosh", { duration: 1.6 }),
    "bonus-music": art.music({ bars: 4, variation: 2, lively: true }),
  },
};
