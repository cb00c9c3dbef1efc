import * as art from "#art";

const { pen } = art;

/** The pepper emoji is red alone, so the four heats are drawn. */
const chilli = (light, dark, multiplier) =>
  art.svg(256, () => {
    const body =
      "M150 62 C196 58 214 98 200 138 C182 190 112 230 30 220 C20 218 20 209 29 205 C84 184 108 150 114 100 C117 78 130 64 150 62 Z";
    const cap =
      "M120 78 C124 52 146 42 166 46 C188 50 204 68 202 92 C190 82 180 82 172 88 C164 76 152 74 142 80 C136 74 128 74 120 78 Z";
    return `
      <defs>
        <linearGradient id="skin" x1="0.25" y1="0.2" x2="0.85" y2="0.85"><stop stop-color="${light}"/><stop offset="1" stop-color="${dark}"/></linearGradient>
        <linearGradient id="leaf" x2="0" y2="1"><stop stop-color="#7ed957"/><stop offset="1" stop-color="#1c7a2a"/></linearGradient>
      </defs>
      <g stroke="#2a0a04" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
        <path d="M164 50 C164 32 172 20 190 14" fill="none" stroke-width="22"/>
        <path d="M164 50 C164 32 172 20 190 14" fill="none" stroke="#4caf37" stroke-width="10"/>
        <path d="${body}" fill="url(#skin)"/><path d="${cap}" fill="url(#leaf)"/>
      </g>
      <path d="M134 102 C130 140 112 170 80 192" fill="none" stroke="#fff" stroke-opacity="0.55" stroke-width="9" stroke-linecap="round"/>
      ${pen.lettering(`${multiplier}X`, 62, 84, 88, { color: light })}
      ${pen.lettering("WILD", 174, 220, 58)}`;
  });

/** A tongue of flame standing on 0, 0, `height` tall. */
const flame = (x, y, height, lean) =>
  pen.place(
    { x, y, scale: height / 100 },
    pen.path(
      `M-26 0C-40 -30 -22 -52 -10 -70C-8 -48 2 -44 4 -60C8 -80 ${lean} -92 ${lean * 0.6} -104C28 -76 40 -40 26 0Z`,
      {
        fill: pen.linear(["#fff3a0", "#ffb020", "#f0401a"]),
      },
    ),
    pen.path("M-10 0C-16-16-6-28 0-40C4-26 12-18 10 0Z", { fill: "#fff8d0", fillOpacity: 0.85 }),
  );

/**
 * A salt flat baked at the day's hottest hour: a white sun sinking into the horizon throws its rays over a scorched
 * sky, the air shimmers, a line of flames runs along the edge of the world and the ground is cracked with heat.
 */
const scorched = ({ main, second, accent }, random) => {
  const { tone, mix, fade } = pen;
  const horizon = 1160;
  const shimmer = (y) => {
    const points = [];
    for (let x = -40; x <= 1960; x += 60) points.push(`${x} ${y + Math.sin(x / 90 + y) * 7}`);
    return pen.path(`M${points.join("L")}`, pen.stroke(fade("#fff3c4", random(0.08, 0.18)), random(3, 6)));
  };
  const crack = () => {
    let [x, y] = [random(0, 1920), random(horizon + 60, 1920)];
    const steps = [`M${x} ${y}`];
    for (let step = 0; step < 5; step++) {
      x += random(-70, 70);
      y += random(10, 40);
      steps.push(`L${x} ${y}`);
    }
    return pen.path(steps.join(""), pen.stroke(fade(tone(main, 0.12), 0.55), random(2, 5)));
  };
  return pen.join(
    pen.rect(0, 0, 1920, 1920, {
      fill: pen.linear([
        [0, tone(main, 0.16)],
        [0.3, tone(main, 0.42)],
        [0.56, mix(second, "#ffd166", 0.45)],
      ]),
    }),
    pen.rays(960, horizon, 1500, "#fff1b8", { count: 16, strength: 0.28, rotate: 4 }),
    pen.glow(960, horizon, 1100, "#ffe08a", 0.55),
    pen.circle(960, horizon, 330, { fill: pen.radial(["#fffbe6", "#ffe27a", "#ff9f1c"]) }),
    Array.from({ length: 14 }, (_, index) => shimmer(760 + index * 28)),
    pen.rect(0, horizon, 1920, 760, {
      fill: pen.linear([mix(second, accent ?? "#ffd166", 0.3), tone(main, 0.3), tone(main, 0.14)], {
        gradientUnits: "userSpaceOnUse",
        y1: horizon,
        y2: 1920,
      }),
    }),
    Array.from({ length: 70 }, crack),
    pen.glow(960, horizon, 1200, "#ff7a1a", 0.5, 60),
    Array.from({ length: 64 }, (_, index) =>
      flame(index * 31 + random(-8, 8), horizon + 6, random(40, 110), random(-20, 20)),
    ),
    Array.from({ length: 40 }, () =>
      pen.circle(random(0, 1920), random(300, horizon), random(2, 5), { fill: fade("#ffd27a", random(0.3, 0.8)) }),
    ),
  );
};

