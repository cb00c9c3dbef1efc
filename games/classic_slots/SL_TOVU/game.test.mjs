import {
  checkNoticesLog,
  checkSilentServer,
  clipsOf,
  near,
  nearEdges,
  sentTexts,
  spin,
} from "../../../kit/line_slot/player.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { describe } from "node:test";
import { checkEdgeScenery, inside } from "../../../kit/widgets/testing.mjs";
import { unreadSpinAnswer } from "../../../kit/popups/scenarios.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_TOVU", { before: (server) => (server.balance = balance) });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const bonusReel = 3;
const reelY = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y;
const lit = (game, selector) => game.visible(`${selector}/Glow`);
/** Chooses a bet from its row, opening the row when it is put away; a choice leaves it open. */
const chooseBet = async (game, index) => {
  if (!(await game.visible("Bet_Panel"))) await game.tap("Bet");
  await game.tap(`Bet_Panel/BetButton${index}`);
};
const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

test("a spin sends its five keys; three single sevens light their row of the glass, and a blank rests off the line", async (t) => {
  const game = await start(t);
  assert.equal(await game.text("Balance/Value"), "1000.00");
  assert.equal(await game.text("TotalBet/Value"), "0.5");
  assert.equal(await game.text("Single7_Combo/Amount"), "12.5");
  const sevens = await clipsOf(game, async () => {
    await spin(game, "single sevens");
    await game.rest({ within: 15 });
  });
  assert.ok(sevens.includes("win") && !sevens.includes("fanfare"), sevens.join());
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":0,"Event":"","lastWinning":0,"index":0}}']);
  assert.equal(await lit(game, "Single7_Combo"), true);
  assert.equal(await lit(game, "Triple7_Combo"), false);
  assert.equal(await game.visible("Animated_Win_Line"), true);
  assert.equal(await game.visible("Normal_Win_Line"), false);
  // The bonus reel's blank: it rests half a face above the line, the symbol reels on it.
  const cell = 220;
  near(await reelY(game, 3), cell / 2, 0.5);
  near(await reelY(game, 0), 0, 0.5);
  assert.equal(await game.text("Win/Value"), "12.50");
  await game.checkBalance();

  // A mixture beside a multiplier lights the bonus face's overlay but no row of the glass, to the bonus fanfare.
  const mixture = await clipsOf(game, async () => {
    await spin(game, "any mixture with 5X");
    await game.rest({ within: 15 });
  });
  assert.ok(mixture.includes("fanfare"), mixture.join());
  assert.equal(await lit(game, "Single7_Combo"), false);
  assert.equal(await game.visible("5X_Anim"), true);
  assert.equal(await game.visible("Animated_Win_Line"), true);

  // A blank on a symbol reel wins nothing, and nothing plays.
  await spin(game, "blank on a reel");
  await game.rest({ within: 15 });
  assert.equal(await game.visible("Animated_Win_Line"), false);
  assert.equal(await game.visible("2Dollar_Anim"), false);
  near(await reelY(game, 1), cell / 2, 0.5);
  await game.checkBalance();
});

test("respins replay the result with no request, paying the server's win in equal shares", async (t) => {
  const game = await start(t);
  await spin(game, "respins of 40 over 3");
  await game.until(() => spins(game).length === 1, { within: 5 });
  await game.untilVisible("FreeSpin_Panel", { within: 10 });
  assert.equal((await game.node("Frame")).color, "#ffff00ff", "the reel frame turns yellow for the run");
  const server = game.server.balance;
  assert.equal(await game.text("Win/Value"), "10.00");
  assert.equal(await game.text("Balance/Value"), (server - 30).toFixed(2));
  assert.equal(await game.text("FreeSpinCount"), "3");
  const shown = [];
  for (let replay = 1; replay <= 3; replay++) {
    await game.until(async () => Number(await game.text("Balance/Value")) >= server - 30 + replay * 10 - 0.001, {
      within: 10,
    });
    shown.push([await game.text("Win/Value"), await game.text("Balance/Value")]);
  }
  assert.deepEqual(shown, [
    ["10.00", (server - 20).toFixed(2)],
    ["10.00", (server - 10).toFixed(2)],
    ["10.00", server.toFixed(2)],
  ]);
  await game.untilHidden("FreeSpin_Panel", { within: 10 });
  assert.equal((await game.node("Frame")).color, "#ffffffff", "the reel frame is white again after the run");
  await game.rest({ within: 10 });
  assert.equal(spins(game).length, 1, "the replays send nothing");
  await game.checkBalance();
});

test("the way out stays usable during respins and leads to the lobby", async (t) => {
  const game = await start(t);
  await spin(game, "respins of 40 over 3");
  await game.untilVisible("FreeSpin_Panel", { within: 10 });
  await game.tap("GameExit_Button");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

test("a balance pushed during respins is shown less the shares still to come, which then add up to it", async (t) => {
  const game = await start(t);
  await spin(game, "respins of 40 over 3");
  await game.untilVisible("FreeSpin_Panel", { within: 10 });
  const pushed = game.server.balance + 50;
  game.server.syncBalance(pushed);
  await game.frames(2);
  const shown = [await game.text("Balance/Value")];
  await game.until(
    async () => {
      const now = await game.text("Balance/Value");
      if (now !== shown.at(-1)) shown.push(now);
      return !(await game.visible("FreeSpin_Panel"));
    },
    { within: 30, every: 0 },
  );
  assert.deepEqual(
    shown,
    [30, 20, 10, 0].map((unpaid) => (pushed - unpaid).toFixed(2)),
  );
  await game.rest({ within: 10 });
  await game.checkBalance();
});

test("respins in auto spin pause it, and it goes on after the run", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length >= 1, { within: 5 });
  game.server.force("respins");
  await game.untilVisible("FreeSpin_Panel", { within: 15 });
  const during = spins(game).length;
  await game.untilHidden("FreeSpin_Panel", { within: 40 });
  assert.equal(spins(game).length, during);
  await game.until(() => spins(game).length > during, { within: 6 });
  await game.tap("AutoSpinStop");
  await game.rest({ within: 15 });
  await game.checkBalance();
});

test("the bet buttons come from the bets; the glass and the paytable follow the bet; the auto-spin count runs 5 to 10", async (t) => {
  const game = await start(t);
  assert.equal(await game.visible("Bet_Panel"), false);
  await game.tap("Bet");
  assert.equal(await game.visible("Bet_Panel/BetButton4"), true);
  assert.equal(await game.visible("Bet_Panel/BetButton5"), false);
  await game.tap("Bet_Panel/BetButton2");
  assert.equal(await game.text("TotalBet/Value"), "2");
  assert.deepEqual(
    await Promise.all(
      ["Triple7_Combo", "AnySeven", "AnyBarLine", "AnyLine", "DoubleDollarLine", "SingleDollarLine"].map((key) =>
        game.text(`${key}/Amount`),
      ),
    ),
    ["200", "16", "8", "4", "20", "10"],
  );
  // A spin takes the open row away; the bet stays locked while it runs.
  await spin(game, "loss");
  await game.until(() => spins(game).length === 1, { within: 5 });
  assert.ok(spins(game)[0].includes('"betIndex":2'));
  assert.equal(await game.visible("Bet_Panel"), false);
  assert.equal(await game.tappable("Bet"), false);
  await game.rest({ within: 15 });

  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("Pay_Tripple_7/Pay"), "3X 100");
  assert.equal((await game.node("Pay_Tripple_7/Pay")).markup, "<color=yellow>3X </color>100");
  // The mixtures tell their own pay.
  assert.deepEqual(
    await Promise.all(["Pay_Any_7", "Pay_Any_Bar", "Pay_Any_Symbols"].map((key) => game.text(`${key}/Pay`))),
    ["Any 3X 8", "3X 4", "Any 3X 2"],
  );
  // The rules lie further down the page.
  await game.wheel("PaytablePopup/Scroll", -10);
  await game.step(1);
  assert.match(await game.text("Pay_Respin_Description/Text"), /2 to 5 times/);
  assert.equal(await game.text("RespinsRange"), "2~5");
  // The range stands on the respin rule's row, not under another pay.
  const row = (await game.node("Rules/Pay_Respin_Description")).box;
  const range = (await game.node("RespinsRange")).box;
  assert.ok(range.y >= row.y && range.y + range.height <= row.y + row.height, "the respin range stands off its rule");
  await game.tapThrough("PaytablePopup/Close", "MenuClose");

  // A later init's glass shows at the next bet chosen, its names matched in any case.
  const init = server.init({ player: { balance: 5 } });
  for (const symbol of init.uiData.paylines.symbols) symbol.name = symbol.name.toLowerCase();
  init.uiData.paylines.symbols[4].payout = 30;
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.1);
  assert.equal(await game.text("DoubleBar_Combo/Amount"), "30");
  await chooseBet(game, 0);
  assert.equal(await game.text("DoubleBar_Combo/Amount"), "15");

  assert.equal(await game.text("TotalAutoSpin"), "10");
  await game.tap("AutoSpin_Plus");
  assert.equal(await game.text("TotalAutoSpin"), "10");
  for (let step = 0; step < 7; step++) await game.tap("AutoSpin_Minus");
  assert.equal(await game.text("TotalAutoSpin"), "5");
  await game.tap("AutoSpin_Plus");
  assert.equal(await game.text("TotalAutoSpin"), "6");
  // MAX sets the top of the range at once, to the click.
  const max = await clipsOf(game, () => game.tap("MaxAutoSpin"));
  assert.equal(await game.text("TotalAutoSpin"), "10");
  assert.ok(max.includes("click"), max.join());
});

