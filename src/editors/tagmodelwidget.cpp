/*
 * Tag table of a device editor. The constructor shows the editor's tag table model through a sort
 * and filter proxy with its own selection model. onTagSelected records the chosen tag, which
 * selectedTag and formatValue use. The other slots have empty bodies.
 */
#include "editors/tagmodelwidget.h"
#include "ui_tagmodelwidget.h"

#include "core/tag.h"
#include "editors/deviceeditor.h"
#include "editors/tagtablemodel.h"

#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

TagModelWidget::TagModelWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , ui(new Ui::TagModelWidget)
{
    ui->setupUi(this);
    // The view shows proxy indexes, which need mapping through m_proxy before use with the source
    // model.
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(editor->tagTableModel());
    ui->tableView->setModel(m_proxy);
    // The selection model is built on the proxy and parented to it, so it is destroyed together
    // with the proxy.
    m_selection = new QItemSelectionModel(m_proxy, m_proxy);
    ui->tableView->setSelectionModel(m_selection);
}

TagModelWidget::~TagModelWidget()
{
    delete ui;
}

void TagModelWidget::initWidget() {}
void TagModelWidget::showTagsInFields() {}
void TagModelWidget::showTagData() {}
void TagModelWidget::tagTableResizeColumns() {}
QString TagModelWidget::formatValue(const QVariant &value) const
{
    // Uses the selected tag's device type, or TypeInt32 when no tag is selected.
    return formatValue(m_tag ? m_tag->deviceType() : TypeInt32, value);
}
QString TagModelWidget::formatValue(int, const QVariant &value)
{
    // The type is ignored: every value is turned into text by QVariant::toString.
    return value.toString();
}
bool TagModelWidget::copyValueToField()
{
    return false;
}
void TagModelWidget::changeEvent(QEvent *) {}
void TagModelWidget::onTagStateChanged() {}
void TagModelWidget::onTagSelected(Tag *tag)
{
    m_tag = tag;
}
void TagModelWidget::on_btnApply_clicked() {}
void TagModelWidget::on_chkEnable_toggled(bool) {}
void TagModelWidget::on_btnReadFromDevice_clicked() {}
void TagModelWidget::onDeviceTagsDeleting() {}
void TagModelWidget::releaseTag() {}
QVariant TagModelWidget::editorValue() const
{
    return QVariant();
}
Tag *TagModelWidget::selectedTag() const
{
    return m_tag.data();
}
