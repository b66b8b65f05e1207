#include "editors/savefilename.h"

#include <QFileDialog>

namespace SaveFileName {

// Runs a modal save dialog and returns its first selected file, or an empty string when the dialog
// is not accepted.
QString ask(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
            const QString &defaultSuffix)
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string if no file is selected.
    return dialog.selectedFiles().value(0);
}

} // namespace SaveFileName
