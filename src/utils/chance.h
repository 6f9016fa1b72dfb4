#pragma once

#include <QtGlobal>

// The program's two sources of chance: the wall clock whose microseconds
// seed each rain drop, and the generator behind the facts' draws. Fixing a
// seed makes both repeat exactly, run after run, so that a picture of the
// rain or of a drawn fact can be compared with an approved one and a soak
// run replayed.
namespace Chance {

// Microseconds since the Unix epoch: the wall clock's, or once fixed, a
// reading that moves on by a seeded amount at every call.
qint64 wallMicros();

// A number drawn uniformly from 0 to bound − 1 (bound > 0).
int bounded(int bound);

// From now on both sources repeat for `seed`.
void fix(quint64 seed);

} // namespace Chance
