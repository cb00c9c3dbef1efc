import {
  checkNoticesLog,
  checkTurnTimes,
  clipsOf,
  checkPageKept,
  heardNow,
  litCells,
  near,
  pushInitAgain,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { checkMalformedSizes } from "../../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";
import { apart, checkEdgeScenery, edgeViews, inside } from "../../../kit/widgets/testing.mjs";

const start = (t, balance = 1000) => launch(t, "SL_DUWA", { before: (server) => (server.balance = balance) });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 300;
const heard = async (game, clip) => (await game.playing()).some((sound) => sound.clip === clip);
/** Degrees from the pointer to the middle of segment 4, which lies at the bottom of the unturned wheel. */
const offTarget = async (game) => {
  const { rotation } = await game.node("Bonus/Wheel");
  const turned = (((rotation - 180) % 360) + 540) % 360;
  return Math.abs(turned - 180);
};

test("the wheel's multipliers are written white and black by turns, the last segment keeping its NO BONUS", async (t) => {
  const game = await start(t);
  const labels = [];
  for (let slice = 0; slice < 8; slice++) {
    const { text, color } = await game.node(`Slice${slice}/Prize`);
    labels.push([text, color]);
  }
  assert.deepEqual(labels, [
    ["2", "#ffffffff"],
    ["3", "#000000ff"],
    ["5", "#ffffffff"],
    ["10", "#000000ff"],
    ["25", "#ffffffff"],
    ["8", "#000000ff"],
    ["15", "#ffffffff"],
    [labels[7][0], labels[7][1]],
  ]);
  assert.match(labels[7][0], /^NO\s+BONUS$/);
});

test("the wheel slides in 1 s after the stop, spins itself at 7 s, stops on the server's segment and pays", async (t) => {
  const game = await start(t);
  assert.equal(await game.text("Slice4/Prize"), "25");
  await spin(game, "wheel prize");
  await game.until(() => spins(game).length > 0);
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":0,"Event":"","index":[],"option":0}}']);
  await game.until(async () => !(await isTurning(game, 2)), { within: 5 });
  near(await timeToShow(game, "BonusBanner"), 1.6, 0.2);
  near(await game.timeUntil(() => heard(game, "wheel-turn")), 7, 0.1);
  await game.until(() => heard(game, "fanfare"), { within: 4 });
  await game.step(1.2);
  assert.ok((await offTarget(game)) <= 5.5, JSON.stringify(await game.node("Bonus/Wheel")));
  // The balance waits for the wheel's win.
  assert.equal(await game.text("Balance/Value"), "999.500");
  near(await timeToShow(game, "WinCelebration"), 4.5 - 1.2, 0.1);
  await game.rest();
  // The prize takes the place of the line win on screen; the balance holds both.
  assert.equal(await game.text("Win/Value"), "12.5");
  assert.equal(await game.shownBalance(), game.server.balance);
  await game.checkBalance();
});

test("a segment that reads NO BONUS loses, and the round shows no win", async (t) => {
  const game = await start(t);
  await spin(game, "no bonus");
  await game.untilVisible("BonusBanner", { within: 6 });
  await game.until(() => heard(game, "lose"), { within: 12 });
  await game.rest();
  assert.equal(await game.visible("WinCelebration"), false);
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.checkBalance();
});

test("twice the total bet celebrates without holding the round; five times holds it until the outro", async (t) => {
  const game = await start(t);
  await spin(game, "tier one");
  await game.untilVisible("WinCelebration", { within: 6 });
  await game.untilTappable("Spin", { within: 1 });
  assert.equal(await game.visible("WinCelebration"), true);
  assert.equal(await game.visible("BigWinLabel"), false);
  await game.untilHidden("WinCelebration", { within: 4 });
  await game.rest();

  await spin(game, "tier two");
  await game.untilVisible("WinCelebration", { within: 6 });
  await game.untilVisible("BigWinLabel", { within: 2 });
  assert.equal(await game.tappable("Spin"), false);
  await game.untilTappable("Spin", { within: 6 });
  assert.equal(await game.text("Win/Value"), "2.5");
  await game.untilHidden("WinCelebration", { within: 2 });

  // A tap on the dimming skips to the outro.
  await spin(game, "tier three");
  await game.untilVisible("BigWinLabel", { within: 6 });
  await game.step(0.3);
  await game.tap("SkipCelebration");
  await game.untilTappable("Spin", { within: 1 });
  assert.equal(await game.text("Win/Value"), "5");
  await game.rest();
  await game.checkBalance();
});

test("ten times the bet: the big label from 30 % of its 3 s count, the mega label from 55 %, its fanfare over the big win's tune", async (t) => {
  const game = await start(t);
  await spin(game, "tier three");
  await game.untilVisible("WinCelebration", { within: 8 });
  near(await game.timeUntil(() => game.visible("BigWinLabel")), 0.9, 0.05);
  assert.equal(await heard(game, "big-win"), true);
  near(await game.timeUntil(() => game.visible("MegaWinLabel")), 0.75, 0.05);
  await game.frames(1);
  assert.deepEqual(
    (await game.playing()).map(({ clip }) => clip).filter((clip) => clip !== "music"),
    ["big-win", "fanfare"],
  );
  // The big label shrinks away as the mega label grows.
  near(await timeToHide(game, "BigWinLabel"), 0.25, 0.05);
  assert.equal(await game.visible("MegaWinLabel"), true);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "5");
  await game.checkBalance();
});

test("the spin's sound ends as the last reel sets off to land, not a gap after it", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.until(() => isTurning(game, 2), { within: 2 });
  assert.equal(await heard(game, "spin-loop"), true);
  // The third reel loops no lower than 600 above its place until it is told to land.
  await game.until(async () => (await game.node("Window/Reel2")).position.y < 500, { within: 5, every: 1 / 60 });
  assert.equal(await heard(game, "spin-loop"), false);
  await game.rest();
});

test("the bulbs round the reels chase once as a spin starts and hold, and blink slowly at rest, never frame by frame", async (t) => {
  const game = await start(t);
  /** The border's pictures over so many seconds, one a frame. */
  const border = async (seconds) => {
    const seen = [];
    for (let frame = 0; frame < seconds * 60; frame++) {
      seen.push((await game.node("SlotBorder")).sprite);
      await game.frames(1);
    }
    return seen;
  };
  const changes = (seen) => seen.filter((sprite, frame) => frame > 0 && sprite !== seen[frame - 1]).length;
  game.server.force("loss");
  await game.tap("Spin");
  const spinning = await border(2);
  assert.ok(changes(spinning) >= 4, spinning.join());
  assert.equal(changes(spinning.slice(-30)), 0, "the chase holds its last picture");
  await game.rest();
  const resting = await border(3);
  assert.ok(changes(resting) >= 3, resting.join());
  assert.ok(changes(resting) <= 12, resting.join());
});

test("a win under twice the total bet counts up over 1.5 s in three decimals at most", async (t) => {
  const game = await start(t);
  await spin(game, "just under tier one");
  await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 6 });
  near(await game.timeUntil(async () => (await game.text("Win/Value")) === "0.995"), 1.5, 0.1);
  assert.equal(await game.visible("WinCelebration"), false);
  await game.rest();
  assert.equal(await game.text("Balance/Value"), "1000.495");
});

