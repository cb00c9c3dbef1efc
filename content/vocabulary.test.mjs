import assert from "node:assert/strict";
import { test } from "node:test";
import { backdropStyles } from "./draw/backdrops.mjs";
import { Collection } from "./pipeline/collection.mjs";
import { pixelSize, rasterize } from "./pipeline/raster.mjs";
import { cueNames } from "./sound/cues.mjs";
import { perform } from "./sound/perform.mjs";
import { motionNames } from "./motion/sequences.mjs";
import { grooves, timbres } from "./sound/tune.mjs";
import { makeTheme } from "./theme.mjs";
import * as art from "./vocabulary.mjs";

const theme = makeTheme({ title: "Quite A Long Test Title", hero: "gem-stone", cast: ["lemon", "bell"] });

async function alphaOf(picture) {
  assert.doesNotMatch(picture.svg, /NaN|undefined/);
  const pixels = await rasterize(picture);
  const [width, height] = pixelSize(picture);
  return { width, height, at: (x, y) => pixels[(Math.floor(y) * width + Math.floor(x)) * 4 + 3] };
}

test("every backdrop covers its whole page", async () => {
  const assets = [
    ...Object.keys(backdropStyles).map((style) => art.backdrop(style)),
    art.felt({ print: ["PAYS 3 TO 2"] }),
  ];
  for (const asset of assets) {
    const { width, height, at } = await alphaOf({ ...asset.make(theme), scale: 0.05 });
    assert.ok(art.times(width * height, (index) => at(index % width, index / width)).every((alpha) => alpha === 255));
  }
});

test("figures are drawn, and not cut off at their edges", async () => {
  const collection = new Collection();
  const pictures = {
    letters: ["Q", "W", "10", "FREE\nSPINS"].map((words) => art.letter(words)),
    plates: ["tile", "medal", "burst", "hexagon", "shield"].map((plate) =>
      art.symbol("lemon", { plate, ribbon: "SCATTER" }),
    ),
    classics: [
      art.bar(3),
      art.seven("red", { count: 3 }),
      art.gem("blue", { cut: "heart" }),
      art.coin({ text: "500" }),
    ],
    titles: [art.title(), art.title({ stacked: true }), art.title({ text: "WIN" })],
    digits: art.digits({ characters: "0.,x$" }),
    table: [art.chip("red", { text: "100K" }), art.card("10", "H"), art.cardBack(), art.dice()[5], art.pointer()],
    buttons: [art.button({ icon: "play" }), art.button({ text: "COLLECT & GO" })],
  };
  collection.add({ pictures }, theme);
  for (const [name, picture] of Object.entries(collection.picture)) {
    const { width, height, at } = await alphaOf(picture);
    const edge = [
      ...art.times(width, (x) => Math.max(at(x, 0), at(x, height - 1))),
      ...art.times(height, (y) => Math.max(at(0, y), at(width - 1, y))),
    ];
    assert.ok(Math.max(...edge) < 128, `${name} is cut off`);
    assert.ok(art.times(height, (y) => at(width / 2, y)).includes(255), `${name} is empty`);
  }
});

test("a wide banner shows its whole hero", async () => {
  const drawn = async (hero) => rasterize(art.banner({ hero }).make({ ...theme, cast: [] }));
  const belowTheMiddle = (370 * 1200 + 924) * 4;
  const [red, blue] = [await drawn("red-square"), await drawn("blue-square")];
  assert.ok(red[belowTheMiddle] - blue[belowTheMiddle] > 100);
});

test("a drawing of the game's own stands wherever an emoji can", async () => {
  const square = (size) => art.pen.rect(-size / 2, -size / 2, size, size, { fill: "#ff0000" });
  for (const asset of [art.symbol(square, { plate: "medal" }), art.cardBack({ emblem: square })]) {
    const picture = asset.make(theme);
    const pixels = await rasterize(picture);
    const [width, height] = pixelSize(picture);
    const centre = (Math.floor(height / 2) * width + Math.floor(width / 2)) * 4;
    assert.deepEqual([...pixels.slice(centre, centre + 3)], [255, 0, 0]);
  }
});

test("a palm stands on a brown trunk", async () => {
  const picture = { svg: art.pen.emoji("palm-tree", 64, 64, 128), size: [128, 128] };
  const pixels = await rasterize(picture);
  // Down the middle of the trunk, below the fronds: red over green over blue, where the emoji's own is rosy.
  for (const y of [90, 105, 120]) {
    const [red, green, blue] = pixels.slice((y * 128 + 64) * 4, (y * 128 + 64) * 4 + 3);
    assert.ok(red > green && green > blue + 12, `the trunk is rgb(${red}, ${green}, ${blue}) at ${y}`);
  }
});

