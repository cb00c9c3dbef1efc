// The scenarios that hold for every game of the slot-manager template. A game's server has the outcome "loss" and the
// quirks named here.
import { assert, launch, readAmount, test } from "../../tests/support/game.mjs";
import { soundToggles } from "../slot_client/player.mjs";
import { checkNoGuide, pushesAroundTheAnswer } from "../slot_client/scenarios.mjs";
import { checkUnreadTold } from "../popups/scenarios.mjs";
import { openAutoPlay, startAutoPlay } from "./player.mjs";

export const near = (actual, expected, slack = 0.07) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
export const played = (game, clip) => game.sounds.filter((sound) => sound.clip === clip).length;
export const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN").length;
export const isLinked = ({ server }) => server.world.host.sessions.size > 0;

/** With 100 in the purse and a total bet of 1. */
export const open = (t, code, options) => launch(t, code, { before: (server) => (server.balance = 100), ...options });

export async function spin(game, outcome) {
  game.server.force(outcome);
  await game.tap("Spin");
}

/** The payload of the newest result, as the client logged it. */
export function lastPayload(game) {
  const line = game.log.findLast(({ text }) => text.startsWith('{"id":"ResultData"'));
  return JSON.parse(line.text).payload;
}

/** Seconds until that sound is next played. */
export function untilPlayed(game, clip) {
  const earlier = played(game, clip);
  return game.timeUntil(() => played(game, clip) > earlier, { within: 30 });
}

/** Seconds from each reel's stop to the next one's, heard in `clip`. */
export async function stopGaps(game, reelCount, clip = "reelStop") {
  const gaps = [];
  for (let reel = 0; reel < reelCount; reel++) gaps.push(await untilPlayed(game, clip));
  return gaps.slice(1);
}

/**
 * A first round of `outcome`: the balance and the bet read `opening` before it, the stake leaves the balance, which
 * reads `staked`, as it starts, the spin asks with its bet index alone, and the first reel stops 1 to 1.55 s on.
 * Returns as it has.
 */
export async function checkStakeTakenAtOnce(game, { opening, outcome, staked }) {
  assert.deepEqual([await game.balanceText(), await game.text("Bet/Value")], opening);
  await spin(game, outcome);
  assert.equal(await game.balanceText(), staked);
  const first = await untilPlayed(game, "reelStop");
  assert.ok(first >= 1 && first <= 1.55, `the first reel stopped after ${first} s`);
  assert.ok(game.log.some(({ text }) => text.endsWith('{"type":"SPIN","payload":{"betIndex":0}}')));
}

/**
 * From the least bet, `least`, the bet's minus turns round to the most, `most`, with the max bet's sound (its first),
 * and the plus back, without it.
 */
export async function checkBetTurnsRound(game, [least, most]) {
  await game.tap("BetMinus");
  assert.deepEqual([await game.text("Bet/Value"), played(game, "maxBet")], [most, 1]);
  await game.tap("BetPlus");
  assert.deepEqual([await game.text("Bet/Value"), played(game, "maxBet")], [least, 1]);
}

/** A press shrinks each of `targets` to 0.8 in 0.2 s and its release brings it back; the pointer over it alone does not. */
export async function checkPressShrinks(game, targets = ["BetPlus", "BetMinus", "SettingsOpen"]) {
  for (const target of targets) {
    const point = await game.aim(target);
    await game.send("pointer", { action: "move", ...point });
    await game.step(0.3);
    assert.equal((await game.node(target)).scale.x, 1, `${target} under the pointer`);
    await game.pointer("down", point);
    await game.step(0.1);
    const halfway = (await game.node(target)).scale.x;
    assert.ok(halfway < 1 && halfway > 0.8, `${target} on its way: ${halfway}`);
    await game.step(0.15);
    assert.equal((await game.node(target)).scale.x, 0.8, `${target} pressed`);
    await game.pointer("up", point);
    await game.step(0.25);
    assert.equal((await game.node(target)).scale.x, 1, `${target} released`);
  }
}

/** From the normal speed, turbo stops the reels of a loss a frame apart, with no stop button on the way. */
export async function checkTurboStops(game, reelCount = 5) {
  await game.tapThrough("NormalSpeed");
  await spin(game, "loss");
  assert.equal(await game.visible("SpinControls/Stop"), false);
  for (const gap of await stopGaps(game, reelCount)) near(gap, 0.017, 0.01);
  await game.rest();
}

