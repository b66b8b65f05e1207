/*
 * Shows every template of the catalogue as one table row, with a check box in the Name column, and
 * enables OK once any row is checked. The constructor sets up the table, fills it from
 * DeviceTemplateCatalog and only then connects itemChanged. checkedTemplates() reads the check
 * states back, and the caller reads it after the dialog closes.
 */
#include "settings/deviceadddialog.h"
#include "ui_deviceadddialog.h"

#include "core/debugqt.h"
#include "settings/appsettings.h"
#include "settings/devicetemplatecatalog.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>

DeviceAddDialog::DeviceAddDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DeviceAddDialog)
{
    ui->setupUi(this);

    QTableWidget *table = ui->tableWidget;
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels(
        { QString(), tr("Name"), tr("Template"), tr("Producer"), tr("Description"), tr("Version") });
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
    table->setSortingEnabled(false);
    // Rows are kept at the header's minimum height so the table stays compact.
    table->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->minimumSectionSize());
    table->horizontalHeader()->setDefaultSectionSize(150);

    // OK starts disabled because every row starts unchecked.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    fillTableFromDeviceTemplateCatalog();
    // Connected after filling, so the rows being added do not count as checks.
    connect(table, &QTableWidget::itemChanged, this, &DeviceAddDialog::updateOkButton);
}

DeviceAddDialog::~DeviceAddDialog()
{
    delete ui;
}

QMap<QString, QString> DeviceAddDialog::checkedTemplates() const
{
    QMap<QString, QString> checked;
    const QTableWidget *table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *name = table->item(row, NameColumn);
        if (name && name->checkState() == Qt::Checked)
            checked.insert(name->text(), table->item(row, TemplateColumn)->text());
    }
    return checked;
}

void DeviceAddDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Select device template..."));
    QDialog::changeEvent(event);
}

void DeviceAddDialog::updateOkButton()
{
    // The state is recomputed from all rows on every item change. Since no cell is editable, only
    // check toggles change anything.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!checkedTemplates().isEmpty());
}

void DeviceAddDialog::fillTableFromDeviceTemplateCatalog()
{
    LOG_INFO << "";
    const DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
    const QStringList names = catalog->templateNames();
    for (const QString &name : names)
        appendTemplateRow(catalog->templateData(name), catalog->templatePath(name));
    // Only the narrow Source and Version columns are fitted to their content.
    ui->tableWidget->resizeColumnToContents(SourceColumn);
    ui->tableWidget->resizeColumnToContents(VersionColumn);
}

void DeviceAddDialog::appendTemplateRow(const QVariantMap &data, const QString &filePath)
{
    // "L" for a built-in template, "D" for one read from the user's folder.
    const bool builtin = filePath.startsWith(AppSettings::resourceTemplatesDir());
    // The order must follow the Column enum, because the loop below takes texts.at(column).
    const QStringList texts = {
        builtin ? QStringLiteral("L") : QStringLiteral("D"),
        data.value(QStringLiteral("name")).toString(),
        data.value(QStringLiteral("id")).toString(),
        data.value(QStringLiteral("producer")).toString(),
        data.value(QStringLiteral("comment")).toString(),
        data.value(QStringLiteral("version")).toString(),
    };

    QTableWidget *table = ui->tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < ColumnCount; ++column) {
        auto *item = new QTableWidgetItem(texts.at(column));
        // Editing and checking are removed from every cell, and the Name cell alone gets its check
        // box back.
        Qt::ItemFlags flags = item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        if (column == NameColumn) {
            flags |= Qt::ItemIsUserCheckable;
            item->setCheckState(Qt::Unchecked);
        }
        item->setFlags(flags);
        table->setItem(row, column, item);
    }
}
