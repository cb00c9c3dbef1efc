import { writeFileSync } from "node:fs";
import path from "node:path";
import {
  openAutoPlay,
  reelStops,
  rulesPartsOutsideTheirRows,
  startAutoPlay,
  stopTimes,
} from "../../../kit/classic_slot/player.mjs";
import {
  pressJackpotPlates,
  pushesAroundTheAnswer,
  spinBelowAPushedBalance,
} from "../../../kit/slot_client/scenarios.mjs";
import { checkMalformedSizes, checkPagesOfDesignHeight } from "../../../kit/slot_client/player.mjs";
import { assert, chooseGame, launch, PORTRAIT, prepare, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { describe } from "node:test";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
/** Presses the speed button until it shows `wanted`: "Normal", "Turbo" or "Quick". */
async function speedTo(game, wanted) {
  for (let press = 0; press < 3 && !(await game.visible(`${wanted}Speed`)); press++) {
    for (const button of ["NormalSpeed", "TurboSpeed", "QuickSpeed"])
      if (await game.visible(button)) {
        await game.tap(button);
        break;
      }
  }
}

async function open(t) {
  return launch(t, "SL_NOXA", { before: (server) => (server.balance = 100) });
}

test("a spin takes the stake, turns for the least time of its speed, and lands reel after reel", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Balance"), "BALANCE : 100");
  game.server.force("loss");
  await game.tap("Spin");
  assert.deepEqual(game.server.requests, [{ type: "SPIN", payload: { betIndex: 0 } }]);
  assert.equal(await game.text("Balance"), "BALANCE : 99.75");
  const normal = await stopTimes(game, 3);
  near(normal[0], 1.5, 0.25);
  near(normal[1] - normal[0], 0.5);
  near(normal[2] - normal[1], 0.5);
  await game.rest();
  await game.checkBalance();

  // Turbo turns longer but lands faster; quick is short and quick.
  for (const [speed, least] of [
    ["Turbo", 2],
    ["Quick", 0.8],
  ]) {
    await speedTo(game, speed);
    game.server.force("loss");
    await game.tap("Spin");
    const times = await stopTimes(game, 3);
    near(times[0], least, 0.25);
    near(times[2] - times[0], 0.12);
    await game.rest();
  }
  await speedTo(game, "Normal");

  // Stopped at once: half a second more, then the quick landing.
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.1);
  await game.tap("Stop");
  assert.equal(await game.tappable("Stop"), false);
  const stopped = await stopTimes(game, 1);
  near(stopped[0], 0.5, 0.1);
  await game.rest();

  const sent = await spinBelowAPushedBalance(game, 0.2);
  await game.tap("ErrorPopup/Ok");
  assert.equal(game.server.requests.length, sent);
});

test("QuickSpin chosen while the reels land drops every reel again, each time it is chosen", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await stopTimes(game, 1);
  const landing = game.time;
  await speedTo(game, "Quick");
  // Every reel has begun its quick fall again; the last of them is still on its way.
  await game.step(0.2);
  const beforeSecond = reelStops(game);
  await speedTo(game, "Normal");
  await speedTo(game, "Quick");
  await game.rest();
  // The second choice cuts the first quick landing short and all three reels fall once more.
  assert.equal(reelStops(game) - beforeSecond, 3);
  assert.ok(game.time - landing < 1.5, "the quick landings end the round soon");
  await game.checkBalance();
});

test("two multiplier wilds on the first reels tease the third for 2 s, never at quick speed", async (t) => {
  const game = await open(t);
  const tensions = () => game.sounds.filter(({ clip }) => clip === "tension").length;
  game.server.force("tease");
  await game.tap("Spin");
  const [first, second] = await stopTimes(game, 2);
  near(second - first, 0.5);
  await game.step(0.6);
  assert.ok(await game.visible("Anticipation"));
  assert.equal(tensions(), 1);
  const [third] = await stopTimes(game, 1);
  near(third, 2.5 - 0.6, 0.1);
  assert.equal(await game.visible("Anticipation"), false);
  await game.rest();
  assert.equal(await game.text("Win"), "60");

  await speedTo(game, "Quick");
  game.server.force("tease");
  await game.tap("Spin");
  const quick = await stopTimes(game, 3);
  near(quick[2] - quick[0], 0.12);
  await game.rest();
  assert.equal(tensions(), 1);
});

test("the reels show three whole rows around the line, in either layout", async (t) => {
  const game = await open(t);
  await game.play("line win");
  for (const layout of ["landscape", "portrait"]) {
    if (layout === "portrait") {
      await game.resize(...PORTRAIT);
      await game.step(0.5);
    }
    for (const reel of [0, 1, 2]) {
      const window = (await game.node(`Reels/Reel${reel}`)).box;
      for (const cell of [5, 6, 7]) {
        const { y, height } = (await game.node(`Reels/Reel${reel}/Strip/Cell${cell}`)).box;
        assert.ok(
          y >= window.y - 0.5 && y + height <= window.y + window.height + 0.5,
          `${layout}: reel ${reel}'s cell ${cell} (${y} to ${y + height}) lies within its window (${window.y} to ${window.y + window.height})`,
        );
      }
    }
  }
});

test("the portrait jackpot plates float again from rest at every new portrait size", async (t) => {
  const game = await open(t);
  const height = async () => (await game.node("PortraitPanel/Jackpots/miniSpot/mini")).position.y;
  await game.resize(...PORTRAIT);
  await game.step(1.2);
  assert.notEqual(await height(), 0, "the plate floats");
  await game.resize(PORTRAIT[0], PORTRAIT[1] - 120);
  await game.step(0.1);
  assert.equal(await height(), 0, "a new size starts the float again, the last plate after its stagger");
  await game.step(1.2);
  assert.notEqual(await height(), 0);
});

test("a win shows its box at once, and autoplay counts its rounds down to 0", async (t) => {
  const game = await open(t);
  game.server.force("line win");
  await game.tap("Spin");
  await game.until(() => game.visible("WinBox"), { every: 0 });
  assert.equal(await game.text("Win"), "2.5");
  await game.rest();
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  assert.equal(await game.text("PortraitPanel/Win"), "WIN 2.5");
  assert.equal(await game.text("PortraitPanel/Bet"), "TOTAL PAY : 0.25");

  await openAutoPlay(game);
  assert.deepEqual(await game.texts("Choices"), ["10", "50", "100", "200", "500", "∞"]);
  game.server.force("line win");
  await game.tap("Auto10");
  const counts = [await game.text("Remaining")];
  while (await game.visible("AutoStop")) {
    await game.step(0.05);
    const text = (await game.visible("AutoStop")) ? await game.text("Remaining") : counts.at(-1);
    if (text !== counts.at(-1)) counts.push(text);
  }
  await game.rest();
  // The last count is written as the autoplay ends, and so hides with its button.
  counts.push((await game.node("LandscapePanel/Remaining")).text);
  assert.deepEqual(counts, ["10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"]);
  assert.equal(game.server.requests.length, 11);
  assert.ok(await game.visible("Spin"));
  await game.checkBalance();
});

