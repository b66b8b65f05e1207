#include "editors/pages/tagmodelwidget.h"
#include "ui_tagmodelwidget.h"

#include "core/debugqt.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/unknownvaluedisplay.h"
#include "editors/device/writtenwords.h"
#include "editors/languagelocale.h"
#include "editors/pages/tagtablemodel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QSpinBox>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool isFloatType(int type)
{
    return type == TypeFloat32 || type == TypeFloat64;
}

bool isIntegerType(int type)
{
    return type >= TypeInt16 && type <= TypeUInt32;
}

// The range of a value editor: the tag's two limits, or else the whole
// range of its type (so no register value is clamped on display or written
// clamped).
QPair<double, double> limitsRange(const Tag *tag)
{
    const QVariantList limits = tag->limits();
    if (limits.size() == 2)
        return {limits.at(0).toDouble(), limits.at(1).toDouble()};
    switch (tag->deviceType()) {
    case TypeInt16:
        return {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    case TypeUInt16:
        return {0, std::numeric_limits<quint16>::max()};
    case TypeInt32:
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    case TypeUInt32:
        return {0, double(std::numeric_limits<quint32>::max())};
    default:
        return {-1999, 9999};
    }
}

// The limits' range, widened to the held value: a register may hold a
// value beyond its limits, and the editor shows it as it is, not clamped.
QPair<double, double> editorRange(const Tag *tag, const QPair<double, double> &limits)
{
    bool number = false;
    const double held = tag->value().toDouble(&number);
    if (!number || !std::isfinite(held))
        return limits;
    return {qMin(limits.first, held), qMax(limits.second, held)};
}

// The fewest decimals (at least two) that show the value exactly: a float32
// as the same single-precision number, a float64 to its 15 digits.
int decimalsFor(double value, int type)
{
    constexpr int kMinDecimals = 2;
    const int maxDecimals = type == TypeFloat32 ? 10 : 15;
    if (!std::isfinite(value))
        return kMinDecimals;
    for (int decimals = kMinDecimals; decimals < maxDecimals; ++decimals) {
        const double shown = QString::number(value, 'f', decimals).toDouble();
        const bool exact = type == TypeFloat32 ? float(shown) == float(value)
                                               : std::fabs(shown - value) <= std::fabs(value) * 1e-15;
        if (exact)
            return decimals;
    }
    return maxDecimals;
}

} // namespace

TagModelWidget::TagModelWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
    , ui(new Ui::TagModelWidget)
{
    ui->setupUi(this);
    TagTableModel *model = editor->tagTableModel();
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(model);
    m_proxy->setSortRole(TagTableModel::SortRole);
    ui->tableView->setModel(m_proxy);
    connect(model, &TagTableModel::tagSelected, this, &TagModelWidget::onTagSelected);
    m_selection = new QItemSelectionModel(m_proxy, m_proxy);
    ui->tableView->setSelectionModel(m_selection);
    connect(m_selection, &QItemSelectionModel::currentChanged, model, &TagTableModel::onItemActivated);
    connect(editor, &DeviceEditor::deviceTagsDeleting, this, &TagModelWidget::onDeviceTagsDeleting);
    connect(editor, &DeviceEditor::updateWidgetButtons, this, &TagModelWidget::updateCommandState);

    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->sortByColumn(TagTableModel::AddressColumn, Qt::AscendingOrder);
    ui->tableView->setSortingEnabled(true);
    ui->tableView->setAlternatingRowColors(true);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->tableView->setFont(editor->font());
    // The page sits in a model's form, which may have a locale of its own;
    // the register map's numbers read as the chosen language does.
    setLocale(LanguageLocale::current());
    // The value editors' own changes are the user's (the page's are made
    // with their signals blocked).
    const auto typed = [this] { m_typed = true; };
    connect(ui->spnValue, &QSpinBox::valueChanged, this, typed);
    connect(ui->dspnValue, &QDoubleSpinBox::valueChanged, this, typed);
    connect(ui->cmbValue, &QComboBox::currentIndexChanged, this, typed);
    // Typing the number the editor already shows changes no value, and is
    // still the user's.
    for (QAbstractSpinBox *box : {static_cast<QAbstractSpinBox *>(ui->spnValue),
                                  static_cast<QAbstractSpinBox *>(ui->dspnValue)}) {
        if (auto *line = box->findChild<QLineEdit *>())
            connect(line, &QLineEdit::textEdited, this, typed);
    }
}

