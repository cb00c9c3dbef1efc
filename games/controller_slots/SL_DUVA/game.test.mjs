import { checkTurboButtonPlays } from "../../../kit/row_slot/testing.mjs";
import { describe } from "node:test";
import { linkLogScenario, logged, near, open, played, spin } from "../../../kit/slot_controller/scenarios.mjs";
import { handOffLine, setUpLines } from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkUnreadTold } from "../../../kit/popups/scenarios.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";

const requestTexts = (game) =>
  game.server
    .received("request")
    .map(({ payload }) => (typeof payload === "string" ? payload : JSON.stringify(payload)));
const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN");
const shown = async (game, names) => Promise.all(names.map((name) => game.visible(name)));
const tintOf = async (game, name) => (await game.node(name)).color;

test("the bet window: the level is the reels in play, the stake a whole coin times the level", async (t) => {
  const game = await open(t, "SL_DUVA");
  assert.deepEqual(await shown(game, ["Reel0", "Reel1", "Reel2"]), [true, true, true]);
  assert.equal(await game.text("TotalBet/Value"), "3");
  assert.deepEqual(await shown(game, ["BetPlus", "BetMinus", "MaxBet"]), [false, false, false]);
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(requestTexts(game), [
    '{"type":"SPIN","payload":{"betIndex":0,"Event":"","levelIndex":2,"index":[],"option":0}}',
  ]);

  await game.tapThrough("Menu", "BetSettings", "LEVELMinus", "LEVELMinus");
  assert.deepEqual(await shown(game, ["Reel0", "Reel1", "Reel2"]), [true, false, false]);
  await game.screenshot(t.shot("one-reel.png"));
  assert.equal(await tintOf(game, "Plate1"), await tintOf(game, "Plate2"));
  assert.notEqual(await tintOf(game, "Plate0"), await tintOf(game, "Plate1"));
  assert.equal(await game.text("TotalBet/Value"), "1");
  await game.tapThrough("COINPlus", "COINPlus", "LEVELPlus", "LEVELPlus");
  assert.equal(await game.text("BetWindow/COINValue"), "5");
  assert.equal(await game.text("TotalBet/Value"), "15");
  await game.tapThrough("LEVELMinus", "LEVELMinus", "ClickBlocker");

  // One reel in play: it alone spins, and the request names the first level and the third coin.
  await spin(game, "empty reel");
  await game.rest();
  assert.equal(JSON.parse(requestTexts(game)[1]).payload.levelIndex, 0);
  assert.equal(JSON.parse(requestTexts(game)[1]).payload.betIndex, 2);
  assert.equal(await game.shownBalance(), game.server.balance);

  // Below the stake of five a sync warns at once, and a spin asks nothing.
  game.server.syncBalance(4);
  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup");
  assert.equal(spins(game).length, 2);
});

test("an empty position shows one of the three empty pictures, and a win of five stakes its popup", async (t) => {
  const game = await open(t, "SL_DUVA");
  await spin(game, "empty reel");
  await game.rest();
  assert.match((await game.node("Reel1/Strip/Symbol")).sprite, /^symbol\/[789]$/);
  assert.equal((await game.node("Reel0/Strip/Symbol")).sprite, "symbol/4");

  await spin(game, "win of five stakes");
  await game.untilVisible("CometWin", { every: 0 });
  const opened = game.time;
  // The popup only shows: it writes no amount, which the win label alone gives.
  await game.step(0.5);
  assert.deepEqual(await game.texts("CometWin"), []);
  assert.deepEqual(await shown(game, ["BigWin", "SimpleWin"]), [false, false]);
  assert.equal(await tintOf(game, "Plate0"), await tintOf(game, "Plate2"));
  assert.notEqual(await tintOf(game, "Plate0"), "#ffffffff");
  await game.untilHidden("CometWin");
  near(game.time - opened, 2, 0.15);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "15.00");
  assert.equal(await game.text("Message"), "Pays 15");
  assert.equal(await game.shownBalance(), game.server.balance);

  await spin(game, "three planets");
  await game.untilVisible("CometWin");
  await game.tap("Skip");
  assert.equal(await game.visible("CometWin"), false);
  await game.rest();
});

test("a quick stop lands the reels without waiting out their bounce, and turbo leaves out the cycle's end", async (t) => {
  const game = await open(t, "SL_DUVA");
  const landing = async (before) => {
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => spins(game).length > before, { every: 0 });
    return game.time;
  };
  let asked = await landing(0);
  await game.tap("Stop");
  await game.until(() => played(game, "dot").length === 3, { every: 0 });
  const quick = game.time - asked;
  await game.rest();
  asked = await landing(1);
  await game.until(() => played(game, "dot").length === 6, { every: 0 });
  const slow = game.time - asked;
  await game.rest();
  // Unstopped, each reel bounces 0.7 s before the next one stops.
  assert.ok(slow - quick > 1.2, `${quick} against ${slow}`);
  await game.tap("TurboOff");
  asked = await landing(2);
  await game.until(() => played(game, "dot").length === 9, { every: 0 });
  assert.ok(game.time - asked < slow, `${game.time - asked} against ${slow}`);
  await game.rest();
});

