import { backdropAfterQuestion } from "../../../kit/popups/scenarios.mjs";
import { initThatNeverComes } from "../../../kit/session/scenarios.mjs";
import { describe } from "node:test";
import { assert, farBalances, launch, test } from "../../../tests/support/game.mjs";

const start = (t, before = () => {}) => launch(t, "OT_SOVIK", { before });
const withMax = (max) => (server) =>
  server.fault("game:init", { edit: (init) => void (init.gameData.bets.limits.max = max) });
const placements = (game) => game.server.requests.at(-1).payload.betPlacements;
const total = (game) => game.text("TotalBet/Value");
const near = (actual, expected, margin) =>
  assert.ok(Math.abs(actual - expected) <= margin, `${actual} is not ${expected}`);

async function tapEach(game, ...selectors) {
  for (const selector of selectors) await game.tap(selector);
}

async function chooseQuickSpin(game) {
  await tapEach(game, "Menu/Settings", "QuickSpin", "SettingsPopup/Close");
}

/** How many pockets clockwise from the wheel's 0 the ball lies. */
async function ballPlace(game) {
  const { x, y } = (await game.node("Ball")).position;
  const degrees = (await game.node("Rotor")).rotation + (Math.atan2(x, y) * 180) / Math.PI;
  return Math.round(((degrees + 720) / 360) * 38) % 38;
}

test("an init that the table cannot use fails with the disconnection popup, and the player can leave", async (t) => {
  const chips = (available) => ({ edit: (init) => void (init.gameData.bets.available = available) });
  for (const fault of [
    ...[{ id: "initData" }, { id: "initData", gameData: { bets: { available: [] } } }].map((body) => ({ body })),
    chips([0]),
    chips([-5]),
    chips([1, 0]),
  ]) {
    const game = await launch(t, "OT_SOVIK", { ready: false, before: (server) => server.fault("game:init", fault) });
    await game.untilTappable("DisconnectPopup/Ok");
    assert.ok(game.log.some(({ level, text }) => level === "error" && text.includes("Init parse failed")));
    assert.equal(await game.tappable("Spin"), false);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  }
});

test("a message of another id, or of none, on the init's event is no init: the table waits for the one that is", async (t) => {
  for (const fault of [{ body: {} }, { edit: (init) => void (init.id = "Other") }]) {
    const game = await launch(t, "OT_SOVIK", {
      ready: false,
      before: (server) => server.fault("game:init", { ...fault, times: 1 }),
    });
    await game.step(3);
    assert.deepEqual([game.entered.length, await game.visible("DisconnectPopup")], [0, false]);
    assert.deepEqual(
      game.log.filter(({ level }) => level === "error"),
      [],
    );
    game.server.push("game:init", game.server.session.game.rules.init(game.server.session));
    await game.until(() => game.entered.length === 1, { within: 2 });
    assert.ok(await game.tappable("Spin"));
  }
});

test("a table whose init never comes, or comes with another id or none, says so within the answer limit", async (t) => {
  for (const fault of [{ silence: true }, { body: {} }, { edit: (init) => void (init.id = "Other") }]) {
    const game = await launch(t, "OT_SOVIK", {
      ready: false,
      before: (server) => server.fault("game:init", { ...fault, times: 1 }),
    });
    await initThatNeverComes(game);
  }
});

test("the ball lands in the server's pocket, which is read, marked and recorded", async (t) => {
  const game = await start(t);
  await tapEach(game, "Chip5", "straight_up_00", "Chip1", "dozen_1");
  for (const [outcome, text, place, win] of [
    ["double zero", "00", 19, "180.00"],
    ["zero", "0", 0, "0.00"],
  ]) {
    const before = game.server.balance;
    game.server.force(outcome);
    await game.tap("Spin");
    await game.step(0.3);
    assert.deepEqual(placements(game), [
      { type: "straight_up", amount: 5, numbers: ["00"] },
      { type: "dozen_1", amount: 1, numbers: [] },
    ]);
    assert.equal(await game.text("Balance/Value"), String(before - 6), "the plain amount during the spin");
    await game.tap("straight_up_5");
    assert.equal(await total(game), "6");

    await game.until(() => game.visible("WinNumberPopup"), { within: 25 });
    assert.equal(await ballPlace(game), place);
    assert.equal(await game.text("WinNumberPopup/Number"), text);
    assert.equal(await game.text("Hud/Win/Value"), win);
    near(await game.timeUntil(() => game.tappable("Spin")), 3.65, 0.25);
    assert.deepEqual((await game.node("Marker")).position, (await game.node(`straight_up_${text}`)).position);
    assert.equal(await total(game), "0");
    await game.checkBalance();
    await game.tap("Rebet");
  }
  assert.equal(await game.text("greenColumn/Lines"), "0\n00");
});

test("undo takes the top chip off everything, and every kind of bet is paid", async (t) => {
  const game = await start(t);
  await chooseQuickSpin(game);
  await game.tap("Turbo");
  await tapEach(game, "EmptyBetPopup/Ok", "Chip1", "straight_up_2", "Chip5", "straight_up_2", "Undo", "Double");
  assert.equal(await total(game), "10");
  const spots = ["split_2_5", "street_1_2_3", "corner_1_2_4_5", "top_line_0_00_1_2_3", "six_line_1_2_3_4_5_6"];
  await tapEach(game, "Chip1", ...spots, "column_2", "dozen_1", "black", "even", "low", "red", "odd", "high");
  game.server.force({ pocket: 2 });
  await game.tap("Turbo");
  await game.untilVisible("WinNumberPopup");
  assert.deepEqual(placements(game)[0], { type: "straight_up", amount: 10, numbers: [2] });
  assert.equal(await game.text("WinAmount/Value"), String(360 + 18 + 12 + 9 + 7 + 6 + 3 + 3 + 2 + 2 + 2));
  await game.untilTappable("Turbo");
  await game.tap("Rebet");
  assert.equal(await total(game), "23");
});

test("clear empties the table, each level and its switch keep each other in step, and no volume can be closed", async (t) => {
  const game = await start(t);
  await tapEach(game, "Chip5", "straight_up_7", "Spots/red", "Clear", "Spin");
  assert.deepEqual([await total(game), await game.visible("EmptyBetPopup")], ["0", true]);
  assert.deepEqual(game.server.requests, []);
  await tapEach(game, "EmptyBetPopup/Ok", "Menu/Settings");

  const level = async (name) => (await game.node(`${name}Slider`)).value;
  const isOn = async (name) => (await game.node(`SettingsPopup/${name}`)).on;
  await game.drag("MusicSlider", { x: -400 });
  assert.deepEqual([await level("Music"), await isOn("Music")], [0, false]);
  await game.tap("SettingsPopup/Music");
  assert.deepEqual([await level("Music"), await isOn("Music")], [0.1, true]);
  await game.drag("SoundSlider", { x: -40 });
  const chosen = await level("Sound");
  assert.ok(chosen > 0.1 && chosen < 0.5, `the sound level is ${chosen}`);
  await game.tap("SettingsPopup/Sound");
  assert.deepEqual([await level("Sound"), await isOn("Sound")], [0, false]);
  await game.tap("SettingsPopup/Sound");
  assert.equal(await level("Sound"), chosen);

  // At no volume the button shows it, and still closes its popup.
  await tapEach(game, "SettingsPopup/Close", "Menu/Volume");
  await game.drag("VolumeSlider", { x: -400 });
  assert.equal((await game.node("Menu/Volume/Icon")).sprite, "icon/volume-x");
  await game.tap("Menu/Volume");
  assert.ok(!(await game.visible("VolumePopup")));
});

test("a racetrack press places the chips that fit under the maximum", async (t) => {
  const game = await start(t, withMax(25));
  await tapEach(game, "Chip10", "Controls/RaceTrack", "Minus", "Plus", "Track0");
  assert.equal(await total(game), "20");
  await tapEach(game, "BetLimitPopup/Ok", "Chip5", "odd", "Spin");
  await game.step(0.1);
  assert.deepEqual(
    placements(game).map((bet) => bet.numbers),
    [[2], [0], []],
  );
});

