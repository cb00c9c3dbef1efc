import { debitAfterLaterInit } from "../../../kit/line_slot/scenarios.mjs";
import { checkLauncherTurnsBothWays } from "../../../kit/orientation/scenarios.mjs";
import { stateToldWhenTrue } from "../../../kit/session/scenarios.mjs";
import { describe } from "node:test";
import {
  checkExitLog,
  checkOpeningLog,
  checkWinOverPaytable,
  checkWinSwell,
  clipsOf,
  heardNow,
  near,
  nearEdges,
  pushInitAgain,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
  checkSpinLoopEnd,
} from "../../../kit/line_slot/player.mjs";
import {
  assert,
  EDGE_WINDOWS,
  farBalances,
  launch,
  ODD_WINDOWS,
  PORTRAIT,
  test,
} from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";

const start = (t, { balance = 1000, before } = {}) =>
  launch(t, "SL_PINWE", {
    before: async (server) => {
      server.balance = balance;
      await before?.(server);
    },
  });
const cell = (row, reel) => `Window/Reel${reel}/Cell${row}/Highlight`;
const ALL = [0, 1, 2].flatMap((row) => [0, 1, 2, 3, 4].map((reel) => [row, reel]));
const lit = async (game) => {
  const shown = [];
  for (const [row, reel] of ALL) if (await game.visible(cell(row, reel))) shown.push(`${row},${reel}`);
  return shown;
};
/** The cells lit just after the next win has been shown, while a cycle of several lines would light them all. */
const litAfterWin = async (game) => {
  await game.until(async () => !["0.000", "0.00"].includes(await game.text("Win/Value")), { within: 20 });
  await game.step(0.3);
  return lit(game);
};
const cellsOf = (answer) => answer.payload.lineWins.flatMap(({ positions }) => positions.map(([r, c]) => `${r},${c}`));
const lastAnswer = (game, id) =>
  JSON.parse(game.log.findLast(({ text }) => text.includes(`"id":"${id}"`)).text.match(/\{.*\}/s)[0]);
const item = (index) => `LeverBonus/Ring/Item${index}/Selector`;
const litItem = async (game) => {
  for (let index = 0; index < 12; index++) if (await game.visible(item(index))) return index;
  return -1;
};

test("the opening window lights every cell, and a spin clears it and sends the bet index", async (t) => {
  const game = await start(t);
  assert.equal((await lit(game)).length, 15);
  assert.equal(await game.text("Balance/Value"), "1000.00");
  assert.equal(await game.text("TotalBet/Value"), "1.5");
  assert.equal(await game.text("Jackpot/Value"), "2500");
  assert.equal(await game.visible("LineBet"), false);
  await spin(game, "loss");
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.deepEqual(await lit(game), []);
  await game.rest();
  assert.equal(sentTexts(game).at(-1), '{"type":"SPIN","payload":{"betIndex":0,"Event":"","lastWinning":0,"index":0}}');
  assert.equal(await game.text("Balance/Value"), "998.500");
  assert.equal(await game.text("Jackpot/Value"), "2500.03");
  await game.checkBalance();
});

test("without turbo the reels begin to stop 1 s after the result, 0.2 s apart; with turbo 0.6 s, a frame apart", async (t) => {
  const game = await start(t);
  const isTurning = async (reel = 0) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
  for (const [turbo, wait, apart] of [
    [false, 1.0, 0.2],
    [true, 0.6, 1 / 60],
  ]) {
    if (turbo) await game.tap("Turbo");
    const asked = game.server.requests.length;
    await spin(game, "loss");
    await game.until(() => game.server.requests.length > asked);
    await game.step(0.1);
    near(await game.timeUntil(async () => !(await isTurning())), wait - 0.1, 0.1);
    near(await game.timeUntil(async () => !(await isTurning(4))), 4 * apart, 0.05);
    await game.rest();
  }
});

test("each reel lands with one swing past its place, a fifth of its fall, and settles within 0.5 s", async (t) => {
  const game = await start(t);
  // From 1.2 cells of 206 with an elastic of period 0.5 the swing reaches 50 below its place and comes back 9 above
  // it; the usual period of 0.3 would reach 92 below and come back 33 above.
  const y = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y;
  await spin(game, "loss");
  await game.until(async () => (await y(0)) < 247.3, { every: 1 / 60 });
  const path = [];
  for (let frame = 0; frame < 36; frame++, await game.step(1 / 60)) path.push(await y(0));
  near(Math.min(...path), -50, 2);
  const after = path.slice(path.indexOf(Math.min(...path)));
  near(Math.max(...after), 9, 2);
  assert.equal(path.at(-1), 0);
  await game.rest();
  assert.equal(await y(4), 0);
});

