#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

namespace ui {

// Follows whether a widget can be seen at all: shown, in a window that is
// neither minimised nor unexposed (unmapped by the window manager, or the
// display turned it off). Endless animations pause while it cannot, so a
// hidden window costs no CPU.
class OnScreenWatch : public QObject {
    Q_OBJECT
public:
    // Calls `changed` with the new state whenever it changes.
    OnScreenWatch(QWidget *widget, std::function<void(bool)> changed);
    bool isOnScreen() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();
    void check();

    QWidget *m_widget;
    std::function<void(bool)> m_changed;
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
    // A window counts as exposed until its platform window says otherwise:
    // a freshly shown window is drawn before its first expose arrives.
    bool m_exposed = true;
    bool m_last = false;
};

} // namespace ui
