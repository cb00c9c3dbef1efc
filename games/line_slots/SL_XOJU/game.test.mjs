import {
  checkNothingGivesWay,
  autoSpinGoesOnAfterFreeSpins,
  heardSpinLoop,
  checkNoticesLog,
  checkPageKept,
  litCells,
  near,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { LANDSCAPE, ODD_WINDOWS } from "../../../tests/support/Client.mjs";
import { apart, checkEdgeScenery, edgeViews } from "../../../kit/widgets/testing.mjs";
import rules from "./server.mjs";
import { stageTurn } from "../../../kit/orientation/scenarios.mjs";
import { checkMalformedSizes } from "../../../kit/slot_client/player.mjs";

const start = (t, balance = 1000) => launch(t, "SL_XOJU", { before: (server) => (server.balance = balance) });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 300;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));
const lit = (game) => litCells(game, { reels: 3 });
const heard = async (game, clip) => (await game.playing()).some((sound) => sound.clip === clip && sound.volume > 0);

test("a spin sends all four keys and takes the stake in 0.8 s; a 5x win counts up beside the 4 s popup", async (t) => {
  const game = await start(t);
  assert.equal(game.entered.length, 1);
  const texts = (...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
  assert.deepEqual(await texts("Balance", "LineBet", "TotalBet", "Win"), ["1000.00", "0.1", "0.5", "0.00"]);
  await spin(game, "big win");
  // The stake leaves as the request goes, once the three reels have started a tenth of a second apart.
  near(await game.timeUntil(() => spins(game).length > 0), 0.3, 0.05);
  near(await game.timeUntil(async () => (await game.text("Balance/Value")) === "999.50"), 0.8, 0.1);
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":0,"Event":"","index":[],"option":0}}']);
  await game.untilVisible("WinPopup", { within: 5 });
  assert.ok(await heard(game, "big-win"));
  // The server's balance shows as the count starts, in two decimals.
  assert.equal(await game.text("Balance/Value"), "1002.00");
  assert.deepEqual(await lit(game), ["1,0", "1,1", "1,2"]);
  assert.ok(await game.visible("Payline1"));
  near(await game.timeUntil(async () => (await game.text("Win/Value")) === "2.5"), 1.5, 0.1);
  near(await timeToHide(game, "WinPopup"), 2.5, 0.1);
  assert.equal(await game.visible("Coin"), false);
  await game.rest();
  await game.checkBalance();

  // Under 5 times the total bet, no popup: the round goes on at once.
  await spin(game, "just under big win");
  await game.until(async () => (await game.text("Win/Value")) === "2.5", { within: 6 });
  assert.equal(await game.visible("WinPopup"), false);
});

test("the popup's skip ends it and its coins at once; a loss counts to a plain 0", async (t) => {
  const game = await start(t);
  await spin(game, "mega win");
  await game.untilVisible("Coin", { within: 6 });
  await game.step(0.5);
  await game.tap("SkipWinAnimation");
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(await game.visible("Coin"), false);
  await game.untilTappable("Spin", { within: 2.2 });
  assert.equal(await game.text("Win/Value"), "7.5");

  await spin(game, "loss");
  await game.until(async () => (await game.text("Win/Value")) === "0.00");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0");
  assert.deepEqual(await lit(game), []);

  // A loss rings the phone when a jackpot symbol shows anywhere, and sounds a loss otherwise.
  for (const [grid, clip] of [
    [
      [
        [0, 5, 6],
        [7, 8, 9],
        [10, 11, 0],
      ],
      "lose",
    ],
    [
      [
        [0, 5, 6],
        [7, 8, 9],
        [10, 3, 0],
      ],
      "phone",
    ],
  ]) {
    await spin(game, "loss", { grid, respin: false });
    await game.until(() => heard(game, clip), { within: 6 });
    await game.rest();
  }
});

test("two jackpot symbols leading the top row light two lamps after the second reel, three light the third", async (t) => {
  const game = await start(t);
  for (const [outcome, lamps] of [
    ["two jackpot lamps", [true, true, false]],
    ["three jackpot lamps", [true, true, true]],
  ]) {
    await spin(game, outcome);
    await game.untilVisible("Lamp0", { within: 5 });
    assert.equal(await isTurning(game, 1), false);
    near(await timeToStop(game, 2), 1, 0.1);
    assert.deepEqual([await game.visible("Lamp0"), await game.visible("Lamp1"), await game.visible("Lamp2")], lamps);
    await game.rest();
  }
  // The next spin puts them out.
  await spin(game, "loss");
  await game.step(0.1);
  assert.equal(await game.visible("Lamp0"), false);
  await game.rest();
});

test("respins play 1.5 s after their trigger, free and without a stop button, counted down on the board", async (t) => {
  const game = await start(t);
  await spin(game, "respins");
  await game.untilVisible("FreeSpinBoard", { within: 6 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "3");
  const paid = await game.text("Balance/Value");
  const sent = spins(game).length;
  await game.until(() => spins(game).length > sent, { within: 3 });
  assert.equal(await game.visible("Stop"), false);
  assert.equal(await game.tappable("Spin"), false);
  // The board counts a respin off once it has played: each starts under the respins left, itself among them.
  const shown = [await game.text("FreeSpinBoard/Value")];
  for (let started = 1; started < 3; started++) {
    await game.until(() => spins(game).length > sent + started, { within: 8 });
    shown.push(await game.text("FreeSpinBoard/Value"));
  }
  assert.deepEqual(shown, ["3", "2", "1"]);
  await game.untilHidden("FreeSpinBoard", { within: 8 });
  await game.rest();
  assert.equal(spins(game).length, sent + 3);
  assert.ok(Number(await game.text("Balance/Value")) >= Number(paid));
  await game.checkBalance();
});

test("respins won during respins start again after a new 1.5 s; an answer with none left ends them", async (t) => {
  const game = await start(t);
  await spin(game, "respins");
  await game.untilVisible("FreeSpinBoard", { within: 6 });
  const sent = spins(game).length;
  const nextAsked = async () => {
    const asked = spins(game).length;
    await game.until(() => spins(game).length > asked, { within: 10, every: 1 / 60 });
    return game.time;
  };
  game.server.force("loss");
  const first = await nextAsked();
  game.server.force("respins");
  const second = await nextAsked();
  const third = await nextAsked();
  assert.equal(await game.visible("FreeSpinBoard"), true);
  // A new lead of 1.5 s in place of the 0.2 s that follows a lost respin.
  near(third - second - (second - first), 1.5 - 0.2, 0.1);
  // The server counts three again from the retrigger; its next answer says none are left.
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.respinBonus.respinRemaining = 0), times: 1 });
  await nextAsked();
  await game.untilHidden("FreeSpinBoard", { within: 8 });
  await game.untilTappable("Spin", { within: 5 });
  assert.equal(spins(game).length, sent + 4);
});

