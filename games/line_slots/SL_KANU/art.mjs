import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const ranks = { 9: "teal", 10: "blue", J: "green", Q: "purple", K: "red", A: "orange" };
const animal = (name, plateColor) => art.symbol(name, { plate: "tile", plateColor });
const wheelColors = [
  ["#0f8f82", "#8a4d1c"],
  ["#2463c9", "#b4531b"],
  ["#c2261b", "#5b21b6", "#c98a0b"],
];

export default {
  title: "Thunder Prairie",
  description: "Fifty lines across the open plain, with three wheels of free spins and multipliers.",
  category: "Slot",
  hero: "bison",
  cast: ["eagle", "horse-face"],
  palette: { primary: "#9a4a1a", secondary: "#f2b134" },
  tune: { key: "A", scale: "minor", tempo: 104, timbre: "brass", groove: "tribal" },
  pictures: {
    backdrop: art.backdrop("desert", { scenery: ["cactus"] }),
    title: art.title({ rim: "teal" }),
    frame: reelFrame({ rows: 4, cell: [224, 192], style: "wood", fill: "#e8c98f" }),
    "win-box": art.winBox({ color: "orange" }),
    symbol: [
      ...["9", "10", "J", "Q", "K", "A"].map((rank) => art.letter(rank, { color: ranks[rank] })),
      animal("deer", "green"),
      animal("fox", "blue"),
      animal("eagle", "teal"),
      animal("bison", "yellow"),
      animal("horse-face", "purple"),
      art.symbol("sunrise-over-mountains", { plate: "tile", plateColor: "red", ribbon: "WILD" }),
      art.symbol("wheel", { plate: "medal", plateColor: "teal", ribbon: "BONUS", ribbonColor: "blue" }),
      art.symbol("feather", { plate: "burst", plateColor: "gold", ribbon: "GOLDEN" }),
    ],
    feather: art.emoji("feather"),
    tier: tierPictures({ rim: "teal" }),
    wheels: wheelColors.map((colors) => art.wheel(12, { colors, size: 820 })),
    pointer: art.pointer(),
  },
  sequences: { win: { 9: art.sequence("symbol/9", "shake", { frames: 14 }) } },
  sounds: {
    ...lineSlotSounds(),
    ...wheelSounds(),
    ...art.sounds("stop"),
    boost: art.sound("tension", { duration: 2 }),
  },
};
