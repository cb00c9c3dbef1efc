import * as art from "#art";

const { pen, times } = art;

/** A club at night: light bars on the back wall, the ball's specks, two spotlights and a lit floor of tiles. */
function danceFloor({ main, second, accent }, random) {
  const { circle, fade, glow, linear, polygon, rect, stroke, tone } = pen;
  const [horizon, near, vanish] = [1180, 1920, { x: 960, y: 700 }];
  const lights = ["#ff4fd8", "#38e1ff", "#ffe14f", tone(main, 0.72), "#7dff9b"];
  const rowAt = (step) => horizon + (near - horizon) * (step / 7) ** 1.7;
  const xAt = (column, y) => vanish.x + (column - 8) * 300 * ((y - vanish.y) / (near - vanish.y));
  const tile = (row, column) => {
    const [top, bottom] = [rowAt(row), rowAt(row + 1)];
    const corners = [
      [xAt(column, top), top],
      [xAt(column + 1, top), top],
      [xAt(column + 1, bottom), bottom],
      [xAt(column, bottom), bottom],
    ];
    const lit = (row + column) % 3 === 0 || random(0, 1) < 0.25;
    const color = lights[(row * 3 + column) % lights.length];
    return polygon(corners, {
      fill: lit ? fade(color, random(0.55, 0.85)) : tone(main, 0.12),
      ...stroke(tone(main, 0.04), 6),
    });
  };
  const spotlight = (x, toX, color) =>
    polygon(
      [
        [x - 30, 0],
        [x + 30, 0],
        [toX + 260, near],
        [toX - 260, near],
      ],
      { fill: linear([fade(color, 0.3), fade(color, 0)]) },
    );
  return [
    rect(0, 0, 1920, 1920, { fill: linear([tone(main, 0.03), [0.6, tone(main, 0.13)], tone(second, 0.2)]) }),
    times(13, (index) => {
      const x = 60 + index * 150;
      const color = lights[index % lights.length];
      return [glow(x, 760, 70, color, 0.35, 420), rect(x - 7, 330, 14, 830, { fill: fade(color, 0.75), rx: 7 })];
    }),
    times(170, () =>
      circle(random(0, 1920), random(0, horizon), random(2, 8), {
        fill: fade(random.pick(["#fff", ...lights]), random(0.25, 0.8)),
      }),
    ),
    times(8, (row) => times(16, (column) => tile(row, column))),
    glow(960, horizon + 180, 1100, tone(second, 0.7), 0.45, 160),
    spotlight(240, 1150, tone(accent, 0.8)),
    spotlight(1680, 770, "#ff7de9"),
  ];
}

const wild = (ribbon, plateColor) =>
  art.symbol("mirror-ball", { plate: "burst", plateColor, ribbon, ribbonColor: "purple" });

const symbols = {
  0: wild("WILD", "gold"),
  1: art.symbol("boxing-glove", { plate: "medal", plateColor: "red" }),
  2: art.symbol("top-hat", { plate: "hexagon", plateColor: "purple" }),
  3: art.symbol("sunglasses", { plate: "tile", plateColor: "teal" }),
  4: art.symbol("running-shoe", { plate: "shield", plateColor: "blue" }),
  5: art.letter("A", { color: "red" }),
  6: art.letter("K", { color: "orange" }),
  7: art.letter("Q", { color: "pink" }),
  8: art.letter("J", { color: "green" }),
  9: art.letter("10", { color: "blue" }),
  10: art.letter("9", { color: "cyan" }),
  11: art.symbol("gem-stone", { plate: "glow", plateColor: "gold", ribbon: "JACKPOT" }),
  12: art.symbol("drum", { plate: "burst", plateColor: "orange", ribbon: "BONUS", ribbonColor: "red" }),
  13: wild("DRIFT", "teal"),
  14: wild("STACK", "pink"),
  1013: wild("DRIFT", "orange"),
  1014: wild("STACK", "orange"),
  2013: wild("DRIFT", "gold"),
  2014: wild("STACK", "gold"),
};
const animated = [0, 11, 12, 13, 14, 1013, 1014, 2013, 2014];

