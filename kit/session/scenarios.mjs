// What the scenarios of games share about their link: the background limit that hears the host, the popup again on
// the return of focus, a link lost mid-spin, during auto play or during free spins.
import { assert } from "../../tests/support/game.mjs";

/**
 * The host's word of lost focus through the interface's `OnFocusChanged`: focus back within the minute ends the
 * watch, so 40 s more leave the link open; a second loss closes it after 60 s of game time, not 59, with the
 * disconnection popup.
 */
export async function hostFocusWatch(game) {
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(30);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(40);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(1.5);
  assert.equal(await game.visible("DisconnectPopup"), true);
}

/**
 * A minute away closes the link while away, with the disconnection popup; focus back, the popup opens again, popping
 * in once more with the popup's sound `cue`, heard, and a further minute away and back does so twice more: at the check and
 * at the return. `away` sends the game to the background and back; `cue` null for a game whose popups are silent.
 */
export async function popupAgainOnReturn(game, { away = (hidden) => game.focus(!hidden), cue = "open" } = {}) {
  const reopens = async () => {
    const earlier = game.sounds.length;
    await away(false);
    await game.frames(2);
    const { scale } = await game.node("DisconnectPopup");
    assert.ok(scale.x < 1, `the popup stands at ${scale.x} just after focus came back, not popping in`);
    await game.step(1);
    assert.equal(await game.visible("DisconnectPopup"), true);
    return game.sounds.slice(earlier).filter(({ clip, volume }) => clip === cue && volume > 0).length;
  };
  const heard = cue === null ? 0 : 1;
  await away(true);
  await game.step(61);
  await game.untilVisible("DisconnectPopup");
  await game.step(1);
  assert.equal(await reopens(), heard, `the ${cue} sound as the popup opens again`);
  await away(true);
  await game.step(61);
  assert.equal(await reopens(), heard);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
}

/**
 * A second minute away from a game whose check runs anew on each stay away: the first minute closes the link while
 * away, with `line` in the log (null for a game that does not log it) and the disconnection popup; focus back adds
 * nothing. The second minute's check tells of it again where `again`: `line` once more, the popup shown with `cue`
 * heard `clicks` times there, muted or not (`cue` null for a game whose popups are silent); its return adds neither. `away` sends the game to the background
 * and back.
 */
export async function secondMinuteAway(game, { away, line = null, again = true, cue = "click", clicks = 1 }) {
  const told = (times, what) => {
    if (line !== null) assert.equal(game.log.filter(({ text }) => text.includes(line)).length, times, what);
  };
  const heard = (from) => (cue === null ? 0 : game.sounds.slice(from).filter(({ clip }) => clip === cue).length);
  const back = async () => {
    await away(false);
    await game.step(1);
  };
  await away(true);
  await game.step(61);
  assert.equal(await game.visible("DisconnectPopup"), true, "the popup comes while the game is away");
  told(1, `"${line}" as the first minute closes the link`);
  await back();
  told(1, "the return tells nothing more");
  await away(true);
  const before = game.sounds.length;
  await game.step(61);
  told(again ? 2 : 1, `"${line}" as the second minute's check closes the link again`);
  assert.equal(heard(before), again && cue !== null ? clicks : 0, `the ${cue} sound as the popup opens again`);
  assert.equal(await game.visible("DisconnectPopup"), true);
  const beforeReturn = game.sounds.length;
  await back();
  told(again ? 2 : 1, "the return tells nothing more");
  assert.equal(heard(beforeReturn), 0, "nor clicks");
}

/**
 * A link lost for good while a spin is out: by the spin's request cutting the connection, by a spin and pings left
 * unanswered until the link is given up, and by a drop while the answered spin's reels still turn. Behind the
 * disconnection popup the balance is the server's: without the stake of a spin that it never played, and the answer's
 * for one that it did. `spin` starts a round without waiting for it, by the request `request`; `lost` tells that the
 * game shows its notice of the link lost for good, and `leave` is the notice's way out, for a game whose popup is its
 * own; `roundSeconds` is how long an answered round may still play out. A game that never gives a silent link up
 * (`givesUpSilence` false) leaves that case to its own tests. A game whose losing spin leaves its stake's figure on the
 * balance (`leavesStake`) plays the answered spin as a loss, and shows the figure it showed before less the stake.
 */
