import * as art from "#art";
import { heading, keyed } from "../../../kit/slot_controller/assets.mjs";

const { pen } = art;

/** A glowing tube of the rift's frame: `long` along it, lit in bands of `color`. */
const tube = ([width, height], color) =>
  art.svg([width, height], () => {
    const vertical = height > width;
    const thick = vertical ? width : height;
    return pen.join(
      pen.rect(0, 0, width, height, { rx: thick / 2, fill: "#1e0b3a", stroke: "#a78bfa", strokeWidth: 4 }),
      pen.rect(thick * 0.3, thick * 0.3, width - thick * 0.6, height - thick * 0.6, {
        rx: thick * 0.2,
        fill: vertical ? pen.linear([color, "#3b0764", color]) : pen.across([color, "#3b0764", color]),
        opacity: 0.85,
      }),
    );
  });

/** A bright ring that runs around a winning cell. */
const ring = art.svg(256, () =>
  pen.join(
    pen.circle(128, 128, 104, { ...pen.stroke("#22d3ee", 14), filter: pen.blur(6) }),
    pen.circle(128, 128, 104, pen.stroke("#cffafe", 5)),
  ),
);

/** A square of light for the clocks. */
const square = art.svg(256, () =>
  pen.join(
    pen.rect(14, 14, 228, 228, { rx: 26, ...pen.stroke("#e879f9", 14), filter: pen.blur(6) }),
    pen.rect(14, 14, 228, 228, { rx: 26, ...pen.stroke("#fae8ff", 5) }),
  ),
);

const sparkleSweep = (sprite) =>
  art.sequence(sprite, (t) => ({ rotation: 360 * t, scale: 0.92 + 0.12 * Math.sin(2 * Math.PI * t) }), { frames: 24 });

// The clock under the grid's level at the left, and the hourglass and the alembic over the two panels: clear of the
// panels, the bar and the spin button from the 16:9 view, where they stand over and under the panels, to the wide one,
// where the clock moves out to the panel's side.
export const labPlaces = art.sceneryPlaces.map((place, index) => {
  const spots = [
    { x: 110, y: 1210, size: 120 },
    { x: 1780, y: 610, size: 130 },
    { x: 140, y: 610, size: 120 },
  ];
  return index < 3 ? { ...place, spots: [spots[index], ...place.spots.slice(1)] } : place;
});

/** The clockmaker's laboratory: a great dial torn open in the middle, and a shelf along the wall. */
function clockLab({ main, second, accent, trim }, random) {
  const { circle, fade, glow, linear, path, rect, stroke, tone } = pen;
  const dial = art.times(60, (tick) => {
    const [inner, outer] = [tick % 5 ? 780 : 720, 820];
    const [a, b] = [pen.polar(inner, tick * 6), pen.polar(outer, tick * 6)];
    return path(
      `M${960 + a[0]} ${960 + a[1]}L${960 + b[0]} ${960 + b[1]}`,
      stroke(fade(trim ?? accent, tick % 5 ? 0.2 : 0.45), tick % 5 ? 4 : 12),
    );
  });
  return [
    rect(0, 0, 1920, 1920, { fill: linear([tone(main, 0.06), tone(main, 0.16), tone(second, 0.14)]) }),
    circle(960, 960, 840, {
      ...stroke(fade(accent, 0.3), 16),
      fill: pen.radial([tone(second, 0.3), tone(main, 0.12)]),
    }),
    dial,
    glow(960, 960, 520, accent, 0.35),
    path(`M960 560L900 820L990 940L920 1140L960 1360`, stroke(fade("#fff", 0.5), 6)),
    rect(0, 1440, 1920, 24, { fill: tone(second, 0.24) }),
    art.times(60, () => pen.glow(random(0, 1920), random(0, 1920), random(4, 10), tone(accent, 0.8), random(0.3, 0.7))),
  ];
}

