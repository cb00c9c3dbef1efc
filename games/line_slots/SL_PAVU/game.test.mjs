import {
  answerPick,
  awayByHost,
  checkLinkLog,
  checkNoticesLog,
  checkSilentServer,
  checkSilentAutoStop,
  checkTurboStops,
  checkTurnTimes,
  clipsOf,
  echoedInitLines,
  handOffLine,
  litCells,
  near,
  pushInitAgain,
  numbersAndRequestsLogged,
  sentOf,
  setUpLines,
  checkWinSwell,
  spin,
  wayOutLines,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { drawnOver } from "../../../tests/support/drawOrder.mjs";
import { LANDSCAPE } from "../../../tests/support/Client.mjs";
import rules from "./server.mjs";
import { playEdgeFigures, threeDecimals } from "../edgeFigures.mjs";

const start = (t, balance = 1000) => launch(t, "SL_PAVU", { before: (server) => (server.balance = balance) });
const box = (index) => `VaultBonus/BonusGame/Yard/Strongbox${index}`;
/** The next spin's answer, changed as `edit` says. */
const rigSpin = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });

test("twelve lines at the first bet: a spin asks with its bet index, counts the stake down and lands", async (t) => {
  const game = await start(t, 100);
  assert.deepEqual(
    [await game.text("LineCount/Value"), await game.text("TotalBet/Value"), await game.text("Balance/Value")],
    ["12", "1.2", "100.000"],
  );
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "3");
  game.server.force("loss");
  await game.tap("Spin");
  near(await game.timeUntil(() => game.server.requests.length > 0), 0.5);
  assert.deepEqual(sentOf(game, "SPIN"), [
    '{"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}',
  ]);
  await game.rest();
  assert.deepEqual([await game.balanceText(), await game.text("Win/Value")], ["97.000", "0.000"]);
  // The bets wrap both ways.
  await game.tapThrough("BetMinus", "BetMinus");
  assert.equal(await game.text("TotalBet/Value"), "30");
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "1.2");
});

test("each pay card shows its own symbol's pays at the line bet, the last two beyond the specials as well", async (t) => {
  const game = await start(t);
  const pays = async () => {
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    const texts = [await game.text("Pays0/Text"), await game.text("Pays11/Text"), await game.text("Pays12/Text")];
    await game.tapThrough("PaytablePopup/Close", "MenuClose");
    return texts;
  };
  assert.deepEqual(await pays(), [
    "5x - 4\n4x - 1.2\n3x - 0.4",
    "5x - 25\n4x - 6\n3x - 1.8",
    "5x - 40\n4x - 10\n3x - 3",
  ]);
  await game.tap("BetPlus");
  assert.deepEqual(await pays(), [
    "5x - 10\n4x - 3\n3x - 1",
    "5x - 62.5\n4x - 15\n3x - 4.5",
    "5x - 100\n4x - 25\n3x - 7.5",
  ]);
});

test("the paytable's arrows stay on at either end, where a press clicks and turns nothing; its close goes back to page 1", async (t) => {
  const game = await start(t);
  const page = () => game.member("PaytablePages", "paginationCounter");
  const pressed = async (arrow) => [await clipsOf(game, () => game.tap(`PaytablePopup/${arrow}`)), await page()];
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.deepEqual(await pressed("Previous"), [["click"], 0]);
  assert.deepEqual(await pressed("Next"), [["click"], 1]);
  assert.deepEqual(await pressed("Next"), [["click"], 1]);
  assert.equal(await game.visible("Specials"), true);
  // The arrows alone turn it: no button stands for a page.
  assert.deepEqual(await game.nodes("PaytablePopup/PageButtons"), []);
  await game.tapThrough("PaytablePopup/Close", "Menu/Paytable");
  assert.equal(await page(), 0);
});

test("the popup ladder: a jackpot's popup and then the tier of the win; without the jackpot only a scatter", async (t) => {
  const game = await start(t);
  const tier = async () => (await game.node("WinPopup/Card/Tier")).sprite;
  const amount = () => game.text("WinPopup/Card/Plate/Amount");
  // With the jackpot flag and no bonus: the jackpot's amount, then the win under the tier of 7 total bets of 1.2, or
  // under the jackpot's picture again for 25 total bets, and for just 20 (24, though 20 × 1.2 comes to a shade more in
  // binary).
  for (const [win, second] of [
    [8.4, "tier/big"],
    [30, "tier/jackpot"],
    [24, "tier/jackpot"],
  ]) {
    rigSpin(game, (answer) => {
      answer.payload.winAmount = win;
      answer.jackpot = { isTriggered: true, amount: 480 };
      answer.scatter = { amount: 0 };
    });
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await tier(), "tier/jackpot");
    await game.step(5.2);
    assert.equal(await amount(), "480.000");
    await game.until(async () => Number(await amount()) < win, { within: 2 });
    assert.equal(await tier(), second);
    if (win === 8.4) await game.screenshot(t.shot("big-after-jackpot.png"));
    await game.step(5.2);
    assert.equal(await amount(), win.toFixed(3));
    await game.untilHidden("WinPopup", { within: 2 });
    await game.rest();
  }

  // The same win without the flag opens nothing; a scatter amount opens the scatter's popup, which skip closes.
  rigSpin(game, (answer) => {
    answer.payload.winAmount = 8.4;
    answer.scatter = { amount: 0 };
  });
  await spin(game, "loss");
  await game.rest();
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(await game.text("Win/Value"), "8.400");
  await spin(game, "scatter");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await tier(), "tier/scatter");
  await game.step(1);
  await game.tap("WinPopup/Skip");
  await game.step(0.1);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
  await game.checkBalance();
});

test("the ember vault opens on its own board of firebrick", async (t) => {
  const game = await start(t);
  await spin(game, "vault of three prizes");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  assert.equal((await game.node("VaultBonus/BonusGame/Yard")).sprite, "pick-board");
});

test("strongboxes paying 2.5, 5 and 1, then none, read 2.50, 5.00, 1.00 and game Over, and sum to 8.5", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  let spinWin = -1;
  rigSpin(game, (answer) => (spinWin = answer.payload.winAmount));
  await spin(game, "vault of three prizes");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  // The vault's music runs at half as fast again, and the forge's comes back at its own pitch.
  const music = async (clip) => (await game.playing()).find((sound) => sound.clip === clip);
  assert.equal((await game.until(() => music("bonus-music"), { within: 2 })).pitch, 1.5);
  const picks = [
    [5, { payout: 2.5, winAmount: 2.5 }, "2.50"],
    [0, { payout: 5, winAmount: 5 }, "5.00"],
    [4, { payout: 1, winAmount: 1 }, "1.00"],
    [2, { payout: 0, winAmount: 0 }, "game Over"],
  ];
  for (const [index, payload, text] of picks) {
    answerPick(game, payload);
    await game.until(() => game.tappable(`${box(index)}/Pick`), { within: 3 });
    await game.tap(`${box(index)}/Pick`);
    // Another box tapped while this one opens is not taken.
    await game.tap(`${box(index === 1 ? 3 : 1)}/Pick`);
    await game.untilVisible(`${box(index)}/Text`);
    const shown = game.time;
    assert.equal(await game.text(`${box(index)}/Text`), text);
    assert.equal(await game.tappable(`${box(index)}/Pick`), false);
    if (index === 4) (await game.step(0.6), await game.screenshot(t.shot("vault.png")));
    // Risen in 0.8 s, the prize stays in sight until the next box may be taken, 1.5 s after it showed.
    await game.step(shown + 1.3 - game.time);
    assert.equal(await game.visible(`${box(index)}/Text`), true);
    await game.step(0.3);
    assert.equal(await game.visible(`${box(index)}/Text`), false);
  }
  const sent = sentOf(game, "BONUS");
  assert.deepEqual(
    sent.map((text) => JSON.parse(text).payload.index),
    picks.map(([index]) => index),
  );
  assert.equal(sent[0], '{"type":"BONUS","payload":{"betIndex":1,"Event":"tap","lastWinning":0,"index":5}}');
  await game.untilVisible("VaultBonus/BonusGame/TotalWin", { within: 3 });
  assert.equal(await game.text("VaultBonus/BonusGame/TotalWin/Box/Amount"), "8.5");
  await game.screenshot(t.shot("vault-total.png"));
  await game.untilHidden("VaultBonus/BonusGame", { within: 5 });
  await game.rest();
  assert.equal((await game.until(() => music("music"), { within: 2 })).pitch, 1);
  // No win popup after the vault; the label keeps the spin's own win.
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(await game.text("Win/Value"), spinWin.toFixed(3));
  await game.checkBalance();

  // A later vault starts again from nothing, every box closed.
  await spin(game, "vault that ends at once");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  assert.equal(await game.tappable(`${box(5)}/Pick`), true);
  await game.tap(`${box(5)}/Pick`);
  await game.untilVisible("VaultBonus/BonusGame/TotalWin", { within: 5 });
  assert.equal(await game.text("VaultBonus/BonusGame/TotalWin/Box/Amount"), "0");
  await game.rest();
});

