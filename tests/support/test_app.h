#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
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

// What a program of this build did when run to its end.
struct ProgramRun {
    bool finished = false; // ended by itself within the time allowed
    int exitCode = -1;     // its exit status; -1 when it crashed or was stopped
    QByteArray out, err;
};

// Runs a program of this build with `environment`, stopping it after
// `timeoutMs`. A cross build's tests run under an emulator, and so must the
// programs they start, which the kernel cannot run by itself: ctest names
// the emulator in COPPERWHISTLER_TEST_EMULATOR.
ProgramRun runBuiltProgram(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                           int timeoutMs = 60000);
