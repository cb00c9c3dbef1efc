import { describe } from "node:test";
import {
  autoSpinPopupScenario,
  linkLogScenario,
  logged,
  near,
  nearEach,
  open,
  quitClosedOverWinPopup,
  outOfFocusAcrossSuspension,
  pushStopsTheStakeCount,
  played,
  reconnectedByPongs,
  spin,
  stripTurns,
} from "../../../kit/slot_controller/scenarios.mjs";
import { awayByHost } from "../../../kit/line_slot/player.mjs";
import {
  ackOpeningLines,
  checkBackKeyOnTheWayOut,
  checkExitUserDrops,
  clicksCutEachOther,
  checkQuitNoHeldOverLoss,
  checkSizeReports,
  musicSwitchedOnAway,
  speakerButtons,
} from "../../../kit/ack_slot/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { apart, checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";
import { drawnOver } from "../../../tests/support/drawOrder.mjs";

/** The last result that the client heard, from its log. */
const lastAnswer = (game) => JSON.parse(game.log.findLast(({ text }) => text.startsWith('{"id":"ResultData"')).text);
const thunderRig = { blank: true, coins: 6 };
const lastInitLines = (game) =>
  JSON.parse(game.log.find(({ text }) => text.includes('"initData"')).text.replace(/^[^{]*/, "")).gameData.lines;

/**
 * Starts free spins of a mode, lets a win and then a loss be played in them, and gives how much longer the win held
 * the next spin back than the loss did, each from its reels' last landing.
 */
async function winHoldOverLoss(game, mode, layer) {
  await spin(game, mode);
  await game.untilVisible(layer, { within: 30 });
  const start = game.server.requests.length;
  for (const outcome of ["line win", "loss", "loss"]) game.server.force(outcome);
  /** When the request of the spin after `spins` from now went out. */
  const asked = async (spins) => {
    await game.until(() => game.server.requests.length === start + spins + 1, { within: 60, every: 0 });
    return game.time;
  };
  await asked(0);
  const [second, third] = [await asked(1), await asked(2)];
  const lastStopBefore = (time) => Math.max(...played(game, "spinstop").filter((stop) => stop < time));
  return second - lastStopBefore(second) - (third - lastStopBefore(third));
}

test("the music switched back on while the game is away is heard at once, and stays on after its return", async (t) => {
  assert.deepEqual(await musicSwitchedOnAway(await open(t, "SL_KOZU")), { away: true, back: true });
});

test("the bar has no speaker of its own: the settings switch the sounds, the music apart", async (t) => {
  const game = await open(t, "SL_KOZU");
  assert.deepEqual(await speakerButtons(game), []);
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  await game.tapThrough("Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
  await spin(game, "loss");
  await game.step(0.5);
  assert.deepEqual(await heard(), ["bg"], "the music alone is heard with the sounds off");
  await game.rest();
  await game.tapThrough("Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
  await spin(game, "loss");
  await game.until(async () => (await heard()).some((clip) => clip !== "bg"), { every: 0, within: 5 });
  await game.rest();
});

test("the link enters the game on every init, sends no AUTH, and opens a popup for another device", async (t) => {
  const game = await open(t, "SL_KOZU");
  assert.equal(game.server.received("AUTH").length, 0);
  assert.equal(game.entered.length, 1);
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [5], lines: [[1, 1, 1, 1, 1]] },
    player: { balance: 1 },
  });
  await game.frames(3);
  assert.equal(game.entered.length, 2, "a second init enters the game again");
  assert.equal(await game.text("TotalBet/Value"), "2", "and changes nothing of the play");
  assert.equal(await game.text("Balance/Value"), "100.000");
  await game.tap("Info");
  assert.equal(await game.text("Paytable/Symbol7/Value"), "5x - 5 \n4x - 2 \n3x - 1 \n", "nor a paytable it lacks");
  await game.tap("Paytable/Close");

  // A later init refreshes the paytable and the jackpots, at the bet that stands.
  const symbols = Array.from({ length: 14 }, (_, id) => ({ id, multiplier: id === 7 ? [60, 30, 10] : [] }));
  symbols[8] = { id: 8, multiplier: [], description: "Storm wild, again." };
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [5], lines: [[1, 1, 1, 1, 1]] },
    uiData: { paylines: { symbols } },
    features: { miniMultiplier: 11, majorMultiplier: 22, megaMultiplier: 33, grandMultiplier: 44 },
    player: { balance: 1 },
  });
  await game.frames(3);
  await game.tap("Info");
  assert.equal(await game.text("Paytable/Symbol7/Value"), "5x - 6 \n4x - 3 \n3x - 1 \n");
  assert.equal(await game.text("Paytable/Wild/Value"), "Storm wild, again.");
  await game.tap("Paytable/Close");
  assert.deepEqual(
    await Promise.all(["Mini", "Major", "Mega", "Grand"].map((name) => game.text(`Jackpots/${name}/Value`))),
    ["11", "22", "33", "44"],
  );
  assert.equal(await game.text("TotalBet/Value"), "2", "the bet in its plain form");
  await game.tap("Bet");
  await game.tap("BetPopup/Bet1");
  await game.tap("Info");
  assert.equal(await game.text("Paytable/Symbol7/Value"), "5x - 12 \n4x - 6 \n3x - 2 \n", "a new bet keeps it");
  await game.tap("Paytable/Close");

  const [{ auth }] = game.server.received("connect /playground");
  assert.ok(!logged(game, auth.token), "no token in the log");
  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup");
});

test("the buttons' clicks share one source: turbo pressed while the spin's click sounds cuts it", async (t) => {
  assert.deepEqual(await clicksCutEachOther(await open(t, "SL_KOZU"), "TurboOff"), {
    spinning: ["spin"],
    after: ["button"],
  });
});

test("the reels turn twice as fast in turbo", async (t) => {
  const game = await open(t, "SL_KOZU");
  const turns = () => stripTurns(game, "Reel0/Strip", { settle: 0.7, jump: 200 });
  near(await turns(), 2.5, 0.6);
  await game.tap("TurboOff");
  near(await turns(), 5, 0.6);
});

test("a reel turns off at its loop's pace without a swing back, and the first lands 0.45 s after the last starts", async (t) => {
  const game = await open(t, "SL_KOZU");
  // Five starts 0.15 s apart, the wait for the result's laying, and the first landing of 0.2 s (0.1 s in turbo).
  for (const [turbo, firstStop] of [
    [false, 0.6 + 0.45 + 0.2],
    [true, 0.6 + 0.35 + 0.1],
  ]) {
    if (turbo) await game.tap("TurboOff");
    const before = played(game, "spinstop").length;
    await spin(game, "loss");
    const at = game.time;
    const rest = (await game.node("Reel0/Strip")).position.y;
    const way = [];
    for (let frame = 0; frame < 4; frame++) {
      await game.frames(1);
      way.push((await game.node("Reel0/Strip")).position.y - rest);
    }
    const steps = way.map((y, index) => y - (way[index - 1] ?? 0));
    assert.ok(
      steps.every((step) => step < 0),
      `${turbo ? "in turbo " : ""}it only goes down: ${way}`,
    );
    near(steps.at(-1) / steps[0], 1, 0.05);
    await game.rest();
    near(played(game, "spinstop")[before] - at, firstStop, 0.04);
  }
});

test("the game says it loads, in a text that stands still, until the init comes, and the back key closes the quit popup with a click", async (t) => {
  const game = await open(t, "SL_KOZU", {
    ready: false,
    before: (server) => server.fault("game:init", { delay: 2000, times: 1 }),
  });
  await game.untilVisible("Loading");
  const texts = new Set();
  await game.until(
    async () => {
      texts.add(await game.text("Loading/Text"));
      return !(await game.visible("Loading"));
    },
    { within: 5, every: 0.25 },
  );
  assert.deepEqual([...texts].filter(Boolean), ["Loading..."], "the text stands still");
  await game.rest();

  await game.back();
  await game.untilVisible("QuitPopup");
  await game.step(0.6);
  const clicks = played(game, "button").length;
  await game.back();
  await game.untilHidden("QuitPopup");
  assert.equal(played(game, "button").length, clicks + 1);
});

test("a button sinks while it is pressed, unless it is off, as the settings are in a spin", async (t) => {
  const game = await open(t, "SL_KOZU");
  const press = async (selector) => {
    const point = await game.aim(selector);
    await game.pointer("down", point);
    const pressed = (await game.node(selector)).scale.x;
    await game.pointer("up", point);
    return [pressed, (await game.node(selector)).scale.x];
  };
  assert.deepEqual(await press("TurboOff"), [0.9, 1]);
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  assert.deepEqual(await press("Info"), [1, 1], "off while the reels turn");
  assert.equal(await game.tappable("Settings"), false, "and so are the settings");
  assert.equal(await game.tappable("TurboOn"), true, "turbo is not");
  await game.rest();
});

test("a balance that the server syncs shows with a win of nothing, and warns below the bet", async (t) => {
  const game = await open(t, "SL_KOZU");
  await game.play("line win");
  assert.notEqual(await game.text("Win/Value"), "0.000");
  game.server.syncBalance(1.5);
  await game.frames(3);
  assert.equal(await game.text("Balance/Value"), "1.500");
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.ok(await game.visible("LowBalancePopup"));
});

