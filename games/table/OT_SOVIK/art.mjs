import * as art from "#art";

const wheelOrder =
  "0 28 9 26 30 11 7 20 32 17 5 22 34 15 3 24 36 13 1 00 27 10 25 29 12 8 19 31 18 6 21 33 16 4 23 35 14 2";

export default {
  title: "Sapphire Roulette",
  description: "A double-zero wheel with a racetrack, hot and cold numbers and quick spins. One number pays 35 to 1.",
  category: "Table",
  type: "VIP",
  tag: "new",
  hero: "crown",
  cast: ["large-blue-diamond", "money-with-wings"],
  palette: { primary: "#1750a8", secondary: "#2f7fe0" },
  tune: { key: "F", scale: "dorian", tempo: 96, timbre: "piano", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "chip/0": 80,
      "chip/1": 80,
      "chip/3": 80,
      "chip/4": 80,
      "chip/5": 80,
      title: [415, 190],
      wheel: 584,
    },
  },
  pictures: {
    backdrop: art.felt({ color: "primary", shape: "full" }),
    title: art.title({ stacked: true, size: [480, 220] }),
    wheel: art.roulette(wheelOrder.split(" "), { size: 640 }),
    chip: art.chips(8),
  },
  sounds: {
    ballRolling: art.sound("roll", { duration: 9 }),
    ballStopping: art.sound("dice"),
    winPopup: art.sound("reveal"),
    chipSound: art.sound("chip"),
    spinButton: art.sound("spin"),
    uiButton: art.sound("click"),
    navigation: art.sound("tick"),
    music: art.music(),
  },
};
