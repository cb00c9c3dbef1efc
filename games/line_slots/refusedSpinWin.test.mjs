// A spin refused for the balance: the games that write the win's 0 as the press comes, before the balance is checked,
// take the last win off the bar ("clears", in the game's own form of 0); the others write it only as a round that
// they play starts ("keeps"). A game whose pushed balance opens no popup (`told` false) tells it at the press alone.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { sentOf, spin } from "../../kit/line_slot/player.mjs";

for (const [code, rule, { win = "one line", zero = "0.000", told = true } = {}] of [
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
]) {
  const name = rule === "clears" ? "takes the last win off the bar" : "leaves the last win on the bar";
  test(`${code}: a spin refused for its balance ${name}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await spin(game, win);
    await game.rest();
    const won = await game.text("Win/Value");
    assert.ok(Number(won) > 0, `won ${won}`);
    const short = Number(await game.text("TotalBet/Value")) / 2;
    game.server.balance = short;
    game.server.syncBalance(short);
    if (told) {
      await game.untilVisible("LowBalancePopup");
      await game.tap("LowBalancePopup/Ok");
    } else await game.step(0.1);
    await game.tap("Spin");
    await game.step(0.1);
    assert.equal(await game.visible("LowBalancePopup"), true);
    assert.equal(sentOf(game, "SPIN").length, 1);
    assert.equal(await game.text("Win/Value"), rule === "clears" ? zero : won);
  });
}
