import * as art from "#art";

export default {
  title: "Riviera Baccarat",
  description: "Player, banker or tie: back the hand that comes closest to nine.",
  category: "Table",
  type: "VIP",
  hero: "top-hat",
  cast: ["diamond-suit", "clinking-glasses"],
  palette: { primary: "#6d2a9c", secondary: "#b04be0" },
  tune: { key: "F", tempo: 88, timbre: "piano", groove: "swing" },
  pictures: {
    backdrop: art.felt(),
    title: art.title({ size: [760, 124] }),
    card: art.deck({ back: { color: "blue" } }),
    chip: art.chips(6),
  },
  sounds: {
    ...art.sounds("click", "chip", "card"),
    playerWins: art.jingle([0, 2, 4, 7]),
    bankerWins: art.jingle([7, 4, 5, 0]),
    gameTie: art.jingle([4, 4, 7, 7]),
    music: art.music(),
  },
};
