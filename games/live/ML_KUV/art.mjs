import * as art from "#art";
import { tableArt } from "../../../kit/andar_bahar/tableArt.mjs";

export default {
  title: "Peacock Court",
  description: "Live Andar Bahar in a palace court: back a side, the first cards or the count, with the whole table.",
  category: "Live",
  type: "VIP",
  hero: "peacock",
  cast: ["lotus", "crown"],
  palette: { primary: "#0d7f86", secondary: "#1799b8", felt: "#0b6b58", tile: "#0c4a52" },
  tune: { key: "D", scale: "mixolydian", tempo: 92, timbre: "pluck", groove: "calm" },
  ...tableArt({
    backdrop: art.backdrop("temple", { dim: 0.15 }),
    levelEmblems: ["lotus", "parrot", "peacock", "crown"],
    avatars: ["elephant", "parrot", "monkey-face", "lion", "owl", "fox", "panda", "butterfly"],
    sleeve: "#123a6b",
  }),
};
