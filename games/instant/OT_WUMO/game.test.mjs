import { createHash } from "node:crypto";
import { describe } from "node:test";
import { assert, farBalances, FRAME, launch, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkFocusLines, enteredByInits, near, sentTexts, toldSince } from "../../../kit/arcade/testing.mjs";

const untilReset = (game) => game.timeUntil(() => game.tappable("Play"));

/** A hardcore run forced to the finish, its last step just taken. */
async function atTheFinish(t) {
  const game = await launch(t, "OT_WUMO");
  await game.tap("Hardcore");
  game.server.force("finish");
  await game.tapThrough("Play", ...Array(8).fill("Go"));
  await game.until(() => game.tappable("Go"), { within: 5 });
  await game.tap("Go");
  return game;
}

test("PLAY brings the first GO by itself; a safe step offers to collect", async (t) => {
  const game = await launch(t, "OT_WUMO");
  game.server.force("cash out");
  game.server.fault("GO", { edit: ({ payload }) => (payload.currentWinAmount = 12.5), times: 1 });
  await game.tapThrough("BetOpt3", "Play");
  near(await game.timeUntil(() => game.tappable("Go")), 0.5);
  const request = (type, betIndex) =>
    JSON.stringify({ type, payload: { betIndex, page: 0, Event: "", difficulty: "easy", index: [], option: 0 } });
  assert.deepEqual(sentTexts(game), [request("PLAY", 2), request("GO", 0)]);
  assert.equal(await game.text("Collect"), "Collect : \n12.5");
  assert.ok(!(await game.tappable("Hard")));

  await game.tapThrough("Go", "Collect");
  await game.untilVisible("WinPopup");
  assert.equal(await game.text("WinPopup/Amount"), "2.3");
  near(await untilReset(game), 2);
  assert.ok(!(await game.tappable("Go")) && !(await game.tappable("Collect")));
  await game.checkBalance();
});

test("a balance pushed during a crossing shows at once, and one short of the stake is told of at once", async (t) => {
  const game = await launch(t, "OT_WUMO");
  const shown = async () => [await game.shownBalance(), await game.visible("LowBalancePopup")];
  game.server.force("cash out");
  await game.tapThrough("Play", "Go");
  await game.untilTappable("Collect");
  const taken = await game.shownBalance();
  game.server.fault("CASHOUT", { delay: 1000, times: 1 });
  await game.tap("Collect");
  await game.step(0.3);
  // The server tells its balance, the win in it, before the cash-out's answer.
  game.server.push("balance:sync", { balance: taken + 2.3 });
  await game.step(0.2);
  assert.deepEqual(await shown(), [taken + 2.3, false]);
  await game.untilVisible("WinPopup");
  await game.checkBalance();
  await game.untilTappable("Play");

  game.server.force("crash on the first lane");
  await game.tap("Play");
  await game.step(0.3);
  const staked = await game.shownBalance();
  assert.ok(staked > 0.05);
  game.server.syncBalance(0.05);
  await game.step(0.2);
  assert.deepEqual(await shown(), [0.05, true]);
});

test("a crash resets after 4.5 s; at the finish the character walks, and the reset takes 5 s", async (t) => {
  const game = await launch(t, "OT_WUMO");
  game.server.force("crash on the first lane");
  await game.tap("Play");
  near(await untilReset(game), 4.55);

  await game.tap("Hardcore");
  assert.equal(await game.text("Lane[0]"), "1.76");
  game.server.force("finish");
  await game.tapThrough("Play", ...Array(9).fill("Go"));
  await game.step(2);
  const [hopper, ribbon] = [await game.node("Hopper"), await game.node("Ribbon")];
  assert.ok(hopper.position.x > 0, "the road has stopped, and the character has walked on");
  assert.equal(ribbon.sprite, "ribbon/5");
  assert.ok(!(await game.visible("WinPopup")));
  near(await untilReset(game), 3);
  await game.checkBalance();
});

test("the log tells each step of the character, the first apart, and the moment the road stops", async (t) => {
  const game = await launch(t, "OT_WUMO");
  const told = (from) => toldSince(game, from, /^(jump hopper|first jump|Triggered \*+)$/);
  game.server.force("crash on the first lane");
  await game.tap("Play");
  await game.untilTappable("Play");
  // The crash comes on the first lane: the character never makes a step of its own.
  assert.deepEqual(told(0), []);

  const from = game.log.length;
  await game.tap("Hardcore");
  game.server.force("finish");
  await game.tap("Play");
  for (let lane = 1; lane < 9; lane++) {
    await game.untilTappable("Go");
    await game.tap("Go");
  }
  await game.untilTappable("Go");
  // The finish reaches the stop as the road slides on the seventh step; from the eighth on the character walks.
  const step = "jump hopper";
  assert.deepEqual(told(from), [step, "first jump", ...Array(6).fill(step), "Triggered ****************", step, step]);
});

test("an init without its game data is refused in the game's words, and the crossing goes on as it was", async (t) => {
  const game = await launch(t, "OT_WUMO");
  await game.tap("Hardcore");
  const from = game.log.length;
  game.server.push("game:init", JSON.stringify({ id: "initData", player: { balance: 5 } }));
  await game.step(0.5);
  const errors = game.log.slice(from).filter(({ level }) => level === "error");
  assert.deepEqual(
    errors.map(({ text }) => text),
    ["GameData not found!"],
  );
  assert.equal(await game.text("Lane[0]"), "1.76");
  await game.play("cash out");
  await game.checkBalance();
});

test("only PLAY is checked against the balance, and a refusal leaves the controls usable", async (t) => {
  const game = await launch(t, "OT_WUMO", { before: (server) => (server.balance = 1) });
  await game.tapThrough("BetOpt3", "Play", "LowBalancePopup/Ok");
  assert.equal(game.server.requests.length, 0);
  // The stepper goes no lower than the first bet, nor than the last on the way up.
  const stake = () => game.text("Stake/Readout");
  const lowest = await game.tapThrough("Stake/Minus", "Stake/Minus", "Stake/Minus", "Stake/Minus").then(stake);
  await game.tap("Stake/Minus");
  assert.equal(await stake(), lowest);
  await game.tap("Stake/Plus");
  assert.notEqual(await stake(), lowest);
  game.server.force("cash out");
  await game.tapThrough("BetOpt2", "Play", "Go", "Collect");
  await game.rest();
  assert.equal(await game.shownBalance(), 1.15);
});

test("the stake steps stop at the ladder's ends, and a balance sync below the stake warns between rounds", async (t) => {
  const game = await launch(t, "OT_WUMO");
  const stake = () => game.text("Stake/Readout/Value");
  await game.tap("Stake/Minus");
  const lowest = await stake();
  await game.tapThrough(...Array(8).fill("Stake/Plus"));
  const highest = await stake();
  await game.tap("Stake/Plus");
  assert.deepEqual([lowest, highest, await stake()], ["0.5", "100", "100"]);

  game.server.syncBalance(60);
  await game.step(0.1);
  assert.deepEqual([await game.shownBalance(), await game.visible("LowBalancePopup")], [60, true]);
});

test("a short ladder, stray events, ExitUser and an answer without payload do no harm", async (t) => {
  const before = (server) => server.fault("game:init", { edit: ({ gameData }) => (gameData.bets = [0.5, 1]) });
  const game = await launch(t, "OT_WUMO", { before });
  await game.tap("BetOpt4");
  assert.equal(await game.text("Stake/Readout/Value"), "0.5");
  game.server.push("Go", "{}");
  game.server.push("result", { id: "ExitUser" });
  await game.step(1);
  game.server.force("cash out");
  game.server.fault("GO", { edit: (answer) => delete answer.payload, times: 1 });
  await game.tap("Play");
  await game.step(0.2);
  assert.ok(await game.tappable("Play"));
  await game.checkBalance();
});

