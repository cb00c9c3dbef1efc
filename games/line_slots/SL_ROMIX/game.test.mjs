import { lostAgainOnReturn } from "../../../kit/line_slot/scenarios.mjs";
import {
  autoSpinStopsSilently,
  menuButtonBackAfterClose,
  pushedBalanceInThreeDecimals,
  uncoveredSpinKeepsButtons,
} from "../../../kit/line_slot/scenarios.mjs";
import { readFileSync } from "node:fs";
import path from "node:path";
import {
  checkNothingGivesWay,
  checkLinkLog,
  checkNoticesLog,
  clipsOf,
  near,
  sentOf,
  setUpLines,
  spin,
  timeToHide,
  timeToShow,
  nearEdges,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, PORTRAIT, prepare, test } from "../../../tests/support/game.mjs";
import { WIDE_WINDOWS } from "../../../tests/support/Client.mjs";
import { apart, checkEdgeScenery, checkTickerPass, inside } from "../../../kit/widgets/testing.mjs";
import { describe } from "node:test";

const start = (t, options = {}) =>
  launch(t, "SL_ROMIX", { before: (server) => (server.balance = options.balance ?? 1000), ...options });
/** A turning reel loops well above its place, and a landing one falls from its strip's top. */
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 250;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));
const lineShown = (game, line) => game.visible(`PayoutLine${line + 1}`);
/** Starts a bonus that stalls after its first shot, shoots, and waits for the bonus's total. */
async function shootStalledBonus(game) {
  await spin(game, "pinball bonus that stalls");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  await game.tap("BonusStart/Start");
  await game.untilTappable("Pinball/Shoot", { within: 5 });
  await game.tap("Pinball/Shoot");
  await game.untilVisible("BonusStart/Total", { within: 10 });
}

test("until the first init no control takes a press, and the first init frees them all", async (t) => {
  const game = await start(t, {
    ready: false,
    before: (server) => server.fault("game:init", { delay: 3000, times: 1 }),
  });
  const controls = ["Spin", "AutoSpin", "MaxBet", "BetPlus", "BetMinus"];
  const states = async () => Promise.all(controls.map(async (name) => (await game.node(name)).interactable));
  await game.until(() => game.visible("Spin"), { within: 3 });
  await game.step(1);
  assert.deepEqual(await states(), [false, false, false, false, false]);
  await game.untilTappable("Spin", { within: 4 });
  assert.deepEqual(await states(), [true, true, true, true, true]);
});

test("a spin sends its bet index in the four keys; the stake counts down in 0.8 s; the reels stop 0.2 s apart after 1.5 s", async (t) => {
  const game = await start(t);
  const texts = (...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
  assert.deepEqual(await texts("Balance", "LineBet", "TotalBet", "Win"), ["1000.000", "0.1", "0.3", "0.000"]);
  await game.tapThrough("BetPlus", "BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "1.5");
  const clips = await clipsOf(game, async () => {
    await spin(game, "loss");
    assert.equal(await isTurning(game, 0), true);
    assert.equal(await isTurning(game, 2), false, "the last reel starts 0.2 s after the first");
    await game.step(0.7);
    const counting = Number(await game.text("Balance/Value"));
    assert.ok(counting > 998.5 && counting < 1000, `${counting} counts down`);
    await game.step(0.45);
    assert.equal(await game.text("Balance/Value"), "998.500");
    // The spin's time counts from the start of the last reel, 0.3 s after the press; a landing strip passes the
    // threshold 0.17 s after its stop.
    near(await timeToStop(game, 0), 1.8 - 1.15 + 5 / 60 + 0.17, 0.1);
    near(await timeToStop(game, 1), 0.2, 0.05);
    near(await timeToStop(game, 2), 0.2, 0.05);
    await game.rest();
  });
  assert.deepEqual(sentOf(game, "SPIN"), ['{"type":"SPIN","payload":{"betIndex":2,"Event":"","index":[],"option":0}}']);
  assert.equal(clips.filter((clip) => clip === "stop").length, 3);
  await game.checkBalance();
});

test("the reels start one after another, 0.1 s apart", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  const starts = [];
  for (const reel of [0, 1, 2]) starts.push(await game.timeUntil(() => isTurning(game, reel), { every: 1 / 60 }));
  near(starts[1], 0.1, 0.02);
  near(starts[2], 0.1, 0.02);
  await game.rest();
});

test("the edge rows lean back 50 degrees, or 10 under a blank top symbol", async (t) => {
  const game = await start(t);
  // Until the first spin the second and fourth rows are blank.
  for (let reel = 0; reel < 3; reel++)
    for (const row of [1, 3]) assert.match((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite, /\/0$/);
  const grid = [
    [0, 3, 9],
    [8, 3, 9],
    [3, 7, 9],
  ];
  await spin(game, "loss", { grid });
  await game.rest();
  const angles = [];
  for (let reel = 0; reel < 3; reel++) {
    const [top] = Object.values((await game.node(`Window/Reel${reel}/Cell0`)).tilt);
    const [bottom] = Object.values((await game.node(`Window/Reel${reel}/Cell4`)).tilt);
    assert.equal(bottom, -top, "the bottom row mirrors the top");
    const blankOnTop = (await game.node(`Window/Reel${reel}/Cell0/Symbol`)).sprite.endsWith("/0");
    angles.push([blankOnTop, top]);
  }
  for (const [blankOnTop, top] of angles) near(top, blankOnTop ? 10 : 50, 0.01);
  assert.ok(angles.some(([blank]) => blank) || angles.every(([, top]) => top === 50));
});

test("wins on lines 4 and 1 show together for 1.5 s, then 1 and 4 in turn; auto spin waits 3 s after a win, 2 s after a loss", async (t) => {
  const game = await start(t);
  await spin(game, "lines 4 and 1");
  await game.until(() => lineShown(game, 1), { within: 5 });
  assert.equal(await lineShown(game, 4), true);
  // The win counts up for 2 s, in the bar and in the glyphs over the reels, which go half a second later.
  await game.step(1);
  const counted = Number(await game.text("Win/Value"));
  assert.ok(counted > 1 && counted < 6, `${counted} counts up to 6`);
  assert.equal(await game.visible("SpinWin"), true);
  near(await game.timeUntil(async () => !(await lineShown(game, 4))), 0.5, 0.1);
  assert.equal(await lineShown(game, 1), true, "line 1 comes first");
  assert.equal((await game.node("LineWin/Amount")).markup, "<sprite=3><sprite=10><sprite=0><sprite=0>");
  near(await game.timeUntil(() => lineShown(game, 4)), 1.5, 0.1);
  assert.equal(await lineShown(game, 1), false);
  assert.equal(await game.text("Win/Value"), "6.000");
  assert.equal(await game.visible("SpinWin"), false);

  // Auto spin: a win, then a loss.
  game.server.force("one line");
  game.server.force("loss");
  game.server.force("loss");
  await game.tap("AutoSpin");
  const sent = () => sentOf(game, "SPIN").length;
  await game.until(() => sent() === 2, { within: 3 });
  await game.until(() => game.tappable("AutoSpinStop"), { within: 3 });
  const restAfterWin = await game.timeUntil(async () => sent() === 3);
  assert.ok(restAfterWin > 3 + 1.5, `${restAfterWin} s after a win`);
  const restAfterLoss = await game.timeUntil(async () => sent() === 4);
  assert.ok(restAfterLoss < restAfterWin - 0.8, `${restAfterLoss} s after a loss`);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("each spin runs the ticker's next message across in 3 s; the info slides turn round from the first of three", async (t) => {
  const game = await start(t);
  const messageX = async () => (await game.node("Ticker/Message")).position.x;
  await spin(game, "loss");
  assert.equal(await game.text("Ticker/Message"), "GOOD LUCK");
  assert.ok((await messageX()) > 280, "it starts beyond the right edge");
  await game.step(1.5);
  near(await messageX(), 0, 20);
  await game.rest();
  await spin(game, "loss");
  assert.equal(await game.text("Ticker/Message"), "ALL THE BEST");
  await game.rest();
  await spin(game, "loss");
  assert.equal(await game.text("Ticker/Message"), "GOOD LUCK");
  await game.rest();

  const slide = async () => {
    for (const index of [0, 1, 2]) if (await game.visible(`PaytablePopup/Page${index}`)) return index;
    return -1;
  };
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup", { within: 2 });
  assert.equal(await slide(), 0);
  await game.tap("PaytablePopup/Previous");
  assert.equal(await slide(), 2, "before the first is the last");
  assert.match(await game.text("PaytablePopup/PinballRules"), /Three pinballs on a line/);
  await game.tap("PaytablePopup/Next");
  assert.equal(await slide(), 0, "after the last is the first");
  await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Close", "Menu/Paytable");
  await game.untilVisible("PaytablePopup", { within: 2 });
  assert.equal(await slide(), 0, "every opening starts at the first");
});

test("the pinball bonus: the last reel lands 1.5 s late, the lines flash, the board waits for the start, and each shot is a BONUS", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus");
  await spin(game, "pinball bonus to the chute");
  await timeToStop(game, 0);
  near(await timeToStop(game, 1), 0.2, 0.05);
  near(await timeToStop(game, 2), 1.7, 0.1);
  // The trigger's line flashes for 8 half-cycles of 0.3 s: its cells from whole down to 0.2, its graphic from 0.2 up.
  await game.until(() => lineShown(game, 0), { within: 5 });
  const alphas = async () => [(await game.node("Window/Reel1/Cell2")).alpha, (await game.node("PayoutLine1")).alpha];
  await game.step(0.3);
  const [cell, graphic] = await alphas();
  near(cell, 0.2, 0.1);
  near(graphic, 1, 0.2);
  await game.step(0.3);
  const [cellBack, graphicDown] = await alphas();
  near(cellBack, 1, 0.2);
  near(graphicDown, 0.2, 0.2);
  near(await game.timeUntil(async () => !(await lineShown(game, 0))), 1.8, 0.1);
  assert.deepEqual(await alphas(), [1, 0], "each whole again once the graphic is put away");
  await game.untilVisible("BonusStart", { within: 10 });
  // The board's labels are the line bet times the prizes: 0.2 times 25 on one UFO.
  const prizes = await game.texts("PinballBoard/Prize");
  assert.ok(prizes.includes("5.00"), prizes.join(" "));
  assert.ok(prizes.includes("0.20") && prizes.includes("2.00"), "the chute's marbles");
  await game.step(5);
  assert.equal(await game.visible("BonusStart"), true, "the start waits for the press");
  assert.equal(sentOf(game, "BONUS").length, 0);
  await game.tap("BonusStart/Start");
  // The UFOs chase for 1.5 s and the lane's lights run back, 0.05 s each, before the first shot.
  near(await game.timeUntil(() => game.tappable("Pinball/Shoot")), 1.5 + 16 * 0.05, 0.1);
  assert.equal(await game.text("Shots/Value"), "2");
  await game.tap("Pinball/Shoot");
  await game.untilTappable("Pinball/Shoot", { within: 10 });
  assert.equal(await game.text("BonusWin/Value"), "0.20");
  await game.tap("Pinball/Shoot");
  await game.untilVisible("BonusStart/Total", { within: 10 });
  assert.equal(await game.text("BonusStart/Total/Amount"), "2.20");
  assert.equal(await game.visible("BonusStart/Start"), false);
  // The total fades in and stays 2 s; the board goes in 1.8 s; the bonus win shows 1 s later, for 3.5 s.
  near(await timeToHide(game, "BonusStart"), 2.4, 0.1);
  near(await timeToShow(game, "BonusWinSequence"), 2.8, 0.1);
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3), "the last answer's balance");
  // Coins fly up from under the total in batches of 12, every 0.35 s, while it counts.
  await game.step(0.8);
  const coins = (await game.nodes("BonusWinSequence/CoinFountain/Coin")).length;
  assert.ok(coins >= 24, `${coins} coins in the air`);
  near(await timeToHide(game, "BonusWinSequence"), 3.5 - 0.8, 0.1);
  await game.rest();
  assert.deepEqual(sentOf(game, "BONUS"), [
    '{"type":"BONUS","payload":{"betIndex":1,"Event":"","index":[],"option":0}}',
    '{"type":"BONUS","payload":{"betIndex":1,"Event":"","index":[],"option":0}}',
  ]);
  await game.checkBalance();
});

test("the bonus's music is the game's only music, heard at full: the base game is quiet before it and after it", async (t) => {
  const game = await start(t);
  const music = async () =>
    (await game.playing()).filter(({ clip }) => clip.includes("music")).map(({ clip, volume }) => [clip, volume]);
  await game.step(1);
  assert.deepEqual(await music(), []);
  await spin(game, "pinball bonus of no shots");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  assert.deepEqual(await music(), [["bonus-music", 1]]);
  await game.tap("BonusStart/Start");
  await game.untilVisible("BonusStart/Total", { within: 10 });
  await game.untilHidden("PinballBoard", { within: 5 });
  await game.rest();
  assert.deepEqual(await music(), []);
});

test("a bonus of no shots, or one whose shots run out before it is over, ends with its total", async (t) => {
  const game = await start(t);
  await spin(game, "pinball bonus of no shots");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  await game.tap("BonusStart/Start");
  await game.untilVisible("BonusStart/Total", { within: 10 });
  assert.equal(await game.text("BonusStart/Total/Amount"), "0.00");
  await game.rest();
  assert.equal(sentOf(game, "BONUS").length, 0);

  await shootStalledBonus(game);
  await game.rest();
  assert.equal(sentOf(game, "BONUS").length, 1);
  assert.equal(await game.tappable("Spin"), true);
  await game.checkBalance();
});

test("once the bonus is over, the win reads 0.000 again, the bonus's total having had its own count", async (t) => {
  const game = await start(t);
  await shootStalledBonus(game);
  const total = Number(await game.text("BonusStart/Total/Amount"));
  await game.untilVisible("BonusWinSequence", { within: 10 });
  assert.ok(total > 0);
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.000");
});

test("a trigger in auto spin ends auto spin, and the controls come back after the bonus", async (t) => {
  const game = await start(t);
  game.server.force("pinball bonus of no shots");
  await game.tap("AutoSpin");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  await game.tap("BonusStart/Start");
  await game.rest();
  assert.equal(sentOf(game, "SPIN").length, 1);
  assert.equal(await game.tappable("Spin"), true);
  assert.equal(await game.tappable("BetPlus"), true);
  assert.equal(await game.visible("AutoSpin"), true);
});

test("unanswered pings: the popup at the 2nd with 2/5, then 3/5 and 4/5; the 5th loses the link and the pings stop", async (t) => {
  const game = await start(t);
  const pings = () => game.server.received("ping").length;
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 6 });
  assert.equal(await game.text("ReconnectPopup/Message"), "Reconnecting...");
  assert.equal(await game.text("ReconnectPopup/Attempts"), "2/5");
  await game.step(2);
  assert.equal(await game.text("ReconnectPopup/Attempts"), "3/5");
  await game.step(2);
  assert.equal(await game.text("ReconnectPopup/Attempts"), "4/5");
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup", { within: 3 });
  assert.equal(await game.visible("ReconnectPopup"), false);
  const sent = pings();
  await game.step(6);
  assert.equal(pings(), sent);
});

