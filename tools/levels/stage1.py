#!/usr/bin/env python3
"""Writes the stage-1 level files (Game/data/levels/stage-1/Level-N.txt): swapping, layers of
grey, holes, chains and post chests. Map characters and rules: levelgen.py.

Run: python3 tools/levels/stage1.py   (from the repository root)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen import Level, write_stage  # noqa: E402

# (tile map, obstacle map or None, time in seconds)
LEVELS = [
    # 1: swapping; one layer of grey on every stone
    (["222222",
      "222222",
      "222222",
      "222222",
      "222222",
      "222222"], None, 240),
    # 2: a little wider; the corners are already clean
    (["1222221",
      "2222222",
      "2222222",
      "2222222",
      "2222222",
      "1222221"], None, 240),
    # 3: two-layer tiles in the middle
    (["1222221",
      "2222222",
      "2223322",
      "2233222",
      "2222222",
      "1222221"], None, 300),
    # 4: a diamond of thick grey
    (["1122211",
      "1222221",
      "2223222",
      "2233322",
      "2223222",
      "1222221",
      "1122211"], None, 300),
    # 5: holes, and creators under them (a hole two wide: with three, the sides were so narrow
    # that the board kept running out of moves)
    (["12222221",
      "22222222",
      "222..222",
      "222..222",
      "22222222",
      "22232222",
      "12333221"], None, 300),
    # 6: a round board
    ("..1111..|.122221.|12222221|22233222|22233222|12222221|.122221.|..1111..".split("|"), None, 330),
    # 7: two towers joined at the foot
    ("122..221|222..222|232..232|22222222|22233222|22222222|.111111.".split("|"), None, 330),
    # 8: chained gems
    (["11222211",
      "12222221",
      "22222222",
      "22222222",
      "22222222",
      "12222221",
      "11222211"],
     ["--------",
      "--------",
      "--a--a--",
      "--------",
      "--b--b--",
      "--------",
      "--------"], 360),
    # 9: chains around thick grey
    (["11122111",
      "12222221",
      "22233222",
      "12333321",
      "12333321",
      "22233222",
      "12222221",
      "11122111"],
     ["--------",
      "--------",
      "--a--a--",
      "--------",
      "--------",
      "--b--b--",
      "--------",
      "--------"], 360),
    # 10: two bites out of the middle
    ("12222221|22222222|222..222|22233222|22232222|222..222|22222222|12222221".split("|"),
     "--------|--------|-a----a-|--------|--------|-a----a-|--------|--------".split("|"), 390),
    # 11: post chests
    (["11222211",
      "12222221",
      "22222222",
      "22233222",
      "22233222",
      "22222222",
      "12222221",
      "11222211"],
     ["--------",
      "--------",
      "--c--c--",
      "--------",
      "--------",
      "--c--c--",
      "--------",
      "--------"], 390),
    # 12: chests and chains on a wide board
    ("112222211|122222221|223222322|22.222.22|22.232.22|222222222|122222221|112222211".split("|"),
     "---------|---------|-c-----c-|---------|----a----|---------|--b---b--|---------".split("|"), 420),
    # 13: a cross-shaped board
    ("..11111..|..22222..|122232221|122333221|123333321|122333221|122232221|..22222..|..11111..".split("|"),
     "---------|---------|---------|-a-----a-|---------|-c-----c-|---------|---------|---------".split("|"), 420),
    # 14: the big board
    ("1111111111|1222222221|1232..2321|1222..2221|1222222221|1222222221|1232222321|1233223321|1222222221|1111111111".split("|"),
     "----------|----------|----------|-c------c-|---a--a---|---b--b---|----------|----------|-c------c-|----------".split("|"), 480),
]



def main():
    write_stage(1, [Level(t, o, time=s) for (t, o, s) in LEVELS])


if __name__ == "__main__":
    main()
