import {
  checkHoverSwell,
  jackpotLogScenario,
  checkBetTurnsRound,
  checkStakeTakenAtOnce,
  checkTurboStops,
  fountainScenario,
  lastPayload,
  linkScenarios,
  countedWinScenario,
  freeSpinsEndOnCountedWinScenario,
  lossBalanceScenario,
  near,
  noticeScenario,
  open,
  played,
  sessionScenarios,
  spin,
  spins,
  untilPlayed,
} from "../../../kit/slot_manager/scenarios.mjs";
import { startAutoPlay } from "../../../kit/slot_manager/player.mjs";
import { winReadout, checkPagesOfDesignHeight } from "../../../kit/slot_client/player.mjs";
import { describe } from "node:test";
import { assert, FRAME, LANDSCAPE, PORTRAIT, prepare, test, launch } from "../../../tests/support/game.mjs";
import { apart, checkEdgeScenery, checkRaysWithinWindow, edgeViews } from "../../../kit/widgets/testing.mjs";
import { clearOfPortraitButtons } from "./art.mjs";

const CODE = "SL_BUVI";

test("the stake leaves the balance at once, and the reels stop from the left a second after the result", async (t) => {
  const game = await open(t, CODE);
  await checkStakeTakenAtOnce(game, { opening: ["100.00", "4"], outcome: "loss", staked: "96.00" });
  for (let reel = 1; reel < 5; reel++) {
    const gap = await untilPlayed(game, "reelStop");
    assert.ok(gap >= 0.2 && gap <= 0.5, `reel ${reel} stopped ${gap} s after the one before`);
  }
  await game.rest();
  await game.checkBalance();
  await checkBetTurnsRound(game, ["4", "20"]);
  await checkTurboStops(game);
});

test("two bonus symbols zoom the reels in, and each later reel holds before it stops", async (t) => {
  const game = await open(t, CODE);
  const rest = (await game.node("Board")).scale.x;
  await spin(game, "anticipation");
  const stops = [];
  for (let reel = 0; reel < 5; reel++) stops.push(await untilPlayed(game, "reelStop"));
  // Reels 2 to 4 each hold 1.3 s, then zoom out for 0.1 s and pause as long.
  for (const gap of stops.slice(2)) assert.ok(gap > 1.5, `a reel after the anticipation stopped after ${gap} s`);
  await game.rest();
  near((await game.node("Board")).scale.x, rest, 0.001);

  await spin(game, "anticipation");
  await untilPlayed(game, "reelStop");
  await untilPlayed(game, "reelStop");
  await game.step(0.4);
  near((await game.node("Board")).scale.x, 1.2, 0.01);
  assert.ok(await game.visible("Anticipation2"));
  await game.tap("SpinControls/Stop");
  await game.frames(3);
  near((await game.node("Board")).scale.x, rest, 0.001);
  await game.rest();
});

test("a win above seven stakes is celebrated and taken, then its lines show together and one by one", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "thirty on two lines");
  await game.untilVisible("UniversalWinPopup", { within: 10 });
  assert.equal((await game.node("UniversalWinPopup/Title")).sprite, "big-win");
  near(await game.timeUntil(() => game.tappable("Take")), 1.5, 0.1);
  assert.equal(await game.text("UniversalWinPopup/Amount"), "30.00");
  await game.step(5);
  assert.ok(await game.visible("UniversalWinPopup"), "it waits for the take button");
  assert.equal(await game.visible("BigAmount"), false);

  await game.tap("Take");
  await game.untilVisible("BigAmount");
  assert.equal(await game.text("BigAmount/Amount"), "30.00");
  near(await game.timeUntil(() => game.visible("LineAmount0")), 3, 0.1);
  assert.equal(await game.text("LineAmount0/Amount"), "20.00");
  await game.step(1.2);
  near(await game.timeUntil(async () => (await game.text("LineAmount0/Amount")) === "10.00"), 1.2, 0.1);
  near(await game.timeUntil(async () => (await game.text("LineAmount0/Amount")) === "20.00"), 2.4, 0.1);

  // Exactly seven stakes is no big win.
  await spin(game, "exactly seven stakes");
  await game.untilVisible("BigAmount", { within: 10 });
  assert.equal(await game.visible("UniversalWinPopup"), false);
  await game.rest();

  // A popup that comes while the paytable is open lies over it.
  await spin(game, "thirty on two lines");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.untilTappable("Take", { within: 20 });
  await game.tap("Take");
  await game.tap("RulesPanel/Back");
  await game.rest();

  await startAutoPlay(game, 10);
  game.server.force("thirty on two lines");
  await game.untilTappable("Take", { within: 20 });
  near(await game.timeUntil(async () => !(await game.visible("UniversalWinPopup"))), 3, 0.1);
  await game.tap("AutoStop");
  await game.rest();
});

test("the board bonus plays one roll a press, with its dice, hops and rewards, and pays through the popup", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "board add rolls");
  await game.untilVisible("Clouds", { within: 20 });
  assert.equal(await game.visible("BonusPanel"), false, "the clouds cover the way in");
  await game.untilVisible("BonusPanel", { within: 5 });
  assert.deepEqual([played(game, "characterAppear"), played(game, "characterSmoke")], [1, 1]);
  await game.untilTappable("SpinControls/Start", { within: 10 });
  assert.equal(await game.text("RollsLeft"), "+3");
  const board = lastPayload(game).checkersBonus;

  const hops = played(game, "ludoCharacterMove");
  await game.tap("SpinControls/Start");
  near(await untilPlayed(game, "diceJump"), 0.5, 0.5);
  await game.untilTappable("SpinControls/Start", { within: 10 });
  assert.equal(played(game, "ludoCharacterMove") - hops, board.rolls[0].sum);
  assert.equal(played(game, "ludoAddRolls"), 1);
  assert.equal(await game.text("RollsLeft"), `+${2 + board.rolls[0].rollsAdded}`);
  await game.step(3);
  assert.equal(played(game, "diceJump"), 1, "a roll waits for its press");

  const start = game.server.balance - board.winInCash - lastPayload(game).winAmount;
  await game.rest();
  assert.equal(played(game, "diceJump"), board.rolls.length);
  assert.equal(await game.visible("BonusPanel"), false);
  await game.checkBalance();
  assert.ok(start < game.server.balance || board.winInCash === 0);
});

test("the end cell closes the board after its roll, and a win on the board opens the popup", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "board end");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.until(async () => !(await game.visible("BonusPanel")), { within: 30 });
  assert.equal(played(game, "diceJump"), 1);
  assert.equal(played(game, "ludoRoundEnd"), 1);
  await game.rest();

  await spin(game, "board");
  while (!(await game.visible("UniversalWinPopup"))) {
    if (await game.tappable("SpinControls/Start")) await game.tap("SpinControls/Start");
    await game.step(0.25);
  }
  await game.untilTappable("Take");
  const { winInCash } = lastPayload(game).checkersBonus;
  assert.equal(Number(await game.text("UniversalWinPopup/Amount")), winInCash);
  const before = await game.shownBalance();
  await game.tap("Take");
  near(await game.timeUntil(async () => (await game.shownBalance()) >= before + winInCash - 0.001), 1.5, 0.15);
  await game.rest();
  await game.checkBalance();
});

test("free spins begin on a tap after the ticket, take no stake, and their dice shoot multipliers", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  near(await untilPlayed(game, "scatterTrigger"), 1.5, 1.5);
  await game.untilVisible("ScatterTicket", { within: 10 });
  await game.untilTappable("SpinControls/Start", { within: 20 });
  assert.equal(await game.text("FreeSpinCounter/Remaining"), "8");
  near((await game.node("Board")).position.x, 190, 1);
  const halves = lastPayload(game).freeGames.scatterTriggerPosition;
  for (const { row, column } of halves)
    assert.equal((await game.node(`Reel${column}/Symbol${row}`)).sprite, `scatter-half/${column - 3}`);
  await game.tap(`Reel4/Cell${halves.find(({ column }) => column === 4).row}`);
  assert.equal(
    await game.text("SymbolInfoCard/Text"),
    "Scatter & Free Spins are awarded appears on the 4th or 5th reel.",
  );
  await game.step(2);
  const balance = await game.shownBalance();

  game.server.force("dice");
  await game.tap("SpinControls/Start");
  await game.frames(2);
  assert.equal(await game.shownBalance(), balance, "no stake");
  assert.equal(await game.text("FreeSpinCounter/Remaining"), "7");
  assert.deepEqual(await winReadout(game), [true, "0.00", false], "a run's total of 0 stands under its caption");
  await game.untilVisible("Die02", { within: 10 });
  // Until its die shows what it multiplies by, the multiplier symbol passes for an ordinary one.
  assert.match((await game.node("Reel2/Symbol0")).sprite, /^symbol\/[1-8]$/);
  await game.untilVisible("Lasers/Laser", { within: 10 });
  await game.until(async () => (await game.node("Reel2/Symbol0")).sprite === "multiplier/4", { within: 10 });
  assert.ok(spins(game) >= 2);

  await game.rest();
  assert.equal(spins(game), 9);
  assert.equal(await game.visible("FreeSpinCounter"), false);
  near((await game.node("Board")).position.x, 0, 1);
  await game.checkBalance();
});

