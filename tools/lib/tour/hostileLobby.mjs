// The platform's screens against a server that damages its answers and events. A screen may show anything or fail to
// open; the client must neither crash nor freeze, and the player must get back to a lobby that works.
import { signIn, submitLogin } from "../../../tests/support/player.mjs";
import { assert, Scenario } from "../../../tests/support/scenario.mjs";
import { Album } from "./Album.mjs";
import { screenTours } from "./lobby.mjs";

const ERROR_BUTTON = "ErrorPopup/Confirm";

/** A client that dismisses error popups, and shrugs when what it wants to tap or wait for is not there. */
function forgiving(client) {
  return new Proxy(client, {
    get(_, name) {
      if (typeof client[name] !== "function") return client[name];
      if (!/^(tap|fill|hold|drag|hover|wheel|until)/.test(name)) return client[name].bind(client);
      return async (target, ...rest) => {
        try {
          if (target !== ERROR_BUTTON && (await client.tappable(ERROR_BUTTON))) {
            await client.tap(ERROR_BUTTON);
            await client.step(0.5);
          }
          return await client[name](target, ...(name.startsWith("until") ? [{ within: 8, every: 0.2 }] : rest));
        } catch (error) {
          if (!client.isRunning) throw error;
        }
      };
    },
  });
}

async function findTheLobby(client) {
  for (let tries = 0; tries < 40; tries++) {
    await client.step(1.5);
    if (await client.tappable(ERROR_BUTTON)) await client.tap(ERROR_BUTTON);
    else if (await client.tappable("LoginButton")) await submitLogin(client);
    else if (await client.tappable("ProfileButton")) return;
    else if (await client.tappable("BackToLoginButton")) await client.tap("BackToLoginButton");
    else if (await client.tappable("Close")) await client.tap("Close");
    else await client.back();
  }
  assert.fail("there is no way back to the lobby");
}

/** Each screen `repeat` times over, or with `damage`, until that many answers and events have been damaged. */
export async function hostileLobbyTour(report, { build, seed, repeat, shots }, { damage } = {}) {
  const album = new Album(shots, "lobby-hostile");
  report.damaged = 0;
  const byName = {};
  const heard = new Set();
  const tours = await screenTours();
  const isDone = (pass) => (damage ? report.damaged >= damage : pass >= repeat);
  let pass = 0;
  for (; !isDone(pass); pass++) {
    for (const [file, tour] of tours) {
      await new Scenario(`hostile ${file}`).run(async (t) => {
        const server = await t.startServer({ seed });
        const client = await signIn(t, { server, build, seed });
        const vandal = server.hostilePlatform(`${seed} ${file} ${pass}`);
        const meddle = async (name) => {
          vandal.pushAgain();
          await client.step(0.3);
          await album.shoot(client, name);
        };
        await tour(forgiving(client), meddle).catch((error) => {
          if (!client.isRunning) throw error;
        });
        server.calmPlatform();
        server.clearFaults();
        report.damaged += vandal.done.length;
        for (const { event } of vandal.done) byName[event] = (byName[event] ?? 0) + 1;
        for (const name of vandal.seen) heard.add(name);
        await findTheLobby(client).catch((error) => {
          throw new Error(`${file}, pass ${pass}: ${error.message}; last ${JSON.stringify(vandal.done.slice(-5))}`);
        });
        for (const fault of client.takeFaults()) console.error(`${file}: caught: ${fault}`);
      });
    }
  }
  assert.ok(report.damaged > 0, "nothing was damaged");
  const undamaged = [...heard].filter((name) => !byName[name]);
  if (damage) Object.assign(report, { passes: pass, byName, undamaged });
  await album.writeContactSheet();
}
