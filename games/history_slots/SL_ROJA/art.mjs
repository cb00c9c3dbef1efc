import * as art from "#art";

const { pen } = art;

/** A five-pointed badge of the law, 256 across, with a word across it. */
const lawBadge = (word, color) =>
  art.svg(256, () =>
    pen.join(
      pen.glow(128, 124, 120, color),
      pen.place(
        { x: 128, y: 118 },
        pen.polygon(pen.starPoints(5, 112, 50), { ...pen.stroke("#7a4a0c", 7), fill: pen.metal("#f5c542") }),
        pen.circle(0, 0, 34, { ...pen.stroke("#7a4a0c", 5), fill: pen.lit("#ffe08a") }),
      ),
      pen.lettering(word, 128, 214, 70, { color: "#fff6dc", outline: "#5a1d0a", width: 236 }),
    ),
  );

const symbols = [
  art.symbol("cowboy-hat-face", { plate: "medal", plateColor: "gold" }),
  art.symbol("horse-face", { plate: "shield", plateColor: "blue" }),
  art.symbol("cactus", { plate: "hexagon", plateColor: "green" }),
  art.symbol("bison", { plate: "tile", plateColor: "red" }),
  art.symbol("gem-stone", { plate: "tile", plateColor: "purple" }),
  art.symbol("water-pistol", { plate: "hexagon", plateColor: "teal" }),
  ...Object.entries({ A: "red", K: "orange", Q: "pink", J: "green" }).map(([rank, color]) =>
    art.letter(rank, { color }),
  ),
  art.letter("10", { color: "blue" }),
  lawBadge("WILD", "#ffcf4a"),
  art.symbol("money-bag", { plate: "burst", plateColor: "gold", ribbon: "SCATTER", ribbonColor: "red" }),
  lawBadge("2X", "#3ddc7a"),
  lawBadge("3X", "#58a6ff"),
  lawBadge("5X", "#ff5a52"),
];

/** A title card for a tier of big wins. */
const tier = (text) => art.title({ text, size: [960, 270] });

/** Where the desert's ground pieces stand: clear of the spin button, in the one view that the game has. */
export const sceneryPlaces = art.inLandscapeAlone(art.clearOfSlotButtons);

export default {
  title: "Tumbleweed Bounty",
  description: "Forty lines on the frontier, with multiplier wilds that stick through free spins, and a bet history.",
  category: "Slot",
  type: "HOT",
  hero: "cowboy-hat-face",
  cast: ["cactus", "water-pistol"],
  palette: { primary: "#b45309", secondary: "#9a3412" },
  tune: { key: "E", scale: "mixolydian", tempo: 112, timbre: "steel", groove: "swing" },
  // A tall window fits or turns the landscape design; no backdrop is seen upright.
  portraitLayout: false,
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "icon/fast-forward": 45,
      "icon/history": 45,
      "last-spin": [460, 107],
      "loading-marker": 84,
      "star-badge": 170,
      "symbol/0": 180,
      "symbol/1": 180,
      "symbol/10": 180,
      "symbol/11": 179,
      "symbol/12": 179,
      "symbol/13": 179,
      "symbol/14": 179,
      "symbol/15": 179,
      "symbol/2": 158,
      "symbol/3": 180,
      "symbol/4": 180,
      "symbol/5": 180,
      "symbol/6": 180,
      "symbol/7": 180,
      "symbol/8": 180,
      "symbol/9": 180,
    },
  },
  pictures: {
    backdrop: art.backdrop("desert", { scenery: ["cactus", "horse-face"], places: sceneryPlaces }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop("desert", { bare: true }),
    "free-backdrop": art.backdrop("desert", {
      second: "primary",
      scenery: ["dollar-banknote", "cactus"],
      dim: 0.35,
      places: sceneryPlaces,
    }),
    "bare-free-backdrop": art.backdrop("desert", { bare: true, second: "primary", dim: 0.35 }),
    title: art.title(),
    frame: art.frame({ style: "wood", size: [1270, 790], columns: 5 }),
    "win-box": art.winBox(),
    symbol: symbols,
    "sticky-frame": art.winBox({ color: "gold" }),
    "star-badge": art.emoji("glowing-star"),
    anticipation: art.winBox({ color: "red" }),
    "win-ring": art.winBox({ color: "gold" }),
    burst: art.svg(900, () =>
      pen.join(
        pen.rays(450, 450, 450, "#ffcf4a", { count: 18, strength: 0.5 }),
        pen.glow(450, 450, 300, "#ffcf4a", 0.6),
      ),
    ),
    "nice-win": tier("NICE WIN"),
    "big-win": tier("BIG WIN"),
    "mega-win": tier("MEGA WIN"),
    "super-win": tier("SUPER WIN"),
    "ultimate-win": tier("ULTIMATE WIN"),
    "popup-frame": art.frame({ style: "wood", size: [860, 600] }),
    "free-spins-title": art.title({ text: "YOU WON", size: [760, 170] }),
    "total-win-title": art.title({ text: "TOTAL WIN", size: [760, 170] }),
    plus: art.icon("plus", { color: "gold" }),
    "last-spin": art.title({ text: "LAST SPIN", size: [560, 130] }),
    intro: art.title({ text: "FREE SPINS", stacked: true, size: [1100, 620] }),
    "intro-title": art.title({ stacked: true, size: [1100, 620] }),
    "loading-marker": art.emoji("cowboy-hat-face"),
    // Small enough to leave room for the caption above it and the price below.
    "buy-button": art.button({ emoji: "money-bag", size: 300, markScale: 0.45 }),
    digit: art.digits({ characters: "0123456789.", color: "gold", height: 190 }),
    icon: art.icons("history", "fast-forward"),
  },
  sequences: {
    win: Object.fromEntries(
      symbols.map((_, id) => [id, art.sequence(`symbol/${id}`, id >= 11 ? "heartbeat" : "pulse")]),
    ),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop tension wild scatter win win-loop fanfare".split(" "),
    ),
    "win-line": art.sound("count"),
    scatters: art.jingle([0, 4, 7, 12]),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 128, groove: "dance" }),
  },
};
