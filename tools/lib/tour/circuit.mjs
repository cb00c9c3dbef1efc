// One client that visits every game in turn, lap after lap, as a player's long evening would.
import { assert, prepare, Scenario, chooseGame } from "../../../tests/support/game.mjs";
import { playableGames } from "../repository.mjs";
import { checkGrowth } from "./growth.mjs";
import { deepPockets } from "./sound.mjs";

/** One visit to each game in turn: enter, play a round, check the balance and leave. `where` names the lap in a fault. */
export async function visitEach(game, codes, { where = "", after } = {}) {
  for (const code of codes) {
    deepPockets(game.server);
    await chooseGame(game, code);
    try {
      await game.enter();
      await game.play();
      await game.checkBalance();
      await game.leave();
      assert.deepEqual(game.takeFaults(), []);
    } catch (error) {
      throw new Error(`${code}${where}: ${error.message}`, { cause: error });
    }
    await after?.(code);
  }
}

export async function circuitTour(report, { build, seed, road, repeat }) {
  const codes = playableGames();
  await new Scenario("circuit").run(async (t) => {
    const game = await prepare(t, codes[0], { build, seed, road });
    const laps = [];
    while (laps.length < Math.max(repeat, 3)) {
      await visitEach(game, codes, { where: `, lap ${laps.length + 1}` });
      await game.step(3);
      laps.push(await game.statistics());
    }
    // Measured from the second lap on, after the first has made what is kept once made.
    Object.assign(report, { visits: laps.length * codes.length, rssMb: laps.at(-1).rssMb });
    report.rssGrowth = checkGrowth(laps[1], laps.at(-1), report);
  });
}