test("settings opened during automatic spins put the stop button away until the next spin, which brings it back", async (t) => {
  const game = await start(t);
  const { requests } = game.server;
  await tapEach(game, "red", "Controls/Auto", "Counts/10");
  await game.until(() => requests.length === 1, { within: 5 });
  await game.tap("Menu/Settings");
  await game.step(0.5);
  assert.deepEqual([await game.visible("SettingsPopup"), await game.visible("AutoStopPopup")], [true, false]);
  await game.until(() => requests.length === 2, { within: 25 });
  assert.ok(await game.visible("AutoStopPopup"), "each next spin shows the spins left and the stop button");
  await game.tap("Stop");
  assert.ok(!(await game.visible("AutoStopPopup")));
  await game.step(15);
  assert.equal(requests.length, 2, "no spin after the stop");
});

test("the favourites stay open beside the settings, the rules and a spin, and their bets wait for the spin's end", async (t) => {
  const game = await start(t);
  const shown = async () => {
    const popups = ["FavouriteBetPopup", "SettingsPopup", "InfoPopup", "AutoSpinPopup"];
    return Promise.all(popups.map((popup) => game.visible(popup)));
  };
  await tapEach(game, "Controls/Favourites", "Menu/Settings");
  assert.deepEqual(await shown(), [true, true, false, false]);
  await game.tap("Menu/Info");
  assert.deepEqual(await shown(), [true, false, true, false]);
  await tapEach(game, "InfoPopup/Close", "Controls/Auto");
  assert.deepEqual(await shown(), [true, false, false, true]);
  await tapEach(game, "AutoSpinPopup/Close", "Chip5", "odd", "Spin");
  await game.step(0.5);
  assert.deepEqual(await shown(), [true, false, false, false]);
  assert.equal(await game.tappable("FavouriteBetPopup/Sevens"), false);
  await game.untilTappable("FavouriteBetPopup/Sevens", { within: 25 });
  await game.tap("FavouriteBetPopup/Sevens");
  assert.equal(await total(game), "15");
});

test("the paytable and the statistics toggle over the settings and each other, each on its own", async (t) => {
  const game = await start(t);
  const shown = () =>
    Promise.all(["SettingsPopup", "PaytablePopup", "StatisticsPopup"].map((popup) => game.visible(popup)));
  await tapEach(game, "Menu/Settings", "Controls/Paytable");
  assert.deepEqual(await shown(), [true, true, false]);
  await game.tap("Controls/Statistics");
  assert.deepEqual(await shown(), [true, true, true]);
  await game.tap("Controls/Paytable");
  assert.deepEqual(await shown(), [true, false, true]);
});

test("automatic spins count down, and end with stop or a short balance", async (t) => {
  const game = await start(t);
  const { requests } = game.server;
  await chooseQuickSpin(game);
  await tapEach(game, "red", "straight_up_7", "red", "Controls/Auto", "Counts/10");
  near(await game.timeUntil(() => game.visible("WinNumberPopup")), 1.5, 0.25);
  for (let left = 9; left >= 0; left--) {
    await game.until(() => requests.length === 10 - left);
    assert.equal(await game.text("AutoStopPopup/Value"), String(left));
    assert.deepEqual(placements(game), requests[0].payload.betPlacements);
  }
  await game.untilVisible("AutoSpinPopup");
  assert.equal((await game.node("Rotor")).rotation, 0);

  await tapEach(game, "Rebet", "Counts/10");
  await game.until(() => requests.length === 14, { within: 25 });
  await game.tap("Stop");
  await game.untilTappable("Turbo");
  assert.equal(requests.length, 14);

  game.server.syncBalance(4);
  game.server.force("loss");
  await tapEach(game, "Rebet", "Controls/Auto", "Counts/25");
  await game.untilVisible("LowBalancePopup");
  assert.equal(requests.length, 15);
  assert.equal(await total(game), "0");
});

test("a balance pushed during a spin shows at once, and one below the stake opens the low-balance popup at once", async (t) => {
  const game = await start(t);
  await game.tap("red");
  const stake = Number(await total(game));
  for (const [outcome, pushed, isLow] of [
    ["win", 999, false],
    ["loss", 0, true],
  ]) {
    if (Number(await total(game)) === 0) await game.tap("Rebet");
    game.server.syncBalance(stake);
    await game.step(0.1);
    game.server.force(outcome);
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await game.tap("Spin");
    await game.step(0.1);
    const during = await game.text("Balance/Value");
    assert.equal(Number(during), 0);
    // What the server tells once it has taken the stake, or once it has paid the win.
    game.server.push("balance:sync", { balance: pushed });
    await game.step(0.1);
    assert.deepEqual(
      [await game.text("Balance/Value"), await game.visible("LowBalancePopup")],
      [pushed.toFixed(2), isLow],
    );
    if (isLow) await game.tap("LowBalancePopup/Ok");
    await game.untilVisible("WinNumberPopup");
    await game.untilHidden("WinNumberPopup");
    await game.step(0.5);
  }
});

test("an answer that cannot be played reopens the betting with the stakes", async (t) => {
  const game = await start(t);
  await game.tap("red");
  const faults = [
    () => game.server.fault("SPIN", { refuse: "No", times: 1 }),
    () => game.server.force("no such pocket"),
  ];
  for (const [index, arrange] of faults.entries()) {
    arrange();
    await tapEach(game, "Controls/Auto", "Counts/10");
    await game.step(0.4);
    assert.ok(await game.tappable("Spin"));
    assert.equal(game.server.requests.length, index + 1);
    assert.equal(await total(game), "1");
    await game.checkBalance();
  }
});

test("without pongs the link is given up, and the player can leave", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup");
  near(await game.timeUntil(() => game.visible("DisconnectPopup")), 4, 0.25);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a popup that closes takes the backdrop from one still open, unless the disconnection popup shows", async (t) => {
  const game = await start(t, withMax(20));
  const overTheLimit = async (game) => {
    await tapEach(game, "Chip10", "red", "red", "red");
    return "BetLimitPopup";
  };
  assert.deepEqual(await backdropAfterQuestion(game, overTheLimit), [true, false]);
  await game.tap("BetLimitPopup/Ok");
  assert.equal(await game.visible("BetLimitPopup"), false);
  const lostLink = async (game) => {
    game.server.fault("game:ping", { silence: true });
    return "DisconnectPopup";
  };
  assert.deepEqual(await backdropAfterQuestion(game, lostLink), [true, true]);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the chosen chip stands at twice its size on the rail, and the one it replaces goes back to its own", async (t) => {
  const game = await start(t);
  const scales = async () => {
    const scale = {};
    for (const chip of ["Chip0.5", "Chip1", "Chip5"]) scale[chip] = (await game.node(`ChipRail/${chip}`)).scale.x;
    return scale;
  };
  assert.deepEqual(await scales(), { "Chip0.5": 1, Chip1: 2, Chip5: 1 }, "the third chip is chosen first");
  await game.tap("Chip5");
  assert.deepEqual(await scales(), { "Chip0.5": 1, Chip1: 1, Chip5: 2 });
});

test("a stake above 5000 is warned of and still played", async (t) => {
  const game = await start(t, withMax(8000));
  game.server.session.state.max = 8000;
  for (let step = 0; step < 5; step++) await game.tap("ChipRail/Right");
  await game.step(0.3);
  await tapEach(game, "Chip1000", "red", "red", "red", "Double", "Spin", "BetLimitPopup/Ok");
  assert.deepEqual(placements(game), [{ type: "red", amount: 6000, numbers: [] }]);
  await game.until(() => game.visible("WinNumberPopup"), { within: 25 });
  await game.checkBalance();
});

