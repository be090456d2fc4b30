#include "codecs/iqchildreader.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr char kReaderName[] = "pelvora-vovu-reader";

struct ChildKind
{
    const char* kind;
    const char* key;
};
// Qt's SVG reader takes a gzip stream for a compressed SVG, and its MNG
// reader a JNG too.
constexpr std::array<ChildKind, 3> kChildKinds = {{{"svg", "child-svg"}, {"svgz", "child-svgz"}, {"mng", "child-mng"}}};

// How often a wait looks at the stop check and the clock.
constexpr int kLookMs = 30;

thread_local QString lastChildRefusal;

// A turn among the children in flight, given back when destroyed. The
// first waiter is not favoured: every give-back wakes all, and a turn is
// free again as soon as a child ends, so every waiter goes once the
// children before it end.
class ChildTurn
{
public:
    explicit ChildTurn(const std::function<bool()>& stopped)
    {
        std::unique_lock<std::mutex> lock(mutex());
        while (inFlight() * IQChildReader::kMemoryBytes + IQChildReader::kMemoryBytes > IQChildReader::kChildrenBytes) {
            // Woken by a give-back, or looks at the stop now and then.
            changed().wait_for(lock, std::chrono::milliseconds(kLookMs));
            if (stopped && stopped())
                return;
        }
        ++inFlight();
        held = true;
    }
    ~ChildTurn()
    {
        if (!held)
            return;
        {
            std::lock_guard<std::mutex> lock(mutex());
            --inFlight();
        }
        changed().notify_all();
    }
    ChildTurn(const ChildTurn&) = delete;
    ChildTurn& operator=(const ChildTurn&) = delete;
    bool isHeld() const { return held; }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::condition_variable& changed()
    {
        static std::condition_variable c;
        return c;
    }
    static int& inFlight()
    {
        static int n = 0;
        return n;
    }
    bool held = false;
};

// The child's environment: the program's, drawing without a display.
std::vector<QByteArray> childEnvironment()
{
    std::vector<QByteArray> entries;
    for (char** e = environ; e && *e; ++e) {
        if (qstrncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            entries.emplace_back(*e);
    }
    entries.emplace_back("QT_QPA_PLATFORM=offscreen");
    return entries;
}

std::vector<char*> pointersTo(std::vector<QByteArray>& strings)
{
    std::vector<char*> pointers;
    for (QByteArray& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

struct Spawned
{
    pid_t pid = -1;
    int out = -1;
};

Spawned spawn(const QString& program, std::vector<QByteArray> arguments)
{
    Spawned child;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QByteArray path = QFile::encodeName(program);
    arguments.insert(arguments.begin(), path);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<QByteArray> environment = childEnvironment();
    std::vector<char*> envp = pointersTo(environment);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed != 0) {
        close(fds[0]);
        return child;
    }
    child.pid = pid;
    child.out = fds[0];
    return child;
}

// Ends the child, if still running, and collects it.
int endChild(pid_t pid, bool kill)
{
    if (kill)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

struct Kept
{
    QString path;
    QByteArray kind;
    qint64 bytes = -1;
    QDateTime modified;
    IQChildReader::Outcome outcome;
};

} // namespace

QByteArray IQChildReader::readerKey(const QByteArray& kind)
{
    const QByteArray lower = kind.toLower();
    for (const ChildKind& k : kChildKinds) {
        if (lower == k.kind)
            return k.key;
    }
    return kind;
}

QByteArray IQChildReader::kindOfKey(const QByteArray& key)
{
    for (const ChildKind& k : kChildKinds) {
        if (key == k.key)
            return k.kind;
    }
    return QByteArray();
}

QString IQChildReader::program()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kReaderName));
    if (QCoreApplication::instance() && QFileInfo(beside).isExecutable())
        return beside;
#ifdef IQ_CHILD_READER_PATH
    return QStringLiteral(IQ_CHILD_READER_PATH);
#else
    return beside;
#endif
}