test("the respin board holds its caption and count with room to spare, between the wheel and the bar", async (t) => {
  const game = await start(t);
  const box = async (path) => (await game.node(path)).box;
  const apart = (a, b) =>
    a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  for (const size of [null, PORTRAIT]) {
    if (size) {
      await game.resize(...size);
      await game.step(1);
    }
    await spin(game, "respins");
    await game.untilVisible("FreeSpinBoard", { within: 6 });
    const [board, caption, count, wheel, bar, spinButton] = await Promise.all(
      ["FreeSpinBoard", "FreeSpinBoard/Caption", "FreeSpinBoard/Value", "Bonus/Wheel", "Bar", "Spin"].map(box),
    );
    // The plate's rim and corners stay clear of the words: a third of the caption's height above and below.
    const room = (size ? caption.width : caption.height) / 3;
    const [above, below] = size
      ? [board.x + board.width - (caption.x + caption.width), count.x - board.x]
      : [caption.y - board.y, board.y + board.height - (count.y + count.height)];
    assert.ok(above >= room && below >= room, JSON.stringify({ size, board, caption, count }));
    for (const [name, other] of Object.entries({ wheel, bar, spinButton }))
      assert.ok(apart(board, other), JSON.stringify({ size, name, board, other }));
    await game.untilHidden("FreeSpinBoard", { within: 30 });
    await game.rest();
  }
});

test("auto spin pauses 1.2 s after a winning round and 0.2 s after a losing one", async (t) => {
  const game = await start(t);
  for (const outcome of ["one line", "loss", "loss"]) game.server.force(outcome);
  await game.tap("AutoSpin");
  // From the moment each round shows its outcome to the next request: a win holds its lines 2 s, then the pause; the
  // next round asks once its three reels have started, 0.3 s in.
  const marks = { won: 0, lost: 0, asked: [] };
  while (marks.asked.length < 3) {
    const before = spins(game).length;
    await game.step(0.02);
    if (spins(game).length > before) marks.asked.push(game.time);
    if (!marks.won && (await lit(game)).length > 0) marks.won = game.time;
    const losing = (await heard(game, "lose")) || (await heard(game, "phone"));
    if (marks.asked.length === 2 && !marks.lost && losing) marks.lost = game.time;
  }
  await game.tap("AutoSpinStop");
  await game.rest();
  near(marks.asked[1] - marks.won, 2 + 1.2 + 0.3, 0.1);
  near(marks.asked[2] - marks.lost, 0.2 + 0.3, 0.1);
  await game.checkBalance();
});

test("respins won in auto spin stop it with a click, and it resumes by itself after them", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length >= 1, { within: 5 });
  game.server.force("respins");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  assert.ok(await heard(game, "click"));
  assert.equal(await game.visible("AutoSpin"), true);
  await autoSpinGoesOnAfterFreeSpins(game);
  await game.checkBalance();
});

test("every round logs its start before it asks: a tap's, an automatic one's and a respin's", async (t) => {
  const game = await start(t);
  const startsAndAsks = () =>
    game.log
      .map(({ text }) => text)
      .filter((text) => text === "StartButtonClicked" || text.startsWith('JSON data sent: {"type":"SPIN"'))
      .map((text) => (text === "StartButtonClicked" ? "start" : "ask"));
  await game.play("loss");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 2, { within: 5 });
  game.server.force("respins");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.untilHidden("FreeSpinBoard", { within: 30 });
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.ok(spins(game).length >= 6);
  assert.deepEqual(
    startsAndAsks(),
    spins(game).flatMap(() => ["start", "ask"]),
  );
  await game.checkBalance();
});

test("the link: an empty token goes as it is, pings warn at 6 s and give up at 10 s, ExitUser is only a message", async (t) => {
  const game = await start(t);
  const { server } = game;
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(3);
  assert.equal(await game.visible("DisconnectPopup"), false);

  const pings = () => server.received("ping").length;
  server.fault("game:ping", { silence: true });
  const sent = pings();
  await game.timeUntil(() => pings() > sent);
  near(await timeToShow(game, "ReconnectPopup"), 6, 0.1);
  near(await timeToShow(game, "DisconnectPopup"), 4, 0.1);
  const last = pings();
  await game.step(6);
  assert.equal(pings(), last);

  const handOff = { cookie: "", socketURL: server.url, nameSpace: "playground" };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.step(0.5);
  assert.deepEqual(server.received("connect /playground").at(-1).auth, { token: "" });
  // Each hand-off is logged by its address and namespace, never by its token.
  const handOffs = game.log.filter(({ text }) => text.startsWith("[SocketIOManager]")).map(({ text }) => text);
  assert.deepEqual(
    handOffs,
    Array(2).fill(`[SocketIOManager] ReceiveAuthToken called - URL: ${server.url}, NameSpace: playground`),
  );
});

test("a socket state of true alone is logged; 60 s in the background, counted in real time, close the link with a warning; the exit waits 0.5 s without a word", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  await game.focus(false);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup", { within: 2 });
  const warned = game.log.filter(({ text }) => text.includes("Background timeout")).map(({ text }) => text);
  assert.deepEqual(warned, ["[SOCKET] Background timeout - closing connection"]);
  await game.focus(true);
  await game.tap("DisconnectPopup/Ok");
  near(await game.timeUntil(() => game.send("launching")), 0.5);
  assert.ok(!game.log.some(({ text }) => text === "Closing Socket"));
});