test("the paytable is one page that scrolls down to the rules, and its close takes it back to the top", async (t) => {
  const game = await start(t);
  const view = async () => (await game.node("PaytablePopup/Scroll")).box;
  const inView = async (card) => inside((await game.node(card)).box, await view());
  for (const [width, height] of [LANDSCAPE, PORTRAIT]) {
    await game.resize(width, height);
    await game.step(1.6);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.deepEqual(
      [await inView("Pays/Pay_Tripple_7"), await inView("Rules/Pay_Respin_Description")],
      [true, false],
      `${width}x${height}: the pays first`,
    );
    await game.wheel("PaytablePopup/Scroll", -10);
    await game.step(1);
    assert.deepEqual(
      [await inView("Pays/Pay_Tripple_7"), await inView("Rules/Pay_Respin_Description")],
      [false, true],
      `${width}x${height}: the rules at the end`,
    );
    await game.tapThrough("PaytablePopup/Close", "MenuClose", "MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await inView("Pays/Pay_Tripple_7"), true, `${width}x${height}: back at the top`);
    await game.tapThrough("PaytablePopup/Close", "MenuClose");
  }
});

test("the glass and the pays page walked bet by bet in both window shapes; a later init leaves no figure of an earlier one", async (t) => {
  const game = await start(t);
  const rows = ["Triple7_Combo", "Double7_Combo", "Single7_Combo", "DoubleBar_Combo", "SingleBar_Combo"];
  const mixtures = ["AnySeven", "AnyBarLine", "AnyLine", "DoubleDollarLine", "SingleDollarLine"];
  const glass = () => Promise.all([...rows, ...mixtures].map((key) => game.text(`${key}/Amount`)));
  const cards = ["Pay_Tripple_7", "Pay_Double_7", "Pay_Single_7", "Pay_Double_Bar", "Pay_Single_Bar"];
  const page = async () => {
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    const texts = await Promise.all(
      [...cards, "Pay_Any_7", "Pay_Any_Bar", "Pay_Any_Symbols"].map((key) => game.text(`${key}/Pay`)),
    );
    // The respin range stands with the rules, further down the page.
    await game.wheel("PaytablePopup/Scroll", -10);
    await game.step(1);
    return [...texts, await game.text("RespinsRange")];
  };
  const close = () => game.tapThrough("PaytablePopup/Close", "MenuClose");
  // Three of a kind, mixed sevens, mixed bars, any mixture and the two dollars, in bets.
  const pays = [100, 50, 25, 15, 10, 8, 4, 2, 10, 5];
  const factors = ["3X 100", "3X 50", "3X 25", "3X 15", "3X 10", "Any 3X 8", "3X 4", "Any 3X 2", "2~5"];
  for (const [width, height] of [LANDSCAPE, PORTRAIT]) {
    await game.resize(width, height);
    await game.step(1.6);
    for (const [index, bet] of server.init({ player: {} }).gameData.bets.entries()) {
      await chooseBet(game, index);
      assert.deepEqual(
        await glass(),
        pays.map((pay) => String(pay * bet)),
        `${width}x${height} at ${bet}`,
      );
      await game.step(0.5);
      await game.screenshot(t.shot(`glass-${width}x${height}-${bet}.png`));
      assert.deepEqual(await page(), factors, `${width}x${height} at ${bet}`);
      await game.screenshot(t.shot(`pays-${width}x${height}-${bet}.png`));
      await close();
    }
  }
  await game.resize(...LANDSCAPE);
  await game.step(1.6);

  // A later paytable without the three sevens and the dollars, with other mixtures and another respin range: what it
  // names shows its pays at the bet chosen, and what it no longer names goes back to a dash, at every bet after.
  const init = server.init({ player: { balance: 1000 } });
  const gone = ["777", "DOUBLE+", "ADD"];
  init.uiData.paylines.symbols = init.uiData.paylines.symbols.filter(({ name }) => !gone.includes(name));
  init.features.anyPayouts = { sevens: 9, bars: 5, defaults: 3 };
  init.features.respin = { min: 3, max: 7 };
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.1);
  for (const index of [4, 1]) {
    await chooseBet(game, index);
    const bet = init.gameData.bets[index];
    const shown = [null, 50, 25, 15, 10, 9, 5, 3, null, null].map((pay) => (pay === null ? "-" : String(pay * bet)));
    assert.deepEqual(await glass(), shown, `at ${bet}`);
    await game.step(0.5);
    await game.screenshot(t.shot(`glass-later-init-${bet}.png`));
    assert.deepEqual(await page(), ["-", "3X 50", "3X 25", "3X 15", "3X 10", "Any 3X 9", "3X 5", "Any 3X 3", "3~7"]);
    assert.equal(await game.text("Pay_Dollar_Description/Text"), "");
    await close();
  }
});

test("a later init with other bets offers them on the bet buttons, and the bar and the spin take the one tapped", async (t) => {
  const game = await start(t);
  const init = server.init({ player: { balance: 1000 } });
  init.gameData.bets = [0.3, 0.6, 1.5];
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.1);
  await game.tap("Bet");
  const buttons = [0, 1, 2, 3, 4].map((index) => `Bet_Panel/BetButton${index}`);
  assert.deepEqual(await Promise.all(buttons.map((button) => game.visible(button))), [true, true, true, false, false]);
  // The row is as wide as the buttons it offers, with the same room at either end.
  const panel = (await game.node("Bet_Panel")).box;
  const first = (await game.node(buttons[0])).box;
  const last = (await game.node(buttons[2])).box;
  near(first.x - panel.x, panel.x + panel.width - (last.x + last.width), 0.5);
  assert.ok(first.x - panel.x < first.width / 2, `${JSON.stringify(panel)} leaves room for more than it offers`);
  assert.deepEqual(await Promise.all(buttons.slice(0, 3).map((button) => game.texts(button))), [
    ["0.3"],
    ["0.6"],
    ["1.5"],
  ]);
  await game.tap("Bet_Panel/BetButton1");
  assert.equal(await game.text("TotalBet/Value"), "0.6");
  await spin(game, "loss");
  await game.until(() => spins(game).length === 1, { within: 5 });
  assert.ok(spins(game)[0].includes('"betIndex":1,'), spins(game)[0]);
  await game.rest({ within: 15 });
});

test("the auto-spin count's buttons stand apart within their panel, and the side pictures show only where they fit", async (t) => {
  const game = await start(t);
  const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1.6);
    const shape = `${width}x${height}`;
    const parts = ["Caption", "AutoSpin_Minus", "TotalAutoSpin", "AutoSpin_Plus", "MaxAutoSpin"];
    const [panel, ...boxes] = await Promise.all(
      ["AutoSpinCount", ...parts.map((part) => `AutoSpinCount/${part}`)].map(
        async (part) => (await game.node(part)).box,
      ),
    );
    for (const [index, box] of boxes.entries()) {
      const inside = box.x >= panel.x && box.x + box.width <= panel.x + panel.width + 0.5;
      assert.ok(inside && box.y >= panel.y - 0.5 && box.y + box.height <= panel.y + panel.height + 0.5, shape);
      for (const other of boxes.slice(index + 1)) assert.ok(!overlap(box, other), `${shape}: ${parts[index]} overlaps`);
    }
  }
  // The neon signs stand at the backdrop's edge: a window narrower than it would cut them.
  await checkEdgeScenery(game, { selector: "Scenery" });
});