test("a trigger whose positions leave out reel 4 joins the halves that the reels show, and goes straight on without one", async (t) => {
  const game = await open(t, CODE);
  const trigger = async (withHalf) => {
    game.server.force("free spins");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ matrix, payload }) => {
        const positions = payload.freeGames.scatterTriggerPosition;
        const { row } = positions.find(({ column }) => column === 4);
        payload.freeGames.scatterTriggerPosition = positions.filter(({ column }) => column !== 4);
        if (!withHalf) matrix[row][4] = "1";
      },
    });
    const before = played(game, "scatterTrigger");
    await game.tap("Spin");
    await game.until(() => played(game, "scatterTrigger") > before, { within: 20, every: 0 });
    const joined = await game.timeUntil(() => game.visible("CombinedTicket"), { within: 4 }).catch(() => undefined);
    await game.untilVisible("ScatterTicket", { within: 10 });
    await game.untilTappable("SpinControls/Start", { within: 20 });
    return joined;
  };
  assert.ok((await trigger(true)) !== undefined, "the halves join");
  await game.tap("SpinControls/Start");
  await game.rest();
  assert.equal(await trigger(false), undefined, "nothing joins");
});

test("a turn of the window during free spins finds the reels where the free spins have them in each layout", async (t) => {
  const game = await open(t, CODE);
  const place = async () => {
    await game.step(1);
    const { position, scale } = await game.node("Board");
    return [Math.round(position.x), Math.round(position.y), Number(scale.x.toFixed(2))];
  };
  await game.resize(...PORTRAIT);
  await game.step(1);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 20 });
  const portrait = await place();
  assert.equal(portrait[0], 0, "no slide in portrait");
  for (let turn = 0; turn < 2; turn++) {
    await game.resize(...LANDSCAPE);
    assert.deepEqual(await place(), [190, 20, 0.96], "aside in landscape");
    await game.resize(...PORTRAIT);
    assert.deepEqual(await place(), portrait);
  }
  await game.resize(...LANDSCAPE);
  await game.tap("SpinControls/Start");
  await game.rest();
  assert.equal(spins(game), 9);
  assert.deepEqual(await place(), [0, 20, 0.96], "back in the middle once they end");
  await game.resize(...PORTRAIT);
  await game.resize(...LANDSCAPE);
  assert.deepEqual(await place(), [0, 20, 0.96]);
});

test("the scatter ticket turns once at an even pace on its way in, and arrives upright", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  await game.untilVisible("ScatterTicket", { within: 20 });
  // From its tilt of -24 degrees a full turn to upright: 384 degrees in its 1 s flight.
  for (let quarter = 1; quarter <= 3; quarter++) {
    await game.step(0.25);
    near((await game.node("ScatterTicket")).rotation, -24 + 96 * quarter, 7);
  }
  await game.step(0.3);
  assert.equal((await game.node("ScatterTicket")).rotation, 0);
  await game.rest();
});

test("until the first init the input blocker stands over the game; the init lifts it and enters the game once", async (t) => {
  const game = await launch(t, CODE, {
    ready: false,
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { silence: true, times: 1 });
    },
  });
  await game.step(1);
  assert.deepEqual([await game.visible("RaycastBlocker"), game.entered.length], [true, 0]);
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.deepEqual([await game.visible("RaycastBlocker"), game.entered.length], [false, 1]);
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.equal(game.entered.length, 1);
  await game.play("loss");
});

test("while won free spins wait for their start the bet stands still, and auto play begins them without a stake", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 20 });
  assert.deepEqual([await game.tappable("BetPlus"), await game.tappable("BetMinus")], [false, false]);
  const balance = await game.shownBalance();
  await game.tap("AutoSpin");
  await game.until(() => spins(game) === 2, { within: 5 });
  await game.frames(2);
  assert.deepEqual([await game.shownBalance(), await game.text("FreeSpinCounter/Remaining")], [balance, "7"]);
  await game.until(async () => !(await game.visible("FreeSpinCounter")), { within: 120, every: 0.5 });
  assert.equal(spins(game), 9);
  await game.tap("AutoStop");
  await game.rest();
  await game.checkBalance();
});

test("a trigger spin's line win, which neither a popup nor the lines show, is on the balance as the spin ends", async (t) => {
  const game = await open(t, CODE);
  // The top line pays three of symbol 1, and the halves of the scatter stand on reels 3 and 4.
  const rows = [
    [1, 1, 1, 6, 7],
    [1, 4, 2, 5, 1],
    [7, 5, 4, 12, 2],
    [3, 2, 8, 2, 12],
  ];
  game.server.force({ rows, golden: false });
  for (let round = 0; round < 8; round++) game.server.force("loss");
  const before = game.server.balance;
  await game.tap("Spin");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  const { winAmount, totalBetAmount, isFreeSpinTriggered } = lastPayload(game);
  assert.ok(isFreeSpinTriggered && winAmount > 0);
  near(game.server.balance, before - totalBetAmount + winAmount, 0.005);
  near(await game.shownBalance(), game.server.balance, 0.005);
  await game.tap("SpinControls/Start");
  await game.until(async () => !(await game.visible("FreeSpinCounter")), { within: 120, every: 0.5 });
  await game.rest();
  await game.checkBalance();
});

test("free spins without a line win end on the trigger spin's balance, whatever the server's balance rose by", async (t) => {
  const game = await open(t, CODE);
  const rows = [
    [1, 1, 1, 6, 7],
    [1, 4, 2, 5, 1],
    [7, 5, 4, 12, 2],
    [3, 2, 8, 2, 12],
  ];
  game.server.force({ rows, golden: false });
  for (let round = 0; round < 8; round++) game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (!answer.payload.freeGames || answer.payload.isFreeSpinTriggered) return;
      // The server's balance moves on by 5 in each free spin, which no win tells of.
      game.server.balance += 5;
      answer.player.balance = Number((answer.player.balance + 5).toFixed(2));
    },
  });
  await game.tap("Spin");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  const shown = await game.shownBalance();
  assert.ok(lastPayload(game).winAmount > 0);
  await game.tap("SpinControls/Start");
  await game.until(async () => !(await game.visible("FreeSpinCounter")), { within: 120, every: 0.5 });
  await game.rest();
  await game.frames(120);
  near(game.server.balance, shown + 40, 0.005);
  near(await game.shownBalance(), shown, 0.005);
  await spin(game, "loss");
  await game.rest();
  await game.checkBalance();
});

for (const path of ["stop", "auto"])
  test(`a trigger spin's line win is on the balance as the spin ends, also ${path === "stop" ? "with its reels stopped early" : "in auto play"}`, async (t) => {
    const game = await open(t, CODE);
    const rows = [
      [1, 1, 1, 6, 7],
      [1, 4, 2, 5, 1],
      [7, 5, 4, 12, 2],
      [3, 2, 8, 2, 12],
    ];
    game.server.force({ rows, golden: false });
    for (let round = 0; round < 8; round++) game.server.force("loss");
    const before = game.server.balance;
    const from = game.log.length;
    if (path === "auto") await startAutoPlay(game, 10);
    else {
      await game.tap("Spin");
      await game.until(() => game.tappable("Stop"), { within: 5 });
      await game.tap("Stop");
    }
    if (path === "auto") await game.untilVisible("FreeSpinCounter", { within: 30 });
    else await game.untilTappable("SpinControls/Start", { within: 30 });
    const trigger = game.log.slice(from).find(({ text }) => text.startsWith('{"id":"ResultData"'));
    const { winAmount, totalBetAmount, isFreeSpinTriggered } = JSON.parse(trigger.text).payload;
    assert.ok(isFreeSpinTriggered && winAmount > 0);
    near(await game.shownBalance(), before - totalBetAmount + winAmount, 0.005);
  });

test("a free-spin trigger in auto play runs into the free spins without a tap", async (t) => {
  const game = await open(t, CODE);
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  game.server.force("free spins");
  await startAutoPlay(game, 10);
  await game.until(() => spins(game) >= 3, { within: 120 });
  assert.equal(await game.visible("FreeSpinCounter"), true);
  await game.tap("AutoStop");
  await game.rest();
  assert.ok(spins(game) >= 9);
});

test("the golden change turns the tycoons red before the wins, which play red", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "golden change");
  near(await untilPlayed(game, "tycoonChange"), 1.5, 1.5);
  await game.until(async () => (await game.node("Reel0/Symbol0")).sprite === "tycoon-red", { within: 5 });
  await game.untilVisible("BigAmount", { within: 15 });
  assert.ok(played(game, "tycoonWinReveal") >= 1);
  await game.rest();
});

test("the platform finds the session as SocketManager; an empty namespace is the root, and a hand-off is checked", async (t) => {
  const game = await open(t, CODE);
  const { server } = game;
  const handOff = { cookie: await server.launchToken(CODE), socketURL: server.url, nameSpace: "" };
  const roots = () => server.received("connect /").length;
  const before = roots();
  await game.member("SocketManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.step(0.5);
  assert.equal(roots(), before + 1);
  await game.member("SocketManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.step(0.5);
  assert.equal(roots(), before + 1, "the same hand-off keeps its link");
  await game.play("loss");
  await game.checkBalance();

  await game.member("SocketManager", "ReceiveAuthToken", JSON.stringify({ ...handOff, cookie: "" }));
  await game.step(0.5);
  assert.equal(roots(), before + 1);
  assert.ok(game.log.some(({ text }) => text === "[SL-BUVI] Missing platform authentication."));
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "no token in the log");
  await game.play("loss");

  const refused = await prepare(t, CODE);
  await refused.send("launch", { code: CODE, url: refused.server.url, token: "" });
  await refused.untilVisible("DisconnectPopup");
  await refused.tap("DisconnectPopup/Ok");
  await refused.untilLeft();
});

test("a tapped symbol tells its pays at the bet, or what it does; the card closes by itself", async (t) => {
  const game = await open(t, CODE);
  await game.play("two lines");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 20\nx4 5\nx3 1.5");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
  await game.tap("Reel0/Cell0");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.visible("SymbolInfoCard"), false);

  // Only the 4th and 5th reels split the scatter.
  await game.play("two lines, scatter on reel 2");
  assert.equal((await game.node("Reel2/Symbol3")).sprite, "symbol/12");
});

