import { checkLauncherTurnsBothWays } from "../../../kit/orientation/scenarios.mjs";
import {
  awayByHost,
  checkAutoSpinEndClicks,
  checkLinkLog,
  checkNoticesLog,
  checkTurboStops,
  handOffLine,
  heardNow,
  near,
  checkFreeSpinBoardInWindow,
  checkWinTiers,
  clipsOf,
  pushInitAgain,
  sentTexts,
  setUpLines,
  spin,
  timeToHide,
  timeToShow,
  wayOutLines,
  sliceAtPointer,
  litCells,
} from "../../../kit/line_slot/player.mjs";
import { drawnLines, lowBalanceOverPanels } from "../../../kit/line_slot/scenarios.mjs";
import { describe } from "node:test";
import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import rules from "./server.mjs";

const start = (t) => launch(t, "SL_HOTU", { before: (server) => (server.balance = 989.5) });
const shown = async (game) => [await game.balanceText(), await game.text("Win/Value")];

test("a manual win is offered unasked, and the answer is shown whenever it comes", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won", { total: 12.5 });
  await timeToShow(game, "WinPopup");
  near(await timeToHide(game, "WinPopup"), 2);
  await game.rest();
  assert.equal(sentTexts(game).at(-1), '{"type":"GAMBLE_OFFER","payload":{"winning":12.5}}');
  assert.deepEqual(await shown(game), ["1012.500", "25.000"]);

  await spin(game, "gamble refused", { total: 3 });
  await game.rest();
  assert.deepEqual(await shown(game), ["1013.500", "3.000"]);

  game.server.fault("GAMBLE_OFFER", { delay: 3000 });
  await spin(game, "gamble lost", { total: 3 });
  await game.rest();
  assert.deepEqual(await shown(game), ["1014.500", "3.000"]);
  await game.step(3);
  assert.deepEqual(await shown(game), ["1011.500", "0.000"]);
});

test("an answer that comes while the next spin is out shows the balance less that spin's stake, and its win until that spin writes its own", async (t) => {
  const game = await start(t);
  const { server } = game;
  const offers = () => sentTexts(game).filter((text) => text.includes("GAMBLE_OFFER")).length;
  // The server takes the offer before the next spin, but its answer is still on the way as that spin's stake leaves.
  let offered;
  server.fault("GAMBLE_OFFER", { delay: 2000, edit: (answer) => (offered = answer.winAmount), times: 1 });
  await spin(game, "gamble won", { total: 12.5 });
  await game.until(() => offers() === 1, { within: 10 });
  const before = await game.shownBalance();
  server.fault("SPIN", { delay: 3000, times: 1 });
  await spin(game, "loss");
  await game.step(1.7);
  const stake = before - (await game.shownBalance());
  assert.ok(stake > 0, "the stake has left the balance");
  await game.step(0.5);
  near(await game.shownBalance(), before + 12.5 - stake, 1e-6);
  assert.ok(offered > 0);
  assert.equal(await game.text("Win/Value"), offered.toFixed(3), "the offer's result is the win on show");
  await game.rest();
  await game.checkBalance();
  assert.equal(await game.shownBalance(), server.balance);
  assert.equal(await game.text("Win/Value"), "0.000", "the spin's own, once it has landed");
});

test("auto spin and free spins send no offer, and the controls stay locked from the award on", async (t) => {
  const game = await start(t);
  const { server } = game;
  server.force("one line");
  server.force("free spins", { spins: 1 });
  server.force("one line");
  server.force("loss");
  await game.tap("AutoSpin");
  await timeToShow(game, "FreeSpinPopup");
  await game.step(1);
  assert.equal((await game.node("Game/Spin")).interactable, false);
  near(await game.timeUntil(() => server.requests.length === 3), 0.5 + 1.5 + 0.5, 0.1);
  await game.until(() => server.requests.length === 4);
  assert.ok(server.requests.every(({ type }) => type === "SPIN"));
});

test("auto spin clicks as it ends: at an award of free spins, and once at its stop button", async (t) => {
  const game = await start(t);
  await checkAutoSpinEndClicks(game, () => game.tap("AutoSpin"));
});