test("the sound takes each focus and pause report by its own value, while the link counts the time away from the pause until focus and resume are both back", async (t) => {
  const game = await start(t);
  await game.focus(false);
  assert.equal(await heardSpinLoop(game), 0, "heard without focus");
  await game.minimize(true);
  await game.minimize(false);
  assert.ok((await heardSpinLoop(game)) > 0, "silent resumed, focus still away");
  await game.focus(true);
  await game.minimize(true);
  const paused = game.time;
  assert.equal(await heardSpinLoop(game), 0, "heard while paused");
  await game.focus(false);
  await game.focus(true);
  assert.ok((await heardSpinLoop(game)) > 0, "silent with focus back, still paused");
  await game.untilVisible("DisconnectPopup", { within: 62 });
  near(game.time - paused, 60, 1.1);
});

test("the host's word of focus while the window is paused brings the link to the front: a minute on, it holds", async (t) => {
  const game = await start(t);
  await game.minimize(true);
  await game.step(1);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(65);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.ok((await heardSpinLoop(game)) > 0, "silent after the host's word");
});

test("the host's focus message is logged as it reads; any text but 1 mutes every sound, and 1 keeps the sound switch's choice", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  for (const [message, heard] of [
    ["0", false],
    ["1", true],
    ["", false],
    ["1", true],
  ]) {
    await game.member("UIManager", "OnFocusChanged", message);
    await game.frames(2);
    assert.equal((await heardSpinLoop(game)) > 0, heard, `after "${message}"`);
  }
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("OnFocusChanged")),
    [
      "OnFocusChanged: 0 (focused: False)",
      "OnFocusChanged: 1 (focused: True)",
      "OnFocusChanged:  (focused: False)",
      "OnFocusChanged: 1 (focused: True)",
    ],
  );
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close", "MenuClose");
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.frames(2);
  assert.equal(await heardSpinLoop(game), 0, "the sound switched off stays off");
});

test("the paytable names multiples of the bet on two pages; a later init refreshes it and the balance alone", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.deepEqual([await game.text("Pay0/Text"), await game.text("Pay1/Text")], ["BET x 5", "BET x 100"]);
  const init = rules.init({ player: { balance: 5 } });
  init.features.paytable[0].payoutMultiplier = 7;
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.1);
  assert.deepEqual([await game.text("Pay0/Text"), await game.text("Balance/Value")], ["BET x 7", "1000.00"]);
  assert.equal(game.entered.length, 1);
  await game.tap("Next");
  assert.ok(await game.visible("AboutGolden Phone"));
  await game.tap("Next");
  assert.ok(await game.visible("Pay0"));
  await game.tap("PaytablePopup/Close");
});

test("the paytable's arrows turn round at either end, and it opens again at the page last shown", async (t) => {
  await checkPageKept(await start(t), { first: "Pay0", last: "AboutGolden Phone" });
});

test("the golden phone's card takes the description of the first symbol named exactly so", async (t) => {
  const edit = (init) => {
    const symbols = init.uiData.paylines.symbols;
    symbols.push({ id: symbols.length, name: "GOLDEN PHONE", multiplier: [0], description: "Not the phone's." });
    symbols.push({ id: symbols.length, name: "Golden Phone", multiplier: [0], description: "A second phone." });
  };
  const game = await launch(t, "SL_XOJU", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable", "Next");
  assert.equal(await game.text("AboutGolden Phone/Text"), "Three golden phones on a line ring the jackpot.");
});

test("the big-win popup stands over the reels' middle, whole, and leaves the counting win clear", async (t) => {
  const game = await start(t);
  const box = async (path) => (await game.node(path)).box;
  const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  for (const size of [null, PORTRAIT]) {
    if (size) {
      await game.resize(...size);
      await game.step(1);
    }
    await spin(game, "huge win");
    await game.untilVisible("WinPopup", { within: 6 });
    await game.step(1);
    const [banner, reels, win] = await Promise.all(["Banner", "Window", "Win"].map(box));
    const { width, height } = await box("WinPopup");
    assert.ok(!overlaps(banner, win), JSON.stringify({ banner, win }));
    // Over the reels' middle, give or take the banner's lift above it.
    near(banner.x + banner.width / 2, reels.x + reels.width / 2, 40);
    near(banner.y + banner.height / 2, reels.y + reels.height / 2, 40);
    const whole =
      banner.x >= 0 && banner.y >= 0 && banner.x + banner.width <= width && banner.y + banner.height <= height;
    assert.ok(whole, JSON.stringify({ size, banner, width, height }));
    await game.rest();
  }
});

test("each winning symbol grows by its own factor while it plays, and is itself again at the next spin", async (t) => {
  const game = await start(t);
  // By symbol id, the factor each one grows by as its win plays.
  const grows = [1.8, 1.8, 1.8, 1.8, 1.8, 1.6, 1.6, 1.6, 1.7, 1.7, 1.7, 1.8];
  const scale = async (row, reel) => (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).scale;
  // The first line runs along the middle row; the rows above and below it do not win. Bells beat, the others swing.
  for (const middle of [
    [0, 0, 0],
    [2, 2, 2],
    [5, 5, 5],
    [9, 9, 9],
    [11, 11, 11],
  ]) {
    game.server.force({ grid: [[5, 6, 8], middle, [10, 4, 9]], respin: false });
    await game.tap("Spin");
    await game.until(async () => (await lit(game)).length > 0, { within: 6 });
    for (let reel = 0; reel < 3; reel++) {
      const grown = await scale(1, reel);
      near(grown.x, grows[middle[reel]], 0.001);
      near(grown.y, grows[middle[reel]], 0.001);
      near((await scale(0, reel)).x, 1, 0.001);
    }
    // As drawn, a quarter of that growth over its cell, and its beat or swing on top: its neighbours stay in sight.
    const quarter = 1 + (grows[middle[0]] - 1) / 4;
    for (let peek = 0; peek < 4; peek++) {
      const { scale: grown, pose } = await game.node("Window/Reel0/Cell1/Symbol");
      const drawn = grown.x * (pose?.scale.x ?? 1);
      assert.ok(drawn >= quarter - 0.01 && drawn <= quarter * 1.16 + 0.01, JSON.stringify({ middle, drawn }));
      await game.step(0.15);
    }
    await game.rest();
    await spin(game, "loss");
    await game.step(0.1);
    for (let reel = 0; reel < 3; reel++) near((await scale(1, reel)).x, 1, 0.001);
    await game.rest();
  }
  await game.checkBalance();
});

test("the settings open an About popup with the game's title, which closes back to the game", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/About");
  assert.ok(await game.visible("AboutPopup/Logo"));
  assert.match(await game.text("AboutPopup/Text"), /jackpot symbols leading the top row light the lamps/i);
  await game.tapThrough("AboutPopup/Close", "SettingsPopup/Close");
  assert.equal(await game.visible("AboutPopup"), false);
  assert.ok(await game.tappable("Spin"));
});

