// A game against a server that damages its messages. Errors may be logged and a round may end anyhow; the client must
// neither crash nor freeze, and the player must get back to the lobby.
import { assert, prepare, Scenario } from "../../../tests/support/game.mjs";
import { Album } from "./Album.mjs";
import { deepPockets } from "./sound.mjs";

/** Every third launch has its init damaged too, which usually ends it there. */
const sparesInit = (launch) => launch % 3 !== 1;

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

export async function hostileTour(report, { build, seed, road, repeat, shots, both }, { launches, rounds }) {
  const album = new Album(shots, `${report.game}-hostile`);
  report.damaged = 0;
  await new Scenario(`hostile tour ${report.game}`).run(async (t) => {
    const game = await prepare(t, report.game, { build, seed, road: both ? "direct" : road });
    const { server } = game;
    const outcomes = await server.outcomes(game.code);
    let played = seed;

    for (let launch = 0; launch < launches * repeat; launch++) {
      deepPockets(server);
      const spare = sparesInit(launch) ? ["game:init"] : [];
      server.hostile(`${seed} ${launch}`, { rate: spare.length ? 0.5 : 0.9, spare });
      await game.enter({ ready: false });
      await game.until(async () => !(await game.send("launching")), { every: 0.25 });
      await game.step(1.5);
      let playing = await attempt(game, async () => {
        await game.player.enter?.(game);
        await game.rest({ within: 30 });
      });
      for (let round = 0; playing && round < rounds; round++) {
        playing = await attempt(game, () => game.play(outcomes[played++ % outcomes.length], { within: 40 }));
      }
      await album.shoot(game, `launch ${launch}`);
      report.damaged += server.damaged.length;
      server.world.host.forced.length = 0;
      await ((await game.isInGame()) ? game.leave() : game.untilLeft()).catch((error) => {
        throw new Error(`no way back after ${JSON.stringify(server.damaged)}: ${error.message}`);
      });
      game.takeFaults();
    }
    assert.ok(report.damaged > 0, "nothing was damaged");
  });
  await album.writeContactSheet();
}
