/*
 * Tells a callback when a widget starts or stops being viewable, judged from its own visibility,
 * its window's minimised state and the platform window's exposure. Event filters on the widget,
 * its top-level window and that window's QWindow lead to check(), which calls back only when the
 * combined answer differs from the last one. attach() moves the filters when reparenting or a
 * newly created handle changes what has to be watched.
 */
#include "ui/on_screen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

OnScreenWatch::OnScreenWatch(QWidget *widget, std::function<void(bool)> changed)
    : QObject(widget), m_widget(widget), m_changed(std::move(changed))
{
    widget->installEventFilter(this);
    attach();
    // Recorded without a callback, so an owner reads isOnScreen() for the starting state.
    m_last = isOnScreen();
}

bool OnScreenWatch::isOnScreen() const
{
    if (!m_widget->isVisible())
        return false;
    const QWidget *w = m_widget->window();
    return !w->isMinimized() && m_exposed;
}

void OnScreenWatch::attach()
{
    QWidget *window = m_widget->window();
    if (window != m_window) {
        // When the widget is its own window, the constructor's filter already serves it and must
        // stay.
        if (m_window && m_window != m_widget)
            m_window->removeEventFilter(this);
        m_window = window;
        if (window != m_widget)
            window->installEventFilter(this);
    }
    QWindow *handle = window->windowHandle();
    if (handle != m_handle) {
        if (m_handle)
            m_handle->removeEventFilter(this);
        m_handle = handle;
        // The old handle's exposure says nothing about the new one.
        m_exposed = true;
        if (handle)
            handle->installEventFilter(this);
    }
}

void OnScreenWatch::check()
{
    const bool now = isOnScreen();
    if (now == m_last)
        return;
    m_last = now;
    if (m_changed)
        m_changed(now);
}

bool OnScreenWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_handle) {
        if (type == QEvent::Expose) {
            m_exposed = m_handle->isExposed();
            check();
        }
    } else if (watched == m_widget || watched == m_window) {
        switch (type) {
        case QEvent::ParentChange:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            if (type == QEvent::Show && watched == m_window)
                m_exposed = true; // a window being shown is drawn before its expose
            // Comes before check(), which reads the exposure that attach() may reset.
            attach();
            check();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
