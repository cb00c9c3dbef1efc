// The lobby's mute is the lobby's alone: a game started from a muted lobby is heard by its own switches, and the lobby's
// music, muted or not, waits through the game where it stood.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { assert, launch, test } from "../tests/support/game.mjs";

const lobbyMusic = async (game) => (await game.playing()).find(({ path }) => path.startsWith("AudioManager/"));
const gameMusic = async (game) => (await game.playing()).find(({ path }) => path === game.code);

for (const muted of [true, false]) {
  test(`a game from a ${muted ? "muted" : "heard"} lobby plays to its own music while the lobby's waits`, async (t) => {
    const dataDir = t.temporaryFolder();
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ Platform_Audio_Muted: muted ? 1 : 0 }));
    const game = await launch(t, "SL_VUNO", { dataDir, road: "lobby" });
    const before = (await lobbyMusic(game))?.at;
    await game.step(2);
    const music = await gameMusic(game);
    assert.ok(music?.volume > 0, "the game's music is heard");
    assert.equal((await lobbyMusic(game))?.at, before, "the lobby's music stands still");
    await game.leave();
    await game.step(1);
    const back = await lobbyMusic(game);
    if (muted) assert.ok(!back || back.at === before, "the muted lobby stays silent");
    else assert.ok(back.volume > 0 && back.at > before, "the lobby's music goes on from where it stood");
  });
}