export async function lostWhileASpinIsOut(
  game,
  {
    spin = (at) => at.player.playRound(at),
    request = "SPIN",
    roundSeconds = 6,
    within = 40,
    lost = (at) => at.visible("DisconnectPopup"),
    leave = "DisconnectPopup/Ok",
    givesUpSilence = true,
    leavesStake = false,
  } = {},
) {
  const { server } = game;
  let shownBefore = null;
  const cases = [
    { name: "the spin's request cuts the link", before: () => server.fault(request, { drop: true, times: 1 }) },
    {
      name: "the spin and the pings go unanswered",
      skip: !givesUpSilence,
      before() {
        server.fault(request, { silence: true, times: 1 });
        server.fault("game:ping", { silence: true });
      },
    },
    {
      // The server's balance moved on unseen, so that only the answer's is its own.
      name: "the answered spin's link drops",
      played: true,
      async before() {
        server.balance += 50;
        if (!leavesStake) return;
        server.force("loss");
        shownBefore = await game.shownBalance();
      },
      async after(spins) {
        await game.until(() => server.requests.length > spins);
        await game.frames(2);
        server.drop();
      },
    },
  ];
  for (const { name, skip, before = () => {}, after = () => {}, played = false } of cases) {
    if (skip) continue;
    const balance = server.balance;
    const spins = server.requests.length;
    await before();
    const staked = server.balance;
    await spin(game);
    await after(spins);
    await game.until(() => lost(game), { within });
    const checkShown = async (when) => {
      const shown = await game.shownBalance();
      const held = server.balance;
      if (played && leavesStake) {
        const left = shownBefore - (staked - held);
        assert.ok(held < staked, `${name}: the losing spin took no stake`);
        assert.ok(
          Math.abs(shown - left) < 0.005,
          `${name}, ${when}: the game shows ${shown}, its stake leaves ${left}`,
        );
      } else
        assert.ok(Math.abs(shown - held) < 0.005, `${name}, ${when}: the game shows ${shown}, the server has ${held}`);
    };
    // An answered spin may play out behind the popup first.
    if (!played) {
      assert.equal(server.balance, balance, `${name}: the server took a stake`);
      await game.step(0.2);
      await checkShown("as the popup opens");
    }
    await game.step(roundSeconds);
    await checkShown("once the round has stopped");
    server.clearFaults();
    // The answered spin's win may show in a popup of its own over it for a while.
    await game.untilTappable(leave, { within });
    await game.tap(leave);
    await game.untilLeft();
    await game.enter();
  }
}

/**
 * A link lost for good in the middle of a run of auto play: by a drop while a spin's reels turn, and by pings left
 * unanswered until the link is given up while the run goes on. Once the disconnection popup is up nothing more is
 * played or staked: no spin is asked for or tried (the server's requests, the game's "not connected" lines), the
 * run's own readout counts no further, the keys and the controls behind the popup take no spin, and the balance is the
 * server's. `start` starts the run, `rounds` names the requests that each play a round, and `stop` is the control that
 * ends the run (the player's soak by default); `lost` and `leave` are as in `lostWhileASpinIsOut`, for a game whose
 * notice is its own, and a game that never gives a silent link up (`givesUpSilence` false) is lost by the drop alone.
 */