test("volumes are kept as audio_music_volume and audio_sfx_volume, and a lost focus silences the game", async (t) => {
  const game = await open(t, CODE);
  const levels = await (await import("../../../kit/slot_client/player.mjs")).slideLevelsToEnds(game);
  assert.deepEqual([levels.audio_music_volume, levels.audio_sfx_volume], [1, 0]);
  await game.focus(false);
  await game.frames(2);
  assert.ok(game.log.some(({ text }) => text === "[UIManager] Focus message 0, focused: false"));
  await game.focus(true);
});

test("a lost focus silences the music and the reels under way, and its return gives each its level back", async (t) => {
  const game = await open(t, CODE);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.3);
  const heard = async () => (await game.playing()).map(({ clip, volume }) => [clip, volume]);
  const loud = await heard();
  assert.deepEqual(loud, [
    ["music", 0.5],
    ["reelSpinning", 1],
  ]);
  await game.focus(false);
  await game.frames(2);
  assert.deepEqual(
    (await heard()).map(([, volume]) => volume),
    [0, 0],
  );
  await game.focus(true);
  await game.frames(2);
  assert.deepEqual(await heard(), loud);
  await game.rest();
});

test("a win's presentation opens with the line intro, and the lines are highlighted one by one 3 s later", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "exactly seven stakes");
  await game.untilVisible("BigAmount", { within: 10 });
  const when = (clip) => game.sounds.find((sound) => sound.clip === clip)?.time;
  near(when("winLineIntro"), game.time, 0.02);
  await untilPlayed(game, "paylineHighlight");
  near(when("paylineHighlight") - when("winLineIntro"), 3, 0.05);
  await game.rest();
});

test("once the link is lost the back key opens no quit popup, and closes none that stood open", async (t) => {
  const game = await open(t, CODE);
  game.server.drop();
  await game.untilVisible("DisconnectPopup");
  await game.back();
  await game.step(0.8);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

linkScenarios(CODE, { topBet: "20" });
sessionScenarios(CODE, { stake: 4, refusalDelay: 0.2 });
noticeScenario(CODE, {
  lines: ["Socket State: True", "Socket Error!: gone wrong", "Socket Alert!: look out", "Socket Error Message: broken"],
  farewell: "[SL-BUVI] Background timeout: closing connection.",
  balance: [],
});
fountainScenario(CODE);

test("a hand-off that is refused or unreadable is warned of, one that is no record is ignored, and pongs are timed", async (t) => {
  const game = await open(t, CODE);
  const { server } = game;
  const lines = (start) => game.log.filter(({ text }) => text.startsWith(start));
  const connects = () => server.received("connect /playground").length;
  const before = connects();
  for (const text of ["null", "", "  "]) await game.member("SocketManager", "ReceiveAuthToken", text);
  await game.step(0.5);
  assert.deepEqual(lines("[SL-BUVI] Invalid authentication payload: "), []);
  await game.member("SocketManager", "ReceiveAuthToken", '{"cookie": 7');
  await game.member(
    "SocketManager",
    "ReceiveAuthToken",
    JSON.stringify({ cookie: "x", socketURL: " ", nameSpace: "" }),
  );
  await game.step(0.5);
  assert.deepEqual(
    [
      ...lines("[SL-BUVI] Invalid authentication payload: "),
      ...lines("[SL-BUVI] Missing platform authentication."),
    ].map(({ level }) => level),
    ["warning", "warning"],
  );
  assert.equal(connects(), before, "the link stays as it was");
  await game.step(4);
  const latencies = lines("[SocketIO] Pong received | Latency: ");
  assert.ok(latencies.length >= 2);
  for (const { text } of latencies) assert.match(text, /^\[SocketIO\] Pong received \| Latency: [1-9]\d* ms$/);
  await game.play("loss");
  await game.checkBalance();
});

test("pays may be fractions; the card counts them from five down past a zero, the rules down to it", async (t) => {
  const game = await open(t, CODE, {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          init.uiData.paylines.symbols[1].multiplier = [0, 2, 0, 10, 25];
          init.uiData.paylines.symbols[2].multiplier = [0, 0, 1.5, 12.25, 40];
          init.features.checkersBonus.rollsCount = 0;
        },
      });
    },
  });
  await game.play("two lines");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 2.5\nx4 1\nx2 0.2");
  await game.tap("Reel2/Cell1");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 4\nx4 1.23\nx3 0.15");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.deepEqual(
    [await game.text("RulesPanel/Pays1/Pays"), await game.text("RulesPanel/Pays2/Pays")],
    ["5 * 25\n4 * 10", "5 * 40\n4 * 12.25\n3 * 1.5"],
  );
  // Each pay line is drawn on the four rows of the reels, inside its card.
  const diagrams = (await game.tree("RulesPanel/Line")).map(({ box: card, children }) => {
    const cells = children.filter(({ name }) => name === "Cell").map(({ box }) => box);
    const inside = cells.every(
      ({ x, y, width, height }) =>
        x >= card.x && y >= card.y && x + width <= card.x + card.width && y + height <= card.y + card.height,
    );
    return [cells.length, new Set(cells.map(({ y }) => Math.round(y))).size, inside];
  });
  assert.deepEqual(diagrams, Array(40).fill([4 * 5, 4, true]));
  await game.tap("RulesPanel/Back");
  await spin(game, "board add rolls");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  assert.equal(await game.text("RollsLeft"), "+3");
  await game.rest();
  await game.checkBalance();
});

test("the win popup's tiers are above 7, 15 and 30 stakes, each edge itself in the tier below", async (t) => {
  const game = await open(t, CODE);
  for (const [win, title] of [
    [28, undefined],
    [28.01, "big-win"],
    [60, "big-win"],
    [60.01, "huge-win"],
    [120, "huge-win"],
    [120.01, "mega-win"],
  ]) {
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.winAmount = win) });
    await spin(game, "loss");
    const opened = await game
      .untilVisible("UniversalWinPopup", { within: 6 })
      .then(() => true)
      .catch(() => false);
    assert.equal(opened && (await game.node("UniversalWinPopup/Title")).sprite, title ?? false, `a win of ${win}`);
    await game.rest();
  }
  for (const tier of ["big", "huge", "mega"]) {
    await spin(game, `${tier} win`);
    await game.untilVisible("UniversalWinPopup", { within: 10 });
    assert.equal((await game.node("UniversalWinPopup/Title")).sprite, `${tier}-win`, `the outcome "${tier} win"`);
    await game.rest();
  }
  await game.checkBalance();
});

// The run's last answer is the one that names the free games without one still active or newly triggered.
freeSpinsEndOnCountedWinScenario(CODE, {
  lastFreeSpin: () => (payload) => payload.freeGames && !payload.isFreeSpinActive && !payload.isFreeSpinTriggered,
  rounds: 8,
});

test("a win below the tiers sounds small and none sounds nothing; free spins that won nothing end on the ticket alone", async (t) => {
  const game = await open(t, CODE);
  assert.ok(game.log.some(({ text }) => text === "Namespace used :playground"));
  await game.play("loss");
  await game.play("one line");
  assert.equal(played(game, "normalSmallWin"), 1);
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (!payload.freeGames || payload.isFreeSpinActive || payload.isFreeSpinTriggered) return;
      payload.freeGames.totalWinCash = 0;
    },
  });
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  let popups = 0;
  while (!(await game.player.isAtRest(game))) {
    if (await game.visible("UniversalWinPopup/Amount")) {
      if (lastPayload(game).isFreeSpinActive === false) popups++;
    }
    await game.assist();
    await game.step(0.25);
  }
  assert.equal(popups, 0, "no popup for a round that won nothing");
});

test("the win popup counts in the amount's own decimals, to four at most", async (t) => {
  const game = await open(t, CODE);
  for (const [win, counting] of [
    [30.345, /^\d+\.\d{3}$/],
    [30.5, /^\d+\.\d$/],
    [30.00004, /^\d+\.\d\d$/],
  ]) {
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.winAmount = win) });
    await spin(game, "loss");
    await game.untilVisible("UniversalWinPopup/Amount", { within: 10 });
    await game.step(0.7);
    const shown = await game.text("UniversalWinPopup/Amount");
    assert.match(shown, counting, `${win} counts as ${shown}`);
    await game.rest();
  }
});

test("the bank and the dice stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await open(t, CODE));
});

test("on a portrait screen the backdrop's bank stands whole, clear of the reels and the buttons, and no money bag", async (t) => {
  const game = await open(t, CODE);
  const [bank, bag] = clearOfPortraitButtons;
  assert.equal(bag.spots.length, 1, "the money bag stands in landscape alone");
  const windows = [
    [720, 1280],
    [720, 1560],
    [1080, 2400],
  ];
  for await (const { width, height, portrait } of edgeViews(game, windows)) {
    const square = portrait(bank.spots[1]);
    const shape = `${width}x${height}: the bank ${JSON.stringify(square)}`;
    assert.ok(square.x >= 0 && square.y >= 0 && square.x + square.width <= width, `${shape} is cut`);
    for (const name of ["Frame", "SettingsOpen", "BetMinus", "Spin", "BetPlus", "QuickSpeed", "AutoSpin"]) {
      const box = (await game.node(name)).box;
      assert.ok(apart(square, box), `${shape} over ${name} ${JSON.stringify(box)}`);
    }
  }
});

