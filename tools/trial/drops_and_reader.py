"""The trial's steps, run by try-drops-and-reader.sh on its own display and
session bus: python3 drops_and_reader.py PATH/TO/velmora PATH/TO/drag_source [SHOT.png]"""

import os
import select
import subprocess
import sys
import time

import pyatspi

PROGRAM, DRAG_SOURCE = sys.argv[1], sys.argv[2]
# Where to photograph the formula help after a megabyte was refused, if anywhere.
SHOT = sys.argv[3] if len(sys.argv) > 3 else None
MEBIBYTE = "x" * (1 << 20)
# A write that takes longer than this counts as the program freezing.
QUICK_SECONDS = 2.0
failures = []


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True,
                          capture_output=True, text=True).stdout.strip()


def check(what, seen, expected):
    good = seen == expected
    print(f"{'ok  ' if good else 'FAIL'} {what}: {seen!r}" + ("" if good else f" (expected {expected!r})"))
    if not good:
        failures.append(what)


def find(root, name, tries=50):
    for _ in range(tries):
        found = pyatspi.findDescendant(root, lambda a: a is not None and a.name == name)
        if found is not None:
            return found
        time.sleep(0.1)
    raise RuntimeError(f"no accessible element named {name!r}")


def text_of(element):
    text = element.queryText()
    return text.getText(0, text.characterCount)


def centre_right(element):
    """A point just inside the right end, behind a right-aligned text."""
    x, y, width, height = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + width - 4, y + height // 2


def centre(element):
    x, y, width, height = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + width // 2, y + height // 2


def drag(text, offered, to):
    """Drags `text` from a source that offers `offered` ("move" or "copy-move")
    to the point `to`; returns what the drop answered the source."""
    source = subprocess.Popen([DRAG_SOURCE, text, offered], stdout=subprocess.PIPE, text=True,
                              env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        window = xdotool("search", "--sync", "--onlyvisible", "--pid", source.pid).split()[0]
        xdotool("windowmove", "--sync", window, 1300, 800)
        time.sleep(0.3)
        xdotool("mousemove", 1360, 830)
        xdotool("mousedown", 1)
        time.sleep(0.3)
        # Moved in steps, as a hand would, so every window on the way hears of it.
        start_x, start_y = 1360, 830
        for step in range(1, 21):
            xdotool("mousemove", start_x + (to[0] - start_x) * step // 20,
                    start_y + (to[1] - start_y) * step // 20)
            time.sleep(0.03)
        time.sleep(0.5)
        xdotool("mouseup", 1)
        ready, _, _ = select.select([source.stdout], [], [], 10)
        answer = source.stdout.readline().strip() if ready else "no answer"
        # The source hears the answer before the window has fetched the text it
        # takes: the source stays a moment for that.
        time.sleep(1)
        return answer
    finally:
        source.terminate()
        source.wait()


def timed(action):
    start = time.monotonic()
    try:
        outcome = action()
    except Exception as error:  # a freeze ends in the bus's time-out
        outcome = f"error: {error}"
    return outcome, time.monotonic() - start


def write_and_check(what, element, write, expected_text):
    outcome, seconds = timed(write)
    length, answer_seconds = timed(lambda: element.queryText().characterCount)
    print(f"     {what}: the call returned {outcome!r} after {seconds:.2f} s; "
          f"the program answered again after {answer_seconds:.2f} s more")
    check(f"{what}: the text afterwards (its length)", length, len(expected_text))
    check(f"{what}: quick", seconds + answer_seconds < QUICK_SECONDS, True)


def main():
    pyatspi.setTimeout(120_000, 120_000)
    program = subprocess.Popen([PROGRAM], env=dict(
        os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1"))
    try:
        window = xdotool("search", "--sync", "--onlyvisible", "--pid", program.pid, "--name", "Velmora")
        time.sleep(1)
        application = None
        for _ in range(100):
            application = next((a for a in pyatspi.Registry.getDesktop(0)
                                if a is not None and a.get_process_id() == program.pid), None)
            if application is not None:
                break
            time.sleep(0.1)
        if application is None:
            raise RuntimeError("the program is not on the accessibility bus")

        # No window manager runs here: the window gets the keyboard directly.
        xdotool("windowfocus", "--sync", window)
        pitch = find(application, "ピッチ (p) 入力値")
        xdotool("type", "--delay", 40, "10")
        check("typed into ピッチ", text_of(pitch), "10")

        print("Drags onto ピッチ:")
        for text, offered, answer, after in [
            ("5", "move", "answered ignore", "10"),
            ("abc", "move", "answered ignore", "10"),
            ("abc", "copy-move", "answered ignore", "10"),
            ("5", "copy-move", "answered copy", "105"),
        ]:
            seen = drag(text, offered, centre_right(pitch))
            check(f"{text!r} from a {offered} source: the source hears", seen, answer)
            check(f"{text!r} from a {offered} source: ピッチ holds", text_of(pitch), after)
        check("'5' from a move source over the bare screen: the source hears",
              drag("5", "move", (1000, 900)), "answered ignore")

        print("The input help (入力について):")
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "alt+h")
        time.sleep(0.5)
        xdotool("key", "i")
        help_text = find(application, "入力についての説明")
        original = text_of(help_text)
        seen = drag("5", "move", centre(help_text))
        check("'5' from a move source: the source hears", seen, "answered ignore")
        check("'5' from a move source: the text unchanged", text_of(help_text) == original, True)
        seen = drag("5", "copy-move", centre(help_text))
        check("'5' from a copy-move source: the source hears", seen, "answered copy")
        grown = text_of(help_text)
        check("'5' from a copy-move source: the text one longer", len(grown), len(original) + 1)
        seen = drag("x" * 70_000, "copy-move", centre(help_text))
        check("70,000 characters from a copy-move source: the source hears", seen, "answered ignore")
        check("70,000 characters from a copy-move source: the text unchanged",
              text_of(help_text) == grown, True)
        editable = help_text.queryEditableText()
        write_and_check("a reader inserts 1 MiB", help_text,
                        lambda: editable.insertText(0, MEBIBYTE, len(MEBIBYTE)), grown)
        write_and_check("a reader inserts \"abc\"", help_text,
                        lambda: editable.insertText(0, "abc", 3), "abc" + grown)
        find(application, "閉じる").queryAction().doAction(0)
        time.sleep(0.5)

        print("The formula help (計算式について):")
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "alt+h")
        time.sleep(0.5)
        xdotool("key", "c")
        help_text = find(application, "計算式についての説明")
        original = text_of(help_text)
        editable = help_text.queryEditableText()
        write_and_check("a reader sets 1 MiB", help_text,
                        lambda: editable.setTextContents(MEBIBYTE), original)
        if SHOT:
            time.sleep(0.5)
            subprocess.run(["import", "-window", "root", "-crop", "900x700+0+0", SHOT], check=True)
            print(f"     the screen after the refused megabyte: {SHOT}")
        write_and_check("a reader sets a short text", help_text,
                        lambda: editable.setTextContents("短い説明"), "短い説明")
        find(application, "閉じる").queryAction().doAction(0)
        check("the program still runs", program.poll(), None)
    finally:
        program.terminate()
        program.wait()
    print("all tries went as they should" if not failures else f"{len(failures)} tries went wrong")
    return 1 if failures else 0


sys.exit(main())
