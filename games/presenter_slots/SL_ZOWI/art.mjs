import * as art from "#art";

const { pen } = art;

/**
 * Over the rooftops at night, where the cats walk: a low full moon, a ridge of tiled roofs with chimneys and lit
 * attic windows, a string of bunting from chimney to chimney, and the near roof's tiles underfoot.
 */
// The landscape view's low full moon at its right, under the mini jackpot and clear of the window's top in the widest
// windows, in the picture's 1920 square; `size` spans it. Bare, for a window narrower than 16:9 that would cut it, a
// small moon stands high over the middle instead, between the jackpots and above the title.
export const moon = { x: 1700, y: 740, size: 220 };
export const bareMoon = { x: 960, y: 500, size: 80 };
// The cat and the yarn: in landscape where a slot's buttons leave them room, the cat a little smaller, further out and
// higher, so that its tail stays clear of the reels' frame in a 16:9 window and its paws above the bar in a wide one,
// and the yarn a little further in, so that it keeps clear of the window's right edge; upright small on the roofs, one
// each side of the win readout and over the buttons.
const landscapeCat = { x: 150, y: 1120, size: 260 };
const landscapeYarn = { x: 1780, y: 1090, size: 190 };
export const roofPlaces = art
  .besideSlotWinReadout(art.clearOfSlotButtons)
  .map((place, index) =>
    index < 2 ? { ...place, spots: [[landscapeCat, landscapeYarn][index], ...place.spots.slice(1)] } : place,
  );

const rooftops = ({ main, second, accent, bare }, random) => {
  const { tone, mix, fade } = pen;
  const roof = tone(second, 0.3);
  const house = (x, ridge, width, level) => {
    const color = tone(level ? main : second, level ? 0.16 : 0.3);
    return pen.join(
      pen.polygon(
        [
          [x - width / 2, ridge + width * 0.42],
          [x, ridge],
          [x + width / 2, ridge + width * 0.42],
          [x + width / 2, 1920],
          [x - width / 2, 1920],
        ],
        { fill: color },
      ),
      pen.rect(x + width * 0.18, ridge + width * 0.02, width * 0.1, width * 0.26, { fill: color }),
      random(0, 1) < 0.7 &&
        pen.join(
          pen.glow(x, ridge + width * 0.3, width * 0.25, accent, 0.35),
          pen.rect(x - width * 0.06, ridge + width * 0.22, width * 0.12, width * 0.14, {
            rx: width * 0.06,
            fill: fade(mix(accent, "#fff3c4", 0.4), 0.9),
          }),
        ),
    );
  };
  const far = Array.from({ length: 16 }, (_, index) =>
    house(index * 128 + random(-20, 20), random(980, 1080), random(150, 220), 1),
  );
  const near = Array.from({ length: 9 }, (_, index) =>
    house(index * 240 + random(-30, 30), random(1150, 1230), random(240, 320), 0),
  );
  const tiles = Array.from({ length: 9 }, (_, row) =>
    Array.from({ length: 26 }, (_, column) =>
      pen.path(
        `M${column * 80 - (row % 2) * 40} ${1500 + row * 52}q40 34 80 0`,
        pen.stroke(fade(tone(second, 0.12), 0.8), 5),
      ),
    ),
  );
  const bunting = (fromX, fromY, toX, toY) => {
    const flags = Array.from({ length: 12 }, (_, index) => {
      const t = (index + 0.5) / 12;
      const x = fromX + (toX - fromX) * t;
      const y = fromY + (toY - fromY) * t + Math.sin(t * Math.PI) * 80;
      const colors = [accent, tone(second, 0.62), "#f472b6", "#5eead4"];
      return pen.polygon(
        [
          [x - 14, y],
          [x + 14, y],
          [x, y + 34],
        ],
        { fill: colors[index % colors.length] },
      );
    });
    return pen.join(
      pen.path(
        `M${fromX} ${fromY}Q${(fromX + toX) / 2} ${(fromY + toY) / 2 + 160} ${toX} ${toY}`,
        pen.stroke(fade("#fff", 0.35), 3),
      ),
      flags,
    );
  };
  return pen.join(
    pen.rect(0, 0, 1920, 1920, {
      fill: pen.linear([
        [0, tone(main, 0.1)],
        [0.4, tone(main, 0.26)],
        [0.58, mix(tone(main, 0.4), tone(second, 0.5), 0.35)],
      ]),
    }),
    Array.from({ length: 150 }, () =>
      pen.circle(random(0, 1920), random(0, 1000), random(1, 2.6), { fill: fade("#fff", random(0.3, 0.85)) }),
    ),
    [bare ? bareMoon : moon].map(({ x, y, size }) =>
      pen.join(
        pen.glow(x, y, size * 1.75, "#fff4d6", 0.4),
        pen.circle(x, y, size / 2, { fill: pen.radial(["#fffdf0", "#f6e7b4"], { cx: 0.42, cy: 0.4 }) }),
      ),
    ),
    pen.glow(960, 160, 380, "#fff4d6", 0.35),
    pen.circle(960, 160, 96, { fill: pen.radial(["#fffdf0", "#f6e7b4"], { cx: 0.42, cy: 0.4 }) }),
    far,
    bunting(0, 980, 420, 940),
    bunting(1500, 950, 1920, 990),
    near,
    pen.rect(0, 1480, 1920, 440, { fill: pen.linear([tone(second, 0.34), tone(second, 0.18)]) }),
    tiles,
  );
};