test("the paytable's ten amounts follow the bet, but for what any bars pay", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  const pays = () =>
    Promise.all(Array.from({ length: 10 }, async (_, index) => (await game.node(`Pay${index}/Text`)).text));
  assert.deepEqual(await pays(), ["6", "4", "2", "2.5", "1.5", "1.2", "1", "5", "0.4", "0.1"]);
  await game.tap("PaytablePopup/Close");
  await game.tapThrough("MenuClose", "BetPlus");
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.deepEqual(await pays(), ["12", "8", "4", "5", "3", "2.4", "2", "5", "0.8", "0.2"]);
});

test("each pay card's caption stands over its pay, starting where the pay starts", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  for (let index = 0; index < 10; index++) {
    const caption = (await game.node(`Pay${index}/Caption`)).box;
    const pay = (await game.node(`Pay${index}/Text`)).box;
    assert.ok(
      Math.abs(caption.x - pay.x) < 1,
      `card ${index}: the caption starts at ${caption.x}, the pay at ${pay.x}`,
    );
    assert.ok(caption.y + caption.height <= pay.y + pay.height / 2 - 6, `card ${index}: the caption reaches the pay`);
  }
});

test("the wild's card takes the description of the first symbol named exactly Wild", async (t) => {
  const edit = (init) => {
    const symbols = init.uiData.paylines.symbols;
    symbols.push({ id: symbols.length, name: "WILD", multiplier: [0, 0, 0], description: "Not the mask's." });
    symbols.push({ id: symbols.length, name: "Wild", multiplier: [0, 0, 0], description: "A second mask." });
  };
  const game = await launch(t, "SL_DUWA", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next");
  assert.equal(await game.text("AboutWild/Text"), "The mask stands in for every symbol but the wheel.");
});

test("a hand-off with an empty token connects with the settings' token", async (t) => {
  const server = await t.startServer({ seed: 1 });
  const token = await server.launchToken("SL_DUWA");
  const game = await launch(t, "SL_DUWA", { server, settings: { games: { testToken: token } } });
  const before = server.received("connect /playground").length;
  const handOff = { cookie: "", socketURL: server.url, nameSpace: "playground" };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.until(() => server.received("connect /playground").length === before + 1, { within: 5 });
  assert.deepEqual(server.received("connect /playground").at(-1).auth, { token });
  await game.untilTappable("Spin", { within: 3 });
});

test("each hand-off is logged by its address and namespace, a socket state of true alone; 60 s out of focus close the link and the exit leaves without a word", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  const url = game.server.url;
  const lines = () => game.log.map(({ text }) => text);
  const handedOff = () => lines().filter((text) => text.startsWith("[SocketIOManager]"));
  const called = `[SocketIOManager] ReceiveAuthToken called - URL: ${url}, NameSpace: playground`;
  assert.deepEqual(handedOff(), [called]);
  // The one-text form tells of its arrival first.
  await game.handOffAgain({ nameSpace: "playground" });
  await game.untilTappable("Spin", { within: 2 });
  assert.deepEqual(handedOff(), [called, "[SocketIOManager] Received authentication data.", called]);
  await game.focus(false);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup", { within: 2 });
  assert.deepEqual(
    lines().filter((text) => text.includes("Background timeout")),
    [],
  );
  await game.focus(true);
  await game.tap("DisconnectPopup/Ok");
  near(await game.timeUntil(() => game.send("launching")), 0.5);
  assert.ok(!lines().includes("Closing Socket"));
});

test("a minimized window stays silent through its focus coming and going, and a resumed one until it has focus", async (t) => {
  const game = await start(t);
  await game.rest();
  assert.ok((await heardNow(game)).music > 0);
  /** The clips heard 0.1 s after `step`. */
  const heardAfter = async (step) => {
    await step();
    await game.step(0.1);
    return Object.entries(await heardNow(game))
      .filter(([, volume]) => volume > 0)
      .map(([clip]) => clip);
  };
  assert.deepEqual(await heardAfter(() => game.minimize(true)), []);
  assert.deepEqual(await heardAfter(() => game.focus(false)), []);
  assert.deepEqual(await heardAfter(() => game.focus(true)), [], "focused while minimized");
  assert.ok((await heardAfter(() => game.minimize(false))).includes("music"));
  await heardAfter(() => game.focus(false));
  await heardAfter(() => game.minimize(true));
  assert.deepEqual(await heardAfter(() => game.minimize(false)), [], "restored without focus");
  assert.ok((await heardAfter(() => game.focus(true))).includes("music"));
  // Focus that comes back to a minimized window does not end its time in the background.
  await game.minimize(true);
  await game.step(30);
  await game.focus(false);
  await game.focus(true);
  await game.step(30.5);
  assert.equal(await game.visible("DisconnectPopup"), true);
});

test("the celebration stands over the reels, whole, and the spin button clears their frame", async (t) => {
  const game = await start(t);
  const box = async (path) => (await game.node(path)).box;
  const middle = ({ x, width }) => x + width / 2;
  const frame = await box("SlotBorder");
  const spinButton = await box("Spin");
  assert.ok(spinButton.y >= frame.y + frame.height, JSON.stringify({ frame, spinButton }));

  await spin(game, "tier three");
  await game.untilVisible("MegaWinLabel", { within: 8 });
  await game.step(1);
  for (const path of ["MegaWinLabel", "WinCelebration/Plate"]) {
    const shown = await box(path);
    near(middle(shown), middle(frame), 1);
    const whole = shown.x >= frame.x && shown.x + shown.width <= frame.x + frame.width && shown.y >= 0;
    assert.ok(whole, JSON.stringify({ path, shown, frame }));
  }
  await game.rest();
});

test("a stop pressed before the answer lands the reels a tenth of a second after its check, not 0.9 s on", async (t) => {
  const game = await start(t);
  const firstStop = async (press) => {
    const sent = spins(game).length;
    await spin(game, "loss");
    if (press) await game.tap("Stop");
    await game.until(() => spins(game).length > sent);
    const took = await game.timeUntil(async () => !(await isTurning(game, 0)));
    await game.rest();
    return took;
  };
  const unpressed = await firstStop(false);
  const pressed = await firstStop(true);
  // The hold's first tenth finds the press, and one more tenth passes before the stop: 0.2 s in place of 0.9 s.
  near(unpressed - pressed, 0.7, 0.04);
});

test("the stop button stands until the last reel has come to rest", async (t) => {
  const game = await start(t);
  const lastReel = async () => (await game.node("Window/Reel2")).position.y;
  await spin(game, "loss");
  await game.untilVisible("Stop", { within: 1 });
  await game.untilHidden("Stop", { within: 10 });
  const asItWent = await lastReel();
  await game.rest();
  near(asItWent, await lastReel(), 0.01);
  await game.checkBalance();
});

test("the settings open an About popup with the game's title, which closes back to the game", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/About");
  assert.ok(await game.visible("AboutPopup/Logo"));
  assert.match(await game.text("AboutPopup/Text"), /fortune wheel/);
  await game.tapThrough("AboutPopup/Close", "SettingsPopup/Close");
  assert.equal(await game.visible("AboutPopup"), false);
  assert.ok(await game.tappable("Spin"));
});

test("the wheel's banner takes the title's place for good, and the dancers leave the window whole", async (t) => {
  const game = await start(t);
  await spin(game, "no bonus");
  await game.untilVisible("BonusBanner", { within: 6 });
  assert.equal(await game.visible("Title"), false);
  await game.rest();
  assert.deepEqual([await game.visible("Title"), await game.visible("BonusBanner")], [false, true]);
  const { width } = (await game.node("WinCelebration")).box;
  for (const dancer of ["BlueLady", "YellowLady"]) {
    const { box } = await game.node(dancer);
    assert.ok(box.x + box.width <= 0 || box.x >= width, JSON.stringify({ dancer, box, width }));
  }
});

