#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QWidget>

namespace render {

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
    ~LayerEffect() override;
    // Whether any picture is being composed below full opacity (a fade, a
    // page fading as it moves) anywhere in the program.
    static bool anyFading();

    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    QWidget *widget() const { return m_widget; }
    // Made for a fade alone, and gone once the widget is opaque again.
    void setForFade() { m_forFade = true; }
    bool isForFade() const { return m_forFade; }

    // Whether `area` (in the widget's coordinates) holds rendered pixels at
    // this pixel ratio and can be composed.
    bool covers(const QRect &area, double dpr) const;
    // Draws the picture's `area` (widget coordinates), at the widget's
    // opacity, with `p`, which is set up in the widget's coordinates.
    void compose(QPainter &p, const QRect &area) const;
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

    // While held, the picture is trusted: a repaint of the window renders
    // again only what the widget is known to have changed since, through
    // repaint() below or by an event reaching anything in it. For a page
    // being covered, which changes only by its own animations, while the
    // page above it moves.
    void setHeld(bool held);
    bool isHeld() const { return m_watch != nullptr; }
    // Holds as the picture the widget's pixels as the window shows them now,
    // with nothing changed since: the page need not be rendered again to be
    // covered. They are being copied (ShownPixels) and become the picture
    // with takeShown(); what changes meanwhile is heard as while held.
    void holdAsShown();
    void takeShown(const QImage &shown);
    // While held: `area` (the widget's coordinates) changed, how is not known.
    void markStale(const QRegion &area);
    // While held: what changed, how is not known, since it was last rendered.
    QRegion staleArea() const { return m_stale; }
    // While held: renders what the picture does not hold yet (and what
    // changed since), a band at a time in the event loop's turns, until it
    // holds all. For a page made ahead of its move, out of sight: it then
    // moves in from its picture, where each frame would render the strip
    // coming into view, every widget across it painted again, clipped.
    void renderAhead();
    bool isRenderingAhead() const
    {
        return (m_ahead && m_ahead->isActive()) || (m_split && m_split->isRenderingAhead());
    }
    // As this picture's fade ends: when the picture around lays this one
    // over the rest itself, and holds all but it, it takes this one's pixels
    // as its own, where it would render all of this widget again. True
    // when it did; the widget is then to paint itself.
    bool handOver();
    // While `showing`, the widget coming into view (a page made ahead, now
    // shown) changes nothing in how it looks by that alone.
    void setShowing(bool showing) { m_showing = showing; }

    // What the window shows beneath the widget, wherever both lie: the
    // picture of the page it moves over, laid whole and opaque just before
    // it in the same repaint. Read there instead of the window, which the
    // blend then only writes.
    void setUnder(LayerEffect *under) { m_under = under; }

    // Who paints the widget's changes straight into the window, when it
    // can: given an area (widget coordinates) that changed, it returns
    // true and renders and shows it itself, or false to leave it to the
    // window's own repaint.
    void setDirectPainter(std::function<bool(const QRegion &)> take) { m_direct = std::move(take); }

