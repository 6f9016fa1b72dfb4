#pragma once
// Tests drive time with the same manual clock the snapshot tool uses.
#include "ui/manual_clock.h"