export async function lostDuringAutoPlay(
  game,
  {
    start = (at) => at.player.soak.startAutoPlay(at),
    rounds = game.player.soak?.rounds ?? ["SPIN"],
    stop = game.player.soak?.stopAutoPlay,
    lost = (at) => at.visible("DisconnectPopup"),
    leave = "DisconnectPopup/Ok",
    givesUpSilence = true,
    within = 40,
  } = {},
) {
  const { server } = game;
  const played = () => server.requests.filter(({ type }) => rounds.includes(type)).length;
  const drop = { name: "the link drops while a spin's reels turn", lose: () => server.drop() };
  const silence = {
    name: "the pings go unanswered while the run goes on",
    lose: () => server.fault("game:ping", { silence: true }),
  };
  const cases = givesUpSilence ? [drop, silence] : [drop];
  for (const { name, lose } of cases) {
    const before = played();
    await start(game);
    await game.until(() => played() >= before + 2, { within: 120 });
    await game.frames(2);
    lose();
    await game.until(() => lost(game), { within });
    const spins = played();
    const balance = server.balance;
    const logged = game.log.length;
    await game.step(0.5);
    const readout = async () => (stop && (await game.visible(stop)) ? game.text(stop) : "");
    const shownAtPopup = await readout();
    // What is at hand behind the popup: the keys, and the player's own way of spinning where it can be reached.
    for (const key of ["Space", "Enter"]) await game.press(key);
    await game.player.playRound(game).catch(() => {});
    await game.step(20);
    assert.equal(played(), spins, `${name}: a spin was asked for behind the popup`);
    assert.equal(server.balance, balance, `${name}: the server took a stake behind the popup`);
    const tried = game.log.slice(logged).filter(({ text }) => /not connected/i.test(text));
    assert.deepEqual(
      tried.map(({ text }) => text),
      [],
      `${name}: a spin was tried behind the popup`,
    );
    // The run's control may go as the run ends, but what it shows never counts on.
    const shownAtEnd = await readout();
    assert.ok(
      shownAtEnd === "" || shownAtEnd === shownAtPopup,
      `${name}: the run's readout went from "${shownAtPopup}" to "${shownAtEnd}" behind the popup`,
    );
    const shown = await game.shownBalance();
    assert.ok(
      Math.abs(shown - server.balance) < 0.005,
      `${name}: the game shows ${shown}, the server has ${server.balance}`,
    );
    server.clearFaults();
    await game.untilTappable(leave, { within });
    await game.tap(leave);
    await game.untilLeft();
    await game.enter();
  }
}

/** The ways a run of free spins loses its link for good, for `lostDuringFreeSpins`. */
export const freeSpinLosses = [
  "while a free spin's reels turn",
  "between two free spins",
  "as the pings go unanswered",
];

/**
 * A link lost for good in the middle of a run of free spins, in one of the ways of `freeSpinLosses`, once `spins` free
 * spins have been asked for. Behind the disconnection popup the run steps no further: no free spin is asked for or
 * tried (the server's requests, the game's "not connected" lines), auto play that the run paused is not taken up
 * again, the run's count (the label `count`, or a list of labels) stays as it stood, and the balance is the server's.
 * `enter` brings a game just opened into the run, the next free spins losing where the stand-in can force it, and
 * `spins` may be read from the game once it is in the run (the last free spin's, for a run under auto play);
 * `between(game, since)` tells that the free spin asked for at `since` has landed and the run waits for the next (by
 * default once `pause` seconds have gone by); `countSettles` is how long an answered free spin may still play out
 * before the count is read, for a run that counts a spin off once it has played; a run whose own readouts stand where
 * the balance is shown (`balanceInRun` false) has no balance to read behind the popup; `lost` and `leave` are as in
 * `lostWhileASpinIsOut`, for a game whose notice is its own.
 */
