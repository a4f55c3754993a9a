#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in headless Chromium against the desktop's exporter:
  tests/web/page_test.py [PAGE_HTML] [EXPORTER]
Opens the page from the file system, runs the main commands by their buttons and keys, and
checks after each that the title line equals the desktop's, that the picture equals the
desktop's PNG of the same state outside its texts and that the colour radio marks the scheme
on show; then that key L turns the page English (the exporter's English title line, English
captions, remembered when the page opens again) and back, that each of a table of hostile
.wsk files gives what the exporter's --own gives (the same function, or the same reason and
nothing changed), that a spoilt snapshot counter starts anew, that ?lang= is read as a
language tag, that on a desktop, a phone, a tablet and a projector the picture is sharp, in
view and under nothing, also after the lowest control is used, that the picture's menu opens
from its control (and by touch on a long press), fits the screen and names keys only with a
mouse, that a double tap magnifies the picture and another fits it, that the radio
groups, the arrow buttons and the picture (which takes the focus) have names for screen
readers, that the menu's arrow keys move through its rows and Escape gives the focus back to
the picture, that the help is a modal dialog Tab does not leave, that the editor by touch chooses,
moves, deletes and brings back a point and saves what it shows, that the browser logged no
error, and that the page says it is starting while
it starts and why it cannot start only where it cannot (without WebAssembly, or with a
script it cannot run).
Exit 0: passed."""
import base64
import os
import re
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
page = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build-web/welloskop.html")
exporter = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "build/tools/welloskop-export")

# Share of the picture's pixels outside its texts that must equal the desktop's (the
# browser smooths texts, the desktop does not); a few lines' pixels may lie one apart.
least_share = 0.9999

# Each step: what the page is told (a control to click or a key), and the desktop's state
# after it as the exporter's options.
steps = [
    ("click", "Bfktnr_vor", "--function 2"),
    ("click", "Bsummind_plu", "--function 2 --n 6"),
    ("click", "Bspek", "--function 2 --n 6 --view spectrum"),
    ("click", "Bre_phi", "--function 2 --n 6 --view spectrum --form amp-phase"),
    ("click", "Bko_re", "--function 2 --n 6 --view spectrum --form re-im"),
    ("click", "Bko_phi", "--function 2 --n 6 --view spectrum --form mag-phase"),
    ("click", "Bger_unger", "--function 2 --n 6 --view evenodd --form mag-phase"),
    ("click", "Bfkt", "--function 2 --n 6 --form mag-phase"),
    ("key", "k", "--function 2 --n 6 --view convergence --form mag-phase"),
    ("key", "s", "--function 2 --n 6 --view system --form mag-phase"),
    ("click", "Rbunt_3", "--function 2 --n 6 --view system --form mag-phase --scheme 3"),
    ("click", "Rbunt_1", "--function 2 --n 6 --view system --form mag-phase --scheme 1"),
    ("key", "b", "--function 2 --n 6 --view bode --form mag-phase --scheme 1"),
    ("key", "t", "--function 2 --n 6 --view transient --form mag-phase --scheme 1"),
    ("key", "y", "--function 2 --n 6 --view transient --periods 10 --form mag-phase --scheme 1"),
    ("click", "Bfkt", "--function 2 --n 6 --form mag-phase --scheme 1"),
    ("click", "Bxmax_halb", "--function 2 --n 6 --halvings 1 --form mag-phase --scheme 1"),
    ("click", "Rfktarg_2", "--function 2 --n 6 --halvings 1 --argument X --form mag-phase --scheme 1"),
]

# The picture's pixels against a PNG of its size, in the browser: the share of equal ones.
compare_script = """
const [png, done] = arguments;
const image = new Image();
image.onload = () => {
  const c = document.createElement('canvas');
  c.width = image.width; c.height = image.height;
  const g = c.getContext('2d');
  g.drawImage(image, 0, 0);
  const want = g.getImageData(0, 0, c.width, c.height).data;
  const shown = document.getElementById('picture');
  if (shown.width !== c.width || shown.height !== c.height) { done(-1); return; }
  const have = shown.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  const text = new Uint8Array(c.width * c.height);
  const scale = shown.width / 751; // the boxes are in pixels of the picture at scale 1
  for (const [x, y, w, h] of shown.textBoxes.map((box) => box.map((v) => v * scale)))
    for (let j = Math.max(0, Math.floor(y)); j < Math.min(c.height, y + h); ++j)
      for (let i = Math.max(0, Math.floor(x)); i < Math.min(c.width, x + w); ++i) text[j * c.width + i] = 1;
  let same = 0, counted = 0;
  for (let p = 0; p < text.length; ++p) {
    if (text[p]) continue;
    ++counted;
    const k = 4 * p;
    if (want[k] === have[k] && want[k + 1] === have[k + 1] && want[k + 2] === have[k + 2]) ++same;
  }
  done(same / counted);
};
image.src = 'data:image/png;base64,' + png;
"""


def desktop(options, scratch):
    """The desktop's picture (with its panels) as base64 PNG, and its title line."""
    png, data = os.path.join(scratch, "d.png"), os.path.join(scratch, "d.csv")
    subprocess.run([exporter, *options.split(), "--panels", "yes", "--png", png, "--data", data],
                   check=True)
    with open(png, "rb") as f:
        picture = base64.b64encode(f.read()).decode("ascii")
    with open(data, encoding="utf-8") as f:
        title = f.readline().rstrip("\n").removeprefix("title,").strip('"')
    return picture, title


