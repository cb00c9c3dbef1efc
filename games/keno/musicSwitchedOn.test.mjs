// The corner buttons of the keno tables: the music switched back on plays again from its beginning, where switched
// off it only fell silent. The gumball table's music is switched by the button with the speaker.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const { code, button } of [
  { code: "KN_QUOB", button: "Sound" },
  { code: "KN_ZOTU", button: "Music" },
]) {
  test(`${code}: the music switched back on starts again from its beginning`, async (t) => {
    const game = await launch(t, code);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music");
    await game.step(3);
    assert.ok((await music()).at > 2.5, `${(await music()).at} s into the music`);
    await game.tap(button);
    await game.step(0.5);
    await game.tap(`Close${button}`);
    await game.step(0.1);
    const { at, volume } = await music();
    assert.ok(at < 0.2 && volume > 0, `${at} s into the music, at ${volume}`);
  });
}
