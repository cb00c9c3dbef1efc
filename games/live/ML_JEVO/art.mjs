import * as art from "#art";

const { pen } = art;

const LEVELS = ["casual", "novice", "expert", "high_roller"];
const CHIP_COLORS = {
  casual: ["#6b7fa3", "#d92638", "#2f7de1", "#1fa552", "#22242e", "#8b3fd9"],
  novice: ["#1fa552", "#2f7de1", "#e07b12", "#d92638", "#8b3fd9", "#22242e"],
  expert: ["#2f7de1", "#d6408f", "#12a5a5", "#e07b12", "#d92638", "#c9a227"],
  high_roller: ["#22242e", "#8b3fd9", "#c9a227", "#d92638", "#12a5a5", "#e8e8f0"],
};
const GOLD = "#f3c24b";
const BROWN = "#7a3f14";
const GREEN = "#17a04e";
const RED = "#c81e2c";

const centred = (size, ...parts) => {
  const [width, height] = Array.isArray(size) ? size : [size, size];
  return art.svg(size, pen.place({ x: width / 2, y: height / 2 }, ...parts));
};
const table = (keys, make) => Object.fromEntries(keys.map((key, index) => [key, make(key, index)]));
const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

// Pips of a die face on a three by three grid, in reading order.
const PIPS = { 1: [4], 2: [2, 6], 3: [2, 4, 6], 4: [0, 2, 6, 8], 5: [0, 2, 4, 6, 8], 6: [0, 2, 3, 5, 6, 8] };
const pipInk = (face) => (face === 1 || face === 4 ? "#d81f2a" : "#1d2033");
/** A flat die, centred at x, y. */
function printedDie(face, x, y, side) {
  const step = side * 0.27;
  return pen.place(
    { x, y },
    pen.rect(-side / 2, -side / 2, side, side, { rx: side * 0.2, fill: "#f4f1ea", ...{ stroke: "#00000055" } }),
    PIPS[face].map((spot) =>
      pen.circle(((spot % 3) - 1) * step, (Math.floor(spot / 3) - 1) * step, face === 1 ? side * 0.15 : side * 0.1, {
        fill: pipInk(face),
      }),
    ),
  );
}

// The betting areas: each is its own picture, so that the table lays them out in any orientation. The code writes
// the payout ratio under the printing.
const AREA = { simple: [250, 200], triple: [112, 200], sum: [108, 132], single: [250, 118] };
function areaPlate([width, height], fill, ...print) {
  return art.svg(
    [width, height],
    [
      pen.rect(3, 3, width - 6, height - 6, { rx: 16, ...pen.stroke(pen.metal(GOLD), 3), fill }),
      pen.rect(9, 9, width - 18, height - 18, { rx: 11, ...pen.stroke("#ffffff22", 2) }),
      print,
    ],
  );
}
const simpleArea = (words, range, fill) =>
  areaPlate(
    AREA.simple,
    pen.lit(fill),
    pen.lettering(words, AREA.simple[0] / 2, 72, 56, { color: GOLD, width: 210 }),
    range && pen.text(range, AREA.simple[0] / 2, 122, 26, { fill: "#fff3d0" }),
  );
const tripleArea = (face) =>
  areaPlate(
    AREA.triple,
    pen.lit("#14563a"),
    times(3, (index) => printedDie(face, AREA.triple[0] / 2, 31 + index * 41, 38)),
  );
const sumArea = (sum) =>
  areaPlate(
    AREA.sum,
    pen.lit(sum % 2 ? "#8e1b25" : "#1b4f8e"),
    pen.lettering(String(sum), AREA.sum[0] / 2, 32, 46, { color: "#fff4d6", width: 86 }),
  );
const singleArea = (face) => areaPlate(AREA.single, pen.lit("#14563a"), printedDie(face, AREA.single[0] / 2, 46, 56));

const areaGlow = (size) =>
  art.svg(size, [pen.rect(2, 2, size[0] - 4, size[1] - 4, { rx: 16, fill: "#ffe27a33", ...pen.stroke("#ffe27a", 6) })]);

