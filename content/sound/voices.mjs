// The instruments. A voice turns a note `{hz, to, length}` into samples; it may ring on past the note's length.
import { seeded } from "../random.mjs";

export const rate = 32000;
const samplesFor = (seconds) => new Float32Array(Math.max(1, Math.ceil(seconds * rate)));

// Math.sin would be most of the time that a game's sounds take to build.
const waveLength = 16384;
const sineWave = Float32Array.from({ length: waveLength }, (_, step) => Math.sin((2 * Math.PI * step) / waveLength));
const sine = (cycles) => sineWave[(cycles * waveLength) & (waveLength - 1)];

/** The cycles completed at each sample of a note that may glide from `hz` to `to`. */
function cyclesOf(count, { hz, to = hz, length }, vibrato) {
  const cycles = new Float64Array(count);
  const glide = (to / hz) ** (1 / (length * rate));
  for (let index = 1, frequency = hz; index < count; index++) {
    const time = index / rate;
    if (time < length) frequency *= glide;
    cycles[index] = cycles[index - 1] + (frequency * (1 + vibrato * Math.min(1, time * 4) * sine(5.5 * time))) / rate;
  }
  return cycles;
}

function addPartial(samples, cycles, [ratio, start, decay]) {
  const fall = Math.exp(-decay / rate);
  for (let index = 0, level = start; index < samples.length && level > 1e-4; index++, level *= fall) {
    samples[index] += level * sine(cycles[index] * ratio);
  }
}

function shapeEnds(samples, attack, release) {
  for (let index = 0; index < samples.length; index++) {
    const left = Math.min(1, (samples.length - index) / (release * rate));
    samples[index] *= Math.min(1, index / (attack * rate)) * left * left;
  }
}

/**
 * A sum of partials, each `[ratio, level, decay per second]`. Partials too high to be sampled are left out, so
 * nothing aliases.
 */
function additive(partials, { attack = 0.003, release = 0.12, vibrato = 0 } = {}) {
  return (note) => {
    const samples = samplesFor(note.length + release);
    const cycles = cyclesOf(samples.length, note, vibrato);
    for (const partial of partials) {
      if (Math.max(note.hz, note.to ?? 0) * partial[0] < rate * 0.42) addPartial(samples, cycles, partial);
    }
    shapeEnds(samples, attack, release);
    return samples;
  };
}

const harmonics = (count, level, decay) =>
  Array.from({ length: count }, (_, index) => [index + 1, level(index + 1), decay(index + 1)]);

/** Noise through a band-pass filter that sweeps from `hz` to `to`; `shape` is its loudness over the note, 0 to 1. */
const filteredNoise =
  (damping, shape) =>
  ({ hz, to = hz, length }) => {
    const random = seeded(hz, length);
    let [low, band] = [0, 0];
    return samplesFor(length).map((_, index, all) => {
      const progress = index / all.length;
      const tuning = Math.tan((Math.PI * Math.min(hz * (to / hz) ** progress, rate * 0.45)) / rate);
      const output = (band + tuning * (random(-1, 1) - low)) / (1 + tuning * (tuning + damping));
      band = 2 * output - band;
      low += 2 * tuning * output;
      return output * 2 * shape(progress) * Math.min(1, index / 16);
    });
  };

export const voices = {
  bell: additive(
    [
      [1, 0.7, 3],
      [2, 0.25, 5],
      [3, 0.08, 7],
      [4.2, 0.1, 12],
      [5.4, 0.04, 18],
    ],
    { release: 0.5 },
  ),
  marimba: additive(
    [
      [1, 0.95, 6],
      [4, 0.3, 22],
      [9.9, 0.07, 50],
    ],
    { release: 0.25 },
  ),
  pluck: additive(
    harmonics(
      9,
      (n) => (0.62 * Math.abs(Math.sin(n * 0.7))) / n,
      (n) => 2.5 + n * 2,
    ),
    { release: 0.2 },
  ),
  piano: additive(
    [
      [1, 0.7, 2.2],
      [2, 0.26, 3],
      [3, 0.1, 4.5],
      [4, 0.06, 6],
      [7, 0.03, 16],
    ],
    { release: 0.22 },
  ),
  flute: additive(
    [
      [1, 0.55, 0.5],
      [2, 0.13, 1],
      [3, 0.06, 2],
    ],
    { attack: 0.035, vibrato: 0.005 },
  ),
  brass: additive(
    harmonics(
      8,
      (n) => 0.36 / n,
      (n) => 0.5 + n * 0.35,
    ),
    { attack: 0.025, release: 0.09, vibrato: 0.003 },
  ),
  synth: additive([
    ...harmonics(
      7,
      (n) => 0.34 / n,
      (n) => n * 1.6,
    ),
    [1.006, 0.2, 1.5],
    [2.009, 0.1, 3],
  ]),
  steel: additive(
    [
      [1, 0.6, 4],
      [2, 0.4, 5],
      [2.01, 0.12, 4],
      [3, 0.16, 8],
      [4.02, 0.07, 12],
    ],
    { attack: 0.007, release: 0.25 },
  ),
  organ: additive(
    [
      [0.5, 0.16, 0.2],
      [1, 0.34, 0.2],
      [2, 0.2, 0.2],
      [3, 0.12, 2],
      [4, 0.06, 0.2],
    ],
    { attack: 0.01, release: 0.06, vibrato: 0.003 },
  ),
  chip: additive(
    [1, 3, 5, 7, 9].map((n) => [n, 0.4 / n, 2.5]),
    { release: 0.04 },
  ),
  pad: additive(
    [
      [1, 0.4, 0.1],
      [1.004, 0.25, 0.1],
      [2, 0.14, 0.3],
      [2.993, 0.06, 0.4],
    ],
    { attack: 0.3, release: 0.5 },
  ),
  bass: additive(
    [
      [1, 0.8, 2],
      [2, 0.36, 3.5],
      [3, 0.16, 6],
      [4, 0.06, 9],
    ],
    { attack: 0.006, release: 0.06 },
  ),
  sine: additive([[1, 0.8, 0]], { attack: 0.004, release: 0.03 }),
  drum: additive(
    [
      [1, 1, 15],
      [1.6, 0.2, 40],
    ],
    { attack: 0.001, release: 0.1 },
  ),
  wood: additive(
    [
      [1, 0.8, 70],
      [2.4, 0.35, 120],
    ],
    { attack: 0.0006, release: 0.03 },
  ),
  metal: additive(
    [
      [1, 0.5, 10],
      [1.51, 0.3, 14],
      [2.32, 0.22, 20],
      [3.1, 0.1, 30],
    ],
    { attack: 0.0006, release: 0.2 },
  ),
  hit: filteredNoise(1.2, (progress) => Math.exp(-5 * progress) * (1 - progress)),
  swish: filteredNoise(0.7, (progress) => Math.sin(Math.PI * progress) ** 2),
};