test("the lines' win sound stops as the vault opens, and a prize's sound as the prize goes", async (t) => {
  const game = await start(t);
  const heard = async (clip) => (await game.playing()).some((sound) => sound.clip === clip);
  rigSpin(game, (answer) => {
    answer.payload.winAmount = 1;
    answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: 1 }];
  });
  await spin(game, "vault of three prizes");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10, every: 1 / 60 });
  assert.equal(await heard("win"), false);
  answerPick(game, { payout: 2.5, winAmount: 2.5 });
  await game.tap(`${box(1)}/Pick`);
  await game.untilVisible(`${box(1)}/Text`, { within: 3 });
  await game.step(0.2);
  assert.equal(await heard("fanfare"), true);
  await game.untilHidden(`${box(1)}/Text`, { within: 3, every: 1 / 60 });
  assert.equal(await heard("fanfare"), false);
  await game.rest();
  await game.checkBalance();
});

test("ExitUser leaves for the lobby after 0.5 s without a popup, also while a spin waits", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(0.3);
  assert.ok(await game.isInGame());
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilLeft();

  await game.enter();
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await spin(game, "loss");
  await game.step(0.7);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilLeft();
});

test("a strongbox shakes for a second while its answer is awaited, and no other is taken meanwhile", async (t) => {
  const game = await start(t);
  await spin(game, "vault that ends at once");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  game.server.fault("BONUS", { delay: 2500, times: 1 });
  const x = async () => (await game.node(box(2))).position.x;
  const rest = await x();
  await game.tap(`${box(2)}/Pick`);
  await game.step(0.3);
  const shaken = await x();
  assert.notEqual(shaken, rest);
  assert.ok(Number.isInteger(shaken - rest), `${shaken} is not whole units from ${rest}`);
  await game.tap(`${box(0)}/Pick`);
  await game.step(0.8);
  // Still waiting, it rests in its place.
  for (let sample = 0; sample < 5; sample++) {
    assert.equal(await x(), rest);
    await game.step(0.15);
  }
  assert.equal(await game.visible(`${box(2)}/Text`), false);
  assert.equal(sentOf(game, "BONUS").length, 1);
  await game.until(async () => (await game.text(`${box(2)}/Text`)) === "game Over", { within: 3 });
  assert.equal(await game.visible(`${box(0)}/Text`), false);
  await game.rest();
  await game.checkBalance();
});

test("a strongbox taken clicks as a button does; one tapped while another opens makes no sound", async (t) => {
  const game = await start(t);
  await spin(game, "vault that ends at once");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  game.server.fault("BONUS", { delay: 1000, times: 1 });
  const tapped = (index) =>
    clipsOf(game, async () => {
      await game.tap(`${box(index)}/Pick`);
      await game.step(0.2);
    });
  assert.deepEqual(await tapped(2), ["click"]);
  assert.deepEqual(await tapped(4), []);
  await game.rest();
  await game.checkBalance();
});

test("auto spin's stop button ends it without a click, after the round under way", async (t) => {
  await checkSilentAutoStop(await start(t));
});

test("the win reads 0.000 after a loss and 0.00 from the next spin's start; turbo stops 0.1 s after the answer, a frame apart", async (t) => {
  const game = await start(t);
  await game.play("loss");
  assert.equal(await game.text("Win/Value"), "0.000");
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.text("Win/Value"), "0.00");
  await game.rest();
  await checkTurboStops(game, { first: 0.1 });
});

test("the menu folds out 130 apart, item k in 0.1 (k + 1) s", async (t) => {
  const game = await start(t);
  const height = async (item) => (await game.node(`Menu/${item}`)).position.y;
  await game.tap("MenuOpen");
  await game.step(0.1);
  const early = [await height("Paytable"), await height("Settings")];
  await game.step(0.3);
  const open = [await height("Paytable"), await height("Settings")];
  near(early[0], open[0], 1);
  near(open[1] - open[0], 130, 1);
  assert.ok(Math.abs(early[1] - open[1]) > 20, `the second is at ${early[1]} of ${open[1]} after 0.1 s`);

  // Shut, each folds back to 5 above the button in the same staggered times.
  await game.tap("MenuClose");
  const shutAt = game.time;
  await game.until(async () => (await height("Paytable")) === 5, { every: 0 });
  near(game.time - shutAt, 0.1, 0.04);
  assert.ok((await height("Settings")) > 5 + 20, "the second is still on its way");
  await game.until(async () => (await height("Settings")) === 5, { every: 0 });
  near(game.time - shutAt, 0.2, 0.04);
});

test("the menu's corner button and its items stand clear of the controls, open or shut, in every shape of window", async (t) => {
  const game = await start(t);
  const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  const crossings = async (menu) => {
    const crossed = [];
    for (const item of menu)
      for (const control of ["Turbo", "AutoSpin", "LineCount", "Spin"])
        if (overlaps((await game.node(item)).box, (await game.node(control)).box))
          crossed.push(`${item} over ${control}`);
    return crossed;
  };
  for (const [width, height] of [
    [1560, 720],
    [1280, 800],
    [1024, 768],
    [1200, 1000],
    [800, 600],
  ]) {
    await game.resize(width, height);
    await game.step(1);
    assert.deepEqual(await crossings(["MenuOpen"]), [], `${width}x${height}`);
    await game.tap("MenuOpen");
    await game.step(1);
    assert.deepEqual(await crossings(["Menu/Paytable", "Menu/Settings", "MenuClose"]), [], `${width}x${height}`);
    await game.tap("MenuClose");
    await game.step(1);
  }
});

test("a win lights the cells of its positions along its line's rows and draws the whole line", async (t) => {
  const game = await start(t);
  const line = rules.init({ player: { balance: 0 } }).gameData.lines.findIndex((rows) => rows.join() === "2,1,0,1,2");
  rigSpin(game, (answer) => {
    answer.payload = { winAmount: 1, wins: [{ line, positions: [0, 1, 2], amount: 1 }] };
    answer.scatter = { amount: 0 };
  });
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual((await litCells(game)).sort(), ["0,2", "1,1", "2,0"]);
  assert.ok(await game.visible(`Reels/Lines/Line${line + 1}`));
});

