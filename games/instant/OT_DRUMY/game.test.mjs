import { describe } from "node:test";
import { assert, farBalances, LANDSCAPE, launch, PORTRAIT, prepare, test } from "../../../tests/support/game.mjs";
import { checkFocusLines, enteredByInits, logged, near, sentTexts, toldSince } from "../../../kit/arcade/testing.mjs";
import { choose } from "./player.mjs";
import { enterIn } from "../../../kit/orientation/scenarios.mjs";

const targets = (game) => logged(game, "[TARGET] Catcher ").map(Number);
const landings = (game) => logged(game, "Ball landed in catcher ").map(Number);
const drop = async (game, count) => {
  for (let ball = 0; ball < count; ball++) await game.tapThrough("Bet");
  await game.step(0.1);
};

test("catchers carry the server's list from the centre outward, and tell their profit", async (t) => {
  const indexes = ({ gameData }) => gameData.rows.forEach((row) => (row.risks[0].multipliers = [0, 1, 2, 3, 4]));
  const edit = (init) => {
    init.gameData = structuredClone({ ...init.gameData, rows: init.gameData.rows.slice(0, 2) });
    init.gameData.risks[0].description = "<b>calm</b>";
    indexes(init);
  };
  const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit }) });
  assert.equal((await game.texts("Board")).join(" "), "4 3 2 1 0 1 2 3 4");
  await choose(game, "Rows", 1);
  assert.equal((await game.texts("Board")).join(" "), "4 3 2 1 0 0 1 2 3 4");
  await game.hover("Catcher0");
  assert.deepEqual([await game.text("Profit/Value"), await game.text("Probability/Value")], ["+0.30", "0.1953"]);
  await game.tap("InfoButton");
  assert.equal(toldSince(game, 0, /^\[InfoPanel\] Info text generated successfully$/).length, 1);
  const help = await game.text("Info/Text");
  assert.match(help, /LOW - <b>calm<\/b>/);
  assert.match(help, /High-Risk Options[^]*Max Payout: 47x \(0.1953% chance\)/);
});

test("a bet locks the button and the lists until its answer, and settles at the landing", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await choose(game, "Rows", 4);
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  game.server.force("centre");
  await game.tapThrough("Stake/Plus", "Stake/Plus", "Bet");
  assert.deepEqual(sentTexts(game), ['{"type":"SPIN","payload":{"betIndex":2,"selectedRisk":0,"selectedRowIndex":4}}']);
  await game.step(0.5);
  assert.ok(!(await game.tappable("Bet")) && !(await game.tappable("Rows")));
  await game.untilTappable("Bet");
  assert.equal(await game.shownBalance(), game.server.balance - 0.5);
  await game.rest();
  await game.checkBalance();
  assert.deepEqual([await game.text("Catcher6"), await game.texts("History")], ["0.5", ["0.5x"]]);
  assert.ok(!(await game.visible("WinPopup")));

  await choose(game, "Rows", 8);
  await choose(game, "Risk", 2);
  game.server.force("edge");
  await game.tap("Bet");
  await game.untilVisible("WinPopup");
  await game.step(0.5);
  assert.deepEqual([await game.text("Catcher0"), await game.texts("History")], ["1K", ["1K", "0.5x"]]);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 1.7);
});

test("a bet while a ball falls shows the last outcome's balance less its stake, each landing its own outcome's balance, and an init its own only with no ball in the air", async (t) => {
  const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 1) });
  await game.tap("Stake/Plus");
  const shown = [];
  for (let ball = 0; ball < 2; ball++) {
    game.server.force("centre");
    await game.tap("Bet");
    await game.step(0.1);
    shown.push(await game.shownBalance());
  }
  await game.until(() => landings(game).length === 1, { every: 0.02 });
  shown.push(await game.shownBalance());
  await game.rest();
  // A stake of 0.50 twice and 0.25 won each time: the first outcome's 0.75 less the second stake, then 0.75 as the
  // first ball lands, and 0.50 as the second does.
  assert.deepEqual(shown, [0.5, 0.25, 0.75]);
  await game.checkBalance();

  // A balance pushed while a ball falls shows at once; the ball shows its own outcome's as it lands, and the next bet
  // stakes from the pushed one.
  await game.tap("Bet");
  await game.step(0.3);
  const settled = game.server.balance;
  game.server.syncBalance(50);
  await game.step(0.1);
  assert.equal(await game.shownBalance(), 50);
  await game.rest();
  assert.equal(await game.shownBalance(), settled);
  await game.tap("Bet");
  await game.step(0.1);
  assert.equal(await game.shownBalance(), 50 - 0.5);
  await game.rest();
  await game.checkBalance();

  // The init of a new hand-off while a ball falls leaves the balance to the ball, which shows its outcome's as it
  // lands; the next bet stakes from the init's.
  const inits = () => toldSince(game, 0, /^\[INIT\] Processing data$/).length;
  const before = inits();
  await game.tap("Bet");
  await game.step(0.3);
  const [falling, outcome] = [await game.shownBalance(), game.server.balance];
  game.server.balance = 70;
  await game.handOffAgain();
  await game.until(() => inits() > before, { every: 0.02 });
  assert.equal(await game.shownBalance(), falling);
  await game.rest();
  assert.equal(await game.shownBalance(), outcome);
  await game.untilTappable("Bet");
  await game.tap("Bet");
  await game.step(0.1);
  assert.equal(await game.shownBalance(), 70 - 0.5);
  await game.rest();
  await game.checkBalance();

  // An init while a bet awaits its answer, with no ball in the air, shows its balance at once.
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await game.tap("Bet");
  await game.step(0.2);
  game.server.balance = 90;
  game.server.push("game:init", JSON.stringify(game.server.session.game.rules.init(game.server.session)));
  await game.step(0.2);
  assert.equal(await game.shownBalance(), 90);
  await game.rest();
  await game.checkBalance();
});

test("each landing settles the oldest outcome, also when a later ball overtakes it", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  for (const outcome of ["edge", "centre", "edge", "centre", "edge"]) {
    game.server.force(outcome);
    await game.until(() => game.tappable("Bet"), { every: 0.02 });
    await game.tap("Bet");
  }
  await game.rest();
  await game.step(1);
  const landed = landings(game);
  assert.notDeepEqual(landed, targets(game), "no ball overtook another");
  const times = (catcher) => (catcher === 4 ? "0.5x" : "5x");
  assert.deepEqual(await game.texts("History"), targets(game).reverse().map(times));
  await game.checkBalance();
});

test("autoplay of three rounds keeps its distance and stops at the third answer", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await game.tap("Auto");
  await game.fill("Rounds", "1500");
  await game.press("Enter");
  assert.equal(await game.text("Rounds"), "999");
  await game.fill("Rounds", "3");
  await game.tap("AutoplayToggle");
  assert.ok(!(await game.tappable("Rounds")), "the count is locked while autoplay runs");
  for (const count of [2, 3]) near(await game.timeUntil(() => game.server.requests.length === count), 1.5);
  await game.step(0.1);
  assert.equal(await game.text("AutoplayToggle"), "START AUTO");
  assert.ok(await game.visible("Infinity"));
  await game.rest();
  assert.equal(game.server.requests.length, 3);
  await game.checkBalance();
});

test("the count reads 0 with the infinity mark for no limit; a run counts down its answers and ends without one", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await game.tap("Auto");
  const shown = async () => [await game.text("Rounds"), await game.visible("Infinity")];
  for (const [typed, expected] of [
    ["0", ["0", true]],
    ["-5", ["0", true]],
    ["ten", ["0", true]],
    ["7", ["7", false]],
  ]) {
    await game.fill("Rounds", typed);
    await game.press("Enter");
    assert.deepEqual(await shown(), expected, typed);
  }
  await game.fill("Rounds", "0");
  await game.press("Enter");
  await game.tap("MoreRounds");
  assert.deepEqual(await shown(), ["1", false], "one up from no limit");
  await game.tap("FewerRounds");
  assert.deepEqual(await shown(), ["0", true], "one down to no limit");

  await game.fill("Rounds", "3");
  await game.press("Enter");
  await game.tap("AutoplayToggle");
  assert.deepEqual(await shown(), ["3", false]);
  for (const [answers, left] of [
    [1, ["2", false]],
    [2, ["1", false]],
    [3, ["0", true]],
  ]) {
    await game.until(() => game.server.requests.length === answers);
    await game.step(0.05);
    assert.deepEqual(await shown(), left, `after ${answers}`);
  }
  await game.rest();

  // The run forgot its count: the toggle now starts one without a limit, which runs until it is stopped.
  await game.tap("AutoplayToggle");
  await game.until(() => game.server.requests.length === 8, { within: 30 });
  assert.deepEqual(await shown(), ["0", true]);
  await game.tap("AutoplayToggle");
  await game.rest();
  assert.equal(game.server.requests.length, 8);
  await game.checkBalance();
});

test("balls in flight, and an answer during the change, go on to the portrait board and settle once", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await choose(game, "Rows", 8);
  await drop(game, 3);
  await game.step(1);
  game.server.fault("SPIN", { delay: 200, times: 1 });
  await game.tap("Bet");
  await game.resize(...PORTRAIT);
  const redropped = () => logged(game, "Ball dropped from row").length;
  await game.until(() => redropped() === 1);
  near(await game.timeUntil(() => redropped() === 3), 0.2);
  near(await game.timeUntil(() => game.tappable("Vertical/Bet")), 0.9);
  assert.ok(!(await game.tappable("Rows")));

  // Back again, and interrupted while the balls are off both boards.
  await game.resize(1560, 720);
  await game.step(0.55);
  await game.resize(...PORTRAIT);
  await game.step(2);
  await game.rest();
  assert.equal(targets(game).length, 4);
  assert.deepEqual(landings(game).sort(), targets(game).sort());
  await game.checkBalance();
});

test("launched in an upright window, the portrait layout shows at once and its scale eases into the fit over 0.3 s", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const shown = await enterIn(game, PORTRAIT, "OC");
  assert.deepEqual([await game.visible("Vertical/Title"), await game.visible("Horizontal/Title")], [true, false]);
  const seen = [];
  while (game.time - shown < 1) {
    seen.push({ at: game.time - shown, width: (await game.node("Vertical/Title")).box.width });
    await game.frames(1);
  }
  const fitted = seen.at(-1).width;
  assert.ok(Math.abs(seen[0].width - fitted) > 5, `the first frame already shows the fit: ${seen[0].width}`);
  near(seen.find(({ width }) => Math.abs(width - fitted) < 0.5).at, 0.3, 0.06);
});

