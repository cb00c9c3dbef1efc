import * as art from "#art";
import { tableArt } from "../../../kit/andar_bahar/tableArt.mjs";

// The bare backdrop's moon, over the middle of the top bar, between the player's ids and the bet limits, which stand
// where the moon would otherwise rise in a window narrower than 16:9.
export const bareMoon = { x: 960, y: 500, radius: 55 };

export default {
  title: "Twilight Bazaar",
  description: "Live Andar Bahar at the night market: fourteen bets, four tables and a bonus that doubles a win.",
  category: "Live",
  tag: "new",
  hero: "diya-lamp",
  cast: ["tiger-face", "fireworks"],
  palette: { primary: "#7a1f8f", secondary: "#d9620f", felt: "#4f1a6b", tile: "#6d2a66" },
  tune: { key: "E", scale: "arabic", tempo: 104, timbre: "flute", groove: "tribal" },
  ...tableArt({
    backdrop: art.backdrop("orient", { dim: 0.1 }),
    bareBackdrop: art.backdrop("orient", { dim: 0.1, bare: true, high: bareMoon }),
    levelEmblems: ["diya-lamp", "long-drum", "tiger-face", "gem-stone"],
    avatars: ["tiger-face", "camel", "cat-face", "koala", "wolf", "frog", "unicorn", "bear"],
    sleeve: "#7c1230",
  }),
};
