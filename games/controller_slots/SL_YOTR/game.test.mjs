import { describe } from "node:test";
import {
  autoSpinPopupScenario,
  linkLogScenario,
  logged,
  loggedResult,
  near,
  nearEach,
  open,
  quitClosedOverWinPopup,
  played,
  spin,
  stripTurns,
} from "../../../kit/slot_controller/scenarios.mjs";
import { payLines } from "../../../server/rules/index.mjs";
import {
  ackOpeningLines,
  checkAuthOnSocketState,
  checkBackKeyOnTheWayOut,
  checkExitUserDrops,
  clicksCutEachOther,
  checkNoticesOnlyLogged,
  checkQuitNoHeldOverLoss,
  checkSizeReports,
  musicSwitchedOnAway,
} from "../../../kit/ack_slot/scenarios.mjs";
import { answerTooLate } from "../../../kit/session/scenarios.mjs";
import { checkUnreadTold } from "../../../kit/popups/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";

/**
 * Steps frame by frame until every reel has turned and come to rest, and tells for each when its landing began (the
 * last frame in which its strip stood at the top of its fall: its loop starts there too, but goes on past the rest)
 * and when it came to rest. `each` runs at every frame.
 */
async function landings(game, { each = async () => {}, within = 20 } = {}) {
  const top = 500;
  const reels = [0, 1, 2, 3, 4].map(() => ({ moved: false, fell: undefined, rested: undefined }));
  await game.until(
    async () => {
      await each();
      const heights = await Promise.all(
        reels.map(async (_, reel) => (await game.node(`Reels/Strips/Reel${reel}/Strip`)).position.y),
      );
      heights.forEach((height, reel) => {
        const watched = reels[reel];
        if (Math.abs(height - top) < 0.01) watched.fell = game.time;
        if (Math.abs(height) > 0.01) [watched.moved, watched.rested] = [true, undefined];
        else watched.rested ??= game.time;
      });
      // A strip that loops passes its rest within a frame; one that has landed stays there.
      return reels.every(({ moved, rested }) => moved && rested !== undefined && game.time - rested >= 0.1);
    },
    { within, every: 0 },
  );
  return reels.map(({ fell, rested }) => ({ fell, rested }));
}
const fallsOf = (reels) => reels.map(({ fell }) => fell);
const state = (game) => game.text("GameState");
/** Steps until every request sent has its answer heard. */
const untilResult = (game) =>
  game.until(
    () => game.log.filter(({ text }) => text.startsWith("result data")).length >= game.server.requests.length,
    { every: 0 },
  );

test("the music switched back on while the game is away is heard at once, and stays on after its return", async (t) => {
  assert.deepEqual(await musicSwitchedOnAway(await open(t, "SL_YOTR")), { away: true, back: true });
});

test("the link answers each true socket state with AUTH, and enters the game once", async (t) => {
  const game = await open(t, "SL_YOTR");
  await checkAuthOnSocketState(game, "SL-YOTR");

  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [0.1], lines: [[1, 1, 1, 1, 1]] },
    player: { balance: 50 },
  });
  await game.frames(3);
  assert.equal(await game.text("TotalBet/Value"), "0.1");
  assert.equal(await game.shownBalance(), 50);
  assert.ok(await game.tappable("Spin"));
  assert.equal(game.entered.length, 1, "a second init does not enter the game again");
});

test("unanswered pings warn at the third and give the link up at the fifth; the exit waits half a second", async (t) => {
  const game = await launch(t, "SL_YOTR", { before: (server) => server.fault("game:ping", { silence: true }) });
  const [connect] = game.server.received("connect /playground");
  const sinceConnect = () => (game.server.clock.now() - connect.at) / 1000;
  await game.untilVisible("ReconnectPopup");
  near(sinceConnect(), 6, 0.15);
  await game.untilVisible("DisconnectPopup");
  near(sinceConnect(), 10, 0.15);
  const pings = game.server.received("ping").length;
  await game.step(6);
  assert.equal(game.server.received("ping").length, pings, "no pings after the fifth miss");

  await game.tap("DisconnectPopup/Ok");
  near(await game.timeUntil(() => game.send("launching")), 0.5);
  await game.untilLeft();
});

test("ExitUser closes the socket and leaves the game on screen until the unanswered pings give the link up", async (t) => {
  const game = await open(t, "SL_YOTR");
  await checkExitUserDrops(game);
});

test("a plain socket error is only logged, an expired session loses the link, and a refused connect says so", async (t) => {
  const game = await open(t, "SL_YOTR");
  for (const [error, ends] of [
    ["hiccup", false],
    ["Session expired", true],
  ]) {
    game.server.socketError(error);
    await game.frames(3);
    assert.equal(await game.visible("DisconnectPopup"), ends, error);
  }
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();

  game.server.fault("connect /playground", { refuse: "no" });
  await game.enter({ ready: false });
  await game.untilVisible("DisconnectPopup");
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a minute out of focus closes the link, whether it is noticed then or on return", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.focus(false);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(1.5);
  assert.ok(await game.visible("DisconnectPopup"));
  await game.focus(true);
  assert.ok(await game.visible("DisconnectPopup"));
});

test("a spin sends all six keys, counts the stake down, and lands the reels a quarter second apart", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.tap("MaxBet");
  assert.equal(await game.text("TotalBet/Value"), "50");
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "5", "the bet wraps to the first");
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  const tapped = game.time;
  assert.equal(await state(game), "Press Spin to Play");
  await game.frames(1);
  assert.equal(game.server.requests.length, 1, "the request leaves as the reels begin to turn");
  await game.step(0.4);
  assert.equal(played(game, "reelspin").length, 0, "the spin is heard once every reel runs");
  const halfway = await game.shownBalance();
  assert.ok(halfway < 100 && halfway > 95, `${halfway} counts down`);
  assert.match(await game.text("Balance/Value"), /^\d+\.\d{3}$/);
  // The reels start a tenth of a second apart, and the spin goes on a tenth after the last, its answer still out.
  await game.until(() => played(game, "reelspin").length > 0, { within: 2, every: 0 });
  near(played(game, "reelspin")[0] - tapped, 0.5, 0.04);
  assert.equal(await state(game), "", "the state clears once every reel runs");
  const stops = fallsOf(await landings(game));
  await game.rest();
  assert.ok(
    logged(
      game,
      '{"type":"SPIN","payload":{"betIndex":2,"Event":"","lastWinning":0,"index":0,"selectedSide":"","gambleOption":""}}',
    ),
  );
  nearEach(
    stops.slice(1).map((time, index) => time - stops[index]),
    [0.25, 0.25, 0.25, 0.25],
    0.05,
  );
  assert.equal(await state(game), "better luck next time");
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.checkBalance();
});

test("a win shows its amount, then its lines one at a time", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "line win");
  await untilResult(game);
  await game.untilVisible("WinPopup");
  assert.ok(await game.visible("WinPopup/Normal"), "below ten total bets the win is not big");
  await game.untilHidden("WinPopup");
  const shown = await state(game);
  assert.match(shown, /^you Won: \d+\.\d{3} $/);
  assert.equal(await game.text("Win/Value"), shown.slice(9, -1));
  // One line at a time, each with its amount beside the row that it crosses on the middle reel.
  const looks = [];
  for (let look = 0; look < 8; look++) {
    looks.push(await Promise.all([0, 1, 2].map((row) => game.visible(`LineWin${row}`))));
    await game.step(0.5);
  }
  assert.ok(
    looks.every((rows) => rows.filter(Boolean).length <= 1),
    JSON.stringify(looks),
  );
  assert.ok(
    looks.some((rows) => rows.some(Boolean)),
    JSON.stringify(looks),
  );
  await game.checkBalance();
});

test("the coin gamble stakes the win, sends the call, and collects what the server gives", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.play("line win");
  assert.ok(await game.tappable("Double"));
  const win = Number(await game.text("Win/Value"));
  await game.tap("Double");
  assert.deepEqual(game.server.requests.at(-1), {
    type: "GAMBLE",
    payload: { betIndex: 0, Event: "init", lastWinning: 0, index: 0, selectedSide: "", gambleOption: "" },
  });
  assert.deepEqual(
    await Promise.all(["Bank", "Stake", "Potential"].map((name) => game.text(`Gamble/Card/${name}/Value`))),
    [win.toFixed(4), win.toFixed(4), (2 * win).toFixed(4)],
  );
  assert.equal(await game.tappable("Spin"), false);
  assert.ok(await game.tappable("Exit"), "the player can always leave");

  await game.tap("Gamble/Card/Half");
  assert.deepEqual(
    await Promise.all(["Bank", "Stake", "Potential"].map((name) => game.text(`Gamble/Card/${name}/Value`))),
    [win.toFixed(4), String(win / 2), String(win)],
  );
  await game.tap("Gamble/Card/All");
  game.server.force("coin lands wrong");
  await game.tap("Gamble/Card/Tail");
  const draw = game.server.requests.at(-1).payload;
  assert.deepEqual(draw, {
    betIndex: 0,
    Event: "draw",
    lastWinning: win,
    index: 0,
    selectedSide: "TAIL",
    gambleOption: "ALL",
  });
  near(await game.timeUntil(async () => (await game.text("Gamble/Card/Bank/Value")) === "0.0000"), 1.5, 0.1);
  assert.equal((await game.node("Gamble/Card/Coin")).sprite, "coin-head", "the coin rests on the face drawn");
  near(await game.timeUntil(() => game.server.requests.at(-1).payload.Event === "collect"), 1, 0.1);
  assert.deepEqual(game.server.requests.at(-1), {
    type: "GAMBLE",
    payload: { betIndex: 0, Event: "collect", lastWinning: 0, index: 0, selectedSide: "", gambleOption: "" },
  });
  await game.untilHidden("Gamble");
  assert.equal(await state(game), "you Won: 0.000 ");
  await game.checkBalance();
  assert.equal(await game.tappable("Double"), false);
});

test("a coin draw that the server answers after the limit ends the gamble with the disconnection popup", async (t) => {
  const game = await open(t, "SL_YOTR");
  await answerTooLate(game, {
    request: "GAMBLE",
    // The win on the card is the player's, and goes back with a player who leaves.
    owed: (server) => server.balance + server.session.state.stake,
    async spin(at, holdBack) {
      await at.play("line win");
      await at.tap("Double");
      await at.until(() => at.server.session.state.stake > 0, { within: 10 });
      holdBack();
      await at.tap("Gamble/Card/Tail");
    },
  });
});

test("a win left on the gamble's card goes with a player who leaves, and is in the balance on return", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.play("line win");
  const paid = game.server.balance;
  await game.tap("Double");
  await game.until(() => game.server.session.state.stake > 0, { within: 10 });
  assert.equal(game.server.balance, paid - game.server.session.state.stake, "the win is the gamble's stake");
  await game.leave();
  assert.equal(game.server.balance, paid);

  await game.enter();
  await game.checkBalance();
});

test("a spin that the balance refuses leaves the gamble on offer and the win's words on show", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.play("line win");
  const won = await state(game);
  const win = await game.text("Win/Value");
  game.server.push("balance:sync", JSON.stringify({ balance: 0.5 }));
  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  await game.untilHidden("LowBalancePopup");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup");
  assert.equal(game.server.requests.length, 1, "nothing is sent");
  await game.tap("LowBalancePopup/Ok");
  await game.untilHidden("LowBalancePopup");
  assert.equal(await state(game), won);
  assert.ok(await game.tappable("Double"), "the win can still be gambled");
  await game.tap("Double");
  assert.equal(await game.text("Gamble/Card/Bank/Value"), Number(win).toFixed(4));
});