// The dancer's moves, each in two halves: a reach of one body part (side -1 the left, 1 the right), then the beat in
// which a wild appears. As many frames as give each its length at the speed that it plays at.
const arc = (t) => Math.sin(Math.PI * t);
const beat = (t, count = 2) => Math.sin(2 * Math.PI * t * count);
const reach = {
  leg: (side) => (t) => ({ x: 0.05 * side * arc(t), rotation: -18 * side * arc(t), scaleY: 1 - 0.06 * arc(t) }),
  arm: (side) => (t) => ({ rotation: -24 * side * arc(t), y: 0.05 * arc(t), scaleX: 1 + 0.05 * arc(t) }),
  finger: (side) => (t) => ({ rotation: -12 * side * arc(t), scaleX: 1 + 0.08 * arc(t), scaleY: 1 + 0.08 * arc(t) }),
};
const strike = {
  leg: (side) => (t) => ({ y: 0.06 * Math.abs(beat(t)), rotation: 6 * side * beat(t) }),
  arm: (side) => (t) => ({ rotation: -10 * side * beat(t), flash: 0.25 * arc(t) }),
  finger: () => (t) => ({ flash: 0.5 * arc(t) ** 2, scaleX: 1 + 0.06 * arc(t), scaleY: 1 + 0.06 * arc(t) }),
};
const frames = { leg: [36, 20], arm: [24, 16], finger: [18, 16] };
const orlan = Object.fromEntries(
  ["leg", "arm", "finger"].flatMap((part) =>
    [
      ["left", -1],
      ["right", 1],
    ].flatMap(([name, side]) => [
      [`${name}-${part}`, art.sequence("drifter", reach[part](side), { frames: frames[part][0] })],
      [`second-${name}-${part}`, art.sequence("drifter", strike[part](side), { frames: frames[part][1] })],
    ]),
  ),
);
const velvetMoves = [
  ["spin", 40],
  ["swing", 48],
  ["jelly", 36],
  ["shake", 36],
  ["bounce", 48],
].map(([motion, count]) => art.sequence("zeph", motion, { frames: count }));

// Where the dancers and the mirror ball stand, in the one view that the game has, which a tall window turns.
export const danceFloorPlaces = art.inLandscapeAlone(art.clearOfSlotButtons);

// The free games' drum and dancer.
export const stagePlaces = danceFloorPlaces;

/** The free games' light tunnel: rings of neon that drift away into the dark over a mirrored floor. */
function lightTunnel({ main, second, accent }, random) {
  const { circle, fade, glow, linear, rect, stroke, tone } = pen;
  const colors = ["#ff4fd8", "#38e1ff", "#ffe14f", "#7dff9b", tone(accent ?? second, 0.7)];
  const ring = (step) => {
    const depth = 0.84 ** step;
    const [width, height] = [2300 * depth, 1500 * depth];
    const color = colors[step % colors.length];
    return [
      rect(960 - width / 2, 960 - height / 2, width, height, {
        rx: 80 * depth,
        ...stroke(fade(color, 0.2), 40 * depth),
      }),
      rect(960 - width / 2, 960 - height / 2, width, height, {
        rx: 80 * depth,
        ...stroke(fade(color, 0.85), 9 * depth),
      }),
    ];
  };
  return [
    rect(0, 0, 1920, 1920, { fill: linear([tone(main, 0.06), tone(main, 0.14), tone(second, 0.12)]) }),
    glow(960, 960, 260, tone(second, 0.8), 0.6),
    times(16, (index) => ring(15 - index)),
    times(60, () => circle(random(0, 1920), random(0, 1920), random(2, 5), { fill: fade("#fff", random(0.2, 0.6)) })),
  ];
}

