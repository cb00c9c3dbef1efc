// Popups of a line slot share one backdrop. The quit popup, opened by the back key over the paytable and closed by it
// again, either takes the backdrop with it though the paytable still shows ("hides"), and the next popup brings it
// back, or leaves the backdrop to the paytable until the paytable closes too ("keeps"). Where the quit popup takes the
// paytable's place, or its close puts every popup away ("paytableGoes"), nothing is left over the game.
import { fromButton, fromMenu } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const hides = (code, more = {}) => ({ code, rule: "hides", ...more });
const keeps = (code, more = {}) => ({ code, rule: "keeps", ...more });

const GAMES = [
  hides("SL_ZIJO"),
  hides("SL_ZIPA"),
  hides("SL_NAVO"),
  hides("SL_HOTU"),
  hides("SL_KANU"),
  hides("SL_BIRQ"),
  keeps("SL_FAXU"),
  hides("SL_JOVU"),
  hides("SL_WIXO"),
  hides("SL_PINWE", { paytable: fromButton("PaytableEntry_Button", "PaytablePopup") }),
  hides("SL_MUFR"),
  hides("SL_NUXO"),
  hides("SL_QOZU"),
  hides("SL_WUPE"),
  // The paytable does not hold the backdrop; a low balance, a win or the quit popup would.
  hides("SL_JEZU", { paytable: fromButton("Paytable", "PaytablePopup") }),
  hides("SL_TRUV"),
  hides("SL_VUKO"),
  hides("SL_FIRO"),
  hides("SL_KAPI"),
  hides("SL_OKRU"),
  hides("SL_ZOXI", { paytableGoes: true }),
  hides("SL_MIVA", { paytableGoes: true, paytable: fromButton("Paytable_Button", "PaytablePopup") }),
  hides("SL_PAVU"),
  hides("SL_QOXE"),
  hides("SL_ZOKY"),
  keeps("SL_KOTI"),
  hides("SL_XOJU"),
  hides("SL_DUWA"),
  hides("SL_JOXU", { paytable: fromButton("Info_button", "PaytablePopup") }),
  hides("SL_NIRA"),
  hides("SL_DOXU"),
  hides("SL_QULA", { paytable: fromButton("Paytable_Button", "PaytablePopup") }),
  hides("SL_VUXO"),
  hides("SL_ROMIX"),
  hides("SL_MIRU"),
  hides("SL_ZUQI"),
  hides("SL_VUQI"),
  hides("SL_TOVU"),
  hides("SL_QOJE"),
  hides("SL_TRAX"),
  hides("SL_GOKI", { paytableGoes: true }),
  hides("SL_QUZA"),
  hides("SL_PAFO"),
  hides("SL_ZOKE"),
];

const dimmed = (game) => game.visible("Backdrop");

// The taps that open and close the paytable: the row's own, else the game's player's, else the menu's.
function paytableOf(game, own) {
  const panel = own ?? game.player.panels?.paytable;
  const { open, close } = typeof panel === "object" ? panel : fromMenu("Paytable", "PaytablePopup");
  return { open: [open].flat(), close: [close].flat() };
}

for (const { code, rule, paytableGoes = false, paytable } of GAMES) {
  const name =
    rule === "hides"
      ? "the quit popup closed over the paytable takes the backdrop with it"
      : "the quit popup closed over the paytable leaves the backdrop until the paytable closes";
  test(`${code}: ${name}`, async (t) => {
    const game = await launch(t, code);
    const { open, close } = paytableOf(game, paytable);
    await game.tapThrough(...open);
    await game.untilVisible("PaytablePopup", { within: 2 });
    // The back key takes a second press only a while after the first.
    await game.step(1);
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    assert.ok(await dimmed(game), "the backdrop under the quit popup");
    await game.step(1);
    await game.back();
    await game.untilHidden("QuitPopup", { within: 2 });
    await game.step(0.5);
    assert.equal(await game.visible("PaytablePopup"), !paytableGoes, "the paytable after the quit popup closed");
    assert.equal(await dimmed(game), rule === "keeps" && !paytableGoes, "the backdrop after the quit popup closed");
    if (rule === "hides") {
      // The next popup brings the backdrop back.
      await game.step(1);
      await game.back();
      await game.untilVisible("QuitPopup", { within: 2 });
      assert.ok(await dimmed(game), "the backdrop under the quit popup opened again");
      await game.step(1);
      await game.back();
      await game.untilHidden("QuitPopup", { within: 2 });
    }
    if (paytableGoes) return;
    await game.tapThrough(close[0]);
    await game.untilHidden("PaytablePopup", { within: 2 });
    await game.step(0.5);
    assert.equal(await dimmed(game), false, "the backdrop after the paytable closed");
  });
}

