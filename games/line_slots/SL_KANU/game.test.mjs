import {
  awayByHost,
  checkAnswerLog,
  checkLinkLog,
  checkNoticesLog,
  checkWayOutLog,
  checkWinSwell,
  clipsOf,
  handOffLine,
  heardNow,
  near,
  numbersAndRequestsLogged,
  paytableText,
  pushInitAgain,
  sliceAtPointer,
  spin,
  timeToHide,
  timeToShow,
  wayOutLines,
} from "../../../kit/line_slot/player.mjs";
import { drawnLines } from "../../../kit/line_slot/scenarios.mjs";
import { stageTurn } from "../../../kit/orientation/scenarios.mjs";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, PORTRAIT, test, WIDE_WINDOWS } from "../../../tests/support/game.mjs";
import { apart, edgeViews } from "../../../kit/widgets/testing.mjs";
import { describe } from "node:test";
import { forks, herd } from "./art.mjs";

const start = (t) => launch(t, "SL_KANU", { before: (server) => (server.balance = 1000) });

test("wins take turns until the next spin, and once and faster in auto spin", async (t) => {
  const game = await start(t);
  const wins = [1, 2].map((line) => ({ line, positions: [0, 1, 2] }));
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.wins = wins) });
  const [first, second] = ["WinOverlay/Reel0/Cell0", "WinOverlay/Reel0/Cell2"];
  await spin(game, "one line");
  await timeToShow(game, first);
  for (const next of [second, first, second]) near(await timeToShow(game, next), 0.6);

  game.server.force("one line");
  await game.hold("Game/Spin", 2.1);
  await timeToShow(game, first);
  near(await timeToShow(game, second), 0.3);
  near(await timeToHide(game, second), 0.3);
});

test("each reel sounds as it lands, and a stopped spin once", async (t) => {
  const game = await start(t);
  // A reel that teases before it lands adds a sound of its own.
  const landings = async (stops) => {
    const clips = await clipsOf(game, async () => {
      await spin(game, "loss");
      if (stops) await game.tap("Stop");
      await game.rest();
    });
    return clips.filter((clip) => clip !== "boost");
  };
  assert.deepEqual(await landings(false), ["spin", ...Array(5).fill("stop")]);
  assert.deepEqual(await landings(true), ["spin", "click", "stop"]);
});

test("the shuffled wheel lands on the server's value, and logs it alone as it stops", async (t) => {
  const game = await start(t);
  const stops = () => game.log.map(({ text }) => text).filter((text) => text.startsWith("Stopped at index: "));
  for (const [index, prize, message] of [
    [7, "20X", "You Win 20X Multiplier"],
    [3, "8 Spins", "You Win 8 Spins"],
  ]) {
    await game.rest();
    await spin(game, "large wheel", { index });
    await timeToShow(game, "WheelIntro");
    near(await timeToShow(game, "WheelWin"), 2 + 0.6 + 2 + 3, 0.12);
    assert.deepEqual([(await sliceAtPointer(game, 12)).text, await game.text("WheelWin/Text")], [prize, message]);
    assert.equal(stops().at(-1), `Stopped at index: ${index}`);
  }
  assert.equal(stops().length, 2);
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[WheelSpin]")),
    [],
  );
  await game.untilVisible("FreeSpinPopup/Message");
  assert.equal(await game.text("FreeSpinPopup/Message"), "8 Free spins awarded.");
});

test("the wheel's win stands whole as it shows, and the slot's own music comes back 3 s after it", async (t) => {
  const game = await start(t);
  await spin(game, "large wheel", { index: 7 });
  await game.until(() => game.visible("WheelWin"), { within: 20, every: 0 });
  assert.equal((await game.node("WheelWin")).scale.x, 1);
  const from = game.sounds.length;
  const back = await game.timeUntil(() => game.sounds.slice(from).some(({ clip }) => clip === "music"), { every: 0 });
  near(back, 3, 0.05);
  await game.rest({ within: 60 });
});

test("a hold starts nothing in free spins; auto spin comes back after them and can be stopped", async (t) => {
  const game = await start(t);
  const { server } = game;
  const point = await game.aim("Game/Spin");
  for (const outcome of ["free spins", "one line", "loss", "loss"]) server.force(outcome);
  await game.hold(point, 2.1);
  await game.until(() => server.requests.length === 2);
  await game.hold(point, 2.1);
  assert.ok(!(await game.visible("AutoSpinStop")));
  await game.until(() => server.requests.length === 4);
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(server.requests.length, 4);
  await game.checkBalance();
});

test("a swipe turns one page of the paytable, and a slow short drag none; the pages' width is logged", async (t) => {
  const game = await start(t);
  const page = async () => (await game.nodes("Dots/Mark")).findIndex(({ sprite }) => sprite.endsWith("filled"));
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  const [first, second] = await Promise.all(
    ["Page0", "Page1"].map((name) => game.node(`PaytablePopup/Scroll/${name}`)),
  );
  assert.deepEqual(
    game.log.map(({ text }) => text).filter((text) => text.startsWith("Auto Detected Page Width: ")),
    [`Auto Detected Page Width: ${second.position.x - first.position.x}`],
  );
  for (const [x, seconds, expected] of [
    [-120, 0.4, 0],
    [-120, 0.2, 1],
    [-700, 0.6, 2],
    [-120, 0.2, 2],
  ]) {
    await game.drag("PaytablePopup/Scroll", { x, seconds });
    await game.step(0.5);
    assert.equal(await page(), expected);
  }
  assert.match(await game.text("AboutGoldenBonus/Text"), /^3 or more G anywhere .* any B prize/);
});

test("the bet buttons refill the paytable's amounts at the new bet, logging the golden bonus's text halfway; max bet leaves them", async (t) => {
  const game = await start(t);
  // The bonus symbol's name has become its picture, the golden one's not yet.
  const halfway = "3 or more GoldenSymbol anywhere pay 10 times the total bet, on top of any <sprite=2> prize.";
  const fills = () => game.log.filter(({ text }) => text === halfway).length;
  for (const [tap, lineBet, pays, filled] of [
    [null, "0.02", "5x - 1\n4x - 0.3\n3x - 0.1", 1],
    ["BetPlus", "0.05", "5x - 2.5\n4x - 0.75\n3x - 0.25", 2],
    ["MaxBet", "1", "5x - 2.5\n4x - 0.75\n3x - 0.25", 2],
    ["BetMinus", "0.2", "5x - 10\n4x - 3\n3x - 1", 3],
  ]) {
    if (tap) await game.tap(tap);
    assert.deepEqual(
      [await game.text("LineBet/Value"), await paytableText(game, "Pays0/Text"), fills()],
      [lineBet, pays, filled],
      tap,
    );
  }
});

test("the way out logs each press: the exit, then the quit popup's no, cross and yes", async (t) => {
  await checkWayOutLog(await start(t));
});

test("a 4:3 window brings the stage to the tablet scale once the platform's size applies, a second after it", async (t) => {
  const game = await start(t);
  let before = 1;
  for (const [width, height, scale] of [
    [1024, 768, 0.9],
    [2400, 1080, 1],
    [1024, 768, 0.9],
  ]) {
    await game.resize(width, height);
    await game.step(0.9);
    assert.equal((await game.node("OC/Stage")).scale.x, before, `${width}x${height} within the wait`);
    await game.step(0.7);
    assert.deepEqual([(await game.node("OC/Stage")).scale.x, await game.offscreen()], [scale, []]);
    assert.ok(await game.tappable("Spin"));
    before = scale;
  }
});