test("the history reads details as an object or as a text, and always asks for page 1", async (t) => {
  const game = await launch(t, "OT_WUMO");
  const proof = { provablyFair: { multiplier: 1.5 } };
  const entry = (details) => ({ bet_amount: "2", total_win: "<b>3", timestamp: "2025-03-05T14:07:00.000Z", details });
  const history = [proof, JSON.stringify(proof), "", null, {}].map(entry);
  game.server.fault("HISTORY", { body: { id: "History", payload: { history } }, times: 1 });
  await game.tap("OpenMenu");
  await game.step(0.2);
  await game.tap("HistoryButton");
  await game.untilVisible("History/Row");
  const row = (multiplier) => ["05 Mar 2025 14:07", "2", multiplier, "<b>3"];
  assert.deepEqual(await game.texts("History/List"), ["x1.50", "x1.50", "-", "-", "-"].flatMap(row));
  await game.tap("LoadMore");
  await game.untilVisible("History/Empty");
  assert.deepEqual(
    game.server.requests.map(({ payload }) => payload.page),
    [1, 1],
  );
});

test("the history tells each round's time on the player's clock; a time without a zone stands as sent", async (t) => {
  const game = await launch(t, "OT_WUMO", { zone: "Asia/Kolkata" });
  const stamps = {
    "2025-03-05T14:07:00.000Z": "05 Mar 2025 19:37",
    "2025-12-31T20:45:00Z": "01 Jan 2026 02:15",
    "2025-03-05T14:07:00+01:00": "05 Mar 2025 18:37",
    "2025-03-05 14:07:00": "05 Mar 2025 14:07",
    yesterday: "-",
  };
  const history = Object.keys(stamps).map((timestamp) => ({ bet_amount: "1", total_win: "0", timestamp }));
  game.server.fault("HISTORY", { body: { id: "History", payload: { history } }, times: 1 });
  await game.tap("OpenMenu");
  await game.step(0.2);
  await game.tap("HistoryButton");
  await game.untilVisible("History/Row");
  const dates = (await game.nodes("History/Row/Date")).map(({ text }) => text);
  assert.deepEqual(dates, Object.values(stamps));
});

test("the avatar is stored, and saving without a choice keeps it", async (t) => {
  const game = await launch(t, "OT_WUMO");
  await game.tapThrough("ChangeAvatar", "Avatar5", "Save");
  await game.leave();
  await game.enter();
  await game.tapThrough("ChangeAvatar", "Save");
  assert.equal((await game.node("ChangeAvatar")).sprite, "photo/5");
});

test("a step answer that comes while a step is shown sets Collect, and a Play event sends a GO at any time", async (t) => {
  const game = await launch(t, "OT_WUMO");
  const played = (clip) => game.sounds.filter((sound) => sound.clip === clip).length;
  const step = (payload, balance = game.server.balance) =>
    game.server.push("result", { id: "Go", success: true, payload, player: { balance } });
  game.server.force("cash out");
  await game.tap("Play");
  await game.until(() => played("go") === 1);
  step({ currentWinAmount: 3.5 }, 42);
  await game.frames(2);
  assert.equal(await game.text("Collect"), "Collect : \n3.5");
  assert.equal(await game.shownBalance(), 42);

  game.server.push("Play", "easy");
  await game.frames(3);
  const { type, payload } = game.server.requests.at(-1);
  assert.deepEqual([game.server.requests.length, type, payload.betIndex, payload.difficulty], [3, "GO", 0, "easy"]);
  assert.notEqual(await game.text("Collect"), "Collect : \n3.5", "the answer to that GO is shown too");
  await game.untilTappable("Go");
  assert.equal(played("go"), 1, "answers during a step move nothing");

  // Waiting for the player, an answer moves the character on; a crash during that step follows the step.
  step({ currentWinAmount: 4 });
  await game.frames(2);
  assert.equal(played("go"), 2);
  step({ isCrash: true });
  await game.frames(2);
  assert.equal(await game.text("Collect"), "Collect : \n0");
  await game.until(() => played("crash") === 1);
  assert.ok(!(await game.tappable("Go")));
  await game.untilTappable("Play");
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a Go event shows the last step again where the character stands, and only an answer moves it on", async (t) => {
  const game = await launch(t, "OT_WUMO");
  const played = (clip) => game.sounds.filter((sound) => sound.clip === clip).length;
  const crossing = async () => [
    played("go"),
    (await game.node("MovableRoad")).position.x,
    await game.text("Collect"),
    await game.shownBalance(),
  ];
  game.server.force("cash out");
  game.server.fault("GO", { edit: ({ payload }) => (payload.currentWinAmount = 12.5), times: 1 });
  await game.tap("Play");
  await game.untilTappable("Go");
  await game.step(0.5);
  const stepped = await crossing();
  assert.deepEqual(stepped.slice(0, 3), [1, -1170, "Collect : \n12.5"]);
  game.server.syncBalance(40);
  game.server.push("Go", "{}");
  await game.step(1);
  assert.deepEqual(await crossing(), [1, -1170, "Collect : \n12.5", 40]);
  assert.ok(await game.tappable("Go"));

  await game.tap("Go");
  await game.untilTappable("Go");
  await game.step(0.5);
  assert.deepEqual((await crossing()).slice(0, 2), [2, -1420]);
});

test("the quit question asked over a lost link leaves its notice standing, to leave by on No", async (t) => {
  const game = await launch(t, "OT_WUMO", { before: (server) => server.fault("ping", { silence: true }) });
  await game.untilVisible("DisconnectPopup", { within: 15 });
  await game.back();
  await game.untilTappable("QuitPopup/No");
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup");
  assert.ok(await game.tappable("DisconnectPopup/Ok"), "the lost link is still told");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a second hand-off reads the init again, and the game is entered only once", async (t) => {
  const game = await launch(t, "OT_WUMO");
  await game.tap("Hardcore");
  game.server.balance = 75;
  await game.handOffAgain();
  await game.untilTappable("Play");
  await game.step(0.5);
  assert.deepEqual([game.entered.length, await game.shownBalance(), await game.text("Lane[0]")], [1, 75, "1.76"]);
});

test("only the first init ever enters the game, not a second on its link nor that of a new hand-off", async (t) => {
  assert.deepEqual(await enteredByInits(t, "OT_WUMO", { bet: "Play" }), [1, 1, 1]);
});

test("the provably-fair panel shows the hash of the seed to come, also once a round has used the init's", async (t) => {
  const game = await launch(t, "OT_WUMO");
  const commitment = () => createHash("sha256").update(game.server.session.state.seeds.serverSeed).digest("hex");
  const shown = async () => (await game.texts("Fair")).at(-1);
  await game.tap("OpenMenu");
  await game.step(0.2);
  await game.tap("FairButton");
  assert.equal(await shown(), commitment());
  await game.tap("Fair/Close");
  const first = commitment();
  game.server.force("crash on the first lane");
  await game.tap("Play");
  await game.untilTappable("Play");
  await game.tap("FairButton");
  assert.deepEqual([(await shown()) === first, await shown()], [false, commitment()]);
});

test("a low balance told over another device's notice leaves the notice standing, to leave by, and takes the backdrop as it closes", async (t) => {
  const game = await launch(t, "OT_WUMO");
  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup");
  game.server.syncBalance(0.1);
  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  await game.untilHidden("LowBalancePopup");
  assert.ok(await game.tappable("AnotherDevicePopup/Ok"), "the other device's login is still told");
  // The low balance's close takes the backdrop with it, as every close but one over the lost link's notice does.
  assert.equal(await game.visible("Backdrop"), false);
  await game.tap("AnotherDevicePopup/Ok");
  await game.untilLeft();
});