test("on a portrait screen the tycoon of the free spins stands under the reels' frame, whole in the window", async (t) => {
  const game = await open(t, CODE);
  const [width, height] = [720, 1280];
  await game.resize(width, height);
  await game.step(1);
  await spin(game, "free spins");
  await game.untilVisible("Character", { within: 20 });
  await game.step(1);
  const [figure, frame] = [await game.node("Character"), await game.node("Frame")];
  // His figure, 360 high about his place, in a stage 1920 high.
  const reach = (180 * figure.scale.y * height) / 1920;
  const [top, bottom] = [figure.box.y - reach, figure.box.y + reach];
  // Boxes run down the screen from their top edge.
  assert.ok(top >= frame.box.y + frame.box.height, `${top} over ${JSON.stringify(frame.box)}`);
  assert.ok(bottom <= height, `${bottom}`);
});

test("a big win's rays end before the window's edges in every shape of window", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "thirty on two lines");
  await game.untilVisible("UniversalWinPopup/Rays", { within: 10 });
  await game.step(1);
  await checkRaysWithinWindow(game, "UniversalWinPopup/Rays");
});
countedWinScenario("SL_BUVI", { win: "one line", paths: ["plain", "stop", "turbo"] });
lossBalanceScenario("SL_BUVI", { leavesStake: true });

describe("the board bonus, from its record's edges", () => {
  /** A board of twenty cells with these marks, and these rolls; the round's total is the record's own. */
  const boardRecord = (marks, rolls, winInCash) => ({
    triggered: true,
    board: Array.from({ length: 20 }, (_, index) => marks[index] ?? { multiplier: 0 }),
    rolls: rolls.map((roll) => ({ dice1: 1, dice2: roll.sum - 1, isEnd: false, winInCash: 0, ...roll })),
    winInCash,
    finalPosition: 0,
  });
  async function roll(game) {
    await game.untilTappable("SpinControls/Start", { within: 30 });
    const hops = played(game, "ludoCharacterMove");
    await game.tap("SpinControls/Start");
    await game.until(() => played(game, "ludoCharacterMove") > hops, { within: 5 });
    await game.step(2.5);
  }
  const centre = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];
  /** The anchor under the token; the last one, where it starts, shares its place with the first. */
  async function tokenAnchor(game) {
    const [x, y] = centre(await game.node("BoardGame/Token"));
    for (let anchor = 1; anchor <= 20; anchor++) {
      const [ax, ay] = centre(await game.node(`Anchors/Anchor${anchor}`));
      if (Math.hypot(x - ax, y - ay) < 1) return anchor;
    }
  }

  test("the next board's first roll tumbles from the faces the last one left, and no decoration outlasts its board", async (t) => {
    const game = await open(t, CODE);
    const faceUp = async () => [
      (await game.node("BoardGame/Dice1")).sprite,
      (await game.node("BoardGame/Dice2")).sprite,
    ];
    const edit = ({ payload }) => {
      for (const roll of payload.checkersBonus?.rolls ?? []) Object.assign(roll, { dice1: 4, dice2: 2 });
    };
    game.server.fault("SPIN", { times: 1, edit });
    await spin(game, "board end");
    await roll(game);
    assert.deepEqual(await faceUp(), ["dice/4", "dice/2"]);
    assert.ok((await game.nodes("Anchors/Anchor2/Decoration")).length > 0, "the board is decorated");
    await game.rest({ within: 60 });
    assert.deepEqual(await game.nodes("Decoration"), []);

    await spin(game, "board end");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    assert.deepEqual(await faceUp(), ["dice/4", "dice/2"]);
    await game.tap("SpinControls/Start");
    // Each die tumbles through the other faces and lands again on the one it showed, before it jumps.
    const tumbled = [[], []];
    while (await game.visible("BoardGame/Dice1")) {
      const shown = await faceUp();
      shown.forEach((face, die) => tumbled[die].at(-1) !== face && tumbled[die].push(face));
      await game.frames(1);
    }
    assert.deepEqual(
      tumbled.map((faces) => faces.at(-1)),
      ["dice/4", "dice/2"],
    );
    await game.rest({ within: 60 });
  });

  test("rolls added on the last roll are played and no more; a reset goes home and the server's cell counts on", async (t) => {
    const game = await open(t, CODE);
    const record = boardRecord(
      { 1: { multiplier: 2, isEnd: true }, 2: { multiplier: 0, addRolls: 2 } },
      [
        { sum: 3, position: 3, winInCash: 0.1 },
        { sum: 2, position: 9, winInCash: 0.2, isReset: true },
        { sum: 2, position: 12, rollsAdded: 2 },
        { sum: 2, position: 14, winInCash: 2 },
        { sum: 2, position: 16 },
        { sum: 2, position: 18, winInCash: 50 },
      ],
      2.3,
    );
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.checkersBonus = record) });
    await spin(game, "board no win");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    assert.deepEqual(
      [(await game.node("Anchor2/Decoration")).sprite, await game.text("Anchor3/Decoration/Value")],
      ["cell/end", "+2"],
      "an end cell that pays shows as the end",
    );
    const seen = [];
    for (let index = 0; index < 5; index++) {
      await roll(game);
      seen.push([await game.text("RollsLeft"), await game.text("TotalWin/Value"), await tokenAnchor(game)]);
    }
    assert.deepEqual(seen, [
      ["+2", "0.1", 3],
      ["+1", "0.3", 20],
      ["+2", "0.3", 2],
      ["+1", "2.3", 14],
      ["+0", "2.3", 16],
    ]);
    await game.untilVisible("UniversalWinPopup", { within: 20 });
    assert.equal(played(game, "diceJump"), 5, "the roll past the count is not played");
    assert.equal((await game.node("UniversalWinPopup/Title")).sprite, "big-win", "a board win below the tiers");
    await game.untilTappable("Take", { within: 10 });
    assert.equal(await game.text("UniversalWinPopup/Amount"), "2.3");
  });
  test("hops come 0.27 s apart; a win's total is written as its spark lands 0.4 s on, a reset sets off home 0.3 s after the last hop", async (t) => {
    const game = await open(t, CODE);
    const record = boardRecord(
      {},
      [
        { sum: 3, position: 3, winInCash: 0.5 },
        { sum: 2, position: 5, isReset: true },
      ],
      0.5,
    );
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.checkersBonus = record) });
    await spin(game, "board no win");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    const hops = () => game.sounds.filter(({ clip }) => clip === "ludoCharacterMove").map(({ time }) => time);
    const before = hops().length;
    await game.tap("SpinControls/Start");
    await game.until(() => hops().length === before + 3, { within: 5, every: 0 });
    const [first, second, third] = hops().slice(before);
    near(second - first, 0.27, 0.02);
    near(third - second, 0.27, 0.02);
    assert.equal(await game.text("TotalWin/Value"), "0");
    // The last hop ends 0.27 s after its sound; the spark flies 0.4 s.
    await game.until(async () => (await game.text("TotalWin/Value")) === "0.5", { within: 3, every: 0 });
    near(game.time - third, 0.27 + 0.4, 0.03);
    await game.untilHidden("BoardGame/WinLaser", { within: 2, every: 0 });
    near(game.time - third, 0.27 + 0.4 + 0.7, 0.03);

    await game.untilTappable("SpinControls/Start", { within: 10 });
    await game.tap("SpinControls/Start");
    await game.until(() => hops().length === before + 5, { within: 5, every: 0 });
    const last = hops().at(-1);
    const token = async () => (await game.node("BoardGame/Token")).position;
    await game.step(0.27 + 0.01);
    const landed = await token();
    await game.until(async () => (await token()).x !== landed.x || (await token()).y !== landed.y, {
      within: 2,
      every: 0,
    });
    near(game.time - last, 0.27 + 0.3, 0.03);
    const home = game.time;
    await game.until(async () => (await tokenAnchor(game)) === 20, { within: 2, every: 0 });
    near(game.time - home, 0.7, 0.05);
    await game.rest();
  });

  test("the token crosses each hop at an even pace", async (t) => {
    const game = await open(t, CODE);
    const record = boardRecord({}, [{ sum: 2, position: 2 }], 0);
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.checkersBonus = record) });
    await spin(game, "board no win");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    const before = played(game, "ludoCharacterMove");
    await game.tap("SpinControls/Start");
    await game.until(() => played(game, "ludoCharacterMove") > before, { within: 5, every: 0 });
    const token = async () => (await game.node("BoardGame/Token")).position;
    const seen = [await token()];
    for (let index = 0; index < 2; ++index) {
      await game.step(0.05);
      seen.push(await token());
    }
    const [first, second] = [1, 2].map((index) =>
      Math.hypot(seen[index].x - seen[index - 1].x, seen[index].y - seen[index - 1].y),
    );
    assert.ok(first > 1, `the token moves: ${JSON.stringify(seen)}`);
    near(second, first, first * 0.05);
    await game.rest();
  });

  test("the board's total starts at 0 and reads three decimals at most; a paying roll shines with its sound, a plain one not", async (t) => {
    const game = await open(t, CODE);
    const record = boardRecord(
      {},
      [
        { sum: 3, position: 3, winInCash: 1.23456 },
        { sum: 2, position: 5 },
      ],
      1.23456,
    );
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.checkersBonus = record) });
    await spin(game, "board no win");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    assert.equal(await game.text("TotalWin/Value"), "0");
    await roll(game);
    assert.deepEqual([await game.text("TotalWin/Value"), played(game, "ludoGoldenMagic")], ["1.235", 1]);
    await roll(game);
    assert.equal(played(game, "ludoGoldenMagic"), 1);
    await game.rest({ within: 60 });
  });

  test("rolls won punch the count by 0.35 for 1 s; at the end the tycoon pops up, then acts, after the board's logo", async (t) => {
    const game = await open(t, CODE);
    const record = boardRecord(
      {},
      [
        { sum: 3, position: 3, rollsAdded: 1 },
        { sum: 2, position: 5, isEnd: true },
      ],
      0,
    );
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.checkersBonus = record) });
    await spin(game, "board no win");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    await game.tap("SpinControls/Start");
    await game.until(() => played(game, "ludoAddRolls") > 0, { within: 10, every: 1 / 60 });
    let most = 1;
    for (let frame = 0; frame < 50; frame++, await game.frames(1))
      most = Math.max(most, (await game.node("RollsLeft")).scale.x);
    assert.ok(most > 1.15 && most <= 1.36, `${most}`);
    await game.step(0.3);
    assert.equal((await game.node("RollsLeft")).scale.x, 1);
    const [appeared, smoked] = [played(game, "characterAppear"), played(game, "characterSmoke")];
    await game.untilTappable("SpinControls/Start", { within: 30 });
    await game.tap("SpinControls/Start");
    await game.until(() => played(game, "ludoRoundEnd") > 0, { within: 30, every: 1 / 60 });
    assert.equal(played(game, "characterAppear"), appeared);
    await game.until(() => played(game, "characterAppear") > appeared, { within: 10, every: 1 / 60 });
    assert.deepEqual(
      [(await game.node("Character/Rig")).animation, played(game, "characterSmoke")],
      ["pop_left", smoked],
    );
    await game.until(() => played(game, "characterSmoke") > smoked, { within: 10, every: 1 / 60 });
    assert.equal((await game.node("Character/Rig")).animation, "action_left");
    await game.rest({ within: 60 });
  });

  test("a cell shows the first of its marks: the end, then a reset, a vault, rolls above 0 and a coin", async (t) => {
    const game = await open(t, CODE);
    const vault = { minMultiplier: 5, maxMultiplier: 20 };
    const record = boardRecord(
      {
        1: { multiplier: 0, resetPosition: true, vault, addRolls: 1 },
        2: { multiplier: 3, vault, addRolls: 2 },
        3: { multiplier: 2, addRolls: 1 },
        4: { multiplier: 2, addRolls: 0 },
        5: { multiplier: 0, addRolls: 0, resetPosition: false, isEnd: false },
      },
      [{ sum: 2, position: 2, isEnd: true }],
      0,
    );
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.checkersBonus = record) });
    await spin(game, "board no win");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    const sprites = [];
    for (let anchor = 2; anchor <= 6; anchor++) {
      const [decoration] = await game.nodes(`Anchors/Anchor${anchor}/Decoration`);
      sprites.push(decoration?.sprite ?? null);
    }
    assert.deepEqual(sprites, ["cell/reset", "cell/vault", "cell/rolls", "cell/coin", null]);
    assert.equal(await game.text("Anchor4/Decoration/Value"), "+1");
    await game.tap("SpinControls/Start");
    await game.rest({ within: 60 });
  });

  test("a board that wins nothing ends without a popup of its own", async (t) => {
    const game = await open(t, CODE);
    const record = boardRecord({}, [{ sum: 2, position: 2, isEnd: true }], 0);
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.checkersBonus = record) });
    await spin(game, "board no win");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    await game.tap("SpinControls/Start");
    for (let at = 0; !(await game.tappable("Spin")) && at < 60; at += 0.25) {
      assert.equal(await game.visible("UniversalWinPopup"), false, `${at} s after the roll`);
      await game.step(0.25);
    }
    assert.equal(await game.tappable("Spin"), true);
    await game.rest();
  });
});

