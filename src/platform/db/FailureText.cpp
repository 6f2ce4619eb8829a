#include "FailureText.h"

#include <cerrno>
#include <sqlcipher/sqlite3.h>

namespace qv::db {
namespace {

// What the user can do about a database that cannot be written, before Quirvane starts again.
QString readOnlyRemedy(bool onReadOnlyDisk)
{
    return onReadOnlyDisk ? QStringLiteral("Placez le dossier de Quirvane sur un disque où l'on peut écrire, puis "
                                           "relancez Quirvane.")
                          : QStringLiteral("Donnez le droit d'écriture sur ce fichier et sur son dossier, puis "
                                           "relancez Quirvane.");
}

QString notOpened(const QString& path)
{
    return QStringLiteral("Le fichier %1 ne s'ouvre pas avec le mot de passe de quirvane.conf : ce fichier "
                          "quirvane.conf n'est pas celui de l'installation qui l'a créé, ou ce n'est pas une base de "
                          "données Quirvane, ou il est endommagé.\r\nRemettez le fichier quirvane.conf de cette "
                          "installation, ou remplacez ce fichier par une sauvegarde faite avec elle.")
        .arg(path);
}

QString damaged(const QString& path)
{
    return QStringLiteral("Le fichier %1 est endommagé.\r\nRemplacez-le par une sauvegarde saine.").arg(path);
}

QString diskFull(const QString& path)
{
    return QStringLiteral("Le disque où se trouve %1 est plein.\r\nLibérez de la place sur ce disque, puis "
                          "recommencez.")
        .arg(path);
}

QString readOnly(const QString& path)
{
    return QStringLiteral("Le fichier %1, ou son dossier, est en lecture seule.\r\nDonnez le droit d'écriture sur "
                          "ce fichier et sur son dossier, puis recommencez.")
        .arg(path);
}

QString readOnlyDisk(const QString& path)
{
    return QStringLiteral("Le disque où se trouve %1 est en lecture seule : rien ne peut y être écrit.\r\nPlacez le "
                          "dossier de Quirvane sur un disque où l'on peut écrire, puis recommencez.")
        .arg(path);
}

QString noRight(const QString& path)
{
    return QStringLiteral("Quirvane n'a pas le droit d'utiliser le fichier %1 ou son dossier.\r\nDonnez le droit de "
                          "lecture et d'écriture sur ce fichier et sur son dossier, puis recommencez.")
        .arg(path);
}

QString diskError(const QString& path)
{
    return QStringLiteral("Erreur de lecture ou d'écriture sur le disque pour %1.\r\nVérifiez le disque, puis "
                          "recommencez.")
        .arg(path);
}

}  // namespace

QString engineFailureText(int resultCode, const QString& path, const QString& engineText)
{
    switch (resultCode & 0xff) {
    case SQLITE_NOTADB:
        return notOpened(path);
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return damaged(path);
    case SQLITE_FULL:
        return diskFull(path);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return readOnly(path);
    case SQLITE_CANTOPEN:
        return QStringLiteral("Le fichier %1 ne peut pas être ouvert ou son dossier n'accepte pas d'écriture.\r\n"
                              "Vérifiez que le fichier existe et que son dossier est accessible en écriture, puis "
                              "recommencez.")
            .arg(path);
    case SQLITE_IOERR:
        return diskError(path);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Le fichier %1 est utilisé par un autre programme.\r\nFermez cet autre programme, "
                              "puis recommencez.")
            .arg(path);
    case SQLITE_NOMEM:
        return QStringLiteral("Mémoire insuffisante pour travailler sur %1.\r\nFermez d'autres programmes, puis "
                              "recommencez.")
            .arg(path);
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
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull(path);
    case EROFS:
        return readOnlyDisk(path);
    case EACCES:
    case EPERM:
        return noRight(path);
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Le fichier %1 est introuvable.").arg(path);
    case EIO:
        return diskError(path);
    case EISDIR:
    case ENOTEMPTY:
        return folderInPlaceText(path);
    default:
        return QStringLiteral("Le fichier %1 n'a pas pu être lu ou écrit (erreur système %2).\r\nVérifiez le disque "
                              "et les droits sur son dossier, puis recommencez.")
            .arg(path)
            .arg(error);
    }
}

QString folderInPlaceText(const QString& path)
{
    return QStringLiteral("À la place du fichier %1 se trouve un dossier.\r\nDéplacez ce dossier, puis recommencez.")
        .arg(path);
}

QString danglingLinkText(const QString& path, const QString& target)
{
    return QStringLiteral("Le fichier %1 est un lien vers %2, qui est introuvable.\r\nRemettez à sa place le fichier "
                          "que désigne ce lien, puis recommencez.")
        .arg(path, target);
}

QString notAFileText(const QString& path)
{
    return QStringLiteral("À la place du fichier %1 se trouve autre chose qu'un fichier.\r\nDéplacez-le, puis "
                          "recommencez.")
        .arg(path);
}

}  // namespace qv::db