test("the balance, the stakes, the step's prize and the win are written as the numbers they are", async (t) => {
  const bets = (init) => (init.gameData.bets = [0.01, 1000]);
  const game = await launch(t, "OT_WUMO", { before: (server) => server.fault("game:init", { edit: bets }) });
  await game.checkPushedBalances(farBalances.plain);
  const stakes = ["Stake/Readout/Value", "Min/Value", "Max/Value", "BetOpt1", "BetOpt2", "BetOpt3"];
  assert.deepEqual(await Promise.all(stakes.map((name) => game.text(name))), [
    "0.01",
    "0.01",
    "1000",
    "0.01",
    "1000",
    "",
  ]);
  await game.tapThrough("BetOpt2");
  assert.equal(await game.text("Stake/Readout/Value"), "1000");
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("widest.png"));

  for (const [win, text] of [
    [0.001, "0.001"],
    [0.5, "0.5"],
    [250000, "250000"],
  ]) {
    game.server.force("cash out");
    game.server.fault("GO", { edit: ({ payload }) => (payload.currentWinAmount = win), times: 1 });
    game.server.fault("CASHOUT", { edit: ({ payload }) => (payload.winAmount = win), times: 1 });
    await game.tapThrough("Play");
    await game.until(async () => (await game.text("Collect")) === `Collect : \n${text}`);
    await game.tapThrough("Collect");
    await game.untilVisible("WinPopup");
    assert.equal(await game.text("WinPopup/Amount"), text, `a win of ${win}`);
    assert.deepEqual(await game.overflows(), []);
    if (win === 250000) await game.screenshot(t.shot("win.png"));
    await game.rest();
  }
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "OT_WUMO", {
    start: "Play",
    bets: ["Medium", "Max", "Min"],
    bet: "Stake/Value",
    outcome: "crash on the first lane",
  }));

test("the settings' switches slide for a quarter of a second on the real clock, easing in and out", async (t) => {
  const game = await launch(t, "OT_WUMO");
  await game.tapThrough("OpenMenu", "SettingsButton");
  await game.step(0.5);
  const x = async () => (await game.node("Settings/Music/Knob")).box.x;
  const on = await x();
  await game.tap("Settings/Music");
  // The tap's own frame is the slide's first.
  const start = game.time - FRAME;
  const travelled = [];
  await game.until(
    async () => {
      travelled.push([game.time - start, await x()]);
      return game.time - start >= 0.3;
    },
    { every: 1 / 60 },
  );
  const off = travelled.at(-1)[1];
  const smooth = (t) => 3 * t * t - 2 * t * t * t;
  for (const [seconds, at] of travelled) {
    const share = (at - on) / (off - on);
    const wanted = smooth(Math.min(seconds / 0.25, 1));
    assert.ok(Math.abs(share - wanted) < 0.004, `${share.toFixed(3)} of the way at ${seconds.toFixed(3)} s`);
  }
});

test("the settings' music switch silences the music alone, and the sound switch the effects alone", async (t) => {
  const game = await launch(t, "OT_WUMO");
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  const effects = async () => {
    const from = game.sounds.length;
    await game.tap("OpenMenu");
    await game.step(0.3);
    await game.tap("CloseMenu");
    await game.step(0.5);
    return game.sounds.slice(from).some(({ clip, volume }) => clip !== "music" && volume > 0);
  };
  const settings = async (...switches) => {
    await game.tap("OpenMenu");
    await game.step(0.3);
    await game.tap("SettingsButton");
    await game.step(0.3);
    await game.tapThrough(...switches.map((name) => `Settings/${name}`), "Settings/Close", "CloseMenu");
    await game.step(0.5);
  };
  await game.step(1);
  await settings("Music");
  assert.deepEqual([await music(), await effects()], [false, true]);
  await settings("Music", "Sound");
  assert.deepEqual([await music(), await effects()], [true, false]);
  assert.deepEqual([(await game.node("Settings/Music")).on, (await game.node("Settings/Sound")).on], [true, false]);
});

describe("the crossing's ends, the lanes left behind and the history, at their edges", () => {
  const played = (game, clip) => game.sounds.filter((sound) => sound.clip === clip).map(({ time }) => time);

  test("a crash is heard half a second after its answer, a finish a second after; each reset plays the cash-out sound", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("crash on the first lane");
    await game.tap("Play");
    await game.until(() => game.server.requests.length === 2, { every: 0 });
    const answered = game.time + 1 / 60;
    await game.untilTappable("Play");
    const [crash] = played(game, "crash");
    near(crash - answered, 0.5);
    const cashouts = played(game, "cashout");
    assert.equal(cashouts.length, 1);
    near(cashouts[0] - answered, 4.5);

    // The finish is heard as the character runs to it, and once more as the road resets.
    await game.tap("Hardcore");
    game.server.force("finish");
    await game.tapThrough("Play", ...Array(8).fill("Go"));
    await game.untilTappable("Go");
    const asked = game.server.requests.length;
    await game.tap("Go");
    await game.until(() => game.server.requests.length > asked, { every: 0 });
    const finished = game.time + 1 / 60;
    await game.untilTappable("Play");
    const [run, reset] = played(game, "cashout").slice(1);
    near(run - finished, 1);
    near(reset - finished, 5);
  });

  test("a crash on the first step still slides the road a lane on", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("crash on the first lane");
    await game.tap("Play");
    await game.until(() => game.server.requests.length === 2, { every: 0 });
    await game.step(0.4);
    assert.equal((await game.node("MovableRoad")).position.x, -1420);
    await game.untilTappable("Play");
    assert.equal((await game.node("MovableRoad")).position.x, -1170);
  });

  test("a second crash answer after the first is let be: one crash, one slide of the road, the reset 4.5 s after the first", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const crashes = () => game.sounds.filter(({ clip }) => clip === "crash").length;
    game.server.force("crash on the first lane");
    await game.tap("Play");
    await game.until(() => game.server.requests.length === 2, { every: 0 });
    const answered = game.time + 1 / 60;
    await game.step(0.4);
    game.server.push("result", {
      id: "Go",
      success: true,
      payload: { isCrash: true },
      player: { balance: game.server.balance },
    });
    await game.step(0.4);
    assert.equal((await game.node("MovableRoad")).position.x, -1420, "the road slides one lane, not two");
    await game.untilTappable("Play");
    assert.equal(crashes(), 1);
    near(game.time - answered, 4.5);
  });

  test("the lane left behind turns golden, and the reset brings the plain covers back", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const golden = async () => (await game.nodes("Lane/GoldenCover")).length;
    game.server.force("cash out");
    await game.tap("Play");
    await game.untilTappable("Go");
    assert.equal(await golden(), 0);
    await game.tap("Go");
    await game.untilTappable("Go");
    await game.step(0.5);
    assert.equal(await golden(), 1);
    assert.equal(await game.visible("Lane[0]/Cover"), false);
    await game.tap("Collect");
    await game.untilTappable("Play");
    assert.deepEqual([await golden(), await game.visible("Lane[0]/Cover")], [0, true]);
  });

  test("the history reopened stands where the player scrolled it, its rows asked for again", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const entry = () => ({
      bet_amount: "1",
      total_win: "0",
      timestamp: "2025-03-05T14:07:00.000Z",
      details: { provablyFair: { multiplier: 2 } },
    });
    game.server.fault("HISTORY", { body: { id: "History", payload: { history: Array.from({ length: 24 }, entry) } } });
    const firstRow = async () => (await game.node("History/List/Viewport/Content")).position.y;
    await game.tap("OpenMenu");
    await game.step(0.2);
    await game.tap("HistoryButton");
    await game.untilVisible("History/Row");
    const top = await firstRow();
    await game.wheel("History/List", -6);
    await game.step(0.5);
    const scrolled = await firstRow();
    assert.ok(Math.abs(scrolled - top) > 100, `the list moved from ${top} to ${scrolled}`);
    await game.tapThrough("History/Close");
    await game.untilHidden("History");
    const asked = game.server.requests.length;
    await game.tap("HistoryButton");
    await game.until(() => game.server.requests.length > asked);
    await game.step(0.5);
    assert.ok(Math.abs((await firstRow()) - scrolled) < 2, `${await firstRow()} after ${scrolled}`);
  });

  test("a second history answer leaves only its own rows, a whole multiplier with two decimals", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const entry = (multiplier) => ({
      bet_amount: "1",
      total_win: "2",
      timestamp: "2025-03-05T14:07:00.000Z",
      details: { provablyFair: { multiplier } },
    });
    game.server.fault("HISTORY", { body: { id: "History", payload: { history: [1.5, 3, 4].map(entry) } }, times: 1 });
    await game.tap("OpenMenu");
    await game.step(0.2);
    await game.tap("HistoryButton");
    await game.until(async () => (await game.nodes("History/Row")).length === 3);
    game.server.fault("HISTORY", { body: { id: "History", payload: { history: [entry(2)] } }, times: 1 });
    await game.tap("LoadMore");
    await game.step(0.3);
    assert.deepEqual(await game.texts("History/List"), ["05 Mar 2025 14:07", "1", "x2.00", "2"]);
  });
});