test("a stop lands the reels 0.2 s apart, also pressed as they land; tier one counts over its 0.8 s, and a spin clears the win", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.tap("Stop");
  await game.until(async () => !(await isTurning(game, 0)), { within: 5 });
  near(await game.timeUntil(async () => !(await isTurning(game, 1))), 0.2, 0.04);
  await game.rest();

  // The button stays until the last reel stands: pressed as the first lands, it hurries the two still to stop.
  const asked = spins(game).length;
  await spin(game, "loss");
  await game.until(() => spins(game).length > asked);
  await game.until(async () => !(await isTurning(game, 0)), { within: 5 });
  await game.tap("Stop");
  await game.until(async () => !(await isTurning(game, 1)), { within: 1 });
  near(await game.timeUntil(async () => !(await isTurning(game, 2))), 0.2, 0.04);
  assert.equal(await game.visible("Stop"), false);
  await game.rest();

  await spin(game, "tier one");
  await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 6 });
  near(await game.timeUntil(async () => (await game.text("Win/Value")) === "1"), 0.8, 0.05);
  await game.rest();
  await spin(game, "loss");
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.rest();
});

test("the celebration's amount and the win readout count eased in and out, as 3p² − 2p³ of the count's progress", async (t) => {
  const game = await start(t);
  await spin(game, "tier one");
  // Tier one counts the win of 1 over 0.8 s, 48 frames: the first frame shown is one frame into the count.
  await game.untilVisible("WinCelebration/Plate/Amount", { within: 8, every: 1 / 60 });
  const eased = (p) => (p <= 0 ? 0 : p >= 1 ? 1 : p * p * (3 - 2 * p));
  for (let frame = 0; frame < 48; frame++) {
    for (const selector of ["WinCelebration/Plate/Amount", "Win/Value"]) {
      const shown = Number(await game.text(selector));
      const [low, high] = [eased(frame / 48) - 0.001, eased((frame + 2) / 48) + 0.001];
      assert.ok(shown >= low && shown <= high, `${selector} at frame ${frame}: ${shown} is not within ${low}..${high}`);
    }
    await game.frames(1);
  }
  await game.rest();
  assert.equal(await game.text("Win/Value"), "1");
});

test("a wheel trigger lights every wheel symbol with the bonus sound as the result lands, before the reels stand", async (t) => {
  const game = await start(t);
  const grid = [
    [8, 5, 6],
    [7, 8, 6],
    [2, 3, 1],
  ];
  game.server.force({ wheel: 0, prize: 1, grid });
  await game.tap("Spin");
  await game.until(() => heard(game, "bonus"), { within: 6 });
  assert.ok(await isTurning(game, 2));
  await game.until(async () => !(await isTurning(game, 2)), { within: 3 });
  assert.deepEqual(await litCells(game, { reels: 3 }), ["0,0", "1,1", "2,2"]);
  await game.rest();
});

test("a round that wins nothing ends without a sound, one that starts the wheel too; a line win sounds", async (t) => {
  const game = await start(t);
  const heardIn = (outcome) => clipsOf(game, () => game.play(outcome));
  assert.deepEqual(await heardIn("loss"), ["spin", "spin-loop"]);
  assert.deepEqual(await heardIn("one line"), ["spin", "spin-loop", "win"]);
  // The wheel's own sounds follow its symbols' as the reels land, with nothing of a lost round between.
  const wheel = await heardIn("wheel prize");
  assert.deepEqual(wheel.slice(0, 5), ["spin", "spin-loop", "bonus", "bonus-music", "wheel-turn"]);
  await game.checkBalance();
});

test("the paytable's arrows turn round at either end, and it opens again at the page last shown", async (t) => {
  await checkPageKept(await start(t), { first: "Pay0", last: "AboutWheel" });
});

test("the low-balance and disconnection popups open over the paytable and leave it open beneath", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  game.server.push("balance:sync", JSON.stringify({ balance: 0.2 }));
  await game.step(0.2);
  assert.deepEqual([await game.visible("LowBalancePopup"), await game.visible("PaytablePopup")], [true, true]);
  await game.tap("LowBalancePopup/Ok");
  assert.equal(await game.visible("PaytablePopup"), true);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  assert.equal(await game.visible("PaytablePopup"), true);
});

// The parrot's spot in the backdrop's picture, and the share of its square that the bird fills about its middle.
const parrot = { spot: { x: 170, y: 1160, size: 300 }, reach: 0.4 };

test("the parrot and the maracas stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_DUWA"), { selector: "Scenery", aspect: 2.05 });
});

test("the wheel of a bonus stands whole between the banner and the spin button in every shape of window", async (t) => {
  const game = await start(t);
  const round = ({ x, y, width, height }) => ({ x: x + width / 2, y: y + height / 2, r: Math.min(width, height) / 2 });
  const faults = [];
  for (const [width, height] of [LANDSCAPE, [1920, 1080], [1280, 720], PORTRAIT]) {
    await game.resize(width, height);
    await game.step(0.5);
    await spin(game, "wheel prize");
    // The wheel grows as it comes to the middle; once it has, the bonus stands as it spins.
    await game.until(async () => (await game.node("Bonus")).scale.x > 1.05, { within: 8 });
    await game.step(1);
    const wheel = round((await game.node("Bonus/WheelBorder")).box);
    const button = round((await game.node("Spin")).box);
    const gap = Math.hypot(wheel.x - button.x, wheel.y - button.y) - wheel.r - button.r;
    if (gap < 0) faults.push(`${width}x${height}: the rim runs ${Math.round(-gap)} px over the spin button`);
    if (!apart((await game.node("Bonus/Pointer")).box, (await game.node("BonusBanner")).box))
      faults.push(`${width}x${height}: the pointer stands on the banner`);
    await game.rest();
  }
  assert.deepEqual(faults, []);
});

test("the parrot shows only where it stands clear of the wheel", async (t) => {
  const game = await launch(t, "SL_DUWA");
  const over = [];
  const windows = [1280, 1360, 1440, 1480, 1560, 1920].map((width) => [width, 720]);
  for await (const { width, shows, landscape } of edgeViews(game, windows, { selector: "Scenery" })) {
    if (!shows) continue;
    const bird = landscape(parrot.spot);
    const wheel = (await game.node("Bonus/WheelBorder")).box;
    const apart = Math.hypot(
      bird.x + bird.width / 2 - (wheel.x + wheel.width / 2),
      bird.y + bird.height / 2 - (wheel.y + wheel.height / 2),
    );
    const gap = apart - wheel.width / 2 - bird.width * parrot.reach;
    if (gap < 0) over.push(`${width}x720: ${Math.round(-gap)} px under the wheel`);
  }
  assert.deepEqual(over, []);
});

test("pointing at a line button and leaving it puts its line out, a winning line too, and leaves the others", async (t) => {
  const game = await start(t);
  const shown = async () => {
    const lines = [];
    for (let line = 1; line <= 5; line++) if (await game.visible(`Payline${line}`)) lines.push(line);
    return lines;
  };
  await game.hover("LineButton3");
  assert.deepEqual(await shown(), [3]);
  await game.hover("Spin");
  assert.deepEqual(await shown(), []);
  await spin(game, "any bars");
  await game.rest();
  const won = await shown();
  assert.ok(won.length > 0, "the round's lines stay drawn");
  const other = [1, 2, 3, 4, 5].find((line) => !won.includes(line));
  if (other) {
    await game.hover(`LineButton${other}`);
    assert.deepEqual(await shown(), [...won, other].sort());
    await game.hover("Spin");
    assert.deepEqual(await shown(), won);
  }
  await game.hover(`LineButton${won[0]}`);
  await game.hover("Spin");
  assert.deepEqual(await shown(), won.slice(1));
});

