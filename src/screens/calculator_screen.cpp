/*
 * Builds a screen with three calculator tabs, for plastic waste, carbon footprint and water
 * savings, and keeps their figures in step with the sliders. The builders create the widgets and
 * record those that change later in m_sliders, m_rows, m_frames, m_carbon and m_water. A moved
 * slider writes its value to the double member it is bound to and calls _redraw, which works the
 * figures out again from those members through CalculatorModel. _redraw also calls _restyle when
 * the layout, compact or wide, differs from the one last styled. The three pages must exist before
 * the first _redraw, as neither method checks its pointers.
 */
#include "screens/calculator_screen.h"

#include "models/calculator_model.h"
#include "theme/app_theme.h"
#include "ui/icon.h"
#include "ui/layout.h"
#include "ui/panel.h"
#include "ui/slider.h"
#include "ui/tab_strip.h"
#include "ui/text.h"
#include "ui/top_bar.h"
#include "utils/app_router.h"
#include "utils/language.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace Model = CalculatorModel;

namespace {

// fromRgba keeps the alpha held in the QRgb; the QColor constructor that takes a QRgb would drop
// it and make the colour opaque.
QColor color(QRgb c) { return QColor::fromRgba(c); }

// The program's own rounding, with the language's decimal separator.
QString fixed(double value, int decimals) { return Language::number(Model::formatFixed(value, decimals)); }

// The text is looked up in the CalculatorModel translation context; this class's own tr() searches
// another context and would not find it.
QString verdictText(const Model::Verdict &v) { return QCoreApplication::translate("CalculatorModel", v.text); }

// Sizes that differ between compact and wide layout.
struct Sizes {
    // sizesFor fills these by position, so a field added, removed or moved here needs the same
    // change in both of its lists. All but the last two are doubles, so a swapped pair would still
    // compile.
    double title, tabIcon, sliderText, rowLabel, rowValue, inputIcon, heading, resultsTitle, bigNumber, unit,
        small, rowIcon;
    int margin, cardPadding;
};
Sizes sizesFor(bool compact)
{
    if (compact)
        return {18, 20, 12, 12, 16, 48, 18, 16, 48, 14, 12, 20, 16, 16};
    return {20, 24, 14, 14, 18, 64, 20, 18, 64, 16, 14, 24, 24, 24};
}

constexpr int kInputSpacing = 16;
constexpr int kCardGap = ui::Desktop::kCardGap;

} // namespace

// The tab strip and the pages share one controller. The 3 given to it must match the tabs in the
// strip and the pages added below, and both keep the same order, since a tab is known by its
// index.
CalculatorScreen::CalculatorScreen(QWidget *parent)
    : ui::Scaffold(parent), _tabController(new ui::TabController(3, this))
{
    setObjectName(QStringLiteral("CalculatorScreen"));
    const bool compact = isCompact();

    m_bar = new ui::TopBar(tr("IMPACT CALCULATORS"));
    connect(m_bar, &ui::TopBar::backPressed, this, [this] { AppRouter::goBack(this); });
    AppRouter::addBackKeys(this);
    AppRouter::takeFocusWhenShown(this);
    m_strip = new ui::TabStrip(_tabController, {{QStringLiteral("delete_outline"), tr("Plastic Waste")},
                                                {QStringLiteral("co2"), tr("Carbon Footprint")},
                                                {QStringLiteral("water_drop"), tr("Water Savings")}});
    m_strip->setObjectName(QStringLiteral("calculatorTabs"));
    m_bar->setBottom(m_strip);
    setTopBar(m_bar);

    m_pages = new ui::TabPages(_tabController);
    m_pages->setPlainGround(true); // the scaffold's black, nothing else
    m_pages->setObjectName(QStringLiteral("calculatorPages"));
    m_rows.reserve(2);
    m_pages->addPage(_buildPlasticWasteCalculator(compact));
    m_pages->addPage(_buildCarbonCalculator(compact));
    m_pages->addPage(_buildWaterSavingsCalculator(compact));
    setBody(m_pages);

    // Ctrl+Tab and Ctrl+Shift+Tab move between tabs wherever focus is.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, [this] { _changeTab(+1); });
    // Qt usually reports Tab pressed with Shift as Key_Backtab, but it can also arrive as Key_Tab
    // with the Shift modifier, so both forms get a shortcut.
    for (const QKeySequence &seq : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)}) {
        auto *prev = new QShortcut(seq, this);
        prev->setContext(Qt::WindowShortcut);
        connect(prev, &QShortcut::activated, this, [this] { _changeTab(-1); });
    }

    _redraw();
}

