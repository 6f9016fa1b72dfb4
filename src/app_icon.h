#pragma once

#include <QIcon>

// The application's mark (the green prompt with a leaf) at every size it is
// drawn at, from the program's own resources: the window and the task
// switcher show it whatever icon theme the desktop has installed.
QIcon appIcon();