test("the celebration's digits end on a large win without grouping, and on a finer one rounded to three places", async (t) => {
  const game = await start(t);
  for (const [winAmount, shown] of [
    [1000000, "1000000"],
    [12.0625, "12.062"],
    [7.5, "7.5"],
  ]) {
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = winAmount), times: 1 });
    await spin(game, "tier three");
    await game.untilVisible("WinCelebration", { within: 8 });
    await game.until(async () => (await game.text("WinCelebration/Plate/Amount")) === shown, { within: 10 });
    await game.rest();
  }
});

test("a wheel list as long as its segments fills every one with a number; a shorter one leaves the rest as they stood", async (t) => {
  const prizes = async (game) => {
    const shown = [];
    for (let slice = 0; slice < 8; slice++) shown.push(await game.text(`Slice${slice}/Prize`));
    return shown;
  };
  // The wheel's own segments are blank but for the last, which reads NO BONUS.
  for (const [multipliers, expected] of [
    [
      [2, 3, 5, 10, 25, 8, 15, 40],
      ["2", "3", "5", "10", "25", "8", "15", "40"],
    ],
    [
      [4, 6],
      ["4", "6", "", "", "", "", "", "NO \nBONUS"],
    ],
  ]) {
    const edit = (init) => (init.features.wheelBonus.multipliers = multipliers);
    const game = await launch(t, "SL_DUWA", { before: (server) => server.fault("game:init", { edit }) });
    assert.deepEqual(await prizes(game), expected);
  }
});

test("the paytable's amounts follow the bet's steps; maximum bet leaves them at the bet before", async (t) => {
  const game = await start(t);
  const first = async () => {
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    const pay = (await game.node("Pay0/Text")).text;
    await game.tapThrough("PaytablePopup/Close", "MenuClose");
    return [await game.text("LineBet/Value"), pay];
  };
  // The first pays 60 line bets.
  assert.deepEqual(await first(), ["0.1", "6"]);
  await game.tap("MaxBet");
  assert.deepEqual(await first(), ["2", "6"]);
  await game.tap("BetMinus");
  assert.deepEqual(await first(), ["1", "60"]);
});

test("the celebration's amount stands along the frame's lower edge, under the symbols of every row, and no dancer peeks in", async (t) => {
  const game = await start(t);
  await spin(game, "tier one");
  await game.untilVisible("WinCelebration/Plate", { within: 6 });
  const plate = (await game.node("WinCelebration/Plate")).box;
  for (let reel = 0; reel < 3; reel++) {
    const { box, scale } = await game.node(`Window/Reel${reel}/Cell2/Symbol`);
    // The picture at its own size: a winning symbol grows over its cell while its win plays.
    const height = box.height / scale.y;
    const symbol = { y: box.y + (box.height - height) / 2, height };
    // Below the lowest symbol: it may cross no more than the rim of its picture.
    assert.ok(plate.y > symbol.y + symbol.height * 0.92, JSON.stringify({ reel, plate, box, scale }));
  }
  // Tier one has no big-win stage: the dancer waits wholly beyond the window's edge.
  const dancer = (await game.node("WinCelebration/Dancer")).box;
  assert.ok(dancer.x + dancer.width <= 0 || dancer.x >= LANDSCAPE[0], JSON.stringify(dancer));
  await game.rest();
});

test("in every shape of window the dancer comes in from the right and dances whole beside the frame, clear of the wheel and the controls", async (t) => {
  const game = await start(t);
  const windows = [LANDSCAPE, [1280, 720], [1600, 900], PORTRAIT, ...Object.values(ODD_WINDOWS)];
  const others = ["Bonus/WheelBorder", "Bonus/Pointer", "SlotBorder", "MegaWinLabel", "Game/Balance", "Game/Win"];
  others.push("Game/Title", "Spin", "AutoSpin", "Turbo", "MenuOpen", "GameExit_Button", "TotalBet/BetPlus", "MaxBet");
  const faults = [];
  for (const [width, height] of windows) {
    await game.resize(width, height);
    await game.step(0.5);
    await spin(game, "tier three");
    await game.untilVisible("MegaWinLabel", { within: 6 });
    await game.step(0.6);
    const dancer = (await game.node("WinCelebration/Dancer")).box;
    const shape = `${width}x${height}: the dancer ${JSON.stringify(dancer)}`;
    if (!inside(dancer, { x: 0, y: 0, width, height })) faults.push(`${shape} is cut`);
    // Called in from the right, she stands at the frame's right, which an upright window turns to face down.
    const along = (box) => (height > width ? box.y + box.height / 2 : box.x + box.width / 2);
    if (along(dancer) < along((await game.node("SlotBorder")).box)) faults.push(`${shape} dances at the reels' left`);
    for (const other of others)
      for (const { path, box } of await game.nodes(other))
        if (!apart(dancer, box)) faults.push(`${shape} covers ${path}`);
    await game.tap("SkipCelebration");
    await game.untilTappable("Spin", { within: 5 });
  }
  assert.deepEqual(faults, []);
  await game.rest();
});

test("a five-times win fades in, dims to 0.4 and calls the dancer in from 40 % of its 2 s count, holds 2 s, then leaves no coin", async (t) => {
  const game = await start(t);
  await spin(game, "tier two");
  await game.untilVisible("WinCelebration", { within: 6 });
  const shown = game.time;
  await game.step(0.16);
  assert.equal((await game.node("WinCelebration")).alpha, 1);
  await game.untilVisible("BigWinLabel", { within: 1 });
  near(game.time - shown, 0.8, 0.1);
  // The coins come a dozen at a time, a batch every 0.35 s.
  const coins = async () => (await game.nodes("WinCelebration/Coins/Coin")).length;
  assert.equal(await coins(), 12);
  await game.step(0.26);
  assert.equal((await game.node("SkipCelebration")).color, "#00000066");
  assert.equal(await coins(), 12);
  // Called in at 0.8 s, the dancer has come to her place 0.5 s later.
  await game.step(0.26);
  assert.equal(await coins(), 24);
  const arrived = (await game.node("WinCelebration/Dancer")).position;
  await game.step(0.2);
  assert.deepEqual((await game.node("WinCelebration/Dancer")).position, arrived);
  // The round goes on at the start of the outro, after the count and the hold.
  await game.untilTappable("Spin", { within: 5 });
  near(game.time - shown, 4, 0.1);
  await game.untilHidden("WinCelebration", { within: 1 });
  assert.equal(await coins(), 0);
  await game.rest();
});

test("a malformed size from the platform is warned of 0.2 s later and changes nothing; an empty one drops the size still waiting, unwarned", async (t) =>
  checkMalformedSizes(await start(t), { empty: "dropped", wait: 0.2 }));

test("a portrait size from the platform turns the game 0.2 s later, over 0.2 s, and back", async (t) =>
  checkTurnTimes(await start(t), { wait: 0.2, seconds: 0.2 }));

