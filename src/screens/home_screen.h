#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QVariantAnimation;
class QSequentialAnimationGroup;
class QVBoxLayout;
class MatrixBackground;
class TerminalWidget;
class TerminalButton;

namespace ui {
class CenteredColumn;
class Icon;
class Panel;
class SlideSlot;
class Text;
}

// The landing screen: over the rain it reveals the welcome banner, the
// mission menu and the footer in stages, and opens the chosen mission.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    explicit HomeScreen(QWidget *parent = nullptr);

    struct Mission {
        QString label;
        QString description;
    };
    // In the current language.
    static std::array<Mission, 3> missions();
    static QString welcomeBanner();

    static constexpr int kWelcomeAtMs = 300;
    static constexpr int kMenuAfterMs = 2000;
    static constexpr int kFooterAfterMs = 500;
    static constexpr int kNavigateAfterMs = 300;

    bool showsWelcome() const { return _showWelcome; }
    bool showsMenu() const { return _showMenu; }
    bool showsFooter() const { return _showFooter; }
    int selectedIndex() const { return _selectedIndex; }
    bool isCompact() const { return m_compact; }
    TerminalButton *missionButton(int index) { ensureBuilt(); return m_buttons[index]; }
    // The page's content is made in two steps between frames: the welcome
    // box right after the first frame (which shows only the rain), the menu
    // and the footer, hidden for seconds yet, after the next; or all at once
    // when anything needs it earlier.
    void ensureBuilt();

    // The action of a mission entry.
    void _selectOption(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void _startAnimationSequence();
    QWidget *_buildWelcomeSection();
    QWidget *_buildMenuSection();
    QWidget *_buildFooterSection();
    void refresh();
    void applyCompact();

    QVariantAnimation *_fadeController;
    QVariantAnimation *_slideController;
    QSequentialAnimationGroup *m_reveal;
    bool _showWelcome = false;
    bool _showMenu = false;
    bool _showFooter = false;
    int _selectedIndex = -1;
    bool m_compact = false;

    MatrixBackground *m_rain;
    QWidget *m_content = nullptr;
    ui::CenteredColumn *m_column = nullptr;
    ui::Panel *m_welcome = nullptr;
    ui::Panel *m_menu = nullptr;
    ui::SlideSlot *m_menuSlot = nullptr;
    QWidget *m_footer = nullptr;
    QWidget *m_gapWelcomeMenu = nullptr;
    QWidget *m_gapMenuFooter = nullptr;
    bool m_buildQueued = false;
    bool m_restQueued = false;
    void buildWelcome();
    void buildRest();
    TerminalWidget *m_banner = nullptr;
    std::array<TerminalButton *, 3> m_buttons{};
    std::array<ui::Text *, 3> m_descriptions{};
    std::array<QWidget *, 3> m_buttonGaps{};
    ui::Text *m_hint = nullptr;
    ui::Icon *m_eco = nullptr;
    ui::Text *m_company = nullptr, *m_founder = nullptr, *m_tagline = nullptr;
};
