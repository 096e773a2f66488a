#!/usr/bin/env python3
"""Draws the folder structure of src/ from its #include lines and checks it.

Each folder under src/ is a node; `#include "a/b/C.h"` in a file of folder F
is an arrow from F to a/b. The layers, top down: app, the `windows` folders,
shell, the logic folders, base. The check fails on an arrow that runs up a
layer, on an arrow from shell to anything but base (the shell knows no
subsystem), on a loop of folders and on a loop of files (a .h and its .cpp count
as one file). `--dot` prints the folder graph in Graphviz form.

Usage: scripts/include-structure.py [--dot] [SRC_DIR]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer(folder):
    if folder == "app":
        return 4
    if folder.endswith("windows") or "/windows/" in folder:
        return 3
    if folder == "shell":
        return 2
    if folder == "base":
        return 0
    return 1


def read_tree(src):
    """{unit: set of units} with unit = path without extension, under src."""
    units = {}
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            unit = os.path.splitext(os.path.relpath(path, src))[0]
            with open(path, encoding="utf-8") as f:
                text = f.read()
            targets = units.setdefault(unit, set())
            for included in INCLUDE.findall(text):
                if os.path.exists(os.path.join(src, included)):
                    target = os.path.splitext(included)[0]
                    if target != unit:
                        targets.add(target)
    return units


def loops(graph):
    """The strongly connected parts of more than one node (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            part = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                part.append(top)
                if top == node:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main(argv):
    dot = "--dot" in argv
    args = [a for a in argv if a != "--dot"]
    src = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "src")
    units = read_tree(src)

    folders = {}
    for unit, targets in units.items():
        here = os.path.dirname(unit)
        arrows = folders.setdefault(here, set())
        for target in targets:
            there = os.path.dirname(target)
            if there != here:
                arrows.add(there)

    faults = []
    for here, arrows in sorted(folders.items()):
        for there in sorted(arrows):
            if layer(there) > layer(here):
                faults.append(f"arrow up: {here} -> {there}")
            elif here == "shell" and there != "base":
                faults.append(f"shell knows a subsystem: {here} -> {there}")
    for part in loops(folders):
        faults.append("folder loop: " + " -> ".join(part))
    for part in loops(units):
        faults.append("file loop: " + " -> ".join(part))

    if dot:
        print("digraph includes {")
        for here, arrows in sorted(folders.items()):
            for there in sorted(arrows):
                print(f'  "{here}" -> "{there}";')
        print("}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults and not dot:
        print(f"{len(folders)} folders, {len(units)} files: every arrow points down, no loops")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