def browser():
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,800",
                     "--force-device-scale-factor=1", "--allow-file-access-from-files",
                     # a mouse, as on a desktop: headless Chromium has no pointer of its own
                     "--blink-settings=primaryPointerType=4,availablePointerTypes=4,"
                     "primaryHoverType=2,availableHoverTypes=2"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


# Hostile .wsk files: each must mean in the page what it means to the desktop's reader.
good_wsk = "WELLOSKOP-FE 2 Rechteck\n0,1\n0.5,1\n0.5,-1\n1,-1\nEND 4\n"
bom = b"\xef\xbb\xbf"
own_files = [
    ("one byte-order mark", bom + good_wsk.encode()),
    ("two byte-order marks", bom + bom + good_wsk.encode()),
    ("UTF-16", good_wsk.encode("utf-16")),
    ("Latin-1 name", good_wsk.replace("Rechteck", "Sägezahn").encode("latin-1")),
    ("over 65536 bytes", good_wsk.encode() + b"\n" * 65536),
    ("truncated", good_wsk.encode()[:-7]),
    ("NUL in the name", good_wsk.replace("Rechteck", "Recht\0eck").encode()),
    ("100 W joined by zero-width joiners",
     good_wsk.replace("Rechteck", "\u200d".join("W" * 100)).encode()),
    ("a name of 25 characters, as earlier versions wrote",
     good_wsk.replace("Rechteck", "Sägezahn mit Gleichanteil").encode()),
]


def exporter_own(path):
    """The exporter's --own on a file: (True, title line) or (False, its one-line refusal)."""
    run = subprocess.run([exporter, "--own", path, "--data", "-"], capture_output=True)
    if run.returncode != 0:
        return False, run.stderr.decode("utf-8", "replace").strip()
    return True, run.stdout.decode().split("\n")[0].removeprefix("title,").strip('"')