test("a free spin holds its reels as a spin of the player's does: they begin to stop 1 s after its result", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  const asked = game.server.requests.length;
  await game.until(() => game.server.requests.length > asked, { within: 10 });
  await game.step(0.1);
  near(await game.timeUntil(async () => (await game.node("Window/Reel0")).position.y <= 500), 0.9, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("one winning line stays lit until the next spin; several take turns five times, then all goes dark", async (t) => {
  const game = await start(t);
  await game.play("one line");
  const one = cellsOf(lastAnswer(game, "ResultData"));
  assert.deepEqual((await lit(game)).sort(), [...new Set(one)].sort());
  await game.step(12);
  assert.deepEqual((await lit(game)).sort(), [...new Set(one)].sort());

  await game.play("several lines");
  const answer = lastAnswer(game, "ResultData");
  const lines = answer.payload.lineWins.length;
  assert.ok(lines > 2);
  const all = [...new Set(cellsOf(answer))].sort();
  assert.deepEqual((await lit(game)).sort(), all);
  // All of them for 1.5 s and dark for 0.3 s, then the first line alone.
  await game.until(async () => (await lit(game)).length === 0, { within: 2 });
  await game.step(0.35);
  const first = [...new Set(answer.payload.lineWins[0].positions.map(([r, c]) => `${r},${c}`))].sort();
  assert.deepEqual((await lit(game)).sort(), first);
  const cycle = 1.8 * (lines + 1);
  await game.step(cycle * 5 - 2.3 + 0.3);
  assert.deepEqual(await lit(game), []);
});

test("a won round's win swells to 1.2 in 1 s, and the next spin sets it back", async (t) => {
  await checkWinSwell(await start(t), 1.2);
});

test("in auto spin a win of several lines lights nothing, and a jackpot with line wins lights all 15", async (t) => {
  const game = await start(t);
  game.server.force("several lines");
  game.server.force("jackpot hit");
  game.server.force("loss");
  await game.hold("Spin", 1.6);
  await game.until(() => game.server.requests.length >= 1);
  assert.deepEqual(await litAfterWin(game), []);
  const sounds = await clipsOf(game, () => game.until(async () => (await lit(game)).length === 15, { within: 10 }));
  assert.ok(sounds.includes("big-win"), sounds.join());
  const { state } = lastAnswer(game, "ResultData").payload;
  assert.equal(state.jackpotHit, true);
  assert.equal(await game.text("Jackpot/Value"), String(state.jackpotTotal));
  await game.untilTappable("AutoSpinStop", { within: 10 });
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("a win under 5 total bets gets the caption for 3 s, 5 opens the big win, 15 the mega win", async (t) => {
  const game = await start(t);
  const cases = [
    [4.99, "NormalWin", "win"],
    [5, "big", "coins"],
    [10, "great", "coins"],
    [15, "mega", "big-win"],
  ];
  for (const [times, shown, clip] of cases) {
    const sounds = await clipsOf(game, async () => {
      await spin(game, "line win", { total: times * 1.5 });
      await game.untilVisible(shown === "NormalWin" ? shown : "WinPopup", { within: 6 });
    });
    assert.ok(sounds.includes(clip), `${times}: ${sounds.join()}`);
    if (shown === "NormalWin") {
      assert.equal(await game.text("NormalWin/Amount"), (times * 1.5).toFixed(2));
      // The round does not wait for the caption.
      await game.untilTappable("Spin", { within: 1 });
      // Its burst plays its 16 frames once and holds the last.
      await game.step(1.2);
      assert.equal((await game.node("NormalWin/Burst")).frame, 15);
      near(await timeToHide(game, "NormalWin"), 1.8, 0.2);
    } else {
      // The tier's banner plays its motion of 16 frames once and holds its last pose.
      const banner = () => game.node("WinPopup/Tier");
      assert.equal((await banner()).sprite, `tier/${shown}`);
      assert.ok((await banner()).frame < 3, `${times}: ${(await banner()).frame}`);
      await game.step(1.1);
      assert.equal((await banner()).frame, 15);
      await game.step(0.5);
      assert.equal((await banner()).frame, 15);
      assert.equal(await game.text("WinPopup/Amount"), (times * 1.5).toFixed(2));
      near(await timeToHide(game, "WinPopup"), 1.4, 0.2);
    }
    await game.rest();
  }
});

test("the lever: three pulls, each a spin, the light landing where the server says", async (t) => {
  const game = await start(t);
  const sounds = await clipsOf(game, async () => {
    await spin(game, "lever hits");
    await game.untilVisible("BonusPopup", { within: 8 });
  });
  assert.ok(sounds.includes("bonus"), sounds.join());
  near(await timeToHide(game, "BonusPopup"), 5, 0.15);
  assert.equal(await game.visible("LeverBonus"), true);
  assert.equal(await game.text("LeverBonus/Pulls/Value"), "3");
  assert.equal(await game.text("LeverBonus/Total/Value"), "0.00");
  assert.equal(await litItem(game), -1);
  // Prizes for the line bet of 0.05, in the order of their items.
  assert.equal(await game.text("Ring/Prizes/Prize0/Amount"), "0.50");
  assert.equal(await game.text("Ring/Prizes/Prize5/Amount"), "5.00");
  assert.equal(await game.tappable("Spin"), false);

  // The ring is [0, 3, 1, 4, 2, 5, 0, 4, 1, 5, 2, 3]: the hits 5, 0 and 3 stand at 5, 6 and 11.
  const landings = [
    [5, 1.2 + 4 * 0.5],
    [6, 1.2],
    [11, 1.2 + 4 * 0.5],
  ];
  for (const [pull, [index, seconds]] of landings.entries()) {
    const before = sentTexts(game).length;
    await game.tap("LeverBonus/Lever");
    assert.equal(sentTexts(game).length, before + 1);
    assert.equal(
      sentTexts(game).at(-1),
      '{"type":"SPIN","payload":{"betIndex":0,"Event":"","lastWinning":0,"index":0}}',
    );
    assert.equal(await game.text("LeverBonus/Pulls/Value"), String(2 - pull));
    assert.equal(await game.tappable("LeverBonus/Lever"), false);
    assert.equal(await game.visible("LeverBonus/Hint"), false);
    await game.step(0.3);
    const running = await litItem(game);
    await game.step(0.1);
    assert.notEqual(await litItem(game), running);
    const from = game.time - 0.4;
    const answer = () => lastAnswer(game, "bonusResult").payload;
    // The texts change as the light lands.
    const landing = await clipsOf(game, () =>
      game.until(async () => (await game.text("LeverBonus/Total/Value")) === answer().totalBonusWin, { within: 8 }),
    );
    assert.equal(landing.includes("fanfare"), pull === 2, landing.join());
    assert.equal(await litItem(game), index);
    near(game.time - from, seconds, 0.12);
    await game.step(0.6);
    assert.equal(await litItem(game), index);
    assert.equal(await game.text("LeverBonus/Total/Value"), answer().totalBonusWin);
    assert.equal(await game.text("LeverBonus/Pulls/Value"), String(answer().state.bonusSpinsLeft));
    assert.equal(await game.tappable("LeverBonus/Lever"), pull < 2);
    assert.equal(await game.visible("LeverBonus/Hint"), pull < 2);
  }
  assert.equal(await game.tappable("LeverBonus/Lever"), false);
  // Each pull's answer came on the bonus event, which logs it behind its own words.
  const logged = game.log.filter(({ text }) => text.startsWith("Bonus Result: ") && text.includes('"bonusResult"'));
  assert.equal(logged.length, 3);
  assert.equal(await game.visible("FeatureEndPopup"), true);
  assert.equal(
    await game.text("FeatureEndPopup/FeatureEndText"),
    lastAnswer(game, "bonusResult").payload.totalBonusWin,
  );
  near(await timeToHide(game, "FeatureEndPopup"), 6 - 0.6, 0.15);
  await game.untilHidden("LeverBonus", { within: 0.2 });
  assert.match(await game.text("Balance/Value"), /^\d+\.\d{3}$/);
  await game.checkBalance();
  await game.rest();
  await game.play("loss");
  await game.checkBalance();
});

test("the lever's big top and ticket stand beside the ring only in windows of two to one or wider", async (t) => {
  const game = await start(t);
  await spin(game, "lever bonus");
  await game.untilTappable("LeverBonus/Lever", { within: 15 });
  // A window of 16:9 brings the big top behind the ring, and one of 4:3 cuts both at its edges.
  for (const [width, height] of [[1920, 1080], ...Object.values(ODD_WINDOWS), PORTRAIT, [1560, 720]]) {
    await game.resize(width, height);
    await game.step(1);
    const wide = Math.max(width, height) / Math.min(width, height) >= 2 - 0.01;
    const { sprite } = await game.node("LeverBonus/Backdrop");
    assert.equal(sprite, wide ? "bonus-backdrop" : "bare-bonus-backdrop", `${width}x${height}`);
  }
});

test("a lever answer on the usual event lands the same, and its button ends the bonus at once", async (t) => {
  const game = await start(t);
  await spin(game, "lever bonus on result");
  await game.untilVisible("LeverBonus", { within: 12 });
  for (let pull = 0; pull < 3; pull++) {
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    await game.tap("LeverBonus/Lever");
  }
  await game.untilVisible("FeatureEndPopup", { within: 15 });
  await game.step(2);
  await game.tap("FeatureEndBtn");
  assert.equal(await game.visible("FeatureEndPopup"), false);
  assert.equal(await game.visible("LeverBonus"), false);
  await game.rest();
  await game.checkBalance();
});

test("a lever answer for a prize that no item carries stops the light after one turn and goes on", async (t) => {
  const game = await start(t);
  await spin(game, "lever hit nowhere");
  await game.untilTappable("LeverBonus/Lever", { within: 15 });
  await game.tap("LeverBonus/Lever");
  // Two fast turns, then one turn of landing steps.
  await game.step(1.2 + 11 * 0.5 + 0.3);
  const stopped = await litItem(game);
  assert.equal(await game.text("LeverBonus/Pulls/Value"), "2");
  assert.equal(await game.text("LeverBonus/Total/Value"), "0.00");
  assert.equal(await game.tappable("LeverBonus/Lever"), true);
  await game.step(2);
  assert.equal(await litItem(game), stopped);
  await game.rest();
  await game.checkBalance();
});

test("a pull whose answer cannot be used closes the bonus on the last balance that the server gave", async (t) => {
  const game = await start(t);
  // Its answers come on "result", where faults reach them.
  await spin(game, "lever bonus on result");
  await game.untilTappable("LeverBonus/Lever", { within: 15 });
  const shown = await game.text("Balance/Value");
  game.server.fault("SPIN", { malformed: true, times: 1 });
  await game.tap("LeverBonus/Lever");
  await game.untilHidden("LeverBonus", { within: 3 });
  assert.equal(await game.visible("FeatureEndPopup"), false);
  await game.rest();
  assert.equal(await game.text("Balance/Value"), shown);
  game.takeFaults();
});

test("a pull that is never answered keeps the light running, and the player can leave", async (t) => {
  const game = await start(t);
  await spin(game, "lever bonus");
  await game.untilTappable("LeverBonus/Lever", { within: 15 });
  game.server.fault("SPIN", { silence: true });
  await game.tap("LeverBonus/Lever");
  await game.step(5);
  const at = await litItem(game);
  await game.step(0.1);
  assert.notEqual(await litItem(game), at);
  await game.tap("GameExitBonus_Button");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

test("free spins start when the server holds more than the interface counts, and hide the bet", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  // The first free spin wins on several lines, which light nothing in free spins; the others win nothing more.
  game.server.force("several lines");
  for (let spin = 1; spin < 10; spin++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinPopup", { within: 8 });
  assert.equal(await game.text("FreeSpinPopup/Count"), "10 FREE SPINS");
  near(await timeToHide(game, "FreeSpinPopup"), 6, 0.15);
  assert.equal(await game.visible("FreeSpinBoard"), true);
  for (const hidden of ["MaxBet", "PaytableEntry_Button", "TotalBet"]) assert.equal(await game.visible(hidden), false);
  assert.deepEqual(await litAfterWin(game), []);
  await game.until(async () => (await game.text("FreeSpinBoard/Value")) === "8", { within: 20 });
  assert.equal(await game.tappable("Spin"), false);
  await game.untilHidden("FreeSpinBoard", { within: 200 });
  for (const shown of ["MaxBet", "PaytableEntry_Button", "TotalBet"]) assert.equal(await game.visible(shown), true);
  await game.rest();
  // Only the ten free spins were played after the paid one.
  assert.equal(game.server.requests.length, 11);
  await game.checkBalance();
});

test("behind the award of free spins the buttons stand on, under its cover, until its run takes them", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinPopup", { within: 8 });
  const asked = game.server.requests.length;
  await game.step(1);
  for (const control of ["Spin", "BetPlus", "BetMinus"])
    assert.equal((await game.node(control)).interactable, true, control);
  assert.equal(await game.tappable("Spin"), false, "under the award's cover");
  await game.untilHidden("FreeSpinPopup", { within: 6 });
  await game.step(0.1);
  assert.equal((await game.node("Spin")).interactable, false, "the run's");
  await game.until(() => game.server.requests.length > asked, { within: 10 });
  assert.equal(game.server.requests.length - asked, 1, "its first spin alone");
});

test("the free-spin board stands clear of the window's side in every shape of window", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  assert.deepEqual(await nearEdges(game, "FreeSpinBoard", [[1920, 1080], ...EDGE_WINDOWS], { settle: 1 }), []);
  await game.rest({ within: 200 });
  await game.checkBalance();
});

test("free spins won again during a run start it again on the server's count", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  for (let spin = 1; spin < 3; spin++) game.server.force("loss");
  // The third free spin wins ten more: the server then holds 17, more than the 7 that the run still counts.
  game.server.force("free spins");
  for (let spin = 1; spin < 17; spin++) game.server.force("loss");
  await game.tap("Spin");
  // Each award as it shows, and the board's counts: a spin that leaves the server's count where the run has it
  // awards nothing.
  const announced = [];
  const counted = [];
  await game.until(
    async () => {
      if (await game.visible("FreeSpinPopup")) {
        const award = await game.text("FreeSpinPopup/Count");
        if (announced.at(-1) !== award) announced.push(award);
      }
      if (await game.visible("FreeSpinBoard")) {
        const left = await game.text("FreeSpinBoard/Value");
        if (counted.at(-1) !== left) counted.push(left);
      }
      return game.server.requests.length === 21 && !(await game.visible("FreeSpinBoard"));
    },
    { within: 300 },
  );
  assert.deepEqual(announced, ["10 FREE SPINS", "17 FREE SPINS"]);
  // The board shows the spin under way: it counts a spin off once the spin and its pause are over.
  assert.deepEqual(counted.slice(0, 4), ["10", "9", "8", "17"]);
  assert.equal(counted.at(-1), "1");
  await game.rest();
  assert.equal(game.server.requests.length, 21);
  await game.checkBalance();
});

test("free spins won in auto spin bring auto spin back; after the player stopped it, they do not", async (t) => {
  const game = await start(t);
  const runFreeSpins = async () => {
    await game.untilVisible("FreeSpinBoard", { within: 20 });
    await game.untilHidden("FreeSpinBoard", { within: 200 });
  };
  game.server.force("free spins");
  await game.hold("Spin", 1.6);
  await runFreeSpins();
  const after = game.server.requests.length;
  await game.until(() => game.server.requests.length > after, { within: 5 });
  await game.untilTappable("AutoSpinStop", { within: 10 });
  await game.tap("AutoSpinStop");
  await game.rest();

  await spin(game, "free spins");
  await runFreeSpins();
  await game.rest();
  const rested = game.server.requests.length;
  await game.step(3);
  assert.equal(game.server.requests.length, rested);
  await game.checkBalance();
});

test("a win popup that the player hid leaves the lever bonus that the next spin opens alone", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 8 });
  await game.tap("WinHideBtn");
  await game.untilTappable("Spin", { within: 5 });
  await spin(game, "lever bonus");
  await game.untilVisible("BonusPopup", { within: 5 });
  await game.step(3);
  assert.equal(await game.visible("BonusPopup"), true);
  assert.equal(await game.tappable("Spin"), false);
  await game.untilVisible("LeverBonus", { within: 5 });
  assert.equal(await game.tappable("Spin"), false);
  await game.rest();
  await game.checkBalance();
});

