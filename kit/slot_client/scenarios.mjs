// What the scenarios of the slot-client games share.
import { LANDSCAPE, PORTRAIT, assert } from "../../tests/support/game.mjs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);

/**
 * For a game without a guide: its menu has the paytable and the way to the lobby and no GUIDE entry, with no gap where
 * one would stand, and, when `order` is given, its entries by name in that order; and there is no guide page anywhere.
 */
export async function checkNoGuide(game, order) {
  await game.tap("SettingsOpen");
  await game.step(0.5);
  const entries = await game.texts("SettingsPanel/Entries");
  assert.ok(
    ["PAYTABLE", "LOBBY"].every((entry) => entries.includes(entry)),
    entries.join(", "),
  );
  assert.equal(entries.includes("GUIDE"), false, entries.join(", "));
  assert.equal(await game.visible("SettingsPanel/Guide"), false);
  // As much room above the first entry as below the last.
  const { box: panel, children } = (await game.tree("SettingsPanel")).find(({ visible }) => visible);
  const list = children.find(({ name }) => name === "Entries").children;
  if (order)
    assert.deepEqual(
      list.map(({ name }) => name),
      order,
    );
  const rows = list.map(({ box }) => box);
  const above = Math.min(...rows.map(({ y }) => y)) - panel.y;
  const below = panel.y + panel.height - Math.max(...rows.map(({ y, height }) => y + height));
  assert.ok(Math.abs(above - below) <= 2, `${above} above the entries, ${below} below`);
  const names = (nodes) => nodes.flatMap(({ name, children = [] }) => [name, ...names(children)]);
  assert.equal(names(await game.tree("", { inactive: true })).includes("GuidePanel"), false);
}

/**
 * A round that the server refuses late, while its reels turn, brings them back where they stood; a spin pressed as
 * soon as the button takes it turns the reels again, to their looping sound, and lands them on its own result.
 */
export async function turnsAgainAfterARefusedRound(game, outcome = "loss") {
  game.server.fault("SPIN", { refuse: "No.", delay: 1000, times: 1 });
  await game.tap("Spin");
  await game.step(1.1);
  await game.until(() => game.tappable("Spin"), { every: 0, within: 5 });
  const earlier = game.sounds.length;
  game.server.force(outcome);
  await game.tap("Spin");
  await game.step(0.3);
  assert.ok(
    game.sounds.slice(earlier).some(({ clip }) => clip === "spin-loop"),
    "the reels stood still through the spin",
  );
  await game.rest();
  await game.checkBalance();
}

/** Spins once on `outcome`: the reels turn to the looping spin sound, and it ends once they have landed. */
export async function spinsToItsLoop(game, outcome = "loss") {
  const looping = async () => (await game.playing()).some(({ clip, loop }) => clip === "spin-loop" && loop);
  game.server.force(outcome);
  await game.tap("Spin");
  await game.step(0.3);
  assert.ok(await looping(), "the reels turn in silence");
  await game.rest();
  assert.equal(await looping(), false, "the spin loop outlasts the reels");
}

/**
 * Spins on "one line" with the win that `setWin(answer, win)` writes into its answer: from the first frame that shows
 * more than 0, the win readout counts up to `win` in a quarter of a second, shows `atEighth` an eighth of a second in,
 * and ends on `shown`.
 */
export async function winReadoutCountsUp(game, { win, setWin, atEighth, shown }) {
  const amount = async () => Number((await game.text("WinReadout/Won/Win")).replaceAll(",", ""));
  game.server.force("one line");
  game.server.fault("SPIN", { edit: (answer) => setWin(answer, win), times: 1 });
  await game.tap("Spin");
  await game.until(async () => (await amount()) > 0, { every: 0, within: 10 });
  const start = game.time;
  let eighth;
  while ((await amount()) < win && game.time - start < 1) {
    await game.frames(1);
    if (eighth === undefined && game.time - start >= 0.125 - 1e-6) eighth = await amount();
  }
  const took = game.time - start;
  assert.ok(Math.abs(took - 0.25) <= 0.04, `the count took ${took} s`);
  assert.ok(Math.abs(eighth - atEighth) <= 0.2, `${eighth} an eighth of a second in, not about ${atEighth}`);
  await game.rest();
  assert.equal(await game.text("WinReadout/Won/Win"), shown);
}

/**
 * For a game whose bar has no speed control: in the wide and the upright window, and with autoplay running, there is
 * no speed button anywhere, shown or hidden, and none to tap.
 */
