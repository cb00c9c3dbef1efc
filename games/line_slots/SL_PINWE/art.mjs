import * as art from "#art";
import { lineSlotSounds, reelFrame } from "../../../kit/line_slot/assets.mjs";
import { payLines } from "../../../server/rules/wins.mjs";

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

export default {
  title: "Carnival Lights",
  description: "A fairground at night of popcorn, balloons and carousels. Pull the bonus lever and chase the lights.",
  category: "Slot",
  hero: "ferris-wheel",
  cast: ["carousel-horse", "popcorn"],
  palette: { primary: "#581c87", secondary: "#db2777", accent: "#fde68a", trim: "#f9a8d4" },
  tune: { key: "G", scale: "major", tempo: 124, timbre: "organ", groove: "swing" },
  pictures: {
    backdrop: art.backdrop("neon", { scenery: ["ferris-wheel", "circus-tent"] }),
    "bonus-backdrop": art.backdrop("stage", { scenery: ["balloon", "confetti-ball"], dim: 0.2 }),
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