test("bets: a bet the balance cannot cover says so at once; max bet changes only the total's text", async (t) => {
  const game = await start(t, { balance: 2 });
  await game.tap("BetPlus");
  assert.equal(await game.visible("LowBalancePopup"), true);
  await game.tap("LowBalancePopup/Ok");
  await game.tap("BetMinus");
  await game.server.syncBalance(1000);
  await game.step(0.2);
  assert.equal(await game.text("Balance/Value"), "1000.00");
  const shown = async () => {
    await game.tapThrough("PaytableEntry_Button", "Paytable_Button");
    const pays = await game.text("Pays0/Text");
    await game.tap("PaytablePopup/Close");
    return [await game.text("TotalBet/Value"), pays, (await game.node("Ring/Prizes/Prize0/Amount")).text];
  };
  const first = ["1.5", "5x - 2\n4x - 0.6\n3x - 0.25", "0.50"];
  assert.deepEqual(await shown(), first);
  // The pays and the lever's prizes keep the first bet's amounts, and so does the check of a pushed balance: 10 covers
  // the first bet's 1, not the highest bet's 20.
  await game.tap("MaxBet");
  assert.deepEqual(await shown(), ["30", ...first.slice(1)]);
  await game.server.syncBalance(10);
  await game.step(0.2);
  assert.equal(await game.visible("LowBalancePopup"), false);
  // The spin's own check takes the highest bet.
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  await game.server.syncBalance(1000);
  await game.step(0.2);
  await game.play("loss");
  assert.ok(sentTexts(game).at(-1).includes('"betIndex":4'));
  assert.equal(await game.text("Balance/Value"), "970.000");
  assert.deepEqual(await shown(), ["30", ...first.slice(1)]);
  // Once the spin has played at the highest bet, a pushed balance is checked against it.
  await game.server.syncBalance(10);
  await game.step(0.2);
  assert.equal(await game.visible("LowBalancePopup"), true);
  await game.tap("LowBalancePopup/Ok");
  await game.server.syncBalance(970);
  await game.step(0.2);
  // The next bet button brings them to its bet.
  await game.tap("BetMinus");
  assert.deepEqual(await shown(), ["15", "5x - 20\n4x - 6\n3x - 2.5", "5.00"]);
});

test("a lever bonus left part-way and opened again prices its prizes at the bar's bet, as every bonus does", async (t) => {
  const game = await start(t);
  await game.tap("MaxBet");
  await spin(game, "lever hits");
  await game.untilTappable("LeverBonus/Lever", { within: 15 });
  await game.tap("LeverBonus/Lever");
  await game.untilTappable("LeverBonus/Lever", { within: 10 });
  await game.leave();
  await game.enter();
  // Back on the first bet, the answer to its spin opens the bonus won at the highest.
  assert.equal(await game.text("TotalBet/Value"), "1.5");
  assert.equal((await game.node("Ring/Prizes/Prize0/Amount")).text, "0.50");
  await spin(game, "loss");
  await game.untilTappable("LeverBonus/Lever", { within: 15 });
  assert.equal(await game.text("Ring/Prizes/Prize0/Amount"), "0.50");
  assert.equal(await game.text("Ring/Prizes/Prize5/Amount"), "5.00");
  while (game.server.session.saved.bonus) {
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    await game.tap("LeverBonus/Lever");
    await game.until(async () => (await game.tappable("LeverBonus/Lever")) || !game.server.session.saved.bonus, {
      within: 15,
    });
  }
  await game.untilTappable("FeatureEndBtn", { within: 15 });
  await game.tap("FeatureEndBtn");
  await game.untilHidden("LeverBonus", { within: 1 });
  await game.step(0.1);
  assert.equal((await game.node("Ring/Prizes/Prize0/Amount")).text, "0.50");
  await game.rest();
  await game.checkBalance();
});

test("a second init refreshes the pays alone; the jackpot waits for a spin and the lever's prizes for a bet change", async (t) => {
  const game = await start(t);
  await pushInitAgain(game, (init) => {
    init.uiData.paylines.symbols[0].multiplier = [90, 30, 9];
    init.features.jackpot.amount = 1234;
    for (const prize of init.features.bonus.paytable) prize.multiplier *= 2;
  });
  assert.equal(await game.text("Jackpot/Value"), "2500");
  assert.equal((await game.node("Ring/Prizes/Prize0/Amount")).text, "0.50");
  assert.equal(await game.text("TotalBet/Value"), "1.5");
  await game.tapThrough("PaytableEntry_Button", "Paytable_Button");
  assert.equal(await game.text("Pays0/Text"), "5x - 4.5\n4x - 1.5\n3x - 0.45");
  await game.tap("PaytablePopup/Close");
  await game.tapThrough("BetPlus", "BetMinus");
  assert.equal((await game.node("Ring/Prizes/Prize0/Amount")).text, "1.00");
  assert.equal(await game.text("Jackpot/Value"), "2500");
  // A bet that the init now stakes otherwise is set again: the bar tells what the next spin would stake, the lever
  // what it would pay.
  await pushInitAgain(game, (init) => (init.gameData.bets = [0.1, 0.2, 0.5, 1, 2]));
  assert.equal(await game.text("TotalBet/Value"), "3");
  assert.equal((await game.node("Ring/Prizes/Prize0/Amount")).text, "1.00");
});

test("each popup opens and closes with a click, and every close takes the backdrop, also from the paytable under it", async (t) => {
  const game = await start(t);
  const shown = async () =>
    Promise.all(["PaytablePopup", "QuitPopup", "Popups/Backdrop"].map((name) => game.visible(name)));
  assert.deepEqual(await clipsOf(game, () => game.tap("PaytableEntry_Button"), { frames: 2 }), ["click"]);
  assert.deepEqual(await clipsOf(game, () => game.back(), { frames: 2 }), ["click"]);
  assert.deepEqual(await shown(), [true, true, true]);
  assert.deepEqual(await clipsOf(game, () => game.tap("QuitPopup/No"), { frames: 2 }), ["click"]);
  assert.deepEqual(await shown(), [true, false, false]);
  assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Close"), { frames: 2 }), ["click"]);
  assert.deepEqual(await shown(), [false, false, false]);
});

test("a balance pushed below the total bet opens the low-balance popup at once, asking nothing", async (t) => {
  const game = await start(t);
  const sent = sentTexts(game).length;
  await game.server.syncBalance(1.4);
  await game.step(0.2);
  assert.equal(await game.text("Balance/Value"), "1.40");
  assert.equal(await game.visible("LowBalancePopup"), true);
  await game.tap("LowBalancePopup/Ok");
  // A spin that the balance refuses asks nothing and gives the spin button back at once.
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  assert.equal(await game.tappable("Spin"), true);
  // A balance that covers the bet, to the cent, opens nothing.
  await game.server.syncBalance(1.5);
  await game.step(0.2);
  assert.equal(await game.visible("LowBalancePopup"), false);
  assert.equal(sentTexts(game).length, sent);
  await game.play("loss");
  await game.checkBalance();
});

test("with 20 lines from the server the bar and the stake it counts off are on 30, a spin's check and tier on 20", async (t) => {
  const game = await start(t, {
    balance: 1.2,
    before: (server) =>
      server.fault("game:init", { edit: (init) => (init.gameData.lines = init.gameData.lines.slice(0, 20)) }),
  });
  assert.equal(await game.text("TotalBet/Value"), "1.5");
  // The first balance is measured against the bar's total.
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  game.server.balance = 100;
  await game.server.syncBalance(100);
  await game.step(0.2);
  game.server.force("line win", { total: 5.2 });
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("Spin");
  await game.step(1.5);
  assert.equal(await game.text("Balance/Value"), "98.500");
  // 5.2 is more than five bets of 1, not of 1.5.
  await game.untilVisible("WinPopup", { within: 8 });
  assert.equal((await game.node("WinPopup/Tier")).sprite, "tier/big");
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.rest();
  await game.checkBalance();
});

test("with 20 lines from the server a spin is checked against the bet on them: 1.25 covers it, 0.95 does not", async (t) => {
  const twenty = (server) =>
    server.fault("game:init", { edit: (init) => (init.gameData.lines = init.gameData.lines.slice(0, 20)) });
  for (const [balance, spins] of [
    [1.25, true],
    [0.95, false],
  ]) {
    const game = await start(t, { balance, before: twenty });
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
    await game.rest();
    await game.tap("Spin");
    await game.step(1);
    assert.equal(sentTexts(game).filter((text) => text.includes('"SPIN"')).length, Number(spins), `${balance}`);
    await game.rest();
  }
});

