#!/usr/bin/python3
"""Reaches the editor's controls over AT-SPI, as a screen reader user does.

editor_driver.py PID ACTION NAME, for the application of process PID:
  focus  gives the keyboard focus to the showing control of that name
  press  presses the showing page tab of that name, which shows its page

It ends with status 1 while the application has no such control (yet). A
button is pressed with the keyboard once it has the focus: a button that
opens a dialog would hold the bus until the dialog is closed.
"""
import sys

import pyatspi

from screen_reader import application, has, walk


def controls(app):
    """The showing objects, and the tabs of each page tab list among them."""
    for node in walk(app):
        yield node
        if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
            yield from (tab for tab in node if tab is not None)


def main():
    pid, action, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    app = application(pid)
    if app is None:
        return 1
    for node in controls(app):
        if node.name != name:
            continue
        if action == "press" and node.getRole() == pyatspi.ROLE_PAGE_TAB:
            node.queryAction().doAction(0)
            return 0
        if action == "focus" and node.getRole() != pyatspi.ROLE_PAGE_TAB and has(node, pyatspi.STATE_FOCUSABLE):
            return 0 if node.queryComponent().grabFocus() else 1
    return 1


if __name__ == "__main__":
    sys.exit(main())