// A full _redraw and not _restyle alone, because the verdict texts take their size in _redraw.
void CalculatorScreen::compactChanged() { _redraw(); }

void CalculatorScreen::_changeTab(int step)
{
    const int n = _tabController->count();
    // Adding n keeps the sum from going negative, as C++ gives a negative remainder for a negative
    // number. With 3 tabs, a step back from index 0 gives (0 - 1 + 3) % 3 = 2, and a step on from
    // 2 gives (2 + 1 + 3) % 3 = 0, so the tabs wrap round both ways.
    _tabController->animateTo((_tabController->index() + step + n) % n);
}

// ---------------------------------------------------------------------------
// Builders

QWidget *CalculatorScreen::_buildSliderInput(const QString &label, const QString &icon, double value, double max,
                                             std::function<void(double)> onChanged, bool compact)
{
    const Sizes s = sizesFor(compact);
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    auto *iconW = new ui::Icon(icon, s.rowIcon, color(AppTheme::terminalGreen));
    header->addWidget(iconW, 0, Qt::AlignVCenter);
    auto *labelW = new ui::Text(label, AppTheme::terminalCommand().withSize(s.sliderText));
    header->addWidget(labelW, 1, Qt::AlignVCenter);

    auto *badgeBox = new ui::Panel(ui::BoxDecoration{Qt::transparent, color(AppTheme::terminalGreen), 1, 4, {}});
    auto *badgeLayout = new QHBoxLayout(badgeBox);
    badgeLayout->setContentsMargins(8, 2, 8, 2);
    auto *badge = new ui::Text(fixed(value, 0), AppTheme::terminalOutput().withSize(s.sliderText).withWeight(700));
    badge->setWrap(false);
    badge->setAlignment(Qt::AlignCenter);
    badge->setObjectName(QStringLiteral("badge"));
    badgeLayout->addWidget(badge);
    header->addWidget(badgeBox, 0, Qt::AlignVCenter);
    // Until this call the header belongs to no widget; adding it to the box's layout makes the box
    // the parent of the icon, label and badge panel.
    col->addLayout(header);

    auto *slider = new ui::Slider(max);
    slider->setAccessibleName(label);
    // Set before the connect below, so the starting value cannot reach onChanged, which runs
    // _redraw and would read widgets of pages not built yet.
    slider->setValue(value);
    slider->setValueText(fixed(value, 0));
    connect(slider, &ui::Slider::valueChanged, this, [onChanged = std::move(onChanged)](double v) { onChanged(v); });
    col->addWidget(slider);

    // The field stays null here because this method is given only the value. _addSlider must fill
    // it in straight after, as _redraw reads through it without a check.
    m_sliders.push_back(SliderInput{nullptr, slider, iconW, labelW, badge});
    return box;
}

// Appends to m_rows, where the position matters: _redraw gives row i the text in rowValues[i].
// Callers pass an empty value and name the figure through m_rows.back() before they build the next
// row.
QWidget *CalculatorScreen::_buildResultRow(const QString &label, const QString &value, const QString &icon,
                                           bool compact)
{
    const Sizes s = sizesFor(compact);
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 4, 0, 4);
    h->setSpacing(8);
    auto *iconW = new ui::Icon(icon, s.rowIcon, color(AppTheme::dimGreen));
    h->addWidget(iconW, 0, Qt::AlignVCenter);
    // The label takes the room the figure leaves, and wraps rather than
    // widening the card past a narrow window.
    auto *labelW = new ui::Text(label, AppTheme::terminalCommand().withSize(s.rowLabel));
    h->addWidget(labelW, 1, Qt::AlignVCenter);
    auto *valueW = new ui::Text(value, AppTheme::terminalOutput()
                                           .withSize(s.rowValue)
                                           .withWeight(700)
                                           .withColor(color(AppTheme::paleGreen)));
    valueW->setWrap(false);
    h->addWidget(valueW, 0, Qt::AlignVCenter);
    m_rows.push_back(ResultRow{iconW, labelW, valueW});
    return row;
}

