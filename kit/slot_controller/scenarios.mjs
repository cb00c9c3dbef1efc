// What the scenarios of the slot-controller games share.
import { checkLinkLog, checkNoticesLog } from "../line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

export const near = (actual, expected, slack = 0.07) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);

/** When each play of a sound began. */
export const played = (game, clip) => game.sounds.filter((sound) => sound.clip === clip).map(({ time }) => time);

export const logged = (game, words) => game.log.some(({ text }) => text.includes(words));

/** The last result that the client heard, from its log. */
export const loggedResult = (game) =>
  JSON.parse(
    game.log.findLast(({ text }) => text.includes('"ResultData"') && text.includes("{")).text.replace(/^[^{]*/, ""),
  );

/** With 100 in the purse; the first bet of every game is 1. */
export const open = (t, code, options) => launch(t, code, { before: (server) => (server.balance = 100), ...options });

/**
 * For a session whose minute out of focus runs on the game clock: the host's word of lost focus, 30 s of running game
 * time, a suspension of 120 s and 29 s more leave the link open; 1.5 s later the disconnection popup shows.
 */
export async function outOfFocusAcrossSuspension(game) {
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(30);
  await game.suspend(120);
  await game.step(29);
  assert.equal(await game.visible("DisconnectPopup"), false, "only 59 s and a frame of running game time");
  await game.step(1.5);
  assert.ok(await game.visible("DisconnectPopup"));
}

export async function spin(game, outcome, rig) {
  game.server.force(outcome, rig);
  await game.tap("Spin");
}

/** Steps until the reels rest, for a spin that shows the stop button. */
export const untilLanded = (game) => game.until(async () => !(await game.visible("Stop")), { every: 0 });

/** Steps until the next request has been answered. */
export async function untilResult(game) {
  const earlier = game.server.requests.length;
  await game.until(() => game.server.requests.length > earlier, { every: 0 });
  await game.frames(1);
}

/** Seconds from now to each of the next `count` plays of a sound. */
export async function timesOf(game, clip, count) {
  const [start, earlier] = [game.time, played(game, clip).length];
  const times = [];
  while (times.length < count) {
    await game.until(() => played(game, clip).length > earlier + times.length, { every: 0 });
    times.push(game.time - start);
  }
  return times;
}

/**
 * How often a strip wraps from the bottom to the top again over a second of its turning: a spin whose answer is held
 * back 2 s, `settle` seconds for the reels to be under way, then 60 frames, each wrap a jump of the strip's place
 * upwards by more than `jump`.
 */
export async function stripTurns(game, strip, { settle, jump }) {
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  await game.step(settle);
  let [count, last] = [0, (await game.node(strip)).position.y];
  for (let frame = 0; frame < 60; frame++) {
    await game.frames(1);
    const y = (await game.node(strip)).position.y;
    if (y > last + jump) count++;
    last = y;
  }
  await game.rest();
  return count;
}

export function nearEach(actual, expected, slack) {
  assert.equal(actual.length, expected.length);
  expected.forEach((value, index) => near(actual[index], value, slack));
}

/**
 * The link's log in a game's own words: `notices` are all that a "socketState" of true, then one of false, and a pushed
 * balance write; then the way in, a minute away (`away`, of the game) and the way out through the disconnection popup
 * write the lines `told` in that order and none that holds any of `untold`. `before` acts on the game first.
 */
export function linkLogScenario(code, { title, notices, told, untold = [], away, before }) {
  test(`the link's log: ${title}`, async (t) => {
    const game = await open(t, code);
    await before?.(game);
    await checkNoticesLog(game, notices);
    await checkLinkLog(game, { told, untold, away: away?.(game) });
  });
}

/** The link of a game that tells neither a notice nor a sign-in elsewhere, a pushed balance, the background's limit or the way out. */
export const quietLinkLog = {
  title: "no notice, no sign-in elsewhere, and no line of a pushed balance, the background's limit or the way out",
  before: (game) => game.server.anotherDevice(),
  notices: [],
  told: ["✅ Connected to server.", "{init}"],
  untold: ["Received Device Error", "Balance Sync", "Background timeout", "Closing Socket"],
};

/**
 * A link lost for good just after a spin's answer, in each of `outcomes` (`[outcome, popup]`): the game's popup of that
 * outcome opens behind the lost link, under the disconnection popup, whose only button stays in reach all the while
 * and leaves the game. With `late`, the pings go unanswered from the spin on and its answer comes over the link that
 * stays open once the disconnection popup shows.
 */
export async function popupsUnderLostLink(game, outcomes, { seconds = 15, late = false } = {}) {
  const { server } = game;
  for (const [outcome, popup] of outcomes) {
    const spins = server.requests.length;
    if (late) {
      server.fault("game:ping", { silence: true });
      server.fault("SPIN", { delay: 14000, times: 1 });
    }
    await spin(game, outcome);
    await game.until(() => server.requests.length > spins);
    if (!late) {
      await game.frames(2);
      server.drop();
    }
    await game.untilVisible("DisconnectPopup", { within: 20 });
    if (late) assert.equal(await game.visible(popup), false, `${outcome}: ${popup} opened before the answer`);
    let opened = false;
    for (let step = 0; step < seconds * 10; step++) {
      await game.step(0.1);
      opened ||= await game.visible(popup);
      assert.ok(await game.tappable("DisconnectPopup/Ok"), `${outcome}: ${popup} covers the way out`);
    }
    assert.ok(opened, `${outcome}: ${popup} did not open`);
    await game.checkBalance();
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
    server.clearFaults();
    await game.enter();
  }
}

/**
 * A link dropped as a free spin of a run of the game's own starts, after the run has counted it and before its request
 * has gone: once `spins` free spins have been asked for, the drop comes in the frame in which the run's count (the
 * label `count`) steps on. The spin is never asked for or tried behind the disconnection popup (the server's requests,
 * the game's "not connected" lines), no stake is taken, and the count goes back to the spins that the server played
 * and stays there. `enter` brings a game just opened into the run.
 */
export async function droppedAsAFreeSpinStarts(game, { enter, count, spins = 2, within = 40 }) {
  const { server } = game;
  await enter(game);
  const first = server.requests.length;
  await game.until(() => server.requests.length >= first + spins, { within: 120 });
  const played = await game.text(count);
  await game.until(async () => (await game.text(count)) !== played, { within: 30, every: 0 });
  const requests = server.requests.length;
  const balance = server.balance;
  const logged = game.log.length;
  server.drop();
  await game.untilVisible("DisconnectPopup", { within });
  await game.step(30);
  assert.equal(server.requests.length, requests, "the started spin was asked for behind the popup");
  assert.equal(server.balance, balance, "the server took a stake behind the popup");
  const tried = game.log.slice(logged).filter(({ text }) => /not connected/i.test(text));
  assert.deepEqual(
    tried.map(({ text }) => text),
    [],
    "the started spin was tried behind the popup",
  );
  assert.equal(await game.text(count), played, "the run's count is that of the spins the server played");
  assert.ok(Math.abs((await game.shownBalance()) - server.balance) < 0.005, "the balance is the server's");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
}

/**
 * A run of free spins that paused auto play, whose link falters between two free spins and comes back: once `spins`
 * free spins have been asked for and the last has landed (`between(game, since)`), the pings go unanswered until the
 * reconnecting popup shows, then are answered again. The popup closes, the link is kept, the run plays on to its last
 * free spin (`last` requests after the first) and auto play is taken up again where it stood: the next spin is asked
 * for, and `autoLeft`, the auto-spin count's label, shows `resumesAt`, the spins left after it.
 */
export async function unsteadyBetweenFreeSpins(game, { enter, between, autoLeft, resumesAt, last, spins = 2 }) {
  const { server } = game;
  await enter(game);
  const first = server.requests.length;
  await game.until(() => server.requests.length >= first + spins, { within: 120 });
  const asked = game.time;
  await game.until(() => between(game, asked), { within: 30, every: 0 });
  const lift = server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 20 });
  lift();
  await game.until(async () => !(await game.visible("ReconnectPopup")), { within: 10 });
  await game.until(() => server.requests.length > first + last, { within: 180, every: 0 });
  await game.frames(2);
  assert.equal(server.requests.length, first + last + 1);
  assert.equal(await game.visible("DisconnectPopup"), false, "the link was given up");
  assert.ok(await game.visible(autoLeft), "auto play was not taken up again after the run");
  assert.equal(await game.text(autoLeft), String(resumesAt), "auto play's count after the run");
}

