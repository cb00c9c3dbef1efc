import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { unzipSync } from "fflate";
import sharp from "sharp";
import { build, findTargets, gameTarget } from "./build.mjs";
import { repository, writeWhole } from "./files.mjs";

/** A source tree of its own. `put` writes an art file from the text of its default export. */
function project(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "content-test-"));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const out = path.join(root, "out");
  const header = `import * as art from ${JSON.stringify(path.join(repository, "content/vocabulary.mjs"))};`;
  return {
    root,
    out,
    put: (file, body, imports = "") => writeWhole(path.join(root, file), `${header}${imports} export default ${body};`),
    build: (...names) => build({ out, names, targets: findTargets(root) }),
    read: (file) => fs.readFileSync(path.join(out, file)),
  };
}

function open(bundle) {
  const entries = unzipSync(bundle);
  return { entries, manifest: JSON.parse(Buffer.from(entries["manifest.json"])) };
}

const game = (rest) => `{ title: "Test", hero: "gem-stone", ${rest} }`;

test("the example becomes a bundle that holds what its manifest names", async (t) => {
  const { out, read } = project(t);
  const { failures } = await build({
    out,
    targets: [gameTarget(path.join(repository, "content/example/art.mjs"), "SL_X")],
  });
  assert.deepEqual(failures, []);

  const { entries, manifest } = open(read("games/SL_X/game.bundle"));
  assert.deepEqual(manifest.scenes, ["SL_X"]);
  assert.equal(manifest.palette.primary, "#c2261bff");
  assert.deepEqual(manifest.sprites["backdrop-portrait"].size, [1080, 1920]);
  assert.equal(manifest.rigs.wild.animations.find(({ name }) => name === "hit").duration, 1.5);
  for (const [index, page] of manifest.pages.entries()) {
    const { width, height } = await sharp(entries[page.file]).metadata();
    assert.deepEqual([width, height], [page.width, page.height]);
    for (const { rect } of Object.values(manifest.sprites).filter((sprite) => sprite.page === index)) {
      assert.ok(rect[0] + rect[2] <= width && rect[1] + rect[3] <= height);
    }
  }
  for (const [name, { file, duration }] of Object.entries(manifest.sounds)) {
    const ogg = Buffer.from(entries[file]);
    const samples = Number(ogg.readBigUInt64LE(ogg.lastIndexOf("OggS") + 6));
    assert.ok(Math.abs(samples / ogg.readUInt32LE(40) - duration) < 0.001, name);
  }
  assert.equal(Buffer.from(entries[manifest.films["free-spins"].file]).toString("latin1", 4, 8), "ftyp");
  assert.equal(JSON.parse(read("games/SL_X/game.json")).title, "Salsa Sunset");
});

test("only what changed is built again, and the version follows the bundle", async (t) => {
  const { root, out, put, build, read } = project(t);
  put("games/a/shared.mjs", `"red"`);
  put("games/a/ONE/art.mjs", game("pictures: { ball: art.ball(color) }"), `import color from "../shared.mjs";`);
  put("games/a/TWO/art.mjs", game(""));
  const rebuilt = async () => (await build("ONE", "TWO")).built.sort();

  assert.deepEqual(await rebuilt(), ["ONE", "TWO"]);
  assert.deepEqual(await rebuilt(), []);
  const version = read("games/ONE/version.json");
  put("games/a/shared.mjs", `"blue"`);
  assert.deepEqual(await rebuilt(), ["ONE"]);
  assert.notDeepEqual(read("games/ONE/version.json"), version);
  fs.rmSync(path.join(out, "games/TWO/thumbnail.png"));
  assert.deepEqual(await rebuilt(), ["TWO"]);
  // A file that an art file reads from beside itself is one of its sources.
  const reading = `pictures: { ball: art.ball(fs.readFileSync(new URL("./color.txt", import.meta.url), "utf8")) }`;
  writeWhole(path.join(root, "games/a/TWO/color.txt"), "red");
  put("games/a/TWO/art.mjs", game(reading), `import fs from "node:fs";`);
  assert.deepEqual(await rebuilt(), ["TWO"]);
  writeWhole(path.join(root, "games/a/TWO/color.txt"), "blue");
  assert.deepEqual(await rebuilt(), ["TWO"]);

  fs.rmSync(path.join(root, "games/a/TWO"), { recursive: true });
  await build();
  assert.deepEqual(fs.readdirSync(path.join(out, "games")), ["ONE"]);
});

test("a bundle has the same bytes from another cache, folder and time zone", async (t) => {
  const saved = { ...process.env };
  t.after(() => (process.env = saved));
  const bundles = [];
  for (const zone of ["Asia/Tokyo", "America/Lima"]) {
    const { root, put, build, read } = project(t);
    process.env = { ...saved, TZ: zone, XDG_CACHE_HOME: path.join(root, "cache") };
    put("games/a/ONE/art.mjs", game(`pictures: { gem: art.symbol("gem-stone") }, sounds: art.sounds("dice", "win")`));
    await build("ONE");
    bundles.push(read("games/ONE/game.bundle"));
  }
  assert.ok(bundles[0].equals(bundles[1]));
});