export default {
  title: "Disco Drift",
  description:
    "Twenty-five lines on the dance floor, with stacked and sliding wilds, a wheel bonus and two kinds of free games.",
  category: "Slot",
  type: "NEW",
  hero: "man-dancing",
  cast: ["mirror-ball", "drum"],
  palette: { primary: "#7c3aed", secondary: "#0ea5e9" },
  tune: { key: "A", scale: "dorian", tempo: 118, timbre: "synth", groove: "dance" },
  // A tall window fits or turns the landscape design; no backdrop is seen upright.
  portraitLayout: false,
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "mini-wheel": 361,
      pointer: [93, 124],
      "symbol/0": 249,
      "symbol/1": 249,
      "symbol/10": 249,
      "symbol/11": 207,
      "symbol/13": 249,
      "symbol/14": 235,
      "symbol/2": 207,
      "symbol/3": 249,
      "symbol/4": 249,
      "symbol/5": 207,
      "symbol/6": 207,
      "symbol/7": 249,
      "symbol/8": 249,
      "symbol/9": 249,
      title: [624, 115],
      wheel: 779,
    },
  },
  pictures: {
    backdrop: art.backdrop(danceFloor, {
      scenery: ["man-dancing", "woman-dancing", "mirror-ball"],
      places: danceFloorPlaces,
      onTile: true,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(danceFloor),
    "free-backdrop": art.backdrop(lightTunnel, { scenery: ["long-drum", "woman-dancing"], places: stagePlaces }),
    "bare-free-backdrop": art.backdrop(lightTunnel),
    title: art.title(),
    frame: art.frame({ style: "lights", size: [1330, 770], columns: 5 }),
    "win-box": art.winBox({ color: "cyan" }),
    "reel-glow": art.winBox({ color: "orange" }),
    "reel-flash": art.winBox({ color: "pink" }),
    "stacked-column": art.winBox({ color: "gold" }),
    symbol: symbols,
    zeph: art.emoji("woman-dancing"),
    drifter: art.emoji("man-dancing"),
    wheel: art.wheel(12, { colors: ["#7c3aed", "#0ea5e9", "#db2777", "#f59e0b"], size: 820, emblem: "mirror-ball" }),
    "mini-wheel": art.wheel(8, { colors: ["#f59e0b", "#db2777"], size: 380 }),
    pointer: art.pointer({ color: "gold" }),
    "wheel-title": art.title({ text: "WHEEL BONUS" }),
    "mini-wheel-title": art.title({ text: "MINI WHEEL", size: [640, 160] }),
    "big-win": art.title({ text: "BIG WIN", size: [1000, 280] }),
    "colossal-win": art.title({ text: "COLOSSAL WIN", size: [1000, 280] }),
    "drumon-title": art.title({ text: "DRUM ON", size: [780, 200] }),
    "velvet-title": art.title({ text: "VELVET ROGUE", size: [780, 200] }),
    fireworks: art.svg([1400, 900], () =>
      pen.join(
        pen.rays(700, 450, 700, "#f0abfc", { count: 20, strength: 0.45 }),
        pen.glow(700, 450, 420, "#fde68a", 0.5),
        [
          [260, 220],
          [1140, 240],
          [330, 690],
          [1060, 660],
          [700, 120],
        ].map(([x, y]) => pen.sparkle(x, y, 34, "#fff7cc")),
      ),
    ),
    emblem: art.emoji("mirror-ball"),
    statue: art.emoji("trophy"),
    coin: art.symbol("coin", { size: 128 }),
    gem: art.symbol("gem-stone", { size: 128 }),
  },
  sequences: {
    win: Object.fromEntries(animated.map((id) => [id, art.sequence(`symbol/${id}`, "heartbeat")])),
    orlan,
    "velvet-move": velvetMoves,
    reveal: art.sequence("symbol/0", "appear", { frames: 18, fps: 24 }),
    "reel-reveal": art.sequence("stacked-column", "appear", { frames: 18, fps: 24 }),
    "fireworks-burst": art.sequence("fireworks", "burst", { frames: 24, fps: 20 }),
    "wheel-start": art.sequence("emblem", "appear", { frames: 30, fps: 15 }),
    "mini-wheel-start": art.sequence("mini-wheel-title", "appear", { frames: 18, fps: 24 }),
    "wheel-sparkle": art.sequence("fireworks", "burst", { frames: 18, fps: 24 }),
    "driftstep-reveal": art.sequence("fireworks", "burst", { frames: 18, fps: 24, loop: false }),
    "win-box-flash": art.sequence("win-box", "flash", { frames: 24, fps: 24, loop: false }),
  },
  films: {
    video: [
      art.film({ text: "DRUM ON", hero: "long-drum", duration: 2 }),
      art.film({ text: "STICKY WILD", hero: "mirror-ball", duration: 1.5 }),
      art.film({ text: "VELVET ROGUE", hero: "woman-dancing", duration: 2 }),
    ],
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop tension wild scatter win win-loop pop bonus coins big-win fanfare".split(
        " ",
      ),
    ),
    music: art.music(),
    "feature-music": art.music({ bars: 4, variation: 2, timbre: "bell" }),
    "drumon-music": art.music({ variation: 1, lively: true, tempo: 128, groove: "tribal" }),
    "velvet-music": art.music({ variation: 3, tempo: 96, groove: "swing", timbre: "brass" }),
  },
};