/** By symbol id: the wild, the golden cat that starts free spins, the map and nine that pay on lines. */
const symbols = {
  0: art.symbol("paw-prints", { plate: "burst", plateColor: "purple", ribbon: "WILD", ribbonColor: "gold" }),
  1: art.symbol("grinning-cat", { plate: "glow", plateColor: "gold", ribbon: "FREE SPINS", ribbonColor: "red" }),
  2: art.symbol("world-map", { plate: "glow", plateColor: "cyan", ribbon: "BONUS", ribbonColor: "blue" }),
  3: art.symbol("smiling-cat-with-heart-eyes", { plate: "medal", plateColor: "red" }),
  4: art.symbol("tropical-fish", { plate: "medal", plateColor: "blue" }),
  5: art.symbol("yarn", { plate: "tile", plateColor: "pink" }),
  6: art.symbol("fish-cake-with-swirl", { plate: "tile", plateColor: "teal" }),
  7: art.letter("A", { color: "orange" }),
  8: art.letter("K", { color: "blue" }),
  9: art.letter("Q", { color: "pink" }),
  10: art.letter("J", { color: "green" }),
  11: art.letter("10", { color: "purple" }),
};
const ids = Object.keys(symbols).map(Number);

/** The board's wheel tile: the prize wheel in small, its slices of rolls and coins taking turns. */
function tinyWheel(size) {
  const r = size * 0.46;
  return art.pen.join(
    art.pen.circle(0, 0, r + size * 0.04, { fill: "#b45309" }),
    art.pen.circle(0, 0, r + size * 0.02, { fill: "#fcd34d" }),
    [0, 1, 2, 3, 4, 5].map((slice) =>
      art.pen.wedge(r, slice * 60 - 30, slice * 60 + 30, {
        fill: slice % 2 ? "#ea580c" : "#7c3aed",
        stroke: "#fde68a",
        strokeWidth: size * 0.012,
      }),
    ),
    [0, 1, 2, 3, 4, 5].map((slice) => {
      const [x, y] = art.pen.polar(r + size * 0.03, slice * 60 + 30);
      return art.pen.circle(x, y, size * 0.022, { fill: "#fff7d6" });
    }),
    art.pen.circle(0, 0, size * 0.12, { fill: "#fcd34d", stroke: "#b45309", strokeWidth: size * 0.02 }),
    art.pen.emoji("paw-prints", 0, 0, size * 0.16),
  );
}

/** The board's tiles by what they give, each a plate with a picture and its word on a ribbon, as the symbols are. */
const tile = (figure, plateColor, ribbon, ribbonColor) =>
  art.symbol(figure, { size: 160, plate: "tile", plateColor, ribbon, ribbonColor });

/**
 * The fish market after hours, where the golden cats dine: stalls under striped awnings line the back, crates of
 * silver fish stand stacked on the wet cobbles, and strings of dried fish hang from the awnings, all in a gold glow.
 */
