// Encodes sounds and films with ffmpeg.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { choose, round } from "../asset.mjs";
import { perform } from "../sound/perform.mjs";
import { rate } from "../sound/voices.mjs";
import { cached, keysFor, recall, remember } from "./cache.mjs";
import { rasterize } from "./raster.mjs";

const keyOf = keysFor(import.meta.url);
const words = (text) => text.split(" ");
const repeatable = words("-fflags +bitexact -flags +bitexact -map_metadata -1 -threads 1");
const aac = "-c:a aac -b:a 96k";
const codecs = { ogg: "-c:a libvorbis -q:a 3", mp3: "-c:a libmp3lame -q:a 5", wav: "-c:a pcm_s16le", aac, m4a: aac };

function inScratchFolder(work) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "velquora-art-"));
  try {
    return work(folder);
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}

function ffmpeg(args, input) {
  try {
    execFileSync("ffmpeg", ["-v", "error", "-y", ...args], { input, stdio: "pipe" });
  } catch (error) {
    throw new Error(error.code === "ENOENT" ? "ffmpeg is not installed" : `ffmpeg failed: ${error.stderr}`);
  }
}

/** `{data, duration}` for each score. Starting ffmpeg costs more than a short sound does, so one run encodes all. */
export function encodeSounds(scores, format) {
  const codec = words(choose(codecs, format, "sound format"));
  const keys = scores.map((score) => keyOf(score, format));
  const missing = [...new Map(keys.map((key, index) => [key, scores[index]]))].filter(([key]) => !recall(key));
  if (missing.length > 0) {
    inScratchFolder((folder) => {
      const encoded = (key) => path.join(folder, `${key}.${format}`);
      const inputs = missing.flatMap(([key, score]) => {
        fs.writeFileSync(path.join(folder, key), perform(score));
        return [...words(`-f f32le -ar ${rate} -ac ${score.stereo ? 2 : 1} -i`), path.join(folder, key)];
      });
      const outputs = missing.flatMap(([key], index) => ["-map", `${index}`, ...codec, ...repeatable, encoded(key)]);
      ffmpeg([...inputs, ...outputs]);
      for (const [key] of missing) remember(key, fs.readFileSync(encoded(key)));
    });
  }
  return keys.map((key, index) => ({ data: recall(key), duration: round(scores[index].duration) }));
}

export function encodeFilm(film) {
  return cached(keyOf(film), async () => {
    const frames = [];
    const scale = film.pixels[0] / film.size[0];
    for (const svg of film.frames) frames.push(await rasterize({ svg, size: film.size, scale }));
    return inScratchFolder((folder) => {
      const file = path.join(folder, "film.mp4");
      const input = words(`-f rawvideo -pix_fmt rgba -s ${film.pixels.join("x")} -r ${film.fps} -i -`);
      const codec = words("-c:v libx264 -preset veryfast -crf 24 -pix_fmt yuv420p -movflags +faststart");
      ffmpeg([...input, ...codec, ...repeatable, file], Buffer.concat(frames));
      return fs.readFileSync(file);
    });
  });
}
