// The two ways into a game. `start` gives a client, `launch` takes it into its game, and `back` waits out the return.
import { tapTile } from "./lobby.mjs";
import { signIn, untilInLobby } from "./player.mjs";

const untilThrough = (game, every) => game.until(async () => !(await game.send("launching")), { every });

const direct = {
  start: (t, { args = [], ...options }) => t.startClient({ ...options, args: [...args, "--scene", "Empty"] }),

  async launch(game, { ready }) {
    const { server, code } = game;
    const token = await server.launchToken(code);
    const { cpuMs } = await game.statistics();
    const { nameSpace } = game;
    await game.send("launch", { code, url: server.url, token, ...(nameSpace !== undefined && { nameSpace }) });
    await game.until(() => game.isInGame(), { every: 0 });
    game.loadMs = (await game.statistics()).cpuMs - cpuMs;
    await (ready ? untilThrough(game) : game.step(0.6));
  },

  back: (game) => untilThrough(game, 0.25),
};

const lobby = {
  start: signIn,

  async launch(game, { ready }) {
    // The first tap on a game that is not on disk downloads it.
    for (let taps = 0; !(await game.send("launching")); taps++) {
      if (taps === 4) throw new Error(`the tile of ${game.code} does not launch it`);
      await tapTile(game, game.code);
      for (let waits = 0; waits < 12 && !(await game.send("launching")); waits++) await game.step(0.25);
    }
    await game.until(() => game.isInGame(), { every: 0.1 });
    if (!ready) return game.step(0.6);
    await untilThrough(game, 0.1);
    await game.untilHidden("LoadingCanvas");
  },

  async back(game) {
    await untilThrough(game, 0.25);
    await untilInLobby(game);
    await game.untilVisible("MainLobbyNew");
  },
};

export const roads = { direct, lobby };
