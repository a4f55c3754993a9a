#!/usr/bin/python3
"""Starts WELLOSKOP on an X server of its own and prints what a screen reader finds
through AT-SPI: every focusable control as FOCUSABLE<tab>role<tab>name, and every image
as IMAGE<tab>name<tab>description. Run it inside its own D-Bus session
(dbus-run-session). Exit status 77: no AT-SPI here, with the reason on standard output."""
import os
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("python3-pyatspi is not installed (scripts/install-deps installs it)")
    sys.exit(77)


def free_display():
    for n in range(170, 220):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    return None


def wait_for(condition, seconds):
    end = time.time() + seconds
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return None


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for k in range(desktop.childCount):
        app = desktop.getChildAtIndex(k)
        if app is not None and app.name == "welloskop":
            return app
    return None


def walk(node, out):
    try:
        states = node.getState()
        role = node.getRole()
        if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING):
            out.append(f"FOCUSABLE\t{node.getRoleName()}\t{node.name}")
        if role == pyatspi.ROLE_IMAGE:
            out.append(f"IMAGE\t{node.name}\t{node.description.splitlines()[0] if node.description else ''}")
        for k in range(node.childCount):
            walk(node.getChildAtIndex(k), out)
    except Exception as error:  # a control that went away while walking
        out.append(f"ERROR\t{error}")


def main():
    program = sys.argv[1]
    n = free_display()
    if n is None:
        print("no free X display number")
        return 77
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    try:
        if not wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{n}"), 10):
            print("Xvfb did not start")
            return 77
        env = dict(os.environ, DISPLAY=f":{n}", QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        window = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        app = wait_for(find_app, 20)
        if app is None:
            print("the program did not appear on the accessibility bus")
            return 77
        # The controls are there once the window is.
        wait_for(lambda: app.childCount > 0 and app.getChildAtIndex(0).childCount > 0, 10)
        time.sleep(0.5)
        out = []
        walk(app, out)
        print("\n".join(out))
        return 0
    finally:
        if window is not None:
            window.terminate()
            window.wait(5)
        xvfb.terminate()
        xvfb.wait(5)


sys.exit(main())
