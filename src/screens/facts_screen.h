#pragma once

#include "models/facts_model.h"
#include "ui/scaffold.h"

#include <QEasingCurve>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace ui {
class CenteredColumn;
class Icon;
class LabelButton;
class Panel;
class Snackbar;
class Text;
class TopBar;
} // namespace ui

// Shows the built-in facts one at a time on a large card: a random fact on
// opening and on every request, optionally limited to one category, with a
// copy action and the facts seen most recently.
class FactsScreen : public ui::Scaffold {
    Q_OBJECT
public:
    // Returns a number drawn uniformly from 0 to bound − 1.
    using RandomSource = std::function<int(int bound)>;

    static constexpr int kMaxHistory = 10;
    static constexpr int kHistoryShown = 5;
    static constexpr int kFadeMs = 600;
    static constexpr int kSlideMs = 500;

    // Draws from the program's generator (utils/chance).
    explicit FactsScreen(QWidget *parent = nullptr);
    // Draws from `random`, so that a run can be replayed.
    explicit FactsScreen(RandomSource random, QWidget *parent = nullptr);
    ~FactsScreen() override;

    // Read-only views of the state, for the view's own users and for tests.
    const GreenFact *currentFact() const { return _currentFact; }
    std::optional<QString> selectedCategory() const { return _selectedCategory; }
    QList<const GreenFact *> factsHistory() const { return _factsHistory; }
    QStringList categories() const { return _categories; }

protected:
    void compactChanged() override;

private:
    class CategoryTag;
    class CardSlot;

    void _loadNewFact();
    void _selectCategory(const QString &category);
    void _copyFact();

    QWidget *_buildCategoryFilter();
    QWidget *_buildFactCard();
    QWidget *_buildActionButtons();
    QWidget *_buildFactsHistory();

    // Brings every widget in line with the state.
    void _refresh();
    // Applies the card clocks' eased values to the card.
    void _applyCardAnimation();
    double _fadeAnimation() const;
    double _slideAnimation() const;

    // State
    const GreenFact *_currentFact = nullptr;
    std::optional<QString> _selectedCategory;
    QList<const GreenFact *> _factsHistory;
    const QStringList _categories;
    QVariantAnimation *_fadeController = nullptr;
    QVariantAnimation *_slideController = nullptr;
    const QEasingCurve _fadeCurve;
    const QEasingCurve _slideCurve;
    RandomSource _random;

    // View, built once
    ui::TopBar *m_bar = nullptr;
    ui::CenteredColumn *m_column = nullptr;
    ui::Panel *m_filterPanel = nullptr;
    QWidget *m_actionRow = nullptr;
    ui::Text *m_filterTitle = nullptr;
    ui::Icon *m_filterIcon = nullptr;
    std::vector<CategoryTag *> m_tags;
    CardSlot *m_cardSlot = nullptr;
    ui::Panel *m_card = nullptr;
    QWidget *m_cardContent = nullptr;
    ui::Text *m_cardEmoji = nullptr;
    ui::Panel *m_cardPill = nullptr;
    ui::Text *m_cardCategory = nullptr;
    ui::Panel *m_cardFactBox = nullptr;
    ui::Text *m_cardFact = nullptr;
    ui::Icon *m_cardInfoIcon = nullptr;
    ui::Text *m_cardDidYouKnow = nullptr;
    ui::LabelButton *m_nextButton = nullptr;
    ui::LabelButton *m_shareButton = nullptr;
    QWidget *m_history = nullptr;
    ui::Icon *m_historyIcon = nullptr;
    ui::Text *m_historyTitle = nullptr;
    struct HistoryRow {
        QWidget *row;
        ui::Text *emoji;
        ui::Text *category;
        ui::Text *fact;
    };
    std::vector<HistoryRow> m_historyRows;
    ui::Snackbar *m_snackbar = nullptr;
};