test("details: each size applied is logged first, and then its match and the stage's scale for the window's shape", async (t) => {
  const game = await start(t);
  const lines = () => game.log.map(({ text }) => text).filter((text) => text.startsWith("[OrientationChange] "));
  for (const [width, height, match, scale] of [
    [1024, 768, "0.0000", 0.9],
    [2400, 1080, "1.0000", 1],
  ]) {
    const from = lines().length;
    await game.resize(width, height);
    await game.step(1.6);
    assert.deepEqual(lines().slice(from), [
      `[OrientationChange] ApplyMatch: ${width}x${height}`,
      `[OrientationChange] Match: ${match}, scale: ${scale}`,
    ]);
  }
});

test("details: a game that starts in a tall window applies it as its scene starts, before the platform's wait", async (t) => {
  const game = await launch(t, "SL_KANU", { size: PORTRAIT, ready: false });
  const from = game.time;
  const applied = () => game.log.filter(({ text }) => text.startsWith("[OrientationChange] ApplyMatch: "));
  await game.until(() => applied().length > 0, { within: 0.5, every: 1 / 60 });
  assert.equal(applied()[0].text, "[OrientationChange] ApplyMatch: 720x1560");
  await game.step(0.55);
  assert.ok(game.time - from < 1, "before a size handed over at the start could apply");
  assert.equal(await stageTurn(game), -90);
});

test("a line button previews its line, one at a time, up to the fiftieth, also while the reels turn", async (t) => {
  const game = await start(t);
  const shown = () => drawnLines(game, [3, 4, 50]);
  await game.hover("LineButton3");
  assert.deepEqual(await shown(), [3]);
  await game.hover("LineButton4");
  assert.deepEqual(await shown(), [4]);
  await game.hover("LineButton50");
  assert.deepEqual(await shown(), [50]);
  await spin(game, "loss");
  await game.frames(2);
  assert.deepEqual(await shown(), []);
  await game.hover("LineButton50");
  assert.deepEqual(await shown(), [50], "while the reels turn");
});

test("the link logs its hand-off, set-up, each message as it came and as read, a true socket state and each step out", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  await checkAnswerLog(game, { came: "{0}" });
  await checkLinkLog(game, {
    told: [
      handOffLine,
      "Setup socket manager",
      "Namespace used :playground",
      "Received some_event with data: {init}",
      "{init}",
      "[SOCKET] Background timeout — closing connection",
      ...wayOutLines,
    ],
    untold: ["nameSpace:", "Balance Sync"],
    away: awayByHost(game),
  });
});

test("each spin logs its bet index alone, before the request that carries it", async (t) => {
  const game = await start(t);
  assert.deepEqual(await numbersAndRequestsLogged(game), [
    "1",
    'JSON data sent: {"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}',
  ]);
});

// In the game's units the window shows 1920 by 1080, turned in an upright window; the bar keeps 27 of them from the
// window's sides.
const unit = (width, height) => Math.min(Math.max(width, height) / 1920, Math.min(width, height) / 1080);

test("in free spins, in every shape of window, the readouts stand off the reels' frame and the window's edges", async (t) => {
  const game = await start(t);
  // A wheel of eight free spins keeps the run's board up while the window changes shape.
  await spin(game, "large wheel", { index: 3 });
  await game.untilVisible("FreeSpinBoard", { within: 40 });
  const near = [];
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(2);
    const scale = unit(width, height) * (await game.node("OC/Stage")).scale.x;
    const margin = 27 * scale;
    for (const name of ["FreeSpinBoard", "Spin/Hint", "Spin", "Turbo", "Balance", "Win"]) {
      const { x, y, width: w, height: h } = (await game.node(name)).box;
      if (x < margin || y < margin || x + w > width - margin || y + h > height - margin)
        near.push(`${name} in ${width}x${height}: ${[x, y, w, h].map(Math.round).join(", ")} by the edge`);
    }
    const frame = (await game.node("Reels/Frame")).box;
    for (const name of ["Balance", "LineBet", "TotalBet", "Win", "FreeSpinBoard"]) {
      const box = (await game.node(name)).box;
      const gap = Math.max(
        frame.x - (box.x + box.width),
        box.x - (frame.x + frame.width),
        frame.y - (box.y + box.height),
        box.y - (frame.y + frame.height),
      );
      if (gap < 10 * scale) near.push(`${name} in ${width}x${height}: ${Math.round(gap)} from the frame`);
    }
  }
  assert.ok(await game.visible("FreeSpinBoard"), "the run goes on through every window");
  assert.deepEqual(near, []);
});

test("a press let go after 1.9 s spins once; one held for 2 s starts auto spin, which its release leaves on", async (t) => {
  const game = await start(t);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  await game.hold("Game/Spin", 1.9);
  await game.rest();
  assert.equal(spins(), 1);
  await game.hold("Game/Spin", 2);
  await game.until(() => spins() >= 4, { within: 30 });
});

test("a lost link's popup puts away the paytable and the settings standing open, and keeps its dim", async (t) => {
  for (const panel of ["paytable", "settings"]) {
    const game = await start(t);
    const popup = panel === "paytable" ? "PaytablePopup" : "SettingsPopup";
    await game.tapThrough("MenuOpen", `Menu/${panel === "paytable" ? "Paytable" : "Settings"}`);
    await game.untilVisible(popup);
    game.server.disconnect();
    await game.untilVisible("DisconnectPopup", { within: 2 });
    await game.step(0.5);
    assert.equal(await game.visible(popup), false, `${popup} under the lost link's popup`);
    assert.equal(await game.visible("Popups/Backdrop"), true);
  }
});