test("a size that comes while the layout is changing is applied once the change is over", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await game.resize(...PORTRAIT);
  await game.step(0.1);
  await game.resize(1560, 720);
  await game.step(0.2);
  // Still the tall layout, in a wide window that cuts off its lowest controls until the size put aside comes.
  assert.ok(await game.visible("Vertical/Title"));
  await game.until(() => game.visible("Horizontal/Bet"), { within: 3 });
  await game.until(() => game.tappable("Horizontal/Bet"), { within: 3 });
});

test("an unknown index falls to catcher 0, and an unusable answer drops nothing", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await game.play("unknown index");
  assert.deepEqual(landings(game), [0]);
  game.server.fault("SPIN", { edit: (answer) => delete answer.payload });
  await game.tapThrough("Auto", "AutoplayToggle");
  await game.step(4);
  assert.equal(await game.text("ErrorPopup/Message"), "Failed to process server response");
  await game.rest();
  assert.deepEqual([game.server.requests.length, landings(game).length], [2, 1]);
  await game.checkBalance();
});

test("a message that reads as nothing, not as JSON or by an unknown id is told in the game's words", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const cases = [
    ["result", "null", ["[JSON] Response: null", "[PARSE] Null response"], false],
    ["game:init", "null", ["[JSON] Response: null", "[PARSE] Null response"], true],
    ["result", "{bad", ["[JSON] Response: {bad", "[PARSE] Error: Invalid JSON at character 2."], true],
    ["result", '{"id":"Zed"}', ['[JSON] Response: {"id":"Zed"}', "[PARSE] Unknown ID: Zed"], false],
    ["balance:sync", "{bad", ["[SOCKET] Error processing balance:sync: Invalid JSON at character 2."], false],
  ];
  for (const [event, text, lines, popup] of cases) {
    const from = game.log.length;
    game.server.push(event, text);
    await game.step(0.3);
    assert.deepEqual(toldSince(game, from, /^\[(JSON|PARSE|SOCKET|SocketIO)\]/), lines, text);
    assert.equal(await game.visible("ErrorPopup"), popup, text);
    if (popup) await game.tapThrough("ErrorPopup/Ok");
  }
  game.takeFaults();
  await game.play("centre");
  assert.equal(toldSince(game, 0, /Unknown ID/).length, 1);
});

test("a ball or a ping that cannot go out for want of a socket is told by its event, and dropped", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  // The platform closes the link by name, which the session is not told of.
  await game.member("SessionLink", "Close");
  const from = game.log.length;
  await game.tap("Bet");
  await game.step(6);
  const told = game.log.slice(from).filter(({ text }) => text.startsWith("[EMIT]"));
  assert.deepEqual(
    [...new Set(told.map(({ level, text }) => `${level}: ${text}`))],
    ["warning: [EMIT] Socket not connected for 'request'", "warning: [EMIT] Socket not connected for 'ping'"],
  );
  assert.equal(game.server.requests.length, 0);
  assert.ok(!game.log.slice(from).some(({ text }) => text.includes("Socket is not connected.")));
  game.takeFaults();
});

test("a short balance drops no ball, and a later init keeps the catchers' multipliers and the info page", async (t) => {
  const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 0.05) });
  await game.tap("Bet");
  await game.untilVisible("ErrorPopup");
  assert.deepEqual([await game.text("ErrorPopup/Message"), game.server.requests.length], ["Insufficient balance", 0]);
  await game.tap("ErrorPopup/Ok");
  await game.step(0.5);

  const labels = (await game.texts("Board")).join(" ");
  await game.tap("InfoButton");
  const help = await game.text("Info/Text");
  await game.tap("Info/Close");
  await game.step(0.5);
  const from = game.log.length;
  game.server.push("game:init", {
    id: "initData",
    gameData: {
      bets: [1, 2],
      risks: [{ id: 0, name: "LOW" }],
      rows: [{ id: "8", risks: [{ multipliers: [9, 8, 7, 6, 5], probability: [20, 20, 20, 20, 20] }] }],
    },
    player: { balance: 40 },
  });
  await game.step(0.5);
  // The mappings made are kept until the game is left, whatever a later init lists for them.
  assert.deepEqual([(await game.texts("Board")).join(" "), await game.shownBalance()], [labels, 40]);
  assert.deepEqual(toldSince(game, from, /^Generated multiplier mapping/), []);
  await choose(game, "Rows", 1);
  await choose(game, "Rows", 0);
  assert.equal((await game.texts("Board")).join(" "), labels);
  await game.tap("InfoButton");
  assert.equal(await game.text("Info/Text"), help);
  await game.tap("Info/Close");
  assert.equal(await game.text("Stake/Value"), "1.00");
});

test("a server error is told, and a minute after a disconnect the game is blocked", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  game.server.push("internalError", "boom");
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.text("ErrorPopup/Message"), "Server error occurred");
  await game.tap("ErrorPopup/Ok");
  game.server.drop();
  await game.untilVisible("DisconnectPopup");
  await game.step(58);
  assert.ok(!(await game.visible("ErrorPopup")));
  await game.step(2.5);
  assert.equal(await game.text("ErrorPopup/Message"), "You have been away too long. Please refresh.");
});

test("the sound switch silences the effects only, and the music switch restarts the music", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const heard = async (...taps) => {
    const before = game.sounds.length;
    await game.tapThrough(...taps);
    await game.step(0.1);
    return game.sounds.slice(before).map(({ clip }) => clip);
  };
  const dimmed = async (name) =>
    Promise.all(["Horizontal", "Vertical"].map(async (layout) => (await game.node(`${layout}/${name}/Icon`)).color));
  const from = game.log.length;
  await game.tap("Horizontal/Sound");
  assert.deepEqual(await dimmed("Sound"), ["#ffffff4d", "#ffffff4d"], "both layouts show it off");
  assert.deepEqual(await heard("Stake/Plus"), []);
  assert.deepEqual(await heard("Horizontal/Music", "Horizontal/Music"), ["music"]);
  assert.ok((await heard("Horizontal/Sound", "Stake/Plus")).length > 0);
  assert.deepEqual([...(await dimmed("Sound")), ...(await dimmed("Music"))], Array(4).fill("#ffffffff"));
  assert.deepEqual(toldSince(game, from, /^\[AudioManager\]/), [
    "[AudioManager] SFX toggled: False",
    "[AudioManager] Background music stopped",
    "[AudioManager] Music toggled: False",
    "[AudioManager] Background music started",
    "[AudioManager] Music toggled: True",
    "[AudioManager] SFX toggled: True",
  ]);
});

test("the sound tells of its start, and music switched on while the window is away is skipped", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const told = game.log.map(({ text }) => text).filter((text) => text.startsWith("[AudioManager]"));
  assert.deepEqual(told.slice(0, 4), [
    "[AudioManager] Audio sources initialized",
    "[AudioManager] Fresh start - Music: True, SFX: True",
    "[AudioManager] Background music started",
    "[AudioManager] Start - Music enabled: True, Playing: True",
  ]);
  await game.tap("Horizontal/Music");
  await game.focus(false);
  await game.step(0.5);
  const from = game.log.length;
  await game.tap("Horizontal/Music");
  await game.step(0.2);
  assert.deepEqual(toldSince(game, from, /^\[AudioManager\]/), [
    "[AudioManager] Skipping music play - application not focused",
    "[AudioManager] Music toggled: True",
  ]);
  assert.equal(
    (await game.playing()).some(({ clip }) => clip === "music"),
    false,
  );
});

test("the link warns at the second missed pong and is lost at the fifth", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup");
  assert.equal(logged(game, "Missed pong ").at(-1), "2/5");
  await game.untilVisible("DisconnectPopup");
  assert.equal(logged(game, "Missed pong ").at(-1), "5/5");
  await game.step(0.5);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

for (const [target, seconds, message] of [
  ["connect /playground", 15, "Connection failed. Please check your network."],
  ["game:init", 10, "Failed to receive game data. Please refresh."],
])
  test(`silence on ${target} is reported after ${seconds} s`, async (t) => {
    const game = await launch(t, "OT_DRUMY", {
      before: (server) => server.fault(target, { silence: true }),
      ready: false,
    });
    const isShown = async () =>
      (await game.visible("ErrorPopup")) && (await game.text("ErrorPopup/Message")) === message;
    await game.step(seconds - 1);
    assert.ok(!(await isShown()));
    await game.step(1.2);
    assert.ok(await isShown());
    await game.leave();
  });

test("the sound and music buttons switch their own, and a server error is told", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const count = (wanted) => game.sounds.filter(({ clip, volume }) => clip === wanted && volume > 0).length;
  const press = async (...buttons) => {
    await game.tapThrough(...buttons);
    await game.step(0.2);
  };
  await press("Sound");
  const [clicks, tunes] = [count("click"), count("music")];
  await press("Music", "Music");
  assert.deepEqual([count("click"), count("music")], [clicks, tunes + 1]);
  await press("Sound");
  assert.equal(count("click"), clicks + 1);

  game.server.push("internalError", "Internal server error");
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.text("ErrorPopup/Message"), "Server error occurred");
});

test("on 16 rows a ball falls at 0.6 of its size on 8 rows, on 12 at 0.8, while the board shrinks further", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const sizes = [];
  for (const index of [0, 8, 4]) {
    await choose(game, "Rows", index);
    await drop(game, 1);
    const [ball, board] = [await game.node("Ball"), await game.node("Board")];
    assert.ok(ball.visible);
    sizes.push({ ball: ball.size.x * ball.scale.x * board.scale.x, board: board.scale.x });
    await game.rest();
  }
  const [eight, sixteen, twelve] = sizes;
  const shrunk = sixteen.ball / eight.ball;
  assert.ok(Math.abs(shrunk - 0.6) < 0.01, `the ball shrinks to ${shrunk}`);
  assert.ok(Math.abs(twelve.ball / eight.ball - 0.8) < 0.01, `on 12 rows to ${twelve.ball / eight.ball}`);
  assert.ok(sixteen.board / eight.board < shrunk - 0.02, "the pegs close up more than the ball shrinks");
});

test("a closing popup leaves the bet button usable only for a bet that can be placed", async (t) => {
  const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 0.05) });
  await game.tap("Bet");
  await game.untilVisible("ErrorPopup");
  await game.tap("ErrorPopup/Ok");
  near(await game.timeUntil(async () => !(await game.visible("ErrorPopup"))), 0.2);
  assert.ok(!(await game.tappable("Bet")));
  await game.tap("Stake/Plus");
  assert.ok(await game.tappable("Bet"), "a stake step gives it back, as any other refresh");
});

