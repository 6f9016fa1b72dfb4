#include "support/test_app.h"

#include "copperwhistler_app.h"
#include "ui/text.h"

#include <QAbstractButton>

void prepareTestApplication()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    CopperwhistlerApp::prepareApplication();
}

static bool shown(QWidget *w, QWidget *root)
{
    return w->isVisibleTo(root);
}

QWidget *findText(QWidget *root, const QString &text)
{
    for (auto *t : root->findChildren<ui::Text *>())
        if (t->text() == text && shown(t, root))
            return t;
    for (auto *b : root->findChildren<QAbstractButton *>())
        if (b->text() == text && shown(b, root))
            return b;
    return nullptr;
}

QStringList shownTexts(QWidget *root)
{
    QStringList out;
    for (auto *t : root->findChildren<ui::Text *>())
        if (shown(t, root))
            out << t->text();
    return out;
}

QColor pixelAt(QWidget *w, QPoint p)
{
    const QImage img = w->grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    return img.pixelColor(int(p.x() * dpr), int(p.y() * dpr));
}
