// Plays a score: `{duration, notes, loop, stereo, reverb, peak}`, whose notes are `{voice, at, hz, to, length, gain, pan}`.
import { choose } from "../asset.mjs";
import { rate, voices } from "./voices.mjs";

const tailSeconds = 2;

// Damped echoes in parallel, then two all-pass stages that smear them: a small, soft room.
function addRoom(samples, amount, spread) {
  const wet = new Float32Array(samples.length);
  for (const delay of [809, 887, 1013, 1117]) {
    const line = new Float32Array(delay + spread);
    for (let index = 0, damped = 0; index < samples.length; index++) {
      const slot = index % line.length;
      damped += (line[slot] - damped) * 0.55;
      wet[index] += line[slot];
      line[slot] = samples[index] + damped * 0.8;
    }
  }
  for (const delay of [337, 113]) {
    const line = new Float32Array(delay + spread);
    for (let index = 0; index < wet.length; index++) {
      const delayed = line[index % line.length];
      const fed = wet[index] + delayed * 0.5;
      line[index % line.length] = fed;
      wet[index] = delayed - fed * 0.5;
    }
  }
  for (let index = 0; index < samples.length; index++) samples[index] += wet[index] * amount * 0.25;
}

/** The samples, interleaved when stereo, and exactly `duration` long. */
export function perform({ duration, notes, loop = false, stereo = false, reverb = 0, peak = 0.7 }) {
  const length = Math.round(duration * rate);
  const tracks = Array.from(
    { length: stereo ? 2 : 1 },
    () => new Float32Array(length + (loop ? tailSeconds * rate : 0)),
  );

  const played = new Map();
  for (const { voice, at = 0, gain = 1, pan = 0, ...note } of notes) {
    const key = JSON.stringify([voice, note]);
    if (!played.has(key)) played.set(key, choose(voices, voice, "voice")(note));
    const samples = played.get(key);
    const start = Math.round(at * rate);
    tracks.forEach((track, channel) => {
      const level = gain * (stereo ? 1 + (channel * 2 - 1) * pan : 1);
      const count = Math.min(samples.length, track.length - start);
      for (let index = 0; index < count; index++) track[start + index] += samples[index] * level;
    });
  }

  const output = new Float32Array(length * tracks.length);
  const fadeLength = Math.min(length / 4, 0.25 * rate);
  tracks.forEach((track, channel) => {
    if (reverb > 0) addRoom(track, reverb, channel * 23);
    // What rings past the end of a loop sounds at its start, so there is no seam.
    for (let index = 0; index < track.length; index++) {
      const fade = loop ? 1 : Math.min(1, (length - 1 - index) / fadeLength);
      output[(index % length) * tracks.length + channel] += track[index] * fade;
    }
  });
  const loudest = output.reduce((most, sample) => Math.max(most, Math.abs(sample)), 1e-6);
  return output.map((sample) => (sample * peak) / loudest);
}
