// The logo, the night sky behind the login screen and the lobby's loader, and the flight behind a game's loader.
import * as art from "#art";

const { pen, times } = art;
const [gold, magenta, violet, cyan] = ["#ffc83d", "#ff4fd8", "#8b3dff", "#46d7ff"];
const wave = (turns) => Math.sin(turns * 2 * Math.PI);
const pixels = [1152, 648];

/** A tail that narrows from its head at the origin to a point at the left, sagging by `bend`. */
const tail = (length, width, bend, stops) =>
  pen.path(
    `M0 ${-width}Q${-length * 0.55} ${-width - bend * 0.25} ${-length} ${bend}` +
      `Q${-length * 0.55} ${width * 0.4 - bend * 0.25} 0 ${width}A${width} ${width} 0 0 0 0 ${-width}Z`,
    { fill: pen.across(stops) },
  );

const star = pen.place(
  { rotate: 24 },
  pen.polygon(pen.starPoints(5, 88, 43), { ...pen.stroke("#8a3d00", 20), fill: "#8a3d00" }),
  pen.polygon(pen.starPoints(5, 88, 43), { ...pen.stroke("#fff3b0", 10), fill: pen.lit(gold) }),
  times(5, (index) =>
    pen.polygon([[0, 0], pen.polar(88, index * 72), pen.polar(43, index * 72 + 36)], { fill: "#d9770666" }),
  ),
);

const comet = [
  pen.group({ filter: pen.blur(12) }, tail(720, 74, 150, [pen.fade(violet, 0), pen.fade(violet, 0.8), magenta])),
  tail(740, 58, 160, [pen.fade(violet, 0), pen.fade(magenta, 0.85), "#ff9a5c"]),
  tail(600, 36, 96, [pen.fade(magenta, 0), "#ffb04d", "#fff2b8"]),
  tail(430, 15, 42, ["#ffffff00", "#ffffff"]),
  pen.glow(0, 0, 135, "#ffe9a0", 0.95),
  star,
];

const lettering = { outline: "#1c0838", rim: "#b23df0", width: 860 };
const logo = art.svg(
  [960, 680],
  [
    pen.place({ x: 790, y: 140, rotate: -5 }, comet),
    pen.group(
      { filter: pen.shadow(10, 12) },
      pen.lettering("VELQUORA", 480, 370, 190, { ...lettering, color: gold }),
      pen.lettering("CASINO", 480, 550, 160, { ...lettering, color: "#e6dcff" }),
    ),
    pen.sparkle(70, 312, 34),
    pen.sparkle(750, 596, 28),
    pen.sparkle(905, 262, 22, "#ffe9a0"),
    pen.sparkle(600, 62, 20, "#ffe9a0"),
  ],
  { scale: 1.25 },
);

const spikes = times(28, (index) => {
  const [x, y] = pen.polar(index % 2 ? 205 : index % 4 ? 245 : 262, (index * 360) / 28 + 6);
  return [280 + x, 198 + y * 0.68];
});
const burst = art.svg(
  [560, 400],
  pen.group(
    { filter: pen.shadow(5, 7) },
    pen.polygon(spikes, pen.stroke("#2a0a4a", 20)),
    pen.polygon(spikes, { ...pen.stroke("#ffffff", 7), fill: pen.radial(["#fff6c2", "#ffe066", "#ffab2e"]) }),
  ),
);

const sky = (...stops) => pen.rect(0, 0, 1920, 1080, { fill: pen.linear(stops) });

function stars(t) {
  const random = art.seeded("stars");
  return times(130, (index) => {
    const [x, y, size, phase] = [random() * 1920, random() * 940, 1.2 + random() * 2.2, random()];
    const light = 0.6 + 0.4 * wave(t * (1 + (index % 3)) + phase);
    return index % 11 ? pen.circle(x, y, size, { fill: "#fff", opacity: light * 0.8 }) : pen.sparkle(x, y, 17 * light);
  });
}

function shootingStar(t, [x, y, start, color]) {
  const progress = ((t + start) % 1) * 3;
  if (progress > 1) return "";
  return pen.place(
    { x, y, rotate: -14, opacity: Math.sin(progress * Math.PI) },
    pen.place({ x: progress * 900 }, tail(340, 5, 0, [pen.fade(color, 0), color]), pen.glow(0, 0, 24, "#ffffff")),
  );
}

