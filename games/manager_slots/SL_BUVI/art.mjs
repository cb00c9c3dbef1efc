import * as art from "#art";
import * as template from "../../../kit/slot_manager/assets.mjs";

const { pen } = art;
const CELL = [224, 184];
/** Every symbol shows at about this size, once the reels have scaled it. */
const SHOWN = 164;
const scales = [1.28, 1.15, 1.3, 1.06, 1.1, 1, 1.21, 0.91, 1, 1.08, 1.08, 1.28, 1, 1];
const sized = (id) => Math.round(SHOWN / 0.64 / scales[id]);

const GOLD = "#ffc83d";
// In portrait the bank stands small in the corner between the reels and the menu button, clear of the win's line
// beside it, and the money bag, for which the autoplay button leaves no room, stands in landscape alone.
export const clearOfPortraitButtons = art.sceneryPlaces.map((place, index) =>
  index === 0
    ? { ...place, spots: [place.spots[0], { x: 620, y: 1500, size: 150 }] }
    : index === 1
      ? { ...place, spots: [place.spots[0]] }
      : place,
);
const looks = [
  (size) => art.symbol("dollar-banknote", { plate: "medal", plateColor: "gold", size }),
  (size) => art.symbol("hotel", { plate: "tile", plateColor: "#7b3fc4", size }),
  (size) => art.symbol("locomotive", { plate: "tile", plateColor: "#2c6fd1", size }),
  (size) => art.symbol("house", { plate: "tile", plateColor: "#c9731e", size }),
  (size) => art.symbol("light-bulb", { plate: "tile", plateColor: "#2f8f5a", size }),
  (size) => art.letter("A", { color: "#ff5d7a", size }),
  (size) => art.letter("K", { color: "#4fc3ff", size }),
  (size) => art.letter("Q", { color: "#b07cff", size }),
  (size) => art.letter("J", { color: "#7dde5b", size }),
  (size) => art.symbol("top-hat", { plate: "burst", plateColor: "purple", ribbon: "WILD", size }),
  (size) => art.coin({ color: "gold", text: "2X", size }),
  (size) => art.symbol("game-die", { plate: "burst", plateColor: "#e0382f", ribbon: "BONUS", size }),
  (size) => art.symbol("admission-tickets", { plate: "glow", plateColor: "gold", ribbon: "SCATTER", size }),
  (size) => art.symbol("crystal-ball", { plate: "glow", plateColor: "teal", size }),
];
const symbols = looks.map((look, id) => look(sized(id)));

/** The scatter's ticket in two halves, each a reel wide: the left one for the 4th reel, the right for the 5th. */
const ticketHalf = (side) =>
  art.svg([128, 256], () =>
    pen.place({ x: side === 0 ? 128 : 0, y: 128 }, [
      pen.glow(0, 0, 118, GOLD, 0.6),
      pen.emoji("admission-tickets", 0, 0, 210, { rotate: -8 }),
    ]),
  );

const multipliers = { 1: "#b8c2cc", 2: "#4fc3ff", 4: "#7dde5b", 6: "#ff9f1c", 8: "#ff4d6d" };

const winFrame = art.svg(CELL, () =>
  [16, 10, 4].map((width) =>
    pen.rect(8, 8, CELL[0] - 16, CELL[1] - 16, { ...pen.stroke(width > 4 ? "#ffd34d55" : "#fff3c4", width), rx: 18 }),
  ),
);
const anticipation = art.svg([224, 736], () => [
  pen.rect(6, 6, 212, 724, { rx: 26, fill: pen.linear(["#ffd34d00", "#ffd34d55", "#ffd34d00"]) }),
  pen.rect(6, 6, 212, 724, { rx: 26, ...pen.stroke("#ffe08a", 6) }),
]);
const laser = art.svg([150, 60], () => [
  pen.ellipse(75, 30, 72, 22, { fill: pen.radial(["#ffffff", "#ff4df0cc", "#ff4df000"]) }),
  pen.ellipse(95, 30, 40, 8, { fill: "#ffffff" }),
]);
const clouds = art.svg([1920, 1080], () => {
  const random = art.seeded(7);
  const puffs = [];
  for (let index = 0; index < 70; index++) {
    const x = random() * 2100 - 90;
    const y = random() * 1260 - 90;
    const r = 140 + random() * 180;
    puffs.push(pen.circle(x, y, r, { fill: pen.radial(["#ffffff", "#f1e9ff", "#d9c9f5"]) }));
  }
  return [pen.rect(0, 0, 1920, 1080, { fill: "#efe6ff" }), ...puffs];
});
const board = art.svg([1400, 760], () => [
  pen.rect(10, 10, 1380, 740, { rx: 60, fill: pen.linear(["#3a1a5e", "#231038"]), filter: pen.shadow(8, 6) }),
  pen.rect(10, 10, 1380, 740, { rx: 60, ...pen.stroke(pen.metal(GOLD), 12) }),
  pen.rect(200, 170, 1000, 420, { rx: 40, fill: pen.radial(["#5b2a86", "#2b1245"]) }),
  pen.rays(700, 380, 460, "#ffd34d", { strength: 0.12, count: 18 }),
]);
const tile = (label) =>
  art.svg([184, 124], () => [
    pen.rect(6, 6, 172, 112, { rx: 22, fill: pen.linear(["#fbe7b0", "#e5b85a"]), filter: pen.shadow(3, 3) }),
    pen.rect(6, 6, 172, 112, { rx: 22, ...pen.stroke("#8a5a12", 4) }),
    label && pen.lettering(label, 92, 76, 46),
  ]);