def own_file_failures(driver, title, scratch):
    """Each hostile .wsk file opened in the page's editor gives the exporter's outcome: the
    same function shown, or the same reason with the page unchanged."""
    failures = []
    note = lambda: driver.find_element(By.ID, "editor-message").get_attribute("textContent")
    driver.find_element(By.TAG_NAME, "body").send_keys("e")
    for k, (name, data) in enumerate(own_files):
        path = os.path.join(scratch, f"own{k}.wsk")
        with open(path, "wb") as f:
            f.write(data)
        accepted, want = exporter_own(path)
        before = title()
        driver.execute_script("document.getElementById('editor-message').textContent = ''")
        driver.find_element(By.ID, "editor-file").send_keys(path)
        WebDriverWait(driver, 5).until(lambda d: note())
        opened = note().startswith("Geöffnet")
        reason = note().split("\n")[-1]
        same = (title() == want if accepted
                else not opened and want.endswith(": " + reason) and title() == before)
        print(f"page_test: .wsk {name}: {note()!r}")
        if opened != accepted or not same:
            failures.append(f".wsk {name}: page {note()!r}, title {title()!r}; exporter {want!r}")
    return failures


# A remembered snapshot counter and the name of the next snapshot.
snapshot_counters = [("NaN", "01"), ("Infinity", "01"), ("-5", "01"), ("2.5", "01"),
                     ("7", "08"), ("99", "01")]


def snapshot_failures(driver):
    """The snapshot's name follows the remembered number, or starts at 01 where it is spoilt."""
    failures = []
    driver.execute_script(
        "HTMLAnchorElement.prototype.click = function () { window.savedAs = this.download; };")
    for stored, number in snapshot_counters:
        driver.execute_script(
            "localStorage.setItem('welloskop-snapshot', arguments[0]); window.savedAs = '';", stored)
        driver.find_element(By.ID, "Bhardcopy").click()
        # Chromium may encode the picture in idle time, seconds later.
        name = WebDriverWait(driver, 30).until(lambda d: d.execute_script("return window.savedAs"))
        if name != f"WELLOSKOP{number}.PNG":
            failures.append(f"snapshot after {stored!r}: {name!r}")
    return failures


# A language tag in the page's address and the language the page starts in.
language_tags = [("en", "en"), ("EN", "en"), ("en-GB", "en"), ("de-AT", "de")]


def language_tag_failures(driver):
    """?lang= is read as a language tag."""
    failures = []
    for tag, lang in language_tags:
        driver.get(f"file://{os.path.abspath(page)}?lang={tag}")
        WebDriverWait(driver, 20).until(
            lambda d: d.execute_script("return document.body.dataset.ready") == "yes")
        got = driver.execute_script("return document.documentElement.lang")
        if got != lang:
            failures.append(f"?lang={tag}: page in {got!r}, want {lang!r}")
    return failures


# Each: how the browser is changed before the page's scripts run (JavaScript), whether the
# page starts then.
start_cases = [
    ("a slow start", "const instantiate = WebAssembly.instantiate; WebAssembly.instantiate = "
     "(...a) => new Promise((go) => { window.letStart = go; }).then(() => instantiate(...a));",
     True),
    ("without WebAssembly", "delete window.WebAssembly;", False),
    ("a script it cannot run", "delete HTMLCanvasElement.prototype.getContext;", False),
]


def start_failures(driver):
    """"WELLOSKOP startet …" while the page starts, then the window; the sentence why it
    cannot start (German and English, no blank page) only where it cannot."""
    failures = []
    shown = lambda element: driver.find_element(By.ID, element).is_displayed()
    for name, change, starts in start_cases:
        script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": change})
        driver.get("file://" + os.path.abspath(page))
        if starts:
            WebDriverWait(driver, 20).until(lambda d: d.execute_script("return !!window.letStart"))
            got = [shown("starting"), shown("cannot-start")]
            driver.execute_script("window.letStart()")
            WebDriverWait(driver, 20).until(
                lambda d: d.execute_script("return document.body.dataset.ready") == "yes")
            got += [shown("starting"), shown("cannot-start"), shown("window")]
            want = [True, False, False, False, True]
        else:
            WebDriverWait(driver, 10).until(lambda d: shown("cannot-start"))
            got, want = [shown("starting"), shown("window")], [False, False]
        if got != want:
            failures.append(f"{name}: starting, cannot start, window shown {got}, want {want}")
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)
    return failures