test("a green respin turns the reels that did not stay, and stops 0.8 s after its result", async (t) => {
  const game = await open(t, "SL_DUVA");
  await spin(game, "zero respin with frozen reels");
  await game.until(async () => (await game.text("Message")) === "Respin", { every: 0 });
  assert.ok(await game.visible("RespinHeading"));
  await game.until(() => spins(game).length === 2, { every: 0 });
  const asked = game.time;
  const rests = await Promise.all([0, 2].map(async (reel) => (await game.node(`Reel${reel}/Strip`)).position.y));
  await game.step(0.3);
  const later = await Promise.all([0, 2].map(async (reel) => (await game.node(`Reel${reel}/Strip`)).position.y));
  assert.deepEqual(later, rests);
  const middle = (await game.node("Reel1/Strip")).position.y;
  await game.step(0.1);
  assert.notEqual((await game.node("Reel1/Strip")).position.y, middle);
  // The stop waits 0.8 s, then the loop's cycle, then bounces 0.7 s into place with its sound.
  await game.until(() => played(game, "win").some((time) => time > asked), { every: 0 });
  const stopped = game.time - asked;
  assert.ok(stopped >= 1.45 && stopped <= 2.6, `${stopped}`);
  await game.rest();
  assert.ok(await game.visible("Heading"));
  assert.equal(spins(game).length, 2);
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("red respins: the red set spins while each result asks, the frozen reels stay, and the heading comes back after the last", async (t) => {
  const game = await open(t, "SL_DUVA");
  await spin(game, "red chain of three");
  await game.until(() => played(game, "respin").length > 0, { every: 0 });
  const began = game.time;
  await game.untilVisible("RedSpin", { every: 0 });
  near(game.time - began, 1, 0.1);
  // The display blinks for two seconds and ends shown.
  const seen = [];
  for (let look = 0; look < 9; look++) {
    seen.push(await game.visible("RedSpin"));
    await game.step(0.25);
  }
  assert.ok(seen.includes(false) && seen.at(-1), JSON.stringify(seen));
  assert.ok(await game.visible("RedReel0"));
  await game.until(() => spins(game).length === 4, { within: 40 });
  assert.ok(await game.visible("RespinHeading"));
  await game.rest();
  assert.equal(spins(game).length, 4);
  assert.deepEqual(await shown(game, ["Heading", "RedSpin", "RedReel0"]), [true, false, false]);
  assert.equal((await game.node("Reel1/Strip/Symbol")).sprite, "symbol/2");
  assert.equal(await game.shownBalance(), game.server.balance);

  // A red respin in which every reel stays still asks and shows its result.
  await spin(game, "all reels frozen");
  await game.rest();
  assert.equal(spins(game).length, 6);

  // A green respin whose result asks for red goes on with the red set.
  await spin(game, "green then red");
  await game.untilVisible("RedSpin", { within: 20 });
  await game.rest();
  assert.equal(spins(game).length, 9);
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("the button beside the auto-spin panel starts a run and stops it, and starts another after one has run out", async (t) => {
  const game = await open(t, "SL_DUVA");
  assert.equal(await game.tappable("AutoStop"), false);
  await game.tapThrough("Auto", "Count1");
  await game.untilTappable("AutoStop");
  assert.equal(spins(game).length, 0);
  await game.tap("AutoStop");
  await game.until(() => spins(game).length === 2, { within: 20 });
  await game.tap("AutoStop");
  assert.equal(await game.tappable("AutoStop"), false);
  await game.rest();
  const stopped = spins(game).length;
  assert.ok(stopped <= 3, `${stopped}`);
  assert.ok(await game.tappable("Spin"));

  await game.tapThrough("Menu", "Settings", "AutoSpinPopup/Plus", "AutoSpinPopup/Plus", "AutoSpinPopup/Close");
  await game.tap("AutoStop");
  await game.until(() => spins(game).length === stopped + 2, { within: 30 });
  await game.rest();
  assert.equal(spins(game).length, stopped + 2);
  assert.ok(await game.tappable("AutoStop"));
  await game.tap("AutoStop");
  await game.until(() => spins(game).length > stopped + 2, { within: 10 });
  await game.rest();
});

test("the auto-spin settings open at 0 with nothing armed, also over a count chosen on the panel", async (t) => {
  const game = await open(t, "SL_DUVA");
  await game.tapThrough("Auto", "Count2");
  await game.untilTappable("AutoStop");
  assert.equal(await game.text("AutoBadge/Count"), "25");
  await game.tapThrough("Menu", "Settings");
  assert.equal(await game.text("AutoSpinPopup/Value"), "0");
  await game.tap("AutoSpinPopup/Close");
  assert.equal(await game.visible("AutoBadge"), false, "the badge says what is armed");
  assert.equal(await game.tappable("AutoStop"), false, "no run of 25 is left behind the 0");

  // What the slider then sets is what runs.
  await game.tapThrough("Menu", "Settings", "AutoSpinPopup/Plus", "AutoSpinPopup/Close");
  assert.equal(await game.text("AutoBadge/Count"), "1");
  await game.tap("AutoStop");
  await game.until(() => spins(game).length === 1, { within: 20 });
  await game.rest();
  assert.equal(spins(game).length, 1);
});

test("the link: only an expired session is lost, a refused connect says so, and the blocker goes with it", async (t) => {
  const game = await open(t, "SL_DUVA");
  assert.equal(game.entered.length, 1);
  game.server.socketError("hiccup");
  await game.frames(3);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.ok(logged(game, "[ERROR] Socket error: hiccup"));
  game.server.anotherDevice();
  await game.frames(3);
  assert.equal(await game.visible("AnotherDevicePopup"), false);
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [7] },
    features: { levels: [9] },
    player: { balance: 42 },
  });
  await game.frames(3);
  assert.equal(await game.text("Balance/Value"), "42.00");
  assert.equal(await game.text("TotalBet/Value"), "63");
  assert.equal(game.entered.length, 1);
  game.server.socketError("Session expired");
  await game.untilVisible("DisconnectPopup");
  assert.ok(await game.tappable("DisconnectPopup/Ok"));

  const refused = (server) => server.fault("connect /playground", { refuse: "no" });
  const again = await launch(t, "SL_DUVA", { ready: false, before: refused });
  await again.untilVisible("DisconnectPopup", { within: 8 });
  await again.tapThrough("DisconnectPopup/Ok");
  await again.untilLeft();
});

test("a later init's bet lists keep the level's place and the coin chosen where they can, and the bar shows the stake sent", async (t) => {
  const game = await open(t, "SL_DUVA");
  await game.tapThrough("Menu", "BetSettings", "COINPlus", "LEVELMinus", "ClickBlocker");
  assert.equal(await game.text("TotalBet/Value"), "4");
  // The coins and levels of the init; the stake that the bar then shows. The lists of the first init leave the bet
  // window as it stands.
  for (const [bets, levels, shown] of [
    [[1, 2, 5], [1, 2, 3], 4],
    [[1, 2, 5, 10], [1, 3, 4], 6],
    [[1, 5], [2, 3], 3],
    [[4, 8], [5], 20],
  ]) {
    game.server.push("game:init", {
      id: "initData",
      gameData: { bets },
      features: { levels },
      player: { balance: 90 },
    });
    await game.frames(3);
    assert.equal(await game.text("TotalBet/Value"), String(shown), `${bets} by ${levels}`);
    const before = spins(game).length;
    await spin(game, "loss");
    await game.until(() => spins(game).length > before);
    const { betIndex, levelIndex } = spins(game).at(-1).payload;
    assert.equal(bets[betIndex] * levels[levelIndex], shown, "the stake sent");
    await game.rest();
  }
});

test("a second hand-off connects anew: its init shows the balance, but the game is not entered again", async (t) => {
  const game = await open(t, "SL_DUVA");
  await game.tapThrough("Menu", "BetSettings", "LEVELMinus", "ClickBlocker");
  assert.equal(await game.text("TotalBet/Value"), "2");
  game.server.balance = 77;
  await game.handOffAgain();
  // The input blocker stays down all the while: the hand-off leaves it as the first init left it.
  const blocked = [];
  await game.until(
    async () => {
      blocked.push(await game.visible("RaycastBlocker"));
      return game.server.received("connect /playground").length === 2;
    },
    { every: 0 },
  );
  await game.step(1);
  blocked.push(await game.visible("RaycastBlocker"));
  assert.deepEqual([...new Set(blocked)], [false]);
  assert.equal(await game.text("Balance/Value"), "77.00");
  assert.equal(game.entered.length, 1);
  // The bet window keeps the player's level, and the controls can be used.
  assert.equal(await game.text("TotalBet/Value"), "2");
  await spin(game, "loss");
  await game.rest();
  assert.equal(JSON.parse(requestTexts(game)[0]).payload.levelIndex, 1);
});

linkLogScenario("SL_DUVA", {
  title:
    "the hand-off in the game's words, no notice, and no line of a pushed balance, the background's limit or the way out",
  // A hand-off in its JSON form is told before it is read, and the token never is.
  before: async (game) => {
    const from = game.log.length;
    const { cookie } = await game.handOffAgain();
    const handedOff = game.log.slice(from).map(({ text }) => text);
    assert.deepEqual(handedOff.slice(0, 2), [
      "[SocketIOManager] Received authentication data.",
      handOffLine.replace("{url}", game.server.url),
    ]);
    assert.ok(!handedOff.some((text) => text.includes(cookie)));
    await game.until(() => game.server.received("connect /playground").length === 2);
    // The handshake carries the handed-off token, alone.
    assert.deepEqual(game.server.received("connect /playground").at(-1).auth, { token: cookie });
    await game.step(1);
  },
  notices: [],
  told: [handOffLine, ...setUpLines, "✅ Connected to server.", "{init}"],
  untold: ["Balance Sync", "Background timeout", "Closing Socket"],
});

test("focus mutes every sound and gives each its own state back, the player's mute too", async (t) => {
  const game = await open(t, "SL_DUVA");
  const heard = (from) => game.sounds.slice(from).filter(({ loop, volume }) => !loop && volume > 0);
  await game.focus(false);
  let mark = game.sounds.length;
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(heard(mark), []);
  await game.focus(true);
  await game.tap("SoundOn");
  await game.focus(false);
  await game.focus(true);
  mark = game.sounds.length;
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(heard(mark), []);
  await game.tap("SoundOff");
  mark = game.sounds.length;
  await spin(game, "loss");
  await game.rest();
  assert.ok(heard(mark).some(({ clip }) => clip === "dot"));
});

test("details: level texts, rules texts, a win below five stakes, empty reels untinted, the count-down", async (t) => {
  const game = await open(t, "SL_DUVA");
  await game.tapThrough("Menu", "BetSettings");
  assert.equal(await game.text("BetWindow/COINValue"), "1");
  assert.equal(await game.text("BetWindow/LEVELValue"), "3");
  await game.tapThrough("ClickBlocker", "Menu", "Rules");
  assert.match(await game.text("RulesPopup/RedSpin"), /^A comet can turn the reels red/);
  assert.match(await game.text("RulesPopup/ZeroSpin"), /^An empty reel beside others/);
  await game.tapThrough("RulesPopup/Close");

  await game.tapThrough("Menu", "BetSettings", "LEVELMinus", "ClickBlocker");
  assert.deepEqual(await shown(game, ["Reel0", "Reel1", "Reel2"]), [true, true, false]);
  assert.equal(await tintOf(game, "Plate1"), "#ffffffff");
  assert.notEqual(await tintOf(game, "Plate2"), "#ffffffff");
  assert.equal(await game.text("TotalBet/Value"), "2");
  await game.tapThrough("Menu", "BetSettings", "LEVELPlus", "ClickBlocker");

  // The stake counts the balance down over a second.
  game.server.force({ line: [5, 0, 5], win: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  const midway = Number(await game.text("Balance/Value"));
  assert.ok(midway > 97 && midway < 100, `${midway}`);
  await game.step(0.6);
  assert.equal(await game.text("Balance/Value"), "97.00");
  await game.rest();
  // A win of one stake: no popup, the reel that shows nothing keeps its white.
  assert.equal(await game.visible("CometWin"), false);
  assert.equal(await game.text("Message"), "Pays 3");
  assert.equal(await tintOf(game, "Plate1"), "#ffffffff");
  assert.notEqual(await tintOf(game, "Plate0"), "#ffffffff");
  // The next spin clears the win and its message.
  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await game.text("Win/Value"), "0.00");
  assert.equal(await game.text("Message"), "");
  await game.rest();
  game.server.force({ line: [1, 1, 1], win: 4 });
  await game.tap("Spin");
  await game.until(() => played(game, "win").length >= 1, { within: 10 });
  await game.rest();
  assert.equal(await game.text("Win/Value"), "12.00");
  assert.ok(!game.sounds.some(({ clip }) => clip === "bigwin"));
});

test("details: a red respin keeps each empty picture, and turbo leaves out the respin's wait", async (t) => {
  const game = await open(t, "SL_DUVA");
  await spin(game, "red chain of three");
  await game.untilVisible("RedReel0", { within: 10 });
  const normal = (await game.node("Reel0/Strip/Symbol")).sprite;
  const red = (await game.node("RedReel0/Strip/Symbol")).sprite;
  assert.match(normal, /^symbol\/[789]$/);
  assert.equal(red.split("/")[1], normal.split("/")[1], `${normal} against ${red}`);
  // The red sign shows beside the respin heading, and neither covers the other.
  await game.untilVisible("RedSpin", { within: 3 });
  assert.ok(await game.visible("RespinHeading"));
  const [sign, heading] = [(await game.node("RedSpin")).box, (await game.node("RespinHeading")).box];
  assert.ok(sign.y >= heading.y + heading.height || heading.y >= sign.y + sign.height, JSON.stringify([sign, heading]));
  await game.rest();

  await game.tap("TurboOff");
  await spin(game, "zero respin with frozen reels");
  await game.until(() => spins(game).length === 6, { within: 20 });
  const asked = game.time;
  await game.until(() => played(game, "win").some((time) => time > asked), { every: 0 });
  assert.ok(game.time - asked < 0.8, `${game.time - asked}`);
  await game.rest();
});

test("details: orientation turns the layout, and the link warns at the third missed pong and gives up at the fifth", async (t) => {
  const game = await open(t, "SL_DUVA");
  // A quarter turn, begun 0.2 s after the call and done in 0.2 s more; neither call writes to the log.
  const logs = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  const turned = async () => Math.abs((await game.node("OC/Stage")).rotation + 90) < 0.5;
  near(await game.timeUntil(turned), 0.4, 0.05);
  assert.equal(game.log.length, logs);

  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup");
  near(await game.timeUntil(() => game.visible("DisconnectPopup")), 4, 0.1);
  assert.ok(await game.tappable("DisconnectPopup/Ok"));
  assert.ok(logged(game, "5 consecutive pongs missed"));
});

test("details: a minute in the background closes the link, and the auto-spin panel's zero turns the run off", async (t) => {
  const game = await open(t, "SL_DUVA");
  await game.tapThrough("Auto", "Count1");
  await game.untilTappable("AutoStop");
  await game.tapThrough("Auto", "Count0");
  assert.equal(await game.tappable("AutoStop"), false);

  await game.focus(false);
  await game.step(61);
  await game.untilVisible("DisconnectPopup");
  await game.focus(true);
  assert.ok(await game.tappable("DisconnectPopup/Ok"));
});

test("details: server texts literal, the back key, a lost green respin, the win count, turbo without a stop", async (t) => {
  const marked = (server) =>
    server.fault("game:init", {
      edit: (init) => {
        const red = init.uiData.paylines.symbols.find(({ name }) => name === "REDRESPIN");
        red.name = "RedRespin";
        red.description = "<b>Red</b> comets <color=red>stay</color>";
      },
    });
  const game = await open(t, "SL_DUVA", { before: (server) => ((server.balance = 100), marked(server)) });
  await game.tapThrough("Menu", "Rules");
  assert.equal(await game.text("RulesPopup/RedSpin"), "<b>Red</b> comets <color=red>stay</color>");
  await game.tapThrough("RulesPopup/Close");

  await game.back();
  await game.untilVisible("QuitPopup");
  await game.step(0.6);
  await game.back();
  await game.untilHidden("QuitPopup");

  // A green respin that wins nothing: the heading comes back a second after the last reel lands.
  game.server.force({ line: [3, 0, 4], zero: true, frozen: [0, 2], then: [{ line: [3, 1, 4] }] });
  await game.tap("Spin");
  await game.until(() => spins(game).length === 2, { within: 10 });
  await game.until(() => played(game, "dot").length === 4, { within: 10, every: 0 });
  near(await game.timeUntil(() => game.visible("Heading")), 1, 0.1);
  await game.rest();

  // The win counts up over 0.2 s.
  game.server.force({ line: [1, 1, 1], win: 4 });
  await game.tap("Spin");
  await game.until(async () => (await game.text("Message")) === "Pays 12", { within: 10, every: 0 });
  const early = Number(await game.text("Win/Value"));
  assert.ok(early < 12, `${early}`);
  await game.step(0.25);
  assert.equal(await game.text("Win/Value"), "12.00");
  await game.rest();

  await game.tap("TurboOff");
  await spin(game, "loss");
  await game.frames(3);
  assert.equal(await game.visible("Stop"), false);
  await game.rest();
});

test("details: a frozen reel stays still on the red set, and a run that cannot pay its stake ends", async (t) => {
  const game = await open(t, "SL_DUVA", { before: (server) => (server.balance = 7) });
  await spin(game, "red chain of three");
  await game.until(() => spins(game).length === 2, { within: 10 });
  const still = (await game.node("RedReel1/Strip")).position.y;
  const moving = (await game.node("RedReel0/Strip")).position.y;
  await game.step(0.2);
  assert.equal((await game.node("RedReel1/Strip")).position.y, still);
  assert.notEqual((await game.node("RedReel0/Strip")).position.y, moving);
  await game.rest();

  for (let round = 0; round < 4; round++) game.server.force("loss");
  game.server.syncBalance(5);
  await game.frames(2);
  await game.tapThrough("Auto", "Count1");
  await game.untilTappable("AutoStop");
  await game.tap("AutoStop");
  await game.untilVisible("LowBalancePopup", { within: 20 });
  await game.tap("LowBalancePopup/Ok");
  await game.rest();
  assert.equal(spins(game).length, 5);
  assert.ok(await game.tappable("Spin"));
  assert.ok(await game.tappable("AutoStop"));
});

test("details: before the first init, a dead link, a cut one and a minute away each leave the way out usable", async (t) => {
  const noDeal = (server) => server.fault("game:init", { silence: true });
  const cases = [
    [(server) => (noDeal(server), server.fault("game:ping", { silence: true })), async () => {}],
    [(server) => server.fault("game:init", { drop: true }), async () => {}],
    [
      noDeal,
      async (game) => {
        await game.step(2);
        await game.focus(false);
        await game.step(61);
        await game.focus(true);
      },
    ],
  ];
  for (const [before, act] of cases) {
    const game = await launch(t, "SL_DUVA", { ready: false, before });
    await act(game);
    await game.untilVisible("DisconnectPopup", { within: 20 });
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  }
});

test("details: a red chain's win is shown on the plain reels after it, and one reel in play clicks once", async (t) => {
  const game = await open(t, "SL_DUVA");
  game.server.force({ line: [0, 2, 0], red: true, frozen: [1], then: [{ line: [2, 2, 2], red: false }] });
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(await shown(game, ["Heading", "RedSpin", "RedReel0"]), [true, false, false]);
  for (const reel of [0, 1, 2]) {
    assert.equal((await game.node(`Reel${reel}/Strip/Symbol`)).sprite, "symbol/2");
    assert.notEqual(await tintOf(game, `Plate${reel}`), "#ffffffff");
  }
  assert.equal(await game.text("Win/Value"), "180.00");
  assert.equal(await game.shownBalance(), game.server.balance);

  await game.tapThrough("Menu", "BetSettings", "LEVELMinus", "LEVELMinus", "ClickBlocker");
  const before = played(game, "dot").length + played(game, "win").length;
  await spin(game, "loss");
  await game.rest();
  assert.equal(played(game, "dot").length + played(game, "win").length - before, 1);
});

test("a red respin whose answer cannot be read puts the red set away, is told, and shows the server's balance once it is pushed", async (t) => {
  const game = await open(t, "SL_DUVA");
  await spin(game, "red chain of three");
  await game.until(() => spins(game).length === 1 && game.log.some(({ text }) => text.includes("ResultData")), {
    every: 0,
  });
  game.server.fault("SPIN", { malformed: true, times: 1 });
  await game.untilVisible("RedSet", { within: 15, every: 0 });
  await game.until(() => spins(game).length === 2, { within: 15, every: 0 });
  await checkUnreadTold(game, {});
  await game.untilTappable("Spin", { within: 15 });
  game.takeFaults();
  assert.equal(await game.visible("RedSet"), false);
  game.server.syncBalance();
  await game.step(0.3);
  await game.checkBalance();
});

test("the notices' OK closes or leaves without a click, where the quit popup's buttons click", async (t) => {
  const game = await open(t, "SL_DUVA");
  const clicksOf = async (tap) => {
    const earlier = played(game, "button").length;
    await tap();
    await game.frames(3);
    return played(game, "button").length - earlier;
  };
  game.server.syncBalance(1);
  await game.untilVisible("LowBalancePopup");
  assert.equal(await clicksOf(() => game.tap("LowBalancePopup/Ok")), 0);
  assert.equal(await game.visible("LowBalancePopup"), false);
  game.server.syncBalance(100);
  assert.equal(await clicksOf(() => game.tap("Exit")), 1);
  assert.equal(await clicksOf(() => game.tap("QuitPopup/No")), 1);
  assert.equal(await game.visible("QuitPopup"), false);

  game.server.socketError("Session expired");
  await game.untilVisible("DisconnectPopup");
  assert.equal(await clicksOf(() => game.tap("DisconnectPopup/Ok")), 0);
  await game.untilLeft();
});

test("the planet, the comet and the satellite stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t, "SL_DUVA");
  await checkEdgeScenery(game);
});

test("details: the low-balance notice puts the rules away, and the link's notices put the notice and the settings away", async (t) => {
  const game = await open(t, "SL_DUVA");
  await game.tapThrough("Menu", "Rules");
  game.server.syncBalance(0.5);
  await game.untilVisible("LowBalancePopup");
  assert.deepEqual(await shown(game, ["RulesPopup", "Backdrop"]), [false, true]);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup");
  assert.deepEqual(await shown(game, ["LowBalancePopup", "AutoSpinPopup", "Backdrop"]), [false, false, true]);
});

test("details: a hand-off with an empty namespace plays on the default one", async (t) => {
  const game = await launch(t, "SL_DUVA", { nameSpace: "", before: (server) => (server.balance = 100) });
  assert.equal(game.server.received("connect /playground").length, 1);
  await spin(game, "loss");
  await game.rest();
  await game.checkBalance();
});

test("details: a hand-off text that reads as no record is told as received and does nothing more", async (t) => {
  const game = await open(t, "SL_DUVA");
  const from = game.log.length;
  for (const text of ["not json", "[1, 2]", "null"]) {
    await game.member("SocketIOManager", "ReceiveAuthToken", text);
    await game.step(1);
  }
  assert.deepEqual(
    game.log.slice(from).map(({ text }) => text),
    Array(3).fill("[SocketIOManager] Received authentication data."),
  );
  assert.equal(game.server.received("connect /playground").length, 1);
  await spin(game, "loss");
  await game.rest();
  await game.checkBalance();
});

describe("the round's finer points", () => {
  test("a large win and balance keep two decimals without grouping, and the pay message the bare number", async (t) => {
    const game = await open(t, "SL_DUVA", { before: (server) => (server.balance = 12345.5) });
    assert.equal(await game.text("Balance/Value"), "12345.50");
    game.server.force({ line: [1, 1, 1], win: 400 });
    await game.tap("Spin");
    await game.untilVisible("CometWin", { within: 10 });
    await game.step(0.3);
    assert.equal(await game.text("Message"), "Pays 1200");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "1200.00");
    assert.equal(await game.text("Balance/Value"), "13542.50");
  });

  test("a half cent of the balance rounds up, before a spin, through its count-down and after a win", async (t) => {
    const game = await open(t, "SL_DUVA", { before: (server) => (server.balance = 100.625) });
    assert.equal(await game.text("Balance/Value"), "100.63");
    game.server.force({ line: [1, 1, 1], win: 5 });
    await game.tap("Spin");
    await game.untilVisible("CometWin", { within: 10 });
    await game.rest();
    assert.equal(game.server.balance, 112.625);
    assert.deepEqual([await game.text("Win/Value"), await game.text("Balance/Value")], ["15.00", "112.63"]);
  });

  test("an init message on the result event is read by its id, as one on the init event", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.push("result", {
      id: "initData",
      gameData: { bets: [7] },
      features: { levels: [9] },
      player: { balance: 42 },
    });
    await game.frames(3);
    assert.equal(await game.text("Balance/Value"), "42.00");
    assert.equal(await game.text("TotalBet/Value"), "63");
    assert.equal(game.entered.length, 1);
  });

  test("59 s away keeps the link, a pong after the third miss puts the reconnection notice away", async (t) => {
    const game = await open(t, "SL_DUVA");
    await game.focus(false);
    await game.step(59);
    await game.focus(true);
    await game.step(3);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await spin(game, "loss");
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);

    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup");
    game.server.clearFaults();
    await game.untilHidden("ReconnectPopup", { within: 5 });
    await game.step(10);
    assert.deepEqual(await shown(game, ["ReconnectPopup", "DisconnectPopup"]), [false, false]);
  });

  test("a namespace ended by the server shows the disconnection notice and says so in the log", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.disconnect();
    await game.untilVisible("DisconnectPopup");
    assert.ok(logged(game, "⚠️ Disconnected from server."));
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("an auto run counts down what is left, and the reels-in-play text is the server's", async (t) => {
    const marked = (server) =>
      server.fault("game:init", {
        edit: (init) => {
          const reels = init.uiData.paylines.symbols.find(({ name }) => name === "REELACTIVATION");
          reels.name = "ReelActivation";
          reels.description = "More reels, more pays";
        },
      });
    const game = await open(t, "SL_DUVA", { before: marked });
    await game.tapThrough("Menu", "Rules");
    assert.equal(await game.text("RulesPopup/ReelActivation"), "More reels, more pays");
    await game.tapThrough("RulesPopup/Close");

    for (let round = 0; round < 12; round++) game.server.force("loss");
    await game.tapThrough("Auto", "Count1");
    await game.untilTappable("AutoStop");
    assert.equal(await game.text("AutoBadge/Count"), "10");
    await game.tap("AutoStop");
    await game.until(() => spins(game).length === 2, { within: 20 });
    assert.equal(await game.text("AutoBadge/Count"), "8");
    await game.tap("AutoStop");
    await game.rest();
  });
});