test("the volume slider silences both levels and the switches, which bring back the last level", async (t) => {
  const game = await start(t);
  const value = async (slider) => (await game.node(slider)).value;
  await game.tap("Menu/Volume");
  await game.drag("VolumePopup/VolumeSlider", { x: -400 });
  const icon = async () => (await game.node("Menu/Volume/Icon")).sprite;
  assert.equal(await icon(), "icon/volume-x");
  await game.tap("Menu/Settings");
  await game.drag("SettingsPopup/MusicSlider", { x: 40 });
  const level = await value("SettingsPopup/MusicSlider");
  assert.ok(level > 0.5, `${level}`);
  assert.equal(await icon(), "icon/volume-2");
  await game.tap("SettingsPopup/Music");
  assert.deepEqual([await value("SettingsPopup/MusicSlider"), (await game.node("SettingsPopup/Music")).on], [0, false]);
  await game.tap("SettingsPopup/Music");
  assert.equal(await value("SettingsPopup/MusicSlider"), level);
});

test("the table logs its scrolls, presses and each step of a spin in its own words", async (t) => {
  const game = await start(t);
  const lines = ["Snapped", "Button Pressed", "Refreshing Hover Text", "Spinning Started", "Sending Data"];
  const steps = ["triggered", "Ball Triggered Stopper!", "UI Updated", "Animation Start", "Saved bets for REBET."];
  const told = () =>
    game.log.map(({ text }) => text).filter((text) => [...lines, ...steps].some((line) => text.startsWith(line)));
  for (let step = 0; step < 7; step++) await game.tap("ChipRail/Right");
  await game.tap("ChipRail/Left");
  await tapEach(game, "Controls/RaceTrack", "Track17", "Controls/RaceTrack", "Spin");
  await game.untilTappable("Spin", { within: 30 });
  assert.deepEqual(told(), [
    ...[1, 2, 3, 4, 5, 4].map((index) => `Snapped to chip index: ${index}`),
    "Refreshing Hover Text",
    "Button Pressed",
    "Refreshing Hover Text",
    "Spinning Started",
    "Sending Data",
    ...steps,
  ]);
});

test("a later init changes nothing on the table, and its maximum is the one bets are held to", async (t) => {
  const game = await start(t);
  const rail = await game.texts("ChipRail");
  const shown = async () => [
    await game.text("Balance/Value"),
    await game.text("Min/Value"),
    await game.text("Max/Value"),
    await game.texts("HOT"),
    await game.texts("COLD"),
  ];
  const first = await shown();
  const init = game.server.session.game.rules.init(game.server.session);
  Object.assign(init.gameData.bets, { available: [2, 3, 4], limits: { min: 0.5, max: 10 } });
  Object.assign(init.gameData, { hot_numbers: [{ number: 9, count: 30 }], cold_numbers: [] });
  init.player.balance = 55;
  game.server.push("game:init", init);
  await game.step(0.5);
  assert.deepEqual(await game.texts("ChipRail"), rail);
  assert.deepEqual(await shown(), first);
  await tapEach(game, "Chip5", "straight_up_7", "straight_up_8");
  assert.equal(await game.visible("BetLimitPopup"), false);
  await game.tap("straight_up_9");
  assert.deepEqual([await total(game), await game.visible("BetLimitPopup")], ["10", true]);
});

test("in a window taller than the table the space below the board is shared above and below the button row", async (t) => {
  const game = await start(t);
  for (const [width, height] of [
    [1280, 720],
    [1560, 720],
    [1024, 768],
    [1200, 1000],
  ]) {
    await game.resize(width, height);
    await game.step(2);
    const box = async (name) => (await game.node(name)).box;
    const [menu, heading, board, row, rail] = await Promise.all(
      ["Menu", "Heading/Logo", "red", "Undo", "ChipRail"].map(box),
    );
    const bottom = (one) => one.y + one.height;
    const shape = `${width}x${height}`;
    const gaps = [heading.y - bottom(menu), row.y - bottom(board), rail.y - bottom(row)].map(Math.round);
    const [, above, below] = gaps;
    assert.ok(above > 0 && below > 0, `the rows overlap in ${shape}: ${gaps}`);
    // From the menu down to the chip rail no gap is twice another: none stands out as an empty band.
    if (width / height < 16 / 9 - 0.01)
      for (const gap of gaps)
        assert.ok(gap > 0 && Math.max(...gaps) < 2 * gap, `the rows read unevenly in ${shape}: ${gaps}`);
  }
});

test("the balance and the win are written with two decimals, the chips short, the stakes as they are", async (t) => {
  const edit = (init) => {
    init.gameData.bets = { available: [0.01, 0.5, 1000, 1500, 12345], limits: { min: 0.01, max: 100000 } };
  };
  const game = await start(t, (server) => server.fault("game:init", { edit }));
  await game.checkPushedBalances(farBalances.twoDecimals);
  const chips = ["Chip0.01", "Chip0.5", "Chip1000", "Chip1500", "Chip12345"];
  assert.deepEqual(await Promise.all(chips.map((chip) => game.text(chip))), ["0.01", "0.5", "1K", "1.5K", "12.3K"]);
  assert.deepEqual([await game.text("Min/Value"), await game.text("Max/Value")], ["0.01", "100000"]);
  await tapEach(game, "Chip0.01", "straight_up_17", "Chip1000", "straight_up_17");
  assert.equal(await total(game), "1000.01");
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("widest.png"));

  for (const [winAmount, texts] of [
    [0.001, ["0.00", "0.001"]],
    [0.5, ["0.50", "0.5"]],
    [250000, ["250000.00", "250000"]],
  ]) {
    const before = game.server.balance;
    game.server.force({ pocket: 17 });
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = winAmount), times: 1 });
    await game.tap((await game.visible("Rebet")) ? "Rebet" : "Spin");
    if (await game.tappable("Spin")) await game.tap("Spin");
    await game.step(0.3);
    assert.equal(await game.text("Balance/Value"), String(Math.round((before - 1000.01) * 100) / 100));
    await game.untilVisible("WinAmount", { within: 25 });
    assert.deepEqual([await game.text("Hud/Win/Value"), await game.text("WinAmount/Value")], texts);
    assert.deepEqual(await game.overflows(), []);
    if (winAmount === 250000) await game.screenshot(t.shot("win.png"));
    await game.rest();
  }
});

describe("the table", () => {
  test("each tool's hover text is its own, and a popup's follows its state once pressed", async (t) => {
    const game = await start(t);
    const hint = () => game.text("HoverText/Value");
    for (const [tool, text] of [
      ["Controls/Double", "Double all bets"],
      ["Controls/Rebet", "Rebet from previous round"],
      ["Controls/Clear", "Clear all bets"],
      ["Controls/Undo", "Undo last bet"],
      ["Controls/Paytable", "Open paytable"],
      ["Controls/Statistics", "Open statistics"],
      ["Controls/RaceTrack", "Open racetrack"],
    ]) {
      await game.hover(tool);
      assert.deepEqual([tool, await game.visible("HoverText"), await hint()], [tool, true, text]);
    }
    await game.tap("Controls/RaceTrack");
    assert.deepEqual([await game.visible("HoverText"), await hint()], [true, "Close racetrack"]);
  });

  test("stakes of a tenth and of a cent are sent as the amounts placed", async (t) => {
    const edit = (init) => void (init.gameData.bets.available = [0.01, 0.1, 0.5, 1000]);
    const game = await start(t, (server) => server.fault("game:init", { edit }));
    await tapEach(game, "Chip0.1", "red", "Chip0.01", "straight_up_00", "Chip1000", "straight_up_00");
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.3);
    assert.deepEqual(placements(game), [
      { type: "red", amount: 0.1, numbers: [] },
      { type: "straight_up", amount: 1000.01, numbers: ["00"] },
    ]);
  });

  test("of two chips the second is chosen first, of one that one, and a tap places it", async (t) => {
    for (const available of [[5, 25], [10]]) {
      const edit = (init) => void (init.gameData.bets.available = available);
      const game = await start(t, (server) => server.fault("game:init", { edit }));
      const scales = [];
      for (const value of available) scales.push((await game.node(`ChipRail/Chip${value}`)).scale.x);
      assert.deepEqual(scales, [...available.slice(0, -1).map(() => 1), 2], `${available}`);
      await game.tap("straight_up_7");
      assert.equal(await total(game), String(available.at(-1)));
      await game.close();
    }
  });
});