// Under a notice that the game is over, the quit popup opened over it by the back key and closed by it again either
// leaves the notice its backdrop ("keeps") or takes the backdrop with it like any other close ("hides"); where one
// popup at a time shows, the quit popup takes the notice's place ("goes"); where nothing closes under the disconnection
// popup, the quit popup stays over it ("stays"). A notice is left out for a game that only
// logs a sign-in elsewhere, or where nothing opens over a lost link.
const notice = (code, lost, elsewhere) => ({ code, lost, elsewhere });

const NOTICES = [
  notice("SL_ZIJO", "keeps", "hides"),
  notice("SL_ZIPA", "keeps", "hides"),
  notice("SL_NAVO", "keeps", "hides"),
  notice("SL_HOTU", "keeps", "hides"),
  notice("SL_KANU", "keeps", "hides"),
  notice("SL_BIRQ", "keeps", "hides"),
  // The backdrop stays while any popup is open.
  notice("SL_FAXU", "keeps", "keeps"),
  notice("SL_JOVU", "keeps", "hides"),
  notice("SL_WIXO", "keeps", "hides"),
  notice("SL_PINWE", "keeps", "hides"),
  notice("SL_MUFR", "keeps"),
  notice("SL_NUXO", "keeps", "hides"),
  notice("SL_QOZU", "keeps", "hides"),
  notice("SL_WUPE", "keeps", "hides"),
  // The backdrop stays while any popup that holds it shows, either notice among them.
  notice("SL_JEZU", "keeps", "keeps"),
  notice("SL_TRUV", "keeps", "hides"),
  notice("SL_VUKO", "keeps", "hides"),
  notice("SL_FIRO", "hides", "hides"),
  notice("SL_KAPI", "keeps", "hides"),
  notice("SL_OKRU", "keeps", "hides"),
  // While the disconnection popup shows nothing closes.
  notice("SL_ZOXI", "stays", "goes"),
  notice("SL_MIVA", "stays"),
  notice("SL_PAVU", "keeps", "hides"),
  notice("SL_QOXE", "hides", "hides"),
  notice("SL_ZOKY", "keeps", "hides"),
  notice("SL_KOTI", "keeps", "keeps"),
  notice("SL_XOJU", "keeps", "hides"),
  notice("SL_DUWA", "keeps", "hides"),
  notice("SL_JOXU", "keeps", "hides"),
  notice("SL_NIRA", "keeps"),
  notice("SL_DOXU", "keeps"),
  notice("SL_QULA", "keeps", "hides"),
  notice("SL_VUXO", "keeps"),
  notice("SL_ROMIX", "keeps", "hides"),
  notice("SL_MIRU", "keeps", "hides"),
  notice("SL_ZUQI", "keeps", "hides"),
  notice("SL_VUQI", "hides", "hides"),
  notice("SL_TOVU", "hides"),
  // A lost link counts as the way out begun: nothing that a player or a spin opens comes over it any more.
  notice("SL_QOJE", null, "hides"),
  notice("SL_TRAX", "keeps"),
  notice("SL_GOKI", "keeps", "hides"),
  notice("SL_QUZA", "keeps", "hides"),
  notice("SL_PAFO", "keeps", "hides"),
  notice("SL_ZOKE", "keeps", "hides"),
  notice("SL_BUXA", "hides", "hides"),
];

