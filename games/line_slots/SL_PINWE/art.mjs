import * as art from "#art";
import { lineSlotSounds, reelFrame } from "../../../kit/line_slot/assets.mjs";
import { payLines } from "../../../server/rules/wins.mjs";

const { pen, times } = art;

const CELL = [232, 206];
const symbols = [
  art.symbol("ticket", { plate: "tile", plateColor: "teal" }),
  art.symbol("popcorn", { plate: "tile", plateColor: "red" }),
  art.symbol("lollipop", { plate: "tile", plateColor: "pink" }),
  art.symbol("balloon", { plate: "tile", plateColor: "blue" }),
  art.symbol("teddy-bear", { plate: "shield", plateColor: "brown" }),
  art.symbol("carousel-horse", { plate: "shield", plateColor: "purple" }),
  art.symbol("ferris-wheel", { plate: "shield", plateColor: "teal" }),
  art.symbol("circus-tent", { plate: "shield", plateColor: "red" }),
  art.symbol("clown-face", { plate: "hexagon", plateColor: "gold", ribbon: "WILD", ribbonColor: "pink" }),
  art.symbol("glowing-star", { plate: "glow", plateColor: "purple", ribbon: "SCATTER", ribbonColor: "teal" }),
  art.symbol("joystick", { plate: "burst", plateColor: "pink", ribbon: "BONUS", ribbonColor: "purple" }),
  art.symbol("money-bag", { plate: "medal", plateColor: "gold", ribbon: "JACKPOT", ribbonColor: "red" }),
  art.symbol("admission-tickets", { plate: "burst", plateColor: "teal", ribbon: "FREE SPINS", ribbonColor: "pink" }),
];
const prizes = ["admission-tickets", "popcorn", "lollipop", "teddy-bear", "crown", "gem-stone"];
const titles = {
  big: "BIG WIN",
  great: "GREAT WIN",
  mega: "MEGA WIN",
  bonus: "BONUS GAME",
  free: "FREE SPINS",
  feature: "BONUS WIN",
  lever: "PULL THE LEVER",
};

/** The light that frames a winning cell. */
const highlight = () =>
  art.svg(CELL, (theme) => {
    const pink = "#f472b6";
    const gold = theme.color("accent");
    const [w, h] = CELL;
    return `<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.6">
      <stop offset="0.55" stop-color="${gold}" stop-opacity="0"/><stop offset="1" stop-color="${pink}" stop-opacity="0.55"/></radialGradient></defs>
      <rect x="6" y="6" width="${w - 12}" height="${h - 12}" rx="26" fill="url(#g)"/>
      <rect x="8" y="8" width="${w - 16}" height="${h - 16}" rx="24" fill="none" stroke="${gold}" stroke-width="8"/>
      ${[...Array(10)]
        .map((_, i) => {
          const t = i / 10;
          const along = (2 * (w + h) - 64) * t;
          const [x, y] =
            along < w - 32
              ? [16 + along, 12]
              : along < w + h - 64
                ? [w - 12, 16 + along - (w - 32)]
                : along < 2 * w + h - 96
                  ? [w - 16 - (along - (w + h - 64)), h - 12]
                  : [12, h - 16 - (along - (2 * w + h - 96))];
          return `<circle cx="${x}" cy="${y}" r="7" fill="white"/>`;
        })
        .join("")}`;
  });

/** The ring of bulbs around the lever bonus's prizes. */
const ring = () =>
  art.svg(860, (theme) => {
    const bulbs = [...Array(36)].map((_, i) => {
      const a = (Math.PI * 2 * i) / 36;
      return `<circle cx="${430 + 412 * Math.cos(a)}" cy="${430 + 412 * Math.sin(a)}" r="9" fill="${i % 2 ? "#fde68a" : "#f9a8d4"}"/>`;
    });
    return `<circle cx="430" cy="430" r="420" fill="#3b0764" stroke="${theme.color("accent")}" stroke-width="14"/>
      <circle cx="430" cy="430" r="238" fill="#581c87" stroke="#f472b6" stroke-width="8"/>${bulbs.join("")}`;
  });

