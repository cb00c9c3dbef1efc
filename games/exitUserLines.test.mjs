// The server's "ExitUser" on a game that it sends back to the lobby: each game tells the message and its way out in
// its own lines, all plain, in its own order; those of `at` come with the message, those of `later` once the exit's
// half second is over, and nothing more of the link is told before the game has left. The games whose link it only
// closes are in games/line_slots/exitUserLog.test.mjs.
import { assert, launch, test } from "../tests/support/game.mjs";

const MESSAGE = JSON.stringify({ id: "ExitUser" });
const ECHOED = `Received some_event with data: ${MESSAGE}`;
const CLOSING = ["Closing Socket", "Waiting for socket to close"];
const CLOSED = ["Socket Closed"];

const TOLD = {
  SL_JOQE: { at: [MESSAGE, ...CLOSING], later: CLOSED },
  SL_QAZU: { at: [ECHOED], later: [] },
  OT_ZYQE: { at: [MESSAGE, "Closing Socket"], later: CLOSED },
  OT_ZENTI: { at: [`ParseResponse JSON: ${MESSAGE}`, ...CLOSING], later: CLOSED },
  OT_MIRAJ: {
    at: [
      `ParseResponse JSON: ${MESSAGE}`,
      "Closing Socket",
      "Disconnect caused by intentional exit — skipping popup",
      "Waiting for socket to close",
    ],
    later: CLOSED,
  },
  SL_DUMO: { at: ["[SocketIO] ExitUser received", "[SocketIO] Exiting Game"], later: [] },
  SL_NIRA: { at: [`JSON OBJECT ${MESSAGE}`, ...CLOSING], later: CLOSED },
  SL_NUXO: { at: [MESSAGE], later: [] },
  SL_VUKO: { at: [ECHOED, MESSAGE], later: [] },
  SL_KAPI: { at: [ECHOED, MESSAGE, ...CLOSING], later: CLOSED },
  SL_QUZA: { at: [MESSAGE, "Dispose my Socket", "Closing Socket"], later: CLOSED },
  SL_FAXU: { at: [MESSAGE], later: [] },
  SL_PAVU: { at: [MESSAGE, "Dispose my Socket", ...CLOSING], later: CLOSED },
};

// The lines of the message and of the link; the lobby's and the window's own are left out.
const OF_THE_LINK = /ExitUser|socket|Exiting Game|Disconnect/i;

for (const [code, { at, later }] of Object.entries(TOLD)) {
  test(`${code}: the server's ExitUser is told as ${JSON.stringify([...at, ...later])}`, async (t) => {
    const game = await launch(t, code);
    const from = game.log.length;
    const told = () => game.log.slice(from).filter(({ text }) => OF_THE_LINK.test(text) && !text.startsWith("<color="));
    game.server.push("result", MESSAGE);
    await game.until(() => told().length > 0, { every: 0 });
    await game.step(0.1);
    assert.deepEqual(
      told().map(({ text }) => text),
      at,
    );
    if (later.length > 0) {
      const after = await game.timeUntil(() => told().length > at.length, { every: 0 });
      assert.ok(Math.abs(after - 0.4) < 0.05, `the way out ended ${after + 0.1} s after the message`);
    }
    await game.untilLeft();
    assert.deepEqual(
      told().map(({ text }) => text),
      [...at, ...later],
    );
    assert.deepEqual(
      told()
        .map(({ level }) => level)
        .filter((level) => level !== "info"),
      [],
    );
  });
}
