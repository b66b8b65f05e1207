/*
 * SampleEditor builds a SampleWidget in its constructor and hands it to the base as the device
 * widget. From then on each editor override forwards to that page, and each page override does its
 * own part before calling DeviceWidget's. sample::deviceMap() describes the tags and
 * sample::seed() writes the instrument's registers, mostly with values unlike the map's defaults,
 * so a value read from the instrument can be told from a default. Bench ties these together in
 * order: seed the fixture's instrument, add the device, then open its editor, leaving the device
 * unchecked until check().
 */
#pragma once

// A hand-made model page built the way the model pages are: an editor
// derived from DeviceEditor with its settings and state tags, and a page
// derived from DeviceWidget whose form fields are bound to tags, with the
// standard pages assembled below it. Its device comes from sampleDeviceMap().

#include "core/device.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/devicewidget.h"
#include "editors/helpers/fieldtable.h"
#include "support/pagefixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

// A field of a subclassed kind, as forms with promoted widgets have.
class SampleDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    using QDoubleSpinBox::QDoubleSpinBox;
};

class SampleWidget : public DeviceWidget
{
    Q_OBJECT
public:
    explicit SampleWidget(DeviceEditor *editor)
        : DeviceWidget(editor)
    {
        auto *layout = new QVBoxLayout(this);
        auto *form = new QWidget(this);
        auto *fields = new QFormLayout(form);
        // Each field's object name matches the first entry of its row in showTagsInFields(), the
        // name by which it is bound to a tag.
        cmbMode = add<QComboBox>(fields, QStringLiteral("cmbMode"));
        cmbModeTwin = add<QComboBox>(fields, QStringLiteral("cmbModeTwin"));
        cmbUnit = add<QComboBox>(fields, QStringLiteral("cmbUnit"));
        spnSetpoint = add<QSpinBox>(fields, QStringLiteral("spnSetpoint"));
        // Narrower than the setpoint tag's limits 0..1000, so the seeded 700 lies beyond what this
        // box can show.
        spnSetpoint->setRange(0, 100);
        dspnGain = add<QDoubleSpinBox>(fields, QStringLiteral("dspnGain"));
        dspnGain->setDecimals(2);
        dspnGain->setRange(-1000, 1000);
        dspnOffset = add<SampleDoubleSpinBox>(fields, QStringLiteral("dspnOffset"));
        dspnOffset->setRange(-1000, 1000);
        spnHidden = add<QSpinBox>(fields, QStringLiteral("spnHidden"));
        // 0..65535 is the range of one register word, as for spnTotalLow and spnLocked.
        spnHidden->setRange(0, 65535);
        dspnTotal = add<QDoubleSpinBox>(fields, QStringLiteral("dspnTotal"));
        dspnTotal->setDecimals(0);
        // With no decimals and a maximum of 4294967295 (2^32 - 1), this box can hold any uint32
        // value of "total", which a QSpinBox, limited to int, could not.
        dspnTotal->setRange(0, 4294967295.0);
        spnTotalLow = add<QSpinBox>(fields, QStringLiteral("spnTotalLow"));
        spnTotalLow->setRange(0, 65535);
        spnLocked = add<QSpinBox>(fields, QStringLiteral("spnLocked"));
        spnLocked->setRange(0, 65535);
        tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("tabMainWidget"));
        tabs->addTab(form, QStringLiteral("Main"));
        layout->addWidget(tabs);
        PageFrame frame;
        frame.tabs = tabs;
        // The form is the first tab; the standard pages are requested for the same tab widget,
        // passed through PageFrame.
        addStandardPages(frame, {StandardPage::Net, StandardPage::ModbusLog, StandardPage::Tags});
    }

    void showTagsInFields() override
    {
        // cmbMode and cmbModeTwin are two fields of the one tag "mode", and only cmbUnit's row
        // carries a third entry.
        FieldTable::bind(editor, this,
                         {{QStringLiteral("cmbMode"), QStringLiteral("mode"), QString()},
                          {QStringLiteral("cmbModeTwin"), QStringLiteral("mode"), QString()},
                          {QStringLiteral("cmbUnit"), QStringLiteral("unit"), QStringLiteral("12")},
                          {QStringLiteral("spnSetpoint"), QStringLiteral("setpoint"), QString()},
                          {QStringLiteral("dspnGain"), QStringLiteral("gain"), QString()},
                          {QStringLiteral("dspnOffset"), QStringLiteral("offset"), QString()},
                          {QStringLiteral("spnHidden"), QStringLiteral("hidden_param"), QString()},
                          {QStringLiteral("dspnTotal"), QStringLiteral("total"), QString()},
                          {QStringLiteral("spnTotalLow"), QStringLiteral("total_low"), QString()},
                          {QStringLiteral("spnLocked"), QStringLiteral("locked"), QString()}});
        // The hidden parameter means something only in mode "high".
        editor->setFieldEnabled(spnHidden, cmbMode->currentData().toInt() == 2, nullptr);
        // The test's rules run after the fields are bound and the spnHidden rule is applied, and
        // before DeviceWidget's own showTagsInFields().
        if (rules)
            rules(this);
        DeviceWidget::showTagsInFields();
    }

    void showDeviceState() override
    {
        editor->updateDeviceAccess(QStringLiteral("access"));
        DeviceWidget::showDeviceState();
    }

    // Setting validInput to false makes the page, and through SampleEditor::validateInput() the
    // editor, refuse its input.
    bool validateInput() override { return validInput; }

    bool validInput = true;
    // A test's own form rules, run with every fill of the form.
    std::function<void(SampleWidget *)> rules;
    QComboBox *cmbMode = nullptr;
    QComboBox *cmbModeTwin = nullptr;
    QComboBox *cmbUnit = nullptr;
    QSpinBox *spnSetpoint = nullptr;
    QDoubleSpinBox *dspnGain = nullptr;
    SampleDoubleSpinBox *dspnOffset = nullptr;
    QSpinBox *spnHidden = nullptr;
    QDoubleSpinBox *dspnTotal = nullptr;
    QSpinBox *spnTotalLow = nullptr;
    QSpinBox *spnLocked = nullptr;
    QTabWidget *tabs = nullptr;