export async function checkNoSpeedButton(game, startAutoPlay) {
  const speeds = ["SpeedControls", "NormalSpeed", "TurboSpeed", "QuickSpeed"];
  const names = (nodes) => nodes.flatMap(({ name, children = [] }) => [name, ...names(children)]);
  const look = async (when) => {
    const found = names(await game.tree("", { inactive: true })).filter((name) => speeds.includes(name));
    assert.deepEqual(found, [], `${when}: ${found.join(", ")}`);
    for (const speed of speeds) assert.equal(await game.tappable(speed), false, `${when}: ${speed}`);
  };
  for (const [shape, size] of Object.entries({ wide: LANDSCAPE, upright: PORTRAIT })) {
    await game.resize(...size);
    await game.step(1);
    await look(shape);
  }
  await startAutoPlay(game);
  await game.step(0.5);
  await look("in autoplay");
}

/**
 * A balance pushed before a spin's answer, which the answer's balance then replaces, and one pushed after it while the
 * reels still turn, which the round ends on: `spin(outcome)` starts a spin with the first outcome and then the
 * second, `isTurning()` tells that its reels have not landed. The stand-in answers at once unless told to wait.
 */
export async function pushesAroundTheAnswer(game, { spin, isTurning, outcomes: [before, after] }) {
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await spin(before);
  await game.step(0.2);
  game.server.push("balance:sync", JSON.stringify({ balance: 7 }));
  await game.rest();
  await game.checkBalance();

  await spin(after);
  await game.step(0.5);
  assert.equal(await isTurning(), true, "the reels still turn");
  game.server.syncBalance(500);
  await game.rest();
  await game.checkBalance();
}

/**
 * For a game whose rounds end on their answers' balances (`RoundOptions::endsOnAnswerBalance`): a wallet's balance
 * pushed before a spin's answer, and one pushed after it while the reels turn, each left before the round was settled.
 * Each shows at once; as the reels land the readout counts to the answer's from the balance less the stake, never
 * through the pushed one (`fromStake`, for `countsFromStakeTaken`; otherwise from the pushed one), and the round ends
 * on the answer's. `spin()` starts a spin without a big win, whose reels `isTurning()` sees: by default a tap on
 * "Spin" into the server's `outcome`, turning while the stop button shows.
 */
export async function answerOverPushes(
  game,
  {
    outcome,
    spin = async () => {
      game.server.force(outcome);
      await game.tap("Spin");
    },
    isTurning = () => game.visible("Stop"),
    fromStake = true,
  },
) {
  const spinOnce = async (what) => {
    await spin();
    return { afterStake: await game.shownBalance(), what };
  };
  const pushAndLand = async ({ afterStake, what }, pushed) => {
    game.server.push("balance:sync", JSON.stringify({ balance: pushed }));
    await game.step(0.1);
    assert.equal(await game.shownBalance(), pushed, `${what}: the push shows at once`);
    while (await isTurning()) await game.step(0.05);
    const counted = [];
    for (let i = 0; i < 30; i += 1) {
      counted.push(await game.shownBalance());
      await game.step(0.05);
    }
    const from = fromStake ? afterStake : pushed;
    const [low, high] = [Math.min(from, game.server.balance), Math.max(from, game.server.balance)];
    const outside = counted.filter((amount) => amount < low - 0.005 || amount > high + 0.005);
    assert.deepEqual(outside, [], `${what}: the count runs from ${from} to ${game.server.balance}`);
    await game.rest();
    await game.checkBalance();
  };

  game.server.fault("SPIN", { delay: 1000, times: 1 });
  const before = await spinOnce("pushed before the answer");
  await game.step(0.2);
  await pushAndLand(before, 7);

  const after = await spinOnce("pushed after the answer");
  await game.step(0.5);
  assert.equal(await isTurning(), true, "the reels still turn");
  await pushAndLand(after, 500);
}

/**
 * A balance pushed while a feature holds its cash back from the shown balance: the push holds that cash already, so
 * `finish()`, which plays the feature to where its cash is paid, adds nothing, and the round ends on the push.
 */
export async function pushedWhileCashIsHeld(game, finish) {
  game.server.syncBalance(game.server.balance + 50);
  await finish();
  await game.checkBalance();
  await game.rest();
  await game.checkBalance();
}

/**
 * An init pushed while a feature holds its cash back: its balance already holds that cash, so the readout keeps the
 * round's figure until `finish()` has the feature pay it, which adds nothing more, and the round ends on the init's.
 */
export async function initWhileCashIsHeld(game, finish) {
  const shown = await game.shownBalance();
  assert.ok(game.server.balance > shown, "the feature holds cash back");
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
  assert.equal(await game.shownBalance(), shown);
  await finish();
  await game.checkBalance();
  await game.rest();
  await game.checkBalance();
}

