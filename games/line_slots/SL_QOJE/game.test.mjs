import {
  checkAutoSpinAcrossFreeSpins,
  checkTurnTimes,
  checkButtonsInPlaceOfMenu,
  clipsOf,
  checkLinkLog,
  heardNow,
  heardSpinLoop,
  checkNoticesLog,
  near,
  pushInitAgain,
  sentTexts,
  spin,
  timeToHide,
} from "../../../kit/line_slot/player.mjs";
import { drawnLines } from "../../../kit/line_slot/scenarios.mjs";
import { describe } from "node:test";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery, checkEdgeSpotsClear } from "../../../kit/widgets/testing.mjs";
import { vaultDoor } from "./art.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_QOJE", { before: (server) => (server.balance = balance) });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const fanfares = (game, from) => game.sounds.slice(from).filter(({ clip }) => clip === "big-win").length;
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const bottom = (game) => game.text("BottomBar");
const tierShown = async (game) => (await game.node("WinPopup/Card/Tier")).sprite;
const amountShown = (game) => game.text("WinPopup/Card/Plate/Amount");
const drawnCount = async (game) => (await game.nodes("Lines/Line")).length;
const litDiamonds = async (game) => {
  let lit = 0;
  for (let index = 0; index < 10; index++) if (await game.visible(`FSTopBar/Diamond${index}`)) lit++;
  return lit;
};

test("a spin sends the four keys; the bar wishes luck, then tells the win; markers show the line bet", async (t) => {
  const game = await start(t);
  assert.equal(await bottom(game), "CLICK PLAY TO START!");
  assert.deepEqual(
    await Promise.all(["Balance", "LineBet", "TotalBet", "Win"].map((name) => game.text(`${name}/Value`))),
    ["1000.000", "0.05", "0.75", "0.000"],
  );
  assert.equal(await game.text("LineMarkers/0/Bet"), "0.05");
  // Minus from the first bet wraps to the last; plus from there back to the first.
  await game.tap("BetMinus");
  assert.deepEqual([await game.text("TotalBet/Value"), await game.text("LineMarkers/14/Bet")], ["30", "2"]);
  await game.tapThrough("BetPlus", "BetPlus");
  assert.equal(await game.text("LineMarkers/3/Bet"), "0.1");

  shape(game, (answer) => {
    answer.payload.winAmount = 12.5;
    answer.payload.wins[0].amount = 12.5;
  });
  await spin(game, "one line");
  await game.until(() => spins(game).length === 1);
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":1,"Event":"","index":[],"option":0}}']);
  assert.equal(await bottom(game), "GOOD LUCK!");
  await game.rest({ within: 20 });
  assert.equal(await bottom(game), "YOU WON: 12.500");
  assert.equal(await game.text("Win/Value"), "12.500");
  await spin(game, "loss");
  await game.rest();
  assert.equal(await bottom(game), "CLICK PLAY TO START!");
  await game.checkBalance();

  // A hand-off in its JSON form is logged as it comes, without its token, and sets the link up anew.
  const links = game.server.received("connect /playground").length;
  const handOff = await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === links + 1, { within: 3 });
  assert.ok(game.log.some(({ text }) => text === "[Socket] Authentication received."));
  // Each link set up names its namespace.
  assert.equal(game.log.filter(({ text }) => text === "Namespace used :playground").length, 2);
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "the token was logged");
  await game.rest();
});

test("won lines show together, then one by one every 1.5 s; the next spin takes them away", async (t) => {
  const game = await start(t);
  let wins;
  shape(game, (answer) => {
    ({ wins } = answer.payload);
  });
  await spin(game, "several lines");
  await game.until(() => wins !== undefined, { within: 5 });
  // The combined display draws every won line after half a second of dimming.
  await game.until(async () => (await drawnCount(game)) === wins.length, { within: 10 });
  const shownAt = game.time;
  await game.until(async () => (await drawnCount(game)) === 0, { within: 5 });
  await game.until(async () => (await drawnCount(game)) === 1, { within: 5 });
  near(game.time - shownAt, 3, 0.15);
  await game.until(async () => (await drawnCount(game)) === 0, { within: 5 });
  const second = await game.timeUntil(async () => (await drawnCount(game)) === 1, { within: 5 });
  near(second, 0.5, 0.1);
  assert.equal(await game.visible("Shade0_0"), true);
  await spin(game, "loss");
  await game.step(0.1);
  assert.equal(await drawnCount(game), 0);
  await game.rest();
});

test("a later init whose lines the reels cannot show is refused, and the won lines go on showing one by one", async (t) => {
  const game = await start(t);
  await spin(game, "several lines");
  await game.until(async () => (await drawnCount(game)) > 1, { within: 10 });
  for (const edit of [(line) => line.slice(0, 2), (line) => [...line.slice(0, 4), 3]]) {
    await pushInitAgain(game, (init) => (init.gameData.lines = init.gameData.lines.map(edit)));
    assert.ok(game.log.some(({ text }) => text.includes("a row for each reel") || text.includes("the grid's rows")));
  }
  // The cycle shows each won line alone on the lines as they were.
  await game.until(async () => (await drawnCount(game)) === 1, { within: 5 });
  await game.until(async () => (await drawnCount(game)) === 0, { within: 5 });
  await game.until(async () => (await drawnCount(game)) === 1, { within: 5 });
  await spin(game, "loss");
  await game.rest();
});

test("wins that the gold bar doubled open the double pay with their sum; others go by 5, 10, 15 total bets, each with its fanfare", async (t) => {
  const game = await start(t);
  // The total bet is 0.75: 3.74 and 3.75 straddle the big win.
  const cases = [
    [
      [
        { amount: 1.5, usedScatter: true },
        { amount: 0.25, usedScatter: false },
        { amount: 2.25, usedScatter: true },
      ],
      4,
      "tier/scatter",
      "3.750",
    ],
    [[{ amount: 3.74, usedScatter: false }], 3.74, null],
    [[{ amount: 3.75, usedScatter: false }], 3.75, "tier/big", "3.750"],
    [[{ amount: 7.5, usedScatter: false }], 7.5, "tier/huge", "7.500"],
    [[{ amount: 11.25, usedScatter: false }], 11.25, "tier/mega", "11.250"],
  ];
  for (const [wins, winAmount, tier, counted] of cases) {
    shape(game, (answer) => {
      answer.payload.winAmount = winAmount;
      answer.payload.wins = wins.map((win, line) => ({ line, positions: [0, 1, 2], ...win }));
    });
    const heard = game.sounds.length;
    await spin(game, "loss");
    if (!tier) {
      await game.rest({ within: 20 });
      assert.equal(await game.visible("WinPopup"), false);
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await tierShown(game), tier);
    assert.ok(fanfares(game, heard) === 1, tier);
    // It counts in 1.5 s, and 2 s after it opened shrinks away over 0.5 s.
    await game.step(1.6);
    assert.equal(await amountShown(game), counted);
    near(await timeToHide(game, "WinPopup"), 0.9, 0.1);
    await game.rest({ within: 20 });
  }
});