test("the wheel waits for a tap and names its amount; maximum bet leaves the paytable and the wheel takes it", async (t) => {
  const game = await start(t);
  await spin(game, "wheel");
  await game.untilVisible("BonusPanel");
  await game.step(4);
  await game.tap("WheelSpin");
  await game.untilVisible("WheelWin");
  assert.equal(await game.text("WheelWin/Amount"), "2.000");
  await game.rest();

  // The paytable keeps the first bet's amounts; the wheel that max bet's spin wins shows prizes at its bet.
  await game.tapThrough("MaxBet", "MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("Pays0/Text"), "5x - 6\n4x - 2\n3x - 0.8");
  await game.tapThrough("PaytablePopup/Close", "MenuClose");
  await spin(game, "wheel");
  await game.untilVisible("BonusPanel");
  assert.equal(await game.text("BonusPanel/Slice0/Prize"), "50");
  await game.tap("WheelSpin");
  await game.rest();
  await game.tapThrough("BetMinus", "MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("Pays0/Text"), "5x - 60\n4x - 20\n3x - 8");
});

test("the log tells each pushed balance and the wheel's contact with its slice; the tapped button stays in sight, taking no taps", async (t) => {
  const game = await start(t);
  await game.rest();
  const logged = () => game.log.map(({ text }) => text);
  game.server.push("balance:sync", JSON.stringify({ balance: 500 }));
  await game.step(0.1);
  assert.ok(logged().includes('Balance Sync Event: {"balance":500}'));
  assert.equal(await game.balanceText(), "500.000");

  await spin(game, "wheel");
  await game.untilVisible("BonusPanel");
  await game.tap("WheelSpin");
  await game.step(1.4);
  assert.ok(!logged().includes("collision done"), "the wheel turns 1.5 s before it looks for its slice");
  assert.deepEqual([await game.visible("WheelSpin"), (await game.node("WheelSpin")).interactable], [true, false]);
  await game.untilVisible("WheelWin");
  assert.equal(logged().filter((text) => text === "collision done").length, 1);
  await game.rest();
});

test("two reports of a lost focus in a row and one of its return give every sound back as it was", async (t) => {
  const host = (value) => (game) => game.member("UIManager", "OnFocusChanged", value);
  for (const [first, second, back] of [
    [host("0"), host("0"), host("1")],
    [host("0"), (game) => game.focus(false), (game) => game.focus(true)],
  ]) {
    const game = await start(t);
    await game.step(1);
    const before = await heardNow(game);
    assert.equal(before.music, 0.5);
    for (const away of [first, second]) {
      await away(game);
      await game.frames(2);
    }
    assert.equal((await heardNow(game)).music, 0);
    await back(game);
    await game.frames(2);
    assert.deepEqual(await heardNow(game), before);
  }
});

test("a music switch pressed in the background ends its silence: the clicks are heard at once, the music stays off", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("SettingsPopup");
  await game.focus(false);
  await game.step(0.2);
  assert.equal((await heardNow(game)).music, 0);
  await game.tap("SettingsPopup/Music");
  await game.step(0.2);
  const clicks = game.sounds.length;
  await game.tap("SettingsPopup/Close");
  assert.deepEqual(
    game.sounds.slice(clicks).map(({ clip, volume }) => [clip, volume]),
    [["click", 1]],
  );
  assert.equal((await heardNow(game)).music ?? 0, 0);
  await game.focus(true);
  await game.step(0.2);
  assert.equal((await heardNow(game)).music ?? 0, 0);
});

test("turbo lands the reels a frame apart as soon as the answer is in", async (t) => {
  await checkTurboStops(await start(t), { first: 0.03 });
});

test("the longship and the rune stone stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await start(t), { selector: "Scenery" });
});

test("ExitUser means nothing to this game, which plays on", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(1);
  assert.ok(!(await game.visible("DisconnectPopup")));
  await game.play("loss");
  await game.checkBalance();
});

test("the link logs its hand-off, set-up and namespace, its notices in its words, and each step of the way out", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True", 'Balance Sync Event: {"balance":1234.5}']);
  await checkLinkLog(game, {
    told: [handOffLine, ...setUpLines, "[SOCKET] Background timeout — closing connection", ...wayOutLines],
    away: awayByHost(game),
  });
});

test("of the way out only the quit popup's yes is logged, not the exit button, its no or its cross", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  await game.tap("MenuOpen");
  for (const press of ["QuitPopup/No", "QuitPopup/Close", "QuitPopup/Yes"]) {
    await game.tap("GameExit_Button");
    await game.untilVisible("QuitPopup");
    await game.tap(press);
    await game.step(0.2);
  }
  await game.untilLeft();
  const quitLines = game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => /quit event/i.test(text));
  assert.deepEqual(quitLines, ["quit event: pressed YES Button "]);
});

test("the free-spin board keeps as far in from the window's sides as the bar in every shape of window", async (t) => {
  await checkFreeSpinBoardInWindow(await start(t));
});

test("a jackpot is part of the spin's win: the bar and the offer name what the balance gained", async (t) => {
  const game = await start(t);
  let jackpot = 0;
  game.server.fault("SPIN", { edit: (answer) => (jackpot = answer.jackpot.amount), times: 1 });
  // The offer goes unanswered, so the jackpot stays as paid.
  game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
  await spin(game, "jackpot");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(1.1);
  assert.equal(await game.text("WinPopup/Amount"), jackpot.toFixed(3));
  await game.rest();
  const [balance, win] = (await shown(game)).map(Number);
  assert.ok(jackpot > 0 && win >= jackpot, `win ${win}, jackpot ${jackpot}`);
  near(balance, 989.5 - 2 + win, 0.0005);
  assert.equal(sentTexts(game).at(-1), `{"type":"GAMBLE_OFFER","payload":{"winning":${win}}}`);
  await game.checkBalance();
});

test("the reels open on the game's own start symbols; wins open the big, huge and mega popups from 5, 10 and 15 total bets", async (t) => {
  const game = await start(t);
  const rows = [];
  for (let row = 0; row < 3; row++) {
    const ids = [];
    for (let reel = 0; reel < 5; reel++) ids.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite);
    rows.push(ids.map((sprite) => Number(sprite.replace("symbol/", ""))));
  }
  assert.deepEqual(rows, [
    [8, 11, 11, 12, 8],
    [11, 8, 8, 8, 12],
    [12, 12, 12, 11, 11],
  ]);
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "2"]);
  await checkWinTiers(
    game,
    [
      [9.99, null],
      [10, "big"],
      [19.99, "big"],
      [20, "huge"],
      [30, "mega"],
    ],
    { countSeconds: 1, closeSeconds: 2 },
  );
});

test("a later init: a slice of 0 shows 0 beside the empty ones, and the wild's text needs its name exactly", async (t) => {
  const game = await start(t);
  await pushInitAgain(game, (init) => {
    init.gameData.spinBonus = [0, -1, 50, 30, 200, -1, 80, 120];
    for (const symbol of init.uiData.paylines.symbols) if (symbol.name === "Wild") symbol.name = "wild";
  });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("AboutWild/Text"), "");
  assert.match(await game.text("AboutScatter/Text"), /axes/);
  await game.tapThrough("PaytablePopup/Close", "MenuClose");
  await spin(game, "wheel");
  await game.untilVisible("BonusPanel");
  const prizes = [];
  for (const slice of [0, 1, 2]) prizes.push(await game.text(`BonusPanel/Slice${slice}/Prize`));
  assert.deepEqual(prizes, ["0", "NO \nBONUS", "5"]);
  await game.tap("WheelSpin");
  await game.rest();
});