// The fire and the pepper stand beside the reels in landscape; upright the board stands too high for them to show whole.
const besideTheReels = art.clearOfSlotButtons.map((place) => ({ ...place, spots: place.spots.slice(0, 1) }));

const symbols = [
  chilli("#8ef05a", "#12892b", 2),
  chilli("#fff06a", "#eaa800", 3),
  chilli("#ffb347", "#e85d04", 4),
  chilli("#ff6b57", "#b30f16", 5),
  art.bar(3),
  art.bar(2),
  art.bar(1),
  art.seven("red"),
  art.seven("blue"),
];
const byId = (ids, make) => Object.fromEntries(ids.map((id) => [id, make(`symbol/${id}`)]));
const cues = "click spin bet max-bet select whoosh open big-win spin-loop stop wild win win-loop";

export default {
  title: "Scorchin' Sevens",
  description: "Three classic reels, chilli wilds that multiply up to five times, and a free respin.",
  category: "Slot",
  type: "HOT",
  hero: "hot-pepper",
  cast: ["fire", "sun-with-face"],
  palette: { primary: "#c2261b", secondary: "#f97316" },
  tune: { key: "A", scale: "harmonic", tempo: 118, timbre: "pluck", groove: "latin" },
  // The largest size at which a 1920x1080 window draws each picture that it draws smaller than its own.
  drawn: {
    sizes: {
      pointer: [63, 84],
      title: [624, 115],
    },
  },
  pictures: {
    backdrop: art.backdrop(scorched, { scenery: ["fire", "hot-pepper"], places: besideTheReels }),
    // For a window narrower than the backdrop, which would cut the scenery at its edges.
    "bare-backdrop": art.backdrop(scorched),
    title: art.title(),
    frame: art.frame({ style: "lights", size: [1180, 788] }),
    pointer: art.pointer(),
    symbol: symbols,
    respin: art.symbol("fire", { plate: "burst", plateColor: "red", ribbon: "RESPIN", size: 400 }),
    "big-win": art.title({ text: "BIG WIN", stacked: true, size: [940, 470] }),
    "mega-win": art.title({ text: "MEGA WIN", stacked: true, color: "orange", size: [940, 470] }),
    "legendary-win": art.title({ text: "LEGENDARY WIN", stacked: true, color: "pink", size: [940, 470] }),
  },
  sequences: { win: byId([4, 5, 6], (sprite) => art.sequence(sprite, "heartbeat")) },
  rigs: {
    // Rigs play at half speed.
    win: byId([0, 1, 2, 3, 7, 8], (sprite) => art.actor(sprite, { animations: { win: ["win", 0.6] } })),
    respin: art.actor("respin", { animations: { animation: ["pulse", 0.45] } }),
  },
  sounds: { ...art.sounds(...cues.split(" ")), music: art.music() },
};
