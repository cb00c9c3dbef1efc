// The pictures and sounds of an Andar-Bahar table, in a game's own palette.
import * as art from "#art";

const { pen } = art;
const LEVELS = ["casual", "novice", "expert", "high_roller"];
const CHIP_COLORS = ["#2f7de1", "#1fa552", "#d92638", "#8b3fd9", "#e07b12", "#12a5a5", "#d6408f"];
const byName = (names, make) => Object.fromEntries(names.map((name, index) => [name, make(name, index)]));

/** Each level starts two colours further on. Other players' chips are paler. */
function chipSets(level, index) {
  const colors = CHIP_COLORS.map((_, chip) => CHIP_COLORS[(chip + index * 2) % CHIP_COLORS.length]);
  return {
    player: colors.map((color) => art.chip(color, { size: 64 })),
    highlighted: colors.map((color) => art.chip(pen.shade(color, 0.04), { size: 124 })),
    other: colors.map((color) => art.chip(pen.mix(color, "#7c7f8c", 0.68), { size: 64 })),
  };
}

const plate = (size, radius, color, rim = 6) =>
  art.svg(size, (theme) =>
    pen.rect(rim / 2 + 1, rim / 2 + 1, size[0] - rim - 2, size[1] - rim - 2, {
      rx: radius,
      ...pen.stroke(pen.metal(theme.palette.trim), rim),
      fill: pen.linear([pen.shade(color, 0.05), pen.shade(color, -0.12)]),
    }),
  );

const disc = (color, letter) =>
  art.svg(48, [pen.circle(24, 24, 22, { fill: pen.lit(color) }), pen.text(letter, 24, 24, 28)]);

const burst = (color) =>
  art.svg(
    760,
    [
      pen.glow(380, 380, 380, "#000000", 0.9),
      pen.glow(380, 380, 360, color, 0.95),
      pen.rays(380, 380, 378, pen.lighten(color, 0.4), { count: 18, strength: 0.95 }),
    ],
    { scale: 0.5 },
  );

const emblem = (emoji) =>
  art.svg(300, (theme) => [
    pen.rays(150, 150, 150, theme.palette.accent, { strength: 0.8 }),
    pen.emoji(emoji, 150, 150, 200, { filter: pen.contour(3) }),
  ]);

/** It reaches in from above, out of a sleeve that fades away. */
const hand = (sleeve) =>
  art.svg([190, 300], (theme) => [
    pen.emoji("raised-back-of-hand-medium", 95, 205, 184, { rotate: 180, filter: pen.shadow(5, 6) }),
    pen.path("M42 0H148L142 128H48Z", { fill: pen.linear([pen.fade(sleeve, 0), sleeve, sleeve]) }),
    pen.rect(44, 114, 102, 20, { rx: 8, fill: pen.metal(theme.palette.trim) }),
  ]);

const quitCard = art.svg([900, 540], (theme) => [
  pen.rect(6, 76, 888, 458, {
    rx: 40,
    ...pen.stroke(pen.metal(theme.palette.trim), 7),
    fill: pen.linear([pen.tone(theme.palette.primary, 0.2), pen.tone(theme.palette.primary, 0.07)]),
  }),
  pen.emoji(theme.hero, 450, 100, 180, { filter: pen.contour(3) }),
]);

const HANDS = { "straight-flush": "yellow", flush: "purple", straight: "pink" };
const DROPS = { yellow: "#f5b625", purple: "#9b4df0", pink: "#f0569f" };
const turning = (sprite, degrees) => art.sequence(sprite, (t) => ({ rotation: -degrees * t }), { frames: 48 });

/**
 * The table is one wide design, which no window rearranges: its backdrops come without their portrait views.
 * `levelEmblems` is an emoji for each of the four levels. The palette needs `felt` and `tile`. `bareBackdrop` is the
 * backdrop without the pictures at its edges, for a table whose `TableLook` names "bare-backdrop".
 */
export function tableArt({ backdrop, bareBackdrop, levelEmblems, avatars, sleeve }) {
  return {
    portraitLayout: false,
    pictures: {
      backdrop,
      ...(bareBackdrop && { "bare-backdrop": bareBackdrop }),
      title: art.title(),
      card: art.deck({ size: [150, 210] }),
      "small-card": art.deck({ size: [60, 84] }),
      chip: byName(LEVELS, chipSets),
      level: byName(LEVELS, (level, index) => emblem(levelEmblems[index])),
      "player-icon": avatars.map((emoji, index) => art.avatar(emoji, { color: CHIP_COLORS[index % 7], size: 100 })),
      phase: ["#14683f", "#3a3348", "#a3121f", "#15121c"].map((color) => plate([250, 160], 30, color)),
      count: { red: plate([136, 48], 22, "#d92638", 3), green: plate([136, 48], 22, "#1a9a4c", 3) },
      side: { andar: disc("#1d6fe0", "A"), bahar: disc("#d92638", "B") },
      hot: art.symbol("fire", { ribbon: "HOT", size: 120 }),
      bonus: art.symbol("glowing-star", { plate: "burst", plateColor: "purple", ribbon: "BONUS", size: 128 }),
      richest: art.emoji("money-bag", { size: 76 }),
      winners: art.emoji("trophy", { size: 76 }),
      "dealer-hand": hand(sleeve),
      "win-frame": art.winBox(),
      "quit-card": quitCard,
      "coming-soon": art.title({ text: "COMING SOON", size: [420, 84] }),
      words: {
        "new-round": art.title({ text: "NEW ROUND", size: [600, 130] }),
        ...byName(Object.keys(HANDS), (name) =>
          art.title({ text: name.replace("-", " ").toUpperCase(), color: HANDS[name] }),
        ),
      },
      burst: byName(Object.keys(DROPS), (name) => burst(DROPS[name])),
    },
    sequences: {
      loading: art.sequence("chip/casual/highlighted/2", "flip"),
      "middle-effect": art.sequence("fx/rays", (t) => ({ rotation: -360 * t, tint: "#ffd76a" }), { frames: 240 }),
      "tile-win": art.sequence("win-frame", (t) => ({ tint: pen.fade("#fff", Math.sin(t * 5 * Math.PI) ** 2) }), {
        frames: 96,
        loop: false,
      }),
      "new-round": art.sequence("words/new-round", "flash"),
      hand: byName(Object.keys(HANDS), (name) => art.sequence(`words/${name}`, "pulse")),
      drop: byName(Object.keys(DROPS), (name) => turning(`burst/${name}`, 40)),
      "quit-start": art.sequence("quit-card", "appear", { frames: 14, fps: 60 }),
      "quit-end": art.sequence("quit-card", "vanish", { frames: 30, fps: 40 }),
    },
    sounds: {
      music: art.music(),
      ...art.sounds("click", "whoosh"),
      level: art.sound("select"),
      cards: art.sound("card"),
      coinSelect: art.sound("chips"),
      double: art.sound("chip"),
      newround: art.jingle([0, 2, 4, 7]),
      placeyourbet: art.jingle([4, 7, 9]),
      timeisrunning: art.jingle([7, 7, 7, 7]),
      nomorebets: art.jingle([4, 2, 0]),
      andar: art.sound("win"),
      bahar: art.sound("win", { shift: 3 }),
    },
  };
}