describe("details of the maximum, the stacks and the history", () => {
  test("up to the maximum a chip and a double are taken exactly, and one past it opens the limit popup", async (t) => {
    const game = await start(t, withMax(20));
    game.server.session.state.max = 20;
    const told = async () => [await total(game), await game.visible("BetLimitPopup")];
    await tapEach(game, "Chip10", "red", "Chip5", "black", "Chip10", "red");
    assert.deepEqual(await told(), ["15", true]);
    await tapEach(game, "BetLimitPopup/Ok", "Chip5", "red");
    assert.deepEqual(await told(), ["20", false]);

    await tapEach(game, "Clear", "Chip10", "red", "Double");
    assert.deepEqual(await told(), ["20", false]);
    await tapEach(game, "Clear", "Chip5", "red", "Double", "Double");
    assert.deepEqual(await told(), ["20", false]);
    await tapEach(game, "Clear", "Chip10", "red", "Chip1", "red", "Double");
    assert.deepEqual(await told(), ["11", true]);
  });

  test("a stake is stacked largest chip first, one the rail lacks in its nearest chip's face, and rebet before any spin changes nothing", async (t) => {
    const edit = (init) => void (init.gameData.bets.available = [1, 5, 10]);
    const game = await start(t, (server) => server.fault("game:init", { edit }));
    await tapEach(game, "Chip1", "straight_up_7", "straight_up_7", "straight_up_7");
    await game.step(0.5);
    const stack = await game.nodes("straight_up_7_stack/Chip");
    const heights = stack.map(({ position }) => Math.round(position.y));
    assert.deepEqual(
      [await game.texts("straight_up_7_stack"), heights],
      [
        ["2", "1"],
        [0, 3],
      ],
    );
    const face = (await game.node("ChipRail/Chip1")).sprite ?? (await game.nodes("ChipRail/Chip1/*"))[0]?.sprite;
    assert.match(face, /^chip\//);
    assert.deepEqual(
      stack.map(({ sprite }) => sprite),
      [face, face],
    );
    assert.ok(game.log.some(({ text }) => text === "GetChipByValue: exact match not found for 2, using closest 1"));
    const warned = () => game.log.filter(({ text }) => text === "No previous round bets to rebet.").length;
    await game.tap("Rebet");
    assert.deepEqual([warned(), await total(game)], [1, "3"]);
  });

  test("the neighbours stop at 8 and at 0", async (t) => {
    const game = await start(t);
    await game.tap("Controls/RaceTrack");
    await tapEach(game, "Minus");
    assert.equal(await game.text("Neighbours/Value"), "0");
    for (let press = 0; press < 9; press++) await game.tap("Plus");
    assert.equal(await game.text("Neighbours/Value"), "8");
  });

  test("the history puts each number on its colour's line, newest on top, and a loss shows the number alone", async (t) => {
    const game = await start(t);
    await tapEach(game, "Chip1", "straight_up_17");
    for (const pocket of [7, 10, 0]) {
      game.server.force({ pocket });
      if ((await total(game)) === "0") await game.tap("Rebet");
      await game.tap("Spin");
      await game.untilVisible("WinNumberPopup", { within: 25 });
      assert.equal(await game.visible("WinAmount"), false, `${pocket}`);
      await game.untilTappable("Spin", { within: 10 });
    }
    const lines = [];
    for (const color of ["red", "black", "green"]) lines.push(await game.text(`${color}Column/Lines`));
    assert.deepEqual(lines, ["\n\n7", "\n10\n", "0\n\n"]);
  });

  test("automatic spins chosen on an empty table show no stop popup and end with the empty-bet popup", async (t) => {
    const game = await start(t);
    await tapEach(game, "Controls/Auto", "Counts/10");
    await game.step(0.5);
    assert.deepEqual(
      [await game.visible("AutoStopPopup"), await game.visible("EmptyBetPopup"), game.server.requests.length],
      [false, true, 0],
    );
  });

  test("the settings opened over the automatic-spin popup put it away", async (t) => {
    const game = await start(t);
    await game.tap("Controls/Auto");
    assert.ok(await game.visible("AutoSpinPopup"));
    await game.tap("Menu/Settings");
    await game.step(0.5);
    assert.deepEqual([await game.visible("SettingsPopup"), await game.visible("AutoSpinPopup")], [true, false]);
  });
});

describe("a further look from the middle of the roulette's rules", () => {
  test("an init whose id differs only in letter case is no init", async (t) => {
    const edit = (init) => void (init.id = "initdata");
    const game = await launch(t, "OT_SOVIK", {
      ready: false,
      before: (server) => server.fault("game:init", { edit, times: 1 }),
    });
    await game.step(3);
    assert.equal(game.entered.length, 0);
    // The link is alive meanwhile: the roulette's pings start with the connect, not with the init.
    assert.ok(game.server.received("ping").length >= 1);
    game.server.push("game:init", game.server.session.game.rules.init(game.server.session));
    await game.until(() => game.entered.length === 1, { within: 2 });
  });

  test("a later init leaves the pings on their beat of 2 s", async (t) => {
    const game = await start(t);
    const pings = () => game.server.received("ping").map(({ at }) => at);
    await game.until(() => pings().length >= 2, { within: 10, every: 1 / 60 });
    const last = pings().at(-1);
    await game.step(1);
    game.server.push("game:init", game.server.session.game.rules.init(game.server.session));
    await game.step(6);
    assert.deepEqual(
      pings()
        .filter((at) => at > last)
        .map((at) => (at - last) / 1000),
      [2, 4, 6],
    );
  });

  test("an ExitUser answer drops the link and stays in the game", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("result", { id: "ExitUser", success: true, player: { balance: 10 } });
    await game.step(1);
    assert.ok(game.log.slice(from).some(({ text }) => text === "Dispose my Socket"));
    assert.ok(await game.isInGame());
    assert.equal(game.server.world.host.sessions.size, 0);
  });

  test("another device is only logged, with what it sent", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("AnotherDevice", "elsewhere");
    await game.step(0.5);
    assert.ok(game.log.slice(from).some(({ text }) => text === "Received Device Error with data: elsewhere"));
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.tappable("Spin")], [false, true]);
  });

  test("a tall size from the host turns the table a quarter after 0.2 s; the later of two reports wins, and a bad one is refused", async (t) => {
    const game = await start(t);
    const wrapper = async () => Math.round((await game.node("Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
    await game.step(0.6);
    assert.equal(await wrapper(), 0, "the later, wide report");
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.15);
    assert.equal(await wrapper(), 0, "not before 0.2 s");
    await game.step(0.5);
    assert.equal(Math.abs(await wrapper()), 90);
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "1080x1920");
    await game.step(0.5);
    assert.equal(Math.abs(await wrapper()), 90);
    assert.ok(game.log.slice(from).some(({ level }) => level === "warning"));
  });

  test("a tall size turns the table back a quarter, to -90, over 0.2 s, fast at first and slow at the end", async (t) => {
    const game = await start(t);
    const turn = async () => (await game.node("Stage")).rotation;
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.until(async () => (await turn()) !== 0, { within: 1, every: 0 });
    // The first frame of the turn has gone by.
    const began = game.time - 1 / 60;
    await game.step(0.1);
    // Past half-way, an out-cubic turn has done nine tenths of its way; an even one would be at about half.
    const share = Math.min((game.time - began) / 0.2, 1);
    const expected = -90 * (1 - (1 - share) ** 3);
    const halfway = await turn();
    assert.ok(Math.abs(halfway - expected) < 2, `${halfway} after ${game.time - began} s, not about ${expected}`);
    await game.step(0.2);
    assert.equal(Math.round(await turn()), -90);
    await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
    await game.step(0.5);
    assert.equal(Math.round(await turn()), 0);
  });

  test("undo of 1 then 5 on one spot takes the top chip, 1, and leaves a stack of 5", async (t) => {
    const game = await start(t);
    await tapEach(game, "Chip1", "straight_up_7", "Chip5", "straight_up_7", "Undo");
    await game.step(0.5);
    assert.deepEqual([await total(game), await game.texts("straight_up_7_stack")], ["5", ["5"]]);
    await game.tap("Undo");
    await game.step(0.5);
    assert.deepEqual([await total(game), await game.nodes("straight_up_7_stack/Chip")], ["0", []]);
  });

  test("undo after five chips of 1 takes the stack's one chip of 5, and with it all five", async (t) => {
    const game = await start(t);
    await tapEach(game, "Chip1", ...Array(5).fill("straight_up_7"));
    await game.step(0.5);
    assert.deepEqual([await total(game), await game.texts("straight_up_7_stack")], ["5", ["5"]]);
    await game.tap("Undo");
    await game.step(0.5);
    assert.deepEqual([await total(game), await game.nodes("straight_up_7_stack/Chip")], ["0", []]);
  });

  test("a stack chip drops in from 40 above, grows from 0.3 to 0.7 and tilts by no more than 5 degrees", async (t) => {
    const game = await start(t);
    await game.tap("straight_up_7");
    const first = (await game.nodes("straight_up_7_stack/Chip"))[0];
    await game.step(0.4);
    const rest = (await game.nodes("straight_up_7_stack/Chip"))[0];
    // One frame into a drop of 40 over 0.25 s, out-back: 28.5 still to go.
    const back = (t) => 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2;
    const left = 40 * (1 - back(1 / 60 / 0.25));
    assert.ok(Math.abs(first.position.y - rest.position.y - left) < 1, `${first.position.y} to ${rest.position.y}`);
    assert.ok(
      first.scale.x > 0.3 && first.scale.x < 0.4 && Math.abs(rest.scale.x - 0.7) < 0.01,
      `${first.scale.x} ${rest.scale.x}`,
    );
    assert.ok(Math.abs(rest.rotation) <= 5, `${rest.rotation}`);
  });

  test("the wheel turns at least 5 s and on for 3 s after the catch before the number shows", async (t) => {
    const game = await start(t);
    await tapEach(game, "red", "Spin");
    await game.until(() => game.server.requests.length === 1);
    const seconds = await game.timeUntil(() => game.visible("WinNumberPopup"), { within: 30, every: 0.1 });
    assert.ok(seconds >= 8.5, `${seconds} s`);
  });

  test("the marker blinks its inner ring, then its outer, in and out, over 1.6 s", async (t) => {
    const game = await start(t);
    await game.tap("Menu/Settings");
    await tapEach(game, "QuickSpin", "SettingsPopup/Close", "red");
    await game.tap("Turbo");
    await game.untilVisible("WinNumberPopup");
    await game.untilHidden("WinNumberPopup", { every: 1 / 60 });
    await game.until(() => game.log.some(({ text }) => text === "Animation Start"), { every: 1 / 60 });
    const begun = game.time;
    const alphas = async () => [(await game.node("Marker/Inner")).alpha, (await game.node("Marker/Outer")).alpha];
    const seen = [];
    for (const at of [0.2, 0.6, 1.0, 1.4, 1.6]) {
      await game.step(begun + at - game.time);
      seen.push((await alphas()).map((alpha) => Math.round(alpha * 10) / 10));
    }
    assert.deepEqual(seen, [
      [1, 0],
      [1, 1],
      [0, 1],
      [0, 0],
      [0, 0],
    ]);
  });

  test("a music level turned to nothing stays silent after the focus goes and comes back", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    await game.step(0.5);
    assert.equal(await music(), true);
    await tapEach(game, "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close");
    await game.step(0.3);
    assert.equal(await music(), false);
    await game.focus(false);
    await game.step(0.5);
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await music(), false);
    const from = game.sounds.length;
    await game.tap("straight_up_7");
    await game.step(0.1);
    assert.ok(
      game.sounds.slice(from).some(({ volume }) => volume > 0),
      JSON.stringify(game.sounds.slice(from)),
    );
  });

  test("a stake above the balance opens the low-balance popup and sends nothing", async (t) => {
    const game = await start(t, (server) => (server.balance = 5));
    await tapEach(game, "Chip5", "red", "Chip1", "black", "Spin");
    await game.step(0.3);
    assert.deepEqual(
      [await game.visible("LowBalancePopup"), game.server.requests.length, await total(game)],
      [true, 0, "6"],
    );
  });
});

