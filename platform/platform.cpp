#include "platform.h"

#include <QGuiApplication>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#endif

namespace plenora::platform {

namespace {

// The start-up lines, looked up in the program's translation.
constexpr const char *Context = "StartUp";

QString said(const QTranslator *words, const char *text)
{
    QString translated = words ? words->translate(Context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

} // namespace

#if defined(Q_OS_LINUX)
namespace {

// How long a compositor may take to answer the first request.
constexpr std::chrono::milliseconds WaylandAnswerTime{2000};

// A stream socket connected to the Unix socket at `path` (an abstract one
// when it starts with a zero byte), or -1 when nothing takes the connection.
int connectUnix(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto size = static_cast<std::size_t>(path.size());
    if (size == 0 || size >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.constData(), size);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // An abstract name is exactly its bytes; a path ends with its zero.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + size + (path[0] == '\0' ? 0 : 1));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The number of a display on this machine (":N" or "unix:N", with or without
// a screen), or -1 for any other form (another host, a socket path).
int localDisplayNumber(QByteArray display)
{
    if (display.startsWith("unix:"))
        display = display.mid(4);
    if (!display.startsWith(':'))
        return -1;
    display = display.mid(1);
    if (const auto dot = display.indexOf('.'); dot >= 0)
        display.truncate(dot);
    bool number = !display.isEmpty() && display.size() < 8;
    for (const char c : display)
        number = number && c >= '0' && c <= '9';
    return number ? display.toInt() : -1;
}

// Whether a local X server takes a connection, where libxcb looks for it
// (the abstract socket first). Only the connection: the handshake is left to
// Qt, so an X11 start pays for it once, and a server that takes the
// connection but never answers is caught while Qt waits (DisplayStart).
bool xServerListens(int number)
{
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
    for (const QByteArray &address : {QByteArray(1, '\0') + path, path}) {
        if (const int fd = connectUnix(address); fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

// Whether the compositor answers its first request in time. A socket that
// only takes the connection is a compositor that hangs, not one to choose:
// Qt would wait for it for ever.
bool waylandDisplayAnswers(const QByteArray &name)
{
    QByteArray path = name;
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + name;
    }
    const int fd = connectUnix(path);
    if (fd < 0)
        return false;
    // wl_display@1.sync(new wl_callback@2): object, size and opcode, new id.
    // Whatever comes back, the done event or an error, is an answer.
    const std::uint32_t sync[] = {1, 12U << 16U, 2};
    bool answers = ::send(fd, sync, sizeof sync, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof sync);
    const auto deadline = std::chrono::steady_clock::now() + WaylandAnswerTime;
    while (answers) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready > 0) {
            std::uint32_t header[2] = {};
            answers = ::recv(fd, header, sizeof header, MSG_WAITALL) == static_cast<ssize_t>(sizeof header);
            break;
        }
        answers = ready < 0 && errno == EINTR;
    }
    ::close(fd);
    return answers;
}

QString quoted(const char *variable, const QByteArray &value)
{
    return QString::fromLatin1(variable) + QStringLiteral("=\"") + QString::fromLocal8Bit(value) + u'"';
}

QString describe(const QTranslator *words, const char *variable, const QByteArray &value)
{
    if (value.isEmpty())
        return said(words, QT_TRANSLATE_NOOP("StartUp", "%1 is not set")).arg(QLatin1String(variable));
    return said(words, QT_TRANSLATE_NOOP("StartUp", "%1 does not answer")).arg(quoted(variable, value));
}

std::string noDisplay(const QTranslator *words, const QByteArray &x, const QByteArray &wayland)
{
    // Qt would abort here with a message about reinstalling.
    const char *variable = "QT_QPA_PLATFORM";
    const QString platform = qEnvironmentVariableIsSet(variable)
                                 ? said(words, QT_TRANSLATE_NOOP("StartUp", "%1 is empty")).arg(QLatin1String(variable))
                                 : describe(words, variable, {});
    return said(words,
                QT_TRANSLATE_NOOP("StartUp", "Plenora needs an X11 or Wayland display and found none (%1, %2, %3)."))
        .arg(describe(words, "DISPLAY", x), describe(words, "WAYLAND_DISPLAY", wayland), platform)
        .toStdString();
}

std::string silentDisplay(const QTranslator *words, const std::string &description)
{
    return said(words, QT_TRANSLATE_NOOP("StartUp", "Plenora cannot start: the display of %1 does not answer."))
        .arg(QString::fromStdString(description))
        .toStdString();
}

} // namespace
#endif

PlatformChoice choosePlatform(const QTranslator *words)
{
    PlatformChoice choice;
    choice.unopened = said(words, QT_TRANSLATE_NOOP("StartUp", "Plenora cannot start on %1: %2."));
#if defined(Q_OS_LINUX)
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const auto platformAt = [words, &choice](const QString &where) {
        choice.description = said(words, QT_TRANSLATE_NOOP("StartUp", "the Qt platform \"%1\" (%2)"))
                                 .arg(QString::fromStdString(choice.platform), where)
                                 .toStdString();
    };
    // Empty is no choice, as Qt itself reads it.
    if (const QByteArray requested = qgetenv("QT_QPA_PLATFORM"); !requested.isEmpty()) {
        const auto set = [words](const char *variable, const QByteArray &value) {
            return value.isEmpty() ? describe(words, variable, value) : quoted(variable, value);
        };
        choice.description =
            said(words, QT_TRANSLATE_NOOP("StartUp", "the Qt platform that %1 names (%2, %3)"))
                .arg(quoted("QT_QPA_PLATFORM", requested), set("DISPLAY", x), set("WAYLAND_DISPLAY", wayland))
                .toStdString();
        choice.unanswered = silentDisplay(words, choice.description);
        return choice;
    }
    // A Wayland session sets DISPLAY as well, for Xwayland: the compositor
    // is asked first. X11 stays the way out where Qt's Wayland plugin is not
    // installed.
    if (!wayland.isEmpty() && waylandDisplayAnswers(wayland)) {
        choice.platform = x.isEmpty() ? "wayland" : "wayland;xcb";
        platformAt(quoted("WAYLAND_DISPLAY", wayland));
        choice.unanswered = silentDisplay(words, choice.description);
        return choice;
    }
    // Another host's display cannot be asked without the handshake; Qt's
    // own connection tells, watched by DisplayStart.
    const int number = localDisplayNumber(x);
    if (!x.isEmpty() && (number < 0 || xServerListens(number))) {
        choice.platform = "xcb";
        platformAt(quoted("DISPLAY", x));
        choice.unanswered = noDisplay(words, x, wayland);
        return choice;
    }
    choice.problem = noDisplay(words, x, wayland);
#endif
    return choice;
}

namespace {

// One message of Qt's, kept back while the display is being opened.
struct KeptMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

struct StartState {
    QString unopened;
    QString description;
    QtMessageHandler previous = nullptr;
    // Qt's threads (the X event reader) may report too.
    std::mutex keeping;
    std::vector<KeptMessage> kept;
};

std::optional<StartState> startState;

// Qt's reasons, in one line: its warnings, then the end of its fatal
// message (the platforms it has), without the advice to reinstall.
QString reasons(const QString &fatal)
{
    QStringList parts;
    for (const KeptMessage &message : startState->kept) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg)
            parts.append(message.text.simplified());
    }
    if (const auto available = fatal.indexOf(QLatin1String("Available platform plugins")); available >= 0)
        parts.append(fatal.mid(available).simplified());
    else if (parts.isEmpty())
        parts.append(fatal.simplified());
    QString line = parts.join(QLatin1String("; "));
    while (line.endsWith(u'.'))
        line.chop(1);
    return line;
}

void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(startState->keeping);
    if (type != QtFatalMsg) {
        const auto copy = [](const char *value) { return value ? std::string(value) : std::string(); };
        startState->kept.push_back(
            {type, copy(context.file), context.line, copy(context.function), copy(context.category), text});
        return;
    }
    // Qt gives up on the platform by aborting; a user is better served by a
    // line that names it, and the exit code of any start that fails.
    const QString line = startState->unopened.arg(startState->description, reasons(text));
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

#if defined(Q_OS_LINUX)
// The connection is looked at every few seconds; the program ends only when
// it did no work in between, so a slow machine or a profiler is not taken
// for a display that hangs.
constexpr unsigned CheckSeconds = 3;
constexpr long long BusyNanoseconds = 300'000'000;

// Ready before the alarm is armed: the handler may only write and exit.
std::array<char, 2048> unansweredLine{};
std::size_t unansweredLength = 0;
timespec cpuAtLastCheck{};
struct sigaction previousAlarm {};

void onAlarm(int)
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    const long long used =
        (now.tv_sec - cpuAtLastCheck.tv_sec) * 1'000'000'000LL + (now.tv_nsec - cpuAtLastCheck.tv_nsec);
    cpuAtLastCheck = now;
    if (used >= BusyNanoseconds) {
        ::alarm(CheckSeconds);
        return;
    }
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, unansweredLine.data(), unansweredLength);
    ::_exit(1);
}
#endif

} // namespace

DisplayStart::DisplayStart(const PlatformChoice &choice)
{
    startState.emplace();
    startState->unopened = choice.unopened;
    startState->description = QString::fromStdString(choice.description);
    startState->previous = qInstallMessageHandler(keepMessage);
#if defined(Q_OS_LINUX)
    const std::string line = choice.unanswered + '\n';
    unansweredLength = std::min(line.size(), unansweredLine.size());
    std::memcpy(unansweredLine.data(), line.data(), unansweredLength);
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuAtLastCheck);
    struct sigaction action {};
    action.sa_handler = onAlarm;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &previousAlarm);
    ::alarm(CheckSeconds);
#endif
}

DisplayStart::~DisplayStart()
{
#if defined(Q_OS_LINUX)
    ::alarm(0);
    ::sigaction(SIGALRM, &previousAlarm, nullptr);
#endif
    qInstallMessageHandler(startState->previous);
    for (const KeptMessage &message : startState->kept) {
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    startState.reset();
}

bool compositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

void startSystemMove(QWindow *window)
{
    if (window)
        window->startSystemMove();
}

QString executablePath()
{
    return QCoreApplication::applicationFilePath();
}

} // namespace plenora::platform