describe("the balance at the bet, a second init, the wheel's empty index and the celebration's taps", () => {
  test("a balance equal to the total bet spins; a thousandth under opens the low-balance popup and asks nothing", async (t) => {
    for (const [balance, spun] of [
      [0.5, true],
      [0.499, false],
    ]) {
      const game = await start(t, balance);
      await game.step(0.3);
      assert.equal(await game.visible("LowBalancePopup"), !spun, `opened at ${balance}`);
      if (!spun) await game.tap("LowBalancePopup/Ok");
      await spin(game, "loss");
      await game.step(1.5);
      assert.equal(spins(game).length, spun ? 1 : 0, String(balance));
      assert.equal(await game.visible("LowBalancePopup"), !spun, `after the spin at ${balance}`);
      await game.rest();
    }
  });

  test("a second init changes the paytable's amounts at the bet chosen, and enters nothing", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    await pushInitAgain(game, (init) => {
      init.uiData.paylines.symbols[6].multiplier = [100, 0, 0];
      init.player = { balance: 5 };
    });
    assert.equal(game.entered.length, 1);
    assert.deepEqual([await game.text("TotalBet/Value"), await game.text("Balance/Value")], ["1", "1000.000"]);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    assert.equal((await game.node("Pay0/Text")).text, "20");
  });

  test("a wheel index the server leaves empty stops the wheel on the first segment", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.bonusResult.wheelIndex = null) });
    await spin(game, "wheel prize");
    await game.untilVisible("BonusBanner", { within: 6 });
    await game.until(() => heard(game, "fanfare"), { within: 12 });
    await game.step(1.2);
    const { rotation } = await game.node("Bonus/Wheel");
    // Segment 0 stands at the pointer at a whole number of turns.
    const turned = ((rotation % 360) + 360) % 360;
    const fromFirst = Math.min(turned, 360 - turned);
    assert.ok(fromFirst <= 5.5, String(rotation));
    await game.rest();
    await game.checkBalance();
  });

  test("a spin made while a small celebration still shows skips it to its 0.3 s outro, at its full amount", async (t) => {
    const game = await start(t);
    await spin(game, "tier one");
    await game.untilVisible("WinCelebration", { within: 6 });
    await game.untilTappable("Spin", { within: 1 });
    assert.equal(await game.visible("WinCelebration"), true);
    await spin(game, "loss");
    assert.equal(await game.text("Win/Value"), "0.000");
    near(await timeToHide(game, "WinCelebration"), 0.3, 0.05);
    await game.rest();
    await game.checkBalance();
  });

  test("the dimming takes a tap only once the big-win stage is in, and a second tap in the outro changes nothing", async (t) => {
    const game = await start(t);
    await spin(game, "tier two");
    await game.untilVisible("WinCelebration", { within: 6 });
    await game.step(0.3);
    assert.equal(await game.tappable("SkipCelebration"), false);
    await game.untilVisible("BigWinLabel", { within: 2 });
    await game.step(0.1);
    await game.tap("SkipCelebration");
    await game.frames(1);
    assert.equal(await game.text("Win/Value"), "2.5");
    assert.equal(await game.tappable("SkipCelebration"), false);
    await game.untilTappable("Spin", { within: 1 });
    await game.rest();
    await game.checkBalance();
  });

  test("once the player has said yes to leaving, a lost link brings no disconnection popup and no keeps the quit popup", async (t) => {
    const game = await start(t);
    await game.tap("GameExit_Button");
    await game.tap("QuitPopup/Yes");
    game.server.disconnect();
    await game.step(0.2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.equal(await game.visible("QuitPopup"), true);
  });

  test("auto spin waits out a large celebration's count and hold, then 1.2 s, before its next spin", async (t) => {
    const game = await start(t);
    game.server.force("tier two");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("WinCelebration", { within: 6 });
    const shown = game.time;
    await game.until(() => spins(game).length === 2, { within: 10 });
    // A 2 s count and a 2 s hold; the outro lets the round go on as it starts, and the next round asks once its
    // three reels have set off, a tenth of a second apart.
    near(game.time - shown, 2 + 2 + 1.2 + 0.3, 0.1);
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });

  test("the bet wraps round at both ends, the total bet five lines of it", async (t) => {
    const game = await start(t);
    assert.equal(await game.text("TotalBet/Value"), "0.5");
    await game.tap("BetMinus");
    assert.equal(await game.text("TotalBet/Value"), "10");
    await game.tap("BetPlus");
    assert.equal(await game.text("TotalBet/Value"), "0.5");
  });

  test("the paytable's arrows click as they turn the page", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    for (const arrow of ["PaytablePopup/Next", "PaytablePopup/Previous"])
      assert.deepEqual(await clipsOf(game, () => game.tap(arrow)), ["click"], arrow);
  });

  test("a win that names no line sounds the loss before the small win's own sound, and lights nothing", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => Object.assign(answer.payload, { winAmount: 0.2, wins: [] }),
    });
    const clips = await clipsOf(game, async () => {
      await spin(game, "loss");
      await game.rest();
    });
    assert.deepEqual(
      clips.filter((clip) => clip === "lose" || clip === "win"),
      ["lose", "win"],
    );
    assert.deepEqual(await litCells(game, { reels: 3 }), []);
    await game.checkBalance();
  });

  test("a wheel index off either end of the wheel ends the round at the server's balance, without a wheel", async (t) => {
    const game = await start(t);
    for (const wheelIndex of [-1, 8]) {
      game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.bonusResult.wheelIndex = wheelIndex) });
      await spin(game, "wheel prize");
      let wheelShown = false;
      for (let step = 0; step < 60 && !(await game.tappable("Spin")); step++) {
        wheelShown ||= await game.visible("BonusBanner");
        await game.step(0.25);
      }
      assert.equal(wheelShown, false, `index ${wheelIndex}`);
      await game.rest();
      assert.equal(await game.shownBalance(), game.server.balance);
    }
  });

  test("the sound switched off stays off through a trip to the background; the music comes back", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close", "MenuClose");
    await game.focus(false);
    await game.step(0.2);
    await game.focus(true);
    await game.step(0.2);
    assert.ok((await heardNow(game)).music > 0);
    await spin(game, "loss");
    await game.step(0.3);
    assert.equal((await heardNow(game))["spin-loop"] ?? 0, 0);
    await game.rest();
  });
});

describe("the wheel's set-up", () => {
  test("a later init's wheel shows from the next bonus or bet change, not at once", async (t) => {
    const prizes = async (game) => {
      const shown = [];
      for (let slice = 0; slice < 7; slice++) shown.push(await game.text(`Slice${slice}/Prize`));
      return shown;
    };
    const first = ["2", "3", "5", "10", "25", "8", "15"];
    const later = ["4", "6", "9", "12", "30", "7", "20"];
    const changed = (init) => (init.features.wheelBonus.multipliers = later.map(Number));
    const game = await start(t);
    await pushInitAgain(game, changed);
    assert.deepEqual(await prizes(game), first);
    await spin(game, "wheel prize");
    await game.untilVisible("BonusBanner", { within: 6 });
    assert.deepEqual(await prizes(game), later);
    await game.rest();

    const other = await start(t);
    await pushInitAgain(other, changed);
    await other.tap("BetPlus");
    assert.deepEqual(await prizes(other), later);
  });
});