test("while the reels turn the paytable and turbo stay at hand, and the settings and the bets do not", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "loss");
  await game.step(0.3);
  for (const [control, usable] of [
    ["Info", true],
    ["TurboOff", true],
    ["Settings", false],
    ["MaxBet", false],
    ["BetPlus", false],
    ["Auto", false],
  ]) {
    assert.equal(await game.tappable(control), usable, control);
  }
  await game.tap("TurboOff");
  assert.ok(await game.visible("TurboOn"), "turbo goes on during the spin");
  await game.tap("Info");
  assert.ok(await game.visible("Paytable"));
  await game.tap("Paytable/Close");
  await game.rest();
  assert.ok(await game.tappable("Settings"), "the settings come back with the bar");
  await game.checkBalance();
});

test("a gamble opened during the line show takes its line and amount off the reels, so a collect shows no stale win", async (t) => {
  const game = await open(t, "SL_YOTR");
  const lines = payLines(20);
  await spin(game, "line win");
  await untilResult(game);
  const {
    lineWins: [first],
    winAmount,
  } = loggedResult(game).payload;
  const plate = `LineWin${lines[first.lineIndex][2]}`;
  await game.until(() => game.tappable("Double"), { within: 20, every: 0 });
  await game.untilVisible(plate, { within: 20 });
  await game.tap("Double");
  await game.frames(2);
  assert.equal(await game.visible(plate), false, "the line's amount goes with the line show");
  game.server.force("coin lands right");
  await game.tap("Gamble/Card/Head");
  await game.untilTappable("Gamble/Card/Collect", { within: 10 });
  await game.tap("Gamble/Card/Collect");
  await game.untilHidden("Gamble");
  await game.step(2);
  assert.equal(await game.text("Win/Value"), (2 * winAmount).toFixed(3));
  assert.deepEqual(
    await Promise.all([0, 1, 2].map((row) => game.visible(`LineWin${row}`))),
    [false, false, false],
    "no line's amount stands beside the collected win",
  );
  assert.equal(await game.visible(`Paylines/Line${first.lineIndex}`), false, "nor its line");
  await game.checkBalance();
});

test("three half-stake losses collect by themselves", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.play("big win");
  await game.tap("Double");
  await game.tap("Gamble/Card/Half");
  for (let loss = 0; loss < 3; loss++) {
    game.server.force("coin lands wrong");
    await game.untilTappable("Gamble/Card/Head");
    await game.tap("Gamble/Card/Head");
    await game.until(() => game.server.requests.at(-1).payload.Event === "draw");
  }
  await game.until(() => game.server.requests.at(-1).payload.Event === "collect");
  await game.untilHidden("Gamble");
  assert.match(await state(game), /^you Won: \d+\.\d{3} $/);
  await game.checkBalance();
});

test("a spin, its teases, wins and free spins and a gamble are heard in the slot's own clips alone", async (t) => {
  const game = await open(t, "SL_YOTR");
  for (const outcome of ["vampire tease", "line win", "free spins"]) await game.play(outcome);
  await game.play("line win");
  await game.tap("Double");
  await game.untilTappable("Gamble/Card/Head");
  await game.tap("Gamble/Card/Head");
  await game.rest();
  const own = ["bg", "button", "spin", "reelspin", "glow", "win", "gamblespin", "gamblewin"];
  const heard = [...new Set(game.sounds.map(({ clip }) => clip))];
  assert.deepEqual(
    heard.filter((clip) => !own.includes(clip)),
    [],
    "no reel stops, splashes or shakes",
  );
  assert.ok(
    ["reelspin", "glow", "win"].every((clip) => heard.includes(clip)),
    heard.join(", "),
  );
});

test("free spins: the pairs are marked and kept, the spins cost nothing, and a retrigger shows what it adds", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "free spins");
  const shaken = async () =>
    (await game.nodes("Strips/Icon")).some(({ position }) => Math.hypot(position.x, position.y) > 0.5);
  await game.until(shaken, { within: 10, every: 0 });
  const shook = game.time;
  await game.untilVisible("FreeSpinPopup");
  // The pair shakes for a second, bursts, and is marked a second before the count shows.
  near(game.time - shook, 1 + 0.15 + 1, 0.08);
  assert.equal(await game.text("FreeSpinPopup/Count"), "8");
  // The count stands in the light, over the backdrop that dims the rest.
  const [{ children: popups }] = await game.tree("Popups");
  const shown = popups.map(({ name }) => name);
  assert.ok(shown.indexOf("FreeSpinPopup") > shown.indexOf("Backdrop"), shown.join(", "));
  assert.equal(await state(game), "better luck next time", "a round that pays nothing, free spins or not");
  assert.ok(await game.visible("Markers/Red2"), "red marks the vampire's row");
  assert.ok(await game.visible("Markers/Blue1"), "blue marks the human's row");
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinPopup"))), 1.5, 0.1);

  const balance = game.server.balance;
  const paid = game.server.requests.length;
  for (let spin = 0; spin < 4; spin++) game.server.force("loss");
  game.server.force("free spins");
  await game.until(() => game.server.requests.length === paid + 5);
  await game.untilVisible("FreeSpinPopup");
  assert.equal(await game.text("FreeSpinPopup/Count"), "5");
  assert.equal(await state(game), "better luck next time", "a retrigger that pays nothing wishes it too");
  assert.equal(game.server.balance, balance, "free spins are not staked, and these win nothing");
  assert.ok(await game.visible("Markers/Red2"));
  assert.ok(await game.visible("Blood"), "the cell beside a pair splashes");
  await game.untilVisible("Reels/Wild", { within: 2 });
  await game.rest();
  assert.equal(game.server.requests.length, paid + 13);
  assert.equal(await game.visible("Markers/Red2"), false);
  await game.checkBalance();
});

test("a free spin's blood splash stands on the cell its index names, row first", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "free spins");
  const paid = game.server.requests.length;
  game.server.fault("SPIN", {
    edit: (answer) => (answer.features.freeSpin.substitutions.bloodSplash = [{ index: "0,4", symbolId: "11" }]),
    times: 1,
  });
  game.server.force("loss");
  await game.until(() => game.server.requests.length === paid + 1, { within: 20 });
  await game.untilVisible("Blood", { within: 10 });
  await game.step(0.6);
  const splashed = (await game.nodes("Blood")).filter(({ visible }) => visible !== false).map(({ path }) => path);
  assert.deepEqual(
    splashed.map((path) => path.split("/").at(-2)),
    ["Reel4Row0"],
  );
});

test("auto spin runs through free spins and goes on with the spins that were left", async (t) => {
  const game = await open(t, "SL_YOTR");
  for (let spin = 0; spin < 4; spin++) game.server.force("loss");
  game.server.force("free spins");
  await game.tap("Auto");
  await game.tap("AutoSpinPopup/Down");
  assert.equal(await game.text("AutoSpinPopup/Count"), "14");
  await game.tap("AutoSpinPopup/Preset100");
  assert.equal(await game.text("AutoSpinPopup/Cost"), "100");
  await game.tap("AutoSpinPopup/Preset15");
  assert.equal(await game.text("AutoSpinPopup/Cost"), "15");
  await game.tap("AutoSpinPopup/Start");
  assert.ok(await game.visible("AutoStop"));
  await game.until(() => game.server.requests.length === 6, { within: 120 });
  assert.equal(await game.text("AutoStop/Left"), "10", "ten wait through the free spins");
  await game.until(() => game.server.requests.length === 14, { within: 200 });
  assert.equal(await game.text("AutoStop/Left"), "9", "the sixth of fifteen leaves nine");
  await game.until(async () => !(await game.visible("AutoStop")), { within: 300 });
  await game.rest();
  assert.equal(game.server.requests.length, 15 + 8);
  await game.checkBalance();
});

test("an auto spin's win shows all its lines together until the next spin, never one at a time", async (t) => {
  const game = await open(t, "SL_YOTR");
  game.server.force("line win");
  game.server.force("loss");
  await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
  await game.tap("AutoSpinPopup/Start");
  await game.untilVisible("WinPopup", { within: 10 });
  const won = loggedResult(game).payload.lineWins.map(({ lineIndex }) => lineIndex);
  assert.ok(won.length > 1, "the outcome wins on more than one line");
  const looks = [];
  while (game.server.requests.length < 2) {
    looks.push({
      plates: (await Promise.all([0, 1, 2].map((row) => game.visible(`LineWin${row}`)))).some(Boolean),
      lines: (await Promise.all(won.map((line) => game.visible(`Paylines/Line${line}`)))).every(Boolean),
    });
    await game.step(0.2);
  }
  assert.ok(
    looks.every(({ plates, lines }) => !plates && lines),
    JSON.stringify(looks),
  );
  await game.tap("AutoStop");
  await game.rest();
});

test("a free spin whose answer names one pair less puts out that pair's marker before the next", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup");
  for (let spin = 0; spin < 8; spin++) game.server.force("loss");
  // The first free spin's answer keeps only the vampire's pair.
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ features }) => features.freeSpin.substitutions.vampHuman.splice(1),
  });
  await game.until(() => game.server.requests.length === 2, { within: 10, every: 0 });
  assert.ok(await game.visible("Markers/Blue1"), "the answer is not read before the spin is done");
  await game.until(() => game.server.requests.length === 3, { within: 20, every: 0 });
  assert.deepEqual([await game.visible("Markers/Red2"), await game.visible("Markers/Blue1")], [true, false]);
  await game.rest();
});

test("auto spin stopped during free spins does not take up again after them", async (t) => {
  const game = await open(t, "SL_YOTR");
  game.server.force("free spins");
  await game.tap("Auto");
  await game.tap("AutoSpinPopup/Start");
  await game.untilVisible("FreeSpinPopup");
  await game.untilHidden("FreeSpinPopup");
  await game.tap("AutoStop");
  await game.until(() => game.server.requests.length === 1 + 8, { within: 120 });
  await game.rest();
  assert.equal(game.server.requests.length, 1 + 8, "the series is played out, and no paid spin follows");
  assert.ok(await game.tappable("Auto"));
  await game.checkBalance();
});

test("the bet list beside the reels offers each bet as its total, and a choice is what the next spin stakes", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.tap("BetList");
  assert.deepEqual(await game.texts("DropdownList"), ["1", "2", "5", "10", "20", "50"]);
  await game.tap("DropdownList/Option2");
  assert.equal(await game.text("LineBet/Value"), "0.25");
  assert.equal(await game.text("TotalBet/Value"), "1", "the list writes only the line bet");
  await game.tap("Auto");
  assert.equal(await game.text("AutoSpinPopup/Cost"), "75", "fifteen spins at the chosen bet");
  await game.tap("AutoSpinPopup/Close");
  await game.tap("MaxBet");
  assert.equal(await game.text("BetList/Label"), "5", "max bet leaves the list at the bet before");
  await game.tap("BetList");
  await game.tap("DropdownList/Option1");
  await spin(game, "loss");
  assert.equal(await game.tappable("BetList"), false, "no change of bet while the reels turn");
  assert.equal(await game.tappable("Settings"), false, "nor of the settings");
  await game.rest();
  assert.equal(game.server.requests.at(-1).payload.betIndex, 1);
  await game.checkBalance();
});