// The shaker: a dome of smoked glass over a gold plate. Closed it is one picture; opening, the plate stays and the
// dome lifts away on the layer above the dice.
const BOX = 520;
const plate = () => [
  pen.ellipse(0, 150, 230, 58, { fill: "#00000055", filter: pen.blur(10) }),
  pen.ellipse(0, 130, 226, 60, { fill: pen.metal(GOLD) }),
  pen.ellipse(0, 118, 206, 48, { fill: pen.lit("#5a0f18") }),
  pen.ellipse(0, 112, 184, 38, { fill: pen.radial(["#a61b2a", "#4d0a12"]) }),
];
const dome = () => [
  pen.path("M-190 112C-196-60-104-168 0-168S196-60 190 112Z", {
    fill: pen.radial(["#ffffff40", "#c7e4ff22", "#9fc6ff55"], { cx: 0.38, cy: 0.3, r: 0.8 }),
    ...{ stroke: "#e9f4ff99", strokeWidth: 5 },
  }),
  pen.path("M-130-40C-120-110-70-140-20-148", pen.stroke("#ffffffaa", 10)),
  pen.ellipse(0, 112, 194, 22, pen.stroke(pen.metal(GOLD), 12)),
  pen.circle(0, -178, 26, { fill: pen.metal(GOLD), filter: pen.shadow(3, 3) }),
];
const closedDice = () =>
  [
    [-58, 82, 1],
    [40, 96, 5],
    [4, 52, 3],
  ].map(([x, y, face]) => printedDie(face, x, y, 54));
const box = {
  closed: centred(BOX, plate(), closedDice(), dome()),
  plate: centred(BOX, plate()),
  dome: centred(BOX, dome()),
};

// Frames of the open and close: 52 lifting (the last, 51, is the open box), then 28 lowering.
const OPENING = 52;
const CLOSING = 28;
const lift = (t) => ({ x: 0.3 * t, y: 0.3 * t, rotation: -24 * t, scale: 1 - 0.1 * t });
const openClose = {
  base: art.flipbook(
    times(OPENING + CLOSING, () => "box/plate"),
    { fps: 24 },
  ),
  top: art.sequence(
    "box/dome",
    (t) => {
      const frame = Math.round(t * (OPENING + CLOSING));
      const open = frame < OPENING ? Math.min(1, frame / 30) : 1 - (frame - OPENING + 1) / CLOSING;
      return lift(Math.max(0, open) ** 0.8);
    },
    { frames: OPENING + CLOSING },
  ),
};

// Digits of the bonus badges, in brown (announced) and green (won).
const bonusGlyph = (character, color) =>
  centred([48, 64], pen.lettering(character, 0, 2, 58, { color, outline: "#2a1306" }));
const bonusFace = (color) => ({
  digit: times(10, (digit) => bonusGlyph(String(digit), color)),
  x: bonusGlyph("×", color),
  dot: bonusGlyph(".", color),
});
const bonusPlate = (fill, rim) =>
  centred(
    [150, 190],
    pen.path("M-66-86H66Q74-86 74-78V52L0 92L-74 52V-78Q-74-86-66-86Z", {
      fill: pen.lit(fill),
      ...{ stroke: pen.metal(rim), strokeWidth: 6 },
      filter: pen.shadow(4, 4),
    }),
    pen.emoji("star", 0, -70, 34),
  );

const resultBadge = (words, fill, size = [150, 64]) =>
  centred(
    size,
    pen.rect(-size[0] / 2 + 3, -size[1] / 2 + 3, size[0] - 6, size[1] - 6, {
      rx: size[1] / 2 - 3,
      ...pen.stroke(pen.metal(GOLD), 3),
      fill: pen.lit(fill),
    }),
    pen.text(words, 0, 0, size[1] * 0.48, { width: size[0] - 18 }),
  );

const crown = centred(96, pen.emoji("crown", 0, 4, 88, { filter: pen.shadow(3, 3) }));
const medal = (fill, words) =>
  centred(
    64,
    pen.circle(0, 0, 29, { fill: pen.metal(fill), ...{ stroke: "#3b2408", strokeWidth: 2 } }),
    pen.text(words, 0, 0, 30, { fill: "#3b2408" }),
  );

