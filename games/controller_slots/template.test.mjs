// What every game of the template does alike.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { logged, near, nearEach, open, spin, untilResult } from "../../kit/slot_controller/scenarios.mjs";
import { checkUnreadTold } from "../../kit/popups/scenarios.mjs";

// SL_GAVO shows the total bet in sprite digits, in cents.
const shownBet = async (game, code) =>
  code === "SL_GAVO"
    ? Number((await game.texts("TotalBet/Digit")).join("")) / 100
    : Number(await game.text("TotalBet/Value"));

for (const code of ["SL_FOXI", "SL_PEXU", "SL_GAVO"]) {
  test(`${code}: the handshake, and a request that leaves only once the reels loop`, async (t) => {
    const game = await open(t, code);
    const [{ auth }] = game.server.received("connect /playground");
    assert.deepEqual(Object.keys(auth), ["token"]);
    assert.ok(!logged(game, auth.token));

    for (let step = 0; step < 3; step++) await game.tap("BetPlus");
    await spin(game, "loss");
    near(await game.timeUntil(() => game.server.requests.length > 0), code === "SL_PEXU" ? 1.05 : 0.72);
    assert.deepEqual(game.server.requests, [{ type: "SPIN", payload: { betIndex: 3 } }]);
    assert.ok(!logged(game, '"type":"SPIN"'), "the request goes out without a word");
    assert.equal(await game.shownBalance(), 90);
    await game.rest();

    // A second init replaces the bets and the balance: the bar shows the stake that goes out and the balance that
    // the spin is tested against.
    game.server.push("game:init", { id: "initData", gameData: { bets: [7], lines: [[0]] }, player: { balance: 6 } });
    await game.frames(2);
    assert.ok(logged(game, "Received init again"));
    assert.equal(await shownBet(game, code), 7);
    assert.equal(await game.shownBalance(), 6);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup");
    assert.equal(game.server.requests.length, 1);

    game.server.push("game:init", { id: "initData", gameData: { bets: [2], lines: [[0]] }, player: { balance: 90 } });
    await game.frames(2);
    await game.tapThrough("LowBalancePopup/Ok");
    assert.equal(await shownBet(game, code), 2);
    assert.equal(await game.shownBalance(), 90);
    await spin(game, "loss");
    assert.equal(await game.shownBalance(), 88);
    await game.until(() => game.server.requests.length === 2);
    assert.equal(game.server.requests[1].payload.betIndex, 0);
    await game.rest();
  });

  test(`${code}: a balance equal to the bet spins, and one cent less does not`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1) });
    await game.play("loss");
    assert.equal(game.server.requests.length, 1);

    game.server.syncBalance(0.99);
    await game.tapThrough("LowBalancePopup/Ok", "Spin");
    await game.step(2);
    assert.ok(await game.visible("LowBalancePopup"));
    assert.equal(game.server.requests.length, 1);
  });

  test(`${code}: a result that cannot be used ends the round with the server's balance`, async (t) => {
    const game = await open(t, code);
    const edits = [(answer) => delete answer.matrix, (answer) => (answer.matrix[1][0] = "99")];
    // One that could not be read is told, the balance without a figure until the next answer gives it.
    const booked = game.server.balance;
    game.server.fault("SPIN", { malformed: true, times: 1 });
    game.server.force("loss");
    await game.player.playRound(game);
    await checkUnreadTold(game, { booked });
    await game.rest();
    for (const edit of edits) {
      game.server.fault("SPIN", { edit: (answer) => void edit(answer), times: 1 });
      await game.play("loss");
      assert.equal(await game.shownBalance(), game.server.balance);
    }
  });

  test(`${code}: the sound button pictures whether sound plays, and a second press brings it back`, async (t) => {
    const game = await open(t, code);
    const icon = async () => (await game.nodes("SoundOn/Icon")).concat(await game.nodes("SoundOff/Icon"))[0].sprite;
    const music = async () => (await game.playing()).find(({ loop }) => loop)?.volume ?? 0;
    const heard = await music();
    // Whether what a bet press plays is heard.
    const betPress = async () => {
      const mark = game.sounds.length;
      await game.tap("BetPlus");
      const played = game.sounds.slice(mark);
      assert.ok(played.length > 0);
      return played.some(({ volume }) => volume > 0);
    };
    const [first, second] = code === "SL_PEXU" ? ["SoundOff", "SoundOn"] : ["SoundOn", "SoundOff"];
    assert.equal(await icon(), "icon/volume-2");
    assert.ok(await betPress(), "the bet press is heard");
    await game.tap(first);
    await game.frames(3);
    assert.equal(await icon(), "icon/volume-x");
    assert.ok(await game.visible(second));
    assert.equal(await music(), 0);
    assert.ok(!(await betPress()), "the bet press is muted");
    await game.tap(second);
    await game.frames(3);
    assert.equal(await icon(), "icon/volume-2");
    assert.ok(await game.visible(first));
    assert.equal(await music(), heard);
    assert.ok(await betPress(), "the bet press is heard");
  });

  test(`${code}: a tall window turns the stage`, async (t) => {
    const game = await open(t, code);
    await game.resize(540, 1200);
    await game.step(0.6);
    const { rotation, box } = await game.node("OC/Stage");
    near(rotation, -90);
    nearEach([box.width, box.height], [540, 1200], 1);
    near((await game.node("Spin")).box.width, 105, 1);
  });
}

