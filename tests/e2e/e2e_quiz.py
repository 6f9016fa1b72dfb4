"""A screen reader user takes the whole quiz: opens it from the home menu,
answers all ten questions through the accessible option buttons, goes on
with the accessible advance button, and reads the final score."""
import re
import time

from atspi_client import (app_pid, fail, find_all, find_app, log, name_matches, named, press, wait_for)

app = find_app(app_pid())
log("found the program:", app.name)

# The banner is whole for a screen reader from the start.
banner = wait_for(app, name_matches(r"COPPERWHISTLER[\s\S]*Welcome to the future", "label"),
                  "welcome banner as static text", timeout=20)
log("banner starts:", banner.name.splitlines()[0][:20], "...")

entry = wait_for(app, named("[1] Sustainability Quiz", "push button"), "quiz entry in the home menu", timeout=20)
press(entry, app)

wait_for(app, named("SUSTAINABILITY QUIZ"), "quiz title")
right = 0
for number in range(1, 11):
    wait_for(app, named(f"Question {number} of 10"), f"question {number}")
    def option_buttons():
        return find_all(app, lambda a: a.getRoleName() == "push button" and re.match(r"^[A-D]: ", a.name or ""))
    options = option_buttons()
    for _ in range(20):
        if len(options) == 4:
            break
        time.sleep(0.3)
        options = option_buttons()
    if len(options) != 4:
        fail(f"question {number}: expected 4 option buttons, saw {[o.name for o in options]}", app)
    # Always answer with the first option; the marking tells whether it was right.
    press(options[0], app)
    marked = wait_for(app, name_matches(r"^A: .* — your answer, (correct|wrong)$", "push button"),
                      f"marking of question {number}")
    if marked.name.endswith("correct"):
        right += 1
    else:
        # The right answer is named in words too.
        wait_for(app, name_matches(r"^[B-D]: .* — correct answer$", "push button"), "the right answer named")
    wait_for(app, named(f"Score: {right}/{number}"), f"running score after question {number}")
    advance = wait_for(app, named("View Results" if number == 10 else "Next Question", "push button"),
                       "advance button")
    # The advance button carries the marking for a screen reader to read.
    desc = advance.description or ""
    if not desc.startswith("Correct." if marked.name.endswith("correct") else "Wrong."):
        fail(f"advance button description does not tell the marking: {desc!r}", app)
    press(advance, app)

wait_for(app, named("QUIZ COMPLETED!"), "completion title")
final = wait_for(app, name_matches(r"^\d+ / 10$"), "final score")
if final.name != f"{right} / 10":
    fail(f"final score reads {final.name!r}, expected '{right} / 10'", app)
percent = wait_for(app, name_matches(r"^\d+%$"), "percentage")
if percent.name != f"{right * 10}%":
    fail(f"percentage reads {percent.name!r}, expected {right * 10}%", app)
wait_for(app, named("Try Again", "push button"), "Try Again button")
log(f"final score read through AT-SPI: {final.name} ({percent.name})")
log("1 passed, 0 failed")