test("a hand-off without a token is only logged; one whose address is not absolute opens the disconnection popup", async (t) => {
  const game = await start(t);
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ cookie: "", socketURL: game.server.url }));
  await game.step(0.5);
  assert.ok(game.log.some(({ text }) => text.includes("[SL-ROMIX] Missing platform authentication.")));
  assert.equal(await game.visible("DisconnectPopup"), false, "the running session goes on");
  await game.play("loss");

  // An empty namespace is the server's root; the same hand-off again keeps the session it has.
  const { server } = game;
  const handOff = JSON.stringify({
    cookie: await server.launchToken("SL_ROMIX"),
    socketURL: server.url,
    nameSpace: "",
  });
  const roots = () => server.received("connect /").length;
  const before = roots();
  await game.member("SocketIOManager", "ReceiveAuthToken", handOff);
  await game.step(0.5);
  assert.equal(roots(), before + 1);
  await game.member("SocketIOManager", "ReceiveAuthToken", handOff);
  await game.step(0.5);
  assert.equal(roots(), before + 1);
  await game.play("loss");
  await game.checkBalance();

  const refused = await prepare(t, "SL_ROMIX");
  const token = await refused.server.launchToken("SL_ROMIX");
  await refused.send("launch", { code: "SL_ROMIX", url: "game-server/", token });
  await refused.untilVisible("DisconnectPopup");
  assert.ok(refused.log.some(({ text }) => text.startsWith("[SL-ROMIX] Invalid authentication payload: game-server/")));
  assert.ok(!refused.log.some(({ text }) => text.includes(token)), "no token in the log");
  assert.equal(refused.server.record.filter(({ kind }) => kind === "connect").length, 0);
  await refused.tap("DisconnectPopup/Ok");
  await refused.untilLeft();
});

test("a hand-off whose address is not absolute, while the game runs, closes the link in use and cannot make another", async (t) => {
  const game = await start(t);
  assert.equal(game.server.world.host.sessions.size, 1);
  await game.handOffAgain({ socketURL: "/game" });
  await game.untilVisible("DisconnectPopup", { within: 2 });
  assert.ok(game.log.some(({ text }) => text === "[SL-ROMIX] Invalid authentication payload: /game"));
  assert.equal(game.server.world.host.sessions.size, 0, "the link in use is closed");
});

test("the music and sound switches are kept for the next launch, as 1 and 0", async (t) => {
  const dataDir = t.temporaryFolder();
  const game = await start(t, { dataDir });
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music");
  await game.step(0.2);
  const stored = JSON.parse(readFileSync(path.join(dataDir, "preferences.json"), "utf8"));
  assert.equal(stored.audio_music_enabled, 0);
  await game.close();

  const again = await start(t, { dataDir });
  await again.tapThrough("MenuOpen", "Menu/Settings");
  assert.equal((await again.node("SettingsPopup/Music")).on, false);
  assert.equal((await again.node("SettingsPopup/Sound")).on, true);
});

test("the switches click before they change: music both ways, sound as it goes off and not as it comes back", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  const heard = (name) =>
    clipsOf(game, async () => {
      await game.tap(`SettingsPopup/${name}`);
      await game.frames(2);
    });
  assert.deepEqual(await heard("Music"), ["click"]);
  assert.deepEqual(await heard("Music"), ["click"]);
  assert.deepEqual(await heard("Sound"), ["click"]);
  assert.deepEqual(await heard("Sound"), []);
  assert.equal((await game.node("SettingsPopup/Sound")).on, true);
});

test("the board's bar of shots, bet, bonus win and shoot stands clear of its rim, in landscape and in portrait", async (t) => {
  const game = await start(t);
  await spin(game, "pinball bonus");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  for (const [layout, size] of [
    ["landscape", [1920, 1080]],
    ["portrait", [1080, 1920]],
  ]) {
    await game.resize(...size);
    await game.step(0.5);
    const board = (await game.node("PinballBoard/Table")).box;
    const bar = (await game.node("PinballBoard/Bar")).box;
    const [boardSide, barSide] = board.height > board.width ? ["x", "width"] : ["y", "height"];
    const across = Math.min(board.width, board.height);
    const gaps = [
      bar[boardSide] - board[boardSide],
      board[boardSide] + board[barSide] - (bar[boardSide] + bar[barSide]),
    ];
    assert.ok(
      Math.min(...gaps) >= across * 0.03,
      `${layout}: the bar keeps ${gaps.map((gap) => gap.toFixed(1)).join(" and ")} px from the board's edges of ${across.toFixed(0)} px`,
    );
  }
});

test("the board that waits for the start has a way out that asks first", async (t) => {
  const game = await start(t);
  await spin(game, "pinball bonus");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  assert.equal(await game.tappable("GameExit_Button"), false, "the board covers the slot's exit");
  await game.tap("PinballBoard/GameExitBonus_Button");
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/No");
  assert.equal(await game.visible("BonusStart/Start"), true);
  await game.tap("PinballBoard/GameExitBonus_Button");
  await game.tap("QuitPopup/Yes");
  assert.ok(game.log.some(({ text }) => text === "quit event: pressed YES Button "));
  await game.untilLeft();
});

test("the board's way out stands where the slot's own does, and its sky covers the window, in every shape of window", async (t) => {
  const game = await start(t);
  await spin(game, "pinball bonus");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  const apart = [];
  for (const [width, height] of [LANDSCAPE, [1280, 720], PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1);
    const own = (await game.node("Game/GameExit_Button")).box;
    const shown = (await game.node("PinballBoard/GameExitBonus_Button")).box;
    if (Math.hypot(own.x - shown.x, own.y - shown.y) > 1)
      apart.push(
        `${width}x${height}: ${Math.round(shown.x)},${Math.round(shown.y)} for ${Math.round(own.x)},${Math.round(own.y)}`,
      );
    const sky = (await game.node("PinballBoard/Sky")).box;
    if (sky.x > 0 || sky.y > 0 || sky.x + sky.width < width || sky.y + sky.height < height)
      apart.push(`${width}x${height}: the sky ${JSON.stringify(sky)}`);
  }
  assert.deepEqual(apart, []);
});

test("the board's two bumpers stand whole in the window and clear of the table, in every wide window", async (t) => {
  const game = await start(t);
  await spin(game, "pinball bonus");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  const faults = [];
  for (const [width, height] of WIDE_WINDOWS) {
    await game.resize(width, height);
    await game.step(1);
    const table = (await game.node("PinballBoard/Table")).box;
    for (const name of ["Bumper", "SecondBumper"]) {
      const box = (await game.node(`BonusDecorations/${name}`)).box;
      const whole = box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height;
      const clear = box.x + box.width <= table.x || box.x >= table.x + table.width;
      if (!whole || !clear)
        faults.push(`${width}x${height}: ${name} ${JSON.stringify(box)}, the table ${JSON.stringify(table)}`);
    }
  }
  assert.deepEqual(faults, []);
});

test("the spin button clicks as the others do, the bet buttons and the info slides have their own; the reels' loop runs until the last lands", async (t) => {
  const game = await start(t);
  const heard = (play) =>
    clipsOf(game, async () => {
      await play();
      await game.frames(2);
    });
  assert.deepEqual(await heard(() => game.tap("BetPlus")), ["bet"]);
  assert.deepEqual(await heard(() => game.tap("BetMinus")), ["bet"]);
  assert.deepEqual(await heard(() => game.tap("MaxBet")), ["click"]);
  await game.tap("BetPlus");

  const turning = await heard(async () => {
    await spin(game, "loss");
    await game.step(0.3);
    assert.ok((await game.playing()).some(({ clip, loop }) => clip === "spin-loop" && loop));
    await game.until(async () => !(await isTurning(game, 2)), { within: 5 });
    assert.ok(
      (await game.playing()).some(({ clip }) => clip === "spin-loop"),
      "the last reel is still landing",
    );
    await game.rest();
  });
  assert.deepEqual(turning.slice(0, 2), ["click", "spin-loop"]);
  assert.ok(!(await game.playing()).some(({ clip }) => clip === "spin-loop"));

  await game.tap("MenuOpen");
  await game.untilTappable("Menu/Paytable", { within: 1 });
  assert.deepEqual(await heard(() => game.tap("Menu/Paytable")), ["open"]);
  await game.untilVisible("PaytablePopup", { within: 2 });
  assert.deepEqual(await heard(() => game.tapThrough("PaytablePopup/Next", "PaytablePopup/Previous")), []);
  assert.deepEqual(await heard(() => game.tap("PaytablePopup/Close")), ["open"]);
  assert.deepEqual(await heard(() => game.tapThrough("Menu/Settings", "SettingsPopup/Close")), ["click", "click"]);
});

test("a reel that lands with a pinball in any of its five rows plays the pinball's sound", async (t) => {
  const game = await start(t);
  const grid = [
    [11, 3, 9],
    [8, 11, 9],
    [3, 7, 9],
  ];
  const clips = await clipsOf(game, async () => {
    await spin(game, "loss", { grid });
    await game.rest();
  });
  let reelsWithPinball = 0;
  for (let reel = 0; reel < 3; reel++) {
    const rows = [];
    for (let row = 0; row < 5; row++) rows.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite);
    if (rows.some((sprite) => sprite.endsWith("/11"))) reelsWithPinball++;
  }
  assert.ok(reelsWithPinball >= 2);
  assert.equal(clips.filter((clip) => clip === "scatter").length, reelsWithPinball);
});

