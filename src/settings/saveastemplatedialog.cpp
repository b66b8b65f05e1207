/*
 * Collects the id, producer and comment of a new user template and keeps the OK button in step
 * with the id. Each setter, and each edit of the id field, runs by_id_changed(), which builds the
 * file name id + "." + suffix and enables OK only for a valid id whose file name is not denied.
 */
#include "settings/saveastemplatedialog.h"
#include "ui_saveastemplatedialog.h"

#include "core/debugqt.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

SaveAsTemplateDialog::SaveAsTemplateDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SaveAsTemplateDialog)
{
    ui->setupUi(this);
    // The validator refuses keystrokes outside the pattern, but text set by code bypasses it, so
    // by_id_changed() still checks the id itself.
    ui->le_id->setValidator(new QRegularExpressionValidator(
        QRegularExpression(DeviceTemplateCatalog::templateIdPattern()), this));
    connect(ui->le_id, &QLineEdit::textChanged, this, &SaveAsTemplateDialog::by_id_changed);
    by_id_changed(ui->le_id->text());
}

SaveAsTemplateDialog::~SaveAsTemplateDialog()
{
    delete ui;
}

void SaveAsTemplateDialog::setDeniedNames(const QStringList &fileNames)
{
    m_denied_names = fileNames;
    // The denied list decides which file names are taken, so OK is worked out again.
    by_id_changed(ui->le_id->text());
}

void SaveAsTemplateDialog::setSuffix(const QString &suffix)
{
    m_suffix = suffix;
    by_id_changed(ui->le_id->text());
}

void SaveAsTemplateDialog::setTemplateInfo(const TemplateInfo &info)
{
    ui->le_id->setText(info.id);
    ui->le_producer->setText(info.producer);
    ui->pte_comment->setPlainText(info.comment);
    ui->txtTemplatePath->setText(info.folder);
    // setText() skips the validator and emits nothing for an unchanged text.
    by_id_changed(ui->le_id->text());
}

TemplateInfo SaveAsTemplateDialog::templateInfo() const
{
    TemplateInfo info;
    info.id = ui->le_id->text();
    info.producer = ui->le_producer->text();
    info.comment = ui->pte_comment->toPlainText();
    return info;
}

void SaveAsTemplateDialog::by_id_changed(const QString &id)
{
    LOG_INFO << "m_denied_names =" << m_denied_names;
    const QString fileName = id + QLatin1Char('.') + m_suffix;
    // With suffix "json", id "pump1" gives "pump1.json"; OK stays disabled while that exact name
    // is in m_denied_names.
    const bool allowed = DeviceTemplateCatalog::isValidTemplateId(id) && !m_denied_names.contains(fileName);
    ui->bb->button(QDialogButtonBox::Ok)->setEnabled(allowed);
}