/**
 * The auto-spin popup of `AutoSpinPopup`: the bar's auto-spin button and the game's `openers` are off while a spin runs,
 * and open it at rest; its `presets` read row by row in that order; the player's own count shows `count` at first, and
 * below 1 START plays nothing and the popup stays; a preset that `chooses` becomes that count, and the popup stays.
 */
export function autoSpinPopupScenario(code, { presets, count, chooses = false, openers = [] }) {
  test("the auto-spin popup opens only at rest, reads its presets in order, and plays no count of none", async (t) => {
    const game = await open(t, code);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    for (const opener of ["Auto", ...openers])
      assert.equal(await game.tappable(opener), false, `${opener} opens nothing while the reels turn`);
    await game.rest();
    for (const opener of ["Auto", ...openers]) assert.ok(await game.tappable(opener), `${opener} at rest`);

    await game.tap(openers.at(-1) ?? "Auto");
    assert.ok(await game.visible("AutoSpinPopup"));
    assert.equal(await game.text("AutoSpinPopup/Count"), String(count));
    const buttons = await Promise.all(
      presets.map(async (preset) => ({
        preset,
        label: await game.text(`AutoSpinPopup/Preset${preset}`),
        box: (await game.node(`AutoSpinPopup/Preset${preset}`)).box,
      })),
    );
    assert.deepEqual(
      buttons.map(({ label }) => label),
      presets.map(String),
    );
    const reading = [...buttons].sort((a, b) => Math.round(a.box.y - b.box.y) || a.box.x - b.box.x);
    assert.deepEqual(
      reading.map(({ preset }) => preset),
      presets,
      "row by row, left to right",
    );

    const asked = game.server.requests.length;
    if (count < 1) {
      await game.tap("AutoSpinPopup/Start");
      await game.step(2);
      assert.ok(await game.visible("AutoSpinPopup"), "START with no count leaves the popup");
    }
    if (chooses) {
      await game.tap(`AutoSpinPopup/Preset${presets.at(-1)}`);
      assert.equal(await game.text("AutoSpinPopup/Count"), String(presets.at(-1)));
      assert.ok(await game.visible("AutoSpinPopup"), "a preset only chooses");
    }
    await game.step(2);
    assert.equal(game.server.requests.length, asked, "no spin was asked");
    await game.tap("AutoSpinPopup/Close");
    assert.equal(await game.visible("AutoSpinPopup"), false);
  });
}

