"use strict";

const PLACES = [420, 800, 1180];
const TABLE_Y = 650;
const LIFT = 190;

const canvas = document.querySelector("canvas");
const pen = canvas.getContext("2d");
const element = (id) => document.getElementById(id);

const cups = PLACES.map((x) => ({ x, lift: 0 }));
const game = { bets: [], betIndex: 2, payout: 0, star: undefined, isBusy: true, message: "" };

async function ask(body) {
  const response = await fetch("/api/web/cups", {
    method: body ? "POST" : "GET",
    headers: { "Content-Type": "application/json", Authorization: `Bearer ${location.hash.slice(1)}` },
    body: JSON.stringify(body),
  });
  const answer = await response.json();
  if (!answer.success) throw new Error(answer.message);
  return answer.data;
}

function showAmount(id, amount) {
  element(id).textContent = amount.toLocaleString("en-US", { minimumFractionDigits: 2, maximumFractionDigits: 2 });
}

function showBet() {
  showAmount("bet", game.bets[game.betIndex]);
  element("less").disabled = game.isBusy || game.betIndex === 0;
  element("more").disabled = game.isBusy || game.betIndex === game.bets.length - 1;
}

function gradient(x0, y0, x1, y1, ...colours) {
  const fill = pen.createLinearGradient(x0, y0, x1, y1);
  colours.forEach((colour, index) => fill.addColorStop(index / (colours.length - 1), colour));
  return fill;
}

function drawOval(x, y, width, height, fill) {
  pen.beginPath();
  pen.ellipse(x, y, width, height, 0, 0, 2 * Math.PI);
  pen.fillStyle = fill;
  pen.fill();
}

function drawText(text, y, size, fill) {
  Object.assign(pen, { font: `${size}px Display, sans-serif`, textAlign: "center", lineJoin: "round" });
  Object.assign(pen, { lineWidth: size / 6, strokeStyle: "#1c0b40", fillStyle: fill });
  pen.strokeText(text, 800, y);
  pen.fillText(text, 800, y);
}

function drawStar(x, y, radius, fill) {
  pen.beginPath();
  for (let corner = 0; corner < 10; corner++) {
    const reach = corner % 2 ? radius * 0.48 : radius;
    pen.lineTo(x + reach * Math.sin((corner * Math.PI) / 5), y - reach * Math.cos((corner * Math.PI) / 5));
  }
  pen.fillStyle = fill;
  pen.fill();
}

function drawCup({ x, lift }) {
  const rim = TABLE_Y - lift;
  pen.beginPath();
  pen.ellipse(x, rim - 220, 85, 20, 0, Math.PI, 0);
  pen.ellipse(x, rim, 130, 30, 0, 0, Math.PI);
  pen.fillStyle = gradient(x - 130, 0, x + 130, 0, "#8d0f45", "#ff5c93", "#d61f66", "#6d0a36");
  pen.fill();
  drawOval(x, rim - 220, 85, 20, "#ff8db4");
  for (const [height, width] of [
    [4, 129],
    [180, 93],
  ]) {
    pen.beginPath();
    pen.ellipse(x, rim - height, width, width * 0.23, 0, 0, Math.PI);
    pen.lineWidth = 14;
    pen.strokeStyle = gradient(x - 130, 0, x + 130, 0, "#b97800", "#fff0a8", "#ffc83d", "#9c6200");
    pen.stroke();
  }
}

function draw() {
  pen.clearRect(0, 0, canvas.width, canvas.height);
  for (let index = 1; index < 46; index++)
    drawStar((index * 617) % 1600, (index * index * 53) % 520, 4 + (index % 5), "#ffffff50");
  drawText("STAR CUPS", 115, 104, gradient(0, 35, 0, 115, "#fff6c2", "#ffb01f"));
  drawText(game.message, 185, 44, "white");
  drawOval(800, TABLE_Y + 6, 690, 100, "#b97800");
  drawOval(800, TABLE_Y - 4, 680, 94, gradient(0, TABLE_Y - 95, 0, TABLE_Y + 95, "#0b4f63", "#17a0a8"));
  for (const { x, lift } of cups) drawOval(x, TABLE_Y + 10, 142 - lift / 5, 32 - lift / 20, "#00000050");
  if (game.star) drawStar(game.star.x, TABLE_Y - 60, 72, gradient(0, TABLE_Y - 130, 0, TABLE_Y, "#fff6c2", "#ffa200"));
  cups.forEach(drawCup);
}

/** Eases one property of a cup to `to`. */
function move(cup, property, to, ms) {
  const from = cup[property];
  const start = performance.now();
  return new Promise((resolve) => {
    requestAnimationFrame(function step() {
      const share = Math.min(1, (performance.now() - start) / ms);
      cup[property] = from + (to - from) * share * share * (3 - 2 * share);
      draw();
      if (share < 1) requestAnimationFrame(step);
      else resolve();
    });
  });
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const liftAll = (lift) => Promise.all(cups.map((cup) => move(cup, "lift", lift, 300)));

function say(message) {
  game.message = message;
  draw();
}

// The star is out of sight while the cups move: only the server decides where it turns up.
async function shuffle() {
  game.star = undefined;
  for (const [a, b] of [
    [0, 1],
    [1, 2],
    [0, 2],
    [0, 1],
  ]) {
    await Promise.all([move(cups[a], "x", PLACES[b], 200), move(cups[b], "x", PLACES[a], 200)]);
    [cups[a], cups[b]] = [cups[b], cups[a]];
  }
  say(`Pick a cup. The star pays ${game.payout}x`);
}

function setBusy(isBusy) {
  game.isBusy = isBusy;
  showBet();
}

async function play(cup) {
  setBusy(true);
  try {
    const { star, win, balance } = await ask({ bet: game.bets[game.betIndex], cup });
    game.star = cups[star];
    await move(cups[cup], "lift", LIFT, 450);
    showAmount("win", win);
    showAmount("balance", balance);
    say(win > 0 ? `You found it! You win ${win.toFixed(2)}` : "Not this one...");
    await pause(400);
    await liftAll(LIFT);
    await pause(900);
    await liftAll(0);
    await shuffle();
  } catch (error) {
    say(error.message);
  }
  setBusy(false);
}

canvas.onclick = ({ offsetX }) => {
  const scale = Math.min(canvas.clientWidth / canvas.width, canvas.clientHeight / canvas.height);
  const x = canvas.width / 2 + (offsetX - canvas.clientWidth / 2) / scale;
  const cup = PLACES.findIndex((place) => Math.abs(x - place) < 160);
  if (cup >= 0 && !game.isBusy) play(cup);
};

for (const [id, step] of [
  ["less", -1],
  ["more", 1],
]) {
  element(id).onclick = () => {
    if (game.isBusy) return;
    game.betIndex += step;
    showBet();
  };
}
element("leave").onclick = () => window.postMessage({ type: "GAME_EXIT" }, "*");

async function start() {
  draw();
  const { bets, payout, balance } = await ask();
  Object.assign(game, { bets, payout });
  showAmount("balance", balance);
  setBusy(true);
  await shuffle();
  setBusy(false);
}

start().catch((error) => say(error.message));
