import { payAmounts, payNext, pick, showing } from "../../../kit/keno/player.mjs";
import { describe } from "node:test";
import { assert, FRAME, farBalances, launch, prepare, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkEdgeScenery, checkRaysWithinWindow } from "../../../kit/widgets/testing.mjs";

const start = (t, options) => launch(t, "KN_MUVO", options);
const near = (value, wanted, margin = 0.08) => assert.ok(Math.abs(value - wanted) <= margin, `${value} for ${wanted}`);
const chooseBet = (game, index) => game.tapThrough("Bet", `BetPopup/Choice[${index}]`).then(() => game.step(0.3));
const startAuto = (game, rounds) => game.tapThrough("AutoBet", `Rounds${rounds}`, "AutoBetPopup/Start");
const untilMarked = (game, number) =>
  game.timeUntil(async () => /drawn|hit/.test((await game.node(`Number${number}`)).sprite));
const twenty = (first) => Array.from({ length: 20 }, (_, index) => first + index);

async function dismiss(game, message) {
  await game.untilVisible("ErrorPopup/Message");
  assert.equal(await game.text("ErrorPopup/Message"), message);
  await game.tapThrough("ErrorPopup/Ok");
  await game.untilHidden("ErrorPopup");
}

async function playInstantly(game) {
  await game.tapThrough("Menu", "SettingsTab", "MainMenu/Instant", "MainMenu/Close");
  await game.untilHidden("MainMenu");
}

test("a draw: the request, the money ahead of the balls, the three speeds and the win popup", async (t) => {
  const game = await start(t, { before: (server) => (server.balance = 100) });
  await pick(game, 42, 3, 17);
  await chooseBet(game, 2);
  game.server.force({ drawn: twenty(1) });
  game.server.fault("DRAW", { delay: 500 });
  await game.tap("Play");
  assert.equal(await game.balanceText(), "99.00");
  await game.step(0.6);
  assert.deepEqual(game.server.requests, [{ type: "DRAW", payload: { betIndex: 2, picks: [3, 17, 42] } }]);
  assert.deepEqual([await game.balanceText(), await game.text("Win/Value")], ["101.00", "2.00"]);

  await untilMarked(game, 1);
  near(await untilMarked(game, 2), 1.6);
  await game.tap("Bar/Turbo");
  await untilMarked(game, 3);
  near(await untilMarked(game, 4), 1.225);
  await game.tap("Bar/Instant");
  await untilMarked(game, 10);
  near(await untilMarked(game, 20), 0.2, 0.04);
  near(await game.timeUntil(() => game.visible("WinPopup")), 0.02 + 0.9 / 1.3 + 0.5 + 0.5);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 2 + 0.2 / 1.3);
  assert.deepEqual(await showing(game, "hit"), [3, 17]);
});