test("a trigger on a line that the init adds to the machine's shows that line without flashing, and says so", async (t) => {
  const game = await start(t, {
    before: (server) => {
      server.balance = 1000;
      // The middle row, the top one, the middle again: a line the machine has no graphic of its own for.
      server.fault("game:init", { edit: (init) => init.gameData.lines.push([1, 0, 1]) });
    },
  });
  await spin(game, "pinball bonus without a line of pinballs", {
    grid: [
      [0, 11, 0],
      [11, 0, 11],
      [0, 0, 0],
    ],
  });
  await game.until(() => lineShown(game, 5), { within: 10 });
  await game.step(0.6);
  assert.equal((await game.node("PayoutLine6")).alpha, 1, "the graphic stands while its cells flash");
  near((await game.node("Window/Reel1/Cell1")).alpha, 1, 0.2);
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[PinballBonus]")).map(({ level, text }) => [level, text]),
    [
      [
        "warning",
        "[PinballBonus] Line graphic 'PayoutLine6' has no CanvasGroup: it shows without flashing until it is given one.",
      ],
    ],
  );
  await game.until(async () => !(await lineShown(game, 5)), { within: 3 });
  await game.untilVisible("BonusStart", { within: 10 });
});

test("a trigger with a win shows its lines together for 1.5 s only, and the pinballs flash once the win has counted", async (t) => {
  const game = await start(t);
  // Three yellow sevens on the top row, the pinballs on the middle one.
  await spin(game, "pinball bonus", {
    grid: [
      [3, 3, 3],
      [0, 0, 0],
      [8, 7, 9],
    ],
  });
  await game.until(() => lineShown(game, 1), { within: 5 });
  near(await game.timeUntil(async () => !(await lineShown(game, 1))), 1.5, 0.1);
  // The count-up takes 2 s and goes half a second after; the line is not shown again meanwhile.
  const flash = await game.timeUntil(async () => {
    assert.equal(await lineShown(game, 1), false, "no line alone after a trigger");
    return lineShown(game, 0);
  });
  near(flash, 1, 0.1);
  assert.equal(await game.visible("SpinWin"), false);
});

test("the way to the board fades the controls, scrolls in 1 s and takes 1.8 s; the start button pulses to 1.1 in 0.7 s", async (t) => {
  const game = await start(t);
  await spin(game, "pinball bonus");
  await game.until(() => lineShown(game, 0), { within: 10 });
  await game.until(async () => !(await lineShown(game, 0)), { within: 4 });
  await game.step(0.1);
  const { alpha } = await game.node("BaseGameUI");
  assert.ok(alpha > 0.1 && alpha < 0.9, `${alpha}: the controls fading`);
  near(await game.timeUntil(async () => (await game.node("BaseGameUI")).alpha === 0), 0.3, 0.05);
  assert.equal(await game.tappable("Spin"), false);
  await game.step(0.5);
  const { y } = (await game.node("PinballBoard")).position;
  assert.ok(y > 100 && y < 1000, `${y}: the board halfway down`);
  await game.step(0.5 + 0.4 + 0.4);
  assert.equal(await game.visible("BonusStart"), true);
  near((await game.node("BonusStart")).alpha, 1, 0.05);
  await game.step(0.7);
  near((await game.node("BonusStart/Start")).scale.x, 1.1, 0.02);
  await game.step(0.7);
  near((await game.node("BonusStart/Start")).scale.x, 1, 0.02);
  await game.tap("BonusStart/Start");
  await game.rest();
  near((await game.node("BaseGameUI")).alpha, 1, 0.01);
  assert.equal(await game.tappable("Spin"), true);
});

test("a special UFO brings its shot back; a target that no UFO carries is logged and its shot still counts", async (t) => {
  const game = await start(t);
  await spin(game, "pinball bonus on special and unwired targets");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  // Two special prizes, so two badges; the labels are line bets, the total bet has two decimals.
  assert.equal((await game.nodes("PinballBoard/PlusShot")).length, 2);
  assert.deepEqual(await game.texts("PinballBoard/Bar"), [
    "SHOTS",
    "2",
    "TOTAL BET",
    "0.30",
    "BONUS WIN",
    "0.00",
    "SHOOT",
  ]);
  await game.tap("BonusStart/Start");
  await game.untilTappable("Pinball/Shoot", { within: 5 });
  await game.tap("Pinball/Shoot");
  await game.untilTappable("Pinball/Shoot", { within: 10 });
  assert.equal(await game.text("Shots/Value"), "2");
  assert.equal(await game.text("BonusWin/Value"), "5.00");
  await game.tap("Pinball/Shoot");
  await game.untilTappable("Pinball/Shoot", { within: 10 });
  assert.ok(game.log.some(({ text }) => text === "[PinballBonus] No UFO wired for isSpecial=False, selectedIndex=40."));
  assert.equal(await game.text("Shots/Value"), "1");
  assert.equal(await game.text("BonusWin/Value"), "5.00");
  await game.rest();
  await game.checkBalance();
});

test("a chute shot to the bottom runs down the marbles above, 0.1 s each; the marbles stay lit, the total is in glyphs, the music is the bonus's", async (t) => {
  const game = await start(t);
  // The marble's lamp on the rail lights with it.
  const marbleLit = async (index) => {
    const lit = (await game.node(`PinballBoard/Marble${index}/Ball`)).sprite === "marble-lit";
    assert.equal((await game.node(`PinballBoard/Chute/Rail${index}`)).sprite, lit ? "rail-lit" : "rail-dark");
    return lit;
  };
  await spin(game, "pinball bonus to the chute");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  assert.ok((await game.playing()).some(({ clip }) => clip === "bonus-music"));
  await game.tap("BonusStart/Start");
  await game.untilTappable("Pinball/Shoot", { within: 5 });
  await game.tap("Pinball/Shoot");
  const order = [];
  const litAt = [];
  while (!(await marbleLit(0))) {
    for (const index of [4, 3, 2, 1])
      if ((await marbleLit(index)) && order.at(-1) !== index) order.push(index) && litAt.push(game.time);
    await game.frames(1);
  }
  assert.deepEqual(order, [4, 3, 2, 1]);
  for (let step = 1; step < litAt.length; step++) near(litAt[step] - litAt[step - 1], 0.1, 0.02);
  await game.untilTappable("Pinball/Shoot", { within: 10 });
  await game.tap("Pinball/Shoot");
  await game.untilVisible("BonusStart/Total", { within: 10 });
  assert.ok((await marbleLit(0)) && (await marbleLit(4)), "the collected marbles stay lit");
  assert.equal((await game.node("BonusStart/Total/Amount")).markup, "<sprite=1><sprite=10><sprite=1><sprite=0>");
  // Off the screen, the board's controls fade back in 0.4 s, and then its music ends.
  await game.untilHidden("PinballBoard", { within: 5 });
  await game.step(0.5);
  assert.ok(!(await game.playing()).some(({ clip }) => clip === "bonus-music"));
  await game.rest();
});

test("the paytable follows the total bet: 500 of them for the pinball bonus, 2000 line bets for the double sevens", async (t) => {
  const game = await start(t);
  const amounts = async () => {
    const pays = {
      double: await game.text("Pays/Row0/Amount"),
      red: await game.text("Pays/Row1/Amount"),
      bar: await game.text("Pays/Row5/Amount"),
    };
    await game.tap("PaytablePopup/Next");
    return {
      ...pays,
      sevens: await game.text("Mixes/Row10/Amount"),
      bars: await game.text("Mixes/Row11/Amount"),
      mixed: await game.text("Mixes/Row12/Amount"),
      pinball: await game.text("PinballBonus/Amount"),
    };
  };
  // Beside the reels too.
  assert.equal(await game.text("PinballPay/Amount"), "150.00");
  assert.equal(await game.text("SevenSevenSevenPay/Amount"), "200.00");
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup", { within: 2 });
  // The bells and the cherries stand centred under the two rows of four.
  const middle = async (row) => {
    const { x, width } = (await game.node(`PaytablePopup/Row${row}`)).box;
    return x + width / 2;
  };
  const [second, third, bells, cherries] = [await middle(1), await middle(2), await middle(8), await middle(9)];
  assert.ok(Math.abs((bells + cherries) / 2 - (second + third) / 2) < 1, `${bells} and ${cherries}`);
  assert.ok(Math.abs(bells - second) < 1 && Math.abs(cherries - third) < 1, `${bells} and ${cherries}`);
  // A total bet of 0.3 is three line bets of 0.1.
  assert.deepEqual(await amounts(), {
    double: "200.00",
    red: "6.00",
    bar: "0.90",
    sevens: "2.50",
    bars: "0.60",
    mixed: "0.30",
    pinball: "150.00",
  });
  await game.tapThrough("PaytablePopup/Close", "BetPlus", "Menu/Paytable");
  await game.untilVisible("PaytablePopup", { within: 2 });
  assert.deepEqual(await amounts(), {
    double: "400.00",
    red: "12.00",
    bar: "1.80",
    sevens: "5.00",
    bars: "1.20",
    mixed: "0.60",
    pinball: "300.00",
  });
  assert.equal(await game.text("PinballPay/Amount"), "300.00");
  assert.equal(await game.text("SevenSevenSevenPay/Amount"), "400.00");
});

test("the machine's chart at the left follows the bet in the digits' pictures, as short as the amount reads back", async (t) => {
  const game = await start(t);
  // The digits' sheet holds 0-9, then the point.
  const readChart = async () => {
    const shown = {};
    for (const name of ["Double7", "Red7", "Blue7", "Yellow7", "5Bar", "Bar", "MixedBars", "MixedSevensBars"]) {
      const { markup } = await game.node(`MachinePays/Machine${name}PayoutText/Amount`);
      shown[name] = markup.replace(/<sprite=(\d+)>/g, (_, index) => "0123456789.,+"[Number(index)]);
    }
    return shown;
  };
  // Three line bets of 0.1 make a total a hair above 0.3, whose multiples no short text reads back as: two decimals.
  assert.deepEqual(await readChart(), {
    Double7: "200.00",
    Red7: "6.00",
    Blue7: "4.50",
    Yellow7: "3.00",
    "5Bar": "1.80",
    Bar: "0.90",
    MixedBars: "0.60",
    MixedSevensBars: "0.30",
  });
  // Three of 0.5 make 1.5 exactly: the amounts as short as they are.
  await game.tapThrough("BetPlus", "BetPlus");
  assert.equal((await game.node("MachinePays/MachineRed7PayoutText/Amount")).markup, "<sprite=3><sprite=0>");
  assert.deepEqual(await readChart(), {
    Double7: "1000",
    Red7: "30",
    Blue7: "22.5",
    Yellow7: "15",
    "5Bar": "9",
    Bar: "4.5",
    MixedBars: "3",
    MixedSevensBars: "1.5",
  });
});

test("a pay a hair under a half cent rounds up alike in the paytable and in the machine's chart", async (t) => {
  // Three line bets of 0.015 make 0.045; a red seven of 5 and a bar of 15 make 0.225 and 0.675, each a hair below.
  const edit = (init) => {
    init.gameData.bets = [0.015];
    for (const symbol of init.uiData.paylines.symbols) symbol.payout = { 1: 5, 5: 15 }[symbol.id] ?? symbol.payout;
  };
  const game = await start(t, { before: (server) => server.fault("game:init", { edit, times: 1 }) });
  const digits = async (name) =>
    (await game.node(`MachinePays/Machine${name}PayoutText/Amount`)).markup.replace(
      /<sprite=(\d+)>/g,
      (_, index) => "0123456789.,"[Number(index)],
    );
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup", { within: 2 });
  assert.deepEqual(
    [
      await game.text("Pays/Row1/Amount"),
      await digits("Red7"),
      await game.text("Pays/Row5/Amount"),
      await digits("Bar"),
    ],
    ["0.23", "0.23", "0.68", "0.68"],
  );
});

