import * as art from "#art";

const size = 224;
const monster = (emoji, plateColor) => art.symbol(emoji, { size, plate: "shield", plateColor });
const symbols = [
  art.symbol("crescent-moon", { size, plate: "glow", plateColor: "purple", ribbon: "WILD", ribbonColor: "purple" }),
  art.symbol("jack-o-lantern", { size, plate: "burst", plateColor: "orange", ribbon: "SCATTER", ribbonColor: "red" }),
  monster("person-zombie", "teal"),
  monster("goblin", "green"),
  monster("person-vampire", "red"),
  monster("wolf", "silver"),
  art.letter("A", { size, color: "red" }),
  art.letter("K", { size, color: "purple" }),
  art.letter("Q", { size, color: "teal" }),
  art.letter("J", { size, color: "green" }),
  art.letter("10", { size, color: "orange" }),
  art.letter("9", { size, color: "blue" }),
];

export default {
  title: "Moonlit Monsters",
  description:
    "Five reels of four rows and 40 lines under a haunted moon, where scatters award free games that can be won again.",
  category: "Slot",
  type: "VIDEO",
  hero: "jack-o-lantern",
  cast: ["person-vampire", "bat"],
  palette: { primary: "#4c1d95", secondary: "#0f766e" },
  tune: { key: "E", scale: "minor", tempo: 104, timbre: "bell", groove: "swing" },
  pictures: {
    // Two pieces only: a third would stand behind the lines count at the top of the portrait layout.
    backdrop: art.backdrop("haunted", { scenery: ["jack-o-lantern", "bat"] }),
    title: art.title(),
    frame: art.frame({ style: "stone", size: [1330, 890] }),
    tease: art.winBox({ color: "gold" }),
    "win-box": art.winBox({ color: "white" }),
    panel: art.frame({ style: "stone", color: "purple" }),
    "broken-glass": art.backdrop("cave", { dim: 0.6 }),
    digits: art.digits({ height: 120 }),
    symbol: symbols,
  },
  rigs: {
    win: Object.fromEntries(
      symbols.map((_, id) => [id, art.actor(`symbol/${id}`, { animations: { win: ["win", 1.5] } })]),
    ),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop scatter win tick count tension fanfare".split(" "),
    ),
    music: art.music(),
    "free-music": art.music({ lively: true, variation: 1 }),
  },
};