/** The free spins that a stand-in's open series (`state.free`) has left, 0 when none is open. */
export function freeSpinsLeft(game, free = game.server.session.state.free) {
  if (!free) return 0;
  return free.remaining ?? free.totalAwarded - free.played;
}

/**
 * A free spin that the server refuses leaves the series open on both sides, and a press of `spinButton` plays it again
 * without a stake, so that the series ends as the server ends it. `enter()` plays to where free spins are won and the
 * server holds them open; `left()` reads the free spins that the server has left, 0 once none is open; `start()` sets
 * the free spins going where a press starts them; `halted()` checks the screen while the series waits for the press;
 * and `finish()` plays the series out and takes what ends it. Every spin after the trigger plays `loss`, where the
 * stand-in has such an outcome for free spins (`null`: they fall as they may). `series()` is the run as the stand-in
 * holds it, its session's `state.free` by default.
 */
export async function goesOnAfterARefusedFreeSpin(
  game,
  {
    trigger,
    enter = async () => {
      game.server.force(trigger);
      await game.tap(spinButton);
      await game.until(() => left() > 0, { within: 30 });
    },
    finish,
    series = () => game.server.session.state.free,
    left = () => freeSpinsLeft(game, series()),
    start = async () => {},
    halted = async () => {},
    spinButton = "Spin",
    loss = "loss",
  },
) {
  await enter();
  const open = left();
  assert.ok(open > 0, "the server holds free spins");
  if (loss) for (let round = 0; round < open + 5; round++) game.server.force(loss);
  const before = game.server.requests.length;
  game.server.fault("SPIN", { refuse: "No.", times: 1 });
  await start();
  await game.until(() => game.server.requests.length > before, { within: 60 });
  await game.untilTappable(spinButton, { within: 30 });
  assert.equal(left(), open, "the server keeps the series open");
  const held = await game.shownBalance();
  await halted();
  await game.step(3);
  assert.equal(game.server.requests.length, before + 1, "the series waits for the press");
  const balance = game.server.balance;
  const run = JSON.stringify(series());
  await game.tap(spinButton);
  await game.until(() => game.server.requests.length > before + 1, { within: 10 });
  assert.equal(await game.shownBalance(), held, "no stake is shown taken");
  // The server plays it as the series' next.
  await game.until(() => JSON.stringify(series()) !== run, { within: 30 });
  if (loss) assert.equal(game.server.balance, balance, "no stake is taken");
  else assert.ok(game.server.balance >= balance, "no stake is taken");
  await finish();
  assert.equal(left(), 0, "the series is over at the server");
  await game.rest();
  await game.checkBalance();
}

/**
 * A spin whose link a new hand-off replaces before its answer comes ends at once: its reels land back, its stake comes
 * back, nothing opens, and the next spin plays on the new link.
 */
export async function endsTheRoundThatAHandOffCutOff(game, outcome = "loss") {
  const before = await game.shownBalance();
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.step(1);
  assert.ok(await game.visible("Stop"), "the spin ended before the hand-off");
  await game.handOffAgain();
  await game.until(async () => (await game.visible("ErrorPopup")) || (await game.tappable("Spin")), { within: 8 });
  assert.equal(await game.visible("ErrorPopup"), false);
  assert.equal(await game.shownBalance(), before);
  game.server.force(outcome);
  await game.tap("Spin");
  await game.step(0.3);
  assert.ok(await game.visible("Stop"), "the next spin did not start");
  await game.rest();
  await game.checkBalance();
}

/**
 * A big win whose card counts up to it: the win readout never reads the whole of it while the card is up, and takes
 * it within a second of the card's close. `land` plays the round; `amount`, the win as the readout writes it, is by
 * default what the readout reads once the round is over.
 */
export async function winReadoutWaitsForTheCard(game, land, { amount, card = "BigWin" } = {}) {
  const readout = async () =>
    String((await game.visible("WinReadout/Won")) && (await game.node("WinReadout/Won/Win")).text);
  await land();
  let opened = false;
  const whileUp = new Set();
  for (let tenths = 0; tenths < 300; ++tenths) {
    if (await game.visible(card)) {
      opened = true;
      whileUp.add(await readout());
    } else if (opened) break;
    await game.step(0.1);
  }
  assert.ok(opened, "the big win never opened");
  const afterClose = [];
  for (let tenths = 0; tenths < 10; ++tenths, await game.step(0.1)) afterClose.push(await readout());
  await game.rest();
  const won = amount ?? (await readout());
  assert.ok(
    ![...whileUp].some((shown) => shown.includes(won)),
    `the readout read ${won} while the card counted (${[...whileUp].join(", ")})`,
  );
  assert.ok(
    afterClose.some((shown) => shown.includes(won)),
    `the readout did not take ${won} as the card closed (${afterClose.join(", ")})`,
  );
}