test("the planets behind the board and its rim fade in over 0.4 s once it is in, and out before it leaves", async (t) => {
  const game = await start(t);
  const alphas = async () =>
    Promise.all(["BonusDecorations", "BonusFrontDecorations"].map(async (name) => (await game.node(name)).alpha));
  await spin(game, "pinball bonus of no shots");
  await game.until(
    async () => (await game.node("PinballBoard")).active !== false && (await game.visible("PinballBoard")),
    {
      within: 15,
    },
  );
  assert.deepEqual(await alphas(), [0, 0], "dark while the board scrolls in");
  // The scroll ends 1.4 s after the controls begin to fade; the decorations take 0.4 s more.
  await game.until(async () => (await game.node("PinballBoard")).position.y === 0, { within: 3 });
  await game.step(0.2);
  for (const alpha of await alphas()) assert.ok(alpha > 0.2 && alpha < 0.8, `${alpha}: fading in`);
  await game.step(0.25);
  assert.deepEqual(await alphas(), [1, 1]);
  await game.untilTappable("BonusStart/Start", { within: 5 });
  await game.tap("BonusStart/Start");
  // No shot: the total shows, and before the board moves away the decorations go.
  await game.untilVisible("BonusStart/Total", { within: 10 });
  await game.until(async () => (await alphas())[0] < 1, { within: 5 });
  assert.equal((await game.node("PinballBoard")).position.y, 0, "the board waits for the fade");
  near(await game.timeUntil(async () => (await alphas())[0] === 0), 0.4, 0.07);
  await game.rest();
});

test("a stop pressed before the answer lands the reels a frame apart, and a trigger still holds the last 1.5 s", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 1000, times: 2 });
  await spin(game, "loss");
  await game.step(0.4);
  await game.tap("Stop");
  // The answer comes 1 s after the request, which leaves once the reels have all started.
  near(await timeToStop(game, 0), 0.2 + 1 - 0.4 + 1 / 60 + 0.17, 0.1);
  near(await timeToStop(game, 2), 2 / 60, 0.01);
  await game.rest();

  await spin(game, "pinball bonus");
  await game.step(0.4);
  await game.tap("Stop");
  await timeToStop(game, 1);
  near(await timeToStop(game, 2), 1.5, 0.05);
  await game.untilVisible("BonusStart", { within: 10 });
  await game.tap("BonusStart/Start");
  await game.rest();
});

test("every layout it applies, the first too, is logged as a warning with its size, True or False and the match", async (t) => {
  const game = await start(t);
  const applied = () => game.log.filter(({ text }) => text.startsWith("Dimensions "));
  assert.deepEqual(
    applied().map(({ text, level }) => [text, level]),
    [["Dimensions 1560x720, isLandscape: True, targetMatch calculated: 1", "warning"]],
  );
  for (const [size, line] of [
    ["2400,1080", /^Dimensions 2400x1080, isLandscape: True, targetMatch calculated: 1$/],
    ["1080,1920", /^Dimensions 1080x1920, isLandscape: False, targetMatch calculated: [\d.]+$/],
  ]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.5);
    assert.match(applied().at(-1).text, line);
  }
  assert.equal(applied().length, 3);
});

test("the link logs its set-up and namespace, a true socket state and its own timeout; no sync or step out", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  await checkLinkLog(game, {
    told: [...setUpLines, "{init}", "[SL-ROMIX] Background timeout: closing connection."],
    untold: [
      "ReceiveAuthToken called",
      "Balance Sync",
      "Closing Socket",
      "Waiting for socket to close",
      "Socket Closed",
    ],
  });
});

test("the paytable opened after a win covers the win's plate, which still counts beneath it", async (t) => {
  const game = await start(t);
  /** The paths of the visible nodes in the order they are drawn, the last over all the others. */
  const drawn = async () => {
    const paths = [];
    const walk = (node) => {
      paths.push(node.path);
      for (const child of node.children ?? []) walk(child);
    };
    for (const root of await game.tree("")) walk(root);
    return paths;
  };
  const drawnAt = (paths, name) => paths.findIndex((path) => path.endsWith(`/${name}`));
  await spin(game, "lines 4 and 1");
  await game.untilVisible("SpinWin", { within: 5 });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup", { within: 2 });
  assert.equal(await game.visible("SpinWin"), true);
  const paths = await drawn();
  assert.ok(drawnAt(paths, "SpinWin") >= 0);
  assert.ok(drawnAt(paths, "PaytablePopup") > drawnAt(paths, "SpinWin"), "the paytable is drawn over the plate");
  await game.tap("PaytablePopup/Close");
  await game.until(async () => !(await game.visible("SpinWin")), { within: 3 });
  assert.equal(await game.text("Win/Value"), "6.000");
});

test("the bonus win counts up to the bonus's total as the board writes it, two decimals rounded as the amount reads", async (t) => {
  const game = await start(t);
  game.server.fault("BONUS", {
    edit: (answer) => (answer.payload.bonusState.totalBonusWin = 2.675),
    times: 20,
  });
  await shootStalledBonus(game);
  assert.equal(await game.text("BonusStart/Total/Amount"), "2.68");
  await game.untilVisible("BonusWinSequence", { within: 10 });
  await game.step(1.6);
  assert.equal(await game.text("BonusWinSequence/Box/Amount"), "2.68");
});

test("the flying saucer, the ringed planet, the rocket and the comet stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_ROMIX"), { selector: "Scenery" });
});

test("a refused shot ends the bonus with the total it had and says why in the server's words", async (t) => {
  const game = await start(t);
  await spin(game, "pinball bonus");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  await game.tap("BonusStart/Start");
  await game.untilTappable("Pinball/Shoot", { within: 5 });
  await game.tap("Pinball/Shoot");
  await game.untilTappable("Pinball/Shoot", { within: 10 });
  const texts = await game.texts("Pinball");
  const had = texts[texts.indexOf("BONUS WIN") + 1];
  assert.ok(Number(had) > 0, `a bonus win of ${had} after the first shot`);
  game.server.fault("BONUS", { refuse: "Bet is locked", times: 1 });
  await game.tap("Pinball/Shoot");
  await game.untilVisible("BonusStart/Total", { within: 10 });
  assert.equal(await game.text("BonusStart/Total/Amount"), had);
  await game.rest();
  const told = game.log.filter(({ text }) => text.startsWith("[Round]")).map(({ level, text }) => `${level} ${text}`);
  assert.deepEqual(told, []);
  assert.equal(await game.tappable("Spin"), true);
  await game.checkBalance();
});

test("a bonus whose last answer leaves less than the bet ends in the low-balance popup", async (t) => {
  const game = await start(t);
  game.server.fault("BONUS", { edit: (answer) => (answer.player.balance = 0.1), times: 10 });
  await shootStalledBonus(game);
  await game.untilVisible("LowBalancePopup", { within: 10 });
  assert.equal(await game.text("Balance/Value"), "0.100");
  await game.tap("LowBalancePopup/text=OK");
  await game.rest({ within: 30 });
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(sentOf(game, "SPIN").length, 1, "the spin is refused");
});

test("the machine's pay chart keeps the bar's margin from the window's sides in every shape of window", async (t) => {
  const game = await start(t);
  const windows = [LANDSCAPE, [1280, 720], [2520, 1080], ODD_WINDOWS.tablet, PORTRAIT, ODD_WINDOWS["short portrait"]];
  assert.deepEqual(await nearEdges(game, "MachinePays", windows, { settle: 2.5 }), []);
  // It stays clear of the line's win beside it.
  const chart = (await game.node("MachinePays")).box;
  const lineWin = (await game.node("LineWin")).box;
  assert.ok(
    chart.x + chart.width <= lineWin.x || lineWin.x + lineWin.width <= chart.x || chart.y + chart.height <= lineWin.y,
  );
});

test("the spin's win stands clear of the reels, their edge rows too, and of the readouts, in landscape and in portrait", async (t) => {
  const game = await start(t);
  for (const window of [LANDSCAPE, PORTRAIT]) {
    await game.resize(...window);
    await game.step(0.5);
    await spin(game, "lines 4 and 1");
    await game.untilVisible("SpinWin", { within: 5 });
    const plate = (await game.node("SpinWin")).box;
    const screen = { x: 0, y: 0, width: window[0], height: window[1] };
    assert.ok(inside(plate, screen), JSON.stringify({ window, plate }));
    for (const other of ["Window", "Balance", "Win", "GameExit_Button", "Spin", "LineWin"]) {
      const { box } = await game.node(other);
      assert.ok(apart(plate, box), JSON.stringify({ window, plate, other, box }));
    }
    await game.rest();
  }
});

describe("the spin's win and the mixed pays, at their rules' edges", () => {
  test("a spin's win counts 2 s, the bar in three decimals from 0.000, the plate in two, and the plate goes 0.5 s on", async (t) => {
    const game = await start(t);
    let win;
    game.server.fault("SPIN", { times: 1, edit: (answer) => void (win = answer.payload.totalWin) });
    await spin(game, "lines 4 and 1");
    await game.untilVisible("SpinWin", { within: 5, every: 1 / 60 });
    const shownAt = game.time;
    assert.ok(win > 0);
    assert.equal(await game.text("Win/Value"), "0.000");
    const glyphs = async () =>
      (await game.node("SpinWin/Amount")).markup.replace(/<sprite=(\d+)>/g, (_, index) => "0123456789.,+"[index]);
    await game.step(1);
    const halfway = Number(await game.text("Win/Value"));
    assert.ok(halfway > 0 && halfway < win, `${halfway} on the way to ${win}`);
    await game.step(1.05);
    assert.equal(await game.text("Win/Value"), win.toFixed(3));
    assert.equal(await glyphs(), win.toFixed(2));
    const left = shownAt + 2.5 - game.time;
    near(await game.timeUntil(async () => !(await game.visible("SpinWin"))), left, 0.05);
    await game.rest();
  });

  test('the mixed sevens and bars pay the init\'s "defaults", else its "default"', async (t) => {
    for (const [pays, shown] of [
      [{ sevens: 25, bars: 6, default: 5 }, "0.50"],
      [{ sevens: 25, bars: 6, default: 5, defaults: 3 }, "0.30"],
    ]) {
      const game = await start(t, {
        before: (server) => {
          server.balance = 1000;
          server.fault("game:init", { edit: (init) => (init.features.anyPayouts = pays) });
        },
      });
      await game.tapThrough("MenuOpen", "Menu/Paytable");
      await game.untilVisible("PaytablePopup", { within: 2 });
      await game.tap("PaytablePopup/Next");
      assert.equal(await game.text("Mixes/Row12/Amount"), shown, JSON.stringify(pays));
      const { markup } = await game.node("MachinePays/MachineMixedSevensBarsPayoutText/Amount");
      assert.equal(
        markup.replace(/<sprite=(\d+)>/g, (_, index) => "0123456789.,+"[index]),
        shown,
      );
    }
  });
  test("the bonus win counts 1.5 s and holds 2 s with the controls back: the bet steps, and a spin press only clicks", async (t) => {
    const game = await start(t);
    await shootStalledBonus(game);
    const bonusTotal = await game.text("BonusStart/Total/Amount");
    const spins = sentOf(game, "SPIN").length;
    await game.untilVisible("BonusWinSequence", { within: 10, every: 1 / 60 });
    const shownAt = game.time;
    assert.deepEqual([await game.tappable("Spin"), await game.tappable("BetPlus")], [true, true]);
    await game.tap("BetPlus");
    assert.equal(await game.text("LineBet/Value"), "0.2");
    assert.deepEqual(await clipsOf(game, () => game.tap("Spin").then(() => game.frames(2))), ["click"]);
    assert.equal(await game.visible("BonusWinSequence"), true, "the press leaves the bonus win up");
    await game.step(1.5);
    assert.equal(await game.text("BonusWinSequence/Box/Amount"), bonusTotal, "counted to the bonus's total");
    const left = shownAt + 3.5 - game.time;
    near(await game.timeUntil(async () => !(await game.visible("BonusWinSequence"))), left, 0.1);
    assert.equal(sentOf(game, "SPIN").length, spins);
    await spin(game, "loss");
    await game.rest();
    assert.equal(sentOf(game, "SPIN").length, spins + 1);
  });
});

test("the low balance and the link's popups open over what is open and put nothing away", async (t) => {
  await checkNothingGivesWay(await start(t), await start(t, { balance: 0.01 }));
});

