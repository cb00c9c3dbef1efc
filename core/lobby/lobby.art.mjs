// The lobby's own pictures, the avatars, and the light that passes over cards and buttons.
import * as art from "#art";

const { pen } = art;
const gold = "#ffc83d";
const outline = "#1c0838";

const logo = art.svg(
  [600, 116],
  [
    pen.path("M2 104Q30 62 70 34L90 66Q44 78 2 104Z", { fill: pen.across(["#8b3dff00", "#ff4fd8", "#ffe9a0"]) }),
    pen.glow(80, 50, 46, "#ffe9a0", 0.7),
    pen.place(
      { x: 80, y: 50, rotate: 20 },
      pen.polygon(pen.starPoints(5, 32, 16), { ...pen.stroke("#fff3b0", 4), fill: pen.lit(gold) }),
    ),
    pen.lettering("VELQUORA", 350, 56, 76, { outline, rim: "#b23df0", color: gold, width: 460 }),
    pen.sparkle(582, 24, 14),
  ],
  { scale: 1.5 },
);

const jackpot = art.svg(
  [480, 124],
  [
    pen.lettering("JACKPOT", 240, 60, 96, { outline: "#3a0b00", rim: "#e11d48", color: gold, width: 420 }),
    pen.sparkle(34, 26, 20),
    pen.sparkle(452, 96, 16),
  ],
  { scale: 1.5 },
);

const headingSize = (words) => [Math.ceil(pen.textWidth(words, 54) + 110), 88];

function heading(words, emoji, color) {
  const width = pen.textWidth(words, 54);
  return art.svg(
    headingSize(words),
    [pen.emoji(emoji, 42, 42, 64), pen.lettering(words, 90 + width / 2, 44, 54, { outline, color })],
    { scale: 1.5 },
  );
}

const announcement = art.svg(
  [400, 650],
  [
    pen.group(
      { clipPath: pen.clip(pen.rect(0, 0, 400, 650, { rx: 28 })) },
      pen.rect(0, 0, 400, 650, { fill: pen.linear(["#ff3d8b", "#8b1fd1", "#27095c"]) }),
      pen.rays(200, 215, 520, "#ffffff", { count: 16, strength: 0.22 }),
      pen.glow(200, 215, 220, "#ffe9a0", 0.7),
      pen.group(
        { filter: pen.shadow(6, 8) },
        pen.emoji("wrapped-gift", 88, 316, 112, { rotate: -14 }),
        pen.emoji("party-popper", 318, 312, 112),
        pen.emoji("megaphone", 200, 190, 236),
        pen.lettering("TODAY'S", 200, 420, 62, { outline, color: "#ffffff", width: 340 }),
        pen.lettering("OFFERS", 200, 492, 92, { outline, color: gold, width: 340 }),
      ),
      pen.sparkle(52, 70, 22),
      pen.sparkle(352, 96, 16),
      pen.rect(90, 560, 220, 58, { rx: 29, fill: pen.lit(gold), stroke: "#fff3b0", strokeWidth: 3 }),
      pen.text("Take a look", 200, 589, 27, { fill: "#3a1500" }),
    ),
    pen.rect(2.5, 2.5, 395, 645, { rx: 26, ...pen.stroke(pen.metal(gold), 5) }),
  ],
  { scale: 1.25 },
);

/** A glowing outline for a card of that size, with 30 to spare all round. */
function rim([width, height]) {
  const line = (style) => pen.rect(30, 30, width, height, { rx: 28, ...style });
  const light = pen.linear(["#46d7ff", "#ff4fd8"]);
  return art.svg(
    [width + 60, height + 60],
    [line({ ...pen.stroke(light, 16), filter: pen.blur(9) }), line(pen.stroke("#ffffff", 4))],
    { scale: 0.75 },
  );
}

/** Stars that flash one after another at these places. */
function twinkles(places, size) {
  const slots = {};
  const keys = {};
  places.forEach(([x, y], index) => {
    const [name, start] = [`star${index}`, (0.5 * index) / places.length];
    slots[name] = { sprite: "fx/spark", x, y, size, additive: true };
    keys[`${name}.scale`] = [
      [start, 0],
      [start + 0.25, 1],
      [start + 0.5, 0],
    ];
    keys[`${name}.rotation`] = [
      [start, 0, "Linear"],
      [start + 0.5, 90],
    ];
  });
  return { slots, keys };
}

const swell = (peak) => [
  [0, 0],
  [0.4, peak],
  [1, 0],
];