private:
    // Creates the field inside the form widget, names it for lookups by object name, and labels
    // its row with that same name.
    template<class T>
    T *add(QFormLayout *layout, const QString &name)
    {
        auto *field = new T(layout->parentWidget());
        field->setObjectName(name);
        layout->addRow(name, field);
        return field;
    }
};

class SampleEditor : public DeviceEditor
{
    Q_OBJECT
public:
    explicit SampleEditor(QWidget *parent = nullptr)
        : DeviceEditor(parent)
    {
        // Every tag listed here is one the page's fields bind; locked belongs to the Metrology
        // group, not Settings. ch1_value, error and the Interface tags are not settings tags, and
        // "access" is the only state tag.
        setSettingsTags({QStringLiteral("mode"), QStringLiteral("unit"), QStringLiteral("setpoint"),
                         QStringLiteral("gain"), QStringLiteral("offset"), QStringLiteral("hidden_param"),
                         QStringLiteral("total"), QStringLiteral("total_low"), QStringLiteral("locked")});
        setStateTags({QStringLiteral("access")});
        page = new SampleWidget(this);
        setDeviceWidget(page);
    }

    // Device state and buttons are updated first; filling is true only while the page fills its
    // fields, so isFilling() tells a test whether a change came from that fill.
    void showTagsInFields() override
    {
        showDeviceState();
        updateButtons();
        filling = true;
        page->showTagsInFields();
        filling = false;
    }
    void showDeviceState() override
    {
        if (!isDeviceChecked())
            showMessage(tr("<p style=\"color: red;\">Device is NOT checked</p>"));
        // The page's state step runs whether or not the device is checked, after the red notice.
        page->showDeviceState();
    }
    void showDeviceChannels(const QString &tag, QVariant value) override { page->showDeviceChannels(tag, value); }
    void initWidget() override
    {
        page->initWidget();
        showMessage(QString());
    }
    bool validateInput() override { return page->validateInput(); }
    void disconnectEditor() override
    {
        page->disconnectWidget();
        DeviceEditor::disconnectEditor();
    }

    // These expose skipAccessCheck, filling and busy, which SampleEditor inherits rather than
    // declares.
    void setSkipAccessCheck(bool on) { skipAccessCheck = on; }
    bool isFilling() const { return filling; }
    bool busyFlag() const { return busy; }

    SampleWidget *page = nullptr;
};

