#pragma once

#include <QString>
#include <QStringList>

// The header lines of measurement and archive files: fields separated by
// ";". The free texts among them (identification, device name, comment)
// are escaped, so that a ";" or a line break in them cannot add fields or
// lines; the escape contains no ";", so readers that take the fields by
// position still find them in place. The fields of fixed form follow the
// free texts, so readers find them counting from the end of the line, also
// in files written before the escaping.
namespace headerfields {

// ";" as "%3B", line feed and carriage return as "%0A" and "%0D", and a "%"
// that would read as one of these escapes (or as "%25") as "%25".
QString escape(const QString &text);
// The text escape() was given; other "%" sequences stay as they are.
QString unescape(const QString &text);

// The line split at every ";", without the blank part after the final
// separator that the writers put at the end.
QStringList split(const QString &line);

// The free text of a header field: blanks around it removed, unescaped.
QString text(const QString &field);

} // namespace headerfields