test("a spin that the balance refuses stops the win's show but leaves its amount in the readout", async (t) => {
  const game = await open(t, "SL_KOZU", { before: (server) => (server.balance = 10) });
  await game.play("line win");
  const win = await game.text("Win/Value");
  assert.notEqual(win, "0.000");
  assert.ok(await game.visible("WinLayer"), "the line's cells show on the win layer");
  await game.tap("Bet");
  await game.tap("BetPopup/Bet3");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup");
  assert.equal(game.server.requests.length, 1, "nothing is sent");
  assert.equal(await game.visible("WinLayer"), false, "the winning cells go back to the reels");
  assert.equal(await game.text("Win/Value"), win);
});

test("a minute of running game time out of focus closes the link", async (t) => {
  const game = await open(t, "SL_KOZU");
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(1.5);
  assert.ok(await game.visible("DisconnectPopup"));
});

test("focus back within the minute, the next loss of it counts its minute afresh", async (t) => {
  const game = await open(t, "SL_KOZU");
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(50);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(1);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(50);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(11);
  assert.ok(await game.visible("DisconnectPopup"));
});

test("a suspension of the process does not count toward the minute out of focus", async (t) => {
  await outOfFocusAcrossSuspension(await open(t, "SL_KOZU"));
});

test("the bet popup lists the totals, and a spin sends four keys", async (t) => {
  const game = await open(t, "SL_KOZU");
  await game.tap("Bet");
  assert.deepEqual(await Promise.all([0, 1, 2, 3, 4].map((index) => game.text(`BetPopup/Bet${index}`))), [
    "2",
    "4",
    "10",
    "20",
    "40",
  ]);
  assert.equal(await game.visible("BetPopup/Bet5"), false);
  await game.tap("BetPopup/Bet2");
  assert.equal(await game.visible("BetPopup"), false);
  assert.equal(await game.text("TotalBet/Value"), "10");
  await game.tap("Info");
  assert.equal(await game.text("Paytable/Symbol7/Value"), "5x - 25 \n4x - 10 \n3x - 5 \n");
  await game.tap("Paytable/Close");
  await spin(game, "loss");
  await game.frames(1);
  assert.equal(game.server.requests.length, 1, "the request leaves as the reels begin to turn");
  await game.rest();
  assert.ok(logged(game, '{"type":"SPIN","payload":{"betIndex":2,"Event":"","lastWinning":0,"index":0}}'));
  assert.deepEqual(
    await Promise.all(["Mini", "Major", "Mega", "Grand"].map((name) => game.text(`Jackpots/${name}/Value`))),
    ["10", "25", "100", "500"],
  );
  await game.checkBalance();
});

test("coins show their values, and a coin holds the next reel for a second in its frame", async (t) => {
  const game = await open(t, "SL_KOZU");
  await game.play("coins shown");
  for (const { position, coinsvalue } of lastAnswer(game).features.coinsValues) {
    const [row, reel] = position;
    assert.equal(await game.text(`Reel${reel}Row${row}/Coin`), `${coinsvalue}X`);
  }
  const before = played(game, "spinstop").length;
  await spin(game, "coin tease");
  await game.untilVisible("NextReel2");
  await game.rest();
  assert.equal(await game.visible("NextReel2"), false);
  const stops = played(game, "spinstop").slice(before);
  near(stops[2] - stops[1], 1.2, 0.06);
  near(stops[1] - stops[0], 0.2, 0.05);
});

test("wins of 10, 15 and 20 total bets open the three tiers, which close after 3 seconds", async (t) => {
  const game = await open(t, "SL_KOZU");
  const clips = ["smallwin", "bigwin"];
  const heard = () => clips.map((clip) => played(game, clip).length);
  for (const [outcome, title, clip] of [
    ["big win", "title-big", "bigwin"],
    ["huge win", "title-huge", "bigwin"],
    // The mega win asks for "mega", which names no clip of its own: the small win sounds.
    ["mega win", "title-mega", "smallwin"],
  ]) {
    const before = heard();
    await spin(game, outcome);
    await game.untilVisible("WinPopup");
    assert.equal((await game.node("WinPopup/Title")).sprite, title, outcome);
    assert.deepEqual(
      heard().map((count, index) => count - before[index]),
      clips.map((each) => Number(each === clip)),
      `${outcome} sounds ${clip} alone`,
    );
    near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 3, 0.1);
    await game.rest();
  }
  const small = played(game, "smallwin").length;
  await game.play("line win");
  assert.equal(played(game, "smallwin").length, small + 1, "a smaller win only sounds");
  await game.checkBalance();
});

test("after a win of several lines they take turns alone, 0.75 s each and 1 s in turbo", async (t) => {
  const game = await open(t, "SL_KOZU");
  const names = (nodes) => nodes.flatMap(({ name, children = [] }) => [name, ...names(children)]);
  const drawn = async () => names(await game.tree("Paylines")).filter((name) => name.startsWith("Line"));
  const lifted = async () => names(await game.tree("WinLayer")).filter((name) => /^Reel\dRow\d$/.test(name));
  for (const [turbo, seconds] of [
    [false, 0.75],
    [true, 1],
  ]) {
    if (turbo) await game.tap("TurboOff");
    await spin(game, "big win");
    await game.untilVisible("WinPopup");
    const { lineWins } = lastAnswer(game).payload;
    const lines = lineWins.map(({ lineIndex }) => `Line${lineIndex}`);
    assert.ok(lines.length >= 3);
    assert.deepEqual(await drawn(), lines, "the whole win first");
    assert.ok((await lifted()).length > lineWins[0].positions.length, "and its cells");
    await game.untilHidden("WinPopup", { within: 10, every: 0 });
    await game.frames(2);
    assert.deepEqual(await drawn(), [lines[0]], "the first line's turn shows it alone");
    assert.equal((await lifted()).length, lineWins[0].positions.length, "with its own cells");
    for (const [index, line] of lines.entries()) {
      if (index === 0) continue;
      if (index === 3) break;
      near(await game.timeUntil(async () => (await drawn()).includes(line), { every: 0 }), seconds, 0.05);
      assert.deepEqual(await drawn(), [line]);
      assert.equal((await lifted()).length, lineWins[index].positions.length);
    }
  }
  await spin(game, "loss");
  assert.deepEqual(await drawn(), [], "a spin takes the lines away");
  await game.rest();
});