/** An item's light, when the selector stands on it. */
const selector = () =>
  art.svg(
    210,
    () => `<defs><radialGradient id="s"><stop offset="0.5" stop-color="#fde68a" stop-opacity="0.1"/>
      <stop offset="0.8" stop-color="#fde68a" stop-opacity="0.9"/><stop offset="1" stop-color="#f472b6" stop-opacity="0"/></radialGradient></defs>
      <circle cx="105" cy="105" r="104" fill="url(#s)"/><circle cx="105" cy="105" r="82" fill="none" stroke="white" stroke-width="6"/>`,
  );

/** The bonus lever: a knob on a bar over a base. */
const lever = () =>
  art.svg(
    [260, 420],
    () => `<defs><linearGradient id="m" x1="0" x2="1"><stop offset="0" stop-color="#9ca3af"/>
      <stop offset="0.5" stop-color="#f3f4f6"/><stop offset="1" stop-color="#6b7280"/></linearGradient></defs>
      <rect x="112" y="70" width="36" height="270" rx="16" fill="url(#m)"/>
      <circle cx="130" cy="70" r="62" fill="#e11d48" stroke="#fde68a" stroke-width="8"/>
      <circle cx="112" cy="50" r="18" fill="white" opacity="0.55"/>
      <rect x="30" y="320" width="200" height="90" rx="26" fill="#7e22ce" stroke="#fde68a" stroke-width="8"/>`,
  );

/** All pay lines as small grids, six to a row. */
const paylines = () =>
  art.svg([1500, 640], (theme) => {
    const lines = payLines(30);
    return lines
      .map((line, index) => {
        const [x0, y0] = [(index % 6) * 250 + 10, Math.floor(index / 6) * 128 + 8];
        const cells = [0, 1, 2]
          .flatMap((row) =>
            [0, 1, 2, 3, 4].map((col) => {
              const lit = line[col] === row;
              return `<rect x="${x0 + 34 + col * 40}" y="${y0 + row * 36}" width="34" height="30" rx="6" fill="${lit ? "#f472b6" : "#4c1d95"}"/>`;
            }),
          )
          .join("");
        return `${cells}<text x="${x0 + 14}" y="${y0 + 64}" font-size="28" font-weight="700" text-anchor="middle" fill="${theme.color("accent")}">${index + 1}</text>`;
      })
      .join("");
  });

/**
 * The midway at night: a big wheel of bulbs against the sky, striped tent tops and stalls along the ground, strings of
 * lights swagging across the top, and the glow of the rides on the walk.
 */
