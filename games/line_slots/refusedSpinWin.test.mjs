// A spin refused for the balance: the games that write the win's 0 as the press comes, before the balance is checked,
// take the last win off the bar ("clears", in the game's own form of 0); the others write it only as a round that
// they play starts ("keeps"). A game whose pushed balance opens no popup (`told` false) tells it at the press alone.
// The amount is the last word of the win's readout (`value`), after any caption.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { sentOf, spin } from "../../kit/line_slot/player.mjs";

for (const [code, rule, { win = "one line", zero = "0.000", told = true, value = "Win/Value" } = {}] of [
  ["SL_ZIJO", "keeps"],
  ["SL_ZIPA", "clears"],
  ["SL_FIRO", "clears"],
  ["SL_TRUV", "clears"],
  ["SL_WUPE", "clears"],
  ["SL_ZUQI", "clears"],
  ["SL_VUQI", "clears"],
  ["SL_XOJU", "clears", { zero: "0.00" }],
  ["SL_PAFO", "keeps", { win: "six of a kind" }],
  ["SL_ZOKE", "keeps", { win: "two ways" }],
  ["SL_BIRQ", "clears", { zero: "0.00" }],
  ["SL_MIVA", "clears", { win: "three alike" }],
  ["SL_ZOXI", "keeps"],
  ["SL_KOTI", "keeps", { zero: "0.00" }],
  ["SL_JOXU", "clears"],
  ["SL_BUXA", "clears"],
  ["SL_DUWA", "clears"],
  ["SL_FAXU", "clears"],
  ["SL_HOTU", "clears"],
  ["SL_KANU", "clears"],
  ["SL_GOKI", "clears", { win: "one combination" }],
  ["SL_MIRU", "clears", { win: "ways win", told: false }],
  ["SL_JEZU", "keeps", { win: "one combination" }],
  ["SL_QOZU", "clears"],
  ["SL_JOVU", "clears"],
  ["SL_VUKO", "clears"],
  ["SL_PAVU", "clears", { zero: "0.00" }],
  ["SL_QOXE", "clears"],
  ["SL_PINWE", "clears"],
  ["SL_QULA", "clears"],
  ["SL_VUXO", "clears"],
  ["SL_ROMIX", "clears"],
  ["SL_QOJE", "clears"],
  ["SL_TRAX", "clears", { win: "plain win" }],
  ["SL_NIRA", "keeps"],
  ["SL_DOXU", "keeps", { win: "one fall" }],
  ["SL_NAVO", "keeps"],
  ["SL_MUFR", "keeps"],
  ["SL_NUXO", "keeps"],
  ["SL_KAPI", "keeps"],
  ["SL_OKRU", "keeps", { value: "WinPanel/Value" }],
  ["SL_ZOKY", "keeps"],
  ["SL_QUZA", "keeps"],
  ["SL_TOVU", "keeps", { win: "single sevens" }],
]) {
  const name = rule === "clears" ? "takes the last win off the bar" : "leaves the last win on the bar";
  test(`${code}: a spin refused for its balance ${name}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const amount = async () => (await game.text(value)).trim().split(/\s+/).pop();
    await spin(game, win);
    await game.rest();
    const won = await amount();
    assert.ok(Number(won) > 0, `won ${won}`);
    const short = Number(await game.text("TotalBet/Value")) / 2;
    game.server.balance = short;
    game.server.syncBalance(short);
    if (told) {
      await game.untilVisible("LowBalancePopup");
      await game.tap("LowBalancePopup/Ok");
    } else await game.step(0.1);
    const sent = sentOf(game, "SPIN").length;
    await game.tap("Spin");
    await game.step(0.1);
    assert.equal(await game.visible("LowBalancePopup"), true);
    assert.equal(sentOf(game, "SPIN").length, sent);
    assert.equal(await amount(), rule === "clears" ? zero : won);
  });
}