describe("the effect channel, the spots during a spin, the marker and the host's focus", () => {
  test("the effect channel holds one clip at a time: the ball rolling, then stopping, then the number's popup", async (t) => {
    const game = await start(t);
    const effects = async () =>
      (await game.playing()).filter(({ clip }) => clip !== "music").map(({ clip, loop }) => [clip, loop]);
    await tapEach(game, "red", "Spin");
    await game.step(1);
    assert.deepEqual(await effects(), [["ballRolling", false]]);
    await game.until(async () => (await effects()).some(([clip]) => clip === "ballStopping"), {
      within: 20,
      every: 1 / 60,
    });
    assert.deepEqual(await effects(), [["ballStopping", false]]);
    await game.untilVisible("WinNumberPopup", { within: 20, every: 1 / 60 });
    assert.deepEqual(await effects(), [["winPopup", false]]);
  });

  test("a spot lights its numbers under the pointer, but not while a spin runs", async (t) => {
    const game = await start(t);
    const lit = async () => (await game.nodes("Highlights/Highlight")).filter(({ visible }) => visible).length;
    await game.hover("straight_up_17");
    await game.frames(1);
    assert.ok((await lit()) > 0, "lit before the spin");
    await tapEach(game, "red", "Spin");
    await game.step(0.5);
    await game.hover("straight_up_17");
    await game.frames(1);
    assert.equal(await lit(), 0);
  });

  test("automatic spins go on while the balance equals the stake, and end once it falls below", async (t) => {
    const game = await start(t, (server) => (server.balance = 20));
    for (let spin = 0; spin < 3; spin++) game.server.force("loss");
    await chooseQuickSpin(game);
    await tapEach(game, "Chip10", "red", "Controls/Auto", "Counts/10");
    await game.untilVisible("LowBalancePopup", { within: 40 });
    await game.step(1);
    assert.equal(game.server.requests.length, 2);
  });

  test("the marker stops blinking and leaves the table as the next spin starts", async (t) => {
    const game = await start(t);
    await chooseQuickSpin(game);
    await tapEach(game, "red", "Turbo");
    await game.untilTappable("Turbo", { within: 15 });
    await game.step(0.5);
    assert.ok(await game.visible("Marker/Inner"));
    await tapEach(game, "Rebet", "Turbo");
    await game.frames(2);
    assert.equal(await game.visible("Marker/Inner"), false);
  });

  test("the host's focus message silences the table, and after 60 s away gives the link up", async (t) => {
    const game = await start(t);
    const focus = (value) => game.member("UIManager", "OnFocusChanged", value);
    const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    await game.step(0.5);
    assert.ok(await music());
    await focus("0");
    await game.step(0.5);
    assert.equal(await music(), false);
    await focus("1");
    await game.step(0.5);
    assert.ok(await music());
    await focus("0");
    const took = await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70 });
    assert.ok(took >= 59.9 && took <= 61.1, `given up after ${took} s`);
  });

  test("a second word of lost focus while away starts the minute over", async (t) => {
    const game = await start(t);
    const focus = (value) => game.member("UIManager", "OnFocusChanged", value);
    await game.step(0.5);
    await focus("0");
    await game.step(30);
    await focus("0");
    await game.step(58.5);
    assert.equal(await game.visible("DisconnectPopup"), false, "88.5 s after the first word, 58.5 s after the second");
    const took = await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 5 });
    assert.ok(took >= 1.4 && took <= 2.6, `given up ${58.5 + took} s after the second word`);
  });
});

