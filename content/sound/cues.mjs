// The sound effects. Each is a short score in the game's tune.
import { Asset, choose, times } from "../asset.mjs";
import { seeded } from "../random.mjs";

const note = (voice, at, hz, length, gain = 1, to = undefined) => ({ voice, at, hz, to, length, gain });

/** Degrees of the scale, one after the other in the tune's timbre; the last is held. */
const run = ({ pitch, timbre }, degrees, step, { at = 0, hold = step * 2, gain = 1, voice = timbre } = {}) =>
  degrees.map((degree, index) =>
    note(voice, at + index * step, pitch(degree), index === degrees.length - 1 ? hold : step, gain),
  );

const chord = ({ pitch }, voice, degrees, at, length, gain) =>
  degrees.map((degree) => note(voice, at, pitch(degree), length, gain));
const cymbal = (at) => note("hit", at, 7500, 1.1, 0.3);
const thud = (at, gain = 1) => note("drum", at, 130, 0.12, gain, 52);

const glitter = ({ pitch }, random, at, length, count) =>
  times(count, (index) =>
    note(
      "bell",
      at + (index * length) / count,
      pitch(random.pick([14, 16, 18, 21, 23])),
      0.05,
      0.24 * (1 - index / count / 1.5),
    ),
  );

const clinks = (random, length, count) =>
  times(count, (index) =>
    note("metal", ((index + random(0, 0.8)) * length) / count, Math.round(random(20, 36)) * 100, 0.06, random(0.4, 1)),
  );

function flourish(tune, random, chords) {
  const arrival = 0.3 + chords.length * 0.42;
  return [
    run(tune, [0, 2, 4, 7], 0.075, { gain: 0.7 }),
    chords.map((root, index) => {
      const at = 0.3 + index * 0.42;
      const triad = [root, root + 2, root + 4];
      return [
        chord(tune, "brass", triad, at, 0.2, 0.42),
        chord(tune, "brass", triad, at + 0.28, 0.09, 0.36),
        run(tune, [root + 7, root + 9, root + 11], 0.14, { at, gain: 0.6 }),
        thud(at, 0.7),
      ];
    }),
    chord(tune, "brass", [0, 4, 7, 9], arrival, 0.85, 0.45),
    [
      note(tune.timbre, arrival, tune.pitch(14), 0.8, 0.7),
      note("bass", arrival, tune.pitch(-7), 0.8, 0.7),
      thud(arrival),
      cymbal(arrival),
    ],
    glitter(tune, random, arrival, 0.9, 12),
  ];
}

