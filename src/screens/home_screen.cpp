#include "screens/home_screen.h"

#include "render/bands.h"
#include "render/fade.h"
#include "theme/app_theme.h"
#include "ui/icon.h"
#include "ui/layout.h"
#include "ui/motion.h"
#include "ui/panel.h"
#include "ui/slide_slot.h"
#include "ui/text.h"
#include "utils/app_router.h"
#include "widgets/terminal_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPauseAnimation>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

QColor rgba(QRgb v) { return QColor::fromRgba(v); }

// Every figure that differs between the compact and the wide layout.
struct Metrics {
    int margin, gap, boxPadding, buttonGap, descriptionSize, footerPadding, ecoSize, companySize, founderSize,
        taglineSize;
};
constexpr Metrics kWide{24, 24, 24, 0, 12, 16, 20, 18, 12, 10};
constexpr Metrics kCompact{12, 16, 16, 4, 11, 12, 16, 16, 10, 9};

QWidget *fixedGap(int h)
{
    auto *w = new QWidget;
    w->setFixedHeight(h);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

// The footer: a strip with a dimGreen line along its top edge only.
class FooterStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(QRect(0, 0, width(), 1), rgba(AppTheme::dimGreen));
    }
};

} // namespace

std::array<HomeScreen::Mission, 3> HomeScreen::missions()
{
    // The bracketed keys are part of the terminal look, in every language.
    return {{
        {QStringLiteral("[1] ") + tr("Sustainability Quiz"),
         tr("Test your knowledge about plastic recycling and climate action")},
        {QStringLiteral("[2] ") + tr("Green Facts"),
         tr("Discover fascinating facts about environmental conservation")},
        {QStringLiteral("[3] ") + tr("Impact Calculators"),
         tr("Calculate your environmental impact and carbon footprint")},
    }};
}

QString HomeScreen::welcomeBanner()
{
    constexpr int inner = 64; // between the frame's sides
    const QString bar = QString(inner, QChar(0x2501));
    const QChar side(0x2503);
    // A line of the box keeps its English text's place; a translation of
    // another length keeps the same centre, within the frame.
    auto row = [&](int left, const QString &english, const QString &shown) -> QString {
        const QString text = shown.size() <= inner ? shown : english;
        const int at = std::clamp(left + int(std::lround((english.size() - text.size()) / 2.0)), 0,
                                  inner - int(text.size()));
        return side + QString(at, QLatin1Char(' ')) + text + QString(inner - at - text.size(), QLatin1Char(' ')) +
               side + QLatin1Char('\n');
    };
    const QString name = QStringLiteral("COPPERWHISTLER");
    return QChar(0x250F) + bar + QChar(0x2513) + QLatin1Char('\n') +
           row(22, name, name) +
           //: A line of the welcome banner's box: at most 64 characters.
           row(17, QStringLiteral("Sustainability Command Center"), tr("Sustainability Command Center")) +
           row(inner, QString(), QString()) +
           //: A line of the welcome banner's box: at most 64 characters.
           row(16, QStringLiteral("Powered by Brimel Technologies"), tr("Powered by Brimel Technologies")) +
           //: A line of the welcome banner's box (also the footer): at most 64 characters.
           row(19, QStringLiteral("Founded by Quillemaine"), tr("Founded by Quillemaine")) +
           QChar(0x2517) + bar + QChar(0x251B) + QLatin1Char('\n') +
           QLatin1Char('\n') +
           tr("Welcome to the future of sustainability education!") + QLatin1Char('\n');
}

HomeScreen::HomeScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HomeScreen"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The digit keys choose a mission wherever the focus is on this screen;
    // the screen itself holds it until Tab moves to an entry.
    setFocusPolicy(Qt::ClickFocus);
    AppRouter::takeFocusWhenShown(this);

    m_rain = new MatrixBackground(nullptr, this);
    m_rain->setBackdrop(Qt::black); // what paintEvent fills beneath it

    // Opening: both drivers, then the staged reveal.
    _fadeController = ui::makeClock(this, 800);
    _fadeController->setEasingCurve(ui::Easing::easeIn()); // _fadeAnimation
    connect(_fadeController, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        if (m_content)
            render::setWidgetOpacity(m_content, v.toDouble());
    });
    _slideController = ui::makeClock(this, 1000);
    _slideController->setEasingCurve(ui::Easing::easeOutQuart()); // _slideAnimation
    connect(_slideController, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        if (m_menuSlot)
            m_menuSlot->setOffset(QPointF(0, 0.3 * (1.0 - v.toDouble())));
    });
    _startAnimationSequence();
}