describe("the levels' roads, a step's timings, the barriers, the covers and the menu", () => {
  const played = (game, clip) => game.sounds.filter((sound) => sound.clip === clip).length;
  const flipping = async (game) => (await game.nodes("Lane/GoldenCover")).some(({ tilt }) => Math.abs(tilt.y) > 0.01);

  test("the finish follows the last lane of the level chosen, and each lane's multiplier is written as it is", async (t) => {
    const game = await launch(t, "OT_WUMO");
    for (const [level, lanes, first] of [
      ["Hardcore", 10, "1.76"],
      ["Medium", 15, "1.15"],
      ["Easy", 20, "1.05"],
    ]) {
      await game.tap(level);
      // The first lane stands at 705, each next one 250 further, and the finish half a lane past the last.
      assert.equal((await game.node("Finish")).position.x, 705 + (lanes - 1) * 250 + 125, level);
      assert.equal(await game.text("Lane[0]/Cover/Multiplier"), first, level);
    }
  });

  test("GO comes back 0.45 s after a later step's answer, and the lane left behind flips gold over 0.4 s", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("cash out");
    await game.tap("Play");
    await game.untilTappable("Go");
    await game.tap("Go");
    await game.frames(2);
    assert.ok(await flipping(game));
    near(await game.timeUntil(async () => !(await flipping(game))), 0.4 - 2 / 60);
    near(await game.timeUntil(() => game.tappable("Go")), 0.45 - 0.4);
  });

  test("a safe step closes its lane's barrier in 0.5 s; a crash leaves the barrier open", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const barrier = async () => (await game.node("Lane[0]/Barrier")).position.y;
    const open = await barrier();
    game.server.force("cash out");
    await game.tap("Play");
    await game.step(0.3);
    const closing = await barrier();
    assert.ok(closing < open && closing > 290, String(closing));
    await game.step(0.4);
    assert.equal(await barrier(), 290);
    await game.tap("Collect");
    await game.untilTappable("Play");
    assert.equal(await barrier(), open);

    game.server.force("crash on the first lane");
    await game.tap("Play");
    await game.step(1);
    assert.equal(await barrier(), open);
    await game.untilTappable("Play");
  });

  test("each safe step sounds GO once, a crash none; a finish flips the last golden lane again a second later", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("crash");
    await game.tapThrough("Play", "Go", "Go");
    await game.untilTappable("Play");
    assert.deepEqual([played(game, "go"), played(game, "crash")], [2, 1]);

    await game.tap("Hardcore");
    game.server.force("finish");
    await game.tapThrough("Play", ...Array(8).fill("Go"));
    await game.untilTappable("Go");
    const asked = game.server.requests.length;
    await game.tap("Go");
    await game.until(() => game.server.requests.length > asked, { every: 0 });
    await game.frames(3);
    assert.ok(await flipping(game), "as the answer comes");
    await game.step(0.6);
    assert.equal(await flipping(game), false);
    await game.step(0.45);
    assert.ok(await flipping(game), "a second after it");
    assert.equal(played(game, "go"), 2 + 9);
  });

  test("the menu's two rows slide 125 and 250 up in 0.1 s, and leave 0.1 s after sliding back", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const rows = async () => [(await game.node("Help")).position.y, (await game.node("Personal")).position.y];
    await game.tap("OpenMenu");
    await game.step(0.1);
    assert.deepEqual(await rows(), [125, 250]);
    await game.tap("CloseMenu");
    await game.step(0.05);
    assert.ok(await game.visible("Help"));
    await game.step(0.1);
    assert.deepEqual([await game.visible("Help"), await game.visible("Personal")], [false, false]);
    assert.ok(await game.tappable("OpenMenu"));
  });
  test("an answer that both crashes and completes is a finish: no crash, the character runs, the reset comes 5 s on", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("crash on the first lane");
    game.server.fault("GO", { edit: ({ payload }) => (payload.completedAllSteps = true), times: 1 });
    await game.tap("Play");
    await game.until(() => game.server.requests.length === 2, { every: 0 });
    near(await game.timeUntil(() => game.tappable("Play")), 5);
    assert.deepEqual([played(game, "crash"), played(game, "cashout")], [0, 2]);
    assert.notEqual(await game.text("Collect"), "Collect : \n0");
  });

  test("a history answer with an empty or a missing list clears the rows and adds none", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const entry = { bet_amount: "1", total_win: "2", timestamp: "2025-03-05T14:07:00.000Z", details: null };
    game.server.fault("HISTORY", { body: { id: "History", payload: { history: [entry, entry] } }, times: 1 });
    await game.tap("OpenMenu");
    await game.step(0.2);
    await game.tap("HistoryButton");
    await game.until(async () => (await game.nodes("History/Row")).length === 2);
    for (const payload of [{ history: [] }, {}]) {
      game.server.fault("HISTORY", { body: { id: "History", payload }, times: 1 });
      await game.tap("LoadMore");
      await game.step(0.3);
      assert.deepEqual(await game.nodes("History/Row"), [], JSON.stringify(payload));
      game.server.fault("HISTORY", { body: { id: "History", payload: { history: [entry] } }, times: 1 });
      await game.tap("LoadMore");
      await game.until(async () => (await game.nodes("History/Row")).length === 1);
    }
  });
});

