import assert from "node:assert/strict";
import test from "node:test";
import { cards, cents, lineWins, money, payLines, Random, range, shoe, spinReels, waysWins } from "./index.mjs";

const W = 9;
const pays = { 0: { 3: 2, 4: 5, 5: 10 }, 1: { 3: 4, 5: 40 }, [W]: { 3: 20 } };

test("a line pays its best run from the left", () => {
  const cases = [
    [[0, 0, 0, 1, 0], { symbol: 0, count: 3, win: 0.2 }],
    [[W, 0, W, 0, 1], { symbol: 0, count: 4, win: 0.5 }],
    [[1, 1, 1, 1, 0], { symbol: 1, count: 3, win: 0.4 }],
    [[W, W, W, 0, 0], { symbol: W, count: 3, win: 2 }],
    [[W, W, W, 1, 1], { symbol: 1, count: 5, win: 4 }],
    [[1, 0, 0, 0, 0], undefined],
    [[W, W, 7, 7, 7], undefined],
  ];
  for (const [row, expected] of cases) {
    const [found] = lineWins([row], { lines: [[0, 0, 0, 0, 0]], pays, wilds: [W], bet: 0.1 });
    assert.deepEqual(found && { symbol: found.symbol, count: found.count, win: found.win }, expected, `${row}`);
  }
});

test("ways multiply over adjacent reels, and wilds alone are no win of a symbol", () => {
  const wins = (grid) => waysWins(grid, { pays, wilds: [W] }).map((w) => [w.symbol, w.ways, w.cells.length, w.win]);
  const twoRows = (text) => text.split("/").map((row) => [...row].map(Number));
  assert.deepEqual(wins(twoRows("00970/07077")), [[0, 4, 5, 8]]);
  assert.deepEqual(wins(twoRows("99977/77777")), []);
});

test("pay lines are all different and begin with the straight ones", () => {
  const lines = payLines(50).map((line) => line.join(""));
  assert.deepEqual(lines.slice(0, 5), ["11111", "00000", "22222", "01210", "21012"]);
  assert.equal(new Set(lines).size, 50);
});

test("reels follow their seed and their weights", () => {
  const spin = (seed) => spinReels(new Random(seed), { rows: 4000, cols: 1, weights: [3, 0, 1, 50], oncePerReel: [3] });
  const count = (symbol) => spin(1).filter(([shown]) => shown === symbol).length;
  assert.deepEqual(spin(1), spin(1));
  assert.notDeepEqual(spin(1), spin(2));
  assert.deepEqual([count(1), count(3)], [0, 1]);
  assert.ok(Math.abs(count(2) - 1000) < 100);
});

test("a stacked shoe is still whole decks", () => {
  const stacked = shoe(new Random(1), { top: cards("AS 10H") });
  assert.deepEqual(stacked[1], { rank: "10", suit: "hearts" });
  assert.deepEqual([stacked.length, new Set(stacked.map(({ rank, suit }) => rank + suit)).size], [52, 52]);
});

test("money sheds binary dust", () => {
  assert.equal(money(range(10).reduce((all) => all + 0.1, 0)), 1);
  assert.deepEqual([1.005, 2.674, 0.015].map(cents), [1.01, 2.67, 0.02]);
});