test("between autoplay rounds a win waits 1 s, a loss 0.5 s, and 0.3 s at quick speed", async (t) => {
  const game = await open(t);
  /** From the last reel's stop to the next request: its landing, then the pause. */
  const pauseAfter = async (outcome) => {
    game.server.force(outcome);
    game.server.force("loss");
    const before = game.server.requests.length;
    await startAutoPlay(game, 10);
    await stopTimes(game, 3);
    const landed = game.time;
    await game.until(() => game.server.requests.length === before + 2, { every: 0 });
    const pause = game.time - landed;
    await game.tap("AutoStop");
    await game.rest();
    return pause;
  };
  near(await pauseAfter("line win"), 0.5 + 1, 0.1);
  near(await pauseAfter("loss"), 0.5 + 0.5, 0.1);
  await speedTo(game, "Quick");
  near(await pauseAfter("loss"), 0.2 + 0.3, 0.1);
});

test("the rules read their payouts from the init, and a jackpot is asked for once a second", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const pays = async (row) => (await game.node(`${row}/Pays`)).text;
  assert.deepEqual([await pays("Symbol1"), await pays("AnyBars")], ["BET x 50", "BET x 5"]);
  assert.equal(await game.text("Lines/Count"), "1");
  await game.tap("RulesPanel/Back");

  await pressJackpotPlates(game);
  assert.deepEqual(game.server.requests, [
    { type: "JACKPOT_OPEN", payload: { tier: "grand" } },
    { type: "JACKPOT_OPEN", payload: { tier: "minor" } },
  ]);
});

test("in the upright window every row of the rules holds its pictures and words within its band, apart", async (t) => {
  const game = await open(t);
  const rows = [
    "Symbol1",
    "Symbol2",
    "Symbol3",
    "Symbol4",
    "Symbol5",
    "Symbol6",
    "AnyBars",
    "BarWhite7",
    "MixedSevens",
  ];
  assert.deepEqual(
    await rulesPartsOutsideTheirRows(game, [...rows, "Wilds"], ["Symbol", "Caption", "Pays", "Text"]),
    [],
  );
  // The words begin a clear gap after the row's last picture, as far as the sevens' captions do.
  for (const row of [...rows, "Wilds"]) {
    const pictures = await game.nodes(`${row}/Symbol`);
    const words = [...(await game.nodes(`${row}/Caption`)), ...(await game.nodes(`${row}/Text`))];
    const gap = Math.min(...words.map(({ box }) => box.x)) - Math.max(...pictures.map(({ box }) => box.x + box.width));
    assert.ok(gap >= 16, `${row}: its words stand ${gap} from its pictures`);
  }
  // What a row pays is still the init's.
  assert.equal((await game.node("Symbol1/Pays")).text, "BET x 50");
});

test("a result is taken by its id, and one without a matrix lands every reel on the blank", async (t) => {
  const game = await open(t);
  await speedTo(game, "Quick");
  await game.play("id spinResult");
  assert.equal(await game.text("Win"), "2.5");
  await game.play("no matrix");
  const heights = await Promise.all([0, 1, 2].map(async (reel) => (await game.node(`Reel${reel}/Strip`)).position.y));
  assert.deepEqual(heights, [0, 0, 0]);
  await game.checkBalance();

  // A result of two reels leaves the third out: a tap on it opens the card of what it shows, and nothing fails.
  await game.play("two reels");
  await game.tap("Reel2/Strip/Cell6");
  assert.ok(await game.visible("SymbolInfoCard"));
  await game.checkBalance();

  game.server.force("another id");
  await game.tap("Spin");
  await game.step(10);
  assert.ok(await game.visible("Stop"), "a result of another id was taken");
  await game.leave();
});

test("a refused answer ends the round on the server's last balance, an unreadable one is told with its stake off", async (t) => {
  const game = await open(t);
  await speedTo(game, "Quick");
  const told = "Server Error The outcome of the spin could not be read. Your balance is updated by the next spin. OKAY";
  for (const [fault, balance] of [
    [{ refuse: "No." }, "BALANCE : 100"],
    // The server may have played it.
    [{ malformed: true }, "BALANCE : 99.75"],
  ]) {
    game.server.fault("SPIN", { ...fault, times: 1 });
    await game.tap("Spin");
    if (fault.malformed) {
      await game.untilVisible("ErrorPopup", { within: 3 });
      assert.equal(await game.text("ErrorPopup"), told);
      await game.tap("ErrorPopup/Ok");
    }
    await game.untilTappable("Spin", { within: 3 });
    assert.equal(await game.text("Balance"), balance);
    assert.equal(await game.visible("WinBox"), false);
    game.takeFaults();
  }
  await game.play("line win");
  await game.checkBalance();
});

test("a balance pushed before a spin's answer gives way to it; one pushed after it stays once the round is over", async (t) => {
  const game = await open(t);
  await pushesAroundTheAnswer(game, {
    spin: async (outcome) => {
      game.server.force(outcome);
      await game.tap("Spin");
    },
    isTurning: () => game.tappable("Stop"),
    outcomes: ["loss", "line win"],
  });
});

test("choosing the quick speed while the reels land lands every reel again, quickly, and the round closes once", async (t) => {
  const game = await open(t);
  game.server.force("line win");
  await game.tap("Spin");
  await stopTimes(game, 1);
  const chosen = game.time;
  await speedTo(game, "Quick");
  await game.until(() => reelStops(game) === 4, { every: 0 });
  assert.ok(game.time - chosen < 0.5, `the reels landed again after ${game.time - chosen} s`);
  await game.rest();
  assert.equal(reelStops(game), 4);
  assert.equal(game.server.requests.length, 1);
  assert.equal(await game.text("Win"), "2.5");
  await game.checkBalance();
});