describe("the crossing's link, its requests, its popups and its lanes", () => {
  const played = (game, clip) => game.sounds.filter((sound) => sound.clip === clip).map(({ time }) => time);
  /** The lanes shown, each with the parts of it that show. */
  const lanes = async (game) => (await game.tree("MovableRoad"))[0].children.filter(({ name }) => name === "Lane");
  const openMenu = async (game) => {
    await game.tap("OpenMenu");
    await game.step(0.2);
  };

  test("pongs that stop bring the reconnecting popup at the third miss and lose the link at the fifth, unlogged", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const from = game.log.length;
    const lift = game.server.fault("game:ping", { silence: true });
    // The first unanswered ping leaves within 2 s of the fault; its misses are counted 2, 4 and 6 s after it.
    const unsteady = await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 10, every: 0.1 });
    assert.ok(unsteady > 6 - 0.1 && unsteady <= 8 + 0.1, `${unsteady} s`);
    lift();
    // The next ping is answered, and the tick after it closes the popup.
    await game.untilHidden("ReconnectPopup", { within: 4.5 });

    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10, every: 0.1 });
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { every: 0.1 }), 4);
    const pings = game.server.received("ping").filter(({ namespace }) => namespace === "/playground").length;
    assert.ok(pings > 3, `${pings} pings`);
    await game.step(5);
    assert.equal(game.server.received("ping").filter(({ namespace }) => namespace === "/playground").length, pings);
    assert.deepEqual(toldSince(game, from, /[Pp]ong|consecutive/), []);
  });

  test("the host's focus message away for 59 s changes nothing; for 60 s the link closes", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(59);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.play("cash out");
    await game.member("UIManager", "OnFocusChanged", "0");
    const lost = await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 65, every: 0.25 });
    assert.ok(lost >= 60 - 0.1 && lost <= 61.1, `${lost} s`);
  });

  test("a pressed GO and Collect carry the stake and level chosen; the first GO the level of the answer, stake 0", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("cash out");
    game.server.fault("PLAY", { edit: ({ payload }) => (payload.difficulty = "medium"), times: 1 });
    await game.tapThrough("BetOpt3", "Hard", "Play");
    await game.untilTappable("Go");
    await game.tap("Go");
    await game.untilTappable("Collect");
    await game.tap("Collect");
    await game.untilTappable("Play");
    assert.deepEqual(
      game.server.requests.map(({ type, payload }) => [type, payload.betIndex, payload.difficulty]),
      [
        ["PLAY", 2, "hard"],
        ["GO", 0, "medium"],
        ["GO", 2, "hard"],
        ["CASHOUT", 2, "hard"],
      ],
    );
  });

  test("the Play answer leaves the balance as it was; the first step's answer shows the stake taken", async (t) => {
    const game = await launch(t, "OT_WUMO", { before: (server) => (server.balance = 100) });
    game.server.force("cash out");
    game.server.fault("GO", { delay: 1000, times: 1 });
    await game.tapThrough("BetOpt3", "Play");
    await game.step(0.5);
    assert.equal(await game.text("Balance/Value"), "100");
    await game.untilTappable("Go");
    assert.equal(await game.text("Balance/Value"), "98");
  });

  test("a cash-out is heard at its answer and again at the reset two seconds on, which puts the win back to 0", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("cash out");
    await game.tapThrough("Play");
    await game.untilTappable("Collect");
    const from = played(game, "cashout").length;
    await game.tap("Collect");
    await game.untilVisible("WinPopup");
    const shown = game.time;
    await game.untilTappable("Play");
    const heard = played(game, "cashout").slice(from);
    assert.equal(heard.length, 2);
    near(heard[0], shown);
    near(heard[1] - heard[0], 2);
    assert.equal(await game.visible("WinPopup"), false);
    assert.equal((await game.node("WinPopup/Amount")).text, "0");
  });

  test("the avatar picker opens with the saved choice marked, and a tap moves the mark", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const marked = async () => {
      const shown = [];
      for (let index = 0; index < 12; index++) if (await game.visible(`Avatar${index}/Highlight`)) shown.push(index);
      return shown;
    };
    await game.tapThrough("ChangeAvatar", "Avatar3", "Save");
    await game.tap("ChangeAvatar");
    await game.untilVisible("Avatars");
    assert.deepEqual(await marked(), [3]);
    await game.tap("Avatar1");
    assert.deepEqual(await marked(), [1]);
  });

  test("a lane's first car comes 3 to 8 s after the lane is shown, never sooner", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.tap("Hardcore");
    await game.tap("Easy");
    // The ten lanes beyond the hardcore road were hidden, and are shown again now.
    const seen = new Map();
    for (let at = 0; at <= 9; at += 0.25) {
      for (const [index, lane] of (await lanes(game)).entries())
        if (index >= 10 && !seen.has(index) && lane.children.some(({ name }) => name === "Car")) seen.set(index, at);
      await game.step(0.25);
    }
    const firsts = [...seen.values()];
    assert.equal(firsts.length, 10, String(firsts));
    assert.ok(
      firsts.every((at) => at >= 3 - 0.3 && at <= 8 + 0.3),
      String(firsts),
    );
  });

  test("a car on the lane that the character steps onto is sent off in a quarter of a second", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const car = async () => (await lanes(game))[0].children.find(({ name }) => name === "Car");
    // A car that has only just set off would take a second or more to cross.
    await game.until(async () => (await car())?.position.y > 700, { within: 20, every: 1 / 60 });
    game.server.force("cash out");
    await game.tap("Play");
    await game.until(() => game.server.requests.length === 2, { every: 0 });
    const gone = await game.timeUntil(async () => !(await car()), { every: 1 / 60 });
    assert.ok(gone <= 0.25 + 3 / 60, `${gone} s`);
  });

  test("a Play answer that no PLAY of ours waits for sends its first GO all the same", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const opened = (difficulty) => ({ id: "Play", success: true, payload: { difficulty }, player: { balance: 50 } });
    game.server.push("result", opened("hard"));
    await game.frames(3);
    const { type, payload } = game.server.requests.at(-1) ?? {};
    assert.deepEqual([game.server.requests.length, type, payload?.betIndex, payload?.difficulty], [1, "GO", 0, "hard"]);
    await game.step(1);
    assert.ok(await game.tappable("Play"), "the refused step leaves the game between rounds");
  });

  test("a Cashout answer that no Collect of ours waits for shows its win, and the round resets 2 s on", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("cash out");
    await game.tap("Play");
    await game.untilTappable("Collect");
    game.server.push("result", { id: "Cashout", success: true, payload: { winAmount: 3.5 }, player: { balance: 61 } });
    await game.untilVisible("WinPopup", { within: 1 });
    assert.deepEqual([await game.text("WinPopup/Amount"), await game.shownBalance()], ["3.5", 61]);
    near(await untilReset(game), 2);
    assert.equal(game.server.requests.filter(({ type }) => type === "CASHOUT").length, 0);
  });

  test("the provably-fair panel shows the client seed of the init", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await openMenu(game);
    await game.tap("FairButton");
    assert.equal(await game.text("Fair/ClientSeed/Value"), game.server.session.state.seeds.clientSeed);
  });

  test("a second init with a longer road builds its lanes, and the finish follows the last of them", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    init.gameData.paytable.easy = Array.from({ length: 24 }, (_, lane) => 1 + lane / 4);
    game.server.push("game:init", JSON.stringify(init));
    await game.step(0.5);
    const shown = await lanes(game);
    const multiplier = (lane) =>
      lane.children.find(({ name }) => name === "Cover").children.find(({ name }) => name === "Multiplier").text;
    assert.deepEqual([shown.length, multiplier(shown[0]), multiplier(shown.at(-1))], [24, "1", "6.75"]);
    assert.equal((await game.node("Finish")).position.x, 705 + 23 * 250 + 125);
    assert.equal(game.entered.length, 1);
  });

  test("the menu, its popups and the way out click once; GO sounds its step alone, Collect its cash-out", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const heard = async (name) => {
      const from = game.sounds.length;
      await game.tap(name);
      await game.step(0.4);
      return [name, ...game.sounds.slice(from).map(({ clip }) => clip)];
    };
    const cues = [];
    for (const name of ["OpenMenu", "SettingsButton", "Settings/Close", "HistoryButton", "History/Close", "CloseMenu"])
      cues.push(await heard(name));
    cues.push(await heard("GameExit"), await heard("QuitPopup/No"));
    game.server.force("cash out");
    await game.tap("Play");
    await game.untilTappable("Go");
    cues.push(await heard("Go"));
    await game.untilTappable("Collect");
    cues.push(await heard("Collect"));
    assert.deepEqual(cues, [
      ["OpenMenu", "click"],
      ["SettingsButton", "click"],
      ["Settings/Close", "click"],
      ["HistoryButton", "click"],
      ["History/Close", "click"],
      ["CloseMenu", "click"],
      ["GameExit", "click"],
      ["QuitPopup/No", "click"],
      ["Go", "go"],
      ["Collect", "cashout"],
    ]);
  });

  test("in every shape of window the controls, the balance and the menu stay whole on the screen", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const cut = [];
    for (const [width, height] of [
      [1080, 1920],
      [1024, 768],
      [2400, 1080],
      [1200, 1000],
    ]) {
      await game.resize(width, height);
      await game.step(1);
      await openMenu(game);
      for (const { path } of await game.offscreen()) cut.push(`${width}x${height}: ${path}`);
      for (const { path } of await game.overflows()) cut.push(`${width}x${height}: ${path} overflows`);
      await game.tap("CloseMenu");
      await game.step(0.3);
    }
    assert.deepEqual(cut, []);
  });
});