test("the wild's card takes the description of a symbol named wild in any letter case", async (t) => {
  const edit = (init) => {
    const wild = init.uiData.paylines.symbols.find(({ name }) => name === "Wild");
    Object.assign(wild, { name: "wILD", description: "The sunrise, named in another case." });
  };
  const game = await launch(t, "SL_KANU", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  await game.tap("Dot1");
  await game.step(0.5);
  assert.equal(await game.text("AboutWild/Text"), "The sunrise, named in another case.");
});

describe("the round's finer points", () => {
  test("a win without lines of 10, 15 and 20 total bets opens big, huge and mega win, and 9.99 none", async (t) => {
    const game = await start(t);
    for (const [winAmount, tier] of [
      [9.99, null],
      [10, "tier/big"],
      [15, "tier/huge"],
      [20, "tier/mega"],
    ]) {
      game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = winAmount), times: 1 });
      await spin(game, "golden bonus");
      let shown = null;
      for (const deadline = game.time + 12; game.time < deadline && !shown; await game.step(0.1))
        if (await game.visible("WinPopup")) shown = (await game.node("WinPopup/Tier")).sprite;
      assert.equal(shown, tier, `${winAmount}`);
      await game.rest();
    }
  });

  test("the win popup counts to its amount with three decimals in 5 s, and closes 1 s later", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 12.5), times: 1 });
    await spin(game, "golden bonus");
    await game.untilVisible("WinPopup", { within: 12 });
    const opened = game.time;
    assert.match(await game.text("WinPopup/Amount"), /^0\.\d{3}$/);
    await game.step(4.8);
    assert.notEqual(await game.text("WinPopup/Amount"), "12.500");
    await game.step(0.3);
    assert.equal(await game.text("WinPopup/Amount"), "12.500");
    await game.untilHidden("WinPopup", { within: 3 });
    near(game.time - opened, 6);
  });

  test("a spin takes the stake off the balance at once, with three decimals, and a win reads with three", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    await spin(game, "one line");
    assert.equal(await game.text("Balance/Value"), "997.500");
    await game.rest();
    const { winAmount } = JSON.parse(
      game.log.map(({ text }) => text).findLast((text) => text.includes('"ResultData"')),
    ).payload;
    assert.equal(await game.text("Win/Value"), winAmount.toFixed(3));
    await game.checkBalance();
  });

  test("a press let go in the margin that the button's shrink uncovered still counts, once", async (t) => {
    const game = await start(t);
    const { box } = await game.node("BetPlus");
    const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await game.pointer("move", centre);
    await game.pointer("down", centre);
    await game.step(0.3);
    const edge = { x: box.x + box.width - 2, y: centre.y };
    await game.pointer("move", edge);
    await game.pointer("up", edge);
    await game.step(0.3);
    assert.equal(await game.text("LineBet/Value"), "0.05");
    near((await game.node("BetPlus")).scale.x, 1, 0.02);
  });

  test("free spins' popup puts away a paytable or the settings opened while their spin turned", async (t) => {
    for (const [item, popup] of [
      ["Paytable", "PaytablePopup"],
      ["Settings", "SettingsPopup"],
    ]) {
      const game = await start(t);
      await spin(game, "free spins");
      await game.step(0.3);
      await game.tapThrough("MenuOpen", `Menu/${item}`);
      await game.untilVisible(popup);
      await game.untilVisible("FreeSpinPopup", { within: 60 });
      assert.equal(await game.visible(popup), false, popup);
      await game.rest();
    }
  });

  test("free spins from a wheel tell how many were added, and begin 2 s after the popup", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 60 });
    const opened = game.time;
    const before = game.server.requests.length;
    assert.ok(
      (await game.texts("FreeSpinPopup")).includes("2 Free spins awarded."),
      `${await game.texts("FreeSpinPopup")}`,
    );
    await game.until(() => game.server.requests.length > before, { within: 10 });
    near(game.time - opened, 2);
  });
});

test("the lightning and the herd stand clear of the line buttons, whole or out of sight, in every wide window", async (t) => {
  const game = await start(t);
  // A box of the 1920 square in the window, where the backdrop's 16:9 view covers the backdrop's box about its middle.
  const inWindow = (backdrop, { left, top, right, bottom }) => {
    const scale = Math.max(backdrop.width / 1920, backdrop.height / 1080);
    const [x, y] = [backdrop.x + backdrop.width / 2, backdrop.y + backdrop.height / 2];
    const box = { x: x + (left - 960) * scale, y: y + (top - 960) * scale };
    return { ...box, width: (right - left) * scale, height: (bottom - top) * scale };
  };
  // A fork's last step may reach 90 below its length; its stroke is 16 wide. A bison spans 170 by 100 at scale 1.
  const pictures = [
    ...forks.map(({ x, y, length, reach }) => ({
      name: `the fork at ${x}`,
      left: x - reach - 8,
      right: x + reach + 8,
      top: y,
      bottom: y + length + 90,
    })),
    ...herd.xs.map((x) => ({
      name: `the bison at ${x}`,
      left: x - 5 * herd.scale,
      right: x + 165 * herd.scale,
      top: herd.y - 100 * herd.scale,
      bottom: herd.y + 6,
    })),
  ];
  const faults = [];
  for await (const { width, height, backdrop } of edgeViews(game, WIDE_WINDOWS, { selector: "Scenery" })) {
    const buttons = await Promise.all(Array.from({ length: 50 }, (_, line) => game.node(`LineButton${line + 1}`)));
    for (const { name, ...edges } of pictures) {
      const box = inWindow(backdrop.box, edges);
      const inSight = box.x < width && box.x + box.width > 0;
      if (inSight && (box.x < 0 || box.x + box.width > width)) faults.push(`${width}x${height}: ${name} is cut`);
      if (inSight && buttons.some((button) => !apart(button.box, box)))
        faults.push(`${width}x${height}: ${name} runs behind the line buttons`);
    }
  }
  assert.deepEqual(faults, []);
});

describe("details of the bet texts, the tablet scale, line wins and free spins", () => {
  test("a free spin that adds none opens no popup, and the next is asked for 2 s after its reels stand", async (t) => {
    const game = await start(t);
    for (const outcome of ["free spins", "loss", "loss"]) game.server.force(outcome);
    await game.tap("Spin");
    await game.until(() => game.server.requests.length === 2, { within: 60 });
    let popup = false;
    for (
      const deadline = game.time + 10;
      game.server.requests.length < 3 && game.time < deadline;
      await game.step(1 / 30)
    )
      popup ||= await game.visible("FreeSpinPopup");
    const landed = game.sounds.findLast(({ clip }) => clip === "stop").time;
    assert.deepEqual([game.server.requests.length, popup], [3, false]);
    near(game.time - landed, 2, 0.1);
  });

  test("the tablet scale holds for sides 1.3 to 1.6 apart, both ends included, either way up", async (t) => {
    const game = await start(t);
    const scales = [];
    for (const [width, height] of [
      [1600, 1000],
      [1610, 1000],
      [1300, 1000],
      [1290, 1000],
      [1000, 1600],
    ]) {
      await game.resize(width, height);
      await game.step(3);
      scales.push((await game.node("OC/Stage")).scale.x);
    }
    assert.deepEqual(scales, [0.9, 1, 0.9, 1, 0.9]);
  });

  test("the bet per line and the total bet are written without fixed decimals", async (t) => {
    const game = await start(t);
    const bets = async () => [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
    assert.deepEqual(await bets(), ["0.02", "1"]);
    await game.tap("BetPlus");
    assert.deepEqual(await bets(), ["0.05", "2.5"]);
    await game.tap("MaxBet");
    assert.deepEqual(await bets(), ["1", "50"]);
  });

  test("a win on lines opens no win popup, whatever its size", async (t) => {
    const game = await start(t);
    // 100 times the total bet of 1.
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 100), times: 1 });
    await spin(game, "one line");
    await game.untilVisible("WinOverlay/Reel0", { within: 12 });
    for (let waited = 0; waited < 8; waited += 0.25) {
      assert.equal(await game.visible("WinPopup"), false);
      await game.step(0.25);
    }
    assert.equal(await game.text("Win/Value"), "100.000");
  });

  test("the skip button shows for a line win in free spins alone, and hides when tapped while the wins go on", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.untilVisible("WinOverlay/Reel0", { within: 12 });
    assert.equal(await game.visible("AnimSkip"), false);
    await game.rest();

    const wins = [1, 2].map((line) => ({ line, positions: [0, 1, 2] }));
    game.server.fault("SPIN", { edit: (answer) => answer.isFreeSpin && (answer.payload.wins = wins) });
    game.server.force("free spins");
    game.server.force("one line");
    await game.tap("Spin");
    const [first, second] = ["WinOverlay/Reel0/Cell0", "WinOverlay/Reel0/Cell2"];
    await game.untilVisible("AnimSkip", { within: 60 });
    assert.ok(await game.visible(first));
    await game.tap("AnimSkip");
    assert.equal(await game.visible("AnimSkip"), false);
    // The second line still takes its turn.
    near(await timeToShow(game, second), 0.6);
    await game.rest();
  });
});

