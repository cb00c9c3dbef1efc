// The lines in which the table games log their link: the table's, and the notices of those that hear them.
import { launch, test } from "../../tests/support/game.mjs";
import { awayByHost, checkLinkLog, pushNotices } from "../../kit/line_slot/player.mjs";
import { lostWhileASpinIsOut } from "../../kit/session/scenarios.mjs";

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
    await checkLinkLog(game, { told, untold, away: awayByHost(game) });
  });
}

// Behind the disconnection popup the balance is the server's: the stake on the felt of a deal or spin that the server
// never played is the player's still.
for (const [code, options] of [
  // the wheel's turn and the winning number's popup
  ["OT_SOVIK", { request: "SPIN", roundSeconds: 20 }],
  ["OT_ZYFO", { request: "DEAL", roundSeconds: 10 }],
  ["OT_ZYQE", { request: "DEAL", roundSeconds: 15 }],
]) {
  test(`${code}: a link lost while a round is out leaves the server's balance behind the disconnection popup`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await lostWhileASpinIsOut(game, options);
  });
}