test("a skipped win popup's close still comes 3 s after it opened, and closes the popup that followed it", async (t) => {
  const game = await open(t, "SL_KOZU");
  await game.tap("TurboOff");
  game.server.force("big win");
  game.server.force("big win");
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 20, every: 0 });
  const first = game.time;
  await game.tap("WinPopup/Skip");
  await game.untilTappable("Spin", { within: 20, every: 0 });
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 20, every: 0 });
  const second = game.time;
  assert.ok(second - first < 3, `the second opens ${second - first} s after the first`);
  await game.untilHidden("WinPopup", { within: 5, every: 0 });
  near(game.time - first, 3, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("a spin, its wins and Corvin's free spins are heard in the slot's own clips alone: his blade cuts in silence", async (t) => {
  const game = await open(t, "SL_KOZU");
  for (const outcome of ["line win", "big win", "corvin spins"]) await game.play(outcome);
  const own = ["bg", "bonus", "button", "spin", "spinstop", "smallwin", "bigwin", "bytheorder"];
  const heard = [...new Set(game.sounds.map(({ clip }) => clip))];
  assert.deepEqual(
    heard.filter((clip) => !own.includes(clip)),
    [],
  );
  assert.ok(
    ["spinstop", "smallwin", "bonus", "bytheorder"].every((clip) => heard.includes(clip)),
    heard.join(", "),
  );
});

test("Corvin's free spins open with the overlay, the popup and the blade, and play every spin for free", async (t) => {
  const game = await open(t, "SL_KOZU");
  await spin(game, "corvin spins");
  await game.untilVisible("FreeSpinOverlay");
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinOverlay"))), 1.5, 0.1);
  assert.ok(
    game.sounds.some(({ clip }) => clip === "bonus"),
    "the bonus music plays",
  );
  await game.untilVisible("FreeSpinPopup");
  assert.equal(await game.text("FreeSpinPopup/Count"), "10");
  assert.ok(await game.visible("FreeSpinPopup/Corvin"));
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinPopup"))), 1.8, 0.1);
  await game.untilVisible("Blade");
  await game.untilVisible("CorvinReel");

  const paid = game.server.requests.length;
  const balance = game.server.balance;
  for (let spin = 0; spin < 5; spin++) game.server.force("loss");
  game.server.force("retrigger");
  await game.until(() => game.server.requests.length === paid + 6, { within: 60 });
  await game.untilVisible("FreeSpinPopup");
  assert.equal(await game.text("FreeSpinPopup/Count"), "8", "four were left, and twelve are now");
  await game.rest();
  assert.equal(game.server.requests.length, paid + 18);
  assert.equal(game.server.balance >= balance, true, "free spins stake nothing");
  assert.equal(await game.visible("FreeSpinPanel"), false);
  await game.checkBalance();
});

test("free spins play with no stop button, and the spin after them shows it again", async (t) => {
  const game = await open(t, "SL_KOZU");
  await spin(game, "corvin spins");
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  await game.untilVisible("FreeSpinPanel", { within: 10 });
  const paid = game.server.requests.length;
  let stopShown = false;
  await game.until(
    async () => {
      stopShown ||= await game.visible("Stop");
      return !(await game.visible("FreeSpinPanel"));
    },
    { within: 90, every: 0.05 },
  );
  assert.equal(game.server.requests.length, paid + 10);
  assert.equal(stopShown, false);
  await game.rest();
  await spin(game, "loss");
  await game.untilVisible("Stop", { within: 2 });
});

test("Fennick lands a colossal symbol on three matching reels, and Maeve frames them", async (t) => {
  const game = await open(t, "SL_KOZU");
  await spin(game, "fennick spins");
  await game.untilVisible("FennickLayer/Colossal", { within: 30 });
  const [colossal, cell] = await Promise.all([game.node("FennickLayer/Colossal"), game.node("Reel0Row0")]);
  near(colossal.box.width / cell.box.width, 3, 0.05);
  await game.rest();
  await spin(game, "maeve spins");
  await game.untilVisible("MaeveLayer/Border", { within: 30 });
  await game.rest();
  await game.checkBalance();
});

test("the colossal symbol and Maeve's frame take three reels that match symbol for symbol, not in their joined digits", async (t) => {
  const game = await open(t, "SL_KOZU");
  // Reels 0 to 2 read 1-13-5, 11-3-5 and 1-13-5, alike only when their ids are run together; reels 2 to 4 match.
  const grid = [
    [1, 11, 1, 1, 1],
    [13, 3, 13, 13, 13],
    [5, 5, 5, 5, 5],
  ];
  const middleOf = async (selector) => {
    const { box } = await game.node(selector);
    return box.x + box.width / 2;
  };
  // Reels 1 to 3 match and reel 0 does not: the block starts at the second reel.
  const fromSecond = [
    [2, 4, 4, 4, 6],
    [7, 8, 8, 8, 9],
    [10, 12, 12, 12, 0],
  ];
  for (const [mode, frame, shown, middle] of [
    ["fennick spins", "FennickLayer/Colossal", grid, "Reel3Row0"],
    ["maeve spins", "MaeveLayer/Border", grid, "Reel3Row0"],
    ["fennick spins", "FennickLayer/Colossal", fromSecond, "Reel2Row0"],
    ["maeve spins", "MaeveLayer/Border", fromSecond, "Reel2Row0"],
  ]) {
    await spin(game, mode);
    game.server.force({ grid: shown });
    await game.untilVisible(frame, { within: 30 });
    await game.step(0.5);
    near(await middleOf(frame), await middleOf(middle), 2);
    await game.rest();
  }
});

test("thunder spins hold the coins, start again on a new coin, and collect them into one total", async (t) => {
  const game = await open(t, "SL_KOZU");
  const trigger = () => lastAnswer(game);
  game.server.force("thunder spins", thunderRig);
  game.server.force("no coin");
  game.server.force("new coin");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinOverlay");
  assert.equal((await game.node("FreeSpinOverlay/Words")).sprite, "overlay-thunder");
  await game.untilVisible("FreeSpinPopup");
  const matrix = trigger().matrix;
  assert.equal(await game.text("FreeSpinPopup/Count"), "3");
  assert.equal(await game.text("FreeSpinPopup/Heading"), "THUNDER SPINS");
  await game.untilVisible("ThunderLayer");
  // The bar keeps the spins awarded, named as such, while the grid counts down the spins left.
  await game.until(async () => (await game.text("ThunderInfo/Left")) === "2", { within: 30 });
  assert.equal(await game.text("FreeSpinPanel/Left/Value"), "3");
  assert.equal(await game.text("FreeSpinPanel/Left/Caption"), "AWARDED");
  await game.untilVisible("FreeSpinPopup", { within: 30 });
  assert.equal(await game.text("FreeSpinPopup/Count"), "2", "one was left, and three are now");
  assert.equal(await game.text("FreeSpinPopup/Heading"), "THUNDER SPINS");
  game.server.force("grand prize");
  const spins = game.server.requests.length;
  const total = () => game.text("ThunderInfo/Total/Value");
  await game.until(async () => (await total()).endsWith("X"), { within: 30 });
  assert.equal(game.server.requests.length, spins + 1, "the grand prize ends the spins at once");
  // The coins fly into the total reel by reel, from the top.
  const held = lastAnswer(game).features.bonus.frozenIndices;
  assert.equal(held.length, 15);
  const values = [...held]
    .sort((a, b) => a.position[1] - b.position[1] || a.position[0] - b.position[0])
    .map(({ coinsvalue }) => coinsvalue);
  const sums = values.map((_, index) => values.slice(0, index + 1).reduce((sum, value) => sum + value));
  assert.equal(await total(), `${sums[0]}X`);
  for (const sum of sums.slice(1, 3)) near(await game.timeUntil(async () => (await total()) === `${sum}X`), 0.6, 0.05);
  await game.untilVisible("WinPopup", { within: 30 });
  assert.equal((await game.node("WinPopup/Title")).sprite, "title-thunder");
  near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 2.5, 0.1);
  await game.rest();
  assert.equal(await game.visible("ThunderLayer"), false);
  assert.equal((await game.node("ThunderInfo/Total/Value")).text, "0.000", "the next thunder spins count from nothing");
  for (const [row, texts] of matrix.entries())
    for (const [reel, id] of texts.entries())
      assert.equal((await game.node(`Reel${reel}Row${row}/Icon`)).sprite, `symbol/${id}`, "the trigger's grid is back");
  await game.checkBalance();
  // Free spins later count free spins again.
  await spin(game, "corvin spins");
  await game.untilVisible("FreeSpinPopup", { within: 30 });
  assert.equal(await game.text("FreeSpinPopup/Heading"), "FREE SPINS");
  assert.equal((await game.node("FreeSpinOverlay/Words")).sprite, "overlay-art");
  await game.untilVisible("CorvinReel", { within: 30 });
  assert.equal(await game.text("FreeSpinPanel/Left/Caption"), "FREE SPINS");
});

test("two mode flags start no free spins, and auto spin goes on after a mode with what it had left", async (t) => {
  const game = await open(t, "SL_KOZU");
  await game.play("two flags");
  assert.equal(await game.tappable("Spin"), true);
  assert.equal(await game.visible("FreeSpinPanel"), false);

  for (let spin = 0; spin < 3; spin++) game.server.force("loss");
  game.server.force("thunder spins", thunderRig);
  await game.tap("Auto");
  await game.tap("AutoSpinPopup/Preset15");
  await game.until(() => game.server.requests.length === 1 + 4, { within: 60 });
  assert.equal(await game.text("AutoStop/Left"), "11", "the fourth of fifteen leaves eleven");
  await game.untilVisible("ThunderLayer", { within: 30 });
  assert.equal(await game.visible("AutoStop"), false, "auto spin waits through the feature");
  await game.untilHidden("ThunderLayer", { within: 120 });
  await game.until(async () => (await game.text("AutoStop/Left")) === "10", { within: 30 });
  await game.until(async () => !(await game.visible("AutoStop")), { within: 300 });
  await game.rest();
  await game.checkBalance();
});

test("thunder spins won inside Fennick's free spins hide his layer, play out, and hand the rest of the free spins back", async (t) => {
  const game = await open(t, "SL_KOZU");
  await spin(game, "fennick spins");
  await game.untilVisible("FennickLayer", { within: 30 });
  const started = game.server.requests.length;
  game.server.force("thunder spins", thunderRig);
  for (let spin = 0; spin < 3; spin++) game.server.force("no coin");
  await game.untilVisible("ThunderLayer", { within: 60 });
  assert.equal(await game.visible("FennickLayer"), false, "the thunder spins take the reels");
  const left = lastAnswer(game).features.freeSpin.freeSpinCount;
  await game.untilHidden("ThunderLayer", { within: 120 });
  assert.equal(game.server.requests.length, started + 1 + 3, "three thunder spins without a new coin");
  assert.ok(await game.visible("FennickLayer"), "the free spins go on in Fennick's layer");
  await game.rest();
  assert.equal(game.server.requests.length, started + 1 + 3 + left, "every free spin that was left is played");
  await game.checkBalance();
});

test("the auto spin count steps by one from 1 and wraps at 1 and 1000", async (t) => {
  const game = await open(t, "SL_KOZU");
  await game.tap("Auto");
  const counts = [];
  for (const button of ["Up", "Down", "Down", "Up"]) {
    await game.tap(`AutoSpinPopup/${button}`);
    counts.push(await game.text("AutoSpinPopup/Count"));
  }
  assert.deepEqual(counts, ["2", "1", "1000", "1"]);
});

linkLogScenario("SL_KOZU", {
  title: "a true state alone told, an init as it comes, an answer by its text, and the way out's two ends",
  // A spin's answer is told once, by its text alone.
  before: async (game) => {
    const from = game.log.length;
    await spin(game, "loss");
    await game.rest();
    const answers = game.log.slice(from).filter(({ text }) => text.includes('"ResultData"'));
    assert.equal(answers.length, 1);
    assert.ok(answers[0].text.startsWith("{"), answers[0].text);
  },
  notices: ["my state is True"],
  told: [
    ...ackOpeningLines,
    "Received some_event with data: {init}",
    "[SOCKET] Background timeout — closing connection",
    "Closing Socket",
    "Socket Closed",
  ],
  untold: ["Balance Sync", "Waiting for socket to close"],
  away: awayByHost,
});

