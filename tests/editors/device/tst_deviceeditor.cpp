// The device editor against the simulated instrument through a hand-made
// model page: check, reading, binding, marks, writing, buffer, rollbacks,
// paste, busy editors and the contracts the model pages rely on.

#include "support/samplepage.h"

#include "core/port.h"
#include "core/tag.h"
#include "editors/pages/tagtablemodel.h"
#include "editors/serveritemeditor.h"
#include "polling/portthread.h"
#include "polling/worker.h"
#include "support/pageactions.h"
#include "support/registerseeds.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;

namespace {

QList<int> itemData(const QComboBox *box)
{
    QList<int> data;
    for (int i = 0; i < box->count(); ++i)
        data << box->itemData(i).toInt();
    return data;
}

// The writes of a request log as "function address words".
QStringList writesOf(const QList<ModbusRequest> &requests)
{
    QStringList result;
    for (const ModbusRequest &r : requests) {
        if (!r.isWrite())
            continue;
        QStringList words;
        for (quint16 w : r.words)
            words << QString::number(w);
        result << QStringLiteral("%1 %2 %3").arg(r.function).arg(r.address, 0, 16).arg(words.join(QLatin1Char(',')));
    }
    return result;
}

QPushButton *button(const DeviceEditor *editor, const char *name)
{
    auto *found = editor->findChild<QPushButton *>(QLatin1String(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

QAction *action(const DeviceEditor *editor, const char *name)
{
    auto *found = editor->findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

} // namespace

class DeviceEditorTest : public QObject
{
    Q_OBJECT

private:
    using Bench = sample::Bench;

private slots:
    void checkThenReadAllFillsFields_data()
    {
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }

    void checkThenReadAllFillsFields()
    {
        QFETCH(int, transport);
        Bench b{PageFixture::Transport(transport)};
        QVERIFY(b.fixture.isValid());
        QVERIFY(b.check());
        QCOMPARE(b.fixture.requests().last().function, 17);
        QVERIFY(b.editor->statusText().contains(QLatin1String("Device checked succeefully")));

        b.fixture.clearRequests();
        b.readAll();
        QCOMPARE(b.state(), int(Device::StateReadFromDevice));
        QVERIFY(b.device()->hasDeviceData());
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed successfully")));
        // One read per enabled tag, nothing written.
        QCOMPARE(b.fixture.requests().size(), b.device()->tags().size());
        QVERIFY(b.fixture.writes().isEmpty());

        SampleWidget *page = b.page();
        QCOMPARE(page->cmbMode->currentText(), QStringLiteral("high"));
        QCOMPARE(page->cmbModeTwin->currentText(), QStringLiteral("high"));
        QCOMPARE(page->cmbUnit->currentText(), QStringLiteral("z"));
        QCOMPARE(page->dspnGain->value(), 2.5);
        QCOMPARE(page->dspnOffset->value(), -0.5);
        QCOMPARE(page->spnHidden->value(), 9);
        QCOMPARE(page->dspnTotal->value(), double(0x12345));
        QCOMPARE(page->spnTotalLow->value(), 0x2345);
        QCOMPARE(b.editor->tagValueText(QStringLiteral("error")), QStringLiteral("sensor fault"));
        // Mode "high" shows the parameter that only it uses.
        QVERIFY(page->spnHidden->isEnabled());
        // Nothing is marked after a read.
        for (Tag *tag : b.device()->tags())
            QVERIFY2(!tag->isModified(), qPrintable(tag->name()));
    }

    void bindingTablesWithPrefixesAndTwins()
    {
        Bench b;
        SampleWidget *page = b.page();
        // Keys in the map's text order; a key with letters is not shown.
        QCOMPARE(itemData(page->cmbMode), (QList<int>{0, 1, 10, 2}));
        // The prefix "12" shows the three-digit keys, by their last digit.
        QCOMPARE(itemData(page->cmbUnit), (QList<int>{0, 1, 2}));
        QCOMPARE(page->cmbUnit->currentText(), QStringLiteral("y"));
        QCOMPARE(b.fixture.tag(QStringLiteral("unit"))->property("values_prefix").toString(), QStringLiteral("12"));

        // The twin follows the first box and the value is stored once.
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        page->cmbModeTwin->setCurrentIndex(page->cmbModeTwin->findData(10));
        QCOMPARE(page->cmbMode->currentData().toInt(), 10);
        QCOMPARE(b.fixture.tag(QStringLiteral("mode"))->value().toInt(), 10);
        QCOMPARE(modified.count(), 1);
        page->cmbMode->setCurrentIndex(page->cmbMode->findData(0));
        QCOMPARE(page->cmbModeTwin->currentData().toInt(), 0);
        QCOMPARE(b.fixture.tag(QStringLiteral("mode"))->value().toInt(), 0);
    }

    void comboWithoutMatchingEntryStaysBlankAndIsNeverWritten()
    {
        Bench b;
        b.fixture.tag(QStringLiteral("mode"))->setValue(5);
        b.editor->showTagsInFields();
        QCOMPARE(b.page()->cmbMode->currentIndex(), -1);
        QCOMPARE(b.page()->cmbMode->currentText(), QString());

        // Not into the file ...
        b.editor->writeFieldsInTags();
        QCOMPARE(b.fixture.tag(QStringLiteral("mode"))->value().toInt(), 5);
        // ... nor into the instrument, also when the box is disabled.
        b.page()->cmbMode->setEnabled(false);
        b.editor->showTagsInFields();
        QCOMPARE(b.page()->cmbMode->currentIndex(), -1);
        b.page()->cmbMode->setEnabled(true);
        QVERIFY(b.check());
        b.editor->updateDeviceAccess(QStringLiteral("access"));
        b.device()->setAccess(sample::AccessAll);
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteAll")->trigger();
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address != sample::ModeReg, qPrintable(r.toString()));
        QVERIFY(!b.fixture.writes().isEmpty());
    }

    void changedFieldIsMarkedAndWriteChangesSendsExactlyIt()
    {
        Bench b;
        QVERIFY(b.check());
        b.readAll();
        b.fixture.clearRequests();

        QSpinBox *hidden = b.page()->spnHidden;
        hidden->setValue(12);
        QVERIFY(b.fixture.tag(QStringLiteral("hidden_param"))->isModified());
        QCOMPARE(hidden->palette().color(QPalette::Text), QColor(Qt::blue));
        QVERIFY(b.state() & Device::StateChanged);
        QVERIFY(action(b.editor, "actionWriteChanges")->isEnabled());
        QVERIFY(b.editor->statusText().contains(QLatin1String("have been changed")));

        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteChanges")->trigger();
        QCOMPARE(writesOf(b.fixture.requests()), QStringList{QStringLiteral("16 28 12")});
        // The question had no "not read" prefix: the settings came from the instrument.
        QCOMPARE(b.fixture.boxes().boxes.last().text,
                 QStringLiteral("Do you really want to write CHANGES of these settings to the device?"));
        QVERIFY(!b.fixture.tag(QStringLiteral("hidden_param"))->isModified());
        QCOMPARE(hidden->palette().color(QPalette::Text), QColor(Qt::black));
        QVERIFY(b.state() & Device::StateWrittenToDevice);
        QCOMPARE(b.fixture.registerValue(sample::HiddenReg), quint16(12));

        // Nothing changed since: nothing to write.
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteChanges")->trigger();
        QVERIFY(b.fixture.writes().isEmpty());
        QVERIFY(b.editor->statusText().contains(QLatin1String("Changes not found. Nothing written.")));
    }

    void writeChangesCancelSendsNothing()
    {
        Bench b;
        QVERIFY(b.check());
        b.page()->spnHidden->setEnabled(true);
        b.page()->spnHidden->setValue(3);
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Cancel);
        action(b.editor, "actionWriteChanges")->trigger();
        QVERIFY(b.fixture.writes().isEmpty());
        // Not read from the instrument: the question says so.
        QVERIFY(b.fixture.boxes().boxes.last().text.startsWith(
            QLatin1String("You d'not have an early read settings from device!\n")));
    }

    void writeAll_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("status");
        QTest::newRow("nothing enabled") << QStringLiteral("nothing enabled") << QStringList() << QString();
        QTest::newRow("all refused") << QStringLiteral("no access") << QStringList() << QString();
        QTest::newRow("some refused") << QStringLiteral("access")
                                      << QStringList{QStringLiteral("16 20 2"), QStringLiteral("16 21 2"),
                                                     QStringLiteral("16 24 16416,0"), QStringLiteral("16 26 48896,0"),
                                                     QStringLiteral("16 28 9"), QStringLiteral("16 30 1,9029")}
                                      << QStringLiteral("with restrictions");
    }

    void writeAll()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, writes);
        QFETCH(QString, status);
        Bench b;
        QVERIFY(b.check());
        b.readAll();
        if (situation == QLatin1String("nothing enabled")) {
            for (QWidget *field : b.page()->findChildren<QAbstractSpinBox *>())
                field->setEnabled(false);
            for (QWidget *field : b.page()->findChildren<QComboBox *>())
                field->setEnabled(false);
        } else if (situation == QLatin1String("no access")) {
            b.device()->setAccess(0);
        }
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteAll")->trigger();
        // The settings list's order; "setpoint" (700 shown as 100) and
        // "locked" (a group without access) are not sent, nor "total_low":
        // the write of "total" covered its register, which is read back.
        QCOMPARE(writesOf(b.fixture.requests()), writes);
        if (!status.isEmpty()) {
            QVERIFY2(b.editor->statusText().contains(status), qPrintable(b.editor->statusText()));
            QVERIFY(b.editor->statusText().contains(QLatin1String("No access for writing some registers")));
            QVERIFY(b.state() & Device::StateWrittenToDevice);
        } else {
            QVERIFY(!(b.state() & Device::StateWrittenToDevice));
        }
    }

    // "Write All" after a read the instrument refused for some settings: the
    // status line names five of them at most and counts the rest; the
    // traffic log lists them all in one line, once. The access word grants
    // nothing, so nothing else is sent either.
    void writeAllNamesTheSettingsNotRead_data()
    {
        QTest::addColumn<QList<int>>("refused");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("logged");
        const QList<int> five{sample::ModeReg, sample::UnitReg, sample::SetpointReg, sample::GainReg,
                              sample::OffsetReg};
        QTest::newRow("five") << five << QStringLiteral("mode, unit, setpoint, gain, offset.")
                              << QStringLiteral("mode, unit, setpoint, gain, offset.");
        QTest::newRow("six") << (QList<int>(five) << sample::TotalReg)
                             << QStringLiteral("mode, unit, setpoint, gain, offset and 1 more (all in the traffic log).")
                             << QStringLiteral("mode, unit, setpoint, gain, offset, total.");
    }
    void writeAllNamesTheSettingsNotRead()
    {
        QFETCH(QList<int>, refused);
        QFETCH(QString, named);
        QFETCH(QString, logged);
        Bench b;
        b.fixture.setRegisters(sample::AccessReg, {0});
        // Every request is answered: a read that timed out on a loaded
        // machine would add a name.
        b.device()->setResponseTimeout(5000);
        QVERIFY(b.check());
        b.fixture.instrument().setReplyFilter(testsupport::exceptionsAt(refused, true, testsupport::Refused::Reads));
        b.readAll();
        b.fixture.instrument().setReplyFilter({});
        QCoreApplication::sendPostedEvents();
        QCOMPARE(b.device()->access(), 0);
        const qsizetype lines = b.device()->messages().size();
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteAll")->trigger();
        QCoreApplication::sendPostedEvents();

        QVERIFY(b.fixture.writes().isEmpty());
        const QString sentence = QStringLiteral("Not read from the device and not set by you, so not written: ");
        const QString status = b.editor->statusText();
        QVERIFY2(status.contains(sentence + named), qPrintable(status));
        if (named == logged)
            QVERIFY2(!status.contains(QLatin1String(" more ")), qPrintable(status));
        const QStringList since = b.device()->messages().mid(lines);
        const QStringList full = since.filter(sentence);
        QCOMPARE(full.size(), 1);
        QVERIFY2(full.constFirst().endsWith(sentence + logged), qPrintable(full.constFirst()));
        // No line of its own for a setting besides.
        QVERIFY2(since.filter(QStringLiteral("'mode'")).isEmpty(), qPrintable(since.join(QLatin1Char('\n'))));
    }

    void writeChangesAllRefused()
    {
        Bench b;
        QVERIFY(b.check());
        b.readAll();
        b.page()->spnLocked->setValue(8); // group "Metrology": no access bit
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteChanges")->trigger();
        QVERIFY(b.fixture.writes().isEmpty());
        QVERIFY(b.editor->statusText().contains(QLatin1String("No access for writing these registers.")));
        QVERIFY(!(b.state() & Device::StateWrittenToDevice));
    }

    void approximateFieldIsNotWrittenUntilEdited()
    {
        Bench b;
        QVERIFY(b.check());
        b.readAll();
        // 700 does not fit the box's 0 .. 100: it shows 100, keeps a note.
        QCOMPARE(b.page()->spnSetpoint->value(), 100);
        QVERIFY(b.editor->isFieldValueApproximate(b.page()->spnSetpoint));
        b.editor->writeFieldsInTags();
        QCOMPARE(b.fixture.tag(QStringLiteral("setpoint"))->value().toInt(), 700);

        b.page()->spnSetpoint->setValue(80);
        QVERIFY(!b.editor->isFieldValueApproximate(b.page()->spnSetpoint));
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteChanges")->trigger();
        QCOMPARE(writesOf(b.fixture.requests()), QStringList{QStringLiteral("16 22 80")});
    }

    void doubleSpinBoxWithFewerDecimalsIsApproximate()
    {
        Bench b;
        b.fixture.tag(QStringLiteral("gain"))->setValue(1.234f);
        b.editor->showTagsInFields();
        QCOMPARE(b.page()->dspnGain->value(), 1.23);
        QVERIFY(b.editor->isFieldValueApproximate(b.page()->dspnGain));
        b.fixture.tag(QStringLiteral("gain"))->setValue(0.1f);
        b.editor->showTagsInFields();
        QVERIFY(!b.editor->isFieldValueApproximate(b.page()->dspnGain));
    }

    void bufferSaveRestoreCancel()
    {
        Bench b;
        SampleWidget *page = b.page();
        page->dspnGain->setValue(3.0);
        button(b.editor, "btnSaveTags")->click();
        QVERIFY(b.device()->hasBufferData());
        QVERIFY(button(b.editor, "btnRestoreTags")->isEnabled());

        page->dspnGain->setValue(4.0);
        button(b.editor, "btnRestoreTags")->click();
        QCOMPARE(b.page()->dspnGain->value(), 3.0);
        QCOMPARE(b.fixture.tag(QStringLiteral("gain"))->value().toDouble(), 3.0);
        QVERIFY(button(b.editor, "btnCancelRestore")->isVisible());
        QVERIFY(!button(b.editor, "btnRestoreTags")->isVisible());
        QVERIFY(b.state() & Device::StateChanged);

        button(b.editor, "btnCancelRestore")->click();
        QCOMPARE(b.page()->dspnGain->value(), 4.0);
        QVERIFY(!button(b.editor, "btnCancelRestore")->isVisible());
        QVERIFY(b.editor->statusText().contains(QLatin1String("was canceled")));
    }

    void rollbacks()
    {
        Bench b;
        QVERIFY(b.check());
        b.readAll();
        b.page()->spnHidden->setValue(20);
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteChanges")->trigger();
        QVERIFY(b.state() & Device::StateWrittenToDevice);

        // After a write the rollback asks first; Cancel keeps the form.
        b.fixture.boxes().clear();
        b.fixture.boxes().queue(QMessageBox::Cancel);
        action(b.editor, "actionToDeviceData")->trigger();
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        QCOMPARE(b.page()->spnHidden->value(), 20);

        // Yes: the rollback marks what differs from what was written.
        b.fixture.boxes().clear();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionToDeviceData")->trigger();
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        QVERIFY(b.fixture.boxes().boxes.first().text.contains(QLatin1String("pre-read settings from the device")));
        QCOMPARE(b.page()->spnHidden->value(), 9);
        QVERIFY(b.fixture.tag(QStringLiteral("hidden_param"))->isModified());
        QCOMPARE(b.page()->spnHidden->palette().color(QPalette::Text), QColor(Qt::blue));
        QVERIFY(b.editor->statusText().contains(QLatin1String("Pre-read settings from device was restored")));

        // To the file: no write since, so no question.
        b.fixture.boxes().clear();
        action(b.editor, "actionToFileData")->trigger();
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
        QCOMPARE(b.page()->spnHidden->value(), 7);
        QCOMPARE(b.page()->cmbMode->currentText(), QStringLiteral("low"));
        QVERIFY(b.editor->statusText().contains(QLatin1String("Settings from file was restored")));
    }

    void paste()
    {
        Bench b;
        QVariantMap copy = b.device()->save();
        QVariantList tags = copy.value(QStringLiteral("tags")).toList();
        for (QVariant &entry : tags) {
            QVariantMap m = entry.toMap();
            if (m.value(QStringLiteral("name")) == QLatin1String("hidden_param"))
                m.insert(QStringLiteral("value"), 33);
            entry = m;
        }
        copy.insert(QStringLiteral("tags"), tags);
        copy.insert(QStringLiteral("comment"), QStringLiteral("sample"));
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        b.editor->paste(copy);
        QCOMPARE(b.page()->spnHidden->value(), 33);
        QCOMPARE(b.device()->comment(), QStringLiteral("sample{copy}"));
        QCOMPARE(b.state(), int(Device::StateChanged));
        QVERIFY(changed.count() >= 1);
        QVERIFY(b.editor->statusText().contains(QLatin1String("from clipboard")));
        // The register map lists the new tags.
        QCOMPARE(b.editor->tagTableModel()->rowCount(), int(b.device()->tags().size()));
    }

    void archiveDownloadFlagSurvivesReadAndPaste()
    {
        // The flag of a running archive download keeps the window from
        // closing; the editor's own flag words leave it alone.
        Bench b;
        QVERIFY(b.check());
        b.device()->addTagState(Device::StateReadingArchive);
        b.readAll();
        QCOMPARE(b.state(), int(Device::StateReadFromDevice | Device::StateReadingArchive));
        b.editor->paste(b.device()->save());
        QCOMPARE(b.state(), int(Device::StateChanged | Device::StateReadingArchive));
    }

    void incompleteReadIsNotTheSnapshot()
    {
        Bench b;
        QVERIFY(b.check());
        // The instrument does not answer for one register.
        b.fixture.instrument().setReplyFilter([](const QByteArray &request, const QByteArray &reply) {
            const QList<ModbusRequest> r = testsupport::decodeRequests({request}, true);
            return !r.isEmpty() && r.first().address == sample::LockedReg ? QByteArray() : reply;
        });
        b.readAll();
        QVERIFY(!b.device()->hasDeviceData());
        QVERIFY(!(b.state() & Device::StateReadFromDevice));
        QVERIFY(b.editor->statusText().contains(QLatin1String("with errors")));
        // The tags that were read keep their new values.
        QCOMPARE(b.page()->spnHidden->value(), 9);
        QVERIFY(!action(b.editor, "actionToDeviceData")->isEnabled());
    }

    void interruptedReadIsNotTheSnapshot()
    {
        Bench b;
        QVERIFY(b.check());
        // The instrument holds the offset's answer back: the read is still
        // on the way when Cancel comes, however fast or slow the rest goes.
        b.fixture.instrument().holdRepliesAt(sample::OffsetReg);
        b.device()->setResponseTimeout(10000);
        int lines = 0;
        QPushButton *cancel = button(b.editor, "btnModBusCancel");
        connect(b.editor, &DeviceEditor::appendModbusMessage, this, [&] {
            if (++lines == 4) {
                QVERIFY(cancel->isEnabled());
                cancel->click();
            }
        });
        b.fixture.clearRequests();
        b.readAll();
        b.fixture.instrument().releaseHeld();
        QVERIFY(b.editor->statusText().contains(QLatin1String("interrupted")));
        QVERIFY(b.fixture.requests().size() < b.device()->tags().size());
        QVERIFY(!b.device()->hasDeviceData());
        QVERIFY(!(b.state() & Device::StateReadFromDevice));
        QVERIFY(!b.editor->isBusy());
        QVERIFY(!b.editor->busyFlag());
    }

    void failedWriteKeepsTheValueAndIsNoWrite()
    {
        Bench b;
        QVERIFY(b.check());
        b.fixture.instrument().setException(2);
        const QVariant before = b.fixture.tag(QStringLiteral("gain"))->value();
        QVERIFY(!b.editor->forceWriteTag(QStringLiteral("gain"), 7.5f, false));
        QCOMPARE(b.fixture.tag(QStringLiteral("gain"))->value(), before);
        QCOMPARE(b.page()->dspnGain->value(), 1.5);
        QVERIFY(!(b.state() & Device::StateWrittenToDevice));
        QVERIFY(b.editor->statusText().contains(QLatin1String("Failure to write tag 'gain'")));
        QCOMPARE(b.page()->dspnGain->palette().color(QPalette::Text), QColor(Qt::red));

        // Accepted: the tag holds what was written, and the device is marked.
        b.fixture.instrument().setException(0);
        QVERIFY(b.editor->forceWriteTag(QStringLiteral("gain"), 7.5f, false));
        QCOMPARE(b.fixture.tag(QStringLiteral("gain"))->value().toFloat(), 7.5f);
        QVERIFY(b.state() & Device::StateWrittenToDevice);
    }

    void sharedRegisterIsReadBack()
    {
        Bench b;
        QVERIFY(b.check());
        b.fixture.clearRequests();
        QVERIFY(b.editor->forceWriteTag(QStringLiteral("total"), 0x10002u, false));
        const QList<ModbusRequest> log = b.fixture.requests();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).function, 16);
        QCOMPARE(log.at(0).address, sample::TotalReg);
        QCOMPARE(log.at(1).function, 3);
        QCOMPARE(log.at(1).address, sample::TotalLowReg);
        QCOMPARE(b.fixture.tag(QStringLiteral("total_low"))->value().toInt(), 2);
        QCOMPARE(b.page()->spnTotalLow->value(), 2);
        QVERIFY2(b.editor->statusText().contains(
                     QLatin1String("'total' shares register 49 with 'total_low'; 'total_low' read again")),
                 qPrintable(b.editor->statusText()));
    }

    void hiddenFieldsLoseTheirMarksNotFieldsOnOtherTabs()
    {
        Bench b;
        b.page()->tabs->setCurrentIndex(1); // the form's tab is not shown
        b.editor->setTagModified(QStringLiteral("gain"), true, true);
        b.editor->setTagModified(QStringLiteral("hidden_param"), true, true);
        b.editor->setFieldEnabled(b.page()->spnHidden, false, nullptr);
        b.editor->setTagModified(QStringLiteral("hidden_param"), true, true);
        b.editor->clearHiddenFieldsModified();
        QVERIFY(b.fixture.tag(QStringLiteral("gain"))->isModified());
        QVERIFY(!b.fixture.tag(QStringLiteral("hidden_param"))->isModified());
    }

    void fieldEnablingMarksOutsideFilling()
    {
        Bench b;
        QSpinBox *hidden = b.page()->spnHidden; // hidden: mode "low"
        QVERIFY(!hidden->isEnabled());
        b.page()->cmbMode->setCurrentIndex(b.page()->cmbMode->findData(2));
        b.editor->setFieldEnabled(hidden, true, nullptr);
        QVERIFY(hidden->isEnabled());
        QVERIFY(b.fixture.tag(QStringLiteral("hidden_param"))->isModified());
        b.editor->setFieldEnabled(hidden, false, nullptr);
        QVERIFY(!b.fixture.tag(QStringLiteral("hidden_param"))->isModified());
        QVERIFY(hidden->isHidden());
    }

    void busyEditorBlocksOtherCommands()
    {
        Bench b;
        QVERIFY(b.check());
        // A second editor of another device in the same program.
        Device *other = b.fixture.port()->addDevice(QStringLiteral("other"), -1);
        other->load(sample::deviceMap());
        SampleEditor second;
        second.setItem(other);
        QVERIFY(button(&second, "btnGetTagsFromDevice")->isEnabled());

        bool seenBusy = false;
        connect(b.editor, &DeviceEditor::appendModbusMessage, this, [&] {
            if (seenBusy)
                return;
            seenBusy = true;
            QVERIFY(b.editor->isBusy());
            QVERIFY(ServerItemEditor::isAnyEditorBusy());
            QVERIFY(!button(b.editor, "btnGetTagsFromDevice")->isEnabled());
            QVERIFY(!button(&second, "btnGetTagsFromDevice")->isEnabled());
            QVERIFY(!button(&second, "btnSaveInDevice")->isEnabled());
            QVERIFY(button(b.editor, "btnModBusCancel")->isEnabled());
            // A command reaching the other editor now starts nothing.
            const int before = b.fixture.requestCount();
            QMetaObject::invokeMethod(&second, "on_btnGetTagsFromDevice_clicked");
            QCOMPARE(b.fixture.requestCount(), before);
        });
        b.readAll();
        QVERIFY(seenBusy);
        QVERIFY(!ServerItemEditor::isAnyEditorBusy());
        QVERIFY(button(&second, "btnGetTagsFromDevice")->isEnabled());
        second.disconnectEditor();
    }

    void deviceGoneDuringReadEndsTheLoop()
    {
        Bench b;
        QVERIFY(b.check());
        int lines = 0;
        QPointer<Device> device = b.device();
        // The device goes in an event pass between two reads.
        connect(b.editor, &DeviceEditor::appendModbusMessage, this, [&](int, const QString &text) {
            if (!text.startsWith(QLatin1String("v = ")) || ++lines != 3)
                return;
            QTimer::singleShot(0, this, [&] {
                if (!device)
                    return;
                b.fixture.port()->removeDevice(device->name());
                delete device.data();
            });
        });
        b.readAll();
        QVERIFY(!device);
        QVERIFY(!b.editor->isBusy());
        QVERIFY(!ServerItemEditor::isAnyEditorBusy());
    }

    void setItemTwiceOnlyReportsThePortSettings()
    {
        Bench b;
        QSignalSpy check(b.editor, &DeviceEditor::checkPortSettings);
        QSignalSpy traffic(b.editor, &DeviceEditor::appendModbusMessage);
        b.editor->setItem(b.device());
        QCOMPARE(check.count(), 1);
        // No second connection: one traffic line is relayed once.
        emit b.device()->modbusMessage(1, QStringLiteral("line"));
        QCOMPARE(traffic.count(), 1);
        QVERIFY(!button(b.editor, "btnCancelRestore")->isVisible());
    }

    void variantPadding_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty, position 4") << QString() << 4 << QStringLiteral("2") << QStringLiteral("    2");
        QTest::newRow("five, last") << QStringLiteral("01234") << 4 << QStringLiteral("x") << QStringLiteral("0123x");
        QTest::newRow("three, first two") << QStringLiteral("abc") << 0 << QStringLiteral("XY") << QStringLiteral("XYc");
        QTest::newRow("short, position 1") << QStringLiteral("a") << 1 << QStringLiteral("7") << QStringLiteral("a7");
        QTest::newRow("beyond the end") << QStringLiteral("ab") << 3 << QStringLiteral("z") << QStringLiteral("ab z");
    }

    void variantPadding()
    {
        QFETCH(QString, variant);
        QFETCH(int, position);
        QFETCH(QString, part);
        QFETCH(QString, result);
        Bench b;
        b.editor->setDeviceVariant(variant);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        b.editor->setDeviceVariant(position, part);
        QCOMPARE(b.editor->deviceVariant(), result);
        QCOMPARE(b.editor->deviceVariant(position, part.size()), part);
        // A character never written reads as a blank.
        if (position > variant.size())
            QCOMPARE(b.editor->deviceVariant(variant.size(), 1), QStringLiteral(" "));
        QCOMPARE(modified.count(), 1);
    }

    void channelNumberQueued()
    {
        Bench b;
        for (const QString &name : {QStringLiteral("ch1_extra"), QStringLiteral("ch10_value"), QStringLiteral("ch_t_value")}) {
            Tag *tag = b.device()->createTag(name);
            tag->setConfigGroup({QStringLiteral("Channel"), QStringLiteral("Канал")});
            QVERIFY(b.editor->addChannel(name));
        }
        for (const QString &name : b.editor->channelNames())
            b.editor->setChannelTagQueued(name, false);
        QSignalSpy queued(b.editor, &DeviceEditor::channelTagQueued);
        b.editor->setChannelNumberQueued(1, true);
        QCOMPARE(b.device()->queuedChannels(), (QStringList{QStringLiteral("ch1_extra"), QStringLiteral("ch1_value")}));
        QCOMPARE(queued.count(), 2);
        b.editor->setChannelNumberQueued(1, false);
        QVERIFY(b.device()->queuedChannels().isEmpty());
    }

    void periodicPollingAndItsWatch()
    {
        Bench b;
        QVERIFY(b.check());
        b.editor->setChannelTagQueued(QStringLiteral("ch1_value"), true);
        QSignalSpy started(b.editor, &DeviceEditor::startPeriod);
        QSignalSpy stopped(b.editor, &DeviceEditor::stopPeriod);
        // One second: below it the 2 s watch may find the value late at
        // every check (the whole second changed since it came).
        b.editor->StartReadChannels(1000);
        QCOMPARE(started.count(), 1);
        QVERIFY(b.editor->isAttachedToPeriodRequest());
        QVERIFY(b.state() & Device::StatePolled);
        QCOMPARE(b.editor->devicePollingPeriod(), 1000);
        QVERIFY(!button(b.editor, "btnSaveInDevice")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(b.editor->tagValueToFloat(QStringLiteral("ch1_value")) == 7.0f, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(b.editor->statusText().contains(QLatin1String("measurement is successful")), 10000);

        // A read while polling joins the polling thread's queue.
        QVERIFY(b.editor->readTag(QStringLiteral("error")));

        b.editor->StopReadChannels();
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!b.editor->isAttachedToPeriodRequest());
        QVERIFY(!(b.state() & Device::StatePolled));
        QVERIFY(b.editor->statusText().contains(QLatin1String("stopped")));
    }

    void periodWatchReportsErrorsAndLateness()
    {
        Bench b;
        b.editor->setChannelTagQueued(QStringLiteral("ch1_value"), true);
        Tag *tag = b.fixture.tag(QStringLiteral("ch1_value"));
        // Polled every 100 ms and read 300 ms ago, in the previous whole
        // second: on time.
        tag->setPeriod(100);
        QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentMSecsSinceEpoch() % 1000 < 100, 5000);
        tag->setTime(QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() - 300));
        QMetaObject::invokeMethod(b.editor, "updatePeriodInfo");
        QVERIFY2(b.editor->statusText().contains(QLatin1String("is successful")), qPrintable(b.editor->statusText()));
        tag->setPeriod(1000);
        tag->setTime(QDateTime::currentDateTime().addSecs(-3));
        QMetaObject::invokeMethod(b.editor, "updatePeriodInfo");
        QVERIFY(b.editor->statusText().contains(QLatin1String("Timeout of periodic update  of measurement.")));
        tag->setState(ServerItem::TimeoutError);
        QMetaObject::invokeMethod(b.editor, "updatePeriodInfo");
        QVERIFY(b.editor->statusText().contains(QLatin1String("occurs with errors")));
        b.editor->setChannelTagQueued(QStringLiteral("ch1_value"), false);
        QMetaObject::invokeMethod(b.editor, "updatePeriodInfo");
        QVERIFY(b.editor->statusText().contains(QLatin1String("is successful")));
    }

    void accessTableAndWriteAccess()
    {
        Bench b;
        b.fixture.tag(QStringLiteral("access"))->setValue(2);
        b.editor->updateDeviceAccess(QStringLiteral("access"));
        QCOMPARE(b.device()->access(), 2);
        QVERIFY(b.editor->checkTagAccessByInterface(QStringLiteral("gain")));
        QVERIFY(!b.editor->checkTagAccessByInterface(QStringLiteral("address")));
        QVERIFY(!b.editor->checkWriteAccess(QStringLiteral("locked"), false));
        QCOMPARE(b.editor->statusText(), QStringLiteral("No access for writing a tag 'locked' by interface"));
        QCOMPARE(b.device()->messages().last(), QStringLiteral("No access for writing a tag 'locked' by interface"));
        QVERIFY(b.editor->checkWriteAccess(QStringLiteral("locked"), true));
        b.editor->setSkipAccessCheck(true);
        QVERIFY(b.editor->checkWriteAccess(QStringLiteral("locked"), false));
    }

    void readOfAnUncheckedDeviceSendsNothing()
    {
        Bench b;
        b.fixture.clearRequests();
        QVERIFY(!b.editor->readTag(QStringLiteral("gain")));
        QCOMPARE(b.editor->statusText(),
                 QStringLiteral("Failure to read tag 'gain': device %1 is not checked.").arg(b.device()->name()));
        QVERIFY(!b.editor->readTagsFromDevice());
        QVERIFY(b.fixture.requests().isEmpty());
        QVERIFY(!b.editor->readTag(QStringLiteral("no such tag")));
    }

    // A tag that "From device" skipped (disabled then) is read before a rule
    // enables it, so the form never shows a template value as the
    // instrument's; one that cannot be read shows no value and is not written.
    void tagEnabledAfterTheReadIsReadFirst_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("read") << true;
        QTest::newRow("not readable") << false;
    }
    void tagEnabledAfterTheReadIsReadFirst()
    {
        QFETCH(bool, readable);
        Bench b;
        QVERIFY(b.check());
        const QString gain = QStringLiteral("gain");
        QVERIFY(b.editor->setTagEnabled(gain, false, true));
        b.readAll();
        // Not read: no value, not the template's.
        QVERIFY(!b.fixture.tag(gain)->value().isValid());
        QVERIFY(b.editor->isTagValueUnknown(gain));
        if (!readable)
            b.fixture.instrument().setReplyFilter(testsupport::exceptionAt(sample::GainReg, true));
        b.fixture.clearRequests();

        QVERIFY(b.editor->setTagEnabled(gain, true, true));
        QCOMPARE(testsupport::requestLines(b.fixture.requests()), QStringList{QStringLiteral("3 0024 2")});
        QDoubleSpinBox *field = b.page()->dspnGain;
        QVERIFY(field->isEnabled());
        if (readable) {
            QCOMPARE(b.fixture.tag(gain)->value().toFloat(), 2.5f);
            QCOMPARE(field->value(), 2.5);
            QVERIFY(!b.editor->isTagValueUnknown(gain));
        } else {
            QVERIFY(b.editor->isTagValueUnknown(gain));
            QCOMPARE(field->text().trimmed(), QString());
            QVERIFY2(b.editor->statusText().contains(QLatin1String("Not read from the device: gain")),
                     qPrintable(b.editor->statusText()));
        }

        // "Write All" sends the instrument's own value, or nothing for it.
        b.fixture.instrument().setReplyFilter({});
        b.fixture.clearRequests();
        b.editor->writeFieldsInEnumTagsAndDevice(false);
        const QVector<quint16> sent = [&] {
            for (const ModbusRequest &r : b.fixture.writes()) {
                if (r.address == sample::GainReg)
                    return r.words;
            }
            return QVector<quint16>();
        }();
        QCOMPARE(sent, readable ? testsupport::floatWords(2.5f) : QVector<quint16>());

        if (!readable) {
            // Set by the user, it is the user's value and goes out.
            field->setValue(3.75);
            QVERIFY(!b.editor->isTagValueUnknown(gain));
            b.fixture.clearRequests();
            b.editor->writeFieldsInEnumTagsAndDevice(true);
            QCOMPARE(b.fixture.writes().size(), 1);
            QCOMPARE(b.fixture.writes().first().words, testsupport::floatWords(3.75f));
        }
    }

    // Before any read the form shows what will be written: enabling reads nothing.
    void enablingBeforeAnyReadReadsNothing()
    {
        Bench b;
        QVERIFY(b.check());
        QVERIFY(b.editor->setTagEnabled(QStringLiteral("gain"), false, true));
        b.fixture.clearRequests();
        QVERIFY(b.editor->setTagEnabled(QStringLiteral("gain"), true, true));
        QVERIFY(b.fixture.requests().isEmpty());
        QCOMPARE(b.page()->dspnGain->value(), 1.5);
    }

    // What the fill after a read enables is read before the read reports,
    // and the snapshot holds it; when it cannot be read the read is not complete.
    void fromDeviceReadsWhatItsFillEnables_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("read") << true;
        QTest::newRow("not readable") << false;
    }
    void fromDeviceReadsWhatItsFillEnables()
    {
        QFETCH(bool, readable);
        Bench b;
        const QString hidden = QStringLiteral("hidden_param");
        // A rule of the form: the parameter exists only in mode "high".
        b.page()->rules = [](SampleWidget *page) {
            page->deviceEditor()->setTagEnabled(QStringLiteral("hidden_param"),
                                                page->cmbMode->currentData().toInt() == 2, true);
        };
        b.editor->showTagsInFields(); // mode "low" from the template: disabled
        QVERIFY(!b.fixture.tag(hidden)->isEnabled());
        QVERIFY(b.check());
        if (!readable)
            b.fixture.instrument().setReplyFilter(testsupport::exceptionAt(sample::HiddenReg, true));
        b.fixture.clearRequests();
        b.readAll();

        QVERIFY(b.fixture.tag(hidden)->isEnabled());
        QVERIFY(testsupport::requestLines(b.fixture.requests()).contains(QStringLiteral("3 0028 1")));
        if (readable) {
            QCOMPARE(b.fixture.tag(hidden)->value().toInt(), 9);
            QCOMPARE(b.page()->spnHidden->value(), 9);
            QVERIFY(b.editor->statusText().contains(QLatin1String("completed successfully")));
            QVERIFY(b.state() & Device::StateReadFromDevice);
            QCOMPARE(b.device()->deviceDataTagValue(hidden).toInt(), 9);
        } else {
            QVERIFY(b.editor->statusText().contains(QLatin1String("with errors")));
            QVERIFY(b.editor->statusText().contains(QLatin1String("Not read from the device: hidden_param")));
            QVERIFY(!(b.state() & Device::StateReadFromDevice));
            QVERIFY(!b.device()->hasDeviceData());
            QVERIFY(b.editor->isTagValueUnknown(hidden));
            QCOMPARE(b.page()->spnHidden->text().trimmed(), QString());
            b.fixture.instrument().setReplyFilter({});
            b.fixture.clearRequests();
            b.editor->writeFieldsInEnumTagsAndDevice(false);
            // The settings read go out in the same step, the unknown one not.
            const QStringList writes = testsupport::requestLines(b.fixture.writes());
            QVERIFY2(writes.contains(QStringLiteral("16 0024 4020 0")), qPrintable(writes.join(QLatin1Char('\n'))));
            for (const ModbusRequest &r : b.fixture.writes())
                QVERIFY2(r.address != sample::HiddenReg, qPrintable(r.toString()));
        }
        // Nothing is marked after a read.
        for (Tag *tag : b.device()->tags())
            QVERIFY2(!tag->isModified(), qPrintable(tag->name()));
    }

    // "Write All" with only the 32-bit total edited: its write covers the
    // register of the low word, which is read back, not written over with
    // its older value. A read-back that fails is a failure and leaves the
    // low word unknown.
    void writeAllDoesNotUndoASharedRegister_data()
    {
        QTest::addColumn<bool>("readBack");
        QTest::newRow("read back") << true;
        QTest::newRow("read-back fails") << false;
    }
    void writeAllDoesNotUndoASharedRegister()
    {
        QFETCH(bool, readBack);
        Bench b;
        QVERIFY(b.check());
        b.readAll();
        b.page()->dspnTotal->setValue(double(0x50006));
        if (!readBack)
            b.fixture.instrument().setReplyFilter(
                testsupport::exceptionAt(sample::TotalLowReg, true, testsupport::Refused::Reads));
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteAll")->trigger();
        const QStringList lines = testsupport::requestLines(b.fixture.requests());
        QVERIFY2(lines.contains(QStringLiteral("16 0030 5 6")), qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.contains(QStringLiteral("3 0031 1")), qPrintable(lines.join(QLatin1Char('\n'))));
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address != sample::TotalLowReg, qPrintable(r.toString()));
        QCOMPARE(b.fixture.registerValue(sample::TotalReg), quint16(5));
        QCOMPARE(b.fixture.registerValue(sample::TotalLowReg), quint16(6));
        QCOMPARE(b.page()->dspnTotal->value(), double(0x50006));
        const QString status = b.editor->statusText();
        if (readBack) {
            QCOMPARE(b.page()->spnTotalLow->value(), 6);
            // Green ("locked" has no access: "with restrictions").
            QVERIFY2(status.contains(QLatin1String("color: green")), qPrintable(status));
        } else {
            QVERIFY2(status.contains(QLatin1String("with errors")), qPrintable(status));
            QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("total_low")));
            QCOMPARE(b.page()->spnTotalLow->text().trimmed(), QString());
        }
    }

    // Saving the fields into the tags (copy, save as template, save the
    // configuration) keeps a pending edit: "Write changes" still sends it.
    void savingTheFieldsKeepsAPendingEdit()
    {
        Bench b;
        QVERIFY(b.check());
        b.readAll();
        b.page()->spnHidden->setValue(12);
        b.editor->writeFieldsInTags();
        QVERIFY(b.fixture.tag(QStringLiteral("hidden_param"))->isModified());
        QCOMPARE(b.page()->spnHidden->palette().color(QPalette::Text), QColor(Qt::blue));
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteChanges")->trigger();
        QCOMPARE(writesOf(b.fixture.requests()), QStringList{QStringLiteral("16 28 12")});
    }

    // A value far below the box's decimals shows as 0.00: the box cannot
    // show it, so it is not written (exactness relative to the value).
    void tinyFloatIsNotExact()
    {
        Bench b;
        QVERIFY(b.check());
        b.fixture.setRegisters(sample::GainReg, testsupport::floatWords(3e-5f));
        b.readAll();
        QCOMPARE(b.fixture.tag(QStringLiteral("gain"))->value().toFloat(), 3e-5f);
        QCOMPARE(b.page()->dspnGain->value(), 0.0);
        QVERIFY(b.editor->isFieldValueApproximate(b.page()->dspnGain));
        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteAll")->trigger();
        QVERIFY(!b.fixture.writes().isEmpty());
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address != sample::GainReg, qPrintable(r.toString()));
        // A value the box shows within a float's own precision is exact.
        b.fixture.setRegisters(sample::GainReg, testsupport::floatWords(123.45f));
        b.readAll();
        QVERIFY(!b.editor->isFieldValueApproximate(b.page()->dspnGain));
    }

    // A cancelled "From device" fills the form with what it read (an edit
    // the read replaced no longer shows); what it did not reach is unknown,
    // blank, and not written.
    void cancelledReadFillsTheForm()
    {
        Bench b;
        QVERIFY(b.check());
        b.page()->cmbMode->setCurrentIndex(b.page()->cmbMode->findData(0));
        QVERIFY(b.fixture.tag(QStringLiteral("mode"))->isModified());
        // The read waits at the offset until Cancel comes: the instrument
        // holds its answer back until then.
        b.fixture.instrument().holdRepliesAt(sample::OffsetReg);
        b.device()->setResponseTimeout(10000);
        QPushButton *cancel = button(b.editor, "btnModBusCancel");
        QMetaObject::Connection once;
        // Once gain is read (the read's start leaves it none first).
        once = connect(b.fixture.tag(QStringLiteral("gain")), &Tag::valueChanged, cancel, [&](const QVariant &value) {
            if (!value.isValid())
                return;
            disconnect(once);
            cancel->click();
        });
        b.readAll();
        b.fixture.instrument().releaseHeld();
        QVERIFY(b.editor->statusText().contains(QLatin1String("interrupted")));
        QCOMPARE(b.page()->cmbMode->currentText(), QStringLiteral("high"));
        QVERIFY(!b.fixture.tag(QStringLiteral("mode"))->isModified());
        QCOMPARE(b.page()->dspnGain->value(), 2.5);
        for (const char *tag : {"offset", "total", "total_low"})
            QVERIFY2(b.editor->isTagValueUnknown(QLatin1String(tag)), tag);
        QCOMPARE(b.page()->dspnOffset->text().trimmed(), QString());
        QVERIFY(!(b.state() & Device::StateReadFromDevice));

        b.fixture.clearRequests();
        b.fixture.boxes().queue(QMessageBox::Yes);
        action(b.editor, "actionWriteAll")->trigger();
        QCOMPARE(writesOf(b.fixture.requests()),
                 (QStringList{QStringLiteral("16 20 2"), QStringLiteral("16 21 2"), QStringLiteral("16 24 16416,0")}));
        QVERIFY2(b.editor->statusText().contains(QLatin1String("offset")), qPrintable(b.editor->statusText()));
        // The offset's late answer came meanwhile: given up, it is nobody's.
        QVERIFY(b.fixture.instrument().replies().size() >= 1);
        QVERIFY(!b.fixture.tag(QStringLiteral("offset"))->hasValue());
        QVERIFY(b.editor->isTagValueUnknown(QStringLiteral("offset")));
    }

    // A single read given up with Cancel while its answer is on the way: the
    // answer that comes later fills nothing.
    void aCancelledReadsLateAnswerIsNobodys()
    {
        Bench b;
        QVERIFY(b.check());
        const QString offset = QStringLiteral("offset");
        const QVariant before = b.fixture.tag(offset)->value();
        QVERIFY(before != QVariant(-0.5f)); // the instrument holds -0.5
        // The answer comes once Cancel has given the read up.
        b.fixture.instrument().holdRepliesAt(sample::OffsetReg);
        b.device()->setResponseTimeout(10000);
        const int replies = b.fixture.instrument().replyCount();
        QPushButton *cancel = button(b.editor, "btnModBusCancel");
        const int asked = b.fixture.instrument().requestCount();
        QTimer probe;
        probe.setInterval(5);
        connect(&probe, &QTimer::timeout, cancel, [&] {
            if (b.fixture.instrument().requestCount() > asked && cancel->isEnabled()) {
                probe.stop();
                cancel->click();
            }
        });
        probe.start();
        QVERIFY(!b.editor->readTag(offset));
        b.fixture.instrument().releaseHeld();
        QCOMPARE(b.fixture.tag(offset)->errorText(), QStringLiteral("Request cancelled"));
        QVERIFY(b.fixture.instrument().waitForReplies(replies + 1, 5000));
        // The worker has let go of the line once a next exchange is through.
        QVERIFY(b.editor->readTag(QStringLiteral("gain")));
        QCOMPARE(b.fixture.tag(offset)->value(), before);
        QCOMPARE(b.fixture.tag(offset)->errorText(), QStringLiteral("Request cancelled"));
    }

    // A tag whose read fails keeps the user's edit and its mark.
    void failedReadKeepsThePendingEdit()
    {
        Bench b;
        QVERIFY(b.check());
        b.page()->dspnGain->setValue(3.25);
        QVERIFY(b.fixture.tag(QStringLiteral("gain"))->isModified());
        b.fixture.instrument().setReplyFilter(testsupport::exceptionAt(sample::GainReg, true));
        b.readAll();
        QVERIFY(b.fixture.tag(QStringLiteral("gain"))->isModified());
        QVERIFY(!b.fixture.tag(QStringLiteral("offset"))->isModified());
        QCOMPARE(b.page()->dspnGain->value(), 3.25);
        b.fixture.instrument().setReplyFilter({});
        b.fixture.clearRequests();
        b.editor->writeFieldsInEnumTagsAndDevice(true);
        QCOMPARE(testsupport::requestLines(b.fixture.writes()),
                 QStringList{QStringLiteral("16 0024 4050 0")});
    }

    // A write that covers another edited tag's register does not read it
    // back before its own write: both edits reach the instrument.
    void sharedRegisterKeepsBothEdits()
    {
        Bench b;
        QVERIFY(b.check());
        b.readAll();
        b.page()->dspnTotal->setValue(double(0x50006));
        b.page()->spnTotalLow->setValue(0x77);
        b.fixture.clearRequests();
        b.editor->writeFieldsInEnumTagsAndDevice(true);
        QCOMPARE(testsupport::requestLines(b.fixture.requests()),
                 (QStringList{QStringLiteral("16 0030 5 6"), QStringLiteral("16 0031 77"),
                              QStringLiteral("3 0030 2")}));
        QCOMPARE(b.fixture.registerValue(sample::TotalReg), quint16(5));
        QCOMPARE(b.fixture.registerValue(sample::TotalLowReg), quint16(0x77));
        QCOMPARE(b.page()->spnTotalLow->value(), 0x77);
        QCOMPARE(b.page()->dspnTotal->value(), double(0x50077));
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed successfully")));
        QVERIFY(!b.fixture.tag(QStringLiteral("total_low"))->isModified());
    }

    // After a command's accepted write the field shows the written value, so
    // no later save or "Write All" sends the old one back.
    void forcedWriteShowsInTheField()
    {
        Bench b;
        QVERIFY(b.check());
        QVERIFY(b.editor->forceWriteTag(QStringLiteral("gain"), 4.5f, false));
        QCOMPARE(b.page()->dspnGain->value(), 4.5);
        b.editor->writeFieldsInTags();
        QCOMPARE(b.fixture.tag(QStringLiteral("gain"))->value().toFloat(), 4.5f);
        // A value the field cannot show is noted, not clamped into the tag.
        QVERIFY(b.editor->forceWriteTag(QStringLiteral("setpoint"), 700, false));
        QCOMPARE(b.page()->spnSetpoint->value(), 100);
        QVERIFY(b.editor->isFieldValueApproximate(b.page()->spnSetpoint));
        b.editor->writeFieldsInTags();
        QCOMPARE(b.fixture.tag(QStringLiteral("setpoint"))->value().toInt(), 700);
    }

    // A write the polling queue refuses never reached the instrument: it is
    // a failure, and the tag keeps its value.
    void droppedWriteIsAFailure()
    {
        Bench b;
        QVERIFY(b.check());
        b.editor->setChannelTagQueued(QStringLiteral("ch1_value"), true);
        b.editor->StartReadChannels(1000);
        QVERIFY(b.editor->isPortThreadRunning());
        b.fixture.port()->portThread()->worker()->setMaxQueueSize(0);
        b.fixture.clearRequests();
        QVERIFY(!b.editor->writeTag(QStringLiteral("gain"), 6.0f, true));
        QCOMPARE(b.fixture.tag(QStringLiteral("gain"))->value().toFloat(), 1.5f);
        QCOMPARE(b.page()->dspnGain->value(), 1.5);
        QVERIFY2(b.editor->statusText().contains(QLatin1String("Failure to write tag 'gain'")),
                 qPrintable(b.editor->statusText()));
        QVERIFY(b.fixture.writes().isEmpty());
        b.fixture.port()->portThread()->worker()->setMaxQueueSize(Worker::DefaultMaxQueueSize);
        b.editor->StopReadChannels();
    }

    void disabledTagIsRefused()
    {
        Bench b;
        QVERIFY(b.check());
        QVERIFY(b.editor->setTagEnabled(QStringLiteral("gain"), false, false));
        b.fixture.clearRequests();
        QVERIFY(!b.editor->writeTag(QStringLiteral("gain"), 1.0f, true));
        QVERIFY(b.fixture.requests().isEmpty());
        QVERIFY(b.device()->messages().last().contains(QLatin1String(" *** Tag gain is not enabled.")));
    }

    // A field on a disabled page (a relay tab out of use) still takes a
    // rule's change: once the page is enabled it is as the rule left it.
    void fieldOnADisabledPageTakesTheRulesChange()
    {
        Bench b;
        QVERIFY(b.check());
        b.readAll();
        QSpinBox *field = b.page()->spnSetpoint;
        QWidget *form = field->parentWidget();
        form->setEnabled(false);
        b.editor->setFieldEnabled(field, false, nullptr);
        form->setEnabled(true);
        QVERIFY(!field->isEnabled());
        QVERIFY(field->isHidden());
        b.fixture.clearRequests();
        b.editor->writeFieldsInEnumTagsAndDevice(false);
        QVERIFY(!b.fixture.writes().isEmpty());
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address != sample::SetpointReg, qPrintable(r.toString()));

        form->setEnabled(false);
        QVERIFY(!b.fixture.tag(QStringLiteral("setpoint"))->isModified());
        b.editor->setFieldEnabled(field, true, nullptr);
        form->setEnabled(true);
        QVERIFY(field->isEnabled() && !field->isHidden());
        QVERIFY(b.fixture.tag(QStringLiteral("setpoint"))->isModified());
    }
};

QTEST_MAIN(DeviceEditorTest)
#include "tst_deviceeditor.moc"
