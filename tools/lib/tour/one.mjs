// Runs one tour on what is already built, and prints its line.
import { playerOf } from "../../../tests/support/game.mjs";
import { circuitTour } from "./circuit.mjs";
import { desktopTour } from "./desktop.mjs";
import { hostileTour } from "./hostile.mjs";
import { hostileLobbyTour } from "./hostileLobby.mjs";
import { lobbyTour } from "./lobby.mjs";
import { readOptions } from "./options.mjs";
import { soakTour } from "./soak.mjs";
import { soundTour } from "./sound.mjs";

const { options, names } = readOptions();
const [game] = names;
const report = { game, ok: false };
try {
  if (game === "circuit") {
    await circuitTour(report, options);
  } else if (game === "desktop") {
    await desktopTour(report, { ...options, names: names.slice(1) });
  } else if (options.soak) {
    await soakTour(report, options, options.soak);
  } else {
    const [sound, hostile] = game === "lobby" ? [lobbyTour, hostileLobbyTour] : [soundTour, hostileTour];
    if (options.hostile) await hostile(report, options, { launches: 6, rounds: 8, damage: options.damage });
    else await sound(report, options);
    if (options.both) await hostile(report, options, { launches: 2, rounds: 3 });
    if (options.both && game !== "lobby" && (await playerOf(game)).soak) await soakTour(report, options, 12);
  }
  report.ok = true;
} catch (error) {
  report.error = error.message.split("\n").slice(0, 12).join(" ").slice(0, 600);
  console.error(`${game}: ${error.stack}`);
}
const rounded = (key, value) => (typeof value === "number" ? Math.round(value * 1000) / 1000 : value);
console.log(JSON.stringify(report, rounded));
process.exitCode = report.ok ? 0 : 1;
