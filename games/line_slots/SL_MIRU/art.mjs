import * as art from "#art";
import { side, stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const COLOURS = { green: "#37c45a", red: "#ef3b4f", blue: "#2f8cf0" };
const TIERS = [
  ["mini", "MINI", "maracas", "teal"],
  ["minor", "MINOR", "party-popper", "blue"],
  ["major", "MAJOR", "cactus", "orange"],
  ["mega", "MEGA", "llama", "purple"],
  ["grand", "GRAND", "crown", "gold"],
];

/**
 * A star pinata: a round belly with five paper cones, fringed in stripes, and tassels at their tips. Its stage adds a
 * glow and sparks; burst, it splits with confetti flying out.
 */
function pinata(color, stage) {
  return art.svg(256, () => {
    const cones = [0, 72, 144, 216, 288].map((angle) => {
      const tip = pen.polar(118, angle);
      const left = pen.polar(58, angle - 26);
      const right = pen.polar(58, angle + 26);
      const at = ([x, y]) => [128 + x, 132 + y];
      return [
        pen.polygon([at(left), at(tip), at(right)], {
          fill: pen.linear([pen.shade(color, 0.25), pen.shade(color, -0.25)]),
          stroke: pen.shade(color, -0.45),
          strokeWidth: 3,
        }),
        pen.circle(...at(tip), 9, { fill: "#ffd23f", stroke: "#b8860b", strokeWidth: 2 }),
      ];
    });
    const burst = stage === "busted";
    return [
      stage !== 0 && pen.glow(128, 132, burst ? 124 : 96 + Number(stage) * 14, burst ? "#ffd23f" : color, 0.6),
      cones,
      pen.circle(128, 132, 66, {
        fill: pen.radial([pen.shade(color, 0.35), color, pen.shade(color, -0.3)], { cx: 0.4, cy: 0.35, r: 0.8 }),
        stroke: pen.shade(color, -0.45),
        strokeWidth: 4,
      }),
      [-1, 0, 1].map((band) =>
        pen.rect(70, 122 + band * 24, 116, 8, { fill: ["#ffd23f", "#ffffff", "#ff8ad8"][band + 1], opacity: 0.85 }),
      ),
      burst && [
        pen.path("M92 90 L120 126 L104 140 L136 170", { ...pen.stroke("#2a0f3d", 7) }),
        [0, 1, 2, 3, 4, 5, 6, 7].map((index) => {
          const [x, y] = pen.polar(112, index * 45 - 10);
          return pen.rect(124 + x, 128 + y, 12, 18, {
            fill: ["#ffd23f", "#ff4fa3", "#37c45a", "#2f8cf0"][index % 4],
            transform: `rotate(${index * 37} ${130 + x} ${137 + y})`,
          });
        }),
      ],
      stage === 2 && [pen.sparkle(52, 52, 16), pen.sparkle(206, 64, 12), pen.sparkle(200, 210, 14)],
    ];
  });
}

/** The frames of the intro at which the bat strikes, as the game plays its sound. */
const BAT_HITS = [43, 56, 66, 70, 72, 77, 82, 85, 89, 90, 93, 95];

/** The pose of a struck pinata at t of its 100 frames: it sways, jolts at each hit and swells toward the burst. */
function struck(t) {
  const frame = t * 99;
  const kick = BAT_HITS.reduce(
    (sum, hit, index) => sum + (frame >= hit ? (index % 2 ? -1 : 1) * 20 * Math.exp(-(frame - hit) / 4) : 0),
    0,
  );
  const swell = frame < 43 ? 0 : ((frame - 43) / 56) * 0.18;
  return { rotation: 6 * Math.sin(t * 14) + kick, x: kick / 600, scale: 1 + swell };
}

/** A soap bubble with a shine. */
const bubble = (color) =>
  art.svg(256, () => [
    pen.glow(128, 128, 116, color, 0.4),
    pen.circle(128, 128, 100, {
      fill: pen.radial(["#ffffff", pen.tone(color, 0.3), color, pen.shade(color, -0.35)], {
        cx: 0.38,
        cy: 0.32,
        r: 0.8,
      }),
      stroke: pen.shade(color, -0.4),
      strokeWidth: 4,
    }),
    pen.ellipse(92, 84, 30, 18, { fill: "#ffffff", opacity: 0.8, transform: "rotate(-35 92 84)" }),
    pen.circle(160, 176, 10, { fill: "#ffffff", opacity: 0.5 }),
  ]);

const jackpotBadge = ([, text, emoji, color]) =>
  art.symbol(emoji, { plate: "medal", plateColor: color, ribbon: text, ribbonColor: color });

const pinatas = Object.fromEntries(
  Object.entries(COLOURS).map(([name, color]) => [
    name,
    { 0: pinata(color, 0), 1: pinata(color, 1), 2: pinata(color, 2), busted: pinata(color, "busted") },
  ]),
);

const slices = ["mini", "boost", "minor", "mini", "major", "boost", "minor", "mega", "mini", "boost", "major", "grand"];
const sliceLook = {
  mini: { text: "MINI", color: "teal" },
  minor: { text: "MINOR", color: "blue" },
  major: { text: "MAJOR", color: "orange" },
  mega: { text: "MEGA", color: "purple" },
  grand: { text: "GRAND", color: "gold" },
  boost: { text: "BOOST", color: "pink" },
};

const cellBox = (fill, rim) =>
  art.svg([202, 172], () => [
    pen.rect(4, 4, 194, 164, {
      rx: 22,
      fill: pen.linear([pen.tone(fill, 0.1), pen.shade(fill, -0.2)]),
      stroke: rim,
      strokeWidth: 5,
    }),
  ]);

/**
 * The marquee round the ticker under the reels: a plum band in an orange rim strung with the fiesta's lights, so that it
 * reads as a sign while no message crosses it. The strip that the messages cross is its middle, 760 by 36 of its 792 by
 * 52, and the lights stand clear of it.
 */
const tickerBand = art.svg([1584, 104], () => {
  const lights = ["#ff6fae", "#2fc9c0", "#ffd23f", "#9be15d", "#ff9f1c", "#b084f5"];
  const bulbs = art.times(20, (index) => [60 + index * 77, index]);
  return [
    pen.rect(3, 3, 1578, 98, { rx: 49, fill: pen.linear(["#3d0f5c", "#1c0630"]), stroke: "#ff9f1c", strokeWidth: 5 }),
    bulbs.map(([x, index]) => {
      const color = lights[index % lights.length];
      return [8, 96].map((y) => [
        pen.glow(x, y, 9, color, 0.5),
        pen.circle(x, y, 4.5, { fill: pen.mix(color, "#ffffff", 0.35) }),
      ]);
    }),
  ];
});

/**
 * The town's plaza at dusk on the night of the fiesta: a row of painted houses in pink, turquoise, yellow and lime
 * round the square, arched doors lit and balconies over them, the church's bell tower at the left, and the square's
 * paving in a star of coloured tiles. The bare form, for a window that would cut it, leaves out the bell tower.
 */
function plaza({ main, second, accent, trim, bare }, random) {
  const street = 1250;
  const paints = ["#ff6fae", "#2fc9c0", "#ffd23f", "#9be15d", "#ff9f1c", "#b084f5"];
  const house = (x, width, height, index) => {
    const paint = paints[index % paints.length];
    const top = street - height;
    return [
      pen.rect(x, top, width, height, { fill: pen.mix(paint, main, 0.45) }),
      pen.rect(x - 6, top - 14, width + 12, 18, { fill: pen.mix(paint, "#ffffff", 0.25) }),
      pen.path(`M${x + width / 2 - 30} ${street}V${street - 70}a30 30 0 0 1 60 0V${street}Z`, {
        fill: random() < 0.6 ? pen.fade(accent, 0.85) : pen.tone(main, 0.1),
      }),
      height > 220
        ? [
            pen.rect(x + 20, top + 40, width - 40, 50, { fill: pen.fade(accent, random(0.3, 0.8)) }),
            pen.rect(x + 10, top + 90, width - 20, 8, { fill: pen.tone(main, 0.1) }),
            pen.path(
              art.times(Math.floor((width - 20) / 16), (bar) => `M${x + 14 + bar * 16} ${top + 90}v-26`).join(""),
              pen.stroke(pen.tone(main, 0.1), 3),
            ),
          ]
        : [],
    ];
  };
  const tower = pen.place(
    { x: 140, y: street },
    pen.rect(-70, -560, 140, 560, { fill: pen.mix("#f5e6c8", main, 0.4) }),
    pen.path("M-70 -560L0 -680L70 -560Z", { fill: pen.mix(trim, main, 0.3) }),
    pen.path("M-36 -470V-520a36 36 0 0 1 72 0V-470Z", { fill: pen.tone(main, 0.1) }),
    pen.circle(0, -490, 18, { fill: accent }),
    pen.circle(0, -320, 34, { fill: "#fff6dc", stroke: pen.tone(main, 0.2), strokeWidth: 6 }),
    pen.path("M0 -320V-345M0 -320L16 -310", pen.stroke(pen.tone(main, 0.2), 5)),
    pen.path("M-4 -680V-720M-18 -705H18", pen.stroke(pen.mix(trim, main, 0.3), 6)),
  );
  let x = -40;
  const houses = [];
  for (let index = 0; x < side + 40; index++) {
    const width = random(150, 240);
    houses.push(house(x, width, random(180, 330), index));
    x += width;
  }
  return [
    art.bandedWash(main, [
      [0, 0.06],
      [0.3, 0.2],
      [0.5, pen.mix(pen.tone(second, 0.6), main, 0.3)],
      [0.62, pen.mix(trim, second, 0.5)],
    ]),
    stars(random, 60, 700),
    houses,
    bare ? [] : tower,
    pen.rect(0, street, side, side - street, {
      fill: pen.linear([pen.mix(pen.tone(main, 0.3), trim, 0.3), pen.tone(main, 0.1)]),
    }),
    pen.path(
      art
        .times(24, (index) => {
          const turn = (index / 24) * Math.PI * 2;
          return `M960 1560L${960 + Math.cos(turn) * 1400} ${1560 + Math.sin(turn) * 420}`;
        })
        .join(""),
      pen.stroke(pen.fade(accent, 0.18), 10),
    ),
    pen.ellipse(960, 1560, 260, 80, { fill: pen.fade(paints[1], 0.35), stroke: pen.fade(accent, 0.4), strokeWidth: 6 }),
  ];
}

// The llama on the ground at the right, up and clear of the spin button, and the party popper beside the title: the left
// of a wide window is the jackpots' and the top the piñatas'.
const plazaPlaces = [
  { ...art.sceneryPlaces[1], spots: [art.clearOfSlotButtons[1].spots[0], art.sceneryPlaces[1].spots[1]] },
  art.sceneryPlaces[3],
];

export default {
  title: "Piñata Fiesta",
  description:
    "Bubbles, coins and five jackpots on five reels of ways, and three piñatas that fill up for a wheel, a pick and a link bonus.",
  category: "Slot",
  hero: "party-popper",
  cast: ["maracas", "llama"],
  palette: { primary: "#7b2cbf", secondary: "#ff4fa3", accent: "#ffd23f", trim: "#ff9f1c" },
  tune: { key: "D", scale: "major", tempo: 126, timbre: "marimba", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "icon/alarm-clock": 68,
      "jackpot/grand": 220,
      "link-empty": 138,
      "pinata/blue/0": 198,
      "pinata/green/0": 198,
      "pinata/red/0": 198,
      "pinata/red/1": 246,
      "symbol/0": 196,
      "symbol/1": 196,
      "symbol/2": 199,
      "symbol/3": 196,
      "symbol/4": 196,
      "symbol/5": 196,
      "symbol/6": 196,
      "symbol/7": 196,
      "tier/free-spins-until": [598, 110],
      "tier/wheel-win": [440, 220],
      title: [340, 170],
    },
  },
  pictures: {
    backdrop: art.backdrop(plaza, { scenery: ["llama", "party-popper"], places: plazaPlaces, dim: 0.25, onTile: true }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(plaza, { bare: true, dim: 0.25 }),
    title: art.title({ stacked: true }),
    frame: reelFrame({ cell: [210, 180], style: "candy" }),
    "frame-red": reelFrame({ cell: [210, 180], style: "candy", color: "red" }),
    "win-box": art.winBox({ color: "#ff4fa3" }),
    ticker: tickerBand,
    symbol: [
      bubble("#ffd23f"),
      bubble("#ff6fcf"),
      art.coin({ color: "gold" }),
      ...TIERS.map(jackpotBadge),
      pinatas.green[0],
      pinatas.red[0],
      pinatas.blue[0],
    ],
    pinata: pinatas,
    icon: art.icons("alarm-clock"),
    jackpot: Object.fromEntries(TIERS.map((tier) => [tier[0], jackpotBadge(tier)])),
    tier: {
      big: art.title({ text: "BIG WIN", stacked: true }),
      mega: art.title({ text: "MEGA WIN", stacked: true }),
      super: art.title({ text: "SUPER WIN", stacked: true }),
      jackpot: art.title({ text: "JACKPOT" }),
      "free-spins-until": art.title({ text: "FREE SPINS UNTIL" }),
      boost: art.title({ text: "BOOST!", stacked: true }),
      "wheel-win": art.title({ text: "YOU WIN", stacked: true }),
    },
    intro: {
      wheelBonus: art.title({ text: "WHEEL BONUS" }),
      pickJackpot: art.title({ text: "JACKPOT PICK" }),
      linkBonus: art.title({ text: "LINK BONUS" }),
    },
    wheel: art.wheel(
      slices.map((name) => sliceLook[name]),
      { emblem: "party-popper" },
    ),
    "wheel-hub": art.emoji("party-popper", { size: 170 }),
    pointer: art.pointer(),
    bat: art.emoji("cricket-game", { size: 260 }),
    rope: art.svg([8, 60], () => [pen.rect(2, 0, 4, 60, { fill: "#e8c48a" })]),
    // The small reel frame of the spins left, in the candy stripes of the reels' own.
    "spins-frame": art.frame({ style: "candy", size: [320, 180] }),
    "link-cell": cellBox("#3a1466", "#ff9f1c"),
    "link-zone": cellBox("#1c4fa8", "#7fd3ff"),
    "link-frame": art.svg([1090, 580], () => [
      pen.rect(6, 6, 1078, 568, { rx: 36, fill: "#1a0630", stroke: "#2f8cf0", strokeWidth: 10 }),
    ]),
    "link-empty": art.svg(256, () => [
      pen.polygon(
        pen.starPoints(5, 70, 30).map(([x, y]) => [128 + x, 128 + y]),
        { ...pen.stroke("#7fd3ff", 6), opacity: 0.35 },
      ),
    ]),
    "blue-circle": art.svg(150, () => [
      pen.glow(75, 75, 72, "#2f8cf0", 0.9),
      pen.circle(75, 75, 40, { fill: "#7fd3ff" }),
    ]),
  },
  sequences: {
    // The jackpots flash and the pinatas swing on the reels, twelve frames to a loop of 1.2 s.
    win: Object.fromEntries(
      [3, 4, 5, 6, 7, 8, 9, 10].map((id) => [
        id,
        art.sequence(`symbol/${id}`, id < 8 ? "flash" : "swing", { frames: 12 }),
      ]),
    ),
    // Each stage sways on its rope, livelier as it fills; burst, it bursts over and over.
    "pinata-stage": Object.fromEntries(
      Object.keys(COLOURS).map((name) => [
        name,
        {
          0: art.sequence(`pinata/${name}/0`, "swing"),
          1: art.sequence(`pinata/${name}/1`, "swing", { frames: 18 }),
          2: art.sequence(`pinata/${name}/2`, "jelly", { frames: 16 }),
        },
      ]),
    ),
    // The feature's pinata struck by the bat: a kick at each of its twelve hits, burst over its last frames.
    "pinata-struck": Object.fromEntries(
      Object.keys(COLOURS).map((name) => [
        name,
        art.sequence([...Array(19).fill(`pinata/${name}/2`), `pinata/${name}/busted`], struck, {
          frames: 100,
          fps: 25,
          loop: false,
        }),
      ]),
    ),
    // The opening's three pinatas swing in.
    "pinata-trio": Object.fromEntries(
      Object.keys(COLOURS).map((name, index) => [
        name,
        art.sequence(
          `pinata/${name}/2`,
          (t) => ({
            y: 0.5 * (1 - t) ** 3,
            rotation: 24 * Math.sin(t * 9 + index) * (1 - t),
            scale: 0.6 + 0.4 * Math.min(1, t * 1.6),
          }),
          { frames: 36, loop: false },
        ),
      ]),
    ),
    "pinata-burst": Object.fromEntries(
      Object.keys(COLOURS).map((name) => [name, art.sequence(`pinata/${name}/busted`, "burst", { frames: 18 })]),
    ),
  },
  sounds: {
    ...lineSlotSounds(),
    ...wheelSounds(),
    ...art.sounds("stop", "coin", "coins", "pop", "reveal", "bonus", "open", "select", "big-win", "whoosh", "tick"),
    bat: art.sound("explosion", { duration: 0.25, volume: 0.6 }),
    boost: art.jingle([0, 2, 4, 7, 9]),
    ...Object.fromEntries(
      TIERS.map(([name], index) => [`jackpot-${name}`, art.jingle([0, 4, 7, 9, 12, 14, 16].slice(0, 3 + index))]),
    ),
  },
};