test("a line button draws its line over all five reels while the pointer is over it, logging each way", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  await game.hover("LineButton9");
  assert.equal((await game.node("Reels/Lines/Line9")).points.length, 5);
  await game.hover("Spin");
  assert.equal((await game.nodes("Reels/Lines/Line9")).length, 0);
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("run on pointer"))
      .map(({ text }) => text),
    ["run on pointer enter", "run on pointer exit"],
  );
});

test("a balance of exactly the total bet spins, and a spin refused for the balance gives the button back at once", async (t) => {
  const game = await start(t, 1.2);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.play("loss");
  if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 2 });
  await game.frames(2);
  assert.equal((await game.node("Spin")).interactable, true);
  assert.equal(game.server.requests.length, 1);
});

test("the link logs its hand-off, its set-up, each init as it came and as read, its notices in its words and each step out", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  await checkTurnTimes(game, { wait: 0.2, seconds: 0.2, logsMatch: true, logsSize: true });
  await checkLinkLog(game, {
    told: [
      handOffLine,
      ...setUpLines,
      ...echoedInitLines,
      "[SOCKET] Background timeout — closing connection",
      ...wayOutLines,
    ],
    away: awayByHost(game),
  });
});

test("the anvil and the quenching barrel stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_PAVU"), { selector: "Scenery" });
});

test("figures at their edges: balance and win in three decimals, bets plain, a vault's tenths summing as a player adds", async (t) => {
  const game = await playEdgeFigures(t, "SL_PAVU", {
    lineBets: [0.01, 0.07, 1000],
    bets: ["TotalBet/Value"],
    opening: ["100000000.000", "0.000", "0.12"],
    // 0.07 on 12 lines, as a player reckons it.
    steps: [["0.84"], ["12000"]],
    balances: threeDecimals.filter(([balance]) => balance !== 1000),
    large: { panel: null },
  });
  // A tenth and a fifth make three tenths, and the widest prize stays in its box.
  await spin(game, "vault of three prizes");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  for (const [index, payload, text] of [
    [5, { payout: 1, winAmount: 0.1 }, "0.10"],
    [0, { payout: 1, winAmount: 0.2 }, "0.20"],
    [4, { payout: 1, winAmount: 250000.005 }, "250000.01"],
    [2, { payout: 0, winAmount: 0 }, "game Over"],
  ]) {
    answerPick(game, payload);
    await game.until(() => game.tappable(`${box(index)}/Pick`), { within: 3 });
    await game.tap(`${box(index)}/Pick`);
    await game.untilVisible(`${box(index)}/Text`);
    assert.equal(await game.text(`${box(index)}/Text`), text);
    assert.deepEqual(await game.overflows(), []);
    await game.step(1.6);
  }
  await game.untilVisible("VaultBonus/BonusGame/TotalWin", { within: 3 });
  assert.equal(await game.text("VaultBonus/BonusGame/TotalWin/Box/Amount"), "250000.305");
});

test("each spin logs its bet index alone, before the request that carries it", async (t) => {
  const game = await start(t);
  assert.deepEqual(await numbersAndRequestsLogged(game), [
    "1",
    'JSON data sent: {"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}',
  ]);
});

test("a skipped popup's close never fires on the next; a jackpot amount alone lights its symbols; the vault's summary closes it 3 s on", async (t) => {
  const game = await start(t);
  await spin(game, "scatter");
  await game.untilVisible("WinPopup", { within: 10 });
  const first = game.time;
  await game.step(1);
  await game.tap("WinPopup/Skip");
  await game.rest();
  await spin(game, "scatter");
  await game.untilVisible("WinPopup", { within: 10 });
  // Past the 6 s that the skipped popup would have closed at.
  await game.step(first + 6.3 - game.time);
  assert.equal(await game.visible("WinPopup"), true);
  await game.tap("WinPopup/Skip");
  await game.rest();

  // Only the jackpot's symbols move for a jackpot amount without its flag; the scatter and the bonus symbol stay still,
  // and no popup opens.
  rigSpin(game, (answer) => {
    answer.matrix = [
      ["10", "1", "7", "8", "2"],
      ["3", "10", "4", "5", "6"],
      ["0", "1", "2", "3", "4"],
    ];
    Object.assign(answer.payload, { winAmount: 0, wins: [] });
    answer.jackpot = { isTriggered: false, amount: 5 };
    answer.scatter = { amount: 0 };
  });
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(await litCells(game), ["0,0", "1,1"]);
  assert.equal(await game.visible("WinPopup"), false);

  await spin(game, "vault that ends at once");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  await game.until(() => game.tappable(`${box(0)}/Pick`), { within: 3 });
  await game.tap(`${box(0)}/Pick`);
  await game.untilVisible("VaultBonus/BonusGame/TotalWin", { within: 5 });
  const shown = game.time;
  await game.untilHidden("VaultBonus/BonusGame", { within: 6 });
  near(game.time - shown, 3, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("a symbol that pays only for four reads its pay after a line break", async (t) => {
  const game = await start(t);
  await pushInitAgain(game, (init) => (init.uiData.paylines.symbols[0].multiplier = [0, 7, 0]));
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("Pays0/Text"), "\n4x - 0.7");
});

describe("the forge's details from the middle of its rules", () => {
  test("a balance under the total bet at entry opens the low-balance popup, as does a synced one", async (t) => {
    const game = await start(t, 1);
    await game.untilVisible("LowBalancePopup", { within: 2 });
    await game.tap("LowBalancePopup/Ok");
    await game.rest();
    game.server.syncBalance(50);
    await game.step(0.2);
    assert.equal(await game.balanceText(), "50.000");
    assert.equal(await game.visible("LowBalancePopup"), false);
    game.server.syncBalance(1.1);
    await game.step(0.2);
    assert.equal(await game.balanceText(), "1.100");
    assert.equal(await game.visible("LowBalancePopup"), true);
  });

  test("a balance synced while the answer is awaited shows in three decimals; the spin's end shows the server's", async (t) => {
    const game = await start(t, 100);
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(1.5);
    assert.equal(await game.balanceText(), "98.800");
    game.server.syncBalance(250.5);
    await game.step(0.2);
    assert.equal(await game.balanceText(), "250.500");
    await game.rest();
    await game.checkBalance();
  });

  test("max bet takes the last bet, asks with its index, and the popup ladder reckons from its total", async (t) => {
    const game = await start(t, 1000);
    await game.tap("MaxBet");
    assert.equal(await game.text("TotalBet/Value"), "30");
    // 7 total bets of 30 with the jackpot flag: the jackpot's popup, then the big win's.
    rigSpin(game, (answer) => {
      answer.payload.winAmount = 210;
      answer.jackpot = { isTriggered: true, amount: 12 };
      answer.scatter = { amount: 0 };
    });
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(JSON.parse(sentOf(game, "SPIN")[0]).payload.betIndex, 4);
    await game.step(6.2);
    await game.until(async () => (await game.node("WinPopup/Card/Tier")).sprite === "tier/big", { within: 2 });
    await game.tap("WinPopup/Skip");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "210.000");
  });

  test("a later init after a raised bet refills the pays for it and keeps the bet, its texts and the reels", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    const reels = await game.texts("Reels");
    await pushInitAgain(game, (init) => (init.uiData.paylines.symbols[0].multiplier = [100, 10, 1]));
    assert.equal(await game.text("TotalBet/Value"), "3");
    assert.deepEqual(await game.texts("Reels"), reels);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    assert.equal(await game.text("Pays0/Text"), "5x - 25\n4x - 2.5\n3x - 0.25");
    await game.tapThrough("PaytablePopup/Close", "MenuClose");
    await spin(game, "loss");
    await game.rest();
    assert.equal(JSON.parse(sentOf(game, "SPIN")[0]).payload.betIndex, 1);
  });

  test("auto spin waits 1.2 s after a winning round and 0.2 s after a losing one", async (t) => {
    const game = await start(t);
    const asked = () => sentOf(game, "SPIN").length;
    const gap = async (rig) => {
      const before = asked();
      rigSpin(game, rig);
      game.server.force("loss");
      await game.until(() => asked() > before, { within: 10, every: 1 / 60 });
      const from = game.time;
      await game.until(() => asked() > before + 1, { within: 10, every: 1 / 60 });
      return game.time - from;
    };
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => asked() > 0, { within: 5 });
    const lost = await gap((answer) => Object.assign(answer.payload, { winAmount: 0, wins: [] }));
    const won = await gap((answer) => {
      Object.assign(answer.payload, { winAmount: 0.5, wins: [] });
      answer.scatter = { amount: 0 };
      answer.jackpot = { isTriggered: false, amount: 0 };
    });
    near(won - lost, 1, 0.05);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("auto spin stops at a balance under the bet: the popup opens and the buttons come back at once", async (t) => {
    const game = await start(t, 2.4);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 20, every: 1 / 60 });
    await game.frames(2);
    assert.equal((await game.node("Spin")).interactable, true);
    assert.equal(await game.visible("AutoSpin"), true);
    assert.equal(await game.visible("AutoSpinStop"), false);
    assert.equal(sentOf(game, "SPIN").length, 2);
  });

  test("stop pressed before the answer: the reels turn on until it and 0.1 s more, then stop a frame apart", async (t) => {
    const game = await start(t);
    const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await spin(game, "loss");
    await game.step(0.7);
    await game.tap("Stop");
    const answered = await game.timeUntil(() => game.log.some(({ text }) => text.includes('"ResultData"')), {
      every: 1 / 60,
    });
    near(answered, 1.3, 0.1);
    near(await game.timeUntil(async () => !(await isTurning(0)), { every: 1 / 60 }), 0.1, 0.04);
    near(await game.timeUntil(async () => !(await isTurning(4)), { every: 1 / 60 }), 4 / 60, 0.02);
    await game.rest();
  });

  test("a scatter win's label swells to 1.5 and back in a second, after its popup as after a line win", async (t) => {
    const game = await start(t);
    const highest = async () => {
      let peak = 1;
      for (let step = 0; step < 44; step++, await game.step(0.05))
        peak = Math.max(peak, (await game.node("Win/Value")).scale.x);
      return peak;
    };
    await spin(game, "scatter");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(1);
    await game.tap("WinPopup/Skip");
    await game.rest();
    near(await highest(), 1.5, 0.01);
    await spin(game, "loss");
    await game.frames(2);
    assert.deepEqual([await game.text("Win/Value"), (await game.node("Win/Value")).scale.x], ["0.00", 1]);
    await game.rest();
  });

  test("the music switched off stays off across a trip to the background", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music");
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
    assert.equal((await music())?.volume ?? 0, 0);
    await game.focus(false);
    await game.step(1);
    await game.focus(true);
    await game.step(1);
    assert.equal((await music())?.volume ?? 0, 0);
    assert.deepEqual(await clipsOf(game, () => game.tap("BetPlus"), { audible: true }), ["click"]);
  });

  test("the specials' cards take the description of the last symbol of their name, in any case", async (t) => {
    const game = await start(t);
    await pushInitAgain(game, (init) => {
      const { symbols } = init.uiData.paylines;
      symbols.push({ name: "scatter", multiplier: [0, 0, 0], description: "Flames, read last." });
      symbols.push({ name: "Wild ", multiplier: [0, 0, 0], description: "Not the volcano's." });
    });
    await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next");
    assert.equal(await game.text("AboutSCATTER/Text"), "Flames, read last.");
    assert.equal(await game.text("AboutWILD/Text"), "The volcano stands in for every paying symbol.");
  });

  test("a balance synced during the stake's count-down is overwritten by it until it ends", async (t) => {
    const game = await start(t, 100);
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(0.7);
    game.server.syncBalance(250.5);
    await game.step(0.7);
    assert.equal(await game.balanceText(), "98.800");
    await game.rest();
    await game.checkBalance();
  });
});

