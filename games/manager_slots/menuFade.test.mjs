// The slot-manager games' menu fades in from nothing each time it opens, also when it opens again on its way out.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_BUVI", "SL_DAKU", "SL_FUVI", "SL_KOJY", "SL_QEJU", "SL_QERN", "SL_WERN", "SL_ZEXA"]) {
  test(`${code}: the menu opened again halfway out fades in from nothing`, async (t) => {
    const game = await launch(t, code);
    const alpha = async () => (await game.node("SettingsPanel")).alpha;
    await game.tap("SettingsOpen");
    await game.step(0.6);
    assert.equal(await alpha(), 1);
    await game.tap("SettingsClose");
    await game.step(0.1);
    const left = await alpha();
    assert.ok(left > 0.2 && left < 1, `${left} left of the menu`);
    await game.tap("SettingsOpen");
    assert.ok((await alpha()) < 0.15, `the menu opens again at ${await alpha()}`);
  });
}