/**
 * A big win whose card counts the win readout up along with its own amount: frame by frame from the landing, the
 * readout reads nothing of the win before the card opens, and while the card is up it reads the card's count, never
 * ahead of it; once the card has closed it keeps `win`. `readout` and `amount` give the readout's and the card's
 * figures as numbers.
 */
export async function winReadoutCountsWithTheCard(game, { card, readout, amount, win, within = 30 }) {
  let opened = false;
  let closed = false;
  for (let frame = 0; frame < within * 60 && !closed; ++frame, await game.frames(1)) {
    const up = await game.visible(card);
    const shown = await readout();
    if (up) {
      opened = true;
      const counted = await amount();
      assert.ok(Math.abs(shown - counted) < 0.011, `the readout read ${shown} as the card counted ${counted}`);
    } else if (opened) closed = true;
    else assert.equal(shown, 0, "the readout took the win before its card opened");
  }
  assert.ok(closed, "the card never came and went");
  await game.step(1);
  assert.equal(await readout(), win, "the readout lost the win as the card closed");
}

/**
 * Presses the grand plate, again 0.5 s later, and the minor one 0.6 s after that, and gives the pool requests sent:
 * a plate asks at most once a second, so the second press of the grand one asks for nothing.
 */
export async function pressJackpotPlates(game) {
  await game.tap("Jackpots/grand");
  await game.step(0.5);
  await game.tap("Jackpots/grand");
  await game.step(0.6);
  await game.tap("Jackpots/minor");
  await game.frames(2);
  return game.server.requests.filter(({ type }) => type === "JACKPOT_OPEN");
}

/**
 * Unanswered pings: the reconnection popup counts them from the second, a pong lifts it, and a second silence counts
 * on to the fifth, 2 s a ping, which gives the link up with the disconnection popup telling `disconnected`.
 */
export async function pingsCountedToTheFifth(game, disconnected) {
  const untilCount = (count) => game.timeUntil(() => game.visible(`ReconnectPopup/text=${count} / 5`));
  const lift = game.server.fault("game:ping", { silence: true });
  await untilCount(2);
  near(await untilCount(3), 2);
  lift();
  await game.untilHidden("ReconnectPopup", { within: 3 });

  game.server.fault("game:ping", { silence: true });
  await untilCount(2);
  near(await untilCount(4), 4, 0.1);
  near(await game.timeUntil(() => game.visible(`DisconnectPopup/text=${disconnected}`)), 2);
}

/**
 * A dropped link and an expired session tell `disconnected` on the disconnection popup, a server's error and a login
 * on another device their own words on the error popup; each popup's button leaves, and the game is entered again.
 */
export async function incidentPopups(game, disconnected) {
  const { server } = game;
  const cases = [
    [() => server.drop(), "DisconnectPopup", disconnected],
    [() => server.socketError("Session expired"), "DisconnectPopup", disconnected],
    [() => server.socketError("<b>Out of order"), "ErrorPopup", "<b>Out of order"],
    [
      () => server.anotherDevice(),
      "ErrorPopup",
      "Your account has been logged in from another device. This session will be closed.",
    ],
  ];
  for (const [cause, popup, message] of cases) {
    cause();
    await game.step(0.5);
    assert.equal(await game.text(`${popup}/Message`), message);
    await game.tap(`${popup}/Ok`);
    await game.untilLeft();
    await game.enter();
  }
}

/** The back key asks whether to leave; "Yes" closes the link a quarter of a second later. */
export async function quitByTheBackKey(game) {
  await game.back();
  await game.step(0.5);
  await game.tap("QuitPopup/Yes");
  near(await game.timeUntil(() => game.server.world.host.sessions.size === 0), 0.25, 0.1);
}

/**
 * In autoplay, whether its stop button could be pressed, frame by frame from the landing of the round of the nth request
 * (the end of the reels' `loop`) until the next request: each state in the order shown, [true] where it could throughout.
 */