test("a gamble answer is logged as it comes; a refusal or a text that is no answer changes nothing, a loss to a short balance stills the win", async (t) => {
  const game = await start(t);
  const logged = () => game.log.map(({ text, level }) => `${level}:${text}`);
  const swell = async () => {
    let highest = 0;
    for (let step = 0; step < 44; step++, await game.step(0.05))
      highest = Math.max(highest, (await game.node("Win/Value")).scale.x);
    return highest;
  };
  game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
  await spin(game, "one line");
  await game.rest();
  const won = await shown(game);
  const refusal = JSON.stringify({ success: false, balance: 1, winAmount: 0 });
  game.server.push("gamble:result", refusal);
  game.server.push("gamble:result", "not an answer");
  await game.step(0.2);
  assert.deepEqual(logged().slice(-3), [
    `info:Gamble Result Event: ${refusal}`,
    `error:Gamble result failed: ${refusal}`,
    "info:Gamble Result Event: not an answer",
  ]);
  assert.deepEqual(await shown(game), won);
  assert.ok((await swell()) > 1.01, "the win swells as the spin left it");

  game.server.push("gamble:result", JSON.stringify({ success: true, balance: 1.5, winAmount: 0 }));
  await game.step(0.2);
  assert.deepEqual(await shown(game), ["1.500", "0.000"]);
  assert.equal(await swell(), 1);
  assert.equal(await game.visible("LowBalancePopup"), true);
});

test("free spins won inside a run end it, and a run of the server's new count follows its popup, with no stake", async (t) => {
  const game = await start(t);
  const { server } = game;
  server.force("free spins");
  server.force("free spins");
  for (let spin = 0; spin < 8; spin++) server.force("loss");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  const staked = await game.balanceText();
  const seen = [];
  while ((await game.visible("FreeSpinBoard")) || (await game.visible("FreeSpinPopup"))) {
    const now = (await game.visible("FreeSpinPopup")) ? "popup" : await game.text("FreeSpinBoard/Value");
    if (now !== seen.at(-1)) seen.push(now);
    assert.equal(await game.balanceText(), staked);
    await game.step(0.1);
  }
  // The server's count after the second award holds the three left of the first run.
  assert.deepEqual(seen, ["4", "3", "popup", "7", "6", "5", "4", "3", "2", "1", "0"]);
  assert.equal(server.requests.length, 9);
  await game.rest();
  await game.checkBalance();
});

test("a win whose link has closed under its popup is offered to no one: the offer is dropped with a warning", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  const win = await game.text("Win/Value");
  const asked = game.server.requests.length;
  await game.server.close();
  await game.untilHidden("WinPopup", { within: 10 });
  await game.step(0.5);
  const warned = game.log.filter(({ level, text }) => level === "warning" && text === "Socket is not connected.");
  assert.equal(warned.length, 1);
  assert.equal(game.server.requests.length, asked);
  assert.equal(await game.text("Win/Value"), win);
  game.takeFaults();
});

test("a result whose wheel stop is -1 opens no wheel, whatever amount it names", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => (answer.bonus = { BonusSpinStopIndex: -1, amount: 5 }), times: 1 });
  await spin(game, "loss");
  for (let step = 0; step < 40; step++, await game.step(0.1)) assert.equal(await game.visible("BonusPanel"), false);
  await game.rest();
  assert.equal(await game.tappable("Spin"), true);
  await game.checkBalance();
});

test("a pushed balance below the stake opens the low-balance popup between rounds; one above it does not", async (t) => {
  const game = await start(t);
  await game.server.syncBalance(2.5);
  await game.step(0.3);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.server.syncBalance(1.5);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  assert.equal(await game.shownBalance(), 1.5);
});

test("a big win's popup closes by its time without a click, unlike a tapped one", async (t) => {
  const game = await start(t);
  for (const [closing, clicks] of [
    [() => game.rest(), 0],
    [() => game.tap("WinPopup"), 1],
  ]) {
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: 12, wins: [] }),
      times: 1,
    });
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(0.5);
    const heard = await clipsOf(game, async () => {
      await closing();
      await game.untilHidden("WinPopup", { within: 3 });
    });
    assert.equal(heard.filter((clip) => clip === "click").length, clicks, `${heard}`);
    await game.rest();
  }
});