test("bets wrap both ways, and a jackpot sounds only its fanfare", async (t) => {
  const game = await start(t);
  await game.tap("BetMinus");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["2", "10"]);
  await game.tap("BetPlus");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "0.5"]);

  const clips = [];
  await spin(game, "jackpot");
  await game.until(
    async () => {
      for (const { clip } of await game.playing()) if (!clips.includes(clip)) clips.push(clip);
      return game.visible("WinPopup");
    },
    { within: 6, every: 0.05 },
  );
  assert.ok(clips.includes("big-win") && !clips.includes("win"), JSON.stringify(clips));
  await game.rest();
});

test("a stop before the answer lands the reels a frame apart; a balance of one stake spins, under it the round waits 1 s", async (t) => {
  const game = await start(t, 0.5);
  await spin(game, "loss");
  await game.tap("Stop");
  await game.until(async () => !(await isTurning(game, 0)), { within: 5 });
  near(await game.timeUntil(async () => !(await isTurning(game, 2))), 0.05, 0.05);
  await game.rest();
  assert.equal(spins(game).length, 1);
  assert.equal(await game.text("Balance/Value"), "0.00");

  if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  // Under the popup, the controls come back a second later, with nothing sent.
  near(await game.timeUntil(async () => (await game.node("Spin")).interactable), 1, 0.1);
  assert.equal(spins(game).length, 1);
});

test("the telephone and the fax machine stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_XOJU"), { selector: "Scenery" });
});

test("the big win's coins keep clear of the way out in every shape of window", async (t) => {
  const game = await start(t);
  const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  const over = new Set();
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ODD_WINDOWS.tablet, ODD_WINDOWS["short portrait"]]) {
    await game.resize(width, height);
    await game.step(1.2);
    await game.rest();
    const exit = (await game.node("GameExit_Button")).box;
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    for (let sample = 0; sample < 35 && (await game.visible("WinPopup")); sample++) {
      for (const coin of await game.nodes("WinPopup/Coins/Coin"))
        if (overlaps(coin.box, exit)) over.add(`${width}x${height}`);
      await game.step(0.1);
    }
    await game.rest();
  }
  assert.deepEqual([...over], []);
});

test("the receiver stands clear of the line buttons, and the fax machine of the wheel and the spin button, whole, from 16:9 to 20:9", async (t) => {
  const game = await start(t);
  // Their spots in the backdrop's picture.
  const receiver = { x: 140, y: 1080, size: 200 };
  const fax = { x: 1845, y: 1080, size: 124 };
  const faults = [];
  const windows = [[1280, 720], [1440, 720], LANDSCAPE, [2400, 1080]];
  for await (const { width, height, shows, landscape } of edgeViews(game, windows, { selector: "Scenery" })) {
    if (!shows) continue;
    const [phone, machine] = [receiver, fax].map(landscape);
    for (const dot of ["LeftDot1", "LeftDot3", "LeftDot5"])
      if (!apart(phone, (await game.node(dot)).box, 4)) faults.push(`${width}x${height}: the receiver on ${dot}`);
    const wheel = (await game.node("Bonus")).box;
    const middle = { x: wheel.x + wheel.width / 2, y: wheel.y + wheel.height / 2 };
    const nearest = {
      x: Math.max(machine.x, Math.min(middle.x, machine.x + machine.width)),
      y: Math.max(machine.y, Math.min(middle.y, machine.y + machine.height)),
    };
    if (Math.hypot(nearest.x - middle.x, nearest.y - middle.y) < wheel.width / 2)
      faults.push(`${width}x${height}: the fax machine under the wheel`);
    if (!apart(machine, (await game.node("Spin")).box, 4)) faults.push(`${width}x${height}: the fax machine on spin`);
    if (phone.x < 0 || machine.x + machine.width > width) faults.push(`${width}x${height}: cut by an edge`);
  }
  assert.deepEqual(faults, []);
});

