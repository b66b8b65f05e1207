// Every slot that a form connects by name (on_<object>_<signal>) meets a
// Qt 6 signal of its object: a slot whose signal is gone (such as the Qt 4
// QComboBox::currentIndexChanged(QString)) would never run.

#include "support/samplepage.h"

#include "editors/device/defaulteditor.h"
#include "editors/device/defaultwidget.h"
#include "editors/pages/commentwidget.h"
#include "editors/pages/interfacewidget.h"
#include "editors/pages/tagmodelwidget.h"
#include "editors/port/ipporteditor.h"
#include "editors/port/porteditor.h"
#include "editors/port/rtuporteditor.h"

#include <QMetaMethod>
#include <QtTest>

using testsupport::PageFixture;

namespace {

// The by-name slots of the page whose object and signal are not both there.
QStringList unmatchedSlots(const QObject *page)
{
    // The page itself and every descendant are candidates, since a by-name slot may name any of
    // their object names.
    QList<const QObject *> objects{page};
    for (const QObject *child : page->findChildren<QObject *>())
        objects.append(child);
    QStringList unmatched;
    const QMetaObject *meta = page->metaObject();
    // The method list starts at index 0, so slots inherited from base classes are audited too.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QByteArray signature = method.methodSignature();
        if (method.methodType() != QMetaMethod::Slot || !signature.startsWith("on_"))
            continue;
        bool found = false;
        for (const QObject *object : objects) {
            // For example "on_cmbValue_". Objects without a name are skipped, since their prefix
            // would be "on__".
            const QByteArray prefix = "on_" + object->objectName().toLatin1() + '_';
            if (object->objectName().isEmpty() || !signature.startsWith(prefix))
                continue;
            // The rest of the slot name is the signal signature, for example
            // "currentIndexChanged(QString)". It is normalized to the form indexOfSignal expects.
            const QByteArray signal = QMetaObject::normalizedSignature(signature.mid(prefix.size()));
            if (object->metaObject()->indexOfSignal(signal) >= 0) {
                found = true;
                break;
            }
        }
        // A slot is reported when no named object has that signal, so a misspelled object name is
        // reported too.
        if (!found)
            unmatched << QString::fromLatin1(signature);
    }
    return unmatched;
}

// A page written for Qt 4's combo box signal.
class OldPage : public QWidget
{
    Q_OBJECT
public:
    OldPage()
    {
        auto *box = new QComboBox(this);
        box->setObjectName(QStringLiteral("cmbValue"));
    }
private slots:
    void on_cmbValue_currentIndexChanged(const QString &) {}
};

} // namespace

class FormSlotsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyByNameSlotMeetsItsSignal()
    {
        PageFixture fixture;
        fixture.addDevice(sample::deviceMap());
        auto *editor = fixture.openEditorOf<SampleEditor>();
        DefaultEditor defaultEditor;
        PortEditor portEditor;
        // The CommentWidget is parented to defaultEditor and is destroyed with it.
        const QList<const QObject *> pages{editor,
                                           editor->findChild<InterfaceWidget *>(),
                                           editor->findChild<TagModelWidget *>(),
                                           defaultEditor.widget(),
                                           defaultEditor.widget()->childPage(QStringLiteral("StartStop")),
                                           defaultEditor.widget()->childPage(QStringLiteral("ModbusLog")),
                                           new CommentWidget(&defaultEditor),
                                           &portEditor,
                                           portEditor.ipPage(),
                                           portEditor.rtuPage()};
        for (const QObject *page : pages) {
            QVERIFY(page);
            // Comparing with an empty list prints the unmatched slot signatures when the test
            // fails.
            QCOMPARE(unmatchedSlots(page), QStringList());
        }
    }

    void auditFindsAQt4Slot()
    {
        OldPage page;
        // The audit reports the slot's signature as declared, with its QString argument.
        QCOMPARE(unmatchedSlots(&page), QStringList{QStringLiteral("on_cmbValue_currentIndexChanged(QString)")});
    }
};

QTEST_MAIN(FormSlotsTest)
#include "tst_formslots.moc"
