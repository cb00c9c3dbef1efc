// A sound switch kept in the preferences is read as the game's own sound player reads it: for most slots on the slot
// client it is on only at 1, so that a value that no switch of theirs writes leaves the effects off; one slot takes
// any value but 0 as on.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { assert, launch, test } from "../tests/support/game.mjs";

for (const { code, key, onlyAtOne = true, outcome } of [
  { code: "SL_VUNO", key: "audio_sfx_enabled", outcome: "one line" },
  { code: "SL_YUXI", key: "audio_sfx_enabled", outcome: "ways win" },
  { code: "SL_ZUNO", key: "SL_ZUNO.audio_sfx_enabled", outcome: "winning" },
  { code: "SL_KOMZ", key: "audio_sfx_enabled", outcome: "ways" },
  { code: "SL_DUKI", key: "audio_sfx_enabled", outcome: "two ways" },
  { code: "SL_JAVU", key: "Snowcrest.SfxEnabled", onlyAtOne: false, outcome: "lines" },
]) {
  test(`${code}: a kept effects switch of 2 is ${onlyAtOne ? "off" : "on"}`, async (t) => {
    const dataDir = t.temporaryFolder();
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ [key]: 2 }));
    const game = await launch(t, code, { dataDir, before: (server) => (server.balance = 100) });
    const mark = game.sounds.length;
    await game.play(outcome);
    const effects = game.sounds.slice(mark).filter(({ clip, volume }) => !clip.includes("music") && volume > 0);
    if (onlyAtOne) assert.deepEqual(effects, []);
    else assert.ok(effects.length > 0, "the round is heard");
  });
}
