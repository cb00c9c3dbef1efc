// Composes a loop: chords from the scale, a bass and drums from the groove, and a melody that repeats and answers itself.
import { Asset, choose, times } from "../asset.mjs";
import { seeded } from "../random.mjs";

// A bar is sixteen steps. In a bass line a digit is a degree above the chord's root.
const patterns = {
  pop: {
    kick: "x.....x.x.......",
    snare: "....x.......x...",
    hat: "x.x.x.x.x.x.x.x.",
    bass: "0.....0.0...4...",
    chords: "..x...x...x...x.",
  },
  latin: {
    kick: "x.......x.......",
    block: "x..x..x...x.x...",
    hat: "x.xxx.xxx.xxx.xx",
    bass: "0.....4.0.....4.",
    chords: "..x..x....x..x..",
  },
  swing: {
    kick: "x.......x.......",
    snare: "....x.......x...",
    hat: "x...x.x.x...x.x.",
    bass: "0...2...4...2...",
    chords: "x.....x.........",
    swing: 0.6,
  },
  dance: {
    kick: "x...x...x...x...",
    snare: "....x.......x...",
    hat: "..x...x...x...x.",
    bass: "0.0.7.0.0.0.7.0.",
    chords: "x..x..x...x..x..",
  },
  tribal: {
    kick: "x.....x...x.....",
    tom: "...xx...x...x.xx",
    hat: "..x...x...x...x.",
    bass: "0.....0...4.....",
    chords: "x.......x.......",
  },
  calm: { hat: "....x.......x...", bass: "0.......4.......", arpeggio: "0.2.4.7.9.7.4.2." },
};

const drums = {
  kick: { voice: "drum", hz: 120, to: 48, length: 0.1, gain: 0.6 },
  tom: { voice: "drum", hz: 210, to: 150, length: 0.1, gain: 0.3, pan: -0.3 },
  snare: { voice: "hit", hz: 2100, length: 0.15, gain: 0.26 },
  block: { voice: "wood", hz: 1250, length: 0.03, gain: 0.16, pan: -0.4 },
  hat: { voice: "hit", hz: 8500, length: 0.06, gain: 0.09, pan: 0.4 },
};

const rhythms = [
  "x...x.x.x...x...",
  "x.x.x...x.x.x...",
  "x.....x.x...x.x.",
  "x...x...x.x.x.x.",
  "..x.x.x.x...x...",
  "x.....x.....x.x.",
];
const endings = ["x...x...x.......", "x.x.x...........", "x.....x.x......."];

/** The steps that sound, as `{step, mark, steps}`, where `steps` is the distance to the next. */
function onsets(pattern = "") {
  const found = [...pattern.matchAll(/[^.]\.*/g)];
  return found.map((match) => ({ step: match.index, mark: match[0][0], steps: match[0].length }));
}

/** A rhythm with a contour that moves mostly by step. */
function motif(random, choices) {
  let height = random.pick([7, 9, 11]);
  return onsets(random.pick(choices)).map((onset) => {
    height = Math.min(13, Math.max(5, height + random.pick([-2, -1, -1, 1, 1, 2])));
    return { ...onset, height };
  });
}

// Long notes and those on strong beats move to the nearest note of the chord; the others pass between them.
function fit({ height, step, steps }, root, avoid) {
  const isStrong = step % 8 === 0 || steps >= 4;
  const suits = (degree) => !avoid.includes(degree % 7) && (!isStrong || [0, 2, 4].includes((degree - root + 14) % 7));
  return [0, -1, 1, -2, 2, -3, 3].map((move) => height + move).find(suits);
}

function compose(tune, random, { bars, tempo, groove, timbre }) {
  const pattern = choose(patterns, groove, "groove");
  const stepLength = 15 / tempo;
  const changes = [random.pick(tune.changes), random.pick(tune.changes)];
  const [call, answer, contrast] = times(3, () => motif(random, rhythms));
  const [pause, close] = times(2, () => motif(random, endings));
  const phrases = [call, answer, call, pause, contrast, contrast, call, close];

  return times(bars, (bar) => {
    const root = changes[Math.floor(bar / 4) % 2][bar % 4];
    const low = root > 3 ? root - 7 : root;
    const triad = [0, 2, 4].map((degree) => ((root + degree + 2) % 7) - 2);
    const at = (step) => (bar * 16 + step + (step % 4 === 2 ? (pattern.swing ?? 0) : 0)) * stepLength;
    const play = (voice, degree, step, steps, gain, pan = 0) => ({
      voice,
      at: at(step),
      hz: tune.pitch(degree),
      length: steps * stepLength,
      gain,
      pan,
    });
    const melody = phrases[bar % 8].map((onset) => ({ ...onset, degree: fit(onset, root, tune.avoid) }));
    return [
      Object.entries(drums).map(([name, drum]) =>
        onsets(pattern[name]).map(({ step }) => ({ ...drum, at: at(step), gain: drum.gain * (step % 4 ? 0.75 : 1) })),
      ),
      onsets(pattern.bass).map(({ step, mark, steps }) =>
        play("bass", low + Number(mark) - 14, step, Math.min(steps, 6) * 0.8, 0.42),
      ),
      triad.map((degree, index) => play("pad", degree, 0, 15, 0.11, (index - 1) * 0.6)),
      onsets(pattern.chords).map(({ step }) =>
        triad.map((degree) => play(timbre === "pluck" ? "piano" : "pluck", degree, step, 1.2, 0.13, -0.35)),
      ),
      onsets(pattern.arpeggio).map(({ step, mark }) => play("pluck", low + Number(mark), step, 3, 0.2, -0.35)),
      melody.map(({ step, steps, degree }) => [
        play(timbre, degree, step, Math.min(steps, 8) * 0.85, 0.38, 0.15),
        bar >= 8 ? play("bell", degree + 7, step, 1, 0.07, 0.5) : [],
      ]),
    ];
  }).flat(Infinity);
}

/** A seamless loop in the file's tune. Another `variation` has another melody, and `lively` suits a feature. */
export function music({ bars = 8, variation = 0, lively = false, ...changes } = {}) {
  return new Asset("sound", ({ tune, seed }) => {
    const { tempo, groove, timbre } = {
      ...tune,
      ...(lively && { tempo: Math.round(tune.tempo * 1.18), groove: "dance" }),
      ...changes,
    };
    const notes = compose(tune, seeded(seed, "music", variation, lively), { bars, tempo, groove, timbre });
    return { duration: (bars * 240) / tempo, loop: true, stereo: true, reverb: 0.28, peak: 0.6, notes };
  });
}
