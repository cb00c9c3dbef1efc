// The rounds run by themselves, so the stand-in's room tells where one is.
const roomOf = ({ server }) => server.session.shared.playerOf(server.session).room;

/** A section of the room menu, reached through the side menu, whose items drop into place one after another. */
const fromSideMenu = (item) => async (game, shot) => {
  await game.tapThrough("MenuOpen");
  await game.step(1.2);
  await game.tapThrough(item);
  await shot();
  await game.tapThrough("GameMenu/Close");
};

export default {
  balance: "TopBar/Balance",

  async enter(game) {
    await game.untilHidden("LoadingScreen");
    await game.shot("home");
    await game.tap("Room_casual");
    await game.untilHidden("LoadingScreen");
  },

  isAtRest(game) {
    const room = roomOf(game);
    if (!room) return false;
    if (room.isOpen) return !room.bets.some((bet) => bet.username === game.server.session.username);
    return room.state.phase === "nextround" && room.timeRemaining <= 1;
  },

  async playRound(game) {
    const room = roomOf(game);
    await game.until(() => room.isOpen, { within: 60, every: 0.25 });
    await game.frames(2);
    await game.tapThrough("Area_small", "Area_sum_9", "Area_single_3");
    await game.step(0.8);
    room.stepUntil(() => !room.isOpen || room.timeRemaining <= 1);
  },

  panels: {
    async menu(game, shot) {
      await game.tapThrough("MenuOpen");
      await game.step(0.6);
      await shot();
      await game.tapThrough("MenuClose");
      // Its buttons gather one after another before the panel slides away, which takes over half a second more.
      await game.untilHidden("MenuPanel", { within: 3 });
    },
    rules: fromSideMenu("SettingsGame/Button"),
    history: fromSideMenu("HistoryGame/Button"),
    limits: { open: "Limits", close: "BetLimitPanel/Close" },
    statistics: { open: "StatsOpen", close: "Stats/Close" },
  },
};