describe("the crossing's controls and what they sound", () => {
  test("the stake, level and bet-option buttons, Play, an avatar choice and Load more play no click", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const heard = async (name) => {
      const from = game.sounds.length;
      await game.tap(name);
      await game.step(0.4);
      return [name, ...game.sounds.slice(from).map(({ clip }) => clip)];
    };
    const cues = [];
    for (const name of [
      "Stake/Plus",
      "Stake/Minus",
      "Hard",
      "Easy",
      "BetOpt2",
      "BetOpt1",
      "ChangeAvatar",
      "Avatar3",
      "Save",
    ])
      cues.push(await heard(name));
    await game.tapThrough("OpenMenu", "HistoryButton");
    await game.untilTappable("LoadMore");
    cues.push(await heard("LoadMore"));
    assert.deepEqual(cues, [
      ["Stake/Plus"],
      ["Stake/Minus"],
      ["Hard"],
      ["Easy"],
      ["BetOpt2"],
      ["BetOpt1"],
      ["ChangeAvatar", "click"],
      ["Avatar3"],
      ["Save", "click"],
      ["LoadMore"],
    ]);
    await game.tapThrough("History/Close", "CloseMenu");
    await game.step(0.4);
    game.server.force("cash out");
    const from = game.sounds.length;
    await game.tap("Play");
    await game.untilTappable("Go");
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["go"],
    );
  });

  test("a second init relabels the stakes and shows the new stake at the place chosen before", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.tapThrough("BetOpt3");
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    init.gameData.bets = [0.2, 0.4, 0.6, 0.8, 1.25];
    game.server.push("game:init", JSON.stringify(init));
    await game.step(0.5);
    const stakes = ["Stake/Readout/Value", "Min/Value", "Max/Value", "BetOpt1", "BetOpt2", "BetOpt3", "BetOpt4"];
    assert.deepEqual(await Promise.all(stakes.map((name) => game.text(name))), [
      "0.6",
      "0.2",
      "1.25",
      "0.2",
      "0.4",
      "0.6",
      "0.8",
    ]);
    await game.tapThrough("Stake/Plus", "Stake/Plus", "Stake/Plus");
    assert.equal(await game.text("Stake/Readout/Value"), "1.25");
    await game.play("cash out");
    assert.equal(game.server.requests.find(({ type }) => type === "PLAY").payload.betIndex, 4);
  });

  test("an alert is logged with its text and changes nothing else", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const from = game.log.length;
    game.server.push("alert", "mind the gap");
    await game.step(0.5);
    const told = game.log.slice(from).filter(({ text }) => /alert/i.test(text));
    assert.deepEqual(
      told.map(({ text }) => text),
      ["Received alert with data: mind the gap"],
    );
    assert.deepEqual([await game.tappable("Play"), await game.visible("LowBalancePopup")], [true, false]);
  });

  test("a low-balance popup opened over the history puts the history away: one popup shows at a time", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.tapThrough("OpenMenu", "HistoryButton");
    await game.untilTappable("LoadMore");
    game.server.syncBalance(0.1);
    await game.untilVisible("LowBalancePopup");
    await game.step(0.5);
    assert.deepEqual([await game.visible("History"), await game.visible("LowBalancePopup")], [false, true]);
  });
});

describe("a further look from the middle of the road crossing's rules", () => {
  test("another device is logged with its text and told, and the link and its pings go on", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.push("AnotherDevice", "elsewhere");
    await game.step(0.5);
    assert.ok(game.log.some(({ text }) => text === "Received Device Error with data: elsewhere"));
    assert.ok(await game.visible("AnotherDevicePopup"));
    const pings = game.server.received("ping").length;
    await game.step(4.1);
    assert.ok(game.server.received("ping").length >= pings + 2);
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("the host's CloseGame leaves the game half a second after the link closes", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.member("SocketIOManager", "CloseGame");
    await game.until(() => game.log.some(({ text }) => text === "Socket Closed"), { within: 2, every: 1 / 60 });
    const at = (line) => game.log.find(({ text }) => text === line).time;
    near(at("Socket Closed") - at("Closing Socket"), 0.5);
    await game.untilLeft();
  });

  test("a tall size from the host turns the game a quarter after 0.2 s; the later of two reports wins, a bad one is refused", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const turn = async () => Math.round((await game.node("Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "2340,1080");
    await game.step(0.6);
    assert.equal(await turn(), 0);
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(0.15);
    assert.equal(await turn(), 0);
    await game.step(0.5);
    assert.equal(Math.abs(await turn()), 90);
    const from = game.log.length;
    for (const text of ["1080,2340,1", "0,2340"]) await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.5);
    assert.equal(Math.abs(await turn()), 90);
    assert.ok(game.log.slice(from).some(({ level }) => level === "warning"));
  });

  test("the hitting car drives its path in a quarter of a second, and every reset puts the road back at -1170", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const road = async () => Math.round((await game.node("MovableRoad")).position.x);
    const start = await road();
    assert.equal(start, -1170);
    game.server.force("crash");
    await game.tapThrough("Play", "Go", "Go");
    // The car starts and ends its path beyond the window's edges, so its drive is timed by its being there at all.
    const there = async () => (await game.node("HittingCar")).active;
    await game.until(there, { within: 5, every: 1 / 60 });
    near(await game.timeUntil(async () => !(await there()), { every: 1 / 60 }), 0.25, 0.05);
    assert.notEqual(await road(), start);
    await untilReset(game);
    assert.equal(await road(), -1170);
  });

  test("at the finish the character runs to its place in half a second, a second after the answer", async (t) => {
    const game = await atTheFinish(t);
    await game.step(0.95);
    const before = (await game.node("Hopper")).position.x;
    await game.step(0.1);
    assert.notEqual((await game.node("Hopper")).position.x, before, "it sets off a second after the answer");
    await game.step(0.5);
    const there = (await game.node("Hopper")).position.x;
    await game.step(0.3);
    assert.equal((await game.node("Hopper")).position.x, there, "and stands after half a second");
  });

  test("at the finish the character's run eases out-back: it runs past its place and comes back to it", async (t) => {
    const game = await atTheFinish(t);
    await game.step(0.9);
    const from = (await game.node("Hopper")).position.x;
    const xs = [];
    for (let frame = 0; frame < 48; frame++) {
      xs.push((await game.node("Hopper")).position.x);
      await game.frames(1);
    }
    const there = xs.at(-1);
    const way = Math.sign(there - from);
    const farthest = Math.max(...xs.map((x) => (x - from) * way));
    // Out-back overshoots by about a tenth of the way.
    const past = farthest / ((there - from) * way) - 1;
    assert.ok(past > 0.05 && past < 0.15, `past its place by ${past} of the way`);
  });

  test("a request while the link is closed is dropped with the socket's warning", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.member("SessionLink", "Close");
    const from = game.log.length;
    await game.tap("Play");
    await game.step(0.5);
    assert.ok(
      game.log.slice(from).some(({ level, text }) => level === "warning" && text === "Socket is not connected."),
    );
    assert.equal(game.server.requests.length, 0);
    game.takeFaults();
  });
});

describe("the way out, the log, the first step and the focus", () => {
  test("a confirmed quit logs its line, and the question then takes no No", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const from = game.log.length;
    await game.tap("GameExit");
    await game.untilTappable("QuitPopup/Yes");
    await game.tap("QuitPopup/Yes");
    assert.ok(game.log.slice(from).some(({ text }) => text === "quit event: pressed YES Button "));
    assert.equal(await game.tappable("QuitPopup/No"), false);
    await game.untilLeft();
  });

  test("the first step reaches the first lane in 0.35 s, and GO comes back 0.45 s after its answer", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("cash out");
    await game.tap("Play");
    const xs = [];
    let goAt;
    for (let frame = 0; frame < 60; frame++) {
      xs.push((await game.node("Hopper")).position.x);
      if (goAt === undefined && (await game.tappable("Go"))) goAt = frame;
      await game.frames(1);
    }
    const moving = xs.flatMap((x, frame) => (frame > 0 && Math.abs(x - xs[frame - 1]) > 0.01 ? [frame] : []));
    // Seconds from the frame before the first move.
    const since = (frame) => (frame - moving[0] + 1) / 60;
    const close = (value, wanted) => assert.ok(Math.abs(value - wanted) < 0.04, `${value} for ${wanted}`);
    close(since(moving.at(-1)), 0.35);
    close(since(goAt), 0.45);
  });

  test("the link logs the setting up of its socket manager", async (t) => {
    const game = await launch(t, "OT_WUMO");
    assert.ok(game.log.some(({ text }) => text === "Setup socket manager"));
  });

  test("the history is asked for with no money left", async (t) => {
    const game = await launch(t, "OT_WUMO", { before: (server) => (server.balance = 0) });
    await game.tapThrough("OpenMenu", "HistoryButton");
    await game.step(0.5);
    assert.ok(game.server.requests.some(({ type }) => type === "HISTORY"));
  });

  test("the host's word of lost focus silences every sound, and its return brings them back", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
    const before = await heard();
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(0.2);
    const away = await heard();
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.2);
    assert.deepEqual([before.length > 0, away, await heard()], [true, [], before]);
  });
});