/**
 * `lineAmounts` are those of the quirk "two lines", which wins on the middle row and then the top one. `sent` is the
 * line that tells of a spin's request, or null for a game that writes none.
 */
export function roundScenarios(
  code,
  { reelCount, lineAmounts, winningCell, sent = 'JSON data sent: {"type":"SPIN","payload":{"betIndex":0}}' },
) {
  test("a win is counted up, shown whole for 3 s, and then line by line until the next spin", async (t) => {
    const game = await open(t, code);
    assert.deepEqual([await game.balanceText(), await game.text("Bet/Value")], ["100.00", "1"]);
    await spin(game, "two lines");
    assert.equal(await game.balanceText(), "99.00");
    await game.untilVisible("BigAmount");
    const told = game.log.filter(({ text }) => text.endsWith('{"type":"SPIN","payload":{"betIndex":0}}'));
    assert.deepEqual(
      told.map(({ text }) => text),
      sent ? [sent] : [],
    );
    assert.equal(await game.text("BigAmount/Amount"), "5.00");
    near(await game.timeUntil(async () => (await game.balanceText()) === "104.00"), 1.45, 0.15);
    assert.equal(await game.text("Won/Win"), "5.00");
    near(await game.timeUntil(() => game.visible("LineAmount1")), 1.5, 0.15);
    assert.equal(await game.text("LineAmount1/Amount"), lineAmounts[0]);
    near(await game.timeUntil(() => game.visible("LineAmount0")), 2.4);
    assert.equal(await game.text("LineAmount0/Amount"), lineAmounts[1]);
    assert.deepEqual([await game.visible(winningCell(0, 0)), await game.visible(winningCell(1, 0))], [true, false]);
    near(await game.timeUntil(() => game.visible("LineAmount1")), 2.4);

    await spin(game, "loss");
    await game.frames(2);
    assert.deepEqual([await game.visible("LineAmount1"), await game.visible("GoodLuck")], [false, true]);
    await game.rest();
    await game.checkBalance();
  });

  test("the reels stop at the pace of each speed, or at once on a stop press, which counts once a second", async (t) => {
    const game = await open(t, code);
    await spin(game, "loss");
    for (const gap of await stopGaps(game, reelCount)) near(gap, 0.27, 0.04);
    await game.rest();

    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.step(0.5);
    await game.tap("SpinControls/Stop");
    for (const gap of await stopGaps(game, reelCount)) near(gap, 0.017, 0.005);
    await game.untilTappable("Spin");
    await game.step(1);
    for (const isTaken of [true, false]) {
      await spin(game, "loss");
      await game.frames(2);
      await game.tap("SpinControls/Stop");
      assert.equal(await game.tappable("SpinControls/Stop"), !isTaken);
      await game.untilTappable("Spin");
    }

    for (const [button, expected] of [
      ["NormalSpeed", 0.1],
      ["TurboSpeed", 0.017],
    ]) {
      await game.tap(button);
      await spin(game, "loss");
      assert.equal(await game.visible("SpinControls/Stop"), false);
      for (const gap of await stopGaps(game, reelCount)) near(gap, expected, 0.018);
      await game.rest();
    }
    await game.tap("QuickSpeed");
    assert.ok(await game.visible("NormalSpeed"));
  });

  test("auto play runs its count, or until it is stopped or the balance is short", async (t) => {
    const game = await open(t, code);
    await game.tapThrough("NormalSpeed", "TurboSpeed");
    for (let round = 0; round < 20; round++) game.server.force("loss");
    await openAutoPlay(game);
    assert.equal(spins(game), 0);
    await game.tap("Auto10");
    await game.rest();
    assert.deepEqual([spins(game), await game.balanceText()], [10, "90.00"]);

    await startAutoPlay(game, "Endless");
    assert.equal(await game.text("AutoStop/Remaining"), "∞");
    await game.tapThrough("AutoStop");
    await game.rest();

    game.server.syncBalance(2.5);
    await game.frames(2);
    const before = spins(game);
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup");
    await game.tap("LowBalancePopup/Ok");
    await game.tap("Spin");
    near(await game.timeUntil(() => game.visible("LowBalancePopup")), 0.2);
    assert.deepEqual([spins(game) - before, await game.balanceText()], [2, "0.50"]);
  });

  test("a balance of just the stake pays for the spin where the stake is a shade over it in binary", async (t) => {
    // 0.07 on each of ten or more lines: 0.7000000000000001 and the like, whose decimal the server takes.
    const edit = (init) => (init.gameData.bets = [0.07, 0.2]);
    const game = await open(t, code, { before: (server) => server.fault("game:init", { edit }) });
    const stake = readAmount(await game.text("Bet/Value")).amount;
    game.server.syncBalance(stake);
    await game.frames(2);
    // The stand-in's own bets stake more than that: the answer is held back, and then refused.
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await game.tap("Spin");
    await game.step(0.5);
    assert.deepEqual([spins(game), await game.balanceText()], [1, "0.00"]);
    assert.equal(await game.visible("LowBalancePopup"), false);
  });

  test("a balance pushed before a spin's result gives way to it; one pushed after it stays once the round is over", async (t) => {
    const game = await open(t, code);
    let stops = 0;
    await pushesAroundTheAnswer(game, {
      spin: (outcome) => {
        stops = played(game, "reelStop");
        return spin(game, outcome);
      },
      isTurning: () => played(game, "reelStop") === stops,
      outcomes: ["loss", "two lines"],
    });
  });

  test("a balance pushed before a winning spin's result: the win counts up to the result's balance, never from the push", async (t) => {
    const game = await open(t, code);
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "two lines");
    await game.step(0.2);
    game.server.push("balance:sync", JSON.stringify({ balance: 7 }));
    await game.until(async () => (await game.shownBalance()) === 7, { within: 1 });
    const shown = [];
    await game.until(
      async () => {
        shown.push(await game.shownBalance());
        return game.visible("LineAmount1");
      },
      { within: 15, every: 1 / 60 },
    );
    // Once the result is in, the balance reads between the result's, less the win, and the result's.
    const after = shown.slice(shown.findIndex((amount) => amount !== 7));
    const [low, high] = [game.server.balance - 5, game.server.balance];
    assert.deepEqual(
      after.filter((amount) => amount < low - 0.005 || amount > high + 0.005),
      [],
      `between ${low} and ${high}`,
    );
    assert.equal(after.at(-1), high);
    await game.rest();
    await game.checkBalance();
  });

  test("a result with holes or nonsense still ends its round on the server's balance", async (t) => {
    const game = await open(t, code);
    await game.tapThrough("NormalSpeed", "TurboSpeed");
    for (const quirk of ["non-numeric cell", "out of range", "no matrix", "no payload", "no player"]) {
      await game.play(quirk);
      await game.step(2.5);
      await game.checkBalance();
    }
    game.server.fault("SPIN", { refuse: "Closed", times: 1 });
    await game.play();
    await game.checkBalance();
    // An answer that cannot be used and says nothing of the balance leaves it in doubt, told, until the server gives it.
    game.server.fault("SPIN", { body: '{"id":"ResultData","matrix":7}', times: 1 });
    await game.play();
    await checkUnreadTold(game, {});
    game.server.syncBalance();
    await game.step(0.3);
    await game.checkBalance();
  });
}

