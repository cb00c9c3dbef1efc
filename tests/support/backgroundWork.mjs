// Tells a server that is still working on an answer from one that holds it back: only the first has Node doing
// something for it. The test is process-wide, so other work in the process can delay it but never fool it.
import { createHook } from "node:async_hooks";

const WORK = new Set(["FSReqCallback", "FSReqPromise", "CloseReq", "GetAddrInfoReqWrap"]);

// Node does not list its crypto jobs among the active resources.
const cryptoJobs = new Map();
createHook({
  init(id, type, _, job) {
    if (type.endsWith("REQUEST") && "run" in job) cryptoJobs.set(id, job);
  },
  after: (id) => void cryptoJobs.delete(id),
}).enable();

let ownTurns = 0;

/** Lets the event loop go round once, so that all I/O that is ready is handled. */
export function turn() {
  ownTurns++;
  return new Promise((resolve) =>
    setImmediate(() => {
      ownTurns--;
      resolve();
    }),
  );
}

/** The kinds of work that will call back without the clock moving or a client sending anything. */
export function backgroundWork() {
  const resources = process.getActiveResourcesInfo();
  const work = resources.filter((kind) => WORK.has(kind));
  if (resources.filter((kind) => kind === "Immediate").length > ownTurns) work.push("Immediate");
  for (const [id, job] of cryptoJobs) {
    if (job.ondone) work.push(job.constructor.name);
    else cryptoJobs.delete(id); // It ran synchronously.
  }
  return work;
}
