// The pictures that a game draws for show, each over its whole range: the ends of it show, and nothing past them.
// Every row runs over fixed seeds, so that a row is the same on every run.
import { describe } from "node:test";
import { assert, launch, test } from "../tests/support/game.mjs";

const seeds = (count) => Array.from({ length: count }, (_, index) => index + 1);
const opened = (t, code, seed) => launch(t, code, { seed, before: (server) => (server.balance = 100) });

/** The symbol ids of the pictures "symbol/N" at and under the nodes of `selector`, shown or not, that `keeps`. */
async function symbolIds(game, selector, keeps = () => true) {
  const ids = [];
  const walk = (node) => {
    const id = /^symbol\/(\d+)$/.exec(node.sprite ?? "")?.[1];
    if (id !== undefined && keeps(node)) ids.push(Number(id));
    node.children?.forEach(walk);
  };
  (await game.tree(selector, { inactive: true })).forEach(walk);
  return ids;
}

const range = (from, to) => Array.from({ length: to - from + 1 }, (_, index) => from + index);
const sorted = (values) => [...new Set(values)].sort((a, b) => a - b);

/** Slot-manager games: every cell of the strips at the start. */
const startGrid = (code) => async (t, seed) => symbolIds(await opened(t, code, seed), "Reels");

/** Slot-manager games: the cells in view at the start, or the strips' pictures around them. */
const startCells = (code, inView) => async (t, seed) =>
  symbolIds(await opened(t, code, seed), "Reels", ({ name }) => name.startsWith("Symbol") === inView);

/** Line-slot games: the cells in view at the start, those of the rows given, and with `fillers` the strips' too. */
const lineSlotStart =
  (code, { rows = [0, 1, 2, 3], fillers = false } = {}) =>
  async (t, seed) =>
    symbolIds(
      await opened(t, code, seed),
      "Reels/Window",
      ({ name, path }) =>
        (name === "Symbol" && rows.some((row) => path.endsWith(`/Cell${row}/Symbol`))) ||
        (fillers && name === "Filler"),
    );

const rows = [
  {
    game: "SL_BUVI",
    draw: "the start grid",
    range: [0, 10],
    seeds: 3,
    values: startGrid("SL_BUVI"),
  },
  {
    game: "SL_BUVI",
    draw: "the ordinary symbol that a multiplier symbol passes for until its die",
    range: [1, 8],
    seeds: 2,
    values: async (t, seed) => {
      const game = await opened(t, "SL_BUVI", seed);
      const ids = [];
      for (let round = 0; round < 2; round++) {
        game.server.fault("SPIN", {
          times: 1,
          edit: ({ matrix }) => matrix.forEach((row) => row.fill("13")),
        });
        game.server.force("loss");
        await game.tap("Spin");
        await game.rest();
        ids.push(...(await symbolIds(game, "Reels", ({ name }) => name.startsWith("Symbol"))));
      }
      return ids;
    },
  },
  {
    game: "SL_KOJY",
    draw: "the start grid, from 1 to the last symbol",
    range: [1, 11],
    seeds: 3,
    values: startGrid("SL_KOJY"),
  },
  {
    game: "SL_ZEXA",
    draw: "the cells in view at the start, the wild among them",
    range: [0, 8],
    seeds: 4,
    values: startCells("SL_ZEXA", true),
  },
  {
    game: "SL_ZEXA",
    draw: "the strips' pictures around the window at the start",
    range: [0, 7],
    seeds: 2,
    values: startCells("SL_ZEXA", false),
  },
  {
    game: "SL_ROJA",
    draw: "the first picture, of the regular symbols",
    range: [0, 10],
    seeds: 8,
    values: async (t, seed) => {
      const game = await opened(t, "SL_ROJA", seed);
      const ids = [];
      for (let reel = 0; reel < 5; reel++)
        ids.push(...(await symbolIds(game, `Reel${reel}/Strip`, ({ name }) => /^Row[0-3]$/.test(name))));
      return ids;
    },
  },
  {
    game: "SL_QUZA",
    draw: "the cells at the start, of the first seven symbols",
    range: [0, 6],
    seeds: 3,
    values: lineSlotStart("SL_QUZA"),
  },
  {
    game: "SL_QULA",
    draw: "the strips at the start, of every symbol but the last",
    range: [0, 6],
    seeds: 2,
    values: lineSlotStart("SL_QULA", { fillers: true }),
  },
  {
    game: "SL_PAFO",
    draw: "the first three cells of each reel at the start, of every symbol",
    range: [0, 16],
    seeds: 25,
    values: lineSlotStart("SL_PAFO", { rows: [0, 1, 2] }),
  },
  {
    game: "SL_ZUNO",
    draw: "the first picture, of every symbol of the table but the bonus",
    range: [0, 10],
    except: [4],
    seeds: 10,
    values: async (t, seed) => {
      const game = await opened(t, "SL_ZUNO", seed);
      const ids = [];
      for (let reel = 0; reel < 5; reel++)
        ids.push(...(await symbolIds(game, `Reel${reel}/Strip`, ({ name }) => /^Row[0-2]$/.test(name))));
      return ids;
    },
  },
];

describe("random draws over their whole range", () => {
  for (const row of rows)
    test(`${row.game}: ${row.draw} draws ${row.range[0]} to ${row.range[1]}`, async (t) => {
      const seen = [];
      for (const seed of seeds(row.seeds)) seen.push(...(await row.values(t, seed)));
      const expected = range(...row.range).filter((id) => !row.except?.includes(id));
      assert.deepEqual(sorted(seen), expected, `over ${seen.length} draws`);
    });
});
