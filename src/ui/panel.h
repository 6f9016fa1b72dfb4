#pragma once

#include "ui/box_decoration.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPointer>
#include <QWidget>

namespace ui {

// A box shadow around a widget, drawn outside the widget's rect as a CSS box
// shadow is: its parent paints it beneath the widget (a Panel parent after
// its own fill). The blurred shadow comes from the shared patch cache, so
// a resized or pulsing glow is never re-blurred per frame.
class Glow : public QObject {
    Q_OBJECT
public:
    // Attaches, changes or (with nullopt) removes the glow of `w`.
    static void set(QWidget *w, const std::optional<BoxShadow> &shadow, double radius);
    static Glow *of(const QWidget *w);
    // Paints the glows of the direct children of `parent` that have one.
    static void paintChildGlows(QPainter &p, QWidget *parent, const QRect &clip);

    QRect glowRect() const; // in the parent's coordinates
    const BoxShadow &shadow() const { return m_shadow; }
    // Paints the glow with `p`, set up in the parent's coordinates.
    void paint(QPainter &p) const;
    // While held, the parent's painting leaves the glow out.
    void setHeld(bool held) { m_held = held; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Glow(QWidget *w);
    void attachToParent();
    void updateArea(const QRect &area);

    QWidget *m_widget;
    QPointer<QWidget> m_parent;
    BoxShadow m_shadow;
    double m_radius = 0;
    QRect m_lastRect;
    bool m_held = false;
};

// A box with a decoration (fill, border, corners, glow) around a layout.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(const BoxDecoration &decoration = {}, QWidget *parent = nullptr);
    void setDecoration(const BoxDecoration &decoration);
    const BoxDecoration &decoration() const { return m_decoration; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    BoxDecoration m_decoration;
};

} // namespace ui