TagModelWidget::~TagModelWidget()
{
    delete ui;
}

Tag *TagModelWidget::selectedTag() const
{
    return m_tag.data();
}

void TagModelWidget::initWidget()
{
    LOG_INFO;
    ui->gbxTag->hide();
    onDeviceTagsDeleting();
    QHeaderView *header = ui->tableView->verticalHeader();
    header->setDefaultSectionSize(header->minimumSectionSize());
}

void TagModelWidget::showTagsInFields()
{
    LOG_INFO;
    editor->clearHiddenFieldsModified();
    editor->setTagListForTagModel();
    tagTableResizeColumns();
    onDeviceTagsDeleting();
}

void TagModelWidget::tagTableResizeColumns()
{
    LOG_INFO;
    // The same address texts give the same width.
    QStringList addresses;
    for (const Tag *tag : editor->tagTableModel()->tagList())
        addresses.append(tag->addressText());
    if (!addresses.isEmpty() && addresses == m_fittedAddresses)
        return;
    ui->tableView->resizeColumnToContents(TagTableModel::AddressColumn);
    m_fittedAddresses = addresses;
}

void TagModelWidget::releaseTag()
{
    if (Tag *tag = m_tag.data()) {
        disconnect(tag, &ServerItem::stateChanged, this, &TagModelWidget::onTagStateChanged);
        disconnect(tag, &Tag::valueChanged, this, &TagModelWidget::onTagStateChanged);
    }
    m_tag = nullptr;
}

void TagModelWidget::onDeviceTagsDeleting()
{
    LOG_INFO;
    releaseTag();
    ui->gbxTag->hide();
}

void TagModelWidget::onTagSelected(Tag *tag)
{
    LOG_INFO;
    releaseTag();
    m_tag = tag;
    if (!tag) {
        ui->gbxTag->hide();
        return;
    }
    connect(tag, &ServerItem::stateChanged, this, &TagModelWidget::onTagStateChanged);
    connect(tag, &Tag::valueChanged, this, &TagModelWidget::onTagStateChanged);
    showTagData();
}

void TagModelWidget::onTagStateChanged()
{
    showTagData();
}

