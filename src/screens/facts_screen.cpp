/*
 * Shows catalogue facts one at a time on a card that fades in and rises, with a category filter
 * above it and recently seen facts below. Buttons, tags and shortcuts lead to _loadNewFact or
 * _copyFact; a draw changes the current fact and the history, has _refresh push that state into
 * the widgets, then restarts two clocks whose ticks run _applyCardAnimation. The widgets are made
 * once by the builders and afterwards only refilled, resized or hidden, so all builders must have
 * run before the first draw. Facts are held as pointers into FactsData and categories as their
 * English keys; translation happens only where text is shown, sorted or copied.
 */
#include "screens/facts_screen.h"

#include "render/fade.h"
#include "render/layer.h"
#include "theme/app_theme.h"
#include "ui/box_decoration.h"
#include "ui/button.h"
#include "ui/flow_layout.h"
#include "ui/icon.h"
#include "ui/layout.h"
#include "ui/motion.h"
#include "ui/panel.h"
#include "ui/snackbar.h"
#include "ui/text.h"
#include "ui/text_scale.h"
#include "ui/top_bar.h"
#include "utils/app_router.h"
#include "utils/chance.h"
#include "utils/language.h"

#include <QClipboard>
#include <QCollator>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sizes that differ between the compact and the wide layout.
struct Metrics {
    int pagePadding;
    int title;
    int panelTitle;
    int panelIcon;
    int tagText;
    int cardPadding;
    int cardEmoji;
    int cardSmall; // category pill and "DID YOU KNOW?"
    int cardFact;
    int factBoxPadding;
    // QMargins takes left, top, right, bottom, so {12, 4, 12, 4} is 12 at the sides and 4 above
    // and below.
    QMargins pillPadding;
    QMargins buttonPadding;
    int historyEmoji;
    int historyCategory;
    int historyFact;
};

// Both tables are filled by position, in the field order of Metrics: compact has page padding 16,
// title 18, panel title 14 and so on. A field added to the struct needs its value at the same
// place in both rows, or the later numbers shift silently to the wrong field.
const Metrics kCompact{16, 18, 14, 18, 11, 20, 48, 10, 16, 16, {12, 4, 12, 4}, {20, 12, 20, 12}, 16, 10, 11};
const Metrics kWide{24, 20, 16, 20, 12, 28, 64, 12, 18, 20, {16, 6, 16, 6}, {32, 16, 32, 16}, 20, 11, 12};

const Metrics &metrics(bool compact) { return compact ? kCompact : kWide; }

constexpr int kMaxContentWidth = 800;
constexpr int kPanelPadding = 16;
constexpr double kSlideDistance = 0.1; // of the card's height
// The entry that stands for no filter. It is compared in this untranslated form; only the tag's
// label is translated.
const QString kAll = u"All"_s;
const QString kEmojiFamily = u"Noto Color Emoji"_s;

// The categories in the order their tags are shown: as the catalogue sorts
// them in English, and by their translated names, as the language sorts
// words, in any other.
QStringList shownOrder(QStringList categories)
{
    if (Language::current() == QLatin1String(Language::kSource))
        return categories;
    QCollator collator;
    // Only the comparison looks at translations: the list keeps the English keys, which the filter
    // and the tags need. The stable sort leaves names that collate as equal in catalogue order.
    std::stable_sort(categories.begin(), categories.end(), [&](const QString &a, const QString &b) {
        return collator.compare(FactsData::translate(a), FactsData::translate(b)) < 0;
    });
    return categories;
}

// fromRgba keeps the alpha byte, which the plain QColor(QRgb) constructor would ignore, so the
// theme's constants must carry their own alpha.
QColor rgba(QRgb c) { return QColor::fromRgba(c); }