test("a win popup grows in over 0.5 s; closed by its time or a tap, it shrinks away over 0.5 s before the round ends", async (t) => {
  const game = await start(t);
  const scale = async () => (await game.node("WinPopup/Card")).scale.x;
  const bigWin = () =>
    shape(game, (answer) => {
      answer.payload.winAmount = 7.5;
      answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: 7.5, usedScatter: false }];
    });
  bigWin();
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  // Out-back: still over its size at 0.35 s, settled by 0.5 s.
  await game.step(0.35);
  assert.ok((await scale()) > 1.03, "grown in before 0.5 s");
  await game.step(0.4);
  near(await scale(), 1, 0.01);
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  const clicked = clicks();
  await game.step(1.5);
  assert.ok(await game.visible("WinPopup"), "gone as it started to shrink");
  assert.equal(await bottom(game), "GOOD LUCK!");
  near(await timeToHide(game, "WinPopup"), 0.25, 0.1);
  assert.equal(clicks(), clicked, "the timed close clicks");
  assert.equal(await bottom(game), "YOU WON: 7.500");
  await game.rest();

  bigWin();
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(0.7);
  const before = clicks();
  await game.tap("WinPopup");
  assert.equal(clicks(), before, "the tap clicks");
  const reached = await amountShown(game);
  assert.notEqual(reached, "7.500");
  await game.step(0.3);
  assert.equal(await amountShown(game), reached, "counted on as it shrinks");
  near(await timeToHide(game, "WinPopup"), 0.2, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("free spins: the award, buttons kept off, ten free spins, diamonds flown to the top bar, the run's total", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 15 });
  // The card grows from nothing, so its words are read from the label itself.
  assert.equal((await game.node("FreeSpinPopup/Card/Message")).text, "10 Free spins awarded.");
  // The card grows in for half a second with an overshoot, which first reaches full size 37% of the way in.
  const grown = await game.timeUntil(async () => (await game.node("FreeSpinPopup/Card")).scale.x >= 1, {
    within: 0.5,
    every: 1 / 60,
  });
  near(grown, 0.185, 0.03);
  // Between the end of the triggering round and the first free spin no paid spin can start, under the popup or not.
  const spinEnabled = async () => (await game.node("Spin")).interactable;
  await game.step(0.5 - grown);
  assert.equal(await spinEnabled(), false);
  const first = spins(game).length;
  const balance = game.server.balance;
  // It holds for 2 s, then shrinks away for half a second before the spins start.
  await game.step(1.9);
  assert.equal(await game.visible("FreeSpinPopup"), true);
  assert.ok((await game.node("FreeSpinPopup/Card")).scale.x < 0.8);
  near(await timeToHide(game, "FreeSpinPopup"), 0.1, 0.07);
  assert.equal(await spinEnabled(), false);
  await game.untilVisible("FSTopBar", { within: 2 });
  const runHeard = game.sounds.length;
  assert.equal(await game.text("FSTopBar/Multiplier"), "1");
  assert.equal(await litDiamonds(game), 0);

  // A diamond on the reels with a new count flies to the bar and lights that many icons.
  let result;
  shape(game, (answer) => {
    result = answer;
  });
  game.server.force("diamonds");
  await game.until(() => spins(game).length === first + 1, { within: 10 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "9");
  await game.untilVisible("FlyingDiamond", { within: 10 });
  await game.untilHidden("FlyingDiamond", { within: 5 });
  assert.ok(result.diamondCount >= 2);
  assert.equal(await litDiamonds(game), Math.min(result.diamondCount, 10));
  assert.equal(await game.text("FSTopBar/Multiplier"), String(result.diamondMultiplier));

  // A new count without a diamond on the reels flies nothing and leaves the bar as it was.
  const lit = await litDiamonds(game);
  const multiplier = await game.text("FSTopBar/Multiplier");
  shape(game, (answer) => {
    answer.diamondCount += 3;
    answer.diamondMultiplier = 9;
  });
  game.server.force("no diamonds");
  await game.until(() => spins(game).length === first + 2, { within: 10 });
  for (let step = 0; step < 30; step++) {
    assert.equal(await game.visible("FlyingDiamond"), false);
    await game.step(0.1);
  }
  assert.equal(await litDiamonds(game), lit);
  assert.equal(await game.text("FSTopBar/Multiplier"), multiplier);

  for (let played = 3; played <= 10; played++) {
    game.server.force("one line");
    await game.until(() => spins(game).length === first + played, { within: 20 });
    assert.equal(await spinEnabled(), false);
  }
  assert.equal(game.server.balance >= balance, true);
  await game.untilVisible("WinPopup", { within: 20 });
  assert.equal(await tierShown(game), "tier/total");
  await game.untilHidden("WinPopup", { within: 5 });
  assert.equal(fanfares(game, runHeard), 0, "the run's total opens without the fanfare of a big win");
  await game.untilHidden("FSTopBar", { within: 10 });
  await game.rest({ within: 20 });
  assert.equal(spins(game).length, first + 10);
  assert.equal(await game.text("Win/Value"), game.server.session.state.runWin.toFixed(3));
  await game.checkBalance();
});

