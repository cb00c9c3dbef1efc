import { assert, launch, test } from "../../../tests/support/game.mjs";
import { disconnected, linkScenarios } from "../../../kit/presenter_slot/scenarios.mjs";

// It shows no jackpot boxes, and compares the namespace of a repeated hand-off.
linkScenarios("SL_SV", {
  jackpots: false,
  comparesNamespace: true,
  backgroundTimeout: "[SocketIO] Background timeout - closing connection",
  backgroundByHost: false,
});

test("a stake above the balance sends nothing and says so; a sign-in elsewhere closes the session", async (t) => {
  const game = await launch(t, "SL_SV", { before: (server) => (server.balance = 0.5) });
  const sent = game.server.requests.length;
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(game.server.requests.length, sent);
  await game.tap("ErrorPopup/Ok");
  await game.until(async () => !(await game.visible("ErrorPopup")), { within: 5 });

  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup");
  assert.equal(
    await game.text("ErrorPopup"),
    "Warning Your account has been logged in from another device. This session will be closed. Exit Game",
  );
});

test("59 s away from the window keeps the game; 60 s or more ends it on return", async (t) => {
  const game = await launch(t, "SL_SV");
  await game.focus(false);
  await game.step(59);
  await game.focus(true);
  await game.step(3);
  assert.equal(await game.visible("DisconnectPopup"), false);

  await game.focus(false);
  await game.step(61);
  await game.focus(true);
  await game.step(0.5);
  assert.equal(await game.text("DisconnectPopup/Message"), disconnected);
});

test("a repeated hand-off is ignored unless it names another namespace, which links anew", async (t) => {
  const game = await launch(t, "SL_SV");
  const { server } = game;
  const connects = () => server.record.filter(({ name }) => name?.startsWith("connect /"));
  const { token } = connects().at(-1).auth;
  const handOff = (nameSpace) =>
    game.member(
      "SocketIOManager",
      "ReceiveAuthToken",
      JSON.stringify({ cookie: token, socketURL: server.url, nameSpace }),
    );
  const before = connects().length;
  await handOff("playground");
  await game.step(1);
  assert.equal(connects().length, before);
  await handOff("other");
  await game.until(() => connects().length > before, { within: 5 });
  assert.equal(connects().at(-1).name, "connect /other");
  await game.untilTappable("Spin", { within: 5 });
});

test("an init without a credit divisor stakes 25 times the bet, whatever its count of lines", async (t) => {
  for (const [balance, refused] of [
    [0.99, true],
    [1, false],
  ]) {
    const game = await launch(t, "SL_SV", {
      before: (server) => {
        server.balance = balance;
        server.fault("game:init", {
          edit: (init) => Object.assign(init.gameData, { creditDivisor: 0, lines: init.gameData.lines.slice(0, 10) }),
          times: 1,
        });
      },
    });
    const sent = game.server.requests.length;
    await game.tap("Spin");
    await game.step(0.5);
    assert.equal(await game.visible("ErrorPopup"), refused, `${balance}`);
    assert.equal(game.server.requests.length > sent, !refused, `${balance}`);
    await game.rest();
  }
});
