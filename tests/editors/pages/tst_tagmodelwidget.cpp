// The register map: the selected register's value editor, its writes and
// reads, and the values it shows.

#include "support/pageactions.h"
#include "support/registermap.h"
#include "support/samplepage.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/pages/tagmodelwidget.h"
#include "editors/pages/tagtablemodel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using testsupport::PageFixture;
using testsupport::requestLines;

namespace {

// A model page's register map as the user works it.
struct MapBench : testsupport::page::PageBench {
    // Builds the bench for the named template, whose prepare callback may seed registers or change
    // the device before the page opens; a page without a register map ends the whole run at once.
    explicit MapBench(const QString &templateName, PageFixture::Transport transport = PageFixture::Tcp,
                      const std::function<void(PageFixture &, Device *)> &prepare = {})
        : PageBench(templateName, transport, prepare)
        , map(editor->findChild<TagModelWidget *>())
    {
        if (!map)
            qFatal("no register map");
        // Scrolls or switches the page so the register map is shown, since several checks ask
        // whether its widgets are visible.
        testsupport::bringIntoView(map);
    }
    // Makes the named register the current row; unlike Bench::select, a missing row aborts the run
    // with qFatal rather than failing only the current test.
    void select(const QString &name) const
    {
        if (!testsupport::selectRegister(map, name))
            qFatal("no row %s", qPrintable(name));
    }
    // Looks a widget up by object name among the register map's children; a missing one ends the
    // run here, whereas Bench::widget hands back null.
    template<class T>
    T *mapWidget(const char *name) const
    {
        auto *found = map->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s on the register map", name);
        return found;
    }
    // Clicks Apply (or Write) and then delivers the events the click posted, so the caller sees
    // the write's effects and messages without spinning an event loop.
    void clickApply() const
    {
        mapWidget<QPushButton>("btnApply")->click();
        QCoreApplication::sendPostedEvents();
    }
    // The text of the map's error label, where refusals such as "The form takes no" are reported.
    QString mapError() const { return mapWidget<QLabel>("lbError")->text(); }

    // Found once in the constructor from the editor's children; checked non-null there, so every
    // later helper may use it without a test.
    TagModelWidget *map = nullptr;
};

constexpr int kHxnLinkTimeout = 0x0005;
constexpr int kHxnOutputs = 0x0008;
constexpr int kSdwCleaningDuration = 0x169;
constexpr int kQlSteepness = 0x0088; // float32, limits 90..110, no value in the template

// What the value column shows for a register, as its view draws it.
QString drawnValue(const TagModelWidget *map, const QString &name)
{
    // A negative row means the register is not listed; the function then returns "?" so a
    // comparison fails with a readable value.
    const int row = testsupport::registerRow(map, name);
    const auto *view = map->findChild<QTableView *>(QStringLiteral("tableView"));
    if (row < 0 || !view)
        return QStringLiteral("?");
    // Asks for the row's index in the value column; the text is formed from this index's display
    // data, not from the tag.
    const QModelIndex index = view->model()->index(row, TagTableModel::ValueColumn);
    const auto *delegate = qobject_cast<QStyledItemDelegate *>(view->itemDelegateForIndex(index));
    // displayText formats the raw data with the view's locale, which is what the user sees, so a
    // decimal point or comma depends on that locale; a delegate that is not a QStyledItemDelegate
    // gives "?".
    return delegate ? delegate->displayText(index.data(), view->locale()) : QStringLiteral("?");
}

} // namespace

// Tests for the register map of a device editor: which value editor a register gets and its range,
// when Apply or Write reaches the instrument, how the form's fields follow, how values are drawn
// and how the table sorts.
class TagModelWidgetTest : public QObject
{
    Q_OBJECT

private:
    // A sample device and its editor: with modelPage the sample model page opens, otherwise the
    // template is set to "UNKNOWN-1" and the generic editor opens, where the apply button reads
    // "Write".
    struct Bench {
        explicit Bench(bool modelPage = true)
        {
            // Seeds the simulated instrument before the device is added, so any read made later
            // finds the sample registers.
            sample::seed(fixture.instrument());
            fixture.addDevice(sample::deviceMap());
            if (modelPage) {
                editor = fixture.openEditorOf<SampleEditor>();
            } else {
                fixture.device()->setTemplateName(QStringLiteral("UNKNOWN-1"));
                editor = fixture.openEditor();
            }
            map = editor->findChild<TagModelWidget *>();
            // Filling the fields also drops the map's selection (see selectionShowsTheRegister),
            // so each bench starts with no register selected.
            editor->showTagsInFields();
        }
        // The register's row becomes the current row, as a click would make it.
        void select(const QString &name)
        {
            // QFAIL here returns from this helper and records the failure; the calling test
            // continues with whatever row was current.
            if (!testsupport::selectRegister(map, name))
                QFAIL(qPrintable(QStringLiteral("no row %1").arg(name)));
        }
        template<class T>
        T *widget(const char *name) const
        {
            // Returns null when no child has that name; callers dereference the result directly.
            return map->findChild<T *>(QLatin1String(name));
        }
        // Adds a read/write register at "60h", read with function 3 and written with function 16,
        // polled without delay and enabled, so any test can read it back and write it.
        Tag *addTag(const QString &name, int type, const QVariantList &limits = {}, const QVariantMap &values = {})
        {
            Tag *tag = fixture.device()->createTag(name);
            tag->setDeviceType(type);
            tag->setAccess(AccessReadWrite);
            tag->setAddressText(QStringLiteral("60h"));
            tag->setReadFunc(3);
            tag->setWriteFunc(16);
            tag->setRequestDelay(0);
            tag->setEnabled(true);
            tag->setLimits(limits);
            tag->setValueTexts(values);
            // Refreshes the fields so the new tag gets its row in the map; the refresh clears the
            // selection, so callers select the tag afterwards.
            editor->showTagsInFields();
            return tag;
        }