test("with turbo on, wins take turns once and faster, as in auto spin, and the shade stays until the next spin", async (t) => {
  const game = await start(t);
  const wins = [1, 2].map((line) => ({ line, positions: [0, 1, 2] }));
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.wins = wins), times: 1 });
  await game.tap("Turbo");
  const [first, second] = ["WinOverlay/Reel0/Cell0", "WinOverlay/Reel0/Cell2"];
  await spin(game, "one line");
  await timeToShow(game, first);
  near(await timeToShow(game, second), 0.3);
  near(await timeToHide(game, second), 0.3);
  await game.step(2);
  assert.deepEqual([await game.visible("WinOverlay"), await game.visible(first)], [true, false]);
  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await game.visible("WinOverlay"), false);
  await game.rest();
});

describe("what the wins, the golden bonus and the wheels show, moment by moment", () => {
  test("a winning symbol swells to 1.2 in 0.2 s and back, and the win readout to 1.2 in 0.3 s", async (t) => {
    const game = await start(t);
    const wins = [{ line: 1, positions: [0, 1, 2] }];
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.wins = wins), times: 1 });
    await spin(game, "one line");
    const cell = "WinOverlay/Reel0/Cell0";
    await game.untilVisible(cell, { within: 12, every: 0 });
    const id = +(await game.node(`${cell}/Symbol`)).sprite.split("/").at(-1);
    const scales = [];
    for (const wait of [0.2, 0.2]) {
      await game.step(wait);
      scales.push((await game.node(`${cell}/Symbol`)).scale.x);
    }
    if (id === 9) assert.ok((await game.node(`${cell}/Symbol`)).frame >= 0, "the PrairieKing plays its frames");
    else {
      near(scales[0], 1.2, 0.03);
      near(scales[1], 1, 0.03);
    }
    await game.rest();
    await checkWinSwell(game, 1.2);
  });

  test("line wins with a win of 0 show nothing: no winning cell, no swell of the readout and no win sound", async (t) => {
    const game = await start(t);
    const wins = [{ line: 1, positions: [0, 1, 2] }];
    game.server.fault("SPIN", { edit: ({ payload }) => Object.assign(payload, { wins, winAmount: 0 }), times: 1 });
    const seen = { cell: false, swell: 1 };
    const clips = await clipsOf(game, async () => {
      await spin(game, "one line");
      for (let step = 0; step < 60; step++, await game.step(0.05)) {
        seen.cell ||= await game.visible("WinOverlay/Reel0/Cell0");
        seen.swell = Math.max(seen.swell, (await game.node("Win/Value")).scale.x);
      }
    });
    assert.deepEqual(
      [seen, clips.includes("win"), await game.text("Win/Value")],
      [{ cell: false, swell: 1 }, false, "0.000"],
    );
    await game.rest();
  });

  test("the golden symbols stand out for 2 s, and then the reels stand plain", async (t) => {
    const game = await start(t);
    await spin(game, "golden bonus");
    const lit = async () => {
      const cells = [];
      for (let reel = 0; reel < 5; reel++)
        for (let row = 0; row < 4; row++)
          if (await game.visible(`WinOverlay/Reel${reel}/Cell${row}`)) cells.push(`${row},${reel}`);
      return cells;
    };
    await game.until(async () => (await lit()).length >= 3, { within: 12, every: 0 });
    const shown = game.time;
    await game.until(async () => (await lit()).length === 0, { within: 5, every: 0 });
    near(game.time - shown, 2, 0.05);
    await game.rest({ within: 30 });
  });

  test("the wheel's card grows in from 7.74 times its size over 0.3 s and shows over 0.4 s", async (t) => {
    const game = await start(t);
    await spin(game, "small wheel");
    await game.untilVisible("WheelIntro/Card", { within: 20, every: 0 });
    const opened = game.time;
    await game.step(0.2 - (game.time - opened));
    near((await game.node("WheelIntro/Card")).alpha, 0.5, 0.05);
    await game.step(0.25);
    const card = await game.node("WheelIntro/Card");
    assert.deepEqual([card.alpha, card.scale.x], [1, 1.375]);
    await game.rest({ within: 40 });
  });

  test("the wheel fades in over 0.6 s, turns for 3 s easing out, and fades out over 0.5 s 3 s after its prize", async (t) => {
    const game = await start(t);
    await spin(game, "medium wheel");
    await game.untilVisible("BonusPanel", { within: 30, every: 0 });
    const shown = game.time;
    await game.step(0.3);
    const fading = (await game.node("BonusPanel")).alpha;
    assert.ok(fading > 0 && fading < 1, `${fading}`);
    await game.step(0.35);
    assert.equal((await game.node("BonusPanel")).alpha, 1);
    // The turn starts 2 s after the fade; halfway through its time it has come seven eighths of its way.
    const turn = () => game.node("BonusPanel/Wheel").then(({ rotation }) => rotation);
    await game.until(async () => (await turn()) !== 0, { within: 3, every: 0 });
    near(game.time - shown, 2.6, 0.05);
    const began = game.time;
    await game.step(1.5 - (game.time - began));
    const halfway = await turn();
    await game.untilVisible("BonusPanel/WheelWin", { within: 3, every: 0 });
    const won = game.time;
    // From rest at 0 it turns four whole turns and on, counter-clockwise, to the angle at which its slice stops.
    near(halfway / ((await turn()) + 4 * 360), 0.875, 0.01);
    await game.step(3.25);
    near((await game.node("BonusPanel")).alpha, 0.5, 0.07);
    await game.untilHidden("BonusPanel", { within: 1, every: 0 });
    near(game.time - won, 3.5, 0.05);
    await game.rest({ within: 30 });
  });

  test("the stage eases to the tablet scale over 0.5 s, most of the way in its first half", async (t) => {
    const game = await start(t);
    await game.resize(1024, 768);
    await game.until(async () => (await game.node("OC/Stage")).scale.x < 1, { within: 2, every: 0 });
    const began = game.time;
    await game.step(0.25);
    near((await game.node("OC/Stage")).scale.x, 1 - 0.1 * (1 - 0.5 ** 3), 0.006);
    await game.step(0.3);
    assert.equal((await game.node("OC/Stage")).scale.x, 0.9);
    assert.ok(game.time - began < 0.6);
  });

  test("the bonus symbol's card shows its picture for its name, and the free spins' card the server's text", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    await game.tap("Dot2");
    await game.step(0.5);
    assert.equal(
      (await game.node("AboutBonus/Text")).markup.replace(/<\/?noparse>/g, ""),
      "3, 4 or 5 <sprite=2> turn the small, medium or large wheel, for free spins or a multiple of the total bet.",
    );
    await game.tap("Dot1");
    await game.step(0.5);
    assert.equal(
      await game.text("AboutFreeSpin/Text"),
      "Free spins are won on the wheels. A wheel during free spins adds to them.",
    );
  });

  test("max bet over the balance opens nothing until the spin, which it stops", async (t) => {
    const game = await launch(t, "SL_KANU", { before: (server) => (server.balance = 20) });
    await game.tap("MaxBet");
    await game.step(1);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 2 });
    await game.step(1);
    assert.equal(game.server.requests.length, 0);
  });

  test("auto spin asks again 0.2 s after a loss has landed, and 1.2 s after a win has shown once", async (t) => {
    const game = await start(t);
    const wins = [{ line: 1, positions: [0, 1, 2] }];
    game.server.fault("SPIN", { edit: (answer) => answer.payload.winAmount > 0 && (answer.payload.wins = wins) });
    for (const outcome of ["loss", "one line", "loss"]) game.server.force(outcome);
    const asked = [];
    const landed = [];
    await game.hold("Game/Spin", 2.1);
    while (asked.length < 3) {
      await game.until(() => game.server.requests.length > asked.length, { within: 20, every: 0 });
      asked.push(game.time);
      landed.push(game.sounds.findLast(({ clip }) => clip === "stop")?.time);
    }
    await game.tap("AutoSpinStop");
    // The win's one line shows for 0.3 s first.
    near(asked[1] - landed[1], 0.2, 0.05);
    near(asked[2] - landed[2], 0.3 + 1.2, 0.05);
    await game.rest();
  });

  test("auto spin's stop pressed during a spin hides at once, and that spin's own end gives the controls back", async (t) => {
    const game = await start(t);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.hold("Game/Spin", 2.1);
    await game.until(() => game.server.requests.length === 1, { within: 5, every: 0 });
    await game.tap("AutoSpinStop");
    assert.equal(await game.visible("AutoSpinStop"), false);
    const stops = () => game.sounds.filter(({ clip }) => clip === "stop").length;
    await game.until(() => stops() >= 5, { within: 10, every: 0 });
    const landed = game.sounds.findLast(({ clip }) => clip === "stop").time;
    await game.untilTappable("Spin", { within: 3, every: 1 / 60 });
    // Auto spin is off by then, so the round gives them back itself, before its pause.
    near(game.time - landed, 0, 0.05);
    await game.step(2);
    assert.equal(game.server.requests.length, 1);
  });

  test("the free spins' board counts down as each free spin is asked for, from the count its result hands over", async (t) => {
    const game = await start(t);
    for (const outcome of ["free spins", "loss", "loss"]) game.server.force(outcome);
    await game.tap("Spin");
    const boards = [];
    for (let asked = 1; asked < 3; asked++) {
      await game.until(() => game.server.requests.length > asked, { within: 60, every: 0 });
      boards.push((await game.texts("FreeSpinBoard")).at(-1));
    }
    assert.deepEqual(boards, ["1", "0"]);
    await game.rest({ within: 30 });
  });
});