/**
 * The server's balance moved without a word (a purchase elsewhere), so that a round's answer ends on a figure that the
 * count does not: the screen shows the server's once the round's presentation is over, a win counted to its end
 * first. `win` is an outcome that wins; `showsServer` is for a game whose win shows or counts to the server's figure
 * itself.
 */
export function serverBalanceScenario(code, { win, showsServer = false }) {
  test("a result's balance that the count does not end on is shown once the round is over, never mid-count", async (t) => {
    const game = await open(t, code, { before: (server) => (server.balance = 120) });
    await game.play("loss");
    await game.checkBalance();

    game.server.balance += 20;
    await spin(game, win);
    const isServers = (amount) => Math.abs(amount - game.server.balance) < 0.005;
    const shown = [];
    await game.until(
      async () => {
        shown.push(await game.shownBalance());
        return isServers(shown.at(-1)) && (await game.player.isAtRest(game));
      },
      { within: 60, every: 1 / 60 },
    );
    // From the stake the count runs up to the stake plus the win, and only then does the server's figure show.
    const beforeServer = shown.slice(0, shown.findIndex(isServers));
    const counting = beforeServer.slice(beforeServer.indexOf(Math.min(...beforeServer)));
    if (!showsServer) {
      assert.ok(counting.at(-1) > counting[0], "the round won");
      near(counting.at(-1), game.server.balance - 20, 0.005);
    }
    assert.deepEqual(
      counting.filter((amount, i) => i > 0 && amount < counting[i - 1]),
      [],
    );
    await game.rest();
    await game.checkBalance();
  });
}

