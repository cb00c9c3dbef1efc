// The reels' spinning and their stops share one source: the first reel's stop cuts the loop, and each stop sounds once.
import { spin } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_NIRA", "SL_DOXU"]) {
  test(`${code}: the first reel's stop cuts the spinning loop`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const from = game.sounds.length;
    const heard = () => game.sounds.slice(from).map(({ clip }) => clip);
    await spin(game, "loss");
    await game.until(() => heard().includes("spin-loop"), { within: 5, every: 0 });
    await game.step(0.3);
    assert.ok(
      (await game.playing()).some(({ clip }) => clip === "spin-loop"),
      "the loop while the reels turn",
    );
    await game.until(() => heard().includes("stop"), { within: 10, every: 0 });
    const now = (await game.playing()).map(({ clip }) => clip).filter((clip) => clip !== "music");
    assert.deepEqual(now, ["stop"]);
    await game.rest();
    assert.equal(heard().filter((clip) => clip === "stop").length, 5, heard().join());
  });
}