test("the pay table follows the picks, the bet and the hits", async (t) => {
  const edit = (init) => (init.gameData.paytable[4] = [0, 0, 1, 3, 10]);
  const game = await start(t, { before: (server) => server.fault("game:init", { edit }) });
  await pick(game, 1, 2, 3, 50, 60);
  await chooseBet(game, 3);
  assert.deepEqual(await payAmounts(game, 7), ["0", "0", "0", "2.00", "6.00", "20.00", ""]);
  // A second tap on a pick takes it back, and the table follows.
  await pick(game, 60);
  assert.deepEqual(await showing(game, "picked"), [1, 2, 3, 50]);
  assert.notDeepEqual(await payAmounts(game, 7), ["0", "0", "0", "2.00", "6.00", "20.00", ""]);
  await pick(game, 60);
  assert.deepEqual(await payAmounts(game, 7), ["0", "0", "0", "2.00", "6.00", "20.00", ""]);

  const colorOf = async (row) => (await game.node(`PayTable/Row${row}/Amount`)).color;
  const [grey, white] = [await colorOf(1), await colorOf(3)];
  game.server.force({ drawn: twenty(1) });
  await game.tap("Play");
  for (const hits of [1, 2, 3]) {
    await untilMarked(game, hits);
    assert.match(await colorOf(hits), /^#ffeb04/);
    assert.equal(await colorOf(hits - 1), grey);
  }
  await game.tap("Bar/Instant");
  await game.timeUntil(() => game.visible("MainControls"));
  assert.match(await colorOf(3), /^#00ff00/);
  near(await game.timeUntil(async () => (await colorOf(3)) === white), 2 / 1.3);
});

test("the row of the hits so far jumps by a tenth as each hit comes, and the row won by a fifth at the end", async (t) => {
  const game = await start(t);
  await game.step(3);
  await pick(game, 1, 2, 3);
  game.server.force({ drawn: twenty(1) });
  await game.tap("Play");
  const peak = async (row, seconds) => {
    let largest = 0;
    for (let frame = 0; frame < Math.round(seconds * 60); frame++) {
      largest = Math.max(largest, (await game.node(`PayTable/Row${row}/Hits`)).scale.x);
      await game.frames(1);
    }
    return largest;
  };
  await untilMarked(game, 1);
  const lit = await peak(1, 0.3);
  assert.ok(lit > 1.06 && lit < 1.11, `row 1 rose to ${lit}`);
  // Twenty balls at the normal pace take 32 s.
  await game.until(async () => (await game.node("PayTable/Row3/Amount")).color.startsWith("#00ff00"), {
    within: 40,
    every: 0,
  });
  const won = await peak(3, 0.3);
  assert.ok(won > 1.14 && won < 1.21, `row 3 rose to ${won}`);
});

test("with twelve to fifteen picks, each round pays what the pay table shows for its hits", async (t) => {
  const game = await start(t, { before: (server) => (server.balance = 100000) });
  await playInstantly(game);
  await chooseBet(game, 2);
  const amount = (text) => Number(text.replaceAll(",", ""));
  await pick(game, ...Array.from({ length: 11 }, (_, index) => index + 1));
  for (const picks of [12, 13, 14, 15]) {
    await pick(game, picks);
    const rows = await payAmounts(game, Math.min(picks + 2, 16));
    // One hit of twelve or more pays the stake back and none pays nothing; the rows go up to every pick drawn.
    assert.deepEqual([rows[0], rows[1], rows[picks + 1] ?? ""], ["0", "1.00", ""], `${picks} picks`);
    assert.equal(await game.text(`PayTable/Row${picks}/Hits`), String(picks));
    for (const hits of [0, 1, 2, 4, picks]) {
      await game.play({ hits });
      assert.equal(game.server.requests.at(-1).payload.picks.length, picks);
      const won = amount(await game.text("Win/Value"));
      assert.equal(won, amount(rows[hits]), `${picks} picks, ${hits} hits: won ${won}, the row shows ${rows[hits]}`);
      await game.checkBalance();
    }
  }
});

test("a picked number tapped again is taken back, from the board, the pay table and the request", async (t) => {
  const game = await start(t);
  await pick(game, 4, 9, 12, 9);
  assert.deepEqual(await showing(game, "picked"), [4, 12]);
  assert.deepEqual([await game.text("PayTable/Row2/Hits"), await game.text("PayTable/Row3/Hits")], ["2", ""]);
  await game.tap("Play");
  await game.step(0.3);
  assert.deepEqual(game.server.requests[0].payload.picks, [4, 12]);
});

test("auto-play counts its rounds down, and stops when refused or out of money", async (t) => {
  const game = await start(t);
  await playInstantly(game);
  await game.tap("Play");
  await dismiss(game, "Please select at least one number to play");
  await game.tapThrough("AutoBet", "AutoBetPopup/Start");
  await dismiss(game, "Please select number of rounds for auto-play");
  await game.tapThrough("Rounds3", "AutoBetPopup/Start");
  await dismiss(game, "Please select at least one number to play");
  await pick(game, 5);
  await game.play("no hit");
  await game.step(1);
  assert.equal(game.server.requests.length, 1, "the refused run must not go on");

  await startAuto(game, 3);
  for (const [index, left] of ["3", "2", "1"].entries()) {
    await game.until(() => game.server.requests.length === index + 2);
    assert.equal(await game.text("Pause"), left);
  }
  await game.rest();
  await game.step(1);
  assert.deepEqual([game.server.requests.length, await game.visible("Pause")], [4, false]);

  game.server.syncBalance(0.7);
  for (let round = 0; round < 3; round++) game.server.force("no hit");
  await startAuto(game, 5);
  await dismiss(game, "Insufficient balance to place bet");
  assert.deepEqual([game.server.requests.length, await game.visible("Pause")], [7, false]);
});

test("the rounds chosen for auto-play stay for the next run, until the game is left", async (t) => {
  const game = await start(t);
  await playInstantly(game);
  await pick(game, 5);
  await startAuto(game, 3);
  await game.rest();
  await game.step(1);
  await game.tapThrough("AutoBet", "AutoBetPopup/Start");
  await game.rest();
  await game.step(1);
  assert.equal(game.server.requests.length, 6, "the second run plays the three chosen before");

  await game.leave();
  await game.enter();
  await game.tapThrough("AutoBet", "AutoBetPopup/Start");
  await dismiss(game, "Please select number of rounds for auto-play");
  assert.equal(game.server.requests.length, 6);
});

test("the screen shows only picks and bets that were accepted", async (t) => {
  const edit = (init) => (init.gameData.maximumPicks = 4);
  const game = await start(t, { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("ScrollRight", "Count15");
  const picks = await showing(game, "picked");
  assert.equal(picks.length, 4);
  await pick(game, (await showing(game, "idle"))[0]);
  // The words name fifteen whatever the server's own limit.
  await dismiss(game, "Maximum 15 numbers can be selected");

  game.server.force("no hit");
  await startAuto(game, 3);
  await game.tapThrough("Pause");
  await game.step(0.2);
  // Paused, the draw in flight still holds its picks and its bet: Clear and auto-play's Start wait, dimmed, and the
  // bet popup offers no bet, until it is over.
  const usable = async (...names) => Promise.all(names.map(async (name) => (await game.node(name)).interactable));
  assert.equal(await game.visible("MainControls"), true);
  assert.deepEqual(await usable("Clear", "Count3", "Shuffle", "ScrollLeft"), [false, false, false, false]);
  await game.tapThrough("AutoBet");
  await game.step(0.5);
  assert.equal(await game.tappable("AutoBetPopup/Start"), false);
  await game.tapThrough("AutoBetPopup/Close", "Bet");
  await game.step(0.5);
  assert.deepEqual([await game.tappable("BetPopup/Choice[4]"), await showing(game, "picked")], [false, picks]);
  await game.untilTappable("BetPopup/Choice[4]", { within: 40 });
  // Beneath the popup, Clear and the quick picks take taps again.
  assert.deepEqual(await usable("Clear", "Count3", "Shuffle", "ScrollLeft"), [true, true, true, true]);
  assert.equal(await game.text("BetAmount/Value"), "0.20");
  await game.tap("BetPopup/Choice[4]");
  await game.untilHidden("BetPopup");
  assert.equal(await game.text("BetAmount/Value"), "3.00");
  assert.deepEqual(
    game.server.requests.map(({ payload }) => payload.picks),
    [picks],
  );
});

test("the intro and the rules name the server's limit of picks, within the fifteen a round is played with", async (t) => {
  for (const [maximumPicks, banner, rule] of [
    [4, "PICK UP TO 4 NUMBERS", "Tap 1 to 4 numbers"],
    [1, "PICK 1 NUMBER", "Tap 1 number"],
    [20, "PICK UP TO 15 NUMBERS", "Tap 1 to 15 numbers"],
  ]) {
    const edit = (init) => (init.gameData.maximumPicks = maximumPicks);
    const game = await start(t, { before: (server) => server.fault("game:init", { edit }) });
    await game.untilVisible("Intro/Text");
    assert.equal(await game.text("Intro/Text"), banner);
    await game.tap("Menu");
    assert.equal(await game.text("HowToPlay/Page/Text"), `${rule} on the board. Tap a number again to take it back.`);
  }
});

test("a result during the intro is shown, and unsound results end the round", async (t) => {
  const game = await start(t);
  await game.tap("Count5");
  assert.ok(await game.visible("Intro"));
  await game.tapThrough("Play", "Bar/Instant");
  await game.rest({ within: 10 });
  // Every pick is drawn, so that the refused answer carries a balance with a win in it.
  const drawn = [...new Set([...(await showing(game, "picked")), ...twenty(61)])].slice(0, 20);
  for (const quirk of ["no success", "no payload"]) {
    const debited = (Number(await game.balanceText()) - 0.2).toFixed(2);
    game.server.force(quirk, { drawn });
    await game.tap("Play");
    await dismiss(game, "Server error occurred. Please try again");
    assert.deepEqual(await showing(game, "drawn"), []);
    // The refused answer's figure is not taken: the stake stays off until the server next tells the balance.
    assert.equal(await game.balanceText(), debited);
  }
  await game.server.syncBalance(game.server.balance);
  await game.step(0.2);
  await game.checkBalance();
  await game.play("numbers off the board");
  await game.checkBalance();
});

test("a result that cannot be used is told in the game's own lines, and the round ends", async (t) => {
  const unreadable = ["Error parsing result data: ", "Stack trace: ", "JSON that failed: "];
  const unsound = ["Invalid result data"];
  for (const [fault, lines] of [
    ["no success", unsound],
    ["no payload", unsound],
    [{ edit: (answer) => delete answer.player }, unsound],
    [{ body: "null" }, unsound],
    [{ malformed: true }, unreadable],
    [{ edit: (answer) => (answer.payload.hits = "1, 2") }, unreadable],
  ]) {
    const game = await start(t);
    if (typeof fault === "string") game.server.force(fault);
    else game.server.fault("DRAW", { ...fault, times: 1 });
    await game.player.playRound(game);
    await game.untilVisible("ErrorPopup/Message");
    const texts = game.log.map(({ text }) => text);
    const from = texts.findLastIndex((text) => text.startsWith("[Socket] Sending request: ")) + 1;
    const told = game.log
      .slice(from, texts.indexOf("[Socket] Failed to parse result data") + 1)
      .filter(({ level }) => level !== "warning");
    // Every answer is written out as it came, also one cut off, before it is read.
    const received = ["[Socket] result received: "];
    const wanted = [...received, ...lines, "[Socket] Failed to parse result data"];
    assert.equal(told.length, wanted.length, JSON.stringify(told));
    told.forEach(({ text }, index) => assert.ok(text.startsWith(wanted[index]), text));
    assert.deepEqual(
      told.slice(received.length, -1).map(({ level }) => level),
      lines.map(() => "error"),
    );
    if (lines === unreadable)
      assert.equal(told.at(-2).text, `JSON that failed: ${told[0].text.slice(received[0].length)}`);
    assert.ok(!texts.some((text) => text.startsWith("[Round]")), JSON.stringify(fault));
  }
});

test("a server error is told and play goes on; a login elsewhere is told and leaves after 2 s", async (t) => {
  const game = await start(t);
  game.server.push("internalError", "boom");
  await dismiss(game, "Server error occurred. Please try again");
  assert.ok(await game.isInGame());
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup/Message");
  assert.equal(await game.text("ErrorPopup/Message"), "Your account has been logged in from another device");
  await game.step(1.8);
  assert.ok(await game.isInGame());
  await game.untilLeft();
});

test("the menu opens on how to play, at the page last shown", async (t) => {
  const game = await start(t);
  await game.tapThrough("Menu", "MainMenu/Next", "MainMenu/Next");
  assert.equal(await game.text("HowToPlay/Number"), "3 / 6");
  await game.tapThrough("SettingsTab", "MainMenu/Close", "Menu");
  assert.deepEqual([await game.visible("HowToPlay"), await game.text("HowToPlay/Number")], [true, "3 / 6"]);
  await game.tapThrough(...Array(3).fill("MainMenu/Next"));
  assert.deepEqual([await game.text("HowToPlay/Number"), await game.tappable("MainMenu/Next")], ["6 / 6", false]);
});

test("offline play needs no connection", async (t) => {
  const game = await start(t, { settings: { games: { useDummyBackend: true } } });
  assert.equal(await game.balanceText(), "999.79");
  await playInstantly(game);
  await pick(game, 9);
  await chooseBet(game, 3);
  assert.deepEqual(await payAmounts(game, 2), ["0", "3.80"]);
  let rounds = 0;
  for (; (await game.text("Win/Value")) === "0.00" && rounds < 40; rounds++) await game.play();
  assert.equal(await game.balanceText(), (999.789 - rounds + 3.8).toFixed(2));
  assert.deepEqual(game.server.received("connect /playground"), []);
});

test("the sound switches outlast the game", async (t) => {
  const game = await start(t);
  await game.tapThrough("Menu", "SettingsTab", "Settings/Music", "Settings/Effects", "MainMenu/Close");
  await game.leave();
  const heard = game.sounds.length;
  await game.enter();
  await pick(game, 1);
  await game.step(2);
  assert.deepEqual(game.sounds.slice(heard), []);
});

test("each sound switch clicks while the effects are heard, and the effects click as they go off and as they come back", async (t) => {
  const game = await start(t);
  await game.tapThrough("Menu", "SettingsTab");
  const clicks = async (name) => {
    const from = game.sounds.length;
    await game.tap(name);
    await game.step(0.1);
    return game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
  };
  assert.deepEqual(
    [
      await clicks("Settings/Music"),
      await clicks("Settings/Music"),
      await clicks("Settings/Effects"),
      await clicks("Settings/Music"),
      await clicks("Settings/Effects"),
    ],
    [1, 1, 1, 0, 1],
  );
  assert.deepEqual([(await game.node("Settings/Music")).on, (await game.node("Settings/Effects")).on], [false, true]);
});

test("the music switch stops the music, and turned on again it starts from its beginning, each told", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music");
  let from = game.log.length;
  const told = () => game.log.slice(from).filter(({ text }) => text.startsWith("[AudioManager] Background music"));
  await game.step(3);
  assert.ok((await music()).at > 2);
  await game.tapThrough("Menu", "SettingsTab", "Settings/Music");
  await game.step(1);
  assert.equal(await music(), undefined, "stopped, not running on unheard");
  assert.deepEqual(
    told().map(({ text }) => text),
    ["[AudioManager] Background music stopped"],
  );
  from = game.log.length;
  await game.tap("Settings/Music");
  await game.step(0.1);
  const back = await music();
  assert.ok(back.volume > 0 && back.at < 0.5, `from ${back.at} s`);
  assert.deepEqual(
    told().map(({ text }) => text),
    ["[AudioManager] Background music started"],
  );
});

test("a server error is told and play goes on; another device is told and ends the game", async (t) => {
  const game = await start(t, { before: (server) => (server.balance = 100) });
  game.server.push("internalError", "Internal server error");
  await dismiss(game, "Server error occurred. Please try again");
  await game.play("no hit");
  await game.checkBalance();

  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup/Message");
  assert.equal(await game.text("ErrorPopup/Message"), "Your account has been logged in from another device");
  await game.untilLeft();
});

test("an expired session is told in the server's own words, and the link is lost", async (t) => {
  const game = await start(t);
  game.server.socketError("Session expired, please sign in again");
  await dismiss(game, "Connection error: Session expired, please sign in again");
  assert.ok(await game.visible("DisconnectPopup"));
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("an init that cannot be used is told in the game's own lines, and the link is lost", async (t) => {
  const unreadable = ["Error parsing init data: ", "Stack trace: ", "JSON that failed: "];
  const noGameData = ["Invalid init data - null response or gameData"];
  for (const [fault, lines] of [
    [{ malformed: true }, unreadable],
    [{ edit: (init) => (init.gameData.bets = "1, 2") }, unreadable],
    [{ body: "null" }, noGameData],
    [{ edit: (init) => delete init.gameData }, noGameData],
  ]) {
    const game = await start(t, { ready: false, before: (server) => server.fault("game:init", fault) });
    await dismiss(game, "Connection error: Failed to initialize game");
    assert.ok(await game.visible("DisconnectPopup"));
    assert.equal(game.entered.length, 0);
    const texts = game.log.map(({ text }) => text);
    const from = texts.findIndex((text) => text.startsWith("[Socket] game:init received: "));
    const told = game.log.slice(from, texts.indexOf("[Socket] Failed to parse init data") + 1);
    const wanted = ["[Socket] game:init received: ", ...lines, "[Socket] Failed to parse init data"];
    assert.equal(told.length, wanted.length, JSON.stringify(told));
    told.forEach(({ text }, index) => assert.ok(text.startsWith(wanted[index]), text));
    assert.deepEqual(
      told.slice(1, -1).map(({ level }) => level),
      lines.map(() => "error"),
    );
    const received = told[0].text.slice(wanted[0].length);
    if (lines === unreadable) assert.equal(told.at(-2).text, `JSON that failed: ${received}`);
    assert.ok(!texts.some((text) => text.includes("Init parse failed")));
  }
});

test("an init that never comes: the disconnected popup after 5 s, whose button leaves", async (t) => {
  const game = await start(t, { ready: false, before: (server) => server.fault("game:init", { silence: true }) });
  // The launch returns 0.6 s into the scene.
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { every: 0.05 }), 4.4, 0.15);
  assert.deepEqual([await game.text("Balance/Value"), game.entered.length], ["Loading...", 0]);
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the focus message, from the host or from each of the window's focus and pause reports, is logged on its way to the controller", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  for (const value of ["0", "1", "true", "1"]) await game.member("UIManager", "OnFocusChanged", value);
  await game.focus(false);
  await game.minimize(true);
  await game.minimize(false);
  await game.focus(true);
  await game.frames(2);
  const lines = game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => /Focus/.test(text));
  const told = (value) => {
    const focused = value === "1" ? "True" : "False";
    return [
      `[UIManager] Focus changed: ${value} (focused: ${focused})`,
      `[GameController] HandleFocusChange - focus: ${focused}`,
    ];
  };
  // A restore stands by its own value: the game counts as in front although focus is still elsewhere.
  assert.deepEqual(lines, ["0", "1", "true", "1", "0", "0", "1", "1"].flatMap(told));
});

test("out of focus no effect starts, so that none is heard half-way once focus returns", async (t) => {
  const game = await start(t);
  const started = async (...taps) => {
    const before = game.sounds.length;
    await game.tapThrough(...taps);
    await game.rest();
    return game.sounds.slice(before).map(({ clip }) => clip);
  };
  await pick(game, 4);
  for (const [leave, back] of [
    [() => game.member("UIManager", "OnFocusChanged", "0"), () => game.member("UIManager", "OnFocusChanged", "1")],
    [() => game.focus(false), () => game.focus(true)],
  ]) {
    await leave();
    game.server.force("no hit");
    assert.deepEqual(await started("Number9", "Number9", "Play", "Bar/Instant"), []);
    await back();
    assert.deepEqual(await started("Number9", "Number9"), ["click", "click"]);
  }
});

test("the effects switched off and on out of focus leave the music and the clicks heard once focus returns", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  await game.step(1);
  await game.tapThrough("Menu", "SettingsTab");
  await game.focus(false);
  await game.step(0.5);
  assert.equal(await music(), 0);
  await game.tapThrough("Settings/Effects", "Settings/Effects");
  await game.focus(true);
  await game.step(0.5);
  const from = game.sounds.length;
  await game.tap("MainMenu/Close");
  await game.step(0.3);
  assert.deepEqual(
    [await music(), game.sounds.slice(from).map(({ clip, volume }) => [clip, volume])],
    [0.5, [["click", 1]]],
  );
});

test("the scarab and the amphora stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await start(t));
});

