#pragma once

#include <QString>
#include <QWidget>

// One visible widget that does not fit where it is shown.
struct LayoutOverflow {
    QWidget *widget = nullptr;
    QString what; // the widget, where it lies and what it should lie in
};

// Every visible widget below `window` that lies outside the window, or,
// inside a scroll area, beyond the viewport's width (running on below the
// viewport is what scrolling is for). Deepest first, so the first entry
// names the widget that overflows rather than the containers it pushes out
// with it. Bare containers (plain QWidget, ui::CenteredColumn) draw nothing
// and are not checked themselves, only what they hold; the snack bar slides
// in from beyond the bottom edge by design and is not checked. One pixel
// of slack absorbs rounding.
QList<LayoutOverflow> layoutOverflows(QWidget *window);

// A widget's name (or class) and, for buttons and labels, its text.
QString describeWidget(QWidget *w);

// The widget and its ancestors up to `window`, one per line, each with its
// geometry, minimum size hint and size hint: where a layout went wrong.
QString describeAncestry(QWidget *w, QWidget *window);