describe("the buttons under the pointer, at their edges", () => {
  test("a pointer over a button swells it to 1.1 and back; a press shrinks it to 0.8 only while it takes input", async (t) => {
    const game = await start(t);
    const scale = async () => (await game.node("BetPlus")).scale.x;
    const point = await game.aim("BetPlus");
    await game.hover("BetPlus");
    await game.step(0.3);
    near(await scale(), 1.1, 0.001);
    await game.pointer("down", point);
    await game.step(0.3);
    near(await scale(), 0.8, 0.001);
    await game.pointer("up", point);
    await game.step(0.3);
    near(await scale(), 1, 0.001);
    await game.hover("Spin");
    await game.step(0.3);
    near(await scale(), 1, 0.001);

    // While the reels turn the bet button takes no input, and a press leaves its scale.
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(0.2);
    assert.equal((await game.node("BetPlus")).interactable, false);
    await game.pointer("down", point);
    await game.step(0.3);
    assert.ok((await scale()) > 0.99, `pressed to ${await scale()} while locked`);
    await game.pointer("up", point);
    game.server.clock.advance(3000);
    await game.rest({ within: 20 });
  });

  test("a line button previews its line alone, over the won lines, and a spin takes it away with them", async (t) => {
    const game = await start(t);
    const shown = () => drawnLines(game, 20);
    await game.hover("LineButton3");
    assert.deepEqual(await shown(), [3]);
    await game.hover("LineButton4");
    assert.deepEqual(await shown(), [4]);
    await game.hover("Spin");
    assert.deepEqual(await shown(), []);

    game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
    await spin(game, "one line");
    await game.until(async () => (await shown()).length > 0, { within: 10 });
    const won = await shown();
    const other = [5, 6].find((line) => !won.includes(line));
    await game.hover(`LineButton${other}`);
    assert.deepEqual(
      await shown(),
      [...won, other].sort((a, b) => a - b),
    );
    await game.hover("Spin");
    assert.deepEqual(await shown(), won, "leaving takes the preview alone");
    await game.hover(`LineButton${other}`);
    await game.rest();
    game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
    await game.tap("Spin");
    await game.frames(2);
    assert.deepEqual(await shown(), []);
    await game.hover("BetPlus");
    assert.deepEqual(await shown(), []);
    await game.rest();
  });

  test("a press on a line button and its release leave the previewed line as it stands", async (t) => {
    const game = await start(t);
    const point = await game.aim("LineButton3");
    await game.hover("LineButton3");
    await game.pointer("down", point);
    await game.step(0.05);
    assert.deepEqual(await drawnLines(game, 20), [3]);
    await game.pointer("up", point);
    await game.step(0.2);
    assert.deepEqual(await drawnLines(game, 20), [3], "the release takes nothing away");
    await game.hover("Spin");
    assert.deepEqual(await drawnLines(game, 20), []);
  });

  test("the wheel's panel goes 1.5 s after it stops, and a big win's popup opens 1 s after that", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 150), times: 1 });
    game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
    await spin(game, "wheel");
    await game.untilVisible("BonusPanel");
    await game.tap("WheelSpin");
    await game.untilVisible("WheelWin", { within: 20, every: 0 });
    near(await game.timeUntil(() => game.visible("BonusPanel").then((shown) => !shown), { every: 0 }), 1.5, 0.05);
    near(await game.timeUntil(() => game.visible("WinPopup"), { every: 0 }), 1, 0.05);
    await game.rest({ within: 20 });
  });
});

describe("messages between rounds, a second award and the wheel's shortest turn", () => {
  test("a second award's popup names the spins it adds to those left, and hands over 1.5 s after it opens", async (t) => {
    const game = await start(t);
    const { server } = game;
    const counts = [];
    server.fault("SPIN", { edit: (answer) => counts.push(answer.freeSpin.count), times: 3 });
    server.force("free spins");
    server.force("loss");
    server.force("free spins");
    for (let spin = 0; spin < 8; spin++) server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup/Message", { within: 10 });
    assert.equal(await game.text("FreeSpinPopup/Message"), "4 Free spins awarded.");
    await game.untilHidden("FreeSpinPopup", { within: 3 });
    await game.untilVisible("FreeSpinPopup/Message", { within: 10 });
    // The server's new count is 6 with 2 left on the board: the popup tells the 4 that the award adds.
    assert.deepEqual([counts[2], await game.text("FreeSpinBoard/Value")], [6, "2"]);
    assert.equal(await game.text("FreeSpinPopup/Message"), "4 Free spins awarded.");
    near(await timeToHide(game, "FreeSpinPopup"), 1.5);
    await game.rest({ within: 60 });
    await game.checkBalance();
  });

  const cells = async (game) => {
    const sprites = [];
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++) sprites.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite);
    return sprites;
  };
  const screen = async (game) => [
    await cells(game),
    await game.text("LineBet/Value"),
    await game.text("TotalBet/Value"),
    ...(await shown(game)),
  ];

  test("a later set-up, even on the result event, and a result that no spin asked for leave the screen as it is", async (t) => {
    const game = await start(t);
    let answer;
    game.server.fault("SPIN", { edit: (sent) => (answer = structuredClone(sent)), times: 1 });
    game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
    await spin(game, "one line");
    await game.rest();
    const before = await screen(game);
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    init.player = { ...init.player, balance: 5 };
    game.server.push("result", JSON.stringify(init));
    answer.matrix = answer.matrix.map((row) => row.map(() => "0"));
    answer.payload.winAmount = 500;
    game.server.push("result", JSON.stringify(answer));
    await game.step(2);
    assert.deepEqual(await screen(game), before);
    assert.equal(game.entered.length, 1);
    assert.equal(await game.visible("WinPopup"), false);

    // The next spin shows its own answer, not the stray one.
    await spin(game, "loss");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.checkBalance();
  });

  test("a low balance told while the paytable is open opens its popup beside it", async (t) => {
    const game = await start(t);
    await lowBalanceOverPanels(game, { keepsPanel: true });
  });

  test("the wheel turns 1.5 s before it may stop, though the server's slice starts under the pointer", async (t) => {
    const game = await start(t);
    game.server.fault("GAMBLE_OFFER", { silence: true });
    await spin(game, "wheel");
    await game.untilVisible("BonusPanel");
    const { slice } = await sliceAtPointer(game, 8);
    await game.rest();
    await spin(game, "wheel", { slice });
    await game.untilVisible("BonusPanel");
    assert.equal((await sliceAtPointer(game, 8)).slice, slice);
    await game.tap("WheelSpin");
    const turning = await game.timeUntil(
      async () => {
        const before = (await game.node("BonusPanel/Wheel")).rotation;
        await game.frames(1);
        return (await game.node("BonusPanel/Wheel")).rotation === before;
      },
      { every: 0 },
    );
    // A turn a second: the slice meets the pointer again at 2 s, the first time after 1.5 s, and wobbles for 1 s.
    near(turning, 3, 0.1);
    await game.untilVisible("WheelWin", { within: 10 });
    assert.equal((await sliceAtPointer(game, 8)).slice, slice);
    await game.rest({ within: 20 });
  });
});

