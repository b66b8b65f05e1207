#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QVariantMap>

namespace Ui {
class DeviceAddDialog;
}

// Lists every template of the catalogue with a check box each; OK hands
// back the checked ones. OK stays disabled while none is checked.
class DeviceAddDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column { SourceColumn, NameColumn, TemplateColumn, ProducerColumn, DescriptionColumn, VersionColumn, ColumnCount };

    explicit DeviceAddDialog(QWidget *parent = nullptr);
    ~DeviceAddDialog() override;

    // Checked template "name" -> its "id", in name order.
    QMap<QString, QString> checkedTemplates() const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void updateOkButton();

private:
    void fillTableFromDeviceTemplateCatalog();
    void appendTemplateRow(const QVariantMap &data, const QString &filePath);

    Ui::DeviceAddDialog *ui;
};
