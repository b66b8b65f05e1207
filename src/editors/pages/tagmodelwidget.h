#pragma once

#include "editors/device/devicewidget.h"

#include <QPointer>

class QItemSelectionModel;
class QSortFilterProxyModel;
class Tag;

namespace Ui {
class TagModelWidget;
}

// The register map: every tag of the device in one table, and below it the
// selected tag with a value editor by its type, its value from the
// instrument, and the buttons to write or read that register again.
class TagModelWidget : public DeviceWidget
{
    Q_OBJECT
public:
    explicit TagModelWidget(DeviceEditor *editor);
    ~TagModelWidget() override;

    void initWidget() override;
    void showTagsInFields() override;

    void showTagData();
    void tagTableResizeColumns();
    // The value as decimal and hexadecimal text by the selected tag's type.
    QString formatValue(const QVariant &value) const;
    static QString formatValue(int deviceType, const QVariant &value);
    // Puts the value editor's value into the form field bound to the tag.
    bool copyValueToField();
    Tag *selectedTag() const;

signals:
    void modified();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onTagStateChanged();
    void onTagSelected(Tag *tag);
    void on_btnApply_clicked();
    void on_chkEnable_toggled(bool checked);
    void on_btnReadFromDevice_clicked();
    void onDeviceTagsDeleting();

private:
    void showWrittenTag();
    void releaseTag();
    void updateCommandState();
    // The value Apply sends: the user's, or the held value the editor shows
    // exactly and that was read or given; invalid otherwise.
    QVariant editorValue() const;
    // The value in the enabled and visible value editor; invalid when none.
    QVariant shownValue() const;
    bool hasValueEditor() const;
    // Writing what the editor shows would send the words the tag holds.
    bool showsHeldValue() const;
    void showError(const QString &text);

    Ui::TagModelWidget *ui;
    QSortFilterProxyModel *m_proxy = nullptr;
    QItemSelectionModel *m_selection = nullptr;
    QPointer<Tag> m_tag;
    QStringList m_fittedAddresses;
    // The user has set the value editor since the tag was shown: Apply
    // sends the user's value.
    bool m_typed = false;
};