void TagModelWidget::showTagData()
{
    LOG_INFO;
    Tag *tag = m_tag.data();
    if (!tag) {
        ui->gbxTag->hide();
        return;
    }
    ui->gbxTag->show();
    m_typed = false;
    ui->lbTextValue->show();
    ui->chkEnable->show();
    ui->btnApply->show();
    ui->gbxTag->setTitle(tag->comment());
    {
        const QSignalBlocker blocker(ui->chkEnable);
        ui->chkEnable->setChecked(tag->isEnabled());
    }

    const int type = tag->deviceType();
    const bool comboChoice = !tag->valueTexts().isEmpty() && tag->name() != QLatin1String("access");
    const bool hasSnapshot = editor->hasDeviceData();
    const int access = tag->access();
    const auto limits = limitsRange(tag);
    const auto range = editorRange(tag, limits);
    // A uint32 register holds more than a QSpinBox can: it is edited in the
    // double spin box without decimals.
    const bool wide = type == TypeUInt32 && !comboChoice;

    if (isFloatType(type)) {
        const QVariantList limits = tag->limits();
        const float min = limits.size() == 2 ? limits.at(0).toFloat() : -1999.0f;
        const float max = limits.size() == 2 ? limits.at(1).toFloat() : 9999.0f;
        const double value = type == TypeFloat32 ? double(tag->value().toFloat()) : tag->value().toDouble();
        const QSignalBlocker blocker(ui->dspnValue);
        // The editor holds the tag's value as it is, so an Apply without an
        // edit sends what the instrument holds, not a clamped or rounded value.
        ui->dspnValue->setDecimals(decimalsFor(value, type));
        if (std::isfinite(value))
            ui->dspnValue->setRange(qMin(double(min), value), qMax(double(max), value));
        else
            ui->dspnValue->setRange(min, max);
        ui->dspnValue->setValue(value);
        ui->lbMinMax->setText(QStringLiteral("  [ %1 : %2 ]  ")
                                  .arg(QString::number(min, 'g', 6), QString::number(max, 'g', 6)));
        ui->lbCmbMinMax->hide();
    } else if (isIntegerType(type) && comboChoice) {
        const QSignalBlocker blocker(ui->cmbValue);
        editor->loadComboBox(tag, ui->cmbValue, tag->property("values_prefix").toString());
        ui->lbCmbMinMax->show();
        ui->lbMinMax->hide();
        ui->lbCmbMinMax->setText(QStringLiteral("[ %1 : %2 ]").arg(qint64(limits.first)).arg(qint64(limits.second)));
    } else if (wide) {
        const QSignalBlocker blocker(ui->dspnValue);
        ui->dspnValue->setDecimals(0);
        ui->dspnValue->setRange(range.first, range.second);
        ui->dspnValue->setValue(tag->value().toDouble());
        ui->lbMinMax->setText(QStringLiteral("  [ %1 : %2 ]  ").arg(qint64(limits.first)).arg(qint64(limits.second)));
        ui->lbCmbMinMax->hide();
    } else if (isIntegerType(type)) {
        const QSignalBlocker blocker(ui->spnValue);
        ui->spnValue->setRange(int(range.first), int(range.second));
        ui->spnValue->setValue(tag->value().toInt());
        ui->lbMinMax->setText(QStringLiteral("  [ %1 : %2 ]  ").arg(qint64(limits.first)).arg(qint64(limits.second)));
        ui->lbCmbMinMax->hide();
    }

    // A value no read reached is shown as none, here as on the form.
    for (QWidget *valueEditor : {static_cast<QWidget *>(ui->spnValue), static_cast<QWidget *>(ui->dspnValue),
                                 static_cast<QWidget *>(ui->cmbValue)}) {
        if (editor->isTagValueUnknown(tag->name()))
            UnknownValueDisplay::show(valueEditor);
        else
            UnknownValueDisplay::clear(valueEditor);
    }

    ui->lbType->setText(deviceTypeName(type) + QStringLiteral(" - ") + accessName(access, true));
    if (hasSnapshot) {
        if (!tag->isEnabled())
            ui->lbValueFromDevice->setText(tr("Tag is not enabled"));
        else if (editor->isDeviceDataValueUnknown(tag->name()))
            ui->lbValueFromDevice->setText(tr("Not read from the device"));
        else
            ui->lbValueFromDevice->setText(QStringLiteral(" ") + formatValue(editor->deviceDataTagValue(tag->name())));
    }

    ui->spnValue->setVisible(isIntegerType(type) && !comboChoice && !wide);
    ui->dspnValue->setVisible(isFloatType(type) || wide);
    ui->cmbValue->setVisible(isIntegerType(type) && comboChoice);
    ui->lbMinMax->setVisible(!(isIntegerType(type) && comboChoice));

    const bool writable = access != AccessReadOnly;
    ui->spnValue->setEnabled(writable);
    ui->dspnValue->setEnabled(writable);
    ui->cmbValue->setEnabled(writable);

    ui->lbTextFromDevice->setVisible(hasSnapshot);
    ui->lbValueFromDevice->setVisible(hasSnapshot);
    ui->btnReadFromDevice->setVisible(hasSnapshot);

    if (tag->stateFlag() == ServerItem::StateFailed)
        ui->lbError->setText(QStringLiteral("<p style=\"color: red;\">%1</p>").arg(tag->errorText()));
    else
        ui->lbError->setText(hasSnapshot ? tr("<p style=\"color: green;\">Ok</p>") : QString());
    updateCommandState();
}

void TagModelWidget::updateCommandState()
{
    const Tag *tag = m_tag.data();
    if (!tag)
        return;
    const bool free = !DeviceEditor::isAnyEditorBusy();
    bool apply = tag->access() != AccessReadOnly;
    if (editor->settingsTagList().isEmpty()) {
        ui->btnApply->setText(tr("Write"));
    } else {
        ui->btnApply->setText(tr("Apply"));
        QWidget *field = editor->fieldByTag(tag->name());
        apply = apply && field && field->isEnabled();
    }
    ui->btnApply->setEnabled(apply && free);
    ui->btnReadFromDevice->setEnabled(free);
}

