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

/** The ways a run of free spins loses its link for good, for `lostDuringFreeSpins`. */
export const freeSpinLosses = [
  "while a free spin's reels turn",
  "between two free spins",
  "as the pings go unanswered",
];

/**
 * A link lost for good in the middle of a run of free spins, in one of the ways of `freeSpinLosses`, once `spins` free
 * spins have been asked for. Behind the disconnection popup the run steps no further: no free spin is asked for or
 * tried (the server's requests, the game's "not connected" lines), the run's count (the label `count`) stays as it
 * stood, and the balance is the server's. `enter` brings a game just opened into the run; `between(game, since)` tells
 * that the free spin asked for at `since` has landed and the run waits for the next; `count` may be a list of labels.
 */
export async function lostDuringFreeSpins(game, loss, { enter, count, between, spins = 2, within = 40 }) {
  const { server } = game;
  await enter(game);
  const first = server.requests.length;
  await game.until(() => server.requests.length >= first + spins, { within: 120 });
  const asked = game.time;
  if (loss === freeSpinLosses[0]) {
    await game.frames(2);
    server.drop();
  } else if (loss === freeSpinLosses[1]) {
    await game.until(() => between(game, asked), { within: 30, every: 0 });
    server.drop();
  } else server.fault("game:ping", { silence: true });
  await game.until(() => game.visible("DisconnectPopup"), { within });
  const requests = server.requests.length;
  const balance = server.balance;
  const logged = game.log.length;
  // A readout may go as the run ends, but what it shows never counts on.
  const readouts = () =>
    Promise.all([count].flat().map(async (label) => ((await game.visible(label)) ? game.text(label) : "")));
  const shownAtPopup = await readouts();
  await game.step(30);
  assert.equal(server.requests.length, requests, `${loss}: a spin was asked for behind the popup`);
  assert.equal(server.balance, balance, `${loss}: the server took a stake behind the popup`);
  const tried = game.log.slice(logged).filter(({ text }) => /not connected/i.test(text));
  assert.deepEqual(
    tried.map(({ text }) => text),
    [],
    `${loss}: a spin was tried behind the popup`,
  );
  const shownAtEnd = await readouts();
  shownAtEnd.forEach((shown, index) =>
    assert.ok(
      shown === "" || shown === shownAtPopup[index],
      `${loss}: the run's count went from "${shownAtPopup[index]}" to "${shown}" behind the popup`,
    ),
  );
  const shown = await game.shownBalance();
  assert.ok(
    Math.abs(shown - server.balance) < 0.005,
    `${loss}: the game shows ${shown}, the server has ${server.balance}`,
  );
  server.clearFaults();
  await game.untilTappable("DisconnectPopup/Ok", { within });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
}

/**
 * A link lost for good just after a spin's answer, in each of `outcomes` (`[outcome, popup]`): the game's popup of that
 * outcome opens behind the lost link, under the disconnection popup, whose only button stays in reach all the while
 * and leaves the game.
 */
export async function popupsUnderLostLink(game, outcomes, { seconds = 15 } = {}) {
  for (const [outcome, popup] of outcomes) {
    const spins = game.server.requests.length;
    await spin(game, outcome);
    await game.until(() => game.server.requests.length > spins);
    await game.frames(2);
    game.server.drop();
    await game.untilVisible("DisconnectPopup");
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
    await game.enter();
  }
}