test("a retrigger ends the run and starts one of the new count, with the bar reset", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FSTopBar", { within: 15 });
  const first = spins(game).length;
  game.server.force("diamonds");
  await game.until(() => spins(game).length === first + 1, { within: 10 });
  await game.until(async () => (await litDiamonds(game)) > 0, { within: 10 });
  // The stand-in keeps the diamonds of the run that the retrigger ends; the new run's bar starts bare all the same.
  let retrigger;
  shape(game, (answer) => {
    retrigger = answer;
  });
  game.server.force("free spins");
  await game.untilVisible("FreeSpinPopup", { within: 15 });
  await game.step(0.3);
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), "10 Free spins awarded.");
  await game.untilHidden("FreeSpinPopup", { within: 5 });
  await game.step(0.1);
  assert.ok(retrigger.diamondCount > 0);
  assert.equal(await litDiamonds(game), 0);
  assert.equal(await game.text("FSTopBar/Multiplier"), "1");
  await game.untilHidden("FSTopBar", { within: 120 });
  await game.rest({ within: 20 });
  assert.equal(spins(game).length, first + 2 + 10);
  await game.checkBalance();
});

test("auto spin waits 1.2 s after a win and 0.2 s after a loss, and resumes after free spins", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 1);
  game.server.force("one line");
  const afterLoss = await game.timeUntil(() => spins(game).length === 2, { within: 20 });
  game.server.force("loss");
  const afterWin = await game.timeUntil(() => spins(game).length === 3, { within: 20 });
  // The win's round lasts 1 s longer, for the first pass of its lines, and its pause 1 s more.
  near(afterWin - afterLoss, 2, 0.1);
  await game.tap("AutoSpinStop");
  await game.rest();
  await checkAutoSpinAcrossFreeSpins(game);
});

test("the paytable pays by the line bet, and its second page holds the diamond table in two column pairs", async (t) => {
  const game = await start(t);
  await game.tap("Paytable_Button");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays6/Text"), "5x - 12.5\n4x - 4\n3x - 1.25");
  await game.tap("PaytablePopup/Next");
  const symbols = server.init({ player: {} }).uiData.paylines.symbols;
  assert.equal(await game.text("AboutScatter/Text"), symbols.find((symbol) => symbol.name === "Scatter").description);
  assert.deepEqual(
    await Promise.all(["Diamonds", "Multipliers", "Diamonds2", "Multipliers2"].map((name) => game.text(name))),
    ["1 - 2\n3 - 4\n", "x2\nx3\n", "5 - 6\n7 - 9\n10 +\n", "x5\nx8\nx10\n"],
  );
});

test("the paytable's specials take the description of the last symbol of exactly their name, and the pays follow the bet", async (t) => {
  const edit = (init) => {
    const symbols = init.uiData.paylines.symbols;
    symbols.push({ id: symbols.length, name: "FREESPIN", multiplier: [0, 0, 0], description: "Not the key's." });
    symbols.push({ id: symbols.length, name: "Scatter", multiplier: [0, 0, 0], description: "The bar named again." });
  };
  const game = await launch(t, "SL_QOJE", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("BetPlus", "BetPlus", "Paytable_Button");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays6/Text"), "5x - 50\n4x - 16\n3x - 5");
  await game.tap("PaytablePopup/Next");
  const symbols = server.init({ player: {} }).uiData.paylines.symbols;
  assert.equal(await game.text("AboutFreeSpin/Text"), symbols.find((symbol) => symbol.name === "FreeSpin").description);
  // A name given twice writes its text twice: the later description stands.
  assert.equal(await game.text("AboutScatter/Text"), "The bar named again.");
});

test("the paytable reads the symbols by their place in the list, whatever ids they carry", async (t) => {
  const texts = ["Pays0/Text", "Pays6/Text", "AboutScatter/Text", "AboutFreeSpin/Text", "Diamonds", "Multipliers2"];
  const paytableOf = async (edit) => {
    const game = await launch(t, "SL_QOJE", { before: (server) => edit && server.fault("game:init", { edit }) });
    await game.tap("Paytable_Button");
    await game.untilVisible("PaytablePopup");
    const shown = [];
    for (const [index, name] of texts.entries()) {
      if (index === 2) await game.tap("PaytablePopup/Next");
      shown.push(await game.text(name));
    }
    return shown;
  };
  const plain = await paytableOf();
  for (const [ids, idOf] of [
    ["reversed", (index, count) => count - 1 - index],
    ["all 0", () => 0],
  ]) {
    const edit = (init) => {
      const symbols = init.uiData.paylines.symbols;
      for (const [index, symbol] of symbols.entries()) symbol.id = idOf(index, symbols.length);
    };
    assert.deepEqual(await paytableOf(edit), plain, ids);
  }
});

test("a silent server warns at the third missed pong and is given up at the fifth, after which only its popup leaves", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  const reconnect = await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 10 });
  near(reconnect, 6, 2.1);
  await game.untilVisible("DisconnectPopup", { within: 6 });
  // The reconnection popup stays up under it.
  assert.equal(await game.visible("ReconnectPopup"), true);
  // From here the popup's button is the only way on: the back key asks nothing.
  await game.back();
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a new hand-off under the disconnection popup closes it and gives the back key its quit popup again", async (t) => {
  const game = await start(t);
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  await game.back();
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.handOffAgain();
  await game.untilHidden("DisconnectPopup", { within: 3 });
  await game.back();
  await game.untilVisible("QuitPopup", { within: 1 });
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup", { within: 1 });
  await game.play("loss");
  await game.checkBalance();
});

test("a sign-in elsewhere opens its popup, whose button leaves; ExitUser closes the link to the disconnection popup", async (t) => {
  const first = await start(t);
  first.server.anotherDevice();
  await first.untilVisible("AnotherDevicePopup");
  await first.tap("AnotherDevicePopup/Ok");
  await first.untilLeft();

  const second = await start(t);
  second.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await second.untilVisible("DisconnectPopup", { within: 15 });
  assert.equal(second.log.filter(({ text }) => text === "Dispose my Socket").length, 1);
  await second.tap("DisconnectPopup/Ok");
  await second.untilLeft();
});

