// The link and the way out, which every line slot has from the template.
import { near, timeToHide, timeToShow } from "../../../kit/line_slot/player.mjs";
import rules from "./server.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

test("unanswered pings warn after 6 s and give up after 10 s, over the paytable", async (t) => {
  const game = await launch(t, "SL_ZIJO");
  const pings = () => game.server.received("ping").length;
  const lift = game.server.fault("game:ping", { silence: true });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("ReconnectPopup");
  assert.ok(!(await game.visible("PaytablePopup")));
  lift();
  near(await timeToHide(game, "ReconnectPopup"), 4, 0.2);

  await game.step(0.5);
  game.server.fault("game:ping", { silence: true });
  const sent = pings();
  await game.timeUntil(() => pings() > sent);
  near(await timeToShow(game, "ReconnectPopup"), 6, 0.1);
  near(await timeToShow(game, "DisconnectPopup"), 4, 0.1);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a start that fails can be left through the disconnection popup", async (t) => {
  const faults = [
    ["connect /playground", { refuse: "No" }],
    ["game:init", { edit: ({ gameData }) => (gameData.bets = []) }],
  ];
  for (const fault of faults) {
    const game = await launch(t, "SL_ZIJO", { ready: false, before: (server) => server.fault(...fault) });
    await game.untilTappable("DisconnectPopup/Ok");
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  }
});

test("the back key toggles the quit popup, whose Yes closes the link and leaves 0.5 s later", async (t) => {
  const game = await launch(t, "SL_ZIJO");
  for (const isOpen of [true, false, true]) {
    await game.back();
    await game.step(0.6);
    assert.equal(await game.visible("QuitPopup"), isOpen);
  }
  await game.tap("QuitPopup/Yes");
  assert.ok(!(await game.tappable("QuitPopup/No")));
  near(await game.timeUntil(() => game.send("launching")), 0.5);
  assert.equal(game.server.world.host.sessions.size, 0);
});

test("the log tells the hand-off, its address and namespace alone, the link's set-up, and the exit's close, wait and end", async (t) => {
  const game = await launch(t, "SL_ZIJO");
  const lines = () => game.log.map(({ text }) => text).filter((text) => /Socket|socket|nameSpace/.test(text));
  const [handOff, ...setUp] = lines();
  assert.match(handOff, /^\[SocketIOManager\] ReceiveAuthToken called - URL: http:\/\/\S+, NameSpace: playground$/);
  assert.deepEqual(setUp, ["Setup socket manager", "nameSpace: playground"]);

  const before = lines().length;
  await game.back();
  await game.step(0.6);
  await game.tap("QuitPopup/Yes");
  assert.deepEqual(lines().slice(before), ["Closing Socket", "Waiting for socket to close"]);
  near(await game.timeUntil(() => lines().length > before + 2), 0.5);
  assert.equal(lines().at(-1), "Socket Closed");
});

test("only the host's focus message starts the background limit", async (t) => {
  const game = await launch(t, "SL_ZIJO");
  await game.focus(false);
  await game.step(5);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(58);
  assert.ok(!(await game.visible("DisconnectPopup")));
  await game.untilVisible("DisconnectPopup", { within: 4 });
});

test("a pushed balance shows at once, a later init refreshes only the paytable, and another device leaves", async (t) => {
  const game = await launch(t, "SL_ZIJO", { before: (server) => (server.balance = 1000) });
  game.server.syncBalance(1.5);
  await game.untilVisible("LowBalancePopup");
  assert.equal(await game.balanceText(), "1.500");
  await game.tap("LowBalancePopup/Ok");

  const init = rules.init({ player: { balance: 999 } });
  init.uiData.paylines.symbols[0].multiplier = [99, 0, 0];
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.1);
  assert.deepEqual([await game.text("Pays0/Text"), await game.balanceText()], ["5x - 99x", "1.500"]);
  await game.tapThrough("PaytablePopup/Close");

  game.server.anotherDevice();
  await game.tapThrough("AnotherDevicePopup/Ok");
  await game.untilLeft();
});

test("the server's ExitUser and an expired session lose the link, which leaves through its popup", async (t) => {
  const ends = [
    (server) => server.push("result", JSON.stringify({ id: "ExitUser" })),
    (server) => server.socketError("Session expired"),
  ];
  for (const end of ends) {
    const game = await launch(t, "SL_ZIJO");
    end(game.server);
    await game.tapThrough("DisconnectPopup/Ok");
    await game.untilLeft();
  }
});
