#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A linear progress bar: 4 high, square ends, a bar over a track.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 4;

    explicit ProgressBar(QWidget *parent = nullptr);
    // The filled fraction, clamped to 0…1.
    void setValue(double value);
    double value() const { return m_value; }
    void setColors(const QColor &bar, const QColor &track);
    QColor barColor() const { return m_bar; }
    QColor trackColor() const { return m_track; }

    QSize sizeHint() const override { return QSize(160, kHeight); }
    QSize minimumSizeHint() const override { return QSize(0, kHeight); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double m_value = 0;
    QColor m_bar;
    QColor m_track;
};

} // namespace ui