test("the board, its frame, the quick picks and the pay table keep clear of the window's sides", async (t) => {
  const game = await start(t);
  const tight = [];
  for (const [width, height] of [
    [1920, 1080],
    [1024, 768],
    [1200, 1000],
    [1560, 720],
  ]) {
    await game.resize(width, height);
    await game.step(2);
    for (const name of ["Frame", "Board", "QuickPick", "Tray", "PayTable"]) {
      const { x, width: w } = (await game.node(name)).box;
      // Two per cent of the width at least, a thumb's edge on a tablet.
      if (Math.min(x, width - x - w) < 0.02 * width)
        tight.push(`${name} in ${width}x${height}: ${Math.round(x)}, ${Math.round(w)}`);
    }
  }
  assert.deepEqual(tight, []);
});

test("the win popup's rays end before the window's edges in every shape of window", async (t) => {
  const game = await start(t);
  await pick(game, 42, 3, 17);
  game.server.force({ drawn: twenty(1) });
  await game.tap("Play");
  await game.untilVisible("WinPopup", { within: 40 });
  await game.step(0.3);
  await checkRaysWithinWindow(game, "WinPopup/Box/Rays");
});

test("a bet chosen clicks for the choice and again as its popup closes, as leaving does for its yes", async (t) => {
  const game = await start(t);
  const heard = async (opener, choice) => {
    await game.tap(opener);
    await game.step(0.5);
    const from = game.sounds.length;
    await game.tap(choice);
    await game.step(0.3);
    return game.sounds.slice(from).map(({ clip }) => clip);
  };
  assert.deepEqual(await heard("Bet", "BetPopup/Choice[2]"), ["click", "click"]);
  assert.deepEqual(await heard("Quit", "QuitPopup/Yes"), ["click", "click"]);
});

test("a popup closed while it grows shrinks from its full size", async (t) => {
  const game = await start(t);
  await game.tap("Bet");
  await game.step(0.05);
  const growing = (await game.node("BetPopup/Box")).scale.x;
  assert.ok(growing > 0.2 && growing < 0.9, `${growing} while growing`);
  await game.tap("BetPopup/Close");
  await game.step(FRAME);
  const closing = (await game.node("BetPopup/Box")).scale.x;
  assert.ok(closing >= 0.99, `${closing} as the close begins`);
  near(await game.timeUntil(async () => !(await game.visible("BetPopup"))), 0.2 - FRAME, 0.02);
  assert.equal(await game.visible("BetPopup/Box"), false);
});

test("the popups grow at the pace of the chosen speed", async (t) => {
  const game = await start(t);
  const growth = async () => {
    let peak = 0;
    await game.tap("Bet");
    const seconds = await game.timeUntil(async () => {
      const { x } = (await game.node("BetPopup/Box")).scale;
      peak = Math.max(peak, x);
      return peak > 1 && x === 1;
    });
    await game.tapThrough("BetPopup/Close");
    await game.untilHidden("BetPopup");
    return seconds;
  };
  for (const [speed, scale] of [
    ["Normal", 1],
    ["Turbo", 1.2],
    ["Instant", 1.3],
  ]) {
    await game.tapThrough("Menu", "SettingsTab", `MainMenu/${speed}`, "MainMenu/Close");
    await game.untilHidden("MainMenu");
    // The tap takes a frame of its own before the growth is timed.
    near(await growth(), 0.3 / scale - FRAME, 0.01);
  }
});

test("the readouts write every amount with two decimals, the pay table grouping from 1000 on", async (t) => {
  const bets = (init) => (init.gameData.bets = [0.01, 1000]);
  const game = await start(t, { before: (server) => server.fault("game:init", { edit: bets }) });
  await game.checkPushedBalances(farBalances.twoDecimals);
  await game.tapThrough("Bet");
  await game.step(0.3);
  assert.deepEqual([await game.text("BetPopup/Choice[0]"), await game.text("BetPopup/Choice[1]")], ["0.01", "1000.00"]);
  await game.tapThrough("BetPopup/Choice[1]");
  await game.step(0.3);
  await pick(game, 1, 2, 3);
  assert.equal(await game.text("BetAmount/Value"), "1000.00");
  assert.deepEqual(await payAmounts(game, 4), ["0", "0", "2,000.00", "48,000.00"]);
  await game.tapThrough("Clear", "ScrollRight", "Count15");
  assert.deepEqual((await payAmounts(game, 16)).slice(-2), ["5,000,000.00", "10,000,000.00"]);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("widest.png"));

  const wins = [
    [0.001, "0.00"],
    [0.5, "0.50"],
    [250000, "250000.00"],
  ];
  for (const [win, text] of wins) {
    const edit = (answer) => (answer.payload.currenWinning = win);
    game.server.fault("DRAW", { edit, times: 1 });
    await game.tapThrough("Play");
    await game.untilVisible("WinPopup", { within: 40 });
    assert.deepEqual(
      [await game.text("Win/Value"), await game.text("WinPopup/Amount")],
      [text, text],
      `a win of ${win}`,
    );
    assert.deepEqual(await game.overflows(), []);
    if (win === 250000) await game.screenshot(t.shot("win.png"));
    await game.rest();
  }
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "KN_MUVO", {
    before: (game) => game.play("no hit"),
    start: "Play",
    bets: ["Bet", "Board/Number1", "Board/Number7"],
    bet: "BetAmount",
    outcome: "no hit",
  }));

