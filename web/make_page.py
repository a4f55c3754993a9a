#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the page together into one file that needs nothing else:
  make_page.py PAGE_JS_FROM_EMSCRIPTEN OUTPUT_HTML
The page (web/page.html, page.css, page.js), the core (Emscripten's .js with the wasm inside)
and Liberation Sans and Liberation Sans Narrow, cut down to the characters the program
writes, as base64 WOFF fonts."""
import base64
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
font_folder = "/usr/share/fonts/truetype/liberation"
fonts = [("WELLOSKOP Sans", "LiberationSans-Regular.ttf"),
         ("WELLOSKOP Sans Narrow", "LiberationSansNarrow-Regular.ttf")]
# Latin with its accents, Greek, the dashes, quotes and ellipsis, arrows, the mathematical
# signs, the combining macron (ȳ) and the replacement character.
characters = ("U+0020-007E,U+00A0-017F,U+0232-0233,U+0300-0304,U+0370-03FF,U+2010-2027,"
              "U+2030-203A,U+2190-2195,U+2200-22FF,U+FFFD")


def font_face(family, file):
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "font.woff")
        subprocess.run([sys.executable, "-m", "fontTools.subset", os.path.join(font_folder, file), f"--unicodes={characters}",
                        "--flavor=woff", "--layout-features=*", f"--output-file={out}"],
                       check=True)
        with open(out, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
    return (f'@font-face {{ font-family: "{family}"; '
            f'src: url(data:font/woff;base64,{data}) format("woff"); }}\n')


def read(name):
    with open(os.path.join(here, name), encoding="utf-8") as f:
        return f.read()


def main():
    core_js, output = sys.argv[1], sys.argv[2]
    with open(core_js, encoding="utf-8") as f:
        core = f.read()
    page = read("page.html")
    for mark, content in (("/*FONTS*/", "".join(font_face(*f) for f in fonts)),
                          ("/*STYLE*/", read("page.css")),
                          ("/*CORE*/", core.replace("</script", "<\\/script")),
                          ("/*SCRIPT*/", read("page.js"))):
        page = page.replace(mark, content, 1)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