test("turbo hurries the pass and lands every reel at once, with no stop button", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await spin(game, "loss");
  await game.step(0.05);
  assert.equal(await game.visible("Stop"), false);
  // Each pass climbs back to the top of the loop, 0.5 s after the last.
  const wraps = [];
  let last = await reelY(game, 0);
  for (let sample = 1; sample <= 30; sample++) {
    await game.step(0.05);
    const y = await reelY(game, 0);
    if (y > last) wraps.push(sample);
    last = y;
  }
  assert.ok(wraps.length >= 2, wraps.join());
  near((wraps[1] - wraps[0]) * 0.05, 0.5, 0.06);
  await game.rest({ within: 10 });
  await game.checkBalance();
});

test("a short balance sends nothing; its popup's OK closes it without a sound", async (t) => {
  const game = await start(t, 0.3);
  await game.untilVisible("LowBalancePopup", { within: 5 });
  assert.deepEqual(await clipsOf(game, () => game.tap("LowBalancePopup/Ok")), []);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.tap("Spin");
  await game.step(1.5);
  assert.equal(spins(game).length, 0);
  await game.untilVisible("LowBalancePopup", { within: 2 });
});

test("a sign-in elsewhere is only noted; a silent server: reconnection at the third missed pong, loss at the fifth", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.step(1);
  assert.equal(await game.visible("AnotherDevicePopup"), false);
  await spin(game, "loss");
  await game.rest({ within: 15 });
  await checkSilentServer(game);
});

test("the settings' SOUND switch silences the effects and its MUSIC switch the music, each alone", async (t) => {
  const game = await start(t);
  const heard = async () =>
    (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip, loop }) => (loop ? `${clip}~` : clip));
  await game.step(0.5);
  const music = (await heard()).filter((clip) => clip.endsWith("~"));
  assert.ok(music.length > 0, "music plays");
  await game.tapThrough("MenuOpen", "Menu/Settings");
  assert.deepEqual(await game.texts("SettingsPopup"), ["Settings", "SOUND", "ON", "MUSIC", "ON"]);
  await game.tap("SettingsPopup/Music_On");
  assert.equal(await game.visible("SettingsPopup/Music_Off"), true);
  assert.equal(await game.visible("SettingsPopup/Music_On"), false);
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  await spin(game, "single sevens");
  await game.step(1);
  assert.deepEqual(
    (await heard()).filter((clip) => !clip.endsWith("~")),
    [],
    "no effect is heard",
  );
  assert.deepEqual(
    (await heard()).filter((clip) => clip.endsWith("~")),
    music,
    "the music goes on",
  );
  await game.rest({ within: 15 });

  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.tap("SettingsPopup/Sound_On");
  assert.equal(await game.visible("SettingsPopup/Sound_Off"), true);
  await game.step(0.2);
  assert.deepEqual(await heard(), [], "nothing is heard");
  // Back on, each switch gives back only its own.
  await game.tap("SettingsPopup/Music_Off");
  await game.step(0.2);
  assert.deepEqual(await heard(), [], "the music stays off");
  await game.tap("SettingsPopup/Sound_Off");
  await game.step(0.2);
  assert.deepEqual(
    (await heard()).filter((clip) => clip.endsWith("~")),
    music,
  );
});

test("the stop button lets each reel finish its pass and then puts it on the line at once", async (t) => {
  const game = await start(t);
  await spin(game, "single sevens");
  await game.until(() => spins(game).length === 1, { within: 3 });
  await game.tap("Stop");
  const rests = [0, 0, 0, 110];
  const last = [null, null, null, null];
  const landed = [false, false, false, false];
  const started = game.time;
  while (!landed.every(Boolean)) {
    assert.ok(game.time - started < 0.75, "every reel rests within one pass");
    await game.step(0.02);
    for (let reel = 0; reel < 4; reel++) {
      if (landed[reel]) continue;
      const y = await reelY(game, reel);
      if (Math.abs(y - rests[reel]) < 0.5) {
        // No glide into place: the frame before, the reel was still on its pass, far from its rest.
        assert.ok(Math.abs(last[reel] - rests[reel]) > 220, `reel ${reel} came from ${last[reel]}`);
        landed[reel] = true;
      }
      last[reel] = y;
    }
  }
  await game.rest({ within: 15 });
  assert.equal(await game.text("Win/Value"), "12.50");
});

test("the host's focus message goes to the game manager: away, the game is silent, and a minute away ends the link", async (t) => {
  const game = await start(t);
  await game.member("GameManager", "OnFocusChanged", "0");
  await game.step(0.5);
  assert.deepEqual(
    (await game.playing()).filter(({ volume }) => volume > 0),
    [],
    "nothing is heard",
  );
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false, "59 s away keep the link");
  await game.member("GameManager", "OnFocusChanged", "1");
  await game.step(0.5);
  assert.ok(
    (await game.playing()).some(({ volume }) => volume > 0),
    "the music is heard again",
  );
  await game.member("GameManager", "OnFocusChanged", "0");
  await game.step(60.5);
  assert.equal(await game.visible("DisconnectPopup"), true);
});

test('a "socketState" is told only when it is true, and a pushed balance is shown without a word', async (t) => {
  const game = await launch(t, "SL_TOVU");
  await checkNoticesLog(game, ["my state is true"]);
});

test("a respin trigger in auto spin waits out auto spin's pause before its run", async (t) => {
  const game = await start(t);
  game.server.force("respins");
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("Animated_Win_Line", { within: 10 });
  near(await game.timeUntil(() => game.visible("FreeSpin_Panel"), { within: 5 }), 2, 0.1);
  await game.untilHidden("FreeSpin_Panel", { within: 40 });
  await game.tap("AutoSpinStop");
  await game.rest({ within: 15 });
  await game.checkBalance();
});

test("a respin trigger of no respins pays its whole win at once and gives the buttons back after its second's wait", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    edit: (answer) => Object.assign(answer.payload, { currentWinning: 10, respinCount: 0 }),
    times: 1,
  });
  await spin(game, "respins");
  await game.untilVisible("FreeSpin_Panel", { within: 10 });
  assert.deepEqual(
    [await game.text("Win/Value"), await game.text("Balance/Value"), await game.text("FreeSpinCount")],
    ["10.00", game.server.balance.toFixed(2), "0"],
  );
  near(await game.timeUntil(async () => !(await game.visible("FreeSpin_Panel"))), 1, 0.1);
  await game.rest({ within: 5 });
  assert.equal(spins(game).length, 1);
  assert.equal(await game.text("Win/Value"), "10.00");
  await game.checkBalance();
});

test("a win that does not split evenly is paid in shares of two decimals, and the run still ends on the server's balance", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    edit: (answer) => Object.assign(answer.payload, { currentWinning: 10, respinCount: 2 }),
    times: 1,
  });
  await spin(game, "respins");
  await game.untilVisible("FreeSpin_Panel", { within: 10 });
  const server = game.server.balance;
  const shown = [[await game.text("Win/Value"), await game.text("Balance/Value")]];
  await game.until(
    async () => {
      const now = [await game.text("Win/Value"), await game.text("Balance/Value")];
      if (now.join() !== shown.at(-1).join()) shown.push(now);
      return !(await game.visible("FreeSpin_Panel"));
    },
    { within: 30, every: 0 },
  );
  // Each replay clears the win before it pays its share again.
  assert.deepEqual(shown, [
    ["3.33", (server - 10 + 10 / 3).toFixed(2)],
    ["0.00", (server - 10 + 10 / 3).toFixed(2)],
    ["3.33", (server - 10 / 3).toFixed(2)],
    ["0.00", (server - 10 / 3).toFixed(2)],
    ["3.33", server.toFixed(2)],
  ]);
  await game.rest({ within: 10 });
  await game.checkBalance();
});

test("three of a kind beside a bonus face lights its row and the face to the fanfare; beside a blank, the row to the win sound", async (t) => {
  const game = await start(t);
  const rows = ["Triple7_Combo", "Double7_Combo", "Single7_Combo", "DoubleBar_Combo", "SingleBar_Combo"];
  const faces = ["10X_Anim", "5X_Anim", "2X_Anim", "2Dollar_Anim", "1Dollar_Anim", "Respin_Anim"];
  const cases = [
    ["three bars times 10", "DoubleBar_Combo", "10X_Anim", "fanfare", "75.00"],
    ["dollar", "Double7_Combo", "1Dollar_Anim", "fanfare", "27.50"],
    ["double dollar", undefined, "2Dollar_Anim", "fanfare", "6.00"],
    ["triple sevens", "Triple7_Combo", undefined, "win", "50.00"],
    ["mixed bars", undefined, undefined, "win", "2.00"],
  ];
  for (const [outcome, row, face, sound, win] of cases) {
    const clips = await clipsOf(game, async () => {
      await spin(game, outcome);
      await game.rest({ within: 15 });
    });
    const litRows = [];
    for (const name of rows) if (await lit(game, name)) litRows.push(name);
    const shownFaces = [];
    for (const name of faces) if (await game.visible(name)) shownFaces.push(name);
    assert.deepEqual(litRows, row ? [row] : [], outcome);
    assert.deepEqual(shownFaces, face ? [face] : [], outcome);
    assert.equal(await game.visible("Animated_Win_Line"), true, outcome);
    assert.ok(clips.includes(sound) && !clips.includes(sound === "win" ? "fanfare" : "win"), `${outcome}: ${clips}`);
    assert.equal(await game.text("Win/Value"), win, outcome);
  }
  await game.checkBalance();
});