def open_page(driver):
    """The page opened afresh, once it has started."""
    driver.get("file://" + os.path.abspath(page))
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.body.dataset.ready") == "yes")


# Each: a device as the page sees it (width and height in CSS px, device pixels per CSS px,
# touch screen or the browser's mouse and keys) and the least pixel size of the controls'
# text there; the desktop first, as touch emulation, once ended, leaves no mouse behind.
devices = [("desktop", 1000, 800, 1, False, 13), ("phone upright", 390, 844, 3, True, 13),
           ("phone lying", 844, 390, 3, True, 13), ("tablet upright", 820, 1180, 2, True, 13),
           ("projector", 1920, 1080, 1, False, 16)]

# The picture on the screen: the share of it in view, the points of it in view that something
# else covers, its canvas's pixels per device pixel, the smallest control's height and the
# controls' text size in CSS px.
layout_script = """
const picture = document.getElementById('picture');
const r = picture.getBoundingClientRect();
const left = Math.max(0, r.left), right = Math.min(innerWidth, r.right);
const top = Math.max(0, r.top), bottom = Math.min(innerHeight, r.bottom);
const shown = Math.max(0, right - left) * Math.max(0, bottom - top) / (r.width * r.height);
let covered = 0;
for (let i = 0; i < 20; ++i)
  for (let j = 0; j < 20; ++j) {
    const x = left + (i + 0.5) * (right - left) / 20, y = top + (j + 0.5) * (bottom - top) / 20;
    if (bottom > top && document.elementFromPoint(x, y) !== picture) ++covered;
  }
const heights = [...document.querySelectorAll('#controls button, #controls label, #picture-bar button')]
  .map((e) => e.getBoundingClientRect().height);
return [shown, covered, picture.width / (r.width * devicePixelRatio), Math.min(...heights),
        parseFloat(getComputedStyle(document.getElementById('controls')).fontSize)];
"""

# The lowest control that stays on the page (not the end, not the snapshot's file).
lowest_control_script = """
return [...document.querySelectorAll('#controls button, #controls input')]
  .filter((e) => !['Bende', 'Bhardcopy'].includes(e.id))
  .sort((a, b) => b.getBoundingClientRect().bottom - a.getBoundingClientRect().bottom)[0];
"""

# The menu's rows that stay off the screen or out of the menu's box when scrolled to, the rows,
# and the key names that show.
menu_rows_script = """
const menu = document.getElementById('menu');
const rows = [...menu.querySelectorAll('[role=menuitem]')];
const hidden = rows.filter((row) => {
  row.scrollIntoView({ block: 'nearest' });
  const r = row.getBoundingClientRect(), m = menu.getBoundingClientRect();
  return r.top < Math.max(0, m.top) - 0.5 || r.bottom > Math.min(innerHeight, m.bottom) + 0.5 ||
    r.left < -0.5 || r.right > innerWidth + 0.5;
}).map((row) => row.textContent);
const keys = [...menu.querySelectorAll('.menu-key')].filter((k) => k.textContent && k.offsetWidth);
return [hidden, rows.length, keys.length];
"""


