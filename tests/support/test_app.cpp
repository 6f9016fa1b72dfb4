/*
 * Gives tests one-time application setup, lookup of shown text, a pixel probe, and a way to run a
 * program with its output captured under a deadline. The widget lookups judge visibility relative
 * to the root they are given. The program runner spawns the child, drains both output pipes until
 * they close, then reaps it, with one clock bounding both stages.
 */
#include "support/test_app.h"

#include "copperwhistler_app.h"
#include "ui/text.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

void prepareTestApplication()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    CopperwhistlerApp::prepareApplication();
}

static bool shown(QWidget *w, QWidget *root)
{
    // isVisibleTo() asks whether w would show if root did, so texts are found even when root was
    // never shown.
    return w->isVisibleTo(root);
}

QWidget *findText(QWidget *root, const QString &text)
{
    for (auto *t : root->findChildren<ui::Text *>())
        if (t->text() == text && shown(t, root))
            return t;
    for (auto *b : root->findChildren<QAbstractButton *>())
        if (b->text() == text && shown(b, root))
            return b;
    return nullptr;
}

QStringList shownTexts(QWidget *root)
{
    QStringList out;
    for (auto *t : root->findChildren<ui::Text *>())
        if (shown(t, root))
            out << t->text();
    return out;
}

QColor pixelAt(QWidget *w, QPoint p)
{
    // The point is in widget coordinates while the image is in device pixels: at ratio 2, point
    // 10,5 reads pixel 20,10.
    const QImage img = w->grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    return img.pixelColor(int(p.x() * dpr), int(p.y() * dpr));
}

// posix_spawn rather than QProcess: QProcess forks with CLONE_PIDFD, which
// qemu-user before 8.0 refuses, so no test under emulation could start one.
ProgramRun runBuiltProgram(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment, int timeoutMs)
{
    ProgramRun run;
    // An unset variable yields an empty list, leaving the program as argv[0]; a two-word value
    // puts the program third.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("COPPERWHISTLER_TEST_EMULATOR"));
    command << program << arguments;
    std::vector<QByteArray> argBytes, envBytes;
    for (const QString &a : std::as_const(command))
        argBytes.push_back(QFile::encodeName(a));
    for (const QString &e : environment.toStringList())
        envBytes.push_back(e.toLocal8Bit());
    // These pointers borrow from the byte arrays above, which must stay alive and unchanged until
    // the spawn.
    std::vector<char *> argv, envp;
    for (QByteArray &b : argBytes)
        argv.push_back(b.data());
    for (QByteArray &b : envBytes)
        envp.push_back(b.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    int out[2], err[2];
    // Close-on-exec keeps the child from inheriting the original pipe ends; its duplicates on 1
    // and 2 stay open.
    if (pipe2(out, O_CLOEXEC) != 0)
        return run;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    pid_t pid = -1;
    // Returns an error number instead of setting errno, so nonzero means no child exists to wait
    // for.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or the reads below would never see end of file.
    close(out[1]);
    close(err[1]);

    QElapsedTimer clock;
    clock.start();
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    QByteArray *sinks[2] = {&run.out, &run.err};
    int open = failed ? 0 : 2;
    while (open > 0 && clock.elapsed() < timeoutMs) {
        if (poll(fds, 2, int(timeoutMs - clock.elapsed())) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            // Any event counts, since a hang-up can arrive without POLLIN and still has to be read
            // to reach end of file.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buf[4096];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, n);
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                // poll() ignores negative descriptors, and the cleanup loop skips them, so none is
                // closed twice.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd &f : fds)
        if (f.fd >= 0)
            close(f.fd);
    if (failed)
        return run;

    int status = 0;
    pid_t done = 0;
    // Closed pipes don't prove the child has exited, so it is polled every 10 ms until the same
    // deadline; at least one check happens even if that has passed.
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && clock.elapsed() < timeoutMs)
        usleep(10000);
    if (done == 0) {
        kill(pid, SIGKILL);
        // Reaps the killed child so no zombie remains; output gathered so far is still returned.
        waitpid(pid, &status, 0);
        return run;
    }
    // Death by a signal also counts as finished, but only a normal exit sets exitCode.
    run.finished = done == pid;
    if (run.finished && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}
