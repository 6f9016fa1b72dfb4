#pragma once

#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

// Whether a page of this logical width takes the compact layout.
inline bool isCompactWidth(double width) { return width < 600; }

// A full-width widget whose vertical layout is centred and at most
// `maxWidth` wide, inside `padding` on every side. It stays full width so
// that glows of the boxes in it are not cut at the column's edges.
class CenteredColumn : public QWidget {
    Q_OBJECT
public:
    CenteredColumn(int maxWidth, int padding, QWidget *parent = nullptr);
    QVBoxLayout *column() const { return m_layout; }
    void setPadding(int padding);
    void setMaxWidth(int maxWidth);
    int padding() const { return m_padding; }
    // The width the column's items are laid out at for a given outer width.
    int columnWidthFor(int outerWidth) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void updateMargins();
    QVBoxLayout *m_layout;
    int m_maxWidth;
    int m_padding;
};

// A frameless, transparent vertical scroll area in the terminal look.
QScrollArea *makeScrollArea(QWidget *content, QWidget *parent = nullptr);

// Removes and deletes every item of a layout, widgets included.
void clearLayout(QLayout *layout);

} // namespace ui
