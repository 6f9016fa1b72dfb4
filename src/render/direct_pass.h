#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <functional>
#include <vector>

class QImage;
class QPainter;
class QWidget;

namespace render {

class LayerEffect;

// Paints a surface's small changes straight into the window, once per
// frame, without the window's own pass: the areas its animation moved,
// drawn by the surface's own routines over its opaque backdrop, and over
// them its content laid from a picture of it (a LayerEffect on the content,
// which fills the surface). Changes inside the content come the same way.
// Where the window's pass would paint something else there (a page moving
// over the surface, a fade, a sibling on top), the areas are left to it.
class DirectPass : public QObject {
public:
    // How the surface draws an area of itself, backdrop included, but not
    // its content: onto the window's image, `pixels` being device pixels of
    // the surface at pixel ratio `dpr`, whose origin lies at `origin` in the
    // image; or with a painter set up in the surface's coordinates and
    // clipped to `area`.
    struct Drawing {
        std::function<void(QImage &target, QPoint origin, double dpr, const QRect &pixels)> blend;
        std::function<void(QPainter &p, const QRect &area)> draw;
    };
    DirectPass(QWidget *surface, Drawing drawing);

    // Keeps `content`, laid over the whole surface, as a picture to lay over
    // the areas painted (once: the content comes once).
    void setContent(QWidget *content);
    LayerEffect *layer() const { return m_layer; }
    // An area of the surface that changed this frame; painted once the
    // frame's animations have all moved.
    void add(const QRect &area);
    // Frames painted this way.
    int frames() const { return m_frames; }

protected:
    bool event(QEvent *e) override;

private:
    void schedule();
    // Whether the window's own pass would paint something else over the
    // surface now (a page moving over it or with it, a fade, a sibling on
    // top): its changes are then left to that pass.
    bool blocked() const;
    bool paint();
    static void mergeOverlapping(std::vector<QRect> &rects);
    QRect contentInk() const;
    QRegion pendingRegion() const;

    QWidget *m_surface;
    QPointer<QWidget> m_content;
    QPointer<LayerEffect> m_layer;
    Drawing m_drawing;
    std::vector<QRect> m_pending; // areas moved this frame, not yet painted
    QRegion m_pendingContent;     // content that changed, for the same pass
    bool m_posted = false;
    QRect m_ink; // where the content has pixels, as of the layer's capture
    quint64 m_inkGeneration = ~quint64(0);
    int m_frames = 0;
    static constexpr int kDirectWidth = 48; // areas up to this wide skip the painter
};

} // namespace render