        // Owns the simulated transport, the instrument and the message box queue; the editor and
        // map pointers below refer into it.
        PageFixture fixture;
        DeviceEditor *editor = nullptr;
        TagModelWidget *map = nullptr;
    };

private slots:
    void selectionShowsTheRegister()
    {
        Bench b;
        auto *box = b.widget<QGroupBox>("gbxTag");
        // No register is current yet, so the group box for one is hidden.
        QVERIFY(box->isHidden());
        b.select(QStringLiteral("gain"));
        QVERIFY(!box->isHidden());
        QCOMPARE(b.map->selectedTag(), b.fixture.tag(QStringLiteral("gain")));
        QCOMPARE(box->title(), QStringLiteral("gain"));
        // The type label joins the data type and the access, here float32 and read/write.
        QCOMPARE(b.widget<QLabel>("lbType")->text(), QStringLiteral("float32 - R/W"));
        // A refresh of the form drops the selection.
        b.editor->showTagsInFields();
        QVERIFY(box->isHidden());
        QCOMPARE(b.map->selectedTag(), nullptr);
    }

    // Each row gives a register type and limits, the spin box expected to edit it, its range and
    // the label drawn beside it.
    void valueEditorRanges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantList>("limits");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("label");
        // Without limits the type's own range: no register value is clamped.
        QTest::newRow("int16") << int(TypeInt16) << QVariantList() << "spnValue" << -32768.0 << 32767.0
                               << "  [ -32768 : 32767 ]  ";
        QTest::newRow("uint16") << int(TypeUInt16) << QVariantList() << "spnValue" << 0.0 << 65535.0
                                << "  [ 0 : 65535 ]  ";
        QTest::newRow("int32") << int(TypeInt32) << QVariantList() << "spnValue" << -2147483648.0 << 2147483647.0
                               << "  [ -2147483648 : 2147483647 ]  ";
        // uint32 needs the double spin box because QSpinBox holds an int and cannot reach
        // 4294967295.
        QTest::newRow("uint32") << int(TypeUInt32) << QVariantList() << "dspnValue" << 0.0 << 4294967295.0
                                << "  [ 0 : 4294967295 ]  ";
        // With limits 4 and 20 the range and label follow them instead of the type's range.
        QTest::newRow("limits 4..20") << int(TypeUInt16) << QVariantList{4, 20} << "spnValue" << 4.0 << 20.0
                                      << "  [ 4 : 20 ]  ";
        // A float without limits gets the editor's default range of -1999 to 9999, not the type's.
        QTest::newRow("float") << int(TypeFloat32) << QVariantList() << "dspnValue" << -1999.0 << 9999.0
                               << "  [ -1999 : 9999 ]  ";
    }

    void valueEditorRanges()
    {
        QFETCH(int, type);
        QFETCH(QVariantList, limits);
        QFETCH(QString, editor);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, label);
        Bench b;
        b.addTag(QStringLiteral("reg"), type, limits);
        b.select(QStringLiteral("reg"));
        // Picks the integer or the double spin box by the expected editor name, since they report
        // their range in different types.
        if (editor == QLatin1String("spnValue")) {
            auto *box = b.widget<QSpinBox>("spnValue");
            QVERIFY(box->isVisibleTo(b.map));
            QCOMPARE(double(box->minimum()), min);
            QCOMPARE(double(box->maximum()), max);
        } else {
            auto *box = b.widget<QDoubleSpinBox>("dspnValue");
            QVERIFY(box->isVisibleTo(b.map));
            QCOMPARE(box->minimum(), min);
            QCOMPARE(box->maximum(), max);
        }
        QCOMPARE(b.widget<QLabel>("lbMinMax")->text(), label);
        // A register without a value table is never edited through the combo box.
        QVERIFY(!b.widget<QComboBox>("cmbValue")->isVisibleTo(b.map));
    }

    void largeRegisterValueIsWrittenUnclamped()
    {
        Bench b(false);
        // Checking the device first turns Apply into a real write, behind a confirmation box.
        QVERIFY(b.editor->checkDevice(-1, -1));
        Tag *tag = b.addTag(QStringLiteral("big"), TypeUInt16);
        // 40000 is above int16's 32767 but inside uint16's 0 to 65535, so it must reach the editor
        // and the write as it is.
        tag->setValue(40000);
        b.select(QStringLiteral("big"));
        QCOMPARE(b.widget<QSpinBox>("spnValue")->value(), 40000);
        b.fixture.clearRequests();
        // Queues the answer the next message box will get, so the write confirmation is accepted
        // without a user.
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.widget<QPushButton>("btnApply")->click();
        QCOMPARE(b.fixture.writes().size(), 1);
        // The value goes out as one register word of 40000.
        QCOMPARE(b.fixture.writes().first().words, QVector<quint16>{40000});
    }

    void comboAndAccessTag()
    {
        Bench b;
        b.select(QStringLiteral("mode"));
        // A register with a value table is edited by choosing an entry, and its range label takes
        // the place of the numeric one.
        QVERIFY(b.widget<QComboBox>("cmbValue")->isVisibleTo(b.map));
        QVERIFY(b.widget<QLabel>("lbCmbMinMax")->isVisibleTo(b.map));
        QVERIFY(!b.widget<QLabel>("lbMinMax")->isVisibleTo(b.map));
        // The access mask is a bit set: a spin box, whatever its value table.
        b.select(QStringLiteral("access"));
        QVERIFY(b.widget<QSpinBox>("spnValue")->isVisibleTo(b.map));
        QVERIFY(!b.widget<QComboBox>("cmbValue")->isVisibleTo(b.map));
        // Read-only: nothing to edit, nothing to apply.
        QVERIFY(!b.widget<QSpinBox>("spnValue")->isEnabled());
        QVERIFY(!b.widget<QPushButton>("btnApply")->isEnabled());
    }

    void applyButtonOnTheDefaultAndOnAModelPage()
    {
        {
            Bench b(false);
            b.select(QStringLiteral("gain"));
            QCOMPARE(b.widget<QPushButton>("btnApply")->text(), QStringLiteral("Write"));
            QVERIFY(b.widget<QPushButton>("btnApply")->isEnabled());
        }
        Bench b;
        // On a model page the button reads "Apply"; it is enabled only while the register is bound
        // to an enabled form field, as the next two selections show.
        b.select(QStringLiteral("gain")); // bound to an enabled field
        QCOMPARE(b.widget<QPushButton>("btnApply")->text(), QStringLiteral("Apply"));
        QVERIFY(b.widget<QPushButton>("btnApply")->isEnabled());
        b.select(QStringLiteral("hidden_param")); // its field is disabled
        QVERIFY(!b.widget<QPushButton>("btnApply")->isEnabled());
        b.select(QStringLiteral("ch1_value")); // no field
        QVERIFY(!b.widget<QPushButton>("btnApply")->isEnabled());
    }

    void applyOnAnUncheckedDeviceOnlyFillsTheField()
    {
        Bench b;
        b.select(QStringLiteral("gain"));
        b.widget<QDoubleSpinBox>("dspnValue")->setValue(4.25);
        // Clears the request log so that any request sent by Apply would show up below.
        b.fixture.clearRequests();
        b.widget<QPushButton>("btnApply")->click();
        // The device was never checked, so no confirmation is asked and nothing is sent; the value
        // only lands in the form field and the tag.
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
        QVERIFY(b.fixture.requests().isEmpty());
        auto *sample = qobject_cast<SampleEditor *>(b.editor);
        QCOMPARE(sample->page->dspnGain->value(), 4.25);
        QCOMPARE(b.fixture.tag(QStringLiteral("gain"))->value().toDouble(), 4.25);
    }

    // On an unchecked device Apply only fills the field: a value beyond the
    // field's range would be clamped into one nobody gave, so it is refused.
    void applyOnAnUncheckedDeviceRefusesWhatTheFieldCannotHold()
    {
        Bench b;
        auto *sample = qobject_cast<SampleEditor *>(b.editor);
        const QString setpoint = QStringLiteral("setpoint");
        const QVariant before = b.fixture.tag(setpoint)->value();
        // The form field's value before the attempt; the refused Apply must leave it exactly so.
        const int shown = sample->page->spnSetpoint->value();
        b.select(setpoint); // limits 0..1000, its field 0..100
        // 700 is inside the register's limits of 0 to 1000 but above the field's maximum of 100.
        b.widget<QSpinBox>("spnValue")->setValue(700);
        b.fixture.clearRequests();
        b.widget<QPushButton>("btnApply")->click();
        // Lets any queued work from the click run, so the checks below see its final effect.
        QCoreApplication::processEvents();
        QVERIFY(b.fixture.requests().isEmpty());
        QCOMPARE(sample->page->spnSetpoint->value(), shown);
        QCOMPARE(b.fixture.tag(setpoint)->value(), before);
        // A refused value must not mark the tag as modified either.
        QVERIFY(!b.fixture.tag(setpoint)->isModified());
        QVERIFY2(b.widget<QLabel>("lbError")->text().contains(QStringLiteral("The form takes no 700 here")),
                 qPrintable(b.widget<QLabel>("lbError")->text()));

        // Within the field's range it is applied as before.
        b.widget<QSpinBox>("spnValue")->setValue(70);
        // 70 fits the field, so the same Apply now fills field and tag.
        b.widget<QPushButton>("btnApply")->click();
        QCOMPARE(sample->page->spnSetpoint->value(), 70);
        QCOMPARE(b.fixture.tag(setpoint)->value().toInt(), 70);
    }

    // Fault: "Write" on a page without a settings list wrote at once,
    // unchecked, to a device as the tree's Add makes it (address 0): on a
    // serial line a broadcast that every instrument carries out. The device
    // is checked first, and one without an address is asked nothing.
    void writeChecksTheDeviceAndItsAddressFirst()
    {
        // The prepare step runs before the page opens: it seeds the outputs register with 0x05 and
        // sets address 0 on an RTU line, and refreshes the interface tags so the page shows that
        // address.
        MapBench b(QStringLiteral("HXN-6"), PageFixture::Rtu, [](PageFixture &fixture, Device *device) {
            fixture.setRegisters(kHxnOutputs, {0x05});
            device->setAddress(0);
            device->updateInterfaceTags();
        });
        QVERIFY(b.fixture.isValid());
        b.select(QStringLiteral("outputs"));
        QCOMPARE(b.mapWidget<QPushButton>("btnApply")->text(), QStringLiteral("Write"));
        b.mapWidget<QSpinBox>("spnValue")->setValue(255);
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.clickApply();
        // Nothing may reach the line, so the register keeps 0x05 and no confirmation box is shown.
        QCOMPARE(b.fixture.requestCount(), 0);
        QCOMPARE(b.fixture.registerValue(kHxnOutputs), quint16(0x05));
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
        QVERIFY(!b.editor->isDeviceChecked());
        QCOMPARE(b.editor->statusText(),
                 QStringLiteral("<p style=\"color: red;\">The address of device HXN-6 is not known: "
                                "enter it on the \"Net\" page.</p>"));

        // With the address given on the "Net" page the instrument there is
        // checked, asked, and written alone.
        auto *address = b.find<QSpinBox>(QStringLiteral("spnAddress"));
        // Entering the address on the page's own spin box is what makes the device known.
        address->setValue(PageFixture::Slave);
        // The row is selected and the value set again before the second attempt.
        b.select(QStringLiteral("outputs"));
        b.mapWidget<QSpinBox>("spnValue")->setValue(255);
        b.clickApply();
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(b.fixture.boxes().texts(),
                 QStringList{QStringLiteral("Do you really want to write this value '255' in to register of device?")});
        // A request line is the function code, the register address in four hex digits and the
        // words in hex: 255 at register 8 reads "16 0008 ff".
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{QStringLiteral("16 0008 ff")});
        // Every request of this attempt, the device check included, goes to the given address,
        // none to address 0.
        for (const testsupport::ModbusRequest &r : b.fixture.requests())
            QCOMPARE(r.slave, PageFixture::Slave);
        QCOMPARE(b.fixture.registerValue(kHxnOutputs), quint16(0xff));
    }

    // Fault: the value editor took the tag's limits as its range, so a held
    // value beyond them was shown clamped and Apply (or Write) without
    // typing sent the clamped number. It sends what the instrument holds,
    // or what the user types.
    void applySendsTheHeldValueBeyondTheLimits_data()
    {
        // Each row names a template, a register whose held 0 lies below its lower limit of 1, the
        // register's address, the button's text and the range label.
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("limits");
        QTest::newRow("HXN-6, no settings list") << "HXN-6" << "link_timeout" << kHxnLinkTimeout << "Write"
                                                 << "  [ 1 : 255 ]  ";
        QTest::newRow("SDW-8412A, a form field") << "SDW-8412A" << "sensor_cleaning_duration"
                                                 << kSdwCleaningDuration << "Apply" << "  [ 1 : 600 ]  ";
    }
    void applySendsTheHeldValueBeyondTheLimits()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, tag);
        QFETCH(int, address);
        QFETCH(QString, button);
        QFETCH(QString, limits);
        MapBench b(templateName, PageFixture::Tcp,
                   [address](PageFixture &fixture, Device *) { fixture.setRegisters(address, {0}); });
        QVERIFY(b.check());
        // Reads every register so the tag holds the instrument's 0.
        testsupport::page::readAll(b.editor);
        QCOMPARE(b.tag(tag)->value().toInt(), 0);
        b.select(tag);
        auto *value = b.mapWidget<QSpinBox>("spnValue");
        QCOMPARE(b.mapWidget<QPushButton>("btnApply")->text(), button);
        // The editor shows the held 0 although its label gives 1 as the lowest limit.
        QCOMPARE(value->value(), 0);
        QCOMPARE(b.mapWidget<QLabel>("lbMinMax")->text(), limits);

        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.clickApply();
        QCOMPARE(b.fixture.boxes().texts(),
                 QStringList{QStringLiteral("Do you really want to write this value '0' in to register of device?")});
        // Formats the address as four hex digits with leading zeros, so the expected line is "16
        // 0005 0" or "16 0169 0".
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{QStringLiteral("16 %1 0").arg(address, 4, 16, QLatin1Char('0'))});

        // A value the user types goes out as typed.
        b.select(tag);
        value->setValue(7);
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.clickApply();
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{QStringLiteral("16 %1 7").arg(address, 4, 16, QLatin1Char('0'))});
        QCOMPARE(b.fixture.registerValue(address), quint16(7));
    }

    // A value the float editor cannot show exactly is shown as near as it
    // can, and Write sends nothing until the user types a value.
    void valueTheEditorCannotShowIsNotSent_data()
    {
        // Each row is the pair of register words that the gain register holds before the read.
        QTest::addColumn<QVector<quint16>>("words");
        // 1e-12 is too small for the editor's decimals, so it would be shown as a rounded value.
        QTest::newRow("below its decimals") << testsupport::floatWords(1e-12f);
        QTest::newRow("not a number") << QVector<quint16>{0x7fc0, 0x0000};
    }
    void valueTheEditorCannotShowIsNotSent()
    {
        QFETCH(QVector<quint16>, words);
        Bench b(false);
        // Seeds the gain register with the row's words before the device is checked and read.
        b.fixture.setRegisters(sample::GainReg, words);
        QVERIFY(b.editor->checkDevice(-1, -1));
        // Reads all tags from the device, so the gain tag holds the seeded value.
        b.editor->findChild<QPushButton *>(QStringLiteral("btnGetTagsFromDevice"))->click();
        b.select(QStringLiteral("gain"));
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.widget<QPushButton>("btnApply")->click();
        QCoreApplication::sendPostedEvents();
        // Apply without an edit sends nothing and asks nothing, since the editor's value is not
        // the held one.
        QCOMPARE(b.fixture.requestCount(), 0);
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
        QVERIFY2(b.widget<QLabel>("lbError")->text().contains(
                     QStringLiteral("The value of 'gain' cannot be shown here exactly")),
                 qPrintable(b.widget<QLabel>("lbError")->text()));
        // The register keeps its first seeded word, so nothing was written.
        QCOMPARE(b.fixture.registerValue(sample::GainReg), words.first());

        // Once a value is typed it is written; 3.5 goes out as two words to the gain register,
        // 0024.
        b.widget<QDoubleSpinBox>("dspnValue")->setValue(3.5);
        b.widget<QPushButton>("btnApply")->click();
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{QStringLiteral("16 0024 4060 0")});
    }

    // Fault: Apply on an unchecked device copied into a disabled field (the
    // "Net" page's protocol box), which does not take its value into the
    // tag: the page showed a protocol while the tag held none. A field
    // shows its tag's value or nothing.
    void applyLeavesADisabledFieldAlone()
    {
        MapBench b(QStringLiteral("HXN-6"));
        auto *protocol = b.find<QComboBox>(QStringLiteral("cmbProtocol"));
        // The protocol field on the "Net" page is disabled, which is what this test relies on.
        QVERIFY(!protocol->isEnabled());
        const int shown = protocol->currentIndex();
        const QVariant held = b.tag(QStringLiteral("protocol"))->value();
        b.select(QStringLiteral("protocol"));
        auto *choice = b.mapWidget<QComboBox>("cmbValue");
        QVERIFY(choice->isVisibleTo(b.map));
        // Picks the entry the form does not show: if the form's index holds data 1, the map is set
        // to 0, otherwise to 1.
        const int other = protocol->findData(1) == shown ? choice->findData(0) : choice->findData(1);
        QVERIFY(other >= 0);
        choice->setCurrentIndex(other);
        b.fixture.clearRequests();
        b.clickApply();
        QCOMPARE(b.fixture.requestCount(), 0);
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
        QCOMPARE(protocol->currentIndex(), shown);
        QCOMPARE(b.tag(QStringLiteral("protocol"))->value(), held);
        // The refusal is reported in the map's error label.
        QVERIFY2(b.mapError().contains(QStringLiteral("The form takes no")), qPrintable(b.mapError()));
    }

    // On an unchecked device Apply of an entry the form's combo box lacks
    // leaves the box on its entry (no blank) and says so.
    void applyOfAnEntryTheFormLacksKeepsTheFormsEntry()
    {
        Bench b;
        auto *sample = qobject_cast<SampleEditor *>(b.editor);
        // Makes the page's rules drop the entry with data 10 from its mode combo box; the next
        // refresh of the fields applies them.
        sample->page->rules = [](SampleWidget *page) { page->cmbMode->removeItem(page->cmbMode->findData(10)); };
        b.editor->showTagsInFields();
        QComboBox *mode = sample->page->cmbMode;
        // The form's combo box no longer offers 10, while the map's still does.
        QCOMPARE(mode->findData(10), -1);
        const int shown = mode->currentIndex();
        QVERIFY(shown >= 0);
        b.select(QStringLiteral("mode"));
        auto *choice = b.widget<QComboBox>("cmbValue");
        // Chooses 10 in the map, an entry the form cannot show.
        choice->setCurrentIndex(choice->findData(10));
        b.fixture.clearRequests();
        b.widget<QPushButton>("btnApply")->click();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(b.fixture.requestCount(), 0);
        QCOMPARE(mode->currentIndex(), shown);
        // The tag keeps the form's current entry, so field and tag still agree.
        QCOMPARE(b.fixture.tag(QStringLiteral("mode"))->value().toInt(), mode->currentData().toInt());
        QVERIFY2(b.widget<QLabel>("lbError")->text().contains(QStringLiteral("The form takes no 10 here")),
                 qPrintable(b.widget<QLabel>("lbError")->text()));
    }

    // The value column holds the value; the register map shows numbers in
    // the chosen language's way (a point in English, a comma in Russian),
    // whatever locale the page's form has.
    void valuesReadAsTheChosenLanguage()
    {
        Bench b;
        auto *sample = qobject_cast<SampleEditor *>(b.editor);
        // Gives the form a Russian locale; the map must still draw numbers by the chosen language,
        // not by this locale.
        sample->page->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        b.fixture.tag(QStringLiteral("gain"))->setValue(2.5f);
        QCoreApplication::sendPostedEvents();
        b.select(QStringLiteral("gain"));
        auto *editorBox = b.widget<QDoubleSpinBox>("dspnValue");
        // The table draws 2.5 with a point while the editor shows two decimals, 2.50.
        QCOMPARE(drawnValue(b.map, QStringLiteral("gain")), QStringLiteral("2.5"));
        QCOMPARE(editorBox->text(), QStringLiteral("2.50"));
        QTranslator russian;
        QVERIFY(testsupport::page::installRussian(russian));
        // Delivers the language change so the map redraws with the installed Russian translation.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(drawnValue(b.map, QStringLiteral("gain")), QStringLiteral("2,5"));
        QCOMPARE(editorBox->text(), QStringLiteral("2,50"));
        // Removing the translator and delivering the change again must bring the point back.
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(drawnValue(b.map, QStringLiteral("gain")), QStringLiteral("2.5"));
        QCOMPARE(editorBox->text(), QStringLiteral("2.50"));
    }

    void applyWritesTheItemsKey()
    {
        Bench b;
        QVERIFY(b.editor->checkDevice(-1, -1));
        b.select(QStringLiteral("mode"));
        auto *combo = b.widget<QComboBox>("cmbValue");
        // The entry with data 2 is the fourth in the box, so its index 3 differs from its key and
        // shows which one is written.
        combo->setCurrentIndex(combo->findData(2)); // "high", the fourth item
        QCOMPARE(combo->currentIndex(), 3);
        b.fixture.clearRequests();
        // Cancel on the confirmation box must leave the write unsent, yet the box's text is still
        // logged.
        b.fixture.boxes().queue(QMessageBox::Cancel);
        b.widget<QPushButton>("btnApply")->click();
        QVERIFY(b.fixture.writes().isEmpty());
        QCOMPARE(b.fixture.boxes().boxes.last().text,
                 QStringLiteral("Do you really want to write this value '2' in to register of device?"));
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.widget<QPushButton>("btnApply")->click();
        QCOMPARE(b.fixture.writes().size(), 1);
        QCOMPARE(b.fixture.writes().first().address, sample::ModeReg);
        // The written word is the entry's key 2, not its index 3.
        QCOMPARE(b.fixture.writes().first().words, QVector<quint16>{2});
        // The form's field follows; it was written, so it is not marked.
        auto *sample = qobject_cast<SampleEditor *>(b.editor);
        QCOMPARE(sample->page->cmbMode->currentData().toInt(), 2);
        // A bound tag that was written is not marked as modified.
        QVERIFY(!b.fixture.tag(QStringLiteral("mode"))->isModified());
    }

    // Apply on a tag that a form field shows: the field follows only a write
    // the instrument took; a refused one leaves tag and field as they were.
    void applyIsShownInTheFieldOnlyWhenTaken()
    {
        Bench b;
        QVERIFY(b.editor->checkDevice(-1, -1));
        auto *sample = qobject_cast<SampleEditor *>(b.editor);
        const QString gain = QStringLiteral("gain");
        b.select(gain);
        b.widget<QDoubleSpinBox>("dspnValue")->setValue(6.5);
        // Makes the simulated instrument answer the write with an exception code 2, so it refuses
        // the write.
        b.fixture.instrument().setException(2);
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.widget<QPushButton>("btnApply")->click();
        // The refused write leaves the tag and the field at the held 1.5.
        QCOMPARE(b.fixture.tag(gain)->value().toFloat(), 1.5f);
        QCOMPARE(sample->page->dspnGain->value(), 1.5);
        QVERIFY(!b.fixture.tag(gain)->isModified());

        // Clears the exception so the next write is taken.
        b.fixture.instrument().setException(0);
        b.select(gain);
        b.widget<QDoubleSpinBox>("dspnValue")->setValue(6.5);
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.widget<QPushButton>("btnApply")->click();
        // 6.5 as float32 begins with the word 0x40d0 at the gain register.
        QCOMPARE(b.fixture.instrument().registerValue(sample::GainReg), quint16(0x40d0)); // 6.5
        QCOMPARE(b.fixture.tag(gain)->value().toFloat(), 6.5f);
        QCOMPARE(sample->page->dspnGain->value(), 6.5);
        QVERIFY(!b.fixture.tag(gain)->isModified());
    }

    // A written value the field cannot show is noted there, so no save or
    // write puts the clamped display back.
    void appliedValueTheFieldCannotShowIsNotClamped()
    {
        Bench b;
        QVERIFY(b.editor->checkDevice(-1, -1));
        auto *sample = qobject_cast<SampleEditor *>(b.editor);
        b.select(QStringLiteral("setpoint")); // limits 0..1000, its field 0..100
        // 700 lies inside the register's limits but beyond the field's maximum of 100.
        b.widget<QSpinBox>("spnValue")->setValue(700);
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.widget<QPushButton>("btnApply")->click();
        QCOMPARE(b.fixture.registerValue(sample::SetpointReg), quint16(700));
        // The field is marked as showing an approximate value, since it can only show its clamped
        // maximum.
        QVERIFY(b.editor->isFieldValueApproximate(sample->page->spnSetpoint));
        // Copying the fields into the tags must keep the written 700, not take the field's clamped
        // 100.
        b.editor->writeFieldsInTags();
        QCOMPARE(b.fixture.tag(QStringLiteral("setpoint"))->value().toInt(), 700);
        // Every settings group may be written: "Write All" sends the other
        // fields in the same step, and not the setpoint.
        b.editor->updateDeviceAccess(QStringLiteral("access"));
        b.fixture.device()->setAccess(sample::AccessAll);
        b.fixture.clearRequests();
        b.editor->writeFieldsInEnumTagsAndDevice(false);
        const QStringList writes = testsupport::requestLines(b.fixture.writes());
        // "3fc0 0" is the gain field's 1.5 (0x3fc00000, as the float32 row of formatValue shows)
        // written to register 0024 in the same step.
        QVERIFY2(writes.contains(QStringLiteral("16 0024 3fc0 0")), qPrintable(writes.join(QLatin1Char('\n'))));
        // No write in that step goes to the setpoint register.
        for (const testsupport::ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address != sample::SetpointReg, qPrintable(r.toString()));
    }

    // Fault: a tag without a value was judged as 0 against its limits, so
    // a device never read showed its settings with limits above 0 out of
    // them, in the register map and in the form. Only a value read outside
    // the limits is shown so.
    void onlyAValueOutsideTheLimitsIsShownOutOfThem()
    {
        const QString tag = QStringLiteral("steepness");
        MapBench b(QStringLiteral("QL-7201"), PageFixture::Tcp, [](PageFixture &fixture, Device *) {
            // Seeds the steepness register with 42.5, below its lower limit of 90, before the page
            // opens.
            fixture.setRegisters(kQlSteepness, testsupport::floatWords(42.5f));
        });
        const auto *view = b.mapWidget<QTableView>("tableView");
        // Reads a role of the steepness row's value cell; the row is looked up on each call since
        // the table may be redrawn.
        const auto rowData = [&b, &tag, view](int role) {
            return view->model()->index(testsupport::registerRow(b.map, tag), TagTableModel::ValueColumn).data(role);
        };
        auto *field = b.find<QDoubleSpinBox>(QStringLiteral("dspnS"));
        // The text colour of the form field's active palette, which turns to show a value outside
        // the limits.
        const auto fieldColor = [field] { return field->palette().color(QPalette::Active, QPalette::Text); };
        QCoreApplication::sendPostedEvents();
        QVERIFY(testsupport::registerRow(b.map, tag) >= 0);
        // Before any read the tag has no value, so it must not be judged against its limits.
        QVERIFY(b.editor->isTagValueUnknown(tag));
        QCOMPARE(b.tag(tag)->limits().value(0).toDouble(), 90.0);
        // An empty variant means the model sets no colour for the cell.
        QCOMPARE(rowData(Qt::ForegroundRole), QVariant());
        QCOMPARE(rowData(Qt::BackgroundRole), QVariant());
        QCOMPARE(fieldColor(), QColor(Qt::black));

        // Checks the device and reads all registers, so the tag now holds the seeded 42.5.
        QVERIFY(b.check());
        testsupport::page::readAll(b.editor);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(b.tag(tag)->value().toFloat(), 42.5f);
        // A value read outside the limits is drawn in magenta in both the table and the form
        // field.
        QCOMPARE(rowData(Qt::ForegroundRole).value<QColor>(), QColor(Qt::magenta));
        QCOMPARE(fieldColor(), QColor(Qt::magenta));
    }

    // The float editor holds the register's value as it is: an Apply
    // without an edit sends exactly that value.
    void floatEditorHoldsTheValue_data()
    {
        QTest::addColumn<QVariantList>("limits");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("label");
        // -5000.5 lies below the default range's -1999, so the editor must not clamp it.
        QTest::newRow("beyond the default range") << QVariantList() << -5000.5f << "  [ -1999 : 9999 ]  ";
        // 0.125 has more decimals than the editor shows, yet the held value must stay exact.
        QTest::newRow("more decimals") << QVariantList() << 0.125f << "  [ -1999 : 9999 ]  ";
        // 15.25 lies above the limits' maximum of 10.
        QTest::newRow("outside its limits") << QVariantList{0, 10} << 15.25f << "  [ 0 : 10 ]  ";
        QTest::newRow("small") << QVariantList() << 0.0001f << "  [ -1999 : 9999 ]  ";
    }
    void floatEditorHoldsTheValue()
    {
        QFETCH(QVariantList, limits);
        QFETCH(float, value);
        QFETCH(QString, label);
        Bench b(false);
        QVERIFY(b.editor->checkDevice(-1, -1));
        Tag *tag = b.addTag(QStringLiteral("real"), TypeFloat32, limits);
        tag->setValue(value);
        b.select(QStringLiteral("real"));
        auto *box = b.widget<QDoubleSpinBox>("dspnValue");
        // The editor's value, cast back to float, must equal the held value to the bit.
        QCOMPARE(float(box->value()), value);
        QCOMPARE(b.widget<QLabel>("lbMinMax")->text(), label);
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.widget<QPushButton>("btnApply")->click();
        QCOMPARE(b.fixture.writes().size(), 1);
        // The words written are those of the held float, so an unedited Apply writes it back
        // unchanged.
        QCOMPARE(b.fixture.writes().first().words, testsupport::floatWords(value));
    }

    void applyOnAnUnboundTagLeavesItMarked()
    {
        // The default page has no form fields, so the tag is bound to none.
        Bench b(false);
        QVERIFY(b.editor->checkDevice(-1, -1));
        b.select(QStringLiteral("setpoint"));
        b.widget<QSpinBox>("spnValue")->setValue(321);
        b.fixture.boxes().queue(QMessageBox::Yes);
        b.widget<QPushButton>("btnApply")->click();
        QCOMPARE(b.fixture.registerValue(sample::SetpointReg), quint16(321));
        // With no field to follow, the written tag stays marked as modified.
        QVERIFY(b.fixture.tag(QStringLiteral("setpoint"))->isModified());
    }

    void valueFromTheDevice()
    {
        Bench b;
        b.select(QStringLiteral("gain"));
        // The read-back button stays hidden until the device has been checked and read.
        QVERIFY(!b.widget<QPushButton>("btnReadFromDevice")->isVisibleTo(b.map));
        QVERIFY(b.widget<QLabel>("lbError")->text().isEmpty());
        QVERIFY(b.editor->checkDevice(-1, -1));
        b.editor->findChild<QPushButton *>(QStringLiteral("btnGetTagsFromDevice"))->click();
        b.select(QStringLiteral("gain"));
        QVERIFY(b.widget<QPushButton>("btnReadFromDevice")->isVisibleTo(b.map));
        // The device value is shown as the decimal value and its hex bits, here 2.5 and
        // 0x40200000.
        QCOMPARE(b.widget<QLabel>("lbValueFromDevice")->text(), QStringLiteral(" 2.5 / 0x40200000"));
        QVERIFY(b.widget<QLabel>("lbError")->text().contains(QLatin1String("Ok")));
        // Disables the offset tag; its row then reports that it is not enabled instead of a device
        // value.
        b.editor->setTagEnabled(QStringLiteral("offset"), false, false);
        b.select(QStringLiteral("offset"));
        QCOMPARE(b.widget<QLabel>("lbValueFromDevice")->text(), QStringLiteral("Tag is not enabled"));
    }

    void enableCheckBox()
    {
        Bench b;
        b.select(QStringLiteral("gain"));
        auto *check = b.widget<QCheckBox>("chkEnable");
        QVERIFY(check->isChecked());
        // Unchecking the box disables the tag at once.
        check->setChecked(false);
        QVERIFY(!b.fixture.tag(QStringLiteral("gain"))->isEnabled());
        // The redraw after the change leaves the box unchecked.
        QVERIFY(!check->isChecked()); // the redraw toggles nothing back
    }

    void readAgainWhilePollingShowsTheFreshValue()
    {
        Bench b;
        QVERIFY(b.editor->checkDevice(-1, -1));
        b.editor->findChild<QPushButton *>(QStringLiteral("btnGetTagsFromDevice"))->click();
        // Queues a channel tag and starts polling every 500, so reads now run on the port thread.
        b.editor->setChannelTagQueued(QStringLiteral("ch1_value"), true);
        b.editor->StartReadChannels(500);
        QVERIFY(b.editor->isPortThreadRunning());
        b.select(QStringLiteral("hidden_param"));
        auto *sample = qobject_cast<SampleEditor *>(b.editor);
        // The form shows the 9 read by the earlier full read.
        QCOMPARE(sample->page->spnHidden->value(), 9);

        // The instrument's value changes; the read goes through the thread.
        b.fixture.setRegisters(sample::HiddenReg, {44});
        // Reads the selected register again while polling; the new 44 must reach the tag, the
        // editor, the field and the label.
        b.widget<QPushButton>("btnReadFromDevice")->click();
        QCOMPARE(b.fixture.tag(QStringLiteral("hidden_param"))->value().toInt(), 44);
        QCOMPARE(b.widget<QSpinBox>("spnValue")->value(), 44);
        QCOMPARE(sample->page->spnHidden->value(), 44);
        // 44 is shown with its hex 0x2c.
        QCOMPARE(b.widget<QLabel>("lbValueFromDevice")->text(), QStringLiteral(" 44 / 0x2c"));
        // A value read from the device does not mark the tag as modified.
        QVERIFY(!b.fixture.tag(QStringLiteral("hidden_param"))->isModified());
        QCOMPARE(b.editor->deviceDataTagValue(QStringLiteral("hidden_param")).toInt(), 44);
        // Stops the port thread before the bench is destroyed.
        b.editor->StopReadChannels();
    }

    // A template's registers are listed by number, however wide their
    // addresses are written ("10h", "010h", "011h"), both ways round; the
    // coils of HXN-6 follow its registers.
    void addressesSortByNumber_data()
    {
        // Each row gives a template and the address texts of its first rows in ascending order.
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("head"); // the first addresses in ascending order
        // Some addresses appear twice, and "10h", "010h" and "011h" of different widths must sort
        // as 0x10, 0x10 and 0x11.
        const QStringList ql{"00h", "01h", "02h", "03h", "04h", "05h", "05h", "06h", "08h", "09h",
                             "0Bh", "0Bh", "0Ch", "0Eh", "10h", "010h", "011h", "013h", "15h"};
        QTest::newRow("QL-7210") << "QL-7210" << ql;
        QTest::newRow("QL-7231") << "QL-7231" << ql;
        // HXN-6's registers 0000h to 0008h come first, then its coils 0h to 7h.
        QTest::newRow("HXN-6") << "HXN-6"
                               << QStringList{"0000h", "0001h", "0002h", "0003h", "0004h", "0005h", "0006h",
                                              "0007h", "0008h", "0h", "1h", "2h", "3h", "4h", "5h", "6h", "7h"};
        QTest::newRow("BFJ-5R") << "BFJ-5R"
                                << QStringList{"0000h", "0001h", "0002h", "0003h", "0004h", "0005h", "0006h",
                                               "0007h", "0008h", "0009h", "000Ah", "0Bh", "000Ch"};
    }

    void addressesSortByNumber()
    {
        QFETCH(QString, templateName);
        QFETCH(QStringList, head);
        testsupport::PageBench bench(templateName);
        bench.open();
        // Goes straight to the table, since PageBench has no map member.
        auto *view = bench.fixture.editor()->findChild<TagModelWidget *>()->findChild<QTableView *>(
            QStringLiteral("tableView"));
        const QAbstractItemModel *model = view->model();
        const auto addresses = [model] {
            QStringList texts;
            for (int row = 0; row < model->rowCount(); ++row)
                texts << model->index(row, TagTableModel::AddressColumn).data().toString();
            return texts;
        };
        // A sort key per row: read functions 1 and 2 set bit 32, so a coil at 0 gets 0x100000000
        // and sorts after register 8's key of 8.
        const auto numbers = [model] {
            QList<qulonglong> keys;
            for (int row = 0; row < model->rowCount(); ++row) {
                const auto *tag = qobject_cast<const Tag *>(
                    model->index(row, 0).data(TagTableModel::TagRole).value<ServerItem *>());
                const bool bit = tag->readFunc() == 1 || tag->readFunc() == 2;
                // OR-ing the address into the low 32 bits keeps registers ordered by address and
                // coils by address after all of them.
                keys << ((qulonglong(bit) << 32) | tag->registerAddress());
            }
            return keys;
        };
        QVERIFY(model->rowCount() >= head.size());
        // The address column is the default sort column.
        QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), int(TagTableModel::AddressColumn));
        QCOMPARE(addresses().mid(0, head.size()), head);
        const QList<qulonglong> ascending = numbers();
        QVERIFY(std::is_sorted(ascending.cbegin(), ascending.cend()));

        view->sortByColumn(TagTableModel::AddressColumn, Qt::DescendingOrder);
        const QList<qulonglong> descending = numbers();
        // Read backwards, the descending keys must rise.
        QVERIFY(std::is_sorted(descending.crbegin(), descending.crend()));
        // In descending order the lowest address moves to the last row.
        QCOMPARE(addresses().last(), head.first());
    }

    // The other columns sort as they read: names as text, values as numbers.
    void otherColumnsSortAsTheyRead()
    {
        Bench b;
        // Adds a bit holding true and an int16 holding -3, so the value sort meets a bool and a
        // negative number.
        b.addTag(QStringLiteral("flag"), TypeBit)->setValue(true);
        b.addTag(QStringLiteral("negative"), TypeInt16)->setValue(-3);
        auto *view = b.map->findChild<QTableView *>(QStringLiteral("tableView"));
        const QAbstractItemModel *model = view->model();
        view->sortByColumn(TagTableModel::NameColumn, Qt::AscendingOrder);
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, TagTableModel::NameColumn).data().toString();
        QVERIFY(names.size() > 3);
        QStringList sorted = names;
        // QStringList::sort orders by plain text, case-sensitively.
        sorted.sort();
        QCOMPARE(names, sorted);

        // Bits, integers and floats compare as numbers: -3 first, true as 1;
        // a register that shows no value (a measurement not read) comes last.
        view->sortByColumn(TagTableModel::ValueColumn, Qt::AscendingOrder);
        QList<double> values;
        int blanks = 0;
        // Blank values must come after all numbers; any number following a blank fails the test.
        for (int row = 0; row < model->rowCount(); ++row) {
            const QVariant shown = model->index(row, TagTableModel::ValueColumn).data();
            if (shown.toString().isEmpty())
                ++blanks;
            else if (blanks == 0)
                values << shown.toDouble();
            else
                QFAIL(qPrintable(QStringLiteral("a value after a blank: %1").arg(shown.toString())));
        }
        QVERIFY(values.size() > 3);
        QVERIFY(std::is_sorted(values.cbegin(), values.cend()));
        // -3 is the lowest value, so its register heads the list.
        QCOMPARE(model->index(0, TagTableModel::NameColumn).data().toString(), QStringLiteral("negative"));
    }

    void formatValue_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("bit") << int(TypeBit) << QVariant(true) << "1 / 0x1";
        // The expected text gives a signed value's hex over 64 bits, so -1 shows sixteen f's.
        QTest::newRow("int16 -1") << int(TypeInt16) << QVariant(-1) << "-1 / 0xffffffffffffffff";
        QTest::newRow("uint16") << int(TypeUInt16) << QVariant(65535) << "65535 / 0xffff";
        QTest::newRow("int32") << int(TypeInt32) << QVariant(-2) << "-2 / 0xfffffffffffffffe";
        // The unsigned row shows only its own width, 0xffffffff.
        QTest::newRow("uint32") << int(TypeUInt32) << QVariant(4294967295u) << "4294967295 / 0xffffffff";
        QTest::newRow("float32") << int(TypeFloat32) << QVariant(1.5f) << "1.5 / 0x3fc00000";
        QTest::newRow("float64") << int(TypeFloat64) << QVariant(1.5) << "1.5 / 0x3ff8000000000000";
    }

    void formatValue()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        // formatValue is static, so it is checked without a page.
        QCOMPARE(TagModelWidget::formatValue(type, value), text);
    }
};

// Creates the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(TagModelWidgetTest)
#include "tst_tagmodelwidget.moc"
