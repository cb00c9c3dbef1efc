// The pictures of the three themes.
import * as art from "#art";

const { pen, times } = art;
const sheet = (fill) => pen.rect(0, 0, 1920, 1920, { fill });

// Each is painted in a square of 1920, of which a landscape screen shows the rows from 420 to 1500.
const backdrop = (painter, color) => art.backdrop(painter, { color, size: [2340, 1316] });

function neon(colors, random) {
  const horizon = 1190;
  const grid = pen.stroke(
    pen.linear(["#e040fb00", "#e040fb70"], { gradientUnits: "userSpaceOnUse", y1: horizon, y2: 1560 }),
    2,
  );
  return [
    sheet(pen.linear(["#07021a", "#1d0a4a", "#25095a", "#07021a"])),
    pen.glow(330, 640, 760, "#6d28d9", 0.5),
    pen.glow(1680, 760, 640, "#1d4ed8", 0.3),
    pen.glow(960, horizon, 1150, "#c026d3", 0.5, 330),
    times(130, () =>
      pen.circle(random(0, 1920), random(380, horizon), random(0.6, 1.9), { fill: pen.fade("#fff", random(0.2, 0.8)) }),
    ),
    pen.place(
      { x: 1590, y: 640, rotate: 160 },
      pen.path("M0-7L620 0L0 7Z", { fill: pen.across(["#f9c4ffcc", "#a855f700"]) }),
      pen.glow(150, 0, 260, "#e879f9", 0.3, 26),
      pen.sparkle(0, 0, 34),
    ),
    pen.rect(0, horizon, 1920, 730, { fill: pen.linear(["#0d042800", "#0d0428", "#0d0428"]) }),
    times(41, (index) => pen.path(`M${960 + (index - 20) * 62} ${horizon}L${960 + (index - 20) * 420} 1920`, grid)),
    times(10, (index) => pen.path(`M0 ${horizon + 9 * (index + 1) ** 1.9}H1920`, grid)),
    pen.glow(960, horizon, 1000, "#f0abfc", 0.55, 9),
    times(34, () => pen.glow(random(0, 1920), random(420, 1500), random(12, 40), "#c79bff", random(0.1, 0.35))),
  ];
}

function legacy(colors, random) {
  const gold = "#f3c65c";
  const lattice = pen.stroke(pen.fade(gold, 0.1), 1.5);
  const fold = pen.across(["#2a0206", "#a3141f", "#5c0710", "#2a0206"]);
  // The curtains are tied back in the gap between the side bar and the bottom bar, so that the gold cord never runs
  // across a button or its caption.
  const tie = 1246;
  const curtain = times(5, (index) => {
    const [top, foot] = [index * 62, index * 30];
    const inner = `M${top + 64} 0V480Q${top + 50} 980 ${foot + 32} ${tie}Q${foot + 60} 1420 ${foot + 56} 1920`;
    return pen.path(`${inner}H${foot - 10}V${tie}Q${top - 20} 980 ${top} 480V0Z`, { fill: fold });
  });
  const drape = [
    pen.group({ filter: pen.shadow(26, 0, "#000", 0.7) }, curtain),
    pen.path(`M-10 ${tie + 14}Q80 ${tie + 20} 158 ${tie - 4}`, pen.stroke(pen.metal(gold), 15)),
  ];
  return [
    sheet(pen.radial(["#96131f", "#560811", "#210206"], { r: 0.62 })),
    times(33, (index) => pen.path(`M${index * 120 - 1920} 0l1920 1920M${index * 120} 0l-1920 1920`, lattice)),
    times(16 * 17, (index) =>
      pen.circle((index % 17) * 120, Math.floor(index / 17) * 120, 3.5, { fill: pen.fade(gold, 0.26) }),
    ),
    pen.rays(960, 330, 1400, "#ffcf7a", { count: 26, strength: 0.15 }),
    pen.glow(960, 440, 820, "#ffb347", 0.3, 480),
    pen.glow(960, 1520, 1000, "#ff7a2e", 0.22, 220),
    drape,
    pen.group({ transform: "translate(1920 0) scale(-1 1)" }, drape),
    times(46, () => pen.glow(random(200, 1720), random(420, 1500), random(4, 18), gold, random(0.2, 0.6))),
  ];
}