function midway({ main, second, accent, trim }, random) {
  const { circle, fade, glow, linear, path, polygon, rect, stroke, tone } = pen;
  const ground = 1180;
  const bulbs = ["#fff3b0", accent, trim, "#7dd3fc"];
  const bigWheel = (x, y, radius) => [
    glow(x, y, radius * 1.15, tone(second, 0.55), 0.35),
    times(16, (index) =>
      path(
        `M${x} ${y}L${x + radius * Math.cos((index * Math.PI) / 8)} ${y + radius * Math.sin((index * Math.PI) / 8)}`,
        stroke(fade(tone(trim, 0.7), 0.55), 5),
      ),
    ),
    circle(x, y, radius, stroke(fade(tone(trim, 0.75), 0.8), 10)),
    circle(x, y, radius * 0.55, stroke(fade(tone(trim, 0.7), 0.5), 6)),
    times(32, (index) => {
      const angle = (index * Math.PI) / 16;
      return circle(x + radius * Math.cos(angle), y + radius * Math.sin(angle), 9, {
        fill: bulbs[index % bulbs.length],
      });
    }),
    polygon(
      [
        [x - 20, y],
        [x + 20, y],
        [x + radius * 0.55, ground],
        [x - radius * 0.55, ground],
      ],
      { fill: fade(tone(main, 0.06), 0.9) },
    ),
  ];
  // A striped tent top with a pennant, its canvas lit from below.
  const tent = (x, width, height, color) => {
    const top = ground - height;
    const stripes = 6;
    return [
      rect(x, top + height * 0.45, width, height * 0.55, { fill: tone(color, 0.16) }),
      times(stripes, (index) =>
        polygon(
          [
            [x + width / 2, top],
            [x + (index * width) / stripes, top + height * 0.45],
            [x + ((index + 1) * width) / stripes, top + height * 0.45],
          ],
          { fill: index % 2 ? tone(color, 0.5) : "#f5efe0" },
        ),
      ),
      path(`M${x + width / 2} ${top}l0 -60l46 18l-46 18`, { fill: accent, stroke: accent, strokeWidth: 4 }),
      rect(x + width * 0.38, ground - height * 0.4, width * 0.24, height * 0.4, { rx: 10, fill: fade("#ffd98a", 0.8) }),
    ];
  };
  // A string of bulbs that sags between two poles.
  const swag = (x1, x2, y, sag) => {
    const count = Math.floor((x2 - x1) / 46);
    return [
      path(`M${x1} ${y}Q${(x1 + x2) / 2} ${y + sag * 2} ${x2} ${y}`, stroke(fade("#1b1026", 0.9), 3)),
      times(count + 1, (index) => {
        const t = index / count;
        const bx = x1 + (x2 - x1) * t;
        const by = y + 4 * sag * t * (1 - t);
        return [
          glow(bx, by, 22, bulbs[index % bulbs.length], 0.35),
          circle(bx, by, 7, { fill: bulbs[index % bulbs.length] }),
        ];
      }),
    ];
  };
  return [
    rect(0, 0, 1920, 1920, { fill: linear([tone(main, 0.03), [0.5, tone(main, 0.14)], [0.62, tone(second, 0.32)]]) }),
    times(90, () => circle(random(0, 1920), random(0, 760), random(1, 2.4), { fill: fade("#fff", random(0.3, 0.85)) })),
    bigWheel(1560, 790, 300),
    times(6, (index) =>
      tent(index * 330 - 60 + random(-20, 20), random(250, 300), random(260, 360), index % 2 ? second : main),
    ),
    swag(0, 640, 440, 50),
    swag(640, 1280, 440, 40),
    swag(1280, 1920, 440, 50),
    rect(0, ground, 1920, 1920 - ground, { fill: linear([tone(main, 0.1), tone(main, 0.02)]) }),
    times(5, (index) => glow(200 + index * 380, ground + 60, 260, tone(index % 2 ? trim : accent, 0.7), 0.35, 60)),
  ];
}

/** Inside the big top for the bonus: striped canvas rising to the king pole, a scalloped valance and the ring's glow. */
function bigTop({ main, second, accent, trim }) {
  const { circle, fade, glow, linear, path, polygon, rect, stroke, tone } = pen;
  const peak = [960, 120];
  const stripe = (index) => {
    const [from, to] = [index * 160 - 320, index * 160 - 160];
    return polygon(
      [
        [peak[0] + (from - 960) * 0.06, peak[1]],
        [peak[0] + (to - 960) * 0.06, peak[1]],
        [to * 1.3 - 290, 1300],
        [from * 1.3 - 290, 1300],
      ],
      {
        fill: index % 2 ? linear([tone(second, 0.5), tone(second, 0.22)]) : linear([tone(trim, 0.5), tone(main, 0.2)]),
      },
    );
  };
  return [
    rect(0, 0, 1920, 1920, { fill: tone(main, 0.1) }),
    times(17, stripe),
    rect(945, 0, 30, 1300, { fill: pen.metal(trim) }),
    glow(peak[0], peak[1] + 60, 220, accent, 0.6),
    times(24, (index) => path(`M${index * 80} 1300q40 70 80 0`, { ...stroke(accent, 4), fill: tone(second, 0.35) })),
    times(24, (index) => circle(index * 80 + 40, 1352, 9, { fill: fade(accent, 0.9) })),
    rect(0, 1370, 1920, 550, { fill: linear([tone(main, 0.2), tone(main, 0.05)]) }),
    pen.ellipse(960, 1560, 900, 170, { ...stroke(fade(accent, 0.7), 14), fill: tone("#c2410c", 0.32) }),
    glow(960, 1560, 800, accent, 0.2, 140),
  ];
}

