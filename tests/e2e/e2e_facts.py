"""A screen reader user opens Green Facts from the home menu, reads the fact
on the card and shares it; the clipboard then holds that fact."""
import subprocess
import time

from atspi_client import app_pid, fail, find_app, log, name_matches, named, press, wait_for

app = find_app(app_pid())
entry = wait_for(app, named("[2] Green Facts", "push button"), "facts entry in the home menu", timeout=20)
press(entry, app)
wait_for(app, named("GREEN FACTS"), "facts title")

card = wait_for(app, lambda a: (a.description or "") != "" and len(a.name or "") > 30
                and a.getRoleName() in ("panel", "filler", "unknown", "label"), "fact card")
fact = card.name
log("fact on the card:", fact)

share = wait_for(app, named("Share", "push button"), "Share button")
press(share, app)
wait_for(app, named("Fact copied to clipboard!"), "copied message")


def clipboard():
    for cmd in (["xclip", "-o", "-selection", "clipboard"], ["xsel", "--clipboard", "--output"]):
        try:
            out = subprocess.run(cmd, capture_output=True, timeout=5)
        except (FileNotFoundError, subprocess.TimeoutExpired):
            continue
        if out.returncode == 0:
            return out.stdout.decode("utf-8", "replace")
    return None


deadline = time.monotonic() + 10
text = None
while time.monotonic() < deadline:
    text = clipboard()
    if text == fact:
        break
    time.sleep(0.2)
if text != fact:
    fail(f"clipboard holds {text!r}, expected the fact {fact!r}", app)
log("clipboard holds the fact")
log("1 passed, 0 failed")