test("a music level raised while the window is away is heard at once, and the return gives back the mute that focus left", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  await tapEach(game, "Menu/Settings");
  await game.drag("SettingsPopup/MusicSlider", { x: -400 });
  await game.focus(false);
  await game.step(0.5);
  assert.equal(await music(), 0);
  await game.drag("SettingsPopup/MusicSlider", { x: 400 });
  await game.step(0.2);
  assert.equal(await music(), 1, "the raised level is heard while away");
  await game.focus(true);
  await game.step(0.5);
  assert.equal(await music(), 0, "the music is muted again, as it was when focus went");
});

describe("the lost link", () => {
  test("the disconnection popup opens over the reconnection popup, which stays, with one click", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20 });
    const heard = game.sounds.length;
    await game.untilVisible("DisconnectPopup", { within: 20 });
    await game.frames(1);
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      ["uiButton"],
    );
    assert.ok(await game.node("ReconnectPopup").then(({ active }) => active), "the reconnection popup stays under it");
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });
});

describe("the table, a second look", () => {
  test("a colour is read in any case, and one the table lacks shows the number alone and a blank line in each column", async (t) => {
    const game = await start(t);
    await tapEach(game, "Chip1", "straight_up_17");
    for (const [pocket, color, disc] of [
      [7, "RED", true],
      [10, "blue", false],
    ]) {
      game.server.force({ pocket });
      game.server.fault("SPIN", { edit: (answer) => (answer.payload.color = color), times: 1 });
      if ((await total(game)) === "0") await game.tap("Rebet");
      await game.tap("Spin");
      await game.untilVisible("WinNumberPopup", { within: 25 });
      assert.equal(await game.text("WinNumberPopup/Number"), String(pocket));
      assert.equal(await game.visible("WinNumberPopup/Disc"), disc, color);
      await game.untilTappable("Spin", { within: 10 });
    }
    const lines = [];
    for (const color of ["red", "black", "green"]) lines.push(await game.text(`${color}Column/Lines`));
    assert.deepEqual(lines, ["\n7", "\n", "\n"]);
  });

  test("the hot and cold panels show as many numbers as they have slots, and hide the slots a short list leaves", async (t) => {
    const entries = (from) => Array.from({ length: 6 }, (_, index) => ({ number: from + index, count: 20 - index }));
    const edit = (init) =>
      Object.assign(init.gameData, { hot_numbers: entries(1), cold_numbers: entries(11).slice(0, 2) });
    const game = await start(t, (server) => server.fault("game:init", { edit }));
    const hot = (await game.texts("HOT")).join(" ");
    const cold = (await game.texts("COLD")).join(" ");
    assert.ok(["1", "2", "3", "4"].every((number) => hot.includes(number)) && !/\b[56]\b/.test(hot), hot);
    assert.ok(cold.includes("11") && cold.includes("12") && !cold.includes("13"), cold);
  });

  test("closing the settings leaves the volume popup open beside them", async (t) => {
    const game = await start(t);
    await tapEach(game, "Menu/Settings", "Menu/Volume");
    assert.deepEqual([await game.visible("SettingsPopup"), await game.visible("VolumePopup")], [true, true]);
    await game.tap("SettingsPopup/Close");
    assert.deepEqual([await game.visible("SettingsPopup"), await game.visible("VolumePopup")], [false, true]);
  });

  test("the music switched back on after its slider was taken to nothing comes back at 0.1", async (t) => {
    const game = await start(t);
    const value = async (slider) => (await game.node(slider)).value;
    await game.tap("Menu/Settings");
    await game.drag("SettingsPopup/MusicSlider", { x: -600 });
    assert.deepEqual(
      [await value("SettingsPopup/MusicSlider"), (await game.node("SettingsPopup/Music")).on],
      [0, false],
    );
    await game.tap("SettingsPopup/Music");
    near(await value("SettingsPopup/MusicSlider"), 0.1, 0.001);
  });
});