/**
 * A winning spin after the server's balance moved on unannounced, for a game whose round counts the win onto the
 * stake's figure and leaves the display there: that figure stays until the next update, and the next stake comes off
 * the server's balance. `paths` are the ways the round is played: as it comes, with its reels stopped early, or in
 * turbo (for a game whose speed button turns to it from the normal speed).
 */
export function countedWinScenario(code, { win, paths = ["plain", "stop"] }) {
  for (const path of paths)
    test(`a win counts the balance to the stake's figure plus the win, which stays until the next stake (${path})`, async (t) => {
      const game = await open(t, code, { before: (server) => (server.balance = 120) });
      await game.play("loss");
      await game.checkBalance();
      game.server.balance += 20;
      if (path === "turbo") await game.tapThrough("NormalSpeed");
      await spin(game, win);
      if (path === "stop") {
        await game.until(() => game.tappable("Stop"), { within: 5 });
        await game.tap("Stop");
      }
      await game.rest();
      await game.frames(120);
      near(await game.shownBalance(), game.server.balance - 20, 0.005);
      await spin(game, "loss");
      await game.rest();
      await game.checkBalance();
    });
}

/**
 * A run of free spins whose last answer carries a balance moved on by 50 that no win tells of: the run ends on the
 * last win counted onto the balance, and the next stake comes off the server's. `lastFreeSpin` makes, for each run, the
 * test of an answer's payload (it may keep state) that tells the run's last spin in the game's own words; `rounds`:
 * the free spins forced to a line win.
 */
export function freeSpinsEndOnCountedWinScenario(code, { lastFreeSpin, rounds }) {
  test("free spins end on the last win counted onto the balance, whatever the server's balance rose by, and the next stake comes off the server's", async (t) => {
    const game = await open(t, code);
    const isLast = lastFreeSpin();
    game.server.fault("SPIN", {
      edit: (answer) => {
        if (!isLast(answer.payload)) return;
        game.server.balance += 50;
        answer.player.balance = Number((answer.player.balance + 50).toFixed(2));
      },
    });
    await spin(game, "free spins");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    for (let round = 0; round < rounds; round++) game.server.force("one line");
    await game.tap("SpinControls/Start");
    await game.rest();
    await game.frames(120);
    near(await game.shownBalance(), game.server.balance - 50, 0.005);
    await spin(game, "loss");
    await game.rest();
    await game.checkBalance();
  });
}

/**
 * A losing spin after the server's balance moved on unannounced: with `leavesStake` its stake's figure stays on the
 * balance and the next stake is taken off the server's balance; otherwise the round ends on the server's balance.
 */
export function lossBalanceScenario(code, { leavesStake }) {
  const name = leavesStake
    ? "a spin without wins leaves the stake's figure on the balance, and the next stake comes off the server's"
    : "a spin without wins ends on the server's balance";
  test(name, async (t) => {
    const game = await open(t, code);
    game.server.balance = 120;
    await game.play("loss");
    const stake = 120 - game.server.balance;
    assert.ok(stake > 0);
    if (!leavesStake) return game.checkBalance();
    near(await game.shownBalance(), 100 - stake, 0.005);
    await spin(game, "loss");
    await game.until(async () => Math.abs((await game.shownBalance()) - (120 - 2 * stake)) < 0.005, { within: 5 });
    await game.rest();
    await game.checkBalance();
  });
}

function jackpotScenario(code) {
  test("jackpots show literally, and are asked for once a second", async (t) => {
    const game = await open(t, code);
    const values = { grandJackpot: "1234.56", majorJackpot: "$5", minorJackpot: "", miniJackpot: "<b>1" };
    game.server.push("jackpot:sync", { values });
    await game.frames(2);
    assert.deepEqual(await game.texts("Jackpots/Value"), ["$1234.56", "$5", "$0.00", "$<b>1"]);
    await game.tapThrough("Jackpots/major", "Jackpots/major");
    await game.frames(2);
    assert.deepEqual(game.server.requests, [{ type: "JACKPOT_OPEN", payload: { tier: "major" } }]);
  });
}