describe("the reels, the wheel and the window, at their own pace", () => {
  test("the reels land five frames after the answer and 0.2 s apart, the axes already alive as the first lands", async (t) => {
    const game = await start(t);
    const axes = [];
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) =>
        answer.matrix.forEach((row, r) =>
          row.forEach((id, reel) => id === "11" && axes.push(`Window/Reel${reel}/Cell${r}/Symbol`)),
        ),
    });
    await spin(game, "scatter");
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked);
    const landed = async (reel) => Math.abs((await game.node(`Window/Reel${reel}`)).position.y) < 400;
    near(await game.timeUntil(() => landed(0)), 5 / 60, 0.02);
    for (const axe of axes) assert.ok((await game.node(axe)).frame >= 0, `${axe} plays before its reel lands`);
    near(await game.timeUntil(() => landed(1)), 0.2, 0.02);
    await game.rest();
  });

  test("auto spin waits for a big win's popup, then 1.2 s, before its next spin", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => Object.assign(answer.payload, { winAmount: 20, wins: [] }),
    });
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("WinPopup", { within: 8 });
    near(await timeToHide(game, "WinPopup"), 2, 0.02);
    const asked = game.server.requests.length;
    // The pause, then the reels start 0.1 s apart before the request goes.
    near(await game.timeUntil(() => game.server.requests.length > asked, { within: 5 }), 1.2 + 0.5, 0.05);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("the wheel turns 359 degrees a second", async (t) => {
    const game = await start(t);
    await spin(game, "wheel");
    await game.untilTappable("WheelSpin", { within: 8 });
    await game.tap("WheelSpin");
    const before = (await game.node("BonusPanel/Wheel")).rotation;
    await game.step(0.5);
    near(before - (await game.node("BonusPanel/Wheel")).rotation, 179.5, 0.5);
    await game.rest();
  });

  test("a portrait window turns the game a quarter to the right 0.2 s later, over 0.2 s", async (t) => {
    const game = await start(t);
    await game.resize(...PORTRAIT);
    const turned = async () => (await game.node("OC/Stage")).rotation;
    await game.step(0.18);
    assert.equal(await turned(), 0);
    await game.step(0.12);
    const halfway = await turned();
    assert.ok(halfway < -45 && halfway > -90, `${halfway} a tenth of a second into the turn`);
    await game.step(0.12);
    assert.equal(await turned(), -90);
  });
});

describe("the menu and its popups", () => {
  test("the menu lifts the paytable 125 and the settings 250 in 0.1 s, and folds them away 0.1 s after its close", async (t) => {
    const game = await start(t);
    const y = async (item) => (await game.node(`Menu/${item}`)).position.y;
    const shut = [await y("Paytable"), await y("Settings")];
    await game.tap("MenuOpen");
    await game.step(0.05);
    const midway = (await y("Settings")) - shut[1];
    assert.ok(midway > 0 && midway < 250, `the settings entry is ${midway} up`);
    await game.step(0.1);
    near((await y("Paytable")) - shut[0], 125, 1);
    near((await y("Settings")) - shut[1], 250, 1);
    await game.tap("MenuClose");
    await game.step(0.05);
    assert.equal(await game.visible("Menu/Paytable"), true);
    near(await timeToHide(game, "Menu/Paytable"), 0.05, 0.03);
    assert.equal(await game.visible("MenuOpen"), true);
  });

  test("the paytable and the settings click as they open and as they close", async (t) => {
    const game = await start(t);
    const clicks = async (...taps) => {
      const before = game.sounds.length;
      await game.tapThrough(...taps);
      await game.step(0.05);
      return game.sounds.slice(before).filter(({ clip }) => clip === "click").length;
    };
    await game.tap("MenuOpen");
    await game.step(0.2);
    for (const popup of ["Paytable", "Settings"]) {
      assert.equal(await clicks(`Menu/${popup}`), 1, `${popup} opens with a click`);
      assert.equal(await clicks(`${popup}Popup/Close`), 1, `${popup} closes with a click`);
    }
  });

  test("a big win tapped away over the open settings takes the backdrop with it", async (t) => {
    const game = await start(t);
    game.server.force("mega win");
    await game.tap("AutoSpin");
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.untilVisible("WinPopup", { within: 15 });
    await game.tap("WinPopup");
    assert.deepEqual([await game.visible("SettingsPopup"), await game.visible("Backdrop")], [true, false]);
    await game.tapThrough("SettingsPopup/Close", "MenuClose", "AutoSpinStop");
    await game.rest({ within: 20 });
  });
});