test("the bet wraps at both ends, with the highest bet's own sound, and stands while the reels turn", async (t) => {
  const game = await open(t);
  const last = () => game.sounds.at(-1).clip;
  await game.tap("BetMinus");
  assert.deepEqual([await game.text("Bet/Value"), last()], ["10", "max-bet"]);
  await game.tap("BetPlus");
  assert.deepEqual([await game.text("Bet/Value"), last()], ["0.25", "bet"]);
  game.server.force("loss");
  await game.tap("Spin");
  assert.equal(await game.tappable("BetPlus"), false);
  await game.rest();
  assert.equal(await game.text("Bet/Value"), "0.25");

  // The card of the double bar on the line says what three of them pay at this bet, and follows the bet.
  await speedTo(game, "Quick");
  await game.play("line win");
  await game.tap("Reel0/Strip/Cell6");
  assert.equal(await game.text("SymbolInfoCard"), "X3   2.5");
  await game.tap("BetPlus");
  assert.equal(await game.text("SymbolInfoCard"), "X3   5");

  // A wild's card tells the init's own text for it.
  await game.play("multiplier wild");
  await game.tap("Reel1/Strip/Cell6");
  assert.equal(await game.text("SymbolInfoCard"), "Wild for every symbol; multiplies the line's win by 3.");

  // The next spin closes it, and a tap while the reels turn opens none.
  game.server.force("loss");
  await game.tap("Spin");
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.tap("Reel0/Strip/Cell6");
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.rest();
});

test("a blank beside the line opens its card, and a symbol that the init leaves out an empty one", async (t) => {
  const withoutDoubleBar = (init) =>
    (init.uiData.paylines.symbols = init.uiData.paylines.symbols.filter(({ id }) => id !== 6));
  const game = await launch(t, "SL_NOXA", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: withoutDoubleBar });
    },
  });
  await speedTo(game, "Quick");
  await game.play("blank line");
  await game.tap("Reel0/Strip/Cell5");
  assert.equal(await game.text("SymbolInfoCard"), "X3   0");

  await game.play("line win");
  await game.tap("Reel0/Strip/Cell6");
  assert.ok(await game.visible("SymbolInfoCard"));
  assert.equal(await game.text("SymbolInfoCard"), "");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
});

test("the coils stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await open(t));
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_NOXA", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "Bet/Value" }));

describe("the reels' landings, at their rules' edges", () => {
  const tensions = (game) => game.sounds.filter(({ clip }) => clip === "tension").length;
  /** Spins `line` on the pay line, the rows beside it as `rows` gives them, and tells the stops' times. */
  async function spinLine(game, line, rows) {
    if (rows) game.server.fault("SPIN", { times: 1, edit: (answer) => rows(answer.matrix) });
    game.server.force({ line });
    await game.tap("Spin");
    const times = await stopTimes(game, 3);
    await game.rest();
    return times;
  }

  test("only x2 on the first reel and x3 to x5 on the second tease the third, at turbo speed too", async (t) => {
    const game = await open(t);
    await speedTo(game, "Quick");
    for (const [line, teased] of [
      [[8, 11, 1], true],
      [[8, 8, 1], false],
      [[9, 10, 1], false],
      [[11, 8, 1], false],
    ]) {
      await speedTo(game, "Normal");
      const before = tensions(game);
      const times = await spinLine(game, line);
      assert.equal(tensions(game) - before, teased ? 1 : 0, `the line ${line}`);
      near(times[2] - times[1], teased ? 2.5 : 0.5, 0.1);
    }
    // Turbo lands 0.06 s apart with the 0.2 s landing, and still holds the third reel for 2 s.
    await speedTo(game, "Turbo");
    const before = tensions(game);
    const times = await spinLine(game, [8, 9, 1]);
    assert.equal(tensions(game) - before, 1);
    near(times[1] - times[0], 0.06, 0.04);
    near(times[2] - times[1], 0.2 + 2, 0.1);
  });

  test("a reel whose column holds a wild stops twice, though the wild lies beside the line", async (t) => {
    const game = await open(t);
    await speedTo(game, "Quick");
    const plain = (matrix) => matrix.slice(1).forEach((row) => row.fill(typeof row[0] === "string" ? "5" : 5));
    for (const [line, rows, extra] of [
      [[5, 1, 5], plain, 0],
      [[5, 9, 5], plain, 1],
      [[5, 1, 5], (matrix) => (plain(matrix), (matrix[2][1] = typeof matrix[2][1] === "string" ? "9" : 9)), 1],
    ]) {
      const before = reelStops(game);
      game.server.fault("SPIN", { times: 1, edit: (answer) => rows(answer.matrix) });
      game.server.force({ line });
      await game.tap("Spin");
      await game.rest();
      assert.equal(reelStops(game) - before, 3 + extra, `the line ${line}`);
    }
  });

  test("a blank on one reel's line puts blanks around every other reel's symbol", async (t) => {
    const game = await open(t);
    await speedTo(game, "Quick");
    await game.play("blank line");
    const shown = async (reel, cell) => Boolean((await game.node(`Reel${reel}/Strip/Cell${cell}`)).sprite);
    for (const reel of [0, 2]) {
      assert.equal(await shown(reel, 6), true);
      assert.deepEqual([await shown(reel, 5), await shown(reel, 7)], [false, false], `reel ${reel}`);
    }
    // The blank's own reel rests on the gap and shows three symbols around it.
    assert.deepEqual([await shown(1, 5), await shown(1, 6), await shown(1, 7)], [true, true, true]);
    const heights = await Promise.all([0, 1, 2].map(async (reel) => (await game.node(`Reel${reel}/Strip`)).position.y));
    assert.deepEqual(heights, [175, 0, 175]);
    // Its cells stand 40 further apart than the others', 80 wider around the gap than around a symbol.
    const pitch = async (reel) =>
      (await game.node(`Reel${reel}/Strip/Cell5`)).position.y - (await game.node(`Reel${reel}/Strip/Cell6`)).position.y;
    assert.deepEqual([await pitch(0), await pitch(1), await pitch(2)], [350, 430, 350]);
  });

  test("landed cells shrink by their distance from the line, to 0.94 at the window's edge and on toward 0.9 past it", async (t) => {
    const game = await open(t);
    await speedTo(game, "Quick");
    // The window is 1090 high; the band past its edge reaches 1.5 half windows out.
    const half = 545;
    const band = 1.5 * half - half;
    const expected = (distance) => {
      if (distance <= half) return 1 - 0.06 * (distance / half) ** 2;
      return 0.94 - 0.04 * Math.min((distance - half) / band, 1);
    };
    for (const outcome of ["line win", "blank line"]) {
      await game.play(outcome);
      for (const reel of [0, 1, 2]) {
        const strip = (await game.node(`Reel${reel}/Strip`)).position.y;
        const line = (await game.node(`Reel${reel}/Strip/Cell6`)).position.y;
        for (let cell = 0; cell < 12; cell++) {
          const { position, scale } = await game.node(`Reel${reel}/Strip/Cell${cell}`);
          const distance = Math.abs(strip - 175 + (position.y - line));
          near(scale.x, expected(distance), 0.002);
          assert.equal(scale.y, scale.x);
        }
        if (strip === 175) assert.equal((await game.node(`Reel${reel}/Strip/Cell6`)).scale.x, 1, outcome);
      }
    }
  });

  test("a tap on a symbol while the reels turn closes its open card and opens none", async (t) => {
    const game = await open(t);
    await speedTo(game, "Quick");
    await game.play("line win");
    await game.tap("Reel1/Strip/Cell6");
    assert.ok(await game.visible("SymbolInfoCard"));
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.1);
    assert.equal(await game.visible("SymbolInfoCard"), false);
    await game.tap("Reel1/Strip/Cell6");
    await game.step(0.1);
    assert.equal(await game.visible("SymbolInfoCard"), false);
    await game.rest();
  });
  test("each jackpot sync writes all four pools: a text gets its dollar sign, and one left out reads $0.00", async (t) => {
    const game = await open(t);
    const sync = (values) => game.server.push("jackpot:sync", { gameId: "SL_NOXA", values });
    sync({ grandJackpot: "1234.5", majorJackpot: "$5.00", minorJackpot: "0", miniJackpot: "12" });
    await game.frames(2);
    assert.deepEqual(await game.texts("Jackpots/Value"), ["$1234.5", "$5.00", "$0", "$12"]);
    sync({ miniJackpot: "3.25" });
    await game.frames(2);
    assert.deepEqual(await game.texts("Jackpots/Value"), ["$0.00", "$0.00", "$0.00", "$3.25"]);
  });
});