describe("the avatar button and the stake's ends", () => {
  test("a saved avatar shows only once the picker is filled again, on its next opening", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.tapThrough("ChangeAvatar", "Avatar3", "Save");
    await game.step(0.5);
    assert.equal((await game.node("ChangeAvatar")).sprite, "photo/0");
    await game.tap("ChangeAvatar");
    await game.step(0.1);
    assert.equal((await game.node("ChangeAvatar")).sprite, "photo/3");
  });

  test("the least and greatest stakes are the ladder's ends, as plain numbers", async (t) => {
    const game = await launch(t, "OT_WUMO", {
      before: (server) =>
        server.fault("game:init", { edit: (init) => (init.gameData.bets = [0.5, 1, 2.5, 10, 1250.25]) }),
    });
    assert.deepEqual(
      [await game.text("Stake/Min/Value"), await game.text("Stake/Max/Value"), await game.texts("Options")],
      ["0.5", "1250.25", ["0.5", "1", "2.5", "10"]],
    );
  });
});

describe("a second look at the crossing's controls, its requests and its link", () => {
  test("while the duck waits on a lane only GO and Collect are usable, and the reset shows the ribbon's first frame", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const roundControls = ["Stake/Plus", "Stake/Minus", "BetOpt1", "BetOpt4", "Easy", "Medium", "Hard", "Hardcore"];
    const usable = async () => Promise.all(roundControls.map((name) => game.tappable(name)));
    game.server.force("finish");
    await game.tap("Play");
    await game.untilTappable("Go");
    assert.deepEqual(
      [await game.visible("Play"), await game.tappable("Collect"), ...(await usable())],
      [false, true, ...roundControls.map(() => false)],
    );
    while (await game.visible("Go")) {
      if (await game.tappable("Play")) break;
      if (await game.tappable("Go")) await game.tap("Go");
      await game.step(0.1);
    }
    await game.untilTappable("Play");
    assert.deepEqual(
      await usable(),
      roundControls.map(() => true),
    );
    assert.equal((await game.node("Ribbon")).sprite, "ribbon/0");
  });

  test("the history is asked for with the page alone set, and a balance sync that cannot be read changes nothing", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const shown = await game.shownBalance();
    await game.tap("OpenMenu");
    await game.step(0.2);
    await game.tap("HistoryButton");
    await game.step(0.2);
    assert.deepEqual(sentTexts(game), [
      JSON.stringify({
        type: "HISTORY",
        payload: { betIndex: 0, page: 1, Event: "", difficulty: "", index: [], option: 0 },
      }),
    ]);
    game.server.push("balance:sync", "{bad");
    await game.step(0.2);
    assert.deepEqual([await game.shownBalance(), await game.visible("LowBalancePopup")], [shown, false]);
    game.takeFaults();
  });

  test("a dropped link opens the disconnection popup with no warning logged", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const from = game.log.length;
    game.server.drop();
    await game.untilVisible("DisconnectPopup");
    assert.deepEqual(
      game.log
        .slice(from)
        .filter(({ level }) => level === "warning")
        .map(({ text }) => text),
      [],
    );
  });

  test("a quit question closed over the lost link's notice leaves the backdrop under it", async (t) => {
    const lost = await launch(t, "OT_WUMO", { before: (server) => server.fault("ping", { silence: true }) });
    await lost.untilVisible("DisconnectPopup", { within: 15 });
    await lost.back();
    await lost.untilTappable("QuitPopup/No");
    await lost.tap("QuitPopup/No");
    await lost.untilHidden("QuitPopup");
    assert.deepEqual([await lost.visible("DisconnectPopup"), await lost.visible("Backdrop")], [true, true]);
  });
});

describe("the duck's steps, its slide and its fall, closer", () => {
  const stepTo = async (game, lanes) => {
    await game.tap("Play");
    for (let lane = 1; lane < lanes; lane++) {
      await game.untilTappable("Go");
      await game.tap("Go");
    }
  };
  const answered = async (game, asked) => game.until(() => game.server.requests.length > asked, { every: 0 });

  test("a later step slides the road a lane of 250 in 0.3 s, easing out: three quarters of it at half the time", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const road = async () => (await game.node("MovableRoad")).position.x;
    game.server.force("cash out");
    await game.tap("Play");
    await game.untilTappable("Go");
    const from = await road();
    await game.tap("Go");
    // The first frame of the slide moves it by 1 - (17/18)^2 of the lane; half its time on, by 3/4.
    await game.until(async () => (await road()) !== from, { every: 0 });
    near(from - (await road()), 250 * (1 - (17 / 18) ** 2));
    await game.step(0.15 - 1 / 60);
    near(from - (await road()), 187.5);
    await game.step(0.2);
    assert.equal(from - (await road()), 250);
  });

  test("once the road has stopped, a step walks the duck 250 on in 0.3 s and leaves the road where it is", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.tap("Hardcore");
    game.server.force("finish");
    await stepTo(game, 8);
    await game.untilTappable("Go");
    assert.ok(game.log.some(({ text }) => text.startsWith("Triggered")));
    const [road, duck] = [(await game.node("MovableRoad")).position.x, (await game.node("Hopper")).position.x];
    await game.tap("Go");
    await game.step(0.35);
    assert.deepEqual(
      [(await game.node("MovableRoad")).position.x, (await game.node("Hopper")).position.x - duck],
      [road, 250],
    );
  });

  test("a crash after two safe steps flips the lane two back golden again, and the lane stood on stays plain", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("crash");
    await stepTo(game, 2);
    await game.untilTappable("Go");
    await game.step(0.5);
    const tilt = async (lane) => (await game.node(`Lane[${lane}]/GoldenCover`)).tilt.y;
    assert.equal(await tilt(0), 0);
    const asked = game.server.requests.length;
    await game.tap("Go");
    await answered(game, asked);
    await game.frames(2);
    assert.ok((await tilt(0)) > 45, "lane 0 flips again as the crash comes");
    assert.deepEqual([await game.visible("Lane[1]/Cover"), await game.visible("Lane[1]/GoldenCover")], [true, false]);
    await game.untilTappable("Play");
  });

  test("the duck jumps at each step, falls half a second after a crash's answer, and stands idle again at the reset", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const pose = async () => (await game.node("Hopper")).animation;
    game.server.force("crash");
    await game.tap("Play");
    await game.untilTappable("Go");
    await game.tap("Go");
    await game.frames(2);
    assert.equal(await pose(), "jump");
    await game.untilTappable("Go");
    const asked = game.server.requests.length;
    await game.tap("Go");
    await answered(game, asked);
    await game.step(0.4);
    assert.equal(await pose(), "jump");
    await game.step(0.15);
    assert.equal(await pose(), "die");
    await game.untilTappable("Play");
    assert.equal(await pose(), "idle");
  });

  test("a cash-out's answer shows the server's balance with the win at once, beside its popup", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("cash out");
    await game.tap("Play");
    await game.untilTappable("Collect");
    await game.tap("Collect");
    await game.untilVisible("WinPopup", { every: 0 });
    assert.equal(await game.shownBalance(), game.server.balance);
    assert.ok(Number(await game.text("WinPopup/Amount")) > 0);
  });

  test("the golden cover lands with an out-back: it swings a little past flat before it settles", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("cash out");
    await game.tap("Play");
    await game.untilTappable("Go");
    await game.tap("Go");
    const tilts = [];
    for (let frame = 0; frame < 30; frame++) {
      await game.frames(1);
      tilts.push((await game.node("Lane[0]/GoldenCover")).tilt.y);
    }
    assert.ok(Math.min(...tilts) < -3, tilts.map((tilt) => tilt.toFixed(1)).join());
    assert.equal(tilts.at(-1), 0);
  });
});