describe("the keno board and its strip at the edges of their rules", () => {
  const marked = async (game) => {
    const counts = [];
    for (let count = 1; count <= 15; count++) if (await game.visible(`Count${count}/Selected`)) counts.push(count);
    return counts;
  };

  test("shuffle marks the count it drew and itself; a count pressed next takes the shuffle's mark away", async (t) => {
    const game = await start(t);
    await game.tap("Shuffle");
    const picked = await showing(game, "picked");
    assert.ok(picked.length >= 1 && picked.length <= 15, String(picked.length));
    assert.deepEqual([await marked(game), await game.visible("Shuffle/Selected")], [[picked.length], true]);
    await game.tap("Count3");
    assert.deepEqual([await marked(game), await game.visible("Shuffle/Selected")], [[3], false]);
    assert.equal((await game.node("Count3/Label")).color, "#ffeb04ff");
    assert.equal((await showing(game, "picked")).length, 3);
    await game.tapThrough("ScrollRight", "Count15");
    assert.equal(new Set(await showing(game, "picked")).size, 15);
  });

  test("quick picks draw from the whole board, 80 included", async (t) => {
    const game = await start(t);
    await game.tap("ScrollRight");
    await game.step(0.5);
    const seen = new Set();
    for (let draw = 0; draw < 50; draw++) {
      await game.tap("Count15");
      for (const number of await showing(game, "picked")) seen.add(number);
    }
    const numbers = [...seen].sort((a, b) => a - b);
    assert.deepEqual([numbers[0] >= 1, numbers.at(-1)], [true, 80]);
    assert.ok(seen.size > 70, `only ${seen.size} numbers seen in 50 quick picks of 15`);
  });

  test("the strip's arrows: the left one dead at the left end, the right one after a scroll to the right end", async (t) => {
    const game = await start(t);
    await game.step(0.1);
    const live = async () => [
      (await game.node("ScrollLeft")).interactable,
      (await game.node("ScrollRight")).interactable,
    ];
    assert.deepEqual(await live(), [false, true]);
    await game.tap("ScrollRight");
    await game.step(0.4);
    assert.deepEqual(await live(), [true, false]);
  });

  test("clear after a draw takes the picks and the drawn marks; the next draw keeps the picks and clears only the marks", async (t) => {
    const game = await start(t);
    await playInstantly(game);
    await pick(game, 1, 2, 3);
    await game.play({ drawn: twenty(2) });
    assert.deepEqual(await showing(game, "hit"), [2, 3]);
    assert.ok((await showing(game, "drawn")).length > 0);
    game.server.fault("DRAW", { delay: 1000, times: 1 });
    await game.tap("Play");
    await game.step(0.3);
    assert.deepEqual(
      [await showing(game, "picked"), await showing(game, "hit"), await showing(game, "drawn")],
      [[1, 2, 3], [], []],
    );
    await game.rest();
    await game.tap("Clear");
    assert.deepEqual(
      [await showing(game, "picked"), await showing(game, "hit"), await showing(game, "drawn")],
      [[], [], []],
    );
  });

  test("the pay table hides every row once the picks are cleared, and once a later init allows fewer than stand", async (t) => {
    const game = await start(t);
    const blank = ["", "", "", "", ""];
    await pick(game, 1, 2, 3);
    assert.notDeepEqual(await payAmounts(game, 5), blank);
    await game.tap("Clear");
    assert.deepEqual(await payAmounts(game, 5), blank);
    await pick(game, 1, 2, 3, 4);
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    init.gameData.maximumPicks = 2;
    game.server.push("game:init", JSON.stringify(init));
    await game.step(1);
    assert.deepEqual([await showing(game, "picked"), await payAmounts(game, 5)], [[1, 2, 3, 4], blank]);
    await chooseBet(game, 1);
    assert.deepEqual(await payAmounts(game, 5), blank);
  });

  test("a draw without hits keeps the table plain and marks the row of no hits green at its end", async (t) => {
    const game = await start(t);
    await pick(game, 1, 2, 3);
    const colors = async () =>
      Promise.all([0, 1, 2, 3].map(async (row) => (await game.node(`PayTable/Row${row}/Amount`)).color));
    const plain = await colors();
    game.server.force({ drawn: twenty(41) });
    await game.tap("Play");
    await untilMarked(game, 45);
    assert.deepEqual(await colors(), plain);
    await game.tap("Bar/Instant");
    await game.timeUntil(() => game.visible("MainControls"));
    assert.match((await colors())[0], /^#00ff00/);
  });

  test("a multiplier list shorter than the picks hides the rows beyond its end; a bet change without picks shows nothing", async (t) => {
    const edit = (init) => (init.gameData.paytable[4] = [0, 1, 2]);
    const game = await start(t, { before: (server) => server.fault("game:init", { edit }) });
    await chooseBet(game, 3);
    assert.deepEqual(await payAmounts(game, 2), ["", ""]);
    await pick(game, 1, 2, 3, 4, 5);
    assert.deepEqual(await payAmounts(game, 6), ["0", "0", "2.00", "4.00", "", ""]);
    assert.deepEqual([await game.text("PayTable/Row4/Hits"), await game.text("PayTable/Row5/Hits")], ["", ""]);
  });

  test("a link lost while auto-play runs ends the run", async (t) => {
    const game = await start(t);
    await playInstantly(game);
    await pick(game, 5);
    await startAuto(game, 10);
    await game.until(() => game.server.requests.length === 1);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.step(3);
    assert.equal(await game.visible("Pause"), false);
    assert.ok(game.server.requests.length <= 2, String(game.server.requests.length));
    game.takeFaults();
  });

  test("a second init starts the game over: the game is entered again", async (t) => {
    const game = await start(t);
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    game.server.push("game:init", JSON.stringify(init));
    await game.step(1);
    assert.equal(game.entered.length, 2);
  });

  test("the bet popup reopened marks exactly the bet chosen", async (t) => {
    const game = await start(t);
    await chooseBet(game, 3);
    await game.tap("Bet");
    await game.step(0.5);
    const marked = [];
    for (let index = 0; index < 5; index++)
      if (await game.visible(`BetPopup/Choice[${index}]/Selected`)) marked.push(index);
    assert.deepEqual(marked, [3]);
  });

  test("a link lost after the player confirmed leaving opens no disconnected popup", async (t) => {
    const game = await start(t);
    await game.tapThrough("Quit", "QuitPopup/Yes");
    game.server.drop();
    await game.step(0.3);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.untilLeft();
  });

  test("out of focus for 59 s changes nothing; for 60 s the link closes and the disconnected popup shows", async (t) => {
    const game = await start(t);
    await game.focus(false);
    await game.step(59);
    await game.focus(true);
    await game.step(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.play("no hit");
    await game.focus(false);
    await game.step(60.5);
    await game.focus(true);
    await game.untilVisible("DisconnectPopup", { within: 1 });
  });

  test("a second minute away pops the disconnected popup in again, and the return leaves it be", async (t) => {
    const game = await start(t);
    const grows = async (seconds) => {
      let smallest = 1;
      for (let at = 0; at < seconds; at += 0.1) {
        await game.step(0.1);
        smallest = Math.min(smallest, (await game.node("DisconnectPopup/Box")).scale.x);
      }
      return smallest < 0.9;
    };
    await game.focus(false);
    await game.step(59.5);
    assert.equal(await grows(2), true, "the first minute's popup grows in");
    await game.focus(true);
    assert.equal(await grows(2), false, "focus back after the check tells nothing");
    await game.focus(false);
    await game.step(59.5);
    assert.equal(await grows(2), true, "the second minute's check tells of the time-out again");
    await game.focus(true);
    assert.equal(await grows(2), false);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });
});

describe("the keno link, its popups and the draw's stream at their edges", () => {
  test("three unanswered pings bring the reconnecting popup, without a button, and a pong takes it away", async (t) => {
    const game = await start(t);
    const lift = game.server.fault("game:ping", { silence: true });
    // The first ping that goes unanswered leaves within 2 s; the third tick after it that finds it so shows the popup.
    const shown = await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 10, every: 0.1 });
    assert.ok(shown > 6 - 0.1 && shown <= 8 + 0.1, `${shown} s`);
    assert.deepEqual(await game.nodes("ReconnectPopup/text=OK"), []);
    lift();
    await game.untilHidden("ReconnectPopup", { within: 2.5 });
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("the reconnecting popup's image turns a full turn a second in real time, a long frame too", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    await game.step(0.4);
    const turned = async (run) => {
      const before = (await game.node("ReconnectPopup/Icon")).rotation;
      await run();
      return (((before - (await game.node("ReconnectPopup/Icon")).rotation) % 360) + 360) % 360;
    };
    near(await turned(() => game.step(0.25)), 90, 3);
    // A frame of 0.9 s, of which game time counts only the engine's longest step.
    near(await turned(() => game.suspend(0.9)), 324, 3);
  });

  test("fifteen unanswered pings lose the link: the disconnected popup, and no ping after", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    const lost = await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 40, every: 0.25 });
    assert.ok(lost > 30 - 0.3 && lost <= 32 + 0.3, `${lost} s`);
    const pings = game.server.received("ping").filter(({ namespace }) => namespace === "/playground").length;
    assert.ok(pings > 3, `${pings} pings`);
    await game.step(6);
    assert.equal(game.server.received("ping").filter(({ namespace }) => namespace === "/playground").length, pings);
  });

  test("a pong that comes after the link was given up leaves the disconnected popup standing", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 40 });
    game.server.push("pong");
    await game.step(1);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });

  test("a win of nothing writes 0.00 and stays still; a win punches the readout", async (t) => {
    const game = await start(t);
    await playInstantly(game);
    await pick(game, 1);
    const scales = async (draw) => {
      await game.tap("Play");
      const seen = [];
      for (let frame = 0; frame < 20; frame++) {
        await game.step(0.05);
        seen.push((await game.node("Win/Value")).scale.x);
      }
      await game.rest();
      return seen;
    };
    game.server.force({ drawn: twenty(41) });
    const still = await scales();
    assert.equal(await game.text("Win/Value"), "0.00");
    assert.ok(
      still.every((scale) => Math.abs(scale - 1) < 0.001),
      String(still),
    );
    game.server.force({ drawn: twenty(1) });
    const punched = await scales();
    assert.ok(
      punched.some((scale) => Math.abs(scale - 1) > 0.05),
      String(punched),
    );
  });

  test("the error popup closes at a tap anywhere on its shade, and a second message takes the first one's place", async (t) => {
    const game = await start(t);
    game.server.push("internalError", "boom");
    await game.untilVisible("ErrorPopup/Message");
    await game.step(0.4);
    await game.tap({ x: 30, y: 30 });
    await game.untilHidden("ErrorPopup", { within: 1 });

    game.server.push("internalError", "boom");
    await game.untilVisible("ErrorPopup/Message");
    game.server.socketError("Slow down");
    await game.step(0.3);
    await dismiss(game, "Connection error: Slow down");
    await game.step(0.5);
    assert.equal(await game.visible("ErrorPopup"), false, "no message waits behind the one shown");
    assert.ok(await game.isInGame());
  });

  test("turned back to normal during an instant draw, the draw keeps its instant pace and ends once", async (t) => {
    const game = await start(t);
    await playInstantly(game);
    await pick(game, 1);
    await game.play("no hit");
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    await game.step(0.1);
    await game.tap("Bar/Normal");
    near(await untilMarked(game, 20), 0.4, 0.15);
    await game.untilVisible("WinPopup", { within: 3 });
    const shown = game.sounds.filter(({ clip }) => clip === "win-popup").length;
    await game.rest();
    await game.step(3);
    assert.equal(game.sounds.filter(({ clip }) => clip === "win-popup").length, shown);
    assert.equal(shown, 1);
  });

  test("a drawn list longer than the tray shows its first twenty; hits that were not drawn mark nothing", async (t) => {
    const game = await start(t);
    await playInstantly(game);
    await pick(game, 3, 79, 80);
    const edit = (answer) => {
      answer.payload.drawn = [...twenty(1), 79, 80];
      answer.payload.hits = [3, 79, 80];
    };
    game.server.fault("DRAW", { edit, times: 1 });
    await game.tap("Play");
    await game.rest();
    assert.deepEqual(await showing(game, "hit"), [3]);
    assert.deepEqual(await showing(game, "picked"), [79, 80]);
    assert.equal((await showing(game, "drawn")).length, 19);
  });

  test("with a server limit of twenty, sixteen picks are taken but Play starts nothing and says nothing", async (t) => {
    const edit = (init) => (init.gameData.maximumPicks = 20);
    const game = await start(t, { before: (server) => server.fault("game:init", { edit }) });
    await pick(game, ...Array.from({ length: 16 }, (_, index) => index + 1));
    assert.equal((await showing(game, "picked")).length, 16);
    await game.tap("Play");
    await game.step(1);
    assert.deepEqual([game.server.requests.length, await game.visible("ErrorPopup")], [0, false]);
    assert.equal(await game.tappable("Play"), true);
  });

  test("the auto-play popup offers its eight round counts in order; a single bet gives one choice", async (t) => {
    const edit = (init) => (init.gameData.bets = [2]);
    const game = await start(t, { before: (server) => server.fault("game:init", { edit }) });
    await game.tapThrough("AutoBet");
    await game.step(0.4);
    const counts = [3, 5, 10, 15, 25, 50, 75, 100];
    assert.deepEqual(await Promise.all(counts.map((count) => game.text(`Rounds${count}/Label`))), counts.map(String));
    await game.tapThrough("AutoBetPopup/Close", "Bet");
    await game.step(0.4);
    assert.deepEqual([await game.text("BetPopup/Choice[0]"), await game.nodes("BetPopup/Choice[1]")], ["2.00", []]);
    assert.equal(await game.text("BetAmount/Value"), "2.00");
  });

  test("a second init with other bets rebuilds the bet popup from its list and stakes its first bet", async (t) => {
    const game = await start(t);
    await chooseBet(game, 3);
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    init.gameData.bets = [0.1, 0.3];
    game.server.push("game:init", JSON.stringify(init));
    await game.step(1);
    assert.equal(await game.text("BetAmount/Value"), "0.10");
    await game.tap("Bet");
    await game.step(0.4);
    assert.deepEqual(await game.texts("BetPopup/Choice"), ["0.10", "0.30"]);
    assert.equal(await game.visible("BetPopup/Choice[0]/Selected"), true);
  });

  test("a balance pushed while the balls fall is shown at once; a stray result changes nothing", async (t) => {
    const game = await start(t, { before: (server) => (server.balance = 100) });
    await pick(game, 1, 2);
    await game.play("no hit");
    game.server.force({ drawn: twenty(41) });
    await game.tap("Play");
    await untilMarked(game, 42);
    game.server.syncBalance(123.45);
    await game.step(0.2);
    assert.deepEqual([await game.balanceText(), await game.visible("MainControls")], ["123.45", false]);
    await game.rest();
    assert.equal(await game.balanceText(), "123.45");

    const stray = {
      success: true,
      id: "ResultData",
      payload: { currenWinning: 50, totalBet: 1, hits: [1], drawn: twenty(1) },
    };
    game.server.push("result", JSON.stringify({ ...stray, player: { balance: 7 } }));
    await game.step(1);
    assert.deepEqual(
      [await game.balanceText(), await showing(game, "hit"), await game.visible("ErrorPopup")],
      ["123.45", [], false],
    );
  });

  test("each control sounds its own cue: the menu clicks twice as it opens on how to play", async (t) => {
    const game = await start(t);
    const heard = async (name) => {
      const from = game.sounds.length;
      await game.tap(name);
      await game.step(0.4);
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    await game.step(2);
    const cues = [];
    for (const name of [
      "Menu",
      "MainMenu/Next",
      "SettingsTab",
      "MainMenu/Turbo",
      "MainMenu/Close",
      "Bet",
      "BetPopup/Close",
      "AutoBet",
      "Rounds5",
      "AutoBetPopup/Close",
      "Count3",
      "ScrollRight",
      "Clear",
      "Quit",
      "QuitPopup/No",
    ])
      // The strip ticks as its buttons come into view, whatever moves it.
      cues.push([
        name,
        ...(await heard(name)).filter((clip, at, all) => clip !== "scroll-drag" || all[at - 1] !== clip),
      ]);
    assert.deepEqual(cues, [
      ["Menu", "click", "click"],
      ["MainMenu/Next", "click"],
      ["SettingsTab", "click"],
      ["MainMenu/Turbo", "speed/Turbo"],
      ["MainMenu/Close", "click"],
      ["Bet", "click"],
      ["BetPopup/Close", "click"],
      ["AutoBet", "click"],
      ["Rounds5", "click"],
      ["AutoBetPopup/Close", "click"],
      ["Count3", "click"],
      ["ScrollRight", "scroll-button", "scroll-drag"],
      ["Clear", "click"],
      ["Quit", "click"],
      ["QuitPopup/No", "click"],
    ]);
  });

  test("a draw sounds each ball as it falls and each hit once, then its win popup", async (t) => {
    const game = await start(t);
    await pick(game, 3, 17);
    for (const speed of ["Normal", "Instant"]) {
      game.server.force({ drawn: twenty(1) });
      const from = game.sounds.length;
      await game.tap("Play");
      await game.step(0.1);
      await game.tap(`Bar/${speed}`);
      await game.untilVisible("WinPopup", { within: 40 });
      await game.rest();
      const clips = game.sounds.slice(from).map(({ clip }) => clip);
      const count = (wanted) => clips.filter((clip) => clip === wanted).length;
      assert.deepEqual(
        [count("ball-falling"), count("win-ball"), count("win-popup"), clips.at(-1)],
        [20, 2, 1, "win-popup"],
        speed,
      );
    }
  });

  test("a second init shows the last draw's win again, once the game has been set up afresh", async (t) => {
    const game = await start(t);
    await playInstantly(game);
    await pick(game, 3, 17);
    await chooseBet(game, 2);
    await game.play({ drawn: twenty(1) });
    const won = await game.text("Win/Value");
    assert.notEqual(won, "0.00");
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    game.server.push("game:init", JSON.stringify(init));
    await game.step(1);
    assert.deepEqual([await game.text("Win/Value"), await game.text("BetAmount/Value")], [won, "0.20"]);
  });

  test("with no bets from the server the stake reads 0.20, the bet popup offers none, and Play asks for a valid bet", async (t) => {
    const edit = (init) => (init.gameData.bets = []);
    const game = await start(t, { before: (server) => server.fault("game:init", { edit }) });
    assert.equal(await game.text("BetAmount/Value"), "0.20");
    assert.ok(
      game.log.some(
        ({ text, level }) => text === "[UIController] No bets available to create buttons" && level === "error",
      ),
    );
    game.takeFaults();
    await game.tap("Bet");
    await game.step(0.4);
    assert.deepEqual(await game.nodes("BetPopup/Choice"), []);
    await game.tap("BetPopup/Close");
    await game.step(0.4);
    await pick(game, 5);
    const balance = await game.balanceText();
    await game.tap("Play");
    await dismiss(game, "Please select a valid bet amount");
    assert.deepEqual([game.server.requests.length, await game.balanceText()], [0, balance]);
  });

  test("a cell tapped while it shows the last draw's marks is picked or taken back, and only it loses its mark", async (t) => {
    const game = await start(t);
    await playInstantly(game);
    await pick(game, 3, 17);
    await game.play({ drawn: twenty(1) });
    await pick(game, 5, 3);
    assert.deepEqual(
      [await showing(game, "picked"), await showing(game, "hit"), (await showing(game, "drawn")).length],
      [[5], [17], 17],
    );
  });

  test("the intro's sound comes half a second into it, and its title 1.95 s in", async (t) => {
    const game = await start(t);
    const from = game.time;
    const grown = await game.timeUntil(async () => (await game.node("Intro/Text")).scale.x > 0.01, { within: 4 });
    const sound = game.sounds.find(({ clip }) => clip === "game-start");
    near(from + grown - sound.time, 1.45, 0.06);
  });
});

