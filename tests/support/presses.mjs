// An impatient player's presses, for a game's scenarios: the control that starts a round pressed again at once, bet
// controls pressed while the round is out, and the way out taken before its answer has come.
import { assert, launch } from "./game.mjs";

/** Presses the control at `selector` twice within one frame, and once more on the next, as a nervous double tap does. */
export async function pressRapidly(game, selector) {
  const point = await game.aim(selector);
  const press = async () => {
    await game.send("pointer", { action: "down", ...point });
    await game.send("pointer", { action: "up", ...point });
  };
  await game.send("pointer", { action: "move", ...point });
  await press();
  await press();
  await game.frames(1);
  await press();
  await game.frames(1);
}

/** Presses the control at `selector` when it can be reached, also when it is off: a press that is ignored is a test too. */
async function pressWherever(game, selector) {
  const point = await game.aim(selector).catch(() => undefined);
  if (!point) return;
  await game.send("pointer", { action: "down", ...point });
  await game.frames(1);
  await game.send("pointer", { action: "up", ...point });
  await game.frames(1);
}

const stakeOf = async (game, play) => {
  const { server } = game;
  const [before, asked] = [server.balance, server.requests.length];
  await play();
  await game.rest({ within: 120 });
  return { stake: Number((before - server.balance).toFixed(6)), requests: server.requests.slice(asked) };
};

/**
 * Starts a round of `outcome` with `start` pressed rapidly while its answer is held back for `hold` ms, and presses
 * `bets` (the bet, line and chip controls) and `start` again while it is out. One request goes, one stake is taken, and
 * the bar's `bet` reads as it did, also after the round unless the table `clearsBets` then; the next round, through
 * the player's usual press (a table's rebet), stakes the same.
 */
export async function checkPressesWhileOut(game, { start, bets = [], bet, clearsBets, outcome = "loss", hold = 1500 }) {
  const shownBet = bet && (await game.text(bet));
  game.server.fault("request", { delay: hold, times: 1 });
  game.server.force(outcome);
  const betsWhileOut = [];
  const first = await stakeOf(game, async () => {
    await pressRapidly(game, start);
    // Each read on its own, as a press up and one down would cancel out.
    for (const control of bets) {
      await pressWherever(game, control);
      if (bet) betsWhileOut.push([control, await game.text(bet)]);
    }
    await pressWherever(game, start);
  });
  // What the round asks after its start (a step, a free spin) is the round's own.
  const starts = first.requests.filter(({ type }) => type === first.requests[0]?.type);
  assert.equal(starts.length, 1, `one press asked ${first.requests.map(({ type }) => type)}`);
  assert.ok(first.stake > 0, "the round took no stake");
  if (bet) {
    assert.deepEqual(
      betsWhileOut,
      bets.map((control) => [control, shownBet]),
      "the bar's bet moved while out",
    );
    if (!clearsBets) assert.equal(await game.text(bet), shownBet, "the bar's bet moved after the round");
  }
  await game.checkBalance();
  game.server.force(outcome);
  const next = await stakeOf(game, () => game.player.playRound(game, outcome));
  assert.equal(next.stake, first.stake, "the next round staked other than the bar showed");
}

/**
 * Leaves through the back key and the game's confirmation while the answer to a round is held back: nothing plays on
 * in the launcher, and the game reopens with the server's balance and plays.
 */
export async function checkLeaveWhileOut(game, { outcome = "loss" } = {}) {
  game.server.fault("request", { delay: 3000, times: 1 });
  game.server.force(outcome);
  await game.player.playRound(game, outcome);
  await game.frames(2);
  await game.back();
  await game.untilTappable(game.player.quit, { within: 2 });
  await game.tap(game.player.quit);
  await game.untilLeft();
  await game.step(1);
  assert.deepEqual(await game.playing(), [], "the game's sounds outlived it");
  await game.step(3);
  await game.enter();
  await game.checkBalance();
  await game.play(outcome);
  await game.checkBalance();
}

/**
 * The confirmation of the way out pressed as it grows in: No twice closes it and the back key brings it again, and Yes
 * twice leaves once; the game reopens at rest.
 */
export async function checkQuitPressedAsItOpens(game) {
  const { quit } = game.player;
  const no = quit.replace(/Yes$/, "No");
  await game.back();
  await game.frames(1);
  await pressRapidly(game, no);
  await game.step(1);
  assert.equal(await game.visible(quit), false, "No pressed twice left the confirmation up");
  await checkYesPressedTwiceLeavesOnce(game, quit);
  await game.enter();
  await game.checkBalance();
}

/** Opens the quit confirmation by the back key and presses its `yes` twice: the game leaves once and stays left. */
export async function checkYesPressedTwiceLeavesOnce(game, yes = game.player.quit) {
  await game.back();
  await game.untilTappable(yes, { within: 2 });
  const entries = game.entered.length;
  await pressRapidly(game, yes);
  await game.untilLeft();
  await game.step(2);
  assert.equal(await game.isInGame(), false, "the game came back by itself");
  assert.equal(game.entered.length, entries, "the game was entered again by itself");
}

/**
 * A game launched and pressed at each awkward moment above. `before(game)` readies the first round (numbers picked,
 * chips laid); the options are those of `checkPressesWhileOut`.
 */
export async function impatientPresses(t, code, { before, ...options }) {
  const game = await launch(t, code);
  await before?.(game);
  await checkPressesWhileOut(game, options);
  await checkLeaveWhileOut(game, options);
  await checkQuitPressedAsItOpens(game);
}