// Builds what the three pages share: an input card, a result card and the scroll area around both.
// It must run before _addSlider and _buildBigNumber, which append to the cards' layouts and cast
// them to the QVBoxLayout made here. The address of frame is stored in m_frames, so it has to be a
// member that lives as long as the screen, not a local.
QWidget *CalculatorScreen::_buildPanel(PanelFrame &frame, const QString &icon, const QString &heading,
                                       const QString &resultsTitle, bool compact)
{
    const Sizes s = sizesFor(compact);
    frame.inputCard = new ui::Panel(ui::BoxDecoration{ui::withOpacity(color(AppTheme::panelBlack), 0.8),
                                                      color(AppTheme::terminalGreen), 1, 8, {}});
    auto *in = new QVBoxLayout(frame.inputCard);
    // With no automatic spacing, each gap is an explicit addSpacing that counts as a layout item,
    // which _addSlider relies on. The card's inner margins are left to _restyle.
    in->setSpacing(0);
    frame.cardIcon = new ui::Icon(icon, s.inputIcon, color(AppTheme::terminalGreen));
    in->addWidget(frame.cardIcon, 0, Qt::AlignHCenter);
    in->addSpacing(8);
    frame.heading = new ui::Text(heading, AppTheme::terminalPrompt().withSize(s.heading));
    frame.heading->setAlignment(Qt::AlignHCenter);
    in->addWidget(frame.heading);
    in->addSpacing(kCardGap);

    const QColor green = color(AppTheme::terminalGreen);
    frame.resultCard = new ui::Panel(ui::BoxDecoration{ui::withOpacity(color(AppTheme::panelBlack), 0.9), green, 2, 8,
                                                       ui::BoxShadow{ui::withOpacity(green, 0.3), 16, 1, {}}});
    auto *out = new QVBoxLayout(frame.resultCard);
    out->setSpacing(0);
    frame.resultsTitle = new ui::Text(resultsTitle, AppTheme::terminalPrompt().withSize(s.resultsTitle));
    frame.resultsTitle->setAlignment(Qt::AlignHCenter);
    out->addWidget(frame.resultsTitle);
    out->addSpacing(16);

    // One above the other, or side by side where the window is wide enough.
    frame.column = new ui::CardPair(frame.inputCard, frame.resultCard, s.margin);
    m_frames.push_back(&frame);
    QScrollArea *area = ui::makeScrollArea(frame.column, nullptr, ui::Scaffold::kBackground);
    frame.column->followScroll(area);
    return area;
}

// Binds a slider to a double member: the field gives the starting value, a drag writes back to it,
// and _redraw shows it. The label comes in untranslated because it serves twice, through tr() as
// the text on screen and unchanged as the object name.
void CalculatorScreen::_addSlider(PanelFrame &frame, const char *label, const QString &icon, double *field,
                                  double max, bool compact)
{
    auto *in = static_cast<QVBoxLayout *>(frame.inputCard->layout());
    // The first slider finds 4 items and adds no gap, as the heading's gap is already there. That
    // makes 5, so the second slider adds one first, and five sliders end with 4 + 5 + 4 = 13
    // items. Another item above the sliders in _buildPanel would need a higher limit here.
    if (in->count() > 4) // icon, gap, heading, gap: then the sliders
        in->addSpacing(kInputSpacing);
    // The field is written before _redraw runs, because _redraw takes its inputs from the fields
    // and would otherwise set the slider back to the old value.
    in->addWidget(_buildSliderInput(tr(label), icon, *field, max,
                                    [this, field](double v) {
                                        *field = v;
                                        _redraw();
                                    },
                                    compact));
    // back() is the entry that _buildSliderInput pushed in the call above, so nothing else may be
    // added to m_sliders in between.
    m_sliders.back().field = field;
    // Named by its English label in every language, for tools and tests.
    m_sliders.back().slider->setObjectName(QString::fromUtf8(label));
}

