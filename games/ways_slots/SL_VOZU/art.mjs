import * as art from "#art";

const { pen } = art;

/** A round coin with a square hole, 200 across. */
function cashCoin(x, y, scale, rotate = 0) {
  const edge = pen.stroke("#6b3a05", 6);
  const stud = (angle) => pen.circle(...pen.polar(58, angle), 10, { fill: "#b9770e" });
  return pen.place(
    { x, y, scale, rotate },
    pen.circle(0, 0, 97, { ...edge, fill: pen.metal("#f5b625") }),
    pen.circle(0, 0, 80, { ...pen.stroke("#b9770e", 5), fill: pen.lit("#ffd04a") }),
    [0, 90, 180, 270].map(stud),
    pen.rect(-27, -27, 54, 54, { ...edge, rx: 6, fill: "#7a1218" }),
  );
}

const coinPile = art.svg(400, () => {
  const row = (count, y) =>
    Array.from({ length: count }, (_, index) =>
      cashCoin(200 + (index - (count - 1) / 2) * 68, y, 0.52, index * 37 + y),
    );
  return pen.join(
    row(2, 205),
    row(3, 245),
    row(4, 285),
    row(5, 325),
    pen.sparkle(90, 250, 26),
    pen.sparkle(300, 215, 20),
  );
});

const uSpin = art.svg(256, () => {
  const colors = ["#e11d48", "#f5b625", "#0d9488", "#7c3aed"];
  const slice = (_, index) =>
    pen.wedge(104, index * 45, index * 45 + 45, { ...pen.stroke("#ffe9a8", 3), fill: pen.lit(colors[index % 4]) });
  return pen.join(
    pen.place(
      { x: 128, y: 124 },
      Array.from({ length: 8 }, slice),
      pen.circle(0, 0, 108, pen.stroke(pen.metal("#f5b625"), 16)),
      pen.circle(0, 0, 22, { fill: pen.metal("#f5b625") }),
    ),
    pen.lettering("U-SPIN", 128, 200, 76, { color: "#f1f3fa", outline: "#3b0a45", width: 250 }),
  );
});

/** A burst of fireworks: sparks flung out from a bright heart, each trailing a fading streak. */
function burst(x, y, radius, color, random) {
  const count = 26;
  const spark = (index) => {
    const angle = (index * 360) / count + random(-4, 4);
    const reach = radius * random(0.78, 1);
    const [fromX, fromY] = pen.polar(reach * 0.28, angle);
    const [toX, toY] = pen.polar(reach, angle);
    return pen.join(
      pen.path(`M${fromX} ${fromY}L${toX} ${toY}`, {
        ...pen.stroke(pen.fade(color, 0.55), radius * 0.022),
        strokeLinecap: "round",
      }),
      pen.circle(toX, toY, radius * 0.03, { fill: pen.mix(color, "#fff", 0.5) }),
    );
  };
  return pen.place(
    { x, y },
    pen.glow(0, 0, radius * 1.3, color, 0.4),
    Array.from({ length: count }, (_, index) => spark(index)),
    pen.glow(0, 0, radius * 0.22, "#fff", 0.8),
  );
}

/** A willow hanging in from the top corner: strands swaying down, lit from below by the festival. */
function willow(x, flip, ink, random) {
  const strands = Array.from({ length: 22 }, (_, index) => {
    const root = index * 16 + random(-6, 6);
    const length = random(420, 760);
    const sway = random(30, 90);
    return pen.path(`M${root} 380Q${root + sway} ${380 + length / 2} ${root + sway * 0.4} ${380 + length}`, {
      ...pen.stroke(ink, random(5, 9)),
      strokeLinecap: "round",
    });
  });
  return pen.place(
    { x, scale: flip ? "-1 1" : 1 },
    pen.path("M-40 300Q120 340 360 420", { ...pen.stroke(ink, 26), strokeLinecap: "round" }),
    strands,
  );
}

/**
 * The lantern festival from the riverbank: fireworks over a violet night, a moon bridge whose reflection closes its
 * circle on the water, and river lights drifting on the current. Upright the bursts stand over the title and the
 * water runs under the buttons; in landscape the willows and the bank stand beside the reels.
 */
