import * as art from "#art";

const symbols = [
  art.symbol("tropical-fish", { plate: "medal", plateColor: "cyan" }),
  art.symbol("octopus", { plate: "medal", plateColor: "purple" }),
  art.symbol("crab", { plate: "hexagon", plateColor: "red" }),
  art.symbol("spiral-shell", { plate: "hexagon", plateColor: "pink" }),
  art.symbol("sailboat", { plate: "tile", plateColor: "blue" }),
  art.symbol("fishing-pole", { plate: "tile", plateColor: "teal" }),
  art.symbol("jellyfish", { plate: "burst", plateColor: "gold", ribbon: "WILD", ribbonColor: "purple" }),
  art.symbol("anchor", { plate: "glow", plateColor: "blue", ribbon: "FREE", ribbonColor: "blue" }),
  art.symbol("gem-stone", { plate: "glow", plateColor: "teal", ribbon: "BONUS", ribbonColor: "green" }),
  art.symbol("bell", { plate: "glow", plateColor: "gold", ribbon: "BONUS", ribbonColor: "red" }),
];

/**
 * The ring buoy a little smaller and further out in landscape, clear of the reels' frame; the seal above the title in
 * portrait, where the usual place would cut it at the edge; the ship, longer than the usual piece, a little further in
 * from the right edge, which its bow would touch; upright, the buoy and the ship beside the win readout.
 */
const moved = {
  0: (spots) => [{ ...spots[0], x: 140, size: 260 }, spots[1]],
  1: (spots) => [{ ...spots[0], x: 1765 }, spots[1]],
  2: (spots) => [spots[0], { x: 720, y: 140, size: 130 }],
};
export const sceneryPlaces = art.besideSlotWinReadout(
  art.clearOfSlotButtons.map((place, index) => (moved[index] ? { ...place, spots: moved[index](place.spots) } : place)),
);

export default {
  title: "Harbour Bells",
  description: "20 lines by the sea: a mystery respin, a bell pick and a gem pick, and free spins on the tide.",
  category: "Slot",
  type: "SPECIAL",
  hero: "sailboat",
  cast: ["bell", "gem-stone"],
  palette: { primary: "#0e4a7a", secondary: "#0f766e", accent: "#fcd34d" },
  tune: { key: "G", scale: "mixolydian", tempo: 110, timbre: "marimba", groove: "latin" },
  pictures: {
    backdrop: art.backdrop("beach", {
      scenery: ["ring-buoy", "passenger-ship", "seal"],
      places: sceneryPlaces,
    }),
    "bare-backdrop": art.backdrop("beach", { bare: true }),
    title: art.title(),
    frame: art.frame({ style: "jewelled", size: [1382, 799], columns: 5 }),
    symbol: symbols,
    gem: art.symbol("gem-stone", { plate: "hexagon", plateColor: "blue" }),
    collect: art.symbol("money-bag", { plate: "glow", plateColor: "green", ribbon: "COLLECT", ribbonColor: "green" }),
    digits: art.digits({ height: 160 }),
    "win-frame": art.winBox({ color: "gold", size: [262, 245] }),
  },
  sequences: {
    "win-box": art.sequence("win-frame", "flash"),
    "total-burst": art.sequence("fx/rays", "burst", { frames: 18 }),
    "gem-glare": art.sequence("gem", "flash", { frames: 16, loop: false }),
    "gem-break": art.sequence("gem", "burst", { frames: 12 }),
    "board-glow": art.sequence("fx/glow", "pulse", { frames: 24 }),
    "bell-explosion": art.sequence("fx/ring", "burst", { frames: 14 }),
    win: symbols.map((_, id) => art.sequence(`symbol/${id}`, id === 6 ? "swing" : id >= 7 ? "flash" : "pulse")),
  },
  sounds: {
    ...art.sounds(
      ..."click spin bet max-bet select whoosh open stop spin-loop tension scatter reveal pop coin coins count win win-loop big-win fanfare bonus".split(
        " ",
      ),
    ),
    music: art.music(),
    "free-spins-music": art.music({ variation: 1, lively: true, tempo: 124, timbre: "steel" }),
  },
};