// Adds a large figure, its unit and a framed equivalent to the result card. Number and equivalent
// start empty and are filled through the returned pointers, so the caller has to store the result
// in m_carbon or m_water, the two that _redraw and _restyle visit.
CalculatorScreen::BigNumber CalculatorScreen::_buildBigNumber(PanelFrame &frame, const QString &unit,
                                                              const QString &equivalenceIcon,
                                                              const QString &assumptions, bool compact)
{
    const Sizes s = sizesFor(compact);
    auto *out = static_cast<QVBoxLayout *>(frame.resultCard->layout());
    BigNumber b{};
    b.number = new ui::Text({}, AppTheme::logoText().withSize(s.bigNumber).withColor(color(AppTheme::paleGreen)));
    b.number->setWrap(false);
    b.number->setAlignment(Qt::AlignHCenter);
    b.number->setToolTip(assumptions);
    out->addWidget(b.number);
    b.unit = new ui::Text(unit, AppTheme::terminalOutput().withSize(s.unit));
    b.unit->setAlignment(Qt::AlignHCenter);
    b.unit->setToolTip(assumptions);
    out->addWidget(b.unit);
    out->addSpacing(16);

    const QColor dim = color(AppTheme::dimGreen);
    b.box = new ui::Panel(ui::BoxDecoration{ui::withOpacity(dim, 0.2), dim, 1, 8, {}});
    b.box->setToolTip(assumptions);
    auto *boxCol = new QVBoxLayout(b.box);
    boxCol->setContentsMargins(12, 12, 12, 12);
    boxCol->setSpacing(8);
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    line->addStretch(1);
    b.icon = new ui::Icon(equivalenceIcon, 24, color(AppTheme::terminalGreen));
    line->addWidget(b.icon, 0, Qt::AlignVCenter);
    b.equivalent = new ui::Text({}, AppTheme::terminalOutput().withSize(s.small));
    // Wraps rather than widening the panel past a narrow window.
    b.equivalent->setAlignment(Qt::AlignHCenter);
    line->addWidget(b.equivalent, 0, Qt::AlignVCenter);
    line->addStretch(1);
    boxCol->addLayout(line);
    out->addWidget(b.box);
    return b;
}

QWidget *CalculatorScreen::_buildPlasticWasteCalculator(bool compact)
{
    PanelFrame &f = m_plasticFrame;
    QWidget *page = _buildPanel(f, QStringLiteral("recycling"), tr("Weekly Plastic Usage"),
                                tr("YOUR PLASTIC FOOTPRINT"), compact);
    page->setObjectName(QStringLiteral("plasticWastePanel"));
    // QT_TR_NOOP only marks the label for the translation tools and leaves the English text as it
    // is; _addSlider looks it up with tr(). The number after the field is the slider's upper end,
    // here 50 bottles.
    _addSlider(f, QT_TR_NOOP("Plastic Bottles"), QStringLiteral("local_drink"), &_plasticBottles, 50, compact);
    _addSlider(f, QT_TR_NOOP("Plastic Bags"), QStringLiteral("shopping_bag"), &_plasticBags, 30, compact);
    _addSlider(f, QT_TR_NOOP("Takeaway Containers"), QStringLiteral("takeout_dining"), &_takeawayContainers, 20,
               compact);
    _addSlider(f, QT_TR_NOOP("Plastic Straws"), QStringLiteral("vertical_align_bottom"), &_plasticStraws, 30,
               compact);
    _addSlider(f, QT_TR_NOOP("Disposable Cups"), QStringLiteral("coffee"), &_disposableCups, 30, compact);

    auto *out = static_cast<QVBoxLayout *>(f.resultCard->layout());
    // The rows' figures are named in English in every language, for tools and tests.
    QWidget *weekly = _buildResultRow(tr("Weekly Waste"), {}, QStringLiteral("calendar_today"), compact);
    m_rows.back().value->setObjectName(QStringLiteral("Weekly Waste"));
    //: Tooltip: what the weekly figure assumes.
    weekly->setToolTip(tr("20 g per bottle, 5 g per bag, 30 g per container, 0.5 g per straw, 10 g per cup"));
    out->addWidget(weekly);
    QWidget *yearly = _buildResultRow(tr("Yearly Waste"), {}, QStringLiteral("calendar_month"), compact);
    m_rows.back().value->setObjectName(QStringLiteral("Yearly Waste"));
    //: Tooltip: what the yearly figure assumes.
    yearly->setToolTip(
        tr("20 g per bottle, 5 g per bag, 30 g per container, 0.5 g per straw, 10 g per cup, over 52 weeks"));
    out->addWidget(yearly);
    out->addSpacing(16);
    m_plasticVerdict = new ui::Text({}, AppTheme::terminalOutput());
    m_plasticVerdict->setObjectName(QStringLiteral("plasticVerdict"));
    m_plasticVerdict->setAlignment(Qt::AlignHCenter);
    out->addWidget(m_plasticVerdict);
    return page;
}