// `play(tune, random, duration)` returns the notes. A cue marked `elastic` fills whatever duration it is given.
const cues = {
  click: {
    duration: 0.09,
    peak: 0.4,
    play: ({ pitch }) => [note("wood", 0, pitch(11), 0.04), note("hit", 0, 3500, 0.015, 0.3)],
  },
  tick: {
    duration: 0.05,
    peak: 0.32,
    play: ({ pitch }) => [note("wood", 0, pitch(18), 0.015), note("hit", 0, 4500, 0.012, 0.5)],
  },
  select: { duration: 0.25, peak: 0.42, play: (tune) => run(tune, [7, 11], 0.045, { voice: "marimba" }) },
  deselect: { duration: 0.25, peak: 0.36, play: (tune) => run(tune, [7, 4], 0.045, { voice: "marimba" }) },
  bet: { duration: 0.2, peak: 0.42, play: (tune) => [run(tune, [9], 0.03), note("wood", 0, 1500, 0.02, 0.5)] },
  "max-bet": { duration: 0.55, peak: 0.5, reverb: 0.2, play: (tune) => run(tune, [7, 9, 11, 14], 0.05) },
  open: {
    duration: 0.35,
    peak: 0.4,
    play: (tune) => [note("swish", 0, 600, 0.18, 0.5, 2600), run(tune, [4, 7], 0.07, { at: 0.04, voice: "marimba" })],
  },
  close: {
    duration: 0.35,
    peak: 0.36,
    play: (tune) => [note("swish", 0, 2400, 0.18, 0.5, 500), run(tune, [4, 0], 0.07, { at: 0.04, voice: "marimba" })],
  },
  pop: { duration: 0.14, peak: 0.45, play: ({ pitch }) => note("drum", 0, pitch(2), 0.05, 1, pitch(14)) },
  error: { duration: 0.4, peak: 0.42, play: () => [note("organ", 0, 220, 0.09), note("organ", 0.15, 175, 0.16)] },
  notify: { duration: 0.9, peak: 0.45, reverb: 0.25, play: (tune) => run(tune, [11, 14], 0.12, { voice: "bell" }) },
  countdown: { duration: 0.22, peak: 0.4, play: ({ pitch }) => note("piano", 0, pitch(11), 0.08) },
  whoosh: {
    duration: 0.45,
    peak: 0.45,
    elastic: true,
    play: (tune, random, duration) => note("swish", 0, 350, duration, 1, 3200),
  },
  spin: {
    duration: 0.5,
    peak: 0.5,
    play: (tune) => [thud(0, 0.6), note("swish", 0, 300, 0.4, 0.6, 2400), run(tune, [0, 4, 7], 0.055, { gain: 0.6 })],
  },
  "spin-loop": {
    duration: 1.6,
    peak: 0.24,
    loop: true,
    elastic: true,
    // Its figure repeats every 0.4 s, as long as it is asked to last.
    play: (tune, random, duration) => [
      times(Math.round(duration * 15), (index) => note("wood", index / 15, index % 2 ? 520 : 640, 0.02, 0.5)),
      times(Math.round(duration * 7.5), (index) =>
        note(tune.timbre, (index * 2) / 15, tune.pitch([0, 4, 7, 9, 7, 4][index % 6]), 0.08, 0.4),
      ),
      times(Math.round(duration * 2.5), (index) => note("swish", index * 0.4, 700, 0.8, 0.35)),
    ],
  },
  stop: {
    duration: 0.22,
    peak: 0.6,
    play: ({ pitch }) => [
      note("drum", 0, 190, 0.07, 1, 70),
      note("wood", 0, pitch(0), 0.05, 0.6),
      note("hit", 0, 1800, 0.04, 0.5),
    ],
  },
  tension: {
    duration: 2.4,
    peak: 0.5,
    reverb: 0.2,
    elastic: true,
    play: (tune, random, duration) => {
      const count = Math.round(duration * 13);
      return [
        times(count, (index) =>
          note(
            tune.timbre,
            index / 13,
            tune.pitch(Math.floor((index / count) * 10) + (index % 2) * 2),
            0.06,
            0.4 + (0.6 * index) / count,
          ),
        ),
        times(count * 2, (index) => note("hit", index / 26, 1900, 0.06, 0.08 + (0.2 * index) / count)),
        note("pad", 0, tune.pitch(-3), duration, 0.5),
      ];
    },
  },
  wild: {
    duration: 0.9,
    reverb: 0.3,
    play: (tune, random) => [
      thud(0),
      chord(tune, tune.timbre, [4, 7, 11], 0, 0.3, 0.6),
      glitter(tune, random, 0.05, 0.35, 6),
    ],
  },
  scatter: {
    duration: 1,
    reverb: 0.35,
    play: (tune) => [thud(0, 0.6), run(tune, [7, 11, 14, 18], 0.06, { voice: "bell" })],
  },
  reveal: {
    duration: 0.7,
    peak: 0.5,
    reverb: 0.3,
    play: (tune) => [
      note("swish", 0, 1500, 0.15, 0.4, 6000),
      run(tune, [9, 11, 14], 0.05, { at: 0.05, voice: "bell" }),
    ],
  },
  win: {
    duration: 1.2,
    reverb: 0.3,
    peak: 0.6,
    play: (tune, random) => [
      run(
        tune,
        random.pick([
          [4, 7, 9, 11, 14],
          [7, 9, 11, 9, 14],
          [0, 4, 7, 11, 14],
        ]),
        0.085,
        { hold: 0.35 },
      ),
      chord(tune, "piano", [0, 2, 4], 0.34, 0.4, 0.35),
      glitter(tune, random, 0.36, 0.4, 5),
    ],
  },
  "big-win": {
    duration: 3.5,
    reverb: 0.3,
    peak: 0.8,
    play: (tune, random) => [
      flourish(tune, random, random.pick(tune.changes)),
      clinks(random, 3, 30).map((clink) => ({ ...clink, gain: clink.gain * 0.2 })),
    ],
  },
  fanfare: {
    duration: 2.6,
    reverb: 0.3,
    peak: 0.78,
    play: (tune, random) => flourish(tune, random, random.pick(tune.changes).slice(2)),
  },
  bonus: {
    duration: 2,
    reverb: 0.35,
    play: (tune, random) => [
      run(
        tune,
        times(15, (degree) => degree),
        0.045,
        { hold: 0.6, gain: 0.7 },
      ),
      chord(tune, "brass", [0, 4, 7, 9], 0.63, 0.6, 0.45),
      thud(0.63),
      cymbal(0.63),
      glitter(tune, random, 0.65, 0.8, 10),
    ],
  },
  "win-loop": {
    duration: 3.2,
    reverb: 0.25,
    peak: 0.55,
    loop: true,
    play: (tune, random) =>
      random.pick(tune.changes).map((root, bar) => [
        run(
          tune,
          [0, 2, 4, 7, 4, 7, 9, 7].map((degree) => root + degree),
          0.1,
          { at: bar * 0.8, gain: 0.6 },
        ),
        [0, 0.4].map((beat) => [
          thud(bar * 0.8 + beat, 0.6),
          note("bass", bar * 0.8 + beat, tune.pitch(root - 14), 0.25, 0.6),
          note("hit", bar * 0.8 + beat + 0.2, 7000, 0.08, 0.2),
        ]),
      ]),
  },
  count: {
    duration: 0.96,
    peak: 0.3,
    loop: true,
    play: ({ pitch }) => times(16, (index) => note("marimba", index * 0.06, pitch([14, 16, 18, 16][index % 4]), 0.02)),
  },
  lose: { duration: 1.1, peak: 0.42, reverb: 0.2, play: (tune) => run(tune, [4, 2, 1, -3], 0.16, { hold: 0.35 }) },
  coin: {
    duration: 0.5,
    peak: 0.45,
    reverb: 0.15,
    play: (tune) => [note("metal", 0, 3100, 0.04, 0.5), run(tune, [18, 21], 0.065, { voice: "bell" })],
  },
  coins: {
    duration: 1.5,
    peak: 0.5,
    reverb: 0.2,
    elastic: true,
    play: (tune, random, duration) => clinks(random, duration * 0.8, Math.ceil(duration * 20)),
  },
  card: {
    duration: 0.16,
    peak: 0.42,
    play: () => [note("swish", 0, 2200, 0.1, 0.7, 5200), note("hit", 0.085, 1100, 0.04)],
  },
  flip: {
    duration: 0.14,
    peak: 0.42,
    play: () => [
      note("hit", 0, 4200, 0.03, 0.6),
      note("swish", 0.01, 3600, 0.06, 0.4, 1500),
      note("hit", 0.06, 1500, 0.05),
    ],
  },
  shuffle: {
    duration: 0.9,
    peak: 0.4,
    elastic: true,
    play: (tune, random, duration) =>
      times(Math.floor(duration * 34), (index) => note("hit", index / 38, random(2000, 4200), 0.03, random(0.5, 1))),
  },
  chip: {
    duration: 0.16,
    peak: 0.45,
    play: () =>
      [
        [0, 2500, 1],
        [0.045, 2900, 0.6],
        [0.075, 2700, 0.3],
      ].map(([at, hz, gain]) => [note("wood", at, hz, 0.01, gain), note("hit", at, 5200, 0.012, gain * 0.6)]),
  },
  chips: {
    duration: 0.6,
    peak: 0.45,
    elastic: true,
    play: (tune, random, duration) =>
      times(Math.ceil(duration * 22), () =>
        note("wood", random(0, duration * 0.8), random(2200, 3300), 0.01, random(0.3, 1)),
      ),
  },
  dice: {
    duration: 0.9,
    peak: 0.5,
    elastic: true,
    play: (tune, random, duration) =>
      times(Math.ceil(duration * 20), (index) =>
        note(
          "wood",
          (index / 20 + random(0, 0.04)) * 0.85,
          random(750, 1700),
          0.02,
          random(0.5, 1) * (1 - index / duration / 30),
        ),
      ),
  },
  bounce: {
    duration: 0.16,
    peak: 0.38,
    play: ({ pitch }) => [note("marimba", 0, pitch(11), 0.02), note("wood", 0, 1900, 0.01, 0.4)],
  },
  roll: {
    duration: 1.2,
    peak: 0.28,
    loop: true,
    play: (tune, random) => [
      times(6, (index) => note("swish", index * 0.2, 900 + (index % 3) * 150, 0.45)),
      times(30, (index) => note("wood", index * 0.04, random(1300, 1700), 0.01, 0.14)),
    ],
  },
  jump: { duration: 0.25, peak: 0.4, play: ({ pitch }) => note("sine", 0, pitch(0), 0.15, 1, pitch(11)) },
  explosion: {
    duration: 1.1,
    peak: 0.8,
    reverb: 0.25,
    play: () => [
      note("hit", 0, 900, 1, 1.6, 70),
      note("hit", 0, 3000, 0.2, 0.6, 600),
      note("drum", 0, 110, 0.3, 1, 34),
    ],
  },
};

