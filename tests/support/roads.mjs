// The two ways into a game. `start` gives a client, `launch` takes it into its game, and `back` waits out the return.

const untilThrough = (game, every) => game.until(async () => !(await game.send("launching")), { every });

const direct = {
  start: (t, { args = [], ...options }) => t.startClient({ ...options, args: [...args, "--scene", "Empty"] }),

  async launch(game, { ready }) {
    const { server, code } = game;
    const token = await server.launchToken(code);
    const { cpuMs } = await game.statistics();
    await game.send("launch", { code, url: server.url, token });
    await game.until(() => game.isInGame(), { every: 0 });
    game.loadMs = (await game.statistics()).cpuMs - cpuMs;
    await (ready ? untilThrough(game) : game.step(0.6));
  },

  back: (game) => untilThrough(game, 0.25),
};

export const roads = { direct };