test("a new hand-off refreshes the game without entering it again", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await game.tap("Stake/Plus");
  game.server.syncBalance(50);
  await game.step(0.2);
  await game.handOffAgain();
  await game.untilTappable("Bet");
  assert.deepEqual([game.entered.length, await game.text("Stake/Value")], [1, "0.50"]);
  await game.tap("Bet");
  await game.rest();
  await game.checkBalance();
});

test("only the first init ever enters the game, not a second on its link nor that of a new hand-off", async (t) => {
  assert.deepEqual(await enteredByInits(t, "OT_DRUMY", { bet: "Bet" }), [1, 1, 1]);
});

test("a full strip slides the card into the fourth place with the third's look, and tells each binding and slide", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const from = game.log.length;
  const alphaOf = async (place) =>
    parseInt((await game.node(`Horizontal/History/Card[${place}]`)).color.slice(7, 9), 16) / 255;
  for (let ball = 0; ball < 5; ball++) {
    game.server.force("centre");
    await game.tap("Bet");
    await game.step(0.2);
  }
  await game.rest();
  await game.step(1);
  assert.deepEqual(
    [await alphaOf(2), await alphaOf(3)].map((alpha) => alpha.toFixed(1)),
    ["0.8", "0.7"],
  );
  game.server.force("centre");
  await game.tap("Bet");
  await game.until(() => toldSince(game, from, /Added to history/).length === 6);
  await game.step(0.1);
  assert.equal((await alphaOf(3)).toFixed(1), "0.8");
  await game.step(0.5);
  assert.equal((await alphaOf(3)).toFixed(1), "0.7");
  assert.deepEqual(toldSince(game, from, /Restored position 4|All animations complete/).slice(-2), [
    "[HistoryManager] Restored position 4 sprite",
    "[HistoryManager] All animations complete!",
  ]);
  assert.equal(
    toldSince(game, from, /Added to history/)[5],
    "[HistoryManager] Added to history: 0.5x, Layout: HORIZONTAL",
  );

  const bound = game.log.length;
  await game.resize(...PORTRAIT);
  await game.untilVisible("Vertical/Bet");
  assert.deepEqual(toldSince(game, bound, /^\[HistoryManager\]/), [
    "[HistoryManager] BindToLayout called - isHorizontal: False",
    "[HistoryManager] Vertical objects bound",
    "[HistoryManager] Bound to VERTICAL layout",
    "[HistoryManager] Stored 5 original positions",
    "[HistoryManager] Rebuilt 4 visible cards",
    "[HistoryManager] Layout binding complete with 4 cards",
  ]);
});

test("a change of layout tells the balls it carries, the choices it keeps and the balls it drops again", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await choose(game, "Rows", 4);
  await choose(game, "Risk", 1);
  await drop(game, 2);
  await game.step(0.8);
  const from = game.log.length;
  await game.resize(...PORTRAIT);
  await game.until(() => toldSince(game, from, /Controls unlocked/).length === 1, { within: 5 });
  const told = toldSince(
    game,
    from,
    /^\[(OrientationChange|GameManager|UIManager\] =|BoardController|BallLauncher\] =)/,
  ).filter((text) => !/Dynamic target|Layout: Top|Adjusted Vertical|Ball landed/.test(text));
  const captured = told.filter((text) => text.includes("Captured ball"));
  assert.equal(captured.length, 2);
  for (const line of captured)
    assert.match(line, /^\[OrientationChange\] Captured ball: Catcher=\d+, Row=\d\/12, Settings=12rows\+MEDIUM$/);
  const mirrored = told.filter((text) => text.includes("Ball mirror"));
  assert.equal(mirrored.length, 2);
  for (const line of mirrored)
    assert.match(
      line,
      /^\[OrientationChange\] Ball mirror: OldRow=\d+\/12 → NewRow=\d+\/12 \(progress=0\.\d\d, settings=12rows\+MEDIUM\)$/,
    );
  // The balls are captured before the old layout is cleaned up, and the new board is built twice: for the rows
  // carried over, and afresh.
  const launcherUpdated = [
    "[BallLauncher] === Board rebuilt, updating launcher ===",
    "[BallLauncher] === Launcher update complete ===",
  ];
  assert.deepEqual(
    told.filter((text) => !/Ball mirror/.test(text)),
    [
      "[OrientationChange] ========== NEW ORIENTATION: 720x1560 ==========",
      "[UIManager] ========== LOCKING CONTROLS: True ==========",
      "[UIManager] ========== CONTROLS LOCK COMPLETE: True ==========",
      "[GameManager] Orientation change controls lock: True",
      ...captured,
      "[OrientationChange] Total balls captured: 2",
      "[OrientationChange] Using captured settings from balls: 12 rows, MEDIUM risk",
      "[OrientationChange] === STARTING AGGRESSIVE CLEANUP ===",
      "[OrientationChange] Cleaning up 20 balls from old layout",
      "[OrientationChange] All old balls stopped and deactivated with proper event cleanup",
      "[OrientationChange] === CLEANUP COMPLETE ===",
      "[OrientationChange] >>> MATCH VALUE SELECTED: 0.427 <<<",
      "[OrientationChange] >>> ENFORCING 12 rows on new board BEFORE rebuild <<<",
      "[BoardController] Generated 102 pegs, 102 animations",
      ...launcherUpdated,
      "[BoardController] Rebuild complete",
      "[OrientationChange] >>> ENFORCING 12 rows + MEDIUM risk in GameManager <<<",
      "[GameManager] FORCING settings: 12 rows, MEDIUM risk",
      "[GameManager] Settings enforced: rowIndex=4, riskIndex=1",
      "[OrientationChange] Building FRESH pyramid on VERTICAL board with 12 rows...",
      "[BoardController] === STARTING FRESH PYRAMID BUILD ===",
      "[BoardController] Generated 102 pegs, 102 animations",
      "[BoardController] === FRESH PYRAMID BUILD COMPLETE ===",
      "[GameManager] Layout switched to VERTICAL",
      ...launcherUpdated,
      "[OrientationChange] Syncing autoplay state after layout switch",
      "[OrientationChange] Restoring 2 balls with row mirroring...",
      "[OrientationChange] Old layout: 12 rows, New layout: 12 rows",
      "[OrientationChange] Successfully restored 2 balls with enforced settings",
      "[OrientationChange] ========== ORIENTATION CHANGE COMPLETE ==========",
      "[UIManager] ========== LOCKING CONTROLS: False ==========",
      "[UIManager] ========== CONTROLS LOCK COMPLETE: False ==========",
      "[GameManager] Orientation change controls lock: False",
      "[OrientationChange] Controls unlocked after delay",
    ],
  );
  await game.rest();
  await game.leave();
  assert.equal(toldSince(game, from, /^Multiplier cache cleared$/).length, 1);
});

test("each board fills its pool of pegs at once and tells each rebuild: both at the init, the one shown at a row change, none at a risk change", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const board = /^\[(BoardController|BallLauncher\] =)/;
  const rebuilt = (pegs) => [
    `[BoardController] Generated ${pegs} pegs, ${pegs} animations`,
    "[BallLauncher] === Board rebuilt, updating launcher ===",
    "[BallLauncher] === Launcher update complete ===",
    "[BoardController] Rebuild complete",
  ];
  const built = [
    "[BoardController] Initialized 168 pegs in pool",
    "[BoardController] Generated 52 pegs, 52 animations",
  ];
  // The first size is a change of layout too, before the init: the board shown is built for it, and afresh.
  const firstLayout = [
    ...rebuilt(52),
    "[BoardController] === STARTING FRESH PYRAMID BUILD ===",
    "[BoardController] Generated 52 pegs, 52 animations",
    "[BoardController] === FRESH PYRAMID BUILD COMPLETE ===",
    ...rebuilt(52).slice(1, 3),
  ];
  assert.deepEqual(toldSince(game, 0, board), [...built, ...built, ...firstLayout, ...rebuilt(52), ...rebuilt(52)]);
  const from = game.log.length;
  await choose(game, "Rows", 8);
  await choose(game, "Risk", 2);
  assert.deepEqual(toldSince(game, from, board), rebuilt(168));
  assert.equal((await game.texts("Board")).length, 17);
});

test("autoplay without limit that runs through a change of layout is told again, and shown so in the new one", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await game.tapThrough("Auto", "AutoplayToggle");
  await game.step(0.5);
  const from = game.log.length;
  await game.resize(...PORTRAIT);
  await game.until(() => toldSince(game, from, /Controls unlocked/).length === 1, { within: 5 });
  assert.deepEqual(toldSince(game, from, /^\[(UIManager\] (Syncing|Autoplay state)|OrientationChange\] Syncing)/), [
    "[OrientationChange] Syncing autoplay state after layout switch",
    "[UIManager] Syncing autoplay state after orientation change - Active: True, Count: 0, Infinite: True",
    "[UIManager] Autoplay state sync complete",
  ]);
  assert.deepEqual(
    [
      await game.text("Vertical/Rounds"),
      await game.visible("Vertical/Infinity"),
      await game.text("Vertical/AutoplayToggle"),
    ],
    ["0", true, "STOP"],
  );
  await game.tap("Vertical/AutoplayToggle");
  await game.rest();
});

test("the balance, the stake and the win are written with two decimals, the win's multiplier too", async (t) => {
  const bets = (init) => (init.gameData.bets = [0.01, 1000]);
  const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit: bets }) });
  await game.checkPushedBalances(farBalances.twoDecimals);
  assert.equal(await game.text("Stake/Value"), "0.01");
  await game.tap("Stake/Plus");
  assert.equal(await game.text("Stake/Value"), "1000.00");
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("widest.png"));
  await game.tap("Stake/Plus");

  for (const [winAmount, multiplier, texts] of [
    [0.001, 1.5, ["0.00", "1.50x"]],
    [0.5, 50, ["0.50", "50.00x"]],
    [250000, 1000, ["250000.00", "1000.00x"]],
  ]) {
    const edit = ({ payload }) => Object.assign(payload, { winAmount, multiplier });
    game.server.fault("SPIN", { edit, times: 1 });
    await game.tap("Bet");
    await game.untilVisible("WinPopup", { within: 20 });
    assert.deepEqual([await game.text("WinPopup/Amount"), await game.text("WinPopup/Times")], texts);
    assert.deepEqual(await game.overflows(), []);
    if (winAmount === 250000) await game.screenshot(t.shot("win.png"));
    await game.rest();
    await game.untilHidden("WinPopup");
  }
});

