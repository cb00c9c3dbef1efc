// A game against a server that damages its messages. Errors may be logged and a round may end anyhow; the client must
// neither crash nor freeze, and the player must get back to the lobby.
import { assert, prepare, Scenario } from "../../../tests/support/game.mjs";
import { Album } from "./Album.mjs";
import { deepPockets } from "./sound.mjs";

/** What a player closes to play on after a message went wrong. */
const DISMISSALS = ["ErrorPopup/Ok", "LowBalancePopup/Ok"];

/**
 * The damage of one launch. Even launches spread it over every message, and every third of them its init too, which
 * usually ends the launch there. Odd ones aim at one kind of message, in turn, so that each that the game has heard
 * (its init, the answers to its requests, what is sent to it unasked) is hit every time and hard while the rest stay
 * sound.
 */
function damageOf(launch, heard) {
  const round = Math.floor(launch / 2);
  if (launch % 2 === 0 || heard.length === 0) {
    return round % 3 === 1 ? { rate: 0.9 } : { rate: 0.5, spare: ["game:init"] };
  }
  return { rate: 1, only: [heard[round % heard.length]], hits: 3 };
}

/** False when the player got stuck, which is allowed; a client that is gone is not. */
async function attempt(game, action) {
  try {
    await action();
    return true;
  } catch (error) {
    if (!game.isRunning) throw error;
    return false;
  }
}

/** Closes what a damaged message opened, and tells whether the game came back to rest. */
async function recover(game) {
  for (let tries = 0; tries < 3; tries++) {
    if (!(await game.isInGame())) return false;
    const dismissal = await firstTappable(game, DISMISSALS);
    if (dismissal) await game.tap(dismissal);
    // Long enough for a popup that leaves the game to have done so.
    await game.step(2.5);
    if (!(await game.isInGame())) return false;
    if (await attempt(game, () => game.rest({ within: 10 }))) return true;
  }
  return false;
}

/** What a player taps to get out when the link is lost or refused just as they leave. */
const WAYS_OUT = ["DisconnectPopup/Ok", "AnotherDevicePopup/Ok", "ErrorPopup/Ok"];

/** The game's own way out; or, should a popup come up over it meanwhile, that popup's. */
async function leave(game) {
  try {
    await game.leave();
  } catch (error) {
    if (!game.isRunning || !(await game.isInGame())) throw error;
    const way = await firstTappable(game, WAYS_OUT);
    if (!way) throw error;
    await game.tap(way);
    await game.untilLeft();
  }
}

async function firstTappable(game, selectors) {
  for (const selector of selectors) if (await game.tappable(selector)) return selector;
  return undefined;
}

/**
 * `launches` and `rounds` a launch; with `damage`, launches go on until that many messages have been damaged. Reports
 * `damaged`, and for a long run how many of those the server sent again, how many of each event, any event heard but
 * never damaged, and the faults that the client logged.
 */
export async function hostileTour(report, { build, seed, road, repeat, shots, both }, { launches, rounds, damage }) {
  const album = new Album(shots, `${report.game}-hostile`);
  report.damaged = 0;
  const byEvent = {};
  const heard = [];
  let repeated = 0;
  /** The faults that the client logged, which damage may cause, by their text without numbers. */
  const faults = {};
  await new Scenario(`hostile tour ${report.game}`).run(async (t) => {
    const game = await prepare(t, report.game, { build, seed, road: both ? "direct" : road });
    const { server } = game;
    const outcomes = await server.outcomes(game.code);
    let played = seed;

    const isDone = (launch) => (damage ? report.damaged >= damage : launch >= launches * repeat);
    let launch = 0;
    for (; !isDone(launch); launch++) {
      assert.ok(!damage || launch < damage, `only ${report.damaged} messages were damaged in ${launch} launches`);
      deepPockets(server);
      server.hostile(`${seed} ${launch}`, damageOf(launch, heard));
      await game.enter({ ready: false });
      await game.until(async () => !(await game.send("launching")), { every: 0.25 });
      await game.step(1.5);
      let playing = await attempt(game, async () => {
        await game.player.enter?.(game);
        await game.rest({ within: 30 });
      });
      for (let round = 0; (playing || (damage && (await recover(game)))) && round < rounds; round++) {
        playing = await attempt(game, () => game.play(outcomes[played++ % outcomes.length], { within: 40 }));
        // A long run also has the server tell of the balance, as it does when the lobby credits the player, and repeat
        // at rest what it sent unasked: its init, results and broadcasts.
        if (damage && playing) server.syncBalance();
        for (let again = 0; damage && playing && again < 4; again++) {
          server.hostileAgain();
          playing = await attempt(game, () => game.step(0.5).then(() => game.rest({ within: 10 })));
        }
      }
      await album.shoot(game, `launch ${launch}`);
      const { vandal } = server.world.host;
      for (const event of vandal.seen.keys()) if (!heard.includes(event)) heard.push(event);
      for (const { event } of vandal.done) byEvent[event] = (byEvent[event] ?? 0) + 1;
      repeated += vandal.done.filter((spoil) => spoil.again).length;
      report.damaged += vandal.done.length;
      if (damage)
        console.error(`${report.game}: launch ${launch}, ${report.damaged} damaged, at ${game.time.toFixed(0)} s`);
      server.world.host.forced.length = 0;
      await ((await game.isInGame()) ? leave(game) : game.untilLeft()).catch((error) => {
        throw new Error(`no way back after ${JSON.stringify(server.damaged)}: ${error.message}`);
      });
      for (const fault of game.takeFaults()) {
        const kind = fault.replace(/\d+/g, "#").slice(0, 160);
        faults[kind] = (faults[kind] ?? 0) + 1;
      }
      // Damage reaches the client alone: whatever it then asks, the stand-in answers or refuses, and never throws. An
      // outcome that the tour forced and that does not fit the round that the server is in, as when the client lost
      // track of its free spins, waits in the queue.
      const thrown = server.errors.splice(0).map((error) => error?.stack ?? String(error));
      assert.deepEqual(thrown, [], `the server's rules threw in launch ${launch}`);
    }
    assert.ok(report.damaged > 0, "nothing was damaged");
    const undamaged = heard.filter((name) => !byEvent[name]);
    if (damage) Object.assign(report, { launches: launch, damagedAgain: repeated, byEvent, undamaged, faults });
  });
  await album.writeContactSheet();
}