export async function lostDuringFreeSpins(
  game,
  loss,
  {
    enter,
    count = [],
    pause = 3,
    between = (at, since) => at.time - since >= pause,
    spins = 2,
    countSettles = 0,
    balanceInRun = true,
    within = 40,
    lost = (at) => at.visible("DisconnectPopup"),
    leave = "DisconnectPopup/Ok",
  },
) {
  const { server } = game;
  await enter(game);
  const first = server.requests.length;
  const asks = typeof spins === "function" ? spins(game) : spins;
  await game.until(() => server.requests.length >= first + asks, { within: 120 });
  const asked = game.time;
  if (loss === freeSpinLosses[0]) {
    await game.frames(2);
    server.drop();
  } else if (loss === freeSpinLosses[1]) {
    await game.until(() => between(game, asked), { within: 30, every: 0 });
    assert.equal(server.requests.length, first + asks, `${loss}: the next free spin was asked before the drop`);
    server.drop();
  } else server.fault("game:ping", { silence: true });
  await game.until(() => lost(game), { within });
  const requests = server.requests.length;
  const balance = server.balance;
  const logged = game.log.length;
  // A readout may go as the run ends, but what it shows never counts on.
  const readouts = () =>
    Promise.all([count].flat().map(async (label) => ((await game.visible(label)) ? game.text(label) : "")));
  await game.step(countSettles);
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
  if (balanceInRun) {
    const shown = await game.shownBalance();
    assert.ok(
      Math.abs(shown - server.balance) < 0.005,
      `${loss}: the game shows ${shown}, the server has ${server.balance}`,
    );
  }
  server.clearFaults();
  await game.untilTappable(leave, { within });
  await game.tap(leave);
  await game.untilLeft();
}

/** The lines that tell of a wait that no answer ended, and of an answer dropped for coming after it. */
const noAnswerLine = (awaited) => `No answer to ${awaited} came within`;
const lateLine = "came after the wait had ended was dropped";

/**
 * An answer that the server takes and holds back past the client's answer limit (`limit` seconds; 30 as shipped),
 * while the link stays up and the pings are answered. Up to the limit the game waits; then one warning line names what
 * was awaited, the game's notice of a lost link shows (`lost`), and the balance is the server's, without the stake of a
 * spin that it had not yet played. The answer that comes `late` seconds later is dropped with a line and paid by
 * nobody, and the notice's way out (`leave`) leads to the lobby. `spin(game, holdBack)` starts a round by the request
 * `request`, once `holdBack()` has told the server to hold that request's answer back; `owed(server)` is the balance
 * that the player has with the server, for a round whose stake the server holds for the player;
 * `roundSeconds` is how long a round may play out behind the notice once its late answer has come. A game whose notice
 * closes the link as it opens (`closedAtNotice`, the line it writes as it closes) never hears the late answer.
 */
export async function answerTooLate(
  game,
  {
    spin = async (at, holdBack) => {
      holdBack();
      await at.player.playRound(at);
    },
    request = "SPIN",
    limit = 30,
    late = 10,
    roundSeconds = 6,
    lost = (at) => at.visible("DisconnectPopup"),
    leave = "DisconnectPopup/Ok",
    owed = (server) => server.balance,
    closedAtNotice,
  } = {},
) {
  const { server } = game;
  const logged = game.log.length;
  await spin(game, () => server.fault(request, { delay: (limit + late) * 1000, times: 1 }));
  const before = server.balance;
  await game.step(limit - 1);
  assert.equal(await lost(game), false, "the game gave up before its limit");
  await game.until(() => lost(game), { within: 2 });
  const told = game.log.slice(logged).filter(({ text }) => text.includes(noAnswerLine(request)));
  assert.deepEqual(
    told.map(({ level }) => level),
    ["warning"],
    "one warning names what was awaited",
  );
  await game.step(0.2);
  assert.equal(server.balance, before, "the server took a stake before it played the round");
  const shown = await game.shownBalance();
  const held = owed(server);
  assert.ok(Math.abs(shown - held) < 0.005, `behind the notice the game shows ${shown}, the server holds ${held}`);

  // The server plays the round now and sends its answer, which nobody pays.
  await game.step(late);
  const lines = game.log.slice(logged).map(({ text }) => text);
  if (closedAtNotice) {
    assert.ok(lines.includes(closedAtNotice), "the notice closes the link");
    assert.ok(!lines.some((text) => text.includes(lateLine)), "a late answer came over the closed link");
  } else {
    assert.ok(
      lines.some((text) => text.includes(lateLine)),
      "the late answer is dropped with a line",
    );
  }
  await game.step(roundSeconds);
  assert.equal(await game.shownBalance(), shown, "the late answer changed the balance shown");
  assert.equal(await lost(game), true);
  await game.untilTappable(leave, { within: 20 });
  await game.tap(leave);
  await game.untilLeft();
}