test("the help's tables: a thousand and more in K, the sixteen rows' best in bold, a level beyond the rows' lists", async (t) => {
  const edit = (init) => {
    init.gameData.risks = [
      { id: 0, name: "LOW", description: "calm" },
      { id: 2, name: "WILD", description: "beyond the rows' lists" },
    ];
    init.gameData.rows = [
      { id: "8", risks: [{ multipliers: [2.5, 0.5, 2.5, 0.5, 1, 0.5, 2.5, 0.5, 2.5], probability: [1, 2, 3] }] },
      { id: "16", risks: [{ multipliers: [1500, 0.2, 1000], probability: [0.00015, 1, 2] }] },
    ];
  };
  const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit }) });
  await game.tap("InfoButton");
  const { markup } = await game.node("Info/Text");
  const table = (level) => markup.slice(markup.indexOf(`${level} Options`)).split("\n\n\n")[0];
  assert.equal(
    table("Low-Risk"),
    [
      "Low-Risk Options</size></b>",
      "",
      "<b>Rows     Destinations      Min    Max</b>",
      "    8            9            0.5x    2.5x",
      "   16           17            0.2x    <b>1.5Kx</b>",
      "",
      "<b>Max Payout: 1.5Kx (0.00015% chance)</b>",
    ].join("\n"),
  );
  assert.equal(
    table("<noparse>WILD</noparse>"),
    "<noparse>WILD</noparse> Options</size></b>\n\n<b>Rows     Destinations      Min    Max</b>\n\n<b>Max Payout: 0x (0% chance)</b>",
  );
});

test("the help's best payout keeps the chance of the first row that reaches it, and the last one its list can give", async (t) => {
  const edit = (init) => {
    init.gameData.risks = [
      { id: 0, name: "LOW", description: "calm" },
      { id: 1, name: "MEDIUM", description: "lively" },
    ];
    init.gameData.rows = [
      {
        id: "8",
        risks: [
          { multipliers: [1, 5, 2, 5, 3], probability: [9, 0.3, 9, 0.9, 9] },
          { multipliers: [2, 4], probability: [1, 0.25] },
        ],
      },
      {
        id: "10",
        risks: [
          { multipliers: [5, 1], probability: [0.7, 1] },
          { multipliers: [1, 1, 6], probability: [1] },
        ],
      },
    ];
  };
  const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit }) });
  await game.tap("InfoButton");
  const { markup } = await game.node("Info/Text");
  assert.match(markup, /Low-Risk Options[^]*?Max Payout: 5x \(0\.3% chance\)/);
  assert.match(markup, /Medium-Risk Options[^]*?Max Payout: 6x \(0\.25% chance\)/);
});

describe("the peg board at the edges of its rules", () => {
  test("a second win within 2 s rewrites the popup, which still closes 2 s after the first", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const amounts = [5, 7];
    for (const winAmount of amounts) {
      game.server.fault("SPIN", { edit: ({ payload }) => Object.assign(payload, { winAmount }), times: 1 });
      game.server.force("edge");
      await game.until(() => game.tappable("Bet"), { every: 0.02 });
      await game.tap("Bet");
    }
    await game.untilVisible("WinPopup", { within: 20, every: 1 / 60 });
    const first = game.time;
    assert.equal(await game.text("WinPopup/Amount"), "5.00");
    await game.until(async () => (await game.text("WinPopup/Amount")) === "7.00", { within: 1.5, every: 1 / 60 });
    const left = first + 2 - game.time;
    near(await game.timeUntil(async () => !(await game.visible("WinPopup")), { every: 1 / 60 }), left + 0.2, 0.05);
    await game.rest();
    await game.checkBalance();
  });

  test("a win that lands as the popup shrinks away shows it again, and it closes 2 s after that win", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const drop = async (winAmount) => {
      game.server.fault("SPIN", { edit: ({ payload }) => Object.assign(payload, { winAmount }), times: 1 });
      game.server.force("edge");
      await game.until(() => game.tappable("Bet"), { every: 0.02 });
      await game.tap("Bet");
    };
    // Two balls of one fall, 2.1 s apart: the second lands 0.1 s into the first one's shrink.
    const start = game.time;
    await drop(5);
    await game.step(2.1 - (game.time - start));
    await drop(7);
    await game.until(async () => (await game.text("WinPopup/Amount")) === "7.00", { within: 5, every: 1 / 60 });
    near(await game.timeUntil(async () => !(await game.visible("WinPopup")), { within: 4, every: 1 / 60 }), 2.2, 0.05);
    await game.rest();
  });

  test("a multiplier of exactly 1 pays back the stake without a win popup", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    game.server.fault("SPIN", { edit: ({ payload }) => Object.assign(payload, { winAmount: 0.1, multiplier: 1 }) });
    await game.play("win");
    assert.equal(await game.visible("WinPopup"), false);
    assert.equal((await game.texts("History")).length, 1);
  });

  test("the catcher's profit: a plus from nothing up, green above it, white at it, red below", async (t) => {
    const edit = (init) => (init.gameData.rows[0].risks[0].multipliers = [1, 2, 0.5, 3, 4]);
    const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit }) });
    for (const [catcher, text, color] of [
      ["Catcher4", "+0.00", "#ffffffff"],
      ["Catcher3", "+0.10", "#00ff00ff"],
      ["Catcher2", "-0.05", "#ff0000ff"],
    ]) {
      await game.hover(catcher);
      await game.frames(2);
      const profit = await game.node("Profit/Value");
      assert.deepEqual([profit.text, profit.color], [text, color], catcher);
    }
  });

  test("a list too short for its rows puts 1 on the edge catchers, which index 0 then shares with the centre", async (t) => {
    const edit = (init) => (init.gameData.rows[0].risks[0].multipliers = [0.5, 2, 3, 4]);
    const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit }) });
    assert.equal((await game.texts("Board")).join(" "), "1 4 3 2 0.5 2 3 4 1");
    assert.ok(logged(game, "Backend multiplier index ").length > 0);
    for (let ball = 0; ball < 12; ball++) {
      game.server.force("centre");
      await game.until(() => game.tappable("Bet"), { every: 0.02 });
      await game.tap("Bet");
    }
    await game.rest();
    const landed = new Set(landings(game));
    assert.ok(
      [...landed].every((catcher) => [0, 4, 8].includes(catcher)),
      [...landed].join(),
    );
    assert.ok(landed.has(0) || landed.has(8), [...landed].join());
    await game.checkBalance();
  });

  test("the stake stops at either end of the bets; the rounds stop at 999", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.tap("Stake/Minus");
    assert.equal(await game.text("Stake/Value"), "0.10");
    for (let press = 0; press < 9; press++) await game.tap("Stake/Plus");
    assert.equal(await game.text("Stake/Value"), "100.00");
    await game.tap("Auto");
    await game.fill("Rounds", "999");
    await game.press("Enter");
    await game.tap("MoreRounds");
    assert.equal(await game.text("Rounds"), "999");
  });

  test("a stake stepped while autoplay runs is the stake of its next bet", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const stakes = () => game.server.requests.map(({ payload }) => payload.betIndex);
    await game.tapThrough("Auto", "AutoplayToggle");
    await game.until(() => game.server.requests.length === 1);
    await game.tap("Stake/Plus");
    assert.equal(await game.text("Stake/Value"), "0.50");
    await game.until(() => game.server.requests.length === 2, { within: 3 });
    await game.tap("AutoplayToggle");
    await game.rest();
    assert.deepEqual(stakes(), [0, 1]);
    await game.checkBalance();
  });

  test("a second error takes the place of the first: one tap closes it", async (t) => {
    const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 0.05) });
    await game.tap("Bet");
    await game.untilVisible("ErrorPopup");
    game.server.push("internalError", "boom");
    await game.step(0.5);
    assert.equal(await game.text("ErrorPopup/Message"), "Server error occurred");
    await game.tap("ErrorPopup/Ok");
    await game.step(0.5);
    assert.equal(await game.visible("ErrorPopup"), false);
  });
});