const festivalRiver = ({ main, second, accent }, random) => {
  const { tone, mix, fade } = pen;
  const ink = tone(second, 0.07);
  const horizon = 1230;
  const bridge = (x, width, rise) =>
    pen.join(
      pen.path(
        `M${x - width / 2 - 60} ${horizon}L${x - width / 2} ${horizon}A${width / 2} ${rise} 0 0 1 ${x + width / 2} ${horizon}` +
          `L${x + width / 2 + 60} ${horizon}L${x + width / 2 + 40} ${horizon - rise - 40}L${x - width / 2 - 40} ${horizon - rise - 40}Z`,
        { fill: ink },
      ),
      pen.path(`M${x - width / 2} ${horizon}A${width / 2} ${rise} 0 0 0 ${x + width / 2} ${horizon}`, {
        ...pen.stroke(fade(ink, 0.55), 22),
      }),
      Array.from({ length: 9 }, (_, index) =>
        pen.glow(x - width / 2 - 20 + (index * (width + 40)) / 8, horizon - rise - 58, 16, accent, 0.9),
      ),
    );
  const roofs = Array.from({ length: 30 }, (_, index) => {
    const x = index * 68 + random(-10, 10);
    const height = random(40, 130);
    return pen.join(
      pen.rect(x, horizon - height, 60, height, { fill: tone(second, 0.14) }),
      pen.path(`M${x - 14} ${horizon - height}Q${x + 30} ${horizon - height - 40} ${x + 74} ${horizon - height}Z`, {
        fill: tone(second, 0.14),
      }),
      random(0, 1) < 0.6 && pen.rect(x + 20, horizon - height + 18, 18, 16, { fill: fade(accent, 0.75) }),
    );
  });
  const riverLight = () => {
    const [x, y] = [random(0, 1920), random(horizon + 40, 1920)];
    const size = 10 + ((y - horizon) / 690) * 22;
    return pen.join(
      pen.glow(x, y, size * 3, "#ffb347", 0.5, size * 1.2),
      pen.path(`M${x - size} ${y}L${x - size * 0.6} ${y - size * 0.9}H${x + size * 0.6}L${x + size} ${y}Z`, {
        fill: mix(accent, "#ff8a3c", 0.5),
      }),
      pen.glow(x, y + size * 1.6, size * 0.5, "#ffd27a", 0.35, size * 1.4),
    );
  };
  const colors = ["#fde047", "#f472b6", "#5eead4", "#fb923c", "#c4b5fd"];
  const bursts = [
    [210, 560, 170],
    [1720, 520, 190],
    [700, 210, 200],
    [1270, 150, 170],
    [960, 430, 120],
    [330, 880, 110],
    [1600, 900, 120],
  ];
  return pen.join(
    pen.rect(0, 0, 1920, 1920, {
      fill: pen.linear([
        [0, tone(second, 0.05)],
        [0.35, tone(second, 0.16)],
        [0.62, mix(tone(second, 0.3), tone(main, 0.42), 0.6)],
      ]),
    }),
    Array.from({ length: 140 }, () =>
      pen.circle(random(0, 1920), random(0, 1100), random(1, 2.4), { fill: fade("#fff", random(0.25, 0.7)) }),
    ),
    bursts.map(([x, y, radius], index) => burst(x, y, radius, colors[index % colors.length], random)),
    roofs,
    bridge(960, 560, 170),
    pen.rect(0, horizon, 1920, 690, {
      fill: pen.linear([tone(main, 0.2), tone(second, 0.06)], {
        gradientUnits: "userSpaceOnUse",
        y1: horizon,
        y2: 1920,
      }),
    }),
    bursts.map(([x, y, radius], index) =>
      pen.glow(x, 2 * horizon - y * 0.35 - horizon * 0.65 + 160, radius * 0.5, colors[index % colors.length], 0.3, 30),
    ),
    Array.from({ length: 60 }, () =>
      pen.ellipse(random(0, 1920), random(horizon + 20, 1920), random(30, 110), 2.5, { fill: fade("#ffe9b0", 0.18) }),
    ),
    Array.from({ length: 26 }, riverLight),
    willow(0, false, ink, random),
    willow(1920, true, ink, random),
  );
};

const symbols = [
  art.symbol("red-paper-lantern", { plate: "medal", plateColor: "gold" }),
  art.symbol("hammer", { plate: "hexagon", plateColor: "teal" }),
  art.symbol("purse", { plate: "tile", plateColor: "purple" }),
  art.svg(256, () => pen.join(cashCoin(128, 128, 1.04, 12))),
  ...Object.entries({ A: "red", K: "orange", Q: "pink", J: "green" }).map(([rank, color]) =>
    art.letter(rank, { color }),
  ),
  art.letter("10", { color: "blue" }),
  art.letter("9", { color: "cyan" }),
  art.symbol("dragon-face", { plate: "burst", plateColor: "red", ribbon: "WILD", ribbonColor: "purple" }),
  uSpin,
  art.symbol("money-bag", { plate: "glow", plateColor: "gold", ribbon: "COLLECT" }),
];

/** Where the money bag and the coin stand: in the landscape view clear of the spin button, upright beside the win. */
export const sceneryPlaces = art.besideSlotWinReadout(art.clearOfSlotButtons);

