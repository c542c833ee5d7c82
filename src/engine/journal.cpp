#include "engine/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/error.h"
#include "engine/lock_file.h"

namespace engine {
namespace {

// "<database>-rvjournal-<transaction>"; earlier builds kept a single "<database>-rvjournal".
const QString kJournalMark = QStringLiteral("-rvjournal");
// A journal while it is being written, before it is locked and complete.
const QString kDraftMark = QStringLiteral("-rvjdraft-");
constexpr qint64 kLongestTransactionId = 64;

QString newTransactionId() {
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                    QLatin1Char('0'));
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// True when the name still leads to the open file: nobody removed or replaced it meanwhile.
bool stillNamed(const QString& path, int fd) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(nativePath(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Makes a new name in a folder durable, as fsync of the file alone does not.
bool syncFolderOf(const QString& path) {
    const int fd = ::open(nativePath(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

QStringList filesIn(const QString& folder, const QStringList& patterns) {
    QStringList out;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
        out << dir.filePath(name);
    return out;
}

}  // namespace

Journal::Journal(QString path, QString transactionId, int fd)
    : path_(std::move(path)), transactionId_(std::move(transactionId)), fd_(fd) {}

Journal::~Journal() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::unique_ptr<Journal> Journal::begin(const QString& databasePath) {
    const QString id = newTransactionId();
    const QString draft = databasePath + kDraftMark + id;
    const int fd = ::open(nativePath(draft).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        throw Error(Error::Code::Io,
                    QStringLiteral("cannot create the journal %1: %2").arg(draft, systemError()));
    std::unique_ptr<Journal> journal(new Journal(draft, id, fd));
    const auto fail = [&journal](const QString& what) {
        const QString reason = systemError();
        const QString path = journal->path_;
        journal->remove();
        throw Error(Error::Code::Io,
                    QStringLiteral("cannot %1 the journal %2: %3").arg(what, path, reason));
    };
    // Locked before it bears a journal's name, so that no recovery ever finds it unlocked while
    // its writer lives.
    if (!tryLockByte(fd, 0, true))
        fail(QStringLiteral("lock"));
    if (!writeAll(fd, id.toLatin1()) || ::fsync(fd) != 0)
        fail(QStringLiteral("write"));
    const QString path = journalPathOf(databasePath, id);
    if (::rename(nativePath(draft).constData(), nativePath(path).constData()) != 0)
        fail(QStringLiteral("name"));
    journal->path_ = path;
    if (!syncFolderOf(path))
        fail(QStringLiteral("store"));
    return journal;
}

std::unique_ptr<Journal> Journal::claimAbandoned(const QString& journalPath) {
    const int fd = ::open(nativePath(journalPath).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return nullptr;
    // The lock tells whether the writer lives. Taken, the name must still lead to this file:
    // else another recovery removed it in between, and it is no longer anybody's to report.
    if (!tryLockByte(fd, 0, true) || !stillNamed(journalPath, fd)) {
        ::close(fd);
        return nullptr;
    }
    char text[kLongestTransactionId];
    const ssize_t n = ::pread(fd, text, sizeof text, 0);
    const QString id = n > 0 ? QString::fromLatin1(text, n).trimmed() : QString();
    return std::unique_ptr<Journal>(new Journal(journalPath, id, fd));
}

void Journal::remove() {
    if (fd_ < 0)
        return;
    ::unlink(nativePath(path_).constData());
    ::close(fd_);
    fd_ = -1;
}

QString journalPathOf(const QString& databasePath, const QString& transactionId) {
    return databasePath + kJournalMark + QLatin1Char('-') + transactionId;
}

QString databasePathOfJournal(const QString& journalPath) {
    return journalPath.left(journalPath.lastIndexOf(kJournalMark));
}

QStringList journalFilesIn(const QString& folder) {
    return filesIn(folder, {QLatin1Char('*') + kJournalMark,
                            QLatin1Char('*') + kJournalMark + QStringLiteral("-*")});
}

void removeAbandonedJournalDrafts(const QString& folder) {
    for (const QString& draft : filesIn(folder, {QLatin1Char('*') + kDraftMark + QLatin1Char('*')}))
        if (auto abandoned = Journal::claimAbandoned(draft))
            abandoned->remove();
}

}  // namespace engine