describe("the peg-drop link, its balls in the air and its controls", () => {
  test("pongs that stop: the reconnecting popup at the second miss, the link lost at the fifth; a late pong sends no ping", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    game.server.fault("game:ping", { silence: true });
    // The first unanswered ping leaves within 2 s; its misses are counted 2, 4, ... 10 s after it.
    const warned = await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 10, every: 0.1 });
    assert.ok(warned > 4 - 0.1 && warned <= 6 + 0.1, `${warned} s`);
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { every: 0.1 }), 6);
    const pings = game.server.received("ping").filter(({ namespace }) => namespace === "/playground").length;
    assert.ok(pings > 3, `${pings} pings`);
    game.server.push("pong", "");
    await game.step(0.5);
    assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("DisconnectPopup")], [false, true]);
    await game.step(5);
    assert.equal(game.server.received("ping").filter(({ namespace }) => namespace === "/playground").length, pings);
  });

  test("an expired session tells of the connection error over the disconnection popup", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    game.server.socketError("Session expired");
    await game.untilVisible("ErrorPopup");
    assert.equal(await game.text("ErrorPopup/Message"), "Connection error occurred");
    assert.ok(await game.visible("DisconnectPopup"));
    assert.ok(game.log.some(({ text, level }) => text === "Session expired detected" && level === "warning"));
  });

  test("the host's focus message away for 59 s changes nothing; for 60 s the link closes", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(59);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.member("UIManager", "OnFocusChanged", "0");
    const lost = await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 65, every: 0.25 });
    assert.ok(lost >= 60 - 0.1 && lost <= 61.1, `${lost} s`);
  });

  test("ten balls in the air lock the bet button until one lands", async (t) => {
    const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 100) });
    await game.tap("Stake/Minus");
    for (let ball = 0; ball < 10; ball++) {
      game.server.force("edge");
      await game.until(() => game.tappable("Bet"), { every: 0.02, within: 2 });
      await game.tap("Bet");
    }
    await game.until(() => game.server.requests.length === 10);
    await game.step(0.1);
    assert.equal(await game.tappable("Bet"), false);
    await game.until(() => landings(game).length === 1, { within: 20, every: 0.05 });
    await game.step(0.05);
    assert.equal(await game.tappable("Bet"), true);
    await game.rest();
    await game.checkBalance();
  });

  test("leaving with a ball in the air settles nothing more", async (t) => {
    const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 100) });
    game.server.force("edge");
    await game.tap("Bet");
    await game.until(() => game.server.requests.length === 1);
    await game.step(0.2);
    const staked = await game.text("Balance/Value");
    await game.tap("GameExit");
    await game.untilTappable("QuitPopup/Yes");
    await game.tap("QuitPopup/Yes");
    for (let frame = 0; frame < 20; frame++) {
      if (!(await game.isInGame())) break;
      assert.equal(await game.text("Balance/Value"), staked);
      assert.equal(await game.visible("WinPopup"), false);
      await game.step(0.025);
    }
    await game.untilLeft();
  });

  test("a lost link lets the balls in the air land and settle behind its popup", async (t) => {
    const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 100) });
    game.server.force("edge");
    await game.tap("Bet");
    await game.until(() => game.server.requests.length === 1);
    await game.step(0.2);
    game.server.drop();
    await game.untilVisible("DisconnectPopup");
    await game.until(() => landings(game).length === 1, { within: 15, every: 0.1 });
    await game.step(0.5);
    assert.equal((await game.texts("History")).length, 1);
    assert.equal(await game.shownBalance(), game.server.balance);
    game.takeFaults();
  });

  test("a risk chosen in the tall layout is the wide layout's too, and is told to the round once", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.resize(...PORTRAIT);
    await game.untilVisible("Vertical/Bet", { within: 5 });
    await game.step(1);
    await choose(game, "Risk", 2);
    await game.step(0.3);
    await game.resize(1920, 1080);
    await game.untilVisible("Horizontal/Bet", { within: 5 });
    await game.step(1);
    assert.equal(await game.text("Horizontal/Risk/Label"), "HIGH");
    game.server.force("centre");
    await game.play();
    assert.equal(game.server.requests.at(-1).payload.selectedRisk, 2);
  });

  test("the switches are not kept: the next start plays music and effects again, the music at half volume", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.tapThrough("Horizontal/Music", "Horizontal/Sound");
    await game.step(0.3);
    await game.leave();
    await game.enter();
    await game.step(1);
    const music = (await game.playing()).find(({ clip }) => clip === "music");
    assert.equal(music?.volume, 0.5);
    const from = game.sounds.length;
    await game.tap("Stake/Plus");
    await game.step(0.1);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip, volume }) => [clip, volume]),
      [["step", 1]],
    );
  });

  test("an init without rows or risks is told as invalid game data; another device is told and the link stays", async (t) => {
    for (const key of ["rows", "risks"]) {
      const edit = (init) => (init.gameData[key] = []);
      const game = await launch(t, "OT_DRUMY", {
        ready: false,
        before: (server) => server.fault("game:init", { edit }),
      });
      await game.untilVisible("ErrorPopup", { within: 3 });
      assert.equal(await game.text("ErrorPopup/Message"), "Invalid game data received from server", key);
      await game.leave();
    }
    const game = await launch(t, "OT_DRUMY");
    game.server.anotherDevice();
    await game.untilVisible("ErrorPopup");
    assert.equal(await game.text("ErrorPopup/Message"), "Account logged in from another device");
    const pings = game.server.received("ping").filter(({ namespace }) => namespace === "/playground").length;
    await game.step(4.1);
    assert.ok(game.server.received("ping").filter(({ namespace }) => namespace === "/playground").length >= pings + 2);
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("a list's choice sounds the drop-down click once, and a stake step its own", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const heard = async (act) => {
      const from = game.sounds.length;
      await act();
      await game.step(0.3);
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    await game.tap("Risk");
    await game.step(0.3);
    assert.deepEqual(await heard(() => game.tap("Option1")), ["dropdown"]);
    await game.tap("Rows");
    await game.step(0.3);
    assert.deepEqual(await heard(() => game.tap("Option2")), ["dropdown"]);
    assert.deepEqual(await heard(() => game.tap("Stake/Minus")), ["step"]);
  });

  test("each control sounds its cue: the modes, info and the way out a click, the rounds a step, a bet its start", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const heard = async (name) => {
      const from = game.sounds.length;
      await game.tap(name);
      await game.step(0.3);
      return [name, ...game.sounds.slice(from).map(({ clip }) => clip)];
    };
    const cues = [];
    for (const name of [
      "Modes/Auto",
      "MoreRounds",
      "FewerRounds",
      "Modes/Manual",
      "InfoButton",
      "Info/Close",
      "GameExit",
      "QuitPopup/No",
    ])
      cues.push(await heard(name));
    game.server.force("centre");
    cues.push((await heard("Bet")).slice(0, 2));
    assert.deepEqual(cues, [
      ["Modes/Auto", "click"],
      ["MoreRounds", "step"],
      ["FewerRounds", "step"],
      ["Modes/Manual", "click"],
      ["InfoButton", "click"],
      ["Info/Close", "click"],
      ["GameExit", "click"],
      ["QuitPopup/No", "click"],
      ["Bet", "start"],
    ]);
    await game.rest();
  });

  test("a stake above the balance shown but within the server's last is dropped while the first ball falls", async (t) => {
    const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 1) });
    await game.tap("Stake/Plus");
    game.server.force("edge");
    await game.tap("Bet");
    await game.until(() => game.server.requests.length === 1);
    await game.step(0.1);
    assert.equal(await game.text("Balance/Value"), "0.50");
    // The answer brought the edge's win: the server's balance is well above the stake of 2.
    await game.tapThrough("Stake/Plus", "Stake/Plus");
    assert.equal(await game.text("Stake/Value"), "2.00");
    await game.until(() => game.tappable("Bet"), { every: 0.02 });
    await game.tap("Bet");
    await game.until(() => game.server.requests.length === 2, { within: 1 });
    assert.equal(await game.visible("ErrorPopup"), false);
    await game.rest();
    await game.checkBalance();
  });

  test("an outcome that no bet of ours waits for drops its ball all the same, and settles at its landing", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const payload = { winAmount: 1, multiplier: 10, generatedMultiplerIndex: 4, selectedRisk: 0, selectedRowIndex: 0 };
    game.server.push("result", { id: "ResultData", success: true, payload, player: { balance: 77 } });
    await game.until(() => targets(game).length === 1, { within: 1 });
    assert.ok([0, 8].includes(targets(game)[0]), String(targets(game)));
    await game.untilVisible("WinPopup", { within: 15 });
    assert.deepEqual([await game.text("WinPopup/Amount"), await game.shownBalance()], ["1.00", 77]);
    await game.step(0.6);
    assert.deepEqual(await game.texts("History"), ["10x"]);
    assert.deepEqual(landings(game), targets(game));
    assert.equal(game.server.requests.length, 0);
  });

  test("a catcher's label writes 999.999 as 1000 and 1000 as 1K", async (t) => {
    const edit = (init) => (init.gameData.rows[0].risks[0].multipliers = [0.5, 999.999, 1000, 2, 3]);
    const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit }) });
    assert.equal((await game.texts("Board")).join(" "), "3 2 1K 1000 0.5 1000 1K 2 3");
  });

  test("an init that comes on result is played by, but without game:init the game is blocked after 10 s", async (t) => {
    const game = await launch(t, "OT_DRUMY", {
      ready: false,
      before: (server) => server.fault("game:init", { silence: true }),
    });
    await game.step(0.5);
    const init = game.server.session.game.rules.init(game.server.session);
    game.server.push("result", JSON.stringify(init));
    await game.step(0.5);
    assert.equal(game.entered.length, 1);
    await game.step(9.3);
    assert.ok(await game.visible("ErrorPopup"));
    assert.equal(await game.text("ErrorPopup/Message"), "Failed to receive game data. Please refresh.");
    await game.leave();
  });
});

describe("the peg drop's chances and its autoplay against the balance", () => {
  test("a catcher's chance is written with up to 17 decimals, never in powers of ten, without a percent sign", async (t) => {
    const edit = (init) => (init.gameData.rows[0].risks[0].probability = [0.5, 100, 1e-7, 1e-17, 1e-18]);
    const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit }) });
    const shown = [];
    for (const catcher of ["Catcher4", "Catcher3", "Catcher2", "Catcher1", "Catcher0"]) {
      await game.hover(catcher);
      await game.frames(2);
      shown.push(await game.text("Probability/Value"));
    }
    assert.deepEqual(shown, ["0.5", "100", "0.0000001", "0.00000000000000001", "0"]);
  });

  test("autoplay that the balance cannot start is told so, and one that runs short stops in its own words", async (t) => {
    const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 0.05) });
    await game.tap("Auto");
    await game.tap("AutoplayToggle");
    await game.untilVisible("ErrorPopup");
    assert.deepEqual(
      [await game.text("ErrorPopup/Message"), game.server.requests.length, await game.text("Rounds")],
      ["Insufficient balance to start autoplay", 0, "0"],
    );
    await game.tap("ErrorPopup/Ok");
    await game.untilHidden("ErrorPopup");

    game.server.balance = 50;
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    game.server.push("game:init", JSON.stringify(init));
    await game.step(0.5);
    game.server.fault("SPIN", { edit: (answer) => (answer.player.balance = 0.05), times: 1 });
    await game.tap("AutoplayToggle");
    await game.until(async () => (await game.text("ErrorPopup/Message")) !== "", { within: 10 });
    assert.deepEqual(
      [await game.text("ErrorPopup/Message"), game.server.requests.length],
      ["Insufficient balance - autoplay stopped", 1],
    );
    await game.rest();
    assert.deepEqual(
      [await game.text("Rounds"), await game.visible("Infinity"), game.server.requests.length],
      ["0", true, 1],
    );
  });

  test("the history card writes the outcome's multiplier with at most two decimals, in K from 1000 on", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const shown = [];
    for (const [count, multiplier] of [0.333, 999.999, 1000, 1234.567, 1500, 2].entries()) {
      game.server.force("centre");
      game.server.fault("SPIN", { edit: ({ payload }) => (payload.multiplier = multiplier), times: 1 });
      await game.tap("Bet");
      await game.until(() => toldSince(game, 0, /Added to history/).length === count + 1, { within: 10 });
      await game.step(0.6);
      shown.push((await game.texts("Horizontal/History/Card[0]")).join(" "));
    }
    assert.deepEqual(shown, ["0.33x", "1000x", "1K", "1.23K", "1.5K", "2x"]);
  });

  test("the session tells an init, an outcome, a server error and, as a warning, another device in its own lines", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const lines = /^\[(CONNECT|DATA|INIT|RESULT|ERROR|DEVICE)\]|^\[JSON\] Response: \{"id":"(initData|ResultData)"/;
    const told = (from) =>
      game.log
        .slice(from)
        .filter(({ text }) => lines.test(text))
        .map(({ text, level }) => [text.replace(/(Response: \{"id":"\w+").*/, "$1"), level]);
    assert.deepEqual(told(0), [
      ["[CONNECT] Connected", "info"],
      ["[DATA] Init data received", "info"],
      ['[JSON] Response: {"id":"initData"', "info"],
      ["[INIT] Processing data", "info"],
      ["[INIT] Game ready", "info"],
    ]);
    const from = game.log.length;
    game.server.force("centre");
    await game.tap("Bet");
    await game.step(0.3);
    game.server.push("internalError", "boom");
    await game.step(0.3);
    game.server.anotherDevice();
    await game.step(0.3);
    assert.deepEqual(told(from), [
      ['[JSON] Response: {"id":"ResultData"', "info"],
      ["[RESULT] Processing", "info"],
      ["[ERROR] Internal: boom", "error"],
      ["[DEVICE] Another device detected", "warning"],
    ]);
    game.takeFaults();
  });
});