/** For a game whose link tells of its jackpots: each sync as it came, one that does not read, and each request. */
export function jackpotLogScenario(code) {
  test("a jackpot sync is logged as it came, one that does not read as failing, and a plate's press by its request", async (t) => {
    const game = await open(t, code);
    const from = game.log.length;
    const sync = JSON.stringify({
      values: { grandJackpot: "1", majorJackpot: "2", minorJackpot: "3", miniJackpot: "4" },
    });
    game.server.push("jackpot:sync", sync);
    game.server.push("jackpot:sync", "{oops");
    await game.frames(2);
    await game.tap("Jackpots/major");
    await game.frames(2);
    const told = game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.includes("Jackpot"));
    assert.deepEqual(told.slice(0, 2), [
      `[SocketIO] Jackpot Sync received: ${sync}`,
      "[SocketIO] Jackpot Sync received: {oops",
    ]);
    assert.match(told[2], /^\[SocketIO\] Jackpot Sync parse failed: \S/);
    assert.equal(told[3], '[SocketIO] Jackpot Open request: {"type":"JACKPOT_OPEN","payload":{"tier":"major"}}');
  });
}

/**
 * A spin refused for a balance of `short`, below the bet: the low-balance popup after `wait` seconds, no request, and
 * every control ready again. The balance is pushed, or with `afterRound` left by a round's answer.
 */
export function lowBalanceScenario(code, { short, wait = 1, afterRound = false }) {
  test("a spin refused for a low balance: the popup, no request, and the spin, auto-play and bet ready again", async (t) => {
    const game = await open(t, code);
    if (afterRound) {
      game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.player.balance = short) });
      await game.tap("Spin");
      await game.rest();
    } else {
      game.server.syncBalance(short);
      await game.frames(2);
      await game.tap("LowBalancePopup/Ok");
    }
    const asked = game.server.requests.length;
    await game.tap("Spin");
    near(await game.timeUntil(() => game.visible("LowBalancePopup")), wait, 0.05);
    assert.equal(game.server.requests.length, asked);
    await game.tap("LowBalancePopup/Ok");
    await game.untilTappable("Spin", { within: 2 });
    const ready = await Promise.all(["Spin", "AutoSpin", "BetPlus"].map((control) => game.tappable(control)));
    assert.deepEqual(ready, [true, true, true]);
  });
}

/**
 * For a game whose auto-spin button alone plays autoplay: the spin button tells of no hold, and a press of it however
 * long is one spin and opens no panel of rounds; and the button's run goes on past any count until the player stops it.
 */
export function endlessAutoSpinScenario(code) {
  test("auto spin runs from its own button until it is stopped, and no hold of the spin button chooses rounds", async (t) => {
    const game = await open(t, code);
    assert.equal(await game.visible("Spin/Hint"), false);
    game.server.force("loss");
    await openAutoPlay(game);
    assert.equal(await game.visible("AutoPlayPanel"), false);
    await game.rest();
    assert.equal(spins(game), 1);

    for (let round = 0; round < 13; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game) === 12, { within: 120 });
    assert.equal(await game.text("AutoStop/Remaining"), "∞");
    await game.tap("AutoStop");
    await game.rest();
    assert.ok(spins(game) <= 13, `${spins(game)} spins after the stop`);
  });
}

/**
 * For a game without a guide: its menu has no GUIDE entry, and no gap where one would stand; and there is no guide
 * page anywhere.
 */
export function noGuideScenario(code) {
  test("the menu offers no guide, and there is no guide page", async (t) => checkNoGuide(await open(t, code)));
}

/**
 * For a game whose menu switches the music and the effects: the switches stand in the menu in place of a SOUND entry,
 * each turns its sound off and on, and the next launch starts with both on whatever the last one left.
 */
export function soundSwitchScenario(code) {
  test("the menu switches the music and the effects, which start on at every launch", async (t) => {
    const game = await open(t, code);
    await game.tap("SettingsOpen");
    await game.step(0.5);
    assert.equal(await game.visible("SettingsPanel/Sound"), false);
    assert.deepEqual(await soundToggles(game), [true, true]);
    await game.tapThrough("SettingsPanel/Music", "SettingsPanel/Effects");
    await game.step(0.2);
    assert.deepEqual(await soundToggles(game), [false, false]);
    await game.leave();

    await game.enter();
    await game.tap("SettingsOpen");
    await game.step(0.5);
    assert.deepEqual(await soundToggles(game), [true, true]);
  });
}

/**
 * For a game whose window's focus and pause reach the interface manager (`FocusSource::ApplicationViaGame`): a focus
 * lost and a minimize each silence the music and are logged as the interface's focus message, and the return brings
 * both back.
 */
