#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTimer;
class Router;

// What the command line asks for.
struct CommandLine {
    enum class Action { Run, Help, Version, Error } action = Action::Run;
    QString location = QStringLiteral("/"); // where the window opens
    QString language;                       // the language's code; the desktop's unless --lang
    QString message;                        // help, version or error text
};
CommandLine parseCommandLine(const QStringList &arguments);

// The application window: the single theme, the router's page, and the
// bounded text scale for everything the router shows.
class CopperwhistlerApp : public QWidget {
    Q_OBJECT
public:
    explicit CopperwhistlerApp(const QString &initialLocation = QStringLiteral("/"), QWidget *parent = nullptr);
    Router *router() const { return m_router; }

    // Applies process-wide settings (language, fonts, palette, text scale).
    static void prepareApplication(const QString &language = {});

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    Router *m_router;
    // Picture memory is made ready for the window's size once it settles:
    // after the start, or a live resize, has stopped.
    static constexpr int kSettleMs = 300;
    static constexpr int kSettleWaits = 10; // of kSettleMs, for a fade to end
    QTimer *m_settled;
    int m_settleWaits = 0;
};