test("each reel finishes its pass and lands 0.2 s after the one before; turbo, or stop pressed while they hold, lands them a frame apart", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
  const spread = async () => {
    await game.until(() => isTurning(4), { within: 5 });
    await game.until(async () => !(await isTurning(0)), { within: 10 });
    return game.timeUntil(async () => !(await isTurning(4)), { within: 5 });
  };
  await spin(game, "loss");
  // The reels turn their passes 0.1 s out of step, each in 0.2 s: 0.2 s after a landing the next reel is half a pass
  // from its end, so each lands 0.3 s after the one before.
  near(await spread(), 1.2, 0.1);
  await game.rest();
  await game.tap("Turbo");
  await spin(game, "loss");
  near(await spread(), 0.07, 0.07);
  await game.rest();
  await game.tap("Turbo");
  await spin(game, "loss");
  await game.untilVisible("Stop", { within: 5 });
  await game.until(() => spins(game).length === 3, { within: 5 });
  await game.tap("Stop");
  near(await spread(), 0.07, 0.07);
  await game.rest();
  await game.checkBalance();
});

test("with turbo the stop button never shows, and the reels begin to stop a frame apart as the answer comes", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
  await game.tap("Turbo");
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  for (let step = 0; step < 10; step++) {
    assert.equal(await game.visible("Stop"), false);
    await game.step(0.1);
  }
  for (let reel = 0; reel < 5; reel++) assert.ok(await isTurning(reel), `reel ${reel} waits for the answer`);
  game.server.clock.advance(2000);
  const from = game.time;
  for (let reel = 0; reel < 5; reel++) {
    await game.until(async () => !(await isTurning(reel)), { within: 5, every: 0 });
    assert.equal(await game.visible("Stop"), false);
    near(game.time - from, (reel + 1) / 60, 0.02);
  }
  await game.rest();
  await game.checkBalance();
});

test("the stake counts down from the press, in half a second; an answer that cannot be used leaves the bar idle", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await spin(game, "loss");
  await game.step(0.25);
  const midway = await game.text("Balance/Value");
  assert.match(midway, /^\d+\.\d{3}$/);
  assert.ok(Number(midway) < 1000 && Number(midway) > 999.25, midway);
  await game.step(0.3);
  assert.equal(await game.text("Balance/Value"), "999.250");
  game.server.clock.advance(3000);
  await game.rest({ within: 20 });

  shape(game, (answer) => {
    answer.matrix.length = 2;
  });
  await spin(game, "loss");
  await game.rest({ within: 20 });
  assert.equal(await bottom(game), "CLICK PLAY TO START!");
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("a grid entry that is no whole number leaves its cell's picture as it was; the round plays on to its win", async (t) => {
  const game = await start(t);
  let first;
  shape(game, (answer) => (first = answer.matrix.map((row) => [...row])));
  await spin(game, "loss");
  await game.rest({ within: 20 });
  let win, amount, reel;
  shape(game, (answer) => {
    [win] = answer.payload.wins;
    amount = answer.payload.winAmount;
    reel = [4, 3, 2, 1, 0].find((each) => !win.positions.includes(each));
    answer.matrix[0][reel] = "x";
    answer.matrix[2][reel] = "";
  });
  await spin(game, "one line");
  await game.until(async () => (await drawnCount(game)) === 1, { within: 10 });
  for (const row of [0, 2])
    assert.equal((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite, `symbol/${first[row][reel]}`);
  await game.rest({ within: 20 });
  assert.equal(await bottom(game), `YOU WON: ${amount.toFixed(3)}`);
  assert.equal(await game.text("Win/Value"), amount.toFixed(3));
  await game.checkBalance();
});

test("a marker's line bet stands inside the lozenge's face, clear of its pointed sides, at every bet", async (t) => {
  const game = await start(t);
  // The lozenge's flanks slant in from its widest point: a figure wider than the middle three fifths touches them.
  for (const bet of ["0.05", "0.1", "0.2", "0.5", "1", "2"]) {
    for (const line of [0, 14]) {
      const marker = (await game.node(`LineMarkers/${line}`)).box;
      const { box, text } = await game.node(`LineMarkers/${line}/Bet`);
      assert.equal(text, bet);
      assert.ok(box.width <= marker.width * 0.6, `${bet}: ${box.width} of ${marker.width}`);
      assert.ok(box.height <= marker.height * 0.6, `${bet}: ${box.height} of ${marker.height}`);
    }
    assert.deepEqual(await game.overflows("LineMarkers"), [], bet);
    await game.tap("BetPlus");
  }
});

test("a line marker previews its line in the marker's colour, one at a time", async (t) => {
  const game = await start(t);
  const previews = () => drawnLines(game, 15);
  await game.hover("LineMarkers/3");
  assert.deepEqual(await previews(), [4]);
  const { points, color } = await game.node("Lines/Line4");
  assert.equal(points.length, 5);
  assert.deepEqual(color, (await game.node("LineMarkers/3")).color);
  await game.hover("LineMarkers/14");
  assert.deepEqual(await previews(), [15]);
  await game.hover("Spin");
  assert.deepEqual(await previews(), []);
});

test("the link logs its namespace and each socket state by its value; no pushed balance or step out", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True", "my state is False"]);
  await checkLinkLog(game, {
    told: ["Namespace used :playground", "{init}", "[Socket] Background timeout - closing connection"],
    untold: ["ReceiveAuthToken called", "Setup socket manager", "Balance Sync", "Closing Socket", "Socket Closed"],
  });
});

test("the vault door stands at the backdrop's edge only in windows wide enough to show it whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_QOJE"), { selector: "Scenery" });
});

test("the vault door shows only where it stands whole and under nothing, clear of the line markers and the frame", async (t) => {
  const windows = [[1280, 720], [1360, 720], [1440, 720], [1500, 720], LANDSCAPE, ODD_WINDOWS["wide phone"]];
  await checkEdgeSpotsClear(await start(t), { "vault door": vaultDoor }, windows, { selector: "Scenery", round: true });
});

test("a pressed button shrinks to 0.95 in 0.2 s and springs back as it is let go", async (t) => {
  const game = await start(t);
  const scale = async () => (await game.node("BetPlus")).scale.x;
  const point = await game.aim("BetPlus");
  await game.hover("BetPlus");
  await game.step(0.3);
  await game.pointer("down", point);
  await game.step(0.25);
  near(await scale(), 0.95, 0.001);
  await game.pointer("up", point);
  await game.step(0.25);
  near(await scale(), 1, 0.001);
});

