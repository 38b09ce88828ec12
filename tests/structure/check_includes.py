#!/usr/bin/env python3
"""The floor plan of src/, from the #include lines: no unit (a header and its
source) and no folder reaches itself through includes; the ground floors
include nothing above them; no code outside a gui/ folder, widgets/ or
mainwindow/ includes a gui/ folder, widgets/ or mainwindow/."""
import collections
import os
import re
import sys

root = sys.argv[1]
grounds = {"base": {"base"}, "store": {"base", "store"}, "calendar": {"base", "store", "calendar"}}
widgetish = ("widgets/", "mainwindow/", "help/")
include = re.compile(r'^\s*#include\s+"([^"]+)"', re.M)

units = collections.defaultdict(set)
faults = []
for folder, _, names in os.walk(root):
    for name in names:
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.relpath(os.path.join(folder, name), root)
        unit = os.path.splitext(path)[0]
        with open(os.path.join(root, path), encoding="utf-8") as source:
            targets = include.findall(source.read())
        for target in targets:
            if not os.path.exists(os.path.join(root, target)):
                continue
            units[unit].add(os.path.splitext(target)[0])
            top, target_top = path.split("/")[0], target.split("/")[0]
            if top in grounds and target_top not in grounds[top]:
                faults.append(f"{path} on the ground floor includes {target}")
            in_widgets = "/gui/" in path or path.startswith(widgetish)
            if not in_widgets and ("/gui/" in target or target.startswith(widgetish)):
                faults.append(f"{path} includes the widgets of {target}")


def loops(graph):
    """Strongly connected components of more than one node (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for next_node in graph.get(node, ()):
            if next_node not in index:
                visit(next_node)
                low[node] = min(low[node], low[next_node])
            elif next_node in on_stack:
                low[node] = min(low[node], index[next_node])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in list(graph):
        if node not in index:
            visit(node)
    return found


folders = collections.defaultdict(set)
for unit, targets in units.items():
    for target in targets:
        if target != unit and target.split("/")[0] != unit.split("/")[0]:
            folders[unit.split("/")[0]].add(target.split("/")[0])
for kind, graph in (("units", {u: {t for t in ts if t != u} for u, ts in units.items()}), ("folders", folders)):
    for loop in loops(graph):
        faults.append(f"{kind} include each other: {' -> '.join(loop)}")

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