test("a sleep of the machine while away counts only as the game's clock has moved: the minute runs on after it", async (t) => {
  const game = await launch(t, "OT_WUMO");
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(1);
  await game.suspend(90);
  await game.step(2);
  assert.equal(await game.visible("DisconnectPopup"), false, "90 s of real time alone");
  const lost = await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 65, every: 0.25 });
  // A minute of the game's clock from the loss, less the 3 s counted before and the sleep's one long step.
  assert.ok(lost >= 56 && lost <= 58.5, `${lost} s`);
});

test("a tall or square size turns the game to -90 degrees over 0.2 s, easing out, and a wide one turns it back", async (t) => {
  const game = await launch(t, "OT_WUMO");
  const turn = async () => (await game.node("Stage")).rotation;
  for (const [size, from, to] of [
    ["1080,1080", 0, -90],
    ["2340,1080", -90, 0],
    ["1080,2340", 0, -90],
  ]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.2);
    const start = game.time;
    await game.until(async () => Math.abs((await turn()) - from) > 0.01, { within: 0.1, every: 1 / 60 });
    const begun = game.time - 1 / 60;
    await game.step(0.1 - (game.time - begun));
    const eased = 1 - (1 - 0.5) ** 3;
    assert.ok(Math.abs((await turn()) - (from + (to - from) * eased)) < 4, `${size} half way: ${await turn()}`);
    await game.step(0.2);
    assert.ok(Math.abs((await turn()) - to) < 0.01, `${size}: ${await turn()} after ${game.time - start} s`);
  }
});

describe("the history's proofs, the avatar, the first start and the lanes at a crash, a finish and a reset", () => {
  const shownLanes = async (game) => (await game.tree("MovableRoad"))[0].children.filter(({ name }) => name === "Lane");
  const carOn = async (game, index) => (await shownLanes(game))[index]?.children.find(({ name }) => name === "Car");
  /** Waits for a car that has only just set off down that lane, so that it would take a second or more to cross. */
  const freshCar = (game, index) =>
    game.until(async () => (await carOn(game, index))?.position.y > 700, { within: 30, every: 1 / 60 });

  test("a proof without its multiplier reads x0.00, a null proof -, and only the proof's multiplier shows, to two decimals", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const entry = (details) => ({ bet_amount: "1", total_win: "0", timestamp: "2025-03-05T14:07:00Z", details });
    const history = [
      { provablyFair: {} },
      { provablyFair: null },
      { winMultiplier: 3, provablyFair: { multiplier: 2.456 } },
    ].map(entry);
    game.server.fault("HISTORY", { body: { id: "History", payload: { history } }, times: 1 });
    await game.tap("OpenMenu");
    await game.step(0.2);
    await game.tap("HistoryButton");
    await game.untilVisible("History/Row");
    assert.deepEqual(
      (await game.nodes("History/Row/Multiplier")).map(({ text }) => text),
      ["x0.00", "-", "x2.46"],
    );
  });

  test("the avatar picker closed without Save keeps the stored avatar", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.tapThrough("ChangeAvatar", "Avatar3", "Save");
    await game.tapThrough("ChangeAvatar", "Avatar5", "Avatars/Close");
    await game.leave();
    await game.enter();
    await game.tap("ChangeAvatar");
    await game.untilVisible("Avatars");
    assert.equal(await game.visible("Avatar3/Highlight"), true);
    assert.equal((await game.node("ChangeAvatar")).sprite, "photo/3");
  });

  test("a balance pushed before the first init is shown", async (t) => {
    const before = (server) => server.fault("game:init", { delay: 2000, times: 1 });
    const game = await launch(t, "OT_WUMO", { before, ready: false });
    await game.step(0.5);
    game.server.push("balance:sync", { balance: 42 });
    await game.step(0.3);
    assert.equal(await game.text("Balance/Value"), "42");
    await game.until(() => game.entered.length === 1, { every: 0.1 });
  });

  test("at the finish the lane ahead keeps its traffic: a car on it drives on at its own pace", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.tap("Hardcore");
    game.server.force("finish");
    await game.tapThrough("Play", ...Array(8).fill("Go"));
    await game.until(() => game.tappable("Go"), { within: 5 });
    await freshCar(game, 9);
    await game.tap("Go");
    await game.step(0.4);
    assert.ok(await carOn(game, 9), "the car still drives down the last lane");
  });

  test("the host's focus message is logged as it came, with the focus it means", async (t) => {
    await checkFocusLines(await launch(t, "OT_WUMO"));
  });

  test("a second init keeps the lanes of the level chosen, the level that the next round is played on", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.tap("Hardcore");
    game.server.push("game:init", JSON.stringify(game.server.session.game.rules.init(game.server.session)));
    await game.step(0.5);
    const lanes = await shownLanes(game);
    assert.deepEqual([lanes.length, await game.text("Lane[0]")], [10, "1.76"]);
    game.server.force("cash out");
    await game.tap("Play");
    await game.untilTappable("Go");
    assert.deepEqual(
      game.server.requests.map(({ payload }) => payload.difficulty),
      ["hardcore", "hardcore"],
    );
  });

  test("music and sound are on again at the next start, whatever the switches were", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.tap("OpenMenu");
    await game.step(0.3);
    await game.tap("SettingsButton");
    await game.step(0.3);
    await game.tapThrough("Settings/Music", "Settings/Sound");
    await game.leave();
    await game.enter();
    await game.step(1);
    assert.deepEqual([(await game.node("Settings/Music")).on, (await game.node("Settings/Sound")).on], [true, true]);
    assert.ok((await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0));
  });

  test("after the reset a lane closed in the round gets its next car 3 to 8 s on", async (t) => {
    const game = await launch(t, "OT_WUMO");
    game.server.force("cash out");
    await game.tap("Play");
    await game.untilTappable("Collect");
    await game.tap("Collect");
    await game.untilTappable("Play", { every: 1 / 60 });
    const first = await game.timeUntil(async () => await carOn(game, 0), { within: 10, every: 0.1 });
    assert.ok(first >= 3 - 0.2 && first <= 8 + 0.2, `${first} s`);
  });

  test("a crash once the road has stopped walks the duck a lane on and leaves the road", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await game.tap("Hardcore");
    game.server.force("finish");
    await game.tapThrough("Play", ...Array(7).fill("Go"));
    await game.until(() => game.tappable("Go"), { within: 5 });
    assert.ok(game.log.some(({ text }) => text.startsWith("Triggered")));
    const [road, duck] = [(await game.node("MovableRoad")).position.x, (await game.node("Hopper")).position.x];
    game.server.fault("GO", { edit: ({ payload }) => (payload.isCrash = true), times: 1 });
    await game.tap("Go");
    await game.step(0.4);
    assert.deepEqual(
      [(await game.node("MovableRoad")).position.x, (await game.node("Hopper")).position.x - duck],
      [road, 250],
    );
  });

  test("the first step to the first lane eases out: three quarters of the way at half its 0.35 s", async (t) => {
    const game = await launch(t, "OT_WUMO");
    const x = async () => (await game.node("Hopper")).position.x;
    const from = await x();
    game.server.force("cash out");
    await game.tap("Play");
    await game.until(async () => (await x()) !== from, { every: 0 });
    await game.step(0.175 - 1 / 60);
    const half = (await x()) - from;
    assert.ok(Math.abs(half - 187.5) < 15, `${half} of 250`);
    await game.step(0.2);
    assert.equal((await x()) - from, 250);
  });

  test("a car on the lane of a crash is sent off in a quarter of a second", async (t) => {
    const game = await launch(t, "OT_WUMO");
    await freshCar(game, 0);
    game.server.force("crash on the first lane");
    await game.tap("Play");
    await game.until(() => game.server.requests.length === 2, { every: 0 });
    const gone = await game.timeUntil(async () => !(await carOn(game, 0)), { every: 1 / 60 });
    assert.ok(gone <= 0.25 + 3 / 60, `${gone} s`);
  });
});