describe("the readouts, the panels and autoplay, at their finer points", () => {
  test("a balance is rounded to three decimals, and one that rounds to a whole number reads without a point", async (t) => {
    const game = await open(t);
    for (const [balance, text] of [
      [1234.5678, "BALANCE : 1234.568"],
      [2.0004, "BALANCE : 2"],
    ]) {
      game.server.syncBalance(balance);
      await game.step(0.1);
      assert.equal(await game.text("Balance"), text);
    }
  });

  test("a balance of just the stake spins and reads 0 until the answer", async (t) => {
    const game = await launch(t, "SL_NOXA", { before: (server) => (server.balance = 0.25) });
    game.server.force("loss");
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await game.tap("Spin");
    assert.equal(game.server.requests.length, 1);
    assert.equal(await game.text("Balance"), "BALANCE : 0");
    await game.step(0.8);
    assert.equal(await game.text("Balance"), "BALANCE : 0");
    await game.rest();
    await game.checkBalance();
  });

  test("the settings panel closes the autoplay panel at once, without its slide", async (t) => {
    const game = await open(t);
    await openAutoPlay(game);
    assert.equal(await game.visible("AutoPlayPanel"), true);
    await game.tap("SettingsOpen");
    await game.frames(1);
    assert.equal(await game.visible("AutoPlayPanel"), false);
    await game.step(0.4);
    assert.equal(await game.visible("SettingsPanel"), true);
  });

  test("the rules open at their top, though they were left scrolled down", async (t) => {
    const game = await open(t);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    const top = (await game.node("RulesPanel/Symbol1")).box.y;
    await game.wheel("RulesPanel/Scroll", -10);
    await game.step(1);
    assert.notEqual((await game.node("RulesPanel/Symbol1")).box.y, top, "the rules did not scroll");
    await game.tap("RulesPanel/Back");
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    near((await game.node("RulesPanel/Symbol1")).box.y, top, 1);
  });

  test("the sound panel pops to 1.4, and is left at 1.4 once closed", async (t) => {
    const game = await open(t);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(0.5);
    near((await game.node("SoundPanel/Card")).scale.x, 1.4, 0.01);
    await game.tap("SoundPanel/Close");
    await game.untilHidden("SoundPanel", { within: 1 });
    near((await game.node("SoundPanel/Card")).scale.x, 1.4, 0.01);
  });

  test("the auto-stop press in an autoplay spin ends the autoplay, but not that spin early", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    await startAutoPlay(game, 10);
    const started = game.time;
    await game.step(0.2);
    await game.tap("AutoStop");
    const [first] = await stopTimes(game, 1);
    near(game.time - started, 1.5, 0.25);
    assert.ok(first > 1, `the spin landed ${first} s after the press`);
    await game.rest();
    assert.equal(game.server.requests.length, 1);
    assert.equal(await game.visible("Spin"), true);
  });

  test("endless autoplay reads ∞ through its rounds", async (t) => {
    const game = await open(t);
    await startAutoPlay(game, "Endless");
    for (let round = 0; round < 3; round++) {
      const asked = game.server.requests.length;
      await game.until(() => game.server.requests.length > asked, { within: 5 });
      assert.equal(await game.text("Remaining"), "∞");
    }
    await game.tap("AutoStop");
    await game.rest();
  });

  test("the win box follows a grand total over 0, and the win reads the answer's own amount", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { winAmount: 0, totalWin: 0, grandTotalWin: 1.25 }),
      times: 1,
    });
    game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("WinBox", { within: 5, every: 0 });
    assert.equal((await game.node("LandscapePanel/Win")).text, "0");
    assert.equal(await game.visible("LandscapePanel/GoodLuck"), true);
    await game.rest();
  });

  test("the host's full screen shows the shrink button, neither of the two usable; the same message again changes nothing", async (t) => {
    const game = await open(t);
    await game.member("GameLauncherManager", "OnFullscreenChanged", "1");
    await game.frames(1);
    assert.deepEqual([await game.visible("Shrink"), await game.visible("Expand")], [true, false]);
    assert.deepEqual([await game.tappable("Shrink"), await game.tappable("Expand")], [false, false]);
    await game.member("UIManager", "OnFullscreenChanged", "1");
    await game.frames(1);
    assert.deepEqual([await game.visible("Shrink"), await game.visible("Expand")], [true, false]);
    await game.member("UIManager", "OnFullscreenChanged", "0");
    await game.frames(1);
    assert.deepEqual([await game.visible("Shrink"), await game.visible("Expand")], [false, true]);
  });

  test("the settings panel fades in and out over 0.35 s", async (t) => {
    const game = await open(t);
    await game.tap("SettingsOpen");
    await game.step(0.15);
    const { alpha } = await game.node("SettingsPanel");
    assert.ok(alpha > 0.2 && alpha < 0.95, `${alpha} at 0.15 s`);
    await game.step(0.25);
    assert.equal((await game.node("SettingsPanel")).alpha, 1);
    await game.tap("SettingsClose");
    near(await game.timeUntil(async () => !(await game.visible("SettingsPanel")), { every: 1 / 60 }), 0.35, 0.04);
  });

  test("the spin button released at 2.9 s spins; held 3 s it opens the autoplay panel, and its release spins nothing", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    await game.hold("Spin", 2.9);
    await game.step(0.2);
    assert.equal(game.server.requests.length, 1);
    assert.equal(await game.visible("AutoPlayPanel"), false);
    await game.rest();
    await game.hold("Spin", 3.02);
    await game.step(0.4);
    assert.equal(await game.visible("AutoPlayPanel"), true);
    assert.equal(game.server.requests.length, 1);
  });

  test("each malformed size from the host is warned of once, 0.2 s later", async (t) =>
    checkMalformedSizes(await open(t), { empty: "warned", wait: 0.2 }));

  test("autoplay that runs out of balance stops with the insufficient-balance popup and asks no more", async (t) => {
    const game = await launch(t, "SL_NOXA", { before: (server) => (server.balance = 0.5) });
    game.server.force("loss");
    game.server.force("loss");
    await startAutoPlay(game, 10);
    await game.untilVisible("ErrorPopup/text=Insufficient balance. Please add funds to continue.", { within: 10 });
    assert.equal(game.server.requests.length, 2);
    assert.equal(await game.visible("AutoStop"), false);
    await game.tap("ErrorPopup/Ok");
    await game.step(2);
    assert.equal(game.server.requests.length, 2);
    assert.equal(await game.text("Balance"), "BALANCE : 0");
  });
});