test("the shade over the reels darkens every cell outside the win, in each shape of window, until the next spin", async (t) => {
  const game = await start(t);
  const sharp = (await import("sharp")).default;
  /** The mean brightness of a cell on screen, 0 to 255. */
  const brightness = async (name, row, reel) => {
    const file = t.shot(`${name}.png`);
    await game.screenshot(file);
    const { box } = await game.node(`Window/Reel${reel}/Cell${row}`);
    const [left, top] = [Math.max(0, Math.round(box.x)), Math.max(0, Math.round(box.y))];
    const cell = await sharp(file)
      .extract({ left, top, width: Math.round(box.width), height: Math.round(box.height) })
      .removeAlpha()
      .toBuffer();
    const { channels } = await sharp(cell).stats();
    return channels.reduce((sum, { mean }) => sum + mean, 0) / channels.length;
  };
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1.5);
    let grid;
    const wins = [1, 2].map((line) => ({ line, positions: [0, 1, 2] }));
    game.server.fault("SPIN", { edit: (answer) => ((answer.payload.wins = wins), (grid = answer.matrix)), times: 1 });
    await spin(game, "one line");
    await game.untilVisible("WinOverlay/Reel0/Cell0", { within: 12, every: 0 });
    await game.step(0.1);
    const shaded = [await brightness(`${width}x${height}-shaded`, 3, 4)];
    // Between two wins' turns, and once the wins have had their turns.
    await game.untilHidden("WinOverlay/Reel0/Cell0", { within: 2, every: 0 });
    shaded.push(await brightness(`${width}x${height}-between`, 3, 4));
    await game.rest();
    game.server.fault("SPIN", { edit: (answer) => (answer.matrix = grid), times: 1 });
    await spin(game, "loss");
    await game.rest();
    const plain = await brightness(`${width}x${height}-plain`, 3, 4);
    for (const shade of shaded)
      assert.ok(
        shade < plain * 0.7,
        `${width}x${height}: ${shade.toFixed(1)} under the shade, ${plain.toFixed(1)} without`,
      );
  }
});

test("auto spin clicks as free spins or a short balance stop it, and not as its stop button or a short press does", async (t) => {
  const game = await start(t);
  const clicks = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
  for (const outcome of ["loss", "free spins"]) game.server.force(outcome);
  await game.hold("Game/Spin", 2.1);
  const beforeAward = game.sounds.length;
  await game.untilVisible("FreeSpinPopup", { within: 20 });
  await game.frames(2);
  assert.equal(clicks(beforeAward), 1, "the award");
  // Auto spin comes back after the run; its stop button ends it without a click.
  await game.untilVisible("AutoSpinStop", { within: 60 });
  const beforeStop = game.sounds.length;
  await game.tap("AutoSpinStop");
  await game.frames(2);
  assert.equal(clicks(beforeStop), 0, "the stop button");
  await game.rest({ within: 30 });

  // A short press on the locked spin button while auto spin turns ends it quietly too.
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.hold("Game/Spin", 2.1);
  await game.until(() => game.server.requests.length > 3, { within: 5 });
  const beforePress = game.sounds.length;
  await game.hold("Game/Spin", 0.2);
  await game.frames(2);
  assert.equal(clicks(beforePress), 0, "a short press");
  await game.rest({ within: 30 });

  // A balance pushed below the total bet refuses the next automatic spin, which stops auto spin with a click, and
  // opens the low-balance popup, already up, again with its own.
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.hold("Game/Spin", 2.1);
  await game.until(() => game.visible("AutoSpinStop"), { within: 5 });
  game.server.syncBalance(0.01);
  await game.untilVisible("LowBalancePopup", { within: 1 });
  const beforeRefusal = game.sounds.length;
  await game.untilHidden("AutoSpinStop", { within: 10 });
  await game.frames(2);
  assert.equal(clicks(beforeRefusal), 2, "the refusal");
  await game.rest({ within: 30 });
});