test("a win of ten total bets or more is big", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "big win");
  await game.untilVisible("WinPopup");
  assert.ok(await game.visible("WinPopup/Big"));
  assert.equal(await game.visible("WinPopup/Normal"), false);
  await game.rest();
  assert.ok(Number(await game.text("Win/Value")) >= 10);
});

test("the line buttons are numbered 1 to 20 in some order, and each shows its line under the pointer", async (t) => {
  const game = await open(t, "SL_YOTR");
  const labels = [];
  for (let button = 0; button < 20; button++) labels.push(Number(await game.text(`Reels/Line${button}/Number`)));
  assert.deepEqual(
    [...labels].sort((a, b) => a - b),
    Array.from({ length: 20 }, (_, index) => index + 1),
  );
  const drawn = `Paylines/Line${labels[3] - 1}`;
  await game.hover("Reels/Line3");
  await game.frames(2);
  assert.ok(await game.visible(drawn));
  await game.hover("Info");
  await game.frames(2);
  assert.equal(await game.visible(drawn), false);
});

test("the bar's mute lifted while the game is away is heard at once, and stays lifted after its return", async (t) => {
  const game = await open(t, "SL_YOTR");
  const music = async () => (await game.send("playing")).some(({ clip, volume }) => clip === "bg" && volume > 0);
  await game.tap("SoundOn");
  assert.equal(await music(), false);
  await game.focus(false);
  await game.frames(2);
  await game.tap("SoundOff");
  await game.frames(2);
  assert.ok(await music(), "heard while away");
  await game.focus(true);
  await game.frames(2);
  assert.ok(await music(), "heard after the return");
  assert.equal(await game.text("MuteText"), "Mute");
});

test("music and the other sounds are switched apart, and the bar's mute leaves the choice as it was", async (t) => {
  const game = await open(t, "SL_YOTR");
  const heard = async (clip) => {
    const playing = (await game.send("playing")).filter((sound) => sound.clip === clip);
    return playing.some(({ volume }) => volume > 0);
  };
  assert.ok(await heard("bg"));
  await game.tap("Settings");
  const toggles = () =>
    Promise.all(["Music", "Sound"].map(async (name) => (await game.node(`SettingsPopup/${name}`)).sprite));
  assert.deepEqual(await toggles(), ["toggle-on", "toggle-on"]);
  await game.tap("SettingsPopup/Music");
  assert.deepEqual(await toggles(), ["toggle-off", "toggle-on"]);
  assert.equal(await heard("bg"), false);
  await game.tap("SettingsPopup/Close");
  assert.equal(await game.text("MuteText"), "Mute");
  await game.tap("SoundOn");
  assert.equal(await game.text("MuteText"), "Unmute");
  await game.tap("SoundOff");
  assert.equal(await game.text("MuteText"), "Mute");
  await game.play("loss");
  assert.equal(await heard("bg"), false, "the music stays off");
  await game.tap("Settings");
  assert.deepEqual(await toggles(), ["toggle-off", "toggle-on"], "and its toggle says so");
  await game.tap("SettingsPopup/Close");
  assert.ok(
    game.sounds.some(({ clip }) => clip === "reelspin"),
    "and the other sounds play",
  );
});

test("the reels turn twice as fast in turbo", async (t) => {
  const game = await open(t, "SL_YOTR");
  const turns = () => stripTurns(game, "Reels/Strips/Reel0/Strip", { settle: 0.8, jump: 200 });
  near(await turns(), 1 / 0.3, 0.7);
  await game.tap("TurboOff");
  near(await turns(), 1 / 0.15, 0.7);
});

test("the lines of a round that wins free spins take turns through their opening", async (t) => {
  const game = await open(t, "SL_YOTR");
  const lines = payLines(20);
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      answer.payload.winAmount = 0.5;
      answer.payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2], lineWin: 0.5 }];
    },
  });
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 30 });
  const row = `LineWin${lines[0][2]}`;
  await game.until(async () => (await game.visible(row)) && (await game.text(`${row}/Value`)) === "0.500", {
    within: 2,
    every: 0,
  });
  await game.rest();
});

test("in turbo a win shows all its lines at once, and the anticipation waits half as long", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.tap("TurboOff");
  await spin(game, "line win");
  await game.untilVisible("WinPopup");
  const looks = [];
  while (await game.visible("WinPopup")) {
    looks.push(await Promise.all([0, 1, 2].map((row) => game.visible(`LineWin${row}`))));
    await game.step(0.3);
  }
  await game.rest();
  for (let look = 0; look < 6; look++) {
    looks.push(await Promise.all([0, 1, 2].map((row) => game.visible(`LineWin${row}`))));
    await game.step(0.5);
  }
  assert.ok(
    looks.every((rows) => !rows.some(Boolean)),
    "no line-by-line display",
  );

  await spin(game, "vampire tease");
  let held = false;
  const stops = fallsOf(await landings(game, { each: async () => (held ||= await game.visible("RedBorder")) }));
  assert.ok(held);
  await game.rest();
  near(stops[2] - stops[1], 0.125 + 0.5, 0.06);
  near(stops[3] - stops[2], 0.125, 0.05);
});

test("a vampire on the second reel holds the third for a second in red, a human on the fourth the fifth in blue", async (t) => {
  const game = await open(t, "SL_YOTR");
  for (const [outcome, border, held] of [
    ["vampire tease", "RedBorder", 2],
    ["human tease", "BlueBorder", 4],
  ]) {
    await spin(game, outcome);
    let lit = false;
    const stops = fallsOf(await landings(game, { each: async () => (lit ||= await game.visible(border)) }));
    assert.ok(lit);
    assert.ok(played(game, "glow").length > 0);
    await game.rest();
    assert.equal(await game.visible(border), false, "the border goes when the reels rest");
    near(stops[held] - stops[held - 1], 1.25, 0.06);
  }
});

test("bats burst out of the reels even without a win, and no win popup opens", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "bats alone");
  await game.untilVisible("Lifted/Blast");
  let popup = false;
  while (!(await game.player.isAtRest(game))) {
    popup ||= await game.visible("WinPopup");
    await game.step(0.1);
  }
  assert.equal(popup, false);
  assert.equal(await state(game), "better luck next time");
  await game.checkBalance();
});

test("the bats' places are read reel first: each bursts on the cell of its reel and row", async (t) => {
  const game = await open(t, "SL_YOTR");
  game.server.fault("SPIN", { edit: (answer) => (answer.features.bats.positions = ["4,0", "3,2"]), times: 1 });
  await spin(game, "bats alone");
  await game.untilVisible("Lifted/Blast", { within: 10 });
  await game.step(0.1);
  const burst = (await game.nodes("Blast")).filter(({ visible }) => visible !== false).map(({ path }) => path);
  assert.deepEqual(burst.map((path) => path.split("/").at(-2)).sort(), ["Reel3Row2", "Reel4Row0"]);
  await game.rest();
});

test("the paytable pays by the line bet: a symbol's pays labelled from six down, five reels paying none for six, the wild from three, the bats by count", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.tap("BetPlus");
  await game.tap("Info");
  assert.equal(await game.text("Paytable/Symbol0/Value"), "6x 0 \n5x 1 \n4x 0.4 \n3x 0.1 \n");
  await game.tap("Paytable/Right");
  assert.equal(await game.text("Paytable/Wild/Value"), "3x - 2 \n4x - 8 \n5x - 25 \n");
  assert.equal(await game.text("Paytable/Bats/Value"), "X5\tX4\tX3\t\n6\t2\t0.5\t");
  await game.tap("Paytable/Close");

  // A later init's pays and multipliers are read in, at the bet as it stands.
  const later = structuredClone(game.server.session.game.rules.init(game.server.session));
  later.uiData.paylines.symbols[0].multiplier = later.uiData.paylines.symbols[0].multiplier.map((pay) => pay * 2);
  later.features = { batsMultiplier: [30, 0, 10, 0, 0], wildMultiplier: [40, 160, 500] };
  game.server.push("game:init", JSON.stringify(later));
  await game.frames(3);
  // The paytable opens again at the page it was left on.
  await game.tap("Info");
  assert.equal(await game.text("Paytable/Wild/Value"), "3x - 4 \n4x - 16 \n5x - 50 \n");
  assert.equal(await game.text("Paytable/Bats/Value"), "X5\tX3\t\n3\t1\t");
  await game.tap("Paytable/Left");
  assert.equal(await game.text("Paytable/Symbol0/Value"), "6x 0 \n5x 2 \n4x 0.8 \n3x 0.2 \n");
});

test("max bet writes the bet's texts alone: the paytable and the bet list keep the bet before until a bet button", async (t) => {
  const game = await open(t, "SL_YOTR");
  const shown = async () => {
    await game.tap("Info");
    const pays = await game.text("Paytable/Symbol0/Value");
    await game.tap("Paytable/Close");
    return [
      await game.text("TotalBet/Value"),
      await game.text("LineBet/Value"),
      pays,
      await game.text("BetList/Label"),
    ];
  };
  const first = ["1", "0.05", "6x 0 \n5x 0.5 \n4x 0.2 \n3x 0.05 \n", "1"];
  assert.deepEqual(await shown(), first);
  await game.tap("MaxBet");
  assert.deepEqual(await shown(), ["50", "2.5", ...first.slice(2)]);
  await spin(game, "loss");
  await game.rest();
  assert.equal(game.server.requests.at(-1).payload.betIndex, 5);
  assert.deepEqual(await shown(), ["50", "2.5", ...first.slice(2)]);
  await game.tap("BetMinus");
  assert.deepEqual(await shown(), ["20", "1", "6x 0 \n5x 10 \n4x 4 \n3x 1 \n", "20"]);
  await game.checkBalance();
});

test("the bets read as plain numbers beside a balance and a win of three decimals", async (t) => {
  const game = await open(t, "SL_YOTR");
  assert.deepEqual(
    await Promise.all(["TotalBet", "LineBet", "Balance", "Win"].map((name) => game.text(`${name}/Value`))),
    ["1", "0.05", "100.000", "0.000"],
  );
});

test("a win of exactly ten total bets is big, just below it is not, and the state tells the win in three decimals", async (t) => {
  const game = await open(t, "SL_YOTR");
  for (const [win, big] of [
    [9.99, false],
    [10, true],
    [12.5, true],
  ]) {
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.winAmount = win) });
    await spin(game, "line win");
    await game.untilVisible("WinPopup");
    assert.equal(await game.visible("WinPopup/Big"), big, `${win}`);
    await game.until(async () => (await game.text("WinPopup/Amount")) === win.toFixed(3));
    await game.untilHidden("WinPopup");
    assert.equal(await state(game), `you Won: ${win.toFixed(3)} `);
    const amount = await game.node("WinPopup/Amount");
    assert.deepEqual([amount.text, amount.scale], ["0", { x: 1, y: 1 }], "the amount is set back for the next popup");
    await game.rest();
  }
});

test("each line shows for 1.5 s with its amount beside the row that it crosses on the third reel", async (t) => {
  const game = await open(t, "SL_YOTR");
  const lines = payLines(20);
  await spin(game, "line win");
  await untilResult(game);
  const [first] = loggedResult(game).payload.lineWins;
  const plate = `LineWin${lines[first.lineIndex][2]}`;
  await game.untilVisible(plate, { within: 20 });
  assert.equal(await game.text(`${plate}/Value`), first.lineWin.toFixed(3));
  near(await game.timeUntil(async () => !(await game.visible(plate))), 1.5, 0.05);
});