describe("the least time under a change of speed, and an init that comes after the start has been given up", () => {
  test("turbo chosen a second into a normal spin makes it turn its own 2 s", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(1);
    await speedTo(game, "Turbo");
    const [first] = await stopTimes(game, 1);
    near(first, 2 - 1, 0.1);
    await game.rest();
  });

  test("an init that comes after the connection error still writes the readouts, and starts no music", async (t) => {
    const game = await prepare(t, "SL_NOXA", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { delay: 22000, times: 1 });
      },
    });
    await game.enter({ ready: false });
    await game.untilVisible("ErrorPopup", { within: 25 });
    assert.equal(
      await game.text("ErrorPopup"),
      "Connection Error Initialization timed out. Please check your connection. Exit Game",
    );
    await game.step(3);
    assert.equal(await game.text("Balance"), "BALANCE : 100");
    assert.deepEqual(await game.playing(), []);
  });
});

describe("details from the middle of the rules", () => {
  test("a win of 0 falls back on the total win, and an answer without a balance adds its win to the debited one", async (t) => {
    const game = await open(t);
    await speedTo(game, "Quick");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => Object.assign(payload, { winAmount: 0, totalWin: 3, grandTotalWin: 0 }),
    });
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest();
    assert.deepEqual([await game.text("Win"), await game.visible("WinBox")], ["3", true]);
    assert.equal(await game.text("Balance"), "BALANCE : 99.75");
    // The double bars pay 2.5 on a stake of 0.25.
    game.server.force("no balance");
    await game.tap("Spin");
    await game.rest();
    assert.equal(await game.text("Balance"), "BALANCE : 102");
    await game.checkBalance();
  });

  test("an init without a line count stakes 25 lines, and a wild without words tells its multiplier, cut to a whole", async (t) => {
    const game = await launch(t, "SL_NOXA", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", {
          edit: (init) => {
            init.gameData.totalLines = 0;
            Object.assign(
              init.uiData.paylines.symbols.find(({ id }) => id === 9),
              { description: "", multiplier: [3.9] },
            );
          },
        });
      },
    });
    assert.equal(await game.text("Bet/Value"), "6.25");
    await speedTo(game, "Quick");
    await game.play("multiplier wild");
    await game.tap("Reel1/Strip/Cell6");
    assert.equal(await game.text("SymbolInfoCard"), "Wild multiplier x3.");
  });

  test("autoplay is refused below the stake; a stop press within a second of the last is not heard", async (t) => {
    const poor = await launch(t, "SL_NOXA", { before: (server) => (server.balance = 0.2) });
    await openAutoPlay(poor);
    await poor.tap("Auto10");
    await poor.step(0.5);
    assert.deepEqual(
      [
        await poor.visible("ErrorPopup/text=Insufficient balance. Please add funds to continue."),
        await poor.visible("AutoStop"),
      ],
      [true, false],
    );
    assert.equal(poor.server.requests.length, 0);

    const game = await open(t);
    await speedTo(game, "Quick");
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.05);
    await game.tap("Stop");
    await game.untilTappable("Spin");
    // The next spin's stop comes under a second after the first.
    game.server.force("loss");
    game.server.fault("SPIN", { delay: 600, times: 1 });
    await game.tap("Spin");
    await game.step(0.05);
    game.sounds.length = 0;
    await game.tap("Stop");
    assert.deepEqual([game.sounds.length, await game.tappable("Stop")], [0, true]);
    await game.rest();
  });

  test("the card opens right of the first two reels and left of the third; a second tap on its cell closes it", async (t) => {
    const game = await open(t);
    await speedTo(game, "Quick");
    await game.play("line win");
    const centre = ({ box }) => box.x + box.width / 2;
    for (const [reel, side] of [
      [0, 1],
      [1, 1],
      [2, -1],
    ]) {
      await game.tap(`Reel${reel}/Strip/Cell6`);
      const offset = centre(await game.node("SymbolInfoCard")) - centre(await game.node(`Reel${reel}/Strip/Cell6`));
      assert.equal(Math.sign(offset), side, `reel ${reel}: ${offset}`);
    }
    await game.tap("Reel2/Strip/Cell6");
    assert.equal(await game.visible("SymbolInfoCard"), false);
  });
});

