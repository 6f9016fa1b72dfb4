/*
 * Runs a multiple-choice quiz on one scrolling page. The constructor builds the question view and
 * the results view into the same column, and showView leaves one of them on show. Question index,
 * chosen answer, score and the answered and completed flags form the state; handlers change it and
 * then call refresh, which rewrites the widgets from it. A tile click or a letter or digit key
 * goes through answer, which marks the question and moves the focus to the advance button; that
 * button steps to the next question or the results, and a reset starts over. One clock fades the
 * page in when a question opens.
 */
#include "screens/quiz_screen.h"

#include "models/quiz_model.h"
#include "render/fade.h"
#include "render/layer.h"
#include "theme/app_theme.h"
#include "ui/announce.h"
#include "ui/button.h"
#include "ui/flow_layout.h"
#include "ui/icon.h"
#include "ui/layout.h"
#include "ui/motion.h"
#include "ui/panel.h"
#include "ui/progress_bar.h"
#include "ui/text.h"
#include "ui/text_scale.h"
#include "ui/top_bar.h"
#include "utils/app_router.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

namespace {

// Keeps the alpha stored in the QRgb, which the plain QColor constructor would replace with full
// opacity.
QColor rgb(QRgb c) { return QColor::fromRgba(c); }

// Every size that differs between the compact and the wide layout.
struct Metrics {
    int title, question, option, explanationTitle, explanationText;
    int pageMargin, questionCardMargin, tileMargin;
    int verdictIcon, completedTitle, yourScore, finalScore, percentage, verdictText, completionCardMargin;
};
// Values match the fields of Metrics by position, so a field added or moved there needs the same
// change in both rows. The seventh compact value, 20, is questionCardMargin, for example.
constexpr Metrics kCompact{18, 16, 14, 14, 13, 16, 20, 16, 64, 24, 16, 36, 20, 14, 24};
constexpr Metrics kWide{20, 18, 16, 16, 14, 24, 24, 20, 80, 28, 18, 48, 24, 16, 32};
const Metrics &metrics(bool compact) { return compact ? kCompact : kWide; }

// Vertical rhythm of the views; the same in both layouts.
constexpr int kSectionGap = 24;
constexpr int kTileGap = 12;
constexpr int kHeaderPadding = 16;

// Text set directly in the terminal family rather than from a named style.
ui::TextStyle terminalText(double size, int weight, QRgb color, double spacing)
{
    ui::TextStyle s;
    s.size = size;
    s.weight = weight;
    s.color = rgb(color);
    s.letterSpacing = spacing;
    return s;
}

// Without a shadow argument the decoration's shadow stays empty and the panel has no glow.
ui::BoxDecoration box(QColor fill, QColor border, double borderWidth, double radius,
                      std::optional<ui::BoxShadow> shadow = std::nullopt)
{
    ui::BoxDecoration d;
    d.fill = fill;
    d.borderColor = border;
    d.borderWidth = borderWidth;
    d.radius = radius;
    d.shadow = shadow;
    return d;
}

// The layout belongs to w, so refresh can reach it again through w->layout(). For the cards whose
// margins depend on the width, the padding given here is only a starting value.
QVBoxLayout *paddedColumn(QWidget *w, int padding, int spacing = 0)
{
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(padding, padding, padding, padding);
    l->setSpacing(spacing);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------

// The round badge with an option's letter.
class QuizLetterBadge : public QWidget {
public:
    // The circle keeps this size at every text scale; only the letter inside it grows.
    static constexpr int kSize = 32;

    explicit QuizLetterBadge(QChar letter, QWidget *parent = nullptr) : QWidget(parent), m_letter(letter)
    {
        setFixedSize(kSize, kSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The letter is painted by hand with the scale factor read in paintEvent, so a new text
        // scale shows only after a repaint.
        connect(&ui::TextScale::instance(), &ui::TextScale::changed, this, [this] { render::update(this); });
    }
    void setColors(const QColor &border, const QColor &fill)
    {
        // Each refresh sets the colours of each tile in use again; unchanged ones cost no repaint.
        if (border == m_border && fill == m_fill)
            return;
        m_border = border;
        m_fill = fill;
        render::update(this);
    }
    QColor borderColor() const { return m_border; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A 1-pixel pen is centred on the outline, so the circle is drawn half a pixel inside:
        // from 0.5 to 31.5 in a 32-pixel badge, which keeps the whole stroke within the widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(m_border, 1));
        p.setBrush(m_fill.alpha() ? QBrush(m_fill) : QBrush(Qt::NoBrush));
        p.drawEllipse(r);
        const ui::TextStyle style = terminalText(16, 700, AppTheme::terminalGreen, 0.3).withColor(m_border);
        p.setFont(style.font(ui::TextScale::instance().factor()));
        p.setPen(m_border);
        p.drawText(QRectF(rect()), Qt::AlignCenter, QString(m_letter));
    }

private:
    QChar m_letter;
    QColor m_border = rgb(AppTheme::dimGreen);
    QColor m_fill = Qt::transparent;
};

// One tappable answer: letter badge, option text and, once answered, the
// result icon (or its empty space).
class QuizOptionTile : public ui::ButtonBase {
    // The class has no Q_OBJECT of its own; this gives tr() the context QuizOptionTile instead of
    // the one inherited from the base class.
    Q_DECLARE_TR_FUNCTIONS(QuizOptionTile)
public:
    // Other is an option that is neither right nor chosen once the question is answered. It looks
    // like Unanswered, but the result icon's space is kept.
    enum class Mark { Unanswered, Correct, Wrong, Other };

    // Index 0 becomes the letter A (65), index 3 becomes D. The letter also ends the object names,
    // as in "optionD" and "resultD".
    explicit QuizOptionTile(int index, QWidget *parent = nullptr)
        : ui::ButtonBase(parent), m_letter(QChar(65 + index))
    {
        setObjectName(QStringLiteral("option") + m_letter);
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_row = new QHBoxLayout(this);
        m_row->setSpacing(16);
        m_badge = new QuizLetterBadge(m_letter, this);
        m_text = new ui::Text({}, {}, this);
        // Clicks pass through the text, the badge and the icon to the tile, which is the button.
        m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_result = new ui::Icon({}, 24, rgb(AppTheme::terminalGreen), this);
        m_result->setObjectName(QStringLiteral("result") + m_letter);
        m_result->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_row->addWidget(m_badge, 0, Qt::AlignVCenter);
        m_row->addWidget(m_text, 1, Qt::AlignVCenter);
        m_row->addWidget(m_result, 0, Qt::AlignVCenter);
        // Gives the tile a complete look at once, using the default text size; the text and the
        // margins follow from setOption and setCompact.
        setMark(Mark::Unanswered, false);
    }

    void setOption(const QString &option)
    {
        m_option = option;
        m_text->setText(option);
        updateAccessibleName();
    }

    // The size is stored because restyleText joins it with the colour that setMark stores, so the
    // two setters can be called in either order.
    void setCompact(bool compact)
    {
        const int m = metrics(compact).tileMargin;
        m_row->setContentsMargins(m, m, m, m);
        m_textSize = metrics(compact).option;
        restyleText();
    }

    // Sets frame, badge, text colour and icon together, so that they agree. The chosen flag
    // changes only the accessible name, not the look.
    void setMark(Mark mark, bool chosen)
    {
        m_mark = mark;
        m_chosen = chosen;
        const QColor green = rgb(AppTheme::terminalGreen), dim = rgb(AppTheme::dimGreen),
                     red = rgb(AppTheme::red), light = rgb(AppTheme::lightGreen);
        Look look;
        look.radius = 8;
        look.content = green;
        QColor badgeFill = Qt::transparent;
        switch (mark) {
        case Mark::Unanswered:
        case Mark::Other:
            look.border = dim;
            look.borderWidth = 1;
            m_textColor = light;
            // A tile serves one question after another, so the check or cross left by the previous
            // question has to be cleared.
            m_result->setName({});
            m_result->setAccessibleName({});
            break;
        case Mark::Correct:
            look.border = green;
            look.borderWidth = 2;
            look.fill = ui::withOpacity(green, 0.1);
            badgeFill = ui::withOpacity(green, 0.2);
            m_textColor = green;
            m_result->setName(QStringLiteral("check_circle"));
            m_result->setColor(green);
            m_result->setAccessibleName(tr("Correct"));
            break;
        case Mark::Wrong:
            look.border = red;
            look.borderWidth = 2;
            look.fill = ui::withOpacity(red, 0.1);
            m_textColor = red;
            m_result->setName(QStringLiteral("cancel"));
            m_result->setColor(red);
            m_result->setAccessibleName(tr("Wrong"));
            break;
        }
        setLook(look);
        // The badge takes the same border colour as the tile, and a stronger tint of it as fill
        // when the mark is Correct.
        m_badge->setColors(look.border, badgeFill);
        // Answered rows keep the icon's space so that the texts stay aligned.
        m_result->setVisible(mark != Mark::Unanswered);
        // Must follow the switch, which has just stored the text colour.
        restyleText();
        updateAccessibleName();
    }

    Mark mark() const { return m_mark; }

private:
    void restyleText() { m_text->setStyle(terminalText(m_textSize, 400, AppTheme::lightGreen, 0.2).withColor(m_textColor)); }

    void updateAccessibleName()
    {
        // The second option reads as "B: " and its text, followed by the result once answered.
        // Wrong needs no look at m_chosen, since _buildQuizContent gives that mark only to the
        // chosen tile.
        QString name = m_letter + QStringLiteral(": ") + m_option;
        if (m_mark == Mark::Correct)
            name += m_chosen ? tr(" — your answer, correct") : tr(" — correct answer");
        else if (m_mark == Mark::Wrong)
            name += tr(" — your answer, wrong");
        // A refresh that changes only the layout leaves the name as it is, and then no name change
        // is reported to assistive technology.
        if (name != accessibleName())
            setAccessibleName(name);
    }

    QChar m_letter;
    QString m_option;
    Mark m_mark = Mark::Unanswered;
    bool m_chosen = false;
    int m_textSize = 16;
    QColor m_textColor = rgb(AppTheme::lightGreen);
    QHBoxLayout *m_row;
    QuizLetterBadge *m_badge;
    ui::Text *m_text;
    ui::Icon *m_result;
};

// ---------------------------------------------------------------------------

double QuizScreen::CurvedAnimation::value() const
{
    // The clock's value is the progress and the curve is applied here. Without a clock the
    // progress counts as complete, which gives the curve's end value.
    return curve.valueForProgress(parent ? parent->currentValue().toDouble() : 1.0);
}

// Rounds to the nearest whole percent: 2 of 3 gives 67, and 1 of 8 (12.5) gives 13. An empty quiz
// gives 0 instead of dividing by zero.
int QuizScreen::percentageFor(int score, int total)
{
    if (total <= 0)
        return 0;
    return int(std::lround(double(score) / double(total) * 100.0));
}

// Tests the limits from the top down, so the first match wins, and does so on the rounded
// percentage: 43 of 54 is 79.6, counts as 80 and earns the trophy. A new limit has to go in at its
// place in this descending order.
QuizScreen::Verdict QuizScreen::verdictFor(int score, int total)
{
    const int p = percentageFor(score, total);
    if (p >= 80)
        return {p, QStringLiteral("emoji_events"), tr("🌟 Excellent! You're a sustainability expert!")};
    if (p >= 60)
        return {p, QStringLiteral("eco"), tr("💚 Good job! You have solid environmental knowledge.")};
    if (p >= 40)
        return {p, QStringLiteral("eco"), tr("🌱 Not bad! Keep learning about sustainability.")};
    return {p, QStringLiteral("eco"), tr("🌍 Keep exploring! Every bit of knowledge helps our planet.")};
}

QuizScreen::QuizScreen(QWidget *parent) : ui::Scaffold(parent)
{
    setObjectName(QStringLiteral("QuizScreen"));
    // Letter and digit keys answer; the screen holds the focus between questions.
    setFocusPolicy(Qt::ClickFocus);

    auto *bar = new ui::TopBar(tr("SUSTAINABILITY QUIZ"));
    connect(bar, &ui::TopBar::backPressed, this, [this] { AppRouter::goBack(this); });
    AppRouter::addBackKeys(this);
    setTopBar(bar);

    // The wide margin is a starting value; refresh sets the one that fits the current width.
    m_content = new ui::CenteredColumn(kMaxContentWidth, kWide.pageMargin);
    m_content->setObjectName(QStringLiteral("quizContent"));
    // The sections sit straight in the full-width column, so that nothing
    // narrower cuts off the glows of the cards.
    buildQuizView(m_content->column());
    // Has to be built before the first refresh even though it starts hidden: the question view
    // chains its last button to this view's buttons in the tab order, and showView hides the card.
    buildCompletionView(m_content->column());
    // Takes up the spare height, so that the sections stay at the top of a tall window.
    m_content->column()->addStretch(1);
    m_scroll = ui::makeScrollArea(m_content);
    m_follower = new ui::ScrollFollower(m_scroll);
    setBody(m_scroll);

    _fadeController = ui::makeClock(this, kFadeMs);
    _fadeController->setObjectName(QStringLiteral("fadeController"));
    // Pairs the clock with its curve; applyFade reads the opacity through this pair, so it must be
    // set before restartFade runs.
    _fadeAnimation = CurvedAnimation{_fadeController, ui::Easing::easeIn()};
    connect(_fadeController, &QVariantAnimation::valueChanged, this, [this] { applyFade(); });
    connect(_fadeController, &QAbstractAnimation::finished, this, [this] { applyFade(); });

    // Needs the top bar and both views in place. It fills them before the fade starts, so the
    // first question is what fades in.
    refresh();
    restartFade();
}

QuizScreen::~QuizScreen()
{
    // The fade goes first, before any widget it paints.
    delete _fadeController;
    // With both pointers cleared, a late call to value() takes the branch without a clock instead
    // of reading a deleted object.
    _fadeController = nullptr;
    _fadeAnimation.parent = nullptr;
}

void QuizScreen::buildQuizView(QVBoxLayout *col)
{
    // The spacers belong to the layout. Their pointers are kept in m_gaps because a spacer cannot
    // be hidden, only resized, which showView does.
    auto gap = [col] {
        auto *g = new QSpacerItem(0, kSectionGap, QSizePolicy::Minimum, QSizePolicy::Fixed);
        col->addSpacerItem(g);
        return g;
    };

    m_header = new ui::Panel(box(ui::withOpacity(rgb(AppTheme::panelBlack), 0.8), rgb(AppTheme::dimGreen), 1, 8));
    m_header->setObjectName(QStringLiteral("progressHeader"));
    auto *headerCol = paddedColumn(m_header, kHeaderPadding, 12);
    m_headerText = new ui::Text({}, AppTheme::terminalCommand());
    m_headerText->setObjectName(QStringLiteral("questionNumber"));
    m_headerText->setAlignment(Qt::AlignHCenter);
    m_progress = new ui::ProgressBar;
    m_progress->setObjectName(QStringLiteral("progressBar"));
    headerCol->addWidget(m_headerText);
    headerCol->addWidget(m_progress);
    col->addWidget(m_header);
    m_gaps[0] = gap();

    const QColor green = rgb(AppTheme::terminalGreen);
    m_questionCard = new ui::Panel(box(ui::withOpacity(rgb(AppTheme::panelBlack), 0.9), green, 2, 8,
                                       ui::BoxShadow{ui::withOpacity(green, 0.2), 20, 2, {}}));
    m_questionCard->setObjectName(QStringLiteral("questionCard"));
    auto *cardCol = paddedColumn(m_questionCard, kWide.questionCardMargin);
    m_questionText = new ui::Text;
    m_questionText->setObjectName(QStringLiteral("questionText"));
    m_questionText->setAlignment(Qt::AlignHCenter);
    cardCol->addWidget(m_questionText);
    col->addWidget(m_questionCard);
    m_gaps[1] = gap();

    // Starts empty; _buildQuizContent adds tiles as questions need them.
    m_tileLayout = new QVBoxLayout;
    m_tileLayout->setSpacing(kTileGap);
    col->addLayout(m_tileLayout);

    m_explanation = new ui::Panel(box(ui::withOpacity(rgb(AppTheme::deepGreen), 0.2), rgb(AppTheme::dimGreen), 1, 8));
    m_explanation->setObjectName(QStringLiteral("explanationPanel"));
    auto *expCol = paddedColumn(m_explanation, kWide.tileMargin, 12);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(new ui::Icon(QStringLiteral("info_outline"), 20, green), 0, Qt::AlignVCenter);
    m_explanationTitle = new ui::Text(tr("Explanation"), AppTheme::terminalPrompt());
    m_explanationTitle->setWrap(false);
    titleRow->addWidget(m_explanationTitle, 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    expCol->addLayout(titleRow);
    m_explanationText = new ui::Text;
    m_explanationText->setObjectName(QStringLiteral("explanationText"));
    expCol->addWidget(m_explanationText);
    // This gap and the next one stand around the explanation and have height only once the
    // question is answered.
    m_gaps[2] = gap();
    col->addWidget(m_explanation);
    m_gaps[3] = gap();

    // The label is set again on each refresh, as the last question leads to the results instead.
    m_advance = new ui::LabelButton(ui::LabelButton::Kind::Filled, tr("Next Question"),
                                    QStringLiteral("arrow_forward"));
    m_advance->setObjectName(QStringLiteral("advanceButton"));
    m_advance->setPadding(QMargins(32, 16, 32, 16));
    // The button is visible only after an answer, so a click cannot skip an open question.
    connect(m_advance, &QAbstractButton::clicked, this, [this] { _nextQuestion(); });
    col->addWidget(m_advance, 0, Qt::AlignHCenter);
}

void QuizScreen::buildCompletionView(QVBoxLayout *col)
{

    const QColor green = rgb(AppTheme::terminalGreen);
    m_completionCard = new ui::Panel(box(ui::withOpacity(rgb(AppTheme::panelBlack), 0.9), green, 2, 8,
                                         ui::BoxShadow{ui::withOpacity(green, 0.3), 30, 5, {}}));
    m_completionCard->setObjectName(QStringLiteral("completionCard"));
    auto *card = paddedColumn(m_completionCard, kWide.completionCardMargin);
    col->addWidget(m_completionCard);

    // Icon, score, percentage and message stay empty here; _buildCompletionScreen fills them when
    // the quiz ends.
    m_verdictIcon = new ui::Icon({}, kWide.verdictIcon, green);
    m_verdictIcon->setObjectName(QStringLiteral("verdictIcon"));
    card->addWidget(m_verdictIcon, 0, Qt::AlignHCenter);
    card->addSpacing(16);

    m_completedTitle = new ui::Text(tr("QUIZ COMPLETED!"));
    m_completedTitle->setAlignment(Qt::AlignHCenter);
    card->addWidget(m_completedTitle);
    card->addSpacing(kSectionGap);

    auto *scoreBox = new ui::Panel(box(ui::withOpacity(green, 0.1), rgb(AppTheme::dimGreen), 1, 8));
    scoreBox->setObjectName(QStringLiteral("scoreBox"));
    // Never wider than its content asks for, so the box closes around the score and stands centred
    // in the card.
    scoreBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto *scoreCol = new QVBoxLayout(scoreBox);
    scoreCol->setContentsMargins(24, 16, 24, 16);
    scoreCol->setSpacing(8);
    m_yourScore = new ui::Text(tr("Your Score"));
    m_finalScore = new ui::Text;
    m_finalScore->setObjectName(QStringLiteral("finalScore"));
    m_percentage = new ui::Text;
    m_percentage->setObjectName(QStringLiteral("percentage"));
    for (ui::Text *t : {m_yourScore, m_finalScore, m_percentage}) {
        t->setWrap(false);
        t->setAlignment(Qt::AlignHCenter);
        scoreCol->addWidget(t, 0, Qt::AlignHCenter);
    }
    card->addWidget(scoreBox, 0, Qt::AlignHCenter);
    card->addSpacing(kSectionGap);

    m_verdictText = new ui::Text;
    m_verdictText->setObjectName(QStringLiteral("verdictText"));
    m_verdictText->setAlignment(Qt::AlignHCenter);
    card->addWidget(m_verdictText);
    card->addSpacing(32);

    // Side by side where they fit, one above the other in a narrow window.
    auto *buttons = new ui::FlowLayout(nullptr, 16, 16);
    buttons->setCentred(true);
    m_tryAgain = new ui::LabelButton(ui::LabelButton::Kind::Filled, tr("Try Again"),
                                     QStringLiteral("refresh"));
    m_tryAgain->setObjectName(QStringLiteral("tryAgainButton"));
    connect(m_tryAgain, &QAbstractButton::clicked, this, [this] { _resetQuiz(); });
    m_home = new ui::LabelButton(ui::LabelButton::Kind::Outlined, tr("Home"), QStringLiteral("home"));
    m_home->setObjectName(QStringLiteral("homeButton"));
    m_home->setOutline(rgb(AppTheme::dimGreen), 1);
    connect(m_home, &QAbstractButton::clicked, this, [this] { AppRouter::goHome(this); });
    buttons->addWidget(m_tryAgain);
    buttons->addWidget(m_home);
    card->addLayout(buttons);
}

// Fills the existing widgets from the state rather than making a new view, so it can run any
// number of times for the same question. The question index must lie within the bank;
// _nextQuestion and _resetQuiz keep it there.
void QuizScreen::_buildQuizContent(bool compact)
{
    const auto &bank = QuizData::questions();
    const int n = int(bank.size());
    const QuizQuestion &q = bank[size_t(_currentQuestionIndex)];
    const Metrics &m = metrics(compact);

    m_headerText->setText(tr("Question %1 of %2").arg(_currentQuestionIndex + 1).arg(n));
    // Counts the question on show, answered or not: with ten questions the bar starts at 0.1 and
    // is full as soon as the last one opens.
    m_progress->setValue(double(_currentQuestionIndex + 1) / double(n));
    m_progress->setAccessibleName(m_headerText->text());

    m_questionCard->layout()->setContentsMargins(m.questionCardMargin, m.questionCardMargin, m.questionCardMargin,
                                                 m.questionCardMargin);
    m_questionText->setStyle(
        terminalText(m.question, 700, AppTheme::terminalGreen, 0.5).withLineHeight(1.5));
    m_questionText->setText(QuizData::translate(q.question));

    // One tile per option; the bank's questions all have four, but a tile
    // row follows whatever the question holds.
    while (m_tiles.size() < size_t(q.options.size())) {
        // A tile's index is fixed when it is made and captured by value below. Tiles are only
        // added at the end and hidden when not needed, so the index stays right.
        const int k = int(m_tiles.size());
        auto *tile = new QuizOptionTile(k);
        // An answered tile can still be clicked. Without this check the click would score nothing,
        // but answer would still move the focus and scroll the page.
        connect(tile, &QAbstractButton::clicked, this, [this, k] {
            if (!_isAnswered)
                answer(k);
        });
        m_tileLayout->addWidget(tile);
        m_tiles.push_back(tile);
        // Tab follows the reading order: the tiles come before the button below them.
        QWidget::setTabOrder(tile, m_advance);
    }
    // Continues the tab chain past the question view, so that the buttons of the results come
    // last, in reading order.
    QWidget::setTabOrder(m_advance, m_tryAgain);
    QWidget::setTabOrder(m_tryAgain, m_home);
    for (size_t k = 0; k < m_tiles.size(); ++k) {
        QuizOptionTile *tile = m_tiles[k];
        // After a question with four options, one with three hides the fourth tile and leaves its
        // old content alone.
        const bool exists = int(k) < q.options.size();
        tile->setVisible(exists);
        if (!exists)
            continue;
        tile->setOption(QuizData::translate(q.options[int(k)]));
        tile->setCompact(compact);
        QuizOptionTile::Mark mark = QuizOptionTile::Mark::Unanswered;
        // An empty selection compares unequal to every index, so no tile counts as chosen before
        // an answer.
        const bool chosen = _selectedAnswer == int(k);
        if (_isAnswered) {
            // The right option is tested first, so it is marked even when another one was chosen,
            // and a right choice becomes Correct with chosen set.
            if (int(k) == q.correctAnswerIndex)
                mark = QuizOptionTile::Mark::Correct;
            else if (chosen)
                mark = QuizOptionTile::Mark::Wrong;
            else
                mark = QuizOptionTile::Mark::Other;
        }
        tile->setMark(mark, chosen);
    }

    m_explanation->layout()->setContentsMargins(m.tileMargin, m.tileMargin, m.tileMargin, m.tileMargin);
    m_explanationTitle->setStyle(AppTheme::terminalPrompt().withSize(m.explanationTitle));
    m_explanationText->setStyle(terminalText(m.explanationText, 400, AppTheme::paleGreen, 0.2).withLineHeight(1.5));
    // The explanation is filled in before the answer is given; showView keeps its panel hidden
    // until then.
    m_explanationText->setText(QuizData::translate(q.explanation));

    // With ten questions, indexes 0 to 8 offer the next question and index 9 the results.
    m_advance->setLabel(_currentQuestionIndex < n - 1 ? tr("Next Question") : tr("View Results"));
}

void QuizScreen::_buildCompletionScreen(bool compact)
{
    const int n = int(QuizData::questions().size());
    const Metrics &m = metrics(compact);
    const Verdict verdict = verdictFor(_score, n);

    m_completionCard->layout()->setContentsMargins(m.completionCardMargin, m.completionCardMargin,
                                                   m.completionCardMargin, m.completionCardMargin);
    m_verdictIcon->setName(verdict.icon);
    m_verdictIcon->setIconSize(m.verdictIcon);
    // The spoken name is picked by comparing the icon's name, so an icon changed or added in
    // verdictFor needs a matching change here.
    m_verdictIcon->setAccessibleName(verdict.icon == QLatin1String("emoji_events") ? tr("Trophy") : tr("Leaf"));
    m_completedTitle->setStyle(terminalText(m.completedTitle, 700, AppTheme::terminalGreen, 2.0));
    m_yourScore->setStyle(AppTheme::terminalCommand().withSize(m.yourScore));
    m_finalScore->setStyle(terminalText(m.finalScore, 700, AppTheme::paleGreen, 2.0));
    m_finalScore->setText(QStringLiteral("%1 / %2").arg(_score).arg(n));
    m_percentage->setStyle(AppTheme::terminalPrompt().withSize(m.percentage));
    //: The final score as a percentage, e.g. "80%".
    m_percentage->setText(tr("%1%").arg(verdict.percentage));
    m_verdictText->setStyle(terminalText(m.verdictText, 400, AppTheme::paleGreen, 0.2).withLineHeight(1.5));
    m_verdictText->setText(_getScoreMessage());
}

QString QuizScreen::_getScoreMessage() const
{
    return verdictFor(_score, int(QuizData::questions().size())).message;
}

// Brings the whole page in line with the state and leaves the quiz state itself untouched. Each
// handler calls it after its changes, and a change of layout calls it too.
void QuizScreen::refresh()
{
    const bool compact = isCompact();
    const Metrics &m = metrics(compact);
    topBar()->setTitleStyle(AppTheme::logoText().withSize(m.title));

    // The running score stands in the bar only while questions are asked;
    // without it the title has the whole bar.
    if (_quizCompleted) {
        topBar()->setTrailing(nullptr);
        // The text goes with the bar item that held it. The null pointer also tells announce to
        // speak through the verdict text, and makes the next quiz create a new item.
        m_scoreText = nullptr;
    } else {
        if (!m_scoreText) {
            auto *item = new QWidget;
            auto *row = new QHBoxLayout(item);
            row->setContentsMargins(0, 0, 16, 0);
            m_scoreText = new ui::Text({}, AppTheme::terminalOutput());
            m_scoreText->setObjectName(QStringLiteral("scoreText"));
            m_scoreText->setWrap(false);
            row->addWidget(m_scoreText);
            topBar()->setTrailing(item);
        }
        // The question on show counts only once answered: at index 2 the score is out of 2 before
        // the answer and out of 3 after it.
        const int answered = _isAnswered ? _currentQuestionIndex + 1 : _currentQuestionIndex;
        //: The running score: right answers / questions answered.
        m_scoreText->setText(tr("Score: %1/%2").arg(_score).arg(answered));
    }
    m_content->setPadding(m.pageMargin);

    if (_quizCompleted)
        _buildCompletionScreen(compact);
    else
        _buildQuizContent(compact);
    // Comes last, because filling the questions may add tiles and shows those in use, while this
    // call decides what stays visible.
    showView(!_quizCompleted);
}

void QuizScreen::showView(bool questions)
{
    // Only one of the two views is shown; the other takes no room at all.
    for (ui::Panel *w : {m_header, m_questionCard})
        w->setVisible(questions);
    const bool answered = questions && _isAnswered;
    // Tiles are only hidden here. Showing them is left to _buildQuizContent, which knows how many
    // options the question has.
    for (QuizOptionTile *t : m_tiles)
        if (!questions)
            t->hide();
    m_explanation->setVisible(answered);
    m_advance->setVisible(answered);
    // An open question gives the heights 24, 24, 0 and 0, an answered one 24 four times, and the
    // results 0 four times, so no empty space remains above the results card.
    const int gaps[] = {questions ? kSectionGap : 0, questions ? kSectionGap : 0, answered ? kSectionGap : 0,
                        answered ? kSectionGap : 0};
    for (size_t i = 0; i < m_gaps.size(); ++i)
        m_gaps[i]->changeSize(0, gaps[i], QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A layout does not notice changeSize on a spacer by itself; without this it could go on using
    // the old heights.
    m_content->column()->invalidate();
    m_completionCard->setVisible(!questions);
}

// Only sizes and styles differ between the layouts, so a resize in the middle of a question keeps
// the answer and the score.
void QuizScreen::compactChanged() { refresh(); }

// Stops and rewinds the clock first, so a fade still running starts over. The opacity is applied
// by hand because rewinding a clock already at its start need not report a change.
void QuizScreen::restartFade()
{
    _fadeController->stop();
    _fadeController->setCurrentTime(0);
    applyFade();
    ui::Motion::start(_fadeController);
}

// Only the page content fades; the top bar lies outside it and stays as it is.
void QuizScreen::applyFade() { render::setWidgetOpacity(m_content, _fadeAnimation.value()); }

void QuizScreen::_selectAnswer(int index)
{
    // Lets a question score only once, whichever way a second answer arrives.
    if (_isAnswered)
        return;
    const QuizQuestion &q = QuizData::questions()[size_t(_currentQuestionIndex)];
    const bool right = index == q.correctAnswerIndex;
    _selectedAnswer = index;
    _isAnswered = true;
    if (right)
        ++_score;
    // Must come before the announcement, which quotes the running score from its widget: a right
    // first answer is read out with one point out of one question.
    refresh();
    // The selection-click haptic has no desktop counterpart.
    const QString letter(QChar(65 + q.correctAnswerIndex));
    // All three values go into one arg call, so a percent sign followed by a digit inside an
    // option's text is not taken for a placeholder.
    announce(right ? tr("Correct. %1").arg(m_scoreText->text())
                   : tr("Wrong. The right answer is %1: %2. %3")
                         .arg(letter, QuizData::translate(q.options[q.correctAnswerIndex]), m_scoreText->text()));
}

void QuizScreen::_nextQuestion()
{
    const int n = int(QuizData::questions().size());
    if (_currentQuestionIndex < n - 1) {
        // Hold the focus here so that it does not wander onto a tile as the button hides.
        setFocus(Qt::OtherFocusReason);
        ++_currentQuestionIndex;
        _selectedAnswer.reset();
        _isAnswered = false;
        // The description still holds the result of the previous answer and would be read out
        // again when the button next gets the focus.
        m_advance->setAccessibleDescription({});
        refresh();
        restartFade();
        m_follower->toTop();
    } else {
        // The index stays on the last question, so keyPressEvent can still look that question up
        // while the results are on show.
        _quizCompleted = true;
        refresh();
        // Follows refresh, which has put the card holding this button on show.
        m_tryAgain->setFocus(Qt::OtherFocusReason);
        // With _quizCompleted set and the running score gone, this speaks through the verdict
        // text: 8 of 10 is announced with 80%.
        announce(tr("Quiz completed. Score %1 of %2, %3%.")
                     .arg(_score)
                     .arg(n)
                     .arg(percentageFor(_score, n)));
    }
}

void QuizScreen::_resetQuiz()
{
    // Takes the focus off the Try Again button before refresh hides it, and makes the answer keys
    // work at once for the first question.
    setFocus(Qt::OtherFocusReason);
    _currentQuestionIndex = 0;
    _score = 0;
    _selectedAnswer.reset();
    _isAnswered = false;
    // Has to be cleared before refresh, which then puts the running score back into the bar and
    // swaps the views.
    _quizCompleted = false;
    m_advance->setAccessibleDescription({});
    m_tryAgain->setAccessibleDescription({});
    refresh();
    restartFade();
    m_follower->toTop();
}

void QuizScreen::announce(const QString &message)
{
    // Screen readers hear the marking three ways: as an alert from the
    // running score (or the verdict once the quiz is over), as that text's
    // changed description, and as the description of the control the focus
    // moves on to, which is read out with its name.
    ui::announce(m_scoreText ? m_scoreText : m_verdictText, message);
    // This choice has to match where the focus goes: to Try Again when the quiz ends in
    // _nextQuestion, otherwise to the advance button in answer.
    QWidget *next = _quizCompleted ? static_cast<QWidget *>(m_tryAgain) : static_cast<QWidget *>(m_advance);
    next->setAccessibleDescription(message);
}

// The common path for tile clicks and keys. Both callers check first that the question is still
// open.
void QuizScreen::answer(int index)
{
    // Goes first because its refresh makes the advance button visible, and sets the button's
    // description before the focus arrives there.
    _selectAnswer(index);
    // Enter goes on from here; the mark shows only when the answer came
    // from the keyboard.
    m_advance->setFocus(Qt::OtherFocusReason);
    followAnswer();
}

void QuizScreen::followAnswer()
{
    // The explanation and the button have just appeared: settle the layout
    // now so that their places are known, then bring them into view.
    ui::settleScrollArea(m_scroll);
    // On a screen that is not being shown the button has no place worth scrolling to.
    if (!m_advance->isVisible())
        return;
    const int margin = metrics(isCompact()).pageMargin;
    // Explanation, button and question card stand in the same column, so their geometries share
    // one coordinate system and can be combined below.
    const QRect explanation = m_explanation->geometry();
    const QRect button = m_advance->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the 1: a button at 500 with
    // height 48 has bottom 547 and ends at 548, and a margin of 24 takes the range to 572. The
    // range starts 12 above the explanation.
    m_follower->reveal(explanation.top() - kSectionGap / 2, button.bottom() + 1 + margin,
                       m_questionCard->geometry().top() - kSectionGap);
}

void QuizScreen::keyPressEvent(QKeyEvent *e)
{
    // Shift and the keypad flag are ignored, so a capital letter or a keypad digit answers too,
    // while Ctrl+A and the like stay shortcuts.
    const auto mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = e->key();
    // Letters and digits meet in one zero-based index: C and 3 both give 2. Any other key leaves
    // -1, which the range check below rejects.
    int index = -1;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        index = key - Qt::Key_A;
    else if (key >= Qt::Key_1 && key <= Qt::Key_9)
        index = key - Qt::Key_1;
    const int options = int(QuizData::questions()[size_t(_currentQuestionIndex)].options.size());
    // With four options, E gives 4 and fails the last test. Such keys, and all keys once the
    // question is answered or the quiz is over, go on to the base class.
    if (mods == Qt::NoModifier && !_quizCompleted && !_isAnswered && index >= 0 && index < options) {
        answer(index);
        e->accept();
        return;
    }
    ui::Scaffold::keyPressEvent(e);
}

void QuizScreen::showEvent(QShowEvent *e)
{
    ui::Scaffold::showEvent(e);
    // Take the keys unless something inside already holds them.
    QWidget *focus = window()->focusWidget();
    // Nothing in the window may hold the focus yet, so the pointer is tested first. A control of
    // this screen that already has the focus keeps it.
    if (!focus || !isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
}
