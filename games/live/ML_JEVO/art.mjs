import * as art from "#art";

export default {
  title: "Dragon Dice Hall",
  description: "Three live dice, four tables: back small or big, a face, a triple or the very total.",
  category: "Live",
  hero: "game-die",
  cast: ["dragon", "red-envelope"],
  palette: { primary: "#a0201f", secondary: "#d2691e" },
  tune: { key: "D", scale: "pentatonic", tempo: 100, timbre: "marimba", groove: "calm" },
  pictures: {
    backdrop: art.backdrop("orient", { dim: 0.25 }),
    title: art.title(),
    dice: art.dice({ color: "#fffaf0" }),
  },
  sounds: { ...art.sounds("click", "chip"), music: art.music() },
};