describe("the link's liveness", () => {
  test("unanswered pings open the reconnection popup at the third, 6 s on, and lose the link at the fifth, 10 s on", async (t) => {
    const game = await start(t);
    const pings = () => game.server.received("ping").length;
    game.server.fault("game:ping", { silence: true });
    const sent = pings();
    await game.until(() => pings() > sent, { every: 0 });
    const from = game.time;
    await game.untilVisible("ReconnectPopup", { within: 8 });
    near(game.time - from, 6, 0.1);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.untilVisible("DisconnectPopup", { within: 6 });
    near(game.time - from, 10, 0.1);
  });

  test("a pong after the reconnection popup has opened closes it at the next cycle, and the link stays", async (t) => {
    const game = await start(t);
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    lift();
    await game.untilHidden("ReconnectPopup", { within: 4.1 });
    await game.step(12);
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("the music and sound switched off are on again at the next launch", async (t) => {
    const dataDir = t.temporaryFolder();
    const game = await launch(t, "SL_DUWA", { dataDir });
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Sound");
    await game.step(0.2);
    assert.deepEqual(
      [(await game.node("SettingsPopup/Music")).on, (await game.node("SettingsPopup/Sound")).on],
      [false, false],
    );
    await game.close();
    const again = await launch(t, "SL_DUWA", { dataDir });
    await again.tapThrough("MenuOpen", "Menu/Settings");
    assert.deepEqual(
      [(await again.node("SettingsPopup/Music")).on, (await again.node("SettingsPopup/Sound")).on],
      [true, true],
    );
    assert.ok((await heardNow(again)).music > 0);
  });
});

test("the wheel idles a turn in 8 s, spins a turn a second from 7 s, idles again 4 s after its stop, and its banner stays", async (t) => {
  const game = await start(t);
  const turnedIn = async (seconds) => {
    const before = (await game.node("Bonus/Wheel")).rotation;
    await game.step(seconds);
    return (await game.node("Bonus/Wheel")).rotation - before;
  };
  near(await turnedIn(2), -90, 1);
  await spin(game, "wheel prize");
  await game.untilVisible("BonusBanner", { within: 8, every: 0 });
  // The idle turn goes on through the opening.
  near(await turnedIn(1), -45, 1);
  await game.until(() => heard(game, "wheel-turn"), { within: 7, every: 0 });
  near(await turnedIn(0.5), -180, 2);
  // The spin's sound ends as the wheel stops; the wheel slides back 3 s later and idles a second after that.
  await game.until(async () => !(await heard(game, "wheel-turn")), { within: 10, every: 0 });
  await game.step(3);
  assert.equal(await turnedIn(0.9), 0);
  await game.step(0.2);
  near(await turnedIn(1), -45, 1);
  await game.rest();
  await game.checkBalance();
  assert.ok(await game.visible("BonusBanner"), "the bonus banner hid again");
  await spin(game, "loss");
  await game.rest();
  assert.ok(await game.visible("BonusBanner"), "the next round hid the bonus banner");
});

describe("the dancers of the wheel", () => {
  test("each dancer dances its loop from the moment she comes in, the yellow one a second after the blue", async (t) => {
    const game = await start(t);
    const dancing = async (dancer) => (await game.node(dancer)).animation ?? "";
    await spin(game, "wheel prize");
    await game.untilVisible("BonusBanner", { within: 6, every: 0 });
    const x = async (dancer) => (await game.node(dancer)).position.x;
    assert.deepEqual([await dancing("BlueLady"), await dancing("YellowLady")], ["animation", ""]);
    near(await game.timeUntil(async () => (await dancing("YellowLady")) === "animation"), 1, 0.05);
    // The blue one takes 2 s to her place; the yellow one comes in over 2 s, holds 3 s and leaves over 2 s.
    await game.step(0.95);
    const blueAt = await x("BlueLady");
    await game.step(0.1);
    assert.ok(blueAt < (await x("BlueLady")), "the blue dancer stood before her 2 s were up");
    const yellowIn = await x("YellowLady");
    await game.step(4.9);
    assert.deepEqual([await dancing("BlueLady"), await dancing("YellowLady")], ["animation", "animation"]);
    const yellowOut = await x("YellowLady");
    assert.ok(yellowOut > yellowIn, "the yellow dancer left before her 5 s in and holding");
    await game.step(0.9);
    const leaving = await x("YellowLady");
    await game.step(0.2);
    assert.ok(leaving < (await x("YellowLady")), "the yellow dancer was out before her 7 s were up");
    const out = await x("YellowLady");
    await game.step(0.2);
    assert.equal(await x("YellowLady"), out);
    await game.rest();
    await game.checkBalance();
  });
});

describe("a refused spin and the pause after a wheel", () => {
  test("a spin refused for the balance clicks for its popup and for auto spin's stop after its press, and leaves the bulbs round the reels holding the spin's chase", async (t) => {
    const game = await start(t, 0.5);
    await spin(game, "loss");
    await game.rest();
    assert.deepEqual(await clipsOf(game, () => game.tap("Spin"), { frames: 6 }), ["spin", "click", "click"]);
    await game.step(2);
    const seen = [];
    for (let step = 0; step < 30; step++) {
      seen.push((await game.node("SlotBorder")).sprite);
      await game.step(0.1);
    }
    assert.deepEqual(new Set(seen).size, 1, seen.join());
  });

  test("auto spin goes on 0.2 s after a wheel's prize that the spin's lines did not win, as its celebration's outro begins", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => Object.assign(answer.payload, { winAmount: 0, wins: [] }),
    });
    game.server.force("wheel prize");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("WinCelebration", { within: 20 });
    const shown = game.time;
    await game.until(() => spins(game).length === 2, { within: 10 });
    // Twenty-five times the bet counts for 3 s and holds 2.5 s; the next round asks once its reels have set off.
    near(game.time - shown, 3 + 2.5 + 0.2 + 0.3, 0.1);
    await game.tap("AutoSpinStop");
    await game.rest();
  });
});

test("a winning symbol plays its frames at a pace its frame count sets", async (t) => {
  const game = await start(t);
  // Twenty frames at a speed of 20 - 5: each shows 20 / (24 x 15) s, the first twice over.
  const pass = (21 * 20) / (24 * 15);
  game.server.force("any bars");
  await game.tap("Spin");
  await game.until(async () => (await litCells(game, { reels: 3 })).length > 0, { within: 6, every: 1 / 60 });
  const [row, reel] = (await litCells(game, { reels: 3 }))[0].split(",");
  const frame = async () => (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame;
  await game.until(async () => (await frame()) > 0, { every: 1 / 60 });
  const started = game.time - (2 * pass) / 21;
  await game.until(async () => (await frame()) === 0, { within: 3, every: 1 / 60 });
  near(game.time - started, pass, 0.04);
});

test("auto spin stopped in the pause after a round gives the controls back at once, with its click", async (t) => {
  const game = await start(t);
  game.server.force("one line");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 1, { within: 5 });
  // The round ends 2.7 s after its request, and a win's pause of 1.2 s follows.
  await game.step(3.1);
  const clips = await clipsOf(game, () => game.tap("AutoSpinStop"));
  await game.frames(1);
  assert.deepEqual([clips, (await game.node("Spin")).interactable], [["click"], true]);
  await game.step(2);
  assert.equal(spins(game).length, 1);
  await game.checkBalance();
});

describe("the wheel's close, from its stop", () => {
  test("1.5 s after the stop the blue dancer leaves and the base music returns; at 3 s the reels slide back", async (t) => {
    const game = await start(t);
    const reels = async () => (await game.node("Reels")).position.x;
    const rest = await reels();
    await spin(game, "wheel prize");
    await game.until(() => heard(game, "fanfare"), { within: 20, every: 0 });
    const aside = await reels();
    assert.notEqual(aside, rest);
    const dancer = async () => (await game.node("BlueLady")).position.x;
    const standing = await dancer();
    await game.step(1.4);
    assert.deepEqual([await dancer(), await heard(game, "bonus-music")], [standing, true]);
    await game.step(0.2);
    assert.ok((await dancer()) < standing, "she sets off");
    assert.equal(await heard(game, "bonus-music"), false);
    await game.step(1.3);
    assert.equal(await reels(), aside);
    near(1.4 + 0.2 + 1.3 + (await game.timeUntil(async () => (await reels()) !== aside)), 3, 0.05);
    await game.rest();
    await game.checkBalance();
  });
});