export function windowFocusScenario(code) {
  test("the window's focus and a minimize each reach the interface manager, which logs the change and silences the game", async (t) => {
    const game = await open(t, code);
    const music = async () =>
      (await game.playing()).filter(({ clip }) => clip === "music").map(({ volume }) => volume > 0);
    const from = game.log.length;
    const heard = [];
    for (const [away, back] of [
      [() => game.focus(false), () => game.focus(true)],
      [() => game.minimize(true), () => game.minimize(false)],
    ]) {
      await away();
      await game.step(0.5);
      heard.push(await music());
      await back();
      await game.step(0.5);
      heard.push(await music());
    }
    assert.deepEqual(heard, [[false], [true], [false], [true]]);
    assert.deepEqual(
      game.log
        .slice(from)
        .filter(({ text }) => text.startsWith("[UIManager] Focus"))
        .map(({ text }) => text),
      [0, 1, 0, 1].map((value) => `[UIManager] Focus message ${value}, focused: ${value === 1}`),
    );
  });
}

const ordinal = (count) => `${count}${count === 1 ? "st" : count === 2 ? "nd" : count === 3 ? "rd" : "th"}`;

/**
 * Without `jackpots`, for a game that shows none; `topBet` is the total bet of the server's highest bet. `misses` are
 * the pongs missed at the doubt and at the end; with `exitUserCloses` "ExitUser" only closes the link, whose loss the
 * player then leaves by; without `hearsAnotherDevice` a sign-in elsewhere is only logged; without `betWrap` the game
 * tests its bet itself; `noBet` is the total bet shown by an init without bets; `topBetSound` is the cue heard at the
 * highest bet; without `latency` the screen tells no latency, which the pongs then leave untold.
 */
export function linkScenarios(
  code,
  {
    jackpots = true,
    topBet = "50",
    misses = [6, 10],
    exitUserCloses = false,
    hearsAnotherDevice = true,
    betWrap = true,
    noBet = "0",
    topBetSound = "maxBet",
    latency = true,
  } = {},
) {
  if (jackpots) jackpotScenario(code);
  const [warnAt, lostAt] = misses;

  test(`the ${ordinal(warnAt)} missed pong raises a doubt that a pong lifts, and the ${ordinal(lostAt)} ends the game`, async (t) => {
    const game = await open(t, code);
    const missed = () => game.log.findLast(({ text }) => text.includes("Pong missed")).text.match(/#(\d+)/)[1];
    const ping = async () => ((await game.visible("Ping")) ? game.text("Ping") : "none");
    assert.match(await ping(), latency ? /^\d+ ms$/ : /^none$/);
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20, every: 0.25 });
    assert.equal(missed(), String(warnAt));
    lift();
    await game.untilTappable("Spin", { within: 5 });

    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: Math.max(30, lostAt * 2 + 6), every: 0.25 });
    assert.deepEqual([missed(), await ping()], [String(lostAt), latency ? "-- ms" : "none"]);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("however a session ends or fails to start, the player gets out", async (t) => {
    const game = await open(t, code);
    const { server } = game;
    if (!hearsAnotherDevice) {
      server.anotherDevice();
      await game.frames(2);
      assert.ok(game.log.some(({ text }) => text.startsWith("Received Device Error with data: ")));
      assert.equal(await game.visible("AnotherDevicePopup"), false);
    }
    for (const [cause, popup] of [
      ...(hearsAnotherDevice ? [[() => server.anotherDevice(), "AnotherDevicePopup"]] : []),
      [() => server.socketError("Session expired"), "DisconnectPopup"],
      [() => server.drop(), "DisconnectPopup"],
    ]) {
      cause();
      await game.tapThrough(`${popup}/Ok`);
      await game.untilLeft();
      await game.enter();
    }
    server.push("result", { id: "ExitUser" });
    if (exitUserCloses) {
      await game.frames(2);
      assert.equal(await game.send("launching"), false);
      await game.tapThrough("DisconnectPopup/Ok");
    } else {
      near(await game.timeUntil(() => game.send("launching")), 0.5);
    }
    await game.untilLeft();

    server.fault("connect /playground", { refuse: "Closed", times: 1 });
    await game.enter({ ready: false });
    await game.tapThrough("DisconnectPopup/Ok");
    await game.untilLeft();
    server.fault("game:init", { silence: true });
    await game.enter({ ready: false });
    await game.step(2);
    await game.leave();
  });

  if (!betWrap) return;
  test("the bet wraps, and falls back to the first when a later init has fewer", async (t) => {
    const game = await open(t, code);
    const initWith = async (bets) => {
      game.server.push("game:init", { id: "initData", gameData: { bets, lines: [[1], [0]] }, player: { balance: 7 } });
      await game.frames(2);
    };
    await game.tap("BetMinus");
    assert.deepEqual(
      [await game.text("Bet/Value"), played(game, topBetSound), played(game, "maxBet")],
      [topBet, 1, topBetSound === "maxBet" ? 1 : 0],
    );
    await initWith([0.125, 3]);
    assert.deepEqual([await game.text("Bet/Value"), await game.balanceText()], ["0.25", "7.00"]);
    await initWith([]);
    await game.tap("BetPlus");
    assert.equal(await game.text("Bet/Value"), noBet);
  });
}

