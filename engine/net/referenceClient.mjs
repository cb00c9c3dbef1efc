// referenceClient.mjs ADDRESS WARM_UP RUNS
// Prints the address, and then the official client's median acknowledged round trip in seconds.
import { io } from "socket.io-client";

const [address, warmUp, runs] = process.argv.slice(2);
console.log(address);

const socket = io(`${address}/game`, { transports: ["websocket"] });
const times = [];
for (let i = -warmUp; i < runs; i++) {
  const start = performance.now();
  await new Promise((resolve) => socket.emit("echo", { type: "SPIN", payload: { betIndex: 2 } }, resolve));
  if (i >= 0) times.push(performance.now() - start);
}
console.log(times.sort((a, b) => a - b)[times.length >> 1] / 1000);
socket.close();
