#pragma once

#include "ui/scaffold.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QScrollArea;

namespace ui {
class CardPair;
class Icon;
class Panel;
class Slider;
class TabController;
class TabPages;
class TabStrip;
class Text;
class TopBar;
} // namespace ui

// Three calculators on tabs that turn habits set with sliders into yearly
// figures: plastic thrown away, CO₂ emitted and water saved. The ten slider
// values are the screen's whole state; every result is computed from them
// at each redraw and never stored.
class CalculatorScreen : public ui::Scaffold {
    Q_OBJECT
public:
    explicit CalculatorScreen(QWidget *parent = nullptr);

    ui::TabController *tabController() const { return _tabController; }

protected:
    void compactChanged() override;

private:
    QWidget *_buildSliderInput(const QString &label, const QString &icon, double value, double max,
                               std::function<void(double)> onChanged, bool compact);
    QWidget *_buildResultRow(const QString &label, const QString &value, const QString &icon, bool compact);
    QWidget *_buildPlasticWasteCalculator(bool compact);
    QWidget *_buildCarbonCalculator(bool compact);
    QWidget *_buildWaterSavingsCalculator(bool compact);
    // Brings every widget in line with the state: values, results, verdicts
    // and the compact or wide sizes.
    void _redraw();
    // Sets the sizes of the compact or wide layout.
    void _restyle(bool compact);
    void _changeTab(int step);

    // The pieces of a panel that a redraw restyles or refills.
    struct SliderInput {
        double *field;
        ui::Slider *slider;
        ui::Icon *icon;
        ui::Text *label;
        ui::Text *badge;
    };
    struct ResultRow {
        ui::Icon *icon;
        ui::Text *label;
        ui::Text *value;
    };
    struct PanelFrame {
        ui::CardPair *column;
        ui::Panel *inputCard;
        ui::Panel *resultCard;
        ui::Icon *cardIcon;
        ui::Text *heading;
        ui::Text *resultsTitle;
    };
    struct BigNumber {
        ui::Text *number;
        ui::Text *unit;
        ui::Panel *box;
        ui::Icon *icon;
        ui::Text *equivalent;
    };
    QWidget *_buildPanel(PanelFrame &frame, const QString &icon, const QString &heading,
                         const QString &resultsTitle, bool compact);
    // `label` is the English text, shown translated.
    void _addSlider(PanelFrame &frame, const char *label, const QString &icon, double *field, double max,
                    bool compact);
    BigNumber _buildBigNumber(PanelFrame &frame, const QString &unit, const QString &equivalenceIcon,
                              const QString &assumptions, bool compact);

    ui::TabController *_tabController;
    double _plasticBottles = 0.0;
    double _plasticBags = 0.0;
    double _takeawayContainers = 0.0;
    double _plasticStraws = 0.0;
    double _disposableCups = 0.0;
    double _annualPlasticWaste = 0.0;
    double _recyclingRate = 0.0;
    double _reusableBottles = 0.0;
    double _reusableBags = 0.0;
    double _reusableContainers = 0.0;

    // The view, built once.
    ui::TopBar *m_bar = nullptr;
    ui::TabStrip *m_strip = nullptr;
    ui::TabPages *m_pages = nullptr;
    std::vector<SliderInput> m_sliders;
    std::vector<ResultRow> m_rows; // weekly, then yearly waste
    std::vector<PanelFrame *> m_frames;
    PanelFrame m_plasticFrame{}, m_carbonFrame{}, m_waterFrame{};
    ui::Text *m_plasticVerdict = nullptr;
    BigNumber m_carbon{}, m_water{};
    ui::Text *m_waterVerdict = nullptr;
    std::optional<bool> m_styledCompact; // the layout mode the sizes were last set for
};