describe("the keno draw request as the session tells it", () => {
  test("each draw tells which place in the server's list its bet maps to, just before the request goes", async (t) => {
    const game = await start(t);
    await playInstantly(game);
    await pick(game, 7);
    for (const [choice, line] of [
      [2, "Bet $1.00 mapped to index 2"],
      [0, "Bet $0.20 mapped to index 0"],
    ]) {
      await chooseBet(game, choice);
      const from = game.log.length;
      await game.play({ drawn: twenty(1) });
      const told = game.log.slice(from).filter(({ text }) => /^Bet |^\[Socket\] Sending request: /.test(text));
      assert.deepEqual(
        told.map(({ text, level }) => [text.replace(/: \{.*/, ""), level]),
        [
          [line, "info"],
          ["[Socket] Sending request", "info"],
        ],
      );
    }
  });

  test("a bet that differs from a listed one only past its sixth digit maps to the first such place", async (t) => {
    const edit = (init) => (init.gameData.bets = [0.2, 1, 1.0000001, 2]);
    const game = await start(t, { before: (server) => server.fault("game:init", { edit }) });
    await playInstantly(game);
    await pick(game, 7);
    await chooseBet(game, 2);
    const from = game.log.length;
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    await game.until(() => game.server.requests.length === 1);
    assert.equal(game.server.requests[0].payload.betIndex, 1);
    assert.ok(game.log.slice(from).some(({ text }) => text === "Bet $1.00 mapped to index 1"));
    await game.rest();
  });

  test("the init's summary names the game, its limits, its bets and its balance, with KN-MUVO and 0 when they lack", async (t) => {
    const summary = (game) => {
      const texts = game.log.map(({ text }) => text);
      const from = texts.lastIndexOf("=== PARSED INIT DATA ===");
      return texts.slice(from, from + 8);
    };
    // Halves round up: a bet of 0.125 reads $0.13 and a balance of 12.3125 reads $12.313.
    const edit = (init) => {
      init.gameData.bets = [0.125, 2.5, 1000];
      init.player.balance = 12.3125;
    };
    const game = await start(t, { before: (server) => server.fault("game:init", { edit, times: 1 }) });
    const limit = game.server.session.game.rules.init(game.server.session).gameData.maximumPicks;
    const lines = (id, bets, balance) => [
      "=== PARSED INIT DATA ===",
      `Game ID: ${id}`,
      "Total Numbers: 80",
      "Draws Per Game: 20",
      `Max Picks: ${limit}`,
      `Available Bets: ${bets}`,
      `Initial Balance: $${balance}`,
      "========================",
    ];
    assert.deepEqual(summary(game), lines("initData", "$0.13, $2.50, $1000.00", "12.313"));

    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    init.gameData.bets = [0.1, 2.5, 1000];
    delete init.id;
    delete init.player;
    game.server.push("game:init", JSON.stringify(init));
    await game.step(1);
    assert.deepEqual(summary(game), lines("KN-MUVO", "$0.10, $2.50, $1000.00", "0.000"));
    assert.equal(await game.balanceText(), "0.00");
  });

  test("an alert is only logged, as a warning; a pushed balance is logged as it came", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("alert", "mind the gap");
    game.server.syncBalance(77.5);
    await game.step(0.5);
    const told = game.log.slice(from).filter(({ text }) => /Alert|balance:sync/.test(text));
    assert.deepEqual(
      told.map(({ text, level }) => [text, level]),
      [
        ["[Socket] Alert: mind the gap", "warning"],
        ["[Socket] balance:sync received: 77.5", "info"],
      ],
    );
    assert.deepEqual([await game.visible("ErrorPopup"), await game.balanceText()], [false, "77.50"]);
  });
});