for (const { code, lost, elsewhere } of NOTICES) {
  const notices = [
    ["the disconnection popup", "DisconnectPopup", (game) => game.server.disconnect(), lost],
    ["another device's notice", "AnotherDevicePopup", (game) => game.server.anotherDevice(), elsewhere],
  ].filter(([, , , rule]) => rule);
  for (const [words, shown, raise, rule] of notices) {
    const name = {
      keeps: `the quit popup closed over ${words} leaves it the backdrop`,
      hides: `the quit popup closed over ${words} takes the backdrop with it`,
      goes: `the quit popup takes the place of ${words}`,
      stays: `the quit popup opened over ${words} stays up`,
    }[rule];
    test(`${code}: ${name}`, async (t) => {
      const game = await launch(t, code);
      raise(game);
      await game.untilVisible(shown, { within: 3 });
      await game.step(1);
      await game.back();
      await game.untilVisible("QuitPopup", { within: 2 });
      assert.ok(await dimmed(game), "the backdrop under the quit popup");
      await game.step(1);
      await game.back();
      if (rule === "stays") {
        await game.step(1);
        assert.deepEqual(
          [await game.visible("QuitPopup"), await game.visible(shown), await dimmed(game)],
          [true, true, true],
          "the quit popup, the notice and the backdrop after the back key",
        );
        return;
      }
      await game.untilHidden("QuitPopup", { within: 2 });
      await game.step(0.5);
      assert.equal(await game.visible(shown), rule !== "goes", "the notice after the quit popup closed");
      assert.equal(await dimmed(game), rule === "keeps", "the backdrop after the quit popup closed");
    });
  }
}

// A big win's popup that closes at its time while the quit popup, opened over it by the back key, still shows: its
// close takes the shared backdrop from under the quit popup ("hides"), as the closes of the game's popups do, or leaves
// it there ("keeps"), where the popup closes on its own backdrop or only a tap's close takes the shared one.
const winClose = (code, rule, outcome = "big win", popup = "WinPopup") => ({ code, rule, outcome, popup });

const WIN_CLOSES = [
  winClose("SL_ZIJO", "keeps"),
  winClose("SL_ZIPA", "keeps"),
  // Only a jackpot opens its win popup.
  winClose("SL_NAVO", "hides", "jackpot"),
  winClose("SL_HOTU", "keeps"),
  winClose("SL_BIRQ", "hides"),
  winClose("SL_JOVU", "hides"),
  winClose("SL_WIXO", "hides"),
  winClose("SL_PINWE", "hides"),
  winClose("SL_MUFR", "hides"),
  winClose("SL_QOZU", "hides"),
  winClose("SL_WUPE", "keeps"),
  winClose("SL_TRUV", "hides"),
  winClose("SL_VUKO", "keeps"),
  winClose("SL_FIRO", "hides"),
  winClose("SL_KAPI", "hides"),
  winClose("SL_OKRU", "keeps"),
  winClose("SL_ZOXI", "hides"),
  winClose("SL_PAVU", "hides", "scatter"),
  winClose("SL_QOXE", "hides"),
  winClose("SL_ZOKY", "hides"),
  winClose("SL_XOJU", "keeps"),
  winClose("SL_JOXU", "hides"),
  winClose("SL_NIRA", "keeps"),
  winClose("SL_VUQI", "keeps"),
  winClose("SL_QOJE", "keeps"),
  winClose("SL_QUZA", "hides"),
  // Its big win is a sequence of its own, which never touches the backdrop.
  winClose("SL_VUXO", "keeps", "big win", "BigWinPopup"),
];

for (const { code, rule, outcome, popup } of WIN_CLOSES) {
  const name =
    rule === "hides"
      ? "a big win's popup that closes at its time takes the backdrop from under the quit popup"
      : "a big win's popup that closes at its time leaves the quit popup its backdrop";
  test(`${code}: ${name}`, async (t) => {
    const game = await launch(t, code);
    game.server.force(outcome);
    await game.tap("Spin");
    await game.untilVisible(popup, { within: 10 });
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    assert.ok(await dimmed(game), "the backdrop under the quit popup");
    await game.untilHidden(popup, { within: 10 });
    await game.step(0.1);
    assert.equal(await game.visible("QuitPopup"), true, "the quit popup after the win popup closed");
    assert.equal(await dimmed(game), rule === "keeps", "the backdrop under the quit popup after the win popup closed");
  });
}