test("the jackpot plates stand whole, under nothing, and clear of the frame, the title, the settings and each other in every window", async (t) => {
  const game = await open(t, "SL_KOZU");
  const plates = ["Mini", "Major", "Mega", "Grand"].map((name) => `Jackpots/${name}`);
  const faults = [];
  for (const [width, height] of [[1280, 720], LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1.6);
    const shape = `${width}x${height}`;
    const others = ["Reels/Frame", "Board/Title", "Board/Settings", ...plates];
    const boxes = Object.fromEntries(
      await Promise.all(others.map(async (selector) => [selector, (await game.node(selector)).box])),
    );
    for (const plate of plates) {
      const { x, y, width: w, height: h } = boxes[plate];
      if (x < 0 || y < 0 || x + w > width || y + h > height) faults.push(`${shape}: ${plate} is cut`);
      for (const other of others)
        if (other !== plate && !apart(boxes[plate], boxes[other], 4)) faults.push(`${shape}: ${plate} meets ${other}`);
      if ((await drawnOver(game, plate, { window: [width, height] })).length)
        faults.push(`${shape}: ${plate} is drawn over`);
    }
  }
  assert.deepEqual(faults, []);
});

test("the tree, the storm cloud and the blackbird stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t, "SL_KOZU");
  await checkEdgeScenery(game);
});

test("ExitUser closes the socket and leaves the game on screen until the unanswered pings give the link up", async (t) => {
  const game = await open(t, "SL_KOZU");
  await checkExitUserDrops(game);
});

autoSpinPopupScenario("SL_KOZU", { presets: [15, 20, 25, 30, 40, 100], count: 1 });

describe("thunder spins' coins, landings and pauses", () => {
  const trigger = async (game, edit) => {
    if (edit) game.server.fault("SPIN", { times: 1, edit });
    game.server.force("thunder spins", thunderRig);
    for (let spin = 0; spin < 3; spin++) game.server.force("no coin");
    await game.tap("Spin");
    await game.untilVisible("ThunderLayer", { within: 30 });
  };

  test("a held coin of another symbol shows no multiple in the grid, and its multiple still counts in the total", async (t) => {
    const game = await open(t, "SL_KOZU");
    await trigger(game, (answer) => (answer.features.bonus.frozenIndices[0].symbol = "5"));
    const [odd, ...rest] = lastAnswer(game).features.bonus.frozenIndices;
    const cell = ({ position: [row, reel] }) => `ThunderLayer/Cell${reel}_${row}`;
    assert.equal((await game.node(`${cell(odd)}/Coin`)).sprite, "symbol/5");
    assert.equal(await game.visible(`${cell(odd)}/Multiple`), false);
    assert.equal(await game.text(`${cell(rest[0])}/Multiple`), `${rest[0].coinsvalue}X`);
    assert.ok(await game.visible(`${cell(rest[0])}/Multiple`));
    const all = odd.coinsvalue + rest.reduce((sum, { coinsvalue }) => sum + coinsvalue, 0);
    await game.until(async () => (await game.text("ThunderInfo/Total/Value")) === `${all}X`, { within: 60, every: 0 });
    await game.rest();
  });

  test("new coins drop one every 0.15 s with the stop sound, and the empty cells drop in with a sound for each reel at once", async (t) => {
    const game = await open(t, "SL_KOZU");
    game.server.force("thunder spins", thunderRig);
    game.server.force({ land: 3 });
    for (let spin = 0; spin < 3; spin++) game.server.force("no coin");
    await game.tap("Spin");
    await game.untilVisible("ThunderLayer", { within: 30 });
    const before = played(game, "spinstop").length;
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 30 });
    await game.until(() => played(game, "spinstop").length >= before + 3 + 5, { within: 10, every: 0 });
    const stops = played(game, "spinstop").slice(before, before + 8);
    nearEach(
      stops.map((time) => time - stops[0]),
      [0, 0.15, 0.3, 0.45, 0.45, 0.45, 0.45, 0.45],
      0.03,
    );
    await game.rest();
  });

  test("a thunder spin that wins waits 3 s before the next, one that does not 1 s", async (t) => {
    const game = await open(t, "SL_KOZU");
    await trigger(game);
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length === asked + 1, { within: 30 });
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.currentWinning = 2.5) });
    const plain = await game.timeUntil(() => game.server.requests.length === asked + 2, { within: 30 });
    const won = await game.timeUntil(() => game.server.requests.length === asked + 3, { within: 30 });
    near(won - plain, 2, 0.05);
    await game.rest();
  });
  test("the thunder win sounds small below ten total bets and from twenty, big from ten", async (t) => {
    const game = await open(t, "SL_KOZU");
    for (const [win, clip] of [
      [19.99, "smallwin"],
      [20, "bigwin"],
      [39.99, "bigwin"],
      [40, "smallwin"],
    ]) {
      game.server.force("thunder spins", thunderRig);
      game.server.force("grand prize");
      await game.tap("Spin");
      await game.untilVisible("ThunderLayer", { within: 30 });
      game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.currentWinning = win) });
      await game.untilVisible("WinPopup", { within: 60 });
      const heard = game.sounds.filter(({ time }) => time >= game.time - 0.05).map(({ clip }) => clip);
      assert.deepEqual(
        heard.filter((each) => ["smallwin", "bigwin"].includes(each)),
        [clip],
        `${win}: ${heard}`,
      );
      await game.rest();
    }
  });
});

describe("Corvin's free spins, spin by spin", () => {
  test("a free spin that wins holds the next one back 3 s, one that loses 1 s", async (t) => {
    const game = await open(t, "SL_KOZU");
    // Both spins wait a second after their reels land while free spins are left; the win then holds 3 s, the loss 1 s.
    near(await winHoldOverLoss(game, "corvin spins", "CorvinReel"), 2, 0.05);
    await game.until(async () => (await game.text("FreeSpinPanel/Won/Value")) === "0.000", { within: 30, every: 0 });
    await game.rest();
    await game.checkBalance();
  });

  test("the panel shows a free spin's own win in three decimals, and a spin's start clears it", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "corvin spins");
    await game.untilVisible("CorvinReel", { within: 30 });
    const start = game.server.requests.length;
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.currentWinning = 1234.5) });
    await game.until(async () => (await game.text("FreeSpinPanel/Won/Value")) === "1234.500", {
      within: 30,
      every: 0,
    });
    await game.until(() => game.server.requests.length === start + 2, { within: 30, every: 0 });
    assert.equal(await game.text("FreeSpinPanel/Won/Value"), "0.000");
    await game.rest();
    await game.checkBalance();
  });
});

describe("a grid with a cell that is no number", () => {
  test("the cells after it stay on their own reels, and the log names it", async (t) => {
    const game = await open(t, "SL_KOZU");
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix[1][1] = "x") });
    await game.play("loss");
    const { matrix } = lastAnswer(game);
    assert.equal(matrix[1][1], "x");
    for (const reel of [0, 2, 3, 4])
      assert.equal((await game.node(`Reel${reel}Row1/Icon`)).sprite, `symbol/${matrix[1][reel]}`, `reel ${reel}`);
    assert.ok(logged(game, "Invalid number: x"));
    await game.checkBalance();
  });
});

describe("the pauses and the reels' rules that a kit default could change", () => {
  test("auto spin waits 2.5 s after a spin that won and 1 s after one that lost", async (t) => {
    const game = await open(t, "SL_KOZU");
    for (const outcome of ["line win", "loss", "loss", "loss"]) game.server.force(outcome);
    await game.tap("Auto");
    await game.tap("AutoSpinPopup/Preset15");
    const asked = [];
    for (let count = 1; count <= 3; count++) {
      await game.until(() => game.server.requests.length === count, { within: 60, every: 0 });
      asked.push({ time: game.time, lastStop: played(game, "spinstop").at(-1) });
    }
    // The line win shows for a second before the pause.
    near(asked[1].time - asked[1].lastStop, 1 + 2.5, 0.06);
    near(asked[2].time - asked[2].lastStop, 1, 0.06);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("in turbo a coin holds back no reel and shows no frame", async (t) => {
    const game = await open(t, "SL_KOZU");
    await game.tap("TurboOff");
    const before = played(game, "spinstop").length;
    await spin(game, "coin tease");
    let framed = false;
    await game.until(
      async () => {
        framed ||= await game.visible("NextReel2");
        return !(await game.visible("Stop"));
      },
      { every: 0, within: 20 },
    );
    await game.rest();
    assert.equal(framed, false);
    const stops = played(game, "spinstop").slice(before);
    near(stops[2] - stops[1], 0.1, 0.04);
  });

  test("free spins begin a second after the spin that won them, half a second in turbo", async (t) => {
    const game = await open(t, "SL_KOZU");
    for (const [turbo, wait] of [
      [false, 1 + 1],
      [true, 1 + 0.5],
    ]) {
      if (turbo) await game.tap("TurboOff");
      await spin(game, "maeve spins");
      await game.untilVisible("FreeSpinOverlay", { within: 20, every: 0 });
      // The winning spin's own second, then the pause before the mode.
      near(game.time - played(game, "spinstop").at(-1), wait, 0.05);
      await game.rest();
    }
  });

  test("free spins go on with a balance below the bet, and a pushed balance below it still warns until the next", async (t) => {
    const game = await open(t, "SL_KOZU", { before: (server) => (server.balance = 2) });
    await spin(game, "corvin spins");
    await game.untilVisible("CorvinReel", { within: 30 });
    const asked = game.server.requests.length;
    game.server.syncBalance(1);
    await game.frames(3);
    assert.ok(await game.visible("LowBalancePopup"));
    await game.until(() => game.server.requests.length > asked, { within: 30 });
    assert.equal(await game.visible("LowBalancePopup"), false, "the next free spin closes it");
    await game.rest();
    assert.equal(game.server.requests.length, asked + 10);
  });
});

describe("details: the bet against the balance, and the popup that a spin closes", () => {
  test("a bet above the balance is taken without a warning, which waits for the spin", async (t) => {
    const game = await open(t, "SL_KOZU");
    game.server.syncBalance(5);
    await game.frames(3);
    await game.tap("Bet");
    await game.tap("BetPopup/Bet2");
    await game.frames(3);
    assert.equal(await game.text("TotalBet/Value"), "10");
    assert.equal(await game.visible("LowBalancePopup"), false, "the bet");
    await game.tap("Spin");
    await game.frames(3);
    assert.ok(await game.visible("LowBalancePopup"), "the spin");
    assert.equal(game.server.received("SPIN").length, 0);
  });

  test("the next spin of an auto spin closes the quit popup that the back key opened", async (t) => {
    const game = await open(t, "SL_KOZU");
    await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
    await game.step(0.5);
    await game.back();
    await game.untilVisible("QuitPopup");
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 20 });
    await game.frames(2);
    assert.equal(await game.visible("QuitPopup"), false);
  });
});