describe("the switchboard's details from the middle of its rules", () => {
  test("pointing at line 3's marker and then at line 5's shows line 5 alone", async (t) => {
    const game = await start(t);
    await game.hover("LeftDot3");
    assert.deepEqual([await game.visible("Payline3"), await game.visible("Payline5")], [true, false]);
    await game.hover("LeftDot5");
    assert.deepEqual([await game.visible("Payline3"), await game.visible("Payline5")], [false, true]);
  });

  test("the menu lifts the paytable 125 and the settings 250 in 0.1 s, and folds them away 0.1 s after its close", async (t) => {
    const game = await start(t);
    const y = async (item) => (await game.node(`Menu/${item}`)).position.y;
    await game.tap("MenuOpen");
    await game.step(0.15);
    const open = [await y("Paytable"), await y("Settings")];
    await game.tap("MenuClose");
    await game.step(0.15);
    const shut = [await y("Paytable"), await y("Settings")];
    near(Math.abs(open[0] - shut[0]), 125, 1);
    near(Math.abs(open[1] - shut[1]), 250, 1);
    await game.tap("MenuOpen");
    await game.step(0.2);
    await game.tap("MenuClose");
    await game.step(0.05);
    assert.equal(await game.visible("Menu/Paytable"), true);
    await game.step(0.1);
    assert.equal(await game.visible("Menu/Paytable"), false);
  });

  test("a synced balance shows in two decimals, and under the total bet opens the low-balance popup", async (t) => {
    const game = await start(t);
    await game.checkPushedBalances([[12.5, "12.50"]]);
    assert.equal(await game.visible("LowBalancePopup"), false);
    game.server.syncBalance(0.4);
    await game.step(0.2);
    assert.equal(await game.text("Balance/Value"), "0.40");
    assert.equal(await game.visible("LowBalancePopup"), true);
  });

  test("respins won on the last stake play on with nothing left to stake, and take nothing", async (t) => {
    const game = await start(t, 0.5);
    await spin(game, "respins");
    await game.untilVisible("FreeSpinBoard", { within: 6 });
    await game.untilHidden("FreeSpinBoard", { within: 30 });
    await game.rest();
    assert.equal(spins(game).length, 4);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.checkBalance();
  });

  test("a top row led by a symbol outside the four lights no lamp, and the last reel follows at once", async (t) => {
    const game = await start(t);
    await spin(game, "loss", { top: [7, 2, 4], respin: false });
    await game.until(async () => spins(game).length > 0 && (await isTurning(game, 2)), { within: 5 });
    await game.until(async () => !(await isTurning(game, 1)), { within: 5, every: 1 / 60 });
    near(await timeToStop(game, 2), 0.2, 0.05);
    assert.equal(await game.visible("Lamp0"), false);
    await game.rest();
  });

  test("auto spin stopped in the pause after a won round gives the buttons back at once", async (t) => {
    const game = await start(t);
    game.server.force("one line");
    await game.tap("AutoSpin");
    // The won round holds its lines 2 s, then pauses 1.2 s before the next.
    await game.until(async () => (await lit(game)).length > 0, { within: 6, every: 1 / 60 });
    await game.step(2.5);
    assert.equal((await game.node("Spin")).interactable, false);
    await game.tap("AutoSpinStop");
    await game.frames(2);
    assert.equal((await game.node("Spin")).interactable, true);
    await game.step(2);
    assert.equal(spins(game).length, 1);
  });

  test("the win counts up on an even curve over 1.5 s, in at most two decimals", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 5, every: 1 / 60 });
    await game.step(0.75);
    const half = await game.text("Win/Value");
    assert.match(half, /^\d+(\.\d{1,2})?$/);
    near(Number(half), 1.25, 0.05);
    await game.rest();
    assert.equal(await game.text("Win/Value"), "2.5");
  });

  test("four pings unanswered and then a pong: the reconnection popup goes at the next ping, and no disconnection comes", async (t) => {
    const game = await start(t);
    const pings = () => game.server.received("ping").length;
    game.server.fault("game:ping", { silence: true, times: 4 });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    await game.step(6);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.untilHidden("ReconnectPopup", { within: 3 });
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.ok(pings() >= 5);
  });

  test("the sound switch turned while the host has the game muted ends that mute, and a later return restores nothing", async (t) => {
    const game = await start(t);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.frames(2);
    assert.equal(await heardSpinLoop(game), 0);
    await game.tapThrough(
      "MenuOpen",
      "Menu/Settings",
      "SettingsPopup/Sound",
      "SettingsPopup/Sound",
      "SettingsPopup/Close",
      "MenuClose",
    );
    assert.ok((await heardSpinLoop(game)) > 0, "heard with the sound switched back on, unfocused");
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close", "MenuClose");
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.frames(2);
    assert.equal(await heardSpinLoop(game), 0, "switched off, it stays off at the return");
  });

  test("a win that names no line counts up its amount and lights nothing", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.lineWins = []), times: 1 });
    const from = game.sounds.length;
    await spin(game, "one line");
    await game.rest();
    assert.deepEqual(await lit(game), []);
    for (let line = 1; line <= 5; line++) assert.equal(await game.visible(`Payline${line}`), false, `line ${line}`);
    assert.notEqual(await game.text("Win/Value"), "0");
    assert.ok(!game.sounds.slice(from).some(({ clip }) => clip === "win"));
    await game.checkBalance();
  });

  test("a balance synced before the init shows at once", async (t) => {
    const game = await launch(t, "SL_XOJU", {
      ready: false,
      before: (server) => {
        server.balance = 1000;
        server.fault("game:init", { delay: 2000, times: 1 });
      },
    });
    await game.step(0.5);
    game.server.syncBalance(42);
    await game.step(0.2);
    assert.equal(await game.text("Balance/Value"), "42.00");
    await game.until(() => game.entered.length === 1, { within: 5 });
    await game.checkBalance();
  });
});

test("the low balance and the link's popups open over what is open and put nothing away", async (t) => {
  await checkNothingGivesWay(await start(t), await start(t, 0.01));
});

test("the big win throws twelve coins at once and twelve more every 0.35 s, and closes on real time", async (t) => {
  const game = await start(t);
  await spin(game, "mega win");
  await game.untilVisible("Coin", { within: 6, every: 1 / 60 });
  const flying = async () => (await game.nodes("Coin")).filter(({ visible }) => visible).length;
  const counts = [];
  for (let look = 0; look < 5; look++, await game.step(0.2)) counts.push(await flying());
  assert.deepEqual(counts, [12, 12, 24, 24, 36]);
  // Four seconds after it opened, a sleep of the machine included, it closes with its coins.
  await game.suspend(4);
  await game.frames(2);
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(await flying(), 0);
  await game.rest();
  await game.checkBalance();
});

test("a spin refused for the balance clicks after the spin button's sound, once as its popup opens and once as auto spin's stop does", async (t) => {
  const game = await start(t, 0.3);
  await game.untilVisible("LowBalancePopup", { within: 5 });
  await game.tap("LowBalancePopup/Ok");
  const before = game.sounds.length;
  await game.tap("Spin");
  await game.step(0.2);
  assert.deepEqual(
    game.sounds.slice(before).map(({ clip }) => clip),
    ["spin", "click", "click"],
  );
  assert.equal(game.server.requests.length, 0);
});

test("turbo shows no stop and lands the reels a frame apart", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  let stopShown = false;
  await spin(game, "loss");
  await game.until(
    async () => {
      stopShown ||= await game.visible("Stop");
      return game.server.requests.length > 0;
    },
    { every: 0 },
  );
  await timeToStop(game, 0);
  near(await timeToStop(game, 2), 2 / 60, 0.02);
  assert.equal(stopShown, false);
  await game.rest();
});

test("auto spin stopped while the reels turn lets that round end, then gives the buttons back, and no round follows", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 1, { within: 5 });
  await game.tap("AutoSpinStop");
  assert.equal(await game.tappable("Spin"), false);
  await game.untilTappable("Spin", { within: 10 });
  await game.step(3);
  assert.equal(spins(game).length, 1);
});

