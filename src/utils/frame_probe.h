#pragma once

class QWidget;

// Measurement hook for the benchmarks, off unless asked for by environment:
//   COPPERWHISTLER_FIRST_FRAME_STAMP=path  once the window's first frame has
//       been painted and flushed to the screen, writes the CLOCK_MONOTONIC
//       time (nanoseconds, decimal) to path.
//   COPPERWHISTLER_FRAME_COUNT=path  after every frame, keeps path holding
//       the number of frames painted so far: one per repaint pass of the
//       window (an UpdateRequest that found something dirty and flushed it).
// Costs nothing when neither variable is set.
namespace FrameProbe {
void installFromEnvironment(QWidget *window);
// For frames painted and flushed outside the window's repaint pass.
void frameShown(QWidget *window);
}