IQChildReader::Outcome IQChildReader::run(const QString& path, const QByteArray& kind, Ask ask, const QSize& size,
                                          int frames, const std::function<bool()>& stopped)
{
    Outcome outcome;
    lastChildRefusal.clear();
    // The GUI thread never waits on a child.
    const QCoreApplication* app = QCoreApplication::instance();
    if ((app && QThread::currentThread() == app->thread()) || kindOfKey(kind).isEmpty())
        return outcome;
    ChildTurn turn(stopped);
    if (!turn.isHeld())
        return outcome;
    std::vector<QByteArray> arguments;
    arguments.emplace_back(ask == Ask::Facts ? "--facts" : "--read");
    if (size.isValid()) {
        arguments.emplace_back("--size");
        arguments.push_back(QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()));
    }
    if (frames > 0) {
        arguments.emplace_back("--frames");
        arguments.push_back(QByteArray::number(frames));
    }
    arguments.emplace_back("--kind");
    arguments.push_back(kindOfKey(kind));
    arguments.emplace_back("--");
    arguments.push_back(QFile::encodeName(path));
    const Spawned child = spawn(program(), arguments);
    if (child.pid < 0) {
        outcome.refusal = lastChildRefusal = notStartedText();
        return outcome;
    }

    // Everything the child writes, up to the pixels a child may hand back
    // and their records.
    const qint64 mostStream = kMemoryBytes + 64 * 1024 * 1024;
    QByteArray stream;
    QElapsedTimer clock;
    clock.start();
    bool stoppedHere = false;
    bool overTime = false;
    bool overMemory = false;
    char buffer[64 * 1024];
    for (;;) {
        if (stopped && stopped()) {
            stoppedHere = true;
            break;
        }
        if (clock.elapsed() >= qint64(kWallSeconds) * 1000) {
            overTime = true;
            break;
        }
        pollfd fd{child.out, POLLIN, 0};
        const int ready = poll(&fd, 1, kLookMs);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        const ssize_t count = read(child.out, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        if (stream.size() + count > mostStream) {
            overMemory = true;
            break;
        }
        stream.append(buffer, count);
    }
    close(child.out);
    const bool cut = stoppedHere || overTime || overMemory;
    const int status = endChild(child.pid, cut);
    if (stoppedHere)
        return outcome;
    if (overTime) {
        outcome.refusal = timeText(kWallSeconds);
    } else if (overMemory) {
        outcome.refusal = memoryText();
    } else if (WIFSIGNALED(status)) {
        // Past its processor time the system sends SIGXCPU, and SIGKILL
        // past the hard limit.
        const int signal = WTERMSIG(status);
        outcome.refusal = signal == SIGXCPU || signal == SIGKILL ? timeText(kWallSeconds) : failedText();
    } else if (WIFEXITED(status)) {
        const auto exit = IQChildPicture::Exit(WEXITSTATUS(status));
        if (exit == IQChildPicture::Exit::OverMemory)
            outcome.refusal = memoryText();
        else if (exit == IQChildPicture::Exit::Read && !IQChildPicture::parse(stream, kMemoryBytes, &outcome.picture))
            outcome.refusal = failedText();
        else if (exit == IQChildPicture::Exit::Read)
            outcome.read = true;
        else if (exit != IQChildPicture::Exit::NoPicture)
            outcome.refusal = failedText();
    } else {
        outcome.refusal = failedText();
    }
    lastChildRefusal = outcome.refusal;
    return outcome;
}

IQChildReader::Outcome IQChildReader::facts(const QString& path, const QByteArray& kind,
                                            const std::function<bool()>& stopped)
{
    constexpr int kKept = 32;
    static std::mutex mutex;
    static std::array<Kept, kKept> kept;
    static int next = 0;
    const QFileInfo info(path);
    const qint64 bytes = info.size();
    const QDateTime modified = info.lastModified();
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const Kept& k : kept) {
            if (k.path == path && k.kind == kind && k.bytes == bytes && k.modified == modified) {
                lastChildRefusal = k.outcome.refusal;
                return k.outcome;
            }
        }
    }
    const Outcome outcome = run(path, kind, Ask::Facts, QSize(), 0, stopped);
    // A stopped ask tells nothing to keep.
    if (!outcome.read && outcome.refusal.isEmpty() && stopped && stopped())
        return outcome;
    std::lock_guard<std::mutex> lock(mutex);
    kept[size_t(next)] = Kept{path, kind, bytes, modified, outcome};
    next = (next + 1) % kKept;
    return outcome;
}

QString IQChildReader::lastRefusal()
{
    return lastChildRefusal;
}

void IQChildReader::forgetRefusal()
{
    lastChildRefusal.clear();
}

QString IQChildReader::timeText(int seconds)
{
    return tr("The file could not be read within %n seconds.", nullptr, seconds);
}

QString IQChildReader::memoryText()
{
    return tr("The file needs more than %1 MB to be read.").arg(kMemoryBytes / (1024 * 1024));
}

QString IQChildReader::failedText()
{
    return tr("The reader failed on this file.");
}

QString IQChildReader::notStartedText()
{
    return tr("The reader for this kind of file could not be started.");
}
