// The store: its catalogue, and the receipts of the client's test purchase sheet, each honoured once.
import { Cause, because } from '../accounts/ledger.js';
import { RewardKind, wallet } from '../accounts/records.js';
import { demand, parseObject, text } from '../core/input.js';

/** The shelves of products.json, each named for the counter that its products add to. */
const SHELVES = {
  coins: { kind: RewardKind.COINS, noun: 'coins' },
  diamonds: { kind: RewardKind.DIAMONDS, noun: 'diamonds' },
  luckyRolls: { kind: RewardKind.LUCKY_ROLLS, noun: 'lucky dice' },
};

const grouped = (amount) => amount.toLocaleString('en-US');

function describe(product) {
  return {
    product_name: product.name,
    product_price: product.price,
    product_value: String(product.amount),
    product_display_value: grouped(product.amount),
    best_offer_available: product.best === true,
  };
}

function findProduct(catalogue, name) {
  return Object.keys(SHELVES)
    .flatMap((shelf) => catalogue[shelf].map((product) => ({ ...product, shelf })))
    .find((product) => product.name === name);
}

function readReceipt(receiptText) {
  const receipt = parseObject(text(receiptText)) ?? {};
  return { productId: text(receipt.productId), transactionId: text(receipt.transactionId) };
}

export function serveStore({ config, database, gateway, users }) {
  gateway.on('request_purchase_products', { open: true, answer: 'response_purchase_products' }, ({ answer }) => {
    const { coins, diamonds, luckyRolls } = config.products;
    answer({
      ludo_inapp_coin: coins.map(describe),
      ludo_inapp_diamond: diamonds.map(describe),
      inapp_lucky_roll: luckyRolls.map(describe)[0],
    });
  });

  gateway.on('request_inapp_verify', { answer: 'response_inapp_verify' }, ({ user, body, answer }) => {
    const { productId, transactionId } = readReceipt(body.product_receipt);
    const product = findProduct(config.products, productId);
    demand(product && transactionId, 'This purchase could not be verified.');

    database.atomically(() => {
      const { changes } = database.run('INSERT OR IGNORE INTO receipts VALUES (?, ?)', [transactionId, user.id]);
      demand(changes === 1, 'This purchase has already been added to your wallet.');
      users.add(user, { [product.shelf]: product.amount }, {}, because(Cause.PURCHASE, product.name, transactionId));
    });
    const { kind, noun } = SHELVES[product.shelf];
    answer({
      message: `Thank you! ${grouped(product.amount)} ${noun} are yours.`,
      rewards_value: String(product.amount),
      product_flag: kind,
      lucky_roll_remain_counter: user.luckyRolls,
      ...wallet(user),
    });
  });

  // This request names an amount and brings no receipt, so it earns nothing.
  gateway.on('request_inapp_rewards', {}, () => {});
}