describe("details: popups that make way, the win readout, the pulses, the win popup's times and the size reports", () => {
  test("the quit popup that the back key opens over the bet list takes its place", async (t) => {
    const game = await open(t, "SL_KOZU");
    await game.tap("Bet");
    await game.back();
    await game.frames(2);
    assert.ok(await game.visible("QuitPopup"));
    assert.equal(await game.visible("BetPopup"), false, "the bet list has made way");
    await game.tap("QuitPopup/No");
    await game.frames(2);
    assert.equal(await game.visible("BetPopup"), false, "and does not come back");
  });

  test("the bet list makes way for the disconnection popup, and cannot be opened under it", async (t) => {
    const game = await open(t, "SL_KOZU");
    await game.tap("Bet");
    await game.frames(2);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.frames(2);
    assert.equal(await game.visible("BetPopup"), false, "the bet list has made way");
    assert.equal(await game.tappable("Bet"), false, "the bet button lies under the disconnection popup");
    assert.ok(await game.visible("Popups/Backdrop"));
  });

  test("a spin's start writes the win readout as 0, and its end in three decimals", async (t) => {
    const game = await open(t, "SL_KOZU");
    await game.play("line win");
    assert.notEqual(await game.text("Win/Value"), "0.000");
    await spin(game, "loss");
    await game.frames(2);
    assert.equal(await game.text("Win/Value"), "0");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "0.000");
  });

  test("the bet button swells to 1.1 and a win's readout to 1.2, each in a second and back; the next spin stills the readout", async (t) => {
    const game = await open(t, "SL_KOZU");
    /** The largest scale of the node over two seconds, and when it came after the first sample. */
    const swell = async (path) => {
      const start = game.time;
      let top = [0, 0];
      for (let step = 0; step < 40; step++) {
        const { x } = (await game.node(path)).scale;
        if (x > top[1]) top = [game.time - start, x];
        await game.step(0.05);
      }
      return top;
    };
    const [, bet] = await swell("Bet");
    near(bet, 1.1, 0.01);
    await spin(game, "line win");
    await game.until(async () => (await game.node("Win/Value")).scale.x > 1.01, { within: 15, every: 0 });
    const [at, win] = await swell("Win/Value");
    near(win, 1.2, 0.01);
    near(at, 1, 0.15);
    await game.rest();
    await spin(game, "loss");
    await game.frames(2);
    assert.equal((await game.node("Win/Value")).scale.x, 1);
    await game.rest();
  });

  test("the feature cards tell the server's words for symbols 13, 10, 12 and 11, and the wild's card symbol 8's", async (t) => {
    const game = await open(t, "SL_KOZU");
    const init = JSON.parse(game.log.find(({ text }) => text.includes('"initData"')).text.replace(/^[^{]*/, ""));
    const words = (id) => init.uiData.paylines.symbols.find((symbol) => symbol.id === id)?.description;
    await game.tap("Info");
    for (const [card, id] of [
      ["Coins", 13],
      ["Fennick", 10],
      ["Corvin", 12],
      ["Maeve", 11],
      ["Wild", 8],
    ])
      assert.equal(await game.text(`Paytable/${card}/Value`), words(id), card);
  });

  test("the paytable is one page: every pay and feature card at once, within it, with no page to turn", async (t) => {
    const game = await open(t, "SL_KOZU");
    // The highest bet, for the longest amounts.
    await game.tap("Bet");
    await game.tap("BetPopup/Bet4");
    const cards = [
      ...Array.from({ length: 10 }, (_, id) => `Symbol${id}`),
      "Coins",
      "Fennick",
      "Corvin",
      "Maeve",
      "Wild",
    ];
    const within = (inner, outer) =>
      inner.x >= outer.x &&
      inner.y >= outer.y &&
      inner.x + inner.width <= outer.x + outer.width &&
      inner.y + inner.height <= outer.y + outer.height;
    for (const size of [LANDSCAPE, PORTRAIT]) {
      await game.resize(...size);
      await game.step(1.5);
      await game.tap("Info");
      const page = (await game.node("Paytable/Pages")).box;
      for (const card of cards) {
        assert.ok(await game.visible(`Paytable/${card}/Value`), card);
        assert.ok(within((await game.node(`Paytable/${card}`)).box, page), `${card} within the page`);
      }
      for (const name of ["Page1", "Left", "Right", "Dot0"])
        assert.equal(await game.visible(`Paytable/${name}`), false, name);
      assert.deepEqual(await game.overflows(), []);
      await game.tap("Paytable/Close");
    }
  });

  test("a big win's popup opens a second after the last reel lands, and counts its amount up over 2 s", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "big win");
    await game.until(() => played(game, "spinstop").length >= 5, { within: 15, every: 0 });
    const landed = played(game, "spinstop").at(-1);
    await game.untilVisible("WinPopup", { within: 15, every: 0 });
    near(game.time - landed, 1, 0.1);
    const amount = Number(lastAnswer(game).payload.currentWinning);
    await game.step(1);
    const midway = Number(await game.text("WinPopup/Amount"));
    assert.ok(midway > 0 && midway < amount, `${midway} of ${amount}`);
    await game.step(1.05);
    assert.equal(await game.text("WinPopup/Amount"), amount.toFixed(3));
    await game.rest();
  });

  test("the popup of free spins that a Corvin spin adds holds 1.5 s", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "corvin spins");
    await game.untilVisible("CorvinReel", { within: 30 });
    await game.untilHidden("FreeSpinPopup", { within: 30 });
    const paid = game.server.requests.length;
    game.server.force("retrigger");
    await game.until(() => game.server.requests.length === paid + 1, { within: 60 });
    await game.untilVisible("FreeSpinPopup", { within: 20, every: 0 });
    near(await game.timeUntil(async () => !(await game.visible("FreeSpinPopup")), { every: 0 }), 1.5, 0.05);
  });

  test("a size report is applied a second after it comes, only the last of two, a square one upright, a bad one not at all", async (t) => {
    await checkSizeReports(await open(t, "SL_KOZU"), { wait: 1, turn: 0.5 });
  });

  test("over the disconnection popup the quit popup's NO closes nothing, and the back key closes it", async (t) => {
    await checkQuitNoHeldOverLoss(await open(t, "SL_KOZU"));
  });
});

describe("fresh details: the overlay's skip, the modes' pauses, the quick stop, the thunder popups and a single line's win", () => {
  test("the overlay's skip closes it at once, and the popup of free spins follows without the rest of its time", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "corvin spins");
    await game.untilVisible("FreeSpinOverlay", { within: 30, every: 0 });
    await game.step(0.3);
    await game.tap("FreeSpinOverlay/Skip");
    assert.equal(await game.visible("FreeSpinOverlay"), false);
    near(await game.timeUntil(() => game.visible("FreeSpinPopup"), { every: 0 }), 0, 0.05);
    await game.rest();
    await game.checkBalance();
  });

  test("a free spin that wins holds the next back 2.5 s in Fennick's mode and 3 s in Maeve's; the panel ends at 0 and 0.000", async (t) => {
    for (const [mode, layer, hold] of [
      ["fennick spins", "FennickLayer", 2.5],
      ["maeve spins", "MaeveLayer", 3],
    ]) {
      const game = await open(t, "SL_KOZU");
      near(await winHoldOverLoss(game, mode, layer), hold - 1, 0.05);
      await game.rest();
      assert.equal((await game.node("FreeSpinPanel/Left/Value")).text, "0", mode);
      assert.equal((await game.node("FreeSpinPanel/Won/Value")).text, "0.000", mode);
      await game.checkBalance();
    }
  });

  test("the quick stop lands the reels with one stop sound", async (t) => {
    const game = await open(t, "SL_KOZU");
    const before = played(game, "spinstop").length;
    await spin(game, "loss");
    await game.untilTappable("Stop", { every: 0 });
    await game.tap("Stop");
    assert.equal(await game.tappable("Stop"), false);
    await game.rest();
    assert.equal(played(game, "spinstop").length - before, 1);
    assert.equal(await game.tappable("Spin"), true);
  });

  test("the thunder spins' popup holds 1.8 s, and the popup of the spins a new coin adds 1.5 s", async (t) => {
    const game = await open(t, "SL_KOZU");
    game.server.force("thunder spins", thunderRig);
    game.server.force("no coin");
    game.server.force("new coin");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 30, every: 0 });
    near(await game.timeUntil(async () => !(await game.visible("FreeSpinPopup")), { every: 0 }), 1.8, 0.05);
    await game.untilVisible("FreeSpinPopup", { within: 30, every: 0 });
    assert.equal(await game.text("FreeSpinPopup/Count"), "2");
    near(await game.timeUntil(async () => !(await game.visible("FreeSpinPopup")), { every: 0 }), 1.5, 0.05);
    game.server.force("grand prize");
    await game.rest();
    await game.checkBalance();
  });

  test("a single line's win stays whole on its cells, which play their frames; it does not take turns", async (t) => {
    const game = await open(t, "SL_KOZU");
    const names = (nodes) => nodes.flatMap(({ name, children = [] }) => [name, ...names(children)]);
    const drawn = async () => names(await game.tree("Paylines")).filter((name) => name.startsWith("Line"));
    game.server.fault("SPIN", { times: 1, edit: (answer) => answer.payload.lineWins.splice(1) });
    await game.play("line win");
    const [{ lineIndex, positions }] = lastAnswer(game).payload.lineWins;
    const lifted = names(await game.tree("WinLayer")).filter((name) => /^Reel\dRow\d$/.test(name));
    assert.equal(lifted.length, positions.length, "its own cells are lifted");
    const cell = `WinLayer/${lifted[0]}/Border`;
    let still = 0;
    for (let frame = 0; frame < 90; frame++) {
      assert.deepEqual([...new Set(await drawn())], [`Line${lineIndex}`], `frame ${frame}`);
      if ((await game.node(cell)).frame >= 0) still++;
      await game.frames(1);
    }
    assert.ok(still > 0, "the cells play their frames");
  });
});