    // A widget inside whose own painting changes often (text typed out, a
    // glow pulsing around it). The picture keeps, over the live widget and
    // its glow, what lies beneath the glow and what lies above it apart, so
    // that a change there is laid together from those two and the glow
    // alone instead of rendering the whole tree again.
    void setLive(QWidget *live);
    // Draws the live widget's own pixels for a rectangle of it (its
    // coordinates) with a painter set up in its coordinates, as its paint
    // event would; without one it is rendered like any other widget.
    void setLivePainter(std::function<void(QPainter &, const QRect &)> paint) { m_livePainter = std::move(paint); }
    // A change asked for straight into the window: `from` is the widget
    // whose painting changed, `glowOf` the widget whose glow did (then
    // `from` is the glow's painter).
    bool takeRepaint(const QRegion &area, const QWidget *from, const QWidget *glowOf);
    // Renders the areas asked through takeRepaint, as renderArea does.
    bool renderChanges(const QRegion &area, double dpr);

protected:
    void draw(QPainter *painter) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    // Around the live widget: the area its glow and it cover (widget
    // coordinates), the widget that paints the glow, and that widget's
    // children within the area, which are painted over the glow.
    struct Stack {
        QRect area;
        QPointer<QWidget> painter;
        QPoint painterAt;
        std::vector<QPointer<QWidget>> above;
        std::vector<QRect> aboveAt;
        bool operator==(const Stack &o) const
        {
            return area == o.area && painter == o.painter && painterAt == o.painterAt &&
                   above == o.above && aboveAt == o.aboveAt;
        }
    };
    bool prepare(const QSize &size, double dpr);
    // What `area` needs rendered before it is composed: while held, only
    // what changed or was never rendered.
    void renderWanted(const QRegion &area, double dpr);
    // What of `area` the picture does not hold as the widget is now: never
    // rendered, or changed since in a way not known.
    QRegion unknownIn(const QRegion &area) const;
    // Nothing of `area` shows: what changes there is rendered once it does.
    void forgetShown(const QRegion &area);
    // The one picture inside that fades, where it lies (this widget's
    // coordinates) and nothing but what lies beneath it reaches it; null
    // when there is no such one.
    LayerEffect *fadingInside(QRect &area, double dpr) const;
    // Finds or lets go of the picture that fades inside (a page's content
    // fading in as the page moves): this picture then holds all but it and
    // lays it over that as it is composed, instead of rendering the page
    // again at every step of the fade.
    void followFade(double dpr);
    // Whether `device` is the picture of a layer around this one that is
    // rendering into it now and lays this one over it itself.
    bool leftOutOf(const QPaintDevice *device) const;
    // What is rendered into the picture is no longer known to be opaque or
    // clear; findClear() looks again, only when a fade asks.
    void loseKnown(const QRegion &rendered);
    // Learns where the picture is clear (no pixel painted) in what was
    // rendered since it last looked.
    void findClear();
    // Where a change of opacity can show anything: all but where the
    // picture is known to be clear.
    QRegion inkedArea() const;
    void composePlain(QPainter &p, const QRect &area) const;
    // Lays the picture with its top-left at device pixel `origin`, at the
    // widget's opacity, where `p` (the window's or a picture's) reaches.
    void layAt(QPainter &p, QPoint origin) const;
    void composeSplit(QPainter &p, const QRect &area) const;
    // Lays `area` straight onto the painter's image in one pass: the
    // picture, with `part` (if any) over it at `partAlpha`, over what lies
    // beneath, read from the picture beneath where it can be. False when
    // the image cannot be written so, or, with `onlyOverUnder`, when the
    // picture beneath cannot be read.
    bool layInOnePass(QPainter &p, const QRect &area, const LayerEffect *part, int partAlpha,
                      bool onlyOverUnder) const;
    // The device pixels a paint of `area` (the painter's coordinates) may
    // reach: its clips.
    static QRegion reachInDevice(QPainter &p, const QRect &area);
    // Where the widget's top-left lies in the painter's device pixels.
    static QPoint deviceOrigin(QPainter &p);
    // The image the painter paints on, when it can be written directly.
    static QImage *directTarget(QPainter &p);
    // The picture beneath (setUnder) when the window shows it, as it is,
    // wherever `area` reaches; `origin` is this widget's device pixel in the
    // window, `underOrigin` is set to that picture's.
    const QImage *underFor(QPainter &p, const QRect &area, QPoint origin, QPoint &underOrigin) const;
    // Whether `device` is the picture of a layer around this one that is
    // rendering into it now.
    bool renderingInto(const QPaintDevice *device) const;
    // The device pixels of the picture that a logical area covers.
    QRect pixelsOf(const QRect &area) const;
    // The picture's device pixel where the kept pictures start.
    QPoint keptOrigin() const { return pixelsOf(m_stack.area).topLeft(); }
    // Clips `p`, painting into a kept picture, to the device pixels of
    // `area` (the widget's coordinates).
    void clipToPixels(QPainter &p, const QRect &area) const;
    bool measureStack(Stack &s, const QRect &keep = QRect()) const;
    bool stackFor(const QRegion &area, double dpr, Stack &now) const;
    void buildStack(const Stack &s, double dpr);
    void renderBeneath(const QRegion &area);
    void renderAround(QRegion inside, double dpr, const Stack *now);
    void renderPlain(const QRegion &area);
    void refreshGlow(const QRegion &area);
    void refreshAbove(const QRegion &area);
    void layStack(const QRegion &area);
    void dropStack() { m_stackValid = false; }
    void renderAheadStep();

    class Watch;
    void watch(QObject *o);

