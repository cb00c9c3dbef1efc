// A server that stops answering the pings: the ping that gives the link up is told in the game's own words and at its
// own level, a warning for some, an error or a plain line for others.
import { assert, launch, test } from "../tests/support/game.mjs";

const maxPongs = "[SocketIO] Max pongs missed - disconnecting";
const unable = (count = 5) => `❌ Unable to connect to server — ${count} consecutive pongs missed.`;

const TOLD = {
  ...Object.fromEntries(
    [
      ...["SL_QADO", "SL_VOZU", "SL_TIKO", "SL_KIRO", "SL_RG", "SL_KOMZ", "SL_ZEKU", "SL_LOFA", "SL_DUKI", "SL_NOXA"],
      ...["SL_YEBU", "SL_QOVI", "SL_QOWE", "SL_ROJA", "SL_YUXI", "SL_VUNO", "SL_JAVU"],
    ].map((code) => [code, ["warning", maxPongs]]),
  ),
  SL_DUMO: ["error", maxPongs],
  ...Object.fromEntries(
    [
      // The line-slot template's five games, the table and arcade games, the keno games on the session template, and
      // the slots whose own sessions give the link up with the template's error.
      ...["SL_ZIPA", "SL_NAVO", "SL_ZIJO", "SL_HOTU", "SL_KANU"],
      ...["OT_SOVIK", "OT_ZYFO", "OT_ZYQE", "OT_NUVEX", "OT_MIRAJ", "OT_ZENTI", "KN_QUOB", "KN_ZOTU"],
      ...["SL_BIRQ", "SL_NUXO", "SL_QOZU", "SL_WUPE", "SL_TRUV", "SL_VUKO", "SL_PAVU", "SL_ZOKY", "SL_KAPI"],
      ...["SL_JOXU", "SL_VUXO", "SL_QULA", "SL_VUQI", "SL_TRAX", "SL_ZEXA", "SL_QEJU", "SL_DUVA"],
      ...["SL_YOTR", "SL_KOZU", "SL_QAZU", "SL_JOQE"],
    ].map((code) => [code, ["error", unable()]]),
  ),
  SL_JEZU: ["error", unable()],
  SL_DAKU: ["error", unable(15)],
  SL_QUZA: ["error", "Unable to connect to server — 5 consecutive pongs missed."],
  SL_ZOKE: ["error", "Unable to connect to server — 5 consecutive pongs missed."],
  SL_FAXU: ["error", unable()],
  SL_MUFR: ["info", unable()],
  SL_QOJE: ["info", unable()],
  SL_FUVI: ["error", unable(10)],
  KN_MUVO: ["info", "[Socket] Connection timeout - 15 pongs missed"],
  OT_DRUMY: ["info", "[PING] Max pongs missed"],
};

for (const [code, [level, line]] of Object.entries(TOLD)) {
  const how = { info: "a plain line", warning: "a warning", error: "an error" }[level];
  test(`${code}: the ping that gives a silent link up is told as "${line}", ${how}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    game.server.fault("ping", { silence: true });
    const told = () => game.log.slice(from).filter(({ text }) => text === line);
    await game.until(() => told().length > 0, { within: 90 });
    await game.step(3);
    game.takeFaults();
    assert.deepEqual(
      told().map(({ level, text }) => [level, text]),
      [[level, line]],
    );
  });
}

// The games whose link gives a silent server up with the disconnection popup alone: neither the misses nor the
// give-up are logged.
for (const code of ["SL_FOXI", "SL_GAVO", "SL_PEXU", "SL_CK", "SL_CK2"]) {
  test(`${code}: the pings that give a silent link up are not logged`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    game.server.fault("ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 90 });
    await game.step(3);
    game.takeFaults();
    const told = game.log.slice(from).filter(({ text }) => /pong|unable to connect/i.test(text));
    assert.deepEqual(
      told.map(({ level, text }) => [level, text]),
      [],
    );
  });
}