def touch(driver, element, hold=None):
    """A finger on the element's middle: a tap, or held until hold(driver) is true."""
    x, y = driver.execute_script("""arguments[0].scrollIntoView({ block: 'nearest' });
        const r = arguments[0].getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];""", element)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                           {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    if hold:
        try:
            WebDriverWait(driver, 10).until(hold)
        except TimeoutException:
            pass
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def layout_failures(driver, name, when, touch_screen, text_size):
    """The picture on a device: nothing covers it, at least half of it in view, at least one
    pixel of its canvas per device pixel; targets of 44 CSS px by touch, the text's size."""
    shown, covered, sharpness, target, size = driver.execute_script(layout_script)
    print(f"page_test: {name} {when}: {shown:.0%} of the picture in view, {covered} of 400 "
          f"points covered, {sharpness:.2f} canvas pixels per device pixel, controls "
          f"{target:.0f} px high at least, text {size:.1f} px")
    if shown < 0.5 or covered or sharpness < 0.999 or (touch_screen and target < 44) or \
            size < text_size:
        return [f"{name} {when}: {shown:.0%} of the picture in view, {covered} points covered, "
                f"{sharpness:.2f} canvas pixels per device pixel, targets {target:.0f} px, "
                f"text {size:.1f} px"]
    return []


def double_tap(driver, element):
    """Two taps of a finger on the element's middle, one right after the other."""
    for _ in range(2):
        touch(driver, element)


def device_failures(driver, scratch):
    """On a phone (touch, both ways round), a tablet upright, a projector and a desktop: the
    picture drawn at its scale equals the exporter's at that --scale outside its texts; its
    layout (layout_failures) after loading and after the lowest control is used;
    its menu opens from its control beside the picture, every row can be scrolled into view,
    key names show only with keys; by touch a double tap magnifies the picture to at least
    one CSS pixel per pixel and a second fits it again, and a long press opens the menu."""
    failures = []
    menu_open = lambda d: d.find_element(By.ID, "menu").is_displayed()
    width_shown = lambda: driver.execute_script(
        "return document.getElementById('picture').getBoundingClientRect().width")
    for name, width, height, ratio, touch_screen, text_size in devices:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch_screen})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": touch_screen, "maxTouchPoints": 5})
        open_page(driver)
        scale = driver.execute_script("return document.getElementById('picture').width / 751")
        share = driver.execute_async_script(
            compare_script, desktop(f"--function 1 --scale {scale}", scratch)[0])
        print(f"page_test: {name}: at scale {scale} {share:.6f} of the pixels equal")
        if share < least_share:
            failures.append(f"{name}: at scale {scale} only {share:.6f} of the pixels equal")
        failures += layout_failures(driver, name, "after loading", touch_screen, text_size)
        lowest = driver.execute_script(lowest_control_script)
        if touch_screen:
            touch(driver, lowest)
        else:
            driver.execute_script("arguments[0].scrollIntoView({ block: 'nearest' })", lowest)
            lowest.click()
        failures += layout_failures(driver, name, f"after {lowest.get_attribute('id')}",
                                    touch_screen, text_size)
        if touch_screen:
            picture = driver.find_element(By.ID, "picture-view")
            fitted = width_shown()
            double_tap(driver, picture)
            magnified = width_shown()
            double_tap(driver, picture)
            print(f"page_test: {name}: double taps show the picture {fitted:.0f}, "
                  f"{magnified:.0f}, {width_shown():.0f} CSS px wide")
            if magnified < 751 or width_shown() != fitted:
                failures.append(f"{name}: double taps show the picture {fitted}, {magnified}, "
                                f"{width_shown()} CSS px wide")
        button = driver.find_element(By.ID, "menu-button")
        if touch_screen:
            touch(driver, button)
        else:
            button.click()
        if not menu_open(driver):
            failures.append(f"{name}: the menu control does not open the menu")
            continue
        hidden, rows, keys = driver.execute_script(menu_rows_script)
        want_keys = 0 if touch_screen else rows
        print(f"page_test: menu on {name}: {rows} rows, {len(hidden)} out of reach, {keys} key names")
        if hidden or not rows or keys != want_keys:
            failures.append(f"{name}: rows out of reach {hidden}, {keys} key names shown of "
                            f"{rows} rows, want {want_keys}")
        if touch_screen:
            open_page(driver)
            touch(driver, driver.find_element(By.ID, "picture"), hold=menu_open)
            # the finger lifted is no tap on the row under it: the menu stays after a frame
            driver.execute_async_script(
                "requestAnimationFrame(() => setTimeout(arguments[arguments.length - 1]))")
            if not menu_open(driver):
                failures.append(f"{name}: a long press on the picture does not open the menu")
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    return failures