test("in auto spin the wheel hides its button and turns by itself a second after it shows", async (t) => {
  const game = await start(t);
  game.server.force("wheel");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("BonusPanel", { within: 10, every: 0 });
  assert.equal(await game.visible("WheelSpin"), false);
  const turning = async () => (await game.playing()).some(({ clip }) => clip === "wheel-turn");
  near(await game.timeUntil(turning, { within: 5, every: 0 }), 1, 0.05);
  await game.untilHidden("BonusPanel", { within: 15 });
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

describe("the wheel's music and its turning under the switches", () => {
  for (const [name, silenced, heard] of [
    ["Music", "bonus-music", "wheel-turn"],
    ["Sound", "wheel-turn", "bonus-music"],
  ])
    test(`with the ${name.toLowerCase()} off the wheel's ${silenced} is silent and its ${heard} heard`, async (t) => {
      const game = await launch(t, "SL_HOTU");
      const volume = async (clip) => (await game.playing()).find((playing) => playing.clip === clip)?.volume ?? 0;
      await game.tapThrough("MenuOpen", "Menu/Settings");
      await game.untilVisible("SettingsPopup");
      await game.tap(`SettingsPopup/${name}`);
      await game.tapThrough("SettingsPopup/Close", "MenuClose");
      await spin(game, "wheel");
      await game.untilVisible("WheelSpin", { within: 15 });
      await game.tap("WheelSpin");
      await game.step(0.2);
      assert.deepEqual([await volume(silenced), (await volume(heard)) > 0], [0, true]);
      await game.rest();
    });
});

describe("a jackpot, a doubled win's swell and free spins inside auto spin", () => {
  test("a jackpot's popup opens as the reels settle, counts up in 1 s and gives way to its tier's 2 s after it opens", async (t) => {
    const game = await start(t);
    game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
    await spin(game, "jackpot");
    await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10, every: 0 });
    near(await timeToShow(game, "WinPopup"), 0, 0.05);
    const won = await game.text("Win/Value");
    const amounts = [];
    for (const after of [0.5, 0.55, 0.85, 0.2, 1.8]) {
      await game.step(after);
      amounts.push(await game.text("WinPopup/Amount"));
    }
    // 200 total bets then open the mega win's popup in its place, counting from 0 again for 2 s.
    assert.deepEqual(amounts.slice(1, 3), [won, won]);
    assert.ok(Number(amounts[0]) < Number(won) && Number(amounts[3]) < Number(won), `${amounts}`);
    assert.equal(amounts[4], won);
    near(await timeToHide(game, "WinPopup"), 0.1);
    await game.rest();
  });

  test("a doubled win's answer starts the swell again from rest, up to 1.5 in 1 s, never further", async (t) => {
    const game = await start(t);
    game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
    await spin(game, "one line");
    await game.rest();
    await game.until(async () => (await game.node("Win/Value")).scale.x > 1.3, { within: 3, every: 0 });
    game.server.push("gamble:result", JSON.stringify({ success: true, balance: 1000, winAmount: 9 }));
    await game.step(0.05);
    assert.ok((await game.node("Win/Value")).scale.x < 1.1, `${(await game.node("Win/Value")).scale.x}`);
    let highest = 0;
    for (let step = 0; step < 50; step++, await game.step(0.05))
      highest = Math.max(highest, (await game.node("Win/Value")).scale.x);
    near(highest, 1.5, 0.02);
    assert.equal(await game.text("Win/Value"), "9.000");
  });

  test("auto spin stopped by an award of free spins comes back by itself after the run", async (t) => {
    const game = await start(t);
    const { server } = game;
    server.force("free spins", { spins: 1 });
    server.force("loss");
    server.force("loss");
    server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => server.requests.length === 2, { within: 15 });
    assert.equal(await game.visible("AutoSpinStop"), false);
    await game.until(() => server.requests.length === 3, { within: 10 });
    assert.equal(await game.visible("AutoSpinStop"), true);
    await game.tap("AutoSpinStop");
    await game.rest();
  });
});

describe("the last spin of a stopped auto spin, and a run's first free spin", () => {
  test("the spin that auto spin's stop lets play out is no longer auto spin's, and its win is offered", async (t) => {
    const game = await start(t);
    let win;
    game.server.fault("SPIN", { edit: ({ payload }) => (win = payload.winAmount), times: 1 });
    game.server.force("one line");
    await game.tap("AutoSpin");
    await game.until(() => game.server.requests.length === 1);
    await game.tap("AutoSpinStop");
    await game.rest();
    const offers = sentTexts(game).filter((text) => text.includes('"type":"GAMBLE_OFFER"'));
    assert.deepEqual(offers, [`{"type":"GAMBLE_OFFER","payload":{"winning":${win}}}`]);
  });

  test("a run's first free spin is asked for 1.5 s after its popup hands over, and the reels' start", async (t) => {
    const game = await start(t);
    const { server } = game;
    server.force("free spins");
    for (let spin = 0; spin < 6; spin++) server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 10, every: 1 / 60 });
    await game.untilHidden("FreeSpinPopup", { within: 3, every: 1 / 60 });
    near(await game.timeUntil(() => server.requests.length === 2, { every: 1 / 60 }), 1.5 + 0.5, 0.05);
    await game.rest({ within: 60 });
  });
});

test("the link's popups open beside the paytable; the link back closes the reconnection with a click and the backdrop", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 8 });
  assert.ok(await game.visible("PaytablePopup"));
  lift();
  const clips = await clipsOf(game, () => game.untilHidden("ReconnectPopup", { within: 6 }), { frames: 1 });
  assert.deepEqual(
    [clips, await game.visible("PaytablePopup"), await game.visible("Backdrop")],
    [["click"], true, false],
  );
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 14 });
  assert.ok(await game.visible("PaytablePopup"));
});

describe("auto spin's last stake", () => {
  test("auto spin on the balance for one stake spins once, then opens the low-balance popup, asks nothing more and stops", async (t) => {
    const game = await launch(t, "SL_HOTU", { before: (server) => (server.balance = 2) });
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 10 });
    await game.step(2);
    assert.equal(sentTexts(game).filter((text) => text.includes('"SPIN"')).length, 1);
    assert.equal(await game.visible("AutoSpinStop"), false);
    assert.equal(await game.visible("AutoSpin"), true);
  });
});

test("a link that the server drops is never opened again: its disconnection popup leads to the lobby", async (t) => {
  const game = await start(t);
  const { sessions } = game.server.world.host;
  assert.equal(sessions.size, 1);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  await game.step(15);
  assert.equal(sessions.size, 0, "the game linked again by itself");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a button under the pointer swells to 1.1 in 0.2 s, past it and back as it eases out", async (t) => {
  const game = await start(t);
  const scale = async () => (await game.node("BetPlus")).scale.x;
  const from = game.time;
  await game.hover("BetPlus");
  const seen = [];
  for (let frame = 0; frame < 18; frame++, await game.frames(1)) seen.push([game.time - from, await scale()]);
  const values = seen.map(([, value]) => value);
  assert.ok(Math.max(...values) > 1.105, `no overshoot in ${values}`);
  near(values.at(-1), 1.1, 0.001);
  const settled = seen.findIndex((_, index) => values.slice(index).every((later) => Math.abs(later - 1.1) < 0.0015));
  near(seen[settled][0], 0.2, 0.04);
});