describe("a further look from the middle of the keno's rules", () => {
  test("a hit cell swells to 1.32 and turns by 10 degrees as it is marked", async (t) => {
    const game = await start(t);
    await pick(game, 5);
    game.server.force({ drawn: [5, ...twenty(20).slice(0, 19)] });
    await game.tap("Play");
    await game.until(async () => (await game.node("Board/Number5")).sprite === "cell/hit", {
      within: 10,
      every: 1 / 60,
    });
    let [most, turned] = [0, 0];
    for (let frame = 0; frame < 40; frame++) {
      const { scale, rotation } = await game.node("Board/Number5");
      most = Math.max(most, scale.x);
      turned = Math.max(turned, Math.abs(rotation));
      await game.frames(1);
    }
    near(most, 1.32, 0.04);
    near(turned, 10, 1);
    assert.equal((await game.node("Board/Number5")).scale.x, 1);
  });

  test("the won row turns back to its plain colour 2 s after the round ends, at the normal pace", async (t) => {
    const game = await start(t);
    await pick(game, 1);
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    const green = async () => (await game.node("PayTable/Row1/Hits")).color === "#00ff00ff";
    await game.until(green, { within: 40, every: 1 / 60 });
    near(await game.timeUntil(async () => !(await green()), { within: 5, every: 1 / 60 }), 2, 0.05);
  });

  test("the drawn balls rest in a row, ball 0 at its end and each next one a ball's width and a gap further back", async (t) => {
    const game = await start(t);
    await pick(game, 1);
    game.server.force({ drawn: twenty(1) });
    await playInstantly(game);
    await game.tap("Play");
    await game.step(3);
    const xs = (await game.nodes("Tray/Ball")).filter(({ visible }) => visible).map(({ position }) => position.x);
    assert.equal(xs.length, 20);
    const steps = xs.slice(1).map((x, index) => x - xs[index]);
    assert.ok(
      steps.every((step) => Math.abs(step - steps[0]) < 0.5 && Math.abs(step) > 1),
      steps.join(),
    );
  });

  test("details: the balls of a draw stay in the tray after it, and leave it as the next draw starts", async (t) => {
    const game = await start(t);
    await pick(game, 1);
    game.server.force({ drawn: twenty(1) });
    await playInstantly(game);
    await game.tap("Play");
    await game.rest();
    await game.step(5);
    const inTray = async () => (await game.nodes("Tray/Ball")).filter(({ visible }) => visible).length;
    assert.equal(await inTray(), 20, "the last draw's balls stay");
    game.server.force({ drawn: twenty(1) });
    game.server.fault("DRAW", { delay: 1500, times: 1 });
    await game.tap("Play");
    await game.frames(2);
    assert.equal(await inTray(), 0, "the next draw clears the tray as it starts");
    await game.rest();
  });

  test("a server error or a socket error while a draw is out leaves the draw waiting for its answer, which still plays", async (t) => {
    const incidents = [
      [(server) => server.push("internalError", "boom"), "Server error occurred. Please try again"],
      [(server) => server.socketError("boom"), "Connection error: boom"],
    ];
    for (const [incident, message] of incidents) {
      const game = await start(t);
      await pick(game, 1, 2);
      game.server.force({ drawn: twenty(1) });
      game.server.fault("DRAW", { delay: 1500, times: 1 });
      await playInstantly(game);
      await game.tap("Play");
      await game.step(0.3);
      incident(game.server);
      await dismiss(game, message);
      await game.until(async () => (await showing(game, "hit")).length === 2, { within: 10 });
      await game.rest();
      await game.checkBalance();
      assert.equal(await game.visible("DisconnectPopup"), false, message);
    }
  });

  test("while a draw runs the board, the quick picks and the strip's arrows take no taps", async (t) => {
    const game = await start(t);
    await pick(game, 1, 2);
    game.server.force({ drawn: twenty(40) });
    game.server.fault("DRAW", { delay: 1000, times: 1 });
    const arrows = async () => [
      (await game.node("ScrollLeft")).interactable,
      (await game.node("ScrollRight")).interactable,
    ];
    await game.tap("Play");
    await game.step(0.2);
    assert.deepEqual(
      [await game.tappable("Board/Number30"), await game.tappable("Count5"), await game.tappable("Shuffle")],
      [false, false, false],
    );
    assert.deepEqual(await arrows(), [false, false]);
    // Still locked while the balls fall.
    await game.step(1.5);
    assert.deepEqual(await arrows(), [false, false]);
    await game.rest();
    assert.deepEqual(await showing(game, "picked"), [1, 2]);
    assert.deepEqual(await arrows(), [false, true]);
  });

  test("a tall size from the host turns the screen a quarter after 0.2 s and is logged; a bad one only warns", async (t) => {
    const game = await start(t);
    await game.step(1);
    const turn = async () => Math.round((await game.node("Stage")).rotation);
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(0.15);
    assert.equal(await turn(), 0);
    await game.step(0.5);
    assert.equal(Math.abs(await turn()), 90);
    assert.ok(
      game.log
        .slice(from)
        .some(({ level, text }) => level === "warning" && text.includes("1080") && text.includes("2340")),
      JSON.stringify(game.log.slice(from).map(({ text }) => text)),
    );
    const bad = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "1080x2340");
    await game.step(0.5);
    assert.equal(Math.abs(await turn()), 90);
    assert.ok(game.log.slice(bad).some(({ level }) => level === "warning"));
  });
});

describe("the menu, the popups, the sound and the board's colours", () => {
  test("the speed buttons write the chosen one in yellow and the others in white", async (t) => {
    const game = await start(t);
    await game.tapThrough("Menu", "SettingsTab", "MainMenu/Turbo");
    await game.step(0.2);
    const colors = [];
    for (const speed of ["Normal", "Turbo", "Instant"]) colors.push((await game.node(`MainMenu/${speed}/Label`)).color);
    assert.deepEqual(colors, ["#ffffffff", "#ffeb04ff", "#ffffffff"]);
  });

  test("the menu shrinks away in 0.2 s", async (t) => {
    const game = await start(t);
    await game.tap("Menu");
    await game.step(0.5);
    await game.tap("MainMenu/Close");
    near(await game.timeUntil(async () => !(await game.visible("MainMenu"))), 0.2, 0.04);
  });

  test("the error popup's OK clicks as it closes", async (t) => {
    const game = await start(t);
    game.server.push("internalError", "boom");
    await game.untilTappable("ErrorPopup/Ok");
    const from = game.sounds.length;
    await game.tap("ErrorPopup/Ok");
    await game.untilHidden("ErrorPopup");
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["click"],
    );
  });

  test("with no stored settings the music plays at half volume", async (t) => {
    const game = await start(t);
    await game.step(1);
    const music = (await game.playing()).find(({ clip }) => clip === "music");
    near(music.volume, 0.5, 0.01);
  });

  test("of two sizes reported within 0.2 s only the second is applied", async (t) => {
    const game = await start(t);
    await game.step(1);
    const turn = async () => Math.round((await game.node("Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
    const turns = [];
    for (let frame = 0; frame < 40; frame++) {
      turns.push(await turn());
      await game.frames(1);
    }
    assert.ok(
      turns.every((r) => r === 0),
      JSON.stringify(turns),
    );
  });

  test("a picked number is written in yellow, a drawn one in cyan and a hit in green", async (t) => {
    const game = await start(t, { before: (server) => (server.balance = 100) });
    await playInstantly(game);
    await pick(game, 1, 2);
    game.server.fault("DRAW", {
      edit: (answer) => {
        answer.payload.drawn = twenty(2);
        answer.payload.hits = [2];
      },
      times: 1,
    });
    const before = (await game.node("Number1/Label")).color;
    await game.tap("Play");
    await game.step(3);
    assert.deepEqual(
      [
        before,
        (await game.node("Number1/Label")).color,
        (await game.node("Number2/Label")).color,
        (await game.node("Number3/Label")).color,
      ],
      ["#ffeb04ff", "#ffeb04ff", "#00ff00ff", "#00ffffff"],
    );
  });
});

describe("a third look at the draw", () => {
  const scaleOf = ({ scale }) => (typeof scale === "number" ? scale : scale.x);
  test("switched to instant while the fifth ball falls, that ball lands at its pace and the rest come 0.02 s apart, ending once", async (t) => {
    const game = await start(t);
    await pick(game, 1);
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    await untilMarked(game, 4);
    await game.step(0.5);
    await game.tap("Bar/Instant");
    const fifth = await untilMarked(game, 5);
    assert.ok(fifth > 0.1, `the fifth ball still lands on its own after ${fifth} s`);
    near(await untilMarked(game, 20), 15 * 0.02, 0.15);
    await game.untilVisible("WinPopup", { within: 3 });
    await game.rest();
    await game.step(3);
    assert.equal(game.sounds.filter(({ clip }) => clip === "win-popup").length, 1);
  });

  test("a hit ball's win ring swells to 1.2 and back twice, in 0.48 s at the normal pace", async (t) => {
    const game = await start(t);
    await pick(game, 1);
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    await game.untilVisible("Ball/Win", { within: 5 });
    let largest = 0;
    const took = await game.timeUntil(async () => {
      largest = Math.max(largest, scaleOf(await game.node("Ball/Win")));
      return largest > 1.15 && Math.abs(scaleOf(await game.node("Ball/Win")) - 1) < 0.01;
    });
    assert.ok(largest <= 1.201 && largest > 1.15, `swelled to ${largest}`);
    near(took, 0.48, 0.3);
  });
});

describe("the bet and round choices' colours", () => {
  test("the chosen bet and the chosen round count are written in yellow, the others in white", async (t) => {
    const game = await start(t);
    await chooseBet(game, 3);
    await game.tap("Bet");
    await game.step(0.5);
    const colors = [];
    for (let index = 0; index < 5; index++) colors.push((await game.node(`BetPopup/Choice[${index}]/Label`)).color);
    assert.deepEqual(colors, ["#ffffffff", "#ffffffff", "#ffffffff", "#ffeb04ff", "#ffffffff"]);
    await game.tap("BetPopup/Close");
    await game.step(0.5);
    await game.tapThrough("AutoBet", "Rounds10");
    const rounds = [];
    for (const count of [3, 5, 10, 15, 25, 50, 75, 100]) rounds.push((await game.node(`Rounds${count}/Label`)).color);
    assert.deepEqual(rounds, ["#ffffffff", "#ffffffff", "#ffeb04ff", ...Array(5).fill("#ffffffff")]);
  });
});

describe("the quick picks, a third look", () => {
  test("a count button punches as it is pressed and stands at its own size 0.2 s later", async (t) => {
    const game = await launch(t, "KN_MUVO");
    for (const button of ["Count5", "Shuffle"]) {
      await game.tap(button);
      const scales = [];
      for (let frame = 0; frame < 12; frame++) {
        scales.push((await game.node(button)).scale.x);
        await game.step(1 / 60);
      }
      assert.ok(
        scales.some((scale) => Math.abs(scale - 1) > 0.03),
        `${button} punches`,
      );
      assert.ok(
        scales.every((scale) => scale < 1.151 && scale > 0.849),
        `${button} punches by 0.15 at most`,
      );
      await game.step(0.02);
      assert.equal((await game.node(button)).scale.x, 1);
    }
  });
});

describe("the menu, the balls, auto-play and the link at their edges", () => {
  test("the rules' arrows: none back from the first page, none on from the sixth", async (t) => {
    const game = await start(t);
    await game.step(3);
    await game.tap("Menu");
    await game.step(0.5);
    const first = [await game.tappable("MainMenu/Previous"), await game.tappable("MainMenu/Next")];
    for (let page = 0; page < 5; page++) await game.tap("MainMenu/Next");
    const last = [await game.tappable("MainMenu/Previous"), await game.tappable("MainMenu/Next")];
    assert.deepEqual(
      [first, last],
      [
        [false, true],
        [true, false],
      ],
    );
  });

  test("the balls rest tilted by 3 degrees at most, and stay until the next draw starts", async (t) => {
    const game = await start(t);
    await pick(game, 1, 2);
    await playInstantly(game);
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    await game.untilVisible("MainControls");
    await game.step(1);
    const tilts = (await game.nodes("Tray/Ball")).map(({ rotation }) => (((rotation % 360) + 540) % 360) - 180);
    assert.equal(tilts.length, 20);
    assert.ok(
      tilts.every((tilt) => Math.abs(tilt) <= 3.01),
      `${tilts}`,
    );
    game.server.fault("DRAW", { delay: 1000, times: 1 });
    await game.tap("Play");
    await game.step(0.1);
    assert.equal((await game.nodes("Tray/Ball")).length, 0);
  });

  test("auto-play asks for its next round half a second after a draw has ended", async (t) => {
    const game = await start(t, { before: (server) => (server.balance = 100) });
    await pick(game, 1, 2);
    await playInstantly(game);
    game.server.force({ drawn: twenty(30) });
    game.server.force({ drawn: twenty(30) });
    game.server.force({ drawn: twenty(30) });
    await game.step(3);
    await startAuto(game, 3);
    const starts = [];
    while (starts.length < 3) {
      if (game.server.requests.length > starts.length) starts.push(game.time);
      await game.step(0.01);
    }
    near(starts[2] - starts[1], 0.4 + 0.9 / 1.3 + 0.5 + 0.5 + 0.5, 0.1);
  });

  test("a tapped cell punches by 0.1 at most and is back at its size 0.2 s later", async (t) => {
    const game = await start(t);
    await game.step(3);
    await pick(game, 5);
    let most = 0;
    for (let frame = 0; frame < 12; frame++) {
      most = Math.max(most, Math.abs((await game.node("Number5")).scale.x - 1));
      await game.step(1 / 60);
    }
    assert.ok(most > 0.03 && most <= 0.1001, `tap ${most}`);
    assert.equal((await game.node("Number5")).scale.x, 1);
  });

  test("Play with no picks shows its message with the error sound", async (t) => {
    const game = await start(t);
    await game.step(3);
    const from = game.sounds.length;
    await game.tap("Play");
    await game.untilVisible("ErrorPopup/Message");
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["play", "error"],
    );
    assert.equal(await game.text("ErrorPopup/Message"), "Please select at least one number to play");
  });

  test("an unsteady link stops auto-play", async (t) => {
    const game = await start(t, { before: (server) => (server.balance = 1000) });
    await game.step(3);
    await playInstantly(game);
    await pick(game, 5);
    await startAuto(game, 100);
    await game.until(() => game.server.requests.length === 1);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 12 });
    const asked = game.server.requests.length;
    await game.step(5);
    assert.deepEqual([game.server.requests.length, await game.visible("Pause")], [asked, false]);
  });

  test("the pay table's own lines are not written, and a lost link logs its disconnect", async (t) => {
    const game = await start(t);
    await game.step(3);
    await pick(game, 5, 6);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    const texts = game.log.map(({ text }) => text);
    assert.ok(!texts.some((text) => text.startsWith("Paytable updated")));
    assert.ok(texts.includes("[Socket] Disconnected"));
  });

  test("at the normal pace the first ball is told once it has fallen, rolled, bounced and settled", async (t) => {
    const game = await start(t);
    await game.step(3);
    await pick(game, 5);
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    near(await untilMarked(game, 1), 0.4 + 0.5 + 0.15 + 0.2, 0.06);
  });

  test("a ball falls for 0.4 s on in-quad, gathering speed to the end", async (t) => {
    const game = await start(t);
    await game.step(3);
    await pick(game, 5);
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    // The ball starts above the tray's window, so its fall is read back from where it lands.
    await game.until(() => game.visible("Tray/Ball"), { within: 5, every: 0 });
    const heights = [];
    for (let y = Infinity; y > 0.01; await game.frames(1)) {
      y = (await game.node("Tray/Ball")).position.y;
      heights.push([game.time, y]);
    }
    const landed = heights.at(-1)[0];
    const heightAt = (before) => heights.find(([time]) => Math.abs(landed - before - time) < 0.001)[1];
    // Left to fall: 3/4 of the height at half its time, 7/16 at three quarters; 1/2 and 1/4 at an even pace.
    const ratio = heightAt(0.1) / heightAt(0.2);
    assert.ok(Math.abs(ratio - 7 / 12) < 0.03, `${ratio}`);
  });

  test("the bet popup writes its bets with two decimals; a pushed balance below the bet refuses Play", async (t) => {
    const game = await start(t);
    await game.step(3);
    await game.tap("Bet");
    await game.step(0.5);
    const labels = [];
    for (let index = 0; index < 8; index++) labels.push(await game.text(`BetPopup/Choice[${index}]`));
    assert.deepEqual(labels, ["0.20", "0.50", "1.00", "2.00", "3.00", "5.00", "10.00", "20.00"]);
    await game.tap("BetPopup/Close");
    await game.step(0.5);
    await pick(game, 5);
    game.server.syncBalance(0.1);
    await game.step(0.3);
    await game.tap("Play");
    await dismiss(game, "Insufficient balance to place bet");
    assert.deepEqual([game.server.requests.length, await game.balanceText()], [0, "0.10"]);
  });

  test("a quick pick's mark outlasts a clear and a draw; the menu's speeds follow the bar's", async (t) => {
    const game = await start(t);
    await game.step(3);
    await game.tap("Count3");
    await game.tap("Clear");
    await pick(game, 7);
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    await game.step(0.5);
    await game.tap("Bar/Turbo");
    await game.untilVisible("MainControls", { within: 40 });
    assert.equal(await game.visible("Count3/Selected"), true);
    await game.tapThrough("Menu", "SettingsTab");
    await game.step(0.5);
    const colors = [];
    for (const speed of ["Normal", "Turbo", "Instant"]) colors.push((await game.node(`MainMenu/${speed}/Label`)).color);
    assert.deepEqual(colors, ["#ffffffff", "#ffeb04ff", "#ffffffff"]);
  });
});