/**
 * An answer that the server holds back for `delay` seconds, within the client's limit: the round plays as ever, with
 * no notice and no line of a wait given up, and ends on the server's balance. `spin`, `request` and `lost` are as in
 * `answerTooLate`.
 */
export async function slowAnswer(
  game,
  {
    spin = (at) => at.player.playRound(at),
    request = "SPIN",
    delay = 25,
    lost = (at) => at.visible("DisconnectPopup"),
  } = {},
) {
  const { server } = game;
  const logged = game.log.length;
  const spins = server.requests.length;
  server.fault(request, { delay: delay * 1000, times: 1 });
  await spin(game);
  await game.step(delay);
  await game.rest();
  assert.equal(await lost(game), false, "a slow answer lost the link");
  assert.ok(server.requests.length > spins, "the round was not played");
  assert.deepEqual(
    game.log.slice(logged).filter(({ text }) => text.includes(noAnswerLine(request)) || text.includes(lateLine)),
    [],
  );
  await game.checkBalance();
}

/**
 * A game launched (without waiting for it to be ready) whose init never comes, or comes in a form that it cannot take,
 * says so within the client's answer limit: one warning line, its notice of a lost link, whose way out leads to the
 * lobby; an init that comes after that is dropped with a line.
 */
export async function initThatNeverComes(
  game,
  {
    limit = 30,
    lost = (at) => at.visible("DisconnectPopup"),
    leave = "DisconnectPopup/Ok",
    lateInit = () => game.server.push("game:init", game.server.session.game.rules.init(game.server.session)),
  } = {},
) {
  await game.step(limit - 2);
  assert.equal(await lost(game), false, "the game gave up before its limit");
  await game.until(() => lost(game), { within: 3 });
  const told = game.log.filter(({ text }) => text.includes(noAnswerLine("the init")));
  assert.deepEqual(
    told.map(({ level }) => level),
    ["warning"],
    "one warning tells that no init came",
  );
  lateInit();
  await game.step(1);
  assert.ok(
    game.log.some(({ text }) => text.includes(lateLine)),
    "the late init is dropped with a line",
  );
  assert.equal(game.entered.length, 0, "the late init entered the game");
  await game.untilTappable(leave, { within: 5 });
  await game.tap(leave);
  await game.untilLeft();
}

/** Unreadable answers to a spin: one whose text holds the answer's id, and one that does not. */
export const unreadableAnswers = {
  "holds its id": '{"id":"ResultData","matrix":[[',
  "holds no id": '{"matrix":[[1,',
};

/**
 * How a round ends whose answer cannot be read (`body`, its text): whether the game came to rest within `within`
 * seconds, whether the balance shown is the server's, the warnings and errors that it wrote (without where the text
 * broke off) and which of `popups` show. Two answers that the round cannot read end it alike.
 */
export async function roundWithUnreadableAnswer(
  game,
  body,
  { request = "SPIN", within = 15, popups = ["ErrorPopup", "DisconnectPopup"] } = {},
) {
  const logged = game.log.length;
  game.server.fault(request, { body, times: 1 });
  await game.player.playRound(game);
  await game.step(within);
  const shown = await game.shownBalance();
  const shownPopups = [];
  for (const popup of popups) if (await game.visible(popup)) shownPopups.push(popup);
  return {
    atRest: await game.player.isAtRest(game),
    serverBalance: Math.abs(shown - game.server.balance) < 0.005,
    lines: game.log
      .slice(logged)
      .filter(({ level }) => level === "warning" || level === "error")
      .map(({ level, text }) => `${level} ${text.replace(/ at character \d+/, "")}`),
    popups: shownPopups,
  };
}

/**
 * A round that the server plays while its answer comes cut in half. The game tells the player that the outcome could
 * not be read (`told(game)`), gives no stake back as if the server had not played the round (for a round that staked
 * one, `staked`), and shows the server's balance once the server gives it again: after the next round's answer where
 * the game plays on (the notice closed by `dismiss`, the round played by `next`), or on the next launch where the
 * notice leads out as a lost link does (`leave`, its way out). `play(game, cut)` plays up to the request `request`,
 * after `cut()` has told the server to cut its next answer; `outcome` is a win to force, so that no figure of the
 * client's matches the server's by chance.
 */