void HomeScreen::ensureBuilt()
{
    buildWelcome();
    buildRest();
}

void HomeScreen::buildWelcome()
{
    if (m_column)
        return;
    m_column = new ui::CenteredColumn(800, kWide.margin);
    m_column->setObjectName(QStringLiteral("homeContent"));
    QVBoxLayout *col = m_column->column();
    col->addStretch(1);
    m_welcome = static_cast<ui::Panel *>(_buildWelcomeSection());
    col->addWidget(m_welcome);
    col->addStretch(1); // the menu and the footer come in above it
    // Made inside the rain at once: each move of a finished tree into a
    // new parent restyles and measures all of it again.
    m_content = ui::makeScrollArea(m_column, m_rain);
    m_rain->setChild(m_content);
    m_rain->setLive(m_banner); // typing changes it a few cells at a time

    // Catch up with the drivers, which run from the moment the screen opened.
    render::setWidgetOpacity(m_content, _fadeController->currentValue().toDouble());
    m_compact = ui::isCompactWidth(width());
    applyCompact();
    refresh();
    if (isVisible())
        m_content->show();
    // Settle the new layout now, so the content stands where it stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void HomeScreen::buildRest()
{
    if (m_menuSlot)
        return;
    buildWelcome();
    QVBoxLayout *col = m_column->column();
    // Above the closing stretch; refresh() below hides what the reveal has
    // not come to yet before anything is painted.
    const auto add = [col](QWidget *w) { col->insertWidget(col->count() - 1, w); };
    m_gapWelcomeMenu = fixedGap(kWide.gap);
    add(m_gapWelcomeMenu);
    m_menu = static_cast<ui::Panel *>(_buildMenuSection());
    m_menuSlot = new ui::SlideSlot(m_menu);
    add(m_menuSlot);
    m_gapMenuFooter = fixedGap(kWide.gap);
    add(m_gapMenuFooter);
    m_footer = _buildFooterSection();
    add(m_footer);
    const double slid = _slideController->state() == QAbstractAnimation::Stopped && _slideController->currentTime() == 0
                            ? 0.0
                            : _slideController->currentValue().toDouble();
    m_menuSlot->setOffset(QPointF(0, ui::Motion::reduced() ? 0.0 : 0.3 * (1.0 - slid)));
    applyCompact();
    refresh();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void HomeScreen::_startAnimationSequence()
{
    ui::Motion::start(_fadeController);
    m_reveal = new QSequentialAnimationGroup(this);
    auto step = [this](int ms, std::function<void()> action) {
        auto *wait = new QPauseAnimation(ms);
        connect(wait, &QAbstractAnimation::finished, this, [this, action = std::move(action)] {
            if (AppRouter::isOpen(this)) {
                ensureBuilt();
                action();
            }
        });
        m_reveal->addAnimation(wait);
    };
    step(kWelcomeAtMs, [this] {
        _showWelcome = true;
        refresh();
    });
    step(kMenuAfterMs, [this] {
        _showMenu = true;
        refresh();
        ui::Motion::start(_slideController);
    });
    step(kFooterAfterMs, [this] {
        _showFooter = true;
        refresh();
    });
    if (ui::Motion::reduced()) {
        // Nothing moves: everything is there at once.
        _showWelcome = _showMenu = _showFooter = true;
        refresh();
        return;
    }
    m_reveal->start();
}

QWidget *HomeScreen::_buildWelcomeSection()
{
    ui::BoxDecoration deco;
    deco.fill = ui::withOpacity(rgba(AppTheme::panelBlack), 0.8);
    deco.borderColor = rgba(AppTheme::terminalGreen);
    deco.borderWidth = 1;
    deco.radius = 8;
    deco.shadow = ui::BoxShadow{ui::withOpacity(rgba(AppTheme::terminalGreen), 0.2), 20, 2, {}};
    auto *box = new ui::Panel(deco);
    box->setObjectName(QStringLiteral("welcomeSection"));
    auto *col = new QVBoxLayout(box);
    col->setSpacing(0);
    m_banner = new TerminalWidget(welcomeBanner(), true, [] {}, 30);
    m_banner->setObjectName(QStringLiteral("welcomeBanner"));
    col->addWidget(m_banner, 0, Qt::AlignLeft);
    col->addSpacing(16);
    const ui::TextStyle status = AppTheme::terminalCommand().withColor(rgba(AppTheme::paleGreen));
    col->addWidget(new TerminalLine(tr("System Status: ONLINE"), status));
    col->addSpacing(8);
    col->addWidget(new TerminalLine(tr("Connection: SECURE"), status));
    col->addSpacing(8);
    col->addWidget(new TerminalLine(tr("Ready for sustainability protocols..."), AppTheme::terminalOutput()));
    return box;
}

QWidget *HomeScreen::_buildMenuSection()
{
    ui::BoxDecoration deco;
    deco.fill = ui::withOpacity(rgba(AppTheme::panelBlack), 0.9);
    deco.borderColor = rgba(AppTheme::dimGreen);
    deco.borderWidth = 1;
    deco.radius = 8;
    auto *box = new ui::Panel(deco);
    box->setObjectName(QStringLiteral("menuSection"));
    auto *col = new QVBoxLayout(box);
    col->setSpacing(0);

    auto *promptRow = new QHBoxLayout;
    promptRow->setSpacing(0);
    // Both parts wrap rather than overflow a very narrow window with large
    // text; the prompt keeps its natural width whenever it fits.
    auto *prompt = new ui::Text(QStringLiteral("copper@whistler:~$ "), AppTheme::terminalPrompt());
    promptRow->addWidget(prompt, 0, Qt::AlignTop);
    // The command wraps rather than overflowing a narrow window.
    //: After the shell prompt "copper@whistler:~$", which stays as it is.
    auto *command = new ui::Text(tr("Select your mission:"), AppTheme::terminalCommand());
    command->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    promptRow->addWidget(command, 1, Qt::AlignVCenter);
    col->addLayout(promptRow);
    col->addSpacing(16);

    const ui::TextStyle descStyle = AppTheme::terminalOutput().withSize(12).withColor(rgba(AppTheme::dimGreen));
    const auto entries = missions();
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new TerminalButton(entries[i].label, [this, i] { _selectOption(i); }, false);
        m_buttons[i]->setObjectName(QStringLiteral("mission%1").arg(i + 1));
        m_buttons[i]->setAccessibleDescription(entries[i].description);
        col->addWidget(m_buttons[i]);
        m_buttonGaps[i] = fixedGap(kWide.buttonGap);
        col->addWidget(m_buttonGaps[i]);
        m_descriptions[i] = new ui::Text(entries[i].description, descStyle);
        auto *indent = new QHBoxLayout;
        indent->setContentsMargins(24, 0, 0, 8);
        indent->addWidget(m_descriptions[i]);
        col->addLayout(indent);
        col->addSpacing(8);
    }
    col->addSpacing(16);

    auto *hintRow = new QHBoxLayout;
    hintRow->setSpacing(8);
    auto *info = new ui::Icon(QStringLiteral("info_outline"), 16, rgba(AppTheme::dimGreen));
    hintRow->addWidget(info, 0, Qt::AlignTop);
    //: "help" is a terminal command: keep it as it is, between straight quotes.
    m_hint = new ui::Text(tr("Type \"help\" for commands or click options above"), descStyle);
    m_hint->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    hintRow->addWidget(m_hint, 1);
    col->addLayout(hintRow);
    return box;
}

QWidget *HomeScreen::_buildFooterSection()
{
    auto *strip = new FooterStrip;
    strip->setObjectName(QStringLiteral("footerSection"));
    auto *col = new QVBoxLayout(strip);
    col->setSpacing(0);
    auto *logoRow = new QHBoxLayout;
    logoRow->setSpacing(8);
    logoRow->addStretch(1);
    m_eco = new ui::Icon(QStringLiteral("eco"), 20, rgba(AppTheme::terminalGreen));
    logoRow->addWidget(m_eco, 0, Qt::AlignVCenter);
    m_company = new ui::Text(QStringLiteral("Brimel Technologies"), AppTheme::logoText().withSize(18));
    m_company->setWrap(false);
    logoRow->addWidget(m_company, 0, Qt::AlignVCenter);
    logoRow->addStretch(1);
    col->addLayout(logoRow);
    col->addSpacing(4);
    m_founder = new ui::Text(tr("Founded by Quillemaine"), AppTheme::companyText());
    m_founder->setAlignment(Qt::AlignHCenter);
    col->addWidget(m_founder);
    col->addSpacing(8);
    m_tagline = new ui::Text(tr("Making sustainability education accessible to everyone"),
                             AppTheme::companyText().withSize(10).withItalic());
    m_tagline->setAlignment(Qt::AlignHCenter);
    col->addWidget(m_tagline);
    return strip;
}

void HomeScreen::refresh()
{
    if (!m_column)
        return; // ensureBuilt brings the view in line when it makes it
    m_welcome->setVisible(_showWelcome);
    if (!m_menuSlot)
        return; // the rest brings itself in line when it is made
    m_gapWelcomeMenu->setVisible(_showWelcome && _showMenu);
    m_menuSlot->setVisible(_showMenu);
    m_gapMenuFooter->setVisible(_showMenu && _showFooter);
    m_footer->setVisible(_showFooter);
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->setSelected(i == _selectedIndex);
}

void HomeScreen::applyCompact()
{
    if (!m_column)
        return;
    const Metrics &m = m_compact ? kCompact : kWide;
    m_column->setPadding(m.margin);
    m_column->setMaxWidth(m_compact ? std::max(0, width() - 32) : 800);
    m_welcome->layout()->setContentsMargins(m.boxPadding, m.boxPadding, m.boxPadding, m.boxPadding);
    if (!m_menuSlot)
        return;
    m_gapWelcomeMenu->setFixedHeight(m.gap);
    m_gapMenuFooter->setFixedHeight(m.gap);
    m_menu->layout()->setContentsMargins(m.boxPadding, m.boxPadding, m.boxPadding, m.boxPadding);
    const ui::TextStyle desc = AppTheme::terminalOutput().withSize(m.descriptionSize).withColor(rgba(AppTheme::dimGreen));
    for (int i = 0; i < 3; ++i) {
        m_buttonGaps[i]->setFixedHeight(m.buttonGap);
        m_buttonGaps[i]->setVisible(m.buttonGap > 0);
        m_descriptions[i]->setStyle(desc);
    }
    m_hint->setStyle(desc);
    m_footer->layout()->setContentsMargins(m.footerPadding, m.footerPadding, m.footerPadding, m.footerPadding);
    m_eco->setIconSize(m.ecoSize);
    m_company->setStyle(AppTheme::logoText().withSize(m.companySize));
    m_founder->setStyle(AppTheme::companyText().withSize(m.founderSize));
    m_tagline->setStyle(AppTheme::companyText().withSize(m.taglineSize).withItalic());
}

void HomeScreen::resizeEvent(QResizeEvent *e)
{
    m_rain->setGeometry(rect());
    const bool compact = ui::isCompactWidth(e->size().width());
    if (compact != m_compact || e->oldSize().width() < 0) {
        m_compact = compact;
        applyCompact();
    } else if (m_compact && m_column) {
        m_column->setMaxWidth(std::max(0, width() - 32));
    }
}

void HomeScreen::_selectOption(int index)
{
    ensureBuilt();
    _selectedIndex = index;
    refresh();
    // Its page is made now, out of sight, and shows as the wait ends: the
    // slide's first frame need not wait for it to be made.
    static const std::array<QString, 3> kLocations = {QStringLiteral("/quiz"), QStringLiteral("/facts"),
                                                      QStringLiteral("/calculator")};
    if (index >= 0 && index < int(kLocations.size()) && AppRouter::isOpen(this))
        AppRouter::prepare(this, kLocations[size_t(index)]);
    // The selection-click haptic has no desktop counterpart.
    auto *wait = new QPauseAnimation(kNavigateAfterMs, this);
    connect(wait, &QAbstractAnimation::finished, this, [this, index, wait] {
        wait->deleteLater();
        if (!AppRouter::isOpen(this))
            return;
        switch (index) {
        case 0: AppRouter::goToQuiz(this); break;
        case 1: AppRouter::goToFacts(this); break;
        case 2: AppRouter::goToCalculator(this); break;
        default: break;
        }
    });
    wait->start();
}

void HomeScreen::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    if (_showMenu && key >= Qt::Key_1 && key <= Qt::Key_3 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        _selectOption(key - Qt::Key_1);
        return;
    }
    QWidget::keyPressEvent(e);
}

void HomeScreen::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    render::fillInBands(p, e->region(), Qt::black);
    // Made once this frame is on screen, a step per frame: start-up shows
    // the window first, and a page moving in keeps moving.
    if (!m_column && !m_buildQueued) {
        m_buildQueued = true;
        QMetaObject::invokeMethod(this, &HomeScreen::buildWelcome, Qt::QueuedConnection);
    } else if (m_column && !m_menuSlot && !m_restQueued) {
        m_restQueued = true;
        QMetaObject::invokeMethod(this, &HomeScreen::buildRest, Qt::QueuedConnection);
    }
}