describe("a fourth look at the scarab board", () => {
  test("the strip clicks each time its count of shown buttons changes, the first scroll's first change too", async (t) => {
    const game = await start(t);
    await game.step(4);
    const drags = async (arrow) => {
      const from = game.sounds.length;
      await game.tap(arrow);
      await game.step(0.6);
      return game.sounds.slice(from).filter(({ clip }) => clip === "scroll-drag").length;
    };
    const right = await drags("ScrollRight");
    assert.ok(right > 0);
    assert.equal(await drags("ScrollLeft"), right, "the way back passes as many changes");
  });

  test("an arrow scrolls the strip to its end in 0.3 s, easing out", async (t) => {
    const game = await start(t);
    await game.step(0.1);
    await game.tap("ScrollRight");
    await game.step(0.2);
    assert.equal((await game.node("ScrollRight")).interactable, true, "still short of the end 0.2 s in");
    await game.step(0.12);
    assert.equal((await game.node("ScrollRight")).interactable, false);
  });

  test("quick picks of fifteen draw fifteen numbers each, from the whole board, 80 too", async (t) => {
    const game = await start(t);
    await game.tap("ScrollRight");
    await game.step(0.4);
    const seen = new Set();
    for (let draw = 0; draw < 40 && !seen.has(80); draw++) {
      await game.tap("Count15");
      const picked = await showing(game, "picked");
      assert.equal(new Set(picked).size, 15);
      assert.ok(
        picked.every((number) => number >= 1 && number <= 80),
        String(picked),
      );
      for (const number of picked) seen.add(number);
    }
    assert.ok(seen.has(80), `80 never drawn (${seen.size} numbers seen)`);
  });

  test("the won row punches by 0.2 as it turns green, a row lit during the draw by 0.1", async (t) => {
    const game = await start(t);
    await pick(game, 1, 2);
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    const swell = async (row, until) => {
      let most = 1;
      for (let frame = 0; frame < 40; frame++) {
        most = Math.max(most, (await game.node(`PayTable/Row${row}/Amount`)).scale.x);
        if (until && (await until())) break;
        await game.frames(1);
      }
      return most;
    };
    await untilMarked(game, 1);
    const lit = await swell(1);
    assert.ok(lit > 1.03 && lit <= 1.1 + 0.005, `lit row ${lit}`);
    const green = async () => (await game.node("PayTable/Row2/Hits")).color === "#00ff00ff";
    await game.until(green, { within: 40, every: 1 / 60 });
    const won = await swell(2);
    assert.ok(won > 1.1 && won <= 1.2 + 0.005, `won row ${won}`);
  });

  test("a quick pick is asked for in ascending order, whatever order it was drawn in", async (t) => {
    const game = await start(t);
    await game.step(3);
    await game.tap("Count8");
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    await game.until(() => game.server.requests.length === 1, { within: 3 });
    const picks = game.server.requests[0].payload.picks;
    assert.equal(picks.length, 8);
    assert.deepEqual(
      picks,
      [...picks].sort((a, b) => a - b),
    );
    assert.deepEqual(
      [...picks].sort((a, b) => a - b),
      (await showing(game, "picked")).sort((a, b) => a - b),
    );
  });
});

describe("the scarab table's own log and its pay table between two draws", () => {
  test("the music's start and the bet buttons made from each init are logged", async (t) => {
    const game = await start(t);
    const count = (line) => game.log.filter(({ text }) => text === line).length;
    const prefix = "[Socket] game:init received: ";
    const init = JSON.parse(game.log.find(({ text }) => text.startsWith(prefix)).text.slice(prefix.length));
    const bets = init.gameData.bets.length;
    assert.deepEqual(
      [count("[AudioManager] Background music started"), count(`[UIController] Created ${bets} dynamic bet buttons`)],
      [1, 1],
    );
    game.server.push("game:init", init);
    await game.step(1);
    assert.equal(count(`[UIController] Created ${bets} dynamic bet buttons`), 2);
  });

  test("a draw that auto-play starts within 2 s of the last keeps its own count of hits lit", async (t) => {
    const game = await start(t);
    await pick(game, 1, 2, 3);
    const lit = async () => {
      const rows = [];
      for (let row = 0; row < 4; row++)
        if ((await game.node(`PayTable/Row${row}/Amount`)).color === "#ffeb04ff") rows.push(row);
      return rows;
    };
    game.server.force({ drawn: twenty(41) });
    game.server.force({ drawn: [1, 60, 61, 2, ...twenty(62).slice(0, 16)] });
    game.server.force({ drawn: twenty(41) });
    await startAuto(game, 3);
    await game.until(() => game.server.requests.length === 2, { within: 60 });
    await untilMarked(game, 2);
    await game.step(0.05);
    assert.deepEqual(await lit(), [2]);
  });
});

test("a game opened while the window is away starts no music, and says so", async (t) => {
  const game = await prepare(t, "KN_MUVO");
  await game.focus(false);
  await game.enter();
  await game.step(1);
  const told = game.log
    .map(({ text }) => text)
    .filter((text) => /^\[AudioManager\] (Skipping|Background|Start)/.test(text));
  assert.deepEqual(told, ["[AudioManager] Skipping music play - application not focused"]);
  await game.focus(true);
  await game.step(1);
  assert.equal(
    (await game.playing()).some(({ clip }) => clip === "music"),
    false,
  );
});

test("picks left above a later init's limit empty every row of the pay table", async (t) => {
  const game = await start(t);
  await game.untilTappable("Board/Number1", { within: 10 });
  await pick(game, 1, 2, 3, 4, 5);
  await game.step(0.5);
  assert.deepEqual(await payAmounts(game, 7), ["0", "0", "0.30", "0.80", "2.40", "20.00", ""]);
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  init.gameData.maximumPicks = 4;
  game.server.push("game:init", JSON.stringify(init));
  await game.step(1);
  assert.equal((await showing(game, "picked")).length, 5);
  assert.deepEqual(await payAmounts(game, 7), Array(7).fill(""));
  await chooseBet(game, 2);
  assert.deepEqual(await payAmounts(game, 7), Array(7).fill(""), "a bet change keeps them empty");
});

