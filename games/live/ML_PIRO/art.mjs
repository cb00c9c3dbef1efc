import * as art from "#art";
import { CARDS, RANKS, suitOption, SUITS } from "./cards.mjs";

const { pen } = art;
const OUTER = "Q J K Q J K Q J K Q J K".split(" ");
const INNER = "diamonds spades hearts clubs spades hearts diamonds clubs spades diamonds hearts clubs".split(" ");
const RANK_COLORS = { K: "#b81d3a", Q: "#7a2fc9", J: "#1c62c9" };
const COURT = { K: "prince", Q: "princess", J: "guard" };
const CHIP_COLORS = ["#2f7de1", "#1fa552", "#d92638", "#8b3fd9", "#e07b12", "#12a5a5", "#d6408f"];
const STEM = "M0 8Q-2 36-16 46H16Q2 36 0 8Z";
const lobe = (x, y) => `M${x - 22} ${y}a22 22 0 1 0 44 0a22 22 0 1 0-44 0Z`;
const PIPS = {
  spades: `M0-47C-14-26-44-12-44 12C-44 34-14 38 0 16C14 38 44 34 44 12C44-12 14-26 0-47Z${STEM}`,
  hearts: "M0 44C-14 24-45 6-45-18C-45-46-8-50 0-22C8-50 45-46 45-18C45 6 14 24 0 44Z",
  clubs: `${lobe(0, -24)}${lobe(-23, 11)}${lobe(23, 11)}M0-10L-12 12H12Z${STEM}`,
  diamonds: "M0-48Q16-20 38 0Q16 20 0 48Q-16 20-38 0Q-16-20 0-48Z",
};
const GOLD = pen.metal("#f2b632");

const table = (keys, make) => Object.fromEntries(keys.map((key, index) => [key, make(key, index)]));
const ink = (suit) => (/hearts|diamonds/.test(suit) ? "#d61f35" : "#1b1826");
const pip = (suit, x, y, size, fill) => pen.place({ x, y, scale: size / 100 }, pen.path(PIPS[suit], { fill }));
const letter = (rank, x, y, size, fill = "#fff") => pen.text(rank, x, y, size, { font: "display", fill });
const centred = (size, ...parts) => art.svg(size, pen.place({ x: size / 2, y: size / 2 }, ...parts));

/** The segment under the pointer, between two radii. */
function segment(inner, outer, style) {
  const [sin, cos] = [Math.sin(Math.PI / 12), Math.cos(Math.PI / 12)];
  const at = (radius, side) => `${side * radius * sin} ${-radius * cos}`;
  const outline = `M${at(inner, -1)}L${at(outer, -1)}A${outer} ${outer} 0 0 1 ${at(outer, 1)}L${at(inner, 1)}`;
  return pen.path(`${outline}A${inner} ${inner} 0 0 0 ${at(inner, -1)}Z`, { ...pen.stroke("#f5cf6b", 3), ...style });
}

// The rank wheel turns clockwise and the suit wheel against it, so their segments are counted in opposite ways.
const wheel = {
  outer: centred(
    560,
    OUTER.map((rank, index) =>
      pen.place(
        { rotate: -30 * index },
        segment(180, 278, { fill: pen.lit(RANK_COLORS[rank]) }),
        letter(rank, 0, -228, 70),
      ),
    ),
  ),
  inner: centred(
    370,
    INNER.map((suit, index) =>
      pen.place(
        { rotate: 30 * index },
        segment(88, 183, { fill: index % 2 ? "#fffaf0" : "#f0e2c4" }),
        pip(suit, 0, -142, 52, ink(suit)),
      ),
    ),
  ),
  rim: centred(
    620,
    pen.circle(0, 0, 292, pen.stroke(GOLD, 32)),
    pen.circle(0, 0, 184, pen.stroke(GOLD, 9)),
    Array.from({ length: 24 }, (_, index) =>
      pen.place({ rotate: index * 15 }, pen.circle(0, -292, 7, { ...pen.stroke("#8a5410", 2), fill: "#fffbe6" })),
    ),
    pen.circle(0, 0, 92, { ...pen.stroke(GOLD, 10), fill: pen.lit("#3a1566") }),
    pen.emoji("crown", 0, -4, 120),
  ),
  highlight: centred(
    620,
    segment(96, 278, { strokeWidth: 7, fill: pen.lit("#17a04e") }),
    pen.circle(0, 0, 87, { fill: pen.lit("#17a04e") }),
  ),
  pointer: art.svg([56, 68], pen.path("M4 4H52L28 64Z", { ...pen.stroke("#fff3b0", 5), fill: pen.lit("#e0293e") })),
};