test("a looping sequence starts at rest and a one-shot ends there", () => {
  const framesOf = (motion) => art.sequence("a", motion, { frames: 12 }).make(theme).frames;
  for (const motion of ["pulse", "shake", "spin", "flash", "bounce", "flip"]) {
    assert.deepEqual(framesOf(motion)[0], { sprite: "a" });
    assert.notDeepEqual(framesOf(motion)[11], { sprite: "a" });
  }
  for (const motion of ["appear", "land"]) assert.deepEqual(framesOf(motion)[11], { sprite: "a" });
});

test("no motion mirrors its picture, so that a word on a flipping coin reads the right way round", () => {
  for (const motion of motionNames) {
    const frames = art.sequence("a", motion, { frames: 24 }).make(theme).frames;
    for (const [index, { scaleX = 1, scaleY = 1 }] of frames.entries())
      assert.ok(scaleX >= 0 && scaleY >= 0, `${motion} frame ${index}: ${scaleX} by ${scaleY}`);
  }
});

test("a rig's names become indices and its fractions seconds", () => {
  const slots = { body: { sprite: "a" }, wing: { sprite: "b", parent: "body", x: 40, color: "#f00" } };
  const flap = {
    duration: 2,
    events: { beat: 0.25 },
    "wing.rotation": [
      [1, 0],
      [0.5, 30, "OutBack"],
    ],
    "wing.alpha": [[0, 0.5]],
  };
  const rig = art.rig({ slots, skins: { gold: { wing: "c" } }, animations: { flap } }).make(theme);

  assert.deepEqual(
    rig.bones.map(({ parent, x }) => [parent, x]),
    [
      [-1, 0],
      [0, 0],
      [1, 40],
    ],
  );
  assert.deepEqual(rig.skins.gold.wing, { ...rig.skins.default.wing, sprite: "c", x: 0 });
  const {
    timelines: [rotation, color],
    events,
  } = rig.animations[0];
  assert.deepEqual([rotation.target, rotation.keys[0]], [2, { time: 1, value: [30], ease: "OutBack" }]);
  assert.deepEqual([color.target, color.keys[0].value], [1, [1, 0, 0, 0.5]]);
  assert.deepEqual(events, [{ time: 0.5, name: "beat" }]);
  assert.throws(
    () => art.rig({ slots, animations: { flap: { duration: 1, "tail.scale": [] } } }).make(theme),
    /"tail"/,
  );
});

test("every move of an actor keeps its keys within its duration", () => {
  for (const { name, duration, timelines } of art.actor("a", { opened: "b" }).make(theme).animations) {
    assert.ok(timelines.length > 0, name);
    for (const { time, value = [] } of timelines.flatMap(({ keys }) => keys)) {
      assert.ok(time >= 0 && time <= duration && value.every(Number.isFinite), name);
    }
  }
});

test("sounds are audible, unclipped, and end or loop without a click", () => {
  const tunes = timbres.map((timbre, index) => art.music({ bars: 2, timbre, groove: grooves[index % grooves.length] }));
  for (const [name, asset] of [...cueNames.map((cue) => [cue, art.sound(cue)]), ...tunes.entries()]) {
    const score = asset.make(theme);
    const samples = perform(score);
    const loudness = Math.sqrt(samples.reduce((sum, sample) => sum + sample * sample, 0) / samples.length);
    assert.ok(loudness > 0.02, `${name} is too quiet`);
    assert.ok(
      samples.every((sample) => Math.abs(sample) < 1),
      `${name} clips`,
    );
    assert.ok(Math.abs(samples.at(-1) - samples[score.stereo ? 1 : 0]) < 0.08, `${name} clicks`);
  }
});

test("games with the same tune have melodies of their own, in the tune's scale", () => {
  const tune = { key: "D", scale: "major", tempo: 100, timbre: "flute", groove: "pop" };
  const melodyOf = (code) =>
    art
      .music()
      .make(makeTheme({ tune }, code))
      .notes.filter(({ voice }) => voice === "flute")
      .map(({ hz }) => Math.round(69 + 12 * Math.log2(hz / 440)));
  assert.notDeepEqual(melodyOf("SL_A"), melodyOf("SL_B"));
  assert.ok(melodyOf("SL_A").every((midi) => [2, 4, 6, 7, 9, 11, 1].includes(midi % 12)));
});

test("scenery clear of a slot's buttons leaves the portrait's rows under the reels to the scene", async () => {
  const pixelsOf = async (options) => {
    const picture = { ...art.backdrop("desert", options).make(theme), scale: 0.1 };
    const [width] = pixelSize(picture);
    const pixels = await rasterize(picture);
    // The portrait view's columns, below the reels (the square is 1920 wide, drawn at a tenth).
    return art.times(42, (row) => art.times(108, (column) => pixels[((150 + row) * width + 42 + column) * 4])).flat();
  };
  const bare = await pixelsOf({});
  const scenery = ["cactus", "horse-face", "star", "sparkles"];
  const differs = (pixels) => pixels.some((value, index) => Math.abs(value - bare[index]) > 8);
  assert.ok(differs(await pixelsOf({ scenery })), "by default the two large pieces stand there");
  assert.ok(!differs(await pixelsOf({ scenery, places: art.clearOfSlotButtons })));
});