describe("a further look from the middle of the peg drop's rules", () => {
  test("a one-text hand-off that does not read, or has no cookie, blocks the game in its own words", async (t) => {
    for (const [text, message, line] of [
      ["{bad", "Authentication data format error", /^\[AUTH\] Parse error: /],
      [
        JSON.stringify({ cookie: "", socketURL: "http://127.0.0.1:1" }),
        "Invalid authentication data",
        /^\[AUTH\] Empty token$/,
      ],
    ]) {
      const game = await launch(t, "OT_DRUMY");
      const from = game.log.length;
      await game.member("SocketIOManager", "ReceiveAuthToken", text);
      await game.step(0.5);
      assert.equal(await game.text("ErrorPopup/Message"), message);
      assert.equal(toldSince(game, from, line).length, 1, text);
      await game.tap("ErrorPopup/Ok");
      await game.step(0.5);
      assert.equal(await game.tappable("Bet"), false, "the input stays blocked");
      game.takeFaults();
    }
  });

  test("a pong after the second miss takes the reconnecting popup away, and the link lives on", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    game.server.fault("game:ping", { silence: true, times: 3 });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    await game.untilHidden("ReconnectPopup", { within: 6 });
    await game.step(12);
    assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("DisconnectPopup")], [false, false]);
    await game.play("centre");
    await game.checkBalance();
  });

  test("the game info opens and closes at once, without a scale", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.tap("InfoButton");
    await game.frames(1);
    const box = await game.node("Info/Box");
    assert.deepEqual([box.visible, box.scale.x], [true, 1]);
    await game.tap("Info/Close");
    await game.frames(1);
    assert.equal(await game.visible("Info"), false);
  });

  test("the first card slides down from one place above the first over half a second, out-cubic", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const cards = async () =>
      (await game.nodes("Horizontal/History/Card")).map(({ position, visible }) => (visible ? position.y : null));
    game.server.force("centre");
    await game.tap("Bet");
    await game.until(() => toldSince(game, 0, /Added to history/).length === 1, { within: 15, every: 1 / 60 });
    await game.step(0.25);
    const [half] = await cards();
    await game.step(0.3);
    const [rest] = await cards();
    game.server.force("centre");
    await game.tap("Bet");
    await game.until(() => toldSince(game, 0, /All animations complete/).length === 2, { within: 15, every: 1 / 60 });
    const [first, second] = await cards();
    const pitch = first - second;
    // Out-cubic: 7/8 of the way at half of its time.
    assert.ok(Math.abs((half - rest) / pitch - 0.125) < 0.03, `${half - rest} above its place of a pitch of ${pitch}`);
  });

  test("a board holds 52 pegs on 8 rows and 168 on 16", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const pegs = async () => (await game.nodes("Horizontal/Pegs/Peg")).filter(({ visible }) => visible).length;
    assert.equal(await pegs(), 52);
    await choose(game, "Rows", 8);
    await game.step(0.2);
    assert.equal(await pegs(), 168);
  });

  test("three outcomes in one frame drop three balls 0.05 s apart, into one catcher that dips once", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const from = game.sounds.length;
    const payload = {
      winAmount: 0.05,
      multiplier: 0.5,
      generatedMultiplerIndex: 0,
      selectedRisk: 0,
      selectedRowIndex: 0,
    };
    for (let ball = 0; ball < 3; ball++)
      game.server.push("result", { id: "ResultData", success: true, payload, player: { balance: 50 } });
    await game.step(0.3);
    const spawned = game.sounds
      .slice(from)
      .filter(({ clip }) => clip === "ball")
      .slice(0, 3)
      .map(({ time }) => time);
    assert.equal(spawned.length, 3);
    for (const [index, gap] of [spawned[1] - spawned[0], spawned[2] - spawned[1]].entries())
      assert.ok(Math.abs(gap - 0.05) < 0.02, `gap ${index}: ${gap}`);
    await game.until(() => landings(game).length === 3, { within: 15, every: 1 / 60 });
    await game.step(0.5);
    assert.equal(game.sounds.slice(from).filter(({ clip }) => clip === "catch").length, 3);
  });

  test("a size told again after its change, or one not written as two numbers, is ignored", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.step(1);
    const from = game.log.length;
    for (const text of ["1080x2340", "1080,2340,1", "1560,720"])
      await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(1);
    assert.deepEqual(toldSince(game, from, /^\[OrientationChange\] (Ignoring|=+ NEW)/), [
      "[OrientationChange] Ignoring duplicate dimension event",
    ]);
    assert.ok(await game.visible("Horizontal/Bet"));
  });

  test("the help begins and ends in the game's own words", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.tap("InfoButton");
    // What the server names is written as it stands, never read as markup.
    const markup = (await game.node("Info/Text")).markup.replaceAll(/<\/?noparse>/g, "");
    assert.ok(
      markup.startsWith(
        [
          "<b><size=36>How to Play PegDrop?</size></b>",
          "",
          "PegDrop is a classic game of chance where the player drops a ball in a multi-row pin pyramid, with the ball bouncing between pins in a random route until it reaches a destination at the bottom of the pyramid.",
          "",
          "The location where the ball lands determines the payout, with large payouts towards the edges of the pin pyramid, whilst the centre of the pyramid provides lower payouts and losses.",
          "",
          "The strategy to succeed in PegDrop is all about bankroll control and surviving the lows until variance turns in your favour.",
          "",
          "",
          "<b><size=32>Gameplay Options</size></b>",
          "",
          "<b>Risk Level:</b> Control the volatility of payouts",
          "   <b>LOW</b> - Frequent small wins and gentle losses",
          "   <b>MEDIUM</b> - A balance of risk and reward",
          "   <b>HIGH</b> - Rare wins, and the largest ones",
          "",
          "<b>Rows:</b> Select between 8 to 16 rows",
          "   More rows = More pins = Altered payouts",
          "",
          "",
          "<b><size=32>Low-Risk Options</size></b>",
        ].join("\n"),
      ),
      markup.slice(0, 1200),
    );
    assert.ok(
      markup.endsWith(
        [
          "<b><size=32>Strategy Tips</size></b>",
          "",
          "<b>Bankroll Management</b>",
          "   Control betting sizes to survive variance",
          "",
          "<b>Risk Selection</b>",
          "   Match risk level to your playing style",
          "",
          "<b>Row Configuration</b>",
          "   More rows = More destinations",
          "",
          "<b>Patience</b>",
          "   Wait for variance to turn in your favour",
          "",
          "",
          "<size=20><b>Good luck and play responsibly!</b></size>",
          "",
        ].join("\n"),
      ),
      markup.slice(-700),
    );
  });

  test("a music switch turned off while the window is away stays off, and one turned on again stays silent", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    await game.step(1);
    assert.equal(await music(), true);
    await game.focus(false);
    await game.step(0.5);
    const from = game.sounds.length;
    await game.tap("Horizontal/Music");
    await game.step(0.5);
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await music(), false, "the switch is kept");
    await game.focus(false);
    await game.step(0.5);
    await game.tap("Horizontal/Music");
    await game.step(0.5);
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await music(), false, "music switched on away from the window does not start");
    assert.deepEqual(
      game.sounds
        .slice(from)
        .filter(({ volume }) => volume > 0)
        .map(({ clip }) => clip),
      [],
    );
    const back = game.sounds.length;
    await game.tap("Stake/Plus");
    await game.step(0.1);
    assert.deepEqual(
      game.sounds.slice(back).map(({ clip, volume }) => [clip, volume]),
      [["step", 1]],
    );
    await game.tapThrough("Horizontal/Music", "Horizontal/Music");
    await game.step(0.5);
    assert.equal(await music(), true);
  });

  test("after a change of layout under autoplay, the mode and stake buttons are usable again, the rest stays locked", async (t) => {
    const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 100) });
    await game.tapThrough("Auto", "AutoplayToggle");
    await game.until(() => game.server.requests.length === 1);
    const from = game.log.length;
    await game.resize(...PORTRAIT);
    await game.until(() => toldSince(game, from, /Controls unlocked/).length === 1, { within: 5, every: 1 / 60 });
    const usable = async (...names) => Promise.all(names.map((name) => game.tappable(`Vertical/${name}`)));
    assert.deepEqual(await usable("Modes/Manual", "Stake/Plus"), [true, true]);
    assert.deepEqual(await usable("Risk", "Rows", "MoreRounds"), [false, false, false]);
    await game.tap("AutoplayToggle");
    await game.rest();
  });
});

