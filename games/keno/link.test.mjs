// The two forms of session that these games use, KN_MUVO's and the one that the other three share, and the lines in
// which each game logs its link.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { awayByHost, checkLinkLog, pushNotices } from "../../kit/line_slot/player.mjs";
import { lostWhileASpinIsOut } from "../../kit/session/scenarios.mjs";

for (const { code, lostAtMiss, closesWithin } of [
  { code: "KN_MUVO", lostAtMiss: 15, closesWithin: [0.5, 0.9] },
  { code: "KN_QUOB", lostAtMiss: 5, closesWithin: [1.9, 2.1] },
]) {
  test(`${code}: missed pongs warn, a pong takes the warning back, and silence loses the link`, async (t) => {
    const game = await launch(t, code);
    const pings = () => game.server.received("ping").length;
    const silence = async () => {
      const lift = game.server.fault("game:ping", { silence: true });
      const before = pings();
      await game.until(() => pings() > before, { every: 0 });
      const warnedAfter = await game.timeUntil(() => game.visible("ReconnectPopup"));
      assert.ok(Math.abs(warnedAfter - 6) < 0.15, `warned after ${warnedAfter}`);
      return lift;
    };
    const lift = await silence();
    lift();
    await game.step(0.4);
    game.server.push("pong", "");
    const closedAfter = 0.4 + (await game.timeUntil(async () => !(await game.visible("ReconnectPopup"))));
    assert.ok(closedAfter > closesWithin[0] && closedAfter < closesWithin[1], `closed after ${closedAfter}`);
    await game.step(3);

    await silence();
    const lostAfter = 6 + (await game.timeUntil(() => game.visible("DisconnectPopup"), { every: 0.1 }));
    assert.ok(Math.abs(lostAfter - 2 * lostAtMiss) < 0.4, `lost after ${lostAfter}`);
    const sent = pings();
    game.server.push("pong", "");
    await game.step(4);
    assert.equal(pings(), sent);
    await game.tap("DisconnectPopup/Ok");
    await game.step(0.4);
    assert.ok(await game.isInGame());
    await game.untilLeft();
  });

  test(`${code}: a refused connect, and a minute without focus, both offer the way out`, async (t) => {
    const before = (server) => server.fault("connect /playground", { refuse: "Closed", times: 1 });
    const game = await launch(t, code, { ready: false, before });
    if (code === "KN_MUVO") {
      await game.untilVisible("ErrorPopup/text=Connection error: Closed");
      await game.tapThrough("ErrorPopup/Ok");
    }
    await game.tapThrough("DisconnectPopup/Ok");
    await game.untilLeft();

    await game.enter();
    // KN_MUVO hears the window's own focus; the others only the host's word of it.
    if (code === "KN_MUVO") await game.focus(false);
    else await awayByHost(game)(true);
    await game.step(59);
    assert.ok(!(await game.visible("DisconnectPopup")));
    await game.step(2.5);
    assert.ok(await game.visible("DisconnectPopup"));
  });
}

const handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {url}, NameSpace: playground";
const timeout = "[SOCKET] Background timeout — closing connection";
const quiet = ["Connected to server", "Balance Sync", '"initData"', "Closing Socket"];
for (const { code, told, untold } of [
  {
    code: "KN_MUVO",
    told: [
      handOff,
      "[Socket] game:init received: {init}",
      "[Socket] Alert: hello",
      "[Socket] Internal error: oops",
      "[Socket] balance:sync received: 1234.5",
    ],
    untold: ["Connected to server", "Balance Sync", "Background timeout", "Closing Socket", "my state is"],
  },
  {
    code: "KN_QUOB",
    told: ["Received error with data: oops", timeout],
    untold: [...quiet, "ReceiveAuthToken", "my state is", "Received alert"],
  },
  {
    code: "KN_ZOTU",
    told: ["Received error with data: oops", timeout],
    untold: [...quiet, "ReceiveAuthToken", "my state is", "Received alert"],
  },
  {
    code: "KN_SOBE",
    told: [handOff, "my state is true", "Received alert with data: hello", "Received error with data: oops", timeout],
    untold: [...quiet, "my state is false"],
  },
]) {
  test(`${code}: the link logs the hand-off, the notices and the background limit in the game's own words`, async (t) => {
    const game = await launch(t, code);
    await pushNotices(game);
    if (await game.tappable("ErrorPopup/Ok")) await game.tap("ErrorPopup/Ok");
    await checkLinkLog(game, { told, untold, away: code === "KN_MUVO" ? undefined : awayByHost(game) });
  });
}

