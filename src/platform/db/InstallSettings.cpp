/*
 * Reads and creates the settings file of an install folder, a text of key=value lines holding the
 * database password and a footer text. read parses the file, narrowing its rights if others could
 * read it, and raises DbError when it cannot be read or gives no password. createIfMissing writes
 * a new file readable by its owner alone, with the given password or a random one, and leaves an
 * existing file untouched.
 */
#include "InstallSettings.h"

#include "DbError.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::db {
namespace {

QString randomPassword()
{
    unsigned char bytes[16];
    std::size_t filled = 0;
    while (filled < sizeof bytes) {
        // getrandom may fill fewer bytes than asked, so the loop goes on from where it stopped; an
        // interrupted call is retried, and any other failure or zero bytes raises.
        const ssize_t n = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw DbError(QStringLiteral("Source aléatoire du système indisponible"));
        filled += static_cast<std::size_t>(n);
    }
    // 16 bytes give 32 hexadecimal characters, with no line break to cut the line format; the raw
    // bytes are overwritten once the text exists.
    const QString hex = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
    std::fill(std::begin(bytes), std::end(bytes), 0);
    return hex;
}

// The password is a secret: a file others can read goes back to its owner alone.
void keepPrivate(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // Any group or other bit makes the file owner-only; masking with S_IRWXU also drops set-id
    // bits. A failing stat or chmod is ignored and reading goes on.
    if (::stat(name.constData(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(name.constData(), status.st_mode & S_IRWXU);
}

}  // namespace

QString InstallSettings::pathIn(const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(FileName)); }

InstallSettings InstallSettings::read(const QString& folder)
{
    const QString path = pathIn(folder);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Paramètres d'installation illisibles : %1 (%2)").arg(path, file.errorString()));
    keepPrivate(path);
    QByteArray content = file.readAll();
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);  // a byte-order mark left by an editor
    InstallSettings settings;
    bool hasPassword = false;
    // The trailing CR is removed so a file saved with CRLF line ends reads the same.
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        // Split at the first '=', so a value may itself contain '='; a later line with the same
        // key replaces the earlier value, and unknown keys are ignored.
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        if (key == "password") {
            // Blanks an editor adds around the value are never part of the password.
            settings.password = value.trimmed();
            hasPassword = !value.isEmpty();
        } else if (key == "footer") {
            // Kept as written, blanks included.
            settings.footer = value;
        }
    }
    if (!hasPassword)
        throw DbError(QStringLiteral("Paramètres d'installation sans mot de passe : %1").arg(path));
    return settings;
}

bool InstallSettings::createIfMissing(const QString& folder, const std::optional<QString>& password)
{
    const QString path = pathIn(folder);
    // An existing file, whatever it holds, is left as it is and reported by false.
    if (QFile::exists(path))
        return false;
    const QString secret = password ? *password : randomPassword();
    // The file is read line by line, so a line break would cut the password, and an empty one
    // would make read refuse the file.
    if (secret.isEmpty() || secret.contains(u'\n') || secret.contains(u'\r'))
        throw DbError(QStringLiteral("Mot de passe d'installation invalide"));
    QByteArray content = "password=" + secret.toUtf8() + "\nfooter=\n";
    // Created 0600 from the start, whatever the umask, and never over an existing file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DbError(QStringLiteral("Écriture de %1 impossible").arg(path));
    // fchmod sets exactly 0600 whatever the umask took away at open; a short write counts as a
    // failure like an error.
    const bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, content.constData(), content.size()) == content.size()
                         && ::fsync(fd) == 0;
    ::close(fd);
    // The copy of the secret is wiped whether or not the writing succeeded.
    content.fill('\0');
    if (!written) {
        // A partly written file is removed, so a later createIfMissing does not find it and return
        // false.
        QFile::remove(path);
        throw DbError(QStringLiteral("Écriture de %1 impossible").arg(path));
    }
    return true;
}

}  // namespace qv::db