describe("the peg drop's board, pegs and balls, looked at again", () => {
  test("a catcher keeps its multiplier as a single-precision number: 999.99999 reads 1K, 0.12499999 reads 0.13", async (t) => {
    const edit = (init) => (init.gameData.rows[0].risks[0].multipliers = [0.12499999, 999.99999, 2, 3, 4]);
    const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit }) });
    assert.equal((await game.texts("Board")).join(" "), "4 3 2 1K 0.13 1K 2 3 4");
  });

  test("a hit peg flashes from an alpha of 0.12 down to nothing in 0.4 s", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const alpha = ({ color }) => parseInt(color.slice(-2), 16) / 255;
    const flashing = async () => (await game.nodes("Horizontal/Pegs/Peg/Pop")).filter(({ visible }) => visible);
    await game.tapThrough("Bet");
    await game.until(async () => (await flashing()).length > 0, { within: 2, every: 1 / 60 });
    const [first] = await flashing();
    assert.ok(alpha(first) <= 0.12 && alpha(first) > 0.1, `flash alpha ${alpha(first)}`);
    await game.step(0.2);
    // Out-quad: a quarter of the alpha is left halfway.
    const half = (await flashing()).find(({ path }) => path === first.path);
    assert.ok(half && Math.abs(alpha(half) - 0.03) < 0.01, `alpha ${half && alpha(half)} halfway`);
  });

  test("the ball wears its risk's look, and a risk of another name the low one's", async (t) => {
    const edit = (init) =>
      (init.gameData.risks = [
        { id: 0, name: "HIGH", description: "hot" },
        { id: 1, name: "WILD", description: "other" },
      ]);
    const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit }) });
    const ball = async () => {
      await game.tapThrough("Bet");
      await game.frames(3);
      const shown = (await game.nodes("Horizontal/Board/Ball")).find(({ visible }) => visible);
      await game.until(async () => game.tappable("Risk"), { within: 15 });
      await game.step(1.5);
      return shown.sprite;
    };
    assert.equal(await ball(), "ball/HIGH");
    await choose(game, "Risk", 1);
    assert.equal(await ball(), "ball/LOW");
  });

  test("pointing at a catcher sounds the hover cue; a tap closes its popup and a second opens it again", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const from = game.sounds.length;
    await game.hover("Catcher2");
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["hover"],
    );
    assert.equal(await game.visible("Profit/Value"), true);
    await game.tap("Catcher2");
    assert.equal(await game.visible("Profit/Value"), false);
    await game.tap("Catcher2");
    assert.equal(await game.visible("Profit/Value"), true);
    await game.hover("Bet");
    await game.frames(1);
    assert.equal(await game.visible("Profit/Value"), false, "the pointer gone from the catcher takes its popup away");
  });
});

describe("the catcher popup across a change of layout, and the modes while a ball falls", () => {
  test("a change to a tall window takes the catcher popup away: the old board's clean-up hides it before the switch", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.hover("Catcher2");
    assert.ok(await game.visible("Horizontal/HoverPopup"));
    await game.resize(...PORTRAIT);
    await game.until(() => game.log.some(({ text }) => text === "[UIManager] Switched to VERTICAL layout"));
    await game.step(1);
    assert.deepEqual(
      [await game.visible("Horizontal/HoverPopup"), await game.visible("Vertical/HoverPopup")],
      [false, false],
    );
  });

  test("the mode buttons are locked while a ball falls, and free once it lands", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const modes = async () => [await game.tappable("Modes/Manual"), await game.tappable("Modes/Auto")];
    await game.tap("Bet");
    await game.step(0.3);
    assert.deepEqual(await modes(), [false, false]);
    await game.rest();
    assert.deepEqual(await modes(), [true, true]);
  });
});

describe("the peg board, a third look", () => {
  test("on nine rows the centre index goes to either middle catcher, and the edge index to either end", async (t) => {
    const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 1000) });
    await choose(game, "Rows", 1);
    for (const outcome of [...Array(12).fill("centre"), ...Array(12).fill("edge")]) {
      game.server.force(outcome);
      await game.until(() => game.tappable("Bet"), { every: 0.02 });
      await game.tap("Bet");
    }
    await game.rest();
    const shown = targets(game);
    assert.deepEqual([new Set(shown.slice(0, 12)), new Set(shown.slice(12))], [new Set([4, 5]), new Set([0, 9])]);
  });

  test("the stake steps no further than its ends, and changes under autoplay for the next bet", async (t) => {
    const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 1000) });
    await game.tap("Stake/Minus");
    assert.equal(await game.text("Stake/Value"), "0.10");
    await game.tapThrough(...Array(9).fill("Stake/Plus"));
    assert.equal(await game.text("Stake/Value"), "100.00");
    await game.tapThrough(...Array(8).fill("Stake/Minus"));
    await game.tap("Auto");
    await game.fill("Rounds", "0");
    await game.tap("AutoplayToggle");
    await game.until(() => game.server.requests.length === 1, { every: 0.05 });
    await game.tap("Stake/Plus");
    await game.until(() => game.server.requests.length === 2, { every: 0.05 });
    await game.tap("AutoplayToggle");
    assert.deepEqual(
      game.server.requests.map(({ payload }) => payload.betIndex),
      [0, 1],
    );
    await game.rest();
  });
});

describe("the peg drop's popups, a third look", () => {
  test("the back key opens the exit question, which grows in over 0.3 s, and closes it, shrinking over 0.2 s", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const scale = async () => (await game.node("QuitPopup/Box")).scale.x;
    await game.back();
    await game.frames(1);
    assert.equal(await game.visible("QuitPopup"), true);
    await game.step(0.12);
    assert.notEqual(await scale(), 1, "still growing");
    await game.step(0.2);
    assert.equal(await scale(), 1);
    await game.step(0.2);
    await game.back();
    await game.step(0.15);
    assert.equal(await game.visible("QuitPopup"), true, "still shrinking");
    await game.step(0.1);
    assert.equal(await game.visible("QuitPopup"), false);
    assert.equal(game.hasQuit, false);
  });

  test("the exit question's no leaves the bet button usable once it has shrunk away", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.tap("GameExit");
    await game.step(0.4);
    await game.tap("QuitPopup/No");
    await game.step(0.25);
    assert.deepEqual([await game.visible("QuitPopup"), await game.tappable("Bet")], [false, true]);
  });
});

describe("the peg drop's sounds while the window is away", () => {
  test("a ball that falls and lands while the window is away starts no sound, to be heard half-way on the return", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    game.server.force("edge");
    await game.tap("Bet");
    await game.until(() => game.sounds.some(({ clip }) => clip === "ball"), { every: 0 });
    await game.focus(false);
    await game.step(0.2);
    const from = game.sounds.length;
    await game.rest();
    await game.step(1);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      [],
    );
    await game.focus(true);
    await game.step(0.2);
    assert.deepEqual(
      (await game.playing()).filter(({ clip }) => clip !== "music").map(({ clip }) => clip),
      [],
    );
  });
});

describe("the catcher's dip", () => {
  test("a catcher that swallows a ball dips to 0.92 of its size, 12 down, in 0.1 s and is whole again 0.16 s later", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    game.server.force("centre");
    await game.tap("Bet");
    await game.until(() => game.sounds.some(({ clip }) => clip === "catch"), { within: 15, every: 0 });
    const [scales, heights] = [[], []];
    for (let frame = 0; frame < 24; frame++) {
      const { scale, position } = await game.node("Horizontal/Catcher4/Look");
      scales.push(scale.x);
      heights.push(position.y);
      await game.frames(1);
    }
    assert.ok(Math.abs(Math.min(...heights) + 12) < 0.3, heights.join());
    assert.equal(heights.indexOf(Math.min(...heights)), scales.indexOf(Math.min(...scales)));
    assert.equal(heights.at(-1), 0);
    const least = Math.min(...scales);
    assert.ok(Math.abs(least - 0.92) < 0.005, scales.join());
    assert.ok(Math.abs(scales.indexOf(least) - 6) <= 1, scales.join());
    const whole = scales.findIndex((scale, at) => at > scales.indexOf(least) && scale === 1);
    assert.ok(Math.abs(whole - 16) <= 1, scales.join());
  });

  test("a hit peg's flash swells to 1.2 in 0.3 s on a curve level at both ends, 3t² - 2t³", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.tap("Bet");
    const pops = async () => (await game.nodes("Horizontal/Pegs/Peg/Pop")).filter(({ visible }) => visible);
    await game.until(async () => (await pops()).length > 0, { within: 2, every: 0 });
    const [{ path }] = await pops();
    const shares = [];
    for (let frame = 0; frame < 18; frame++) {
      shares.push(((await pops()).find((pop) => pop.path === path).scale.x - 1) / 0.2);
      await game.frames(1);
    }
    // Read a frame at a time, its first frame one or none in: an in-out sine stays 0.01 under it at a quarter.
    const smooth = (x) => 3 * x ** 2 - 2 * x ** 3;
    const fits = (first) =>
      shares.every((share, frame) => Math.abs(share - smooth(Math.min(1, (frame + first) / 18))) < 0.002);
    assert.ok(fits(0) || fits(1), shares.map((share) => share.toFixed(4)).join());
  });

  test("a hit peg shakes for 0.15 s and stands at its place again", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    await game.tap("Bet");
    const pops = () => game.nodes("Horizontal/Pegs/Peg/Pop");
    await game.until(async () => (await pops()).length > 0, { within: 2, every: 0 });
    // The peg whose look lies at the centre of the flash.
    const [{ box }] = await pops();
    const centre = ({ x, y, width, height }) => [x + width / 2, y + height / 2];
    const [cx, cy] = centre(box);
    const looks = await game.nodes("Horizontal/Pegs/Peg/Look");
    const distances = looks.map((look) => Math.hypot(centre(look.box)[0] - cx, centre(look.box)[1] - cy));
    const peg = distances.indexOf(Math.min(...distances));
    const places = [];
    for (let frame = 0; frame < 12; frame++) {
      const { x, y } = (await game.nodes("Horizontal/Pegs/Peg/Look"))[peg].position;
      places.push(Math.hypot(x, y));
      await game.frames(1);
    }
    assert.ok(
      places.slice(0, 8).some((away) => away > 0.5),
      places.join(),
    );
    assert.ok(
      places.slice(0, 8).every((away) => away <= 5 * Math.SQRT2 + 0.01),
      places.join(),
    );
    assert.deepEqual(places.slice(10), [0, 0]);
  });

  test("after a change of layout the controls stay locked 0.8 s more, then the stake steps again", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const from = game.log.length;
    await game.resize(...PORTRAIT);
    const at = (pattern) => toldSince(game, from, pattern).length > 0;
    await game.until(() => at(/ORIENTATION CHANGE COMPLETE/), { within: 5, every: 0 });
    const complete = game.time;
    await game.step(0.1);
    assert.equal(await game.tappable("Vertical/Stake/Plus"), false);
    await game.until(() => at(/Controls unlocked after delay/), { within: 2, every: 0 });
    near(game.time - complete, 0.8);
    assert.equal(await game.tappable("Vertical/Stake/Plus"), true);
  });

  test("the host's focus message is logged with its text and the focus it makes", async (t) => {
    await checkFocusLines(await launch(t, "OT_DRUMY"));
  });

  test("the error popup sounds the error as it opens, and the win popup the win", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const heard = (from) => game.sounds.slice(from).map(({ clip }) => clip);
    let from = game.sounds.length;
    game.server.push("internalError", "boom");
    await game.untilVisible("ErrorPopup");
    assert.deepEqual(heard(from), ["error"]);
    await game.tap("ErrorPopup/Ok");
    await game.step(0.5);
    game.server.force("edge");
    from = game.sounds.length;
    await game.tap("Bet");
    await game.untilVisible("WinPopup", { within: 15, every: 0 });
    const wins = game.sounds.slice(from).filter(({ clip }) => clip === "win");
    assert.equal(wins.length, 1, heard(from).join());
    assert.ok(game.time - wins[0].time < 0.05, `${game.time - wins[0].time} s`);
    game.takeFaults();
  });
});