describe("the celebration's glow and its outro", () => {
  test("the big-win glow grows in 0.35 s and turns clockwise a full turn every 8 s, on through the outro", async (t) => {
    const game = await start(t);
    await spin(game, "tier two");
    await game.untilVisible("WinCelebration/Glow", { within: 8, every: 0 });
    const scales = [];
    for (let look = 0; look < 3; look++, await game.step(0.175))
      scales.push((await game.node("WinCelebration/Glow")).scale.x);
    assert.ok(scales[0] < 0.4 && scales[1] > 0.5, `${scales}`);
    near(scales[2], 1, 0.01);
    const angle = async () => (await game.node("WinCelebration/Glow")).rotation;
    const before = await angle();
    await game.step(1);
    near((((await angle()) - before + 540) % 360) - 180, -45, 1);
    // The outro begins 4 s after the celebration opened: its count of 2 s and its hold of 2 s.
    await game.untilTappable("Spin", { within: 5 });
    const leaving = await angle();
    await game.step(0.1);
    near((((await angle()) - leaving + 540) % 360) - 180, -4.5, 0.5);
    await game.rest();
  });

  test("in the outro the coins fade over 0.3 s as they fall, and the celebration fades out in 0.3 s", async (t) => {
    const game = await start(t);
    await spin(game, "tier two");
    await game.untilVisible("WinCelebration/Glow", { within: 8, every: 0 });
    await game.untilTappable("Spin", { within: 5, every: 0 });
    const coins = async () => (await game.nodes("WinCelebration/Coins/Coin")).filter(({ visible }) => visible);
    const before = await coins();
    assert.ok(before.length > 0);
    await game.step(0.15);
    const fading = await coins();
    assert.ok(fading.length > 0);
    for (const coin of fading) assert.ok(coin.alpha > 0.05 && coin.alpha < 0.95, `${coin.alpha}`);
    assert.ok((await game.node("WinCelebration")).alpha < 0.95);
    near(await timeToHide(game, "WinCelebration"), 0.15, 1 / 30);
    await game.rest();
  });
});

describe("the wheel symbols' sound", () => {
  test("a wheel trigger sounds its symbol once for every cell that shows it, all as the result lands", async (t) => {
    const game = await start(t);
    let matrix;
    game.server.fault("SPIN", { times: 1, edit: (answer) => (matrix = answer.matrix) });
    game.server.force({
      wheel: 0,
      prize: 1,
      grid: [
        [8, 5, 8],
        [7, 8, 6],
        [2, 3, 1],
      ],
    });
    const from = game.sounds.length;
    await game.tap("Spin");
    await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "bonus"), { within: 6, every: 0 });
    await game.frames(1);
    const cells = matrix.flat().filter((id) => Number(id) === 8).length;
    assert.ok(cells >= 3);
    assert.equal(game.sounds.slice(from).filter(({ clip }) => clip === "bonus").length, cells);
    await game.rest();
    await game.checkBalance();
  });
});

describe("the celebration's picture digits", () => {
  test("the celebration's amount is drawn in picture digits, the point as a picture of its own", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 7.5), times: 1 });
    await spin(game, "tier three");
    await game.until(async () => (await game.text("WinCelebration/Plate/Amount")) === "7.5", { within: 10 });
    const { markup } = await game.node("WinCelebration/Plate/Amount");
    assert.deepEqual(
      [...markup.matchAll(/<sprite[= ](?:index=)?(\d+)>/g)].map(([, glyph]) => Number(glyph)),
      [7, 10, 5],
      markup,
    );
    assert.equal(markup.replace(/<sprite[^>]*>/g, ""), "", "nothing but glyphs");
    await game.rest();
  });
});

describe("the line buttons before the game data", () => {
  test("until the game data comes the line buttons lie under the input blocker; the init lifts it", async (t) => {
    const game = await launch(t, "SL_DUWA", {
      ready: false,
      before: (server) => server.fault("game:init", { delay: 3000, times: 1 }),
    });
    await game.until(async () => (await game.nodes("LineButton3")).length > 0, { within: 3 });
    await assert.rejects(game.hover("LineButton3"), /covered by .*RaycastBlocker/);
    for (let line = 1; line <= 5; line++) assert.equal(await game.visible(`Payline${line}`), false, `line ${line}`);
    await game.until(() => game.entered.length === 1, { within: 5 });
    await game.step(0.1);
    await game.hover("LineButton3");
    assert.equal(await game.visible("Payline3"), true);
  });
});

describe("the wheel's border", () => {
  test("the border plays its first list once as the wheel spins and loops its second from the stop, each a frame every frames / 24 / (frames - 13) s, and is still again 3 s on", async (t) => {
    const game = await start(t);
    const border = async () => {
      const { sprite, frame, frames } = await game.node("Bonus/WheelBorder");
      return { sprite, frame, frames, time: game.time };
    };
    const still = await border();
    assert.deepEqual([still.sprite, still.frame], ["wheel-border", -1]);
    await spin(game, "wheel prize");
    await game.until(() => heard(game, "wheel-turn"), { within: 12, every: 0 });
    // One look a frame, from the spin until 3.5 s after the stop, which silences the wheel's turn.
    const spun = [];
    while (await heard(game, "wheel-turn")) {
      spun.push(await border());
      await game.frames(1);
    }
    const stop = game.time;
    const stopped = [];
    while (game.time < stop + 3.5) {
      stopped.push(await border());
      await game.frames(1);
    }
    /** Checks one list's run: its pace, and whether it comes round again. */
    const checkRun = (seen, loops, what) => {
      const { frames } = seen[0];
      assert.ok(frames > 13, `${what}: ${frames} frames`);
      const step = frames / 24 / (frames - 13);
      const run = seen.filter((look) => look.frame >= 0);
      const changes = run.filter((look, at) => at > 0 && look.frame !== run[at - 1].frame);
      assert.ok(changes.length >= 5, `${what}: ${changes.length} changes`);
      // The first frame stands for two steps, then each for one.
      near(changes[0].time - run[0].time, 2 * step, 1.5 / 60);
      for (let at = 1; at < changes.length; at++) near(changes[at].time - changes[at - 1].time, step, 1.5 / 60);
      const wraps = changes.filter((look, at) => look.frame < (at > 0 ? changes[at - 1].frame : run[0].frame));
      assert.equal(wraps.length > 0, loops, `${what}: ${run.map((look) => look.frame).join()}`);
    };
    assert.equal(spun[0].frame, 0, "the first list from its first frame as the wheel spins");
    checkRun(spun, false, "first list");
    const second = stopped.filter((look) => look.time < stop + 3 - 0.05);
    assert.equal(second[1].frame, 0, "the second list from its first frame at the stop");
    checkRun(second.slice(1), true, "second list");
    const rest = stopped.find((look) => look.frame === -1);
    near(rest.time - stop, 3, 0.1);
    assert.equal(rest.sprite, "wheel-border");
    await game.rest();
    await game.checkBalance();
  });
});

test("the wheel turns at least 2 s before its segment can stop it, and stops within the turn after", async (t) => {
  const game = await start(t);
  for (const index of [0, 4, 7]) {
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.bonusResult.wheelIndex = index) });
    await spin(game, "wheel prize");
    await game.until(() => heard(game, "wheel-turn"), { within: 20, every: 0 });
    const turned = await game.timeUntil(async () => !(await heard(game, "wheel-turn")), { every: 0, within: 5 });
    assert.ok(turned >= 2 - 0.02 && turned <= 3 + 0.02, `segment ${index}: ${turned}`);
    await game.rest();
  }
  await game.checkBalance();
});