test("a blank on a symbol reel beside a bonus face plays no win, while the texts still show the server's win", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix[1][1] = "0"), times: 1 });
  const clips = await clipsOf(game, async () => {
    await spin(game, "three bars times 10");
    await game.rest({ within: 15 });
  });
  const rows = ["Triple7_Combo", "Double7_Combo", "Single7_Combo", "DoubleBar_Combo", "SingleBar_Combo"];
  const faces = ["10X_Anim", "5X_Anim", "2X_Anim", "2Dollar_Anim", "1Dollar_Anim", "Respin_Anim"];
  const shown = [];
  for (const name of rows) if (await lit(game, name)) shown.push(name);
  for (const name of faces) if (await game.visible(name)) shown.push(name);
  assert.deepEqual([shown, await game.visible("Animated_Win_Line")], [[], false]);
  assert.ok(!clips.includes("win") && !clips.includes("fanfare"), `${clips}`);
  assert.equal(await game.text("Win/Value"), "75.00");
  await game.checkBalance();
});

test("the respin board keeps the bar's margin from the window's sides, clear of the reels' frame, in every shape of window", async (t) => {
  const game = await start(t);
  // A run long enough to be looked at in every window.
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.respinCount = 5), times: 1 });
  await spin(game, "respins");
  await game.untilVisible("FreeSpin_Panel", { within: 10 });
  const windows = [LANDSCAPE, [1920, 1080], PORTRAIT, ...Object.values(ODD_WINDOWS)];
  assert.deepEqual(await nearEdges(game, "FreeSpin_Panel", windows, { settle: 1.6 }), []);
  // A 4:3 window shows the whole width of the game, the board nearest its side.
  await game.resize(...ODD_WINDOWS.tablet);
  await game.step(1.6);
  const board = (await game.node("FreeSpin_Panel")).box;
  const frame = (await game.node("Frame")).box;
  assert.equal(await game.visible("FreeSpin_Panel"), true);
  await game.screenshot(t.shot("respin-board.png"));
  assert.ok(!overlaps(board, frame), `${JSON.stringify(board)} on ${JSON.stringify(frame)}`);
  await game.rest({ within: 60 });
  await game.checkBalance();
});

test("a face that the server writes as no number is the blank, and the round plays on", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[1][bonusReel] = "x";
      answer.matrix[0][0] = "";
    },
    times: 1,
  });
  await spin(game, "single sevens");
  await game.rest({ within: 15 });
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[Round]")),
    [],
  );
  // The bonus reel rests off the line, as on a blank, and the row of the glass lights as beside one.
  near(await reelY(game, bonusReel), 220 / 2, 0.5);
  assert.equal(await lit(game, "Single7_Combo"), true);
  assert.equal(await game.text("Win/Value"), "12.50");
  await game.checkBalance();
});

describe("the stake, auto spin's pause and the shared dim panel, at their edges", () => {
  test("a spin clears the win to 0.00 and counts the stake off in 0.8 s, in two decimals at every step", async (t) => {
    const game = await start(t);
    await spin(game, "single sevens");
    await game.rest({ within: 15 });
    assert.equal(await game.text("Win/Value"), "12.50");
    const before = Number(await game.text("Balance/Value"));
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.frames(1);
    assert.equal(await game.text("Win/Value"), "0.00");
    const texts = [];
    for (let look = 0; look < 12; look++) {
      texts.push(await game.text("Balance/Value"));
      await game.step(0.1);
    }
    assert.ok(
      texts.every((text) => /^\d+\.\d\d$/.test(text)),
      `${texts}`,
    );
    const to = (before - 0.5).toFixed(2);
    assert.ok(texts.slice(0, texts.indexOf(to)).length >= 5, `${texts}`);
    near(texts.indexOf(to) * 0.1, 0.8, 0.15);
    await game.rest({ within: 15 });
    await game.checkBalance();
  });

  test("auto spin pauses 2 s after every spin, a lost one too", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("Spin");
    const asks = await game.timeUntil(() => spins(game).length === 1, { every: 0 });
    const ends = await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 0, within: 10 });
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 2, { every: 0, within: 5 });
    near(await game.timeUntil(() => spins(game).length === 3, { every: 0, within: 10 }), ends + 2 + asks, 0.1);
    await game.tap("AutoSpinStop");
    await game.rest({ within: 15 });
    await game.checkBalance();
  });

  test("respins: the first replay 1 s after the trigger, each paid replay held 2 s and 1.2 s more, the count showing those left", async (t) => {
    const game = await start(t);
    await spin(game, "respins of 40 over 3");
    await game.untilVisible("FreeSpin_Panel", { within: 10, every: 0 });
    assert.equal(await game.text("FreeSpinCount"), "3");
    const count = (text) => async () => (await game.text("FreeSpinCount")) === text;
    near(await game.timeUntil(count("2"), { every: 0 }), 1, 0.05);
    for (const left of ["1", "0"]) {
      const shown = await game.text("Balance/Value");
      await game.until(async () => (await game.text("Balance/Value")) !== shown, { every: 0, within: 5 });
      near(await game.timeUntil(count(left), { every: 0, within: 6 }), 2 + 1.2, 0.05);
    }
    await game.untilHidden("FreeSpin_Panel", { within: 10 });
    await game.rest({ within: 10 });
    await game.checkBalance();
  });

  test("only a press clicks: the popups that open and close by themselves, and the back key's quit popup, are silent", async (t) => {
    const game = await start(t);
    await game.step(1);
    const clicks = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
    let from = game.sounds.length;
    game.server.syncBalance(0.25);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.step(0.2);
    assert.equal(clicks(from), 0, "the low balance opens in silence");
    await game.tap("LowBalancePopup/Ok");
    game.server.syncBalance(1000);
    await game.frames(3);

    from = game.sounds.length;
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    await game.step(0.2);
    assert.equal(clicks(from), 0, "the back key opens the quit popup in silence");
    await game.step(1);
    await game.tap("QuitPopup/No");
    assert.equal(clicks(from), 1, "its No clicks");
    from = game.sounds.length;
    await game.tap("GameExit_Button");
    await game.untilVisible("QuitPopup");
    assert.equal(clicks(from), 1, "the exit button clicks");
    await game.tap("QuitPopup/No");

    game.server.fault("game:ping", { silence: true });
    from = game.sounds.length;
    await game.untilVisible("ReconnectPopup", { within: 10 });
    game.server.clearFaults();
    await game.untilHidden("ReconnectPopup", { within: 5 });
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 15 });
    await game.step(0.2);
    assert.equal(clicks(from), 0, "the link's popups come and go in silence");
  });

  test("a popup that opens by itself opens over the open paytable, which stays once it closes", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    assert.ok(await game.visible("PaytablePopup"));
    game.server.syncBalance(0.25);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(await game.text("Balance/Value"), "0.25");
    assert.ok(await game.visible("PaytablePopup"), "the low balance opens over the paytable");
    await game.tap("LowBalancePopup/Ok");
    assert.ok(await game.visible("PaytablePopup"));
    game.server.syncBalance(1000);
    await game.frames(3);

    // The link's popups too.
    await game.tapThrough("PaytablePopup/Close", "MenuClose", "MenuOpen", "Menu/Paytable");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.ok(await game.visible("PaytablePopup"), "the reconnection popup opens over the paytable");
    await game.untilVisible("DisconnectPopup", { within: 6 });
    assert.ok(await game.visible("PaytablePopup"), "the disconnection popup opens over the paytable");
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });
});

test("a booked spin whose answer cannot be read is told, and the server's balance shows once it is given", async (t) => {
  await unreadSpinAnswer(await launch(t, "SL_TOVU"));
});