test("an init that comes during the spin or its line show leaves the lines shown on the table they won on", async (t) => {
  const lines = payLines(20);
  for (const duringShow of [false, true]) {
    const game = await open(t, "SL_YOTR");
    await spin(game, "line win");
    await untilResult(game);
    const wins = loggedResult(game).payload.lineWins;
    assert.ok(
      wins.some(({ lineIndex }) => lineIndex > 0),
      "the outcome wins beyond the first line",
    );
    const shows = async ({ lineIndex, lineWin }) =>
      (await game.text(`LineWin${lines[lineIndex][2]}/Value`)) === lineWin.toFixed(3);
    if (duringShow) await game.until(() => shows(wins[0]), { within: 20 });
    game.server.push("game:init", {
      id: "initData",
      gameData: { bets: [0.1], lines: [[1, 1, 1, 1, 1]] },
      player: { balance: 50 },
    });
    for (const win of wins) await game.until(() => shows(win), { within: 20 });
    await game.rest();
    assert.equal(await game.text("TotalBet/Value"), "0.1", `${duringShow}`);
  }
});

test("free spins tell how many are left, show no stop button and tease with no border", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup");
  await game.untilHidden("FreeSpinPopup");
  const seen = new Set();
  let border = false;
  let stop = false;
  while (game.server.requests.length < 1 + 8) {
    seen.add(await state(game));
    border ||= (await game.visible("RedBorder")) || (await game.visible("BlueBorder"));
    stop ||= await game.visible("Stop");
    await game.step(0.1);
  }
  seen.add(await state(game));
  await game.rest();
  for (let left = 7; left >= 0; left--) assert.ok(seen.has(`Free Spins Remaining: ${left}`), `${left} left`);
  assert.equal(border, false, "the vampire held on the second reel holds up no reel");
  assert.equal(stop, false);
});

test("the buttons' clicks share one source: the stop pressed while the spin's click sounds cuts it", async (t) => {
  assert.deepEqual(await clicksCutEachOther(await open(t, "SL_YOTR"), "Stop"), {
    spinning: ["spin"],
    after: ["button"],
  });
});

test("the stop button lands every reel at once", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "vampire tease");
  await game.step(0.15);
  await game.tap("Stop");
  const rests = (await landings(game)).map(({ rested }) => rested);
  await game.rest();
  assert.ok(
    rests.every((time) => time - rests[0] < 0.02),
    `${rests}`,
  );
  assert.equal(played(game, "glow").length, 0, "nor does the vampire hold the third");
});

test("in turbo the coin rests half a second after the answer", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.play("line win");
  await game.tap("TurboOff");
  await game.tap("Double");
  game.server.force("coin lands wrong");
  await game.tap("Gamble/Card/Tail");
  near(await game.timeUntil(async () => (await game.text("Gamble/Card/Bank/Value")) === "0.0000"), 1, 0.1);
  await game.untilHidden("Gamble");
});

test("the count of auto spins goes round from 1 to 1000", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.tap("Auto");
  for (let tap = 0; tap < 14; tap++) await game.tap("AutoSpinPopup/Down");
  assert.equal(await game.text("AutoSpinPopup/Count"), "1");
  await game.tap("AutoSpinPopup/Down");
  assert.equal(await game.text("AutoSpinPopup/Count"), "1000");
  assert.equal(await game.text("AutoSpinPopup/Cost"), "1000");
  await game.tap("AutoSpinPopup/Up");
  assert.equal(await game.text("AutoSpinPopup/Count"), "1");
});

test("a balance of exactly the bet spins, less opens the low-balance popup and sends nothing", async (t) => {
  const game = await launch(t, "SL_YOTR", { before: (server) => (server.balance = 1) });
  await game.play("loss");
  assert.equal(game.server.requests.length, 1);
  await game.tap("Spin");
  await game.frames(2);
  assert.ok(await game.visible("LowBalancePopup"));
  assert.equal(game.server.requests.length, 1);
});

test("a balance pushed during free spins opens no popup, and the free spins run to their end", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup");
  for (let spin = 0; spin < 8; spin++) game.server.force("loss");
  game.server.push("balance:sync", JSON.stringify({ balance: 0.5 }));
  await game.frames(2);
  assert.equal(await game.text("Balance/Value"), "0.500");
  assert.equal(await game.visible("LowBalancePopup"), false);
  assert.ok(await game.visible("FreeSpinPopup"), "the count of free spins stays on show");
  await game.rest();
  assert.equal(game.server.requests.length, 9);
  assert.ok(await game.tappable("Spin"));
  await game.checkBalance();
});

test("a vampire, a bat and a human glow as they land", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "vampire tease");
  await game.untilVisible("RedBorder");
  assert.ok(await game.visible("Reels/Glow"));
  await game.rest();
});

test("a symbol 15 from the server shows its own picture and glows as it lands, until the round ends", async (t) => {
  const game = await open(t, "SL_YOTR");
  game.server.force({
    grid: [
      [0, 5, 10, 1, 6],
      [1, 6, 15, 2, 7],
      [3, 4, 0, 8, 2],
    ],
  });
  await game.tap("Spin");
  await game.until(async () => (await game.node("Reel2Row1/Icon")).sprite === "symbol/15");
  await game.until(() => game.visible("Reel2Row1/Glow"));
  assert.equal(await game.visible("Reel1Row1/Glow"), false, "a plain symbol beside it does not glow");
  // Its reel has landed once its strip stays at rest: a looping strip passes its rest within a frame.
  let still;
  await game.until(
    async () => {
      if (Math.abs((await game.node("Reels/Strips/Reel2/Strip")).position.y) > 0.01) still = undefined;
      else still ??= game.time;
      return still !== undefined && game.time - still >= 0.1;
    },
    { every: 0 },
  );
  assert.ok(await game.visible("Reel2Row1/Glow"), "it glows on its landed reel");
  await game.screenshot(t.shot("symbol-15.png"));
  await game.rest();
  assert.equal((await game.node("Reel2Row1/Icon")).sprite, "symbol/15");
  assert.equal(await game.visible("Reel2Row1/Glow"), false);
  await game.checkBalance();
});

test("a vampire and a human in one row hold the third reel in red, and the fifth not at all", async (t) => {
  const game = await open(t, "SL_YOTR");
  game.server.force({
    grid: [
      [0, 5, 10, 1, 6],
      [1, 12, 9, 14, 7],
      [3, 4, 0, 8, 2],
    ],
  });
  await game.tap("Spin");
  let [red, blue] = [false, false];
  const stops = fallsOf(
    await landings(game, {
      each: async () => {
        red ||= await game.visible("RedBorder");
        blue ||= await game.visible("BlueBorder");
      },
    }),
  );
  assert.deepEqual([red, blue], [true, false]);
  near(stops[4] - stops[3], 0.25, 0.05);
  await game.rest();
});

test("a pong after the warning closes the reconnecting popup at the next ping", async (t) => {
  const game = await launch(t, "SL_YOTR", {
    before: (server) => server.fault("game:ping", { silence: true, times: 3 }),
  });
  await game.untilVisible("ReconnectPopup");
  near(await game.timeUntil(async () => !(await game.visible("ReconnectPopup"))), 2, 0.1);
  await game.step(12);
  assert.equal(await game.visible("DisconnectPopup"), false);
});

test("a line shown under the pointer goes with the pointer, and the winning lines stay", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.tap("TurboOff");
  await game.play("line win");
  const won = loggedResult(game).payload.lineWins.map(({ lineIndex }) => lineIndex);
  const drawn = async () => Promise.all(won.map((line) => game.visible(`Paylines/Line${line}`)));
  assert.ok((await drawn()).every(Boolean), "every winning line stays drawn");
  let button = 0;
  while (won.includes(Number(await game.text(`Reels/Line${button}/Number`)) - 1)) button++;
  const hovered = `Paylines/Line${Number(await game.text(`Reels/Line${button}/Number`)) - 1}`;
  await game.hover(`Reels/Line${button}`);
  await game.frames(2);
  assert.ok(await game.visible(hovered));
  await game.hover("Info");
  await game.frames(2);
  assert.equal(await game.visible(hovered), false);
  assert.ok((await drawn()).every(Boolean), "and the winning lines stay");
});

test("a reel lands in a quarter second, in an eighth in turbo, and drops in place at the stop button", async (t) => {
  const game = await open(t, "SL_YOTR");
  for (const [turbo, landing] of [
    [false, 0.25],
    [true, 0.125],
  ]) {
    if (turbo) await game.tap("TurboOff");
    await spin(game, "loss");
    for (const { fell, rested } of await landings(game)) near(rested - fell, landing, 0.04);
    await game.rest();
  }
  await game.tap("TurboOn");
  await spin(game, "loss");
  await game.step(0.15);
  await game.tap("Stop");
  for (const [reel, { fell, rested }] of (await landings(game)).entries())
    assert.ok(rested - fell < 0.02, `reel ${reel} drops in place`);
  await game.rest();
});

test("details: a reel swings back with the standard overshoot, loops at once at its even pace, and lands without a bounce", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.tap("Spin");
  const heights = [];
  const strip = async () => (await game.node("Reels/Strips/Reel0/Strip")).position.y;
  await game.until(
    async () => {
      heights.push(await strip());
      return heights.length > 30 && heights.slice(-10).every((y) => Math.abs(y) < 0.01);
    },
    { within: 10, every: 0 },
  );
  // Each return to the top of the run begins a pass: the swing, the loops, and last the landing.
  const passes = [[]];
  heights.forEach((y, frame) => {
    if (frame > 0 && y - heights[frame - 1] > 300) passes.push([]);
    passes.at(-1).push(y);
  });
  assert.ok(passes.length >= 3, `a swing, a loop and a landing: ${passes.length} passes`);
  const [swing, loop] = passes;
  // An in-back ease of the standard 1.70158 lifts the strip a tenth of its way before it falls: 50 of the 500.
  near(Math.max(...swing), 50, 6);
  // The loop right after the swing runs its 1000 in 0.3 s, a frame's 1/60 s at a time.
  const steps = loop.slice(1).map((y, i) => loop[i] - y);
  nearEach(
    steps,
    steps.map(() => 1000 / 0.3 / 60),
    1,
  );
  const landing = passes.at(-1);
  assert.ok(Math.min(...landing) > -0.01, `the landing stays above its rest: ${Math.min(...landing)}`);
  assert.ok(
    landing.slice(1).every((y, i) => y <= landing[i] + 0.01),
    "and falls all the way",
  );
});

test("a gamble draw whose answer cannot be read closes the gamble, is told, and gives the spin back", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.play("line win");
  await game.tap("Double");
  await game.untilTappable("Gamble/Card/Head");
  game.server.fault("GAMBLE", { malformed: true, times: 1 });
  await game.tap("Gamble/Card/Head");
  await game.untilHidden("Gamble", { within: 10 });
  game.takeFaults();
  assert.equal(await game.playing().then((clips) => clips.some(({ clip }) => clip === "gamblespin")), false);
  // The server may have played the draw: the balance waits for its word.
  await checkUnreadTold(game, {});
  assert.ok(await game.tappable("Spin"));
  await game.play("loss");
  await game.checkBalance();
});

test("the win popup's opening plays at half speed: its amount shows 1.3 s after it opens, half a second before the end", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "line win");
  await game.untilVisible("WinPopup", { within: 20, every: 0 });
  assert.equal((await game.node("WinPopup/Normal/Rig")).animation, "appear");
  // The opening lasts 0.9 s at its own pace.
  near(await game.timeUntil(() => game.visible("WinPopup/Amount"), { within: 5, every: 0 }), 2 * 0.9 - 0.5, 0.05);
  await game.rest();
});