describe("free spins, at their rules' edges", () => {
  test("an award of seven says so word for word, counts the board down from there and plays seven spins", async (t) => {
    const game = await start(t);
    game.server.force("free spins", { spins: 7 });
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 15 });
    await game.step(0.3);
    assert.equal(await game.text("FreeSpinPopup/Card/Message"), "7 Free spins awarded.");
    await game.untilVisible("FSTopBar", { within: 5 });
    const first = spins(game).length;
    for (let played = 1; played <= 7; played++) {
      game.server.force("loss");
      await game.until(() => spins(game).length === first + played, { within: 20 });
      assert.equal(await game.text("FreeSpinBoard/Value"), String(7 - played));
    }
    await game.untilHidden("FSTopBar", { within: 20 });
    await game.rest({ within: 20 });
    assert.equal(spins(game).length, first + 7);
    await game.checkBalance();
  });

  test("a diamond on the reels under an unchanged count flies nothing and lights nothing", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FSTopBar", { within: 15 });
    const first = spins(game).length;
    shape(game, (answer) => {
      answer.diamondCount = 0;
      answer.diamondMultiplier = 1;
    });
    game.server.force("diamonds");
    await game.until(() => spins(game).length === first + 1, { within: 10 });
    for (let step = 0; step < 40; step++) {
      assert.equal(await game.visible("FlyingDiamond"), false);
      await game.step(0.1);
    }
    assert.equal(await litDiamonds(game), 0);
    assert.equal(await game.text("FSTopBar/Multiplier"), "1");
    await game.untilHidden("FSTopBar", { within: 120 });
    await game.rest({ within: 20 });
  });

  test("a count that changed without a diamond on the reels is kept: the next diamond under that count flies nothing", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FSTopBar", { within: 15 });
    const first = spins(game).length;
    shape(game, (answer) => {
      answer.diamondCount = 3;
      answer.diamondMultiplier = 2;
    });
    game.server.force("no diamonds");
    await game.until(() => spins(game).length === first + 1, { within: 10 });
    shape(game, (answer) => {
      answer.diamondCount = 3;
      answer.diamondMultiplier = 2;
    });
    game.server.force("diamonds");
    await game.until(() => spins(game).length === first + 2, { within: 10 });
    for (let step = 0; step < 40; step++) {
      assert.equal(await game.visible("FlyingDiamond"), false);
      await game.step(0.1);
    }
    assert.equal(await litDiamonds(game), 0);
    assert.equal(await game.text("FSTopBar/Multiplier"), "1");
    await game.untilHidden("FSTopBar", { within: 120 });
    await game.rest({ within: 20 });
  });

  test("a run that wins nothing ends without its total and gives the controls back", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FSTopBar", { within: 15 });
    const first = spins(game).length;
    for (let played = 1; played <= 10; played++) {
      game.server.force("loss");
      await game.until(() => spins(game).length === first + played, { within: 20 });
    }
    while (await game.visible("FSTopBar")) {
      assert.equal(await game.visible("WinPopup"), false);
      await game.step(0.1);
    }
    for (let step = 0; step < 30; step++) {
      assert.equal(await game.visible("WinPopup"), false);
      await game.step(0.1);
    }
    assert.equal((await game.node("Spin")).interactable, true);
    assert.equal(spins(game).length, first + 10);
    await game.checkBalance();
  });

  test("the run's total counts up to the run's sum in three decimals over the last win, then the bar shows the sum", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FSTopBar", { within: 15 });
    const first = spins(game).length;
    let last;
    for (let played = 1; played <= 10; played++) {
      if (played === 10) shape(game, (answer) => (last = answer));
      game.server.force(played % 3 === 0 || played === 10 ? "one line" : "loss");
      await game.until(() => spins(game).length === first + played, { within: 20 });
    }
    await game.untilVisible("WinPopup", { within: 20 });
    assert.equal(await tierShown(game), "tier/total");
    assert.equal(await game.text("Win/Value"), last.payload.winAmount.toFixed(3));
    await game.step(1.6);
    assert.equal(await amountShown(game), last.freeSpinAccBalance.toFixed(3));
    await game.untilHidden("WinPopup", { within: 5 });
    assert.equal(await game.text("Win/Value"), last.freeSpinAccBalance.toFixed(3));
    await game.rest({ within: 20 });
    await game.checkBalance();
  });

  test("a pong after the third miss closes the reconnection popup, and two later misses open nothing", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true, times: 3 });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    await game.untilHidden("ReconnectPopup", { within: 5 });
    game.server.fault("game:ping", { silence: true, times: 2 });
    for (let step = 0; step < 120; step++) {
      assert.equal(await game.visible("ReconnectPopup"), false);
      await game.step(0.1);
    }
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.play("loss");
    await game.checkBalance();
  });

  test("the paytable: a pay without its five reads from a break, back from the first page is the last, whose diamond table keeps its rows, squeezed, halves rounded down", async (t) => {
    const edit = (init) => {
      const symbols = init.uiData.paylines.symbols;
      symbols[0].multiplier = [0, 80, 25];
      symbols[7].description = "DIAMONDS\tMULTIPLIER\n 1   -  2 \tx2\n\nno tab here\n3 - 4\t x3 \n10 +\tx10";
    };
    const game = await launch(t, "SL_QOJE", { before: (server) => server.fault("game:init", { edit }) });
    await game.tap("Paytable_Button");
    await game.untilVisible("PaytablePopup");
    assert.equal((await game.node("Pays0/Text")).text, "\n4x - 4\n3x - 1.25");
    // Back from the first page is the last, where the diamond table stands.
    await game.tap("PaytablePopup/Previous");
    assert.deepEqual([await game.visible("Diamonds"), await game.visible("Pays0")], [true, false]);
    assert.deepEqual(
      await Promise.all(
        ["Diamonds", "Multipliers", "Diamonds2", "Multipliers2"].map(async (name) => (await game.node(name)).text),
      ),
      ["1 - 2\n", "x2\n", "3 - 4\n10 +\n", "x3\nx10\n"],
    );
  });
});

