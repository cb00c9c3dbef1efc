// The rounds run by themselves, so the stand-in's room tells where one is.
const roomOf = ({ server }) => server.session.shared.playerOf(server.session).room;

export default {
  balance: "Player/Balance/Value",

  async enter(game) {
    await game.untilHidden("LoadingScreen");
    await game.step(0.5);
    if (!(await game.visible("StartupPanel"))) return;
    await game.shot("welcome");
    await game.tapThrough("StartupPanel/Close");
    await game.untilHidden("StartupPanel");
  },

  isAtRest(game) {
    const room = roomOf(game);
    if (room.isOpen) return !room.bets.some((bet) => bet.username === game.server.session.username);
    return room.state.phase === "cashout" && room.timeRemaining <= 1;
  },

  async playRound(game) {
    const room = roomOf(game);
    await game.until(() => room.isOpen, { within: 60, every: 0.25 });
    await game.frames(2);
    await game.tapThrough("Spots/K", "Spots/K_spades", "Spots/specific_Hearts");
    await game.step(0.8);
    room.stepUntil(() => !room.isOpen || room.timeRemaining <= 1);
  },

  panels: {
    menu: { open: "Menu", close: "CloseMenu" },
    rules: { open: ["Menu", "Items/Rules", "InfoRight"], close: "InfoPopup/Close" },
    history: { open: ["Menu", "Items/History"], close: "HistoryPopup/Close" },
    levels: { open: "LevelSelection", close: "LevelPopup/Close" },
    paytable: { open: "Paytable", close: "PaytablePopup/Close" },
    settings: { open: "Settings", close: "SettingsPopup/Close" },
    statistics: { open: "RoadMap", close: "RoadMap" },
  },
};
