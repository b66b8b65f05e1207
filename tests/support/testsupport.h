#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small helpers shared by the test programs.
namespace testsupport {

// The source tree, for tests that read committed resources directly.
QString sourceDir();

// The lines of a UTF-8 text file without their line ends (a last line end
// adds no empty line); empty when the file cannot be read.
QStringList textFileLines(const QString &fileName);
// Writes the bytes as the whole file; false when it cannot be written.
bool writeTextFile(const QString &fileName, const QByteArray &bytes);

} // namespace testsupport
