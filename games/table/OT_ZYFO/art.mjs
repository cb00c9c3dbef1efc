import * as art from "#art";

const { pen } = art;
const swell = (t) => Math.sin(Math.PI * t);

export default {
  title: "Dragon's Blackjack",
  description: "Beat the dealer to 21, and let the dragon multiply your side bet up to ten times.",
  category: "Table",
  type: "VIP",
  tag: "new",
  hero: "dragon-face",
  cast: ["spade-suit", "heart-suit"],
  palette: { primary: "#12935a", secondary: "#1fae6c" },
  tune: { key: "D", scale: "pentatonic", tempo: 92, timbre: "pluck", groove: "calm" },
  pictures: {
    backdrop: art.felt(),
    print: art.feltPrint(["BLACKJACK PAYS 3 TO 2", "DEALER STANDS ON 17 · INSURANCE PAYS 2 TO 1"]),
    title: art.title({ stacked: true, size: [480, 240] }),
    blackjack: art.title({ text: "BLACKJACK", size: [480, 100] }),
    "you-win": art.title({ text: "YOU WIN", size: [380, 110] }),
    card: art.deck({ back: { color: "red" } }),
    chip: art.chips(8),
    pointer: art.pointer({ color: "orange" }),
    dragon: art.svg(300, () =>
      pen.group({ filter: pen.contour(4, "#ffd76a") }, pen.emoji("dragon", 150, 150, 270, { flip: true })),
    ),
    flame: art.svg(256, () => pen.emoji("fire", 128, 128, 240, { rotate: 90 })),
    medal: art.svg(200, ({ palette }) => [
      pen.circle(100, 100, 90, { fill: pen.metal(palette.trim), filter: pen.shadow(3) }),
      pen.circle(100, 100, 78, { fill: pen.radial(["#b3201c", "#4a0a0a"]) }),
    ]),
  },
  sequences: {
    rest: art.sequence("dragon", (t) => ({ y: 0.015 * swell(2 * t) }), { frames: 72 }),
    breathe: art.sequence(
      "dragon",
      (t) => ({ x: t < 0.2 ? -0.06 * swell(t / 0.2) : 0.08 * swell((t - 0.2) / 0.8), scale: 1 + 0.12 * swell(t) }),
      { frames: 40, loop: false },
    ),
    fire: art.sequence("flame", (t) => ({ x: 0.5 * t - 0.25, scale: 0.05 + swell(t) }), { frames: 20, loop: false }),
  },
  sounds: { ...art.sounds("click", "chip", "flip", "win", "wild"), music: art.music() },
};
