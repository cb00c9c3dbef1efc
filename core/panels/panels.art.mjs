// The pictures of the lobby's reward panels.
import * as art from "#art";

const emoji = (name, size = 256) => art.emoji(name, { size });
const each = (names, size) => names.map((name) => emoji(name, size));

export default {
  pictures: {
    panels: {
      tier: {
        grand: art.gem("red", { cut: "diamond" }),
        major: art.gem("purple", { cut: "hexagon" }),
        minor: art.gem("blue", { cut: "emerald" }),
        mini: art.gem("green", { cut: "round" }),
      },
      podium: each(["trophy", "2nd-place-medal", "3rd-place-medal"]),
      gift: each(["crown", "gem-stone", "money-bag", "wrapped-gift", "coin"], 160),
      reward: each(["coin", "money-bag", "wrapped-gift", "gem-stone", "crown"]),
      category: each(["sparkles", "rocket", "wrench", "megaphone"]),
      coin: emoji("coin", 96),
      task: emoji("bullseye", 128),
      cashback: emoji("money-with-wings", 320),
      bolt: emoji("high-voltage", 384),
      clock: emoji("alarm-clock", 384),
      invite: emoji("wrapped-gift", 384),
      megaphone: emoji("megaphone", 384),
    },
  },
};