test("a table of ten lines is counted and staked as ten, every one of them played", async (t) => {
  const edit = (init) => (init.gameData.lines = init.gameData.lines.slice(0, 10));
  const game = await launch(t, "SL_PAVU", { before: (server) => server.fault("game:init", { edit }) });
  assert.deepEqual([await game.text("LineCount/Value"), await game.text("TotalBet/Value")], ["10", "1"]);
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "2.5");
});

describe("the vault's prizes and summary as they grow, the popup's clicks and the forge's first words", () => {
  test("the interface logs its waking, and the set-up the first bet and then the balance", async (t) => {
    const game = await start(t);
    const lines = game.log.map(({ text }) => text);
    const at = lines.indexOf("my bets is 0.1");
    assert.ok(at >= 0);
    assert.equal(
      lines.slice(at + 1).find((text) => text.startsWith("my bets is")),
      "my bets is 1000",
    );
    assert.ok(lines.includes("Awaken The Game..."));
    assert.ok(lines.includes("Called The Game..."));
  });

  test("a prize rises to 235 as it grows over 0.8 s, the last pick sounds its loss, and the summary grows over 0.8 s", async (t) => {
    const game = await start(t);
    await spin(game, "vault of three prizes");
    await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
    answerPick(game, { payout: 2.5, winAmount: 2.5 });
    await game.until(() => game.tappable(`${box(1)}/Pick`), { within: 3 });
    await game.tap(`${box(1)}/Pick`);
    await game.untilVisible(`${box(1)}/Text`, { every: 1 / 60 });
    const label = async () => game.node(`${box(1)}/Text`);
    const first = await label();
    await game.step(0.4);
    const mid = await label();
    await game.step(0.45);
    const end = await label();
    assert.ok(first.scale.x < 0.1);
    assert.ok(mid.scale.x > 0.2 && mid.scale.x < 1);
    near(end.scale.x, 1, 0.01);
    assert.equal(end.position.y, 235);
    answerPick(game, { payout: 0, winAmount: 0 });
    await game.untilHidden(`${box(1)}/Text`, { within: 3 });
    const clips = await clipsOf(game, async () => {
      await game.tap(`${box(2)}/Pick`);
      await game.untilVisible(`${box(2)}/Text`);
      await game.step(0.1);
    });
    assert.ok(clips.includes("lose"), clips.join());
    await game.untilVisible("VaultBonus/BonusGame/TotalWin", { within: 5, every: 1 / 60 });
    const grow = async () => (await game.node("VaultBonus/BonusGame/TotalWin/Box")).scale.x;
    assert.ok((await grow()) < 0.1);
    await game.step(0.4);
    assert.ok((await grow()) > 0.2 && (await grow()) < 1);
    await game.step(0.45);
    near(await grow(), 1, 0.01);
  });

  test("the win popup opens without a click, and its timed close clicks once", async (t) => {
    const game = await start(t);
    const opening = await clipsOf(game, async () => {
      await spin(game, "scatter");
      await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
      await game.frames(2);
    });
    assert.ok(!opening.includes("click"), opening.join());
    const closing = await clipsOf(game, () => game.untilHidden("WinPopup", { within: 7 }), { frames: 2 });
    assert.deepEqual(
      closing.filter((clip) => clip === "click"),
      ["click"],
    );
  });

  test("after the vault, a winning spin's own win swells on its label", async (t) => {
    const game = await start(t);
    rigSpin(game, (answer) => {
      answer.payload.winAmount = 1;
      answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: 1 }];
    });
    await spin(game, "vault that ends at once");
    await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
    await game.until(() => game.tappable(`${box(0)}/Pick`), { within: 3 });
    await game.tap(`${box(0)}/Pick`);
    await game.untilHidden("VaultBonus/BonusGame", { within: 10 });
    await game.step(0.5);
    const scale = (await game.node("Win/Value")).scale.x;
    assert.ok(scale > 1.05, `${scale}`);
    assert.equal(await game.text("Win/Value"), "1.000");
  });
});