describe("a win's landings and the auto-spin panel's slide", () => {
  test("each reel of a winning spin lands with the win sound, not the dot", async (t) => {
    const game = await open(t, "SL_DUVA");
    const [win, dot] = [played(game, "win").length, played(game, "dot").length];
    await game.play("three planets");
    assert.equal(played(game, "win").length - win, 3);
    assert.equal(played(game, "dot").length - dot, 0);
  });

  test("the auto-spin panel's button is off for the 0.5 s of the panel's slide", async (t) => {
    const game = await open(t, "SL_DUVA");
    await game.tap("Auto");
    await game.frames(2);
    const on = async () => (await game.node("Auto")).interactable;
    assert.equal(await on(), false);
    near(await game.timeUntil(on, { every: 0 }), 0.5, 0.06);
  });
});

describe("what the player meets around a red respin and the menu", () => {
  test("the red heading blinks every half second and stands after two", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.force("green then red");
    await game.tap("Spin");
    await game.untilVisible("RedSpin", { within: 30, every: 1 / 60 });
    const seen = [];
    for (let step = 0; step < 5; step++) {
      seen.push(await game.visible("RedSpin"));
      await game.step(0.5);
    }
    assert.deepEqual(seen.slice(0, 4), [true, false, true, false]);
    await game.step(0.1);
    assert.equal(await game.visible("RedSpin"), true);
    await game.rest();
  });
});

