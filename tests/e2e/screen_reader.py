#!/usr/bin/python3
"""Reads the menu's accessibility tree over AT-SPI, as a screen reader does.

screen_reader.py PID WHAT prints, for the application of process PID:
  window   the window's name and role
  buttons  the names of the push buttons, one a line, in the tree's order
  tabs     the page tabs, one a line, the selected one marked
  focus    what a screen reader announces for the object with the keyboard focus

It ends with status 1, printing nothing, while the application is not (yet)
on the accessibility bus or has nothing of the kind.
"""
import sys

import pyatspi

# Containers whose items take the focus only while the container has it: a
# screen reader does not walk their items otherwise, nor do we.
ITEM_CONTAINERS = {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_PAGE_TAB_LIST}


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def has(node, state):
    return node.getState().contains(state)


def walk(node):
    """Every showing object below node, depth first, in the tree's order."""
    for child in node:
        if child is None or not has(child, pyatspi.STATE_SHOWING):
            continue
        yield child
        if child.getRole() not in ITEM_CONTAINERS:
            yield from walk(child)


def focused_item(container):
    for item in container:
        if item is not None and has(item, pyatspi.STATE_FOCUSED):
            return item
    return None


def focused(app):
    for node in walk(app):
        if has(node, pyatspi.STATE_FOCUSED):
            if node.getRole() in ITEM_CONTAINERS:
                return focused_item(node) or node
            return node
    return None


def label_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return ""


def announce(node):
    """Name, role, then what sets the object apart: its value, selection and place."""
    role = node.getRole()
    label = label_of(node)
    parts = [label or node.name, node.getRoleName()]
    # A field named by its heading: what it holds comes after.
    if label and node.name and node.name != label:
        parts.append(node.name)
    if has(node, pyatspi.STATE_SELECTED):
        parts.append("selected")
    parent = node.parent
    if role in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PAGE_TAB):
        parts.append(f"{node.getIndexInParent() + 1} of {parent.childCount}")
    if role == pyatspi.ROLE_TABLE_CELL:
        table = parent.queryTable()
        index = node.getIndexInParent()
        parts.append(table.getColumnDescription(table.getColumnAtIndex(index)))
        parts.append(f"row {table.getRowAtIndex(index) + 1} of {table.nRows}")
    return ", ".join(parts)


def main():
    pid, what = int(sys.argv[1]), sys.argv[2]
    app = application(pid)
    if app is None:
        return 1
    if what == "window":
        lines = [f"{window.name}, {window.getRoleName()}" for window in app]
    elif what == "buttons":
        lines = [node.name for node in walk(app) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    elif what == "tabs":
        lines = [f"{tab.name}, selected" if has(tab, pyatspi.STATE_SELECTED) else tab.name
                 for node in walk(app) if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST
                 for tab in node]
    elif what == "focus":
        node = focused(app)
        lines = [announce(node)] if node is not None else []
    else:
        raise SystemExit(f"unknown query {what}")
    if not lines:
        return 1
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
