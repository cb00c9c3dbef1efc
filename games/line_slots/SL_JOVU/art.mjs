import * as art from "#art";
import { side } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * Inside the toy shop on a snowy night: a wall of painted planks, two tall arched windows on the snowfall outside with
 * frost in their corners, shelves of toys between them, a garland of rose and white lights along the top and a
 * chequered floor.
 */
function toyShop({ main, second, accent, trim }, random) {
  const plank = (index) => pen.rect(index * 120, 0, 120, side, { fill: pen.tone(main, index % 2 === 0 ? 0.2 : 0.17) });
  const window = (x) => {
    const [width, top, bottom] = [300, 560, 1180];
    const arch = `M${x} ${bottom}V${top + width / 2}A${width / 2} ${width / 2} 0 0 1 ${x + width} ${top + width / 2}V${bottom}Z`;
    return [
      pen.path(arch, { fill: pen.linear([pen.tone(main, 0.08), pen.tone(main, 0.3)]) }),
      Array.from({ length: 40 }, () =>
        pen.circle(x + random(10, width - 10), random(top + 20, bottom - 10), random(2, 6), { fill: "#ffffffb0" }),
      ),
      pen.glow(x + 20, bottom - 20, 120, trim, 0.7),
      pen.glow(x + width - 20, bottom - 20, 120, trim, 0.7),
      pen.path(
        `M${x + width / 2} ${top}V${bottom}M${x} ${top + 330}H${x + width}`,
        pen.stroke(pen.tone(main, 0.45), 14),
      ),
      pen.path(arch, pen.stroke(pen.tone(second, 0.35), 22)),
      pen.rect(x - 30, bottom, width + 60, 34, { rx: 8, fill: pen.tone(second, 0.3) }),
    ];
  };
  const shelf = (y) => [
    pen.rect(420, y, 1080, 26, { fill: pen.tone(second, 0.28) }),
    pen.rect(420, y + 26, 1080, 10, { fill: pen.tone(main, 0.08) }),
  ];
  const toys = [
    ["robot", 520, 640],
    ["bell", 700, 650],
    ["drum", 1220, 650],
    ["flying-disc", 1400, 640],
    ["train", 520, 930],
    ["yo-yo", 1400, 930],
  ].map(([name, x, y]) => pen.emoji(name, x, y, 110));
  const garland = [
    pen.path(
      Array.from({ length: 6 }, (_, index) => `${index === 0 ? "M0 470" : ""}q160 90 320 0`).join(""),
      pen.stroke(pen.tone(main, 0.5), 8),
    ),
    Array.from({ length: 24 }, (_, index) => {
      const x = index * 80 + 40;
      const y = 470 + Math.sin(((x % 320) / 320) * Math.PI) * 45;
      const color = index % 2 === 0 ? second : accent;
      return [pen.glow(x, y + 18, 60, color, 0.6), pen.circle(x, y + 18, 13, { fill: color })];
    }),
  ];
  const floor = Array.from({ length: 2 * 16 }, (_, index) => {
    const [column, row] = [index % 16, Math.floor(index / 16)];
    return pen.rect(column * 120, 1380 + row * 120, 120, 120, {
      fill: pen.tone(main, (column + row) % 2 === 0 ? 0.12 : 0.3),
    });
  });
  return [
    Array.from({ length: 16 }, (_, index) => plank(index)),
    pen.glow(960, 900, 1000, pen.tone(second, 0.6), 0.22),
    window(90),
    window(1530),
    shelf(700),
    shelf(990),
    toys,
    pen.rect(0, 1340, side, 40, { fill: pen.tone(second, 0.25) }),
    floor,
    pen.rect(0, 1620, side, 300, { fill: pen.tone(main, 0.1) }),
    garland,
  ];
}

const symbols = [
  art.letter("10", { color: "#7dd3fc" }),
  art.letter("J", { color: "#86efac" }),
  art.letter("Q", { color: "#f9a8d4" }),
  art.letter("K", { color: "#fde68a" }),
  art.letter("A", { color: "#fca5a5" }),
  art.symbol("candy", { plate: "tile", plateColor: "pink" }),
  art.symbol("bell", { plate: "tile", plateColor: "gold" }),
  art.symbol("gloves", { plate: "tile", plateColor: "teal" }),
  art.symbol("teddy-bear", { plate: "tile", plateColor: "orange" }),
  art.symbol("snowman", { plate: "tile", plateColor: "blue" }),
  art.symbol("glowing-star", { plate: "medal", plateColor: "gold" }),
  art.symbol("wrapped-gift", { plate: "burst", plateColor: "red", ribbon: "BONUS", ribbonColor: "green" }),
  art.symbol("deer", { plate: "hexagon", plateColor: "cyan", ribbon: "WILD", ribbonColor: "red" }),
];

export default {
  title: "Toyshop Snowfall",
  description: "A snowbound toy shop of bells, bears and candy. Open the gifts, and stake a win on a higher card.",
  category: "Slot",
  hero: "teddy-bear",
  cast: ["candy", "wrapped-gift"],
  palette: { primary: "#14406b", secondary: "#f43f5e", accent: "#fecdd3", trim: "#e0f2fe" },
  tune: { key: "F", scale: "major", tempo: 104, timbre: "bell", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "card/10C": [150, 210],
      "card/4D": [150, 210],
      "card/4H": [150, 210],
      "card/5D": [150, 210],
      "card/5S": [150, 210],
      "card/8C": [150, 210],
      "card/8H": [150, 210],
      "card/back": [150, 210],
      "card/JS": [150, 210],
      "card/KH": [150, 210],
      frame: [1125, 643],
      "symbol/0": 210,
      "symbol/1": 210,
      "symbol/10": 210,
      "symbol/11": 210,
      "symbol/12": 210,
      "symbol/2": 210,
      "symbol/3": 210,
      "symbol/4": 210,
      "symbol/5": 210,
      "symbol/6": 210,
      "symbol/7": 210,
      "symbol/8": 210,
      "symbol/9": 210,
    },
  },
  pictures: {
    backdrop: art.backdrop(toyShop, { scenery: ["nesting-dolls", "teddy-bear"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(toyShop),
    title: art.title(),
    frame: reelFrame({ cell: [244, 222], style: "candy" }),
    "win-box": art.winBox({ color: "red" }),
    symbol: symbols,
    flake: art.emoji("snowflake", { size: 64 }),
    tier: tierPictures(),
    gift: art.emoji("wrapped-gift", { size: 210 }),
    "gift-open": art.emoji("party-popper", { size: 190 }),
    card: art.deck({ back: { color: "red" } }),
  },
  sequences: {
    win: symbols.map((_, id) =>
      art.sequence(`symbol/${id}`, id < 5 ? "float" : id < 10 ? "bounce" : "pulse", { frames: id < 10 ? 16 : 30 }),
    ),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("fanfare", "lose"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