describe("the table, a third look", () => {
  test("each control sounds its own click: spin, chip, the rail's arrows at their ends, the tools and a popup", async (t) => {
    const game = await start(t);
    const heard = async (selector) => {
      const from = game.sounds.length;
      await game.tap(selector);
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    assert.deepEqual(await heard("ChipRail/Left"), ["navigation"]);
    assert.deepEqual(await heard("Spin"), ["spinButton", "uiButton"]);
    assert.deepEqual(await heard("EmptyBetPopup/Ok"), ["uiButton"]);
    assert.deepEqual(await heard("Double"), ["uiButton"]);
    assert.deepEqual(await heard("red"), ["chipSound"]);
    assert.deepEqual(await heard("Undo"), ["uiButton"]);
    for (let step = 0; step < 12; step++) await game.tap("ChipRail/Right");
    const snapped = game.log.filter(({ text }) => text.startsWith("Snapped")).length;
    assert.deepEqual(await heard("ChipRail/Right"), ["navigation"]);
    assert.equal(game.log.filter(({ text }) => text.startsWith("Snapped")).length, snapped, "the last chip in view");
  });

  test("quick spin puts the ball away and normal spin brings it back", async (t) => {
    const game = await start(t);
    assert.equal(await game.visible("Wheel/Ball"), true);
    await chooseQuickSpin(game);
    assert.equal(await game.visible("Wheel/Ball"), false);
    await tapEach(game, "Menu/Settings", "QuickSpin", "SettingsPopup/Close");
    assert.equal(await game.visible("Wheel/Ball"), true);
  });

  test("rebet brings back the last spin's stake past a lower maximum that a later init set", async (t) => {
    const game = await start(t);
    await chooseQuickSpin(game);
    await tapEach(game, "Chip5", "red", "black", "odd", "Turbo");
    await game.untilTappable("Turbo", { within: 10 });
    const init = game.server.session.game.rules.init(game.server.session);
    init.gameData.bets.limits.max = 10;
    game.server.push("game:init", init);
    await game.step(0.5);
    await game.tap("Rebet");
    assert.deepEqual([await total(game), await game.visible("BetLimitPopup")], ["15", false]);
  });

  test("the rules opened during automatic spins put the stop button away", async (t) => {
    const game = await start(t);
    await tapEach(game, "red", "Controls/Auto", "Counts/10");
    await game.until(() => game.server.requests.length === 1, { within: 5 });
    assert.equal(await game.visible("AutoStopPopup"), true);
    await game.tap("Menu/Info");
    assert.deepEqual([await game.visible("InfoPopup"), await game.visible("AutoStopPopup")], [true, false]);
  });

  test("automatic spins cut short by the balance put the count popup back in place of the stop button", async (t) => {
    const game = await start(t);
    await chooseQuickSpin(game);
    game.server.syncBalance(7);
    game.server.force("loss");
    await tapEach(game, "Chip5", "red", "Controls/Auto", "Counts/10");
    await game.untilVisible("LowBalancePopup", { within: 15 });
    assert.deepEqual([await game.visible("AutoSpinPopup"), await game.visible("AutoStopPopup")], [true, false]);
    assert.equal(game.server.requests.length, 1);
  });
  test("the favourites' button has no hover text of its own", async (t) => {
    const game = await start(t);
    await game.hover("Controls/Paytable");
    assert.equal(await game.visible("HoverText"), true);
    await game.hover("Controls/Favourites");
    assert.equal(await game.visible("HoverText"), false);
    await game.tap("Controls/Favourites");
    assert.deepEqual([await game.visible("FavouriteBetPopup"), await game.visible("HoverText")], [true, false]);
  });
  test("a spin's request is logged as sent, in the table's words", async (t) => {
    const game = await start(t);
    await tapEach(game, "Chip5", "straight_up_00", "Chip1", "dozen_1", "Spin");
    await game.step(0.3);
    const sent = game.server.received("request").at(-1).payload;
    assert.match(
      sent,
      /^\{"type":"SPIN","payload":\{"betPlacements":\[\{"type":"straight_up","amount":5,"numbers":\["00"\]\}/,
    );
    assert.ok(
      game.log.some(({ text }) => text === `JSON data sent: ${sent}`),
      JSON.stringify(game.log.filter(({ text }) => text.startsWith("JSON")).map(({ text }) => text)),
    );
    await game.rest();
  });
  test("a size from the host is applied without the baccarat's lines of width, height and match", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.7);
    assert.equal(Math.abs(Math.round((await game.node("Stage")).rotation)), 90);
    const told = game.log.slice(from).map(({ text }) => text);
    assert.deepEqual(
      told.filter((text) => /^(Received width|Match value)/.test(text)),
      [],
      JSON.stringify(told),
    );
  });
});

describe("the racetrack and the rail, closer", () => {
  test("a racetrack number lights itself and its neighbours under the pointer, and a spin puts the racetrack away", async (t) => {
    const game = await start(t);
    const lit = async () => (await game.nodes("RaceTrackPopup/Highlight")).filter(({ visible }) => visible).length;
    await game.tap("Controls/RaceTrack");
    await tapEach(game, "Plus", "Plus");
    await game.hover("Track17");
    await game.frames(1);
    assert.equal(await lit(), 5);
    await game.tap("Track17");
    await game.hover("Neighbours");
    await game.frames(1);
    assert.equal(await lit(), 0);
    await game.tap("Spin");
    await game.frames(2);
    assert.equal(await game.visible("RaceTrackPopup"), false);
  });

  test("a stack rises 3 for each chip on it", async (t) => {
    const game = await start(t);
    await tapEach(game, "Chip1", "straight_up_7", "Chip2", "straight_up_7");
    await game.step(0.5);
    const [bottom, top] = (await game.nodes("straight_up_7_stack/Chip")).map(({ position }) => position.y);
    near(top - bottom, 3, 0.01);
  });

  test("an arrow moves the rail a chip on in 0.2 s, easing out", async (t) => {
    const game = await start(t);
    const rail = async () => (await game.node("ChipRail/Viewport/Chips")).position.x;
    const from = await rail();
    await game.tap("ChipRail/Right");
    await game.until(async () => (await rail()) !== from, { every: 0 });
    const moved = [];
    for (let frame = 1; frame <= 12; frame++) {
      moved.push(from - (await rail()));
      await game.frames(1);
    }
    const pitch = moved.at(-1);
    assert.ok(pitch > 0, "the rail moves");
    // Out-cubic: 7/8 of the way at half the time, and there at 12 frames.
    near(moved[5] / pitch, 1 - (1 - 6 / 12) ** 3, 0.01);
    near(moved[10] / pitch, 1 - (1 - 11 / 12) ** 3, 0.01);
    assert.equal(moved[11], pitch);
  });

  test("the wheel turns back at 359.5 degrees a second and the ball on at 360, until the spiral slows them", async (t) => {
    const game = await start(t);
    const angles = async () => {
      const { x, y } = (await game.node("Ball")).position;
      return [(await game.node("Rotor")).rotation, (Math.atan2(y, x) * 180) / Math.PI];
    };
    const speeds = async () => {
      const [wheel, ball] = await angles();
      await game.frames(1);
      const [wheelThen, ballThen] = await angles();
      const turn = (from, to) => ((((to - from) % 360) + 540) % 360) - 180;
      return [turn(wheel, wheelThen) * 60, turn(ball, ballThen) * 60];
    };
    const rest = (await game.node("Rotor")).rotation;
    await tapEach(game, "red", "Spin");
    await game.until(async () => (await game.node("Rotor")).rotation !== rest, { every: 0 });
    await game.step(1);
    const [wheel, ball] = await speeds();
    near(wheel, -359.5, 1);
    near(ball, 360, 1);
    // Past the first 5 s the spiral takes a step each 0.1 s: 20 steps on, the track turns at a tenth of its speed and
    // the wheel at half.
    await game.step(6);
    const [slowWheel] = await speeds();
    near(slowWheel, -359.5 * 0.5, 12);
    // The frame of a spiral step also moves the ball inwards, across its angle: of six frames, the others show the turn.
    const slowBall = [];
    for (let frame = 0; frame < 6; frame++) slowBall.push((await speeds())[1]);
    near(Math.max(...slowBall), 36, 1);
  });

  test("the winning number's popup grows in over 0.35 s past its size, holds 3 s and shrinks away in 0.3 s", async (t) => {
    const game = await start(t);
    await tapEach(game, "red", "Spin");
    await game.until(() => game.visible("WinNumberPopup"), { within: 25, every: 0 });
    const scales = [];
    for (let frame = 0; frame < 240; frame++) {
      scales.push((await game.node("WinNumberPopup")).scale.x);
      await game.frames(1);
    }
    const peak = Math.max(...scales.slice(0, 21));
    assert.ok(peak > 1.05, `out-back goes past its size: ${peak}`);
    assert.deepEqual(
      scales.slice(22, 200).filter((scale) => scale !== 1),
      [],
    );
    const gone = scales.findIndex((scale, at) => at > 200 && scale < 0.001);
    assert.ok(Math.abs(gone - 219) <= 2, scales.slice(195).join());
  });

  test("a chip tapped, a clear and a rebet are logged in the table's words", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    await tapEach(game, "Chip5", "red", "Clear", "red", "Spin");
    await game.until(() => game.tappable("Spin"), { within: 30 });
    await game.tap("Rebet");
    const told = game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => /^(Selected Chip|All bets cleared|REBETS restored)/.test(text));
    assert.deepEqual(told, ["Selected Chip: 5", "All bets cleared.", "REBETS restored successfully."]);
  });

  test("the wheel starts 0.5 s after the answer, and the history and the marker wait for the number's popup to close", async (t) => {
    const game = await start(t);
    const rest = (await game.node("Rotor")).rotation;
    game.server.force({ pocket: 7 });
    await tapEach(game, "red", "Spin");
    await game.until(() => game.server.requests.length === 1, { every: 0 });
    // The answer comes with the next frame.
    const answered = game.time + 1 / 60;
    await game.until(async () => (await game.node("Rotor")).rotation !== rest, { within: 2, every: 0 });
    assert.ok(Math.abs(game.time - answered - 0.5) < 0.05, `${game.time - answered} s`);
    await game.untilVisible("WinNumberPopup", { within: 25 });
    await game.step(3);
    assert.deepEqual([await game.text("redColumn/Lines"), await game.visible("Marker")], ["", false]);
    await game.untilHidden("WinNumberPopup", { within: 2 });
    await game.frames(2);
    assert.deepEqual([await game.text("redColumn/Lines"), await game.visible("Marker")], ["7", true]);
  });
});

describe("the popups that put each other away, and quick spin mid-spin", () => {
  test("the count popup opened over the settings and the volume puts both away; the rules put the volume away", async (t) => {
    const game = await start(t);
    await tapEach(game, "Menu/Settings", "Menu/Volume", "Controls/Auto");
    const shown = () =>
      Promise.all(["SettingsPopup", "VolumePopup", "AutoSpinPopup"].map((name) => game.visible(name)));
    assert.deepEqual(await shown(), [false, false, true]);
    await tapEach(game, "Controls/Auto", "Menu/Volume", "Menu/Info");
    assert.deepEqual([await game.visible("VolumePopup"), await game.visible("InfoPopup")], [false, true]);
  });

  test("quick spin chosen while the ball rolls puts the ball away only once it has settled", async (t) => {
    const game = await start(t);
    await tapEach(game, "red", "Spin");
    await game.until(() => game.server.requests.length === 1);
    await game.step(2);
    await chooseQuickSpin(game);
    assert.equal(await game.visible("Wheel/Ball"), true, "the ball rolls on");
    await game.untilVisible("WinNumberPopup", { within: 25 });
    await game.step(0.1);
    assert.equal(await game.visible("Wheel/Ball"), false);
  });
});