test("a burst of the platform's sizes applies the last 0.2 s after it came, over 0.2 s; a text that is no size changes nothing", async (t) => {
  const game = await start(t);
  for (const text of ["1080", "1080,2340,1", "a,b", "0,100", "-5,100"]) {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.5);
    assert.equal(await stageTurn(game), 0, text);
  }
  game.takeFaults();
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "2400,1080");
  await game.step(0.15);
  assert.equal(await stageTurn(game), 0);
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.15);
  assert.equal(await stageTurn(game), 0);
  await game.step(0.1);
  const turning = await stageTurn(game);
  assert.ok(turning < 0 && turning > -90, String(turning));
  await game.step(0.2);
  assert.equal(await stageTurn(game), -90);
});

test("a size from the platform that does not read, an empty one too, is warned of 0.2 s later and changes nothing", async (t) =>
  checkMalformedSizes(await start(t), { empty: "warned", wait: 0.2 }));

test("the music switch leaves the clicks and the reels heard, and the sound switch silences them", async (t) => {
  const game = await start(t);
  const heardNow = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
  await spin(game, "loss");
  await game.step(0.2);
  assert.ok((await heardNow()).includes("spin-loop"));
  await game.rest();
  await game.tapThrough(
    "MenuOpen",
    "Menu/Settings",
    "SettingsPopup/Music",
    "SettingsPopup/Sound",
    "SettingsPopup/Close",
    "MenuClose",
  );
  await spin(game, "loss");
  await game.step(0.2);
  assert.deepEqual(await heardNow(), []);
  await game.rest();
});

test("the big-win popup stands without the backdrop", async (t) => {
  const game = await start(t);
  await spin(game, "huge win");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await game.visible("Backdrop"), false);
  await game.rest({ within: 20 });
});

test("the spin button grows to 1.1 under the pointer, and a button that takes nothing keeps its size", async (t) => {
  const game = await start(t);
  const scale = async (name) => (await game.node(name)).scale.x;
  await game.hover("Spin");
  await game.step(0.25);
  near(await scale("Spin"), 1.1, 0.01);
  await game.hover("MaxBet");
  await game.step(0.25);
  near(await scale("Spin"), 1, 0.01);
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("Spin");
  await game.step(0.3);
  await game.hover("AutoSpin");
  await game.step(0.25);
  near(await scale("AutoSpin"), 1, 0.01);
  await game.rest({ within: 10 });
});

test("a press shrinks a button to 0.8 over 0.2 s, and its release takes it back to its own size", async (t) => {
  const game = await start(t);
  const scale = async () => (await game.node("MaxBet")).scale.x;
  const point = await game.aim("MaxBet");
  await game.hover("MaxBet");
  await game.step(0.25);
  await game.pointer("down", point);
  const pressed = [];
  for (let step = 0; step < 3; step++) {
    await game.step(0.1);
    pressed.push(await scale());
  }
  assert.ok(pressed[0] > 0.8 && pressed[0] < 1.1, `${pressed}`);
  near(pressed[1], 0.8, 0.001);
  near(pressed[2], 0.8, 0.001);
  await game.pointer("up", point);
  await game.step(0.1);
  const rising = await scale();
  await game.step(0.15);
  const released = await scale();
  assert.ok(rising > 0.8 && rising < 1, `${rising}`);
  near(released, 1, 0.001);
});

describe("the switchboard's popups, its back key and its coins", () => {
  test("the settings and the paytable click as they open and as they close", async (t) => {
    const game = await start(t);
    const clicks = async (...taps) => {
      const before = game.sounds.length;
      await game.tapThrough(...taps);
      await game.step(0.05);
      return game.sounds.slice(before).filter(({ clip }) => clip === "click").length;
    };
    await game.tap("MenuOpen");
    await game.step(0.2);
    for (const [entry, popup] of [
      ["Menu/Settings", "SettingsPopup"],
      ["Menu/Paytable", "PaytablePopup"],
    ]) {
      assert.equal(await clicks(entry), 1, `${popup} opens with a click`);
      assert.equal(await game.visible("Backdrop"), true);
      assert.equal(await clicks(`${popup}/Close`), 1, `${popup} closes with a click`);
      assert.equal(await game.visible("Backdrop"), false);
    }
  });

  test("a big win skipped over the open settings takes the backdrop with it", async (t) => {
    const game = await start(t);
    game.server.force("mega win");
    await game.tap("AutoSpin");
    await game.tapThrough("MenuOpen", "Menu/Settings");
    assert.equal(await game.visible("Backdrop"), true);
    await game.untilVisible("WinPopup", { within: 10 });
    await game.tap("SkipWinAnimation");
    assert.deepEqual([await game.visible("SettingsPopup"), await game.visible("Backdrop")], [true, false]);
    await game.tapThrough("SettingsPopup/Close", "MenuClose", "AutoSpinStop");
    await game.rest({ within: 20 });
  });

  test("the back key opens the quit popup and closes it again; after yes, no and the cross leave it open", async (t) => {
    const game = await start(t);
    await game.back();
    await game.untilVisible("QuitPopup", { within: 0.5 });
    await game.step(1);
    await game.back();
    await game.untilHidden("QuitPopup", { within: 0.5 });
    await game.tap("GameExit_Button");
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    for (const press of ["QuitPopup/No", "QuitPopup/Close"]) {
      await game.tap(press).catch(() => {});
      assert.equal(await game.visible("QuitPopup"), true, press);
    }
  });

  test("each coin fades in over its first 0.15 s", async (t) => {
    const game = await start(t);
    await spin(game, "mega win");
    await game.untilVisible("Coin", { within: 6, every: 1 / 60 });
    const faces = async () =>
      (await game.nodes("Coin"))
        .filter(({ visible }) => visible)
        .map(({ color }) => parseInt(color.slice(-2), 16) / 255);
    const first = await faces();
    assert.ok(first.length > 0 && first.every((alpha) => alpha < 0.5), `${first}`);
    await game.step(0.16);
    assert.ok((await faces()).slice(0, 12).every((alpha) => alpha > 0.99));
    await game.rest({ within: 20 });
  });
});

