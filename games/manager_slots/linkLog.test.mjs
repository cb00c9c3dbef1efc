// The link's own words as it sets up and as a silent server is given up, in the games that log them so.
import { assert, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

const games = {
  SL_DAKU: {
    setUp: [
      "[SocketIOManager] ReceiveAuthToken called - URL: {url}, NameSpace: playground",
      "Setup socket manager",
      "NameSpace used:playground",
      "✅ Connected to server.",
    ],
    limit: 15,
  },
  SL_ZEXA: { setUp: ["Namespace used :playground", "✅ Connected to server."], limit: 5 },
  SL_QEJU: { setUp: ["Namespace used :playground", "✅ Connected to server."], limit: 5 },
};

for (const [code, { setUp, limit }] of Object.entries(games)) {
  test(`${code}: the link tells of its set-up, and of each missed pong up to ${limit}, in its own words`, async (t) => {
    const game = await open(t, code);
    const told = (from = 0) => game.log.slice(from).map(({ text }) => text.replace(game.server.url, "{url}"));
    const start = told();
    const first = start.indexOf(setUp[0]);
    assert.deepEqual(start.slice(first, first + setUp.length), setUp);
    const before = game.log.length;
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: limit * 2 + 10 });
    const missed = told(before).filter((text) => text.includes("Pong missed"));
    assert.deepEqual(
      missed,
      Array.from({ length: limit }, (_, index) => `⚠️ Pong missed #${index + 1}/${limit}`),
    );
  });
}
