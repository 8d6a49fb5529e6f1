// The server's own players. They take the seats that nobody else wants and people every league's table.
import { Random } from '../core/random.js';
import { LEAGUES, leagueOf } from './levels.js';

const NAMES = `
  Aarav Mei Tomasz Imani Lucía Kenji Noor Freya Mateo Priya Oskar Zainab
  Diego Hana Kwame Elif Rohan Sofia Yusuf Ingrid Thiago Amara Luca Anika
  Emeka Chloé Arjun Maren Santiago Yuna Farid Nadia Henrik Leilani Kabir Zofia
  Bruno Saanvi Idris Camille Joon Esme Rafael Tariq Linnea Devika Milo Ayaka
  Viktor Paloma Ishaan Greta Omar Thandi Nikolai Mira Andrés Suki Callum Rania`.trim().split(/\s+/);
const COUNTRIES = ['IN', 'BR', 'DE', 'NG', 'JP', 'MX', 'SE', 'EG', 'GB', 'KR', 'PL', 'US'];
const AVATARS = 8;

/** Makes them on the first start with a data folder. They are the same whatever the seed. */
export function createHousePlayers({ database, users }) {
  if (users.all().some((user) => user.isHouse)) return;
  const random = new Random(1);
  database.atomically(() => {
    for (const [index, name] of NAMES.entries()) {
      const level = LEAGUES[index % LEAGUES.length].fromLevel + random.between(0, 3);
      const played = level * random.between(8, 20);
      const twoPlayerWins = Math.floor((played * random.between(15, 35)) / 100);
      const fourPlayerWins = Math.floor((played * random.between(5, 15)) / 100);
      users.create({
        isHouse: true,
        name,
        avatar: random.between(1, AVATARS),
        country: random.pick(COUNTRIES),
        appVersion: '1.0',
        coins: 60000 + level * random.between(10, 90) * 50,
        level,
        played,
        wins: twoPlayerWins + fourPlayerWins,
        twoPlayerWins,
        fourPlayerWins,
      });
    }
  });
}

/** A believable week for one of them: many have won a little, a few a lot. */
export function inventWeek(random, user) {
  const weekWins = random.between(1, 4) * random.between(1, 5);
  return { weekWins, weekCoins: weekWins * random.between(5, 20) * 25 * (leagueOf(user) + 1) };
}