test("the rules and the settings, opened from the menu, put the menu away", async (t) => {
  const game = await open(t, "SL_DUVA");
  const menuOut = async () => (await game.node("Rules")).box.y;
  const away = await menuOut();
  for (const [entry, popup] of [
    ["Rules", "RulesPopup"],
    ["Settings", "AutoSpinPopup"],
  ]) {
    await game.tap("Menu");
    await game.step(0.6);
    assert.notEqual(await menuOut(), away, "the menu came out");
    await game.tap(entry);
    await game.step(0.6);
    assert.deepEqual([await game.visible(popup), await menuOut()], [true, away], entry);
    await game.tap(`${popup}/Close`);
    await game.step(0.3);
  }
});

describe("the spin's and the respins' times, the coin's ends and the missed pong's line", () => {
  test("the request follows the reels in play, started 0.1 s apart, and a big win in a run holds the next spin 2.5 s", async (t) => {
    const game = await open(t, "SL_DUVA");
    await spin(game, "loss");
    near(await game.timeUntil(() => spins(game).length === 1, { every: 0 }), 0.3, 0.02);
    await game.rest();
    await game.tapThrough("Menu", "BetSettings", "LEVELMinus", "LEVELMinus", "ClickBlocker");
    await game.step(0.6);
    await spin(game, "loss");
    near(await game.timeUntil(() => spins(game).length === 2, { every: 0 }), 0.1, 0.02);
    await game.rest();

    await game.tapThrough("Menu", "BetSettings", "LEVELPlus", "LEVELPlus", "ClickBlocker");
    game.server.force("win of five stakes");
    for (let round = 0; round < 12; round++) game.server.force("loss");
    await game.tapThrough("Auto", "Count1");
    await game.untilTappable("AutoStop");
    await game.tap("AutoStop");
    await game.untilVisible("CometWin", { within: 20, every: 0 });
    // The popup's 2 s, the half second after the count, and the three reels' starts.
    near(await game.timeUntil(() => spins(game).length === 4, { within: 20, every: 0 }), 2 + 0.5 + 0.3, 0.05);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("a red respin sounds, shows its sign a second later, and asks two seconds and its reels' starts after that", async (t) => {
    const game = await open(t, "SL_DUVA");
    const respins = played(game, "respin").length;
    game.server.force("red chain of three");
    await game.tap("Spin");
    await game.until(() => played(game, "respin").length > respins, { within: 20, every: 0 });
    near(await game.timeUntil(() => game.visible("RedSpin"), { every: 0 }), 1, 0.03);
    // Reel 1 stays: two reels start, 0.1 s apart.
    near(await game.timeUntil(() => spins(game).length === 2, { within: 10, every: 0 }), 2 + 0.2, 0.03);
    await game.rest();
  });

  test("the coin stops at its last value, every press clicking, and a missed pong is counted in the log", async (t) => {
    const game = await open(t, "SL_DUVA");
    await game.tapThrough("Menu", "BetSettings");
    await game.step(0.6);
    const before = played(game, "button").length;
    const values = [];
    for (let press = 0; press < 4; press++) {
      await game.tap("COINPlus");
      values.push(await game.text("BetWindow/COINValue"));
    }
    assert.deepEqual(values, ["2", "5", "5", "5"]);
    assert.equal(played(game, "button").length - before, 4);
    assert.equal(await game.text("TotalBet/Value"), "15");
    await game.tap("ClickBlocker");
    game.server.fault("game:ping", { silence: true });
    await game.step(4.5);
    assert.deepEqual(
      game.log.filter(({ text }) => text.includes("Pong missed")).map(({ level, text }) => [level, text]),
      [["warning", "⚠️ Pong missed #1/5"]],
    );
  });
});

test("during a spin the menu, its rules and turbo stay at hand, while the spin, the panel, the bet and the settings do not", async (t) => {
  const game = await open(t, "SL_DUVA");
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  await spin(game, "loss");
  await game.step(0.5);
  const usable = async (names) => Promise.all(names.map(async (name) => (await game.node(name)).interactable));
  assert.deepEqual(await usable(["Menu", "TurboOff", "Spin", "Auto"]), [true, true, false, false]);
  await game.tap("Menu");
  await game.step(0.6);
  assert.deepEqual(await usable(["Rules", "Settings", "BetSettings"]), [true, false, false]);
  await game.tap("ClickBlocker");
  await game.rest();
});

describe("a second look: the stake before the first init", () => {
  test("before the first init the stake reads 10.00", async (t) => {
    const game = await launch(t, "SL_DUVA", {
      ready: false,
      before: (server) => server.fault("game:init", { silence: true }),
    });
    await game.until(async () => (await game.text("TotalBet/Value")) !== "", { within: 5, every: 0 });
    assert.equal(await game.text("TotalBet/Value"), "10.00");
  });

  test("the back key over the rules brings the quit popup and puts the rules away; its yes leaves 0.5 s later", async (t) => {
    const game = await open(t, "SL_DUVA");
    await game.tapThrough("Menu", "Rules");
    await game.back();
    await game.untilVisible("QuitPopup");
    assert.equal(await game.visible("RulesPopup"), false);
    await game.tap("QuitPopup/Yes");
    near(await game.timeUntil(() => game.send("launching"), { within: 5, every: 1 / 60 }), 0.5, 0.04);
    await game.untilLeft();
  });

  test("the auto-spin panel's counts are 10, 25, 50 and 100, and each closes the panel", async (t) => {
    const game = await open(t, "SL_DUVA");
    for (const [button, count] of [
      ["Count1", "10"],
      ["Count3", "50"],
      ["Count4", "100"],
    ]) {
      await game.tapThrough("Auto", button);
      await game.untilTappable("AutoStop");
      assert.equal(await game.text("AutoBadge/Count"), count);
      await game.step(0.6);
      assert.equal(await game.visible("ClickBlocker"), false);
    }
    assert.equal(spins(game).length, 0);
  });

  test("a socket error without a message is no expired session: the game plays on", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.socketError("");
    await game.step(1);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await spin(game, "loss");
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
  });
});

test("in auto spin the quick stop still shows while the reels turn, and the auto-spin panel's button stays off", async (t) => {
  const game = await open(t, "SL_DUVA");
  await game.tapThrough("Auto", "Count1");
  await game.untilTappable("AutoStop");
  await game.tap("AutoStop");
  await game.until(() => spins(game).length === 1, { within: 20, every: 0 });
  await game.step(0.6);
  assert.deepEqual([await game.tappable("Stop"), (await game.node("Auto")).interactable], [true, false]);
  await game.tap("AutoStop");
  await game.rest();
});

describe("fresh details: the symbols' frames of a win, the back key over the low-balance notice and the spin's loop", () => {
  test("a win plays the frames of each reel with a symbol, and an empty reel's picture stays still", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix[0] = ["5", "0", "5"]) });
    await spin(game, "win of five stakes");
    await game.untilVisible("CometWin", { within: 30, every: 0 });
    const frames = [new Set(), new Set(), new Set()];
    for (let frame = 0; frame < 30; frame++) {
      await game.frames(1);
      for (const reel of [0, 1, 2]) frames[reel].add((await game.node(`Reel${reel}/Strip/Symbol`)).frame);
    }
    assert.ok(frames[0].size > 1 && frames[2].size > 1, "the symbols play");
    assert.deepEqual([...frames[1]], [-1], "the empty picture stays still");
    await game.rest();
    // The next spin stops them on their first frame.
    await spin(game, "empty reel");
    const seen = new Set();
    for (let frame = 0; frame < 30; frame++) {
      await game.frames(1);
      seen.add((await game.node("Reel0/Strip/Symbol")).frame);
    }
    assert.deepEqual([...seen], [0]);
    await game.rest();
  });

  test("the back key over the low-balance notice brings the quit popup and puts the notice away", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.syncBalance(1);
    await game.untilVisible("LowBalancePopup", { within: 5 });
    await game.back();
    await game.frames(2);
    assert.ok(await game.visible("QuitPopup"));
    assert.equal(await game.visible("LowBalancePopup"), false);
  });

  test("the spin's loop sounds until the first reel's landing cuts it", async (t) => {
    const game = await open(t, "SL_DUVA");
    const before = game.sounds.length;
    await spin(game, "empty reel");
    await game.until(() => played(game, "dot").length > 0, { every: 0, within: 10 });
    const heard = game.sounds.slice(before).map(({ clip }) => clip);
    assert.ok(heard.includes("spin"), heard.join(", "));
    assert.equal(
      (await game.playing()).some(({ clip }) => clip === "spin"),
      false,
    );
    await game.rest();
  });
});

