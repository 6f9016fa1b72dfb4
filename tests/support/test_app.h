#pragma once

#include <QWidget>
#include <QtTest>

// Prepares the process once the way the program does (fonts, theme).
void prepareTestApplication();

// Finds the visible ui::Text / button whose text equals `text` below `root`.
QWidget *findText(QWidget *root, const QString &text);
// All texts shown below root, in widget order (visible ones only).
QStringList shownTexts(QWidget *root);

// The colour of one pixel of a widget as it is drawn.
QColor pixelAt(QWidget *w, QPoint p);