const spot = (fill, ...parts) =>
  art.svg([192, 128], [pen.rect(2, 2, 188, 124, { rx: 15, ...pen.stroke("#e3b64f", 3), fill }), parts]);
const cardSpot = ({ rank, suit }) =>
  spot(
    pen.linear(["#fffdf6", "#eadbbb"]),
    letter(rank, 46, 32, 44, ink(suit)),
    pip(suit, 46, 73, 36, ink(suit)),
    pen.emoji(COURT[rank], 132, 66, 96),
  );
const suitSpot = (suit) =>
  spot(pen.lit(ink(suit) === "#d61f35" ? "#c01c34" : "#2b2840"), pip(suit, 96, 52, 72, "#fff"));

const coinShower = (frame) =>
  art.svg(
    [192, 128],
    Array.from({ length: 9 }, (_, coin) =>
      pen.ellipse(
        16 + coin * 20,
        ((frame / 16 + coin * 0.382) % 1) * 150 - 11,
        3 + 7 * Math.abs(Math.cos(frame * 0.39 + coin)),
        10,
        { ...pen.stroke("#a8680f", 1.5), fill: "#ffd23e" },
      ),
    ),
  );

/**
 * Under the carousel's canopy: its striped roof fans out from the crown at the top, its scalloped valance hangs lit
 * with bulbs, and gilded twisted poles stand at both sides over a round boarded floor.
 */
const carouselCanopy = ({ main, second, accent }) => {
  const gold = "#f4c84a";
  const stripes = art.times(24, (index) => {
    const from = -180 + index * 15;
    const to = from + 15;
    const at = (degrees) => [
      960 + 2600 * Math.cos((degrees * Math.PI) / 180),
      -200 - 2600 * Math.sin((degrees * Math.PI) / 180),
    ];
    return pen.polygon([[960, -200], at(-from), at(-to)], {
      fill: index % 2 ? pen.tone(main, 0.38) : pen.tone(second, 0.62),
    });
  });
  const valance = (y) => [
    pen.path(`M0 ${y}${art.times(16, (index) => `a60 60 0 0 0 120 0`).join("")}V${y - 70}H0Z`, {
      fill: pen.linear([pen.tone(second, 0.55), pen.tone(main, 0.3)]),
      stroke: gold,
      strokeWidth: 6,
    }),
    art.times(16, (index) => [
      pen.glow(60 + index * 120, y + 60, 40, "#fff1b8", 0.7),
      pen.circle(60 + index * 120, y + 60, 11, { fill: "#fff8dc" }),
    ]),
  ];
  const pole = (x) => [
    pen.rect(x - 22, 0, 44, 1920, { fill: pen.across(["#8a5a12", gold, "#fff3c4", gold, "#8a5a12"]) }),
    art.times(30, (index) => pen.path(`M${x - 22} ${index * 70}l44 36`, pen.stroke(pen.fade("#6b3f08", 0.6), 6))),
  ];
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.tone(main, 0.12) }),
    pen.group({ opacity: 0.85 }, stripes),
    pen.glow(960, 1000, 900, accent ?? gold, 0.3, 420),
    valance(520),
    // The boarded floor of the turning platform, in rings.
    pen.ellipse(960, 1700, 1400, 420, { fill: pen.linear([pen.tone(main, 0.3), pen.tone(main, 0.1)]) }),
    [1100, 800, 500].map((radius, index) =>
      pen.ellipse(960, 1700, radius, radius * 0.3, pen.stroke(pen.fade(gold, 0.35 - index * 0.08), 6)),
    ),
    pole(150),
    pole(1770),
    // The crown on the canopy's peak.
    pen.polygon(
      [
        [880, 360],
        [870, 250],
        [912, 300],
        [960, 230],
        [1008, 300],
        [1050, 250],
        [1040, 360],
      ],
      { fill: pen.linear(["#fff3c4", gold, "#a86b12"]), stroke: "#6b3f08", strokeWidth: 5 },
    ),
    [870, 960, 1050].map((x, index) => pen.circle(x, index === 1 ? 226 : 246, 13, { fill: "#fff3c4" })),
    pen.circle(960, 320, 18, { fill: "#d21f4b", stroke: "#fff3c4", strokeWidth: 4 }),
  ];
};