test("details: a bet changed under an open card rewrites its amount in up to three decimals and holds it 1.5 s more", async (t) => {
  const oddPayouts = (init) => {
    for (const symbol of init.uiData.paylines.symbols) if (!symbol.multiplier.length) symbol.payout = 1.23456;
  };
  const game = await launch(t, "SL_NOXA", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: oddPayouts });
    },
  });
  await speedTo(game, "Quick");
  await game.play("line win");
  await game.tap("Reel0/Strip/Cell6");
  assert.equal(await game.text("SymbolInfoCard"), "X3   0.309");
  await game.step(1);
  await game.tap("BetPlus");
  assert.equal(await game.text("SymbolInfoCard"), "X3   0.617");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
});

test("details: the reconnection notice opens over the exit question, once, its wheel turning clockwise a turn a second", async (t) => {
  const game = await launch(t, "SL_NOXA", { road: "lobby" });
  await game.back();
  await game.step(0.5);
  const mark = game.sounds.length;
  game.server.fault("game:ping", { silence: true });
  await game.until(() => game.visible("ReconnectPopup/text=2 / 5"), { within: 10, every: 0 });
  assert.equal(await game.visible("QuitPopup"), true);
  const turned = async () => (await game.node("ReconnectPopup/Icon")).rotation;
  const before = await turned();
  await game.step(0.25);
  near(before - (await turned()), 90, 1);
  await game.until(() => game.visible("ReconnectPopup/text=3 / 5"), { within: 3, every: 0 });
  assert.equal(game.sounds.slice(mark).length, 1, "one opening, one sound");
});

describe("details of the window, the popups and the sound", () => {
  test("a square window on a desktop turns the interface and keeps the landscape layout", async (t) => {
    const game = await open(t);
    await game.member("OrientationChange", "DeviceCheck", "desktop");
    await game.resize(1000, 1000);
    await game.step(1);
    assert.equal(
      game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).at(-1).text,
      "[OrientationChange] Dimensions: 1000x1000, Mode: DesktopPortrait, isLandscape: False, isMobile: False",
    );
    assert.equal((((await game.node("OC/Stage")).rotation % 360) + 360) % 360, 270);
    assert.deepEqual([await game.visible("LandscapePanel"), await game.visible("PortraitPanel")], [true, false]);
  });

  test("a device code marks a phone by mb, ip or mobile in any case, unless it says desktop", async (t) => {
    const game = await open(t);
    await game.resize(1080, 1920);
    for (const [code, mobile] of [
      ["MB", true],
      ["iP", true],
      ["Android-Mobile", true],
      ["desktop MB", false],
      ["tablet", false],
      // No code at all leaves it to the platform, which is no phone here.
      ["", false],
    ]) {
      await game.member("OrientationChange", "DeviceCheck", code);
      await game.step(1);
      const mode = mobile ? "MobilePortrait" : "DesktopPortrait";
      assert.equal(
        game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).at(-1).text,
        `[OrientationChange] Dimensions: 1080x1920, Mode: ${mode}, isLandscape: False, isMobile: ${mobile ? "True" : "False"}`,
        code,
      );
    }
  });

  test("a wide window fits the design's width while it is the narrower side, else its height", async (t) => {
    const game = await open(t);
    for (const [width, height, scale] of [
      [1600, 1080, 1600 / 1920],
      [1920, 1200, 1],
      [2400, 1080, 1],
      [2400, 900, 900 / 1080],
    ]) {
      await game.resize(width, height);
      await game.step(1.5);
      near((await game.node("OC")).scale.x, scale, 1e-4);
    }
  });

  test("the back key over the insufficient-balance popup puts the exit question in its place", async (t) => {
    const game = await launch(t, "SL_NOXA", { before: (server) => (server.balance = 0.1) });
    await game.tap("Spin");
    await game.step(0.5);
    assert.ok(await game.visible("ErrorPopup"));
    await game.back();
    await game.step(0.5);
    assert.deepEqual([await game.visible("ErrorPopup"), await game.visible("QuitPopup")], [false, true]);
    assert.equal(game.server.requests.length, 0);
  });

  test("the back key over the exit question answers it no, and the next back key asks again", async (t) => {
    const game = await open(t);
    const up = async () => [await game.visible("QuitPopup"), await game.visible("PopupParent")];
    await game.back();
    await game.step(0.5);
    assert.deepEqual(await up(), [true, true]);
    await game.back();
    await game.step(0.5);
    assert.deepEqual(await up(), [false, false]);
    assert.equal(await game.isInGame(), true);
    await game.back();
    await game.step(0.5);
    assert.deepEqual(await up(), [true, true]);
    assert.equal(game.server.requests.length, 0);
  });

  test("a slider moved while the game is muted out of focus leaves it silent", async (t) => {
    const game = await open(t);
    const heard = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(0.5);
    await game.focus(false);
    await game.step(0.1);
    await game.drag("SoundPanel/Music", { x: 200 });
    await game.frames(2);
    assert.equal(await heard(), false);
    await game.focus(true);
    await game.frames(2);
    assert.equal(await heard(), true);
  });
});

test("under the tease the third reel turns 1.3 times as fast as it did", async (t) => {
  const game = await open(t);
  const strip = async () => (await game.node("Reel2/Strip")).position.y;
  const pace = async () => {
    // A frame's step, the largest of a few, so that the strip's wrap back to its top is passed over.
    const steps = [];
    let last = await strip();
    for (let frame = 0; frame < 4; frame++) {
      await game.frames(1);
      const y = await strip();
      steps.push(last - y);
      last = y;
    }
    return Math.max(...steps);
  };
  game.server.force("tease");
  await game.tap("Spin");
  await game.step(0.5);
  const before = await pace();
  await stopTimes(game, 2);
  await game.untilVisible("Anticipation", { within: 2, every: 0 });
  near((await pace()) / before, 1.3, 0.01);
  await game.rest();
});