describe("fresh details: the bar's sound switched while the game is away, and pongs after the link is given up", () => {
  test("pongs that come back after the fifth miss leave the disconnection notice up", async (t) => {
    const game = await open(t, "SL_DUVA");
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 20, every: 0 });
    lift();
    await game.step(6);
    assert.ok(await game.visible("DisconnectPopup"), "no ping goes out any more, and nothing closes it");
    assert.ok(await game.tappable("DisconnectPopup/Ok"));
  });

  test("the sound switched off and on again while the game is away is heard at once, and stays on at its return", async (t) => {
    const game = await open(t, "SL_DUVA");
    const music = async () => (await game.playing()).find(({ loop }) => loop)?.volume ?? 0;
    assert.ok((await music()) > 0);
    await game.focus(false);
    await game.frames(2);
    assert.equal(await music(), 0);
    await game.tap("SoundOn");
    await game.tap("SoundOff");
    await game.frames(2);
    assert.ok((await music()) > 0, "the player's own switch lifts the silence of the focus");
    await game.focus(true);
    await game.frames(2);
    assert.ok((await music()) > 0);
  });
});

describe("the respins' reels and their frozen set", () => {
  const strip = async (game, name) => (await game.node(`${name}/Strip`)).position.y;
  /** Which of the reels named move over a fifth of a second. */
  const moving = async (game, names) => {
    const before = await Promise.all(names.map((name) => strip(game, name)));
    await game.step(0.2);
    const after = await Promise.all(names.map((name) => strip(game, name)));
    return names.filter((_, index) => after[index] !== before[index]);
  };

  test("a green respin gives the heading back a second after its landing, or after its win's count and half a second", async (t) => {
    const game = await open(t, "SL_DUVA");
    // A win of one stake: no big-win popup, a count of 0.2 s and its 0.5 s.
    for (const [win, sound, after] of [
      [0, "dot", 1],
      [1, "win", 0.2 + 0.5 + 1],
    ]) {
      game.server.force({ line: [3, 0, 3], zero: true, frozen: [0, 2], then: [{ line: [3, 3, 3], win }] });
      const first = spins(game).length;
      await game.tap("Spin");
      await game.until(() => spins(game).length === first + 2, { within: 10, every: 0 });
      const asked = game.time;
      await game.until(() => played(game, sound).some((time) => time > asked), { within: 10, every: 0 });
      const landed = game.time;
      assert.ok(await game.visible("RespinHeading"));
      await game.untilVisible("Heading", { within: 4, every: 0 });
      near(game.time - landed, after, 0.05);
      await game.rest();
    }
  });

  test("the menu rises into place in half a second, and a tap beside it sinks it away in another", async (t) => {
    const game = await open(t, "SL_DUVA");
    const y = async () => (await game.node("MenuColumn/Column")).position.y;
    await game.tap("Menu");
    const opened = game.time;
    await game.until(async () => Math.abs((await y()) + 36) < 0.01, { within: 2, every: 0 });
    near(game.time - opened, 0.5, 0.05);
    await game.tap("ClickBlocker");
    const shut = game.time;
    await game.untilHidden("MenuColumn", { within: 2, every: 0 });
    near(game.time - shut, 0.5, 0.05);
    assert.ok(Math.abs((await game.node("MenuColumn/Column")).position.y + 445) < 0.01);
  });

  test("the red set turns the other way from the plain reels", async (t) => {
    const game = await open(t, "SL_DUVA");
    await game.tap("Spin");
    await game.step(0.4);
    const plain = await strip(game, "Reel0");
    await game.step(0.1);
    const plainStep = (await strip(game, "Reel0")) - plain;
    await game.rest();
    await spin(game, "red chain of three");
    await game.until(() => spins(game).length === 3, { within: 10, every: 0 });
    const red = await strip(game, "RedReel0");
    await game.step(0.1);
    const redStep = (await strip(game, "RedReel0")) - red;
    assert.ok(
      plainStep !== 0 && redStep !== 0 && Math.sign(plainStep) !== Math.sign(redStep),
      `${plainStep} ${redStep}`,
    );
    await game.rest();
  });

  test("a reel a red answer freezes stays still in the next red respin, and a green answer's frozen reels are not kept", async (t) => {
    const game = await open(t, "SL_DUVA");
    const reels = ["RedReel0", "RedReel1", "RedReel2"];
    game.server.force({
      line: [0, 2, 0],
      red: true,
      frozen: [1],
      then: [
        { line: [2, 2, 0], red: true, frozen: [0] },
        { line: [2, 2, 4], red: false },
      ],
    });
    await game.tap("Spin");
    await game.until(() => spins(game).length === 2, { within: 10, every: 0 });
    assert.deepEqual(await moving(game, reels), ["RedReel0", "RedReel2"]);
    await game.until(() => spins(game).length === 3, { within: 20, every: 0 });
    assert.deepEqual(await moving(game, reels), ["RedReel2"]);
    await game.rest();

    // The green answer names reels 0 and 1; the red respin after it keeps only the first spin's 0 and 2.
    await spin(game, "green then red");
    await game.until(() => spins(game).length === 6, { within: 30, every: 0 });
    assert.deepEqual(await moving(game, reels), ["RedReel1"]);
    await game.rest();
  });

  test("with two reels in play a green respin turns the one that did not stay, and the third stays away", async (t) => {
    const game = await open(t, "SL_DUVA");
    await game.tapThrough("Menu", "BetSettings", "LEVELMinus", "ClickBlocker");
    game.server.force({ line: [3, 0, 0], zero: true, frozen: [0], then: [{ line: [3, 3, 0], win: 0 }] });
    await game.tap("Spin");
    await game.until(() => spins(game).length === 2, { within: 10, every: 0 });
    assert.deepEqual(await moving(game, ["Reel0", "Reel1"]), ["Reel1"]);
    assert.equal(await game.visible("Reel2"), false);
    await game.rest();
    assert.equal(JSON.parse(requestTexts(game)[1]).payload.levelIndex, 1);
  });
});