describe("the pays at max bet, the lines' sound and a menu turned back", () => {
  test("max bet refills the paytable's pays for the last bet", async (t) => {
    const game = await start(t);
    await game.tapThrough("MaxBet", "MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    // The hammer pays 150, 40 and 12 times the line bet of 2.5.
    assert.equal(await game.text("Pays6/Text"), "5x - 375\n4x - 100\n3x - 30");
  });

  test("the lines' win sound plays on after the lines have shown and the controls are back", async (t) => {
    const game = await start(t);
    rigSpin(game, (answer) => {
      answer.payload.winAmount = 1;
      answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: 1 }];
    });
    await spin(game, "loss");
    await game.until(async () => (await game.playing()).some(({ clip }) => clip === "win"), { within: 10 });
    await game.untilTappable("Spin", { within: 5 });
    assert.ok((await game.playing()).some(({ clip }) => clip === "win"));
  });

  test("the menu pressed again as it folds out folds back from where its items stand", async (t) => {
    const game = await start(t);
    const height = async () => (await game.node("Menu/Settings")).position.y;
    const rest = await height();
    await game.tap("MenuOpen");
    await game.step(0.1);
    const partway = await height();
    await game.tap("MenuClose");
    await game.frames(1);
    const after = await height();
    assert.ok(after < partway && after > rest, `${rest}, ${partway}, ${after}`);
    await game.step(0.4);
    assert.equal(await height(), 5, "folded back to 5 above the button");
  });
});

describe("the popups side by side", () => {
  test("the quit popup that the back key opens over the low-balance popup, dismissed, takes the backdrop, and leaves the other open", async (t) => {
    const game = await start(t, 0.5);
    await game.untilVisible("LowBalancePopup", { within: 2 });
    // The back key reaches the quit popup over the other's backdrop.
    await game.back();
    await game.untilVisible("QuitPopup", { within: 1 });
    assert.equal(await game.visible("LowBalancePopup"), true);
    await game.tap("QuitPopup/No");
    await game.frames(2);
    assert.deepEqual(
      [await game.visible("QuitPopup"), await game.visible("LowBalancePopup"), await game.visible("Popups/Backdrop")],
      [false, true, false],
    );
    await game.screenshot(t.shot("low-balance-bare.png"));
  });
});

test("a win's line, lit cells and swelling label stay until the next spin starts, however long it waits", async (t) => {
  const game = await start(t);
  const line = rules.init({ player: { balance: 0 } }).gameData.lines.findIndex((rows) => rows.join() === "2,1,0,1,2");
  rigSpin(game, (answer) => {
    answer.payload = { winAmount: 1, wins: [{ line, positions: [0, 1, 2], amount: 1 }] };
    answer.scatter = { amount: 0 };
  });
  await spin(game, "loss");
  await game.rest();
  await game.step(30);
  let peak = 1;
  for (let step = 0; step < 24; step++, await game.step(0.05))
    peak = Math.max(peak, (await game.node("Win/Value")).scale.x);
  assert.ok(peak > 1.3, `${peak}`);
  assert.deepEqual((await litCells(game)).sort(), ["0,2", "1,1", "2,0"]);
  assert.ok(await game.visible(`Reels/Lines/Line${line + 1}`));
  await spin(game, "loss");
  await game.frames(2);
  assert.deepEqual(await litCells(game), []);
  assert.equal(await game.visible(`Reels/Lines/Line${line + 1}`), false);
});

test("a strongbox that paid holds the vault for its prize's 1.5 s: another tapped meanwhile is not taken", async (t) => {
  const game = await start(t);
  await spin(game, "vault of three prizes");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  answerPick(game, { payout: 2, winAmount: 2 });
  await game.tap(`${box(0)}/Pick`);
  await game.untilVisible(`${box(0)}/Text`, { within: 3 });
  await game.step(1.2);
  await game.tap(`${box(1)}/Pick`);
  await game.step(0.1);
  assert.equal(sentOf(game, "BONUS").length, 1);
  await game.untilHidden(`${box(0)}/Text`, { within: 1 });
  await game.tap(`${box(1)}/Pick`);
  await game.step(0.1);
  assert.equal(sentOf(game, "BONUS").length, 2);
  await game.untilVisible(`${box(1)}/Text`, { within: 3 });
  await game.untilHidden(`${box(1)}/Text`, { within: 3 });
  answerPick(game, { payout: 0, winAmount: 0 });
  await game.tap(`${box(2)}/Pick`);
  await game.untilHidden("VaultBonus/BonusGame", { within: 10 });
  await game.rest();
  await game.checkBalance();
});

test("a win on the last three reels lights its cells there, on its line's rows", async (t) => {
  const game = await start(t);
  const line = rules.init({ player: { balance: 0 } }).gameData.lines.findIndex((rows) => rows.join() === "2,1,0,1,2");
  rigSpin(game, (answer) => {
    answer.payload = { winAmount: 1, wins: [{ line, positions: [2, 3, 4], amount: 1 }] };
    answer.scatter = { amount: 0 };
  });
  await spin(game, "loss");
  await game.rest();
  // Row and reel: rows 0, 1 and 2 of the line at reels 2, 3 and 4.
  assert.deepEqual((await litCells(game)).sort(), ["0,2", "1,3", "2,4"]);
  assert.ok(await game.visible(`Reels/Lines/Line${line + 1}`));
});

test("the forge's own music gives way to the vault's as the vault opens, and comes back as it closes", async (t) => {
  const game = await start(t);
  const heard = async (clip) => (await game.playing()).some((sound) => sound.clip === clip && sound.volume > 0);
  assert.equal(await heard("music"), true);
  await spin(game, "vault that ends at once");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  await game.step(0.5);
  assert.deepEqual([await heard("music"), await heard("bonus-music")], [false, true]);
  await game.tap(`${box(5)}/Pick`);
  await game.untilHidden("VaultBonus/BonusGame", { within: 8 });
  await game.step(0.5);
  assert.deepEqual([await heard("music"), await heard("bonus-music")], [true, false]);
  await game.rest();
});

test("a spin that opens the vault lights its old keys, which stay lit after the vault", async (t) => {
  const game = await start(t);
  let matrix;
  rigSpin(game, (answer) => {
    matrix = answer.matrix;
    Object.assign(answer.payload, { winAmount: 0, wins: [] });
  });
  await spin(game, "vault that ends at once");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  const keys = [];
  for (let row = 0; row < 3; row++)
    for (let reel = 0; reel < 5; reel++) if (Number(matrix[row][reel]) === 8) keys.push(`${row},${reel}`);
  assert.ok(keys.length >= 3, JSON.stringify(matrix));
  const sorted = async () => (await litCells(game)).sort();
  assert.deepEqual(await sorted(), keys.sort());
  await game.until(() => game.tappable(`${box(0)}/Pick`), { within: 3 });
  await game.tap(`${box(0)}/Pick`);
  await game.untilHidden("VaultBonus/BonusGame", { within: 10 });
  await game.rest();
  assert.deepEqual(await sorted(), keys);
});