test("a paytable that names its faces in lower case pays as the upper-case one", async (t) => {
  const game = await start(t);
  const glass = () =>
    Promise.all(
      ["Triple7_Combo", "DoubleBar_Combo", "AnySeven", "AnyBarLine", "DoubleDollarLine", "SingleDollarLine"].map(
        (key) => game.text(`${key}/Amount`),
      ),
    );
  const init = server.init({ player: { balance: 1000 } });
  for (const symbol of init.uiData.paylines.symbols) {
    symbol.name = symbol.name.toLowerCase();
    symbol.payout *= 2;
  }
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
  await chooseBet(game, 0);
  // At the first bet, 0.5: twice the usual pays of three sevens, two bars and the dollars; the mixtures as before.
  assert.deepEqual(await glass(), ["100", "15", "4", "2", "10", "5"]);
});

test("the platform's size turns the board a quarter after its second's wait; a size that is not two positive numbers is ignored", async (t) => {
  const game = await start(t);
  const turn = async () => Math.round(((((await game.node("OC/Stage")).rotation % 360) + 540) % 360) - 180);
  const warnings = () => game.log.filter(({ level }) => level === "warning").length;
  assert.equal(await turn(), 0);
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.9);
  assert.equal(await turn(), 0, "still upright within the wait");
  await game.step(0.7);
  assert.equal(await turn(), -90);
  for (const text of ["wide", "1080,0", "1080,2340,1"]) {
    const from = warnings();
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(1.6);
    assert.equal(await turn(), -90, text);
    assert.equal(warnings(), from + 1, text);
  }
});

test("auto spin that runs out of balance stops at its next turn, with the low-balance popup and the buttons back", async (t) => {
  const game = await start(t, 1.2);
  game.server.force("loss");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(async () => (await game.text("Balance/Value")) === "0.20", { within: 10 });
  assert.equal(await game.visible("LowBalancePopup"), false, "the second spin's balance opens nothing by itself");
  await game.untilVisible("LowBalancePopup", { within: 10 });
  assert.equal(spins(game).length, 2);
  await game.frames(2);
  assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
  assert.equal((await game.node("Spin")).interactable, true);
  await game.tap("LowBalancePopup/Ok");
  await game.step(5);
  assert.equal(spins(game).length, 2, "auto spin has stopped");
});

describe("the respin run's sound, the faces' frames, and a bet or a balance that the balance cannot cover", () => {
  test("a respin run's board shows to the respin sound", async (t) => {
    const game = await start(t);
    const clips = await clipsOf(game, async () => {
      await spin(game, "respins of 40 over 3");
      await game.untilVisible("FreeSpin_Panel", { within: 10, every: 0 });
    });
    assert.equal(clips.at(-1), "bonus", clips.join());
    await game.rest({ within: 30 });
  });

  test("a face of 24 frames shows each for 0.2 s as it wins, its first for two steps", async (t) => {
    const game = await start(t);
    await spin(game, "single sevens");
    const face = "Window/Reel0/Cell1/Symbol";
    await game.until(async () => (await game.node(face)).frame >= 0, { within: 10, every: 0 });
    const changes = [];
    const started = game.time;
    let last = (await game.node(face)).frame;
    assert.equal(last, 0);
    for (; game.time - started < 1.25; await game.step(1 / 60)) {
      const { frame } = await game.node(face);
      if (frame !== last) changes.push(game.time);
      last = frame;
    }
    assert.ok(changes.length >= 4, changes.join());
    near(changes[0] - started, 0.4, 0.02);
    for (let i = 1; i < changes.length; i++) near(changes[i] - changes[i - 1], 0.2, 0.02);
  });

  test("a bet that the balance cannot cover opens the low-balance popup as it is chosen", async (t) => {
    const game = await start(t, 3);
    await chooseBet(game, 1);
    await game.step(0.5);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await chooseBet(game, 3);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(await game.text("TotalBet/Value"), "5");
  });

  test("a balance pushed below the bet between rounds shows with two decimals and opens the low-balance popup", async (t) => {
    const game = await start(t);
    game.server.syncBalance(0.3);
    await game.frames(2);
    assert.equal(await game.text("Balance/Value"), "0.30");
    await game.untilVisible("LowBalancePopup", { within: 1 });
  });

  test("a spin puts away the open bet panel", async (t) => {
    const game = await start(t);
    await game.tap("Bet");
    await game.untilVisible("Bet_Panel");
    await game.tap("Spin");
    await game.frames(2);
    assert.equal(await game.visible("Bet_Panel"), false);
    await game.rest({ within: 15 });
  });

  test("the game away twice over comes back to the music as the player left it, off", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).some(({ loop, volume }) => loop && volume > 0);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.tap("SettingsPopup/Sound_On");
    await game.tapThrough("SettingsPopup/Close", "MenuClose");
    for (const focus of ["0", "0", "1"]) {
      await game.member("GameManager", "OnFocusChanged", focus);
      await game.step(0.2);
    }
    assert.equal(await music(), false);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.tap("SettingsPopup/Sound_Off");
    await game.step(0.2);
    assert.equal(await music(), true);
  });

  test("a plain spin's stop button goes 0.5 s after the answer, and the reels land one after another", async (t) => {
    const game = await start(t);
    await spin(game, "single sevens");
    await game.until(() => spins(game).length === 1, { within: 3, every: 0 });
    const answered = game.time;
    assert.equal(await game.visible("Stop"), true);
    await game.untilHidden("Stop", { within: 2, every: 0 });
    near(game.time - answered, 0.5, 0.05);
    // A reel has landed once it stands on its rest two looks in a row; on its pass it never does.
    const rests = [0, 0, 0, 110];
    const landed = [null, null, null, null];
    const before = [null, null, null, null];
    while (landed.includes(null)) {
      assert.ok(game.time - answered < 6, "every reel lands");
      const now = game.time;
      for (let reel = 0; reel < 4; reel++) {
        if (landed[reel] !== null) continue;
        const resting = Math.abs((await reelY(game, reel)) - rests[reel]) < 0.5;
        if (resting && before[reel] !== null) landed[reel] = before[reel];
        before[reel] = resting ? now : null;
      }
      await game.step(0.02);
    }
    // Each reel ends its pass of 0.7 s and then takes 0.5 s to land.
    for (let reel = 1; reel < 4; reel++) {
      const gap = landed[reel] - landed[reel - 1];
      assert.ok(gap >= 0.5 - 0.04 && gap <= 1.2 + 0.04, `reel ${reel} landed ${gap} s after the one before`);
    }
    await game.rest({ within: 15 });
  });

  test("each control sounds as its own: the spins with the spin sound, the others with the click", async (t) => {
    const game = await start(t);
    const first = (clips) => clips[0];
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    game.server.force("loss");
    assert.equal(first(await clipsOf(game, () => game.tap("Spin"))), "spin", "spin");
    await game.step(0.1);
    assert.equal(first(await clipsOf(game, () => game.tap("Stop"))), "click", "stop");
    await game.rest({ within: 15 });
    assert.equal(first(await clipsOf(game, () => game.tap("Turbo"))), "click", "turbo");
    await game.tap("Turbo");
    for (let round = 0; round < 6; round++) game.server.force("loss");
    assert.equal(first(await clipsOf(game, () => game.tap("AutoSpin"))), "spin", "auto spin");
    await game.untilTappable("AutoSpinStop", { within: 3 });
    assert.equal(first(await clipsOf(game, () => game.tap("AutoSpinStop"))), "click", "auto spin's stop");
    await game.rest({ within: 15 });
    assert.equal(first(await clipsOf(game, () => game.tap("Bet"))), "click", "bet");
  });
});

describe("details of auto spin after respins, and of the popups", () => {
  test("auto spin stopped after a run that took it up again stays off after a later run", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length >= 1, { within: 5 });
    game.server.force("respins");
    await game.untilVisible("FreeSpin_Panel", { within: 15 });
    await game.untilHidden("FreeSpin_Panel", { within: 40 });
    const resumed = spins(game).length;
    await game.until(() => spins(game).length > resumed, { within: 6 });
    await game.tap("AutoSpinStop");
    await game.rest({ within: 15 });
    await spin(game, "respins");
    await game.untilVisible("FreeSpin_Panel", { within: 15 });
    await game.untilHidden("FreeSpin_Panel", { within: 40 });
    const after = spins(game).length;
    await game.step(6);
    assert.equal(spins(game).length, after, "auto spin came back after the run");
    assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
  });

  test("of two popups, the one closed takes the shade with it", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    game.server.syncBalance(0.25);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.ok(await game.visible("Popups/Backdrop"));
    await game.tap("LowBalancePopup/Ok");
    await game.frames(2);
    assert.deepEqual([await game.visible("PaytablePopup"), await game.visible("Popups/Backdrop")], [true, false]);
  });

  test("a link lost after the exit question's Yes opens no popup on the way out", async (t) => {
    const game = await start(t);
    await game.back();
    await game.step(0.5);
    await game.tap("QuitPopup/Yes");
    game.server.drop();
    await game.frames(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.untilLeft();
  });
});

