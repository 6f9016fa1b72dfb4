/*
 * Walks every widget below a window, measures each in the coordinates of the area that shows it,
 * and reports those that stick out. A widget inside a scroll area is held to the viewport's width,
 * any other to the window's rectangle on both axes. The remaining functions word a widget, or its
 * chain of parents, for a failure message. Nothing here triggers layout, so geometry is read as it
 * stands at the call.
 */
#include "support/layout_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace {

// mapTo() needs ref to be an ancestor of w, which holds for both the viewport and the window
// passed below.
QRect rectIn(QWidget *w, QWidget *ref) { return QRect(w->mapTo(ref, QPoint(0, 0)), w->size()); }

int depth(QWidget *w)
{
    int d = 0;
    for (; w; w = w->parentWidget())
        ++d;
    return d;
}

// Matches by class name, so no snack bar header is needed, and counts w itself as well as anything
// nested in the bar.
bool sliding(QWidget *w)
{
    for (QWidget *a = w; a; a = a->parentWidget())
        if (a->inherits("ui::Snackbar"))
            return true;
    return false;
}

// The scroll area whose viewport shows w, if any.
QAbstractScrollArea *scrollAreaOf(QWidget *w, QWidget *window)
{
    // The viewport test passes over an area whose scroll bars or viewport are w itself, and the
    // search goes on outward to the next area.
    for (QWidget *a = w->parentWidget(); a && a != window; a = a->parentWidget())
        if (auto *s = qobject_cast<QAbstractScrollArea *>(a); s && s->viewport()->isAncestorOf(w))
            return s;
    return nullptr;
}

} // namespace

QString describeWidget(QWidget *w)
{
    QString d = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName() + QStringLiteral(" (") +
                                                QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        d += QStringLiteral(" '") + b->text() + QLatin1Char('\'');
    else if (auto *l = qobject_cast<QLabel *>(w))
        d += QStringLiteral(" '") + l->text().left(40) + QLatin1Char('\'');
    return d;
}

QList<LayoutOverflow> layoutOverflows(QWidget *window)
{
    constexpr int slack = 1;
    QList<LayoutOverflow> found;
    QList<QWidget *> all = window->findChildren<QWidget *>();
    // Deeper widgets sort first; the stable sort keeps findChildren() order among those of equal
    // depth.
    std::stable_sort(all.begin(), all.end(), [](QWidget *a, QWidget *b) { return depth(a) > depth(b); });
    for (QWidget *w : all) {
        if (!w->isVisible() || w->isWindow() || w->size().isEmpty())
            continue;
        // The exact class comparison exempts only widgets reporting QWidget's own meta-object; a
        // subclass with Q_OBJECT is still checked.
        if (w->metaObject() == &QWidget::staticMetaObject || w->inherits("ui::CenteredColumn") || sliding(w))
            continue;
        if (QAbstractScrollArea *area = scrollAreaOf(w, window)) {
            const QRect r = rectIn(w, area->viewport());
            auto *scroll = qobject_cast<QScrollArea *>(area);
            // Sideways scrolling moves the content's left edge, so the limits move with it.
            // Scrolled by 30 in a viewport 200 wide, left is -30, and a widget filling the width
            // spans -30..169, within -31..171.
            const int left = scroll && scroll->widget() ? rectIn(scroll->widget(), area->viewport()).left() : 0;
            if (r.left() < left - slack || r.right() > left + area->viewport()->width() + slack)
                found.push_back({w, QStringLiteral("%1 spans x %2..%3 in a viewport %4 wide")
                                        .arg(describeWidget(w))
                                        .arg(r.left())
                                        .arg(r.right())
                                        .arg(area->viewport()->width())});
        } else {
            const QRect r = rectIn(w, window);
            // A 400x300 window accepts pixels from -1,-1 to 400,300.
            if (!window->rect().adjusted(-slack, -slack, slack, slack).contains(r))
                found.push_back({w, QStringLiteral("%1 at %2,%3 %4x%5 lies outside the %6x%7 window")
                                        .arg(describeWidget(w))
                                        .arg(r.x())
                                        .arg(r.y())
                                        .arg(r.width())
                                        .arg(r.height())
                                        .arg(window->width())
                                        .arg(window->height())});
        }
    }
    return found;
}

QString describeAncestry(QWidget *w, QWidget *window)
{
    QString out;
    // Stops before the window itself, so passing the window as w gives an empty string.
    for (QWidget *a = w; a && a != window; a = a->parentWidget())
        out += QStringLiteral("  in %1 at %2,%3 %4x%5 (minimum %6x%7, hint %8x%9)\n")
                   .arg(describeWidget(a))
                   .arg(a->x())
                   .arg(a->y())
                   .arg(a->width())
                   .arg(a->height())
                   .arg(a->minimumSizeHint().width())
                   .arg(a->minimumSizeHint().height())
                   .arg(a->sizeHint().width())
                   .arg(a->sizeHint().height());
    return out;
}