test("a line button shows its line while the pointer is over it", async (t) => {
  const game = await start(t);
  assert.equal(await game.visible("PayLine"), false);
  await game.hover("Line1");
  await game.frames(2);
  assert.equal(await game.visible("PayLine"), true);
  const middle = (await game.node("Window/Reel0/Cell1")).position.y;
  for (let reel = 0; reel < 5; reel++) near((await game.node(`PayLine/Dot${reel}`)).position.y, middle, 1);
  // Line 2 runs along the top row.
  await game.hover("Line2");
  await game.frames(2);
  const top = (await game.node("Window/Reel0/Cell0")).position.y;
  for (let reel = 0; reel < 5; reel++) near((await game.node(`PayLine/Dot${reel}`)).position.y, top, 1);
  await game.hover("Spin");
  await game.frames(2);
  assert.equal(await game.visible("PayLine"), false);
});

// A later init with line 1 along the top row, refused for something else it holds.
for (const [refusal, refuse] of Object.entries({
  "a line off the grid": (init) => (init.gameData.lines[1] = [0, 0, 0, 0, 3]),
  "a lever prize below nothing": (init) => (init.features.bonus.paytable[0].multiplier = -1),
})) {
  test(`a later init refused for ${refusal} leaves the line buttons on the lines they showed`, async (t) => {
    const game = await start(t);
    await pushInitAgain(game, (init) => {
      init.gameData.lines[0] = [0, 0, 0, 0, 0];
      refuse(init);
    });
    await game.hover("Line1");
    await game.frames(2);
    const middle = (await game.node("Window/Reel0/Cell1")).position.y;
    for (let reel = 0; reel < 5; reel++) near((await game.node(`PayLine/Dot${reel}`)).position.y, middle, 1);
  });
}

test("the tabs choose the paytable's page, which it keeps", async (t) => {
  const game = await start(t);
  await game.tap("PaytableEntry_Button");
  assert.equal(await game.text("Description/WinDescription_text"), "WELCOME!");
  // The tabs play no sound.
  assert.deepEqual(await clipsOf(game, () => game.tap("Jackpot_Button")), []);
  assert.equal(await game.visible("Page4/Jackpot_Text"), true);
  assert.match(await game.text("Page4/Jackpot_Text"), /money bags/);
  const colours = [];
  for (let tab = 0; tab < 5; tab++) colours.push((await game.node(`Tab${tab}/Caption`)).color);
  assert.deepEqual(colours, [...Array(4).fill("#ffffffff"), "#00ff00ff"]);
  const marked = await Promise.all([0, 1, 2, 3, 4].map((tab) => game.visible(`Tab${tab}/Selected`)));
  assert.deepEqual(marked, [false, false, false, false, true]);
  await game.tap("PaytablePopup/Close");
  assert.equal(await game.text("Description/WinDescription_text"), "GOOD LUCK!");
  await game.tap("PaytableEntry_Button");
  assert.equal(await game.visible("Page4"), true);
  await game.tap("Rules_Button");
  assert.deepEqual(await Promise.all([0, 1, 2, 3, 4].map((page) => game.visible(`PaytablePopup/Page${page}`))), [
    true,
    false,
    false,
    false,
    false,
  ]);
  // The rules name the bonus symbol as its own page does, and count it the same.
  assert.match(await game.text("Page0/Text"), /Three or more joysticks anywhere start the lever bonus/);
  await game.tap("Bonus_Button");
  assert.match(await game.text("Page3/Bonus_Text"), /^3 or more joysticks anywhere start the lever bonus/);
  await game.tap("PaytablePopup/Close");
});

test("the sound switch turns the game's sound objects off and on; the tune comes back from its start", async (t) => {
  const game = await start(t);
  const heard = async () => (await game.playing()).map(({ clip }) => clip);
  assert.deepEqual(await heard(), ["music"]);
  game.server.force("one line");
  await game.tap("Spin");
  await game.step(0.3);
  assert.ok((await heard()).includes("spin-loop"));
  // Off in the middle of a spin: the reels' loop and the tune stop at once, and nothing else starts.
  await game.tap("SoundOn_Button");
  assert.equal(await game.visible("SoundOn_Button"), false);
  assert.equal(await game.visible("SoundOff_Button"), true);
  assert.deepEqual(await heard(), []);
  const quiet = await clipsOf(game, async () => {
    await game.rest();
    await game.play("free spins");
    await game.tap("PaytableEntry_Button");
    await game.tap("PaytablePopup/Close");
  });
  assert.deepEqual(quiet, []);
  await game.step(8);
  assert.deepEqual(await heard(), []);

  await game.tap("SoundOff_Button");
  assert.equal(await game.visible("SoundOn_Button"), true);
  const [tune] = await game.playing();
  assert.equal(tune.clip, "music");
  assert.ok(tune.at < 0.1, `${tune.at}`);
  assert.equal(tune.loop, true);
  const loud = await clipsOf(game, () => game.play("one line"));
  assert.ok(loud.includes("spin-loop") && loud.includes("win"), loud.join());

  // Nothing is stored: the next visit starts with the sound on.
  await game.tap("SoundOn_Button");
  await game.leave();
  await game.enter();
  assert.equal(await game.visible("SoundOn_Button"), true);
  assert.deepEqual(await heard(), ["music"]);
});

test("each size applied is logged as a warning with the scaler's match; the link logs its set-up and close", async (t) => {
  const game = await start(t);
  checkOpeningLog(game, {
    lines: ["Setup socket manager", "Namespace used :playground"],
    init: "Received some_event with data: ",
  });
  const applied = () => game.log.filter(({ text }) => text.startsWith("Orientation applied: "));
  const before = applied().length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.5);
  const [line] = applied().slice(before);
  assert.match(line.text, /^Orientation applied: 1080x1920, landscape: false, match: [\d.]+$/);
  assert.equal(line.level, "warning");
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(0.5);
  await checkExitLog(game, { logged: ["Closing Socket", "Socket Closed"], unlogged: ["Waiting for socket to close"] });
});

test("a minute away closes the link and says so; 59 s away keep it", async (t) => {
  const game = await start(t);
  // Out of focus or minimized, the game is away all the same.
  const ways = [
    [(away) => game.focus(!away), 59],
    [(away) => game.minimize(away), 60.2],
  ];
  for (const [leave, seconds] of ways) {
    await leave(true);
    await game.step(seconds);
    await leave(false);
    await game.step(0.2);
    assert.equal(await game.visible("DisconnectPopup"), seconds >= 60);
    if (seconds < 60) await game.play("loss");
  }
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("in a portrait window the way out stays in reach, also once the host reports the portrait display", async (t) => {
  const game = await start(t);
  await game.resize(...PORTRAIT);
  await game.step(1);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(1);
  await game.tapThrough("GameExit_Button", "QuitPopup/Yes");
  await game.untilLeft();
});

test("a message without a player leaves the balance as the server last gave it", async (t) => {
  const game = await start(t);
  for (const event of ["result", "bonus:result"]) game.server.push(event, JSON.stringify({ id: "notice" }));
  await game.step(0.2);
  await game.play("loss");
  assert.equal(sentTexts(game).length, 1);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.checkBalance();
});

test("a big win in auto spin shows over an open paytable, and the quit popup stays over it", async (t) => {
  const game = await start(t);
  await checkWinOverPaytable(game, {
    startAutoSpin: () => game.hold("Spin", 1.6),
    openPaytable: ["PaytableEntry_Button"],
    skip: "WinPopup/WinHideBtn",
  });
});

test("figures: the win in three decimals without grouping, popups in two, the balance three after a spin and two when pushed", async (t) => {
  const game = await start(t, { balance: 100000 });
  assert.equal(await game.text("Win/Value"), "0.00");
  game.server.fault("SPIN", {
    edit: (answer) => {
      Object.assign(answer.payload, { winAmount: 1234.5678 });
      answer.player.balance = 98765.4321;
    },
    times: 1,
  });
  await spin(game, "line win", { total: 1234.5678 });
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await game.text("Win/Value"), "1234.568");
  assert.equal(await game.text("Balance/Value"), "98765.432");
  await game.step(1.5);
  assert.equal(await game.text("WinPopup/Amount"), "1234.57");
  await game.tap("WinHideBtn");
  await game.rest();
  await game.server.syncBalance(2345.6789);
  await game.step(0.2);
  assert.equal(await game.text("Balance/Value"), "2345.68");
  await game.play("loss");
  assert.equal(await game.text("Win/Value"), "0.000");
});

test("the carousel horse and the popcorn stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_PINWE"), { selector: "Scenery" });
});

test("the plaque under the reels keeps a gap above the spin button's ring in every shape of window", async (t) => {
  const game = await start(t);
  const tight = [];
  for (const [width, height] of [[1280, 720], [1920, 1080], ...EDGE_WINDOWS]) {
    await game.resize(width, height);
    await game.step(1);
    const plaque = (await game.node("Description")).box;
    const ring = (await game.node("Game/Spin")).box;
    const side = plaque.x + plaque.width <= ring.x || ring.x + ring.width <= plaque.x;
    // In the game's own units, of which the spin button is 150 across.
    const gap = ((ring.y - plaque.y - plaque.height) * 150) / ring.height;
    if (!side && gap < 10) tight.push(`${width}x${height}: ${gap.toFixed(1)}`);
  }
  assert.deepEqual(tight, []);
});

