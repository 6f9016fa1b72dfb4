#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <functional>

#include <QWidget>

namespace ui {

// Keeps a widget and everything in it as a picture: whenever the window
// repaints part of the widget, that part is rendered into the picture and
// the picture is drawn. Something animating beneath the widget can then
// repaint its own strips and lay the widget's pixels over them with one
// blit (compose), without any of the widget's paint events running again.
//
// The picture is only ever as old as the window's last repaint: a change
// inside the widget marks its area dirty, and the next repaint renders it.
//
// It also fades the widget (setWidgetOpacity finds it), so that a widget
// kept as a picture never carries a second effect: Qt does not draw an
// effect inside another one when the window is grabbed or rendered.
class LayerEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    // Installs itself as the graphics effect of `widget`.
    explicit LayerEffect(QWidget *widget);

    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

    // Whether `area` (in the widget's coordinates) holds rendered pixels at
    // this pixel ratio and can be composed.
    bool covers(const QRect &area, double dpr) const;
    // Draws the picture's `area` (widget coordinates), at the widget's
    // opacity, with `p`, which is set up in the widget's coordinates.
    // `simpleClip`: p clips to one rectangle at most, and one blit serves
    // (otherwise it goes in bands, see ui/bands.h).
    void compose(QPainter &p, const QRect &area, bool simpleClip = false) const;
    // The picture itself, in device pixels from the widget's top-left.
    const QImage &image() const { return m_image; }
    // Forgets the picture (a new size, a change that repaints everything).
    void invalidate();
    // Renders `area` (widget coordinates) of the widget into the picture
    // now, as the window's repaint would; false when the picture cannot
    // hold it at this pixel ratio.
    bool renderArea(const QRegion &area, double dpr);
    // Counts the window's repaints of the widget: anything in it may have
    // moved since the count was last read.
    quint64 captures() const { return m_captures; }

    // Who paints the widget's changes straight into the window, when it
    // can: given an area (widget coordinates) that changed, it returns
    // true and renders and shows it itself, or false to leave it to the
    // window's own repaint.
    void setDirectPainter(std::function<bool(const QRegion &)> take) { m_direct = std::move(take); }

    // A widget inside whose own painting changes often (text typed out),
    // with no children and nothing else over it. The picture keeps what
    // lies beneath it, so that a change within its rectangle renders that
    // one widget over a copy instead of the whole tree.
    void setLive(QWidget *live);
    bool takeRepaint(const QRegion &area) const { return m_direct && m_direct(area); }

protected:
    void draw(QPainter *painter) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    bool prepare(const QSize &size, double dpr);
    QRect liveRect() const;

    QWidget *m_widget;
    QImage m_image;
    bool m_whole = false; // m_valid is the widget's whole rect
    QRegion m_valid;
    bool m_rendering = false;
    double m_opacity = 1;
    std::function<bool(const QRegion &)> m_direct;
    quint64 m_captures = 0;
    QPointer<QWidget> m_live;
    bool m_hideLive = false;
    QImage m_under;       // beneath the live widget, device pixels of m_underRect
    QRect m_underRect;    // the live widget's rectangle when m_under was taken
    QRegion m_underValid; // widget coordinates
};

// Asks for `area` (in w's coordinates) to be repainted: by the direct
// painter of a picture `w` lies in, when it takes it, else by w->update.
void repaint(QWidget *w, const QRegion &area);
inline void repaint(QWidget *w) { repaint(w, QRegion(w->rect())); }

} // namespace ui
