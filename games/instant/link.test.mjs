// The lines in which each instant game logs its link: the cabinet's, with the words of each game where it has its own,
// and the peg-drop game's own; and the presses on the way out that each game's form names.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { awayByHost, checkLinkLog, handOffLine, pushNotices, wayOutLines } from "../../kit/line_slot/player.mjs";
import { toldSince } from "../../kit/arcade/testing.mjs";

const timeout = "[SOCKET] Background timeout — closing connection";
const opening = [handOffLine, "nameSpace: playground", "✅ Connected to server."];
const notices = ["my state is True", "Received error with data: oops", timeout, ...wayOutLines];
const quiet = ["my state is false", "Balance Sync"];
for (const { code, told, untold } of [
  {
    code: "OT_DRUMY",
    told: [
      handOffLine,
      "[CONNECT] Connected",
      "[DATA] Init data received",
      "[JSON] Response: {init}",
      "[INIT] Processing data",
      "[INIT] Game ready",
      "[ERROR] Internal: oops",
      timeout,
      "[SOCKET] Closing",
      "[SOCKET] Destroying",
    ],
    untold: [...quiet, "my state is", "Received alert", "Closing Socket"],
  },
  { code: "OT_NUVEX", told: [...opening, "{init}", ...notices], untold: [...quiet, "Received alert"] },
  {
    code: "OT_WUMO",
    told: [
      handOffLine,
      "Setup socket manager",
      ...opening.slice(1),
      "{init}",
      "my state is True",
      "Received alert with data: hello",
      ...notices.slice(1),
    ],
    untold: [...quiet, "Pong missed", "Disconnected from server"],
  },
  {
    code: "OT_ZENTI",
    told: [...opening, "ParseResponse JSON: {init}", ...notices],
    untold: [...quiet, "Received alert"],
  },
  {
    code: "OT_MIRAJ",
    told: [...opening, "ParseResponse JSON: {init}", ...notices],
    untold: [...quiet, "Received alert"],
  },
]) {
  test(`${code}: the link logs the hand-off, each message, the notices and the way out in the game's own words`, async (t) => {
    const game = await launch(t, code);
    await pushNotices(game);
    await game.assist();
    await checkLinkLog(game, { told, untold, away: awayByHost(game) });
  });
}

for (const code of ["OT_ZENTI", "OT_MIRAJ"]) {
  test(`${code}: an init without the player or without bets, and a message of an unknown id, are told with warnings`, async (t) => {
    const game = await launch(t, code);
    const from = game.log.length;
    const bare = JSON.stringify({ id: "initData", gameData: { bets: [] } });
    game.server.push("game:init", bare);
    game.server.push("result", JSON.stringify({ id: "Mystery" }));
    await game.step(0.2);
    const warnings = game.log.slice(from).filter(({ level }) => level === "warning");
    assert.deepEqual(
      warnings.map(({ text }) => text),
      [`initData missing player data. JSON = ${bare}`, "initData: bets list is null.", "Unknown id in JSON: Mystery"],
    );
  });
}

/** Pushes a text on an event: it must be told in one error, which `told` takes. */
async function toldInOneError(game, event, text, told) {
  const from = game.log.length;
  game.server.push(event, text);
  await game.step(0.2);
  const errors = game.log.slice(from).filter(({ level }) => level === "error");
  assert.equal(errors.length, 1, JSON.stringify(errors));
  assert.ok(told(errors[0].text), errors[0].text);
}

for (const code of ["OT_ZENTI", "OT_MIRAJ"]) {
  test(`${code}: an init that does not read, reads as nothing or lacks its data is refused with an error that tells why`, async (t) => {
    const game = await launch(t, code);
    const noData = JSON.stringify({ id: "initData", player: { balance: 5 } });
    for (const [text, told] of [
      ["{oops", (line) => line.startsWith("Failed to deserialize JSON. Exception: ") && line.endsWith("\nJSON: {oops")],
      ['{"id":"initData","gameData":7}', (line) => line.startsWith("Failed to deserialize JSON. Exception: ")],
      ["null", (line) => line === "ParseResponse: myData is null. JSON = null"],
      [noData, (line) => line === `initData missing gameData. JSON = ${noData}`],
    ]) {
      await toldInOneError(game, "game:init", text, told);
    }
    assert.deepEqual([game.entered.length, await game.visible("DisconnectPopup")], [1, false]);
    await game.checkBalance();
  });
}