ui::BoxDecoration panelDecoration()
{
    // Shared by the filter and the recent facts, so a change here alters both; the fact card sets
    // up its own decoration.
    ui::BoxDecoration d;
    d.fill = ui::withOpacity(rgba(AppTheme::panelBlack), 0.8);
    d.borderColor = rgba(AppTheme::dimGreen);
    d.borderWidth = 1;
    d.radius = 8;
    return d;
}

ui::TextStyle emojiStyle(double size)
{
    // Named outright: the terminal family has no emoji, and left to generic
    // fallback some of them (♻, ☕, ⚡) would come from a monochrome font.
    ui::TextStyle s;
    s.family = kEmojiFamily;
    s.size = size;
    s.color = Qt::white;
    return s;
}

} // namespace

// A small selectable tag of the category filter. Which tag is chosen is the
// screen's decision, so a click never toggles it by itself.
class FactsScreen::CategoryTag : public ui::ButtonBase {
public:
    static constexpr int kPadX = 12;
    static constexpr int kPadY = 6;

    CategoryTag(const QString &entry, QWidget *parent = nullptr) : ui::ButtonBase(parent)
    {
        setObjectName(u"categoryTag"_s);
        setText(entry);
        setCheckable(true);
        // With a fixed policy the tag gets exactly its sizeHint, so a change of text size has to
        // be announced with updateGeometry, as setState does.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Needed here although _refresh calls setState later: an unchosen tag at size 12, the wide
        // layout's size, already matches the initial state, so setState would return early and the
        // tag would never get a look.
        restyle();
    }

    void setState(bool chosen, double textSize)
    {
        if (chosen == isChecked() && textSize == m_textSize)
            return;
        // Has to be worked out before m_textSize is overwritten. Choosing a tag changes only its
        // colours, so the flow of tags is laid out again only when the text size changes.
        const bool resized = textSize != m_textSize;
        m_textSize = textSize;
        // setChecked does not emit clicked, so bringing the tags in line from _refresh cannot set
        // off another draw.
        setChecked(chosen);
        restyle();
        if (resized)
            updateGeometry();
        render::update(this);
    }