/**
 * Beyond `linkScenarios`, the pace of the link's doubts and of the background's limit, and a refused spin: `stake` is
 * the first bet's, `refusalDelay` the pause before the low-balance popup of a spin that the balance cannot pay for.
 */
export function sessionScenarios(code, { stake, refusalDelay }) {
  test("pongs withheld doubt the link at 12 s and end it at 20 s, and a minute in the background closes it", async (t) => {
    const game = await open(t, code);
    game.server.fault("game:ping", { silence: true });
    const doubt = await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 20, every: 0.1 });
    // The first ping that goes unanswered may be up to one period away.
    near(doubt, 13, 1.1);
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 12, every: 0.1 }), 8, 0.3);
    assert.equal(await game.text("Ping"), "-- ms");
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();

    game.server.clearFaults();
    await game.enter();
    await game.focus(false);
    near(await game.timeUntil(() => !isLinked(game), { within: 70, every: 0.5 }), 60.5, 1);
    assert.ok(await game.visible("DisconnectPopup"));
    await game.focus(true);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("a balance a cent short of the stake sends nothing, and the low-balance popup comes after its pause", async (t) => {
    const game = await open(t, code);
    game.server.syncBalance(stake - 0.01);
    await game.untilVisible("LowBalancePopup");
    await game.tap("LowBalancePopup/Ok");
    await game.untilHidden("LowBalancePopup");
    await game.tap("Spin");
    near(await game.timeUntil(() => game.visible("LowBalancePopup")), refusalDelay);
    assert.equal(spins(game), 0);
    await game.tap("LowBalancePopup/Ok");
    await game.untilTappable("Spin");
  });
}

/** For a game that builds the coin fountain and never starts it itself: it works when called by name. */
export function fountainScenario(code) {
  test("the coin fountain that no round starts throws its coins when called, and clears them", async (t) => {
    const game = await open(t, code);
    await game.member("CoinFountainPool", "StartFountain");
    await game.step(1);
    assert.ok(await game.visible("CoinFountain/Coin"));
    await game.member("CoinFountainPool", "ClearAll");
    assert.equal(await game.visible("CoinFountain/Coin"), false);
  });
}

/**
 * The link's notices and a socket error are logged as `lines` say, and in no other words: one for "socketState" true,
 * "internalError" "gone wrong", "alert" "look out" and the error "broken". A minute in the background (`away` is how
 * the game learns of it) then closes the link with the line `farewell`, or without a word when there is none.
 */
export function noticeScenario(code, { lines, farewell, away = (game) => game.focus(false), balance }) {
  test("the link's notices and errors, and a minute away, are logged in the game's own words", async (t) => {
    const game = await open(t, code);
    const before = game.log.length;
    game.server.push("socketState", true);
    game.server.push("internalError", "gone wrong");
    game.server.push("alert", "look out");
    game.server.socketError("broken");
    // With `balance`, the lines that a pushed balance logs; it shows all the same.
    if (balance) game.server.push("balance:sync", JSON.stringify({ balance: 1234.5 }));
    await game.frames(3);
    const told = game.log.slice(before).map(({ text }) => text);
    assert.deepEqual(
      told.filter((text) => /true|gone wrong|look out|broken/i.test(text)),
      lines,
    );
    if (balance) {
      assert.deepEqual(
        told.filter((text) => /balance sync/i.test(text)),
        balance,
      );
      assert.equal(await game.shownBalance(), 1234.5);
    }
    await away(game);
    await game.until(() => game.visible("DisconnectPopup"), { within: 70, every: 0.5 });
    const written = game.log.filter(({ text }) => /background/i.test(text)).map(({ text }) => text);
    assert.deepEqual(written, farewell ? [farewell] : []);
  });
}