test("KN_MUVO: the link sums up the init it read, tells each focus change, and a pushed balance it cannot read", async (t) => {
  const game = await launch(t, "KN_MUVO");
  const lines = game.log.map(({ text }) => text);
  const prefix = "[Socket] game:init received: ";
  const init = JSON.parse(lines.find((text) => text.startsWith(prefix)).slice(prefix.length));
  const at = lines.indexOf("=== PARSED INIT DATA ===");
  assert.ok(at > 0, "no summary of the init");
  assert.deepEqual(lines.slice(at + 1, at + 8), [
    `Game ID: ${init.id}`,
    `Total Numbers: ${init.gameData.total}`,
    `Draws Per Game: ${init.gameData.draws}`,
    `Max Picks: ${init.gameData.maximumPicks}`,
    `Available Bets: ${init.gameData.bets.map((bet) => `$${bet.toFixed(2)}`).join(", ")}`,
    `Initial Balance: $${init.player.balance.toFixed(3)}`,
    "=".repeat(24),
  ]);

  const from = game.log.length;
  await game.minimize(true);
  await game.step(1);
  await game.minimize(false);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.member("UIManager", "OnFocusChanged", "1");
  game.server.push("balance:sync", "{");
  await game.step(0.5);
  const told = game.log.slice(from).map(({ level, text }) => `${level}: ${text}`);
  assert.deepEqual(
    told.filter((line) => line.includes("HandleFocusChange")),
    ["False", "True", "False", "True"].map((focus) => `info: [GameController] HandleFocusChange - focus: ${focus}`),
  );
  assert.ok(
    told.some((line) => line.startsWith("warning: [Socket] BalanceSync parse error: ")),
    told.join("\n"),
  );
  assert.ok(!told.some((line) => line.includes("Balance Sync parse failed")), told.join("\n"));
});

const exitLine = "Disconnect during intentional exit — popup suppressed";
for (const [code, told, quit] of [
  ["KN_QUOB", true, "Quit"],
  ["KN_ZOTU", true, "Quit"],
  ["KN_SOBE", true, "Exit"],
  ["KN_MUVO", false, "Quit"],
]) {
  test(`${code}: leaving tells of the link it ends itself only in the game's own words, also after a session expired, whose socket stays open`, async (t) => {
    const game = await launch(t, code);
    await game.tapThrough(quit, "QuitPopup/Yes");
    await game.untilLeft();
    const lines = game.log.map(({ text }) => text);
    assert.equal(lines.filter((text) => text === exitLine).length, told ? 1 : 0);
    assert.ok(!(await game.visible("DisconnectPopup")));
    if (!told) return;

    await game.enter();
    const from = game.log.length;
    game.server.socketError("Session expired, please sign in again");
    await game.untilVisible("DisconnectPopup");
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
    assert.equal(
      game.log.slice(from).filter(({ text }) => text === exitLine).length,
      1,
      "told once as the way out closes it",
    );
  });
}

// Behind the disconnection popup the balance is the server's: a draw that the server never played has taken no stake.
for (const [code, options] of [
  ["KN_QUOB", {}],
  // twenty balls of 1.1 s each after a second's wait, and a win popup of 5 s
  ["KN_ZOTU", { roundSeconds: 30 }],
  ["KN_SOBE", { spin: (game) => game.tapThrough("Start", "Cell7") }],
  // its own round: the balls, the win shown early and its popup
  [
    "KN_MUVO",
    {
      roundSeconds: 30,
      lost: async (at) => (await at.visible("DisconnectPopup")) && !(await at.visible("ErrorPopup")),
    },
  ],
]) {
  test(`${code}: a link lost while a draw is out leaves the server's balance behind its popup`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await lostWhileASpinIsOut(game, { request: "DRAW", ...options });
  });
}

// A dig's round asks the server at every pick, at the cash-out and at each automatic round: a link lost at any of them
// leaves the balance that the server holds behind the disconnection popup.
for (const { name, before, cut } of [
  { name: "a later pick", before: ["Start", "Cell7"], cut: ["Cell13"] },
  { name: "the cash-out", before: ["Start", "Cell7"], cut: ["Start"] },
  { name: "an automatic round", before: ["Tabs/Auto", "Cell7", "Cell13"], cut: ["Start"] },
]) {
  test(`KN_SOBE: a link lost at ${name} leaves the server's balance behind its popup`, async (t) => {
    const game = await launch(t, "KN_SOBE", { before: (server) => (server.balance = 100) });
    const { server } = game;
    server.force("all diamonds");
    const asked = server.requests.length;
    await game.tapThrough(...before);
    if (before.includes("Cell7") && !before.includes("Tabs/Auto")) {
      await game.until(() => server.requests.length > asked);
      await game.untilTappable("Cell13");
    }
    const held = server.balance;
    server.fault("DRAW", { drop: true, times: 1 });
    await game.tapThrough(...cut);
    await game.untilVisible("DisconnectPopup");
    await game.step(4);
    assert.equal(server.balance, held, "the server took a stake or paid out");
    const shown = await game.shownBalance();
    assert.ok(Math.abs(shown - held) < 0.005, `the game shows ${shown}, the server has ${held}`);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });
}

for (const code of ["KN_QUOB", "KN_ZOTU"])
  test(`${code}: each missed pong is warned of by its count of five, and the fifth gives the link up as an error`, async (t) => {
    const game = await launch(t, code);
    const from = game.log.length;
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 14 });
    const told = game.log.slice(from).filter(({ text }) => /Pong missed|Unable to connect/.test(text));
    assert.deepEqual(
      told.map(({ level, text }) => [level, text]),
      [
        ...[1, 2, 3, 4, 5].map((count) => ["warning", `⚠️ Pong missed #${count}/5`]),
        ["error", "❌ Unable to connect to server — 5 consecutive pongs missed."],
      ],
    );
    game.takeFaults();
  });