QString TagModelWidget::formatValue(const QVariant &value) const
{
    return formatValue(m_tag ? m_tag->deviceType() : TypeInt32, value);
}

QString TagModelWidget::formatValue(int deviceType, const QVariant &value)
{
    const QString form = QStringLiteral("%1 / 0x%2");
    switch (deviceType) {
    case TypeBit: {
        const QString digit = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        return form.arg(digit, digit);
    }
    case TypeInt16: {
        const qint16 v = qint16(value.toInt());
        return form.arg(QString::number(v), QString::number(quint64(qint64(v)), 16));
    }
    case TypeUInt16: {
        const quint16 v = quint16(value.toUInt());
        return form.arg(QString::number(v), QString::number(v, 16));
    }
    case TypeInt32: {
        const qint32 v = qint32(value.toLongLong());
        return form.arg(QString::number(v), QString::number(quint64(qint64(v)), 16));
    }
    case TypeUInt32: {
        const quint32 v = quint32(value.toLongLong());
        return form.arg(QString::number(v), QString::number(v, 16));
    }
    case TypeFloat32: {
        const float f = value.toFloat();
        quint32 bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        return form.arg(QString::number(double(f), 'g', 6), QString::number(bits, 16));
    }
    case TypeFloat64: {
        const double d = value.toDouble();
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        return form.arg(QString::number(d, 'g', 6), QString::number(bits, 16));
    }
    default:
        return form.arg(value.toString(), QString());
    }
}

bool TagModelWidget::copyValueToField()
{
    const Tag *tag = m_tag.data();
    QWidget *field = tag ? editor->fieldByTag(tag->name()) : nullptr;
    // A blank stays a blank: the value editor's minimum is nobody's value.
    const QVariant value = editorValue();
    if (!field || !value.isValid())
        return false;
    // A disabled field does not take its value into the tag: it would show
    // a value its tag does not hold.
    if (!field->isEnabled())
        return false;
    if (auto *box = qobject_cast<QComboBox *>(field)) {
        const int index = box->findData(value.toInt());
        if (index < 0)
            return false;
        box->setCurrentIndex(index);
        return true;
    }
    // A field would clamp a value beyond its range into one nobody gave.
    if (auto *box = qobject_cast<QDoubleSpinBox *>(field)) {
        const double number = value.toDouble();
        if (number < box->minimum() || number > box->maximum())
            return false;
        box->setValue(number);
        return true;
    }
    if (auto *box = qobject_cast<QSpinBox *>(field)) {
        const qlonglong number = value.toLongLong();
        if (number < box->minimum() || number > box->maximum())
            return false;
        box->setValue(int(number));
        return true;
    }
    return false;
}

QVariant TagModelWidget::editorValue() const
{
    const Tag *tag = m_tag.data();
    if (!tag)
        return QVariant();
    // The editor of a value nobody gave shows none until the user sets it,
    // and one it shows only roughly is not the register's.
    if (!m_typed && (editor->isTagValueUnknown(tag->name()) || !showsHeldValue()))
        return QVariant();
    return shownValue();
}

bool TagModelWidget::hasValueEditor() const
{
    for (const QWidget *valueEditor : {static_cast<QWidget *>(ui->spnValue), static_cast<QWidget *>(ui->dspnValue),
                                       static_cast<QWidget *>(ui->cmbValue)}) {
        if (valueEditor->isEnabled() && valueEditor->isVisibleTo(this))
            return true;
    }
    return false;
}

bool TagModelWidget::showsHeldValue() const
{
    const Tag *tag = m_tag.data();
    const QVariant shown = shownValue();
    return tag && shown.isValid() && WrittenWords::same(tag->deviceType(), shown, tag->value());
}

QVariant TagModelWidget::shownValue() const
{
    const Tag *tag = m_tag.data();
    if (!tag)
        return QVariant();
    if (ui->cmbValue->isEnabled() && ui->cmbValue->isVisibleTo(this))
        return ui->cmbValue->currentIndex() < 0 ? QVariant() : QVariant(ui->cmbValue->currentData().toInt());
    if (ui->spnValue->isEnabled() && ui->spnValue->isVisibleTo(this))
        return ui->spnValue->value();
    if (ui->dspnValue->isEnabled() && ui->dspnValue->isVisibleTo(this)) {
        if (tag->deviceType() == TypeUInt32)
            return QVariant(quint32(ui->dspnValue->value()));
        return ui->dspnValue->value();
    }
    return QVariant();
}