export default {
  title: "Tempus Rift",
  description: "A laboratory of clocks tears time open: every level-up grows the reels by a row, up to 16807 ways.",
  category: "Slot",
  type: "NEW",
  hero: "hourglass-not-done",
  cast: ["stopwatch", "alembic"],
  palette: { primary: "#5b21b6", secondary: "#0e7490", accent: "#f0abfc" },
  tune: { key: "E", scale: "dorian", tempo: 108, timbre: "synth", groove: "dance" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      ring: 208,
      "symbol/0": 200,
      "symbol/1": 200,
      "symbol/10": 206,
      "symbol/11": 206,
      "symbol/2": 200,
      "symbol/3": 200,
      "symbol/4": 200,
      "symbol/5": 200,
      "symbol/6": 200,
      "symbol/7": 200,
      "symbol/8": 227,
      "symbol/9": 228,
      title: [695, 128],
      watch: 184,
      "win-title-0": [440, 220],
      "win-title-1": [600, 300],
      "win-title-2": [600, 300],
      "win-title-3": [600, 300],
      window: [1274, 628],
    },
  },
  pictures: {
    backdrop: art.backdrop(clockLab, {
      scenery: ["mantelpiece-clock", "alembic", "hourglass-done"],
      places: labPlaces,
      dim: 0.25,
    }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(clockLab, { dim: 0.25 }),
    title: art.title(),
    window: art.frame({ style: "metal", size: [1300, 640], columns: 5 }),
    "reel-back": art.svg([128, 512], () =>
      pen.rect(0, 0, 128, 512, { rx: 10, fill: pen.linear(["#2e1065", "#120725", "#2e1065"]) }),
    ),
    sidebar: tube([40, 680], "#c084fc"),
    rim: tube([1400, 40], "#22d3ee"),
    "purple-bar": art.svg([1500, 70], () =>
      pen.join(
        pen.rect(0, 20, 1500, 30, {
          rx: 15,
          fill: pen.across(["#00000000", "#a855f7", "#f0abfc", "#a855f7", "#00000000"]),
          filter: pen.blur(8),
        }),
        pen.rect(40, 30, 1420, 10, { rx: 5, fill: pen.across(["#00000000", "#f5d0fe", "#00000000"]) }),
      ),
    ),
    watch: art.symbol("stopwatch", { plate: "glow", plateColor: "cyan" }),
    lamp: art.svg(64, () =>
      pen.join(
        pen.glow(32, 32, 30, "#e879f9", 0.8),
        pen.circle(32, 32, 16, { fill: pen.radial(["#fdf4ff", "#d946ef", "#701a75"]) }),
      ),
    ),
    "special-spin": art.title({ text: "FREE RESPIN", color: "cyan", size: [700, 220] }),
    card: art.frame({ style: "metal" }),
    ring,
    square,
    "win-title-0": heading("YOU WON", "cyan"),
    "win-title-1": heading("BIG WIN", "purple"),
    "win-title-2": heading("HUGE WIN", "pink"),
    "win-title-3": heading("MEGA WIN", "gold"),
    symbol: [
      art.symbol("gear"),
      art.symbol("compass"),
      art.symbol("old-key"),
      art.symbol("battery"),
      art.symbol("magnet"),
      art.symbol("test-tube"),
      art.symbol("alarm-clock", { plate: "tile", plateColor: "purple" }),
      art.symbol("mantelpiece-clock", { plate: "tile", plateColor: "purple" }),
      art.symbol("crystal-ball", { plate: "medal", plateColor: "cyan" }),
      art.symbol("atom-symbol", { plate: "medal", plateColor: "gold" }),
      art.symbol("cyclone", { plate: "burst", plateColor: "purple", ribbon: "WILD" }),
      art.symbol("hourglass-not-done", { plate: "glow", plateColor: "gold", ribbon: "FREE" }),
    ],
  },
  sequences: {
    sidebar: art.sequence("sidebar", "flash", { frames: 12 }),
    watch: art.sequence("watch", "swing", { frames: 24 }),
    circle: sparkleSweep("ring"),
    square: art.sequence("square", "pulse", { frames: 24 }),
    wild: art.sequence("symbol/10", "spin", { frames: 24 }),
    "pod-1": art.sequence("symbol/8", "heartbeat", { frames: 24 }),
    "pod-2": art.sequence("symbol/9", "jelly", { frames: 24 }),
  },
  sounds: {
    ...keyed({ button: "click", reelstop: "stop", electric: "tension", big: "win" }),
    sidebar: art.sound("whoosh", { duration: 1.5 }),
    bg: art.music(),
    fp: art.music({ variation: 1, lively: true }),
  },
};