test("a win's sound plays on into the next spin, which turns to a loop of its own until its last reel rests", async (t) => {
  const game = await start(t);
  const heard = async () => (await game.playing()).map(({ clip }) => clip);
  await game.play("one line");
  assert.ok((await heard()).includes("win"));
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual((await heard()).filter((clip) => clip !== "music").sort(), ["spin", "spin-loop", "win"]);
  // Reels start 0.1 s apart and the request goes 0.5 s on; they turn 0.5 s past the answer, stop 0.2 s apart, and the
  // last settles in 0.5 s.
  near(await game.timeUntil(async () => !(await heard()).includes("spin-loop"), { within: 5 }), 2.3 - 2 / 60, 0.05);
  await game.rest();
});

test("the win popup's close at its time empties its amount; a skip leaves the figure the count reached", async (t) => {
  const game = await start(t);
  const amount = async () => (await game.node("WinPopup/Card/Plate/Amount")).text;
  await spin(game, "scatter");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(1);
  await game.tap("WinPopup/Skip");
  await game.step(0.1);
  assert.equal(await game.visible("WinPopup"), false);
  const reached = Number(await amount());
  assert.ok(reached > 0 && reached < Number(await game.text("Win/Value")), `the figure the count reached: ${reached}`);
  await game.rest();

  await spin(game, "scatter");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.untilHidden("WinPopup", { within: 7 });
  assert.equal(await amount(), "");
  await game.rest();
});

test("a jackpot that opens the vault: its popup first, then the vault, and no win popup after", async (t) => {
  const game = await start(t);
  rigSpin(game, (answer) => {
    answer.payload.winAmount = 8.4;
    answer.jackpot = { isTriggered: true, amount: 480 };
  });
  await spin(game, "vault that ends at once");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/jackpot");
  assert.equal(await game.visible("VaultBonus/BonusGame"), false);
  await game.untilHidden("WinPopup", { within: 7 });
  await game.untilVisible("VaultBonus/BonusGame", { within: 2 });
  await game.until(() => game.tappable(`${box(0)}/Pick`), { within: 3 });
  await game.tap(`${box(0)}/Pick`);
  await game.untilHidden("VaultBonus/BonusGame", { within: 10 });
  await game.rest();
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(await game.text("Win/Value"), "8.400");
});

test("a link lost while a strongbox waits for its answer shows its popup over the vault", async (t) => {
  const game = await start(t);
  await spin(game, "vault of three prizes");
  await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
  await game.until(() => game.tappable(`${box(0)}/Pick`), { within: 3 });
  game.server.fault("BONUS", { silence: true });
  await game.tap(`${box(0)}/Pick`);
  await game.step(0.5);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 15 });
  await game.step(0.6);
  const covers = (await drawnOver(game, "DisconnectPopup", { window: LANDSCAPE })).map(({ path }) => path);
  assert.deepEqual(covers, []);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a switch turned while the game is away leaves the other switch's sounds to come back with the window", async (t) => {
  for (const [turned, times, back] of [
    ["SettingsPopup/Music", 1, "the clicks"],
    ["SettingsPopup/Sound", 2, "the music and the clicks"],
  ]) {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.focus(false);
    await game.step(0.3);
    for (let time = 0; time < times; time++) {
      await game.tap(turned);
      await game.step(0.3);
    }
    await game.focus(true);
    await game.step(0.3);
    const music = (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
    assert.equal(music > 0, times === 2, `${back}: the music`);
    await game.tapThrough("SettingsPopup/Close", "MenuClose");
    assert.deepEqual(await clipsOf(game, () => game.tap("BetPlus"), { audible: true }), ["click"], back);
    await game.close();
  }
});

test("a result's first row lands at the top of every reel and its last at the bottom", async (t) => {
  const game = await start(t);
  const matrix = [
    ["0", "1", "2", "3", "4"],
    ["5", "6", "0", "1", "2"],
    ["3", "4", "5", "6", "0"],
  ];
  rigSpin(game, (answer) => {
    answer.matrix = matrix;
    Object.assign(answer.payload, { winAmount: 0, wins: [] });
  });
  await spin(game, "loss");
  await game.rest();
  for (let reel = 0; reel < 5; reel++) {
    const cells = [];
    for (let row = 0; row < 3; row++) cells.push(await game.node(`Window/Reel${reel}/Cell${row}/Symbol`));
    const downwards = cells.sort((a, b) => a.box.y - b.box.y).map(({ sprite }) => sprite);
    assert.deepEqual(
      downwards,
      matrix.map((row) => `symbol/${row[reel]}`),
      `reel ${reel}`,
    );
  }
});

test("auto spin stopped during a spin swaps its buttons at once, lets that spin end, and gives the buttons back after it", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 1000 });
  await game.tap("AutoSpin");
  await game.until(() => sentOf(game, "SPIN").length === 1, { within: 5 });
  await game.tap("AutoSpinStop");
  await game.frames(1);
  assert.deepEqual([await game.visible("AutoSpinStop"), await game.visible("AutoSpin")], [false, true]);
  await game.rest();
  await game.step(3);
  assert.equal(sentOf(game, "SPIN").length, 1, "no spin after the one under way");
  assert.equal((await game.node("Spin")).interactable, true);
});

test("details: the way out logs the closing at once and the socket closed 0.5 s of game time later, then leaves", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  const lines = () =>
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => /^(Dispose my Socket|Closing Socket|Waiting for socket to close|Socket Closed)$/.test(text));
  await game.until(() => lines().length > 0, { every: 0 });
  assert.deepEqual(lines(), ["Dispose my Socket", "Closing Socket", "Waiting for socket to close"]);
  const closed = await game.timeUntil(() => lines().includes("Socket Closed"), { every: 0 });
  assert.ok(Math.abs(closed - 0.5) < 0.03, `closed ${closed} s later`);
  await game.untilLeft();
});

test("details: keys the records do not name, or name in another letter case, are passed over", async (t) => {
  const game = await start(t);
  let answered;
  rigSpin(game, (answer) => {
    answered = { win: answer.payload.winAmount, balance: answer.player.balance };
    answer.extra = { winAmount: 99, player: { balance: 5 } };
    answer.Player = { balance: 5 };
    answer.payload.WinAmount = 99;
    answer.player.currency = "EUR";
  });
  await spin(game, "one line");
  await game.rest();
  assert.ok(answered.win > 0, "the round won");
  assert.deepEqual(
    [await game.text("Win/Value"), await game.balanceText()],
    [answered.win.toFixed(3), answered.balance.toFixed(3)],
  );
  assert.equal(await game.visible("ErrorPopup"), false);
});

test("a line win makes the win label swell to 1.5 and back, and the next spin sets it back at once", async (t) => {
  await checkWinSwell(await start(t), 1.5);
});

test("a scatter amount of a cent moves the scatter symbols alone, wherever they lie", async (t) => {
  const game = await start(t);
  rigSpin(game, (answer) => {
    answer.matrix = [
      ["7", "1", "7", "8", "10"],
      ["3", "4", "5", "6", "7"],
      ["0", "1", "2", "3", "4"],
    ];
    Object.assign(answer.payload, { winAmount: 0.01, wins: [] });
    answer.jackpot = { isTriggered: false, amount: 0 };
    answer.bonus = { istriggered: false };
    answer.scatter = { amount: 0.01 };
  });
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.deepEqual(await litCells(game), ["0,0", "0,2", "1,4"]);
  await game.tap("WinPopup/Skip");
  await game.rest();
});