describe("the counts after a quick stop and after a red respin's landing", () => {
  test("after a quick stop the win is counted once the last reel's bounce of 0.7 s has ended", async (t) => {
    const game = await open(t, "SL_DUVA");
    await spin(game, "three planets");
    await game.until(() => spins(game).length > 0, { every: 0 });
    await game.tap("Stop");
    await game.until(() => played(game, "win").length === 3, { every: 0, within: 10 });
    const landed = game.time;
    await game.until(async () => (await game.text("Message")).startsWith("Pays"), { every: 0, within: 5 });
    near(game.time - landed, 0.7, 0.05);
    await game.rest();
  });
  test("a red respin's reels land without waiting for their bounce, and its win is counted once the last has bounced", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.force({ line: [0, 2, 0], red: true, frozen: [1], then: [{ line: [4, 2, 4], win: 2, red: false }] });
    await game.tap("Spin");
    await game.until(() => spins(game).length === 2, { every: 0, within: 20 });
    await game.until(() => played(game, "win").length === 2, { every: 0, within: 10 });
    const [first, last] = played(game, "win");
    assert.ok(last - first < 0.7, `the second red reel lands ${last - first} s after the first`);
    await game.until(async () => (await game.text("Message")).startsWith("Pays"), { every: 0, within: 5 });
    near(game.time - last, 0.7, 0.05);
    await game.rest();
  });
});