def press(driver, *keys, shift=False):
    """Keys pressed one after the other where the focus is, Shift held if asked."""
    actions = ActionChains(driver)
    if shift:
        actions.key_down(Keys.SHIFT)
    actions.send_keys(*keys)
    if shift:
        actions.key_up(Keys.SHIFT)
    actions.perform()


def accessible(driver, element):
    """An element's role, name and whether it takes the focus, as Chromium tells a screen
    reader."""
    root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
    node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": f"#{element}"})
    ax = driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                {"nodeId": node["nodeId"], "fetchRelatives": False})["nodes"][0]
    focusable = any(p["name"] == "focusable" and p["value"]["value"]
                    for p in ax.get("properties", []))
    return ax["role"]["value"], " ".join(ax.get("name", {}).get("value", "").split()), focusable


# Each: an element, its role, whether it takes the focus, its name in German and in English
# ({title}: the title line) in the convergence view.
accessible_names = [
    ("Rbunt", "radiogroup", False, "Darstellung am Bildschirm", "Display on screen"),
    ("Rfktarg", "radiogroup", False, "Wahl des Arguments der periodischen Funktion",
     "Argument of the periodic function"),
    ("Reinzel", "radiogroup", False, "auch alle Einzelschwingungen im Bild darstellen",
     "also draw every harmonic in the picture"),
    ("Bfktnr_zur", "button", True, "Vorige Funktion", "Previous function"),
    ("Bfktnr_vor", "button", True, "Nächste Funktion", "Next function"),
    ("picture", "image", True, "Konvergenz der Partialsumme: {title}",
     "Convergence of the partial sum: {title}"),
]


def accessibility_failures(driver, title):
    """The radio groups, the arrow buttons and the picture have names for a screen reader in
    the program's language; the picture's names the view on show and takes the focus."""
    failures = []
    open_page(driver)
    body = driver.find_element(By.TAG_NAME, "body")
    body.send_keys("k")
    for language in ("de", "en"):
        if language == "en":
            body.send_keys("l")
        for element, role, focusable, *names in accessible_names:
            name = names[language == "en"].replace("{title}", " ".join(title().split()))
            got = accessible(driver, element)
            if got != (role, name, focusable):
                failures.append(f"{element} in {language}: {got}, want {(role, name, focusable)}")
    body.send_keys("l")
    return failures


# Keys in the picture's open menu and the row that has the focus after each (-1: the last).
menu_keys = [(Keys.ARROW_DOWN, 1), (Keys.ARROW_UP, 0), (Keys.ARROW_UP, -1), (Keys.ARROW_DOWN, 0),
             (Keys.END, -1), (Keys.HOME, 0)]


def menu_key_failures(driver):
    """Shift+F10 on the picture opens its menu on the first row; the arrow keys, Home and End
    move through the rows, round at the ends; Escape closes it, the focus on the picture."""
    failures = []
    open_page(driver)
    driver.execute_script("document.getElementById('picture').focus()")
    press(driver, Keys.F10, shift=True)
    focused_row = lambda: driver.execute_script(
        "const rows = [...document.querySelectorAll('#menu [role=menuitem]')];"
        "return [rows.indexOf(document.activeElement), rows.length];")
    row, rows = focused_row()
    if row != 0:
        failures.append(f"Shift+F10: row {row} has the focus, want 0")
    for key, want in menu_keys:
        press(driver, key)
        row, _ = focused_row()
        if row != want % rows:
            failures.append(f"menu key {key!r}: row {row} has the focus, want {want % rows}")
    press(driver, Keys.ESCAPE)
    after = (driver.find_element(By.ID, "menu").is_displayed(),
             driver.switch_to.active_element.get_attribute("id"))
    if after != (False, "picture"):
        failures.append(f"Escape in the menu: menu shown, focus {after}, want (False, 'picture')")
    return failures