describe("no menu: the paytable, the music and the sound have buttons of their own", () => {
  test("each stands whole in every shape of window, the paytable's opens it, and no settings are to be found", async (t) => {
    const game = await start(t);
    await checkButtonsInPlaceOfMenu(game, ["Paytable_Button", "Music_Button", "Sound_Button", "GameExit_Button"]);
    await game.tap("Paytable_Button");
    await game.untilVisible("PaytablePopup");
    assert.equal(await game.visible("PaytablePopup/Pages/Page0"), true);
    await game.tap("PaytablePopup/Close");
    assert.equal(await game.visible("Settings_Button"), false);
  });

  test("each switch clicks, turns its sound and shows it on its face; the sound's click is heard as the sound comes back", async (t) => {
    const game = await start(t);
    const heard = (play) => clipsOf(game, play, { audible: true, frames: 2 });
    const faces = async (button) => [await game.visible(`${button}/Icon`), await game.visible(`${button}/Off`)];
    const music = async () => (await heardNow(game))["music"] ?? 0;
    assert.ok((await music()) > 0);
    assert.deepEqual(await heard(() => game.tap("Music_Button")), ["click"], "music off");
    assert.equal(await music(), 0);
    assert.deepEqual(await faces("Music_Button"), [false, true]);
    assert.deepEqual(await heard(() => game.tap("Music_Button")), ["click"], "music on");
    assert.ok((await music()) > 0);
    assert.deepEqual(await faces("Music_Button"), [true, false]);
    await game.tap("Sound_Button");
    await game.frames(2);
    assert.deepEqual(await faces("Sound_Button"), [false, true]);
    assert.equal(await heardSpinLoop(game), 0);
    assert.ok((await music()) > 0, "the music plays on");
    assert.deepEqual(await heard(() => game.tap("Sound_Button")), ["click"], "sound on");
    assert.deepEqual(await faces("Sound_Button"), [true, false]);
    assert.ok((await heardSpinLoop(game)) > 0);
  });
});

describe("the vault's screens as the player meets them", () => {
  /** How opaque a picture's own colour is. */
  const opacity = async (game, selector) => parseInt((await game.node(selector)).color.slice(7, 9), 16) / 255;
  test("a tall size from the platform turns the game a quarter after 0.2 s, in 0.2 s; a size not of two whole numbers above 0 is warned of and turns nothing", async (t) => {
    const game = await start(t);
    await checkTurnTimes(game, { wait: 0.2, seconds: 0.2 });
    const warned = () => game.log.filter(({ level }) => level === "warning").length;
    for (const size of ["1080x2340", "0,100", "a,b"]) {
      const before = warned();
      await game.member("OrientationChange", "SwitchDisplay", size);
      await game.step(0.5);
      assert.equal(warned(), before + 1, size);
      assert.equal((await game.node("OC/Stage")).rotation, 0, size);
    }
    game.takeFaults();
  });

  test("won lines dim the other cells to 0.3 and the other markers to 0.1 in 0.2 s, the won cells and line left bright", async (t) => {
    const game = await start(t);
    let wins;
    shape(game, (answer) => {
      answer.payload.wins = answer.payload.wins.slice(0, 1);
      ({ wins } = answer.payload);
    });
    await spin(game, "several lines");
    await game.until(() => wins !== undefined, { within: 5 });
    await game.until(async () => (await drawnCount(game)) === 1, { within: 10 });
    await game.step(0.25);
    const [win] = wins;
    const rows = server.init({ player: {} }).gameData.lines[win.line];
    const won = new Set(win.positions.map((reel) => `${reel}_${rows[reel]}`));
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++) {
        near(await opacity(game, `Shade${reel}_${row}`), won.has(`${reel}_${row}`) ? 0 : 0.7, 0.02);
      }
    near((await game.node(`LineMarkers/${win.line}`)).alpha, 1, 0.02);
    near((await game.node(`LineMarkers/${(win.line + 1) % 15}`)).alpha, 0.1, 0.02);
    // The next spin lights everything again as it starts.
    await game.rest();
    await spin(game, "loss");
    await game.step(0.25);
    near((await game.node(`LineMarkers/${(win.line + 1) % 15}`)).alpha, 1, 0.02);
    near(await opacity(game, "Shade0_0"), 0, 0.02);
    await game.rest();
  });

  test("a run plays to its own music, which the music switch silences too, and the base music comes back after it", async (t) => {
    const game = await start(t);
    const heard = async () => await heardNow(game);
    await spin(game, "free spins");
    await game.untilVisible("FSTopBar", { within: 15 });
    await game.frames(2);
    const inRun = await heard();
    assert.ok((inRun["bonus-music"] ?? 0) > 0, JSON.stringify(inRun));
    assert.equal(inRun.music ?? 0, 0, JSON.stringify(inRun));
    await game.tap("Music_Button");
    await game.frames(2);
    assert.equal((await heard())["bonus-music"] ?? 0, 0);
    await game.tap("Music_Button");
    await game.untilHidden("FSTopBar", { within: 120 });
    await game.rest({ within: 30 });
    const after = await heard();
    assert.ok((after.music ?? 0) > 0, JSON.stringify(after));
    assert.equal(after["bonus-music"] ?? 0, 0, JSON.stringify(after));
  });

  test("a diamond flies for 2.2 s to its sound, and the run's board keeps its total in plain numbers", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FSTopBar", { within: 15 });
    assert.equal(await game.text("FSWinningsBoard/Value"), "0");
    const first = spins(game).length;
    game.server.force("diamonds");
    await game.until(() => spins(game).length === first + 1, { within: 10 });
    const from = game.sounds.length;
    await game.untilVisible("FlyingDiamond", { within: 10, every: 1 / 60 });
    assert.ok(game.sounds.slice(from).some(({ clip }) => clip === "diamond"));
    near(await timeToHide(game, "FlyingDiamond"), 2.2, 0.1);
    shape(game, (answer) => (answer.freeSpinAccBalance = 1.5));
    game.server.force("loss");
    await game.until(() => spins(game).length === first + 2, { within: 10 });
    await game.until(async () => (await game.text("FSWinningsBoard/Value")) === "1.5", { within: 10 });
  });

  test("a round that wins and triggers free spins shows its lines together once, flashes its keys for a second, then awards", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: 0.1, usedScatter: false }];
      answer.payload.winAmount = 0.1;
    });
    await spin(game, "free spins");
    await game.until(async () => (await drawnCount(game)) === 1, { within: 10 });
    near(await game.timeUntil(async () => (await drawnCount(game)) === 0, { every: 0 }), 0.5, 0.05);
    const cleared = game.time;
    const blocks = async () => {
      let lit = 0;
      for (let reel = 0; reel < 5; reel++)
        for (let row = 0; row < 3; row++) if ((await opacity(game, `Block${reel}_${row}`)) > 0.5) lit++;
      return lit;
    };
    let flashed = 0;
    while (!(await game.visible("FreeSpinPopup"))) {
      assert.equal(await drawnCount(game), 0, "no line again");
      flashed = Math.max(flashed, await blocks());
      await game.step(0.05);
      assert.ok(game.time - cleared < 5);
    }
    assert.ok(flashed >= 3, `${flashed} keys lit`);
    near(game.time - cleared, 1.6, 0.15);
  });

  test("in auto spin the stop button never shows", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpin");
    for (let step = 0; step < 40; step++) {
      assert.equal(await game.visible("Stop"), false);
      await game.step(0.1);
    }
    await game.tap("AutoSpinStop");
    await game.rest();
  });
});

