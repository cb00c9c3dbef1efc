import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/**
 * The star that spins on its own track: the usual third piece of scenery, which stands high at the right in the wide
 * view, under the win readout and over the joker, clear of the free spins' panels that open at the left.
 */
export const spinningStar = {
  ...art.sceneryPlaces[2],
  spots: [{ x: 1780, y: 800 }, art.sceneryPlaces[2].spots[1]],
};

/**
 * A pier on a starlit night: its boardwalk runs out from the bottom towards the horizon between rows of globe lamps,
 * over a calm sea that mirrors a sky full of stars and a band of starlight. Sea and sky run on past the edges.
 */
const starlitPier = ({ main, second, accent }, random) => {
  const { tone, fade, mix } = pen;
  const horizon = 1180;
  const vanish = { x: 960, y: horizon - 10 };
  // A point of the pier, `along` from its near end (0) to its far end (1), on its left (-1) or right (1) edge.
  const at = (along, side) => {
    const depth = 1 - along;
    return [vanish.x + side * (40 + 900 * depth * depth), vanish.y + 740 * depth * depth + 6];
  };
  const lamp = (along, side) => {
    const [x, y] = at(along, side);
    const height = 40 + 380 * (1 - along) ** 2;
    return pen.join(
      pen.path(`M${x} ${y}V${y - height}`, pen.stroke(tone(main, 0.06), Math.max(3, 14 * (1 - along) ** 2))),
      pen.glow(x, y - height, 20 + 110 * (1 - along) ** 2, accent, 0.8),
      pen.circle(x, y - height, 4 + 24 * (1 - along) ** 2, { fill: mix(accent, "#ffffff", 0.6) }),
    );
  };
  const band = Array.from({ length: 60 }, (_, index) =>
    pen.glow(index * 34, 200 + index * 11 + random(-40, 40), random(60, 120), tone(second, 0.7), 0.12),
  );
  const skyStars = Array.from({ length: 320 }, () => [random(0, 1920), random(0, horizon - 20), random(1, 3)]);
  return [
    pen.rect(0, 0, 1920, 1920, { fill: pen.linear([tone(main, 0.05), tone(main, 0.16), tone(second, 0.34)]) }),
    band,
    skyStars.map(([x, y, radius]) => pen.circle(x, y, radius, { fill: fade("#ffffff", random(0.4, 0.95)) })),
    pen.rect(0, horizon, 1920, 740, { fill: pen.linear([tone(second, 0.3), tone(main, 0.1)]) }),
    skyStars
      .filter(([, y]) => y > horizon - 500)
      .map(([x, y, radius]) =>
        pen.ellipse(x, 2 * horizon - y, radius * 3, radius * 0.6, { fill: fade("#ffffff", random(0.15, 0.4)) }),
      ),
    pen.polygon([at(1, -1), at(1, 1), at(0, 1), at(0, -1)], {
      fill: pen.linear([tone(main, 0.24), tone(main, 0.12)]),
    }),
    Array.from({ length: 16 }, (_, index) => {
      const along = 1 - ((index + 1) / 17) ** 0.7;
      return pen.path(
        `M${at(along, -1).join(" ")}L${at(along, 1).join(" ")}`,
        pen.stroke(fade("#000000", 0.3), 2 + 6 * (1 - along)),
      );
    }),
    // The far lamps alone, whose posts stand behind the wheel, clear of the readouts and buttons along the bottom.
    [0.95, 0.86, 0.74, 0.58].map((along) => [-1, 1].map((side) => lamp(along, side))),
  ];
};

/** The one window of the result. */
export const cell = [300, 300];

const joker = (color) => art.symbol("joker", { plate: "medal", plateColor: color });

/** The blank: a dim star on a dark disc, so that a round without a symbol still shows the window filled. */
const blank = art.svg(256, () =>
  pen.join(
    pen.circle(128, 128, 96, { fill: pen.radial(["#2b3a8c", "#121a4a"]), stroke: "#7fe8ff66", strokeWidth: 6 }),
    pen.glow(128, 128, 80, "#7fe8ff", 0.3),
    pen.sparkle(128, 128, 54, "#bff4ff"),
  ),
);

/** A wheel slot that holds nothing: a small lit star, so that the wheel at rest is not bare colour. */
const emptySlot = art.svg(116, () =>
  pen.join(pen.glow(58, 58, 52, "#ffffff", 0.35), pen.sparkle(58, 58, 34, "#fff6c8")),
);

const symbols = [
  blank,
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
  cast: ["cherries", "tangerine"],
  palette: { primary: "#17205a", secondary: "#3fa0ff", accent: "#ffd54a", trim: "#7fe8ff" },
  tune: { key: "A", scale: "dorian", tempo: 116, timbre: "synth", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "diamond-blue": 116,
      "diamond-purple": 116,
      "joker/blue": 164,
      "joker/green": 164,
      "joker/red": 164,
      pointer: [90, 120],
      title: [536, 99],
    },
  },
  pictures: {
    backdrop: art.backdrop(starlitPier, {
      scenery: ["anchor", "joker", "dizzy"],
      places: [...art.sceneryPlaces.slice(0, 2), spinningStar],
      onTile: true,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(starlitPier),
    title: art.title(),
    frame: reelFrame({ rows: 1, reels: 1, cell, style: "lights" }),
    "win-box": art.winBox({ color: "#ffd54a" }),
    symbol: symbols,
    tier: tierPictures(),
    wheel: art.wheel(12, { size: 920 }),
    pointer: art.pointer(),
    "slot-empty": emptySlot,
    "diamond-blue": art.gem("blue", { cut: "round" }),
    "diamond-purple": art.gem("purple", { cut: "round" }),
    joker: { blue: joker("blue"), green: joker("green"), red: joker("red") },
    "banner-booster": art.title({ text: "BOOSTER", size: [420, 160] }),
    "banner-activated": art.title({ text: "ACTIVATED", size: [420, 160] }),
  },
  sequences: {
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id >= 9 ? "heartbeat" : "pulse", { frames: 20 })),
    // One level's step of the climb: the symbol springs up into its place.
    climb: symbols.map((_, id) => art.sequence(`symbol/${id}`, "appear", { frames: 8 })),
    // A multiplier's burst as it lands in the window.
    blast: art.sequence("fx/ring", "burst", { frames: 12 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("stop", "whoosh", "fanfare", "reveal", "pop", "bonus", "coin"),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