function planet(t) {
  const rim = pen.across([pen.fade(cyan, 0.5), magenta, "#ffd9a0", magenta, pen.fade(cyan, 0.5)]);
  return [
    pen.rays(760, 690, 1150, "#ff9bea", { count: 20, strength: 0.2, rotate: t * 18 }),
    pen.glow(760, 670, 1150, magenta, 0.6 + 0.08 * wave(t), 330),
    pen.glow(760, 650, 420, "#ffd9a0", 0.7, 110),
    pen.circle(900, 3850, 3200, {
      fill: pen.linear([
        [0, "#3a1078"],
        [0.06, "#0d0326"],
      ]),
    }),
    pen.circle(900, 3850, 3200, { ...pen.stroke(rim, 18), opacity: 0.25 }),
    pen.circle(900, 3850, 3200, pen.stroke(rim, 5)),
  ];
}

function nightSky(t) {
  const shootingStars = [
    [100, 420, 0, cyan],
    [800, 330, 0.36, magenta],
    [300, 560, 0.68, gold],
  ];
  return [
    sky("#080220", "#1d0848", "#3b0f70"),
    pen.glow(380 + 90 * wave(t), 380, 760, violet, 0.5, 440),
    pen.glow(1560 - 110 * wave(t + 0.2), 300, 680, "#2563eb", 0.42, 420),
    pen.glow(1080, 520 + 60 * wave(t + 0.5), 560, magenta, 0.2, 320),
    stars(t),
    shootingStars.map((star) => shootingStar(t, star)),
    planet(t),
  ];
}

function flight(t) {
  const random = art.seeded("flight");
  const streaks = times(110, (index) => {
    const [degrees, progress] = [random() * 360, (random() + t * (1 + (index % 2))) % 1];
    const color = [cyan, magenta, "#ffffff", gold][index % 4];
    return pen.place(
      { x: 960, y: 480, rotate: degrees, opacity: Math.min(1, progress * 2.5) * 0.8 },
      pen.place(
        { x: 120 + 1350 * progress ** 2 },
        tail(30 + 380 * progress ** 2, 1 + 4 * progress, 0, [pen.fade(color, 0), color]),
      ),
    );
  });
  return [
    sky("#07021f", "#170744", "#07021f"),
    pen.glow(960, 480, 1150, "#4f2de0", 0.75, 720),
    pen.rays(960, 480, 1200, cyan, { count: 16, strength: 0.16, rotate: t * 22.5 }),
    pen.glow(960, 480, 520, magenta, 0.5 + 0.08 * wave(t)),
    streaks,
  ];
}

export default {
  // What the login screen shows: its first frame waits for one page rather than for four, and it holds that one alone.
  screenPages: {
    login: [
      ...["brand/logo", "signin/dice", "signin/gem", "signin/cherries", "signin/crown"],
      ...["icon/user", "icon/lock", "icon/eye-off", "icon/log-in", "icon/user-plus"],
    ],
    // The loading screen's own; the rest of what it shows is the login's and the lobby's.
    loading: ["brand/star", "signin/burst"],
  },
  // The largest that each is shown, by the login and the loading screen.
  drawn: {
    canvas: [2340, 1080],
    sizes: {
      "brand/logo": [960, 680],
      "brand/star": 96,
      "signin/burst": [560, 400],
      "signin/dice": 160,
      "signin/crown": 150,
      "signin/gem": 130,
      "signin/cherries": 120,
    },
  },
  pictures: {
    brand: { logo, star: art.svg(210, pen.place({ x: 105, y: 105 }, star)) },
    signin: {
      burst,
      dice: art.emoji("game-die"),
      gem: art.emoji("gem-stone"),
      cherries: art.emoji("cherries"),
      crown: art.emoji("crown"),
    },
  },
  films: {
    signin: {
      sky: art.film({ duration: 6, pixels, draw: nightSky }),
      flight: art.film({ duration: 2.5, pixels, draw: flight }),
    },
  },
};
