// The link's words for what the server pushes and for a spin's request, in the classics whose sessions log them.
import { assert, launch, test } from "../../tests/support/game.mjs";

const spinLines = {
  SL_KIRO: "[SocketIO] Spin request: betIndex=0",
  SL_TIKO: "[SocketIO] Spin request: betIndex=0",
  SL_NOXA: "[SocketIO] Spin request: betIndex=0",
  SL_QADO: "[SocketIO] Spin request: betIndex=0",
  SL_WUXA: "[SocketIO] Spin request: betIndex=0, isFreeSpin=False",
  SL_YEBU: "[SocketIO] Spin request: betIndex=0, isFreeSpin=False",
};

for (const [code, spinLine] of Object.entries(spinLines)) {
  test(`${code}: pushed syncs are logged as they came, those that do not read as failing, and a spin by its bet`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    game.server.push("balance:sync", JSON.stringify({ balance: 50 }));
    game.server.push("balance:sync", "{oops");
    game.server.push("jackpot:sync", "{oops");
    await game.frames(3);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    const told = game.log.slice(from).map(({ text }) => text.replace(/(parse failed: ).+/, "$1…"));
    assert.deepEqual(told.slice(0, 6), [
      '[SocketIO] Balance Sync received: {"balance":50}',
      "[SocketIO] Balance Sync received: {oops",
      "[SocketIO] Balance Sync parse failed: …",
      "[SocketIO] Jackpot Sync received: {oops",
      "[SocketIO] Jackpot Sync parse failed: …",
      spinLine,
    ]);
    await game.rest();
  });
}