describe("the balance, the bets, auto spin and the way out", () => {
  test("a pushed balance is written in three decimals without grouping; one below the total bet opens the low-balance popup", async (t) => {
    await pushedBalanceInThreeDecimals(await start(t));
  });

  test("the bets step round both ways, max bet takes the last, and the bets read in the general form", async (t) => {
    const game = await start(t);
    const bets = async () => [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
    await game.tap("BetMinus");
    assert.deepEqual(await bets(), ["2", "6"]);
    await game.tap("BetPlus");
    assert.deepEqual(await bets(), ["0.1", "0.3"]);
    await game.tapThrough("BetPlus", "BetPlus");
    await game.tap("MaxBet");
    assert.deepEqual(await bets(), ["2", "6"]);
  });

  test("a spin that the balance does not cover sends nothing and leaves the buttons to the player", async (t) => {
    await uncoveredSpinKeepsButtons(await start(t, { balance: 0.2 }));
  });

  test("a spin taken while the win counts ends the count at once and the win reads 0.000", async (t) => {
    const game = await start(t);
    await spin(game, "lines 4 and 1");
    await game.untilVisible("SpinWin", { within: 5, every: 1 / 60 });
    await game.step(0.5);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(1);
    assert.equal(await game.text("Win/Value"), "0.000");
    assert.equal(await game.visible("SpinWin"), false);
    await game.rest();
    await game.checkBalance();
  });

  test("auto spin asked for on a balance below the bet opens the low-balance popup and does not start", async (t) => {
    const game = await start(t, { balance: 0.2 });
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
    await game.step(0.3);
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.tap("LowBalancePopup/Ok");
    await game.step(3);
    assert.equal(sentOf(game, "SPIN").length, 0);
    assert.equal(await game.tappable("Spin"), true);
  });

  test("the menu's button hides while it is open and comes back 0.1 s after the close", async (t) => {
    await menuButtonBackAfterClose(await start(t));
  });

  test("the reconnection popup says so with its count, and the lost link takes it away for the disconnection popup", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.equal(await game.visible("ReconnectPopup/text=Reconnecting..."), true);
    await game.untilVisible("DisconnectPopup", { within: 16 });
    assert.equal(await game.visible("ReconnectPopup"), false);
  });

  test("auto spin switched off during a spin gives the bet buttons back once that spin has landed", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.step(0.5);
    assert.equal(await game.tappable("BetPlus"), false);
    await game.tap("AutoSpinStop");
    await game.rest();
    assert.equal(sentOf(game, "SPIN").length, 1);
    assert.deepEqual([await game.tappable("BetPlus"), await game.tappable("Spin")], [true, true]);
  });

  test("in auto spin a loss is followed by the next spin 2 s after its last reel has come to rest, the request 0.3 s later", async (t) => {
    const game = await start(t);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    const earlier = game.sounds.length;
    await game.tap("AutoSpin");
    await game.until(() => game.sounds.slice(earlier).filter(({ clip }) => clip === "stop").length >= 3, {
      every: 0,
      within: 5,
    });
    const landedAt = game.sounds.filter(({ clip }) => clip === "stop").at(-1).time;
    await game.until(() => sentOf(game, "SPIN").length === 2, { every: 0, within: 5 });
    const next = game.sounds.find(({ clip, time }) => clip === "spin-loop" && time > landedAt).time;
    // The landing takes 24 cells of 140 at 8350 a second.
    near(next - landedAt, (24 * 140) / 8350 + 2, 0.05);
    // The reels start 0.1 s apart before the request goes.
    near(game.time - next, 0.3, 0.03);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("once Yes has been pressed the way out is taken once: a second Yes and the back key do nothing more", async (t) => {
    const game = await start(t, { road: "lobby" });
    await game.tapThrough("GameExit_Button", "QuitPopup/Yes");
    if (await game.tappable("QuitPopup/Yes")) await game.tap("QuitPopup/Yes");
    await game.back();
    await game.frames(2);
    assert.equal(await game.visible("QuitPopup"), false);
    await game.untilLeft();
    const said = game.log.filter(({ text }) => text === "quit event: pressed YES Button ");
    assert.equal(said.length, 1);
  });

  test("the link's errors and notices are logged in the game's words; only an expired session loses the link", async (t) => {
    const game = await start(t);
    const told = async (act) => {
      const from = game.log.length;
      await act();
      await game.step(0.5);
      return game.log
        .slice(from)
        .filter(({ text }) => !text.startsWith("Dimensions "))
        .map(({ level, text }) => `${level} ${text}`);
    };
    assert.deepEqual(await told(() => game.server.socketError("Gateway down")), [
      "error Socket Error Message: Gateway down",
    ]);
    assert.deepEqual(await told(() => game.server.push("internalError", "rate limited")), [
      "info Received error with data: rate limited",
    ]);
    assert.deepEqual(await told(() => game.server.push("alert", "maintenance at noon")), [
      "info Received alert with data: maintenance at noon",
    ]);
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.deepEqual(await told(() => game.server.socketError("Session expired")), [
      "error Socket Error Message: Session expired",
      "warning Session expired detected",
      "warning ⚠️ Disconnected from server.",
    ]);
    assert.equal(await game.visible("DisconnectPopup"), true);
    game.takeFaults();
  });
});

describe("the server's notices", () => {
  test("a sign-in elsewhere is logged with its text and opens its popup", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup", { within: 2 });
    const said = game.log.slice(from).map(({ text }) => text);
    assert.ok(
      said.some((text) => text.startsWith("Received Device Error with data: ")),
      said.join("\n"),
    );
    game.takeFaults();
  });

  test("the server's ExitUser is passed over: no popup, and the next spin plays", async (t) => {
    const game = await start(t);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.step(1);
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.equal(await game.visible("AnotherDevicePopup"), false);
    await spin(game, "loss");
    await game.rest();
    await game.checkBalance();
  });
});