test("in turbo the lit turbo button's bolt plays its frames, and stands still again once turbo is off", async (t) => {
  const game = await open(t, "SL_DUVA");
  await checkTurboButtonPlays(game, { assert });
});

describe("a purse at the stake's edge, the big win's skip and a green respin's big win", () => {
  test("a purse of exactly the stake plays without a notice, and a spin's first tap clicks the spin's own sound", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.syncBalance(3);
    await game.frames(3);
    assert.equal(await game.visible("LowBalancePopup"), false);
    const [clicks, spinClicks] = [played(game, "button").length, played(game, "spinbutton").length];
    await spin(game, "loss");
    await game.frames(2);
    assert.deepEqual([played(game, "button").length - clicks, played(game, "spinbutton").length - spinClicks], [0, 1]);
    await game.rest();
    assert.equal(spins(game).length, 1);
    assert.equal(await game.visible("LowBalancePopup"), false);
  });

  test("the quick stop clicks and goes at once", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await spin(game, "loss");
    await game.untilTappable("Stop");
    const clicks = played(game, "button").length;
    await game.tap("Stop");
    await game.frames(1);
    assert.equal(await game.visible("Stop"), false);
    assert.equal(played(game, "button").length - clicks, 1);
    await game.rest();
  });

  test("a big win skipped frees the spin half a second later, the big-win sound at its opening", async (t) => {
    const game = await open(t, "SL_DUVA");
    await spin(game, "win of five stakes");
    await game.untilVisible("CometWin", { within: 20, every: 0 });
    assert.ok(
      played(game, "bigwin").some((time) => Math.abs(time - game.time) < 0.05),
      "the big-win sound opens the popup",
    );
    await game.step(0.4);
    await game.tap("Skip");
    near(await game.timeUntil(() => game.tappable("Spin"), { within: 5, every: 0 }), 0.55, 0.08);
  });

  test("a green respin's win of five stakes opens the big win, and the heading comes back 2 + 0.5 + 1 s after its landing", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.force({ line: [3, 0, 3], zero: true, frozen: [0, 2], then: [{ line: [3, 3, 3], win: 5 }] });
    await game.tap("Spin");
    await game.until(() => spins(game).length === 2, { within: 10, every: 0 });
    const asked = game.time;
    await game.until(() => played(game, "win").some((time) => time > asked), { within: 10, every: 0 });
    const landed = game.time;
    await game.untilVisible("CometWin", { within: 3, every: 0 });
    assert.ok(await game.visible("RespinHeading"));
    await game.untilHidden("RespinHeading", { within: 6, every: 0 });
    near(game.time - landed, 2 + 0.5 + 1, 0.1);
    await game.rest();
    assert.equal(await game.text("Win/Value"), "15.00");
  });

  test("a red chain that wins nothing leaves the win at 0.00 and the message line empty", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.force({ line: [0, 2, 0], red: true, frozen: [1], then: [{ line: [1, 2, 3], red: false, win: 0 }] });
    await game.tap("Spin");
    await game.until(async () => (await game.text("Message")) === "Respin", { within: 10, every: 0 });
    await game.rest();
    assert.deepEqual([await game.text("Win/Value"), await game.text("Message")], ["0.00", ""]);
  });
});

describe("the link after a notice, and a game put away", () => {
  test("a new hand-off after the disconnection notice puts the notice away once it connects, and the game plays", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.socketError("Session expired");
    await game.untilVisible("DisconnectPopup");
    await game.handOffAgain();
    await game.until(() => game.server.received("connect /playground").length === 2, { within: 5 });
    await game.frames(3);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await spin(game, "loss");
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
  });

  test("a minimized game is silent and gets its music back when it is restored", async (t) => {
    const game = await open(t, "SL_DUVA");
    const music = async () => (await game.playing()).find(({ loop }) => loop)?.volume ?? 0;
    assert.ok((await music()) > 0);
    await game.minimize(true);
    await game.frames(2);
    assert.equal(await music(), 0);
    await game.minimize(false);
    await game.frames(2);
    assert.ok((await music()) > 0);
  });
});

test("a red respin's win plays the red symbols' frames and marks every reel with a symbol, the frozen one too", async (t) => {
  const game = await open(t, "SL_DUVA");
  game.server.force({ line: [0, 2, 0], red: true, frozen: [1], then: [{ line: [4, 2, 4], win: 2, red: false }] });
  await game.tap("Spin");
  await game.until(async () => (await game.text("Message")) === "Pays 6", { within: 20, every: 0 });
  assert.ok(await game.visible("RedReel0"));
  const frames = new Set();
  for (let frame = 0; frame < 20; frame++) {
    await game.frames(1);
    frames.add((await game.node("RedReel0/Strip/Symbol")).frame);
  }
  assert.ok(frames.size > 1, "the red symbol plays its frames");
  for (const reel of [0, 1, 2]) assert.notEqual(await tintOf(game, `Plate${reel}`), "#ffffffff", `plate ${reel}`);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "6.00");
});

test("details: an empty size, left to its wait, changes nothing and logs nothing", async (t) => {
  const game = await open(t, "SL_DUVA");
  const logs = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(0.5);
  assert.deepEqual(
    game.log.slice(logs).map(({ text }) => text),
    [],
  );
  assert.equal((await game.node("OC/Stage")).rotation, 0);
});

test("details: a big win left alone closes itself 2 s after it opened", async (t) => {
  const game = await open(t, "SL_DUVA");
  await spin(game, "win of five stakes");
  await game.untilVisible("CometWin", { within: 20, every: 0 });
  near(await game.timeUntil(async () => !(await game.visible("CometWin")), { within: 5, every: 0 }), 2, 0.1);
  await game.rest();
});

test("details: the jackpots, notices and states that a server pushes are not listened to", async (t) => {
  const game = await open(t, "SL_DUVA");
  const before = game.log.length;
  for (const [event, text] of [
    ["jackpot:sync", "not a record"],
    ["jackpot:sync", '{"values":{"MINI":5}}'],
    ["socketState", "true"],
    ["internalError", "oops"],
    ["alert", "hello"],
  ])
    game.server.push(event, text);
  await game.frames(3);
  assert.deepEqual(
    game.log.slice(before).map(({ text }) => text),
    [],
  );
  assert.equal(await game.visible("DisconnectPopup"), false);
});

test("details: in auto spin the next spin waits for the big win to close and half a second more", async (t) => {
  const game = await open(t, "SL_DUVA");
  const { server } = game;
  server.force("win of five stakes");
  for (let round = 0; round < 3; round++) server.force("loss");
  await game.tapThrough("Auto", "Count1");
  await game.untilTappable("AutoStop");
  await game.tap("AutoStop");
  await game.untilVisible("CometWin", { within: 20, every: 0 });
  const asked = server.requests.length;
  await game.untilHidden("CometWin", { within: 5, every: 0 });
  assert.equal(server.requests.length, asked, "no spin while the big win shows");
  const wait = await game.timeUntil(() => server.requests.length > asked, { within: 10, every: 0 });
  assert.ok(wait >= 0.5, `the next spin ${wait} s after the big win closed`);
  await game.tap("AutoStop");
  await game.rest();
});

