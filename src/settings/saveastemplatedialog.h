#pragma once

#include "settings/devicetemplatecatalog.h"

#include <QDialog>
#include <QStringList>

namespace Ui {
class SaveAsTemplateDialog;
}

// Names a new user template. OK is enabled only for an id of letters,
// digits, "_" and "-" whose file name (id + "." + suffix) is not among the
// denied names, compared case-sensitively.
class SaveAsTemplateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SaveAsTemplateDialog(QWidget *parent = nullptr);
    ~SaveAsTemplateDialog() override;

    // Set these two before setTemplateInfo().
    void setDeniedNames(const QStringList &fileNames);
    void setSuffix(const QString &suffix);
    QStringList deniedNames() const { return m_denied_names; }
    QString suffix() const { return m_suffix; }

    void setTemplateInfo(const TemplateInfo &info);
    // id, producer and comment as edited; folder and filePath empty.
    TemplateInfo templateInfo() const;

private slots:
    void by_id_changed(const QString &id);

private:
    Ui::SaveAsTemplateDialog *ui;
    QStringList m_denied_names;
    QString m_suffix;
};
