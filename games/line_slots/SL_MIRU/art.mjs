import * as art from "#art";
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

export default {
  title: "Piñata Fiesta",
  description:
    "Bubbles, coins and five jackpots on five reels of ways, and three piñatas that fill up for a wheel, a pick and a link bonus.",
  category: "Slot",
  hero: "party-popper",
  cast: ["maracas", "llama"],
  palette: { primary: "#7b2cbf", secondary: "#ff4fa3", accent: "#ffd23f", trim: "#ff9f1c" },
  tune: { key: "D", scale: "major", tempo: 126, timbre: "marimba", groove: "latin" },
  pictures: {
    backdrop: art.backdrop("desert", { scenery: ["llama", "party-popper", "musical-notes"], dim: 0.25 }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("desert", { bare: true, dim: 0.25 }),
    title: art.title({ stacked: true }),
    frame: reelFrame({ cell: [210, 180], style: "candy" }),
    "frame-red": reelFrame({ cell: [210, 180], style: "candy", color: "red" }),
    "win-box": art.winBox({ color: "#ff4fa3" }),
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
