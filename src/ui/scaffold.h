#pragma once

#include <QWidget>

class QVBoxLayout;

namespace ui {

class TopBar;

// A screen's page: black background, an optional top bar and a body that
// fills the rest. Subclasses learn when the layout mode flips.
class Scaffold : public QWidget {
    Q_OBJECT
public:
    static constexpr Qt::GlobalColor kBackground = Qt::black;

    explicit Scaffold(QWidget *parent = nullptr);
    void setTopBar(TopBar *bar);
    void setBody(QWidget *body);
    TopBar *topBar() const { return m_bar; }
    QWidget *body() const { return m_body; }
    bool isCompact() const { return m_compact; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    // Called when the page's width crosses 600; the state is already set.
    virtual void compactChanged() {}

private:
    QVBoxLayout *m_layout;
    TopBar *m_bar = nullptr;
    QWidget *m_body = nullptr;
    bool m_compact = false;
};

} // namespace ui