const fishMarket = ({ main, second, accent }, random) => {
  const fish = (x, y, size, rotate) =>
    pen.place(
      { x, y, rotate, scale: size / 100 },
      pen.path("M-50 0Q-10-26 34-6L54-22V22L34 6Q-10 26-50 0Z", { fill: pen.linear(["#eef3f8", "#8ea3b5"]) }),
      pen.circle(-32, -4, 4, { fill: "#1f2937" }),
    );
  const stall = (x) => [
    pen.rect(x, 760, 360, 520, { fill: pen.tone(main, 0.2) }),
    pen.rect(x + 20, 820, 320, 200, { fill: pen.fade(accent, 0.35) }),
    art.times(6, (index) =>
      pen.path(`M${x + index * 60} 700h60v80a30 30 0 0 1 -60 0Z`, {
        fill: index % 2 ? "#f8fafc" : pen.tone(second, 0.55),
      }),
    ),
    art.times(3, (index) => [
      pen.path(`M${x + 60 + index * 120} 780v200`, pen.stroke(pen.fade("#fff", 0.4), 2)),
      art.times(3, (row) => fish(x + 60 + index * 120, 830 + row * 60, 50, 90)),
    ]),
  ];
  const crate = (x, y) => [
    pen.rect(x, y, 240, 130, { rx: 8, fill: pen.linear(["#b7793f", "#7a4a20"]) }),
    art.times(5, (index) => fish(x + 40 + index * 40, y + 10 - (index % 2) * 14, 55, -20 + index * 10)),
    pen.rect(x, y + 50, 240, 12, { fill: "#5c3a18" }),
  ];
  return [
    art.bandedWash(main, [
      [0, 0.1],
      [0.3, 0.24],
      [0.55, pen.mix(pen.tone(main, 0.4), accent, 0.3)],
    ]),
    pen.glow(960, 980, 900, accent, 0.4, 360),
    [0, 420, 1140, 1560].map(stall),
    // The wet cobbles.
    pen.rect(0, 1280, 1920, 640, { fill: pen.tone(main, 0.16) }),
    art.times(7, (row) =>
      art.times(20, (index) =>
        pen.ellipse(index * 100 + (row % 2) * 50, 1310 + row * 60, 44, 22, {
          fill: pen.tone(main, 0.22 + random(0, 0.05)),
        }),
      ),
    ),
    // One crate at the left only: the spin button stands at the right.
    crate(60, 1220),
    pen.glow(960, 1400, 500, accent, 0.2, 80),
  ];
};

/**
 * The board's map table: an old chart of the city's alleys spread on dark wood, its paper stained and its edges
 * curled, a compass rose in one corner and a dotted trail of paw prints winding across it.
 */
const mapTable = ({ main, accent }, random) => [
  pen.rect(0, 0, 1920, 1920, { fill: pen.tone(main, 0.12) }),
  art.times(30, (index) => pen.rect(0, index * 64, 1920, 3, { fill: pen.fade("#000", 0.3) })),
  pen.path("M140 300L1780 260L1820 1660L100 1700Z", { fill: pen.linear(["#f1dfb5", "#d9bd86"]) }),
  art.times(14, () =>
    pen.circle(random(200, 1700), random(380, 1600), random(30, 120), { fill: pen.fade("#b08a4a", 0.12) }),
  ),
  // The alleys drawn on the chart, and the trail.
  art.times(9, (index) =>
    pen.path(`M${180 + index * 190} 300L${160 + index * 195} 1690`, pen.stroke(pen.fade("#8a6a3a", 0.35), 6)),
  ),
  art.times(7, (index) =>
    pen.path(`M140 ${420 + index * 190}L1790 ${400 + index * 192}`, pen.stroke(pen.fade("#8a6a3a", 0.35), 6)),
  ),
  pen.path("M260 1500C500 1300 400 900 800 860S1300 1100 1500 700S1650 500 1600 420", {
    ...pen.stroke(pen.tone(main, 0.4), 10),
    strokeDasharray: "6 30",
    strokeLinecap: "round",
  }),
  // The compass rose.
  pen.place(
    { x: 1560, y: 1450 },
    pen.circle(0, 0, 110, pen.stroke("#8a6a3a", 6)),
    [0, 90, 180, 270].map((rotate) =>
      pen.place(
        { rotate },
        pen.polygon(
          [
            [0, -130],
            [22, 0],
            [-22, 0],
          ],
          { fill: rotate ? "#8a6a3a" : pen.tone(accent, 0.5) },
        ),
      ),
    ),
  ),
];

