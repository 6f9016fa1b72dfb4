#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace ui {

inline const QString kIconFamily = QStringLiteral("Material Icons");

// Paints the Material icon `name` (its ligature, e.g. "arrow_back") centred in `rect`.
void paintIcon(QPainter &p, const QString &name, const QRectF &rect, double size, const QColor &color);

// A Material icon by name, size and colour. Icons are not text: the
// text-scale factor leaves them alone. The accessible name, when given,
// lets an icon that carries meaning (a check, a cross) speak for itself.
class Icon : public QWidget {
    Q_OBJECT
public:
    explicit Icon(const QString &name = {}, double size = 24, const QColor &color = QColor(0xFF00FF00),
                  QWidget *parent = nullptr);
    void setName(const QString &name);
    void setIconSize(double size);
    void setColor(const QColor &color);
    QString name() const { return m_name; }
    double iconSize() const { return m_size; }
    QColor color() const { return m_color; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_name;
    double m_size;
    QColor m_color;
};

} // namespace ui