describe("details: the way out, a second init, the backdrop over a lost link, the pongs' return and the coins", () => {
  test("once the player has said yes, the back key still closes the quit popup with its click, and then opens nothing", async (t) => {
    await checkBackKeyOnTheWayOut(await open(t, "SL_KOZU"), { clicks: true });
  });
  test("a second init leaves the bet and the balance shown", async (t) => {
    const game = await open(t, "SL_KOZU");
    await game.tap("Bet");
    await game.tap("BetPopup/Bet2");
    game.server.push("game:init", {
      id: "initData",
      gameData: { bets: [0.1, 0.2, 0.5, 1, 2], lines: lastInitLines(game) },
      player: { balance: 50 },
    });
    await game.frames(3);
    assert.deepEqual([await game.text("TotalBet/Value"), await game.text("Balance/Value")], ["10", "100.000"]);
  });

  test("the back key's close of the quit popup over a lost link leaves the backdrop", async (t) => {
    const game = await open(t, "SL_KOZU");
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.back();
    await game.frames(2);
    await game.step(0.4);
    await game.back();
    await game.frames(2);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Popups/Backdrop")], [false, true]);
  });

  test("the reconnecting popup closes once the pongs come back, and no disconnection follows", async (t) => {
    const game = await open(t, "SL_KOZU");
    await reconnectedByPongs(game);
  });

  test("a coin on the last reel holds no reel back", async (t) => {
    const game = await open(t, "SL_KOZU");
    const before = played(game, "spinstop").length;
    game.server.force({
      grid: [
        [0, 5, 9, 1, 6],
        [1, 2, 4, 2, 13],
        [3, 4, 0, 8, 2],
      ],
    });
    await game.tap("Spin");
    await game.rest();
    const stops = played(game, "spinstop").slice(before);
    assert.equal(stops.length, 5);
    for (let reel = 1; reel < 5; reel++) near(stops[reel] - stops[reel - 1], 0.2, 0.05);
  });
  test("the coins' labels go once the next spin's reels all run", async (t) => {
    const game = await open(t, "SL_KOZU");
    await game.play("coins shown");
    const labels = async () => (await game.nodes("Coin")).filter(({ text }) => text && text.endsWith("X")).length;
    assert.ok((await labels()) > 0);
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.step(1.2);
    assert.equal(await labels(), 0);
    await game.rest();
  });
  test("after thunder spins the trigger's coins are back with their values", async (t) => {
    const game = await open(t, "SL_KOZU");
    game.server.force("thunder spins", thunderRig);
    for (let play = 0; play < 3; play++) game.server.force("no coin");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 30 });
    const trigger = lastAnswer(game);
    await game.untilVisible("ThunderLayer", { within: 30 });
    await game.untilHidden("ThunderLayer", { within: 120 });
    await game.rest();
    const coins = trigger.features.coinsValues;
    assert.ok(coins.length > 0);
    for (const { position, coinsvalue } of coins) {
      const [row, reel] = position;
      assert.equal(await game.text(`Reel${reel}Row${row}/Coin`), `${coinsvalue}X`);
    }
  });
  test("the next spin's start cuts the last win's sound", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "line win");
    const sounding = async () => (await game.playing()).some(({ clip }) => clip === "smallwin");
    await game.until(sounding, { within: 20, every: 0 });
    await game.until(() => game.tappable("Spin"), { within: 20, every: 0 });
    const still = await sounding();
    await spin(game, "loss");
    await game.frames(1);
    assert.deepEqual([still, await sounding()], [true, false]);
    await game.rest();
  });
  test("while the reels turn the paytable, the bet and the settings are off, turbo and the exit at hand", async (t) => {
    const game = await open(t, "SL_KOZU");
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await spin(game, "loss");
    await game.step(0.2);
    assert.deepEqual(
      await Promise.all(["Info", "Bet", "Settings", "TurboOff", "Exit"].map((button) => game.tappable(button))),
      [false, false, false, true, true],
    );
    await game.rest();
  });
});

describe("the colossal symbol's frames", () => {
  test("a block of symbol 10 plays the frames shared by 9 to 12, one of coins those from 13", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "fennick spins");
    const picture = () => game.node("FennickLayer/Colossal/Picture");
    const sprites = [];
    for (const id of [10, 13]) {
      game.server.force({ grid: [0, 1, 2].map(() => [id, id, id, 1, 2]) });
      const asked = game.server.requests.length;
      await game.until(() => game.server.requests.length > asked, { within: 40, every: 0 });
      // It turns over some other symbol until its reels land.
      await game.until(async () => (await picture()).frame < 0, { within: 20, every: 0 });
      await game.until(async () => (await game.visible("FennickLayer/Colossal")) && (await picture()).frame >= 0, {
        within: 20,
        every: 0,
      });
      sprites.push((await picture()).sprite);
    }
    assert.deepEqual(sprites, ["symbol/9", "symbol/13"]);
    await game.rest({ within: 300 });
  });
});

describe("the modes' own pictures: Corvin's blade, Fennick's colossal symbol and Maeve's frame", () => {
  test("Corvin's blade sweeps a row in 0.35 s, drops to the next as it ends, sweeps back 0.5 s after the last began, and goes 0.5 s after the last", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "corvin spins");
    await game.untilVisible("Blade", { within: 30, every: 1 / 60 });
    const start = game.time - 1 / 60;
    const seen = [];
    while (await game.visible("Blade")) {
      const { position } = await game.node("Blade");
      seen.push({ at: game.time - start, x: position.x, y: position.y });
      await game.frames(1);
    }
    const gone = game.time - start;
    const [first] = seen;
    const far = seen.find(({ x }) => Math.abs(x + first.x) < 1);
    near(far.at, 0.35, 0.03);
    const dropped = seen.find(({ y }) => y !== first.y);
    near(dropped.at, 0.35, 0.03);
    const back = seen.find(({ at, x }) => at > far.at && Math.abs(x - first.x) < 1);
    near(back.at, 0.85, 0.03);
    assert.ok(seen.filter(({ at }) => at > dropped.at && at < back.at).every(({ y }) => y === dropped.y));
    near(gone, 3 * 0.5 + 0.5, 0.03);
    await game.rest();
  });

  test("after the blade, Corvin's cut symbols fall away for 1.4 s and the new ones settle for 0.7 s, and then the first free spin is asked", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "corvin spins");
    await game.untilVisible("Blade", { within: 30, every: 1 / 60 });
    const asked = game.server.requests.length;
    await game.untilHidden("Blade", { within: 5, every: 1 / 60 });
    const cut = game.time;
    await game.untilHidden("CorvinReel", { within: 5, every: 1 / 60 });
    near(game.time - cut, 1.4 + 0.7, 0.04);
    assert.equal(game.server.requests.length, asked, "no free spin yet");
    near(await game.timeUntil(() => game.server.requests.length > asked, { within: 2, every: 1 / 60 }), 0, 0.04);
    await game.rest();
  });

  test("Fennick's colossal symbol grows in over 0.35 s and stands through a spin without a block, until the mode ends", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "fennick spins");
    game.server.force({
      grid: [
        [1, 1, 1, 4, 6],
        [2, 2, 2, 5, 7],
        [3, 3, 3, 6, 8],
      ],
    });
    game.server.force("loss");
    await game.untilVisible("FennickLayer/Colossal", { within: 30, every: 1 / 60 });
    const picture = () => game.node("FennickLayer/Colossal/Picture");
    assert.ok((await picture()).scale.x < 0.1);
    near(await game.timeUntil(async () => (await picture()).scale.x > 0.999, { every: 1 / 60 }), 0.35, 0.03);
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 20 });
    await game.until(() => lastAnswer(game).matrix[0][0] !== "1" || lastAnswer(game).matrix[0][1] !== "1", {
      within: 5,
    });
    await game.step(3);
    assert.equal(await game.visible("FennickLayer/Colossal"), true, "a spin without a block leaves it");
    await game.rest();
    assert.equal(await game.visible("FennickLayer/Colossal"), false);
  });

  test("Maeve's frame rises from a sliver to its height in 0.2 s as the answer comes, and goes as the reels stop", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "maeve spins");
    game.server.force({
      grid: [
        [1, 1, 1, 4, 6],
        [2, 2, 2, 5, 7],
        [3, 3, 3, 6, 8],
      ],
    });
    await game.untilVisible("MaeveLayer/Border", { within: 30, every: 1 / 60 });
    const shown = game.time - 1 / 60;
    const height = async () => (await game.node("MaeveLayer/Border")).scale.y;
    assert.ok((await height()) < 0.3, `${await height()}`);
    const left = shown + 0.2 - game.time;
    near(await game.timeUntil(async () => (await height()) > 0.999, { every: 1 / 60 }), left, 0.03);
    const stops = played(game, "spinstop").length;
    await game.until(async () => !(await game.visible("MaeveLayer/Border")), { within: 10, every: 1 / 60 });
    assert.ok(played(game, "spinstop").length > stops, "the reels have landed");
    await game.rest();
  });
});

