/*
 * Updates a widget's accessible description, raises two accessibility events, then calls the
 * single process-wide observer if one is set.
 */
#include "ui/announce.h"

#include <QAccessible>
#include <QWidget>

namespace ui {

namespace {
std::function<void(QWidget *, const QString &)> &observer()
{
    static std::function<void(QWidget *, const QString &)> f;
    return f;
}
} // namespace

void announce(QWidget *source, const QString &message)
{
    // Set before either event goes out, so a screen reader that responds by querying the widget
    // finds the new text.
    source->setAccessibleDescription(message);
    QAccessibleEvent described(source, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QAccessibleEvent alert(source, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (observer())
        observer()(source, message);
}

void observeAnnouncements(std::function<void(QWidget *, const QString &)> f)
{
    observer() = std::move(f);
}

} // namespace ui