export default {
  title: "Carnival Lights",
  description: "A fairground at night of popcorn, balloons and carousels. Pull the bonus lever and chase the lights.",
  category: "Slot",
  hero: "circus-tent",
  cast: ["carousel-horse", "popcorn"],
  palette: { primary: "#581c87", secondary: "#db2777", accent: "#fde68a", trim: "#f9a8d4" },
  tune: { key: "G", scale: "major", tempo: 124, timbre: "organ", groove: "swing" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      "symbol/0": 224,
      "symbol/1": 224,
      "symbol/10": 224,
      "symbol/11": 224,
      "symbol/12": 224,
      "symbol/2": 224,
      "symbol/3": 224,
      "symbol/4": 224,
      "symbol/5": 224,
      "symbol/6": 224,
      "symbol/7": 224,
      "symbol/8": 224,
      "symbol/9": 224,
      "tier/lever": [260, 130],
      title: [640, 118],
    },
  },
  pictures: {
    backdrop: art.backdrop(midway, { scenery: ["carousel-horse", "popcorn"] }),
    // For a window narrower than the backdrop, which would cut the pictures at its edges.
    "bare-backdrop": art.backdrop(midway),
    "bonus-backdrop": art.backdrop(bigTop, { scenery: ["circus-tent", "ticket"], dim: 0.2 }),
    // For a window in which the balloon and the confetti would stand behind the ring or be cut at the edges.
    "bare-bonus-backdrop": art.backdrop(bigTop, { dim: 0.2 }),
    title: art.title(),
    frame: reelFrame({ cell: CELL, style: "lights" }),
    "win-box": art.winBox({ color: "pink" }),
    symbol: symbols,
    highlight: highlight(),
    tier: Object.fromEntries(Object.entries(titles).map(([name, text]) => [name, art.title({ text, stacked: true })])),
    "small-win": art.emoji("party-popper", { size: 150 }),
    "auto-ring": art.emoji("sparkles", { size: 120 }),
    ring: ring(),
    selector: selector(),
    lever: lever(),
    prize: prizes.map((name) => art.emoji(name, { size: 150 })),
    paylines: paylines(),
    "ring-preview": art.emoji("ferris-wheel", { size: 520 }),
    "jackpot-preview": art.emoji("money-bag", { size: 520 }),
  },
  sequences: {
    highlight: art.sequence("highlight", "pulse", { frames: 24 }),
    pop: {
      ...Object.fromEntries(
        Object.keys(titles).map((name) => [name, art.sequence(`tier/${name}`, "appear", { frames: 16 })]),
      ),
      feature: art.sequence("tier/feature", "heartbeat", { frames: 24 }),
      small: art.sequence("small-win", "appear", { frames: 16 }),
    },
    pull: art.sequence(
      "lever",
      (t) => ({ y: -0.18 * Math.sin(Math.PI * t), scaleY: 1 - 0.3 * Math.sin(Math.PI * t) }),
      {
        frames: 16,
      },
    ),
    auto: art.sequence("auto-ring", "burst", { frames: 16 }),
  },
  sounds: {
    ...lineSlotSounds(),
    ...art.sounds(
      "select",
      "deselect",
      "coins",
      "big-win",
      "fanfare",
      "bonus",
      "reveal",
      "close",
      "jump",
      "tick",
      "pop",
    ),
  },
};
