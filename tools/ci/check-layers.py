#!/usr/bin/env python3
"""Fails when a file under src/ includes a folder of a higher layer, or of another folder on
the same layer, naming the file and the line. The layers are the table under "## Layers" in
docs/architecture.md, so the map and the check cannot drift apart. A layer cut into
sub-folders has a table of its own under "### Inside `folder/`": a sub-folder may include
itself, the first sub-folder of that table and the sub-folders its last column names.

Usage: check-layers.py [repository root]
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
doc = root / "docs" / "architecture.md"
src = root / "src"

layers = {}
# folder -> {sub-folder: set of sub-folders it may include besides itself}
subfolders = {}
in_table = False
inside = None
for line in doc.read_text(encoding="utf-8").splitlines():
    if line.startswith("## "):
        in_table = line.strip() == "## Layers"
        inside = None
        continue
    if line.startswith("### "):
        m = re.match(r"### Inside `([a-z0-9_]+)/`", line)
        inside = m.group(1) if m else None
        if inside:
            subfolders[inside] = {}
        continue
    if inside:
        m = re.match(r"\|\s*`([a-z0-9_]+)/`\s*\|[^|]*\|([^|]*)\|", line)
        if m:
            subs = subfolders[inside]
            named = set(re.findall(r"`([a-z0-9_]+)/`", m.group(2)))
            if "every other sub-folder" in m.group(2):
                named = {"*"}
            if subs:  # the first row is the base every other sub-folder may include
                named.add(next(iter(subs)))
            subs[m.group(1)] = named
        continue
    m = re.match(r"\|\s*(\d+)\s*\|\s*`([a-z0-9_]+)/`", line) if in_table else None
    if m:
        layers[m.group(2)] = int(m.group(1))
if not layers:
    sys.exit(f"check-layers: no layer table under '## Layers' in {doc}")

include = re.compile(r'^\s*#\s*include\s+"([a-z0-9_]+)/(?:([a-z0-9_]+)/)?')
problems = []
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp", ".hpp", ".c") or not path.is_file():
        continue
    rel = path.relative_to(root)
    parts = path.relative_to(src).parts
    # Files directly in src/ (main.cpp) sit above everything.
    own = parts[0] if len(parts) > 1 else None
    if own is not None and own not in layers:
        problems.append(f"{rel}: folder src/{own}/ is not in the layer table of docs/architecture.md")
        continue
    own_rank = layers[own] if own else max(layers.values()) + 1
    subs = subfolders.get(own)
    own_sub = parts[1] if subs is not None and len(parts) > 2 else None
    if subs is not None and own_sub not in subs:
        problems.append(f"{rel}: src/{own}/ is cut into the sub-folders of its table in "
                        f"docs/architecture.md, and this file is in none of them")
        continue
    for number, text in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        m = include.match(text)
        if not m:
            continue
        if m.group(1) == own:
            target_sub = m.group(2)
            if own_sub and target_sub != own_sub and "*" not in subs[own_sub] \
                    and target_sub not in subs[own_sub]:
                problems.append(f"{rel}:{number}: {own}/{own_sub}/ includes {own}/{target_sub}/, "
                                f"which its row in docs/architecture.md does not name: {text.strip()}")
            continue
        target = m.group(1)
        if target not in layers:
            if (src / target).is_dir():
                problems.append(f"{rel}:{number}: includes src/{target}/, which is not in the layer table")
            continue
        if layers[target] > own_rank:
            problems.append(f"{rel}:{number}: {own}/ (layer {own_rank}) includes {target}/ "
                            f"(layer {layers[target]}), a higher layer: {text.strip()}")
        elif layers[target] == own_rank:
            problems.append(f"{rel}:{number}: {own}/ includes {target}/ on the same layer: {text.strip()}")

for p in problems:
    print(p)
if problems:
    print(f"{len(problems)} include(s) break the layering of docs/architecture.md")
    sys.exit(1)
cut = sum(len(s) for s in subfolders.values())
print(f"includes under src/ follow the {len(layers)} layers and {cut} sub-folders of docs/architecture.md")