test("a tap on the win popup once its amount stands cuts its 1.8 s hold; a tap before that does nothing", async (t) => {
  const game = await open(t, "SL_YOTR");
  const closing = async (skip) => {
    await spin(game, "big win");
    await game.untilVisible("WinPopup");
    if (skip) await game.tap("WinPopup/Skip");
    const amount = loggedResult(game).payload.winAmount.toFixed(3);
    await game.until(async () => (await game.text("WinPopup/Amount")) === amount, { within: 10, every: 0 });
    if (skip) await game.tap("WinPopup/Skip");
    const shown = await game.timeUntil(async () => !(await game.visible("WinPopup")), { within: 10 });
    await game.rest();
    return shown;
  };
  const held = await closing(false);
  const skipped = await closing(true);
  near(held - skipped, 1.8, 0.1);
  await game.checkBalance();
});

test("auto spins follow each other 1 s apart, half a second in turbo", async (t) => {
  const game = await open(t, "SL_YOTR");
  for (const turbo of [false, true]) {
    if (turbo) await game.tap("TurboOff");
    for (let spin = 0; spin < 3; spin++) game.server.force("loss");
    const asked = game.server.requests.length;
    await game.tap("Auto");
    await game.tap("AutoSpinPopup/Start");
    await game.until(() => game.server.requests.length === asked + 1, { within: 10 });
    await game.until(async () => (await state(game)) === "better luck next time", { within: 20, every: 0 });
    near(await game.timeUntil(async () => (await state(game)) === "Press Spin to Play"), turbo ? 0.5 : 1, 0.05);
    await game.tap("AutoStop");
    await game.rest();
  }
});

linkLogScenario("SL_YOTR", {
  title: "a true state told before its AUTH, the init's game data and a spin's result as they are read",
  before: async (game) => {
    const lines = game.log.map(({ text }) => text);
    const init = lines.findIndex((text) => text.startsWith("Received some_event with data: {"));
    const gameData = JSON.parse(lines[init].slice(lines[init].indexOf("{"))).gameData;
    assert.equal(lines[init + 1], `init data${JSON.stringify(gameData)}`);
    const from = game.log.length;
    await spin(game, "loss");
    await game.rest();
    const spun = game.log.slice(from).map(({ text }) => text);
    const answer = spun.find((text) => text.startsWith("Received some_event with data: "));
    assert.ok(answer?.includes('"ResultData"'), spun.join("\n"));
    assert.ok(spun.includes(`result data${answer.slice(answer.indexOf("{"))}`), spun.join("\n"));
  },
  notices: ["my state is True", 'JSON data sent: {"Data":{"GameID":"SL-YOTR"},"id":"Auth"}'],
  told: [...ackOpeningLines, "Received some_event with data: {init}"],
  untold: ["Balance Sync", "Background timeout", "Closing Socket"],
});

test("the castle, the bat and the moon stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t, "SL_YOTR");
  await checkEdgeScenery(game);
});

test("the paytable counts a symbol's pays down from six, one line for each entry", async (t) => {
  const edit = (init) => (init.uiData.paylines.symbols[0].multiplier = [100, 50, 20, 5]);
  const game = await open(t, "SL_YOTR", { before: (server) => server.fault("game:init", { edit }) });
  await game.tap("Info");
  assert.equal(await game.text("Paytable/Symbol0/Value"), "6x 5 \n5x 2.5 \n4x 1 \n3x 0.25 \n");
});

autoSpinPopupScenario("SL_YOTR", { presets: [15, 20, 25, 30, 40, 100], count: 15, chooses: true });

describe("the coin gamble's half stakes, odd coins and collected amounts", () => {
  const card = (game) =>
    Promise.all(["Bank", "Stake", "Potential"].map((name) => game.text(`Gamble/Card/${name}/Value`)));
  const draw = async (game, fate, side = "Gamble/Card/Head") => {
    game.server.force(fate);
    await game.untilTappable(side, { within: 10 });
    const asked = game.server.requests.length;
    await game.tap(side);
    await game.until(() => game.server.requests.length > asked);
  };

  test("a won half stake writes the new bank in four decimals, the stake and the potential win as plain numbers", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("line win");
    const win = loggedResult(game).payload.winAmount;
    await game.tap("Double");
    await game.tap("Gamble/Card/Half");
    await draw(game, "coin lands right");
    await game.untilTappable("Gamble/Card/Head", { within: 10 });
    const bank = game.server.session.state.stake;
    near(bank, win * 1.5, 1e-9);
    assert.deepEqual(await card(game), [bank.toFixed(4), String(bank * 0.5), String(bank)]);
    assert.equal(game.server.requests.at(-1).payload.lastWinning, win);
    await draw(game, "coin lands right");
    assert.equal(game.server.requests.at(-1).payload.lastWinning, win, "the second draw names the spin's win too");
    await game.untilTappable("Gamble/Card/Collect", { within: 10 });
    await game.tap("Gamble/Card/Collect");
    await game.untilHidden("Gamble");
    await game.checkBalance();
  });

  test("a won draw between half-stake losses gives no chance back: the third loss collects a second later", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("big win");
    await game.tap("Double");
    await game.tap("Gamble/Card/Half");
    for (const fate of ["coin lands wrong", "coin lands right", "coin lands wrong"]) await draw(game, fate);
    await game.untilTappable("Gamble/Card/Head", { within: 10 });
    await draw(game, "coin lands wrong");
    const bank = game.server.session.state.stake;
    await game.until(async () => (await game.text("Gamble/Card/Bank/Value")) === bank.toFixed(4), { every: 0 });
    assert.equal(await game.tappable("Gamble/Card/Head"), false);
    near(await game.timeUntil(() => game.server.requests.at(-1).payload.Event === "collect"), 1, 0.1);
    await game.untilHidden("Gamble");
    assert.equal(await state(game), `you Won: ${bank.toFixed(3)} `);
    await game.checkBalance();
  });

  test("a coin that lands on neither face leaves the coin as it was, and the bank follows the server", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("line win");
    await game.tap("Double");
    await game.tap("Gamble/Card/Half");
    await draw(game, "coin lands right", "Gamble/Card/Tail");
    await game.untilTappable("Gamble/Card/Head", { within: 10 });
    assert.equal((await game.node("Gamble/Card/Coin")).sprite, "coin-tail");
    game.server.fault("GAMBLE", { times: 1, edit: (answer) => (answer.payload.coin = "EDGE") });
    await draw(game, "coin lands right");
    await game.untilTappable("Gamble/Card/Head", { within: 10 });
    assert.equal((await game.node("Gamble/Card/Coin")).sprite, "coin-tail");
    assert.equal(await game.text("Gamble/Card/Bank/Value"), game.server.session.state.stake.toFixed(4));
  });

  test("while the gamble stands no spin or bet can be pressed beside its draws, and its collect gives them back", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("line win");
    await game.tap("Double");
    await game.untilTappable("Gamble/Card/Collect");
    const bar = ["Spin", "Auto", "MaxBet", "BetPlus", "Settings"];
    const usable = () => Promise.all(bar.map((control) => game.tappable(control)));
    assert.deepEqual(await usable(), [false, false, false, false, false]);
    const asked = game.server.requests.length;
    await game.tap("Gamble/Card/Collect");
    await game.untilHidden("Gamble");
    assert.deepEqual(await usable(), [true, true, true, true, true]);
    assert.deepEqual(
      game.server.requests.slice(asked).map(({ type, payload }) => [type, payload.Event]),
      [["GAMBLE", "collect"]],
    );
  });

  test("the collect shows what the server's answer says was collected, as the win and in the state", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("line win");
    await game.tap("Double");
    await game.untilTappable("Gamble/Card/Collect");
    game.server.fault("GAMBLE", { times: 1, edit: (answer) => (answer.payload.winAmount = 7.25) });
    await game.tap("Gamble/Card/Collect");
    await game.untilHidden("Gamble");
    assert.equal(await game.text("Win/Value"), "7.250");
    assert.equal(await state(game), "you Won: 7.250 ");
    assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
  });
});

describe("a second gamble", () => {
  const draw = async (game, fate, side) => {
    game.server.force(fate);
    await game.untilTappable(side, { within: 10 });
    const asked = game.server.requests.length;
    await game.tap(side);
    await game.until(() => game.server.requests.length > asked);
    await game.untilTappable("Gamble/Card/Collect", { within: 10 });
  };
  const collect = async (game) => {
    await game.tap("Gamble/Card/Collect");
    await game.untilHidden("Gamble");
  };

  test("opens on the whole stake with three chances again, after one that ended on half", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("big win");
    await game.tap("Double");
    await game.tap("Gamble/Card/Half");
    await draw(game, "coin lands wrong", "Gamble/Card/Head");
    await draw(game, "coin lands wrong", "Gamble/Card/Head");
    await collect(game);
    await game.play("big win");
    await game.tap("Double");
    const win = loggedResult(game).payload.winAmount;
    assert.deepEqual(await Promise.all(["All", "Half"].map((stake) => game.visible(`Gamble/Card/${stake}/Selected`))), [
      true,
      false,
    ]);
    assert.deepEqual(
      await Promise.all(["Bank", "Stake", "Potential"].map((name) => game.text(`Gamble/Card/${name}/Value`))),
      [win.toFixed(4), win.toFixed(4), (2 * win).toFixed(4)],
    );
    await game.tap("Gamble/Card/Half");
    for (const loss of [1, 2]) {
      await draw(game, "coin lands wrong", "Gamble/Card/Head");
      assert.equal(game.server.requests.at(-1).payload.Event, "draw", `loss ${loss} leaves the card open`);
    }
    await game.tap("Gamble/Card/All");
    await draw(game, "coin lands right", "Gamble/Card/Head");
    assert.equal(game.server.requests.at(-1).payload.gambleOption, "ALL");
    await collect(game);
    await game.checkBalance();
  });

  test("shows the coin on the face that the last draw left it on", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("line win");
    await game.tap("Double");
    await draw(game, "coin lands right", "Gamble/Card/Tail");
    assert.equal((await game.node("Gamble/Card/Coin")).sprite, "coin-tail");
    await collect(game);
    await game.play("line win");
    await game.tap("Double");
    assert.equal((await game.node("Gamble/Card/Coin")).sprite, "coin-tail");
    game.server.force("coin lands right");
    await game.tap("Gamble/Card/Head");
    assert.equal((await game.node("Gamble/Card/Coin")).sprite, "coin-tail", "the turn starts from that face");
  });
});

describe("the paytable's pages", () => {
  test("the paytable's arrows stop at its first and last pages", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.tap("Info");
    const page = async () => {
      for (const name of ["Symbol0", "Wild", "Vampire and human"])
        if (await game.visible(name.includes(" ") ? `Paytable/text=${name}` : `Paytable/${name}`)) return name;
    };
    assert.equal(await page(), "Symbol0");
    if (await game.tappable("Paytable/Left")) await game.tap("Paytable/Left");
    assert.equal(await page(), "Symbol0");
    for (const next of ["Wild", "Vampire and human"]) {
      await game.tap("Paytable/Right");
      assert.equal(await page(), next);
    }
    if (await game.tappable("Paytable/Right")) await game.tap("Paytable/Right");
    assert.equal(await page(), "Vampire and human");
  });
});