export default {
  title: "Crown Carousel",
  description: "Two live wheels, one royal card: back a rank, a suit or the very card, with bonus multipliers.",
  category: "Live",
  hero: "carousel-horse",
  cast: ["prince", "princess"],
  palette: { primary: "#5a1fa0", secondary: "#b23fd0" },
  tune: { key: "F", scale: "major", tempo: 104, timbre: "organ", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "avatar/0": 88,
      "avatar/1": 55,
      "avatar/2": 55,
      "avatar/3": 55,
      "avatar/4": 55,
      "chip/casual/1": 65,
      "chip/other": 59,
      "icon/chart-line": 42,
      "mark/clubs": 64,
      "mark/diamonds": 64,
      "mark/hearts": 64,
      "mark/J": 80,
      "mark/K": 80,
      "mark/Q": 80,
      "mark/spades": 64,
      richest: 34,
      winner: 41,
    },
  },
  pictures: {
    backdrop: art.backdrop(carouselCanopy, { dim: 0.2 }),
    title: art.title(),
    icon: art.icons("chart-line", "headphone-off"),
    wheel,
    spot: {
      ...Object.fromEntries(CARDS.map((card) => [card.option, cardSpot(card)])),
      ...Object.fromEntries(SUITS.map((suit) => [suitOption(suit), suitSpot(suit)])),
      ...table(RANKS, (rank) => spot(pen.lit(RANK_COLORS[rank]), letter(rank, 96, 52, 80))),
    },
    mark: {
      ...table(RANKS, (rank) => centred(96, letter(rank, 0, 0, 88))),
      ...table(SUITS, (suit) => centred(96, pip(suit, 0, 0, 94, "#fff"))),
    },
    "small-card": art.svg([46, 68], pen.rect(1, 1, 44, 66, { rx: 7, fill: "#fff" })),
    chip: {
      ...table(["casual", "novice", "expert", "high_roller"], (_, level) =>
        Array.from({ length: 6 }, (_, chip) => art.chip(CHIP_COLORS[(chip + level * 2) % 7], { size: 132 })),
      ),
      other: art.chip("#77708f", { size: 64 }),
    },
    avatar: ["lion", "unicorn", "owl", "fox", "panda", "tiger-face", "frog", "koala"].map((emoji, index) =>
      art.avatar(emoji, { color: CHIP_COLORS[index % 7], size: 96 }),
    ),
    badge: centred(
      200,
      pen.polygon(pen.starPoints(12, 96, 74), { ...pen.stroke("#fff3b0", 6), fill: pen.lit("#f0641e") }),
    ),
    richest: art.emoji("money-bag", { size: 48 }),
    winner: art.emoji("trophy", { size: 48 }),
    coins: Array.from({ length: 16 }, (_, frame) => coinShower(frame)),
  },
  sequences: {
    loading: art.sequence("wheel/inner", (t) => ({ rotation: -360 * t }), { frames: 60 }),
    rays: art.sequence("fx/rays", (t) => ({ rotation: -120 * t, tint: "#ffc93c" }), { frames: 60 }),
    "coin-shower": art.flipbook(Array.from({ length: 48 }, (_, frame) => `coins/${Math.floor(frame / 3)}`)),
    bonus: art.sequence("badge", "heartbeat"),
    "richest-mark": art.sequence("richest", "pulse"),
    "winner-mark": art.sequence("winner", "swing"),
  },
  sounds: {
    music: art.music(),
    ChipSound: art.sound("chip"),
    Chips: art.sound("chips"),
    PlaceBetNow: art.jingle([0, 2, 4, 7]),
    RoundClosed: art.jingle([4, 2, 0]),
    Timer: art.sound("tick"),
    UiButton: art.sound("click"),
    WheelSpin: art.sound("spin-loop"),
    voice: Object.fromEntries(
      CARDS.map(({ rank, suit, option }) => [
        option,
        art.jingle([4 - 2 * RANKS.indexOf(rank), 5, 7 + SUITS.indexOf(suit)]),
      ]),
    ),
  },
};
