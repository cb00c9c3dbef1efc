// The pictures of the lobby's reward panels.
import * as art from "#art";

const emoji = (name, size = 256) => art.emoji(name, { size });
const each = (names, size) => names.map((name) => emoji(name, size));

const { circle, linear, metal, place, polygon, starPoints } = art.pen;
const levelMedal = () =>
  place(
    { x: 160, y: 160 },
    polygon(starPoints(16, 156, 134), { fill: metal("#f5b81c") }),
    circle(0, 0, 122, { fill: linear(["#4c1d95", "#160a33"]), stroke: "#fff0b3", strokeWidth: 5 }),
  );

export default {
  pictures: {
    icon: art.icons("bird", "thumbs-up"),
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
      level: art.svg(320, levelMedal),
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