for (const [rollsCount, shown] of [
  [5, "+5"],
  [0, "+3"],
]) {
  test(`a board bonus starts with the init's ${rollsCount} rolls, or three when it gives none`, async (t) => {
    const game = await open(t, CODE, {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit: (init) => (init.features.checkersBonus.rollsCount = rollsCount) });
      },
    });
    await spin(game, "board no win");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    assert.equal(await game.text("RollsLeft"), shown);
  });
}

describe("the features' pace, step by step", () => {
  test("a bonus symbol lands swelling to 1.5 over 0.3 s and settles back over 0.3 s", async (t) => {
    const game = await open(t, CODE);
    game.server.fault("SPIN", { times: 1, edit: ({ matrix }) => (matrix[0][0] = "11") });
    await spin(game, "board no win");
    await untilPlayed(game, "reelStop");
    const scale = async () => (await game.node("Reels/Reel0/Symbol0")).scale.x;
    const rest = await scale();
    await game.step(0.3);
    near(await scale(), 1.5, 0.01);
    await game.step(0.3);
    near(await scale(), rest, 0.01);
    await game.rest({ within: 120 });
  });

  for (const [speed, taps, pause] of [
    ["normal", [], 0.3],
    ["turbo", ["NormalSpeed"], 0.2],
    ["quick", ["NormalSpeed", "TurboSpeed"], 0.05],
  ])
    test(`auto play at ${speed} speed waits ${pause} s between its spins`, async (t) => {
      const game = await open(t, CODE);
      for (const tap of taps) await game.tap(`SpeedControls/${tap}`);
      for (let round = 0; round < 3; round++) game.server.force("loss");
      await startAutoPlay(game, 10);
      const stops = played(game, "reelStop");
      await game.until(() => played(game, "reelStop") === stops + 5, { every: 0 });
      // The last reel settles, over 0.25 s from its stop or 0.05 s after its 0.2 s gap, before the pause.
      const settle = speed === "normal" ? 0.05 : 0.25;
      near(await game.timeUntil(() => spins(game) === 2), settle + pause, 0.04);
      await game.tap("AutoStop");
      await game.rest({ within: 20 });
    });

  test("the board closes 2 s after its last roll: its dice shrink over 1 s, then its logo grows over 1 s", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "board end");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    assert.equal((await game.node("BoardGame/Dice1")).scale.x, 1.5);
    await game.tap("SpinControls/Start");
    const hops = lastPayload(game).checkersBonus.rolls[0].sum;
    for (let hop = 0; hop < hops; hop++) await untilPlayed(game, "ludoCharacterMove");
    const dice = async () => (await game.node("BoardGame/Dice1")).scale.x;
    near(await game.timeUntil(async () => (await dice()) < 1.5, { every: 0 }), 2.27, 0.1);
    near(await game.timeUntil(async () => (await dice()) === 0, { every: 0 }), 1, 0.05);
    await game.frames(2);
    assert.equal(played(game, "ludoRoundEnd"), 1);
    await game.step(0.5);
    near((await game.node("EndBoardLogo")).scale.x, 1 - Math.cos(Math.PI / 4), 0.05);
    await game.rest({ within: 30 });
  });

  test("the ticket rests 2 s, grows to twice its size over 0.7 s, then shrinks away as the reels slide aside", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "free spins");
    await game.untilVisible("ScatterTicket", { within: 20 });
    const ticket = async () => (await game.node("ScatterTicket")).scale.x;
    await game.step(2.95);
    assert.equal(await ticket(), 1, "it rests");
    await game.step(0.7);
    near(await ticket(), 2, 0.03);
    assert.equal((await game.node("Board")).position.x, 0);
    await game.step(0.35);
    const [half, board] = [await ticket(), (await game.node("Board")).position.x];
    assert.ok(half > 0.3 && half < 1.5 && board > 50 && board < 180, `${half} and ${board} half way`);
    await game.untilHidden("ScatterTicket", { within: 1 });
    near((await game.node("Board")).position.x, 190, 1);
    await game.rest();
  });

  test("a free spin's dice without multipliers grow to twice in 0.4 s over their symbols, and shrink away 2.85 s on", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "free spins");
    await game.untilTappable("SpinControls/Start", { within: 20 });
    game.server.force("loss");
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.magicDiceMultipliers = []) });
    await game.tap("SpinControls/Start");
    await game.untilVisible("Die00", { within: 10 });
    const die = async () => (await game.node("Die00")).scale.x;
    const symbol = async () => (await game.node("Reel0/Symbol0")).color;
    await game.step(0.4);
    assert.deepEqual([await die(), await symbol()], [2, "#ffffff00"], "the die covers its symbol");
    await game.step(2.4);
    assert.equal(await die(), 2);
    await game.step(0.1);
    assert.ok((await die()) < 2, "it shrinks");
    assert.equal(await symbol(), "#ffffffff", "its symbol is back");
    await game.untilHidden("Die00", { within: 0.6 });
    await game.rest();
  });
});

test("in auto play a spin's win popup closes by itself 3 s after its count, the board's stays for the take", async (t) => {
  const game = await open(t, CODE);
  game.server.force("thirty on two lines");
  await startAutoPlay(game, 10);
  await game.untilVisible("UniversalWinPopup", { within: 20 });
  await game.untilTappable("Take", { within: 5 });
  near(await game.timeUntil(async () => !(await game.visible("UniversalWinPopup")), { within: 10 }), 3, 0.15);
  await game.tap("AutoStop");
  await game.rest();

  game.server.force("board");
  await startAutoPlay(game, 10);
  for (let waited = 0; !(await game.visible("UniversalWinPopup")); waited += 0.25) {
    assert.ok(waited < 120, "the board's popup shows");
    if (await game.tappable("SpinControls/Start")) await game.tap("SpinControls/Start");
    await game.step(0.25);
  }
  await game.untilTappable("Take", { within: 5 });
  await game.step(6);
  assert.ok(await game.visible("UniversalWinPopup"), "the board's popup waits for the take button");
  await game.tap("Take");
  await game.tap("AutoStop");
  await game.rest();
});