describe("the strips' starts and landings, frame by frame", () => {
  test("the reels start 0.08 s apart at full speed, and a landing drops from two symbols above, 50 past its rest in 0.2 s, and settles in 0.3 s", async (t) => {
    const game = await open(t);
    const y = (reel) => game.node(`Reel${reel}/Strip`).then(({ position }) => position.y);
    game.server.force("loss");
    const rest = await Promise.all([0, 1, 2].map(y));
    await game.tap("Spin");
    const started = [];
    const from = game.time;
    for (let frame = 0; frame < 20 && started.length < 3; frame++) {
      const now = await Promise.all([0, 1, 2].map(y));
      for (let reel = started.length; reel < 3 && now[reel] !== rest[reel]; reel++) started.push(game.time - from);
      await game.frames(1);
    }
    assert.equal(started.length, 3);
    near(started[1] - started[0], 0.08, 1 / 60 + 0.005);
    near(started[2] - started[1], 0.08, 1 / 60 + 0.005);

    await stopTimes(game, 1);
    const landing = await y(0);
    await game.step(0.2);
    const past = await y(0);
    await game.step(0.3);
    const settled = await y(0);
    await game.step(0.5);
    assert.equal(await y(0), settled, "the strip rests where it settled");
    near(landing - settled, 200, 12);
    near(settled - past, 50, 3);
    await game.rest();
  });

  test("the autoplay panel rises from -600 in 0.35 s on an out-cubic curve, and sinks back in 0.35 s on an in-cubic one", async (t) => {
    const game = await open(t);
    await game.hold("Spin", 3);
    // Parked below the window's edge, the panel is opened before it shows; it is seen a frame into its rise.
    await game.until(async () => (await game.node("AutoPlayPanel")).active, { every: 0 });
    const y = async () => (await game.node("AutoPlayPanel")).position.y;
    const frame = 1 / 60;
    const from = (await y()) / (1 - frame / 0.35) ** 3;
    near(from, -600, 3);
    // Halfway, an eighth of the way is left (a frame's step is worth about 20).
    await game.step(0.175 - frame);
    near(await y(), from * 0.125, 25);
    await game.step(0.175);
    near(await y(), 0, 0.5);
    // The tap itself takes a frame or two: an eased sink is still far from the -300 of an even one.
    await game.tap("AutoPlayPanel/Close");
    await game.step(0.175);
    near(await y(), from * 0.125, 45);
    near(await game.timeUntil(async () => !(await game.node("AutoPlayPanel")).active, { every: 0 }), 0.175, 0.04);
  });

  test("upright, a loss reads WIN 0 in the good-luck frame", async (t) => {
    const game = await open(t);
    await game.resize(...PORTRAIT);
    await game.step(0.5);
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest();
    assert.equal(await game.node("PortraitPanel/Win").then(({ text }) => text), "WIN 0");
    assert.ok(await game.visible("PortraitPanel/GoodLuck"));
    assert.equal((await game.node("PortraitPanel/Won")).active, false);
  });
});

describe("a lost link over the exit question and in autoplay, and two sizes in a row", () => {
  test("a lost link takes the exit question's place", async (t) => {
    const game = await open(t);
    await game.back();
    await game.step(0.5);
    assert.equal(await game.visible("QuitPopup"), true);
    game.server.drop();
    await game.step(0.5);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("DisconnectPopup")], [false, true]);
  });

  test("a link lost in an autoplay spin ends the autoplay: its stop stands unusable, and no round follows", async (t) => {
    const game = await open(t);
    for (let round = 0; round < 5; round++) game.server.force("loss");
    await game.hold("Spin", 3.05);
    await game.step(0.5);
    await game.tap("AutoPlayPanel/Choices/Auto10");
    await game.step(1);
    game.server.drop();
    await game.step(1);
    assert.deepEqual(
      [await game.visible("AutoStop"), await game.tappable("AutoStop"), await game.visible("Spin")],
      [true, false, false],
    );
    const asked = game.server.requests.length;
    await game.step(8);
    assert.equal(game.server.requests.length, asked);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });

  test("of two sizes from the host within 0.2 s only the second is applied", async (t) => {
    const game = await open(t);
    const applied = () =>
      game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).map(({ text }) => text);
    const before = applied().length;
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
    await game.step(0.5);
    assert.ok(
      applied()
        .slice(before)
        .some((text) => text.includes("1920x1080")),
      applied().join("\n"),
    );
    assert.ok(
      !applied()
        .slice(before)
        .some((text) => text.includes("1080x1920")),
      applied().join("\n"),
    );
  });
});

describe("reels from the payload, a stop at once, the page's own pays, a result without its id, and the bet under autoplay", () => {
  test("an answer whose reels come only in its payload lands on them", async (t) => {
    const game = await open(t);
    let rows;
    game.server.fault("SPIN", {
      edit: (answer) => {
        rows = answer.matrix;
        answer.payload.reels = answer.matrix;
        delete answer.matrix;
      },
      times: 1,
    });
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest();
    const shown = await Promise.all([0, 1, 2].map(async (reel) => (await game.node(`Reel${reel}/Strip/Cell6`)).sprite));
    assert.deepEqual(
      shown,
      rows[0].map((id) => `symbol/${id}`),
    );
  });

  test("a stop pressed as the spin starts lands quickly 0.5 s on, or as soon as a later answer comes", async (t) => {
    const game = await open(t);
    for (const [delay, first] of [
      [0, 0.55],
      [2000, 2.02],
    ]) {
      game.server.force("loss");
      if (delay) game.server.fault("SPIN", { delay, times: 1 });
      const mark = game.sounds.length;
      await game.tap("Spin");
      const start = game.time;
      await game.frames(1);
      await game.tap("Stop");
      await game.rest();
      const stops = game.sounds.slice(mark).filter(({ clip }) => clip === "stop");
      stops.forEach(({ time }, reel) => near(time - start, first + reel * 0.066, 0.03));
      // Past the second in which a further stop press is not taken.
      await game.step(1);
    }
  });

  test("a symbol that the init leaves out and a combination turned off keep the page's own text", async (t) => {
    const game = await launch(t, "SL_NOXA", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", {
          edit: (init) => {
            init.uiData.paylines.symbols = init.uiData.paylines.symbols.filter(({ id }) => id !== 1);
            init.features.anyBars.enabled = false;
          },
        });
      },
    });
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    const pays = async (row) => (await game.node(`${row}/Pays`)).text;
    assert.deepEqual(
      [await pays("Symbol1"), await pays("Symbol2"), await pays("AnyBars"), await pays("BarWhite7")],
      ["BET x -", "BET x 40", "BET x -", "BET x 8"],
    );
  });

  test("an answer without an id is passed over unlogged, and the bet stands through autoplay", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    game.server.fault("SPIN", { edit: (answer) => delete answer.id, times: 1 });
    await game.tap("Spin");
    await game.step(8);
    assert.ok(await game.visible("Stop"));
    assert.equal(
      game.log.some(({ text }) => text.startsWith("[SocketIO] Result")),
      false,
    );
    await game.leave();

    await game.enter();
    for (let round = 0; round < 4; round++) game.server.force("loss");
    const bet = await game.text("Bet/Value");
    await startAutoPlay(game, 10);
    for (let press = 0; press < 30; press++) {
      await game.tap("BetPlus");
      await game.step(0.1);
    }
    assert.equal(await game.text("Bet/Value"), bet);
    assert.ok(game.server.requests.slice(1).every(({ payload }) => payload.betIndex === 0));
    await game.tap("AutoStop");
    await game.rest();
  });
});