describe("the link's liveness, a late init and a sync mid-spin", () => {
  test("a pong after the reconnection popup has opened closes it at the next ping", async (t) => {
    const game = await start(t);
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup/text=3/5", { within: 8 });
    lift();
    await game.untilHidden("ReconnectPopup", { within: 4.1 });
    await game.step(12);
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("an init that comes as a result sets the bet as a later init does", async (t) => {
    const game = await start(t);
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    init.gameData.bets = [0.4, 0.8];
    game.server.push("result", JSON.stringify(init));
    await game.step(0.3);
    assert.equal(game.entered.length, 1);
    assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.4", "1.2"]);
  });

  test("a balance pushed while the stake counts down stops the count and stands until the round's end", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.step(0.3);
    game.server.push("balance:sync", JSON.stringify({ balance: 500 }));
    await game.step(0.2);
    assert.equal(await game.text("Balance/Value"), "500.000");
    await game.step(0.6);
    assert.equal(await game.text("Balance/Value"), "500.000");
    await game.rest();
  });

  test("a chute shot to a marble the board lacks is logged in its words, lights no marble, and its shot still counts", async (t) => {
    const game = await start(t);
    await spin(game, "pinball bonus to the chute");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    await game.tap("BonusStart/Start");
    await game.untilTappable("Pinball/Shoot", { within: 5 });
    const shots = Number(await game.text("Shots/Value"));
    game.server.fault("BONUS", {
      times: 1,
      edit: (answer) => Object.assign(answer.payload, { isChute: true, isSpecial: false, selectedIndex: 9 }),
    });
    await game.tap("Pinball/Shoot");
    await game.until(() =>
      game.log.some(
        ({ text }) => text === "[PinballBonus] Chute shot for marble index 9, but no such marble is wired.",
      ),
    );
    await game.until(async () => Number(await game.text("Shots/Value")) === shots - 1, { within: 10 });
    for (const index of [0, 1, 2, 3, 4])
      assert.notEqual((await game.node(`PinballBoard/Marble${index}/Ball`)).sprite, "marble-lit", `marble ${index}`);
    await game.rest();
    await game.checkBalance();
  });

  test("a size from the platform that is not two whole numbers is warned of in the game's words 0.2 s later, an empty one too", async (t) => {
    const game = await start(t);
    for (const text of ["1920;1080", "0,1080", "1920,1080,1", ""]) {
      const from = game.log.length;
      const warned = () =>
        game.log
          .slice(from)
          .filter(({ level, text: line }) => level === "warning" && line.includes("Invalid format"))
          .map(({ text: line }) => line);
      await game.member("OrientationChange", "SwitchDisplay", text);
      await game.step(0.15);
      assert.deepEqual(warned(), [], `${JSON.stringify(text)} before its wait`);
      await game.step(0.1);
      assert.deepEqual(warned(), ["Invalid format received in SwitchDisplay"], JSON.stringify(text));
    }
  });
});

describe("the pinball board's lights and sounds", () => {
  /** The clips heard since `from`, each with its time after `since`, to a hundredth. */
  const heardSince = (game, from, since) =>
    game.sounds.slice(from).map(({ clip, time }) => [clip, Math.round((time - since) * 100) / 100]);
  const lit = async (game, selector, sprite) =>
    (await game.nodes(selector)).filter((node) => node.sprite?.endsWith(sprite) && (node.alpha ?? 1) > 0.9);
  const lamps = async (game) => {
    const lit = [];
    for (let index = 0; index < 16; index++)
      if (/-lit$/.test((await game.node(`PinballBoard/Lane${index}`)).sprite)) lit.push(index);
    return lit;
  };
  const startBoard = async (game, outcome) => {
    await spin(game, outcome);
    await game.untilTappable("BonusStart/Start", { within: 15 });
    // Once the start has faded in: a press during its fade counts as it ends.
    await game.step(0.4);
    await game.tap("BonusStart/Start");
  };

  test("the intro lights two saucers at a time for 15 steps of 0.1 s, then all; the lane runs back to its first lamp", async (t) => {
    const game = await start(t);
    await startBoard(game, "pinball bonus on special and unwired targets");
    // The chase starts at the press.
    near(await game.timeUntil(async () => (await lit(game, "PinballBoard/Saucer", "ufo-lit")).length > 0), 0, 0.05);
    const pairs = [];
    for (let step = 0; step < 15; step++) {
      await game.step(0.05);
      pairs.push((await lit(game, "PinballBoard/Saucer", "ufo-lit")).map(({ path }) => path).join());
      await game.step(0.05);
    }
    assert.ok(
      pairs.every((pair) => pair.split(",").length === 2),
      pairs.join(" | "),
    );
    assert.equal(new Set(pairs).size, 9, "a new pair each step, round the nine");
    await game.step(0.03);
    assert.equal((await lit(game, "PinballBoard/Saucer", "ufo-lit")).length, 9);
    // The lane's trail runs back from its far end, widest there, and narrows to the first lamp.
    assert.deepEqual(await lamps(game), [13, 14, 15]);
    await game.untilTappable("Pinball/Shoot", { within: 2 });
    assert.deepEqual(await lamps(game), [0]);
    // A shot runs it forward again, widest at the launcher.
    await game.tap("Pinball/Shoot");
    await game.frames(2);
    assert.deepEqual(await lamps(game), [0, 1, 2]);
    await game.untilTappable("Pinball/Shoot", { within: 10 });
    await game.rest();
  });

  test("a shot at a saucer: the whoosh, the pop off the lane 0.8 s on, the bounce on its peg, the reveal and 1.2 s later the coin", async (t) => {
    const game = await start(t);
    await startBoard(game, "pinball bonus on special and unwired targets");
    await game.untilTappable("Pinball/Shoot", { within: 5 });
    const from = game.sounds.length;
    const pressed = game.time;
    await game.tap("Pinball/Shoot");
    await game.untilTappable("Pinball/Shoot", { within: 10 });
    const heard = heardSince(game, from, pressed);
    assert.deepEqual(
      heard.map(([clip]) => clip),
      ["whoosh", "pop", "bounce", "reveal", "coin"],
    );
    const [, pop, bounce, reveal, coin] = heard.map(([, time]) => time);
    near(pop, 0.8, 0.05);
    near(bounce - pop, 0.1, 0.02);
    near(reveal - pop, 0.3, 0.02);
    near(coin - reveal, 1.2, 0.02);
    await game.rest();
  });

  test("the last shot's marble flashes once it has run down the chute, and the fanfare comes 1.5 s after its hold", async (t) => {
    const game = await start(t);
    await startBoard(game, "pinball bonus to the chute");
    await game.untilTappable("Pinball/Shoot", { within: 5 });
    await game.tap("Pinball/Shoot");
    await game.untilTappable("Pinball/Shoot", { within: 10 });
    const from = game.sounds.length;
    const pressed = game.time;
    await game.tap("Pinball/Shoot");
    await game.untilVisible("BonusStart/Total", { within: 10 });
    const heard = heardSince(game, from, pressed);
    assert.deepEqual(
      heard.map(([clip]) => clip),
      ["whoosh", "pop", "reveal", "coin", "fanfare"],
    );
    const [, pop, reveal, coin, fanfare] = heard.map(([, time]) => time);
    // Two lamps into the chute, no marble above the top one.
    near(reveal - pop, 0.2, 0.02);
    near(coin - reveal, 1.2, 0.02);
    near(fanfare - coin, 0.5 + 1.5, 0.05);
    await game.rest();
  });
});

test("out of focus the game falls silent, and a switch changed there lifts the silence; with the sound off the reels turn unheard", async (t) => {
  const game = await start(t);
  const loop = async () => (await game.playing()).find(({ clip }) => clip === "spin-loop")?.volume;
  const spinning = async () => {
    await spin(game, "loss");
    await game.step(0.3);
    const volume = await loop();
    await game.rest();
    return volume;
  };
  const heard = await spinning();
  assert.ok(heard > 0);
  await game.focus(false);
  assert.equal(await spinning(), 0);
  await game.tapThrough(
    "MenuOpen",
    "Menu/Settings",
    "SettingsPopup/Music",
    "SettingsPopup/Music",
    "SettingsPopup/Close",
  );
  assert.equal(await spinning(), heard, "still out of focus");
  await game.focus(true);
  // The reels' loop runs unheard with the sound off, and is heard as soon as it is switched back on.
  await game.tapThrough("Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
  const clips = await clipsOf(game, async () => {
    await spin(game, "loss");
    await game.tap("Menu/Settings");
    assert.equal(await loop(), 0);
  });
  assert.deepEqual(clips, ["spin-loop"], "no one-shot, not even the menu's click");
  await game.tap("SettingsPopup/Sound");
  await game.frames(1);
  assert.equal(await loop(), heard);
  await game.rest();
});

describe("what a player meets around the reels and on the board", () => {
  test("before the first spin the two rows between the pay rows show the blank, the others symbols", async (t) => {
    const game = await start(t);
    for (let reel = 0; reel < 3; reel++) {
      const sprites = [];
      for (let row = 0; row < 5; row++) sprites.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite);
      assert.equal(sprites[1], "symbol/0", sprites.join());
      assert.equal(sprites[3], "symbol/0", sprites.join());
      for (const row of [0, 2, 4]) assert.notEqual(sprites[row], "symbol/0", sprites.join());
    }
  });

  test("a spin's win counts 2 s to the sound of its loop, stops with a coin, and goes 0.5 s later", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.untilVisible("SpinWin", { within: 10, every: 1 / 60 });
    const shown = game.time;
    const from = game.sounds.length;
    await game.step(1);
    assert.ok(
      (await game.playing()).some(({ clip }) => clip === "count"),
      "the count's loop",
    );
    await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "coin"), { within: 5, every: 1 / 60 });
    near(game.time - shown, 2, 0.05);
    assert.equal(
      (await game.playing()).some(({ clip }) => clip === "count"),
      false,
    );
    near(await timeToHide(game, "SpinWin"), 0.5, 0.05);
    await game.rest();
  });

  test("a trigger with no line of pinballs flashes nothing, says so, and the board still comes", async (t) => {
    const game = await start(t);
    await spin(game, "pinball bonus without a line of pinballs");
    await game.untilVisible("BonusStart", { within: 15 });
    assert.deepEqual(
      game.log.filter(({ text }) => text.startsWith("[PinballBonus]")).map(({ level, text }) => [level, text]),
      [
        [
          "warning",
          "[PinballBonus] Backend triggered the bonus but no active line has three id-11 symbols — skipping flash.",
        ],
      ],
    );
  });

  test("the board opens on its shots, a bonus win of 0.00 and the total bet in two decimals", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    await spin(game, "pinball bonus to the chute");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    assert.deepEqual(
      [await game.text("Shots/Value"), await game.text("BonusWin/Value"), await game.text("Pinball/TotalBet/Value")],
      ["2", "0.00", "0.60"],
    );
  });

  test("a saucer that is hit blinks off and on every 0.15 s while the others stay dark, then all light", async (t) => {
    const game = await start(t);
    await spin(game, "pinball bonus on special and unwired targets");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    await game.step(0.4);
    await game.tap("BonusStart/Start");
    await game.untilTappable("Pinball/Shoot", { within: 5 });
    const from = game.sounds.length;
    await game.tap("Pinball/Shoot");
    await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "reveal"), { within: 5, every: 0 });
    const saucers = async () => game.nodes("PinballBoard/Saucer");
    const states = [];
    for (let half = 0; half < 4; half++) {
      await game.step(0.075);
      // The hit saucer's group goes to nothing while it is off; the others stand dim throughout.
      const shown = await saucers();
      const lit = shown.filter(({ sprite }) => sprite.endsWith("ufo-lit"));
      assert.equal(shown.length - lit.length, 8, "the others stay dim");
      states.push(lit.length === 1 && lit[0].alpha > 0.5 ? "on" : lit.length === 0 ? "off" : "?");
      await game.step(0.075);
    }
    assert.deepEqual(states, ["off", "on", "off", "on"]);
    await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "coin"), { within: 2, every: 0 });
    await game.frames(1);
    assert.equal((await saucers()).filter(({ sprite }) => sprite.endsWith("ufo-lit")).length, 9);
    await game.rest({ within: 60 });
  });

  test("the bonus win opens with its big-win sound and its count stops with a coin 1.5 s later", async (t) => {
    const game = await start(t);
    await shootStalledBonus(game);
    await game.untilVisible("BonusWinSequence", { within: 10, every: 1 / 60 });
    const shown = game.time;
    const heard = game.sounds.filter(({ time }) => time >= shown - 1e-6).map(({ clip }) => clip);
    assert.ok(heard.includes("big-win"), heard.join());
    const from = game.sounds.length;
    await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "coin"), { within: 5, every: 1 / 60 });
    near(game.time - shown, 1.5, 0.05);
    await game.rest();
  });

  test("a button under the pointer grows to 1.1 in 0.2 s and shrinks back as it leaves", async (t) => {
    const game = await start(t);
    const before = (await game.node("BetPlus")).scale.x;
    await game.hover("BetPlus");
    await game.step(0.2);
    near((await game.node("BetPlus")).scale.x, before * 1.1, 0.01);
    await game.hover("Spin");
    await game.step(0.2);
    near((await game.node("BetPlus")).scale.x, before, 0.01);
  });
  test("a line's number button shows its line while the pointer rests on it, and its label is the line's number", async (t) => {
    const game = await start(t);
    assert.equal(await game.text("Button2"), "2");
    await game.hover("Button2");
    assert.equal(await lineShown(game, 1), true);
    assert.equal(await lineShown(game, 0), false);
    await game.hover("Spin");
    assert.equal(await lineShown(game, 1), false);
  });
  test("the start overlay fades in over 0.4 s", async (t) => {
    const game = await start(t);
    await spin(game, "pinball bonus of no shots");
    await game.untilVisible("BonusStart", { within: 15, every: 1 / 60 });
    await game.step(0.2);
    const { alpha } = await game.node("BonusStart");
    assert.ok(alpha > 0.3 && alpha < 0.95, `on its way in: ${alpha}`);
    await game.step(0.2);
    near((await game.node("BonusStart")).alpha, 1, 0.01);
  });
  test("the menu's strip rises 250 in 0.1 s as it opens", async (t) => {
    const game = await start(t);
    await game.tap("MenuOpen");
    const early = (await game.node("Menu/Settings")).position.y;
    assert.ok(early > 0 && early < 250, `${early} on its way`);
    await game.step(0.1);
    near((await game.node("Menu/Settings")).position.y, 250, 0.5);
  });

  test("a stop pressed during the spin takes the button out of reach until the round is over", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 500, times: 1 });
    await spin(game, "loss");
    await game.step(0.2);
    await game.tap("Stop");
    await game.frames(1);
    assert.deepEqual([await game.tappable("Spin"), await game.tappable("Stop")], [false, false]);
    await game.rest();
    assert.equal(await game.tappable("Spin"), true);
  });
});

test("focus back after the link was closed away closes it once more: the disconnection popup opens again with its click", async (t) => {
  const game = await launch(t, "SL_ROMIX");
  await lostAgainOnReturn(game, { again: 1 });
});

test("each report of focus is logged once with its value and the focus it makes: the window's joined, the host's as read", async (t) => {
  const game = await start(t);
  const told = async (report) => {
    const from = game.log.length;
    await report();
    await game.frames(2);
    return game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("OnFocusChanged"));
  };
  assert.deepEqual(await told(() => game.focus(false)), ["OnFocusChanged: 0 (focused: False)"]);
  assert.deepEqual(await told(() => game.focus(true)), ["OnFocusChanged: 1 (focused: True)"]);
  assert.deepEqual(await told(() => game.minimize(true)), ["OnFocusChanged: 0 (focused: False)"], "a pause");
  assert.deepEqual(await told(() => game.minimize(false)), ["OnFocusChanged: 1 (focused: True)"]);
  const host = (value) => () => game.member("SocketIOManager", "OnFocusChanged", value);
  assert.deepEqual(await told(host("0")), ["OnFocusChanged: 0 (focused: False)"]);
  assert.deepEqual(await told(host("true")), ["OnFocusChanged: true (focused: False)"]);
  assert.deepEqual(await told(host("1")), ["OnFocusChanged: 1 (focused: True)"]);
});

test("the host's word of lost focus silences the game and leaves the window's own focus as it was", async (t) => {
  const game = await start(t);
  const click = async () => {
    const from = game.sounds.length;
    await game.tap("BetPlus");
    await game.step(0.5);
    return game.sounds.slice(from).map(({ volume }) => volume);
  };
  await game.member("SocketIOManager", "OnFocusChanged", "0");
  await game.step(1);
  const silenced = await click();
  assert.ok(silenced.length > 0 && silenced.every((volume) => volume === 0), `heard at ${silenced} away`);
  // The window pauses and resumes, in focus all along: the game comes back to the front.
  await game.minimize(true);
  await game.step(1);
  await game.minimize(false);
  await game.step(1);
  assert.ok(
    (await click()).some((volume) => volume > 0),
    "heard again in front",
  );
  await game.step(61);
  assert.equal(await game.visible("DisconnectPopup"), false, "no minute runs out in front");
});

describe("a second bonus, the lines' round and a bet above the balance", () => {
  test("a second bonus starts with every marble dark, its prizes at the new line bet and the board where it stood", async (t) => {
    const game = await start(t);
    const marbles = async () => {
      const shown = [];
      for (let index = 0; index < 5; index++) shown.push((await game.node(`PinballBoard/Marble${index}/Ball`)).sprite);
      return shown;
    };
    await spin(game, "pinball bonus to the chute");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    const first = (await game.node("PinballBoard")).position;
    await game.tap("BonusStart/Start");
    for (let shot = 0; shot < 2; shot++) {
      await game.untilTappable("Pinball/Shoot", { within: 10 });
      await game.tap("Pinball/Shoot");
    }
    await game.untilVisible("BonusStart/Total", { within: 10 });
    assert.deepEqual((await marbles()).filter((sprite) => sprite === "marble-lit").length, 2);
    await game.rest({ within: 30 });

    // A line bet of 0.5: 25 of them on one saucer.
    await game.tapThrough("BetPlus", "BetPlus");
    await spin(game, "pinball bonus to the chute");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    assert.deepEqual(await marbles(), Array(5).fill("marble-dark"));
    const prizes = await game.texts("PinballBoard/Prize");
    assert.ok(prizes.includes("12.50") && prizes.includes("5.00"), prizes.join(" "));
    assert.equal((await game.nodes("PinballBoard/PlusShot")).length, 2);
    const again = (await game.node("PinballBoard")).position;
    assert.deepEqual([again.x, again.y], [first.x, first.y]);
  });

  test("after the last line of a win's round the first comes again, 1.5 s each, until the next spin", async (t) => {
    const game = await start(t);
    await spin(game, "lines 4 and 1");
    await game.until(() => lineShown(game, 1), { within: 5 });
    // Both together for 1.5 s, then line 1, line 4, and line 1 again.
    await game.step(1.55);
    const shown = [];
    for (let turn = 0; turn < 4; turn++) {
      shown.push([await lineShown(game, 1), await lineShown(game, 4)]);
      await game.step(1.5);
    }
    assert.deepEqual(shown, [
      [true, false],
      [false, true],
      [true, false],
      [false, true],
    ]);
  });

  test("a bet stepped above the balance opens no popup until the spin that it does not cover", async (t) => {
    const game = await start(t, { balance: 1 });
    await game.tapThrough("BetPlus", "BetPlus");
    await game.step(0.5);
    assert.equal(await game.text("TotalBet/Value"), "1.5");
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(sentOf(game, "SPIN").length, 0);
  });
});

