// A bet whose answer comes cut in half: the room may have taken it (and the stake with it), so the player is told that
// its outcome could not be read, in the room's own message, and the balance shows no figure until the server gives one.
import { assert, launch, test } from "../../tests/support/game.mjs";

const unread = "The outcome of the round could not be read. Your balance shows again once the server sends it.";
const roomOf = ({ server }) => server.session.shared.playerOf(server.session).room;

for (const { code, spot, told } of [
  { code: "ML_JEVO", spot: "Area_small", told: "InGamePopup/Message" },
  { code: "ML_PIRO", spot: "Spots/K", told: "GeneralPopup/Message" },
  { code: "ML_KUV", spot: "Board/andar", told: "Message/Text" },
  { code: "ML_KUVX", spot: "Board/andar", told: "Message/Text" },
]) {
  test(`${code}: a bet whose answer is cut in half is told, and the balance shows once the server gives it`, async (t) => {
    const game = await launch(t, code);
    const { server } = game;
    const room = roomOf(game);
    await game.until(() => room.isOpen && room.timeRemaining > 5, { within: 90, every: 0.25 });
    await game.step(1);
    server.fault("PLACE_BET", { malformed: true, times: 1 });
    const before = server.balance;
    await game.tap(spot);
    await game.step(0.6);
    assert.notEqual(server.balance, before, "the room took the bet");
    assert.equal(await game.text(told), unread);
    assert.equal(await game.balanceText(), "", "no figure stands for the server's");
    await game.step(2);
    assert.equal(await game.balanceText(), "");

    server.syncBalance();
    await game.step(0.3);
    await game.checkBalance();
  });
}