export async function bookedAnswerCutInHalf(
  game,
  {
    request = "SPIN",
    play = async (at, cut) => {
      cut();
      await at.player.playRound(at);
    },
    outcome,
    told = (at) => at.visible("ErrorPopup"),
    dismiss = "ErrorPopup/Ok",
    leave,
    next = (at) => at.play(),
    staked = true,
    within = 20,
  } = {},
) {
  const { server } = game;
  const before = server.balance;
  if (outcome) server.force(outcome);
  await play(game, () => server.fault(request, { malformed: true, times: 1 }));
  await game.until(() => told(game), { within });
  assert.notEqual(server.balance, before, "the server did not play the round");
  await game.step(1);
  assert.equal(await told(game), true, "the notice went by itself");
  const shown = await game.shownBalance();
  if (staked) assert.ok(Math.abs(shown - before) >= 0.005, `the stake came back: the game shows ${shown} as before`);
  if (leave) {
    await game.tap(leave);
    await game.untilLeft();
    await game.enter();
  } else {
    await game.untilTappable(dismiss, { within: 5 });
    await game.tap(dismiss);
    await game.until(async () => !(await told(game)), { within: 5 });
    await game.step(0.5);
    await game.rest();
    await next(game);
  }
  await game.checkBalance();
}

/**
 * Losses that give the link up while its socket stays open: the pings unanswered five times, and an error of an
 * expired session. The way out then closes that socket itself.
 */
export const lossesKeepingTheSocket = [
  {
    how: "five unanswered pings",
    reach: async (game) => {
      game.server.fault("game:ping", { silence: true });
      await game.untilVisible("DisconnectPopup", { within: 20 });
    },
  },
  {
    how: "an expired session",
    reach: async (game) => {
      game.server.socketError("Session expired");
      await game.untilVisible("DisconnectPopup", { within: 2 });
    },
  },
];

/**
 * After one of `lossesKeepingTheSocket`, the disconnection popup's `leave` button goes back to the lobby, and the
 * close of the still open socket on the way is told once in the game's `line`.
 */
export async function wayOutAfterLoss(game, { reach, line, leave = "DisconnectPopup/Ok" }) {
  await reach(game);
  const from = game.log.length;
  await game.tap(leave);
  await game.untilLeft();
  const lines = game.log.slice(from).map(({ text }) => text);
  assert.equal(lines.filter((text) => text === line).length, 1, lines.join("\n"));
}

/** A "socketState" of false is not told at all, one of true is, in the game's `line`. */
export async function stateToldWhenTrue(game, line = "my state is true") {
  const from = game.log.length;
  game.server.push("socketState", false);
  await game.step(0.2);
  game.server.push("socketState", true);
  await game.step(0.2);
  const lines = game.log.slice(from).map(({ text }) => text);
  assert.deepEqual(
    lines.filter((text) => text.startsWith("my state is")),
    [line],
    lines.join("\n"),
  );
}

/**
 * The platform's launch call (a new token) with a namespace of blanks, after one that joined another namespace: it is
 * not empty, so it is taken as it stands and its link joins that namespace, not the root one; every line that tells
 * the namespace tells it with its blanks.
 */
export async function blankNameSpaceJoined(game, code) {
  const { server } = game;
  await game.member("SocketIOManager", "ReceiveAuthToken", server.url, await server.launchToken(code), "elsewhere");
  await game.step(1);
  const [blanks, root] = [server.received("connect /  ").length, server.received("connect /").length];
  const from = game.log.length;
  await game.member("SocketIOManager", "ReceiveAuthToken", server.url, await server.launchToken(code), "  ");
  await game.step(1);
  assert.deepEqual(
    [server.received("connect /  ").length - blanks, server.received("connect /").length - root],
    [1, 0],
  );
  const told = game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => /name ?space/i.test(text));
  assert.deepEqual(
    told.filter((text) => !/name ?space.*  /i.test(text)),
    [],
  );
  game.takeFaults?.();
}
