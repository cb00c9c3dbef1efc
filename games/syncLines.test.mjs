// A balance that the server pushes while the game rests: told in the game's own words as a plain line, or not at all
// where the game's handler of the push writes nothing.
import { assert, launch, test } from "../tests/support/game.mjs";

const SYNC = '[SocketIO] Balance Sync received: {"balance":55.5}';
const byWords = (line, codes) => Object.fromEntries(codes.map((code) => [code, line]));

const TOLD = {
  ...byWords(SYNC, [
    ...["SL_DUKI", "SL_JAVU", "SL_JOZA", "SL_KIRO", "SL_KOMZ", "SL_LOFA", "SL_MIXO", "SL_NOXA", "SL_QADO", "SL_RG"],
    ...["SL_SV", "SL_TIKO", "SL_TOKRA", "SL_VOZU", "SL_WUXA", "SL_YEBU", "SL_YUXI", "SL_ZEKU", "SL_ZOWI", "SL_ZUNO"],
  ]),
  KN_MUVO: "[Socket] balance:sync received: 55.5",
  ML_JEVO: '[SOCKET] balance:sync {"balance":55.5}',
  ...byWords(null, ["SL_BIRQ", "SL_FAXU", "SL_JOVU", "SL_PINWE", "SL_WIXO", "SL_OKRU", "SL_TOVU"]),
};

for (const [code, line] of Object.entries(TOLD)) {
  test(`${code}: a pushed balance is ${line === null ? "told nothing" : `told as "${line}"`}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    game.server.push("balance:sync", { balance: 55.5 });
    await game.step(0.5);
    const told = game.log.slice(from).filter(({ text }) => /balance/i.test(text));
    assert.deepEqual(
      told.map(({ level, text }) => [level, text]),
      line === null ? [] : [["info", line]],
    );
  });
}
