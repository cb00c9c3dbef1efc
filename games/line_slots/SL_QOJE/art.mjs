import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

const brass = ["#fff1c2", "#f5c542", "#9a6a1e"];
/** The diamond: pale ice on a glow, the same cut on the reels, in the top bar and in flight. */
const gemSymbol = art.gem("#9ff0ff", { cut: "diamond", plate: "glow", plateColor: "cyan" });

/** The gold bar that stands in for every paying symbol and doubles the line. */
const goldBar = art.svg(256, () => [
  pen.glow(128, 128, 124, "#ffd24a", 0.6),
  pen.path("M24 174L70 78H186L232 174Z", { fill: pen.linear(brass), stroke: "#5a3a08", strokeWidth: 6 }),
  pen.path("M70 78L88 50H168L186 78Z", { fill: pen.linear(["#fff7d6", "#f5c542"]), stroke: "#5a3a08", strokeWidth: 5 }),
  pen.text("x2", 128, 146, 56, { fill: "#5a3a08" }),
  pen.path("M28 180H228V234H28Z", { fill: pen.linear(["#b8357a", "#5a1040"]), stroke: "#fbe7a1", strokeWidth: 4 }),
  pen.text("DOUBLE", 128, 207, 32, { fill: "#fff1c2" }),
]);

/** The line marker, white to take its line's colour: a faceted lozenge. */
const marker = art.svg([116, 88], () => [
  pen.path("M14 44L34 8H82L102 44L82 80H34Z", { fill: "#ffffff", stroke: "#3a2a10", strokeWidth: 5 }),
  pen.path("M22 44L38 16H78L94 44", { ...pen.stroke("#ffffff", 3), fill: "none", opacity: 0.6 }),
]);

const side = 1920;

/** The open vault door's square in the backdrop: its middle and its side, the dark ring included. */
export const vaultDoor = { x: 150, y: 1010, size: 270 };

/**
 * Inside the vault: riveted steel plates behind a velvet swag, red alarm beams across the top and the floor, and the
 * great round door standing open at the left, its locking wheel and bolts lit. Below the reels of an upright window
 * the velvet rope hangs between brass posts. The bare form, for a window that would cut the door at its edge, leaves
 * it out.
 */
function vault({ main, second, accent, trim, bare }) {
  const steel = pen.mix(pen.tone(main, 0.2), "#5b6478", 0.45);
  const plates = art.times(8, (row) =>
    art.times(8, (column) => [
      pen.rect(column * 240 + 4, row * 240 + 4, 232, 232, {
        rx: 10,
        fill: pen.linear([pen.shade(steel, 0.05), pen.shade(steel, -0.05)]),
      }),
      [
        [18, 18],
        [222, 18],
        [18, 222],
        [222, 222],
      ].map(([x, y]) => pen.circle(column * 240 + x, row * 240 + y, 6, { fill: pen.shade(steel, 0.16) })),
    ]),
  );
  const beam = (x1, y1, x2, y2) => [
    pen.path(`M${x1} ${y1}L${x2} ${y2}`, pen.stroke(pen.fade("#ff2d3d", 0.18), 22)),
    pen.path(`M${x1} ${y1}L${x2} ${y2}`, pen.stroke("#ff4d5a", 4)),
  ];
  const velvet = pen.tone(main, 0.32);
  const swag = (y, depth) =>
    art.times(4, (index) =>
      pen.path(`M${index * 480} ${y}Q${index * 480 + 240} ${y + depth * 2} ${index * 480 + 480} ${y}Z`, {
        fill: pen.linear([velvet, pen.tone(main, 0.16)]),
      }),
    );
  const door = pen.place(
    { x: vaultDoor.x, y: vaultDoor.y, scale: vaultDoor.size / 500 },
    pen.glow(0, 0, 330, pen.tone(second, 0.6), 0.35),
    pen.circle(0, 0, 250, { fill: pen.tone(main, 0.06) }),
    pen.circle(0, 0, 232, { fill: pen.metal(trim), stroke: pen.shade(trim, -0.3), strokeWidth: 8 }),
    art.times(12, (index) => {
      const [x, y] = pen.polar(200, index * 30);
      return pen.circle(x, y, 14, { fill: pen.shade(trim, -0.25) });
    }),
    pen.circle(0, 0, 150, { fill: pen.linear([pen.shade(trim, 0.1), pen.shade(trim, -0.25)]) }),
    art.times(6, (index) =>
      pen.place({ rotate: index * 60 }, pen.rect(-9, -120, 18, 240, { rx: 9, fill: pen.shade(trim, 0.25) })),
    ),
    pen.circle(0, 0, 118, pen.stroke(pen.shade(trim, 0.3), 14)),
    pen.circle(0, 0, 36, { fill: pen.metal(accent) }),
  );
  const rope = [
    pen.path("M560 1690Q760 1780 960 1690Q1160 1780 1360 1690", {
      ...pen.stroke(pen.tone(second, 0.35), 22),
      strokeLinecap: "round",
    }),
    [560, 960, 1360].map((x) => [
      pen.rect(x - 10, 1680, 20, 170, { fill: pen.metal(accent) }),
      pen.circle(x, 1674, 22, { fill: pen.metal(accent) }),
      pen.ellipse(x, 1852, 56, 14, { fill: pen.metal(accent) }),
    ]),
  ];
  return [
    pen.rect(0, 0, side, side, { fill: pen.tone(main, 0.1) }),
    plates,
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0, pen.fade(pen.tone(main, 0.05), 0.6)],
        [0.5, pen.fade(pen.tone(main, 0.15), 0.2)],
        [1, pen.fade(pen.tone(main, 0.04), 0.75)],
      ]),
    }),
    pen.glow(960, 900, 900, pen.tone(main, 0.45), 0.35, 600),
    beam(0, 470, side, 560),
    beam(0, 560, side, 470),
    beam(0, 1480, side, 1400),
    swag(0, 240),
    swag(380, 60),
    bare ? [] : door,
    rope,
  ];
}