/**
 * A hand-off in its JSON form, to the session `to`, is told by the line `told` before it is read, and neither its
 * address nor its token is logged.
 */
export function handOffLogScenario(code, { to = "SocketIOManager", told }) {
  test("a hand-off is told in its JSON form alone, and never by its address or its token", async (t) => {
    const game = await open(t, code);
    const from = game.log.length;
    const { cookie } = await game.handOffAgain({ to });
    await game.until(() => game.server.received(`connect /playground`).length === 2);
    const lines = game.log.slice(from).map(({ text }) => text);
    assert.equal(lines[0], told);
    assert.ok(!game.log.some(({ text }) => text.includes(game.server.url) || text.includes(cookie)), lines.join("\n"));
  });
}

/**
 * For a game with `stopStandsThroughAutoSpin`: through auto play the spin button stays hidden and the stop button
 * stands, while the reels turn, after they land and between rounds; 4 s after the answer of a round of `outcome`,
 * whose reels are down by then and whose wins still play, a press of the stop button ends the run.
 */
/** A manual spin of `outcome`, whose presentation lasts a second or more after the last of `reels` lands on `clip`. */
export function stopThroughManualSpinScenario(code, outcome, { reels, clip = "reelStop" }) {
  test("from a press of spin the stop button stands until the round has ended, pressable only while the reels turn", async (t) => {
    const game = await open(t, code);
    const buttons = async () => [await game.visible("Spin"), await game.visible("Stop"), await game.tappable("Stop")];
    const landed = played(game, clip) + reels;
    await spin(game, outcome);
    await game.until(() => spins(game) > 0, { within: 5 });
    assert.deepEqual(await buttons(), [false, true, true], "while the reels turn");
    await game.until(() => played(game, clip) >= landed, { within: 15 });
    await game.frames(1);
    let standing = 0;
    for (; !(await game.tappable("Spin")); standing++) {
      assert.deepEqual(await buttons(), [false, true, false], `${(standing / 10).toFixed(1)} s after the landing`);
      await game.step(0.1);
    }
    assert.ok(standing >= 10, `the round ended ${standing / 10} s after the landing`);
    assert.equal(await game.visible("Stop"), false, "once the round has ended");
  });
}

export function stopThroughAutoSpinScenario(code, outcome) {
  test("through auto play the spin button stays hidden and the stop button stands, after a landing and between rounds", async (t) => {
    const game = await open(t, code);
    const standing = async (when) => {
      assert.equal(await game.visible("Spin"), false, `${when}: the spin button shows`);
      assert.equal(await game.visible("Stop"), true, `${when}: the stop button is gone`);
    };
    for (let round = 0; round < 2; round++) game.server.force("loss");
    game.server.force(outcome);
    await game.tap("AutoSpin");
    await game.frames(2);
    while (spins(game) < 3) {
      await standing(`round ${spins(game)} at ${game.time.toFixed(2)} s`);
      await game.step(0.05);
    }
    await game.step(4);
    await standing("after the landing");
    assert.equal(await game.tappable("Stop"), true, "the stop button cannot be pressed after the landing");
    await game.tap("Stop");
    await game.rest();
    assert.equal(spins(game), 3);
    assert.equal(await game.visible("Stop"), false);
    assert.equal(await game.tappable("Spin"), true);
  });
}

/**
 * Under the pointer each of `buttons` swells past 1.1 of its size on an out-back ease and settles there, and goes back
 * to its size once the pointer has left.
 */
export async function checkHoverSwell(game, buttons) {
  for (const button of buttons) {
    const scale = async () => (await game.node(button)).scale.x;
    const rest = await scale();
    await game.hover(button);
    let most = 0;
    for (let frame = 0; frame < 12; frame++) {
      await game.frames(1);
      most = Math.max(most, await scale());
    }
    assert.ok(most > 1.1 * rest + 0.005, `${button}: an out-back swell passes its mark: ${most}`);
    near(await scale(), 1.1 * rest, 0.002);
    await game.pointer("move", { x: 5, y: 5 });
    await game.step(0.3);
    near(await scale(), rest, 0.002);
  }
}