describe("the roulette's link, its spin start and stakes the stacks cannot draw", () => {
  test("the server's notices are logged in the table's words and show nothing", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("socketState", true);
    game.server.push("socketState", false);
    game.server.push("internalError", "boom");
    game.server.push("alert", "careful");
    await game.step(0.2);
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ level, text }) => `${level}:${text}`)
        .filter((line) => /Socket/.test(line)),
      [
        "info:Socket State: True",
        "info:Socket State: False",
        "info:Socket Error!: boom",
        "info:Socket Alert!: careful",
      ],
    );
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("the pings start with the link, before any init", async (t) => {
    const game = await launch(t, "OT_SOVIK", {
      ready: false,
      before: (server) => server.fault("game:init", { silence: true, times: 1 }),
    });
    await game.step(1);
    assert.deepEqual([game.entered.length, game.server.received("ping").length > 0], [0, true]);
  });

  test("a spin puts the statistics away", async (t) => {
    const game = await start(t);
    await game.tap("Controls/Statistics");
    assert.equal(await game.visible("StatisticsPopup"), true);
    await tapEach(game, "red", "Spin");
    await game.frames(2);
    assert.equal(await game.visible("StatisticsPopup"), false);
    await game.rest();
  });

  test("between automatic spins the bets laid again click once, and the last spin's end clicks nothing", async (t) => {
    const game = await start(t);
    const { requests } = game.server;
    await chooseQuickSpin(game);
    await tapEach(game, "red", "Controls/Auto");
    const from = game.sounds.length;
    await game.tap("Counts/10");
    await game.until(() => requests.length === 3, { within: 30 });
    await tapEach(game, "Stop");
    await game.untilTappable("Turbo", { within: 30 });
    const clicks = game.sounds.slice(from).filter(({ clip }) => clip === "uiButton").length;
    // The count's own press, the stop's, and one for each of the two bets laid again.
    assert.equal(clicks, 4);
  });

  test("after two doubles each undo takes the top chip of the stack as drawn, and the history's newest chips as far as it goes", async (t) => {
    const game = await start(t);
    await tapEach(game, "Chip10", "red", "Double", "Double");
    await game.step(0.5);
    assert.deepEqual([await total(game), await game.texts("red_stack")], ["40", ["25", "10", "5"]]);
    const after = [];
    for (let undo = 0; undo < 3; undo++) {
      await game.tap("Undo");
      await game.step(0.5);
      after.push([await total(game), await game.texts("red_stack")]);
    }
    assert.deepEqual(after, [
      ["35", ["25", "10"]],
      ["25", ["25"]],
      ["0", []],
    ]);
    await game.tap("Double");
    assert.equal(await total(game), "0", "no chip is left to double");
  });

  test("a rail whose chips all stand in view does not scroll: either arrow only clicks", async (t) => {
    const edit = (init) => void (init.gameData.bets.available = [1, 5, 10]);
    const game = await start(t, (server) => server.fault("game:init", { edit }));
    const snapped = () => game.log.filter(({ text }) => text.startsWith("Snapped")).length;
    for (const arrow of ["ChipRail/Right", "ChipRail/Left"]) {
      const from = game.sounds.length;
      await game.tap(arrow);
      assert.deepEqual(
        game.sounds.slice(from).map(({ clip }) => clip),
        ["navigation"],
      );
    }
    assert.equal(snapped(), 0);
  });

  test("a chip under the smallest stack chip is staked and sent, drawn as nothing", async (t) => {
    const edit = (init) => void (init.gameData.bets.available = [0.05, 1, 5]);
    const game = await start(t, (server) => server.fault("game:init", { edit }));
    await tapEach(game, "Chip0.05", "straight_up_7");
    await game.step(0.5);
    assert.deepEqual([await total(game), (await game.nodes("straight_up_7_stack/Chip")).length], ["0.05", 0]);
    await game.tap("Undo");
    assert.equal(await total(game), "0.05", "undo finds no chip to take");
    await game.tap("Spin");
    await game.until(() => game.server.requests.length > 0, { within: 5 });
    assert.deepEqual(placements(game), [{ type: "straight_up", amount: 0.05, numbers: [7] }]);
    await game.rest();
  });
});

test("the wheel turns on for 3 s after the ball touches its stopper, and then stands", async (t) => {
  const game = await start(t);
  await tapEach(game, "red", "Spin");
  await game.until(() => game.log.some(({ text }) => text === "Ball Triggered Stopper!"), {
    within: 30,
    every: 1 / 60,
  });
  const caught = game.time;
  const turning = async () => {
    const before = (await game.node("Rotor")).rotation;
    await game.frames(1);
    return (await game.node("Rotor")).rotation !== before;
  };
  await game.step(caught + 2.9 - game.time);
  assert.equal(await turning(), true);
  await game.step(caught + 3.1 - game.time);
  assert.equal(await turning(), false);
});

test("a stake above the balance at the start opens the low-balance popup, sends nothing, and leaves the bets on the table", async (t) => {
  const game = await start(t, (server) =>
    server.fault("game:init", { edit: (init) => void (init.player.balance = 4) }),
  );
  await tapEach(game, "Chip5", "straight_up_7", "Spin");
  await game.untilVisible("LowBalancePopup");
  assert.deepEqual(game.server.requests, []);
  assert.equal(await total(game), "5");
  await game.tap("LowBalancePopup/Ok");
  assert.equal(await total(game), "5", "the bets stay after the popup");
  assert.deepEqual(game.server.requests, []);
});

test("the ball stops in the pocket of the number the server announces", async (t) => {
  const game = await start(t);
  // Pockets clockwise from 0 on the wheel.
  const wheel = [0, 28, 9, 26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1, "00"];
  wheel.push(27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2);
  for (const pocket of [17, 28, 2]) {
    await tapEach(game, "Chip1", "straight_up_1");
    game.server.force({ pocket });
    await game.tap("Spin");
    await game.until(() => game.visible("WinNumberPopup"), { within: 25 });
    assert.equal(await ballPlace(game), wheel.indexOf(pocket), `${pocket}`);
    await game.rest();
  }
});

test("a namespace handed over opens as /name; one of blanks opens the root namespace", async (t) => {
  const game = await start(t);
  const joined = [];
  for (const [nameSpace, expected] of [
    ["tables", "/tables"],
    ["  ", "/"],
    ["tables", "/tables"],
  ]) {
    const before = game.server.received(`connect ${expected}`).length;
    await game.handOffAgain({ nameSpace });
    await game.step(0.5);
    joined.push([nameSpace, game.server.received(`connect ${expected}`).length - before]);
  }
  assert.deepEqual(joined, [
    ["tables", 1],
    ["  ", 1],
    ["tables", 1],
  ]);
  game.takeFaults();
});

test("a bet that takes another chip goes to the end of the placements sent, with its whole stake; a top line keeps its numbers", async (t) => {
  const game = await start(t);
  await tapEach(game, "Chip1", "straight_up_7", "top_line_0_00_1_2_3", "Spots/red", "straight_up_7", "Spin");
  await game.step(0.3);
  assert.deepEqual(placements(game), [
    { type: "top_line", amount: 1, numbers: [0, "00", 1, 2, 3] },
    { type: "red", amount: 1, numbers: [] },
    { type: "straight_up", amount: 2, numbers: [7] },
  ]);
  await game.rest();
});
