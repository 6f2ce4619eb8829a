#include "Bdd.h"
#include "MessageState.h"
#include "ProgramFolder.h"
#include "platform/vb/Numbers.h"

#include <QFileInfo>

namespace qv::common {

namespace {

const QString fallbackIcon = QStringLiteral("1.ico");

// The icon name comes from the database: only a bare file name of the program folder is
// taken, so that it can never point elsewhere.
QString iconPath(const QString& icone)
{
    const bool bareName = !icone.isEmpty() && icone != QLatin1String(".") && icone != QLatin1String("..")
                          && !icone.contains(QLatin1Char('/')) && !icone.contains(QLatin1Char('\\'))
                          && !icone.contains(QLatin1Char(':'));
    if (bareName && QFileInfo(ProgramFolder::file(icone)).isFile())
        return ProgramFolder::file(icone);
    return ProgramFolder::file(fallbackIcon);
}

}  // namespace

void chargelangue()
{
    LanguageState loaded = languageState();
    QString icone;
    {
        auto active = bdd().OpenSnapshot("select numero, icone from traduc where actif=1 order by numero");
        if (active.EOF()) {
            loaded.langue = 1;
        } else {
            loaded.langue = vb::CInt(static_cast<double>(active["numero"].toLong()));
            icone = active["icone"].optText().value_or(QString());
            loaded.mes.fill(QString());
        }
    }
    loaded.cheminicone = iconPath(icone);

    auto texts = bdd().OpenSnapshot("select num, mes from langues where lang=?", {db::Value(loaded.langue)});
    for (; !texts.EOF(); texts.MoveNext()) {
        const std::int64_t num = texts["num"].toLong();
        if (num < 0 || num >= messageCount)
            continue;  // not a message number: a fault of the reference data, ignored
        loaded.mes[static_cast<std::size_t>(num)] = texts["mes"].optText().value_or(QString());
    }

    languageState() = loaded;
}

}  // namespace qv::common
