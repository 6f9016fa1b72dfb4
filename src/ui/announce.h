#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// Tells screen readers `message` at once, unasked: `source`'s description
// becomes the message and an alert goes out from it. Every sentence the
// program speaks on its own goes through here.
void announce(QWidget *source, const QString &message);

// Sees every announcement as it is made, until replaced (or cleared with
// an empty function): what the program says, in order, for tests.
void observeAnnouncements(std::function<void(QWidget *source, const QString &message)> observer);

} // namespace ui