describe("a shot's readouts, the start's press and the bonus's music", () => {
  test("a shot's shots and bonus win change only once its ball has landed and its marble has flashed", async (t) => {
    const game = await start(t);
    await spin(game, "pinball bonus to the chute");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    await game.step(0.4);
    await game.tap("BonusStart/Start");
    await game.untilTappable("Pinball/Shoot", { within: 5 });
    const pressed = game.time;
    await game.tap("Pinball/Shoot");
    await game.frames(3);
    assert.equal(sentOf(game, "BONUS").length, 1, "the answer is in");
    assert.deepEqual([await game.text("Shots/Value"), await game.text("BonusWin/Value")], ["2", "0.00"]);
    await game.until(async () => (await game.text("Shots/Value")) === "1", { within: 10, every: 0 });
    // The lane (16 lamps of 0.05 s), two lamps into the chute, four marbles above, the flash and the marble's hold.
    near(game.time - pressed, 16 * 0.05 + 2 * 0.1 + 4 * 0.1 + 1.2 + 0.5, 0.1);
    assert.equal(await game.text("BonusWin/Value"), "0.10");
    await game.rest();
  });

  test("the start overlay goes at once at the press, without a fade", async (t) => {
    const game = await start(t);
    await spin(game, "pinball bonus to the chute");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    await game.step(1);
    await game.tap("BonusStart/Start");
    await game.frames(2);
    assert.equal(await game.visible("BonusStart"), false);
  });

  test("with the music stored off the bonus's music runs unheard, and the first press of the switch makes it heard", async (t) => {
    const dataDir = t.temporaryFolder();
    const first = await start(t, { dataDir });
    await first.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music");
    await first.step(0.2);
    await first.close();
    const game = await start(t, { dataDir });
    const music = async () => (await game.playing()).find(({ clip }) => clip === "bonus-music")?.volume;
    await spin(game, "pinball bonus to the chute");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    assert.equal(await music(), 0, "playing, silent");
    await game.tap("BonusStart/Start");
    await game.untilTappable("Pinball/Shoot", { within: 5 });
    await game.tap("Pinball/Shoot");
    await game.untilTappable("Pinball/Shoot", { within: 10 });
    await game.tap("Pinball/Shoot");
    await game.untilHidden("PinballBoard", { within: 15 });
    await game.rest();
    await game.tapThrough("MenuOpen", "Menu/Settings");
    assert.equal((await game.node("SettingsPopup/Music")).on, false);
    await game.tap("SettingsPopup/Music");
    await game.frames(1);
    assert.equal((await game.node("SettingsPopup/Music")).on, true);
  });
  test("the ball is one lamp: off the lane it runs its route a lamp at a time, 0.1 s each, and leaves the board at the saucer", async (t) => {
    const game = await start(t);
    const lamps = [
      ...Array.from({ length: 16 }, (_, index) => `Lane${index}`),
      ...Array.from({ length: 9 }, (_, ufo) =>
        [0, 1].flatMap((side) => [1, 2, 3].map((step) => `Route${ufo}_${side}_${step}`)),
      ).flat(),
    ];
    const litLamps = async () => {
      const lit = [];
      for (const name of lamps) if (/-lit$/.test((await game.node(`PinballBoard/${name}`)).sprite)) lit.push(name);
      return lit;
    };
    await spin(game, "pinball bonus on special and unwired targets");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    await game.step(0.4);
    await game.tap("BonusStart/Start");
    await game.untilTappable("Pinball/Shoot", { within: 5 });
    const from = game.sounds.length;
    await game.tap("Pinball/Shoot");
    await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "pop"), { within: 5, every: 0 });
    const seen = [];
    for (let step = 0; step < 3; step++) {
      const lit = await litLamps();
      assert.equal(lit.length, 1, lit.join());
      seen.push(lit[0]);
      await game.step(0.1);
    }
    assert.match(seen.join(), /^Route(\d)_(\d)_1,Route\1_\2_2,Route\1_\2_3$/);
    assert.deepEqual(await litLamps(), [], "off the board as the saucer is hit");
    await game.untilTappable("Pinball/Shoot", { within: 10 });
    await game.rest();
  });
});

describe("a coin value of naught and a board short of saucers", () => {
  test("an init whose coin value is 0 stakes the line bet once and pays the double sevens 2000 of it", async (t) => {
    const game = await start(t, {
      before: (server) => {
        server.balance = 1000;
        server.fault("game:init", { edit: (init) => (init.features.baseCoinValue = 0) });
      },
    });
    assert.deepEqual(
      [await game.text("PinballPay/Amount"), await game.text("SevenSevenSevenPay/Amount")],
      ["50.00", "200.00"],
    );
  });

  test("a board with fewer saucers than the init has prizes warns in its words as the bonus starts, and the bonus plays on", async (t) => {
    const game = await start(t, {
      before: (server) => {
        server.balance = 1000;
        server.fault("game:init", { edit: (init) => init.features.pinball.prizes.push(30) });
      },
    });
    await spin(game, "pinball bonus");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    assert.ok(
      game.log.some(({ text }) => text === "[PinballBonus] 9 UFOs wired, but config needs 8 normal + 2 special."),
      "the warning",
    );
    await game.tap("BonusStart/Start");
    const over = () => game.visible("BonusStart/Total");
    for (let shot = 0; shot < 20 && !(await over()); shot++) {
      await game.until(async () => (await game.tappable("Pinball/Shoot")) || (await over()), { within: 15 });
      if (!(await over())) await game.tap("Pinball/Shoot");
    }
    await game.rest({ within: 30 });
    await game.checkBalance();
  });
});

test("the spin and stop presses click; auto spin's button and the rounds it starts play the reels' loop alone", async (t) => {
  const game = await start(t);
  const spins = () => sentOf(game, "SPIN").length;
  const heard = (play) => clipsOf(game, play, { frames: 3 });
  game.server.force("loss");
  assert.deepEqual(await heard(() => game.tap("Spin")), ["click", "spin-loop"]);
  await game.step(0.5);
  assert.deepEqual((await heard(() => game.tap("Stop"))).slice(0, 1), ["click"]);
  await game.rest();

  for (let round = 0; round < 2; round++) game.server.force("loss");
  assert.deepEqual(await heard(() => game.tap("AutoSpin")), ["spin-loop"]);
  const next = await heard(() => game.until(() => spins() === 3, { within: 15 }));
  assert.deepEqual(next.slice(-1), ["spin-loop"]);
  assert.equal(next.includes("click"), false, next.join());
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("switching auto spin off goes without a click, while a round runs and between its rounds", async (t) =>
  autoSpinStopsSilently(await start(t), (game) => isTurning(game, 2)));

test("details: the ticker's message comes in at once from just beyond the strip's right edge, and has just left by its left edge 3 s later", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await checkTickerPass(game);
  await game.rest();
});

test("the bonus's start overlay shows its start and not the total, and fades in over 0.4 s", async (t) => {
  const game = await start(t);
  await spin(game, "pinball bonus that stalls");
  await game.untilVisible("BonusStart", { within: 15, every: 0 });
  const shown = game.time;
  assert.deepEqual([await game.visible("BonusStart/Start"), await game.visible("BonusStart/Total")], [true, false]);
  const alpha = async () => (await game.node("BonusStart")).alpha;
  assert.ok((await alpha()) < 0.1, `${await alpha()}`);
  await game.until(async () => (await alpha()) >= 1, { every: 0, within: 2 });
  near(game.time - shown, 0.4, 0.04);
});

test("the spin's answer sets the balance in three decimals, rounded, once the reels are down", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.player.balance = 1234.5675) });
  await spin(game, "loss");
  await game.step(1.2);
  assert.equal(await game.text("Balance/Value"), "999.700", "the stake alone is off while the reels turn");
  await game.rest();
  assert.equal(await game.text("Balance/Value"), "1234.568");
});

test("details: the launcher reads the game as landscape only, and locks the screen so", async (t) => {
  const game = await start(t);
  const plain = game.log.map(({ text }) => text.replace(/<[^>]*>/g, ""));
  const read = plain.findIndex((text) => text.includes("Active Game Orientation Settings"));
  assert.equal(
    plain[read],
    "[GameLauncherManager] Active Game Orientation Settings - isPortraitOnly: False, isLandscapeOnly: True, isBoth: False",
  );
  const locks = plain.slice(read).filter((text) => text.includes("Screen orientation"));
  assert.deepEqual(locks, ["[GameLauncherManager] Screen orientation locked to LandscapeLeft."]);
});

test("a shot's shots and bonus win are written once its ball has landed, and the shoot comes back only then", async (t) => {
  const game = await start(t);
  await spin(game, "pinball bonus to the chute");
  await game.untilTappable("BonusStart/Start", { within: 15 });
  await game.tap("BonusStart/Start");
  await game.untilTappable("Pinball/Shoot", { within: 5 });
  const labels = async () => [await game.text("Shots/Value"), await game.text("BonusWin/Value")];
  assert.deepEqual(await labels(), ["2", "0.00"]);
  await game.tap("Pinball/Shoot");
  // The answer is in after a frame; the ball still runs the lane and the chute.
  await game.step(0.5);
  assert.equal(await game.tappable("Pinball/Shoot"), false);
  assert.deepEqual(await labels(), ["2", "0.00"], "nothing is written while the ball runs");
  await game.untilTappable("Pinball/Shoot", { within: 10 });
  assert.deepEqual(await labels(), ["1", "0.10"]);
});

describe("the lines' pictures, the reels' landing and a board short of prizes", () => {
  test("a win on two reels of a line rests those two cells after the lines' 1.5 s together; the line's third goes on", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winningLines[0].positions.length = 2), times: 1 });
    // Bells along the top pay row, which is line 2.
    await spin(game, "one line", {
      grid: [
        [8, 8, 8],
        [3, 7, 9],
        [5, 2, 10],
      ],
    });
    await game.until(() => lineShown(game, 1), { within: 5, every: 1 / 60 });
    const frames = async () => {
      const shown = [];
      for (let reel = 0; reel < 3; reel++) shown.push((await game.node(`Window/Reel${reel}/Cell1/Symbol`)).frame);
      return shown;
    };
    await game.step(1);
    assert.ok(
      (await frames()).every((frame) => frame > 0),
      "every cell animates once the reels are down",
    );
    await game.step(0.6);
    const [first, second, third] = await frames();
    assert.deepEqual([first, second], [0, 0], "the two cells of the win start again with the line alone");
    assert.ok(third > 4, `the line's third cell goes on: frame ${third}`);
    await game.rest();
  });

  test("pinballs on the middle row and both diagonals flash all three lines, the centre that they share with the rest", async (t) => {
    const game = await start(t);
    await spin(game, "pinball bonus of no shots", {
      grid: [
        [11, 0, 11],
        [11, 11, 11],
        [11, 0, 11],
      ],
    });
    await game.until(() => lineShown(game, 0), { within: 6, every: 1 / 60 });
    const shown = [];
    for (let line = 0; line < 5; line++) shown.push(await lineShown(game, line));
    assert.deepEqual(shown, [true, false, false, true, true]);
    await game.step(0.3);
    for (const cell of ["Reel1/Cell2", "Reel0/Cell1", "Reel2/Cell3"])
      near((await game.node(`Window/${cell}`)).alpha, 0.2, 0.05);
    await game.untilVisible("BonusStart", { within: 10 });
  });

  test("a landing reel falls past its place and settles back on it", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.until(async () => (await game.node("Window/Reel0")).position.y > 250, { within: 1 });
    let lowest = Infinity;
    for (let frame = 0; frame < 60 * 3; frame++, await game.frames(1))
      lowest = Math.min(lowest, (await game.node("Window/Reel0")).position.y);
    assert.ok(lowest < -20, `it overshoots: ${lowest}`);
    assert.equal((await game.node("Window/Reel0")).position.y, 0);
    await game.rest();
  });

  test("a line's number pointed at during a spin shows its line", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.step(0.3);
    await game.hover("Button3");
    assert.equal(await lineShown(game, 2), true);
    await game.hover("MaxBet");
    assert.equal(await lineShown(game, 2), false);
    await game.rest();
  });

  test("a button pointed at again as it shrinks grows to 1.1 of its own size, no more", async (t) => {
    const game = await start(t);
    const before = (await game.node("BetPlus")).scale.x;
    await game.hover("BetPlus");
    await game.step(0.2);
    await game.hover("Spin");
    await game.step(0.05);
    await game.hover("BetPlus");
    await game.step(0.25);
    near((await game.node("BetPlus")).scale.x, before * 1.1, 0.005);
  });

  test("saucers that the init leaves without a prize show no amount, bonus after bonus", async (t) => {
    const game = await start(t, {
      before: (server) => {
        server.balance = 1000;
        // Five prizes and two special ones for nine saucers.
        server.fault("game:init", { edit: (init) => (init.features.pinball.prizes = [2, 3, 5, 8, 10]) });
      },
    });
    for (let round = 0; round < 3; round++) {
      await spin(game, "pinball bonus of no shots");
      await game.untilVisible("BonusStart", { within: 15 });
      const labels = [];
      for (let ufo = 0; ufo < 9; ufo++) labels.push(await game.text(`PinballBoard/Ufo${ufo}/Prize`));
      assert.deepEqual(labels.filter((label) => label === "").length, 2, labels.join(" "));
      assert.deepEqual(labels.filter((label) => label !== "").sort(), [
        "0.20",
        "0.30",
        "0.50",
        "0.80",
        "1.00",
        "2.00",
        "5.00",
      ]);
      await game.tap("BonusStart/Start");
      await game.rest();
    }
  });
});

