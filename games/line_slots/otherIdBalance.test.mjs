// A message of an id that the game does not know, with a player's balance. A game that takes the balance from every
// message lands on it, when it comes after a spin's answer and before the reels land; one that takes it only from the
// messages it knows lands on the answer's. And a spin pressed after such a message checks the stake against that
// balance where the game's press takes the session's balance, and against the one shown where it keeps its own.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { sentOf, spin } from "../../kit/line_slot/player.mjs";

const landsOnIt = ["SL_BIRQ", "SL_PINWE", "SL_JEZU"];
const landsOnAnswer = ["SL_FAXU", "SL_WIXO", "SL_MUFR", "SL_NUXO", "SL_QOZU", "SL_WUPE"];

for (const code of [...landsOnIt, ...landsOnAnswer]) {
  const takesIt = landsOnIt.includes(code);
  test(`${code}: a message of another id before the landing ${takesIt ? "brings" : "leaves"} the balance`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await spin(game, "loss");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3 });
    // Its answer has been sent, and this comes after it.
    game.server.push("result", JSON.stringify({ id: "Promo", player: { balance: 555 } }));
    await game.step(0.1);
    assert.equal(await game.tappable("Spin"), false, "the reels have not landed yet");
    await game.rest({ within: 20 });
    if (takesIt) assert.equal(await game.shownBalance(), 555);
    else await game.checkBalance();
  });
}

const refusesAfterIt = ["SL_BIRQ", "SL_PINWE", "SL_JOVU", "SL_NUXO", "SL_QOZU", "SL_WUPE"];
const spinsAfterIt = ["SL_FAXU", "SL_WIXO", "SL_MUFR", "SL_JEZU"];

for (const code of [...refusesAfterIt, ...spinsAfterIt]) {
  const refuses = refusesAfterIt.includes(code);
  test(`${code}: a spin after a message of another id with no balance ${refuses ? "is refused" : "is sent"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    game.server.push("result", JSON.stringify({ id: "Promo", player: { balance: 0 } }));
    await game.step(0.5);
    await game.checkBalance();
    await spin(game, "loss");
    await game.step(3);
    assert.equal(sentOf(game, "SPIN").length, refuses ? 0 : 1);
    assert.equal(await game.visible("LowBalancePopup"), refuses);
    if (refuses) return;
    await game.rest({ within: 20 });
    await game.checkBalance();
  });
}