QWidget *CalculatorScreen::_buildCarbonCalculator(bool compact)
{
    PanelFrame &f = m_carbonFrame;
    QWidget *page = _buildPanel(f, QStringLiteral("co2"), tr("Carbon Footprint Calculator"), tr("CO₂ EMISSIONS"),
                                compact);
    page->setObjectName(QStringLiteral("carbonPanel"));
    _addSlider(f, QT_TR_NOOP("Annual Plastic Waste (kg)"), QStringLiteral("scale"), &_annualPlasticWaste, 200,
               compact);
    _addSlider(f, QT_TR_NOOP("Recycling Rate (%)"), QStringLiteral("recycling"), &_recyclingRate, 100, compact);
    //: Tooltip: what the carbon figures assume.
    const QString assumptions = tr("6 kg CO₂ per kg of plastic, less 0.88 kg per kg recycled; 21 kg CO₂ per tree per year");
    m_carbon = _buildBigNumber(f, tr("kg CO₂ per year"), QStringLiteral("park"), assumptions, compact);
    m_carbon.number->setObjectName(QStringLiteral("carbonEmissions"));
    m_carbon.equivalent->setObjectName(QStringLiteral("carbonTrees"));
    return page;
}

QWidget *CalculatorScreen::_buildWaterSavingsCalculator(bool compact)
{
    PanelFrame &f = m_waterFrame;
    QWidget *page = _buildPanel(f, QStringLiteral("water_drop"), tr("Water Savings Calculator"),
                                tr("ANNUAL WATER SAVINGS"), compact);
    page->setObjectName(QStringLiteral("waterPanel"));
    _addSlider(f, QT_TR_NOOP("Reusable Bottles/Week"), QStringLiteral("water"), &_reusableBottles, 50, compact);
    _addSlider(f, QT_TR_NOOP("Reusable Bags/Month"), QStringLiteral("eco"), &_reusableBags, 100, compact);
    _addSlider(f, QT_TR_NOOP("Reusable Containers/Week"), QStringLiteral("food_bank"), &_reusableContainers, 30,
               compact);
    //: Tooltip: what the water figures assume.
    const QString assumptions = tr("3 litres per reusable bottle and 2 per container each week, 1 litre per reusable "
                                   "bag each month; 65 litres per shower");
    m_water = _buildBigNumber(f, tr("liters saved per year"), QStringLiteral("shower"), assumptions, compact);
    m_water.number->setObjectName(QStringLiteral("waterSaved"));
    m_water.equivalent->setObjectName(QStringLiteral("waterShowers"));
    m_waterVerdict = new ui::Text({}, AppTheme::terminalOutput().withColor(color(AppTheme::terminalGreen)));
    m_waterVerdict->setObjectName(QStringLiteral("waterVerdict"));
    m_waterVerdict->setAlignment(Qt::AlignHCenter);
    // Goes inside the box, below the line with the showers, while the plastic page's verdict
    // stands directly in its result card.
    m_water.box->layout()->addWidget(m_waterVerdict);
    return page;
}

// ---------------------------------------------------------------------------
// Redraw