test("the card stands beside its cell, right of reels 0 and 1 and left of the rest, and a new cell restarts its close", async (t) => {
  const game = await open(t, CODE);
  await game.play("two lines");
  const centre = ({ x, width }) => x + width / 2;
  const offsets = [];
  for (let reel = 0; reel < 5; reel++) {
    await game.tap(`Reel${reel}/Cell1`);
    const [card, cell] = [await game.node("SymbolInfoCard"), await game.node(`Reel${reel}/Cell1`)];
    offsets.push(Math.round(centre(card.box) - centre(cell.box)));
    near(card.box.y + card.box.height / 2, cell.box.y + cell.box.height / 2, 2);
    await game.step(1);
  }
  const side = Math.abs(offsets[0]);
  assert.ok(side > 0);
  assert.deepEqual(offsets, [side, side, -side, -side, -side]);
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 0.5);
});

test("each line's amount stands at the row where it crosses the middle reel, the big amount is the lines' own", async (t) => {
  const game = await open(t, CODE);
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload }) => {
      payload.lineWins[0].lineIndex = 5;
      payload.lineWins[1].lineIndex = 34;
      payload.linesWinAmount = 2.5;
    },
  });
  await spin(game, "two lines");
  await game.untilVisible("BigAmount", { within: 10 });
  assert.equal(await game.text("BigAmount/Amount"), "2.50");
  const payouts = lastPayload(game).lineWins.map(({ payout }) => payout.toFixed(2));
  const shownRows = async () => {
    const rows = [];
    for (let row = 0; row < 4; row++) if (await game.visible(`LineAmount${row}`)) rows.push(row);
    return rows;
  };
  await game.untilVisible("LineAmount3", { within: 5 });
  assert.deepEqual([await shownRows(), await game.text("LineAmount3/Amount")], [[3], payouts[0]]);
  near(await game.timeUntil(() => game.visible("LineAmount0")), 2.4, 0.1);
  assert.deepEqual([await shownRows(), await game.text("LineAmount0/Amount")], [[0], payouts[1]]);
  near(await game.timeUntil(() => game.visible("LineAmount3")), 2.4, 0.1);
});

test("in auto play a win's lines show together until the next spin, with no line after line", async (t) => {
  const game = await open(t, CODE);
  game.server.force("two lines");
  await startAutoPlay(game, 10);
  await game.untilVisible("BigAmount", { within: 10 });
  for (let waited = 0; spins(game) < 3; waited += 0.25) {
    assert.ok(waited < 60, "auto play goes on");
    for (let row = 0; row < 4; row++) assert.equal(await game.visible(`LineAmount${row}`), false);
    await game.step(0.25);
  }
  await game.tap("AutoStop");
  await game.rest();
});

test("the stake is the bet times the lines, written with up to three decimals", async (t) => {
  const game = await open(t, CODE, {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = [0.0125, 0.033335, 0.1]) });
    },
  });
  const shown = [await game.text("Bet/Value")];
  for (let tap = 0; tap < 2; tap++) {
    await game.tap("BetPlus");
    shown.push(await game.text("Bet/Value"));
  }
  assert.deepEqual(shown, ["0.5", "1.333", "4"]);
});

test("a jackpot is asked for at most once a second, whichever plate is pressed", async (t) => {
  const game = await open(t, CODE);
  const asked = () =>
    game.server.requests.filter(({ type }) => type === "JACKPOT_OPEN").map(({ payload }) => payload.tier);
  await game.tap("Jackpots/grand");
  await game.step(0.9);
  await game.tap("Jackpots/mini");
  await game.step(0.2);
  await game.tap("Jackpots/mini");
  await game.frames(2);
  assert.deepEqual(asked(), ["grand", "mini"]);
});

test("the init's balance shows at once in two fixed decimals, the win at 0 with the good-luck caption", async (t) => {
  const game = await open(t, CODE, { before: (server) => (server.balance = 1234.567) });
  assert.deepEqual([await game.balanceText(), await winReadout(game)], ["1234.57", [false, "0.00", true]]);
});

test("a spin that opens the board shows no win popup of its own, however much its lines pay", async (t) => {
  const game = await open(t, CODE);
  game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.winAmount = 40) });
  await spin(game, "board no win");
  for (let waited = 0; !(await game.tappable("Spin")); waited += 0.25) {
    assert.ok(waited < 120, "the spin ends");
    assert.equal(await game.visible("UniversalWinPopup"), false);
    if (await game.tappable("SpinControls/Start")) await game.tap("SpinControls/Start");
    await game.step(0.25);
  }
  assert.deepEqual([played(game, "ludoRoundEnd"), played(game, "normalSmallWin")], [1, 0]);
});

test("on a portrait screen the anticipation zooms the reels to 0.9", async (t) => {
  const game = await open(t, CODE);
  await game.resize(...PORTRAIT);
  await game.step(1);
  const rest = (await game.node("Board")).scale.x;
  await spin(game, "anticipation");
  await untilPlayed(game, "reelStop");
  await untilPlayed(game, "reelStop");
  await game.step(0.4);
  near((await game.node("Board")).scale.x, 0.9, 0.01);
  await game.rest();
  near((await game.node("Board")).scale.x, rest, 0.001);
});

test("auto play counts its rounds down after each spin, from the number chosen", async (t) => {
  const game = await open(t, CODE);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  const seen = [];
  for (let waited = 0; seen.length < 3; waited += 0.05) {
    assert.ok(waited < 60, "auto play goes on");
    if (spins(game) > seen.length) seen.push(await game.text("AutoStop/Remaining"));
    await game.step(0.05);
  }
  assert.deepEqual(seen, ["10", "9", "8"]);
  await game.tap("AutoStop");
  await game.rest();
});

test("the platform's size reads with blanks and a sign, and a size of 0 is refused with a warning", async (t) => {
  const game = await open(t, CODE);
  const word = async (size) => {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.5);
    return game.log
      .slice(from)
      .map(({ text }) => text)
      .find((text) => text.startsWith("[OrientationChange] Dimensions: ") || text.includes("SwitchDisplay"));
  };
  await game.member("OrientationChange", "DiviceCheck", "MB");
  await game.step(0.5);
  assert.equal(
    await word(" 720 , +1280 "),
    "[OrientationChange] Dimensions: 720x1280, Mode: MobilePortrait, isLandscape: False, isMobile: True",
  );
  for (const refused of ["0,1280", "720", "720,1280,1", "7.5,1280", "720,99999999999"])
    assert.equal(await word(refused), "Invalid format received in SwitchDisplay", refused);
  assert.equal(
    await word("1000,1000"),
    "[OrientationChange] Dimensions: 1000x1000, Mode: MobilePortrait, isLandscape: False, isMobile: True",
  );
});

test("the speed button sounds turbo into turbo and quick spin and clicks back to normal; an auto-play choice sounds its select and the panel's close", async (t) => {
  const game = await open(t, CODE);
  const heard = async (tap) => {
    const mark = game.sounds.length;
    await tap();
    await game.frames(2);
    return game.sounds.slice(mark).map(({ clip }) => clip);
  };
  const speeds = [];
  for (const button of ["NormalSpeed", "TurboSpeed", "QuickSpeed"]) speeds.push(await heard(() => game.tap(button)));
  assert.deepEqual(speeds, [["turboActivate"], ["turboActivate"], ["uiButton"]]);
  assert.ok(await game.visible("NormalSpeed"));
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.hold("Spin", 3.05);
  await game.step(0.4);
  assert.deepEqual((await heard(() => game.tap("Auto10"))).slice(0, 2), ["autoplaySelect", "uiButton"]);
});

test("a stop press counts once a second: one in the next round at once after a stopped one asks nothing", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "loss");
  await game.rest();
  await game.step(1);
  for (const isTaken of [true, false]) {
    await spin(game, "loss");
    await game.frames(2);
    await game.tap("SpinControls/Stop");
    assert.equal(await game.tappable("SpinControls/Stop"), !isTaken, `taken: ${isTaken}`);
    await game.untilTappable("Spin");
  }
  await game.rest();
  await game.checkBalance();
});

test("while a roll waits for its press the dice's rings swell to 1.3 and fade out, every 0.8 s afresh", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "board no win");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  const ring = async () => await game.node("BoardGame/Dice1Ring");
  const restarts = [];
  let last = (await ring()).scale.x;
  let widest = 0;
  for (let frames = 0; frames < 60 * 2.5; frames++) {
    await game.frames(1);
    const { scale, alpha } = await ring();
    if (scale.x < last - 0.1) restarts.push(game.time);
    last = scale.x;
    widest = Math.max(widest, scale.x);
    assert.ok(alpha >= 0 && alpha <= 1);
  }
  assert.ok(restarts.length >= 2, JSON.stringify(restarts));
  near(restarts[1] - restarts[0], 0.8, 0.04);
  near(widest, 1.3, 0.02);
  await game.rest();
});

test("the free spins' tycoon pops up, tosses, then idles; a spin whose dice hold multipliers has it snap first", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  const poses = [];
  for (let frame = 0; frame < 1200 && !(await game.tappable("SpinControls/Start")); frame++) {
    if (await game.visible("Character/Rig")) {
      const { animation } = await game.node("Character/Rig");
      if (poses.at(-1) !== animation) poses.push(animation);
    }
    await game.frames(1);
  }
  assert.deepEqual(poses, ["pop_left", "toss_left", "idle_left"]);
  game.server.force("dice");
  await game.tap("SpinControls/Start");
  const snapped = [];
  for (let frame = 0; frame < 900 && !(await game.visible("Lasers/Laser")); frame++) {
    const { animation } = await game.node("Character/Rig");
    if (snapped.at(-1) !== animation) snapped.push(animation);
    await game.frames(1);
  }
  // The lasers set off in the frame in which the snap has ended.
  snapped.push((await game.node("Character/Rig")).animation);
  assert.deepEqual(snapped.slice(-2), ["snap_left", "idle_left"]);
  await game.rest();
});