/** The bonus: a night of paper sky lanterns rising from the water, each a warm glow, the nearest the largest. */
const skyLanterns = ({ main, second, accent }, random) => {
  const { fade, tone } = pen;
  const lantern = (x, y, size) => [
    pen.glow(x, y, size * 2.2, "#ffb347", 0.35),
    pen.polygon(
      [
        [x - size * 0.55, y - size * 0.7],
        [x + size * 0.55, y - size * 0.7],
        [x + size * 0.4, y + size * 0.7],
        [x - size * 0.4, y + size * 0.7],
      ],
      { fill: pen.linear(["#ffe6a8", "#ff9a3c", "#d9531e"]) },
    ),
    pen.rect(x - size * 0.3, y + size * 0.62, size * 0.6, size * 0.12, { fill: "#7a2a10" }),
  ];
  const water = 1340;
  const sizes = Array.from({ length: 46 }, () => random(8, 60)).sort((a, b) => a - b);
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.linear([tone(second, 0.05), tone(main, 0.2), tone(main, 0.4)]) }),
    pen.glow(960, water, 1100, tone(accent, 0.7), 0.35, 240),
    pen.rect(0, water, 1920, 580, { fill: pen.linear([tone(second, 0.18), tone(second, 0.05)]) }),
    Array.from({ length: 14 }, (_, index) =>
      pen.rect(random(0, 1800), water + 20 + index * 30, random(80, 260), 4, { fill: fade("#ffb347", 0.3) }),
    ),
    sizes.map((size) => lantern(random(0, 1920), water - 60 - (60 - size) * 14 - random(0, 200), size)),
  ];
};

/** A boat-shaped gold ingot of the festival's fortune, `size` across, centred on 0, 0. */
const goldIngot = (size) => {
  const s = size / 200;
  return pen.place(
    { scale: s },
    pen.ellipse(0, 62, 92, 14, { fill: "#000", opacity: 0.3 }),
    pen.path("M-96-20C-92 40-50 62 0 62S92 40 96-20C60 0 30 6 0 6S-60 0-96-20Z", {
      fill: pen.linear(["#fff1b0", "#f5b82e", "#a8650f"]),
      stroke: "#7a4508",
      strokeWidth: 4,
    }),
    pen.ellipse(0, -14, 46, 40, { fill: pen.radial(["#fff7d0", "#f5c542", "#b87510"], { cx: 0.4, cy: 0.35 }) }),
    pen.path("M-96-20C-70-8-40-2-30 0M96-20C70-8 40-2 30 0", pen.stroke("#fff1b0", 5)),
  );
};

export default {
  title: "Lantern Luck",
  description: "243 ways under the festival lanterns, with a prize wheel, money bags and free games.",
  category: "Slot",
  type: "SPECIAL",
  hero: "red-paper-lantern",
  cast: ["purse", "mahjong-red-dragon"],
  palette: { primary: "#9f1239", secondary: "#5b21b6", accent: "#fde68a" },
  tune: { key: "D", scale: "pentatonic", tempo: 104, timbre: "pluck", groove: "calm" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "bag-title": [548, 101],
      pointer: [67, 90],
      "symbol/0": 241,
      "symbol/1": 225,
      "symbol/10": 241,
      "symbol/12": 225,
      "symbol/2": 225,
      "symbol/3": 225,
      "symbol/4": 241,
      "symbol/5": 225,
      "symbol/6": 241,
      "symbol/7": 241,
      "symbol/8": 225,
      "symbol/9": 241,
      title: [624, 115],
      wheel: 763,
    },
  },
  pictures: {
    backdrop: art.backdrop(festivalRiver, {
      scenery: [goldIngot, (size) => cashCoin(0, 0, size / 210, 14)],
      places: sceneryPlaces,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(festivalRiver),
    "bonus-backdrop": art.backdrop(skyLanterns),
    title: art.title({ rim: "secondary" }),
    frame: art.frame({ style: "lights", color: "gold", size: [1320, 788], columns: 5 }),
    "win-box": art.winBox(),
    symbol: symbols,
    wheel: art.wheel(12, { colors: ["#0d9488", "#be123c", "#7c3aed", "#ea7a0c"], size: 820, emblem: "dragon-face" }),
    pointer: art.pointer({ color: "gold" }),
    bag: art.symbol("money-bag", { size: 400 }),
    coin: art.svg(100, () => pen.join(cashCoin(50, 50, 0.48))),
    "coin-pile": coinPile,
    emblem: art.symbol("red-paper-lantern", { plate: "glow", plateColor: "orange", size: 420 }),
    "wheel-title": art.title({ text: "WHEEL BONUS" }),
    "bag-title": art.title({ text: "MONEY BAG COLLECT" }),
    congratulations: art.title({ text: "CONGRATULATIONS", size: [1040, 190] }),
    "big-win": art.title({ text: "BIG WIN", size: [1000, 280] }),
  },
  sequences: { win: { 11: art.sequence("symbol/11", "heartbeat") } },
  sounds: {
    ...art.sounds(..."click spin bet max-bet whoosh open stop tick tension win win-loop".split(" ")),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 128, groove: "tribal" }),
    "feature-music": art.music({ bars: 4, variation: 2, timbre: "bell" }),
  },
};