describe("a winning symbol's size", () => {
  test("each winning symbol grows by its own factor while it plays, and the next spin gives it its size back", async (t) => {
    const game = await start(t);
    // By symbol id, the factor each one grows by as its win plays.
    const grows = [1, 1, 1.1, 1.6, 1.3, 1.4, 1.6, 2.5, 1.9];
    const seen = new Set();
    for (const outcome of ["one line", "any bars", "one line", "any bars"]) {
      game.server.force(outcome);
      await game.tap("Spin");
      await game.until(async () => (await litCells(game, { reels: 3 })).length > 0, { within: 8, every: 1 / 60 });
      await game.frames(2);
      const lit = await litCells(game, { reels: 3 });
      for (const cell of lit) {
        const [row, reel] = cell.split(",");
        const symbol = await game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
        const id = Number(symbol.sprite.split("/").pop());
        seen.add(id);
        near(symbol.scale.x, grows[id], 0.01);
      }
      await game.rest();
      game.server.force("loss");
      await game.tap("Spin");
      await game.frames(1);
      for (const cell of lit) {
        const [row, reel] = cell.split(",");
        near((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).scale.x, 1, 0.001);
      }
      await game.rest();
    }
    assert.ok(seen.size >= 2, [...seen].join());
    await game.checkBalance();
  });
});

test("a button under the pointer swells to 1.1 in 0.2 s, overshooting on its way, and one that takes no input keeps its size", async (t) => {
  const game = await start(t);
  const scale = async () => (await game.node("BetPlus")).scale.x;
  await game.hover("BetPlus");
  await game.step(0.1);
  // Out-back stands at 1.088 of the way halfway, where out-quad would stand at 0.75.
  near(await scale(), 1.1088, 0.004);
  await game.step(0.15);
  near(await scale(), 1.1, 1e-4);
  await game.hover("Spin");
  await game.step(0.25);
  near(await scale(), 1, 1e-4);

  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.tappable("BetPlus"), false);
  await game.hover("BetPlus");
  await game.step(0.25);
  near(await scale(), 1, 1e-4);
  await game.rest();
});

test("a wheel trigger sounds the bonus once for each of its wheel symbols", async (t) => {
  const game = await start(t);
  const grid = [
    [8, 5, 6],
    [7, 8, 6],
    [2, 3, 8],
  ];
  game.server.force({ wheel: 0, prize: 1, grid });
  const before = game.sounds.length;
  await game.tap("Spin");
  await game.until(async () => !(await isTurning(game, 2)), { within: 9 });
  await game.step(0.5);
  assert.equal(game.sounds.slice(before).filter(({ clip }) => clip === "bonus").length, 3);
  await game.rest();
});

test("a press shrinks a button to 0.8 in 0.2 s and its release takes it back to its rest size, both easing out", async (t) => {
  const game = await start(t);
  const scale = async () => (await game.node("BetPlus")).scale.x;
  const on = await game.aim("BetPlus");
  await game.pointer("move", on);
  await game.step(0.3);
  const hovered = await scale();
  // A tween moves in the frame that starts it too.
  const outQuad = 1 - (1 - (0.1 + 1 / 60) / 0.2) ** 2;
  await game.pointer("down", on);
  await game.step(0.1);
  near(await scale(), hovered - (hovered - 0.8) * outQuad, 0.002);
  await game.step(0.15);
  near(await scale(), 0.8, 1e-3);
  await game.pointer("up", on);
  await game.step(0.1);
  near(await scale(), 0.8 + 0.2 * outQuad, 0.002);
  await game.step(0.15);
  near(await scale(), 1, 1e-3);
});

test("details: the menu lifts the paytable 125 and the settings 250 in 0.1 s with a click, and folds them 0.1 s after its close, with another", async (t) => {
  const game = await start(t);
  const y = async (item) => (await game.node(`Menu/${item}`)).position.y;
  const rest = [await y("Paytable"), await y("Settings")];
  const lifted = async () => [(await y("Paytable")) - rest[0], (await y("Settings")) - rest[1]].map(Math.round);
  assert.deepEqual(await clipsOf(game, () => game.tap("MenuOpen")), ["click"]);
  await game.step(0.1);
  assert.deepEqual(await lifted(), [125, 250]);
  assert.equal(await game.visible("MenuOpen"), false);
  assert.deepEqual(await clipsOf(game, () => game.tap("MenuClose")), ["click"]);
  await game.step(0.05);
  assert.equal(await game.visible("Menu/Paytable"), true, "still out while it folds");
  await game.step(0.06);
  assert.deepEqual(await lifted(), [0, 0]);
  assert.deepEqual(
    [await game.visible("Menu/Paytable"), await game.visible("Menu/Settings"), await game.visible("MenuClose")],
    [false, false, false],
  );
  assert.equal(await game.visible("MenuOpen"), true);
});

test("details: the wheel's turn sounds once, unlooped, and its stop cuts it for the win's fanfare", async (t) => {
  const game = await start(t);
  const bonusClips = ["wheel-turn", "fanfare", "lose"];
  await spin(game, "wheel prize");
  const heard = [];
  while (!(await game.visible("WinCelebration"))) {
    await game.frames(1);
    const now = (await game.playing()).filter(({ clip }) => bonusClips.includes(clip));
    assert.ok(now.length <= 1, JSON.stringify(now));
    if (now[0] && heard.at(-1)?.clip !== now[0].clip) heard.push(now[0]);
  }
  assert.deepEqual(
    heard.map(({ clip, loop }) => [clip, loop]),
    [
      ["wheel-turn", false],
      ["fanfare", false],
    ],
  );
  await game.rest();
});

test("details: the music switched off silences the base music and the bonus's music, and nothing else", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
  await game.step(0.2);
  assert.equal((await heardNow(game)).music ?? 0, 0);
  await spin(game, "wheel prize");
  await game.step(0.3);
  assert.ok(((await heardNow(game))["spin-loop"] ?? 0) > 0, "the reels' sound");
  await game.untilVisible("BonusBanner", { within: 6 });
  await game.step(1);
  assert.equal((await heardNow(game))["bonus-music"] ?? 0, 0);
  await game.rest();
});

test("details: unhurried, the reels land 0.6 s apart; with turbo on, 0.2 s apart", async (t) => {
  const game = await start(t);
  for (const [turbo, gap] of [
    [false, 0.6],
    [true, 0.2],
  ]) {
    if (turbo) await game.tap("Turbo");
    await spin(game, "loss");
    await game.until(async () => !(await isTurning(game, 0)), { within: 5, every: 1 / 60 });
    near(await game.timeUntil(async () => !(await isTurning(game, 1)), { every: 1 / 60 }), gap, 0.04);
    near(await game.timeUntil(async () => !(await isTurning(game, 2)), { every: 1 / 60 }), gap, 0.04);
    await game.rest();
  }
});

test("details: a hand-off without an address connects to the settings' development server", async (t) => {
  const server = await t.startServer({ seed: 1 });
  const game = await launch(t, "SL_DUWA", { server, settings: { games: { testSocketURI: server.url } } });
  const token = await server.launchToken("SL_DUWA");
  const before = server.received("connect /playground").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", "", token, "");
  await game.until(() => server.received("connect /playground").length === before + 1, { within: 5 });
  assert.deepEqual(server.received("connect /playground").at(-1).auth, { token });
  await game.untilTappable("Spin", { within: 3 });
});