test("wins that name no cell say so as an error, draw no line and leave the board dimmed until the next spin", async (t) => {
  const game = await start(t);
  const shade = async () => parseInt((await game.node("Shade0_0")).color.slice(7, 9), 16) / 255;
  shape(game, (answer) => answer.payload.wins.forEach((win) => (win.positions = [])));
  await spin(game, "several lines");
  await game.until(() => game.log.some(({ text }) => text === "No winning positions found."), { within: 10 });
  assert.equal(game.log.find(({ text }) => text === "No winning positions found.").level, "error");
  await game.step(3.5);
  assert.equal(await drawnCount(game), 0);
  near(await shade(), 0.7, 0.02);
  await game.rest();
  await spin(game, "loss");
  await game.rest();
  near(await shade(), 0, 0.02);
});

describe("the vault's sounds, amounts and buttons through a run", () => {
  test("a balance under the first bet meets the low-balance popup as the game opens; a bet raised past it opens none", async (t) => {
    const short = await start(t, 0.5);
    await short.step(0.5);
    assert.equal(await short.visible("LowBalancePopup"), true);
    const game = await start(t, 1);
    await game.tap("BetPlus");
    await game.step(0.5);
    assert.equal(await game.text("TotalBet/Value"), "1.5");
    assert.equal(await game.visible("LowBalancePopup"), false);
  });

  test("a diamond shows what its spin won over the last diamond's as the win once it has flown, then the spin's own win", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FSTopBar", { within: 15 });
    const first = spins(game).length;
    const diamondSpin = async (amount, diamonds) => {
      shape(game, (answer) => {
        answer.payload.winAmount = amount;
        answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount, usedScatter: false }];
        answer.diamondCount = diamonds;
      });
      game.server.force("diamonds");
      await game.until(() => spins(game).length === first + diamonds, { within: 10 });
      await game.untilVisible("FlyingDiamond", { within: 10 });
      await game.untilHidden("FlyingDiamond", { within: 5 });
      await game.step(0.1);
    };
    // The trigger won nothing: the first diamond's spin shows its whole win.
    await diamondSpin(2.5, 1);
    assert.equal(await game.text("Win/Value"), "2.500");
    await diamondSpin(4, 2);
    assert.equal(await game.text("Win/Value"), "1.500");
    await game.until(async () => (await game.text("Win/Value")) === "4.000", { within: 3 });
  });

  test("with the music off a run starts silent; with the sound off a diamond flies unheard under the run's music", async (t) => {
    const game = await start(t);
    await game.tap("Music_Button");
    await spin(game, "free spins");
    await game.untilVisible("FSTopBar", { within: 15 });
    await game.frames(2);
    assert.equal((await heardNow(game))["bonus-music"] ?? 0, 0);
    await game.tapThrough("Music_Button", "Sound_Button");
    const first = spins(game).length;
    game.server.force("diamonds");
    await game.until(() => spins(game).length === first + 1, { within: 10 });
    await game.untilVisible("FlyingDiamond", { within: 10, every: 1 / 60 });
    await game.frames(2);
    const heard = await heardNow(game);
    assert.equal(heard.diamond ?? 0, 0, JSON.stringify(heard));
    assert.ok((heard["bonus-music"] ?? 0) > 0, JSON.stringify(heard));
  });

  test("a button under the pointer keeps its size, and a locked one keeps it as it is pressed", async (t) => {
    const game = await start(t);
    const scale = async () => (await game.node("BetPlus")).scale.x;
    await game.hover("BetPlus");
    await game.step(0.3);
    near(await scale(), 1, 0.001);
    await game.hover("Spin");
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.step(0.1);
    assert.equal((await game.node("BetPlus")).interactable, false);
    const point = await game.aim("BetPlus");
    await game.pointer("down", point);
    await game.step(0.25);
    near(await scale(), 1, 0.001);
    await game.pointer("up", point);
    await game.rest();
  });
});

test("the award of free spins and a win popup keep real time: each shrinks away on waking from a sleep past its 2 s", async (t) => {
  const game = await start(t);
  const acrossSleep = async (popup) => {
    await game.untilVisible(popup, { within: 15 });
    await game.step(0.6);
    await game.suspend(3);
    await game.frames(2);
    // Under game time 1.4 s would be left before its 0.5 s shrink.
    await game.step(0.6);
    assert.equal(await game.visible(popup), false, popup);
  };
  await spin(game, "free spins");
  await acrossSleep("FreeSpinPopup");
  await game.untilHidden("FSTopBar", { within: 120 });
  await game.rest({ within: 20 });
  shape(game, (answer) => {
    answer.payload.winAmount = 7.5;
    answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: 7.5, usedScatter: false }];
  });
  await spin(game, "loss");
  await acrossSleep("WinPopup");
  await game.rest();
});

describe("the controls around a run of free spins", () => {
  test("a run that paused auto spin shows its button locked; after the run's total the controls come back 0.5 s later", async (t) => {
    const game = await start(t);
    game.server.force("free spins");
    await game.tap("AutoSpin");
    await game.untilVisible("FSTopBar", { within: 15 });
    assert.deepEqual(
      [await game.visible("AutoSpin"), (await game.node("AutoSpin")).interactable, await game.visible("AutoSpinStop")],
      [true, false, false],
    );
    await game.untilHidden("FSTopBar", { within: 120 });
    await game.untilVisible("AutoSpinStop", { within: 10 });
    await game.tap("AutoSpinStop");
    await game.rest({ within: 30 });

    await spin(game, "free spins");
    await game.untilVisible("FSTopBar", { within: 15 });
    const first = spins(game).length;
    for (let played = 1; played <= 10; played++) {
      game.server.force(played === 10 ? "one line" : "loss");
      await game.until(() => spins(game).length === first + played, { within: 20 });
    }
    await game.untilVisible("WinPopup", { within: 20 });
    await game.untilHidden("WinPopup", { within: 5, every: 1 / 60 });
    const spinTakes = async () => (await game.node("Spin")).interactable;
    near(await game.timeUntil(spinTakes, { within: 5, every: 1 / 60 }), 0.5, 0.05);
    await game.rest({ within: 20 });
  });
});