describe("inside the wheels and the golden bonus", () => {
  test("the reels land 0.2 s apart, each with its stop sound", async (t) => {
    const game = await start(t);
    // A teased reel lands later: only the rounds without a tease count.
    for (let round = 0, plain = 0; plain < 2; round++) {
      assert.ok(round < 12, "every round teased a reel");
      const from = game.sounds.length;
      await spin(game, "loss");
      await game.rest();
      const heard = game.sounds.slice(from);
      if (heard.some(({ clip }) => clip === "boost")) continue;
      plain++;
      const stops = heard.filter(({ clip }) => clip === "stop").map(({ time }) => time);
      assert.equal(stops.length, 5);
      for (let reel = 1; reel < 5; reel++) near(stops[reel] - stops[reel - 1], 0.2, 0.02);
    }
  });

  test("a wheel's card opens 2 s after the last reel lands, and stays up until the wheel turns", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.wins = []), times: 1 });
    await spin(game, "small wheel");
    await game.untilVisible("WheelIntro", { within: 20, every: 0 });
    const landed = game.sounds.findLast(({ clip }) => clip === "stop").time;
    near(game.time - landed, 2, 0.05);
    await game.untilVisible("BonusPanel", { within: 3, every: 0 });
    const panel = game.time;
    const turn = () => game.node("BonusPanel/Wheel").then(({ rotation }) => rotation);
    await game.step(2.4);
    assert.deepEqual([await game.visible("WheelIntro"), await turn()], [true, 0]);
    await game.until(async () => (await turn()) !== 0, { within: 1, every: 0 });
    near(game.time - panel, 2.6, 0.05);
    assert.equal(await game.visible("WheelIntro"), false);
    await game.rest({ within: 60 });
  });

  test("a result that flags both the small and the large wheel turns the large one", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.islargeBonusTriggered = true), times: 1 });
    await spin(game, "small wheel", { index: 7 });
    await game.untilVisible("WheelWin", { within: 30, every: 0 });
    assert.deepEqual(
      [(await sliceAtPointer(game, 12)).text, await game.text("WheelWin/Text")],
      ["20X", "You Win 20X Multiplier"],
    );
    await game.rest({ within: 60 });
  });

  test("the small wheel's twelve slices carry its list, the first six as spins and the rest as multipliers", async (t) => {
    const game = await start(t);
    await spin(game, "small wheel");
    await game.untilVisible("BonusPanel", { within: 20, every: 0 });
    const labels = [];
    for (let slice = 0; slice < 12; slice++) labels.push(await game.text(`BonusPanel/Slice${slice}/Prize`));
    const expected = [2, 3, 3, 4, 4, 5].map((n) => `${n} Spins`).concat([2, 3, 4, 5, 6, 8].map((n) => `${n}X`));
    assert.deepEqual(labels.toSorted(), expected.toSorted());
    await game.rest({ within: 60 });
  });

  test("a multiplier won on the wheel opens its win popup as the wheel has faded out", async (t) => {
    const game = await start(t);
    await spin(game, "large wheel", { index: 7 });
    await game.untilVisible("WheelWin", { within: 30, every: 0 });
    near(await timeToShow(game, "WinPopup"), 3.5, 0.1);
    assert.equal((await game.node("WinPopup/Tier")).sprite, "tier/mega");
    await game.rest({ within: 60 });
  });

  test("lines won beside the golden bonus take their turns once, in manual play too", async (t) => {
    const game = await start(t);
    const wins = [1, 2].map((line) => ({ line, positions: [0, 1, 2] }));
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.wins = wins), times: 1 });
    const [first, second] = ["WinOverlay/Reel0/Cell0", "WinOverlay/Reel0/Cell2"];
    await spin(game, "golden bonus");
    await game.step(3);
    await game.untilVisible(first, { within: 12, every: 0 });
    near(await timeToShow(game, second), 0.6);
    near(await timeToHide(game, second), 0.6);
    await game.step(2);
    assert.equal(await game.visible(first), false);
    await game.rest({ within: 30 });
  });

  test("a win on four cells of a line lights the first four reels at the line's rows, whatever its positions say", async (t) => {
    const game = await start(t);
    const wins = [{ line: 1, positions: [3, 3, 3, 3] }];
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.wins = wins), times: 1 });
    await spin(game, "one line");
    await game.untilVisible("WinOverlay/Reel0/Cell0", { within: 12, every: 0 });
    const lit = [];
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 4; row++)
        if (await game.visible(`WinOverlay/Reel${reel}/Cell${row}`)) lit.push(`${row},${reel}`);
    assert.deepEqual(lit, ["0,0", "0,1", "0,2", "0,3"]);
    await game.rest();
  });

  test("a later init renews the paytable's amounts at the bet chosen, and leaves the bet and the balance shown", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    await pushInitAgain(game, (init) => {
      init.uiData.paylines.symbols[0].multiplier = [100, 30, 10];
      init.player.balance = 5;
    });
    assert.deepEqual(
      [await game.text("LineBet/Value"), await game.text("Balance/Value"), await paytableText(game, "Pays0/Text")],
      ["0.05", "1000.000", "5x - 5\n4x - 1.5\n3x - 0.5"],
    );
  });

  test("a symbol that pays three of a kind alone opens its amount with a line break, at the bet and without an x", async (t) => {
    const game = await start(t);
    await pushInitAgain(game, (init) => {
      init.uiData.paylines.symbols[0].multiplier = [0, 0, 10];
    });
    assert.equal(await paytableText(game, "Pays0/Text"), "\n3x - 0.2");
  });

  test("the server's error, alert and sign-in elsewhere are logged with their texts; the link's pings go on after the last", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("internalError", "reels jammed");
    game.server.push("alert", "maintenance at noon");
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup");
    const texts = game.log.slice(from).map(({ text }) => text);
    assert.ok(texts.includes("Received error with data: reels jammed"), texts.join("\n"));
    assert.ok(texts.includes("Received alert with data: maintenance at noon"), texts.join("\n"));
    assert.ok(
      texts.some((text) => text.startsWith("Received Device Error with data: ")),
      texts.join("\n"),
    );
    const pings = game.server.received("ping").length;
    await game.step(4.5);
    assert.ok(game.server.received("ping").length >= pings + 2);
    await game.tap("AnotherDevicePopup/Ok");
    await game.untilLeft();
  });

  test("a teased reel's fire burns 2 s with its sound, which the sound switch silences and the music switch leaves", async (t) => {
    const game = await start(t);
    /** The fire's sound, heard or not, of the next teased reel; none when it was not started. */
    const boosted = async () => {
      for (let round = 0; round < 30; round++) {
        const from = game.sounds.length;
        await spin(game, "loss");
        const lit = await game
          .until(() => game.visible("Boost"), { within: 3, every: 0 })
          .then(() => true)
          .catch(() => false);
        if (lit) {
          const boost = game.sounds.slice(from).find(({ clip }) => clip === "boost");
          near(await timeToHide(game, "Boost"), 2, 0.05);
          await game.rest();
          return boost?.volume ?? 0;
        }
        await game.rest();
      }
      assert.fail("no reel was teased in 30 rounds");
    };
    const switchOff = async (item) => {
      // The menu stays open behind the settings once they close.
      await game.tapThrough(...((await game.tappable("MenuOpen")) ? ["MenuOpen"] : []), "Menu/Settings");
      await game.tap(`SettingsPopup/${item}`);
      await game.tap("SettingsPopup/Close");
    };
    const heard = [await boosted()];
    await switchOff("Music");
    heard.push(await boosted());
    await switchOff("Sound");
    heard.push(await boosted());
    assert.deepEqual(
      heard.map((volume) => volume > 0),
      [true, true, false],
    );
  });
});

describe("the prairie's popups over its panels, and its quiet reels", () => {
  test("the low-balance popup puts away the paytable or the settings, and the reconnecting popup puts it away", async (t) => {
    for (const panel of ["Paytable", "Settings"]) {
      const game = await start(t);
      await game.tapThrough("MenuOpen", `Menu/${panel}`);
      await game.untilVisible(`${panel}Popup`);
      game.server.syncBalance(0.1);
      await game.untilVisible("LowBalancePopup", { within: 2 });
      await game.step(0.5);
      assert.equal(await game.visible(`${panel}Popup`), false, panel);
      const lift = game.server.fault("game:ping", { silence: true });
      await game.untilVisible("ReconnectPopup", { within: 10 });
      assert.equal(await game.visible("LowBalancePopup"), false);
      lift();
      await game.untilHidden("ReconnectPopup", { within: 10 });
    }
  });

  test("the reels turn without a sound of their own: the spin button's, then a stop for each reel", async (t) => {
    const game = await start(t);
    const heard = await clipsOf(game, async () => {
      await spin(game, "loss");
      await game.rest();
    });
    assert.deepEqual(heard, ["spin", "stop", "stop", "stop", "stop", "stop"]);
  });
});

