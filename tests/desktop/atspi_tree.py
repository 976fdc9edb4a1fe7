"""Reads the window's accessibility tree over AT-SPI and checks the names
and roles a screen reader announces. Runs inside its own session bus
(check-accessibility.sh); exits 77 where the accessibility bus or the
display cannot start."""
import os
import subprocess
import sys
import tempfile
import time

SKIP = 77
pyatspi = None  # imported once the display is up: it opens the display on import


def wait_for(what, condition, seconds=60):
    """Polls until the condition holds; a slow machine only takes longer."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} did not happen within {seconds} s")


def start_display():
    """A virtual display on the first number no other server holds."""
    for number in range(90, 190):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = f"/tmp/.X11-unix/X{number}"
        wait_for("the virtual display", lambda: os.path.exists(socket) or xvfb.poll() is not None, 30)
        if xvfb.poll() is None:
            return xvfb, f":{number}"
    print("SKIP: Xvfb did not start")
    sys.exit(SKIP)


def tree(node, depth=0, out=None):
    """(depth, role, name) of every showing object below node."""
    out = [] if out is None else out
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        out.append((depth, child.getRoleName(), child.name))
        tree(child, depth + 1, out)
    return out


def find(node, role, name):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found:
            return found
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"FAIL: {node.name} offers {names}, no Press")
    action.doAction(names.index("Press"))


def expect(condition, message, failures):
    if not condition:
        failures.append(message)


def main():
    window, launcher = sys.argv[1], sys.argv[2]
    global pyatspi
    xvfb, display = start_display()
    os.environ["DISPLAY"] = display
    bus = subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    import pyatspi as module
    pyatspi = module
    config = tempfile.mkdtemp()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=config,
               QUORVEL_REGISTRY=os.path.join(config, "none.reg"))
    app = None
    try:
        try:
            desktop = pyatspi.Registry.getDesktop(0)
        except Exception as e:  # no accessibility bus on this machine
            print(f"SKIP: the accessibility bus cannot start ({e})")
            return SKIP
        app = subprocess.Popen([window], env=env)
        frame = wait_for("the main window on the accessibility bus", lambda: next(
            (w for a in desktop if a is not None for w in a
             if w is not None and w.getRoleName() == "frame" and w.name.startswith("Quorvel V.")), None))
        wait_for("the main window's controls", lambda: find(frame, "push button", "Tune"))

        main_tree = tree(frame)
        print(f"{frame.getRoleName()} \"{frame.name}\"")
        for depth, role, name in main_tree:
            print(f"{'  ' * (depth + 1)}{role} \"{name}\"")
        failures = []
        seen = {(role, name) for _, role, name in main_tree}
        for wanted in [("panel", ""), ("push button", "Tune"), ("push button", "Save"), ("push button", "Help"),
                       ("push button", "About"), ("push button", "Exit"), ("label", "Form:"),
                       ("push button", "Load VB Form"), ("label", "Project:"), ("push button", "Select VB Project"),
                       ("separator", "")]:
            expect(wanted in seen, f"no {wanted[0]} named \"{wanted[1]}\" in the main window", failures)
        for _, role, name in main_tree:
            expect(name not in ("LumPanel", "LumSplitter", "(must be behind its attached objects)"),
                   f"an inner part of a control shows: {role} \"{name}\"", failures)
        for label in ("Form:", "Project:"):
            fields = [r.getTarget(0) for r in find(frame, "label", label).getRelationSet()
                      if r.getRelationType() == pyatspi.RELATION_LABEL_FOR]
            expect(fields and fields[0].name == label, f"the label \"{label}\" names no field", failures)

        press(find(frame, "push button", "About"))
        about = wait_for("the About box", lambda: next(
            (w for a in desktop if a is not None for w in a
             if w is not None and w.getRoleName() == "dialog" and w.name == "About"
             and w.getState().contains(pyatspi.STATE_SHOWING)), None))
        wait_for("the About box's buttons", lambda: find(about, "push button", "OK"))
        about_tree = tree(about)
        print(f"{about.getRoleName()} \"{about.name}\"")
        for depth, role, name in about_tree:
            print(f"{'  ' * (depth + 1)}{role} \"{name}\"")
        about_seen = {(role, name) for _, role, name in about_tree}
        for wanted in [("push button", "OK"), ("push button", "System Info"), ("label", "Version 1.0.2")]:
            expect(wanted in about_seen, f"no {wanted[0]} named \"{wanted[1]}\" in the About box", failures)
        press(find(about, "push button", "OK"))
        wait_for("the About box to close", lambda: not about.getState().contains(pyatspi.STATE_SHOWING)
                 if about is not None else True)
        press(find(frame, "push button", "Exit"))
        wait_for("the program to end", lambda: app.poll() is not None)
        app = None
        for failure in failures:
            print("FAIL:", failure)
        return 1 if failures else 0
    finally:
        if app is not None:
            app.kill()
            app.wait()
        bus.terminate()
        xvfb.terminate()


if __name__ == "__main__":
    sys.exit(main())
