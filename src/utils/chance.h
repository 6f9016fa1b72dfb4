#pragma once

#include <QtGlobal>
#include <functional>

// The program's two sources of chance: the wall clock whose microseconds
// seed each rain drop, and the generator behind the facts' draws. Fixing a
// seed makes both repeat exactly, run after run, so that a picture of the
// rain or of a drawn fact can be compared with an approved one and a soak
// run replayed.
namespace Chance {

// Microseconds since the Unix epoch: the wall clock's, or once fixed, a
// seeded start plus the fixed clock's milliseconds, moving on a few
// microseconds at every reading within the same millisecond, as readings
// taken one after another do.
qint64 wallMicros();

// A number drawn uniformly from 0 to bound − 1 (bound > 0).
int bounded(int bound);

// From now on both sources repeat for `seed`, the wall clock following
// `millis` (the manual animation clock of a test or a tool).
void fix(quint64 seed, std::function<qint64()> millis);
// Back to the wall clock and the platform's generator.
void unfix();

} // namespace Chance