test("sizes given 0.3 s apart are laid out once, the last, 1 s after it; a square window turns as a tall one", async (t) => {
  const game = await start(t);
  const lines = () => game.log.map(({ text }) => text).filter((text) => text.startsWith("[OrientationChange] "));
  const stage = async () => {
    const { rotation, scale } = await game.node("OC/Stage");
    return [rotation, scale.x];
  };
  for (const [sizes, match, shown] of [
    [
      [
        [1024, 768],
        [2400, 1080],
        [1000, 1000],
      ],
      "0.0000",
      [-90, 1],
    ],
    [[[1920, 1080]], "0.5000", [0, 1]],
    [[[1080, 1920]], "0.5000", [-90, 1]],
    [[[1536, 2048]], "0.3333", [-90, 0.9]],
  ]) {
    const from = lines().length;
    for (const [at, [width, height]] of sizes.entries()) {
      if (at > 0) await game.step(0.3);
      await game.resize(width, height);
    }
    const [width, height] = sizes.at(-1);
    near(await game.timeUntil(() => lines().length > from, { within: 3, every: 0 }), 1, 0.05);
    await game.step(1);
    assert.deepEqual(lines().slice(from), [
      `[OrientationChange] ApplyMatch: ${width}x${height}`,
      `[OrientationChange] Match: ${match}, scale: ${shown[1]}`,
    ]);
    assert.deepEqual(await stage(), shown, `${width}x${height}`);
  }
});

test("a size is laid out 1 s after the platform gives it, and the tablet scale takes the ratios from 1.3 to 1.6, both included", async (t) => {
  const game = await start(t);
  const scale = async () => (await game.node("OC/Stage")).scale.x;
  await game.resize(1024, 768);
  near(await game.timeUntil(async () => (await scale()) < 1, { within: 3, every: 0 }), 1, 0.05);
  for (const [width, height, shown] of [
    [1300, 1000, 0.9],
    [1600, 1000, 0.9],
    [1610, 1000, 1],
    [1290, 1000, 1],
    [1000, 1300, 0.9],
    [1000, 1610, 1],
  ]) {
    await game.resize(width, height);
    await game.step(2);
    assert.equal(Number((await scale()).toFixed(3)), shown, `${width}x${height}`);
  }
});

test("the stop pressed during an automatic spin lets that spin end with its popup, and starts no other", async (t) => {
  const game = await start(t);
  const { server } = game;
  server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 12.5), times: 1 });
  for (const outcome of ["golden bonus", "loss", "loss"]) server.force(outcome);
  await game.hold("Game/Spin", 2.1);
  await game.until(() => server.requests.length === 1, { within: 5 });
  await game.untilVisible("AutoSpinStop");
  await game.tap("AutoSpinStop");
  await game.untilVisible("WinPopup", { within: 12 });
  await game.untilHidden("WinPopup", { within: 10 });
  let spinBack = null;
  for (const deadline = game.time + 10; game.time < deadline; await game.frames(1)) {
    if ((await game.node("Game/Spin")).interactable) {
      spinBack = game.time;
      break;
    }
  }
  assert.ok(spinBack !== null, "the controls come back");
  await game.step(5);
  assert.equal(server.requests.length, 1);
  await game.checkBalance();
});

test("two reports of going away and one of coming back bring the music back; the sound switch turned away ends no silence", async (t) => {
  const game = await start(t);
  const music = async () => (await heardNow(game)).music ?? 0;
  await game.step(0.5);
  const before = await music();
  assert.ok(before > 0);
  await game.focus(false);
  await game.step(0.3);
  await awayByHost(game)(true);
  await game.step(0.3);
  assert.equal(await music(), 0);
  await game.focus(true);
  await game.step(0.3);
  assert.equal(await music(), before);

  await game.focus(false);
  await game.step(0.3);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound");
  await game.step(0.3);
  await game.tap("SettingsPopup/Sound");
  await game.step(0.3);
  assert.equal(await music(), 0);
  await game.focus(true);
  await game.step(0.3);
  assert.equal(await music(), before);
});

test("the menu's paytable and settings slide out 125 and 250 over 0.1 s, and its close brings the button back 0.1 s later", async (t) => {
  const game = await start(t);
  const offsets = async () => [
    (await game.node("Menu/Paytable")).position.y,
    (await game.node("Menu/Settings")).position.y,
  ];
  await game.tap("MenuOpen");
  await game.step(0.05);
  const [paytable, settings] = await offsets();
  assert.ok(paytable > 0 && paytable < 125 && settings > 0 && settings < 250, `${paytable}, ${settings} half way`);
  await game.step(0.06);
  assert.deepEqual(await offsets(), [125, 250]);
  await game.tap("MenuClose");
  await game.step(0.09);
  assert.equal(await game.visible("MenuOpen"), false, "the closed menu waits out its 0.1 s");
  await game.step(0.03);
  assert.deepEqual([await offsets(), await game.visible("MenuOpen")], [[0, 0], true]);
});

test("a reported size that is not two whole numbers above 0 is warned of once and changes nothing", async (t) => {
  const game = await start(t);
  await game.step(1);
  for (const text of ["1080", "1080,1920,3", "1080,abc", "0,1920", "-1080,1920", ""]) {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(1.1);
    assert.deepEqual(
      game.log.slice(from).map(({ level, text }) => `${level} ${text}`),
      ["warning [OrientationChange] Invalid format received in SwitchDisplay"],
      JSON.stringify(text),
    );
  }
  game.takeFaults();
});

test("the back key opens and closes the quit popup; after its yes, its no does nothing and a lost link opens no popup", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.step(0.5);
  await game.back();
  await game.untilHidden("QuitPopup", { within: 2 });
  await game.step(0.5);
  await game.back();
  await game.untilTappable("QuitPopup/Yes", { within: 2 });
  await game.tap("QuitPopup/Yes");
  await game.tap("QuitPopup/No").catch(() => {});
  game.server.drop();
  await game.step(0.2);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilLeft();
});

test("details: free spins won again in the run tell the spins added, and the run plays the server's count of them", async (t) => {
  const game = await start(t);
  const { server } = game;
  const spinsSent = () => server.requests.filter(({ type }) => type === "SPIN").length;
  for (const outcome of ["free spins", "free spins", "loss", "loss", "loss"]) server.force(outcome);
  await game.tap("Spin");
  await game.untilVisible("FreeSpinPopup", { within: 60 });
  assert.equal(await game.text("FreeSpinPopup/Message"), "2 Free spins awarded.");
  await game.untilHidden("FreeSpinPopup", { within: 5 });
  // The first free spin wins two more: the server counts three left, while one was left before it.
  await game.untilVisible("FreeSpinPopup", { within: 60 });
  assert.equal(await game.text("FreeSpinPopup/Message"), "2 Free spins awarded.");
  const retriggered = spinsSent();
  await game.untilHidden("FreeSpinPopup", { within: 5 });
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 120 });
  assert.equal(spinsSent() - retriggered, 3, "the three spins the server counts");
  await game.rest();
  await game.checkBalance();
});