test("two wins that share a cell animate it once, in step with a cell of one win", async (t) => {
  const game = await start(t);
  rigSpin(game, (answer) => {
    answer.payload = {
      winAmount: 2,
      wins: [
        { line: 0, positions: [0, 1, 2], amount: 1 },
        { line: 4, positions: [0, 1, 2], amount: 1 },
      ],
    };
    answer.scatter = { amount: 0 };
    answer.matrix = Array.from({ length: 3 }, () => Array(5).fill("1"));
  });
  await spin(game, "loss");
  await game.until(() => game.visible("Window/Reel1/Cell1/WinBox"), { within: 10, every: 0 });
  const frame = async (reel) => (await game.node(`Window/Reel${reel}/Cell1/Symbol`)).frame;
  assert.equal(await frame(1), 0);
  for (let i = 0; i < 12; i++) {
    assert.equal(await frame(1), await frame(0), `at ${i * 0.05} s`);
    await game.step(0.05);
  }
  assert.ok((await frame(1)) > 0);
});

describe("a second look: bets, ladder edges, strongbox figures, the stop button, reels, popup and sound", () => {
  test("a bet raised or maxed above the balance opens no low-balance popup; only a spin does", async (t) => {
    const game = await start(t, 2);
    for (const button of ["BetPlus", "MaxBet"]) {
      await game.tap(button);
      await game.step(0.5);
      assert.equal(await game.visible("LowBalancePopup"), false, button);
    }
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 2 });
  });

  test("with the jackpot flag, the second popup's tier at the edges of 5, 10, 15 and 20 total bets", async (t) => {
    const game = await start(t);
    // A line bet of 0.25 on twelve lines: a total bet of 3, whole in binary.
    await game.tap("BetPlus");
    for (const [win, second] of [
      [14.99, "tier/jackpot"],
      [15, "tier/big"],
      [30, "tier/huge"],
      [45, "tier/mega"],
      [59.99, "tier/mega"],
      [60, "tier/jackpot"],
    ]) {
      rigSpin(game, (answer) => {
        answer.payload.winAmount = win;
        answer.jackpot = { isTriggered: true, amount: 100 };
        answer.scatter = { amount: 0 };
      });
      await spin(game, "loss");
      await game.untilVisible("WinPopup", { within: 10 });
      await game.tap("WinPopup/Skip");
      await game.untilVisible("WinPopup", { within: 2 });
      assert.equal((await game.node("WinPopup/Card/Tier")).sprite, second, `${win}`);
      await game.tap("WinPopup/Skip");
      await game.rest();
    }
  });

  test("a strongbox shows and sums its own winAmount, whatever its payout; a payout below 0 ends the vault", async (t) => {
    const game = await start(t);
    await spin(game, "vault of three prizes");
    await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
    for (const [index, payload, text] of [
      [0, { payout: 5, winAmount: 1.25 }, "1.25"],
      [1, { payout: -1, winAmount: 3 }, "game Over"],
    ]) {
      answerPick(game, payload);
      await game.until(() => game.tappable(`${box(index)}/Pick`), { within: 3 });
      await game.tap(`${box(index)}/Pick`);
      await game.untilVisible(`${box(index)}/Text`, { within: 3 });
      assert.equal(await game.text(`${box(index)}/Text`), text);
      await game.step(1.6);
    }
    await game.untilVisible("VaultBonus/BonusGame/TotalWin", { within: 3 });
    assert.equal(await game.text("VaultBonus/BonusGame/TotalWin/Box/Amount"), "1.25");
    await game.rest();
    await game.checkBalance();
  });

  test("the stop button shows while the reels turn and goes as the 0.5 s hold ends; in auto spin it never shows", async (t) => {
    const game = await start(t);
    const answered = () => game.log.some(({ text }) => text.includes('"ResultData"'));
    game.server.fault("SPIN", { delay: 500, times: 1 });
    await spin(game, "loss");
    await game.step(0.3);
    assert.equal(await game.visible("Stop"), true);
    await game.until(answered, { every: 1 / 60 });
    near(await game.timeUntil(async () => !(await game.visible("Stop")), { every: 1 / 60 }), 0.5, 0.05);
    await game.rest();
    game.server.force("loss");
    await game.tap("AutoSpin");
    for (let step = 0; step < 30; step++, await game.step(0.1)) assert.equal(await game.visible("Stop"), false);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a reel's stop overshoots its rest and settles on it in 0.5 s", async (t) => {
    const game = await start(t);
    const y = async () => (await game.node("Window/Reel0")).position.y;
    const rest = await y();
    await spin(game, "loss");
    await game.until(async () => (await y()) > 500, { every: 1 / 60 });
    await game.until(async () => (await y()) < 500, { every: 1 / 60 });
    const from = game.time;
    let lowest = Infinity;
    let settled = game.time;
    for (let frame = 0; frame < 50; frame++, await game.frames(1)) {
      const at = await y();
      lowest = Math.min(lowest, at);
      if (Math.abs(at - rest) >= 0.5) settled = game.time;
    }
    assert.ok(lowest < rest - 50, `the lowest was ${lowest}, at rest ${rest}`);
    near(settled - from, 0.5, 0.06);
    await game.rest();
  });

  test("the win popup counts its amount with an easing out over 5 s and closes 6 s after it opened", async (t) => {
    const game = await start(t);
    rigSpin(game, (answer) => {
      Object.assign(answer.payload, { winAmount: 100, wins: [] });
      answer.scatter = { amount: 10 };
      answer.jackpot = { isTriggered: false, amount: 0 };
    });
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    const opened = game.time;
    await game.step(2.5);
    near(Number(await game.text("WinPopup/Card/Plate/Amount")), 75, 2);
    await game.step(opened + 5.9 - game.time);
    assert.equal(await game.visible("WinPopup"), true);
    await game.untilHidden("WinPopup", { every: 1 / 60 });
    near(game.time - opened, 6, 0.05);
    await game.rest();
  });

  test("the sound switched off silences the clicks, the reels' loop and the lines' win, and leaves the music", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close", "MenuClose");
    rigSpin(game, (answer) => {
      answer.payload.winAmount = 1;
      answer.payload.wins = [{ line: 0, positions: [0, 1, 2], amount: 1 }];
    });
    const heard = await clipsOf(
      game,
      async () => {
        await game.tap("BetPlus");
        await spin(game, "loss");
        await game.rest();
      },
      { audible: true },
    );
    assert.deepEqual(heard, []);
    assert.ok(((await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0) > 0);
  });
});

test("a table of ten lines leaves the twelve line buttons standing; the eleventh and twelfth, pointed at, draw nothing", async (t) => {
  const edit = (init) => (init.gameData.lines = init.gameData.lines.slice(0, 10));
  const game = await launch(t, "SL_PAVU", { before: (server) => server.fault("game:init", { edit }) });
  const drawn = async (line) => (await game.nodes(`Reels/Lines/Line${line}`)).flatMap(({ points }) => points ?? []);
  for (const button of [11, 12]) {
    await game.hover(`LineButton${button}`);
    await game.frames(2);
    assert.deepEqual(await drawn(button), [], `line ${button}`);
  }
  await game.hover("LineButton10");
  assert.equal((await drawn(10)).length, 5);
});