describe("the bet's ends", () => {
  test("the bet steps round from the first to the last and back", async (t) => {
    const game = await open(t, "SL_YOTR");
    const bets = () => Promise.all(["TotalBet", "LineBet"].map((name) => game.text(`${name}/Value`)));
    for (const [button, shown] of [
      ["BetMinus", ["50", "2.5"]],
      ["BetPlus", ["1", "0.05"]],
    ]) {
      await game.tap(button);
      assert.deepEqual(await bets(), shown, button);
    }
    await game.play("loss");
    assert.equal(game.server.requests.at(-1).payload.betIndex, 0);
  });

  test("a bet step, max bet and the bet list: each press of a bet button is one click, a choice from the list none", async (t) => {
    const game = await open(t, "SL_YOTR");
    const clicks = async (act) => {
      const before = played(game, "button").length;
      await act();
      await game.step(0.5);
      return played(game, "button").length - before;
    };
    for (const button of ["BetPlus", "BetMinus", "MaxBet"])
      assert.equal(await clicks(() => game.tap(button)), 1, button);
    assert.equal(await clicks(() => game.tap("BetList")), 0, "the list's opening");
    assert.equal(await clicks(() => game.tap("DropdownList/Option2")), 0, "the list's choice");
    assert.equal(await game.text("LineBet/Value"), "0.25");
  });
});

describe("the balance and the win's timing", () => {
  test("auto spin that the balance runs out on opens the low-balance popup, asks nothing more and ends", async (t) => {
    const game = await open(t, "SL_YOTR", { before: (server) => (server.balance = 2.5) });
    for (let spin = 0; spin < 5; spin++) game.server.force("loss");
    await game.tap("Auto");
    await game.tap("AutoSpinPopup/Start");
    await game.untilVisible("LowBalancePopup", { within: 30 });
    await game.step(3);
    assert.equal(game.server.requests.length, 2);
    assert.equal(await game.visible("AutoStop"), false);
    await game.tap("LowBalancePopup/text=OK");
    await game.rest();
    assert.ok(await game.tappable("Spin"));
  });

  test("a win bursts for 0.7 s once the reels rest, and then its popup opens", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "line win");
    const { rested } = (await landings(game)).at(-1);
    await game.untilVisible("WinPopup", { within: 20, every: 0 });
    near(game.time - rested, 0.6 + 0.1, 0.05);
    await game.rest();
  });
});

describe("details: the gamble's offer after auto spin and free spins, and the popup that a spin closes", () => {
  test("an auto spin stopped in its spin offers the gamble on its win; a spin that won free spins does not", async (t) => {
    const game = await open(t, "SL_YOTR");
    game.server.force("line win");
    await game.tap("Auto");
    await game.tap("AutoSpinPopup/Start");
    await game.until(() => game.server.requests.length >= 1, { every: 0 });
    await game.tap("AutoStop");
    await game.rest();
    assert.notEqual(await game.text("Win/Value"), "0.000");
    assert.equal(await game.tappable("Double"), true, "after auto spin stopped in the spin");
    await game.play("free spins");
    await game.rest();
    assert.equal(await game.tappable("Double"), false, "after free spins");
  });
  test("the next spin of an auto spin closes the quit popup that the back key opened", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.tap("Auto");
    await game.tap("AutoSpinPopup/Start");
    await game.step(0.5);
    await game.back();
    await game.untilVisible("QuitPopup");
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 20 });
    await game.frames(2);
    assert.equal(await game.visible("QuitPopup"), false);
    await game.tap("AutoStop");
    await game.rest();
  });
});

describe("details: the popup that makes way, the free spins' opening, the link's notices and the size reports", () => {
  test("the quit popup that the back key opens over the paytable takes its place", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.tap("Info");
    assert.ok(await game.visible("Paytable"));
    await game.back();
    await game.frames(2);
    assert.ok(await game.visible("QuitPopup"));
    assert.equal(await game.visible("Paytable"), false, "the paytable has made way");
    await game.tap("QuitPopup/No");
    await game.frames(2);
    assert.equal(await game.visible("Paytable"), false, "and does not come back");
  });

  test("the free-spin popup holds 1.5 s, and the first free spin is asked for a second after it", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 30, every: 0 });
    const asked = game.server.requests.length;
    near(await game.timeUntil(async () => !(await game.visible("FreeSpinPopup")), { every: 0 }), 1.5, 0.05);
    near(await game.timeUntil(() => game.server.requests.length > asked, { every: 0 }), 1, 0.05);
  });

  test("an internal error, an alert and another device are only logged", async (t) => {
    await checkNoticesOnlyLogged(await open(t, "SL_YOTR"));
  });

  test("a size report is applied a second after it comes, only the last of two, a square one upright, a bad one not at all", async (t) => {
    await checkSizeReports(await open(t, "SL_YOTR"), { wait: 1, turn: 0.5 });
  });

  test("over the disconnection popup the quit popup's NO closes nothing, and the back key closes it", async (t) => {
    await checkQuitNoHeldOverLoss(await open(t, "SL_YOTR"));
  });
});

test("a manual win blasts for 0.6 s and a tenth before its popup, and shows its lines together 0.8 s before one at a time", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "line win");
  await untilResult(game);
  await game.untilVisible("Lifted/Blast", { every: 0, within: 20 });
  near(await game.timeUntil(() => game.visible("WinPopup"), { every: 0 }), 0.7, 0.05);
  const plates = async () => (await Promise.all([0, 1, 2].map((row) => game.visible(`LineWin${row}`)))).some(Boolean);
  // The lines together for 0.8 s, then the first alone after the loop's own tenth.
  near(await game.timeUntil(plates, { every: 0 }), 0.8 + 0.1, 0.05);
});

describe("fresh details: the gamble's sounds and the win amount's way out", () => {
  test("a draw spins the coin with its own sound, and only a won draw sounds the win", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("line win");
    await game.tap("Double");
    for (const [outcome, won] of [
      ["coin lands right", 1],
      ["coin lands wrong", 0],
    ]) {
      await game.untilTappable("Gamble/Card/Head", { within: 10 });
      const [spins, wins] = [played(game, "gamblespin").length, played(game, "gamblewin").length];
      game.server.force(outcome);
      await game.tap("Gamble/Card/Head");
      assert.equal(played(game, "gamblespin").length, spins + 1, outcome);
      await game.step(2);
      assert.equal(played(game, "gamblewin").length, wins + won, outcome);
      assert.equal(
        (await game.playing()).some(({ clip }) => clip === "gamblespin"),
        false,
        `${outcome}: the coin rests`,
      );
    }
    await game.untilHidden("Gamble", { within: 10 });
    await game.checkBalance();
  });

  test("the win amount drops to 411 below and shrinks away as its popup closes", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 20, every: 0 });
    const amount = loggedResult(game).payload.winAmount.toFixed(3);
    await game.until(async () => (await game.text("WinPopup/Amount")) === amount, { within: 10, every: 0 });
    const standing = await game.node("WinPopup/Amount");
    let lowest = standing;
    while (await game.visible("WinPopup")) {
      const now = await game.node("WinPopup/Amount");
      if (now.position.y < lowest.position.y) lowest = now;
      await game.frames(1);
    }
    near(lowest.position.y, -411, 1);
    assert.ok(lowest.scale.x < 0.05, `${lowest.scale.x}`);
    await game.rest();
  });
});

describe("fresh details: the idle reels' symbols, the line buttons' numbers and a cell that is no number", () => {
  test("a cell of the grid that is no number is warned of and shows the first symbol, its neighbours their own", async (t) => {
    const game = await open(t, "SL_YOTR");
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix[1][2] = "x") });
    await game.play("loss");
    const { matrix } = loggedResult(game);
    assert.equal(matrix[1][2], "x");
    assert.ok(logged(game, "Invalid number: x"));
    assert.equal((await game.node("Reel2Row1/Icon")).sprite, "symbol/0");
    for (const reel of [0, 1, 3, 4])
      assert.equal((await game.node(`Reel${reel}Row1/Icon`)).sprite, `symbol/${matrix[1][reel]}`, `reel ${reel}`);
    await game.checkBalance();
  });

  test("the idle reels show the first ten symbols, the tenth among them, and none after them", async (t) => {
    const seen = new Set();
    for (const seed of [1, 2, 3]) {
      const game = await open(t, "SL_YOTR", { seed });
      for (const { sprite } of await game.nodes("Strips/Icon")) seen.add(Number(sprite.split("/")[1]));
    }
    const ids = [...seen].sort((a, b) => a - b);
    assert.deepEqual(ids, [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]);
  });

  test("the line buttons take their numbers in a new order at each start, the last button too", async (t) => {
    const last = [];
    for (const seed of [1, 2, 3]) {
      const game = await open(t, "SL_YOTR", { seed });
      last.push(await game.text("Reels/Line19/Number"));
    }
    assert.ok(
      last.some((label) => label !== "20"),
      `the last button read ${last.join(", ")}`,
    );
  });
});

describe("details: the stake's count, the way out, a run of one, the pongs, a free spin's pace and the gamble's stake", () => {
  test("the stake counts down over 0.8 s and ends in three decimals", async (t) => {
    const game = await open(t, "SL_YOTR");
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(0.7);
    assert.notEqual(await game.text("Balance/Value"), "99.000");
    await game.step(0.15);
    assert.equal(await game.text("Balance/Value"), "99.000");
    await game.rest();
  });

  test("once the player has said yes, a lost link opens no popup over the quit popup until the game has gone", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.tap("Exit");
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    await game.frames(1);
    game.server.drop();
    await game.frames(3);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("DisconnectPopup")], [true, false]);
    await game.untilLeft();
  });

  test("the quit popup's NO clicks once and closes it", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.tap("Exit");
    await game.untilVisible("QuitPopup");
    const clicks = played(game, "button").length;
    await game.tap("QuitPopup/No");
    await game.frames(2);
    assert.equal(await game.visible("QuitPopup"), false);
    assert.equal(played(game, "button").length - clicks, 1);
  });

  test("once the player has said yes, the back key still closes the quit popup, and then opens nothing", async (t) => {
    await checkBackKeyOnTheWayOut(await open(t, "SL_YOTR"), { clicks: false });
  });

  test("an auto spin of one spins once, leaves none to go and gives the buttons back", async (t) => {
    const game = await open(t, "SL_YOTR");
    game.server.force("loss");
    await game.tap("Auto");
    for (let tap = 0; tap < 14; tap++) await game.tap("AutoSpinPopup/Down");
    assert.equal(await game.text("AutoSpinPopup/Count"), "1");
    assert.equal(await game.text("AutoSpinPopup/Cost"), "1");
    await game.tap("AutoSpinPopup/Start");
    await game.frames(2);
    assert.equal(await game.text("AutoStop/Left"), "0");
    await game.rest();
    await game.step(2);
    assert.equal(game.server.requests.length, 1);
    assert.deepEqual(
      [await game.visible("AutoStop"), await game.tappable("Auto"), await game.tappable("Spin")],
      [false, true, true],
    );
  });

  test("a pong after two missed pings opens no popup", async (t) => {
    const game = await open(t, "SL_YOTR");
    const lift = game.server.fault("game:ping", { silence: true });
    let seen = false;
    for (let tick = 0; tick < 45; tick++) {
      await game.step(0.1);
      seen ||= await game.visible("ReconnectPopup");
    }
    lift();
    for (let tick = 0; tick < 80; tick++) {
      await game.step(0.1);
      seen ||= await game.visible("ReconnectPopup");
    }
    assert.equal(seen, false);
  });

  test("after the fifth missed ping the pings stop, and a later pong changes nothing", async (t) => {
    const game = await open(t, "SL_YOTR");
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 20, every: 0 });
    lift();
    const sent = game.server.received("ping").length;
    await game.step(6);
    assert.equal(game.server.received("ping").length, sent);
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("ReconnectPopup")], [true, false]);
  });

  test("a free spin's win sounds 2 s after its reels rest, 1.7 s in turbo", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "free spins");
    for (const [turbo, wait] of [
      [false, 2],
      [true, 1.7],
    ]) {
      game.server.force("line win");
      await game.until(() => game.server.requests.length >= (turbo ? 3 : 2), { within: 30, every: 0 });
      if (turbo) await game.tap("TurboOff");
      const won = played(game, "win").length;
      const reels = await landings(game);
      const rested = Math.max(...reels.map(({ rested }) => rested));
      await game.until(() => played(game, "win").length > won, { within: 10, every: 0 });
      near(played(game, "win")[won] - rested, wait, 0.12);
    }
    for (let spin = 0; spin < 10; spin++) game.server.force("loss");
    await game.rest();
  });

  test("the auto spin's start writes the total of the bet chosen from the list", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.tap("BetList");
    await game.tap("DropdownList/Option2");
    assert.equal(await game.text("TotalBet/Value"), "1");
    await game.tap("Auto");
    await game.tap("AutoSpinPopup/Start");
    await game.frames(2);
    assert.equal(await game.text("TotalBet/Value"), "5");
    await game.tap("AutoStop");
    await game.rest();
  });
  test("a change of stake before a draw writes the stake and the potential win, and leaves the bank", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("line win");
    const win = loggedResult(game).payload.winAmount;
    await game.tap("Double");
    await game.untilTappable("Gamble/Card/Head");
    const card = () =>
      Promise.all(["Bank", "Stake", "Potential"].map((name) => game.text(`Gamble/Card/${name}/Value`)));
    assert.deepEqual(await card(), [win.toFixed(4), win.toFixed(4), (2 * win).toFixed(4)]);
    await game.tap("Gamble/Card/Half");
    assert.deepEqual(await card(), [win.toFixed(4), String(win * 0.5), String(win)]);
    await game.tap("Gamble/Card/All");
    assert.deepEqual(await card(), [win.toFixed(4), win.toFixed(4), (2 * win).toFixed(4)]);
  });
});