export default {
  title: "Whisker Trail",
  description:
    "Five reels on twenty lines of city cats, with golden-cat free spins and a board bonus of dice and prizes.",
  category: "Slot",
  type: "NEW",
  hero: "grinning-cat",
  cast: ["yarn", "paw-prints"],
  palette: { primary: "#3b1363", secondary: "#c2410c", accent: "#fcd34d" },
  tune: { key: "F", scale: "mixolydian", tempo: 118, timbre: "marimba", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "board-tile/boost": 150,
      "board-tile/coin": 150,
      "board-tile/start": 150,
      "board-tile/wheel": 150,
      marker: 150,
      pointer: [75, 99],
      "symbol/3": 243,
      "symbol/4": 225,
      "symbol/5": 243,
      "symbol/6": 225,
      "symbol/7": 243,
      "symbol/8": 225,
      "symbol/9": 243,
      "symbol/10": 243,
      "symbol/11": 243,
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop(rooftops, { scenery: ["cat", "yarn"], places: roofPlaces }),
    "backdrop-free": art.backdrop(fishMarket, { scenery: ["grinning-cat", "yarn"], places: roofPlaces }),
    // For a window narrower than the backdrops, which would cut the pictures at their edges.
    "bare-backdrop": art.backdrop(rooftops, { bare: true }),
    "bare-backdrop-free": art.backdrop(fishMarket),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1320, 788], columns: 5 }),
    "win-box": art.winBox({ color: "gold" }),
    anticipation: art.winBox({ color: "gold" }),
    symbol: symbols,
    digits: art.digits({ height: 128 }),
    "jackpot-digits": art.digits({ characters: "0123456789.,$", color: "white", height: 96, spacing: 0.04 }),
    marker: art.symbol("cat-face", { size: 160 }),
    mascot: art.emoji("grinning-cat"),
    // Drawn at the size that the transition's sweep ends at, so that they stay sharp as they cover the screen.
    paws: art.emoji("paw-prints", { size: 1800 }),
    taxi: art.emoji("taxi"),
    wheel: art.wheel(
      [0, 1, 2, 3, 4, 5].map((slice) =>
        slice % 2 === 0 ? { text: "ROLL", emoji: "game-die" } : { text: "COINS", emoji: "coin" },
      ),
      { colors: ["purple", "orange"], size: 580, emblem: "paw-prints" },
    ),
    pointer: art.pointer({ color: "gold" }),
    // The board bonus: the map table round the cat's trail, the treasure and its map beside it in landscape, the
    // board's own frame, and tiles that show what they give.
    "board-backdrop": art.backdrop(mapTable, { dim: 0.3 }),
    "board-frame": art.frame({ style: "jewelled", fill: "panel" }),
    "board-chest": art.emoji("money-bag"),
    "board-map": art.emoji("world-map"),
    "board-tile": {
      coin: tile("coin", "secondary", "COIN", "purple"),
      wheel: tile(tinyWheel, "purple", "WHEEL", "red"),
      boost: tile("high-voltage", "teal", "BOOST", "blue"),
      start: tile("chequered-flag", "green", "START", "red"),
      // A tile of a kind that gives nothing the board knows: paw prints on the trail.
      plain: tile("paw-prints", "purple"),
    },
    coin: art.emoji("coin"),
    dice: art.dice({ size: 150 }),
    "tile-star": art.emoji("glowing-star"),
    dash: art.emoji("dashing-away"),
    "big-win": art.title({ text: "BIG WIN", size: [900, 200] }),
  },
  sequences: {
    // A held reel's golden frame breathes light.
    "golden-reel": art.sequence(
      "anticipation",
      (t) => ({ flash: 0.45 * (1 - Math.cos(2 * Math.PI * t)), scale: 1 + 0.012 * Math.sin(2 * Math.PI * t) }),
      { frames: 16, fps: 24 },
    ),
    win: Object.fromEntries(ids.map((id) => [id, art.sequence(`symbol/${id}`, id <= 2 ? "pulse" : "shake")])),
  },
  rigs: {
    // The paw, the golden cat and the map win as rigs, in their pictures' place; the others play their frames. A
    // sticky paw celebrates in a loop.
    symbol: {
      0: art.actor("symbol/0", { color: "purple", animations: { Jump: "win", animation: ["celebrate", 1.6] } }),
      1: art.actor("symbol/1", { animations: { Jump: ["celebrate", 1.2] } }),
      2: art.actor("symbol/2", { color: "cyan", animations: { Jump: ["win", 1.2] } }),
    },
    // The cat rides its taxi across the black screen, bouncing over the road.
    "cat-car": art.rig({
      size: 620,
      bones: { car: {} },
      slots: {
        cat: { sprite: "mascot", bone: "car", size: 240, x: -40, y: 250 },
        taxi: { sprite: "taxi", bone: "car", size: 620 },
      },
      animations: {
        animation: {
          duration: 2.5,
          "root.position": [
            [0, [-1400, -60]],
            [1, [1400, -60], "Linear"],
          ],
          "car.position": [0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1].map((at, step) => [
            at,
            [0, step % 2 ? 18 : 0],
            "InOutSine",
          ]),
        },
      },
    }),
    // Paws that sweep a black screen, turning as they grow.
    transition: art.rig({
      size: 2700,
      slots: { paws: { sprite: "paws", size: 2700 } },
      animations: {
        animation: {
          duration: 1.5,
          "paws.rotation": [
            [0, 0],
            [1, -360, "Linear"],
          ],
          "paws.scale": [
            [0, 0.4 / 3],
            [1, 1, "InQuad"],
          ],
        },
      },
    }),
    // What plays at the cat on the tile it lands on, looping until the next roll.
    tile: {
      coin: art.actor("coin", { size: 110, animations: { animation: ["spin", 1] } }),
      wheel: art.actor("tile-star", { size: 110, animations: { animation: ["pulse", 1] } }),
      boost: art.actor("dash", { size: 110, animations: { animation: ["shake", 0.6] } }),
    },
    // One throw for each face: the die tumbles through the others and lands on it.
    dice: art.rig({
      size: 150,
      slots: { face: { sprite: "dice/1", size: 150 } },
      attachments: Object.fromEntries([1, 2, 3, 4, 5, 6].map((face) => [`face${face}`, { sprite: `dice/${face}` }])),
      animations: Object.fromEntries(
        [1, 2, 3, 4, 5, 6].map((face) => [
          String(face),
          {
            duration: 0.6,
            "face.attachment": [0, 0.12, 0.24, 0.36, 0.48].map((at, step) => [
              at,
              `face${step === 4 ? face : ((face + step * 2) % 6) + 1}`,
            ]),
            "face.rotation": [
              [0, 0],
              [0.8, -720, "OutCubic"],
              [1, -720],
            ],
            "face.scale": [
              [0, 0.6],
              [0.5, 1.15, "OutQuad"],
              [0.8, 0.95],
              [1, 1, "OutBack"],
            ],
          },
        ]),
      ),
    }),
    // The cat that leaps into the big win, bobs while it stays and bows out.
    // The same cat over the board's win.
    "board-win": art.actor("mascot", {
      size: 260,
      animations: { pop_up: ["appear", 0.5], loop: ["celebrate", 2], End: ["vanish", 0.12] },
    }),
    "win-popup": art.actor("mascot", {
      size: 260,
      animations: { Pop_Up: ["appear", 0.5], Loop: ["celebrate", 2], End: ["vanish", 0.4] },
    }),
  },
  sounds: {
    ...art.sounds(
      ..."click spin max-bet select whoosh open stop spin-loop tension scatter bonus fanfare reveal coin win tick big-win".split(
        " ",
      ),
    ),
    // The reels' sound, once for a whole spin, and their thud behind the moment of silence that the game skips.
    "reel-spin": art.sound("spin-loop", { duration: 8 }),
    "reel-stop": art.sound("stop", { lead: 0.21 }),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 132 }),
    "bonus-music": art.music({ variation: 2, tempo: 120 }),
  },
};