describe("a thunder spin from the grid's set-up to its landing, and the grid's counter after it", () => {
  const answers = (game) => game.log.filter(({ text }) => text.startsWith('{"id":"ResultData"')).length;
  const untilAnswered = async (game) => {
    const heard = answers(game);
    await game.until(() => answers(game) > heard, { every: 0, within: 10 });
  };

  test("the first thunder spin is asked 0.3 s after the held coins show; its empty cells slide away in 0.15 s once the reels run with the answer, and its new coin lands 0.65 s after", async (t) => {
    const game = await open(t, "SL_KOZU");
    game.server.force("thunder spins", thunderRig);
    game.server.force("new coin");
    game.server.force("grand prize");
    await game.tap("Spin");
    await game.untilVisible("ThunderLayer", { within: 30, every: 0 });
    const asked = game.server.requests.length;
    near(await game.timeUntil(() => game.server.requests.length > asked, { every: 0 }), 0.3, 0.04);
    const stops = played(game, "spinstop").length;
    await untilAnswered(game);
    const { frozenIndices } = lastAnswer(game).features.bonus;
    const held = new Set(frozenIndices.map(({ position: [row, reel] }) => `${reel}_${row}`));
    const empty = [0, 1, 2].flatMap((row) => [0, 1, 2, 3, 4].map((reel) => `${reel}_${row}`)).find((c) => !held.has(c));
    const coin = `ThunderLayer/Cell${empty}/Coin`;
    const startY = (await game.node(coin)).position.y;
    await game.until(async () => (await game.node(coin)).position.y < startY - 1, { every: 0, within: 5 });
    const slid = game.time;
    near(
      await game.timeUntil(async () => (await game.node(coin)).position.y <= -startY + 0.5, { every: 0 }),
      0.15,
      0.04,
    );
    await game.until(() => played(game, "spinstop").length > stops, { every: 0, within: 10 });
    near(played(game, "spinstop")[stops] - slid, 0.65, 0.04);
    await game.rest();
    await game.checkBalance();
  });

  test("once thunder spins end their counter goes with them, back at 0", async (t) => {
    const game = await open(t, "SL_KOZU");
    game.server.force("thunder spins", thunderRig);
    game.server.force("no coin");
    await game.tap("Spin");
    await game.untilVisible("ThunderInfo", { within: 30, every: 0 });
    await game.until(async () => (await game.text("ThunderInfo/Left")) === "2", { within: 30 });
    await game.untilHidden("ThunderLayer", { within: 120 });
    assert.equal(await game.visible("ThunderInfo"), false);
    assert.equal((await game.node("ThunderInfo/Left")).text, "0");
    await game.rest();
    await game.checkBalance();
  });
  test("Fennick's and Maeve's popups open at once over the overlay, which goes at its 1.5 s, and hold 1.8 s", async (t) => {
    const game = await open(t, "SL_KOZU");
    for (const [mode, layer] of [
      ["fennick spins", "FennickLayer"],
      ["maeve spins", "MaeveLayer"],
    ]) {
      await spin(game, mode);
      await game.untilVisible("FreeSpinOverlay", { within: 30, every: 0 });
      await game.frames(1);
      assert.ok(await game.visible("FreeSpinPopup"), `${mode}: the popup is on show with the overlay`);
      const opened = game.time;
      await game.untilHidden("FreeSpinOverlay", { every: 0 });
      near(game.time - opened, 1.5, 0.05);
      assert.ok(await game.visible("FreeSpinPopup"), mode);
      await game.untilHidden("FreeSpinPopup", { every: 0 });
      near(game.time - opened, 1.8, 0.05);
      await game.untilVisible(layer, { within: 5 });
      await game.rest();
    }
    await game.checkBalance();
  });
});

test("a spin's start writes the win as a bare 0, and its end as 0.000", async (t) => {
  const game = await open(t, "SL_KOZU");
  await spin(game, "line win");
  await game.rest();
  assert.match(await game.text("Win/Value"), /^\d+\.\d{3}$/);
  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await game.text("Win/Value"), "0");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.000");
});

describe("the win popup takes its turn among the popups", () => {
  test("the quit popup opened over it takes its place, and the win's close at 3 s closes the quit popup", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    const opened = game.time;
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    assert.equal(await game.visible("WinPopup"), false, "the win popup under the quit popup");
    const due = opened + 3 - game.time;
    near(await game.timeUntil(async () => !(await game.visible("QuitPopup")), { within: 5 }), due, 0.1);
    await game.rest();
    await game.checkBalance();
  });

  test("a skipped win's close, still due at 3 s, closes the paytable opened since", async (t) => {
    const game = await open(t, "SL_KOZU");
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    const opened = game.time;
    await game.tap("WinPopup/Skip");
    assert.equal(await game.visible("WinPopup"), false);
    await game.tap("Info");
    assert.ok(await game.visible("Paytable"));
    const due = opened + 3 - game.time;
    near(await game.timeUntil(async () => !(await game.visible("Paytable")), { within: 5 }), due, 0.1);
  });

  test("the back key's close of the quit popup over it leaves the win popup put away, and the round goes on", async (t) =>
    quitClosedOverWinPopup(await open(t, "SL_KOZU"), ["button"]));
});

test("a balance synced below the bet during free spins opens the low-balance popup", async (t) => {
  const game = await open(t, "SL_KOZU");
  await spin(game, "corvin spins");
  await game.untilVisible("CorvinReel", { within: 30 });
  const paid = game.server.requests.length;
  await game.until(() => game.server.requests.length >= paid + 1, { within: 30 });
  assert.equal(await game.visible("LowBalancePopup"), false);
  game.server.syncBalance(0.5);
  await game.frames(3);
  assert.equal(await game.text("Balance/Value"), "0.500");
  assert.ok(await game.visible("LowBalancePopup"));
  await game.checkBalance();
});

test("a free spin without three matching reels shows no colossal symbol and no frame", async (t) => {
  const grid = [
    [1, 2, 3, 4, 5],
    [6, 7, 8, 9, 10],
    [2, 3, 4, 5, 6],
  ];
  for (const [mode, frame] of [
    ["fennick spins", "FennickLayer/Colossal"],
    ["maeve spins", "MaeveLayer/Border"],
  ]) {
    const game = await open(t, "SL_KOZU");
    await spin(game, mode);
    const paid = game.server.requests.length;
    for (let each = 0; each < 12; each++) game.server.force({ grid });
    let seen = false;
    for (const deadline = game.time + 25; game.time < deadline; await game.step(0.1))
      seen ||= await game.visible(frame);
    assert.ok(game.server.requests.length > paid + 1, `${mode} were played`);
    assert.equal(seen, false, mode);
    await game.checkBalance();
  }
});

test("a socket error is only logged unless it says the session expired, which ends the game", async (t) => {
  const game = await open(t, "SL_KOZU");
  const from = game.log.length;
  game.server.socketError("hiccup");
  await game.frames(3);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.ok(
    game.log.slice(from).some(({ text }) => text.includes("hiccup")),
    "the error is logged",
  );
  await game.tap("Spin");
  await game.rest();
  game.server.socketError("Session expired");
  await game.untilVisible("DisconnectPopup", { within: 2 });
});

test("a message of an id it does not know changes nothing, and the next spin plays", async (t) => {
  const game = await open(t, "SL_KOZU");
  const before = await game.text("Balance/Value");
  game.server.push("result", JSON.stringify({ id: "SomethingElse", player: { balance: 1 } }));
  await game.step(0.5);
  assert.equal(await game.text("Balance/Value"), before);
  await game.play("loss");
  await game.checkBalance();
});

test("details: a resume from the taskbar is heard while the focus is still away, as each report sets the mute", async (t) => {
  const game = await open(t, "SL_KOZU");
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "bg" && volume > 0);
  await game.until(music, { within: 3 });
  const heard = [];
  for (const change of [
    () => game.focus(false),
    () => game.minimize(true),
    () => game.minimize(false),
    () => game.focus(true),
  ]) {
    await change();
    await game.frames(2);
    heard.push(await music());
  }
  assert.deepEqual(heard, [false, false, true, true]);
});

