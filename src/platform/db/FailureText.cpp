/*
 * Turns engine result codes and errno values into French texts for the user, each naming the file
 * and saying what to do. The common failures share one table of texts indexed by the Failure
 * value, so the enum and the table must list the same entries in the same order, which a
 * compile-time check enforces. engineFailureText and fileFailureText map their codes onto that
 * enum, while the read-only and dangling-link texts are composed directly. Codes that no case
 * matches fall back to the engine's own text, or to a general text carrying the errno number.
 */
#include "FailureText.h"

#include <array>
#include <cerrno>
#include <sqlcipher/sqlite3.h>

namespace qv::db {
namespace {

// The failures of a file that the user can mend, each told by one text (%1: the file).
enum class Failure {
    notOpened,
    damaged,
    diskFull,
    readOnly,
    // Only fileFailureText reaches this one (EROFS), as it alone reaches missing and noRight; the
    // engine's read-only codes go to readOnly instead.
    readOnlyDisk,
    noRight,
    diskError,
    cannotOpen,
    inUse,
    noMemory,
    missing,
    folderInPlace,
    // Must stay last: the order check compares the table's length with this entry's value plus
    // one.
    notAFile,
};

// One row of the table: the failure it stands for, kept so the order check can see that row i
// holds failure i, and its UTF-16 text with %1 for the path.
struct FailureEntry {
    Failure failure;
    const char16_t* text;
};

constexpr FailureEntry failureTexts[] = {
    {Failure::notOpened,
     u"Le fichier %1 ne s'ouvre pas avec le mot de passe de quirvane.conf : ce fichier quirvane.conf n'est pas celui "
     u"de l'installation qui l'a créé, ou ce n'est pas une base de données Quirvane, ou il est endommagé.\r\nRemettez "
     u"le fichier quirvane.conf de cette installation, ou remplacez ce fichier par une sauvegarde faite avec elle."},
    {Failure::damaged, u"Le fichier %1 est endommagé.\r\nRemplacez-le par une sauvegarde saine."},
    {Failure::diskFull,
     u"Le disque où se trouve %1 est plein.\r\nLibérez de la place sur ce disque, puis recommencez."},
    {Failure::readOnly,
     u"Le fichier %1, ou son dossier, est en lecture seule.\r\nDonnez le droit d'écriture sur ce fichier et sur son "
     u"dossier, puis recommencez."},
    {Failure::readOnlyDisk,
     u"Le disque où se trouve %1 est en lecture seule : rien ne peut y être écrit.\r\nPlacez le dossier de Quirvane "
     u"sur un disque où l'on peut écrire, puis recommencez."},
    {Failure::noRight,
     u"Quirvane n'a pas le droit d'utiliser le fichier %1 ou son dossier.\r\nDonnez le droit de lecture et d'écriture "
     u"sur ce fichier et sur son dossier, puis recommencez."},
    {Failure::diskError,
     u"Erreur de lecture ou d'écriture sur le disque pour %1.\r\nVérifiez le disque, puis recommencez."},
    {Failure::cannotOpen,
     u"Le fichier %1 ne peut pas être ouvert ou son dossier n'accepte pas d'écriture.\r\nVérifiez que le fichier "
     u"existe et que son dossier est accessible en écriture, puis recommencez."},
    {Failure::inUse,
     u"Le fichier %1 est utilisé par un autre programme.\r\nFermez cet autre programme, puis recommencez."},
    {Failure::noMemory,
     u"Mémoire insuffisante pour travailler sur %1.\r\nFermez d'autres programmes, puis recommencez."},
    {Failure::missing, u"Le fichier %1 est introuvable."},
    {Failure::folderInPlace,
     u"À la place du fichier %1 se trouve un dossier.\r\nDéplacez ce dossier, puis recommencez."},
    {Failure::notAFile,
     u"À la place du fichier %1 se trouve autre chose qu'un fichier.\r\nDéplacez-le, puis recommencez."},
};

// Each failure at its own place in the table, so that its text is found by position.
constexpr bool tableInOrder()
{
    // Row i must hold the failure whose value is i; with 13 failures, rows 0 to 12 hold notOpened
    // through notAFile.
    for (std::size_t i = 0; i < std::size(failureTexts); ++i)
        if (failureTexts[i].failure != static_cast<Failure>(i))
            return false;
    // Comparing lengths also catches a table shorter than the enum, which the loop alone would let
    // pass.
    return std::size(failureTexts) == static_cast<std::size_t>(Failure::notAFile) + 1;
}
// A failure added to the enum without its text, or a text put out of place, stops the build here.
static_assert(tableInOrder());

QString textOf(Failure failure, const QString& path)
{
    // Indexes the table directly by the enum value, which the check above keeps right; the text's
    // %1 becomes the path.
    return QString::fromUtf16(failureTexts[static_cast<std::size_t>(failure)].text).arg(path);
}

// What the user can do about a database that cannot be written, before Quirvane starts again.
QString readOnlyRemedy(bool onReadOnlyDisk)
{
    return onReadOnlyDisk ? QStringLiteral("Placez le dossier de Quirvane sur un disque où l'on peut écrire, puis "
                                           "relancez Quirvane.")
                          : QStringLiteral("Donnez le droit d'écriture sur ce fichier et sur son dossier, puis "
                                           "relancez Quirvane.");
}

}  // namespace

QString engineFailureText(int resultCode, const QString& path, const QString& engineText)
{
    // Masks off the extended part of the code: SQLITE_IOERR_WRITE is 778, and 778 & 0xff = 10 =
    // SQLITE_IOERR, so every disk-error variant lands on one text.
    switch (resultCode & 0xff) {
    case SQLITE_NOTADB:
        return textOf(Failure::notOpened, path);
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return textOf(Failure::damaged, path);
    case SQLITE_FULL:
        return textOf(Failure::diskFull, path);
    case SQLITE_READONLY:
    // Permission and authorisation refusals get the read-only text, whose remedy (write rights on
    // the file and its folder) fits them too.
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return textOf(Failure::readOnly, path);
    case SQLITE_CANTOPEN:
        return textOf(Failure::cannotOpen, path);
    case SQLITE_IOERR:
        return textOf(Failure::diskError, path);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return textOf(Failure::inUse, path);
    case SQLITE_NOMEM:
        return textOf(Failure::noMemory, path);
    // Other codes, such as a syntax error or a broken constraint, are faults of a statement, so
    // the engine's text is kept.
    default:
        return engineText;
    }
}

QString readOnlyRefusalText(const QString& path, bool onReadOnlyDisk)
{
    const QString what = onReadOnlyDisk ? QStringLiteral("Le disque où se trouve la base de données %1")
                                        : QStringLiteral("La base de données %1");
    return what.arg(path) + QStringLiteral(" est en lecture seule : cette modification n'est pas enregistrée.\r\n")
           + readOnlyRemedy(onReadOnlyDisk);
}

QString readOnlyOpenedText(const QString& path, bool onReadOnlyDisk)
{
    // Unlike the refusal text, this one names the folder as well; both end with the same remedy,
    // chosen by onReadOnlyDisk.
    const QString what = onReadOnlyDisk ? QStringLiteral("Le disque où se trouve la base de données %1")
                                        : QStringLiteral("La base de données %1, ou son dossier,");
    return what.arg(path)
           + QStringLiteral(" est en lecture seule : les concours peuvent être consultés, mais aucune modification ne "
                            "pourra être enregistrée.\r\n")
           + readOnlyRemedy(onReadOnlyDisk);
}

QString fileFailureText(int error, const QString& path)
{
    switch (error) {
    // An exceeded quota and a file grown past its size limit are shown as a full disk.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return textOf(Failure::diskFull, path);
    case EROFS:
        return textOf(Failure::readOnlyDisk, path);
    case EACCES:
    case EPERM:
        return textOf(Failure::noRight, path);
    // ENOTDIR means a part of the path is not a folder, so the file is reported as not found.
    case ENOENT:
    case ENOTDIR:
        return textOf(Failure::missing, path);
    case EIO:
        return textOf(Failure::diskError, path);
    case EISDIR:
    // Both errors say a folder stands in the way of the file.
    case ENOTEMPTY:
        return textOf(Failure::folderInPlace, path);
    default:
        // Any other errno gets a general text with its number, for instance 110 read as "(erreur
        // système 110)".
        return QStringLiteral("Le fichier %1 n'a pas pu être lu ou écrit (erreur système %2).\r\nVérifiez le disque "
                              "et les droits sur son dossier, puis recommencez.")
            .arg(path)
            .arg(error);
    }
}

QString folderInPlaceText(const QString& path) { return textOf(Failure::folderInPlace, path); }

QString danglingLinkText(const QString& path, const QString& target)
{
    // The two-argument arg fills %1 and %2 in one pass, so a '%' inside the path is never taken
    // for a marker.
    return QStringLiteral("Le fichier %1 est un lien vers %2, qui est introuvable.\r\nRemettez à sa place le fichier "
                          "que désigne ce lien, puis recommencez.")
        .arg(path, target);
}

QString notAFileText(const QString& path) { return textOf(Failure::notAFile, path); }

}  // namespace qv::db