for (const code of ["SL_FOXI", "SL_PEXU"]) {
  test(`${code}: unanswered pings end in the lobby`, async (t) => {
    const before = (server) => server.fault("game:ping", { silence: true });
    const game = await launch(t, code, { before });
    const [connect] = game.server.received("connect /playground");
    const sinceConnect = () => (game.server.clock.now() - connect.at) / 1000;
    await game.untilVisible("ReconnectPopup");
    near(sinceConnect(), 6, 0.15);
    await game.untilVisible("DisconnectPopup");
    near(sinceConnect(), 10, 0.15);
    await game.tap("DisconnectPopup/Ok");
    assert.equal(await game.tappable("DisconnectPopup/Ok"), false);
    near(await game.timeUntil(() => game.send("launching")), 0.5);
    await game.untilLeft();
  });

  test(`${code}: the player can leave after a refused connect, and without an init`, async (t) => {
    const refused = (server) => server.fault("connect /playground", { refuse: "no" });
    const game = await launch(t, code, { ready: false, before: refused });
    await game.step(11);
    await game.tapThrough("DisconnectPopup/Ok");
    await game.untilLeft();

    game.server.clearFaults();
    game.server.fault("game:init", { silence: true });
    await game.enter({ ready: false });
    await game.step(11);
    assert.equal(await game.tappable("Spin"), false);
    await game.leave();
  });

  test(`${code}: only the newer link ends with any error, and with a minute in the background`, async (t) => {
    const game = await open(t, code);
    const isNewer = code === "SL_FOXI";
    await game.focus(false);
    await game.step(61);
    assert.equal(await game.visible("DisconnectPopup"), isNewer);
    if (isNewer) return;
    for (const [error, ends] of [
      ["hiccup", false],
      ["Session expired", true],
    ]) {
      game.server.socketError(error);
      await game.frames(3);
      assert.equal(await game.visible("DisconnectPopup"), ends);
    }
  });
}

test("a low-balance popup that a sync opens during a spin does not unlock the bet", async (t) => {
  const game = await open(t, "SL_GAVO");
  await spin(game, "loss");
  await untilResult(game);
  for (const close of [() => game.tap("LowBalancePopup/Ok"), () => game.server.syncBalance(50)]) {
    game.server.syncBalance(0.5);
    await game.untilVisible("LowBalancePopup");
    await close();
    await game.untilHidden("LowBalancePopup");
    assert.equal(await game.tappable("BetPlus"), false);
  }
  await game.rest();
  assert.equal(await game.shownBalance(), 50);
  assert.ok(await game.tappable("BetPlus"));
});

for (const [code, sound] of [
  ["SL_FOXI", "button"],
  ["SL_GAVO", "uibutton"],
]) {
  test(`${code}: a tap on the paytable's background closes it with the button's sound`, async (t) => {
    const game = await open(t, code);
    await game.tap("Info");
    await game.untilVisible("Paytable");
    const heard = game.sounds.length;
    await game.tap({ x: 100, y: 360 });
    await game.frames(2);
    assert.equal(await game.visible("Paytable"), false);
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      [sound],
    );
  });
}

test("SL_FOXI: auto spin ends with a link lost behind its spin, and takes no stake off the balance", async (t) => {
  const game = await open(t, "SL_FOXI");
  for (let round = 0; round < 4; round++) game.server.force("loss");
  await game.tapThrough("TurboOff", "Auto");
  await untilResult(game);
  game.server.drop();
  await game.untilVisible("DisconnectPopup");
  // The answered spin lands, and no other starts after it.
  await game.step(10);
  assert.equal(logged(game, "Socket is not connected."), false);
  assert.equal(game.server.requests.length, 1);
  await game.checkBalance();
});

// The link, the sizes and the popups of the template, as its two newer games have them.
for (const code of ["SL_FOXI", "SL_GAVO"]) {
  test(`${code}: a hand-off without a namespace links to playground, and one with an empty namespace to the root`, async (t) => {
    const game = await open(t, code);
    const links = () =>
      game.server.record.filter(({ name }) => String(name).startsWith("connect ")).map(({ name }) => name);
    const before = links().length;
    await game.handOffAgain({ nameSpace: "" });
    await game.step(2);
    const handOff = { cookie: await game.server.launchToken(code), socketURL: game.server.url };
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
    await game.step(2);
    assert.deepEqual(links().slice(before), ["connect /", "connect /playground"]);
    game.takeFaults();
  });

  test(`${code}: of two sizes reported within a fifth of a second only the second is applied`, async (t) => {
    const game = await open(t, code);
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
    const turns = [];
    for (let sample = 0; sample < 8; sample++) {
      await game.step(0.05);
      turns.push(Math.round((await game.node("OC/Stage")).rotation));
    }
    assert.deepEqual(turns, Array(8).fill(0));
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.5);
    assert.equal(Math.round((await game.node("OC/Stage")).rotation), -90, "a size reported alone turns the stage");
  });

  test(`${code}: the back key takes the quit popup away from over the disconnection popup, which stays`, async (t) => {
    const game = await open(t, code);
    await game.back();
    await game.untilVisible("QuitPopup");
    game.server.disconnect();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.step(1);
    await game.back();
    await game.frames(2);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("DisconnectPopup")], [false, true]);
  });
}