test("figures at their edges: each text in its own form, from a cent to a hundred million", async (t) => {
  const game = await start(t, {
    balance: 100000000,
    before: (server) =>
      server.fault("game:init", {
        edit: (answer) => {
          answer.gameData.bets = [0.01, 1000];
          answer.features.jackpot.amount = 9999999.99;
        },
      }),
  });
  // The opening balance in two decimals, the bet and the jackpot in the plain form.
  assert.deepEqual(
    [await game.text("Balance/Value"), await game.text("TotalBet/Value"), await game.text("Jackpot/Value")],
    ["100000000.00", "0.3", "9999999.99"],
  );
  // A pushed balance in two decimals, rounded half away from zero.
  const pushed = [];
  for (const [balance, text] of farBalances.twoDecimals) {
    await game.server.syncBalance(balance);
    await game.step(0.2);
    pushed.push([balance, await game.text("Balance/Value")]);
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
    await game.rest();
    assert.deepEqual(pushed.at(-1), [balance, text]);
  }
  // After a spin: the balance and the win in three decimals, the jackpot plain, a small win's caption in two.
  for (const [balance, win, caption] of [
    [12345.678, 0.001, "0.00"],
    [999.995, 0.5, "0.50"],
  ]) {
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.payload.winAmount = win;
        answer.payload.state.jackpotTotal = 9999999.99;
        answer.player.balance = balance;
      },
      times: 1,
    });
    await spin(game, "line win");
    await game.untilVisible("NormalWin", { within: 10 });
    assert.deepEqual(
      [
        await game.text("Balance/Value"),
        await game.text("Win/Value"),
        await game.text("NormalWin/Amount"),
        await game.text("Jackpot/Value"),
      ],
      [balance.toFixed(3), win.toFixed(3), caption, "9999999.99"],
    );
    await game.untilHidden("NormalWin", { within: 5 });
    await game.rest();
  }
  // The top bet: the total plain, the pays plain and the lever's prizes in two decimals, all inside their plates.
  await game.server.syncBalance(100000000);
  await game.tap("BetPlus");
  await game.rest();
  assert.equal(await game.text("TotalBet/Value"), "30000");
  await game.tap("PaytableEntry_Button");
  await game.tap("Paytable_Button");
  await game.step(0.5);
  assert.deepEqual(await game.overflows(), []);
  await game.tap("Close");
  await game.rest();
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 250000 }), times: 1 });
  await spin(game, "line win");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await game.text("Win/Value"), "250000.000");
  await game.step(1.2);
  assert.equal(await game.text("WinPopup/Amount"), "250000.00");
  assert.deepEqual(await game.overflows(), []);
  await game.tap("WinHideBtn");
  await game.rest();
  await spin(game, "lever bonus");
  await game.untilVisible("LeverBonus", { within: 15 });
  await game.step(0.5);
  assert.equal(await game.text("Ring/Prizes/Prize5/Amount"), "100000.00");
  assert.deepEqual(await game.overflows(), []);
});

test("the bonus's opening and closing popups keep real time: each closes on time across a sleep", async (t) => {
  const game = await start(t);
  await spin(game, "lever bonus");
  await game.untilVisible("BonusPopup", { within: 15 });
  await game.suspend(6);
  await game.frames(2);
  assert.equal(await game.visible("BonusPopup"), false);
  for (let pull = 0; pull < 3; pull++) {
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    await game.tap("LeverBonus/Lever");
  }
  await game.untilVisible("FeatureEndPopup", { within: 15 });
  await game.suspend(7);
  await game.frames(2);
  assert.equal(await game.visible("FeatureEndPopup"), false);
  assert.equal(await game.visible("LeverBonus"), false);
  await game.rest();
  await game.checkBalance();
});

test("the bet buttons click and then sound their way, up or down; the paytable greets and sees the player off", async (t) => {
  const game = await start(t);
  assert.deepEqual(await clipsOf(game, () => game.tap("BetPlus"), { frames: 2 }), ["click", "select"]);
  assert.deepEqual(await clipsOf(game, () => game.tap("BetMinus"), { frames: 2 }), ["click", "deselect"]);
  assert.equal(await game.text("WinDescription_text"), "GOOD LUCK!");
  await game.tap("PaytableEntry_Button");
  assert.equal(await game.text("WinDescription_text"), "WELCOME!");
  await game.tap("PaytablePopup/Close");
  assert.equal(await game.text("WinDescription_text"), "GOOD LUCK!");
});

test("a hidden win popup stops its sound, and its timed hide 3 s after it opened also hides the next one", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  await spin(game, "line win", { total: 10 * 1.5 });
  await game.untilVisible("WinPopup", { within: 6, every: 0 });
  const first = game.time;
  assert.ok((await game.playing()).some(({ clip }) => clip === "coins"));
  await game.tap("WinHideBtn");
  await game.frames(1);
  assert.ok(!(await game.playing()).some(({ clip }) => clip === "coins"));
  await game.untilTappable("Spin", { within: 3 });
  await spin(game, "line win", { total: 10 * 1.5 });
  await game.untilVisible("WinPopup", { within: 3, every: 0 });
  assert.ok(game.time - first < 2.5, `the next popup opened ${game.time - first} s after the first`);
  await game.untilHidden("WinPopup", { within: 3, every: 0 });
  near(game.time - first, 3, 0.05);
  await game.rest();
});