void TagModelWidget::on_btnApply_clicked()
{
    const QPointer<Tag> tag = m_tag;
    if (!tag || !canRunCommand())
        return;
    const QString name = tag->name();
    QWidget *field = editor->fieldByTag(name);
    const bool usersValue = m_typed;
    // A value the editor shows only roughly (beyond its decimals, a NaN, an
    // entry its list lacks) is not what the register holds: nothing goes
    // out until the user gives a value.
    if (!usersValue && !editor->isTagValueUnknown(name) && hasValueEditor() && !showsHeldValue()) {
        showError(tr("The value of '%1' cannot be shown here exactly: enter the value to write.").arg(name));
        return;
    }
    const QVariant value = editorValue();
    // A value the user set goes out as the user's; otherwise the editor
    // sends the tag's value only when it was read or given by the user. A
    // blank is no value: the gate says so, and nothing is asked or copied.
    if (!editor->mayWrite(name, value, usersValue))
        return;
    if (field && !editor->isDeviceChecked()) {
        if (!copyValueToField())
            showError(tr("The form takes no %1 here: not applied.").arg(value.toString()));
        return;
    }
    // Checked first, as for every other write: a device whose address is
    // not known is asked nothing (unit 0 is every instrument on the line).
    if (!ensureDeviceChecked() || !tag)
        return;
    const auto answer = QMessageBox::warning(
        this, QStringLiteral("fieldtune"),
        tr("Do you really want to write this value '%1' in to register of device?").arg(value.toString()),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer != QMessageBox::Yes || !tag)
        return;
    // The form's field follows the write only when the instrument took it
    // (forceWriteTag shows it then); a refused value is nowhere kept.
    {
        DeviceEditor::BusyScope scope(editor);
        if (usersValue)
            editor->forceWriteUserValue(name, value, field == nullptr);
        else
            editor->forceWriteTag(name, value, field == nullptr);
    }
    showWrittenTag();
}

void TagModelWidget::showError(const QString &text)
{
    ui->lbError->setText(QStringLiteral("<p style=\"color: red;\">%1</p>").arg(text.toHtmlEscaped()));
}

// The tag's value and origin once its write is done: the value editor never
// keeps a blank (or an edit) from before the write that Apply would send.
void TagModelWidget::showWrittenTag()
{
    if (m_tag)
        showTagData();
}

void TagModelWidget::on_chkEnable_toggled(bool checked)
{
    LOG_INFO << checked;
    if (Tag *tag = m_tag.data())
        editor->setTagEnabled(tag->name(), checked, false);
}

void TagModelWidget::on_btnReadFromDevice_clicked()
{
    Tag *tag = m_tag.data();
    if (!tag || !canRunCommand())
        return;
    const QString name = tag->name();
    {
        DeviceEditor::BusyScope scope(editor);
        if (!editor->readTag(name) || !m_tag)
            return;
    }
    editor->setDeviceDataTagValue(name, m_tag->value());
    // The value editor and the form field show the value just read (a read
    // handed to the polling thread signals the page only later); the form
    // then holds what the instrument holds, so nothing is marked.
    showTagData();
    ui->lbValueFromDevice->setText(QStringLiteral(" ") + formatValue(editor->deviceDataTagValue(name)));
    editor->showTagInField(name);
    editor->setTagModified(name, false, false);
}

void TagModelWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    setLocale(LanguageLocale::current());
    if (!m_tag)
        return;
    // The form's retranslation puts its placeholders back: the selected tag
    // is shown again, keeping a value the user is still editing.
    const int number = ui->spnValue->value();
    const double fraction = ui->dspnValue->value();
    const int choice = ui->cmbValue->currentIndex();
    const bool typed = m_typed;
    showTagData();
    m_typed = typed;
    const QSignalBlocker spinBlocker(ui->spnValue);
    const QSignalBlocker doubleBlocker(ui->dspnValue);
    const QSignalBlocker comboBlocker(ui->cmbValue);
    ui->spnValue->setValue(number);
    ui->dspnValue->setValue(fraction);
    ui->cmbValue->setCurrentIndex(choice);
}