const cloudMotion = (from, to, fadeIn) => (t) => {
  const alpha = Math.round(255 * Math.max(0, Math.min(1, fadeIn ? t * 1.6 : 1 - (t - 0.3) * 1.5)));
  return { scale: from + (to - from) * t, tint: `#ffffff${alpha.toString(16).padStart(2, "0")}` };
};
const faces = [1, 2, 3, 4, 5, 6].map((face) => `dice/${face}`);
const rolling = (face) => [...faces.filter((name) => name !== `dice/${face}`), `dice/${face}`];

const side = 1920;

/** A die drawn as it tumbles: an ivory cube's face with its pips, turned, and the edge of a second face below it. */
const die = (x, y, size, turn, pips) =>
  pen.place(
    { x, y, rotate: turn },
    pen.rect(-size / 2 + 8, -size / 2 + 18, size, size, { rx: size * 0.18, fill: "#b9a98f" }),
    pen.rect(-size / 2, -size / 2, size, size, { rx: size * 0.18, fill: pen.linear(["#fffdf6", "#e9dfcb"]) }),
    pips.map(([px, py]) => pen.circle(px * size * 0.28, py * size * 0.28, size * 0.09, { fill: "#b3122e" })),
  );

/**
 * The tycoon's game board on a velvet table: its track of property squares, each with its colour band, round the
 * reels, the four corner squares larger, and a pair of dice tumbling high at either side. The bare form, for a window
 * that would cut the dice at its edges, leaves them out.
 */
function gameBoard({ main, accent, trim, bare }) {
  const bands = ["#8b4513", "#7dd3fc", "#e879f9", "#fb923c", "#ef4444", "#facc15", "#22c55e", "#2563eb"];
  const [left, top, right, bottom, cell] = [180, 470, 1740, 1450, 104];
  const track = [];
  const square = (x, y, w, h, band, bandSide) => {
    track.push(pen.rect(x, y, w, h, { fill: "#d6c9ab", stroke: pen.tone(main, 0.2), strokeWidth: 4 }));
    if (band) {
      const strip = {
        top: [x, y, w, 26],
        bottom: [x, y + h - 26, w, 26],
        left: [x, y, 26, h],
        right: [x + w - 26, y, 26, h],
      };
      track.push(pen.rect(...strip[bandSide], { fill: band }));
    }
  };
  const across = Math.floor((right - left - 2 * cell) / cell);
  const down = Math.floor((bottom - top - 2 * cell) / cell);
  const stepX = (right - left - 2 * cell) / across;
  const stepY = (bottom - top - 2 * cell) / down;
  for (let index = 0; index < across; index += 1) {
    const x = left + cell + index * stepX;
    square(x, top, stepX, cell, index % 3 === 1 ? null : bands[Math.floor(index / 3) % 8], "bottom");
    square(x, bottom - cell, stepX, cell, index % 3 === 1 ? null : bands[(Math.floor(index / 3) + 4) % 8], "top");
  }
  for (let index = 0; index < down; index += 1) {
    const y = top + cell + index * stepY;
    square(left, y, cell, stepY, index % 2 ? bands[(index + 2) % 8] : null, "right");
    square(right - cell, y, cell, stepY, index % 2 ? bands[(index + 6) % 8] : null, "left");
  }
  for (const [x, y] of [
    [left, top],
    [right - cell, top],
    [left, bottom - cell],
    [right - cell, bottom - cell],
  ])
    track.push(
      pen.rect(x, y, cell, cell, { fill: "#e0d4b8", stroke: pen.tone(main, 0.2), strokeWidth: 4 }),
      pen.circle(x + cell / 2, y + cell / 2, 30, { fill: pen.metal(accent) }),
    );
  const one = [[0, 0]];
  const three = [
    [-1, -1],
    [0, 0],
    [1, 1],
  ];
  const five = [
    [-1, -1],
    [1, -1],
    [0, 0],
    [-1, 1],
    [1, 1],
  ];
  const six = [
    [-1, -1],
    [1, -1],
    [-1, 0],
    [1, 0],
    [-1, 1],
    [1, 1],
  ];
  const dice = [
    die(150, 770, 130, -18, five),
    die(270, 900, 100, 14, three),
    die(1775, 770, 120, 20, six),
    die(1690, 890, 90, -10, one),
  ];
  return [
    pen.rect(0, 0, side, side, { fill: pen.radial([pen.tone(main, 0.3), pen.tone(main, 0.12), pen.tone(main, 0.05)]) }),
    pen.rect(left - 24, top - 24, right - left + 48, bottom - top + 48, {
      rx: 30,
      fill: pen.tone(main, 0.08),
      stroke: pen.metal(trim),
      strokeWidth: 14,
    }),
    pen.rect(left, top, right - left, bottom - top, { fill: pen.tone("#1f7a4a", 0.22) }),
    track,
    pen.glow(960, 960, 700, pen.tone(accent, 0.7), 0.18),
    bare ? [] : dice,
  ];
}