describe("the kept sound switches and the first levels", () => {
  test("music kept off still plays, at nothing; effects kept off start no sound at all; unkept, the levels are 0.5 and 1", async (t) => {
    const dataDir = t.temporaryFolder();
    writeFileSync(
      path.join(dataDir, "preferences.json"),
      JSON.stringify({ audio_music_enabled: 0, audio_sfx_enabled: 0 }),
    );
    const silent = await launch(t, "SL_NOXA", { dataDir, before: (server) => (server.balance = 100) });
    await silent.step(1);
    assert.deepEqual(
      (await silent.playing()).map(({ clip, volume, loop }) => ({ clip, volume, loop })),
      [{ clip: "music", volume: 0, loop: true }],
    );
    const mark = silent.sounds.length;
    silent.server.force("loss");
    await silent.tap("Spin");
    await silent.rest();
    assert.deepEqual(silent.sounds.slice(mark), []);
    await silent.leave();

    const game = await open(t);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(0.5);
    assert.deepEqual(
      [(await game.node("SoundPanel/Music")).value, (await game.node("SoundPanel/Effects")).value],
      [0.5, 1],
    );
    assert.equal((await game.playing()).find(({ clip }) => clip === "music")?.volume, 0.5);
  });
});

test("the music level set here is the one that the other classic slots play at", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: 400 });
  await game.leave();
  for (const code of ["SL_DUKI", "SL_WUXA", "SL_YEBU"]) {
    await chooseGame(game, code);
    await game.enter();
    await game.step(1);
    assert.deepEqual(
      (await game.playing()).map(({ clip, volume }) => [clip, volume]),
      [["music", 1]],
      code,
    );
    await game.leave();
  }
});

test("details: a symbol's card opens to the right of the first two reels and to the left of the third, as far off on either side", async (t) => {
  const game = await open(t);
  const centre = async (selector) => {
    const { x, width } = (await game.node(selector)).box;
    return x + width / 2;
  };
  const offsets = [];
  for (const reel of [0, 1, 2]) {
    await game.tap(`Reel${reel}/Strip/Cell6`);
    await game.frames(2);
    offsets.push((await centre("SymbolInfoCard")) - (await centre(`Reel${reel}/Strip/Cell6`)));
    await game.untilHidden("SymbolInfoCard", { within: 3 });
  }
  assert.ok(offsets[0] > 0 && offsets[1] > 0 && offsets[2] < 0, JSON.stringify(offsets));
  near(offsets[1], offsets[0], 0.5);
  near(-offsets[2], offsets[0], 0.5);
});

test("each press of the spin button times its hold afresh, and a press that leaves the button raises nothing", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.hold("Spin", 2.9);
  await game.rest();
  // Half a second more on top of the 2.9 s before would be a hold.
  await game.hold("Spin", 0.5);
  await game.step(0.4);
  assert.deepEqual([game.server.requests.length, await game.visible("AutoPlayPanel")], [2, false]);
  await game.rest();
  const point = await game.aim("Spin");
  const away = { x: point.x, y: point.y - 300 };
  await game.pointer("move", point);
  await game.pointer("down", point);
  await game.step(1);
  await game.pointer("move", away);
  await game.step(2.5);
  await game.pointer("up", away);
  await game.step(0.5);
  assert.deepEqual([game.server.requests.length, await game.visible("AutoPlayPanel")], [2, false]);
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_NOXA");
  await checkPagesOfDesignHeight(game);
});

test("a window taller than wide on a mobile device takes the portrait layout unturned", async (t) => {
  const game = await open(t);
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.resize(720, 1560);
  await game.step(1.5);
  assert.equal(
    game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).at(-1).text,
    "[OrientationChange] Dimensions: 720x1560, Mode: MobilePortrait, isLandscape: False, isMobile: True",
  );
  assert.equal((((await game.node("OC/Stage")).rotation % 360) + 360) % 360, 0);
  assert.deepEqual([await game.visible("LandscapePanel"), await game.visible("PortraitPanel")], [false, true]);
});

test("details: unanswered pings go 2 s apart, and the fifth missed pong gives the link up 2 s after the fifth ping", async (t) => {
  const game = await open(t);
  await game.step(0.5);
  const before = game.server.received("ping").length;
  game.server.fault("game:ping", { silence: true });
  const unanswered = () => game.server.received("ping").slice(before);
  await game.until(() => unanswered().length === 5, { within: 12, every: 0 });
  assert.equal(await game.visible("DisconnectPopup"), false);
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 3, every: 0 }), 2, 0.05);
  const times = unanswered().map(({ at }) => at);
  assert.deepEqual(
    times.slice(1).map((at, index) => at - times[index]),
    [2000, 2000, 2000, 2000],
  );
  assert.ok(
    game.log.some(({ level, text }) => level === "warning" && text === "[SocketIO] Max pongs missed - disconnecting"),
  );
  await game.step(3);
  assert.equal(unanswered().length, 5, "no ping after the link is given up");
});

test("details: the reels open on symbols 1 to 11 in every shown cell, never the blank", async (t) => {
  const game = await open(t);
  const drawn = [];
  for (let reel = 0; reel < 3; reel++)
    for (const cell of [5, 6, 7]) drawn.push((await game.node(`Reel${reel}/Strip/Cell${cell}`)).sprite);
  assert.ok(
    drawn.every((sprite) => /^symbol\/([1-9]|1[01])$/.test(sprite)),
    `${drawn}`,
  );
});

test("details: a manual stop leaves the stop button shown and dead, with spin and the auto-stop hidden", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.1);
  await game.tap("Stop");
  const stop = await game.node("Stop");
  assert.deepEqual(
    [stop.visible, stop.interactable, await game.visible("Spin"), await game.visible("AutoStop")],
    [true, false, false, false],
  );
  await game.rest();
});
