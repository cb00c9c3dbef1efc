import * as art from "#art";
import { lineSlotSounds, reelFrame, tierPictures, wheelSounds } from "../../../kit/line_slot/assets.mjs";

const { pen } = art;
const tiers = ["big", "huge", "mega", "jackpot"];

const bubble = art.svg(96, () => [
  pen.circle(48, 48, 44, { ...pen.stroke("#d9faff88", 3), fill: pen.radial(["#ffffff00", "#bdf4ff33"]) }),
  pen.ellipse(33, 29, 11, 8, { fill: "#ffffffaa" }),
]);

export default {
  title: "Pearl Lagoon",
  description: "Thirty lines on a sunlit reef, with showers of gold and a captain's wheel.",
  category: "Slot",
  hero: "tropical-fish",
  cast: ["spiral-shell", "octopus"],
  palette: { primary: "#0784c3", secondary: "#19d3c5" },
  tune: { key: "F", scale: "major", tempo: 108, timbre: "steel", groove: "latin" },
  pictures: {
    backdrop: art.backdrop("sea", { scenery: ["coral"] }),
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
