// The server's "ExitUser" on a game whose link it closes: told with "Dispose my Socket" as the socket goes, or closed
// without a word, each game as its own link has it; the ranch slot logs the message itself as it came and as it read
// it.
import { assert, launch, test } from "../../tests/support/game.mjs";

const RULES = {
  SL_ZIJO: { disposes: 1 },
  SL_ZIPA: { disposes: 1 },
  SL_NAVO: { disposes: 1 },
  SL_KANU: { disposes: 0, text: 2 },
  SL_BIRQ: { disposes: 1 },
  SL_JOVU: { disposes: 1 },
  SL_MUFR: { disposes: 1 },
  SL_QOZU: { disposes: 1 },
  SL_WUPE: { disposes: 0 },
  SL_JEZU: { disposes: 1 },
  SL_TRUV: { disposes: 1 },
  SL_FIRO: { disposes: 1 },
  SL_OKRU: { disposes: 1 },
  SL_QOXE: { disposes: 1 },
  SL_ZOKY: { disposes: 1 },
  SL_KOTI: { disposes: 0 },
  SL_DOXU: { disposes: 1 },
  SL_VUQI: { disposes: 0 },
  SL_QOJE: { disposes: 1 },
  SL_PAFO: { disposes: 0 },
};

for (const [code, { disposes, text }] of Object.entries(RULES)) {
  test(`${code}: the server's ExitUser closes the link ${disposes ? 'with "Dispose my Socket"' : "without a word"}`, async (t) => {
    const game = await launch(t, code);
    const from = game.log.length;
    const message = JSON.stringify({ id: "ExitUser" });
    game.server.push("result", message);
    await game.step(0.5);
    const lines = game.log.slice(from).map(({ text }) => text);
    assert.equal(lines.filter((line) => line === "Dispose my Socket").length, disposes);
    if (text !== undefined)
      assert.equal(lines.filter((line) => line === message).length, text, "the text as it came and as read");
  });
}