test("a mistake fails its own game, with a message that names it", async (t) => {
  const { put, build } = project(t);
  const cases = {
    EMOJI: [`pictures: { wild: art.symbol("red-dragon") }`, /"wild": unknown emoji "red-dragon"; try .*dragon/],
    SPRITE: [`pictures: { s: [art.blank()] }, sequences: { win: art.sequence("s/1") }`, /unknown sprite "s\/1"/],
    GLYPH: [`pictures: { star: art.letter("★") }`, /has no "★"/],
    KEY: [`picture: {}`, /unknown key "picture"/],
    DRAWN: [`pictures: { s: art.blank() }, drawn: { sizes: { t: 10 } }`, /"t" has a drawn size but no picture/],
  };
  for (const [code, [body]] of Object.entries(cases)) put(`games/a/${code}/art.mjs`, game(body));
  put("games/a/GOOD/art.mjs", game(`sequences: { glint: art.sequence("fx/spark") }`));

  const { built, failures } = await build("GOOD", ...Object.keys(cases));
  assert.deepEqual(built, ["GOOD"]);
  for (const { name, message } of failures) assert.match(message, cases[name][1]);
  await assert.rejects(build("MISSING"), /no art file for MISSING/);
});

test("shared art files merge into the built-in bundle unless they disagree", async (t) => {
  const { put, build, read } = project(t);
  put("core/lobby/art.mjs", `{ palette: { "lobby/bar": "red" }, pictures: { lobby: { ball: art.ball("red") } } }`);
  put("kit/reels.art.mjs", `{ pictures: { icon: art.icons("menu", "anchor") } }`);
  put("server/art.mjs", `{ files: { "a/ball.webp": art.ball("red"), "click.mp3": art.sound("click") } }`);
  assert.deepEqual((await build()).failures, []);

  const { manifest } = open(read("builtin/builtin.bundle"));
  for (const name of ["lobby/ball", "icon/anchor", "icon/menu", "fx/glow"]) assert.ok(manifest.sprites[name], name);
  assert.ok(manifest.palette["lobby/bar"]);
  assert.equal(read("builtin/fonts/display.woff").toString("latin1", 0, 4), "wOFF");
  assert.equal((await sharp(read("cdn/a/ball.webp")).metadata()).format, "webp");

  put("kit/clash.art.mjs", `{ pictures: { "lobby/ball": art.ball("blue") } }`);
  assert.match((await build("builtin")).failures[0].message, /"lobby\/ball" is defined twice/);
});

test("a picture keeps its pixels and carries the pixels that the reference window draws it with, when fewer", async (t) => {
  const { put, build, read } = project(t);
  // The lobby's canvas is wider than the window, so the window draws its units smaller.
  put(
    "core/lobby/art.mjs",
    `{ pictures: { lobby: { ball: art.ball("red"), logo: art.svg([400, 100], "", { scale: 1.5 }) } },
       drawn: { canvas: [2340, 1080], sizes: { "lobby/ball": 117, "lobby/logo": [400, 100] } } }`,
  );
  put(
    "games/a/ONE/art.mjs",
    game(`pictures: { small: art.symbol("gem-stone"), large: art.symbol("crown"), own: art.symbol("dragon") },
          drawn: { sizes: { small: [200, 100], large: 512 } }`),
  );
  assert.deepEqual((await build("builtin", "ONE")).failures, []);

  const rects = (file) => {
    const { sprites } = open(read(file)).manifest;
    return (name) => [sprites[name].rect.slice(2), sprites[name].size, sprites[name].drawn];
  };
  const builtin = rects("builtin/builtin.bundle");
  assert.deepEqual(builtin("lobby/ball"), [
    [128, 128],
    [128, 128],
    [96, 96],
  ]);
  assert.deepEqual(builtin("lobby/logo"), [
    [600, 150],
    [400, 100],
    [328, 82],
  ]);
  const bundle = rects("games/ONE/game.bundle");
  assert.deepEqual(bundle("small"), [
    [256, 256],
    [256, 256],
    [200, 200],
  ]);
  // Drawn larger than its pixels, or named by no entry: nothing for the client to make smaller.
  assert.deepEqual(bundle("large"), [[256, 256], [256, 256], undefined]);
  assert.deepEqual(bundle("own"), [[256, 256], [256, 256], undefined]);
});

test("a game without a portrait layout gets its backdrops without their portrait views, drawn the same", async (t) => {
  const pictures = `pictures: { backdrop: art.backdrop("rays", { scenery: ["cactus"] }), gem: art.gem("red") }`;
  // The same game, with its portrait layout and without it.
  const [both, wide] = await Promise.all(
    ["", "portraitLayout: false, "].map(async (option) => {
      const { put, build, read } = project(t);
      put("games/a/SL_A/art.mjs", game(`${option}${pictures}`));
      assert.deepEqual((await build("SL_A")).failures, []);
      return read("games/SL_A/game.bundle");
    }),
  );
  const pixelsOf = async (bundle, name) => {
    const { entries, manifest } = open(bundle);
    const sprite = manifest.sprites[name];
    if (!sprite) return undefined;
    const [left, top, width, height] = sprite.rect;
    const page = sharp(Buffer.from(entries[manifest.pages[sprite.page].file]));
    return { sprite, pixels: await page.extract({ left, top, width, height }).raw().toBuffer() };
  };

  assert.ok(await pixelsOf(both, "backdrop-portrait"));
  assert.equal(await pixelsOf(wide, "backdrop-portrait"), undefined);
  for (const name of ["backdrop", "gem"]) {
    const [withPortrait, without] = [await pixelsOf(both, name), await pixelsOf(wide, name)];
    assert.deepEqual(without.sprite, withPortrait.sprite, name);
    assert.ok(without.pixels.equals(withPortrait.pixels), `${name} is drawn otherwise`);
  }
  // The page keeps its size, and what only the portrait view showed costs next to nothing.
  assert.ok(wide.length < both.length * 0.9, `${wide.length} bytes against ${both.length}`);
});