test("a jackpot round that is also a big win holds the jackpot's popup its 2 s, then opens the big win's afresh", async (t) => {
  const game = await start(t);
  game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
  await spin(game, "jackpot");
  const seen = [];
  await game.until(
    async () => {
      const tier = (await game.visible("WinPopup")) ? (await game.node("WinPopup/Card/Tier")).sprite : "none";
      const { scale } = await game.node("WinPopup/Card");
      if (seen.at(-1)?.tier !== tier) seen.push({ tier, at: game.time, scale: scale.x });
      return seen.length > 2 && tier === "none";
    },
    { within: 40, every: 0 },
  );
  assert.deepEqual(
    seen.map(({ tier }) => tier),
    ["none", "tier/jackpot", "tier/mega", "none"],
  );
  // The big win's popup swells in again from nothing: the jackpot's was closed, not relabelled.
  assert.equal(seen[2].scale, 0);
  near(seen[2].at - seen[1].at, 2, 0.05);
  near(seen[3].at - seen[2].at, 2, 0.05);
});

test("holding the spin button gives one spin, and no auto spin however long it is held", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.hold("Spin", 2.5);
  await game.step(6);
  assert.deepEqual(
    [game.server.requests.length, await game.visible("AutoSpinStop"), await game.tappable("Spin")],
    [1, false, true],
  );
});

test("each silencing records the switches as they are then: music switched off between two stays off", async (t) => {
  const game = await start(t);
  await game.step(0.5);
  const music = async () => (await heardNow(game)).music ?? 0;
  assert.ok((await music()) > 0);
  await game.focus(false);
  await game.step(0.2);
  await game.focus(true);
  await game.step(0.2);
  assert.ok((await music()) > 0);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("SettingsPopup");
  await game.tap("SettingsPopup/Music");
  await game.tap("SettingsPopup/Close");
  await game.step(0.2);
  assert.equal(await music(), 0);
  await game.focus(false);
  await game.step(0.2);
  await game.focus(true);
  await game.step(0.5);
  assert.equal(await music(), 0);
});

test("a second size report within the wait starts the wait again", async (t) => {
  const game = await start(t);
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.15);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.15);
  assert.equal(await rotation(), 0, "the first report's wait ran out unheeded");
  await game.step(0.3);
  assert.ok(Math.abs((await rotation()) - 90) < 0.5, `turned by ${await rotation()}`);
});

test("details: a spin that the balance refuses sends nothing and keeps the balance; only the click's clearing of the win shows", async (t) => {
  const game = await start(t);
  await spin(game, "one line");
  await game.rest();
  assert.notEqual(await game.text("Win/Value"), "0.000");
  game.server.syncBalance(1.5);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  await game.tap("LowBalancePopup/text=OK");
  await game.untilHidden("LowBalancePopup");
  const requests = game.server.requests.length;
  await game.tap("Spin");
  await game.step(1.5);
  assert.deepEqual(
    [await game.visible("LowBalancePopup"), game.server.requests.length - requests, ...(await shown(game))],
    [true, 0, "1.500", "0.000"],
  );
});

test("a stop pressed while the answer is awaited changes nothing till it comes; then the reels land a frame apart", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  await game.tap("Stop");
  const landed = async (reel) => Math.abs((await game.node(`Window/Reel${reel}`)).position.y) < 400;
  await game.step(1);
  assert.equal(await landed(0), false, "nothing lands before the answer");
  await game.until(() => landed(0), { within: 3, every: 0 });
  const first = game.time;
  await game.until(() => landed(4), { within: 1, every: 0 });
  assert.ok(game.time - first < 0.1, `the last reel lands ${game.time - first} s after the first`);
  await game.rest();
});

test("a popup opens over those already open and closes none of them: the low-balance popup, then a lost link's", async (t) => {
  const game = await start(t);
  const shown = async (...popups) => Promise.all(popups.map((popup) => game.visible(popup)));
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  await game.server.syncBalance(0.5);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  assert.deepEqual(await shown("PaytablePopup", "LowBalancePopup"), [true, true]);
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 2 });
  assert.deepEqual(await shown("PaytablePopup", "LowBalancePopup", "DisconnectPopup"), [true, true, true]);
});

test("a popup closed under the disconnection popup leaves the backdrop up; with the link there it takes it away", async (t) => {
  const game = await start(t);
  const shown = async (...popups) => Promise.all(popups.map((popup) => game.visible(popup)));
  await game.back();
  await game.step(1);
  await game.back();
  await game.step(1);
  assert.deepEqual(await shown("QuitPopup", "Backdrop"), [false, false]);
  await game.back();
  await game.step(1);
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 2 });
  await game.back();
  await game.step(1);
  assert.deepEqual(await shown("QuitPopup", "DisconnectPopup", "Backdrop"), [false, true, true]);
});

test("details: a won round whose list of wins is empty is paid with no line, no lit cell and no win sound", async (t) => {
  const game = await launch(t, "SL_HOTU", { before: (server) => (server.balance = 1000) });
  let won;
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      won = answer.payload.winAmount;
      answer.payload.wins = [];
    },
  });
  game.server.force("one line");
  await game.tap("Spin");
  await game.rest();
  assert.ok(won > 0, "the round won");
  assert.equal(Number((await game.text("Win/Value")).match(/[\d.]+$/)?.[0]), won);
  assert.deepEqual(await litCells(game), []);
  assert.deepEqual(
    (await game.nodes("Lines/Line")).filter(({ visible }) => visible).map(({ name }) => name),
    [],
  );
  assert.equal(
    (await game.playing()).some(({ clip }) => clip === "win"),
    false,
    "the win sound is stopped",
  );
  await game.checkBalance();
});