function glassy(colors, random) {
  const edge = pen.linear(["#ffffffa0", "#ffffff10", "#ffffff48"], { x2: 1 });
  const frost = { ...pen.stroke(edge, 2), fill: pen.linear(["#ffffff26", "#ffffff05"], { x2: 1 }) };
  const pane = ([x, y, side, rotate]) =>
    pen.place({ x, y, rotate }, pen.rect(-side / 2, -side / 2, side, side, { rx: side * 0.2, ...frost }));
  const orb = (x, y, radius) => [
    pen.circle(x, y, radius, frost),
    pen.glow(x - radius * 0.4, y - radius * 0.45, radius * 0.35, "#fff", 0.45),
  ];
  return [
    sheet(pen.linear(["#0f3866", "#17498a", "#0b2148"], { x2: 0.6 })),
    pen.glow(260, 520, 860, "#38bdf8", 0.6),
    pen.glow(1750, 1380, 820, "#8b7cf6", 0.55),
    pen.glow(1420, 480, 600, "#5eead4", 0.32),
    pen.glow(520, 1500, 640, "#2563eb", 0.5),
    [
      [130, 1290, 460, 24],
      [400, 1470, 300, -14],
      [1790, 620, 480, 32],
      [1500, 440, 260, 12],
      [1830, 1240, 190, -20],
      [330, 590, 170, -24],
    ].map(pane),
    times(16, () => orb(random(0, 1920), random(420, 1500), random(8, 36))),
    // Sharp stars stay in the band between the header and the bottom bar, where no figure or label lies over them.
    times(14, () => pen.sparkle(random(0, 1920), random(650, 1260), random(5, 13))),
  ];
}

/** Her portrait in a lit medallion. */
const mascot = (emoji, [light, dark], rim) =>
  art.svg(420, () => [
    pen.circle(210, 210, 196, { fill: pen.radial([light, dark], { cy: 0.35, r: 0.7 }) }),
    pen.group(
      { clipPath: pen.clip(pen.circle(210, 210, 196)) },
      pen.rays(210, 210, 260, "#fff", { strength: 0.3 }),
      pen.emoji(emoji, 210, 240, 370),
    ),
    pen.circle(210, 210, 198, pen.stroke(rim(), 11)),
    pen.sparkle(362, 76, 34),
    pen.sparkle(46, 320, 22),
  ]);

const spinner = art.svg(128, () => [
  pen.circle(64, 64, 54, pen.stroke("#ffffff30", 12)),
  pen.path("M64 10A54 54 0 0 1 64 118", {
    ...pen.stroke(pen.linear(["#ffffff00", "#fff"]), 12),
    strokeLinecap: "round",
  }),
]);

export default {
  palette: { primary: "#6d28d9", accent: "#f0e6ff" },
  pictures: {
    look: {
      backdrop: {
        Legacy: backdrop(legacy, "#96131f"),
        Neon: backdrop(neon, "#6d28d9"),
        Glassy: backdrop(glassy, "#2563eb"),
      },
      mascot: {
        Legacy: mascot("woman-in-tuxedo-medium-light", ["#d8303c", "#4a0610"], () => pen.metal("#f3c65c")),
        Neon: mascot("woman-astronaut-medium-light", ["#b04cf5", "#2a0a5e"], () => pen.linear(["#f9c4ff", "#a855f7"])),
        Glassy: mascot("woman-mage-medium-light", ["#a5e4ff", "#2c62a8"], () => pen.linear(["#ffffff", "#9bd4f7"])),
      },
      spinner,
      rule: art.svg([256, 4], () => pen.rect(0, 0, 256, 4, { fill: pen.across(["#ffffff10", "#fff", "#ffffff10"]) })),
      sports: art.emoji("soccer-ball", { size: 260 }),
      trophy: art.emoji("trophy", { size: 300 }),
      hoops: art.emoji("basketball", { size: 260 }),
      phone: art.emoji("mobile-phone", { size: 340 }),
    },
  },
};
