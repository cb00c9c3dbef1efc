// A tune is a key, a scale, a tempo, a timbre and a groove: all the sounds of a game are played in it.
import { choose } from "../asset.mjs";
import { seeded } from "../random.mjs";

const keys = {
  C: 0,
  "C#": 1,
  Db: 1,
  D: 2,
  "D#": 3,
  Eb: 3,
  E: 4,
  F: 5,
  "F#": 6,
  Gb: 6,
  G: -5,
  "G#": -4,
  Ab: -4,
  A: -3,
  "A#": -2,
  Bb: -2,
  B: -1,
};

// `steps` are semitones above the key; `changes` are chord roots, as degrees, that sound well in the scale;
// `avoid` are degrees that the melody leaves out.
const major = {
  steps: [0, 2, 4, 5, 7, 9, 11],
  changes: [
    [0, 4, 5, 3],
    [0, 5, 3, 4],
    [0, 3, 0, 4],
    [0, 5, 1, 4],
  ],
};
const minor = {
  steps: [0, 2, 3, 5, 7, 8, 10],
  changes: [
    [0, 5, 2, 6],
    [0, 6, 5, 6],
    [0, 3, 5, 4],
    [0, 3, 6, 2],
  ],
};
const scales = {
  major,
  minor,
  dorian: {
    steps: [0, 2, 3, 5, 7, 9, 10],
    changes: [
      [0, 3, 0, 6],
      [0, 2, 3, 3],
      [0, 1, 2, 3],
    ],
  },
  mixolydian: {
    steps: [0, 2, 4, 5, 7, 9, 10],
    changes: [
      [0, 6, 3, 0],
      [0, 3, 6, 3],
      [0, 4, 6, 3],
    ],
  },
  lydian: {
    steps: [0, 2, 4, 6, 7, 9, 11],
    changes: [
      [0, 1, 0, 1],
      [0, 1, 5, 4],
    ],
  },
  phrygian: {
    steps: [0, 1, 3, 5, 7, 8, 10],
    changes: [
      [0, 1, 2, 1],
      [0, 6, 1, 0],
    ],
  },
  harmonic: {
    steps: [0, 2, 3, 5, 7, 8, 11],
    changes: [
      [0, 3, 4, 0],
      [0, 5, 3, 4],
    ],
  },
  arabic: {
    steps: [0, 1, 4, 5, 7, 8, 10],
    changes: [
      [0, 1, 0, 6],
      [0, 3, 1, 0],
    ],
  },
  pentatonic: {
    steps: major.steps,
    changes: [
      [0, 5, 0, 4],
      [0, 5, 1, 0],
    ],
    avoid: [3, 6],
  },
  blues: {
    steps: minor.steps,
    changes: [
      [0, 0, 3, 0],
      [0, 3, 4, 3],
    ],
    avoid: [1, 5],
  },
};

export const timbres = ["bell", "marimba", "pluck", "piano", "flute", "brass", "synth", "steel", "organ", "chip"];
export const grooves = ["pop", "latin", "swing", "dance", "tribal", "calm"];

/** Fills in what an art file leaves open, differently for each seed. */
export function completeTune(given, seed) {
  const random = seeded(seed, "tune");
  const { key, scale, tempo, timbre, groove } = {
    key: random.pick(Object.keys(keys)),
    scale: random.pick(["major", "minor", "dorian", "mixolydian"]),
    tempo: Math.round(random(96, 124)),
    timbre: random.pick(timbres.slice(0, 5)),
    groove: random.pick(grooves.slice(0, 3)),
    ...given,
  };
  for (const [name, list, what] of [
    [timbre, timbres, "timbre"],
    [groove, grooves, "groove"],
  ]) {
    if (!list.includes(name)) throw new Error(`unknown ${what} "${name}"; there are: ${list.join(", ")}`);
  }
  const tonic = 60 + choose(keys, key, "key");
  const { steps, changes, avoid = [] } = choose(scales, scale, "scale");
  /** The frequency of a degree of the scale: 0 is the key note near middle C, 7 the octave above. */
  const pitch = (degree) => {
    const octave = Math.floor(degree / 7);
    return 440 * 2 ** ((tonic + octave * 12 + steps[degree - octave * 7] - 69) / 12);
  };
  return { tempo, timbre, groove, changes, avoid, pitch };
}