// A big win's popup that closes at its time under the disconnection popup, come while it showed: its close takes the
// backdrop from under the notice ("hides"), or leaves it there as the game's other closes do ("keeps").
const WIN_CLOSES_UNDER_LOST = [winClose("SL_BIRQ", "hides"), winClose("SL_HOTU", "keeps")];

for (const { code, rule, outcome } of WIN_CLOSES_UNDER_LOST) {
  const name =
    rule === "hides"
      ? "a big win's popup that closes at its time takes the backdrop from under the disconnection popup"
      : "a big win's popup that closes at its time leaves the disconnection popup its backdrop";
  test(`${code}: ${name}`, async (t) => {
    const game = await launch(t, code);
    game.server.force(outcome);
    await game.tap("Spin");
    await game.untilVisible("WinPopup", { within: 10 });
    game.server.disconnect();
    await game.untilVisible("DisconnectPopup", { within: 3 });
    await game.untilHidden("WinPopup", { within: 10 });
    await game.step(0.1);
    assert.equal(await game.visible("DisconnectPopup"), true, "the disconnection popup after the win popup closed");
    assert.equal(await dimmed(game), rule === "keeps", "the backdrop under it after the win popup closed");
  });
}

// The free spins' award, closing at its time while the quit popup opened over it by the back key still shows: its
// close takes the shared backdrop from under the quit popup ("hides"), or hides the award alone ("keeps").
const award = (code, rule, within = 15) => ({ code, rule, within });

const FREE_SPIN_CLOSES = [
  award("SL_ZIJO", "hides"),
  // Its free spins come from the wheel.
  award("SL_KANU", "hides", 60),
  award("SL_HOTU", "keeps"),
  award("SL_BIRQ", "hides"),
  award("SL_PINWE", "hides"),
  award("SL_TRUV", "hides"),
  award("SL_NIRA", "hides"),
  award("SL_ZOKE", "hides"),
];

for (const { code, rule, within } of FREE_SPIN_CLOSES) {
  const name =
    rule === "hides"
      ? "the free spins' award that closes at its time takes the backdrop from under the quit popup"
      : "the free spins' award that closes at its time leaves the quit popup its backdrop";
  test(`${code}: ${name}`, async (t) => {
    const game = await launch(t, code);
    game.server.force("free spins");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within });
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    assert.ok(await dimmed(game), "the backdrop under the quit popup");
    await game.untilHidden("FreeSpinPopup", { within: 10 });
    await game.step(0.1);
    assert.equal(await game.visible("QuitPopup"), true, "the quit popup after the award closed");
    assert.equal(await dimmed(game), rule === "keeps", "the backdrop under the quit popup after the award closed");
  });
}

// A big win tapped away over the settings opened during its round: where only a tap's close takes the backdrop, the
// settings are left bare.
const SKIP_CLOSES = ["SL_HOTU", "SL_VUQI", "SL_NIRA"];

for (const code of SKIP_CLOSES) {
  test(`${code}: a big win tapped away over the settings takes the backdrop with it`, async (t) => {
    const game = await launch(t, code);
    game.server.force("big win");
    await game.tap("Spin");
    const { open } = game.player.panels?.settings ?? fromMenu("Settings", "SettingsPopup");
    await game.tapThrough(...[open].flat());
    await game.untilVisible("WinPopup", { within: 15 });
    assert.equal(await game.visible("SettingsPopup"), true, "the settings under the win popup");
    await game.step(0.5);
    await game.tap("WinPopup");
    await game.step(0.1);
    assert.deepEqual([await game.visible("SettingsPopup"), await dimmed(game)], [true, false]);
  });
}

// A link lost without a word, its pings unanswered: the quit popup opened over the disconnection popup by the back key
// and closed by it again leaves the backdrop to the disconnection popup.
for (const code of ["SL_WUPE", "SL_VUKO", "SL_DUWA"])
  test(`${code}: the quit popup closed over the disconnection popup of a silent link leaves the backdrop up`, async (t) => {
    const game = await launch(t, code);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 15 });
    await game.back();
    await game.untilVisible("QuitPopup", { within: 0.5 });
    await game.step(1);
    await game.back();
    await game.untilHidden("QuitPopup", { within: 0.5 });
    assert.deepEqual([await game.visible("DisconnectPopup"), await dimmed(game)], [true, true]);
  });