test("details: a play pressed while the intro still runs shrinks its panel away in 0.2 s, and the draw's balls come in the tray", async (t) => {
  const game = await start(t);
  await game.tap("Count5");
  await game.step(1);
  // Its title is still to grow.
  assert.equal((await game.node("Intro/Text")).scale.x, 0);
  await game.tap("Play");
  near(await game.timeUntil(async () => !(await game.visible("Intro")), { every: 0 }), 0.2, 0.05);
  await game.untilVisible("Tray/Ball", { within: 10 });
});

test("details: auto-play's first draw is asked for as its popup has shrunk away, 0.2 s after Start", async (t) => {
  const game = await start(t);
  await pick(game, 5);
  await game.tapThrough("AutoBet", "Rounds3");
  await game.tap("AutoBetPopup/Start");
  const started = game.time;
  await game.frames(1);
  assert.equal(game.server.requests.length, 0, "nothing is asked while the popup shrinks");
  await game.until(() => game.server.requests.length === 1, { every: 0 });
  near(game.time - started, 0.2, 0.04);
  assert.equal(await game.visible("AutoBetPopup"), false);
});

test("details: auto-play paused in its first draw clears its count of rounds, and a new run counts from its own choice", async (t) => {
  const game = await start(t);
  await playInstantly(game);
  await pick(game, 5);
  await startAuto(game, 5);
  await game.until(() => game.server.requests.length === 1);
  assert.equal(await game.text("Pause"), "5");
  await game.tapThrough("Pause");
  await game.frames(1);
  assert.equal(await game.text("Pause"), "");
  await game.rest();
  await game.step(2);
  assert.equal(game.server.requests.length, 1);
  await startAuto(game, 3);
  await game.until(() => game.server.requests.length === 2);
  assert.equal(await game.text("Pause"), "3");
  await game.tapThrough("Pause");
  await game.rest();
});

describe("the refused draw's neighbours, auto-play between its rounds, the link's count and the logo", () => {
  test("a refused draw keeps its stake off, so a balance that covered only that stake refuses the next Play", async (t) => {
    const game = await start(t, { before: (server) => (server.balance = 0.3) });
    await pick(game, 5);
    game.server.force("no success");
    await game.tap("Play");
    await dismiss(game, "Server error occurred. Please try again");
    assert.equal(await game.balanceText(), "0.10");
    await game.tap("Play");
    await dismiss(game, "Insufficient balance to place bet");
    assert.equal(game.server.requests.length, 1);
  });

  test("a refused draw leaves the win readout at the last draw's win", async (t) => {
    const game = await start(t, { before: (server) => (server.balance = 100) });
    await playInstantly(game);
    await pick(game, 1, 2, 3);
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "9.60");
    game.server.force("no success");
    await game.tap("Play");
    await dismiss(game, "Server error occurred. Please try again");
    assert.equal(await game.text("Win/Value"), "9.60");
  });

  test("a draw refused in auto-play counts as played and asks for no next one; Pause then brings the start back", async (t) => {
    const game = await start(t, { before: (server) => (server.balance = 100) });
    await playInstantly(game);
    await pick(game, 5);
    game.server.force("no hit");
    game.server.force("no success");
    await startAuto(game, 3);
    await game.until(() => game.server.requests.length === 2, { within: 20 });
    await dismiss(game, "Server error occurred. Please try again");
    await game.step(3);
    assert.equal(game.server.requests.length, 2);
    assert.deepEqual(
      [await game.visible("Pause"), await game.text("Pause"), await game.visible("Play")],
      [true, "1", false],
    );
    await game.tap("Pause");
    await game.step(0.3);
    assert.deepEqual([await game.visible("Pause"), await game.tappable("Play")], [false, true]);
    assert.equal(await game.visible("MainControls"), true);
  });

  test("while the init is awaited the bet reads Loading... too, and the win 0.00", async (t) => {
    const game = await start(t, { ready: false, before: (server) => server.fault("game:init", { silence: true }) });
    await game.step(1);
    assert.deepEqual(
      [await game.text("Balance/Value"), await game.text("BetAmount/Value"), await game.text("Win/Value")],
      ["Loading...", "Loading...", "0.00"],
    );
    game.takeFaults();
  });

  test("after a pong has answered, a second stall brings the reconnecting popup only at its third unanswered tick", async (t) => {
    const game = await start(t);
    let lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    lift();
    await game.untilHidden("ReconnectPopup", { within: 2.5 });
    await game.step(1);
    lift = game.server.fault("game:ping", { silence: true });
    const shown = await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 10, every: 0.1 });
    // The pong began the count again from nothing.
    assert.ok(shown > 6 - 0.1 && shown <= 8 + 0.1, `${shown} s`);
    lift();
  });

  test("a minute away during auto-play ends the run, and no draw is asked for after the return", async (t) => {
    const game = await start(t, { before: (server) => (server.balance = 1000) });
    await playInstantly(game);
    await pick(game, 5);
    await startAuto(game, 50);
    await game.until(() => game.server.requests.length === 1);
    await game.focus(false);
    await game.step(61);
    await game.focus(true);
    await game.untilVisible("DisconnectPopup", { within: 1 });
    const asked = game.server.requests.length;
    await game.step(3);
    assert.equal(game.server.requests.length, asked);
    assert.equal(await game.visible("Pause"), false);
    game.takeFaults();
  });

  test("Play asks for picks before it looks at the balance", async (t) => {
    const game = await start(t);
    game.server.syncBalance(0.1);
    await game.step(0.2);
    await game.tap("Play");
    await dismiss(game, "Please select at least one number to play");
    await pick(game, 5);
    await game.tap("Play");
    await dismiss(game, "Insufficient balance to place bet");
    assert.equal(game.server.requests.length, 0);
  });

  test("between auto-play rounds the speed buttons stay at hand and the main controls stay away", async (t) => {
    const game = await start(t, { before: (server) => (server.balance = 100) });
    await playInstantly(game);
    await pick(game, 5);
    for (let round = 0; round < 3; round++) game.server.force({ drawn: twenty(30) });
    await startAuto(game, 3);
    await game.until(() => game.server.requests.length === 1);
    let samples = 0;
    while (game.server.requests.length === 1) {
      assert.deepEqual(
        [await game.visible("Bar/Turbo"), await game.visible("MainControls"), await game.visible("Pause")],
        [true, false, true],
      );
      samples++;
      await game.step(0.05);
    }
    // The draw's presentation, its end and the half second after it were all looked at.
    assert.ok(samples > 30, String(samples));
  });

  test("the disconnected popup of an init that never came stays up while the pings are answered", async (t) => {
    const game = await start(t, { ready: false, before: (server) => server.fault("game:init", { silence: true }) });
    await game.untilVisible("DisconnectPopup", { within: 8 });
    for (let at = 0; at < 6; at += 0.5) {
      await game.step(0.5);
      assert.equal(await game.visible("DisconnectPopup"), true, `${at} s on`);
    }
    game.takeFaults();
  });

  test("the logo runs its 24 frames 0.05 s apart and holds the last 5 s more, a cycle of 6.2 s", async (t) => {
    const game = await start(t);
    // Every frame of the shine is the title in a pose; the title as it stands shows only at each cycle's first frame.
    const starts = [];
    let before = true;
    for (let at = 0; at < 20; at += 0.01) {
      await game.step(0.01);
      const first = (await game.node("Logo")).pose == null;
      if (first && !before) starts.push(game.time);
      before = first;
    }
    assert.ok(starts.length >= 2, String(starts));
    for (let index = 1; index < starts.length; index++) near(starts[index] - starts[index - 1], 24 * 0.05 + 5, 0.02);
  });
});

test("the back key opens the quit popup, and a second press closes it with the game still running", async (t) => {
  const game = await start(t);
  await game.step(1);
  await game.back();
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), true);
  await game.back();
  await game.step(0.5);
  assert.deepEqual([await game.visible("QuitPopup"), game.hasQuit], [false, false]);
  assert.equal(await game.tappable("Play"), true);
});

describe("Play's checks, the hand-off, the tray and the link's popups at their edges", () => {
  test("a balance that just covers the bet plays; Play while a paused run's draw is still out asks to wait", async (t) => {
    const game = await start(t, { before: (server) => (server.balance = 0.2) });
    await pick(game, 5);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.5);
    assert.deepEqual([game.server.requests.length, await game.visible("ErrorPopup")], [1, false]);
    await game.rest();

    game.server.syncBalance(100);
    game.server.fault("DRAW", { delay: 3000, times: 1 });
    await startAuto(game, 3);
    await game.until(() => game.server.requests.length === 2);
    await game.tapThrough("Pause");
    await game.step(0.2);
    await game.tap("Play");
    await dismiss(game, "Please wait for current game to finish");
    assert.equal(game.server.requests.length, 2);
  });

  test("an empty namespace from the platform joins playground, also after another one was joined", async (t) => {
    const game = await start(t);
    const { server } = game;
    const handOff = async (nameSpace) => {
      await game.member(
        "SocketIOManager",
        "ReceiveAuthToken",
        server.url,
        await server.launchToken("KN_MUVO"),
        nameSpace,
      );
      await game.step(1);
    };
    await handOff("elsewhere");
    const before = server.received("connect /playground").length;
    await handOff("");
    await game.handOffAgain({ nameSpace: "" });
    await game.step(1);
    assert.deepEqual(
      [server.received("connect /playground").length - before, server.received("connect /elsewhere").length],
      [2, 1],
    );
  });

  test("a drawn number that the board lacks still rolls in on its ball, and marks nothing", async (t) => {
    const game = await start(t);
    await playInstantly(game);
    await pick(game, 2);
    const edit = (answer) => {
      answer.payload.drawn = [81, ...twenty(2).slice(0, 19)];
      answer.payload.hits = [2];
    };
    game.server.fault("DRAW", { edit, times: 1 });
    await game.tap("Play");
    await game.rest();
    const labels = await game.texts("Tray/Ball/Label");
    assert.deepEqual([labels.length, labels.includes("81")], [20, true]);
    assert.deepEqual([await showing(game, "hit"), (await showing(game, "drawn")).length], [[2], 18]);
  });

  test("the reconnecting popup stays beneath the disconnected one once the link is given up", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 40, every: 0.25 });
    await game.step(1);
    assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("DisconnectPopup")], [true, true]);
  });

  test("a row lit during a draw turns back to grey behind the next hit when it pays nothing", async (t) => {
    const edit = (init) => (init.gameData.paytable[4] = [0, 0, 1, 3, 10]);
    const game = await start(t, { before: (server) => server.fault("game:init", { edit }) });
    await pick(game, 1, 2, 3, 50, 60);
    game.server.force({ drawn: twenty(1) });
    await game.tap("Play");
    const color = async (row, label = "Hits") => (await game.node(`PayTable/Row${row}/${label}`)).color;
    const untilLit = (row) => game.until(async () => (await color(row)) === "#ffeb04ff", { within: 40, every: 1 / 60 });
    await untilLit(2);
    assert.equal(await color(1), "#808080ff");
    await untilLit(3);
    assert.deepEqual(
      [await color(2), await color(2, "Amount"), await color(3, "Amount")],
      ["#808080ff", "#808080ff", "#ffeb04ff"],
    );
  });
});