test("in turbo and in quick spin a spin keeps its spin button in view and never shows the stop button", async (t) => {
  const game = await open(t, CODE);
  for (const speed of ["NormalSpeed", "TurboSpeed"]) {
    await game.tap(speed);
    await spin(game, "loss");
    let frames = 0;
    for (; frames < 600 && !(await game.tappable("Spin")); frames++) {
      assert.deepEqual([await game.visible("Spin"), await game.visible("SpinControls/Stop")], [true, false], speed);
      await game.frames(1);
    }
    assert.ok(frames > 10 && frames < 600, `${frames} frames`);
    await game.rest();
  }
});

jackpotLogScenario("SL_BUVI");

test("a bet button under the pointer grows past a tenth and settles at it in 0.2 s, and going back dips under its size", async (t) => {
  const game = await open(t, CODE);
  const scale = async () => (await game.node("BetPlus")).scale.x;
  const frames = async () => {
    const seen = [];
    for (let frame = 0; frame < 15; frame++) {
      await game.frames(1);
      seen.push(await scale());
    }
    return seen;
  };
  await game.send("pointer", { action: "move", ...(await game.aim("BetPlus")) });
  const grow = await frames();
  assert.ok(Math.max(...grow) > 1.105, `${grow}`);
  assert.ok(Math.abs(grow[11] - 1.1) < 0.001, `${grow}`);
  await game.send("pointer", { action: "move", x: 0, y: 0 });
  const shrink = await frames();
  assert.ok(Math.min(...shrink) < 0.995, `${shrink}`);
  assert.ok(Math.abs(shrink[11] - 1) < 0.001, `${shrink}`);
});

test("details: a stop takes the reels still turning at once, and one pressed before the answer leaves out the wait before the stops", async (t) => {
  const game = await open(t, CODE);
  const stopsSince = (from) =>
    game.sounds
      .slice(from)
      .filter(({ clip }) => clip === "reelStop")
      .map(({ time }) => time);
  let from = game.sounds.length;
  await spin(game, "loss");
  await game.until(() => stopsSince(from).length >= 2, { within: 10, every: 0 });
  const pressed = game.time;
  await game.tap("SpinControls/Stop");
  await game.until(() => stopsSince(from).length >= 5, { within: 10, every: 0 });
  // The reel whose stop is under way lands as it would; the two after it follow a frame apart.
  const after = stopsSince(from)
    .slice(2)
    .map((time) => time - pressed);
  assert.ok(after[2] <= 0.4, JSON.stringify(after));
  near(after[2] - after[1], 1 / 60, 0.01);
  await game.rest();
  await game.step(1.2);

  from = game.sounds.length;
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  const start = game.time;
  await spin(game, "loss");
  await game.step(0.5);
  await game.tap("SpinControls/Stop");
  await game.until(() => stopsSince(from).length >= 5, { within: 10, every: 0 });
  // Without the stop the first reel would wait a second after the answer.
  assert.ok(stopsSince(from)[0] - start < 1.5 + 0.3, JSON.stringify(stopsSince(from)));
  await game.rest();
});

test("the tycoon faces the other way on a portrait screen and at the board bonus's end", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  await game.untilVisible("Character", { within: 20 });
  await game.step(0.5);
  const facing = async () => Math.sign((await game.node("Character")).scale.x);
  assert.equal(await facing(), 1);
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  assert.equal(await facing(), -1);
  await game.resize(...LANDSCAPE);
  await game.step(1.5);
  assert.equal(await facing(), 1);
  await game.rest();

  await spin(game, "board end");
  await game.untilVisible("BonusPanel", { within: 25 });
  while (!(await game.visible("EndBoardLogo"))) {
    if (await game.tappable("SpinControls/Start")) await game.tap("SpinControls/Start");
    await game.step(1);
  }
  await game.untilVisible("Character", { within: 20 });
  assert.equal(await facing(), -1, "the bonus state faces him the other way in a landscape window");
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_BUVI");
  await checkPagesOfDesignHeight(game);
});

test("a portrait screen bobs the jackpot plates 10 up and back, 1.4 s each way and 0.15 s apart, from their rest each time", async (t) => {
  const game = await open(t, CODE);
  const tiers = ["grand", "major", "minor", "mini"];
  const heights = async () =>
    Promise.all(tiers.map(async (tier) => (await game.node(`PortraitPanel/Jackpots/${tier}`)).position.y));
  await game.resize(...PORTRAIT);
  const rest = await heights();
  const lift = (up) => 10 * ((1 - Math.cos((Math.PI * Math.max(up, 0)) / 1.4)) / 2);
  const check = async (from, moments) => {
    for (const at of moments) {
      await game.step(from + at - game.time);
      const shown = await heights();
      tiers.forEach((tier, index) => {
        const up = game.time - from - 0.15 * index;
        const expected = up <= 1.4 ? lift(up) : lift(2.8 - up);
        const seen = Math.abs(shown[index] - rest[index]);
        assert.ok(Math.abs(seen - expected) < 0.3, `${tier} at ${at} s: ${seen} off its rest, not ${expected}`);
      });
    }
  };
  // The window's new shape and then the host's report of it, 0.2 s on, each start the bobbing from the plates' rest:
  // it runs from the last frame of the next 0.4 s that shows the grand plate at its rest.
  const started = async () => {
    let from = game.time;
    for (const end = game.time + 0.4; game.time < end; await game.frames(1))
      if ((await heights())[0] === rest[0]) from = game.time;
    return from;
  };
  await check(await started(), [0.7, 1.4, 2.1]);
  // Wide, the bobbing stops; upright again it starts over from the plates' rest.
  await game.resize(...LANDSCAPE);
  await game.step(0.5);
  await game.resize(...PORTRAIT);
  await check(await started(), [0.35, 0.7]);
});

test("a stop pressed in one spin is spent with its last reel: the next spin keeps its second before the stops", async (t) => {
  const game = await open(t, CODE);
  const firstStop = async (press) => {
    const from = game.sounds.length;
    const start = game.time;
    await spin(game, "loss");
    if (press) {
      await game.frames(2);
      await game.tap("SpinControls/Stop");
    }
    await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "reelStop"), { within: 10, every: 0 });
    const at = game.time - start;
    await game.rest();
    await game.step(1.2);
    return at;
  };
  const plain = await firstStop(false);
  assert.ok(plain >= 1, `the first reel stopped ${plain} s in`);
  assert.ok((await firstStop(true)) < plain - 0.5);
  near(await firstStop(false), plain, 0.05);
});

test("a desktop's tall window turns the interface to -90 over 0.2 s, easing out", async (t) => {
  const game = await open(t, CODE);
  await game.member("OrientationChange", "DeviceCheck", "Desktop");
  await game.step(0.5);
  await game.resize(1080, 1920);
  const turns = [];
  for (let frame = 0; frame < 60; frame++) {
    await game.frames(1);
    turns.push((await game.node("OC/Stage")).rotation);
  }
  // Each frame of the turn shows 1 - (1 - t)^3 of it at t of its 0.2 s, from the frame the window changed on.
  const expected = (frames) => -90 * (1 - (1 - Math.min((frames * FRAME) / 0.2, 1)) ** 3);
  const started = Math.round((1 - Math.cbrt(1 - turns[0] / -90)) * (0.2 / FRAME));
  assert.ok(started >= 1 && started <= 2, `the first frame is ${turns[0]} into the turn`);
  for (let k = 0; k <= 14; k++)
    assert.ok(
      Math.abs(turns[k] - expected(started + k)) < 0.5,
      `frame ${k} of the turn at ${turns[k]}, not ${expected(started + k)}`,
    );
});

test("details: the board's symbols play for 3 s after the last reel lands, and only then does the tycoon pop up", async (t) => {
  const game = await open(t, CODE);
  game.server.fault("SPIN", { times: 1, edit: ({ matrix }) => (matrix[0][0] = "11") });
  const stops = played(game, "reelStop");
  await spin(game, "board no win");
  await game.until(() => played(game, "reelStop") === stops + 5, { within: 20, every: 0 });
  near(await untilPlayed(game, "characterAppear"), 3, 0.05);
  await game.rest({ within: 120 });
});

test("details: a bet step under an open card leaves its pays as they stood", async (t) => {
  const game = await open(t, CODE);
  await game.play("two lines");
  await game.tap("Reel0/Cell0");
  const pays = await game.text("SymbolInfoCard/Text");
  await game.tap("BetPlus");
  await game.frames(2);
  assert.equal(await game.visible("SymbolInfoCard"), true);
  assert.equal(await game.text("SymbolInfoCard/Text"), pays);
});

test("details: a silent server brings the reconnecting popup at the sixth missed pong and gives up at the tenth", async (t) => {
  const game = await open(t, CODE);
  const from = game.log.length;
  game.server.fault("ping", { silence: true });
  const missed = () =>
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("⚠️ Pong missed"));
  await game.until(() => missed().length === 5, { within: 14 });
  assert.equal(await game.visible("ReconnectPopup"), false);
  await game.until(() => missed().length === 6, { within: 3 });
  await game.frames(2);
  assert.ok(await game.visible("ReconnectPopup"));
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.until(() => missed().length === 10, { within: 9 });
  await game.frames(2);
  assert.ok(await game.visible("DisconnectPopup"));
  assert.deepEqual(
    missed(),
    Array.from({ length: 10 }, (_, index) => `⚠️ Pong missed #${index + 1}/10`),
  );
  await game.step(6);
  assert.equal(missed().length, 10, "no ping goes out after the session gives up");
});

