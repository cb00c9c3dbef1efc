// A message of an id that the game does not know, come after a spin's answer and before its reels land: a game that
// takes the player's balance from every message lands on that balance; one that takes it only from the messages it
// knows lands on the answer's.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { sentOf, spin } from "../../kit/line_slot/player.mjs";

const everyMessage = ["SL_BIRQ", "SL_PINWE", "SL_JEZU"];
const knownOnly = ["SL_FAXU", "SL_WIXO", "SL_MUFR", "SL_NUXO", "SL_QOZU", "SL_WUPE"];

for (const code of [...everyMessage, ...knownOnly]) {
  const takesIt = everyMessage.includes(code);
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