function shine(sprite, [width, height]) {
  const [x, y] = [width / 2 - 12, height / 2 - 12];
  const size = [width + 60, height + 60];
  const stars = twinkles(
    [
      [-x, y],
      [x, y * 0.2],
      [-x * 0.4, -y - 10],
    ],
    80,
  );
  return art.rig({
    size,
    slots: { rim: { sprite, size, additive: true }, ...stars.slots },
    animations: { play: { duration: 1.4, "rim.alpha": swell(1), ...stars.keys } },
  });
}

function sparkle() {
  const stars = twinkles(
    [
      [-44, 40],
      [48, 22],
      // Low enough to frame the picture, high enough to stay off the caption beneath it.
      [-42, -6],
      [26, 52],
    ],
    70,
  );
  return art.rig({
    size: 190,
    slots: { rays: { sprite: "lobby/rays", size: 190, color: gold, additive: true }, ...stars.slots },
    animations: {
      play: {
        duration: 2,
        "rays.alpha": swell(0.6),
        "rays.rotation": [
          [0, 0, "Linear"],
          [1, -70],
        ],
        ...stars.keys,
      },
    },
  });
}

const avatars = {
  fox: "purple",
  lion: "red",
  panda: "teal",
  "tiger-face": "blue",
  unicorn: "pink",
  frog: "orange",
  owl: "cyan",
  "dragon-face": "gold",
  robot: "green",
  alien: "purple",
  "cat-face": "blue",
  penguin: "lime",
};
const [tall, small] = [
  [400, 650],
  [400, 315],
];
const shortcut = (name) => art.emoji(name, { size: 160 });
// The lobby's middle, the strip and the side bar, grows with the window's height by at most this.
const middleGrowth = 1.25;
const inMiddle = ([width, height]) => [width * middleGrowth, height * middleGrowth];
const headings = {
  hot: ["HOT GAMES", "fire", "#ffd9c2"],
  vip: ["VIP ACCESS", "crown", gold],
  lottery: ["LOTTERY", "admission-tickets", "#c8ffe4"],
  special: ["SPECIAL ZONE", "gem-stone", "#cdeeff"],
};
const eachOf = (table, value) => Object.fromEntries(Object.entries(table).map(([key, item]) => [key, value(item)]));
export default {
  // The largest that each is shown.
  drawn: {
    canvas: [2340, 1080],
    sizes: {
      "lobby/logo": [600, 116],
      "lobby/jackpot": [480, 124],
      "lobby/coin": 74,
      "lobby/news": 150,
      "lobby/arrow": [44, 24],
      "lobby/announcement": inMiddle(tall),
      "lobby/rays": inMiddle([190, 190]),
      ...Object.fromEntries(
        Object.entries(headings).map(([key, [words]]) => [`lobby/heading/${key}`, inMiddle(headingSize(words))]),
      ),
      ...Object.fromEntries(["bonus", "power", "sports"].map((key) => [`lobby/${key}`, inMiddle([120, 120])])),
      ...Object.fromEntries(["cashback", "ranking", "share", "inbox"].map((key) => [`lobby/${key}`, 88])),
    },
  },
  // What the lobby shows of its own, on pages of its own: at rest it holds those and the page of icons and effects
  // that games share, and none of the panels' or mini games'.
  screenPages: { lobby: ["lobby/", "avatar/", "look/mascot/"] },
  pictures: {
    avatar: Object.entries(avatars).map(([name, color]) => art.avatar(name, { color, size: 256 })),
    lobby: {
      logo,
      jackpot,
      announcement,
      heading: eachOf(headings, (item) => heading(...item)),
      coin: shortcut("coin"),
      bonus: shortcut("wrapped-gift"),
      power: shortcut("high-voltage"),
      sports: shortcut("soccer-ball"),
      cashback: shortcut("money-bag"),
      ranking: shortcut("trophy"),
      share: shortcut("link"),
      inbox: shortcut("bell"),
      news: shortcut("rocket"),
      // The light behind the side bar's pictures, made at its own size: the effect's is for a whole screen.
      rays: art.svg(190, pen.place({ x: 95, y: 95, scale: 0.95 }, pen.rays(0, 0, 99, "#fff", { strength: 1 })), {
        scale: middleGrowth,
      }),
      arrow: art.svg([44, 24], pen.path("M0 24L19 3Q22 0 25 3L44 24Z", { fill: "#fff" }), { scale: 2 }),
      "rim-tall": rim(tall),
      "rim-small": rim(small),
    },
  },
  rigs: {
    lobby: {
      "shine-tall": shine("lobby/rim-tall", tall),
      "shine-small": shine("lobby/rim-small", small),
      sparkle: sparkle(),
    },
  },
};
