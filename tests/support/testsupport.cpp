/*
 * Gives test programs the source tree's location and whole-file text reading and writing.
 */
#include "support/testsupport.h"

#include <QFile>
#include <QtGlobal>

namespace testsupport {

QString sourceDir()
{
    return qEnvironmentVariable("FIELDTUNE_SOURCE_DIR");
}

QStringList textFileLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Only one final line end is dropped: "a\n\n" gives "a" and "", and a readable empty file
    // gives one empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

bool writeTextFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace testsupport