test("auto spin waits through the lever bonus, whose end sounds until it is taken, and goes on after it", async (t) => {
  const game = await start(t);
  const spins = () => sentTexts(game).filter((text) => text.includes('"SPIN"')).length;
  game.server.force("loss");
  game.server.force("lever bonus");
  for (let round = 0; round < 5; round++) game.server.force("loss");
  await game.hold("Spin", 1.6);
  await game.untilVisible("LeverBonus", { within: 20 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  for (let pull = 0; pull < 3; pull++) {
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    await game.tap("LeverBonus/Lever");
  }
  await game.untilVisible("FeatureEndPopup", { within: 15, every: 0 });
  await game.step(1);
  assert.ok((await game.playing()).some(({ clip }) => clip === "fanfare"));
  await game.tap("FeatureEndBtn");
  await game.frames(1);
  assert.ok(!(await game.playing()).some(({ clip }) => clip === "fanfare"));
  const after = spins();
  await game.until(() => spins() > after, { within: 6 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("the window's focus and pause are logged by their text and flag, and a win popup counts in two decimals", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  for (const away of [(gone) => game.focus(!gone), (gone) => game.minimize(gone)]) {
    await away(true);
    await game.frames(1);
    await away(false);
    await game.frames(1);
  }
  assert.deepEqual(
    game.log.slice(from).map(({ text }) => text),
    [0, 1, 0, 1].map((focused) => `OnFocusChanged: ${focused} (focused: ${focused ? "True" : "False"})`),
  );
  await spin(game, "line win", { total: 10 * 1.5 });
  await game.untilVisible("WinPopup", { within: 6, every: 0 });
  await game.step(0.5);
  const counting = await game.text("WinPopup/Amount");
  assert.match(counting, /^\d+\.\d{2}$/);
  assert.ok(Number(counting) > 0 && Number(counting) < 15, counting);
  await game.rest();
});

test("a pull's light starts on the ring's second item, a step each 0.05 s, and runs on from the last to the first", async (t) => {
  const game = await start(t);
  await spin(game, "lever hits");
  await game.untilVisible("LeverBonus", { within: 15 });
  await game.untilTappable("LeverBonus/Lever", { within: 10 });
  await game.tap("LeverBonus/Lever");
  const seen = [await litItem(game)];
  for (let step = 0; step < 12; step++) {
    await game.step(0.05);
    seen.push(await litItem(game));
  }
  assert.deepEqual(seen, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1]);
});

describe("the lever's light around a late answer, and the bonus's end taken early", () => {
  test("a pull answered late runs the light at 0.05 s an item until the answer, then an item each 0.5 s to the hit", async (t) => {
    const game = await start(t);
    await spin(game, "lever hits");
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    const answers = () => game.log.filter(({ text }) => text.startsWith("Bonus Result: ")).length;
    game.server.fault("SPIN", { delay: 2400, times: 1 });
    const heard = await clipsOf(game, async () => {
      await game.tap("LeverBonus/Lever");
      await game.step(2);
    });
    assert.ok(heard.includes("jump") && heard.filter((clip) => clip === "tick").length > 30, `${heard}`);
    assert.equal(answers(), 0);
    await game.until(() => answers() === 1, { within: 3, every: 0 });
    const moves = [];
    let at = await litItem(game);
    const answered = game.time;
    const landing = await clipsOf(game, () =>
      game.until(
        async () => {
          const now = await litItem(game);
          if (now !== at) moves.push(game.time - answered);
          at = now;
          return (await game.text("LeverBonus/Total/Value")) !== "0.00";
        },
        { within: 8, every: 0 },
      ),
    );
    assert.ok(moves[0] <= 0.06 && moves.length > 2, `${moves}`);
    for (let index = 1; index < moves.length; index++) near(moves[index] - moves[index - 1], 0.5, 0.03);
    assert.equal(landing.filter((clip) => clip === "pop").length, 1, `${landing}`);
    // The hit 5 stands at the ring's items 5 and 9: the light stops on the first it meets.
    assert.ok([5, 9].includes(await litItem(game)));
  });

  test("the bonus's end popup taken early: its timed close does nothing to the next spin", async (t) => {
    const game = await start(t);
    await spin(game, "lever bonus on result");
    for (let pull = 0; pull < 3; pull++) {
      await game.untilTappable("LeverBonus/Lever", { within: 15 });
      await game.tap("LeverBonus/Lever");
    }
    await game.untilVisible("FeatureEndPopup", { within: 15 });
    await game.step(0.5);
    await game.tap("FeatureEndBtn");
    await game.untilTappable("Spin", { within: 5 });
    const after = await game.text("Balance/Value");
    game.server.fault("SPIN", { delay: 8000, times: 1 });
    await game.tap("Spin");
    await game.step(1.5);
    const staked = await game.text("Balance/Value");
    assert.notEqual(staked, after);
    await game.step(5);
    assert.equal(await game.text("Balance/Value"), staked);
    assert.equal(await game.visible("LeverBonus"), false);
    await game.rest({ within: 20 });
    await game.checkBalance();
  });
});

describe("the lever bonus after a won spin, its sounds and motions, and wins in their odd forms", () => {
  test("a won spin that opens the lever bonus shows no win popup, and its win swells only once the bonus is over", async (t) => {
    const game = await start(t);
    // A big win's worth, which the bonus takes the place of.
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 7.5), times: 1 });
    await spin(game, "lever bonus");
    await game.untilVisible("BonusPopup", { within: 8 });
    assert.equal(await game.text("Win/Value"), "7.500");
    for (let pull = 0; pull < 3; pull++) {
      await game.untilTappable("LeverBonus/Lever", { within: 15 });
      assert.deepEqual([await game.visible("WinPopup"), await game.visible("NormalWin")], [false, false]);
      near((await game.node("Win/Value")).scale.x, 1, 0.01);
      await game.tap("LeverBonus/Lever");
    }
    await game.untilVisible("FeatureEndPopup", { within: 15 });
    near((await game.node("Win/Value")).scale.x, 1, 0.01);
    await game.tap("FeatureEndBtn");
    await game.step(1);
    near((await game.node("Win/Value")).scale.x, 1.2, 0.02);
    assert.equal(await game.visible("WinPopup"), false);
    await game.rest();
    await game.checkBalance();
  });

  test("a pull sounds the lever, each step of the light ticks and the landing pops; the lever plays its pull anew each time", async (t) => {
    const game = await start(t);
    await spin(game, "lever hits");
    for (let pull = 0; pull < 3; pull++) {
      await game.untilTappable("LeverBonus/Lever", { within: 15 });
      assert.deepEqual(await clipsOf(game, () => game.tap("LeverBonus/Lever")), ["jump", "tick"]);
      const frames = [];
      for (let step = 0; step < 6; step++, await game.step(0.1))
        frames.push((await game.node("LeverBonus/LeverArt")).frame);
      assert.equal(frames[0], 0);
      assert.ok(
        frames.every((frame, index) => index === 0 || frame > frames[index - 1]),
        frames.join(),
      );
      const landed = () => (pull < 2 ? game.tappable("LeverBonus/Lever") : game.visible("FeatureEndPopup"));
      const landing = await clipsOf(game, () => game.until(landed, { within: 8 }));
      assert.deepEqual(
        [...new Set(landing)].filter((clip) => clip !== "fanfare"),
        ["tick", "pop"],
        landing.join(),
      );
    }
    // The end's motion loops for as long as the popup shows.
    const frames = [];
    for (let step = 0; step < 15; step++, await game.step(0.2))
      frames.push((await game.node("FeatureEndPopup/Tier")).frame);
    assert.ok(
      frames.slice(5).some((frame, index) => frame < frames[index + 4]),
      frames.join(),
    );
    await game.rest();
    await game.checkBalance();
  });

  test("a jackpot won on no line lights no cell; in free spins one line lights its cells", async (t) => {
    const game = await start(t);
    await spin(game, "jackpot hit without lines");
    await game.untilVisible("WinPopup", { within: 8 });
    assert.deepEqual(await lit(game), []);
    await game.tap("WinHideBtn");
    await game.rest();

    game.server.force("free spins");
    game.server.force("one line");
    for (let spin = 1; spin < 10; spin++) game.server.force("loss");
    const award = await clipsOf(game, async () => {
      await game.tap("Spin");
      await game.untilVisible("FreeSpinPopup", { within: 8 });
    });
    assert.ok(award.includes("reveal"), award.join());
    await game.untilHidden("FreeSpinPopup", { within: 8 });
    const shown = await litAfterWin(game);
    assert.deepEqual(shown.sort(), [...new Set(cellsOf(lastAnswer(game, "ResultData")))].sort());
    await game.untilHidden("FreeSpinBoard", { within: 200 });
    await game.rest();
    await game.checkBalance();
  });

  test("a small win's caption goes 3 s after it came, taking a second one shown meanwhile with it", async (t) => {
    const game = await start(t);
    await spin(game, "line win", { total: 1.5 });
    await game.untilVisible("NormalWin", { within: 6, every: 0 });
    const first = game.time;
    await game.untilTappable("Spin", { within: 3 });
    await spin(game, "line win", { total: 3 });
    await game.until(async () => (await game.text("NormalWin/Amount")) === "3.00", { within: 6, every: 0 });
    assert.ok((await game.node("NormalWin/Burst")).frame < 2, "the second win plays the burst again");
    assert.ok(game.time - first < 3);
    await game.untilHidden("NormalWin", { within: 4, every: 0 });
    near(game.time - first, 3, 0.05);
    await game.rest();
    await game.checkBalance();
  });

  test("auto spin's sparkle plays once as a hold starts it", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.hold("Spin", 1.6);
    assert.equal(await game.visible("Spin/AutoAnimation"), true);
    await game.step(1.2);
    assert.equal(await game.visible("Spin/AutoAnimation"), false);
    await game.tap("AutoSpinStop");
    await game.rest();
  });
});

describe("auto spin and free spins between their rounds", () => {
  const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));

  test("a short press on SPIN while auto spin pauses after a win stops it", async (t) => {
    const game = await start(t);
    for (const outcome of ["one line", "loss", "loss"]) game.server.force(outcome);
    await game.hold("Spin", 1.6);
    await game.until(() => spins(game).length === 1, { within: 3 });
    await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10, every: 0 });
    await game.step(0.5);
    const point = await game.aim("Spin");
    await game.pointer("down", point);
    await game.step(0.3);
    await game.pointer("up", point);
    await game.step(3);
    assert.equal(await game.visible("AutoSpinStop"), false);
    assert.equal(spins(game).length, 1);
    await game.rest();
    await game.checkBalance();
  });

  test("the free-spin board counts a spin off after the pause that follows it, as the next one starts", async (t) => {
    const game = await start(t);
    game.server.force("free spins");
    for (let spin = 0; spin < 10; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinBoard", { within: 15 });
    const asked = spins(game).length;
    await game.until(() => spins(game).length === asked + 1, { within: 2, every: 0 });
    assert.equal(await game.text("FreeSpinBoard/Value"), "10");
    const counted = await game.timeUntil(async () => (await game.text("FreeSpinBoard/Value")) === "9", {
      within: 5,
      every: 0,
    });
    // The next spin asks once its five reels have started, 0.5 s after the count.
    near(await game.timeUntil(() => spins(game).length === asked + 2, { within: 2, every: 0 }), 0.5, 0.02);
    assert.ok(counted > 2, `counted off ${counted} s after the spin asked`);
    await game.rest({ within: 200 });
    await game.checkBalance();
  });
});

describe("the lever with the sound off", () => {
  test("with the sound switched off a pull, its light and its landing are silent too", async (t) => {
    const game = await start(t);
    await game.tap("SoundOn_Button");
    await spin(game, "lever hits");
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    const heard = await clipsOf(game, async () => {
      await game.tap("LeverBonus/Lever");
      await game.untilTappable("LeverBonus/Lever", { within: 8 });
    });
    assert.deepEqual(heard, []);
    assert.deepEqual(await game.playing(), []);
    await game.rest();
    await game.checkBalance();
  });
});

describe("auto spin's pauses", () => {
  test("auto spin waits 1.8 s longer after a won round than after a lost one", async (t) => {
    const game = await start(t);
    const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
    const asked = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
    for (const outcome of ["one line", "loss", "loss"]) game.server.force(outcome);
    await game.hold("Spin", 1.6);
    const gaps = [];
    for (let round = 1; round <= 2; round++) {
      await game.until(() => asked() === round, { within: 5 });
      await game.until(() => isTurning(4), { within: 2 });
      await game.until(async () => !(await isTurning(4)), { within: 5, every: 0 });
      gaps.push(await game.timeUntil(() => asked() === round + 1, { within: 10 }));
    }
    near(gaps[0] - gaps[1], 2 - 0.2, 0.1);
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });
});

describe("the turn of the screen and the way out of the lever bonus", () => {
  test("a portrait size turns the game by -90 degrees 0.2 s later, eased out over 0.2 s", async (t) => {
    const game = await start(t);
    const turned = async () => (await game.node("OC/Stage")).rotation;
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    near(await game.timeUntil(async () => (await turned()) !== 0, { every: 1 / 60 }), 0.2, 0.04);
    // Half its time in, seven eighths of the way round.
    await game.step(0.1 - 1 / 60);
    near(await turned(), -78.75, 3);
    near(await game.timeUntil(async () => (await turned()) === -90, { every: 1 / 60 }), 0.1, 0.04);
  });

  test("the back key asks to quit over the lever bonus, whose lever still answers after a no", async (t) => {
    const game = await start(t);
    await spin(game, "lever hits");
    await game.untilVisible("LeverBonus", { within: 12 });
    await game.back();
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/No");
    await game.untilHidden("QuitPopup");
    assert.deepEqual([await game.visible("LeverBonus"), await game.tappable("LeverBonus/Lever")], [true, true]);
    await game.tap("LeverBonus/GameExitBonus_Button");
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    await game.untilLeft();
  });
});