test("each won line is drawn once, with a point on every reel at the row its table gives, whatever the win's length", async (t) => {
  const game = await start(t);
  const { lines } = rules.init({ player: { balance: 0 } }).gameData;
  const chosen = [
    lines.findIndex((rows) => rows.join() === "2,1,0,1,2"),
    lines.findIndex((rows) => new Set(rows).size === 3 && rows.join() !== "2,1,0,1,2"),
  ];
  game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      answer.payload = {
        ...answer.payload,
        winAmount: 2,
        wins: chosen.map((line) => ({ line, positions: [0, 1, 2], amount: 1 })),
      };
    },
  });
  await spin(game, "loss");
  await game.until(async () => (await drawnLines(game, 20)).length > 0, { within: 10 });
  assert.deepEqual(
    await drawnLines(game, 20),
    chosen.map((line) => line + 1).sort((a, b) => a - b),
  );
  for (const line of chosen) {
    const { points } = await game.node(`Lines/Line${line + 1}`);
    const rows = lines[line];
    assert.equal(points.length, rows.length, `line ${line + 1} has a point per reel`);
    const step = points[1].x - points[0].x;
    const bend = rows.findIndex((row) => row !== rows[0]);
    const fall = (points[bend].y - points[0].y) / (rows[bend] - rows[0]);
    points.forEach((point, reel) => {
      near(point.x, points[0].x + reel * step, 0.01);
      near(point.y, points[0].y + (rows[reel] - rows[0]) * fall, 0.01);
    });
  }
  await game.rest();
});

test("details: of the reels' effects a round plays only the spin's loop and the win, whether it loses, wins a line or a mega win", async (t) => {
  const game = await start(t);
  const heard = new Set();
  for (const outcome of ["loss", "one line", "mega win"]) {
    const clips = await clipsOf(game, async () => {
      await spin(game, outcome);
      await game.rest();
    });
    for (const clip of clips) heard.add(clip);
    if (outcome !== "loss") assert.ok(clips.includes("win"), `${outcome}: ${clips}`);
  }
  assert.deepEqual([...heard].filter((clip) => !["click", "spin"].includes(clip)).sort(), ["spin-loop", "win"]);
});

test("details: the launcher reads the game as turning both ways, and lets the screen rotate", async (t) => {
  checkLauncherTurnsBothWays(await start(t));
});

test("details: a symbol that pays only four or three of a kind reads its pays after a line break; one that pays none reads nothing", async (t) => {
  const edit = (init) => {
    const [first, second] = init.uiData.paylines.symbols;
    first.multiplier = [0, 5, 2];
    second.multiplier = [0, 0, 0];
  };
  const game = await launch(t, "SL_HOTU", {
    before: (server) => {
      server.balance = 989.5;
      server.fault("game:init", { edit, times: 1 });
    },
  });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  const bet = Number((await game.text("Pays0/Text")).match(/4x - ([\d.]+)/)[1]) / 5;
  assert.equal(await game.text("Pays0/Text"), `\n4x - ${5 * bet}\n3x - ${2 * bet}`);
  assert.equal((await game.node("Pays1/Text")).text, "");
});

test("a bet above the balance is taken without a word; the spin refuses it with the low-balance popup and sends nothing", async (t) => {
  const game = await launch(t, "SL_HOTU", { before: (server) => (server.balance = 5) });
  for (let i = 0; i < 3; i++) await game.tap("BetPlus");
  await game.step(1);
  assert.equal(await game.text("TotalBet/Value"), "20");
  assert.equal(await game.visible("LowBalancePopup"), false);
  const spins = game.server.requests.length;
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.step(1.5);
  assert.equal(game.server.requests.length, spins);
  assert.equal(await game.shownBalance(), 5);
});

test("a balance is a double: one past single precision shows whole, at set-up and when pushed", async (t) => {
  const game = await launch(t, "SL_HOTU", { before: (server) => (server.balance = 16777217.25) });
  assert.equal(await game.shownBalance(), 16777217.25);
  await game.server.syncBalance(33554433.5);
  await game.step(0.5);
  assert.equal(await game.shownBalance(), 33554433.5);
});

test("the big win and the free-spin award open over no backdrop: the game behind them stays undimmed", async (t) => {
  const game = await start(t);
  game.server.force("mega win");
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 15, every: 1 / 60 });
  const { color } = await game.node("WinPopup/Skip");
  assert.deepEqual([parseInt(color.slice(7, 9), 16), await game.visible("Backdrop")], [0, false], color);
  await game.rest();
  game.server.force("free spins", { spins: 1 });
  await game.tap("Spin");
  await game.untilVisible("FreeSpinPopup", { within: 15 });
  assert.deepEqual([await game.visible("FreeSpinPopup/Backdrop"), await game.visible("Backdrop")], [false, false]);
  await game.rest({ within: 30 });
});

test("details: an init of nine lines sets up nine line buttons, numbered from 1, and the rest stand off", async (t) => {
  const edit = (init) => (init.gameData.lines = init.gameData.lines.slice(0, 9));
  const game = await launch(t, "SL_HOTU", {
    before: (server) => {
      server.balance = 989.5;
      server.fault("game:init", { edit, times: 1 });
    },
  });
  await game.step(1);
  const [buttons] = await game.tree("LineButtons");
  const shown = [];
  for (const { name } of buttons.children)
    if (await game.visible(`LineButtons/${name}`)) shown.push([name, await game.text(`LineButtons/${name}`)]);
  assert.deepEqual(
    shown,
    Array.from({ length: 9 }, (_, line) => [`LineButton${line + 1}`, String(line + 1)]),
  );
});

test("a lost gamble that leaves less than the stake shows the balance in three decimals and opens the low-balance popup", async (t) => {
  const game = await launch(t, "SL_HOTU", { before: (server) => (server.balance = 3) });
  game.server.fault("GAMBLE_OFFER", { delay: 3000 });
  await spin(game, "gamble lost", { total: 3 });
  await game.rest();
  assert.deepEqual(await shown(game), ["4.000", "3.000"]);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.step(3);
  assert.deepEqual(await shown(game), ["1.000", "0.000"]);
  await game.untilVisible("LowBalancePopup", { within: 1 });
});