/** The table under the board: polished planks with their grain, lit from above. */
function tableTop({ main, trim }, random) {
  const { fade, glow, linear, path, rect, stroke, tone } = pen;
  const wood = "#5a3218";
  return [
    art.times(12, (index) =>
      rect(0, index * 160, 1920, 156, {
        fill: linear([pen.shade(wood, random(0.05, 0.2)), pen.shade(wood, random(-0.15, 0))]),
      }),
    ),
    art.times(60, () => {
      const [x, y] = [random(-200, 1900), random(0, 1920)];
      return path(
        `M${x} ${y}q${random(100, 300)} ${random(-14, 14)} ${random(300, 700)} 0`,
        stroke(fade("#000", 0.25), random(2, 5)),
      );
    }),
    glow(960, 960, 1000, tone(trim, 0.5), 0.22),
    rect(0, 0, 1920, 1920, { fill: art.pen.radial([fade(main, 0), fade(tone(main, 0.05), 0.45)]) }),
  ];
}

export default {
  title: "Tycoon's Dice",
  description: "Five reels and four rows of a tycoon's fortune: a board game of dice, lasers and golden tickets.",
  category: "Slot",
  type: "HOT",
  hero: "man-in-tuxedo",
  cast: ["bank", "hotel"],
  palette: { primary: "#4b1f78", secondary: "#7b3fc4", accent: GOLD, trim: "#e8c46a" },
  tune: { key: "F", scale: "mixolydian", tempo: 112, timbre: "brass", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "cell/coin": 110,
      "dice/1": 150,
      "dice/2": 150,
      "dice/3": 150,
      "dice/4": 150,
      "dice/5": 150,
      laser: [144, 58],
      "multiplier/8": 179,
      "scatter-half/0": [79, 158],
      "scatter-half/1": [79, 158],
      "symbol/1": 197,
      "symbol/10": 197,
      "symbol/12": 170,
      "symbol/3": 198,
      "symbol/4": 215,
      "symbol/5": 197,
      "symbol/6": 198,
      "symbol/7": 198,
      "symbol/8": 197,
      "symbol/9": 197,
      title: [654, 121],
      "tycoon-red": 180,
      "win-frame": [216, 177],
    },
  },
  pictures: {
    ...template.pictures,
    backdrop: art.backdrop(gameBoard, { scenery: ["bank"], places: clearOfPortraitButtons }),
    "bare-backdrop": art.backdrop(gameBoard, { bare: true }),
    "board-backdrop": art.backdrop(tableTop, { color: "#2b1245" }),
    frame: art.frame({ style: "jewelled", size: [1224, 840], columns: 5 }),
    symbol: symbols,
    "tycoon-red": art.symbol("money-bag", { plate: "burst", plateColor: "red", ribbon: "RED", size: sized(0) }),
    "scatter-half": [ticketHalf(0), ticketHalf(1)],
    ticket: art.emoji("admission-tickets", { size: 420 }),
    multiplier: Object.fromEntries(
      Object.entries(multipliers).map(([value, color]) => [
        value,
        art.coin({ color, text: `${value}X`, size: sized(13) }),
      ]),
    ),
    "win-frame": winFrame,
    anticipation,
    dice: art.dice({ color: "white", size: 160 }),
    laser,
    "clouds-cover": clouds,
    board,
    tile: tile(),
    "tile-start": tile("START"),
    token: art.emoji("top-hat", { size: 130 }),
    shadow: art.svg([120, 40], () => pen.ellipse(60, 20, 56, 16, { fill: "#00000080" })),
    shine: art.svg(260, () => [
      pen.glow(130, 130, 120, GOLD, 1),
      pen.rays(130, 130, 126, "#fff3c4", { strength: 0.5 }),
    ]),
    "panel-flash": art.svg([360, 160], () =>
      pen.rect(10, 10, 340, 140, { rx: 30, fill: pen.radial(["#fff3c4aa", "#ffd34d00"]) }),
    ),
    cell: {
      coin: art.coin({ color: "gold" }),
      rolls: art.emoji("game-die", { size: 110 }),
      vault: art.emoji("locked", { size: 110 }),
      reset: art.emoji("counterclockwise-arrows-button", { size: 110 }),
      end: art.emoji("trophy", { size: 110 }),
    },
    "board-complete": art.title({ text: "BOARD COMPLETE", stacked: true, size: [760, 380] }),
    "tycoon-figure": art.emoji("man-in-tuxedo", { size: 360 }),
  },
  sequences: {
    ...template.sequences,
    win: symbols.slice(0, 13).map((_, id) => art.sequence(`symbol/${id}`, id === 11 ? "shake" : "pulse")),
    multiplier: Object.fromEntries(
      Object.keys(multipliers).map((value) => [`${value}-win`, art.sequence(`multiplier/${value}`, "heartbeat")]),
    ),
    "tycoon-change": art.sequence("symbol/0", (t) => ({ scale: 1 + 0.25 * Math.sin(Math.PI * t), flash: t }), {
      loop: false,
    }),
    "tycoon-red-win": art.sequence("tycoon-red", "pulse"),
    "win-frame": art.sequence("win-frame", (t) => ({
      scale: 1 - 0.03 * Math.sin(t * Math.PI),
      flash: Math.sin(t * Math.PI),
    })),
    anticipation: art.sequence("anticipation", "blink"),
    "dice-rolling": art.sequence(faces, (t) => ({ rotation: 360 * t }), { frames: 12, fps: 16 }),
    "dice-burst": art.sequence("dice/6", "burst", { frames: 12 }),
    "die-face": Object.fromEntries(
      [1, 2, 3, 4, 5, 6].map((face) => [
        face,
        art.sequence(rolling(face), (t) => ({ rotation: 20 * (1 - t) }), { frames: 12, loop: false }),
      ]),
    ),
    "dice-jump": art.sequence(faces, (t) => ({ y: 0.5 * Math.sin(Math.PI * t), rotation: 540 * t }), {
      frames: 14,
      loop: false,
    }),
    "ticket-glow": art.sequence("ticket", "pulse"),
    shine: art.sequence("shine", "burst", { frames: 16 }),
    "panel-flash": art.sequence("panel-flash", "burst", { frames: 12 }),
    "clouds-cover": art.sequence("clouds-cover", cloudMotion(1.5, 1, true), { frames: 18, loop: false }),
    "clouds-clear": art.sequence("clouds-cover", cloudMotion(1, 1.6, false), { frames: 18, loop: false }),
  },
  rigs: {
    tycoon: art.actor("tycoon-figure", {
      size: 360,
      animations: {
        idle_left: "idle",
        pop_left: ["appear", 0.8],
        action_left: ["attack", 0.9],
        toss_left: ["jump", 0.8],
        snap_left: ["celebrate", 1.2],
      },
    }),
  },
  sounds: {
    ...template.sounds,
    ...template.soundsNamed({
      winLineIntro: "win",
      scatterTrigger: "scatter",
      normalSmallWin: "coin",
      diceJump: "dice",
      ludoAddRolls: "bonus",
      ludoRoundEnd: "fanfare",
      ludoCharacterMove: "jump",
      ludoGoldenMagic: "reveal",
      characterAppear: "whoosh",
      characterSmoke: "explosion",
      tycoonChange: "tension",
      tycoonWinReveal: "wild",
    }),
    music: art.music(),
  },
};