    QWidget *m_widget;
    QImage m_image;
    Watch *m_watch = nullptr; // while held
    QRegion m_stale;          // while held: changed since rendered, no one knows how
    QRegion m_changed;        // while held: changed since, told through takeRepaint
    // The widget's pixels as it fades where the picture cannot be used (a
    // page fading around it), kept between frames as a fade's buffer is.
    QImage m_faded;
    bool m_whole = false; // m_valid is the widget's whole rect
    QRegion m_opaque;     // where the picture is known to be opaque: the window's pixels, taken as shown
    QRegion m_clear;      // where the picture is known to hold transparent pixels alone
    QRegion m_unscanned;  // rendered since findClear() last looked
    bool m_stepped = false; // the opacity changed since the window's last repaint through it
    QRegion m_valid;
    bool m_rendering = false;
    bool m_awaitingShown = false; // held as shown, the pixels still to come
    double m_opacity = 1;
    bool m_forFade = false;
    bool m_showing = false;
    std::unique_ptr<QTimer> m_ahead;
    int m_aheadBands = 0; // rendered since renderAhead()
    std::function<bool(const QRegion &)> m_direct;
    quint64 m_captures = 0;
    QPointer<LayerEffect> m_under; // the picture beneath, as the window shows it
    QPointer<LayerEffect> m_split; // fading inside, left out of the picture
    QRect m_splitArea;              // where it lies; edges on the pixel grid
    QPointer<QWidget> m_live;
    std::function<void(QPainter &, const QRect &)> m_livePainter;
    std::vector<QPointer<QWidget>> m_hidden; // painting nothing while the stack's beneath is rendered
    Stack m_stack;
    bool m_stackValid = false;
    // Device pixels of m_stack.area, from each one's top-left corner:
    QImage m_beneath; // everything but the glow and what is above it
    QImage m_glowed;  // the glow over m_beneath
    QImage m_above;   // the painter's children there, over clear pixels
    QRegion m_glowStale;  // widget coordinates: m_glowed is behind the glow there
    QRegion m_aboveStale; // widget coordinates: m_above is behind the widgets there
};

// The device pixels `w` shows in its window now, from its top-left: its own
// and what shows through it, copied on another thread while the caller goes
// on, and given by take(). Null when the window cannot tell: not on screen,
// partly hidden or covered, inside a fade, or off the pixel grid. What the
// window had yet to repaint is repainted first. Until they are taken (or
// this is gone), nothing may paint the window.
class ShownPixels {
public:
    explicit ShownPixels(QWidget *w);
    ~ShownPixels();
    ShownPixels(const ShownPixels &) = delete;
    ShownPixels &operator=(const ShownPixels &) = delete;
    QImage take();

private:
    struct Copy {
        const uchar *from = nullptr;
        uchar *to = nullptr;
        qsizetype fromStride = 0, toStride = 0;
        size_t row = 0; // bytes
        int rows = 0;
        std::atomic<int> next{0}; // the next band to copy
        void run();
    };
    QImage m_image;
    Copy m_work;
    std::thread m_copy; // runs m_work beside the caller
};

// Puts a picture on `w` without the repaint of all of `w` that Qt asks as
// an effect comes onto a widget: the picture changes nothing on screen.
LayerEffect *addLayerQuietly(QWidget *w);

// While something moves over or beside it, `w` changes only by what happens
// inside it: kept as a picture, it is laid each frame where it is and only
// what it is known to change is rendered again. Let go (keep false), it
// paints itself. Only a picture put on by this is let go; gives `w`'s
// picture while kept.
LayerEffect *keepAsPicture(QWidget *w, bool keep);

// Disables `w` and all in it, repainting only what that changes on screen:
// what the pictures held in it heard changed (the focus leaving, a styled
// slider's look), where disabling would have every widget ask for a repaint
// of all of itself. The program's own widgets draw no enabled state.
void disableQuietly(QWidget *w);

// Asks for `area` (in w's coordinates) to be repainted: by the direct
// painter of a picture `w` lies in, when it takes it, else by w->update.
// `glowOf`: the change is the glow of that child of w.
void repaint(QWidget *w, const QRegion &area, const QWidget *glowOf = nullptr);
inline void repaint(QWidget *w) { repaint(w, QRegion(w->rect())); }

// Asks the window to repaint `area` (in w's coordinates), as w->update()
// does, telling a held picture that w lies in that it changed there. The
// widgets of the kit repaint themselves through it.
void update(QWidget *w, const QRegion &area);
inline void update(QWidget *w) { update(w, QRegion(w->rect())); }
// Tells the held pictures `w` lies in that `area` of w changed, for a change
// that asks the window's repaint through Qt itself (an effect's update).
void changed(QWidget *w, const QRegion &area);

} // namespace render
