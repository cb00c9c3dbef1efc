// A spin whose answer cannot be read ends alike whether or not its text holds the answer's id, in the games that
// match a result by its raw id: the slot client's round, the classic cabinet and the sticky-symbol slot.
import { roundWithUnreadableAnswer, unreadableAnswers } from "../kit/session/scenarios.mjs";
import { assert, launch, test } from "../tests/support/game.mjs";

for (const code of ["SL_QADO", "SL_VOZU", "SL_NOXA", "SL_DUMO", "SL_JAVU"]) {
  test(`${code}: an unreadable result without its id fails the round as one with its id does`, async (t) => {
    const ends = {};
    for (const [name, body] of Object.entries(unreadableAnswers)) {
      const game = await launch(t, code, { before: (server) => (server.balance = 100) });
      ends[name] = await roundWithUnreadableAnswer(game, body);
      assert.equal(game.server.balance, 100, `${name}: the server took a stake`);
    }
    const { "holds its id": withId, "holds no id": withoutId } = ends;
    // The client cannot tell whether the server played it: the player is told.
    assert.ok(withId.popups.length > 0, JSON.stringify(withId));
    assert.deepEqual(withoutId, withId);
  });
}