test("a tapped symbol's pays are at the bet chosen when it is tapped; a bet change under the open card leaves it", async (t) => {
  const game = await open(t, CODE, { before: (server) => (server.balance = 100) });
  await game.tap("BetPlus");
  await game.play("two lines");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 40\nx4 10\nx3 3");
  await game.tap("BetPlus");
  assert.equal(await game.text("Bet/Value"), "20");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 40\nx4 10\nx3 3");
  await game.step(2);
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 100\nx4 25\nx3 7.5");
});

test("details: the quit popup opens over the shared backdrop, and the win popup without it", async (t) => {
  const game = await open(t, CODE);
  await game.back();
  await game.untilVisible("QuitPopup", { within: 2 });
  assert.equal(await game.visible("Backdrop"), true);
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup", { within: 2 });
  assert.equal(await game.visible("Backdrop"), false);
  await spin(game, "thirty on two lines");
  await game.untilVisible("UniversalWinPopup", { within: 10 });
  assert.equal(await game.visible("Backdrop"), false, "the win popup brings its own look");
  await game.untilTappable("Take", { within: 3 });
  await game.tap("Take");
  await game.rest();
});

test("details: between free spins the start button stands greyed for 0.3 s, and the next free spin starts by itself", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.untilHidden("SpinControls/Start");
  await game.frames(2);
  const first = spins(game);
  await game.untilVisible("SpinControls/Start", { within: 30, every: 0 });
  assert.equal(spins(game), first, "the next free spin waits");
  assert.equal(await game.tappable("SpinControls/Start"), false);
  near(await game.timeUntil(() => spins(game) > first, { every: 0 }), 0.3, 0.05);
  assert.equal(await game.visible("SpinControls/Start"), false);
  await game.rest({ within: 120 });
});

test("the bet buttons grow to 1.1 of their size under the pointer in 0.2 s past it, and go back as it leaves", async (t) => {
  const game = await open(t, CODE);
  await checkHoverSwell(game, ["BetPlus", "BetMinus"]);
});

test("a counted auto play that runs out gives the spin and auto-spin buttons back; the auto-spin button counts ∞", async (t) => {
  const game = await open(t, CODE);
  for (let round = 0; round < 13; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.rest();
  assert.equal(spins(game), 10);
  assert.deepEqual(
    [await game.visible("AutoStop"), await game.tappable("Spin"), await game.tappable("AutoSpin")],
    [false, true, true],
  );
  await game.tap("AutoSpin");
  await game.until(() => spins(game) >= 12, { within: 60 });
  assert.equal(await game.text("AutoStop/Remaining"), "∞");
  await game.tap("AutoStop");
  await game.rest();
});

test("details: a symbol that the init does not list opens the card empty, for its time", async (t) => {
  const game = await open(t, CODE, {
    before: (server) => server.fault("game:init", { edit: (init) => init.uiData.paylines.symbols.splice(1, 1) }),
  });
  await game.play("two lines");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  assert.equal(await game.text("SymbolInfoCard/Text"), "");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
});

test("details: each board bonus starts with the token on the last anchor, its figure and shadow at rest", async (t) => {
  const game = await open(t, CODE);
  let last = 0;
  while ((await game.nodes(`Anchors/Anchor${last + 1}`)).length > 0) last++;
  for (const round of [1, 2]) {
    await spin(game, "board end");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    const [token, anchor] = [await game.node("Token"), await game.node(`Anchors/Anchor${last}`)];
    const { position, scale } = await game.node("Token/Figure");
    assert.deepEqual(
      [token.position, [position.x, position.y], scale.x, (await game.node("Token/Shadow")).scale.x],
      [anchor.position, [0, 0], 1, 1],
      `bonus ${round}`,
    );
    await game.tap("SpinControls/Start");
    await game.rest();
  }
});

for (const path of ["plain", "turbo"])
  test(`a board's award counted onto the stake's figure stays there until the next stake (${path})`, async (t) => {
    const game = await open(t, CODE, { before: (server) => (server.balance = 120) });
    await game.play("loss");
    game.server.balance += 20;
    if (path === "turbo") await game.tapThrough("NormalSpeed");
    await spin(game, "board");
    await game.until(
      async () => {
        if (await game.tappable("SpinControls/Start")) await game.tap("SpinControls/Start");
        if (await game.tappable("Take")) await game.tap("Take");
        return game.player.isAtRest(game);
      },
      { within: 120, every: 0.25 },
    );
    await game.frames(120);
    near(await game.shownBalance(), game.server.balance - 20, 0.005);
    await spin(game, "loss");
    await game.rest();
    await game.checkBalance();
  });

describe("free spins, bonus symbols and the balance", () => {
  const triggerThen = async (game, freeRigs) => {
    game.server.force("free spins");
    for (const rig of freeRigs) game.server.force(rig);
    await game.tap("Spin");
    await game.untilTappable("SpinControls/Start", { within: 30 });
  };
  const freeLoss = {
    rows: [
      [1, 4, 2, 5, 1],
      [7, 5, 4, 4, 2],
      [3, 2, 8, 2, 4],
      [2, 3, 7, 6, 5],
    ],
    dice: [],
  };
  const freeTwoLines = {
    rows: [
      [1, 1, 1, 6, 7],
      [1, 4, 2, 5, 1],
      [7, 5, 4, 4, 2],
      [3, 2, 8, 2, 4],
    ],
    dice: [],
  };

  test("free spins whose total reaches no tier end on the big-win popup", async (t) => {
    const game = await open(t, CODE);
    await triggerThen(game, [freeTwoLines, ...Array(7).fill(freeLoss)]);
    await game.tap("SpinControls/Start");
    let title;
    await game.until(
      async () => {
        if (await game.visible("UniversalWinPopup")) title = (await game.node("UniversalWinPopup/Title")).sprite;
        if (await game.tappable("Take")) await game.tap("Take");
        return !(await game.visible("FreeSpinCounter"));
      },
      { within: 120, every: 0.25 },
    );
    assert.equal(title, "big-win");
    await game.rest();
  });

  test("a free spin above seven stakes opens no popup of its own", async (t) => {
    const game = await open(t, CODE);
    const mega = {
      rows: [
        [0, 0, 0, 0, 0],
        [0, 0, 0, 0, 0],
        [1, 1, 1, 1, 1],
        [5, 5, 5, 5, 5],
      ],
      dice: [],
    };
    await triggerThen(game, [mega, freeLoss]);
    await game.tap("SpinControls/Start");
    await game.until(() => spins(game) >= 3, { within: 60, every: 0.1 });
    assert.equal(played(game, "winTypeLoop"), 0);
    assert.equal(await game.visible("UniversalWinPopup"), false);
    await game.rest({ within: 200 });
  });

  test("in free spins the win counts to the round's total and the balance by the spin's win, over 1.5 s", async (t) => {
    const game = await open(t, CODE);
    await triggerThen(game, [freeTwoLines, freeTwoLines]);
    await game.tap("SpinControls/Start");
    await game.until(() => spins(game) >= 2, { within: 10, every: 0 });
    await game.untilVisible("BigAmount", { within: 20, every: 0 });
    await game.until(() => spins(game) >= 3, { within: 20, every: 0 });
    const before = await game.shownBalance();
    await game.untilVisible("BigAmount", { within: 20, every: 0 });
    const start = await winReadout(game);
    await game.step(1.6);
    const end = await winReadout(game);
    assert.deepEqual([start[1] !== "6.00", end[1]], [true, "6.00"]);
    near(await game.shownBalance(), before + 3, 0.005);
    assert.deepEqual(await game.texts("FreeSpinCounter/TotalWin"), ["TOTAL WIN", "6"]);
    await game.rest({ within: 200 });
  });

  test("a free-spin round in auto play counts as one round, its trigger spin", async (t) => {
    const game = await open(t, CODE);
    game.server.force("free spins");
    await startAutoPlay(game, 10);
    await game.untilVisible("FreeSpinCounter", { within: 30 });
    await game.until(async () => !(await game.visible("FreeSpinCounter")), { within: 200, every: 0.1 });
    const after = await game.text("AutoStop/Remaining");
    await game.until(() => spins(game) >= 10, { within: 30, every: 0.05 });
    await game.frames(2);
    await game.until(async () => (await game.text("AutoStop/Remaining")) !== after, { within: 30, every: 0.05 });
    const next = await game.text("AutoStop/Remaining");
    assert.deepEqual([after, next], ["9", "8"]);
    await game.tap("AutoStop");
    await game.rest();
  });

  // Each cell is [row, reel]; the reels that zoom are those after the second bonus symbol has landed.
  for (const [name, cells, zooms] of [
    ["one on reel 0 and one on reel 4 zoom no reel", ["2,0", "2,4"], [false, false, false, false]],
    ["two on reel 0 zoom every later reel", ["0,0", "1,0"], [true, true, true, true]],
  ])
    test(`bonus symbols: ${name}`, async (t) => {
      const game = await open(t, CODE);
      const rows = structuredClone(freeLoss.rows);
      for (const [row, col] of cells.map((cell) => cell.split(",").map(Number))) rows[row][col] = 11;
      game.server.force({ rows, golden: false });
      await game.tap("Spin");
      const seen = [];
      for (let reel = 0; reel < 5; reel++) seen.push((await untilPlayed(game, "reelStop")) > 1.5);
      assert.deepEqual(seen.slice(1), zooms);
      await game.rest();
    });
});