for (const code of ["OT_ZENTI", "OT_MIRAJ"]) {
  test(`${code}: a result that does not read, reads as nothing or not as the game's records is told with an error that tells why`, async (t) => {
    const game = await launch(t, code);
    await game.assist();
    for (const [text, told] of [
      ["{oops", (line) => line.startsWith("Failed to deserialize JSON. Exception: ") && line.endsWith("\nJSON: {oops")],
      ["null", (line) => line === "ParseResponse: myData is null. JSON = null"],
      [
        '{"id":"ResultData","payload":7}',
        (line) =>
          line.startsWith("Failed to deserialize JSON. Exception: ") &&
          line.endsWith('JSON: {"id":"ResultData","payload":7}'),
      ],
    ]) {
      await toldInOneError(game, "result", text, told);
    }
    // The game's reader alone tells of it: the session adds no warning of its own.
    const dropped = game.log.filter(({ text }) => text.includes("cannot be read was dropped"));
    assert.deepEqual(dropped, []);
    // A result that reads is no error, whatever its id.
    const from = game.log.length;
    game.server.push("result", JSON.stringify({ id: "Mystery", player: { balance: 5 } }));
    await game.step(0.2);
    assert.deepEqual(
      game.log.slice(from).filter(({ level }) => level === "error"),
      [],
    );
    await game.checkBalance();
  });
}

test("OT_DRUMY: a message of an unknown id is told with a warning that names the id", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  await game.assist();
  const from = game.log.length;
  game.server.push("result", JSON.stringify({ id: "Mystery" }));
  await game.step(0.2);
  const warnings = game.log.slice(from).filter(({ level }) => level === "warning");
  assert.deepEqual(
    warnings.map(({ text }) => text),
    ["[PARSE] Unknown ID: Mystery"],
  );
});

const yes = "quit event: pressed YES Button ";
const exit = "Quit event: pressed Big_X button";
for (const [code, told] of [
  ["OT_NUVEX", [exit, "quit event: pressed NO Button ", exit, yes]],
  ["OT_ZENTI", [exit, "quit event: pressed NO Button ", exit, yes]],
  ["OT_MIRAJ", [exit, "quit event: pressed NO Button ", exit, yes]],
  ["OT_WUMO", [yes]],
]) {
  test(`${code}: the way out logs the presses that the game's form names`, async (t) => {
    const game = await launch(t, code);
    await game.tapThrough("GameExit", "QuitPopup/No", "GameExit", "QuitPopup/Yes");
    await game.untilLeft();
    assert.deepEqual(toldSince(game, 0, /^quit event/i), told);
  });
}

test("leaving tells of the link it ends itself in the words of the game that names it, also after a session expired, whose socket stays open", async (t) => {
  const line = "Disconnect caused by intentional exit — skipping popup";
  for (const [code, told] of [
    ["OT_MIRAJ", 1],
    ["OT_ZENTI", 0],
  ]) {
    const game = await launch(t, code);
    await game.tapThrough("GameExit", "QuitPopup/Yes");
    await game.untilLeft();
    const lines = game.log.map(({ text }) => text);
    assert.equal(lines.filter((text) => text === line).length, told, code);
    if (told) assert.ok(lines.indexOf(line) > lines.indexOf("Closing Socket"), "told before the link is closed");

    await game.enter();
    const from = game.log.length;
    game.server.socketError("Session expired, please sign in again");
    await game.untilVisible("DisconnectPopup");
    await game.tapThrough("DisconnectPopup/Ok");
    await game.untilLeft();
    assert.equal(
      game.log.slice(from).filter(({ text }) => text === line).length,
      told,
      `${code}: after the session expired`,
    );
  }
});

test("OT_DRUMY: an init of another id is no init: it is told as unknown, and the wait for the game's data ends in its popup", async (t) => {
  for (const body of ['{"id":"Other"}', "{}"]) {
    const game = await launch(t, "OT_DRUMY", { ready: false, before: (server) => server.fault("game:init", { body }) });
    await game.untilTappable("ErrorPopup/Ok", { within: 12 });
    assert.equal(await game.text("ErrorPopup/Message"), "Failed to receive game data. Please refresh.");
    const lines = game.log.map(({ text }) => text);
    assert.ok(lines.includes(`[PARSE] Unknown ID: ${JSON.parse(body).id ?? ""}`), JSON.stringify(lines.slice(-8)));
    assert.ok(lines.includes("[INIT] Init data timeout"));
    assert.equal(game.entered.length, 0);
    // The way out stays: the back key asks whether to leave.
    await game.tap("ErrorPopup/Ok");
    await game.back();
    await game.untilTappable("QuitPopup/Yes");
    await game.tap("QuitPopup/Yes");
    await game.untilLeft();
  }
});

test("OT_DRUMY: an init of another id during play changes nothing", async (t) => {
  const game = await launch(t, "OT_DRUMY");
  game.server.push("game:init", JSON.stringify({ id: "Other" }));
  await game.step(0.2);
  await game.checkBalance();
  await game.play();
  await game.checkBalance();
});