describe("a half stake lost to an empty bank", () => {
  test("collects a second later by the bank's rule, with two chances still left", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("line win");
    await game.tap("Double");
    await game.tap("Gamble/Card/Half");
    game.server.force("coin lands wrong");
    game.server.fault("GAMBLE", {
      times: 1,
      edit: (answer) => {
        answer.payload.currentWinning = 0;
        game.server.session.state.stake = 0;
      },
    });
    await game.tap("Gamble/Card/Head");
    await game.until(async () => (await game.text("Gamble/Card/Bank/Value")) === "0.0000", { every: 0, within: 10 });
    assert.equal(await game.tappable("Gamble/Card/Head"), false);
    near(await game.timeUntil(() => game.server.requests.at(-1).payload.Event === "collect"), 1, 0.1);
    await game.untilHidden("Gamble");
    assert.equal(await state(game), "you Won: 0.000 ");
    await game.checkBalance();
  });
});

describe("the line show's passes with bats, and a free spin's splash", () => {
  test("in a free spin the blood beside a pair grows in over 0.5 s, and its wild shows as it is whole", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "free spins");
    game.server.force("loss");
    await game.untilVisible("Blood", { within: 30, every: 1 / 60 });
    const blood = async () => (await game.nodes("Blood"))[0];
    assert.ok((await blood()).scale.x < 0.5, `${(await blood()).scale.x}`);
    near(await game.timeUntil(() => game.visible("Reels/Wild"), { within: 2, every: 1 / 60 }), 0.5, 0.04);
    near((await blood()).scale.x, 1, 0.01);
    await game.rest();
  });

  test("each pass of the line show lifts the bats for 0.8 s before its first line; without bats it goes on in a tenth", async (t) => {
    const game = await open(t, "SL_YOTR");
    const lines = payLines(20);
    for (const [bats, gap] of [
      [true, 0.9],
      [false, 0.1],
    ]) {
      // Four of symbol 4 across the middle line, nothing else in line; two bats on the top row or none.
      const grid = [
        [bats ? 13 : 0, bats ? 13 : 1, 2, 3, 6],
        [4, 4, 4, 4, 10],
        [10, 9, 8, 0, 2],
      ];
      game.server.force({ grid });
      await game.tap("Spin");
      await untilResult(game);
      const { lineWins } = loggedResult(game).payload;
      assert.equal(lineWins.length, 1, JSON.stringify(lineWins));
      const plate = `LineWin${lines[lineWins[0].lineIndex][2]}`;
      await game.untilVisible(plate, { within: 20, every: 1 / 60 });
      await game.untilHidden(plate, { within: 5, every: 1 / 60 });
      near(await game.timeUntil(() => game.visible(plate), { within: 5, every: 1 / 60 }), gap, 0.04);
      await game.tap("Spin");
      await game.rest();
    }
  });
});

describe("the purse at entry and at rest, and a game put away", () => {
  test("an entry with less than the bet opens the low-balance popup, and so does a pushed balance below it", async (t) => {
    const game = await launch(t, "SL_YOTR", { ready: false, before: (server) => (server.balance = 0.5) });
    await game.untilVisible("LowBalancePopup", { within: 10 });
    await game.tap("LowBalancePopup/Ok");
    await game.untilHidden("LowBalancePopup");
    game.server.syncBalance(100);
    await game.frames(3);
    assert.equal(await game.text("Balance/Value"), "100.000");
    assert.equal(await game.visible("LowBalancePopup"), false);
    game.server.syncBalance(0.25);
    await game.untilVisible("LowBalancePopup", { within: 2 });
    assert.equal(await game.text("Balance/Value"), "0.250");
  });

  test("a minimized game is silent, and a minute minimized loses the link", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.minimize(true);
    const from = game.sounds.length;
    await game.play("loss");
    assert.deepEqual(
      game.sounds.slice(from).filter(({ volume }) => volume > 0),
      [],
    );
    await game.step(61);
    await game.minimize(false);
    await game.untilVisible("DisconnectPopup", { within: 3 });
  });
});

test("a spin during the line show takes its line's amount away at once", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "line win");
  const plates = [0, 1, 2].map((row) => `LineWin${row}`);
  const anyShown = async () => (await Promise.all(plates.map((plate) => game.visible(plate)))).some(Boolean);
  await game.untilTappable("Spin", { within: 20 });
  await game.until(anyShown, { within: 5 });
  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await anyShown(), false);
  await game.rest();
});

test("while the win popup holds, the bar still reads 0.000 and the balance after the stake; both change as it closes", async (t) => {
  const game = await open(t, "SL_YOTR");
  const [before, bet] = [game.server.balance, Number(await game.text("TotalBet/Value"))];
  await spin(game, "line win");
  await game.untilVisible("WinPopup/Amount", { within: 20 });
  await game.step(1);
  assert.ok(await game.visible("WinPopup"));
  assert.equal(await game.text("Win/Value"), "0.000");
  near(await game.shownBalance(), before - bet, 0.0005);
  await game.untilHidden("WinPopup", { within: 10 });
  await game.frames(2);
  assert.notEqual(await game.text("Win/Value"), "0.000");
  await game.checkBalance();
});

test("the back key closes the quit popup that it opened, and opens it again at the next press", async (t) => {
  const game = await open(t, "SL_YOTR");
  for (const shown of [true, false, true]) {
    await game.back();
    await game.step(1);
    assert.equal(await game.visible("QuitPopup"), shown);
  }
});

describe("the win popup takes its turn among the popups", () => {
  test("the paytable opened as the reels turn closes as the win popup opens", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "big win");
    await game.tap("Info");
    assert.ok(await game.visible("Paytable"));
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await game.visible("Paytable"), false);
    await game.untilHidden("WinPopup", { within: 15 });
    await game.rest();
    assert.equal(await game.visible("Paytable"), false);
  });

  test("the quit popup opened over it takes its place, and the win's end closes the quit popup", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    assert.equal(await game.visible("WinPopup"), false, "the win popup under the quit popup");
    await game.untilHidden("QuitPopup", { within: 15 });
    await game.rest();
    assert.ok(await game.tappable("Spin"), "the round has gone on");
    await game.checkBalance();
  });

  test("the disconnection popup takes its place", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    game.server.disconnect();
    await game.untilVisible("DisconnectPopup", { within: 3 });
    assert.equal(await game.visible("WinPopup"), false);
    await game.step(8);
    assert.ok(await game.visible("DisconnectPopup"));
  });

  test("the back key's close of the quit popup over it leaves the win popup put away, and the round goes on", async (t) =>
    quitClosedOverWinPopup(await open(t, "SL_YOTR"), []));
});

test('the host\'s focus message counts only out of a pause: minimized, a "1" keeps the music silent and the minute runs', async (t) => {
  const game = await open(t, "SL_YOTR");
  const music = async () => (await game.playing()).filter(({ clip }) => clip === "bg").map(({ volume }) => volume);
  await game.minimize(true);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.5);
  assert.deepEqual(await music(), [0], "the music stays silent while the game is paused");
  await game.step(61);
  assert.ok(await game.visible("DisconnectPopup"), "the minute in the background closes the link");
});

test("the gamble card's buttons stay locked from a draw until its answer has shown", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.play("line win");
  await game.tap("Double");
  game.server.force("coin lands right");
  game.server.fault("GAMBLE", { delay: 2000, times: 1 });
  await game.tap("Gamble/Card/Head");
  const asked = game.server.requests.length;
  const buttons = ["Head", "Tail", "Collect", "All", "Half"].map((name) => `Gamble/Card/${name}`);
  // The answer comes at 2 s, the coin rests 1 s later and the card waits 0.5 s more.
  for (const seconds of [0.1, 1.8, 0.6]) {
    await game.step(seconds);
    assert.deepEqual(await Promise.all(buttons.map((button) => game.tappable(button))), [
      false,
      false,
      false,
      false,
      false,
    ]);
    for (const button of buttons) await game.tap(button).catch(() => {});
  }
  assert.equal(game.server.requests.length, asked);
  await game.untilTappable("Gamble/Card/Head", { within: 10 });
});

test("a vampire on the second reel and a human on the fourth: the blue border takes the red's place and its glow starts anew", async (t) => {
  const game = await open(t, "SL_YOTR");
  game.server.force({
    grid: [
      [0, 12, 10, 1, 6],
      [1, 5, 9, 14, 7],
      [3, 4, 0, 8, 2],
    ],
  });
  await game.tap("Spin");
  let [both, blue] = [false, false];
  const stops = fallsOf(
    await landings(game, {
      each: async () => {
        const [red, lit] = [await game.visible("RedBorder"), await game.visible("BlueBorder")];
        both ||= red && lit;
        blue ||= lit;
      },
    }),
  );
  await game.rest();
  assert.deepEqual([blue, both], [true, false]);
  assert.equal(played(game, "glow").length, 2);
  nearEach([stops[2] - stops[1], stops[4] - stops[3]], [1.25, 1.25], 0.06);
});