void CalculatorScreen::_redraw()
{
    const bool compact = isCompact();
    const Sizes s = sizesFor(compact);

    // Sizes change only when the layout mode does; a drag only refills texts.
    if (m_styledCompact != std::optional<bool>(compact)) {
        // While m_styledCompact is empty it differs from both true and false, so the first call
        // styles the screen whichever layout it starts in.
        m_styledCompact = compact;
        _restyle(compact);
    }

    // The fields hold the true values; slider, value text and badge are written from them,
    // whichever slider moved. Rounding to 0 decimals is for display only, as the sums below use
    // the fields unrounded.
    for (const SliderInput &in : m_sliders) {
        const QString shown = fixed(*in.field, 0);
        in.slider->setValue(*in.field);
        in.slider->setValueText(shown);
        in.badge->setText(shown);
    }

    // Plastic waste.
    const double weekly =
        Model::weeklyWaste(_plasticBottles, _plasticBags, _takeawayContainers, _plasticStraws, _disposableCups);
    const double yearly = Model::yearlyWaste(weekly);
    //: A weight in kilograms, e.g. "0.40 kg".
    const QString kg = tr("%1 kg");
    // One entry for each row, in the order the plastic page added them. The loop runs to
    // m_rows.size(), so a third row needs a third entry here, or the index would pass the end of
    // the array.
    const QString rowValues[] = {kg.arg(fixed(weekly, 2)), kg.arg(fixed(yearly, 1))};
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const ResultRow &r = m_rows[i];
        r.value->setText(rowValues[i]);
        //: What a screen reader says for a result row: its label, then its figure.
        r.value->setAccessibleName(tr("%1: %2").arg(r.label->text(), rowValues[i]));
    }
    const Model::Verdict plastic = Model::plasticVerdict(yearly);
    m_plasticVerdict->setText(verdictText(plastic));
    // Set here and not in _restyle because the colour follows the verdict, which a drag can
    // change. The size, 12 in compact layout and 14 in wide, has to be given along with it.
    m_plasticVerdict->setStyle(AppTheme::terminalOutput().withSize(s.small).withColor(color(plastic.color)));

    // Carbon footprint.
    const double emissions = Model::yearlyEmissions(_annualPlasticWaste, _recyclingRate);
    const long long trees = Model::treesFor(emissions);
    // Water savings.
    const double litres = Model::waterSaved(_reusableBottles, _reusableBags, _reusableContainers);
    const long long showers = Model::showersFor(litres);

    // Lets one loop fill both pages. The reference leads to the widgets in m_carbon and m_water;
    // spoken is a full phrase for screen readers, as the number's own text has neither subject nor
    // unit.
    struct Figures {
        BigNumber &big;
        QString number, equivalent, spoken;
    };
    const QString emissionsText = fixed(emissions, 1);
    const QString litresText = fixed(litres, 0);
    for (const Figures &f :
         {Figures{m_carbon, emissionsText, tr("Equivalent to %n trees needed", nullptr, int(trees)),
                  tr("CO₂ emissions: %1 kg CO₂ per year").arg(emissionsText)},
          Figures{m_water, litresText, tr("Equal to %n showers", nullptr, int(showers)),
                  tr("Water saved: %1 liters per year").arg(litresText)}}) {
        f.big.number->setText(f.number);
        f.big.number->setAccessibleName(f.spoken);
        f.big.equivalent->setText(f.equivalent);
    }
    const Model::Verdict water = Model::waterVerdict(litres);
    m_waterVerdict->setText(verdictText(water));
    m_waterVerdict->setStyle(AppTheme::terminalOutput().withSize(s.small).withColor(color(water.color)));
}

// Repeats the sizes and styles the builders chose, so a style changed in a builder must be changed
// here too, or it is lost as soon as this runs.
void CalculatorScreen::_restyle(bool compact)
{
    const Sizes s = sizesFor(compact);
    // Frame.
    m_bar->setTitleStyle(AppTheme::logoText().withSize(s.title));
    m_strip->setIconSize(s.tabIcon);
    //: The calculator tabs' short labels, in a narrow window.
    m_strip->setLabels(compact ? QStringList{tr("Waste"), tr("Carbon"), tr("Water")}
                               : QStringList{tr("Plastic Waste"), tr("Carbon Footprint"), tr("Water Savings")});
    for (PanelFrame *f : m_frames) {
        f->column->setPadding(s.margin);
        f->inputCard->layout()->setContentsMargins(s.cardPadding, s.cardPadding, s.cardPadding, s.cardPadding);
        f->resultCard->layout()->setContentsMargins(s.cardPadding, s.cardPadding, s.cardPadding, s.cardPadding);
        f->cardIcon->setIconSize(s.inputIcon);
        f->heading->setStyle(AppTheme::terminalPrompt().withSize(s.heading));
        f->resultsTitle->setStyle(AppTheme::terminalPrompt().withSize(s.resultsTitle));
    }

    for (const SliderInput &in : m_sliders) {
        in.icon->setIconSize(s.rowIcon);
        in.label->setStyle(AppTheme::terminalCommand().withSize(s.sliderText));
        in.badge->setStyle(AppTheme::terminalOutput().withSize(s.sliderText).withWeight(700));
    }

    for (const ResultRow &r : m_rows) {
        r.icon->setIconSize(s.rowIcon);
        r.label->setStyle(AppTheme::terminalCommand().withSize(s.rowLabel));
        // The style is built afresh from its AppTheme base, so weight and colour are named again;
        // with withSize alone the figure would lose its bold and its pale green.
        r.value->setStyle(
            AppTheme::terminalOutput().withSize(s.rowValue).withWeight(700).withColor(color(AppTheme::paleGreen)));
    }
    // The plastic page uses result rows and has no BigNumber. The icon in the box is left alone,
    // as it is 24 in both layouts.
    for (BigNumber *b : {&m_carbon, &m_water}) {
        b->number->setStyle(AppTheme::logoText().withSize(s.bigNumber).withColor(color(AppTheme::paleGreen)));
        b->unit->setStyle(AppTheme::terminalOutput().withSize(s.unit));
        b->equivalent->setStyle(AppTheme::terminalOutput().withSize(s.small));
    }
}