export const cueNames = Object.keys(cues);

/**
 * A cue by name. `shift` moves it by degrees of the scale, for rising series such as reel stops. `duration` stretches
 * an elastic cue, and cuts or pads another. `volume` multiplies its level. `lead` opens it with that many seconds of
 * silence, for a player that starts such a clip part of the way in.
 */
export function sound(name, { shift = 0, duration, volume = 1, timbre, lead = 0 } = {}) {
  const { play, elastic, peak = 0.7, ...score } = choose(cues, name, "sound");
  return new Asset("sound", ({ tune, seed }) => {
    const own = { ...tune, timbre: timbre ?? tune.timbre, pitch: (degree) => tune.pitch(degree + shift) };
    const length = duration ?? score.duration;
    const notes = [play(own, seeded(seed, name), elastic ? length : score.duration)]
      .flat(Infinity)
      .map((played) => (lead > 0 ? { ...played, at: played.at + lead } : played));
    return { ...score, duration: length + lead, peak: Math.min(0.9, peak * volume), notes };
  });
}

/** The named cues (all by default) under their own names. */
export const sounds = (...names) =>
  Object.fromEntries((names.length > 0 ? names : cueNames).map((name) => [name, sound(name)]));

/** A phrase of one's own, as degrees of the scale. */
export const jingle = (degrees, { step = 0.1, timbre } = {}) =>
  new Asset("sound", ({ tune }) => ({
    duration: degrees.length * step + 0.6,
    reverb: 0.25,
    peak: 0.6,
    notes: run(tune, degrees, step, { voice: timbre }),
  }));