describe("the auto-spin panel's arrow, a run over a red chain and the balance after a loss or an empty push", () => {
  test("the auto-spin panel's arrow turns about its upright axis as the panel slides in, and back as it goes", async (t) => {
    const game = await open(t, "SL_DUVA");
    const arrow = async () => {
      const { tilt, rotation } = await game.node("AutoSpinPanel/Slide/Icon");
      return { tilt, rotation, x: (await game.node("AutoSpinPanel/Slide")).position.x };
    };
    await game.tap("Auto");
    await game.step(0.25);
    const midway = (await arrow()).tilt.y;
    assert.ok(midway > 0 && midway < 180, `${midway}`);
    await game.step(0.35);
    assert.deepEqual(await arrow(), { tilt: { x: 0, y: 180 }, rotation: 0, x: 0 });
    await game.tap("ClickBlocker");
    await game.step(0.6);
    assert.deepEqual(await arrow(), { tilt: { x: 0, y: 0 }, rotation: 0, x: 940 });
  });

  test("a run's next spin is asked only once a red chain has put the red set and its heading away", async (t) => {
    const game = await open(t, "SL_DUVA");
    await game.tapThrough("Auto", "Count1");
    await game.untilTappable("AutoStop");
    game.server.force("red chain of three");
    await game.tap("AutoStop");
    await game.until(() => spins(game).length === 5, { within: 60, every: 0 });
    assert.deepEqual(await shown(game, ["RespinHeading", "RedSpin", "RedReel0"]), [false, false, false]);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("a losing spin shows the server's balance once the reels rest, not only the stake taken", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.fault("SPIN", { edit: (answer) => (answer.player = { ...answer.player, balance: 50 }), times: 1 });
    await spin(game, "loss");
    await game.rest();
    assert.equal(await game.text("Balance/Value"), "50.00");
  });

  test("a balance push without a balance, or one that is no record, leaves the shown balance", async (t) => {
    const game = await open(t, "SL_DUVA");
    for (const text of ["{}", "oops"]) {
      game.server.push("balance:sync", text);
      await game.frames(3);
      assert.equal(await game.text("Balance/Value"), "100.00", text);
      assert.equal(await game.visible("LowBalancePopup"), false, text);
    }
  });
});

describe("a second look: the pictures beyond the symbols, the plates, the layout's sizes and the popups' order", () => {
  test("a server's number of an empty picture shows that picture, still, and the round plays on with its win", async (t) => {
    const game = await open(t, "SL_DUVA");
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => ((answer.matrix[0] = ["5", "8", "5"]), (answer.payload.currentWinning = 3)),
    });
    await spin(game, "loss");
    await game.until(async () => (await game.text("Message")) === "Pays 3", { within: 10, every: 0 });
    const frames = new Set();
    for (let frame = 0; frame < 20; frame++) {
      await game.frames(1);
      frames.add((await game.node("Reel1/Strip/Symbol")).frame);
    }
    assert.deepEqual([(await game.node("Reel1/Strip/Symbol")).sprite, [...frames]], ["symbol/8", [-1]]);
    // A number that is not the empty one is marked with the win.
    assert.notEqual(await tintOf(game, "Plate1"), "#ffffffff");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "3.00");
  });

  test("at one reel a win marks its plate alone, and a level raised after whitens only the other two", async (t) => {
    const game = await open(t, "SL_DUVA");
    await game.tapThrough("Menu", "BetSettings", "LEVELMinus", "LEVELMinus", "ClickBlocker");
    const disabled = await tintOf(game, "Plate1");
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix[0] = ["1", "1", "1"]) });
    await spin(game, "three planets");
    await game.rest();
    const plates = async () => Promise.all([0, 1, 2].map((reel) => tintOf(game, `Plate${reel}`)));
    const [won, ...others] = await plates();
    assert.notEqual(won, "#ffffffff");
    assert.deepEqual(others, [disabled, disabled]);
    await game.tapThrough("Menu", "BetSettings", "LEVELPlus", "LEVELPlus", "ClickBlocker");
    assert.deepEqual(await plates(), [won, "#ffffffff", "#ffffffff"]);
  });

  test("the newest of two sizes counts, blanks around its numbers are read, and a square window is upright", async (t) => {
    const game = await open(t, "SL_DUVA");
    const rotation = async () => (await game.node("OC/Stage")).rotation;
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "2340,1080");
    const seen = new Set();
    for (let frame = 0; frame < 40; frame++) {
      await game.frames(1);
      seen.add(await rotation());
    }
    assert.deepEqual([...seen], [0]);
    await game.member("OrientationChange", "SwitchDisplay", " 1080 , 2340 ");
    await game.step(0.6);
    assert.equal(await rotation(), -90);
    const logs = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "-1920,1080");
    await game.step(0.6);
    assert.deepEqual(
      game.log.slice(logs).map(({ level, text }) => [level, text]),
      [["warning", "[OrientationChange] Invalid format received in SwitchDisplay"]],
    );
    assert.equal(await rotation(), -90);
    await game.resize(1000, 1000);
    await game.member("OrientationChange", "SwitchDisplay", "1000,1000");
    await game.step(0.6);
    assert.equal(await rotation(), -90);
    near((await game.node("OC")).scale.x, 1000 / 1920, 0.001);
  });

  test("the quit popup stays under the low-balance and the disconnection notices, which puts the first away", async (t) => {
    const game = await open(t, "SL_DUVA");
    await game.tap("Exit");
    game.server.syncBalance(1);
    await game.frames(3);
    assert.deepEqual(await shown(game, ["QuitPopup", "LowBalancePopup"]), [true, true]);
    game.server.socketError("Session expired");
    await game.frames(3);
    assert.deepEqual(await shown(game, ["QuitPopup", "LowBalancePopup", "DisconnectPopup"]), [true, false, true]);
    assert.ok(await game.tappable("DisconnectPopup/Ok"));
  });

  test("a green respin plays its sound with its heading and shows no quick stop; the big win's skip makes no click", async (t) => {
    const game = await open(t, "SL_DUVA");
    await spin(game, "zero respin with frozen reels");
    await game.untilVisible("RespinHeading", { within: 10, every: 0 });
    assert.ok(played(game, "respin").some((time) => Math.abs(time - game.time) < 0.02));
    await game.until(() => spins(game).length === 2, { within: 10, every: 0 });
    await game.step(0.3);
    assert.equal(await game.visible("Stop"), false);
    await game.rest();

    await spin(game, "win of five stakes");
    await game.untilVisible("CometWin", { within: 20, every: 0 });
    const clicks = played(game, "button").length;
    await game.tap("Skip");
    await game.frames(3);
    assert.equal(played(game, "button").length, clicks);
    await game.rest();
  });
});

test("details: once yes is pressed the back key no longer closes the quit popup", async (t) => {
  const game = await open(t, "SL_DUVA");
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.step(0.6);
  await game.tap("QuitPopup/Yes");
  await game.frames(1);
  await game.back();
  await game.frames(3);
  assert.equal(await game.visible("QuitPopup"), true);
  await game.untilLeft();
});

test("details: a turning strip falls 2300 units a second at an even pace and starts again from the top", async (t) => {
  const game = await open(t, "SL_DUVA");
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 5000, times: 1 });
  await game.tap("Spin");
  for (const reel of ["Reel0", "Reel1", "Reel2"]) {
    const y = async () => (await game.node(`${reel}/Strip`)).position.y;
    // From the first frame after a restart, a quarter second at a time.
    let last = await y();
    for (;;) {
      await game.frames(1);
      const now = await y();
      if (now > last) break;
      last = now;
    }
    const at = game.time;
    const first = await y();
    const seen = [];
    for (let k = 1; k <= 3; k++) {
      await game.step(at + 0.25 * k - game.time);
      seen.push(await y());
    }
    for (let k = 0; k < 3; k++) near(seen[k] - first, -2300 * 0.25 * (k + 1), 25);
  }
});

test("a cut link is not made again by the game: the disconnection notice stays, its OK at hand", async (t) => {
  const game = await open(t, "SL_DUVA");
  const connects = () => game.server.received("connect /playground").length;
  assert.equal(connects(), 1);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 10 });
  await game.step(20);
  assert.equal(connects(), 1);
  assert.ok(await game.tappable("DisconnectPopup/Ok"));
});