test("a replay leaves the bonus reel standing on its face, lands the others at the end of their pass, and plays the respin face", async (t) => {
  const game = await start(t);
  await spin(game, "respins of 40 over 3");
  await game.untilVisible("FreeSpin_Panel", { within: 10, every: 0 });
  assert.equal(await game.visible("Respin_Anim"), false, "the respin face plays with the replays");
  await game.until(async () => (await reelY(game, 0)) !== 0, { every: 0, within: 3 });
  const bonus = await reelY(game, bonusReel);
  let landed = false;
  for (let step = 0; step < 30 && !landed; step++) {
    await game.step(0.05);
    assert.equal(await reelY(game, bonusReel), bonus);
    landed = (await reelY(game, 0)) === 0;
  }
  assert.ok(landed, "the first reel lands within its pass");
  await game.until(() => game.visible("Respin_Anim"), { every: 0, within: 2 });
  await game.untilHidden("FreeSpin_Panel", { within: 15 });
  await game.rest({ within: 10 });
});

test("the win reads Win: before its amount, at the start, as a spin clears it and as it pays", async (t) => {
  const game = await start(t);
  const win = async () => [await game.text("Win/Caption"), await game.text("Win/Value")];
  assert.deepEqual(await win(), ["Win:", "0.00"]);
  await spin(game, "single sevens");
  await game.frames(2);
  assert.deepEqual(await win(), ["Win:", "0.00"]);
  await game.rest();
  const [caption, amount] = await win();
  assert.equal(caption, "Win:");
  assert.match(amount, /^\d+\.\d\d$/);
  assert.ok(Number(amount) > 0, amount);
});

describe("auto spin's stop button, a link that comes back, and a short balance during respins", () => {
  test("auto spin shows no stop button, and stopped under way it lets the spin end and spins no more", async (t) => {
    const game = await start(t);
    for (let round = 0; round < 4; round++) game.server.force("loss");
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await game.tap("AutoSpin");
    await game.frames(3);
    assert.equal(await game.visible("Stop"), false);
    await game.tap("AutoSpinStop");
    await game.untilTappable("Spin", { within: 10 });
    await game.step(3);
    assert.equal(spins(game).length, 1);
    assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
  });

  test("a pong after the reconnection popup closes it at the next cycle, and the link is kept", async (t) => {
    const game = await start(t);
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 12, every: 0 });
    lift();
    near(
      await game.timeUntil(() => game.visible("ReconnectPopup").then((shown) => !shown), { every: 0, within: 6 }),
      4,
      0.1,
    );
    await game.step(12);
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("a balance pushed below the bet during respins opens the low-balance popup, and the replays still play out", async (t) => {
    const game = await start(t);
    await spin(game, "respins of 40 over 3");
    await game.untilVisible("FreeSpin_Panel", { within: 10 });
    const left = await game.text("FreeSpinCount");
    game.server.syncBalance(0.1);
    await game.frames(3);
    assert.equal(await game.visible("LowBalancePopup"), true);
    await game.until(async () => (await game.text("FreeSpinCount")) !== left, { within: 5 });
    await game.untilHidden("FreeSpin_Panel", { within: 30 });
    assert.equal(spins(game).length, 1);
    assert.equal(await game.text("Balance/Value"), "0.10");
  });
});

describe("auto spin past its count, messages that change nothing, a tall window's fit and the bet panel's button", () => {
  test("auto spin goes on past the count it shows, and a result or init of another id, an alert and an internal error change nothing", async (t) => {
    const game = await start(t);
    for (let press = 0; press < 6; press++) await game.tap("AutoSpin_Minus");
    assert.equal(await game.text("TotalAutoSpin"), "5");
    for (let round = 0; round < 9; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length >= 7, { within: 60 });
    assert.equal(await game.visible("AutoSpinStop"), true);
    await game.tap("AutoSpinStop");
    await game.rest({ within: 15 });

    const balance = await game.text("Balance/Value");
    const mark = game.log.length;
    game.server.push(
      "result",
      JSON.stringify({ id: "BetHistory", player: { balance: 5 }, payload: { currentWinning: 3 } }),
    );
    game.server.push("game:init", JSON.stringify({ id: "Other", player: { balance: 7 } }));
    game.server.push("alert", "Mind the gap");
    game.server.push("internalError", "Boom");
    await game.step(0.5);
    assert.equal(await game.text("Balance/Value"), balance);
    const told = game.log.slice(mark).map(({ text }) => text);
    for (const line of ["Received alert with data: Mind the gap", "Received error with data: Boom"])
      assert.ok(told.includes(line), `${line} in ${told}`);
    for (const popup of ["DisconnectPopup", "LowBalancePopup"]) assert.equal(await game.visible(popup), false, popup);
  });

  test("a tall window turns the board and fits it whole, and the bet button opens and shuts its panel with a click", async (t) => {
    const game = await start(t);
    for (const [width, height] of [
      [1080, 1920],
      [1080, 2340],
      [1200, 1920],
    ]) {
      await game.resize(width, height);
      await game.member("OrientationChange", "SwitchDisplay", `${width},${height}`);
      await game.step(2);
      // The turned reference of 1080 by 1920 fits within the window at its own size.
      near((await game.node("Spin")).box.width, 184, 0.01);
    }
    await game.resize(...LANDSCAPE);
    await game.member("OrientationChange", "SwitchDisplay", LANDSCAPE.join(","));
    await game.step(2);
    for (const shown of [true, false]) {
      assert.deepEqual(await clipsOf(game, () => game.tap("Bet")), ["click"]);
      assert.equal(await game.visible("Bet_Panel"), shown);
    }
  });
});

test("a hand-off without a namespace links again on the one it had, the first time on playground", async (t) => {
  const game = await start(t);
  const { server } = game;
  for (const [nameSpace, opened] of [
    ["", "connect /playground"],
    ["other", "connect /other"],
    ["", "connect /other"],
  ]) {
    const from = server.record.length;
    const handOff = { cookie: await server.launchToken("SL_TOVU"), socketURL: server.url, nameSpace };
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
    await game.step(0.5);
    const connects = server.record.slice(from).filter(({ name }) => String(name).startsWith("connect"));
    assert.deepEqual(
      connects.map(({ name }) => String(name)),
      [opened],
      `after "${nameSpace}"`,
    );
  }
});

describe("a third look at the link", () => {
  test("a socket error is only logged, unless the session expired: that loses the link", async (t) => {
    const game = await start(t);
    game.server.socketError("Something else");
    await game.step(1);
    assert.equal(await game.visible("DisconnectPopup"), false);
    game.server.socketError("Session expired");
    await game.step(1);
    assert.equal(await game.visible("DisconnectPopup"), true);
    game.takeFaults();
  });

  test("the server's ExitUser closes the link: the game stays, behind the disconnection popup", async (t) => {
    const game = await start(t);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.step(1);
    assert.deepEqual([await game.isInGame(), await game.visible("DisconnectPopup")], [true, true]);
    game.takeFaults();
  });
});

describe("a third look at the respins", () => {
  test("a respin run of no win waits 0.2 s between its replays, a second less than a paid one", async (t) => {
    const gaps = [];
    for (const currentWinning of [30, 0]) {
      const game = await start(t);
      game.server.fault("SPIN", {
        edit: (answer) => Object.assign(answer.payload, { currentWinning, respinCount: 3 }),
        times: 1,
      });
      await spin(game, "respins");
      await game.untilVisible("FreeSpin_Panel", { within: 10, every: 0 });
      const count = (text) => async () => (await game.text("FreeSpinCount")) === text;
      await game.until(count("2"), { every: 0, within: 5 });
      gaps.push(await game.timeUntil(count("1"), { every: 0, within: 8 }));
      await game.untilHidden("FreeSpin_Panel", { within: 15 });
      await game.rest({ within: 10 });
      await game.checkBalance();
      await game.leave();
    }
    near(gaps[0] - gaps[1], 1, 0.05);
  });

  test("a link dropped during a respin run shows the disconnection popup, and the run's replays still pay out", async (t) => {
    const game = await start(t);
    await spin(game, "respins of 40 over 3");
    await game.untilVisible("FreeSpin_Panel", { within: 10 });
    const server = game.server.balance;
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.untilHidden("FreeSpin_Panel", { within: 20 });
    assert.deepEqual(
      [await game.text("Balance/Value"), await game.visible("DisconnectPopup")],
      [server.toFixed(2), true],
    );
    assert.equal(spins(game).length, 1);
    game.takeFaults();
  });
});

