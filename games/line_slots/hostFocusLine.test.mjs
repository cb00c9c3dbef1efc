// The host's focus message is logged with what it makes of it, in the games whose interface writes that line; the
// others take it in silence.
import { assert, launch, test } from "../../tests/support/game.mjs";

const LOGGED = [
  "SL_JOVU",
  "SL_WIXO",
  "SL_QOZU",
  "SL_JEZU",
  "SL_KAPI",
  "SL_PAVU",
  "SL_MIVA",
  "SL_TRAX",
  "SL_ZIJO",
  "SL_ZIPA",
  "SL_NAVO",
  "SL_HOTU",
  "SL_KANU",
  "SL_FIRO",
  "SL_OKRU",
  "SL_VUXO",
];
const SILENT = ["SL_BUXA", "SL_GOKI", "SL_ZUQI", "SL_MIRU", "SL_ZOKE"];

for (const [code, logged] of [...LOGGED.map((code) => [code, true]), ...SILENT.map((code) => [code, false])])
  test(`${code}: the host's focus message ${logged ? "logs its value and flag" : "logs nothing"}`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    for (const [value, flag] of [
      ["0", "False"],
      ["1", "True"],
    ]) {
      const from = game.log.length;
      await game.member("UIManager", "OnFocusChanged", value);
      await game.step(0.2);
      const lines = game.log.slice(from).map(({ text }) => text);
      assert.deepEqual(lines, logged ? [`OnFocusChanged: ${value} (focused: ${flag})`] : [], value);
    }
  });

// Games whose interface takes no such message: it is neither logged nor heard, and starts no background count.
for (const code of ["SL_NUXO", "SL_QUZA"])
  test(`${code}: the host's focus message is ignored`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    const from = game.log.length;
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(0.2);
    assert.deepEqual(
      game.log.slice(from).map(({ text }) => text),
      [],
    );
    assert.ok(
      (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0),
      "the music plays on",
    );
    await game.step(61);
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

// The window's focus and a minimize are logged as the host's message is, where the interface watches them: what it
// makes of them, "1" only while the window is focused and not minimized. The slot of the golden reels logs only the
// minimize; the chest-pick slot's interface does not watch either.
const BOTH = ["0", "1", "0", "1"];
for (const [code, values] of [
  ["SL_FIRO", BOTH],
  ["SL_VUXO", BOTH],
  ["SL_BIRQ", BOTH],
  ["SL_MIVA", ["0", "1"]],
  ["SL_ZOXI", []],
])
  test(`${code}: the window's focus and a minimize ${values.length ? "are logged" : "log nothing"}`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    const from = game.log.length;
    for (const report of [
      () => game.focus(false),
      () => game.focus(true),
      () => game.minimize(true),
      () => game.minimize(false),
    ]) {
      await report();
      await game.step(0.5);
    }
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => text.startsWith("OnFocusChanged")),
      values.map((value) => `OnFocusChanged: ${value} (focused: ${value === "1" ? "True" : "False"})`),
    );
  });

// A word other than "1" or "0" is logged as it reads, with the lost focus that it makes, also where the window's own
// focus and pause are logged as the "1" or "0" of each report.
for (const code of ["SL_ZOKY", "SL_NIRA", "SL_DOXU", "SL_XOJU"])
  test(`${code}: a host's word other than 1 or 0 is logged as it reads`, async (t) => {
    const game = await launch(t, code);
    await game.step(0.5);
    const from = game.log.length;
    for (const value of ["true", "1"]) {
      await game.member("UIManager", "OnFocusChanged", value);
      await game.step(0.2);
    }
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => text.startsWith("OnFocusChanged")),
      ["OnFocusChanged: true (focused: False)", "OnFocusChanged: 1 (focused: True)"],
    );
  });
