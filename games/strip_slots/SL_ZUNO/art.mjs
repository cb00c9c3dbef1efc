import * as art from "#art";

const { pen } = art;

/** By symbol id, with the emoji that the motion-blurred copy is drawn from. */
const faces = [
  ["tiger-face", { plate: "medal", plateColor: "orange" }],
  ["tropical-fish", { plate: "medal", plateColor: "teal" }],
  ["red-paper-lantern", { plate: "hexagon", plateColor: "red" }],
  ["folding-hand-fan", { plate: "hexagon", plateColor: "purple" }],
  ["bell", { plate: "tile", plateColor: "gold" }],
];
const letters = [
  ["A", "red"],
  ["K", "blue"],
  ["Q", "purple"],
  ["J", "green"],
  ["10", "orange"],
];
const symbols = [
  ...faces.map(([emoji, look]) => art.symbol(emoji, look)),
  ...letters.map(([rank, color]) => art.letter(rank, { color })),
  art.symbol("dragon-face", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "red" }),
  art.symbol("firecracker", { plate: "glow", plateColor: "red", ribbon: "BONUS", ribbonColor: "gold" }),
];
const blurEmoji = [...faces.map(([emoji]) => emoji), ...letters.map(() => null), "dragon-face", "firecracker"];

/** A symbol smeared along the reel, as it looks while the reel turns. */
const blurred = (emoji, index) =>
  art.svg(256, () =>
    pen.withDefinitions(
      emoji
        ? pen.emoji(emoji, 128, 128, 190, { filter: pen.blur("1 14"), opacity: 0.85 })
        : pen.text(letters[index - 5][0], 128, 168, 150, { fill: "#f8fafc", filter: pen.blur("1 14"), opacity: 0.8 }),
    ),
  );

/** The arrow of a nudge button: a lacquered disc with a gold chevron. */
const arrow = (up) =>
  art.svg(128, () =>
    pen.join(
      pen.circle(64, 64, 58, { fill: pen.radial(["#fde68a", "#b91c1c", "#450a0a"], { cx: 0.4, cy: 0.35 }) }),
      pen.circle(64, 64, 58, pen.stroke("#fcd34d", 5)),
      pen.path(up ? "M34 76 L64 44 L94 76" : "M34 52 L64 84 L94 52", {
        ...pen.stroke("#fff7d6", 12),
        strokeLinecap: "round",
      }),
    ),
  );

/** What hides the outer rows of the last two reels in the base game. */
const cover = art.svg(256, () =>
  pen.join(
    pen.rect(0, 0, 256, 256, { fill: pen.radial(["#3b0d0d", "#1c0606"], { cx: 0.5, cy: 0.5 }) }),
    pen.rect(10, 10, 236, 236, { ...pen.stroke("#b45309", 3), rx: 18, opacity: 0.5 }),
    pen.emoji("red-paper-lantern", 128, 128, 120, { opacity: 0.28 }),
  ),
);

export default {
  title: "Lantern Drift",
  description: "A night market on five reels: nudge the first three into line, and free spins open the whole board.",
  category: "Slot",
  type: "SPECIAL",
  hero: "red-paper-lantern",
  cast: ["tiger-face", "dragon-face"],
  palette: { primary: "#7f1d1d", secondary: "#92400e", accent: "#fcd34d" },
  tune: { key: "D", scale: "pentatonic", tempo: 104, timbre: "pluck", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("orient", {
      scenery: ["red-paper-lantern", "firecracker"],
      places: art.clearOfSlotButtons,
    }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1330, 820], columns: 5 }),
    "win-box": art.winBox(),
    "reel-cover": cover,
    "nudge-box": art.winBox({ color: "gold" }),
    "nudge-up": arrow(true),
    "nudge-down": arrow(false),
    symbol: symbols,
    "symbol-blur": blurEmoji.map(blurred),
    digits: art.digits({ height: 150 }),
  },
  sequences: {
    // The letters have no rig: their winning cells pulse instead.
    win: symbols.map((_, id) =>
      id >= faces.length && id < faces.length + letters.length
        ? null
        : art.sequence(`symbol/${id}`, id === 10 ? "swing" : id === 11 ? "flash" : "pulse"),
    ),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open close stop scatter reveal pop coin coins count win big-win fanfare tick bonus notify".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 124, timbre: "bell" }),
  },
};