test("a winning face stopped as the next spin starts shows its first frame, at rest", async (t) => {
  const game = await start(t);
  await spin(game, "single sevens");
  const cell = "Reel0/Cell1/Symbol";
  await game.until(async () => (await game.node(cell)).frame > 3, { within: 15 });
  game.server.force("loss");
  await game.tap("Spin");
  const stopped = await game.node(cell);
  assert.deepEqual([stopped.sprite, stopped.frame, stopped.pose ?? null], ["symbol/3", 0, null]);
  await game.rest({ within: 15 });
});

test("the music switched while the game is away is heard at once, and on its return the music is as it left", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).some(({ loop, volume }) => loop && volume > 0);
  const away = async (focus) => {
    await game.member("GameManager", "OnFocusChanged", focus);
    await game.step(0.2);
  };
  const switchMusic = async (button) => {
    await game.tap(`SettingsPopup/${button}`);
    await game.step(0.2);
  };
  await game.step(0.5);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  const heard = [];
  await away("0");
  await switchMusic("Sound_On");
  await away("1");
  heard.push(await music());
  await switchMusic("Sound_Off");
  await switchMusic("Sound_On");
  await away("0");
  await switchMusic("Sound_Off");
  heard.push(await music());
  await away("1");
  heard.push(await music());
  assert.deepEqual(heard, [true, true, false], "switched off away, back, switched on away, back");
});

describe("the replays' buttons, faces and sounds, a bet just covered, and what the server or the host sends amiss", () => {
  test("a balance that just covers the bet spins, and the spin after a win still sends a last winning of 0", async (t) => {
    const game = await start(t, 0.5);
    await game.step(0.5);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await spin(game, "single sevens");
    await game.rest({ within: 15 });
    assert.equal(await game.text("Balance/Value"), "12.50");
    await spin(game, "loss");
    await game.rest({ within: 15 });
    assert.deepEqual(
      spins(game).map((text) => JSON.parse(text).payload.lastWinning),
      [0, 0],
    );
    await game.checkBalance();
  });

  test("between the replays no stop button shows and the buttons stay off; each replay lights its row again to the fanfare", async (t) => {
    const game = await start(t);
    const seen = { stop: false, on: [], lit: 0 };
    const clips = await clipsOf(game, async () => {
      await spin(game, "respins of 40 over 3");
      await game.untilVisible("FreeSpin_Panel", { within: 10, every: 0 });
      let wasLit = await lit(game, "SingleBar_Combo");
      await game.until(
        async () => {
          if (!(await game.visible("FreeSpin_Panel"))) return true;
          if (await game.visible("Stop")) seen.stop = true;
          for (const button of ["Spin", "Bet", "AutoSpin"])
            if ((await game.node(button)).interactable) seen.on.push(`${button} at ${game.time.toFixed(2)}`);
          const now = await lit(game, "SingleBar_Combo");
          if (now && !wasLit) seen.lit++;
          wasLit = now;
          return false;
        },
        { within: 30, every: 0.05 },
      );
    });
    assert.deepEqual(seen, { stop: false, on: [], lit: 3 });
    // The fanfare of the spin and of each replay, and the respin sound once, as the run begins.
    assert.deepEqual(
      [clips.filter((clip) => clip === "fanfare").length, clips.filter((clip) => clip === "bonus").length],
      [4, 1],
      clips.join(),
    );
    await game.frames(2);
    assert.equal(await game.visible("Respin_Anim"), false, "the respin overlay goes with the run");
    await game.rest({ within: 10 });
    assert.equal((await game.node("Spin")).interactable, true);
  });

  test("the bonus face plays its frames from the moment the result is placed, and the respin face on through the replays", async (t) => {
    const game = await start(t);
    const face = "Window/Reel3/Cell1/Symbol";
    await spin(game, "three bars times 10");
    await game.until(() => spins(game).length === 1, { within: 3, every: 0 });
    await game.frames(3);
    const placed = await game.node(face);
    const turning = await reelY(game, bonusReel);
    await game.frames(1);
    assert.notEqual(await reelY(game, bonusReel), turning, "the bonus reel still turns");
    assert.deepEqual([placed.sprite, placed.frame >= 0], ["symbol/6", true], JSON.stringify(placed));
    await game.rest({ within: 15 });

    await spin(game, "respins of 40 over 3");
    await game.untilVisible("FreeSpin_Panel", { within: 10, every: 0 });
    const frames = [];
    await game.until(
      async () => {
        if (!(await game.visible("FreeSpin_Panel"))) return true;
        frames.push((await game.node(face)).frame);
        return false;
      },
      { within: 30, every: 0.1 },
    );
    assert.ok(frames.every((frame) => frame >= 0) && new Set(frames).size > 3, frames.join());
    await game.rest({ within: 10 });
  });

  test("respins from auto spin show auto spin's button through the run, and its stop once auto spin goes on", async (t) => {
    const game = await start(t);
    const buttons = async () => [await game.visible("AutoSpin"), await game.visible("AutoSpinStop")];
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length >= 1, { within: 5 });
    game.server.force("respins");
    await game.untilVisible("FreeSpin_Panel", { within: 15 });
    await game.frames(2);
    const during = await buttons();
    await game.untilHidden("FreeSpin_Panel", { within: 40 });
    await game.frames(2);
    assert.deepEqual(
      [during, await buttons()],
      [
        [true, false],
        [false, true],
      ],
    );
    await game.tap("AutoSpinStop");
    await game.rest({ within: 15 });
  });

  test("the multiplier's and the dollars' rules are the server's words for 10X and DOUBLE+", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.wheel("PaytablePopup/Scroll", -10);
    await game.step(1);
    const symbols = server.init({ player: {} }).uiData.paylines.symbols;
    const words = (name) => symbols.find((symbol) => symbol.name === name).description;
    assert.deepEqual(
      [await game.text("Pay_X_Description/Text"), await game.text("Pay_Dollar_Description/Text")],
      [words("10X"), words("DOUBLE+")],
    );
  });

  test("the back key over the quit popup closes it with the shade", async (t) => {
    const game = await start(t);
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    await game.step(1);
    await game.back();
    await game.frames(2);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Popups/Backdrop")], [false, false]);
  });

  test("a pushed balance or a hand-off that is no record changes nothing", async (t) => {
    const game = await start(t);
    const from = game.server.record.length;
    game.server.push("balance:sync", "not a record");
    await game.member("SocketIOManager", "ReceiveAuthToken", "not a record");
    await game.step(0.5);
    assert.equal(await game.text("Balance/Value"), "1000.00");
    const connects = game.server.record.slice(from).filter(({ name }) => String(name).startsWith("connect"));
    assert.deepEqual(connects, []);
    await spin(game, "loss");
    await game.rest({ within: 15 });
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.checkBalance();
  });
});

test("a second size from the platform within the wait replaces the first, which is never applied", async (t) => {
  const game = await start(t);
  const turn = async () => Math.round(((((await game.node("OC/Stage")).rotation % 360) + 540) % 360) - 180);
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.5);
  await game.member("OrientationChange", "SwitchDisplay", "1560,720");
  const turns = [];
  for (let look = 0; look < 20; look++) {
    await game.step(0.1);
    turns.push(await turn());
  }
  assert.deepEqual([...new Set(turns)], [0], turns.join());
});

