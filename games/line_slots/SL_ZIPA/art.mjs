import * as art from "#art";
import { hills, side } from "../../../content/draw/scenery.mjs";
import { lineSlotSounds, reelFrame, tierPictures, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;

/** The open clam's square on the backdrop: its shell across, without the glow round it. */
export const clamSpot = { x: 130, y: 1175, size: 210 };

/**
 * The lagoon's bright shallows at noon: the sun's net of light trembling over pale sand, sea grass in tufts, a great
 * clam open on the left round a glowing pearl, starfish on the sand and a school of small fish crossing high up. The
 * bare form, for a window whose line buttons would stand over the clam, leaves it out, and the tuft at the right.
 */
function lagoon({ main, second, bare }, random) {
  const net = Array.from({ length: 18 }, (_, row) =>
    pen.path(
      `M-40 ${520 + row * 80}` +
        Array.from({ length: 26 }, () => `q${random(30, 45)} ${random(-40, 40)} ${random(70, 85)} 0`).join(""),
      { ...pen.stroke("#ffffff", random(3, 6)), strokeOpacity: 0.14 },
    ),
  );
  const grass = (x, y) =>
    [-0.4, -0.15, 0.1, 0.35].map((lean) =>
      pen.path(`M${x} ${y}q${lean * 120} -90 ${lean * 200} -${random(150, 230)}`, {
        ...pen.stroke(pen.tone(second, 0.38), 10),
        strokeLinecap: "round",
      }),
    );
  const clam = [
    pen.glow(230, 1230, 170, "#fff7e6", 0.7),
    pen.path("M90 1290q140 -300 280 0z", { fill: pen.tone("#f9a8d4", 0.74) }),
    [0, 1, 2, 3, 4].map((index) =>
      pen.path(
        `M230 1290L${120 + index * 55} ${1210 - Math.sin(((index + 0.5) / 5) * Math.PI) * 60}`,
        pen.stroke("#be185d55", 5),
      ),
    ),
    pen.path("M80 1290q150 80 300 0z", { fill: pen.tone("#f9a8d4", 0.62) }),
    pen.circle(230, 1268, 34, { fill: pen.radial(["#ffffff", "#e0f2fe", "#a5b4fc"]) }),
  ];
  const star = (x, y, size, rotate) =>
    pen.place({ x, y, rotate }, pen.polygon(pen.starPoints(5, size, size * 0.45), { fill: pen.tone("#fb923c", 0.58) }));
  const fish = Array.from({ length: 14 }, () => {
    const [x, y] = [random(700, 1300), random(520, 700)];
    return pen.path(`M${x} ${y}q18 -12 36 0q-18 12 -36 0zM${x + 36} ${y}l12 -9v18z`, { fill: pen.tone(main, 0.2) });
  });
  return [
    pen.rect(0, 0, side, side, {
      fill: pen.linear([
        [0.2, pen.tone(second, 0.7)],
        [0.5, pen.tone(main, 0.5)],
        [0.7, pen.tone(main, 0.38)],
      ]),
    }),
    net,
    fish,
    hills(random, 1270, 26, pen.tone("#fde68a", 0.78), pen.tone("#f59e0b", 0.5)),
    // Clear of the menu at the bottom left and of the turbo and swap buttons at the bottom right.
    (bare ? [520] : [520, 1880]).map((x) => grass(x, 1320)),
    bare ? [] : pen.place({ x: clamSpot.x - 230 * 0.7, y: 1200 - 1270 * 0.7, scale: 0.7 }, clam),
    star(760, 1400, 44, 10),
    star(1560, 1440, 36, -20),
    star(1860, 1360, 30, 30),
  ];
}
const tiers = ["big", "huge", "mega", "jackpot"];

const bubble = art.svg(96, () => [
  pen.circle(48, 48, 44, { ...pen.stroke("#d9faff88", 3), fill: pen.radial(["#ffffff00", "#bdf4ff33"]) }),
  pen.ellipse(33, 29, 11, 8, { fill: "#ffffffaa" }),
]);

export default {
  title: "Pearl Lagoon",
  description: "Thirty lines on a sunlit reef, with showers of gold and a captain's wheel.",
  category: "Slot",
  hero: "oyster",
  cast: ["dolphin", "blowfish"],
  palette: { primary: "#0784c3", secondary: "#19d3c5" },
  tune: { key: "F", scale: "major", tempo: 108, timbre: "steel", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      bubble: 64,
      coin: 120,
      "symbol/7": 248,
      title: [410, 205],
    },
  },
  pictures: {
    backdrop: art.backdrop(lagoon),
    "bare-backdrop": art.backdrop(lagoon, { bare: true }),
    title: art.title({ stacked: true }),
    frame: reelFrame({ cell: [228, 250], style: "neon", color: "cyan", fill: "#06477a" }),
    "win-box": art.winBox(),
    symbol: [
      ...["spiral-shell", "crab", "blowfish", "tropical-fish", "turtle"].map((name) => art.symbol(name)),
      art.symbol("octopus", { plate: "glow", plateColor: "pink" }),
      art.symbol("dolphin", { plate: "glow", plateColor: "cyan" }),
      art.symbol("woman-merpeople", { plate: "medal", plateColor: "teal", ribbon: "WILD", ribbonColor: "pink" }),
      art.symbol("oyster", { plate: "burst", plateColor: "purple", ribbon: "SCATTER", ribbonColor: "blue" }),
      art.symbol("ring-buoy", { plate: "hexagon", plateColor: "blue", ribbon: "BONUS", ribbonColor: "orange" }),
      art.symbol("trident-emblem", { plate: "burst", plateColor: "red", ribbon: "JACKPOT" }),
    ],
    bubble,
    coin: art.coin({ size: 128 }),
    tier: tierPictures({ rim: "pink" }, tiers),
    wheel: art.wheel(8, { colors: ["#f2547d", "#0aa5c9", "#f59e0b", "#6d4ae0"], size: 820, emblem: "anchor" }),
    pointer: art.pointer(),
  },
  sequences: {
    win: { 7: art.sequence("symbol/7", "jelly") },
    tier: Object.fromEntries(tiers.map((name) => [name, art.sequence(`tier/${name}`, "jelly", { frames: 30 })])),
    "spin-arrow": art.sequence("icon/rotate-cw", (t) => ({ rotation: -720 * t })),
  },
  sounds: { ...lineSlotSounds(), ...wheelSounds() },
};