const room = {
  title: "Ember Dice Parlour",
  description:
    "Three dice under a glass dome: back small, big, the sum or a face with the whole room, for bonus multipliers.",
  category: "Live",
  hero: "game-die",
  cast: ["candle", "flower-playing-cards"],
  palette: { primary: "#8e1b25", secondary: "#c2410c", accent: "#f3c24b", panel: "#1e0b0e" },
  tune: { key: "D", scale: "harmonic", tempo: 108, timbre: "marimba", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "area-lit/simple": [141, 113],
      "area-lit/single": [125, 59],
      "area-lit/sum": [61, 75],
      "area-lit/triple": [63, 113],
      "area/big": [141, 113],
      "area/even": [141, 113],
      "area/odd": [141, 113],
      "area/single/1": [120, 57],
      "area/single/2": [120, 57],
      "area/single/3": [125, 59],
      "area/single/4": [120, 57],
      "area/single/5": [120, 57],
      "area/single/6": [120, 57],
      "area/small": [142, 113],
      "area/sum/10": [61, 75],
      "area/sum/11": [61, 75],
      "area/sum/12": [61, 75],
      "area/sum/13": [61, 75],
      "area/sum/14": [61, 75],
      "area/sum/15": [61, 75],
      "area/sum/16": [61, 75],
      "area/sum/17": [61, 75],
      "area/sum/4": [61, 75],
      "area/sum/5": [61, 75],
      "area/sum/6": [61, 75],
      "area/sum/7": [61, 75],
      "area/sum/8": [61, 75],
      "area/sum/9": [62, 75],
      "area/triple/1": [63, 113],
      "area/triple/2": [63, 113],
      "area/triple/3": [63, 113],
      "area/triple/4": [63, 113],
      "area/triple/5": [63, 113],
      "area/triple/6": [63, 113],
      "avatar/0": 87,
      "avatar/1": 62,
      "avatar/2": 47,
      "avatar/5": 47,
      "bonus/brown/digit/2": [39, 52],
      "bonus/brown/digit/3": [36, 48],
      "bonus/brown/digit/4": [32, 42],
      "bonus/brown/digit/6": [32, 42],
      "bonus/brown/digit/8": [39, 52],
      "bonus/green/digit/0": [17, 23],
      "bonus/green/digit/1": [17, 23],
      "bonus/green/digit/2": [10, 14],
      "bonus/green/digit/4": [10, 14],
      "bonus/green/digit/6": [10, 14],
      "bonus/green/plate": [93, 118],
      "bonus/green/x": [17, 23],
      "box/closed": 305,
      "box/dome": 259,
      "box/plate": 259,
      "chip-ring": 96,
      "chip/casual/0": 85,
      "chip/casual/1": 35,
      "chip/casual/2": 35,
      "chip/casual/3": 35,
      "chip/other": 52,
      crown: 32,
      "dice/1": 45,
      "dice/2": 45,
      "dice/3": 45,
      "dice/4": 45,
      "dice/5": 90,
      "dice/6": 45,
      "home-bonus": 86,
      "icon/chevrons-left": 29,
      "icon/chevrons-right": 29,
      "icon/history": 36,
      "icon/info": 36,
      "icon/music": 34,
      "icon/volume-2": 34,
      "lobby/casual": [507, 113],
      "lobby/count": [96, 36],
      "lobby/count-hot": [96, 36],
      "lobby/expert": [507, 113],
      "lobby/high_roller": [507, 113],
      "lobby/hot": [85, 34],
      "lobby/novice": [507, 113],
      "position/richest/0": 22,
      "position/richest/1": 22,
      "position/richest/2": 22,
      "position/winners/0": 22,
      "position/winners/1": 22,
      "position/winners/2": 22,
      "result/big": [85, 36],
      "result/big-tag": 21,
      "result/even": [68, 29],
      "result/odd": [68, 29],
      "result/small": [85, 36],
      "result/small-tag": 21,
      richest: 23,
      "small-die/1": 22,
      "small-die/2": 22,
      "small-die/3": 22,
      "small-die/4": 22,
      "small-die/5": 22,
      "small-die/6": 22,
      title: [428, 79],
      winner: 23,
    },
  },
  pictures: {
    backdrop: art.backdrop("velvet", { dim: 0.25 }),
    title: art.title(),
    dice: art.dice({ size: 120 }),
    "small-die": art.dice({ size: 44 }),
    box,
    area: {
      small: simpleArea("SMALL", "4 - 10", "#1b4f8e"),
      big: simpleArea("BIG", "11 - 17", "#8e1b25"),
      odd: simpleArea("ODD", "", "#6a2380"),
      even: simpleArea("EVEN", "", "#6a2380"),
      triple: table([1, 2, 3, 4, 5, 6], (face) => tripleArea(face)),
      single: table([1, 2, 3, 4, 5, 6], (face) => singleArea(face)),
      sum: table(
        times(14, (index) => index + 4),
        (sum) => sumArea(sum),
      ),
    },
    "area-lit": {
      simple: areaGlow(AREA.simple),
      triple: areaGlow(AREA.triple),
      sum: areaGlow(AREA.sum),
      single: areaGlow(AREA.single),
    },
    chip: {
      ...table(LEVELS, (level) => CHIP_COLORS[level].map((color) => art.chip(color, { size: 132 }))),
      other: art.chip("#8a8796", { size: 100 }),
    },
    bonus: {
      brown: { plate: bonusPlate("#5b3413", "#c98b3a"), ...bonusFace("#f3c24b") },
      green: { plate: bonusPlate("#0f6b34", "#9ff0b4"), ...bonusFace("#b7ffcb") },
    },
    result: {
      small: resultBadge("SMALL", "#1b4f8e"),
      big: resultBadge("BIG", "#8e1b25"),
      odd: resultBadge("ODD", "#6a2380"),
      even: resultBadge("EVEN", "#2d6a2f"),
      "small-tag": resultBadge("S", "#1b4f8e", [40, 40]),
      "big-tag": resultBadge("B", "#8e1b25", [40, 40]),
    },
    crown,
    "home-bonus": centred(
      140,
      pen.circle(0, 0, 62, { fill: pen.radial(["#3fd67a", "#0f6b34"]), ...{ stroke: "#b7ffcb", strokeWidth: 5 } }),
      pen.lettering("×10", 0, 4, 56, { color: "#fff4c2", width: 104 }),
    ),
    position: {
      richest: [medal("#f3c24b", "1"), medal("#c9ced8", "2"), medal("#c77b3c", "3")],
      winners: [medal("#f3c24b", "1"), medal("#c9ced8", "2"), medal("#c77b3c", "3")],
    },
    richest: art.emoji("money-bag", { size: 44 }),
    winner: art.emoji("trophy", { size: 44 }),
    avatar: ["lion", "unicorn", "owl", "fox", "panda", "tiger-face", "frog", "koala"].map((emoji, index) =>
      art.avatar(emoji, { color: CHIP_COLORS.casual[index % 6], size: 96 }),
    ),
    badge: { richest: art.emoji("money-bag", { size: 44 }), winner: art.emoji("trophy", { size: 44 }) },
    icon: art.icons("history", "info", "chevrons-left", "chevrons-right", "music", "volume-2"),
  },
  sequences: {
    "box/shake": art.sequence(
      "box/closed",
      (t) => ({ x: 0.03 * Math.sin(t * 38), y: -0.02 * Math.abs(Math.sin(t * 19)), rotation: 6 * Math.sin(t * 31) }),
      { frames: 60 },
    ),
    "box/idle": art.sequence(
      "box/closed",
      (t) => ({ y: 0.012 * Math.sin(2 * Math.PI * t), scale: 1 + 0.01 * Math.sin(2 * Math.PI * t) }),
      {
        frames: 48,
      },
    ),
    "box/zoom": art.sequence("box/closed", (t) => ({ scale: 1 + 0.18 * t * t * (3 - 2 * t) }), { frames: 20 }),
    "box/open-base": openClose.base,
    "bonus/glow": art.sequence("fx/glow", "pulse"),
    "box/open-top": openClose.top,
  },
  sounds: {
    music: art.music(),
    click: art.sound("click"),
    popup: art.sound("open"),
    lobby: art.sound("select"),
    arrow: art.sound("deselect"),
    "chip-selection": art.sound("whoosh"),
    tick: art.sound("tick"),
    bet: art.sound("bet"),
    chip: art.sound("chip"),
    "round-start": art.jingle([0, 4, 7, 12]),
    shake: art.sound("roll"),
    "box-open": art.sound("reveal"),
    "box-close": art.sound("close"),
    "dice-show": art.sound("dice"),
    face: table([1, 2, 3, 4, 5, 6], (face) => art.jingle([face - 1, face + 1])),
    "bonus-spawn": art.sound("pop"),
    "bonus-hit": art.sound("win"),
  },
};

