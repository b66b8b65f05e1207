#pragma once

#include <QString>

class QWidget;

namespace SaveFileName {

// Asks for the name of a file to save (the file dialog with its caption,
// starting name or folder and filter). A name typed without a suffix gets
// `defaultSuffix`, so the file is of its kind all the same and the dialogs
// that open such files find it. Empty when the user cancels.
QString ask(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
            const QString &defaultSuffix);

} // namespace SaveFileName
