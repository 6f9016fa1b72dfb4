#pragma once

class CopperwhistlerApp;

// Test hook, off unless asked for by environment:
//   COPPERWHISTLER_STARTUP_REPORT=path  once the window is shown, writes to
//       path what the program took from the desktop and the command line
//       (language, its decimal separator, reduced motion, text scale, the
//       pixel ratio, the location and the first two texts shown), a
//       "key: value" line each, then quits.
// Lets a test check the real start-up path from outside the process.
namespace StartupReport {
void writeFromEnvironment(const CopperwhistlerApp &window);
}
