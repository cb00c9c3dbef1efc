// The other end of this folder's tests and benchmark: a real Socket.IO server and some awkward HTTP answers.
// peer.mjs [--port N] [--tls FOLDER]     With --tls it makes FOLDER/certificate.pem, valid for "localhost" only.
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import http from "node:http";
import https from "node:https";
import { parseArgs } from "node:util";
import { Server } from "socket.io";

const { values: options } = parseArgs({ options: { port: { type: "string" }, tls: { type: "string" } } });

function makeCertificate(folder) {
  mkdirSync(folder, { recursive: true });
  const [key, cert] = [`${folder}/key.pem`, `${folder}/certificate.pem`];
  const request = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=peer";
  const rest = ["-addext", "subjectAltName=DNS:localhost", "-keyout", key, "-out", cert];
  if (!existsSync(cert)) execFileSync("openssl", [...request.split(" "), ...rest], { stdio: "ignore" });
  return { key: readFileSync(key), cert: readFileSync(cert) };
}

let held = 0;

const routes = {
  async "/echo"(request, response) {
    const chunks = [];
    for await (const chunk of request) chunks.push(chunk);
    const body = Buffer.concat(chunks);
    const { method, headers } = request;
    response.end(JSON.stringify({ method, headers, size: body.length, tail: body.subarray(-20).toString() }));
  },
  "/cookies": (_, response) => response.writeHead(404, { "Set-Cookie": ["a=1; Path=/", "b=2"] }).end("gone"),
  "/redirect": (_, response, query) => response.writeHead(307, { Location: query.get("to"), "X-Hop": "1" }).end(),
  "/bytes": (_, response) => response.end(Buffer.alloc(3_000_000, "x")),
  "/unhex": (_, response, query) => response.end(Buffer.from(query.get("data"), "hex")),
  "/cut": (_, response) => response.writeHead(200, { "Content-Length": 100 }).write("x", () => response.destroy()),
  "/half"(_, response) {
    held++;
    response.on("close", () => held--);
    response.writeHead(200, { "Content-Length": 100 }).write("x".repeat(50));
  },
  "/held": (_, response) => response.end(String(held)),
};

function answer(request, response) {
  const { pathname, searchParams } = new URL(request.url, "http://peer");
  routes[pathname](request, response, searchParams);
}

const server = options.tls ? https.createServer(makeCertificate(options.tls), answer) : http.createServer(answer);
const io = new Server(server, { transports: ["websocket"], maxHttpBufferSize: 4e6 });

for (const name of ["/", "/game"]) {
  io.of(name).on("connection", (socket) => {
    socket.emit("welcome", socket.handshake.auth);
    socket.on("echo", (...args) => args.pop()(...args));
    socket.on("shout", (...args) => socket.emit("shouted", name, ...args));
    socket.on("relay", (text) => socket.broadcast.emit("relayed", text));
    socket.on("stall", () => Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 200));
    socket.on("links", (acknowledge) => acknowledge(io.engine.clientsCount));
    socket.on("heartbeat", (acknowledge) => {
      socket.conn.once("heartbeat", () => acknowledge());
      socket.conn.sendPacket("ping");
    });
    // An error of the test's own, sent as it stands, or an expired session's.
    socket.on("complain", (what) => socket._error(what ? what.error : { message: "Session expired" }));
    socket.on("kick", () => socket.disconnect());
    socket.on("drop", () => socket.conn.transport.socket.terminate());
  });
}
io.of("/locked").use((_, next) => next(new Error("Authentication failed")));
io.of("/silent").use(() => {});

server.listen(Number(options.port ?? 0), "127.0.0.1", () => {
  console.log(`${options.tls ? "https" : "http"}://127.0.0.1:${server.address().port}`);
});