describe("the link before and around the first init", () => {
  test("a balance pushed before the first init shows at once, and the init's balance then takes its place", async (t) => {
    const game = await start(t, {
      ready: false,
      before: (server) => {
        server.balance = 1000;
        server.fault("game:init", { delay: 3000, times: 1 });
      },
    });
    await game.until(() => game.visible("Spin"), { within: 3 });
    game.server.push("balance:sync", JSON.stringify({ balance: 777.5 }));
    await game.step(0.2);
    assert.equal(await game.text("Balance/Value"), "777.500");
    await game.untilTappable("Spin", { within: 4 });
    assert.equal(await game.text("Balance/Value"), "1000.000");
  });

  test("a first init whose balance is below the first total bet opens the low-balance popup at once", async (t) => {
    const game = await start(t, { balance: 0.2 });
    assert.equal(await game.visible("LowBalancePopup"), true);
  });

  test("pings missed one at a time, each answered after, never open the reconnection popup", async (t) => {
    const game = await start(t);
    for (let miss = 0; miss < 3; miss++) {
      game.server.fault("game:ping", { silence: true, times: 1 });
      for (let step = 0; step < 20; step++) {
        await game.step(0.2);
        assert.equal(await game.visible("ReconnectPopup"), false);
      }
    }
  });

  test("a later init with fewer bets than the chosen one's index takes its last bet, and the spin sends that", async (t) => {
    const game = await start(t);
    await game.tap("MaxBet");
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    init.gameData.bets = [0.4, 0.8];
    game.server.push("game:init", JSON.stringify(init));
    await game.step(0.3);
    assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.8", "2.4"]);
    await spin(game, "loss");
    await game.rest();
    assert.match(sentOf(game, "SPIN").at(-1), /"betIndex":1,/);
  });
});

test("a stop pressed in an auto spin's round lands its reels a frame apart, and auto spin goes on", async (t) => {
  const game = await start(t);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await game.tap("AutoSpin");
  await game.step(0.5);
  const earlier = game.sounds.length;
  await game.tap("Stop");
  assert.deepEqual(
    game.sounds.slice(earlier).map(({ clip }) => clip),
    ["click"],
    "the stop clicks as the spin button does",
  );
  await game.until(() => game.sounds.slice(earlier).filter(({ clip }) => clip === "stop").length >= 3, {
    every: 0,
    within: 3,
  });
  const stops = game.sounds.slice(earlier).filter(({ clip }) => clip === "stop");
  near(stops[2].time - stops[0].time, 2 / 60, 0.02);
  await game.until(() => sentOf(game, "SPIN").length === 2, { every: 1 / 60, within: 6 });
  await game.tap("AutoSpinStop");
  await game.rest();
});

describe("the bonus's hand-back, the win that it celebrates and what a player does meanwhile", () => {
  /** A trigger on the middle line with nothing else that pays, and one shot at the first saucer. */
  const quietBonus = {
    trigger: true,
    shots: 1,
    plan: [{ selectedIndex: 0 }],
    grid: [
      [7, 8, 9],
      [0, 0, 0],
      [10, 7, 8],
    ],
  };
  const music = async (game) =>
    (await game.playing()).filter(({ clip }) => clip.includes("music")).map(({ clip, at }) => ({ clip, at }));
  /** Plays the quiet bonus up to its total; returns when the total shows. */
  async function playQuietBonus(game) {
    game.server.force(quietBonus);
    await game.tap("Spin");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    await game.tap("BonusStart/Start");
    await game.untilTappable("Pinball/Shoot", { within: 5 });
    await game.tap("Pinball/Shoot");
    await game.untilVisible("BonusStart/Total", { within: 10, every: 1 / 60 });
  }
  const untilHandBack = (game) => game.untilTappable("Spin", { within: 10, every: 1 / 60 });

  test("auto spin switched on as the bonus's win begins plays no round until it has gone, then after its own pause", async (t) => {
    const game = await start(t);
    await playQuietBonus(game);
    await untilHandBack(game);
    await game.step(0.1);
    const spins = sentOf(game, "SPIN").length;
    const earlier = game.sounds.length;
    await game.tap("AutoSpin");
    // Tries at once, 2 s and 4 s later while the win is still up, and plays at 6 s; the request goes 0.3 s on.
    near(await game.timeUntil(() => sentOf(game, "SPIN").length > spins, { every: 0, within: 10 }), 6.3, 0.1);
    assert.deepEqual(
      game.sounds.slice(earlier).filter(({ clip }) => clip === "click"),
      [],
      "the tries that the win holds back are silent",
    );
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a bonus of no shots still celebrates its 0.00 a second after the hand-back, for 3.5 s", async (t) => {
    const game = await start(t);
    await spin(game, "pinball bonus of no shots");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    await game.tap("BonusStart/Start");
    await untilHandBack(game);
    near(await timeToShow(game, "BonusWinSequence"), 1, 0.05);
    assert.equal(await game.text("BonusWinSequence/Box/Amount"), "0.00");
    near(await timeToHide(game, "BonusWinSequence"), 3.5, 0.1);
  });

  test("the bonus's music plays on under its total and the way back, and stops as the controls come back", async (t) => {
    const game = await start(t);
    await playQuietBonus(game);
    assert.equal((await music(game)).length, 1);
    await game.step(4);
    assert.equal((await music(game)).length, 1, "still playing as the board leaves");
    const stops = await game.timeUntil(async () => (await music(game)).length === 0, { every: 1 / 60, within: 3 });
    // The total's 0.4 s fade-in and 2 s hold, and the 1.8 s way back.
    near(4 + stops, 4.2, 0.1);
    near(await game.timeUntil(() => game.tappable("Spin"), { every: 1 / 60, within: 3 }), 0, 1 / 30);
  });

  test("a second bonus's music starts again from its beginning", async (t) => {
    const game = await start(t);
    const startAt = async () => {
      game.server.force(quietBonus);
      await game.tap("Spin");
      await game.untilVisible("BonusStart/Start", { within: 15, every: 1 / 60 });
      return (await music(game))[0].at;
    };
    const first = await startAt();
    await game.tap("BonusStart/Start");
    await game.untilTappable("Pinball/Shoot", { within: 5 });
    await game.tap("Pinball/Shoot");
    await game.rest({ within: 30 });
    near(await startAt(), first, 0.1);
  });

  test("a balance pushed after the bonus's last answer is the one that the base game takes back", async (t) => {
    const game = await start(t);
    await playQuietBonus(game);
    game.server.push("balance:sync", JSON.stringify({ balance: 777.5 }));
    await untilHandBack(game);
    await game.step(0.1);
    assert.equal(await game.text("Balance/Value"), "777.500");
  });

  test("a balance below the total bet pushed during the bonus opens the low-balance popup at once", async (t) => {
    const game = await start(t);
    await spin(game, "pinball bonus");
    await game.untilTappable("BonusStart/Start", { within: 15 });
    game.server.push("balance:sync", JSON.stringify({ balance: 0.1 }));
    await game.untilVisible("LowBalancePopup", { within: 0.2 });
    await game.tap("LowBalancePopup/text=OK");
    assert.equal(await game.tappable("BonusStart/Start"), true);
  });

  test("the low-balance popup of the hand-back, the paytable and the quit popup stay in reach while the bonus's win shows", async (t) => {
    const game = await start(t);
    game.server.fault("BONUS", { edit: (answer) => (answer.player.balance = 0.1), times: 1 });
    await playQuietBonus(game);
    await game.untilVisible("BonusWinSequence", { within: 10 });
    assert.equal(await game.visible("LowBalancePopup"), true);
    await game.tap("LowBalancePopup/text=OK");
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup", { within: 2 });
    await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Close");
    assert.equal(await game.visible("BonusWinSequence"), true);
    await game.tap("GameExit_Button");
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    await game.untilLeft();
  });
});

describe("a win on no line and the symbols' frames", () => {
  test("a win that the answer puts on no line counts up, shows no line, and auto spin waits 3 s after it", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { totalWin: 1.5, winningLines: [] }),
      times: 1,
    });
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => game.sounds.filter(({ clip }) => clip === "stop").length >= 3, { every: 0, within: 5 });
    const landedAt = game.sounds.filter(({ clip }) => clip === "stop").at(-1).time;
    await game.until(() => game.visible("SpinWin"), { within: 1 });
    for (const line of [0, 1, 2, 3, 4]) assert.equal(await lineShown(game, line), false, `line ${line + 1}`);
    await game.until(() => sentOf(game, "SPIN").length === 2, { every: 0, within: 6 });
    const next = game.sounds.find(({ clip, time }) => clip === "spin-loop" && time > landedAt).time;
    near(next - landedAt, (24 * 140) / 8350 + 3, 0.05);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a symbol's frames each last a 24th of a second times their count over 5", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.until(async () => (await game.node("Window/Reel0/Cell1/Symbol")).frame > 0, {
      within: 5,
      every: 1 / 60,
    });
    const changes = [];
    let last = -2;
    let most = 0;
    for (let tick = 0; tick < 240; tick++) {
      const { frame } = await game.node("Window/Reel0/Cell1/Symbol");
      if (frame !== last) changes.push(game.time);
      last = frame;
      most = Math.max(most, frame);
      await game.step(1 / 60);
    }
    const gaps = changes.slice(1).map((time, index) => time - changes[index]);
    const count = most + 1;
    const sorted = [...gaps].sort((a, b) => a - b);
    near(sorted[Math.floor(sorted.length / 2)], count / 24 / 5, 1 / 60);
  });
});

test("a line pointed at while the lines show one by one stays with the pointer, and the line that the round shows stays with the round", async (t) => {
  const game = await start(t);
  await spin(game, "lines 4 and 1");
  await game.until(() => lineShown(game, 1), { within: 5 });
  // Line 2 shows alone from 1.5 s; the pointer passes over its number and leaves it.
  await game.step(1.55);
  await game.hover("Button2");
  await game.hover("Spin");
  assert.equal(await lineShown(game, 1), true, "the round's line 2 stays as the pointer leaves its number");
  // Line 5 alone; the pointer rests on line 2's number while the round turns to line 2 and on to line 5 again.
  await game.step(1.5);
  await game.hover("Button2");
  await game.step(3);
  assert.deepEqual([await lineShown(game, 1), await lineShown(game, 4)], [true, true], "the pointer's line stays");
  await game.hover("Spin");
  assert.deepEqual([await lineShown(game, 1), await lineShown(game, 4)], [false, true]);
});

test("details: an init without features stakes the line bet once, and a spin plays without a fault", async (t) => {
  const game = await start(t, {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: (init) => delete init.features });
    },
  });
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "0.1"]);
  const sent = game.server.received("request").length;
  await spin(game, "loss");
  await game.until(async () => (await game.text("Balance/Value")) === "999.900", { within: 1.5 });
  await game.step(3);
  assert.equal(game.server.received("request").length, sent + 1);
  assert.equal(await game.tappable("Spin"), true);
});