test("the paytable opens at its first page each time, whichever page it was closed on", async (t) => {
  const game = await start(t);
  const pages = () => Promise.all([0, 1].map((page) => game.visible(`PaytablePopup/Pages/Page${page}`)));
  await game.tapThrough("Paytable_Button", "PaytablePopup/Next");
  assert.deepEqual(await pages(), [false, true]);
  await game.tapThrough("PaytablePopup/Close", "Paytable_Button");
  assert.deepEqual(await pages(), [true, false]);
});

describe("the preview beside the won lines", () => {
  test("a marker's preview joins the won lines, and the cycle's next step takes it away with them", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      answer.payload.winAmount = 0.5;
      answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: 0.5, usedScatter: false }];
    });
    await spin(game, "loss");
    // The combined display, then 2 s before the cycle's first step.
    await game.until(async () => (await drawnCount(game)) === 1, { within: 10 });
    await game.hover("LineMarkers/3");
    assert.deepEqual([await drawnCount(game), await drawnLines(game, 15)], [1, [4]]);
    await game.until(async () => (await drawnCount(game)) === 0, { within: 3 });
    assert.deepEqual(await drawnLines(game, 15), [], "the preview goes with the reset, under the pointer");
    await game.until(async () => (await drawnCount(game)) === 1, { within: 1 });
    assert.deepEqual(await drawnLines(game, 15), []);
    await game.hover("Spin");
    await game.rest();
  });
});

describe("the switches and the focus", () => {
  test("music switched off stays off after the focus goes and comes back", async (t) => {
    const game = await start(t);
    const music = async () => (await heardNow(game))["music"] ?? 0;
    await game.tap("Music_Button");
    await game.focus(false);
    await game.step(0.5);
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await music(), 0);
    await game.play("loss");
    assert.equal(await music(), 0);
  });
});

describe("the win sound", () => {
  test("a win under five total bets sounds the win; one of five or more its popup's fanfare alone", async (t) => {
    const game = await start(t);
    // The total bet is 0.75.
    for (const [winAmount, win, fanfare] of [
      [3.74, 1, 0],
      [3.75, 0, 1],
    ]) {
      shape(game, (answer) => {
        answer.payload.winAmount = winAmount;
        answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: winAmount, usedScatter: false }];
      });
      const heard = await clipsOf(game, async () => {
        await spin(game, "loss");
        await game.rest({ within: 20 });
      });
      assert.deepEqual(
        [heard.filter((clip) => clip === "win").length, heard.filter((clip) => clip === "big-win").length],
        [win, fanfare],
        `${winAmount}: ${heard.join()}`,
      );
    }
  });
});

test("an expired session is told by plain lines after the error, and the disconnection popup opens", async (t) => {
  const game = await launch(t, "SL_QOJE");
  const from = game.log.length;
  game.server.socketError("Session expired");
  await game.untilVisible("DisconnectPopup", { within: 2 });
  const told = game.log.slice(from).map(({ level, text }) => `${level} ${text}`);
  assert.equal(told[0].split(" ").slice(1).join(" "), "[ERROR] Socket error: Session expired");
  assert.deepEqual(told.slice(1, 3), ["info Session expired detected", "info ⚠️ Disconnected from server."]);
  game.takeFaults();
});

test("auto spin and free spins land as a spin of the player's does: each reel at its pass's end, 0.2 s after the one before", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
  const spread = async () => {
    await game.until(() => isTurning(4), { within: 10 });
    await game.until(async () => !(await isTurning(0)), { within: 10 });
    return game.timeUntil(async () => !(await isTurning(4)), { within: 5 });
  };
  await game.tap("AutoSpin");
  near(await spread(), 1.2, 0.1);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 20 });
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 15 });
  await game.untilHidden("FreeSpinPopup", { within: 5 });
  near(await spread(), 1.2, 0.1);
  await game.rest({ within: 120 });
});

test("each way out clicks as it is pressed and closes the link at once, before the lobby", async (t) => {
  for (const [way, open, button] of [
    ["quit", (game) => game.back(), "QuitPopup/Yes"],
    ["another device", (game) => game.server.anotherDevice(), "AnotherDevicePopup/Ok"],
  ]) {
    const game = await start(t);
    await open(game);
    await game.untilVisible(button.split("/")[0], { within: 2 });
    await game.step(0.5);
    assert.deepEqual(await clipsOf(game, () => game.tap(button), { frames: 2 }), ["click"], way);
    assert.equal(game.server.world.host.sessions.size, 0, `${way}: the link is closed`);
    assert.equal(await game.isInGame(), true, `${way}: still in the game`);
    await game.untilLeft();
  }
});

test("auto spin's stop clicks, swaps its buttons at once and lets the spin under way end before the controls come back", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 1, { within: 5 });
  const from = game.sounds.length;
  await game.tap("AutoSpinStop");
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["click"],
  );
  assert.deepEqual([await game.visible("AutoSpinStop"), await game.visible("AutoSpin")], [false, true]);
  await game.rest();
  assert.equal(spins(game).length, 1);
});

test("details: music and sound switched off in one visit are both on at the next", async (t) => {
  const game = await start(t);
  for (const button of ["Music_Button", "Sound_Button"]) await game.tap(button);
  await game.frames(2);
  assert.equal((await heardNow(game))["music"] ?? 0, 0);
  await game.tap("GameExit_Button");
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
  await game.enter();
  await game.step(2);
  assert.ok(((await heardNow(game))["music"] ?? 0) > 0, "the music plays");
  for (const button of ["Music_Button", "Sound_Button"])
    assert.deepEqual(
      [await game.visible(`${button}/Icon`), await game.visible(`${button}/Off`)],
      [true, false],
      button,
    );
});