describe("the reels' loop and the lever's counts", () => {
  test("a turning reel loops at an even pace, round every 0.4 s", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(0.6);
    const ys = [];
    for (let frame = 0; frame < 60; frame++, await game.step(1 / 60))
      ys.push((await game.node("Window/Reel0")).position.y);
    const falls = ys.slice(1).map((y, index) => ys[index] - y);
    const wraps = falls.flatMap((fall, index) => (fall < 0 ? [index] : []));
    const loops = wraps.slice(1).map((at, index) => at - wraps[index]);
    assert.ok(loops.length > 0 && loops.every((frames) => frames === 24), `loops of ${loops} frames`);
    const even = falls.filter((fall) => fall > 0);
    assert.ok(Math.max(...even) - Math.min(...even) < 0.5, `falls of ${Math.min(...even)} to ${Math.max(...even)}`);
    await game.rest();
  });

  test("a landing shows the server's pulls and total as they come; the next pull counts down the game's own", async (t) => {
    const game = await start(t);
    await spin(game, "lever bonus on result");
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    game.server.fault("SPIN", {
      edit: ({ payload }) =>
        Object.assign(payload, { totalBonusWin: "7.5" }, { state: { ...payload.state, bonusSpinsLeft: 5 } }),
      times: 1,
    });
    await game.tap("LeverBonus/Lever");
    await game.untilTappable("LeverBonus/Lever", { within: 10 });
    assert.deepEqual(
      [await game.text("LeverBonus/Pulls/Value"), await game.text("LeverBonus/Total/Value")],
      ["5", "7.5"],
    );
    await game.tap("LeverBonus/Lever");
    assert.equal(await game.text("LeverBonus/Pulls/Value"), "1");
    await game.rest({ within: 60 });
  });
});

test("details: once the player has chosen to leave, the back key closes the quit popup and then opens it no more", async (t) => {
  const game = await start(t);
  await game.tapThrough("GameExit_Button", "QuitPopup/Yes");
  await game.frames(1);
  assert.equal(await game.visible("QuitPopup"), true, "the quit popup stands as the game leaves");
  await game.back();
  await game.frames(1);
  assert.equal(await game.visible("QuitPopup"), false, "the back key closes the quit popup");
  await game.back();
  await game.frames(1);
  assert.equal(await game.visible("QuitPopup"), false, "and opens it no more");
  await game.untilLeft();
});

describe("the bar, the paytable and the sound, as a kit default could turn them", () => {
  test("the bet buttons wrap both ways; max bet only clicks and checks no balance", async (t) => {
    const game = await start(t, { balance: 2 });
    await game.tap("BetMinus");
    assert.equal(await game.text("TotalBet/Value"), "30");
    assert.equal(await game.visible("LowBalancePopup"), true);
    await game.tap("LowBalancePopup/Ok");
    await game.tap("BetPlus");
    assert.equal(await game.text("TotalBet/Value"), "1.5");
    assert.deepEqual(await clipsOf(game, () => game.tap("MaxBet"), { frames: 2 }), ["click"]);
    assert.equal(await game.text("TotalBet/Value"), "30");
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("BetPlus");
    assert.equal(await game.text("TotalBet/Value"), "1.5");
  });

  test("during a spin the paytable stays at hand while the spin and bet buttons wait", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(0.5);
    assert.deepEqual(
      await Promise.all(["Spin", "MaxBet", "BetPlus", "BetMinus", "PaytableEntry_Button"].map((n) => game.tappable(n))),
      [false, false, false, false, true],
    );
    await game.rest();
  });

  test("a pay missing for five starts the pays on their own line; a name in another case still fills its text", async (t) => {
    const game = await start(t);
    await pushInitAgain(game, (init) => {
      init.uiData.paylines.symbols[0].multiplier = [0, 12, 5];
      Object.assign(
        init.uiData.paylines.symbols.find(({ name }) => name === "WILD"),
        { name: "Wild", description: "The clown." },
      );
    });
    await game.tapThrough("PaytableEntry_Button", "Paytable_Button");
    assert.equal(await game.text("Pays0/Text"), "\n4x - 0.6\n3x - 0.25");
    assert.equal(await game.text("Wild_Text"), "The clown.");
  });

  test("out of focus nothing is heard; the sound switched while away is as the player left it on return", async (t) => {
    const game = await start(t);
    const loud = async () => Object.values(await heardNow(game)).filter((volume) => volume > 0);
    const away = async (tap) => {
      await game.focus(false);
      await game.step(0.2);
      assert.deepEqual(await loud(), []);
      if (tap) await game.tap(tap);
      await game.focus(true);
      await game.step(0.2);
    };
    await away();
    assert.ok((await heardNow(game)).music > 0);
    await away("SoundOn_Button");
    assert.deepEqual(await loud(), []);
    await away("SoundOff_Button");
    assert.ok((await heardNow(game)).music > 0);
  });
});

describe("rounds and popups that a kit default could turn", () => {
  test("each round of auto spin sounds the spin button, and a balance short of the bet stops it", async (t) => {
    const game = await start(t, { balance: 4 });
    game.server.force("loss");
    game.server.force("loss");
    const heard = await clipsOf(game, async () => {
      await game.hold("Spin", 1.6);
      await game.untilVisible("LowBalancePopup", { within: 15 });
    });
    // Two rounds, and the press of the third, which the balance then refuses.
    assert.equal(heard.filter((clip) => clip === "spin").length, 3, heard.join());
    await game.step(3);
    assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 2);
    assert.equal(await game.visible("AutoSpinStop"), false);
    await game.tap("LowBalancePopup/Ok");
    assert.equal(await game.tappable("Spin"), true);
  });

  test("the free-spin popup cannot be tapped away: the spins start 6 s after it opened", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    const asked = game.server.requests.length;
    const opened = game.time;
    await game.tap("FreeSpinPopup");
    await game.step(1);
    assert.equal(await game.visible("FreeSpinPopup"), true);
    assert.equal(game.server.requests.length, asked);
    await game.untilHidden("FreeSpinPopup", { within: 8 });
    near(game.time - opened, 6, 0.2);
    await game.rest({ within: 200 });
    await game.checkBalance();
  });

  test("a second lever bonus starts afresh: the triggering spin's pulls, no item lit, the light from the second item", async (t) => {
    const game = await start(t);
    const pullAll = async (last) => {
      await game.untilTappable("LeverBonus/Lever", { within: 15 });
      while (game.server.session.saved.bonus) {
        await game.untilTappable("LeverBonus/Lever", { within: 15 });
        if (last && game.server.session.saved.bonus.left === 1)
          game.server.fault("SPIN", { edit: ({ payload }) => (payload.totalBonusWin = "7.5"), times: 1 });
        await game.tap("LeverBonus/Lever");
        await game.until(async () => (await game.tappable("LeverBonus/Lever")) || !game.server.session.saved.bonus, {
          within: 15,
        });
      }
      await game.untilVisible("FeatureEndPopup", { within: 15 });
    };
    await spin(game, "lever bonus on result");
    await pullAll(false);
    await game.tap("FeatureEndBtn");
    await game.rest();
    await spin(game, "lever bonus on result", { pulls: 5 });
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    assert.equal(await game.text("LeverBonus/Pulls/Value"), "5");
    assert.equal(await game.text("LeverBonus/Total/Value"), "0.00");
    assert.equal(await litItem(game), -1);
    await game.tap("LeverBonus/Lever");
    assert.equal(await litItem(game), 1);
    await pullAll(true);
    // The end shows the server's total as it came.
    assert.equal(await game.text("FeatureEndPopup/FeatureEndText"), "7.5");
    await game.tap("FeatureEndBtn");
    await game.rest();
    await game.checkBalance();
  });

  test("a sign-in elsewhere opens its popup, whose button leaves the game", async (t) => {
    const game = await start(t);
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup", { within: 2 });
    await game.tap("AnotherDevicePopup/Ok");
    await game.untilLeft();
  });

  test("unanswered pings: the reconnecting popup at the third miss, the lost link's at the fifth", async (t) => {
    const game = await start(t);
    const missed = () => game.log.filter(({ text }) => /Pong missed/.test(text)).length;
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.equal(missed(), 3);
    await game.untilVisible("DisconnectPopup", { within: 10 });
    assert.equal(missed(), 5);
  });
});

describe("the sizes the host reports", () => {
  test("a square turns as a portrait does; a text that is not two whole numbers above 0 changes nothing", async (t) => {
    const game = await start(t);
    const turned = async () => (await game.node("OC/Stage")).rotation;
    for (const text of ["1080x1920", "0,1920", "1080,1920,1", "1080,-5"]) {
      await game.member("OrientationChange", "SwitchDisplay", text);
      await game.step(0.6);
      assert.equal(await turned(), 0, text);
    }
    await game.member("OrientationChange", "SwitchDisplay", "1000,1000");
    await game.step(0.6);
    assert.equal(await turned(), -90);
  });

  test("a size applied stays, and its logged match fits it: 0.5 at 16:9, 0 when the width binds, 1 when the height does", async (t) => {
    const game = await start(t);
    const applied = () => game.log.filter(({ text }) => text.startsWith("Orientation applied: "));
    for (const [size, match, rotation] of [
      ["1080,1920", 0.5, -90],
      ["1280,1024", 0, 0],
      ["2400,1080", 1, 0],
      ["1920,1080", 0.5, 0],
    ]) {
      await game.member("OrientationChange", "SwitchDisplay", size);
      await game.step(0.6);
      near(
        Number(
          applied()
            .at(-1)
            .text.match(/match: ([\d.]+)/)[1],
        ),
        match,
        0.001,
      );
      // The window itself stays 16:9: what the host reported holds.
      await game.step(2);
      assert.equal((await game.node("OC/Stage")).rotation, rotation, size);
    }
  });
});