export async function autoPlayStopFromLanding(game, n, { stop = "AutoStop", loop = "spin-loop" } = {}) {
  const turning = async () => (await game.playing()).some(({ clip }) => clip === loop);
  await game.until(async () => game.server.requests.length === n && (await turning()), { every: 0 });
  await game.until(async () => !(await turning()), { every: 0 });
  const states = [];
  while (game.server.requests.length === n) {
    const usable = (await game.node(stop)).interactable;
    if (states.at(-1) !== usable) states.push(usable);
    await game.frames(1);
  }
  return states;
}

/** Spins into `outcome`, with the answer changed by `change`, and gives the payload once the reels have landed. */
export async function land(game, outcome, change = () => {}) {
  let sent;
  if (outcome) game.server.force(outcome);
  game.server.fault("SPIN", { edit: (answer) => change((sent = answer.payload), answer), times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  await game.until(async () => !(await game.visible("Stop")), { every: 0 });
  return sent;
}

/**
 * A balance below the bet pushed, then a press of Spin: the error popup tells of the low balance. Gives the number of
 * requests sent before the press, which it must leave as it is.
 */
export async function spinBelowAPushedBalance(game, balance) {
  game.server.syncBalance(balance);
  await game.frames(2);
  const sent = game.server.requests.length;
  await game.tap("Spin");
  await game.untilTappable("ErrorPopup/Ok");
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  return sent;
}

/**
 * For a game that hears every press of its spin button (`InterfaceOptions::spinHeardAtPress`), launched with a balance
 * below the stake: a press that the balance does not pay for is heard as the press, `clip`, before the notice of the
 * balance; once a pushed balance pays for it, a press that spins is heard as the press once.
 */
export async function heardAtEveryPress(game, clip = "spin") {
  const press = async () => {
    const mark = game.sounds.length;
    await game.tap("Spin");
    await game.step(0.3);
    return game.sounds.slice(mark).map((sound) => sound.clip);
  };
  const sent = game.server.requests.length;
  const refused = await press();
  assert.equal(refused[0], clip, `the refused press was heard as ${refused.join(", ")}`);
  assert.equal(await game.visible("ErrorPopup/text=Insufficient balance. Please add funds to continue."), true);
  assert.equal(game.server.requests.length, sent, "no spin was asked for");
  await game.tap("ErrorPopup/Ok");
  await game.step(0.5);

  game.server.syncBalance(100);
  await game.step(0.2);
  game.server.force("loss");
  const spun = await press();
  assert.equal(spun.filter((each) => each === clip).length, 1, `the spin was heard as ${spun.join(", ")}`);
  assert.equal(game.server.requests.length, sent + 1, "the press asked for a spin");
  await game.rest();
}

/**
 * For a game whose spin button is heard at its press alone (`InterfaceOptions::spinHeardAtPress`): `start()` sets off
 * rounds that start without a press (autoplay, free spins), and none of the first `rounds` of them is heard as the
 * press, `clip`; where the reels have a sound of their own as they turn, `loop`, each of them is heard turning to it.
 * The first `losses` rounds after the start play `loss`, so that nothing else is forced once they have been played.
 */
export async function roundsUnheardWithoutAPress(game, { start, rounds = 3, losses = rounds, clip = "spin", loop }) {
  for (let round = 0; round < losses; round++) game.server.force("loss");
  const sent = game.server.requests.length;
  const mark = game.sounds.length;
  await start();
  await game.until(() => game.server.requests.length >= sent + rounds, { within: 60 });
  await game.step(0.5);
  const heard = game.sounds.slice(mark).map((sound) => sound.clip);
  assert.equal(heard.filter((each) => each === clip).length, 0, `rounds without a press were heard as ${heard}`);
  if (loop) assert.ok(heard.filter((each) => each === loop).length >= rounds, `the reels turned to ${heard}`);
}

/**
 * A spin's answer pushed under its id written with a blank after the colon is no answer: the reels turn on through
 * `seconds` and `ignored(mark)` looks at the log from before it; the same answer under the plain id then lands
 * (`landed`, by default the stop button gone) and `taken()` looks again.
 */
export async function spacedResultIdPassedOver(
  game,
  answer,
  {
    id = "ResultData",
    seconds = 6,
    ignored = async () => {},
    landed = async () => !(await game.visible("Stop")),
    taken = async () => {},
  } = {},
) {
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  const body = JSON.stringify(answer).slice(1);
  const mark = game.log.length;
  game.server.push("result", `{"id": "${id}",${body}`);
  await game.step(seconds);
  assert.equal(await game.visible("Stop"), true, "a spaced id was taken for a result");
  await ignored(mark);
  game.server.push("result", `{"id":"${id}",${body}`);
  await game.until(landed, { within: seconds, every: 0 });
  await taken();
}
