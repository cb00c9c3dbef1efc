import * as art from "#art";
import { stars } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * A night fair: striped tents stand among the booths along the bottom, garlands of bulbs swing between poles over
 * them, and stars fill the sky above.
 */
const nightFair = ({ main, second, accent, bare }, random) => {
  const { tone, fade, mix } = pen;
  const ground = 1300;
  const tent = (x, width, height, colors) => {
    const stripes = 8;
    return pen.join(
      pen.rect(x - width / 2, ground - height * 0.45, width, 700, { fill: tone(main, 0.14) }),
      Array.from({ length: stripes }, (_, index) => {
        const left = x - width / 2 + (index * width) / stripes;
        return pen.polygon(
          [
            [x, ground - height],
            [left, ground - height * 0.45],
            [left + width / stripes, ground - height * 0.45],
          ],
          { fill: colors[index % 2] },
        );
      }),
      Array.from({ length: stripes }, (_, index) =>
        pen.path(
          `M${x - width / 2 + (index * width) / stripes} ${ground - height * 0.45}a${width / stripes / 2} 30 0 0 0 ${width / stripes} 0Z`,
          { fill: colors[index % 2] },
        ),
      ),
      pen.path(`M${x} ${ground - height}v-60`, pen.stroke(tone(main, 0.5), 6)),
      pen.polygon(
        [
          [x, ground - height - 60],
          [x + 50, ground - height - 44],
          [x, ground - height - 28],
        ],
        { fill: accent },
      ),
      pen.rect(x - width * 0.16, ground - height * 0.3, width * 0.32, height * 0.3 + 10, {
        fill: fade(accent, 0.55),
      }),
    );
  };
  const garland = (fromX, toX, y, sag) => {
    const bulbs = Array.from({ length: 14 }, (_, index) => {
      const share = (index + 0.5) / 14;
      const x = fromX + (toX - fromX) * share;
      const at = y + Math.sin(share * Math.PI) * sag;
      const color = [accent, "#ff6ad5", "#7fe8ff"][index % 3];
      return [pen.glow(x, at + 12, 26, color, 0.7), pen.circle(x, at + 12, 8, { fill: mix(color, "#fff", 0.5) })];
    });
    return [
      pen.path(`M${fromX} ${y}Q${(fromX + toX) / 2} ${y + sag * 2} ${toX} ${y}`, pen.stroke(tone(main, 0.06), 4)),
      bulbs,
    ];
  };
  const poles = [-60, 610, 1310, 1980];
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.linear([tone(main, 0.06), tone(main, 0.2), tone(second, 0.42)]) }),
    stars(random, 220, 1100),
    pen.glow(960, ground, 1300, tone(second, 0.6), 0.4, 240),
    // Below the title and the readouts along the top.
    poles.map((x) => pen.path(`M${x} 780V${ground}`, pen.stroke(tone(main, 0.06), 10))),
    poles.slice(1).map((x, index) => garland(poles[index], x, 780, 60)),
    // The backs of the booths between the tents.
    Array.from({ length: 12 }, (_, index) =>
      pen.rect(index * 170 - 30, ground - random(120, 200), 160, 800, { rx: 12, fill: tone(main, 0.1) }),
    ),
    // Bare, without the side tents, which a window narrower than 16:9 would cut or put under its readouts.
    !bare && tent(260, 520, 360, [tone(second, 0.5), "#f8fafc"]),
    !bare && tent(1660, 560, 400, ["#e11d48", "#fde68a"]),
    tent(960, 700, 460, [tone(accent, 0.6), tone(main, 0.4)]),
    pen.rect(0, ground + 40, 1920, 600, { fill: pen.linear([tone(main, 0.12), tone(main, 0.04)]) }),
  ];
};

/** The one window of the result. */
export const cell = [300, 300];

const joker = (color) => art.symbol("joker", { plate: "medal", plateColor: color });

const symbols = [
  art.blank(),
  art.symbol("cherries"),
  art.symbol("lemon"),
  art.symbol("tangerine"),
  art.symbol("grapes"),
  art.symbol("watermelon"),
  art.symbol("bell"),
  art.bar(3, { color: "purple" }),
  art.seven("red"),
  art.gem("blue", { cut: "round", plate: "glow", plateColor: "blue", ribbon: "BLUE" }),
  art.gem("purple", { cut: "round", plate: "glow", plateColor: "purple", ribbon: "PURPLE" }),
  joker("gold"),
];

export default {
  title: "Starlight Fortune Wheel",
  description:
    "One symbol lands in the window at the heart of a lit wheel: levels climb, boosters multiply, diamonds start free spins and three wheels of jokers hold the Minor, Major and Grand.",
  category: "Slot",
  hero: "joker",
  cast: ["cherries", "gem-stone"],
  palette: { primary: "#17205a", secondary: "#3fa0ff", accent: "#ffd54a", trim: "#7fe8ff" },
  tune: { key: "A", scale: "dorian", tempo: 116, timbre: "synth", groove: "dance" },
  pictures: {
    backdrop: art.backdrop(nightFair, { scenery: ["admission-tickets", "popcorn", "joker", "sparkles"], onTile: true }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(nightFair, { bare: true }),
    title: art.title(),
    frame: reelFrame({ rows: 1, reels: 1, cell, style: "lights" }),
    "win-box": art.winBox({ color: "#ffd54a" }),
    symbol: symbols,
    tier: tierPictures(),
    wheel: art.wheel(12, { size: 920 }),
    pointer: art.pointer(),
    "diamond-blue": art.gem("blue", { cut: "round" }),
    "diamond-purple": art.gem("purple", { cut: "round" }),
    joker: { blue: joker("blue"), green: joker("green"), red: joker("red") },
    "banner-booster": art.title({ text: "BOOSTER", size: [420, 160] }),
    "banner-activated": art.title({ text: "ACTIVATED", size: [420, 160] }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id >= 9 ? "heartbeat" : "pulse", { frames: 20 })),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("stop", "whoosh", "fanfare", "reveal", "pop", "bonus", "coin"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
