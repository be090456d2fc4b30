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
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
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

// One reader process, which reads file after file until one ends it.
struct Child
{
    pid_t pid = -1;
    // Requests go in, answers come out.
    int in = -1;
    int out = -1;
    int served = 0;
};

Child spawn(const QString& program)
{
    Child child;
    int requests[2];
    int answers[2];
    if (pipe2(requests, O_CLOEXEC) != 0)
        return child;
    if (pipe2(answers, O_CLOEXEC) != 0) {
        close(requests[0]);
        close(requests[1]);
        return child;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, requests[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> arguments{path};
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<QByteArray> environment = childEnvironment();
    std::vector<char*> envp = pointersTo(environment);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(requests[0]);
    close(answers[1]);
    if (failed != 0) {
        close(requests[1]);
        close(answers[0]);
        return child;
    }
    child.pid = pid;
    child.in = requests[1];
    child.out = answers[0];
    return child;
}

// Ends the child, if still running, and collects it: how it ended.
int endChild(Child& child, bool kill)
{
    close(child.in);
    close(child.out);
    if (kill)
        ::kill(child.pid, SIGKILL);
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    child.pid = -1;
    return status;
}

// Readers waiting for their next file: starting one costs far more than a
// small file's read. A reader serves this many files, then makes way for a
// fresh one.
constexpr int kMostServed = 400;
constexpr size_t kMostIdle = 2;

std::mutex& idleMutex()
{
    static std::mutex m;
    return m;
}

std::vector<Child>& idleChildren()
{
    static std::vector<Child> idle;
    return idle;
}

// An idle reader, or a fresh one (fresh then says so).
Child takeChild(bool* fresh)
{
    {
        std::lock_guard<std::mutex> lock(idleMutex());
        if (!idleChildren().empty()) {
            Child child = idleChildren().back();
            idleChildren().pop_back();
            *fresh = false;
            return child;
        }
    }
    *fresh = true;
    return spawn(IQChildReader::program());
}

void giveBack(Child child)
{
    if (++child.served < kMostServed) {
        std::lock_guard<std::mutex> lock(idleMutex());
        if (idleChildren().size() < kMostIdle) {
            idleChildren().push_back(child);
            return;
        }
    }
    endChild(child, true);
}

// Writes the whole request; false when the reader is gone. A reader that
// ended meanwhile must not end the program with SIGPIPE.
bool sendRequest(const Child& child, const QByteArray& line)
{
    sigset_t pipeSignal;
    sigset_t old;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
    qsizetype sent = 0;
    while (sent < line.size()) {
        const ssize_t count = write(child.in, line.constData() + sent, size_t(line.size() - sent));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        sent += count;
    }
    if (sent < line.size()) {
        const timespec none{};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return sent == line.size();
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
    const QByteArray line = QByteArray(ask == Ask::Facts ? "facts " : "read ") + kindOfKey(kind) + ' '
        + QByteArray::number(size.isValid() ? size.width() : -1) + ' '
        + QByteArray::number(size.isValid() ? size.height() : -1) + ' ' + QByteArray::number(qMax(0, frames)) + ' '
        + QFile::encodeName(path).toHex() + '\n';

    // A reader that waited may have ended meanwhile: the file then goes to
    // a fresh one.
    for (;;) {
        bool fresh = false;
        Child child = takeChild(&fresh);
        if (child.pid < 0) {
            outcome.refusal = lastChildRefusal = notStartedText();
            return outcome;
        }
        // The answer: its outcome, the stream's length, the stream (at most
        // the pixels a child may hand back and their records).
        constexpr qsizetype kHead = 1 + sizeof(qint64);
        const qint64 mostStream = kMemoryBytes + 64 * 1024 * 1024;
        QByteArray answer;
        QElapsedTimer clock;
        clock.start();
        enum class End { Answered, Gone, Stopped, OverTime, OverMemory } end = End::Gone;
        char buffer[64 * 1024];
        if (sendRequest(child, line)) {
            for (;;) {
                if (stopped && stopped()) {
                    end = End::Stopped;
                    break;
                }
                if (clock.elapsed() >= qint64(kWallSeconds) * 1000) {
                    end = End::OverTime;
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
                answer.append(buffer, count);
                if (answer.size() < kHead)
                    continue;
                qint64 length = 0;
                std::memcpy(&length, answer.constData() + 1, sizeof length);
                if (length < 0 || length > mostStream) {
                    end = End::OverMemory;
                    break;
                }
                if (answer.size() > kHead + length)
                    break;
                if (answer.size() == kHead + length) {
                    end = End::Answered;
                    break;
                }
            }
        }
        if (end == End::Gone && answer.isEmpty() && !fresh) {
            endChild(child, true);
            continue;
        }
        if (end != End::Answered) {
            const int status = endChild(child, end != End::Gone);
            if (end == End::Stopped)
                return outcome;
            if (end == End::OverTime)
                outcome.refusal = timeText(kWallSeconds);
            else if (end == End::OverMemory)
                outcome.refusal = memoryText();
            else if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL))
                // Past its processor time the system sends SIGXCPU.
                outcome.refusal = timeText(kWallSeconds);
            else if (WIFEXITED(status) && IQChildPicture::Exit(WEXITSTATUS(status)) == IQChildPicture::Exit::OverMemory)
                outcome.refusal = memoryText();
            else
                outcome.refusal = failedText();
            lastChildRefusal = outcome.refusal;
            return outcome;
        }
        giveBack(child);
        const auto exit = IQChildPicture::Exit(quint8(answer.at(0)));
        if (exit == IQChildPicture::Exit::OverMemory)
            outcome.refusal = memoryText();
        else if (exit == IQChildPicture::Exit::Read
                 // Read in place: the stream can be hundreds of megabytes.
                 && !IQChildPicture::parse(QByteArray::fromRawData(answer.constData() + kHead, answer.size() - kHead),
                                           kMemoryBytes, &outcome.picture))
            outcome.refusal = failedText();
        else if (exit == IQChildPicture::Exit::Read)
            outcome.read = true;
        else if (exit != IQChildPicture::Exit::NoPicture)
            outcome.refusal = failedText();
        lastChildRefusal = outcome.refusal;
        return outcome;
    }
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