describe("the lever bonus beside the bar's bet, the free spins and the server's counts", () => {
  const pullAll = async (game) => {
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    while (game.server.session.saved.bonus) {
      await game.untilTappable("LeverBonus/Lever", { within: 15 });
      await game.tap("LeverBonus/Lever");
      await game.until(async () => (await game.tappable("LeverBonus/Lever")) || !game.server.session.saved.bonus, {
        within: 15,
      });
    }
    await game.untilVisible("FeatureEndPopup", { within: 15 });
  };

  test("with 20 lines from the server a bet change checks the balance against the bar's total on 30", async (t) => {
    const game = await start(t, {
      balance: 1.25,
      before: (server) =>
        server.fault("game:init", { edit: (init) => (init.gameData.lines = init.gameData.lines.slice(0, 20)) }),
    });
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
    await game.rest();
    await game.tap("BetPlus");
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
    // 1.25 covers the spin's 20 lines of 0.05, not the bar's 30.
    await game.tap("BetMinus");
    assert.equal(await game.visible("LowBalancePopup"), true);
  });

  test("after max bet the lever's prizes are the previous bet's, while its pulls send the bar's bet", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    await game.tap("BetPlus");
    await game.tap("MaxBet");
    await spin(game, "lever bonus");
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    // The third bet's 0.2 a line, ten times.
    assert.equal(await game.text("Ring/Prizes/Prize0/Amount"), "2.00");
    await game.tap("LeverBonus/Lever");
    assert.ok(sentTexts(game).at(-1).includes('"betIndex":4'), sentTexts(game).at(-1));
  });

  test("free spins held by the spin that opened the bonus are announced once the bonus is taken", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.state.freeSpinsLeft = 10), times: 1 });
    await spin(game, "lever bonus");
    await pullAll(game);
    assert.equal(await game.visible("FreeSpinPopup"), false);
    await game.tap("FeatureEndBtn");
    await game.untilVisible("FreeSpinPopup", { within: 3 });
    assert.equal(await game.text("FreeSpinPopup/Count"), "10 FREE SPINS");
  });

  test("a pull marked last ends the bonus, with the server's count of pulls still showing", async (t) => {
    const game = await start(t);
    await spin(game, "lever bonus on result");
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.isLastSpin = true), times: 1 });
    await game.tap("LeverBonus/Lever");
    await game.untilVisible("FeatureEndPopup", { within: 15 });
    assert.equal(await game.text("LeverBonus/Pulls/Value"), "2");
    assert.equal(await game.tappable("LeverBonus/Lever"), false);
  });

  test("a balance pushed over the bonus's end stays once it is taken, and the bonus win never reaches the win", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0), times: 1 });
    await spin(game, "lever bonus");
    await pullAll(game);
    await game.server.syncBalance(777.7777);
    await game.step(0.2);
    assert.equal(await game.text("Balance/Value"), "777.78");
    await game.tap("FeatureEndBtn");
    await game.step(0.2);
    assert.deepEqual([await game.text("Balance/Value"), await game.text("Win/Value")], ["777.778", "0.000"]);
  });
});

test("a state of true from the server is logged with its value, a state of false not at all", async (t) =>
  stateToldWhenTrue(await start(t)));

test("the reels' loop sounds on through the last reel's landing, until a loss is known", async (t) => {
  await checkSpinLoopEnd(await start(t), { afterLanding: true });
});

test("the quit popup asked over the lost link's popup closes with a click, and leaves the backdrop to it", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 20 });
  const shown = async () =>
    Promise.all(["QuitPopup", "DisconnectPopup", "Popups/Backdrop"].map((name) => game.visible(name)));
  assert.deepEqual(await clipsOf(game, () => game.back(), { frames: 2 }), ["click"]);
  assert.deepEqual(await shown(), [true, true, true]);
  assert.deepEqual(await clipsOf(game, () => game.tap("QuitPopup/No"), { frames: 2 }), ["click"]);
  assert.deepEqual(await shown(), [false, true, true]);
});

describe("wins and the lever within free spins and away from focus", () => {
  const swellOf = async (game) => {
    let highest = 1;
    for (let step = 0; step < 44; step++, await game.step(0.05))
      highest = Math.max(highest, (await game.node("Win/Value")).scale.x);
    return highest;
  };

  test("a jackpot won on no line swells the win once its popup has gone", async (t) => {
    const game = await start(t);
    await spin(game, "jackpot hit without lines");
    await game.untilVisible("WinPopup", { within: 8 });
    await game.untilHidden("WinPopup", { within: 6 });
    near(await swellOf(game), 1.2, 0.01);
    await game.rest();
  });

  test("a won free spin swells its win, and the next free spin clears it to 0.000", async (t) => {
    const game = await start(t);
    game.server.force("free spins");
    game.server.force("one line");
    for (let spin = 1; spin < 10; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 8 });
    await game.untilHidden("FreeSpinPopup", { within: 8 });
    await game.until(async () => !["0.000", "0.00"].includes(await game.text("Win/Value")), { within: 20 });
    near(await swellOf(game), 1.2, 0.01);
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 10, every: 0 });
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.untilHidden("FreeSpinBoard", { within: 200 });
    await game.rest();
    await game.checkBalance();
  });

  test("a jackpot with line wins lights all 15 cells, which stay lit with no turns until the next spin", async (t) => {
    const game = await start(t);
    const sounds = await clipsOf(game, async () => {
      await spin(game, "jackpot hit");
      await game.until(async () => (await lit(game)).length === 15, { within: 10 });
    });
    assert.ok(sounds.includes("big-win"), sounds.join());
    await game.step(8);
    assert.equal((await lit(game)).length, 15);
    await game.rest();
    assert.equal((await lit(game)).length, 15);
    await spin(game, "loss");
    await game.frames(2);
    assert.deepEqual(await lit(game), []);
    await game.rest();
  });

  test("out of focus a pull's light and landing are silent, and the next pull ticks again on return", async (t) => {
    const game = await start(t);
    await spin(game, "lever hits");
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    await game.tap("LeverBonus/Lever");
    await game.focus(false);
    await game.step(0.5);
    const heard = await clipsOf(game, () => game.untilTappable("LeverBonus/Lever", { within: 8 }), { audible: true });
    assert.deepEqual(heard, []);
    await game.focus(true);
    const back = await clipsOf(
      game,
      async () => {
        await game.tap("LeverBonus/Lever");
        await game.step(0.3);
      },
      { audible: true },
    );
    assert.ok(back.includes("tick"), back.join());
    await game.rest();
  });

  test("the bar's balance stays through a pull's landing, whatever the pull's answer brings", async (t) => {
    const game = await start(t);
    await spin(game, "lever hits");
    await game.untilTappable("LeverBonus/Lever", { within: 15 });
    const before = await game.text("Balance/Value");
    await game.tap("LeverBonus/Lever");
    await game.untilTappable("LeverBonus/Lever", { within: 8 });
    assert.equal(await game.text("Balance/Value"), before);
    await game.rest();
    await game.checkBalance();
  });

  test("a win of 5 total bets in a free spin opens the big win with its sound", async (t) => {
    const game = await start(t);
    game.server.force("free spins");
    game.server.force("line win", { total: 5 * 1.5 });
    for (let spin = 1; spin < 10; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 8 });
    await game.untilHidden("FreeSpinPopup", { within: 8 });
    const sounds = await clipsOf(game, () => game.untilVisible("WinPopup", { within: 10 }));
    assert.ok(sounds.includes("coins"), sounds.join());
    await game.untilHidden("FreeSpinBoard", { within: 200 });
    await game.rest();
    await game.checkBalance();
  });

  test("a lever bonus won in a free spin is played, and the run goes on with no new award", async (t) => {
    const game = await start(t);
    game.server.force("free spins");
    game.server.force("lever bonus");
    for (let spin = 1; spin < 12; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 8 });
    await game.untilHidden("FreeSpinPopup", { within: 8 });
    await game.untilVisible("LeverBonus", { within: 20 });
    const left = await game.text("FreeSpinBoard/Value");
    while (game.server.session.saved.bonus) {
      await game.untilTappable("LeverBonus/Lever", { within: 15 });
      await game.tap("LeverBonus/Lever");
      await game.until(async () => (await game.tappable("LeverBonus/Lever")) || !game.server.session.saved.bonus, {
        within: 15,
      });
    }
    await game.untilVisible("FeatureEndPopup", { within: 15 });
    await game.tap("FeatureEndBtn");
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 10 });
    assert.equal(await game.visible("FreeSpinPopup"), false);
    assert.ok(Number(await game.text("FreeSpinBoard/Value")) <= Number(left));
    await game.untilHidden("FreeSpinBoard", { within: 200 });
    assert.equal(game.server.session.saved.freeSpins, 0);
    await game.rest();
    await game.checkBalance();
  });
});

test("a big win that also wins free spins shows its popup first, and the award once it has gone", async (t) => {
  const game = await start(t);
  game.server.force("free spins", { total: 5 * 1.5 });
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 8, every: 0 });
  assert.equal(await game.visible("FreeSpinPopup"), false);
  near(await game.timeUntil(() => game.visible("FreeSpinPopup"), { within: 8, every: 0 }), 3, 0.05);
  assert.equal(await game.visible("WinPopup"), false);
  await game.untilHidden("FreeSpinBoard", { within: 200 });
  await game.rest();
  await game.checkBalance();
});

test("details: the launcher reads the game as turning both ways, and lets the screen rotate", async (t) => {
  checkLauncherTurnsBothWays(await start(t));
});

test("after a later init with another balance, the stake counts down from the balance shown, not from the init's", async (t) => {
  await debitAfterLaterInit(await start(t), { from: "shown" });
});

test("a press on SPIN turns into auto spin once it has been held for 1.5 s, not before", async (t) => {
  const game = await start(t);
  for (let spin = 0; spin < 3; spin++) game.server.force("loss");
  const point = await game.aim("Spin");
  await game.pointer("down", point);
  await game.step(1.45);
  assert.equal(await game.visible("AutoSpinStop"), false, "still a press at 1.45 s");
  await game.step(0.1);
  assert.equal(await game.visible("AutoSpinStop"), true, "auto spin at 1.5 s");
  await game.pointer("up", point);
  await game.step(3);
  assert.equal(await game.visible("AutoSpinStop"), true, "the release after the hold keeps it going");
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});
