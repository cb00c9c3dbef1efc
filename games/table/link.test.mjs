// The lines in which the table games log their link: the table's, and the notices of those that hear them.
import { launch, test } from "../../tests/support/game.mjs";
import { awayByHost, checkLinkLog, pushNotices } from "../../kit/line_slot/player.mjs";

const opening = ["Namespace used :playground", "✅ Connected to server.", "{init}"];
const closing = ["[SOCKET] Background timeout — closing connection", "Closing Socket", "Socket Closed"];
const notices = ["Socket State: True", "Socket State: False", "Socket Alert!: hello", "Socket Error!: oops"];
for (const { code, told, untold } of [
  {
    code: "OT_ZYFO",
    told: [...opening, ...closing],
    untold: ["Balance Sync", "Socket State", "Socket Error!", "Jackpot Sync"],
  },
  {
    code: "OT_ZYQE",
    told: [...opening, ...notices, ...closing],
    untold: ["Balance Sync", "my state is", "Jackpot Sync"],
  },
  {
    code: "OT_SOVIK",
    told: [...opening, ...notices, ...closing],
    untold: ["Balance Sync", "my state is", "Jackpot Sync"],
  },
]) {
  test(`${code}: the link logs its namespace, each message, the notices and the way out in the table's words`, async (t) => {
    const game = await launch(t, code);
    await pushNotices(game);
    game.server.push("jackpot:sync", JSON.stringify({ values: { grand: 1000 } }));
    await checkLinkLog(game, { told, untold, away: awayByHost(game, "TableRoom") });
  });
}