// Registers of the sample instrument.
namespace sample {
constexpr int ChannelReg = 0x00;
constexpr int ErrorReg = 0x02;
constexpr int AccessReg = 0x10;
constexpr int ModeReg = 0x20;
constexpr int UnitReg = 0x21;
constexpr int SetpointReg = 0x22;
constexpr int GainReg = 0x24;
constexpr int OffsetReg = 0x26;
// LockedReg is HiddenReg + 2, so the three words seed() writes at 0x28 reach locked as well.
constexpr int HiddenReg = 0x28;
constexpr int LockedReg = 0x2a;
constexpr int TotalReg = 0x30;     // uint32: 0x30 and 0x31
constexpr int TotalLowReg = 0x31;  // shares 0x31 with "total"
constexpr int AccessAll = 0x3;     // Interface | Settings

inline QVariantMap deviceMap()
{
    using testsupport::TagDef;
    const QStringList settings{QStringLiteral("Settings"), QStringLiteral("Настройки")};
    const QStringList iface{QStringLiteral("Interface"), QStringLiteral("Интерфейс")};
    QList<TagDef> tags;
    TagDef ch;
    ch.name = QStringLiteral("ch1_value");
    ch.type = QStringLiteral("float32");
    ch.address = ChannelReg;
    ch.access = QStringLiteral("ReadOnly");
    ch.configGroup = {QStringLiteral("Channel"), QStringLiteral("Канал")};
    tags << ch;
    TagDef error;
    error.name = QStringLiteral("error");
    error.address = ErrorReg;
    error.access = QStringLiteral("ReadOnly");
    error.values = {{QStringLiteral("3"), QStringLiteral("sensor fault")}};
    tags << error;
    TagDef access;
    access.name = QStringLiteral("access");
    access.address = AccessReg;
    access.access = QStringLiteral("ReadOnly");
    access.values = {{QStringLiteral("1"), QStringLiteral("Interface")}, {QStringLiteral("2"), QStringLiteral("Settings")}};
    tags << access;
    TagDef mode;
    mode.name = QStringLiteral("mode");
    mode.address = ModeReg;
    // Besides 0..2 the keys include 10 and "x1", which is not a number.
    mode.values = {{QStringLiteral("0"), QStringLiteral("off")},
                   {QStringLiteral("1"), QStringLiteral("low")},
                   {QStringLiteral("2"), QStringLiteral("high")},
                   {QStringLiteral("10"), QStringLiteral("ten")},
                   {QStringLiteral("x1"), QStringLiteral("not a key")}};
    mode.configGroup = settings;
    mode.value = 1;
    tags << mode;
    TagDef unit;
    unit.name = QStringLiteral("unit");
    unit.address = UnitReg;
    // The keys "00" and "01" carry leading zeros, and 120..122 begin with the "12" that cmbUnit's
    // row passes in showTagsInFields().
    unit.values = {{QStringLiteral("00"), QStringLiteral("a")},
                   {QStringLiteral("01"), QStringLiteral("b")},
                   {QStringLiteral("120"), QStringLiteral("x")},
                   {QStringLiteral("121"), QStringLiteral("y")},
                   {QStringLiteral("122"), QStringLiteral("z")}};
    unit.configGroup = settings;
    unit.value = 1;
    tags << unit;
    TagDef setpoint;
    setpoint.name = QStringLiteral("setpoint");
    setpoint.address = SetpointReg;
    setpoint.limits = {0, 1000};
    setpoint.configGroup = settings;
    setpoint.value = 50;
    tags << setpoint;
    TagDef gain;
    gain.name = QStringLiteral("gain");
    gain.type = QStringLiteral("float32");
    gain.address = GainReg;
    gain.configGroup = settings;
    gain.value = 1.5;
    tags << gain;
    TagDef offset;
    offset.name = QStringLiteral("offset");
    offset.type = QStringLiteral("float32");
    offset.address = OffsetReg;
    offset.configGroup = settings;
    offset.value = 0.25;
    tags << offset;
    TagDef hidden;
    hidden.name = QStringLiteral("hidden_param");
    hidden.address = HiddenReg;
    hidden.configGroup = settings;
    hidden.value = 7;
    tags << hidden;
    TagDef locked;
    locked.name = QStringLiteral("locked");
    locked.address = LockedReg;
    locked.configGroup = {QStringLiteral("Metrology"), QStringLiteral("Метрология")};
    locked.value = 3;
    tags << locked;
    TagDef total;
    total.name = QStringLiteral("total");
    total.type = QStringLiteral("uint32");
    total.address = TotalReg;
    total.configGroup = settings;
    total.value = 70000;
    tags << total;
    TagDef totalLow;
    totalLow.name = QStringLiteral("total_low");
    totalLow.address = TotalLowReg;
    totalLow.configGroup = settings;
    // 70000 is 0x11170, whose low word 0x1170 is 4464: this default matches the low register of
    // total's default.
    totalLow.value = 4464;
    tags << totalLow;
    TagDef address;
    address.name = QStringLiteral("address");
    address.address = 0x40;
    address.limits = {1, 247};
    address.configGroup = iface;
    address.value = 1;
    tags << address;
    TagDef baudrate;
    baudrate.name = QStringLiteral("baudrate");
    baudrate.address = 0x41;
    baudrate.configGroup = iface;
    baudrate.values = {{QStringLiteral("0"), QStringLiteral("1200 бит/с")},   {QStringLiteral("1"), QStringLiteral("2400 бит/с")},
                       {QStringLiteral("2"), QStringLiteral("4800 бит/с")},   {QStringLiteral("3"), QStringLiteral("9600 бит/с")},
                       {QStringLiteral("4"), QStringLiteral("19200 бит/с")},  {QStringLiteral("5"), QStringLiteral("38400 бит/с")},
                       {QStringLiteral("6"), QStringLiteral("57600 бит/с")},  {QStringLiteral("7"), QStringLiteral("115200 бит/с")}};
    baudrate.value = 7;
    tags << baudrate;
    TagDef parity;
    parity.name = QStringLiteral("parity");
    parity.address = 0x42;
    parity.configGroup = iface;
    // Keys 0 and 1 have the same text.
    parity.values = {{QStringLiteral("0"), QStringLiteral("выключен")},
                     {QStringLiteral("1"), QStringLiteral("выключен")},
                     {QStringLiteral("2"), QStringLiteral("по четности")},
                     {QStringLiteral("3"), QStringLiteral("по нечетности")}};
    parity.value = 1;
    tags << parity;
    return testsupport::deviceMap(QStringLiteral("SAMPLE-1"), tags);
}

// The instrument's registers for that map, as raw words.
inline void seed(ModbusSimulator &instrument)
{
    instrument.setRegisters(ChannelReg, {0x40e0, 0x0000}); // 7.0
    instrument.setRegisters(ErrorReg, {3});
    instrument.setRegisters(AccessReg, {AccessAll});
    // Three words from 0x20: mode 2, unit 2 and setpoint 700, unlike the defaults 1, 1 and 50;
    // mode 2 is the mode in which spnHidden is enabled.
    instrument.setRegisters(ModeReg, {2, 2, 700});
    // Unlike the defaults 1.5 for gain and 0.25 for offset.
    instrument.setRegisters(GainReg, {0x4020, 0x0000, 0xbf00, 0x0000}); // 2.5, -0.5
    // hidden_param 9 (default 7), 0 at 0x29, which no tag uses, and locked 5 (default 3).
    instrument.setRegisters(HiddenReg, {9, 0, 5});
    // total reads 0x12345 = 74565 (default 70000), and total_low, at 0x31, reads 0x2345 = 9029
    // (default 4464).
    instrument.setRegisters(TotalReg, {0x0001, 0x2345}); // 0x12345
    // address 1, baudrate 7 and parity 1: the only seeded settings equal to their defaults.
    instrument.setRegisters(0x40, {1, 7, 1});
}

// A sample device with its editor on a port of the simulated instrument,
// the instrument seeded; not checked yet.
struct Bench {
    explicit Bench(testsupport::PageFixture::Transport transport = testsupport::PageFixture::Tcp)
        : fixture(transport)
    {
        seed(fixture.instrument());
        fixture.addDevice(deviceMap());
        editor = fixture.openEditorOf<SampleEditor>();
    }
    bool check() { return editor->checkDevice(-1, -1); }
    // "From device", as the button does.
    void readAll()
    {
        auto *read = editor->findChild<QAbstractButton *>(QStringLiteral("btnGetTagsFromDevice"));
        // qFatal ends the test program at once, so a page without the button cannot pass
        // unnoticed.
        if (!read)
            qFatal("no button btnGetTagsFromDevice");
        read->click();
    }
    Device *device() const { return fixture.device(); }
    SampleWidget *page() const { return editor->page; }
    Tag *tag(const char *name) const { return fixture.tag(QLatin1String(name)); }
    // The device's tag state, for tests to compare before and after a check or read.
    int state() const { return device()->tagState(); }

    testsupport::PageFixture fixture;
    SampleEditor *editor = nullptr;
};
} // namespace sample