/** A balance pushed while the stake counts down stops the count there: it still reads so `after` seconds on. */
export async function pushStopsTheStakeCount(game, after) {
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  await spin(game, "loss");
  await game.step(0.1);
  game.server.syncBalance(50);
  await game.frames(2);
  assert.equal(await game.text("Balance/Value"), "50.000");
  await game.step(after);
  assert.equal(await game.text("Balance/Value"), "50.000");
  await game.rest();
}

/** The reconnection popup closes once the pongs come back, and no disconnection follows. */
export async function reconnectedByPongs(game) {
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
  lift();
  await game.until(async () => !(await game.visible("ReconnectPopup")), { within: 6 });
  await game.step(6);
  assert.equal(await game.visible("DisconnectPopup"), false);
}

/// Over a shown win popup, the back key opens the quit popup and closes it again with `sounds`; the win popup stays put
/// away, and the round goes on.
export async function quitClosedOverWinPopup(game, sounds) {
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.back();
  await game.untilVisible("QuitPopup", { within: 2 });
  await game.step(1);
  const from = game.sounds.length;
  await game.back();
  await game.frames(3);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    sounds,
  );
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("WinPopup")], [false, false]);
  await game.rest();
  assert.equal(await game.visible("WinPopup"), false);
  assert.ok(await game.tappable("Spin"), "the round has gone on");
  await game.checkBalance();
}