test("details: Fennick's colossal symbol stays where it landed through a free spin without a block, and goes as the mode ends", async (t) => {
  const game = await open(t, "SL_KOZU");
  const middleOf = async (selector) => {
    const { box } = await game.node(selector);
    return box.x + box.width / 2;
  };
  const blockOnTheRight = [
    [1, 11, 1, 1, 1],
    [13, 3, 13, 13, 13],
    [5, 5, 5, 5, 5],
  ];
  const noBlock = [
    [1, 2, 3, 4, 5],
    [6, 7, 8, 0, 1],
    [2, 3, 4, 5, 6],
  ];
  await spin(game, "fennick spins");
  game.server.force({ grid: blockOnTheRight });
  game.server.force({ grid: noBlock });
  await game.untilVisible("FennickLayer/Colossal", { within: 30 });
  await game.step(0.5);
  const at = await middleOf("FennickLayer/Colossal");
  near(at, await middleOf("Reel3Row0"), 2);
  // The next free spin's request, and its landing without a block.
  const asked = game.server.requests.length;
  await game.until(() => game.server.requests.length > asked, { within: 30 });
  await game.step(4);
  assert.ok(await game.visible("FennickLayer/Colossal"), "shown through the spin without a block");
  near(await middleOf("FennickLayer/Colossal"), at, 2);
  await game.rest({ within: 200 });
  assert.equal(await game.visible("FennickLayer/Colossal"), false, "gone with the mode");
  await game.checkBalance();
});

test("a hand-off with an empty token connects with the settings' token, the handshake holding that one key", async (t) => {
  const server = await t.startServer({ seed: 1 });
  const token = await server.launchToken("SL_KOZU");
  const game = await launch(t, "SL_KOZU", { server, settings: { games: { testToken: token } } });
  const before = server.received("connect /playground").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", server.url, "", "playground");
  await game.until(() => server.received("connect /playground").length === before + 1, { within: 5 });
  assert.deepEqual(server.received("connect /playground").at(-1).auth, { token });
  await game.untilTappable("Spin", { within: 5 });
});

test("details: a grand prize with spins left and a win flies the coins as its reels land, without the 3 s wait", async (t) => {
  // From a thunder spin's answer to what follows it: the first coin's flight into the total for a grand prize, the
  // next spin's request otherwise.
  const after = async (isGrandPrize) => {
    const game = await open(t, "SL_KOZU");
    game.server.force("thunder spins", thunderRig);
    game.server.force("grand prize");
    await game.tap("Spin");
    await game.untilVisible("ThunderLayer", { within: 30 });
    const asked = game.server.requests.length;
    const edit = (answer) => {
      answer.payload.currentWinning = 5;
      answer.features.isGrandPrize = isGrandPrize;
    };
    game.server.fault("SPIN", { times: 1, edit });
    await game.until(() => game.server.requests.length > asked, { within: 30, every: 0 });
    const answered = game.time;
    const total = async () => (await game.text("ThunderInfo/Total/Value")).endsWith("X");
    if (isGrandPrize) await game.until(total, { within: 15, every: 0 });
    else await game.until(() => game.server.requests.length > asked + 1, { within: 15, every: 0 });
    const seconds = game.time - answered;
    await game.close();
    return seconds;
  };
  const grand = await after(true);
  const onward = await after(false);
  // The 3 s wait goes before the next spin alone; the grand prize's first flight takes 0.6 s.
  near(onward - grand, 3 - 0.6, 0.1);
});

test("details: during Corvin's opening his reel stands in the real reels' place, and from its end the real reels spin it out", async (t) => {
  const game = await open(t, "SL_KOZU");
  assert.deepEqual(
    [await game.visible("CorvinReel"), await game.visible("Blade")],
    [false, false],
    "hidden outside the opening",
  );
  await spin(game, "corvin spins");
  await game.untilVisible("CorvinReel", { within: 30, every: 0 });
  assert.equal(await game.visible("Reel0/Strip"), false, "the real reels give way");
  const paid = game.server.requests.length;
  for (let round = 0; round < 12; round++) game.server.force("loss");
  await game.until(() => game.server.requests.length > paid, { within: 30, every: 0 });
  await game.frames(2);
  assert.deepEqual([await game.visible("CorvinReel"), await game.visible("Reel0/Strip")], [false, true]);
  await game.rest({ within: 120 });
});

test("a held coin that the board no longer shows as a coin keeps no label on its reel; the other coins keep theirs", async (t) => {
  const game = await open(t, "SL_KOZU");
  let moved;
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      const { frozenIndices } = answer.features.bonus;
      moved = frozenIndices[0].position;
      answer.matrix[moved[0]][moved[1]] = "5";
      answer.features.coinsValues = answer.features.coinsValues.filter(
        ({ position }) => position.join() !== moved.join(),
      );
    },
  });
  game.server.force("thunder spins", thunderRig);
  await game.tap("Spin");
  await game.until(() => moved, { within: 5 });
  const [row, reel] = moved;
  // The labels are written as the board is, as the reels come to land.
  await game.until(async () => (await game.nodes("Coin")).some(({ text }) => text?.endsWith("X")), { within: 10 });
  assert.equal(await game.visible(`Reel${reel}Row${row}/Coin`), false);
  const [kept] = lastAnswer(game).features.coinsValues;
  assert.equal(await game.text(`Reel${kept.position[1]}Row${kept.position[0]}/Coin`), `${kept.coinsvalue}X`);
  await game.rest({ within: 120 });
});

test("details: the blade cuts only Corvin's symbols 0 to 3; a higher one it passes stands still on its own picture", async (t) => {
  const game = await open(t, "SL_KOZU");
  await spin(game, "corvin spins");
  await game.untilVisible("Blade", { within: 30, every: 1 / 60 });
  const seen = [];
  for (let row = 0; row < 3; row++) {
    await game.step(0.1);
    for (let reel = 0; reel < 5; reel++) {
      const { frame, sprite } = await game.node(`CorvinReel/Icon${reel}_${row}/Picture`);
      seen.push({ frame, sprite });
    }
    await game.step(0.4);
  }
  // Each symbol plays its frames as the blade passes its row exactly when it is one of the four that are cut.
  const wrong = seen.filter(({ frame, sprite }) => frame >= 0 !== Number(sprite.split("/").at(-1)) <= 3);
  assert.deepEqual(wrong, []);
  assert.ok(
    seen.some(({ frame }) => frame < 0),
    "a symbol above 3 stood in the cut rows",
  );
  await game.rest();
});

test("details: each popup's button and its way back click once as they open and close it", async (t) => {
  const game = await open(t, "SL_KOZU");
  for (const [button, popup, back] of [
    ["Info", "Paytable", "Paytable/Close"],
    ["Settings", "SettingsPopup", "SettingsPopup/Close"],
    ["Exit", "QuitPopup", "QuitPopup/No"],
    ["Bet", "BetPopup", "BetPopup/Close"],
    ["Auto", "AutoSpinPopup", "AutoSpinPopup/Close"],
  ]) {
    const clicks = () => game.sounds.filter(({ clip }) => clip === "button").length;
    const before = clicks();
    await game.tap(button);
    await game.untilVisible(popup, { within: 2 });
    assert.equal(clicks() - before, 1, `${button} opening ${popup}`);
    await game.tap(back);
    await game.untilHidden(popup, { within: 2 });
    assert.equal(clicks() - before, 2, `${back} closing ${popup}`);
  }
});

test("details: the auto-spin popup's start clicks as it is pressed and again as it starts the run; a preset clicks once", async (t) => {
  const game = await open(t, "SL_KOZU");
  const clicks = () => game.sounds.filter(({ clip }) => clip === "button" || clip === "spin").map(({ clip }) => clip);
  for (const [button, heard] of [
    ["AutoSpinPopup/Start", ["spin", "spin"]],
    ["AutoSpinPopup/Preset15", ["spin"]],
  ]) {
    await game.tap("Auto");
    await game.untilVisible("AutoSpinPopup");
    await game.step(0.5);
    const before = clicks().length;
    game.server.force("loss");
    await game.tap(button);
    await game.frames(2);
    assert.deepEqual(clicks().slice(before), heard, button);
    assert.equal(await game.visible("AutoSpinPopup"), false);
    if (await game.visible("AutoStop")) await game.tap("AutoStop");
    await game.rest();
  }
});

test("details: an init whose least total bet is above the balance opens the low-balance popup, whose button clicks once", async (t) => {
  const game = await launch(t, "SL_KOZU", { ready: false, before: (server) => (server.balance = 1) });
  await game.untilVisible("LowBalancePopup", { within: 10 });
  await game.step(0.5);
  const clicks = () => played(game, "button").length;
  const before = clicks();
  await game.tap("LowBalancePopup/Ok");
  await game.step(0.5);
  assert.equal(clicks() - before, 1);
  assert.equal(await game.visible("LowBalancePopup"), false);
});

test("details: a balance pushed while the stake counts down stops the count there", async (t) => {
  await pushStopsTheStakeCount(await open(t, "SL_KOZU"), 0.8);
});

test("details: a coin in a free spin frames no reel and holds none back", async (t) => {
  const game = await open(t, "SL_KOZU");
  await spin(game, "corvin spins");
  await game.untilVisible("CorvinReel", { within: 30 });
  await game.untilHidden("CorvinReel", { within: 30 });
  const paid = game.server.requests.length;
  game.server.force("coin tease");
  await game.until(() => game.server.requests.length === paid + 1, { within: 60, every: 0 });
  const before = played(game, "spinstop").length;
  let framed = false;
  await game.until(
    async () => {
      framed ||= await game.visible("NextReel2");
      return played(game, "spinstop").length >= before + 5;
    },
    { every: 0, within: 20 },
  );
  assert.equal(framed, false);
  const stops = played(game, "spinstop").slice(before);
  near(stops[2] - stops[1], 0.2, 0.05);
  await game.rest();
});