test("in a turbo free spin the blood beside a pair grows in over 0.3 s before its wild shows", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.tap("TurboOff");
  await spin(game, "free spins");
  game.server.force("loss");
  await game.untilVisible("Blood", { within: 30, every: 1 / 60 });
  near(await game.timeUntil(() => game.visible("Reels/Wild"), { within: 2, every: 1 / 60 }), 0.3, 0.04);
  await game.rest();
});

test("the glow of a held reel falls silent out of focus and is heard again on return", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "vampire tease");
  await game.untilVisible("RedBorder", { within: 10, every: 0 });
  const glow = async () => (await game.playing()).find(({ clip }) => clip === "glow")?.volume ?? 0;
  assert.ok((await glow()) > 0);
  await game.focus(false);
  await game.frames(2);
  assert.equal(await glow(), 0);
  await game.focus(true);
  await game.frames(2);
  assert.ok((await glow()) > 0);
  await game.rest();
});

test("a win popup's close plays once at half speed; the amount leaves after it, and the popup goes one length later", async (t) => {
  const game = await open(t, "SL_YOTR");
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 20, every: 0 });
  const animation = async () => (await game.node("WinPopup/Big/Rig")).animation;
  const amount = () => game.node("WinPopup/Amount");
  await game.until(async () => (await animation()) === "close", { within: 10, every: 0 });
  const closing = game.time;
  const standing = (await amount()).position.y;
  // The rig's 0.6 s close takes 1.2 s at half speed: the amount holds its place through it, then drops and shrinks.
  await game.step(1.15);
  assert.deepEqual([(await amount()).position.y, (await amount()).scale.x, await animation()], [standing, 1, "close"]);
  await game.step(0.45);
  assert.deepEqual([(await amount()).position.y, (await amount()).scale.x], [-411, 0]);
  await game.untilHidden("WinPopup", { within: 3, every: 0 });
  near(game.time - closing, 2.4, 0.05);
  assert.equal((await amount()).text, "0");
  await game.rest();
});

test("a channel the player switched off stays off through two losses of focus and the return; the rest is heard again", async (t) => {
  const game = await open(t, "SL_YOTR");
  const heard = async (clip) => (await game.send("playing")).some((sound) => sound.clip === clip && sound.volume > 0);
  await game.tap("Settings");
  await game.tap("SettingsPopup/Music");
  await game.tap("SettingsPopup/Close");
  assert.equal(await heard("bg"), false);
  await game.focus(false);
  await game.frames(2);
  await game.focus(false);
  await game.frames(2);
  await game.focus(true);
  await game.frames(2);
  assert.equal(await heard("bg"), false, "the music the player switched off stays off");
  await game.tap("Spin");
  await game.until(async () => heard("reelspin"), { within: 2, every: 0.05 });
});

test("until the init comes the blocker covers the game and the spin takes no press; the init lifts it", async (t) => {
  const game = await open(t, "SL_YOTR", {
    ready: false,
    before: (server) => server.fault("game:init", { delay: 2000, times: 1 }),
  });
  await game.step(1);
  assert.equal(await game.tappable("Spin"), false);
  assert.equal(game.server.requests.length, 0);
  await game.untilTappable("Spin", { within: 3 });
});

test("each size fits the whole design, turned a quarter in an upright window", async (t) => {
  const game = await open(t, "SL_YOTR");
  for (const [width, height, scale] of [
    [1560, 720, Math.min(1560 / 1920, 720 / 1080)],
    [720, 1560, Math.min(1560 / 1920, 720 / 1080)],
    [1080, 2400, Math.min(2400 / 1920, 1080 / 1080)],
    [2400, 1000, Math.min(2400 / 1920, 1000 / 1080)],
  ]) {
    await game.resize(width, height);
    await game.step(2);
    near((await game.node("OC")).scale.x, scale, 0.002, `${width}x${height}`);
  }
});

test("the reels start one after another, a tenth of a second apart", async (t) => {
  const game = await open(t, "SL_YOTR");
  await game.tap("Spin");
  const started = [];
  await game.until(
    async () => {
      for (let reel = started.length; reel < 5; reel++) {
        if (Math.abs((await game.node(`Reels/Strips/Reel${reel}/Strip`)).position.y) < 0.01) break;
        started.push(game.time);
      }
      return started.length === 5;
    },
    { within: 2, every: 0 },
  );
  nearEach(
    started.slice(1).map((at, reel) => at - started[reel]),
    [0.1, 0.1, 0.1, 0.1],
    0.02,
  );
  await game.rest();
});

test("a cell lifted for a win is back in its place on the strip, in its order, as the next spin starts", async (t) => {
  const game = await open(t, "SL_YOTR");
  const strip = "Reels/Strips/Reel0/Strip";
  const order = async () =>
    (await game.tree(strip))[0].children.map(({ name, position }) => `${name}@${Math.round(position.y)}`);
  const before = await order();
  await spin(game, "line win");
  await game.rest();
  assert.ok((await game.tree("Lifted"))[0].children.length > 0, "the line show lifts its cells");
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(await order(), before);
  await game.rest();
});

test("details: a held reel's border plays its frames while it holds, red on the third and blue on the fifth", async (t) => {
  const game = await open(t, "SL_YOTR");
  for (const [outcome, border] of [
    ["vampire tease", "RedBorder"],
    ["human tease", "BlueBorder"],
  ]) {
    await spin(game, outcome);
    await game.until(() => game.visible(border), { within: 10, every: 0 });
    const frames = new Set();
    for (let look = 0; look < 8; look++) {
      frames.add((await game.node(border)).frame);
      await game.step(0.1);
    }
    assert.ok(frames.size > 1 && ![...frames].includes(-1), `${border} showed frames ${[...frames]}`);
    await game.rest();
    assert.equal(await game.visible(border), false);
  }
});

describe("the pairs, the held reels and the coin: their frames, sounds and offers", () => {
  /** The frames that a node shows over so many looks a tenth of a second apart. */
  const framesOf = async (game, selector, looks = 8) => {
    const frames = [];
    for (let look = 0; look < looks; look++) {
      frames.push((await game.node(selector)).frame);
      await game.step(0.1);
    }
    return frames;
  };
  const playsFrames = (frames) => new Set(frames).size > 1 && !frames.includes(-1) && !frames.includes(undefined);
  const heard = async (game, clip) => (await game.playing()).find((sound) => sound.clip === clip);

  test("the pairs' markers play their frames while they stand, from their first again as each free spin rests", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "free spins");
    await game.untilVisible("Markers/Red2", { within: 30, every: 0 });
    const marked = await framesOf(game, "Markers/Red2");
    assert.ok(playsFrames(marked), `the red marker showed ${marked}`);
    game.server.force("loss");
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 10, every: 0 });
    // The reels rested a tenth of a second ago: the markers began again then, at 24 frames a second.
    await landings(game);
    for (const marker of ["Markers/Red2", "Markers/Blue1"]) {
      const { frame } = await game.node(marker);
      assert.ok(frame >= 0 && frame <= 3, `${marker} stands at frame ${frame}`);
    }
    assert.ok(playsFrames(await framesOf(game, "Markers/Blue1")), "the blue marker plays on");
    await game.rest();
    assert.equal(await game.visible("Markers/Red2"), false);
  });

  test("a vampire's glow plays its frames as it lands, and goes with the losing round's end", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "vampire tease");
    await game.untilVisible("RedBorder", { within: 10, every: 0 });
    const frames = await framesOf(game, "Reels/Glow");
    assert.ok(playsFrames(frames), `the glow showed ${frames}`);
    await game.rest();
    assert.equal(await game.visible("Reels/Glow"), false);
  });

  test("a held reel's border begins at its first frame at every hold", async (t) => {
    const game = await open(t, "SL_YOTR");
    for (const round of [1, 2]) {
      await spin(game, "vampire tease");
      await game.untilVisible("RedBorder", { within: 10, every: 0 });
      assert.equal((await game.node("RedBorder")).frame, 0, `hold ${round}`);
      await game.rest();
    }
  });

  test("the coin turns through its frames through a draw and rests on its first, the face drawn", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.play("line win");
    await game.tap("Double");
    game.server.force("coin lands right");
    await game.untilTappable("Gamble/Card/Tail");
    await game.tap("Gamble/Card/Tail");
    const frames = await framesOf(game, "Gamble/Card/Coin", 6);
    assert.ok(playsFrames(frames), `the coin showed ${frames}`);
    await game.untilTappable("Gamble/Card/Head", { within: 10 });
    const coin = await game.node("Gamble/Card/Coin");
    assert.deepEqual([coin.frame, coin.sprite], [0, "coin-tail"]);
  });

  test("a spin's win sounds at one and a half times its pitch, the gamble's win at its own; the latter ends as the card opens again", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "line win");
    await game.until(() => heard(game, "win"), { within: 20, every: 0 });
    assert.equal((await heard(game, "win")).pitch, 1.5);
    await game.rest();
    await game.tap("Double");
    game.server.force("coin lands right");
    await game.untilTappable("Gamble/Card/Head");
    await game.tap("Gamble/Card/Head");
    await game.until(() => heard(game, "gamblewin"), { within: 10, every: 0 });
    assert.equal((await heard(game, "gamblewin")).pitch, 1);
    await game.untilTappable("Gamble/Card/Head", { within: 10 });
    assert.equal(await heard(game, "gamblewin"), undefined);
  });

  test("with the sound switched off a held reel's glow is still heard; the mute silences it", async (t) => {
    const game = await open(t, "SL_YOTR");
    await game.tap("Settings");
    await game.tap("SettingsPopup/Sound");
    await game.tap("SettingsPopup/Close");
    await spin(game, "vampire tease");
    await game.untilVisible("RedBorder", { within: 10, every: 0 });
    assert.ok((await heard(game, "glow"))?.volume > 0, "sound off");
    await game.rest();
    await game.tap("Settings");
    await game.tap("SettingsPopup/Sound");
    await game.tap("SettingsPopup/Close");
    await game.tap("SoundOn");
    await spin(game, "vampire tease");
    await game.untilVisible("RedBorder", { within: 10, every: 0 });
    assert.equal((await heard(game, "glow"))?.volume ?? 0, 0, "muted");
    await game.rest();
  });

  test("free spins play under the game's own music", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 30 });
    game.server.force("loss");
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 10 });
    assert.ok((await heard(game, "bg"))?.volume > 0, "the music goes on");
    assert.equal(await heard(game, "fp"), undefined);
    await game.rest();
  });

  test("the last spin of an auto spin that runs to its end offers no gamble on its win", async (t) => {
    const game = await open(t, "SL_YOTR");
    game.server.force("line win");
    await game.tap("Auto");
    for (let tap = 0; tap < 14; tap++) await game.tap("AutoSpinPopup/Down");
    await game.tap("AutoSpinPopup/Start");
    await game.rest();
    assert.notEqual(await game.text("Win/Value"), "0.000");
    assert.equal(await game.tappable("Double"), false);
    assert.ok(await game.tappable("Spin"));
  });

  test("a stop pressed while the third reel is held in red keeps the hold its second, then lands the rest at once", async (t) => {
    const game = await open(t, "SL_YOTR");
    await spin(game, "vampire tease");
    let held;
    const stops = fallsOf(
      await landings(game, {
        each: async () => {
          if (held === undefined && (await game.visible("RedBorder"))) {
            held = game.time;
            await game.tap("Stop");
          }
        },
      }),
    );
    near(stops[2] - held, 1, 0.06);
    nearEach([stops[3] - stops[2], stops[4] - stops[2]], [0, 0], 0.02);
    await game.rest();
    assert.equal(await game.visible("RedBorder"), false);
  });
});
