#!/usr/bin/env python3
"""Prices the 25 upgrades against the coins the shipped levels really pay, and shows when a
player who buys as soon as they can gets each one.

A level can only be won by clearing every layer, so it always pays its coins (one per layer under
the chips; frost pays nothing); gold left at a stage's end carries over. Each stage's prices are
set so that an eager buyer gets upgrade 1 after the stage's first level, each later one costs
more than the one before, and the five together cost all the stage's gold but about the last
level's coins: upgrade 5 comes after the second-last or the last level, and that level's coins
are the slack carried into the next stage. tests/content/GoldPacingTest.cpp checks the same rules on the shipped files.

Run: python3 tools/levels/prices.py [--write]   (from the repository root; --write puts the
prices into Game/data/Upgrades.txt, changing nothing else there)
"""
import os
import re
import sys

STAGES = {1: 14, 2: 20, 3: 21, 4: 22, 5: 23}
# Upgrades 2 to 5 share what is left after the first in these proportions, so each costs more
# than the one before.
WEIGHTS = (2, 3, 4, 5)
UPGRADES = os.path.join("Game", "data", "Upgrades.txt")


def level_coins(stage, level):
    coins = 0
    with open(os.path.join("Game", "data", "levels", "stage-%d" % stage, "Level-%d.txt" % level)) as f:
        for line in f:
            s = line.strip()
            if s.startswith("row"):
                for cell in s.split("=", 1)[1].split(","):
                    base = cell.strip().strip('"').split(" ")[0].split("|")[0]
                    coins += max(int(base) - 1, 0)
    return coins


def price_stage(carry, coins):
    """The five prices for a stage that starts with `carry` gold and pays `coins` per level:
    the first costs what the first level brings (with the carry, in tens), the five together
    all the stage's gold but the last level's coins, rounded down to tens."""
    gold_after_first = carry + coins[0]
    whole = carry + sum(coins) - coins[-1]
    first = max(gold_after_first // 10 * 10, 10)
    rest = whole - first
    prices = [first] + [round(rest * w / sum(WEIGHTS) / 10) * 10 for w in WEIGHTS[:-1]]
    prices.append((whole - sum(prices)) // 10 * 10)
    return prices


def simulate(carry, coins, prices):
    """Levels after which an eager buyer gets upgrades 1..5 (in order), and the gold left."""
    gold, bought, when = carry, 0, []
    for level, c in enumerate(coins, 1):
        gold += c
        while bought < 5 and gold >= prices[bought]:
            gold -= prices[bought]
            bought += 1
            when.append(level)
    return when, gold


def main():
    carry = 0
    all_prices = []
    for stage, n in STAGES.items():
        coins = [level_coins(stage, k) for k in range(1, n + 1)]
        prices = price_stage(carry, coins)
        when, left = simulate(carry, coins, prices)
        print("stage %d: starts with %d, levels pay %d; prices %s; bought after levels %s; %d left" % (
            stage, carry, sum(coins), "/".join(map(str, prices)), ",".join(map(str, when)), left))
        all_prices.append(prices)
        carry = left
    if "--write" in sys.argv:
        with open(UPGRADES) as f:
            text = f.read()
        blocks = text.split("Upgrade {")
        out = [blocks[0]]
        for b in blocks[1:]:
            stage = int(re.search(r"\n\s*Stage = (\d+)", b).group(1))
            number = int(re.search(r"\n\s*UpgradeNumber = (\d+)", b).group(1))
            b = re.sub(r"(\n\s*Price = )\d+", lambda m: m.group(1) + str(all_prices[stage - 1][number - 1]), b)
            out.append(b)
        with open(UPGRADES, "w", newline="\n") as f:
            f.write("Upgrade {".join(out))
        print("wrote the prices into %s" % UPGRADES)


if __name__ == "__main__":
    main()
