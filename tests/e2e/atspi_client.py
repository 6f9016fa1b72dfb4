"""A small AT-SPI client: finds the program in the accessibility tree and
works its controls the way a screen reader user's tools do."""
import os
import re
import sys
import time

import pyatspi

APP_NAME = "copperwhistler"
SETTLE_S = 0.8
POLL_S = 0.3


def log(*args):
    print(*args, flush=True)


def fail(message, root=None):
    log("FAIL:", message)
    if root is not None:
        log("--- accessibility tree as seen ---")
        dump(root)
    sys.exit(1)


def role_of(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return "?"


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(acc, depth=0, limit=40):
    """Every accessible below acc (depth first, in child order)."""
    if acc is None or depth > limit:
        return
    yield acc
    try:
        count = acc.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1, limit)


def dump(root, max_lines=300):
    lines = 0
    for acc in walk(root):
        if not showing(acc):
            continue
        try:
            name = acc.name
        except Exception:
            name = "?"
        log(f"  [{role_of(acc)}] {name!r}")
        lines += 1
        if lines >= max_lines:
            log("  ...")
            break


def find_app(pid, timeout=30):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + timeout
    seen = []
    while time.monotonic() < deadline:
        seen = []
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                seen.append(app.name)
                if app.get_process_id() == pid or APP_NAME in app.name.lower():
                    return app
            except Exception:
                continue
        time.sleep(0.2)
    fail(f"the program (pid {pid}) never appeared on the accessibility bus; applications seen: {seen}")


def wait_for(root, predicate, what, timeout=15):
    """The first showing accessible below root that satisfies predicate,
    retried until it appears or the time is up."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for acc in walk(root):
            try:
                if showing(acc) and predicate(acc):
                    return acc
            except Exception:
                continue
        time.sleep(POLL_S)
    fail(f"no {what} within {timeout} s", root)


def find_all(root, predicate):
    found = []
    for acc in walk(root):
        try:
            if showing(acc) and predicate(acc):
                found.append(acc)
        except Exception:
            continue
    return found


def named(name, role=None):
    def match(acc):
        return acc.name == name and (role is None or role_of(acc) == role)
    return match


def name_matches(pattern, role=None):
    rx = re.compile(pattern)
    def match(acc):
        return rx.search(acc.name or "") is not None and (role is None or role_of(acc) == role)
    return match


def press(acc, root):
    """Activates a control through its AT-SPI action, as a screen reader does."""
    try:
        action = acc.queryAction()
    except NotImplementedError:
        fail(f"{acc.name!r} offers no action", root)
    names = [action.getName(i) for i in range(action.nActions)]
    lowered = [n.lower() for n in names]
    for wanted in ("press", "click", "activate", "toggle"):
        if wanted in lowered:
            index = lowered.index(wanted)
            break
    else:
        fail(f"{acc.name!r} offers no press action, only {names}", root)
    if not action.doAction(index):
        fail(f"the action {names[index]!r} on {acc.name!r} failed", root)
    log(f"pressed {acc.name!r} ({role_of(acc)}, action {names[index]!r})")
    # Let the screen settle (fades, page transitions) before looking again,
    # as a person listening would.
    time.sleep(SETTLE_S)


def app_pid():
    if len(sys.argv) < 2:
        fail("usage: SCRIPT APP_PID")
    return int(sys.argv[1])


os.environ.setdefault("NO_AT_BRIDGE", "1")