describe("the sound away and back, the focus word, the row of bets, the reels' sounds and a turn's wait", () => {
  const heard = async (game) =>
    (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip, loop }) => (loop ? `${clip}~` : clip));
  const musicHeard = async (game) => (await heard(game)).includes("music~");
  const away = async (game, word) => {
    await game.member("GameManager", "OnFocusChanged", word);
    await game.step(0.2);
  };
  const settings = (game) => game.tapThrough("MenuOpen", "Menu/Settings");
  const closeSettings = (game) => game.tapThrough("SettingsPopup/Close", "MenuClose");

  test("the effects switched on while away are heard at once, a win too; back, each switch is as it was at leaving", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    await settings(game);
    await game.tap("SettingsPopup/Music_On");
    await game.step(0.5);
    await away(game, "0");
    await game.tap("SettingsPopup/Music_Off");
    await game.frames(1);
    assert.deepEqual(await heard(game), ["click"], "the switch's own click, and no music");
    await closeSettings(game);
    await spin(game, "single sevens");
    await game.untilVisible("Animated_Win_Line", { within: 10, every: 0 });
    await game.frames(1);
    assert.deepEqual(await heard(game), ["win"], "a win away, its effects switched on");
    await game.rest({ within: 15 });
    await away(game, "1");
    await spin(game, "loss");
    await game.step(0.2);
    assert.deepEqual(await heard(game), ["music~"], "back, the effects are off as they left");
    await game.rest({ within: 15 });

    // The switch still shows what was chosen away: its ON turns the effects off, which they are, and then its OFF on.
    await settings(game);
    assert.equal(await game.visible("SettingsPopup/Music_On"), true);
    await game.tap("SettingsPopup/Music_On");
    await game.frames(1);
    assert.deepEqual(await heard(game), ["music~"]);
    await game.tap("SettingsPopup/Music_Off");
    await game.frames(1);
    assert.deepEqual(await heard(game), ["music~", "click"]);
    // Switched off while away, they are heard again on the return.
    await away(game, "0");
    await game.tap("SettingsPopup/Music_On");
    await closeSettings(game);
    await away(game, "1");
    await spin(game, "loss");
    await game.frames(1);
    assert.ok((await heard(game)).includes("spin"), "the spin's press is heard");
    await game.rest({ within: 15 });
  });

  test("a switch turned between two words of lost focus is lost too: the return gives the sound of before the first", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    await settings(game);
    await away(game, "0");
    await game.tap("SettingsPopup/Sound_On");
    await game.step(0.2);
    await away(game, "0");
    await away(game, "1");
    assert.equal(await musicHeard(game), true);
  });

  test("any focus word but 1 is lost focus", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    const seen = [];
    for (const word of ["true", "", "focused"]) {
      await away(game, word);
      seen.push([word, await heard(game)]);
      await away(game, "1");
      assert.equal(await musicHeard(game), true, word);
    }
    assert.deepEqual(seen, [
      ["true", []],
      ["", []],
      ["focused", []],
    ]);
  });

  test("the effects switch's click goes unheard as it turns them off; the music switch's is heard", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    await settings(game);
    await game.tap("SettingsPopup/Music_On");
    await game.frames(1);
    assert.deepEqual(await heard(game), ["music~"]);
    await game.tap("SettingsPopup/Music_Off");
    await game.step(0.5);
    await game.tap("SettingsPopup/Sound_On");
    await game.frames(1);
    assert.deepEqual(await heard(game), ["click"]);
  });

  test("a win or a respin run that lands while the game is away is not heard on its return", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    for (const [outcome, shows] of [
      ["triple sevens", "Animated_Win_Line"],
      ["respins", "FreeSpin_Panel"],
    ]) {
      game.server.fault("SPIN", { delay: 500, times: 1 });
      await spin(game, outcome);
      await game.frames(2);
      await away(game, "0");
      await game.untilVisible(shows, { within: 10, every: 0 });
      await game.member("GameManager", "OnFocusChanged", "1");
      await game.frames(2);
      assert.deepEqual(await heard(game), ["music~"], outcome);
      await game.rest({ within: 40 });
    }
    await game.checkBalance();
  });

  test("a bet chosen leaves the row of bets open; the Bet button or a spin puts it away", async (t) => {
    const game = await start(t);
    await game.tap("Bet");
    await game.tap("Bet_Panel/BetButton2");
    await game.frames(2);
    assert.equal(await game.text("TotalBet/Value"), "2");
    assert.equal(await game.visible("Bet_Panel"), true);
    await game.tap("Bet_Panel/BetButton1");
    assert.equal(await game.text("TotalBet/Value"), "1");
    await game.tap("Bet");
    assert.equal(await game.visible("Bet_Panel"), false);
    await chooseBet(game, 3);
    await spin(game, "loss");
    await game.frames(2);
    assert.equal(await game.visible("Bet_Panel"), false);
    await game.rest({ within: 15 });
    assert.ok(spins(game)[0].includes('"betIndex":3'));
  });

  test("a spin is heard at its press alone: its reels turn and land in silence", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    const clips = await clipsOf(game, async () => {
      await spin(game, "loss");
      await game.rest({ within: 15 });
    });
    assert.deepEqual(clips, ["spin"]);
  });

  test("the wait before a turn counts real time: a machine asleep through it turns the board as it wakes", async (t) => {
    const game = await start(t);
    await game.step(1);
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.frames(1);
    await game.suspend(1.2);
    await game.frames(3);
    assert.ok(Math.abs((await game.node("OC/Stage")).rotation) > 1, "the board has begun to turn");
  });

  test("the disconnection popup's OK clicks and leads to the lobby", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.step(0.5);
    assert.deepEqual(await clipsOf(game, () => game.tap("DisconnectPopup/Ok")), ["click"]);
    await game.untilLeft();
  });
});

describe("the spin sound of rounds that start by themselves, auto spin's pause, and a spin the balance refuses", () => {
  test("auto spin and a respin run are heard at their press alone: the rounds and replays that follow start in silence", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    const spinSounds = (clips) => clips.filter((clip) => clip === "spin").length;
    for (let round = 0; round < 3; round++) game.server.force("loss");
    const auto = await clipsOf(game, async () => {
      await game.tap("AutoSpin");
      await game.until(() => spins(game).length === 3, { within: 20 });
      await game.tap("AutoSpinStop");
      await game.rest({ within: 15 });
    });
    assert.equal(spinSounds(auto), 1, auto.join());
    const run = await clipsOf(game, async () => {
      await spin(game, "respins of 40 over 3");
      await game.untilVisible("FreeSpin_Panel", { within: 10, every: 0 });
      await game.untilHidden("FreeSpin_Panel", { within: 30 });
      await game.rest({ within: 10 });
    });
    assert.equal(spinSounds(run), 1, run.join());
  });

  test("auto spin stopped in its 2 s pause gives the buttons back as the pause ends, the bet staying off till then", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("Spin");
    const asks = await game.timeUntil(() => spins(game).length === 1, { every: 0 });
    const ends = await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 0, within: 10 });
    for (let round = 0; round < 4; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 2, { every: 0, within: 5 });
    // The second round ends as the first did after its request; 0.3 s into its pause the stop is pressed.
    const on = [];
    for (const stop = game.time + ends - asks + 0.3; game.time < stop; await game.step(0.05))
      if ((await game.node("Bet")).interactable) on.push(game.time);
    assert.deepEqual(on, []);
    await game.tap("AutoSpinStop");
    near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 0, within: 5 }), 1.7, 0.1);
    assert.equal(spins(game).length, 2);
  });

  test("a spin that the balance refuses leaves the row of bets open", async (t) => {
    const game = await start(t, 3);
    await chooseBet(game, 3);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.tap("LowBalancePopup/Ok");
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(await game.visible("Bet_Panel"), true);
    assert.equal(spins(game).length, 0);
  });

  test("a win that lands with the effects off is not heard once they are switched on", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.tap("SettingsPopup/Music_On");
    await game.tapThrough("SettingsPopup/Close", "MenuClose");
    await spin(game, "triple sevens");
    await game.untilVisible("Animated_Win_Line", { within: 10, every: 0 });
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.tap("SettingsPopup/Music_Off");
    await game.frames(2);
    const heard = (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
    assert.ok(!heard.includes("win"), heard.join());
  });
});

test("a later init's balance is the one that a bet, a spin and its stake go by, though the bar shows it only with the spin", async (t) => {
  const game = await start(t);
  const later = (balance) => {
    game.server.balance = balance;
    game.server.push("game:init", JSON.stringify(server.init({ player: { balance } })));
  };
  later(0.2);
  await game.step(0.2);
  assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["1000.00", false]);
  await chooseBet(game, 0);
  assert.equal(await game.visible("LowBalancePopup"), true, "the bet is checked against the server's balance");
  await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.step(1.5);
  assert.deepEqual([spins(game).length, await game.visible("LowBalancePopup")], [0, true]);
  await game.tap("LowBalancePopup/Ok");

  // The stake counts down from the server's balance, not from the one shown.
  later(50);
  await game.step(0.2);
  assert.equal(await game.text("Balance/Value"), "1000.00");
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  // Once the reels have all started.
  await game.step(0.05);
  const counted = [];
  for (let step = 0; step < 19; step++) {
    await game.step(0.05);
    counted.push(Number(await game.text("Balance/Value")));
  }
  assert.ok(
    counted.every((shown) => shown >= 49.5 && shown <= 50),
    counted.join(" "),
  );
  assert.equal(counted.at(-1), 49.5);
  await game.rest({ within: 15 });
  assert.equal(spins(game).length, 1);
  await game.checkBalance();
});