    QSize sizeHint() const override
    {
        // Measures with the same font and text scale as paintContent; if the two differed, the
        // label would be cut or sit loosely. Fractions are rounded up: a label 40.3 wide gives 41
        // + 2 × 12 = 65.
        const QFontMetricsF fm(style().font(ui::TextScale::instance().factor()));
        return QSize(int(std::ceil(fm.horizontalAdvance(text()))) + 2 * kPadX,
                     int(std::ceil(fm.height())) + 2 * kPadY);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // QAbstractButton calls this on a click to flip the checked state. Left empty, it leaves that
    // to setState, while clicked is still emitted; a click on the tag already chosen therefore
    // keeps it chosen and draws another fact.
    void nextCheckState() override {}

    void paintContent(QPainter &p) override
    {
        p.setFont(style().font(ui::TextScale::instance().factor()));
        p.setPen(style().color);
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    ui::TextStyle style() const
    {
        return AppTheme::terminalOutput()
            .withSize(m_textSize)
            .withColor(rgba(isChecked() ? AppTheme::terminalGreen : AppTheme::lightGreen));
    }

    void restyle()
    {
        // Reads isChecked, so it must run after setChecked whenever the choice changes.
        Look l;
        l.fill = isChecked() ? ui::withOpacity(rgba(AppTheme::terminalGreen), 0.2) : QColor(Qt::transparent);
        l.border = rgba(isChecked() ? AppTheme::terminalGreen : AppTheme::dimGreen);
        l.borderWidth = 1;
        l.radius = 16;
        l.content = rgba(AppTheme::terminalGreen);
        setLook(l);
    }

    double m_textSize = 12;
};

// Holds the card's place in the page. The card itself is a sibling laid over
// the slot, so that it can rise into place every frame without the page
// being laid out again, and so that its glow is not cut at the slot's edges.
class FactsScreen::CardSlot : public QWidget {
public:
    CardSlot(QWidget *card, QWidget *parent) : QWidget(parent), m_card(card)
    {
        // The height depends on how the card's text wraps, so the policy must announce
        // height-for-width; the fixed vertical policy then keeps the layout from stretching the
        // slot beyond what the card needs.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        card->installEventFilter(this);
    }

    void setOffset(double dy)
    {
        // A positive offset moves the card down from its slot; 0 is its resting place. Only the
        // card's geometry changes, so the page layout is not involved.
        m_offset = dy;
        place();
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return m_card->heightForWidth(w); }
    QSize sizeHint() const override
    {
        // The height is worked out for the width the slot has now, since a narrower card wraps its
        // fact over more lines; before there is a width, the card's preferred one serves.
        const int w = width() > 0 ? width() : m_card->sizeHint().width();
        return QSize(m_card->sizeHint().width(), heightForWidth(w));
    }
    // A minimum width of 0 lets the page shrink below the card's preferred width. The width passed
    // on is at least 1, so the card is not asked for its height at width 0.
    QSize minimumSizeHint() const override { return QSize(0, heightForWidth(std::max(1, width()))); }

    void place()
    {
        // pos() is in the parent's coordinates, so this holds only while card and slot have the
        // same parent. A slot at y 200 with an offset of 29.6 puts the card at y 230, in the
        // slot's own size.
        m_card->setGeometry(QRect(pos() + QPoint(0, int(std::lround(m_offset))), size()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The card's contents changed size (new text, compact sizes, text
        // scale): the slot's height, which layouts cache, follows.
        if (watched == m_card && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        // The base filter returns false, so the card still receives the event and lays out its own
        // contents.
        return QWidget::eventFilter(watched, event);
    }
    // No layout manages the card, so it has to follow both when the slot is resized and when it is
    // moved, for instance as the filter above grows by a line of tags.
    void resizeEvent(QResizeEvent *) override { place(); }
    void moveEvent(QMoveEvent *) override { place(); }

private:
    // Not owned: the card belongs to the column it was created in.
    QWidget *m_card;
    double m_offset = 0;
};

// ---------------------------------------------------------------------------

FactsScreen::FactsScreen(QWidget *parent)
    : FactsScreen(Chance::bounded, parent)
{
}

// kAll is put in front after the sorting, so it stays first in any language. The list is const and
// the tags are labelled once, so order and labels stay those of the language in use at
// construction.
FactsScreen::FactsScreen(RandomSource random, QWidget *parent)
    : ui::Scaffold(parent), _categories(QStringList{kAll} + shownOrder(FactsData::getCategories())),
      _fadeCurve(ui::Easing::easeIn()), _slideCurve(ui::Easing::easeOutQuart()), _random(std::move(random))
{
    setObjectName(u"factsScreen"_s);

    m_bar = new ui::TopBar(tr("GREEN FACTS"));
    connect(m_bar, &ui::TopBar::backPressed, this, [this] { AppRouter::goBack(this); });
    AppRouter::addBackKeys(this);
    AppRouter::takeFocusWhenShown(this);
    setTopBar(m_bar);

    // The wide sizes used here and in the builders are only starting values; _refresh sets those
    // of the actual layout mode at the end of the constructor.
    m_column = new ui::CenteredColumn(kMaxContentWidth, kWide.pagePadding);
    QVBoxLayout *col = m_column->column();
    // m_column has to exist before the builders run, because _buildFactCard makes the card its
    // child. What that builder returns for the layout is the slot, not the card.
    col->addWidget(_buildCategoryFilter());
    col->addSpacing(24);
    col->addWidget(_buildFactCard());
    col->addSpacing(24);
    col->addWidget(_buildActionButtons());
    col->addWidget(_buildFactsHistory());
    col->addStretch(1);
    setBody(ui::makeScrollArea(m_column, nullptr, kBackground));

    m_snackbar = new ui::Snackbar(this);

    // The clocks supply plain progress; the easing is applied when _fadeAnimation and
    // _slideAnimation read them. Each tick of either clock applies both values.
    _fadeController = ui::makeClock(this, kFadeMs);
    _slideController = ui::makeClock(this, kSlideMs);
    for (QVariantAnimation *clock : {_fadeController, _slideController})
        connect(clock, &QVariantAnimation::valueChanged, this, [this] { _applyCardAnimation(); });

    auto *next = new QShortcut(QKeySequence(Qt::Key_N), this, [this] { _loadNewFact(); });
    next->setObjectName(u"nextFactShortcut"_s);
    auto *copy = new QShortcut(QKeySequence::Copy, this, [this] { _copyFact(); });
    copy->setObjectName(u"copyFactShortcut"_s);

    // Must come last: it refreshes the widgets of every section and starts both clocks.
    _loadNewFact();
}

FactsScreen::~FactsScreen()
{
    // Stop the clocks before the widgets they move go away.
    _fadeController->stop();
    _slideController->stop();
}

// ---------------------------------------------------------------------------
// Actions

void FactsScreen::_loadNewFact()
{
    // The pointers outlive this list in _currentFact and _factsHistory, so the catalogue must stay
    // in place as long as the screen does.
    QList<const GreenFact *> candidates;
    // An empty optional means no filter, which is how _selectCategory records kAll; a stored kAll
    // would be treated alike.
    if (!_selectedCategory || *_selectedCategory == kAll) {
        for (const GreenFact &f : FactsData::facts())
            candidates.append(&f);
    } else {
        candidates = FactsData::getFactsByCategory(*_selectedCategory);
    }

    if (!candidates.isEmpty()) {
        // Keep a stray injected source inside the list.
        const int r = std::clamp(_random(int(candidates.size())), 0, int(candidates.size()) - 1);
        // With 7 candidates a drawn 7 becomes 6 and a −1 becomes 0. Draws are independent, so the
        // same fact can come up twice running. With no candidates this is skipped and the fact on
        // show stays.
        _currentFact = candidates.at(r);
    }
    if (_currentFact && !_factsHistory.contains(_currentFact)) {
        // A fact still in the history keeps its place when drawn again, so the order is that of
        // first appearance, not of the last draw. Once dropped from the list, it can enter again
        // as new.
        _factsHistory.append(_currentFact);
        // One fact is added per draw, so removing one is enough: the eleventh entry pushes out the
        // oldest and ten remain.
        if (_factsHistory.size() > kMaxHistory)
            _factsHistory.removeFirst();
    }

    // The new text goes in before the clocks restart, so that the new fact, not the old one, fades
    // in.
    _refresh();

    // The card fades in and rises on every draw, the same fact included.
    _fadeController->stop();
    // QAbstractAnimation::start does nothing on a running animation, so without the stops a
    // request in mid-fade would not begin the movement afresh.
    _slideController->stop();
    ui::Motion::start(_fadeController);
    ui::Motion::start(_slideController);
    // Applied at once rather than at the next tick, so the new fact is not painted first with the
    // opacity and place left over from the last run.
    _applyCardAnimation();
}

void FactsScreen::_selectCategory(const QString &category)
{
    // The key arrives untranslated from the tag's handler, so it can be compared with kAll and
    // looked up in the catalogue in any language.
    if (category == kAll)
        _selectedCategory.reset();
    else
        _selectedCategory = category;
    // The fact on show may not belong to the new category, so a choice always draws; _refresh,
    // called from there, also marks the chosen tag.
    _loadNewFact();
}

void FactsScreen::_copyFact()
{
    // With no fact yet, the clipboard keeps what it holds and no message appears. Otherwise the
    // bare sentence is copied, without the quotation marks that _refresh puts round it on the
    // card.
    if (!_currentFact)
        return;
    // The sentence as the user reads it, in the language on show.
    QGuiApplication::clipboard()->setText(FactsData::translate(_currentFact->fact));
    m_snackbar->showMessage(tr("Fact copied to clipboard!"), AppTheme::terminalOutput(),
                            rgba(AppTheme::dimGreen));
}

// Only sizes and the short button label depend on the mode, so the same fact stays and the card's
// clocks are not restarted.
void FactsScreen::compactChanged() { _refresh(); }

// ---------------------------------------------------------------------------
// Builders: each section is made once; _refresh fills and sizes it.

namespace {

// Lays out a dark panel headed by an icon and a title (the filter and the
// recent facts); returns the column that takes the rest of its content.
QVBoxLayout *headPanel(ui::Panel *panel, const QString &icon, const QString &title, ui::Icon **iconOut,
                       ui::Text **titleOut)
{
    // The icon and title are handed back through iconOut and titleOut, which must not be null,
    // because _refresh resizes both later.
    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
    lay->setSpacing(12);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    *iconOut = new ui::Icon(icon, kWide.panelIcon, rgba(AppTheme::terminalGreen));
    *titleOut = new ui::Text(title, AppTheme::terminalPrompt());
    (*titleOut)->setAlignment(Qt::AlignVCenter);
    head->addWidget(*iconOut);
    head->addWidget(*titleOut, 1);
    lay->addLayout(head);
    return lay;
}

} // namespace

QWidget *FactsScreen::_buildCategoryFilter()
{
    auto *panel = new ui::Panel(panelDecoration());
    panel->setObjectName(u"categoryFilter"_s);
    m_filterPanel = panel;
    QVBoxLayout *lay = headPanel(panel, u"filter_list"_s, tr("Filter by Category"), &m_filterIcon, &m_filterTitle);

    auto *tags = new QWidget;
    auto *flow = new ui::FlowLayout(tags, 8, 8);
    for (const QString &entry : _categories) {
        // The label is translated, but the handler below captures the English key, which is what
        // _selectCategory expects.
        auto *tag = new CategoryTag(entry == kAll ? tr("All") : FactsData::translate(entry));
        connect(tag, &QAbstractButton::clicked, this, [this, entry] { _selectCategory(entry); });
        flow->addWidget(tag);
        // Tags are stored in the order of _categories; _refresh pairs the two by index, so neither
        // may be reordered or filtered alone.
        m_tags.push_back(tag);
    }
    lay->addWidget(tags);
    return panel;
}

QWidget *FactsScreen::_buildFactCard()
{
    const QColor green = rgba(AppTheme::terminalGreen);
    const QColor dim = rgba(AppTheme::dimGreen);

    ui::BoxDecoration deco;
    deco.fill = ui::withOpacity(rgba(AppTheme::panelBlack), 0.9);
    deco.borderColor = green;
    deco.borderWidth = 2;
    deco.radius = 12;
    deco.shadow = ui::BoxShadow{ui::withOpacity(green, 0.3), 30, 5, {}};
    // A child of the column but in no layout: CardSlot sets its geometry. Putting the card in the
    // layout as well would have the two fight over its position.
    m_card = new ui::Panel(deco, m_column);
    m_card->setObjectName(u"factCard"_s);

    auto *lay = new QVBoxLayout(m_card);
    lay->setSpacing(0);

    m_cardEmoji = new ui::Text({}, emojiStyle(kWide.cardEmoji));
    m_cardEmoji->setObjectName(u"factEmoji"_s);
    m_cardEmoji->setWrap(false);
    m_cardEmoji->setAlignment(Qt::AlignHCenter);
    lay->addWidget(m_cardEmoji, 0, Qt::AlignHCenter);
    lay->addSpacing(16);

    ui::BoxDecoration pill;
    pill.fill = ui::withOpacity(dim, 0.3);
    pill.borderColor = dim;
    pill.borderWidth = 1;
    pill.radius = -1;
    m_cardPill = new ui::Panel(pill);
    auto *pillLay = new QHBoxLayout(m_cardPill);
    pillLay->setContentsMargins(kWide.pillPadding);
    m_cardCategory = new ui::Text({}, AppTheme::terminalCommand().withLetterSpacing(1.2));
    m_cardCategory->setObjectName(u"factCategory"_s);
    m_cardCategory->setWrap(false);
    pillLay->addWidget(m_cardCategory);
    lay->addWidget(m_cardPill, 0, Qt::AlignHCenter);
    lay->addSpacing(24);

    ui::BoxDecoration box;
    box.fill = ui::withOpacity(green, 0.05);
    box.borderColor = ui::withOpacity(dim, 0.5);
    box.borderWidth = 1;
    box.radius = 8;
    m_cardFactBox = new ui::Panel(box);
    auto *boxLay = new QVBoxLayout(m_cardFactBox);
    m_cardFact = new ui::Text({}, AppTheme::terminalOutput().withItalic().withLineHeight(1.6));
    m_cardFact->setObjectName(u"factText"_s);
    m_cardFact->setAlignment(Qt::AlignHCenter);
    boxLay->addWidget(m_cardFact);
    lay->addWidget(m_cardFactBox);
    lay->addSpacing(20);

    auto *didYouKnow = new QHBoxLayout;
    didYouKnow->setSpacing(8);
    didYouKnow->addStretch(1);
    m_cardInfoIcon = new ui::Icon(u"info_outline"_s, 16, dim);
    m_cardDidYouKnow = new ui::Text(tr("DID YOU KNOW?"), AppTheme::terminalCommand().withColor(dim).withLetterSpacing(2));
    m_cardDidYouKnow->setWrap(false);
    didYouKnow->addWidget(m_cardInfoIcon, 0, Qt::AlignVCenter);
    didYouKnow->addWidget(m_cardDidYouKnow, 0, Qt::AlignVCenter);
    didYouKnow->addStretch(1);
    lay->addLayout(didYouKnow);

    // Created without a parent; it gets one when the constructor adds it to the column's layout,
    // which makes it the card's sibling.
    m_cardSlot = new CardSlot(m_card, nullptr);
    m_cardSlot->setObjectName(u"factCardSlot"_s);
    return m_cardSlot;
}

QWidget *FactsScreen::_buildActionButtons()
{
    auto *row = new QWidget;
    row->setObjectName(u"factActions"_s);
    // Kept so that _applyCardAnimation can hold the whole row as a picture while the card moves.
    m_actionRow = row;
    // Side by side, 16 apart; one above the other where a narrow window
    // and longer labels leave no room for both.
    auto *lay = new ui::FlowLayout(row, 16, 16);
    lay->setCentred(true);

    m_nextButton = new ui::LabelButton(ui::LabelButton::Kind::Raised, tr("Next Fact"), u"refresh"_s);
    m_nextButton->setObjectName(u"nextFactButton"_s);
    connect(m_nextButton, &QAbstractButton::clicked, this, [this] { _loadNewFact(); });

    m_shareButton = new ui::LabelButton(ui::LabelButton::Kind::Outlined, tr("Share"), u"share"_s);
    m_shareButton->setObjectName(u"shareButton"_s);
    m_shareButton->setOutline(rgba(AppTheme::dimGreen), 1);
    // Sharing means copying to the clipboard here, through the same action as the copy shortcut.
    connect(m_shareButton, &QAbstractButton::clicked, this, [this] { _copyFact(); });

    lay->addWidget(m_nextButton);
    lay->addWidget(m_shareButton);
    return row;
}

QWidget *FactsScreen::_buildFactsHistory()
{
    // The holder carries the gap above the panel so that both go together.
    m_history = new QWidget;
    auto *outer = new QVBoxLayout(m_history);
    outer->setContentsMargins(0, 32, 0, 0);

    auto *panel = new ui::Panel(panelDecoration());
    panel->setObjectName(u"recentFacts"_s);
    outer->addWidget(panel);
    QVBoxLayout *lay = headPanel(panel, u"history"_s, tr("Recent Facts"), &m_historyIcon, &m_historyTitle);

    // All the rows that can be shown are made up front; _refresh fills them and hides the spare
    // ones, so a draw creates no widgets.
    for (int i = 0; i < kHistoryShown; ++i) {
        HistoryRow r;
        r.row = new QWidget;
        r.row->setObjectName(u"recentFact"_s);
        auto *rowLay = new QHBoxLayout(r.row);
        rowLay->setContentsMargins(0, 0, 0, 0);
        rowLay->setSpacing(12);
        r.emoji = new ui::Text({}, emojiStyle(kWide.historyEmoji));
        r.emoji->setWrap(false);
        rowLay->addWidget(r.emoji, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(4);
        r.category = new ui::Text({}, AppTheme::terminalCommand().withColor(rgba(AppTheme::dimGreen)));
        r.fact = new ui::Text(
            {}, AppTheme::terminalOutput().withColor(ui::withOpacity(rgba(AppTheme::lightGreen), 0.8)));
        // Long facts are held to two lines here; the accessible name that _refresh sets on the row
        // carries the full sentence.
        r.fact->setMaxLines(2);
        texts->addWidget(r.category);
        texts->addWidget(r.fact);
        rowLay->addLayout(texts, 1);
        lay->addWidget(r.row);
        m_historyRows.push_back(r);
    }
    return m_history;
}

// ---------------------------------------------------------------------------
// View

void FactsScreen::_refresh()
{
    const bool compact = isCompact();
    // Safe to repeat at any time, since everything below is set from the current state. setStyle
    // is given the full style each time, so italics, spacing and colours chosen in the builders
    // are repeated here; change them in both places.
    const Metrics &m = metrics(compact);

    m_bar->setTitleStyle(AppTheme::logoText().withSize(m.title));
    m_column->setPadding(m.pagePadding);

    m_filterIcon->setIconSize(m.panelIcon);
    m_filterTitle->setStyle(AppTheme::terminalPrompt().withSize(m.panelTitle));
    for (size_t i = 0; i < m_tags.size(); ++i) {
        const QString &entry = _categories.at(qsizetype(i));
        // With no category stored, the kAll entry counts as chosen.
        const bool chosen = _selectedCategory ? entry == *_selectedCategory : entry == kAll;
        m_tags[i]->setState(chosen, m.tagText);
    }

    // Card and slot are siblings, so hiding one does not hide the other: a hidden slot alone would
    // leave the card floating over the page.
    m_cardSlot->setVisible(_currentFact != nullptr);
    m_card->setVisible(_currentFact != nullptr);
    if (_currentFact) {
        m_cardEmoji->setText(_currentFact->emoji);
        const QString fact = FactsData::translate(_currentFact->fact);
        const QString category = FactsData::translate(_currentFact->category);
        // Upper case is formed by the locale's rules, as in Turkish, where i becomes İ. The
        // accessible texts below keep the ordinary case and leave out the quotation marks.
        m_cardCategory->setText(QLocale().toUpper(category));
        m_cardFact->setText(u'"' + fact + u'"');
        m_card->setAccessibleName(fact);
        m_card->setAccessibleDescription(category);
    }
    m_card->layout()->setContentsMargins(m.cardPadding, m.cardPadding, m.cardPadding, m.cardPadding);
    m_cardEmoji->setStyle(emojiStyle(m.cardEmoji));
    m_cardPill->layout()->setContentsMargins(m.pillPadding);
    m_cardCategory->setStyle(AppTheme::terminalCommand().withLetterSpacing(1.2).withSize(m.cardSmall));
    m_cardFactBox->layout()->setContentsMargins(m.factBoxPadding, m.factBoxPadding, m.factBoxPadding,
                                                m.factBoxPadding);
    m_cardFact->setStyle(AppTheme::terminalOutput().withItalic().withLineHeight(1.6).withSize(m.cardFact));
    // Slightly larger than the text beside it: 10 gives an icon of 14, 12 gives 16.
    m_cardInfoIcon->setIconSize(m.cardSmall + 4);
    m_cardDidYouKnow->setStyle(AppTheme::terminalCommand()
                                   .withColor(rgba(AppTheme::dimGreen))
                                   .withLetterSpacing(2)
                                   .withSize(m.cardSmall));
    // The column's layout does not know the card, so the slot has to report that the height may
    // have changed with the new text and sizes.
    m_cardSlot->updateGeometry();

    //: The "Next Fact" button's label in a narrow window.
    m_nextButton->setLabel(compact ? tr("Next") : tr("Next Fact"));
    m_nextButton->setPadding(m.buttonPadding);
    m_shareButton->setPadding(m.buttonPadding);

    const qsizetype count = _factsHistory.size();
    // The fact on the card is itself in the history, so with a single entry the panel would only
    // repeat it.
    m_history->setVisible(count >= 2);
    m_historyIcon->setIconSize(m.panelIcon);
    m_historyTitle->setStyle(AppTheme::terminalPrompt().withSize(m.panelTitle));
    for (int i = 0; i < kHistoryShown; ++i) {
        HistoryRow &r = m_historyRows[size_t(i)];
        // With 7 facts the rows show indices 6 down to 2; with 3 facts the fourth row gets −1 and
        // is hidden, as is the fifth.
        const qsizetype index = count - 1 - i; // newest first
        r.row->setVisible(index >= 0);
        if (index < 0)
            continue;
        const GreenFact *f = _factsHistory.at(index);
        r.emoji->setText(f->emoji);
        r.emoji->setStyle(emojiStyle(m.historyEmoji));
        r.category->setText(FactsData::translate(f->category));
        r.category->setStyle(
            AppTheme::terminalCommand().withColor(rgba(AppTheme::dimGreen)).withSize(m.historyCategory));
        r.fact->setText(FactsData::translate(f->fact));
        r.fact->setStyle(AppTheme::terminalOutput()
                             .withColor(ui::withOpacity(rgba(AppTheme::lightGreen), 0.8))
                             .withSize(m.historyFact));
        r.row->setAccessibleName(FactsData::translate(f->fact));
    }
}

double FactsScreen::_fadeAnimation() const
{
    // valueForProgress expects progress from 0 to 1, so the clock's value is read as such and only
    // bent by the curve here.
    return _fadeCurve.valueForProgress(_fadeController->currentValue().toDouble());
}

double FactsScreen::_slideAnimation() const
{
    return _slideCurve.valueForProgress(_slideController->currentValue().toDouble());
}

void FactsScreen::_applyCardAnimation()
{
    // Reads the state of both clocks afresh, so it can be called at any moment, not only on a
    // tick.
    render::setWidgetOpacity(m_card, _fadeAnimation());
    // For a card 400 high the offset starts at 0.1 × 400 = 40, is 10 when the eased slide reaches
    // 0.75 and 0 at the end. The height is read on each call, so a card that changes size in
    // mid-rise is followed.
    m_cardSlot->setOffset(kSlideDistance * m_card->height() * (1.0 - _slideAnimation()));
    // The card's glow sweeps over the filter above it and the buttons
    // below as it rises: they are laid from pictures over it meanwhile,
    // instead of painting their boxes and shaping their labels each frame.
    const bool moving = _fadeAnimation() < 1 || _slideAnimation() < 1;
    // Runs on every call so that the pictures are also given up: once both values reach 1, moving
    // is false and the widgets paint themselves again. The fade is set to 600 ms and the slide to
    // 500, so the fade normally decides when. The cast gives the braced list a single element
    // type.
    for (QWidget *w : {static_cast<QWidget *>(m_filterPanel), m_actionRow})
        render::keepAsPicture(w, moving && w->isVisible());
}
