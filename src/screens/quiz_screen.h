#pragma once

#include "ui/scaffold.h"

#include <QEasingCurve>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QScrollArea;
class QSpacerItem;
class QVariantAnimation;
class QVBoxLayout;

namespace ui {
class CenteredColumn;
class ScrollFollower;
class Icon;
class LabelButton;
class Panel;
class ProgressBar;
class Text;
} // namespace ui

class QuizOptionTile;

// Asks the question bank one question at a time with immediate marking,
// explanation and running score, then shows the score, its verdict, a
// retake and the way home.
class QuizScreen : public ui::Scaffold {
    Q_OBJECT
public:
    explicit QuizScreen(QWidget *parent = nullptr);
    ~QuizScreen() override;

    // The final score as a percentage: score / total × 100, rounded half away from zero.
    static int percentageFor(int score, int total);
    struct Verdict {
        int percentage;
        QString icon;
        QString message;
    };
    static Verdict verdictFor(int score, int total);

    static constexpr int kFadeMs = 500;
    static constexpr int kMaxContentWidth = 800;

    // Read-only views of the state, for tests and the soak run.
    int currentQuestionIndex() const { return _currentQuestionIndex; }
    int score() const { return _score; }
    std::optional<int> selectedAnswer() const { return _selectedAnswer; }
    bool isAnswered() const { return _isAnswered; }
    bool isCompleted() const { return _quizCompleted; }

protected:
    void compactChanged() override;
    void keyPressEvent(QKeyEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    // A value driven by a clock through an easing curve.
    struct CurvedAnimation {
        QVariantAnimation *parent = nullptr;
        QEasingCurve curve;
        double value() const;
    };

    // The builders bring the widgets of their view in line with the state.
    void _buildQuizContent(bool compact);
    void _buildCompletionScreen(bool compact);
    void _selectAnswer(int index);
    void _nextQuestion();
    void _resetQuiz();
    QString _getScoreMessage() const;

    void buildQuizView(QVBoxLayout *column);
    void buildCompletionView(QVBoxLayout *column);
    void showView(bool questions);
    // Brings every widget in line with the state.
    void refresh();
    void restartFade();
    void applyFade();
    void announce(const QString &message);
    // Marks an answer from a tap or a key, and moves on to the button.
    void answer(int index);
    // Brings the explanation and the advance button into view.
    void followAnswer();

    // State
    int _currentQuestionIndex = 0;
    int _score = 0;
    std::optional<int> _selectedAnswer;
    bool _isAnswered = false;
    bool _quizCompleted = false;
    QVariantAnimation *_fadeController = nullptr;
    CurvedAnimation _fadeAnimation;

    // Widgets built once
    ui::Text *m_scoreText = nullptr;
    QScrollArea *m_scroll = nullptr;
    ui::ScrollFollower *m_follower = nullptr;
    ui::CenteredColumn *m_content = nullptr;

    ui::Panel *m_header = nullptr;
    ui::Text *m_headerText = nullptr;
    ui::ProgressBar *m_progress = nullptr;
    ui::Panel *m_questionCard = nullptr;
    ui::Text *m_questionText = nullptr;
    std::vector<QuizOptionTile *> m_tiles;
    QVBoxLayout *m_tileLayout = nullptr;
    ui::Panel *m_explanation = nullptr;
    ui::Text *m_explanationTitle = nullptr;
    ui::Text *m_explanationText = nullptr;
    ui::LabelButton *m_advance = nullptr;
    std::array<QSpacerItem *, 4> m_gaps{}; // after header and card, before explanation and button

    ui::Panel *m_completionCard = nullptr;
    ui::Icon *m_verdictIcon = nullptr;
    ui::Text *m_completedTitle = nullptr;
    ui::Text *m_yourScore = nullptr;
    ui::Text *m_finalScore = nullptr;
    ui::Text *m_percentage = nullptr;
    ui::Text *m_verdictText = nullptr;
    ui::LabelButton *m_tryAgain = nullptr;
    ui::LabelButton *m_home = nullptr;
};