test("a winning symbol plays its frames at a pace its frame count sets, the golden phone as the others", async (t) => {
  const game = await start(t);
  // Twenty frames at a speed of 20 - 5: each shows 20 / (24 x 15) s, the first twice over.
  const pass = (21 * 20) / (24 * 15);
  const cherries = [
    [5, 6, 8],
    [0, 0, 0],
    [10, 4, 9],
  ];
  for (const [outcome, rig] of [
    ["one line", { grid: cherries, respin: false }],
    ["jackpot", undefined],
  ]) {
    await spin(game, outcome, rig);
    await game.until(async () => (await lit(game)).length > 0, { within: 6, every: 1 / 60 });
    const frame = async () => (await game.node("Window/Reel0/Cell1/Symbol")).frame;
    await game.until(async () => (await frame()) > 0, { every: 1 / 60 });
    const started = game.time - (2 * pass) / 21;
    await game.until(async () => (await frame()) === 0, { within: 3, every: 1 / 60 });
    near(game.time - started, pass, 0.04);
    await game.rest();
  }
  await game.checkBalance();
});

test("leaving another line's marker leaves the winning line playing; leaving the winning line's own puts it out", async (t) => {
  const game = await start(t);
  const grid = [
    [5, 6, 8],
    [0, 0, 0],
    [10, 4, 9],
  ];
  await spin(game, "one line", { grid, respin: false });
  await game.rest();
  const shown = async () => {
    const lines = [];
    for (let line = 1; line <= 5; line++) if (await game.visible(`Payline${line}`)) lines.push(line);
    return lines;
  };
  assert.deepEqual(await shown(), [1]);
  await game.hover("LeftDot4");
  assert.deepEqual(await shown(), [1, 4]);
  await game.hover("Spin");
  assert.deepEqual(await shown(), [1]);
  await game.hover("LeftDot1");
  await game.hover("Spin");
  assert.deepEqual(await shown(), []);
});

describe("the switchboard at rest and between rounds", () => {
  test("the wheel turns by itself, a full turn back every 8 s", async (t) => {
    const game = await start(t);
    const angle = async () => (await game.node("Bonus/Wheel")).rotation;
    const from = await angle();
    await game.step(2);
    near((await angle()) - from, -90, 0.5);
  });

  test("the wheel turns in a lit rim of its own, whose lamps stand still through the rounds", async (t) => {
    const game = await start(t);
    // The wheel's own place, which its turn leaves as it is.
    const [wheel, rim, pointer] = await Promise.all(
      ["Bonus", "Bonus/WheelBorder", "Bonus/Pointer"].map(async (name) => (await game.node(name)).box),
    );
    const middle = (box) => [box.x + box.width / 2, box.y + box.height / 2];
    for (const axis of [0, 1]) near(middle(rim)[axis], middle(wheel)[axis], 1);
    assert.ok(rim.width > wheel.width && rim.width < wheel.width * 1.15, `${rim.width} round ${wheel.width}`);
    assert.ok(pointer.y < rim.y + 0.1 * rim.height, "the pointer over the rim's top");
    const looks = new Set();
    for (const outcome of ["one line", "loss"]) {
      await spin(game, outcome);
      for (let step = 0; step < 40; step++) {
        const { sprite, frame, visible } = await game.node("Bonus/WheelBorder");
        looks.add(`${sprite} ${frame} ${visible}`);
        await game.step(0.1);
      }
      await game.rest();
    }
    assert.deepEqual([...looks], ["wheel-border -1 true"]);
  });

  test("a won round gives the buttons back 2 s after its reels have landed, a lost one as they land", async (t) => {
    const game = await start(t);
    for (const [outcome, held] of [
      ["one line", 2.5],
      ["loss", 0.5],
    ]) {
      await spin(game, outcome);
      await game.until(() => isTurning(game, 2), { within: 2 });
      await game.until(async () => !(await isTurning(game, 2)), { within: 5 });
      // The last reel's landing takes 0.5 s.
      near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 1 / 60 }), held, 0.05);
      await game.rest();
    }
  });
});

describe("the respins' end", () => {
  test("an answer that says the respins are over ends them, even with rounds still counted", async (t) => {
    const game = await start(t);
    await spin(game, "respins");
    await game.untilVisible("FreeSpinBoard", { within: 6 });
    const sent = spins(game).length;
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.respinBonus.active = false), times: 1 });
    await game.until(() => spins(game).length > sent, { within: 3 });
    await game.untilHidden("FreeSpinBoard", { within: 8 });
    await game.untilTappable("Spin", { within: 5 });
    await game.step(3);
    assert.equal(spins(game).length, sent + 1);
  });
});

describe("the switchboard's big win after a skip", () => {
  test("a skip clicks, and the next big win stands its own 4 s, whatever the skipped one had left", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 6, every: 1 / 60 });
    const skippedAt = game.time;
    const before = game.sounds.length;
    await game.tap("SkipWinAnimation");
    await game.step(0.05);
    assert.equal(game.sounds.slice(before).filter(({ clip }) => clip === "click").length, 1);
    await game.untilTappable("Spin", { within: 3 });
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 6, every: 1 / 60 });
    // The second opens before the first would have closed, and lasts its full 4 s from its own opening.
    assert.ok(game.time - skippedAt < 4, `opened ${game.time - skippedAt} s after the skip`);
    near(await timeToHide(game, "WinPopup"), 4, 0.1);
    await game.rest();
  });

  test("the coins start at random turns, and the fanfare is silent with the sound switched off", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close", "MenuClose");
    await spin(game, "mega win");
    await game.untilVisible("Coin", { within: 6, every: 1 / 60 });
    const turns = (await game.nodes("Coin")).filter(({ visible }) => visible).map(({ rotation }) => rotation);
    assert.equal(turns.length, 12);
    assert.ok(new Set(turns.map((turn) => Math.round(turn))).size > 6, `${turns}`);
    assert.equal(await heard(game, "big-win"), false);
    await game.rest({ within: 20 });
  });
});