def help_dialog_failures(driver):
    """F1 shows the help as a modal dialog that Tab and Shift+Tab do not leave; Escape closes
    it, the focus on the picture."""
    failures = []
    open_page(driver)
    state = lambda: driver.execute_script(
        "const d = document.getElementById('dialog');"
        "return [d.open && d.matches(':modal'), d.contains(document.activeElement)];")
    press(driver, Keys.F1)
    for step, shift in (("F1", False), ("Tab", False), ("Tab", False), ("Shift+Tab", True)):
        if step != "F1":
            press(driver, Keys.TAB, shift=shift)
        if state() != [True, True]:
            failures.append(f"help after {step}: modal, focus inside {state()}, want both")
    press(driver, Keys.ESCAPE)
    after = (state()[0], driver.switch_to.active_element.get_attribute("id"))
    if after != (False, "picture"):
        failures.append(f"Escape in the help: modal, focus {after}, want (False, 'picture')")
    return failures


def language_failures(driver, title, options, scratch):
    """Key L switches the page to English, which it keeps when opened again; L again back,
    the title line too where the view on show (the spectrum) gives no caption of its own."""
    failures = []
    caption = lambda: driver.find_element(By.ID, "Bende").get_attribute("textContent")
    language = lambda: driver.execute_script("return document.documentElement.lang")
    quit_caption = {"en": "Quit   WELLOSKOP", "de": "Programm   WELLOSKOP   beenden"}
    # Each: what the page is told (a key, a button or to open again), the language after it,
    # the state as the exporter's options.
    for step, lang, state in (("l", "en", options), ("reopen", "en", "--function 1"),
                              ("Bspek", "en", "--function 1 --view spectrum"),
                              ("l", "de", "--function 1 --view spectrum"),
                              ("Bfkt", "de", "--function 1")):
        if step == "reopen":
            driver.refresh()
            WebDriverWait(driver, 20).until(
                lambda d: d.execute_script("return document.body.dataset.ready") == "yes")
        elif step.startswith("B"):
            driver.find_element(By.ID, step).click()
        else:
            driver.find_element(By.TAG_NAME, "body").send_keys(step)
        want = (quit_caption[lang], desktop(f"{state} --lang {lang}", scratch)[1])
        got = (caption(), title())
        print(f"page_test: language {step} -> {language()}: {got[0]!r}")
        if got != want or language() != lang:
            failures.append(f"language {step}: lang {language()!r}, caption and title {got!r}, "
                            f"want {want!r}")
    return failures


# ---- the own function's editor by touch ----