describe("a third look: the line buttons by a win, the stop in the hold, auto spin's pause, the link's popups", () => {
  test("pointing away from a line button takes its preview only: the win's own drawing of that line stays", async (t) => {
    const game = await start(t);
    rigSpin(game, (answer) => {
      answer.payload = { winAmount: 1, wins: [{ line: 8, positions: [0, 1, 2], amount: 1 }] };
      answer.scatter = { amount: 0 };
    });
    await spin(game, "loss");
    await game.rest();
    await game.hover("LineButton9");
    await game.hover("Spin");
    await game.frames(2);
    const drawn = await game.nodes("Reels/Lines/Line9");
    assert.equal(drawn.length, 1);
    assert.equal(drawn[0].points.length, 5);
  });

  test("before the game data the lines read 12 and the line buttons lie under the blocker; the data gives its count", async (t) => {
    const edit = (init) => (init.gameData.lines = init.gameData.lines.slice(0, 10));
    const game = await launch(t, "SL_PAVU", {
      ready: false,
      before: (server) => server.fault("game:init", { delay: 3000, times: 1, edit }),
    });
    await game.until(async () => (await game.nodes("LineButton3")).length > 0, { within: 3 });
    assert.equal(await game.text("LineCount/Value"), "12");
    await assert.rejects(game.hover("LineButton3"), /covered by/);
    assert.deepEqual(await game.nodes("Reels/Lines/Line3"), []);
    await game.until(() => game.entered.length === 1, { within: 5 });
    await game.step(0.1);
    assert.equal(await game.text("LineCount/Value"), "10");
  });

  test("stop pressed in the hold after the answer goes at once, and the reels stop at the next tenth, a frame apart", async (t) => {
    const game = await start(t);
    const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
    const answered = () => game.log.some(({ text }) => text.includes('"ResultData"'));
    await spin(game, "loss");
    await game.until(answered, { every: 1 / 60 });
    const answeredAt = game.time;
    await game.step(0.22);
    await game.tap("Stop");
    assert.equal(await game.visible("Stop"), false);
    await game.until(async () => !(await isTurning(0)), { every: 1 / 60 });
    near(game.time - answeredAt, 0.3, 0.05);
    near(await game.timeUntil(async () => !(await isTurning(4)), { every: 1 / 60 }), 4 / 60, 0.02);
    await game.rest();
  });

  test("auto spin keeps the controls off through its pause between rounds", async (t) => {
    const game = await start(t);
    const asked = () => sentOf(game, "SPIN").length;
    game.server.force("loss");
    rigSpin(game, (answer) => {
      Object.assign(answer.payload, { winAmount: 0.5, wins: [] });
      answer.scatter = { amount: 0 };
      answer.jackpot = { isTriggered: false, amount: 0 };
    });
    await game.tap("AutoSpin");
    await game.until(() => asked() === 1, { within: 5 });
    await game.until(async () => (await game.text("Win/Value")) === "0.500", { within: 5, every: 1 / 60 });
    for (let step = 0; step < 10 && asked() === 1; step++, await game.step(0.1))
      for (const button of ["Spin", "BetPlus", "BetMinus", "MaxBet"])
        assert.equal((await game.node(button)).interactable, false, button);
    game.server.force("loss");
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a balance pushed at rest is the one that the next stake counts down from", async (t) => {
    const game = await start(t, 100);
    game.server.syncBalance(50);
    await game.step(0.2);
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(1.5);
    assert.equal(await game.balanceText(), "48.800");
    await game.rest();
  });

  test("another device's popup leaves for the lobby from its button", async (t) => {
    const game = await start(t);
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup", { within: 2 });
    await game.tap("AnotherDevicePopup/Ok");
    await game.untilLeft();
  });

  test("the quit popup's confirm raises the blocker at once: its dismiss can no longer be pressed", async (t) => {
    const game = await start(t);
    await game.back();
    await game.untilVisible("QuitPopup", { within: 1 });
    await game.tap("QuitPopup/Yes");
    await game.frames(1);
    assert.equal(await game.tappable("QuitPopup/No"), false);
    await game.untilLeft();
  });

  test("unanswered pings: reconnecting at the third miss, lost at the fifth, and its button leaves", async (t) => {
    await checkSilentServer(await start(t));
  });

  test("auto spin goes on by itself after a vault", async (t) => {
    const game = await start(t);
    const asked = () => sentOf(game, "SPIN").length;
    game.server.force("vault that ends at once");
    await game.tap("AutoSpin");
    await game.untilVisible("VaultBonus/BonusGame", { within: 10 });
    game.server.force("loss");
    await game.until(() => game.tappable(`${box(0)}/Pick`), { within: 3 });
    await game.tap(`${box(0)}/Pick`);
    await game.untilHidden("VaultBonus/BonusGame", { within: 10 });
    await game.until(() => asked() === 2, { within: 5 });
    await game.tap("AutoSpinStop");
    await game.rest();
  });
  test("a pong back under the reconnecting popup closes it at the next pass", async (t) => {
    const game = await start(t);
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    lift();
    const clips = await clipsOf(game, () => game.untilHidden("ReconnectPopup", { within: 5 }), { frames: 2 });
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.deepEqual(
      clips.filter((clip) => clip === "click"),
      ["click"],
    );
  });

  test("a host's word of focus other than 1 is lost focus: a minute on, the link closes", async (t) => {
    const game = await start(t);
    await game.member("UIManager", "OnFocusChanged", "true");
    await game.step(61);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });

  test("a win popup that closes by its time under the lost link's popup leaves the backdrop up", async (t) => {
    const game = await start(t);
    await spin(game, "scatter");
    await game.untilVisible("WinPopup", { within: 10 });
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.untilHidden("WinPopup", { within: 7 });
    await game.step(0.2);
    assert.equal(await game.visible("Popups/Backdrop"), true);
  });
  test("a later init's line table is the one that the line buttons and a win's line then read", async (t) => {
    const game = await start(t);
    const drawn = async (line) => (await game.nodes(`Reels/Lines/Line${line}`)).flatMap(({ points }) => points ?? []);
    const heights = async (line) => (await drawn(line)).map(({ y }) => y);
    await game.hover("LineButton1");
    const first = await heights(1);
    await game.hover("Spin");
    await pushInitAgain(game, (init) => {
      init.gameData.lines = init.gameData.lines.slice(0, 10);
      init.gameData.lines[0] = [2, 2, 2, 2, 2];
    });
    // The lines' count stays; the bar tells what the next spin stakes, the first bet on the ten lines.
    assert.deepEqual([await game.text("LineCount/Value"), await game.text("TotalBet/Value")], ["12", "1"]);
    await game.tap("BetPlus");
    assert.equal(await game.text("TotalBet/Value"), "2.5");
    await game.hover("LineButton11");
    await game.frames(2);
    assert.deepEqual(await drawn(11), []);
    await game.hover("LineButton1");
    const moved = await heights(1);
    assert.equal(moved.length, 5);
    assert.equal(new Set(moved).size, 1, `${moved}`);
    assert.notDeepEqual(moved, first);
    await game.hover("Spin");
    rigSpin(game, (answer) => {
      answer.payload = { winAmount: 1, wins: [{ line: 0, positions: [0, 1, 2], amount: 1 }] };
      answer.scatter = { amount: 0 };
    });
    await spin(game, "loss");
    await game.rest();
    assert.deepEqual(await heights(1), moved);
    assert.deepEqual((await litCells(game)).sort(), ["2,0", "2,1", "2,2"]);
  });
});

test("a hand-off in one text is told as it arrives, then with its address and namespace, never with its token", async (t) => {
  const game = await start(t);
  const handOff = await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 3 });
  const lines = game.log.map(({ text }) => text);
  const arrived = lines.lastIndexOf("[SocketIOManager] Auth data received");
  assert.ok(arrived >= 0, "its arrival was not told");
  assert.ok(lines.indexOf(handOffLine.replace("{url}", game.server.url), arrived) > arrived);
  assert.ok(!lines.some((text) => text.includes(handOff.cookie)), "the token was logged");
});