const symbols = [
  art.symbol("handbag", { plate: "medal", plateColor: "purple" }),
  art.symbol("watch", { plate: "medal", plateColor: "teal" }),
  art.symbol("lipstick", { plate: "medal", plateColor: "pink" }),
  art.symbol("ring", { plate: "shield", plateColor: "blue" }),
  art.symbol("crown", { plate: "shield", plateColor: "gold" }),
  art.symbol("high-heeled-shoe", { plate: "hexagon", plateColor: "bronze" }),
  art.symbol("performing-arts", { plate: "hexagon", plateColor: "purple", ribbon: "MASK", ribbonColor: "gold" }),
  goldBar,
  gemSymbol,
  art.symbol("old-key", { plate: "burst", plateColor: "gold", ribbon: "FREE SPINS", ribbonColor: "purple" }),
];

export default {
  title: "Velvet Vault Heist",
  description:
    "Fifteen lines behind the velvet rope: gold bars double the pay, keys open free spins, and every diamond you crack during them raises the multiplier.",
  category: "Slot",
  hero: "old-key",
  cast: ["ring", "watch"],
  palette: { primary: "#5a1f7a", secondary: "#b8357a", accent: "#f5c542", trim: "#c9973a" },
  tune: { key: "F", scale: "minor", tempo: 104, timbre: "piano", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      frame: [1132, 634],
      gem: 150,
      "gem-dark": 56,
      marker: [54, 41],
      "symbol/0": 206,
      "symbol/1": 206,
      "symbol/2": 206,
      "symbol/3": 206,
      "symbol/4": 206,
      "symbol/5": 206,
      "symbol/6": 206,
      "symbol/7": 206,
      "symbol/8": 206,
      "symbol/9": 206,
      title: [600, 111],
    },
  },
  pictures: {
    backdrop: art.backdrop(vault),
    // For a window narrower than the backdrop, which would cut the vault door at its edge.
    "bare-backdrop": art.backdrop(vault, { bare: true }),
    title: art.title(),
    frame: reelFrame({ cell: [232, 206], style: "jewelled" }),
    "win-box": art.winBox({ color: "#ffffff" }),
    symbol: symbols,
    tier: {
      ...tierPictures(),
      scatter: art.title({ text: "DOUBLE PAY", stacked: true }),
      total: art.title({ text: "FREE SPINS WIN", stacked: true }),
    },
    marker,
    gem: art.gem("#9ff0ff", { cut: "diamond" }),
    "gem-dark": art.gem("#4a3a66", { cut: "diamond" }),
  },
  sequences: {
    "gem-spin": art.sequence("gem", "spin", { frames: 16 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds("big-win"),
    diamond: art.sound("scatter", { shift: 5 }),
    "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
  },
};