def editor_failures(driver):
    """The editor by touch on a phone: a tap on free grid sets a point, a tap on a point only
    chooses it, a drag moves it (as many points as before), the delete button removes it and
    the undo button brings it back; "Speichern …" saves the points on the screen."""
    failures = []
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    open_page(driver)
    driver.execute_script("""HTMLAnchorElement.prototype.click = function () {
        fetch(this.href).then((r) => r.text()).then((t) => { window.saved = [this.download, t]; });
    };""")
    driver.find_element(By.TAG_NAME, "body").send_keys("e")
    area = driver.find_element(By.ID, "editor-area")
    shown = lambda: driver.find_element(By.ID, "editor-readout").get_attribute("textContent")
    frame = lambda: driver.execute_async_script(
        "requestAnimationFrame(() => setTimeout(arguments[arguments.length - 1]))")

    def finger(*path):
        """A finger down at the first (t, y) of the period, along the others, and up."""
        places = [driver.execute_script("""const a = arguments[0];
            a.scrollIntoView({ block: 'nearest' });
            const r = a.getBoundingClientRect();
            return [r.x + (50 + arguments[1] * 650) * r.width / 720,
                    r.y + (20 + (1.5 - arguments[2]) * 120) * r.height / 420];""", area, t, y)
                  for t, y in path]
        for kind, (x, y) in [("touchStart", places[0])] + [("touchMove", p) for p in places[1:]]:
            driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                   {"type": kind, "touchPoints": [{"x": x, "y": y}]})
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        frame()

    def tap(button):
        touch(driver, driver.find_element(By.ID, button))
        frame()

    moved = "Punkt 2 von 3:   t = 0.5000 T,   y = -0.500"
    tap("editor-clear")
    steps = [("tap on free grid", lambda: finger((0.5, 0.5)), "Punkt 2 von 3:   t = 0.5000 T,   y = 0.500"),
             ("tap on the point", lambda: finger((0.5, 0.5)), "Punkt 2 von 3:   t = 0.5000 T,   y = 0.500"),
             ("drag", lambda: finger((0.5, 0.5), (0.5, 0), (0.5, -0.5)), moved),
             ("delete", lambda: tap("editor-delete"), "Punkt 2 von 2:   t = 1.0000 T,   y = 0.000"),
             ("undo", lambda: tap("editor-undo"), moved)]
    for name, step, want in steps:
        step()
        print(f"page_test: editor {name}: {shown()!r}")
        if shown() != want:
            failures.append(f"editor {name}: {shown()!r}, want {want!r}")
    tap("editor-save")
    saved = WebDriverWait(driver, 10).until(lambda d: d.execute_script("return window.saved"))
    note = driver.find_element(By.ID, "editor-message").get_attribute("textContent")
    print(f"page_test: editor saved {saved!r}, {note!r}")
    if saved[1].split("\n")[1:] != ["0,0", "0.5,-0.5", "1,0", "END 3", ""] or note != f"Gespeichert: {saved[0]}":
        failures.append(f"editor saved {saved!r} with {note!r}")
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    return failures


def main():
    failures = []
    driver = browser()
    try:
        driver.set_script_timeout(20)
        driver.get("file://" + os.path.abspath(page))
        WebDriverWait(driver, 20).until(
            lambda d: d.execute_script("return document.body.dataset.ready") == "yes")
        title = lambda: driver.find_element(By.ID, "title").get_attribute("textContent")
        with tempfile.TemporaryDirectory() as scratch:
            for kind, what, options in [("start", "", "--function 1")] + steps:
                if kind == "click":
                    driver.find_element(By.ID, what).click()
                elif kind == "key":
                    driver.find_element(By.TAG_NAME, "body").send_keys(what)
                picture, want_title = desktop(options, scratch)
                if title() != want_title:
                    failures.append(f"{what or 'start'}: title {title()!r}, desktop {want_title!r}")
                scheme = re.search(r"--scheme (\d)", options)
                if scheme and not driver.find_element(By.ID, f"Rbunt_{scheme[1]}").is_selected():
                    failures.append(f"{what}: colour scheme {scheme[1]} not marked as chosen")
                share = driver.execute_async_script(compare_script, picture)
                print(f"page_test: {what or 'start'} ({options}): {share:.6f} of the pixels equal")
                if share < least_share:
                    failures.append(f"{what or 'start'}: only {share:.6f} of the pixels equal")
            failures += language_failures(driver, title, steps[-1][2], scratch)
            failures += own_file_failures(driver, title, scratch)
            failures += snapshot_failures(driver)
            failures += language_tag_failures(driver)
            failures += device_failures(driver, scratch)
            failures += accessibility_failures(driver, title)
            failures += menu_key_failures(driver)
            failures += help_dialog_failures(driver)
            failures += editor_failures(driver)
        errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        failures += [f"console: {e['message']}" for e in errors]
        failures += start_failures(driver)
    finally:
        driver.quit()
    for f in failures:
        print(f"page_test: FAILED {f}")
    checks = (len(steps) + len(own_files) + len(snapshot_counters) + len(language_tags) +
              len(start_cases) + 4 * len(devices) + 2 * len(accessible_names) + 6 + 6)
    print(f"page_test: {checks} checks passed" if not failures
          else f"page_test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
