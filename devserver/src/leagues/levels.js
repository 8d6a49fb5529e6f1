// Experience, levels, and the league that a level belongs to.

/** By league id. The prizes are coins for the first three of a week. */
export const LEAGUES = [
  { name: 'Bronze', fromLevel: 1, prizes: [5000, 2500, 1000] },
  { name: 'Silver', fromLevel: 5, prizes: [10000, 5000, 2500] },
  { name: 'Gold', fromLevel: 10, prizes: [25000, 10000, 5000] },
  { name: 'Diamond', fromLevel: 20, prizes: [50000, 25000, 10000] },
  { name: 'King', fromLevel: 35, prizes: [100000, 50000, 25000] },
];

export const leagueOf = (user) => LEAGUES.findLastIndex(({ fromLevel }) => user.level >= fromLevel);

/** The experience that takes a player from this level to the next. */
export const xpTarget = (level) => level * 100;

export function withMoreXp({ level, xp }, gained) {
  for (xp += gained; xp >= xpTarget(level); level += 1) xp -= xpTarget(level);
  return { level, xp };
}
