"""On Wayland the program paints its home screen frame after frame, opens the
calculators when 3 is pressed on the compositor's keyboard, and closes
on Ctrl+Q (the caller checks its exit status)."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from atspi_client import fail, find_app, log, named, wait_for  # noqa: E402

pid, frames_file, keys_fifo = int(sys.argv[1]), sys.argv[2], sys.argv[3]


def frames():
    try:
        with open(frames_file) as f:
            return int(f.read().strip() or 0)
    except (OSError, ValueError):
        return 0


def press(command):
    with open(keys_fifo, "w") as f:
        f.write(command + "\n")


app = find_app(pid)
entry = wait_for(app, named("[3] Impact Calculators", "push button"), "the home menu", timeout=20)

# The rain and the banner keep frames coming: dozens a second.
start, t0 = frames(), time.monotonic()
time.sleep(2.0)
rate = (frames() - start) / (time.monotonic() - t0)
log(f"home screen: {rate:.0f} frames a second")
if rate < 20:
    fail(f"only {rate:.1f} frames a second on the home screen")

press("key 3")
wait_for(app, named("IMPACT CALCULATORS"), "the calculators' title after pressing 3", timeout=15)
wait_for(app, named("Plastic Bottles", "slider"), "the first slider", timeout=10)
log("pressing 3 opened the calculators")

press("ctrl q")


def running():
    # The shell that started the program collects its status.
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(") ")[1][0] != "Z"
    except (OSError, IndexError):
        return False


deadline = time.monotonic() + 10
while time.monotonic() < deadline and running():
    time.sleep(0.1)
if running():
    fail("the program did not close on Ctrl+Q")
log("Ctrl+Q closed the window")