test("details: the reels run on 0.5 s after the answer, then land one by one about 0.2 s apart; turbo waits 0.1 s and lands them a frame apart", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
  const landing = async () => {
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => game.server.requests.length > 0, { every: 0 });
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length === asked, { every: 0 });
    const first = await game.timeUntil(async () => !(await isTurning(0)), { every: 0 });
    const last = await game.timeUntil(async () => !(await isTurning(4)), { every: 0 });
    await game.rest();
    return [first, last];
  };
  const [first, last] = await landing();
  near(first, 0.5, 0.05);
  near(last, 4 * 0.2, 0.05);
  await game.tap("Turbo");
  const [turboFirst, turboLast] = await landing();
  // Turbo waits 0.1 s and then lands the reels as a stop press does, a frame apart.
  near(turboFirst, 0.1, 0.04);
  near(turboLast, 4 / 60, 0.03);
});

test("details: leaving the game closes the link once and stops its pings", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilTappable("QuitPopup/Yes", { within: 2 });
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
  const pings = game.server.received("ping").length;
  await game.step(10);
  assert.deepEqual(
    [game.server.received("ping").length, game.server.received("disconnect /playground").length],
    [pings, 1],
  );
});

test("details: the main music plays from the scene's start, before any spin", async (t) => {
  const game = await start(t);
  assert.ok((await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0));
});

test("second look: with no pong, the reconnecting notice opens 6 s after the first ping left unanswered and the lost link at 10 s", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  const pings = game.server.received("ping").length;
  await game.until(() => game.server.received("ping").length > pings, { within: 3, every: 0 });
  const first = game.time;
  await game.untilVisible("ReconnectPopup", { within: 8, every: 0 });
  assert.ok(Math.abs(game.time - first - 6) < 0.1, `${game.time - first} s to the notice`);
  await game.untilVisible("DisconnectPopup", { within: 6, every: 0 });
  assert.ok(Math.abs(game.time - first - 10) < 0.1, `${game.time - first} s to the lost link`);
  game.takeFaults();
});

test("details: the paytable's strip glides to the chosen page in 0.35 s, easing out, and rests a page's width on", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  const [first, second] = await Promise.all(
    ["Page0", "Page1"].map((name) => game.node(`PaytablePopup/Scroll/${name}`)),
  );
  const width = second.position.x - first.position.x;
  const strip = async () => (await game.node("PaytablePopup/Scroll/Content")).position.x;
  const rest = await strip();
  await game.tap("Dots/Dot2");
  await game.step(0.175 - 1 / 60);
  // Ease-out cubic: seven eighths of the way at half its time.
  near((rest - (await strip())) / (2 * width), 0.875, 0.05);
  await game.step(0.2);
  near(await strip(), rest - 2 * width, 0.5);
  // A swipe to the right from there rests exactly one page back.
  await game.drag("PaytablePopup/Scroll", { x: 120, seconds: 0.2 });
  await game.step(0.4);
  near(await strip(), rest - width, 0.5);
});

test("details: on a desktop a press and release on a line button leave its line shown; only leaving takes it away", async (t) => {
  const game = await start(t);
  await game.hover("LineButton3");
  assert.deepEqual(await drawnLines(game, [3]), [3]);
  await game.tap("LineButton3");
  await game.step(0.3);
  assert.deepEqual(await drawnLines(game, [3]), [3]);
  await game.hover("Spin");
  assert.deepEqual(await drawnLines(game, [3]), []);
});

test("details: a spin begun under a line button takes its line away, and the leave after changes nothing", async (t) => {
  const game = await start(t);
  const { server } = game;
  for (let round = 0; round < 6; round++) server.force("loss");
  await game.hold("Game/Spin", 2.1);
  await game.until(() => server.requests.length === 1);
  await game.hover("LineButton3");
  assert.deepEqual(await drawnLines(game, [3]), [3]);
  await game.until(() => server.requests.length === 2, { within: 15 });
  assert.deepEqual(await drawnLines(game, [3]), []);
  await game.hover("LineButton4");
  assert.deepEqual(await drawnLines(game, [3, 4]), [4]);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("a line previewed during a win's display is drawn over it, and leaving takes only the line away", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.wins = [{ line: 1, positions: [0, 1, 2] }]), times: 1 });
  await spin(game, "one line");
  await game.untilVisible("WinOverlay/Reel0/Cell0", { within: 10 });
  await game.hover("LineButton5");
  assert.deepEqual(await drawnLines(game, [1, 5]), [5]);
  assert.equal(await game.visible("WinOverlay"), true);
  await game.hover("Spin");
  assert.deepEqual(await drawnLines(game, [1, 5]), []);
  assert.equal(await game.visible("WinOverlay"), true);
  await game.rest();
});

describe("the texts of the first init", () => {
  test("the first init writes no win as 0.000 and the balance with three decimals, and a balance below the first total bet opens the low-balance popup at once", async (t) => {
    const game = await launch(t, "SL_KANU", { before: (server) => (server.balance = 0.5) });
    assert.deepEqual(
      [await game.text("Win/Value"), await game.text("Balance/Value"), await game.text("TotalBet/Value")],
      ["0.000", "0.500", "1"],
    );
    await game.untilVisible("LowBalancePopup", { within: 0.5 });
  });
});

test("a golden bonus with line wins shows each win once, even in manual play", async (t) => {
  const game = await start(t);
  const wins = [1, 2].map((line) => ({ line, positions: [0, 1, 2] }));
  game.server.fault("SPIN", { edit: ({ payload }) => Object.assign(payload, { wins, winAmount: 2 }), times: 1 });
  const [first, second] = ["WinOverlay/Reel0/Cell0", "WinOverlay/Reel0/Cell2"];
  await spin(game, "golden bonus");
  await timeToShow(game, first, { within: 12 });
  near(await timeToShow(game, second), 0.6);
  near(await timeToHide(game, second), 0.6);
  for (let waited = 0; waited < 3; waited += 0.1) {
    assert.equal(await game.visible(first), false, `shown again ${waited.toFixed(1)} s after the last win`);
    await game.step(0.1);
  }
  await game.rest();
});

test("details: a line win shows the win's shade from its sound on, also a line without cells, until the next spin", async (t) => {
  const game = await start(t);
  const wins = [{ line: 1, positions: [] }];
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.wins = wins), times: 1 });
  const cells = async () => {
    let shown = 0;
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 4; row++) if (await game.visible(`WinOverlay/Reel${reel}/Cell${row}`)) shown++;
    return shown;
  };
  await spin(game, "one line");
  await game.until(() => game.sounds.some(({ clip }) => clip === "win"), { within: 12, every: 0 });
  assert.equal(await game.visible("WinOverlay"), true);
  await game.step(1);
  assert.deepEqual([await game.visible("WinOverlay"), await cells()], [true, 0]);
  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await game.visible("WinOverlay"), false);
  await game.rest();
});

test("a hold that completes while a spin waits for its answer starts nothing beside it", async (t) => {
  const game = await start(t);
  const { server } = game;
  for (let round = 0; round < 3; round++) server.force("loss");
  server.fault("SPIN", { delay: 3000, times: 1 });
  const point = await game.aim("Game/Spin");
  await game.tap(point);
  await game.until(() => server.requests.length === 1, { within: 5, every: 0 });
  await game.hold(point, 2.1);
  assert.equal(await game.visible("AutoSpinStop"), false);
  await game.rest({ within: 20 });
  assert.equal(server.requests.length, 1);
  assert.equal(await game.visible("AutoSpinStop"), false);
  await game.checkBalance();
});