// The table's own pictures: the plates of the four levels on the home screen, their player counts and hot marks, the
// ring around the chosen chip, and a silenced music switch.
const LEVEL_PLATE = [900, 200];
const levelPlate = (fill) =>
  art.svg(LEVEL_PLATE, [
    pen.rect(4, 4, LEVEL_PLATE[0] - 8, LEVEL_PLATE[1] - 8, {
      rx: 36,
      ...pen.stroke(pen.metal(GOLD), 5),
      fill: pen.lit(fill),
    }),
    pen.rect(14, 14, LEVEL_PLATE[0] - 28, LEVEL_PLATE[1] - 28, { rx: 28, ...pen.stroke("#ffffff26", 2) }),
  ]);
const pill = (fill, ring) => art.svg([170, 64], [pen.rect(2, 2, 166, 60, { rx: 30, fill, ...pen.stroke(ring, 3) })]);
Object.assign(room.pictures, {
  lobby: {
    casual: levelPlate("#1f6b45"),
    novice: levelPlate("#1b4f8e"),
    expert: levelPlate("#6a2380"),
    high_roller: levelPlate("#8e1b25"),
    count: pill("#00000080", "#ffffff55"),
    "count-hot": pill(pen.lit(RED), GOLD),
    hot: art.svg(
      [150, 60],
      [
        pen.rect(2, 2, 146, 56, { rx: 28, fill: pen.lit("#e8561c"), ...pen.stroke(GOLD, 3) }),
        pen.text("HOT", 92, 41, 32, { font: "display", fill: "#fff6d8" }),
        pen.emoji("fire", 36, 30, 40),
      ],
    ),
  },
  "chip-ring": centred(170, pen.circle(0, 0, 78, { fill: "none", ...pen.stroke(pen.metal(GOLD), 8) })),
});
Object.assign(room.pictures.icon, art.icons("headphone-off"));

export default room;