describe("the switchboard's quieter rules", () => {
  test("an internal error and an alert are only told in the log, and the next spin plays", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("internalError", "oops");
    game.server.push("alert", "hey");
    await game.step(0.2);
    const told = game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("Received"));
    assert.deepEqual(told, ["Received error with data: oops", "Received alert with data: hey"]);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.play("loss");
    await game.checkBalance();
  });

  test("no music plays of its own; turbo on is white and moves, off it is greyed back at its first picture", async (t) => {
    const game = await start(t);
    await game.step(1);
    assert.deepEqual(await game.playing(), []);
    const icon = async () => {
      const { color, sprite, frame } = await game.node("Turbo/Icon");
      return { color, sprite, moving: frame >= 0 };
    };
    const off = await icon();
    assert.deepEqual(off, { color: "#dbdbdbff", sprite: off.sprite, moving: false });
    await game.tap("Turbo");
    await game.step(0.5);
    assert.deepEqual(
      { ...(await icon()), sprite: off.sprite },
      { color: "#ffffffff", sprite: off.sprite, moving: true },
    );
    await game.tap("Turbo");
    await game.step(0.5);
    assert.deepEqual(await icon(), off);
  });
});

describe("the switchboard before its game data, and in a square window", () => {
  test("until the game data comes the line markers lie under the input blocker; the init lifts it", async (t) => {
    const game = await launch(t, "SL_XOJU", {
      ready: false,
      before: (server) => server.fault("game:init", { delay: 3000, times: 1 }),
    });
    await game.until(async () => (await game.nodes("LeftDot3")).length > 0, { within: 3 });
    await assert.rejects(game.hover("LeftDot3"), /covered by .*RaycastBlocker/);
    for (let line = 1; line <= 5; line++) assert.equal(await game.visible(`Payline${line}`), false, `line ${line}`);
    await game.until(() => game.entered.length === 1, { within: 5 });
    await game.step(0.1);
    await game.hover("LeftDot3");
    assert.equal(await game.visible("Payline3"), true);
  });

  test("a square size from the platform takes the upright layout's quarter turn", async (t) => {
    const game = await start(t);
    await game.member("OrientationChange", "SwitchDisplay", "1000,1000");
    await game.step(0.5);
    assert.equal(await stageTurn(game), -90);
  });
});

describe("the win's own figure", () => {
  test("the round's win counts to its amount in at most two decimals, with no zeros after them", async (t) => {
    const game = await start(t);
    for (const [amount, shown] of [
      [0.125, "0.13"],
      [2.5, "2.5"],
      [3, "3"],
    ]) {
      game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = amount), times: 1 });
      await spin(game, "one line");
      await game.rest();
      assert.equal(await game.text("Win/Value"), shown, `${amount}`);
    }
  });

  test("the big-win popup is chosen from the spin's win amount, whatever its lines pay", async (t) => {
    const game = await start(t);
    for (const [outcome, amount, popup] of [
      ["one line", 2.5, true],
      ["big win", 2.45, false],
    ]) {
      game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = amount), times: 1 });
      await spin(game, outcome);
      await game.until(async () => (await game.text("Win/Value")) !== "0.00", { within: 6 });
      await game.step(0.5);
      assert.equal(await game.visible("WinPopup"), popup, `${outcome} sent as ${amount}`);
      await game.rest();
      assert.equal(await game.text("Win/Value"), String(amount));
    }
  });

  test("the count eases in and out as 3p² − 2p³: a quarter of its 1.5 s before its middle it shows 15.6 % of the win", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 1), times: 1 });
    await spin(game, "one line");
    const shown = [];
    await game.until(
      async () => {
        shown.push(Number(await game.text("Win/Value")));
        return shown.at(-1) >= 0.5;
      },
      { within: 10, every: 1 / 60 },
    );
    // The middle comes in the frame that reaches half the win; 22 frames before it the count was a quarter in.
    const eased = (p) => p * p * (3 - 2 * p);
    const quarter = shown.at(-1 - 22);
    assert.ok(quarter >= eased(0.25) - 0.01 && quarter <= eased(0.25 + 2 / 90) + 0.01, `${quarter} of 1 (${shown})`);
    await game.rest();
    assert.equal(await game.text("Win/Value"), "1");
  });
});

test("a turning strip starts each 0.2 s pass fast and slows into its end, three quarters of the way at halfway", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.5);
  const ys = [];
  for (let frame = 0; frame < 40; frame++, await game.frames(1)) ys.push((await game.node("Reel0")).position.y);
  // A pass begins where the strip jumps back; the next one after 12 frames, 0.2 s at 60 frames a second.
  const begun = ys.findIndex((y, index) => index > 0 && Math.abs(y - ys[index - 1]) > Math.abs(ys[1] - ys[0]) * 4);
  assert.ok(begun > 0 && begun + 12 < ys.length, `${ys}`);
  // Against the last frame of the pass, 0.993 of its way out-quad: halfway it has gone 0.75, where an even pace goes 0.5.
  const gone = (frame) => (ys[begun + frame] - ys[begun]) / (ys[begun + 11] - ys[begun]);
  near(gone(6), 0.755, 0.08, `${ys}`);
  await game.rest({ within: 15 });
});

test("details: the pointer leaving the spin button takes it back to its size in 0.2 s, overshooting on the way", async (t) => {
  const game = await start(t);
  const scale = async () => (await game.node("Spin")).scale.x;
  await game.hover("Spin");
  await game.step(0.25);
  near(await scale(), 1.1, 0.01);
  await game.hover("MaxBet");
  const seen = [];
  for (let frame = 0; frame < 15; frame++) {
    await game.frames(1);
    seen.push(await scale());
  }
  assert.ok(Math.min(...seen) < 0.995, `an ease that springs past its end: ${seen.join()}`);
  near(seen[11], 1, 0.002);
});

test("details: the big win's banner stops as its popup closes, and the next big win plays it from its first frame", async (t) => {
  const game = await start(t);
  const frame = async () => (await game.node("WinPopup/Banner")).frame;
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 6 });
  await game.until(async () => (await frame()) > 0, { within: 2, every: 1 / 60 });
  await game.untilHidden("WinPopup", { within: 6 });
  const hidden = await frame();
  assert.ok(hidden <= 0, `the hidden banner shows frame ${hidden}`);
  await game.step(0.5);
  assert.equal(await frame(), hidden);
  await game.rest();
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 6, every: 1 / 60 });
  assert.equal(await frame(), 0);
  await game.rest({ within: 20 });
});

test("details: a size from the platform with blanks around its numbers and a plus sign reads as that size", async (t) => {
  const game = await start(t);
  await game.member("OrientationChange", "SwitchDisplay", " 1080 , +2340 ");
  await game.step(0.5);
  assert.equal(await stageTurn(game), -90);
  assert.deepEqual(game.takeFaults(), []);
});
