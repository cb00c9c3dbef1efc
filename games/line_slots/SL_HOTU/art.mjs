import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const rune = (strokes, color) =>
  art.svg(256, () => [
    pen.path("M70 26L170 18L214 58L222 186L184 236L72 238L36 196L34 68Z", {
      ...pen.stroke("#0d1522", 6),
      fill: pen.linear(["#7c8ba0", "#4a586c", "#2b3545"]),
    }),
    pen.path("M44 72L74 36L166 28", { ...pen.stroke("#ffffff55", 5), strokeLinecap: "round" }),
    pen.glow(128, 128, 96, color, 0.55),
    [
      ["#0d1522", 26],
      [color, 16],
      ["#ffffffcc", 5],
    ].map(([ink, width]) => pen.path(strokes, { ...pen.stroke(ink, width), strokeLinecap: "round" })),
  ]);

const symbols = [
  rune("M102 62V196M102 112L162 66M102 152L168 102", "#38bdf8"),
  rune("M86 68L170 190M170 68L86 190", "#4ade80"),
  rune("M88 196V64L168 126M168 196V64L88 126", "#facc15"),
  rune("M84 194L166 106L128 60L90 106L172 194", "#f472b6"),
  rune("M100 196V62L158 98L100 132L164 196", "#fb923c"),
  art.symbol("man-blonde-hair-light", { plate: "shield", plateColor: "blue" }),
  art.symbol("woman-blonde-hair-light", { plate: "shield", plateColor: "purple" }),
  art.symbol("man-beard-light", { plate: "shield", plateColor: "red" }),
  art.symbol("woman-red-hair-light", { plate: "shield", plateColor: "green" }),
  art.symbol("postal-horn", { plate: "medal", plateColor: "teal", ribbon: "FREE SPIN" }),
  art.symbol("wolf", { plate: "hexagon", plateColor: "cyan", ribbon: "WILD" }),
  art.symbol("axe", { plate: "glow", plateColor: "cyan", ribbon: "SCATTER", ribbonColor: "blue" }),
  art.symbol("crown", { plate: "burst", plateColor: "purple", ribbon: "JACKPOT" }),
  art.symbol("compass", { plate: "medal", plateColor: "orange", ribbon: "BONUS", ribbonColor: "green" }),
];

export default {
  title: "Runes of the Fjord",
  description: "A northern clan, glowing runes and a wheel of fate. Every manual win goes to a double-up.",
  category: "Slot",
  hero: "wolf",
  cast: ["axe", "crown"],
  palette: { primary: "#1d4f8f", secondary: "#22d3b6", accent: "#8fdcff", trim: "#aebfd2" },
  tune: { key: "E", scale: "dorian", tempo: 88, timbre: "flute", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop("arctic", { scenery: ["evergreen-tree"] }),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "stone" }),
    "win-box": art.winBox({ color: "cyan" }),
    symbol: symbols,
    snowflake: art.emoji("snowflake", { size: 96 }),
    tier: tierPictures(),
    wheel: art.wheel(8, { colors: ["#1d6fc4", "#334155", "#0e9f8b", "#5b3fb8"], size: 820 }),
    pointer: art.pointer(),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "float" : id < 9 ? "bounce" : "pulse", { frames: id < 9 ? 16 : 30 }),
    ),
  },
  sounds: { ...lineSlotSounds(), ...wheelSounds() },
};
