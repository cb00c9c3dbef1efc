// Makes docs/pictures/games.jpg, the README's gallery: every game at rest, family by family, in the order and under
// the names of the README's table of games. It plays from the optimized build, which it builds first.
//
//     JOBS=3 node docs/pictures/gallery.mjs [--keep DIR] [--from DIR]
//
// --keep leaves the screenshots in DIR; --from composes the picture from the screenshots already in DIR, without
// playing. A game folder's family that the list below does not name comes last, under its folder's name.
import { existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import sharp from "sharp";
import { build, buildContent, gameFolders, playableGames, root } from "../../tools/lib/repository.mjs";

/** The families of the README's table, each of its folders in turn. */
const FAMILIES = [
  [["classic_slots", "ways_slots"], "Classic and ways slots"],
  [["line_slots"], "Line slots"],
  [["buffer_slots", "strip_slots"], "Buffer-row and strip slots"],
  [["history_slots"], "Slots with bet history"],
  [["presenter_slots", "feature_slots", "wheel_slots", "hybrid_slots"], "Presenter, feature, wheel and hybrid slots"],
  [["manager_slots"], "Jackpot slots"],
  [["controller_slots"], "Feature slots"],
  [["tumble_slots"], "Tumbling grids"],
  [["table"], "Tables"],
  [["live"], "Live rooms"],
  [["keno"], "Keno and mines"],
  [["instant"], "Instant games"],
];
const COLUMNS = 6;
/** Each game is played in a window of this shape, and shown at this size. */
const WINDOW = [1920, 1080];
const TILE = { width: 304, height: 171, band: 26, gap: 6 };
const BACKGROUND = "#15121c";
/** The time that a game's opening may take, shown or not. */
const OPENING_SECONDS = 8;
const OUTPUT = path.join(root, "docs/pictures/games.jpg");

const { values: options } = parseArgs({ options: { keep: { type: "string" }, from: { type: "string" } } });

/** The catalogue's games, family by family. */
function gamesByFamily() {
  const folders = gameFolders();
  const families = FAMILIES.map(([, name]) => ({ name, games: [] }));
  const byFolder = new Map(FAMILIES.flatMap(([names], index) => names.map((folder) => [folder, families[index]])));
  const order = FAMILIES.flatMap(([names]) => names);
  const rank = (code) => order.indexOf(path.basename(path.dirname(folders.get(code))));
  for (const code of playableGames().sort((a, b) => rank(a) - rank(b))) {
    const folder = path.basename(path.dirname(folders.get(code)));
    if (!byFolder.has(folder)) {
      byFolder.set(folder, { name: folder.replaceAll("_", " "), games: [] });
      families.push(byFolder.get(folder));
    }
    byFolder.get(folder).games.push(code);
  }
  return families.filter(({ games }) => games.length > 0);
}

async function shoot(codes, folder) {
  process.env.BUILD ??= "release";
  const { Scenario } = await import("../../tests/support/scenario.mjs");
  const { launch } = await import("../../tests/support/game.mjs");
  for (const code of codes) {
    const file = path.join(folder, `${code}.png`);
    try {
      await new Scenario(`gallery ${code}`).run(async (t) => {
        const game = await launch(t, code, { size: WINDOW });
        // A game that opens with an intro is pictured once it has played out, though some take the spin button
        // during it: the longest lasts 7 s.
        await game.rest({ within: 15 });
        await game.step(OPENING_SECONDS);
        await game.rest({ within: 15 });
        await game.screenshot(file);
      });
      console.error(`${code}: at rest`);
    } catch (error) {
      console.error(`${code}: ${error.message.split("\n")[0]}`);
    }
  }
}

const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;");

/** A band over a run of tiles of one family, which names it once. */
function band(name, width) {
  const { band: height } = TILE;
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">` +
    `<rect x="0" y="${height - 3}" width="${width}" height="3" fill="#e8b640"/>` +
    `<text x="2" y="${height - 9}" font-family="sans-serif" font-weight="bold" font-size="17" fill="#eee">` +
    `${escape(name)}</text></svg>`;
  return Buffer.from(svg);
}

async function compose(families, folder) {
  const { width, height, band: bandHeight, gap } = TILE;
  const layers = [];
  const missing = [];
  let slot = 0;
  for (const { name, games } of families) {
    const shown = games.filter((code) => existsSync(path.join(folder, `${code}.png`)));
    missing.push(...games.filter((code) => !shown.includes(code)));
    for (const [index, code] of shown.entries()) {
      const column = slot % COLUMNS;
      const left = gap + column * (width + gap);
      const top = gap + Math.floor(slot / COLUMNS) * (bandHeight + height + gap);
      // The family's name stands over its first tile in each row.
      if (index === 0 || column === 0) {
        const run = Math.min(shown.length - index, COLUMNS - column);
        layers.push({ input: band(name, run * (width + gap) - gap), left, top });
      }
      const picture = sharp(path.join(folder, `${code}.png`)).resize(width, height, {
        fit: "contain",
        background: BACKGROUND,
      });
      layers.push({ input: await picture.toBuffer(), left, top: top + bandHeight });
      slot++;
    }
  }
  const rows = Math.ceil(slot / COLUMNS);
  const size = { width: gap + COLUMNS * (width + gap), height: gap + rows * (bandHeight + height + gap) };
  await sharp({ create: { ...size, channels: 3, background: BACKGROUND } })
    .composite(layers)
    .jpeg({ quality: 72, mozjpeg: true })
    .toFile(OUTPUT);
  console.error(`${path.relative(root, OUTPUT)}: ${slot} games, ${size.width}x${size.height}`);
  if (missing.length > 0) {
    console.error(`without a picture: ${missing.join(", ")}`);
    process.exitCode = 1;
  }
}

const families = gamesByFamily();
let folder = options.from;
if (!folder) {
  folder = options.keep ?? mkdtempSync(path.join(tmpdir(), "gallery-"));
  mkdirSync(folder, { recursive: true });
  build(["casino", ...playableGames()], { release: true });
  buildContent();
  await shoot(
    families.flatMap(({ games }) => games),
    folder,
  );
}
await compose(families, folder);
if (!options.keep && !options.from) rmSync(folder, { recursive: true, force: true });
else console.error(`the screenshots: ${folder} (${readdirSync(folder).length})`);