describe("a first init that cannot be read", () => {
  test("ends the wait for game data: it is told once as a failed response, and the game stays blocked", async (t) => {
    const game = await launch(t, "OT_DRUMY", {
      ready: false,
      before: (server) => server.fault("game:init", { malformed: true, times: 1 }),
    });
    await game.untilVisible("ErrorPopup", { within: 3 });
    assert.equal(await game.text("ErrorPopup/Message"), "Failed to process server response");
    await game.tap("ErrorPopup/Ok");
    await game.step(11);
    assert.deepEqual([await game.visible("ErrorPopup"), game.entered.length], [false, 0]);
    await assert.rejects(game.tap("Bet"), /covered by .*RaycastBlocker/);
    game.takeFaults();
    await game.leave();
  });
});

test("the game info reopens where the player left its text", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const content = async () => (await game.node("Info/Box/Scroll/Viewport/Content")).position.y;
  await game.tap("InfoButton");
  await game.step(0.2);
  const top = await content();
  await game.wheel("Info/Box/Scroll", -8);
  await game.step(0.5);
  const scrolled = await content();
  assert.ok(scrolled - top > 100, `the text moved from ${top} to ${scrolled}`);
  await game.tap("Info/Close");
  await game.step(0.2);
  await game.tap("InfoButton");
  await game.step(0.2);
  assert.ok(Math.abs((await content()) - scrolled) < 1, `${await content()} after ${scrolled}`);
});

test("a game opened while the window is away starts no music, and says so", async (t) => {
  const game = await prepare(t, "OT_DRUMY");
  await game.focus(false);
  await game.enter();
  await game.step(1);
  const told = game.log
    .map(({ text }) => text)
    .filter((text) => /^\[AudioManager\] (Skipping|Background|Start)/.test(text));
  assert.deepEqual(told, [
    "[AudioManager] Skipping music play - application not focused",
    "[AudioManager] Start - Music enabled: True, Playing: False",
  ]);
  await game.focus(true);
  await game.step(1);
  assert.equal(
    (await game.playing()).some(({ clip }) => clip === "music"),
    false,
  );
});

test("an outcome is aimed by the rows that it echoes, not by the rows chosen now", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  // On 16 rows the edge index is carried by the two outermost catchers; on the 8 chosen, by no catcher at all.
  const payload = {
    winAmount: 0.05,
    multiplier: 0.5,
    generatedMultiplerIndex: 8,
    selectedRisk: 0,
    selectedRowIndex: 8,
  };
  for (let ball = 0; ball < 6; ball++) {
    game.server.push("result", { id: "ResultData", success: true, payload, player: { balance: 50 } });
    await game.step(0.3);
  }
  const aimed = targets(game);
  assert.ok(
    aimed.every((catcher) => catcher === 0 || catcher === 16),
    `${aimed}`,
  );
  assert.ok(aimed.includes(16), `${aimed}`);
  assert.equal(logged(game, "No catchers found").length, 0);
  await game.rest();
  // The 16 that the chosen board lacks falls into its nearest catcher, so that every outcome lands.
  assert.equal(landings(game).length, 6);
});

test("after trips to the tall layout and back with balls in flight, the wide board still drops ten at once", async (t) => {
  const game = await launch(t, "OT_DRUMY", { before: (server) => (server.balance = 100) });
  await game.tap("Stake/Minus");
  const bet = async () => {
    await game.until(() => game.tappable("Bet"), { every: 0.02, within: 3 });
    await game.tap("Bet");
  };
  // Two trips, each with ten balls in the air: were the balls carried away still held, the third ten would not fall.
  for (let trip = 1; trip <= 2; trip++) {
    for (let ball = 0; ball < 10; ball++) await bet();
    await game.step(0.3);
    await game.resize(...PORTRAIT);
    await game.step(2);
    await game.resize(1560, 720);
    await game.rest();
    assert.equal(landings(game).length, 10 * trip);
  }
  for (let ball = 0; ball < 10; ball++) await bet();
  await game.rest();
  assert.equal(landings(game).length, 30);
  await game.checkBalance();
});

test("the catcher popup's arrow points at the catcher under the pointer, at either end of the board and in either layout", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  const centre = ({ box }) => box.x + box.width / 2;
  for (const window of [LANDSCAPE, PORTRAIT]) {
    await game.resize(...window);
    await game.step(1);
    const catchers = [];
    for (let index = 0; ; index++) {
      const [catcher] = await game.nodes(`Catcher${index}`);
      if (!catcher) break;
      catchers.push(catcher);
    }
    for (const catcher of [catchers[0], catchers[Math.floor(catchers.length / 2)], catchers.at(-1)]) {
      await game.hover(catcher.path);
      await game.frames(2);
      const arrows = await game.nodes("HoverPopup/Arrow");
      assert.equal(arrows.length, 1, `${window} ${catcher.name}`);
      assert.ok(
        Math.abs(centre(arrows[0]) - centre(catcher)) < 1,
        `${window} ${catcher.name}: the arrow at ${centre(arrows[0])}, the catcher at ${centre(catcher)}`,
      );
    }
  }
});

test("details: the help gives one payout table for each risk level, in the init's order of the levels, before its tips", async (t) => {
  const edit = (init) => {
    init.gameData.risks = [
      { id: 2, name: "HIGH", description: "rare" },
      { id: 0, name: "LOW", description: "calm" },
      { id: 1, name: "MEDIUM", description: "lively" },
    ];
  };
  const game = await launch(t, "OT_DRUMY", { before: (server) => server.fault("game:init", { edit }) });
  await game.tap("InfoButton");
  const { markup } = await game.node("Info/Text");
  const headers = [...markup.matchAll(/<b><size=32>(.*?)<\/size><\/b>/g)].map(([, title]) => title);
  assert.deepEqual(headers, [
    "Gameplay Options",
    "High-Risk Options",
    "Low-Risk Options",
    "Medium-Risk Options",
    "Strategy Tips",
  ]);
});

test("details: after a change of layout in autoplay the mode and stake buttons are free again, the lists, the bet and the rounds not", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await game.tapThrough("Auto", "AutoplayToggle");
  await game.step(0.5);
  const from = game.log.length;
  await game.resize(...PORTRAIT);
  await game.until(() => toldSince(game, from, /Controls unlocked/).length === 1, { within: 5 });
  const usable = async (names) =>
    Promise.all(names.map(async (name) => (await game.node(`Vertical/${name}`)) && game.tappable(`Vertical/${name}`)));
  assert.deepEqual(await usable(["Manual", "Stake/Plus", "Stake/Minus"]), [true, true, true]);
  assert.deepEqual(await usable(["Rows", "Risk", "Bet", "MoreRounds", "FewerRounds"]), [
    false,
    false,
    false,
    false,
    false,
  ]);
  await game.tap("Vertical/AutoplayToggle");
  await game.rest();
});

describe("the tall layout's paddings, sizes put aside and a hand-off without a namespace", () => {
  // The portrait board and the control area under it, laid out by the window's shape and the device.
  const insets = (aspect, { span, padding: [, py], offset, tablet }) => {
    let scaled = py * (aspect < 1.5 || tablet ? 0.6 : 1);
    if (aspect > 1.777) scaled += span * 1080 * (aspect - 1.777) * 0.5;
    return { bottom: scaled + offset, scaled };
  };
  for (const [width, height, device] of [
    [720, 1560, ""],
    [1000, 1300, ""],
    [720, 1560, "IP"],
  ])
    test(`in a ${width} x ${height} window${device ? ` of a ${device}` : ""} the portrait board and controls keep their paddings`, async (t) => {
      const game = await launch(t, "OT_DRUMY");
      if (device) {
        const from = game.log.length;
        await game.member("OrientationChange", "DeviceCheck", device);
        assert.deepEqual(toldSince(game, from, /^\[OrientationChange\] Device/), [
          `[OrientationChange] Device detected: ${device}`,
          `[OrientationChange] Device: ${device}, Dynamic Initial Match: 1.000`,
        ]);
      }
      const from = game.log.length;
      await game.resize(width, height);
      await game.until(() => toldSince(game, from, /CHANGE COMPLETE/).length === 1, { within: 5 });
      const aspect = height / width;
      const board = insets(aspect, { span: 0.63, padding: [24, 110], offset: -100, tablet: device === "IP" });
      const controls = insets(aspect, { span: 0.37, padding: [0, 0], offset: 0, tablet: device === "IP" });
      const line = (name, top, bottom) =>
        `[OrientationChange] ${name} Layout: Top=${top.toFixed(1)}, Bottom=${bottom.toFixed(1)}, Aspect=${aspect.toFixed(3)}`;
      assert.deepEqual(toldSince(game, from, /Layout: Top=/).slice(-2), [
        line("BoardArea", 110, board.bottom),
        line("ControlArea", controls.scaled, 0),
      ]);
    });

  test("a hand-off without a namespace joins the one of the hand-off before", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const { server } = game;
    await game.member("SocketIOManager", "ReceiveAuthToken", server.url, await server.launchToken("OT_DRUMY"), "x");
    await game.step(1);
    await game.member("SocketIOManager", "ReceiveAuthToken", server.url, await server.launchToken("OT_DRUMY"), "");
    await game.step(1);
    assert.equal(server.received("connect /x").length, 2);
    game.takeFaults?.();
  });

  test("of two sizes that come during a change the last is applied 0.1 s after the unlock, the other never", async (t) => {
    const game = await launch(t, "OT_DRUMY");
    const from = game.log.length;
    await game.resize(...PORTRAIT);
    await game.step(0.1);
    await game.resize(1560, 720);
    await game.step(0.1);
    await game.resize(700, 1500);
    await game.until(() => toldSince(game, from, /Controls unlocked/).length === 1, { within: 5 });
    const unlocked = game.time;
    await game.until(() => toldSince(game, from, /NEW ORIENTATION: 700x1500/).length === 1, { within: 1 });
    near(game.time - unlocked, 0.1, 0.05);
    assert.equal(toldSince(game, from, /Debouncing \(0\.\d\ds\)$/).length, 2);
    assert.equal(toldSince(game, from, /NEW ORIENTATION: 1560x720/).length, 0);
    await game.until(() => toldSince(game, from, /Controls unlocked/).length === 2, { within: 5 });
    assert.ok(!(await game.visible("Horizontal/Bet")));
  });
});
