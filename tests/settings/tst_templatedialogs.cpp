/*
 * Exercises the two template dialogs: the add dialog, which lists the template catalogue in a
 * six-column checkable table, and the save dialog, which checks a typed id against denied file
 * names and allowed characters before enabling its OK button. Every test runs in a fresh temporary
 * working folder. init switches into it and only then calls reinitialize on AppSettings and
 * DeviceTemplateCatalog; cleanup returns to the starting folder before the temporary one is
 * deleted. Widgets are reached by object name through findChild, so renaming them in the dialogs
 * breaks these lookups.
 */
#include "settings/appsettings.h"
#include "settings/deviceadddialog.h"
#include "settings/devicetemplatecatalog.h"
#include "settings/saveastemplatedialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class tst_TemplateDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addDialogListsCatalogue();
    void addDialogOkFollowsChecks();
    void addDialogEmptyCatalogue();
    void saveDialogOkGating_data();
    void saveDialogOkGating();
    void saveDialogRefusesTypedCharacters();
    void saveDialogReturnsFields();
    void titlesFollowTranslation();

private:
    // Finds the table by its object name; a missing child gives a null pointer that the tests
    // dereference straight away.
    static QTableWidget *table(DeviceAddDialog &dialog) { return dialog.findChild<QTableWidget *>("tableWidget"); }
    // The two dialogs name their button boxes differently (buttonBox in the add dialog, bb in the
    // save dialog), so the caller passes the name.
    static QPushButton *ok(QDialog &dialog, const char *box)
    {
        return dialog.findChild<QDialogButtonBox *>(box)->button(QDialogButtonBox::Ok);
    }
    static int rowOf(QTableWidget *table, const QString &name);

    // Working folder at test-case start, made current again in cleanup.
    QString m_originalDir;
    // Recreated for every test function, so template files written by one test never reach another
    // test's catalogue.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_TemplateDialogs::initTestCase()
{
    m_originalDir = QDir::currentPath();
}

void tst_TemplateDialogs::init()
{
    // The folder switch comes before the two reinitialize calls, so the settings and catalogue
    // start from this empty folder instead of from state left by the previous test.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    AppSettings::reinitialize();
    DeviceTemplateCatalog::reinitialize();
}

void tst_TemplateDialogs::cleanup()
{
    // Leaves the temporary folder before resetting the pointer deletes it, so the process never
    // keeps a removed directory as its current one.
    QDir::setCurrent(m_originalDir);
    m_dir.reset();
}

// Scans every row's name column for an exact, case-sensitive match and returns the first match, or
// -1 when none matches; callers that pass the result straight to item() rely on the name being
// present.
int tst_TemplateDialogs::rowOf(QTableWidget *table, const QString &name)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, DeviceAddDialog::NameColumn)->text() == name)
            return row;
    }
    return -1;
}

void tst_TemplateDialogs::addDialogListsCatalogue()
{
    // A user template file in the templates folder; its JSON fields reappear, in order, as columns
    // 1 to 5 of the row checked below.
    QFile file(AppSettings::templatesDir() + "/mine.tpl");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{ { "name", "Mine" }, { "id", "QL-7210v2" }, { "producer", "Me" },
                                          { "comment", "copy" }, { "version", "20240102030405" } })
                   .toJson());
    file.close();
    // The catalogue must be loaded explicitly; without this call the dialog shows no rows, as
    // addDialogEmptyCatalogue shows.
    DeviceTemplateCatalog::instance()->loadTemplates(AppSettings::templatesDir());

    DeviceAddDialog dialog;
    QTableWidget *t = table(dialog);
    QCOMPARE(t->columnCount(), 6);
    // 26 rows, of which the user file written above is one.
    QCOMPARE(t->rowCount(), 26);
    QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Name"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select device template..."));

    const int mine = rowOf(t, "Mine");
    QVERIFY(mine >= 0);
    // Column 0 holds a source mark: D for the user file and L for QL-7201, which no file in this
    // test provides. The other five columns follow the file's name, id, producer, comment and
    // version fields.
    const QStringList expected{ "D", "Mine", "QL-7210v2", "Me", "copy", "20240102030405" };
    for (int column = 0; column < 6; ++column)
        QCOMPARE(t->item(mine, column)->text(), expected.at(column));
    QCOMPARE(t->item(rowOf(t, "QL-7201"), 0)->text(), QStringLiteral("L"));
    // No cell may be edited in place; the table is only for picking templates.
    for (int column = 0; column < 6; ++column)
        QVERIFY(!(t->item(mine, column)->flags() & Qt::ItemIsEditable));
}

void tst_TemplateDialogs::addDialogOkFollowsChecks()
{
    DeviceTemplateCatalog::instance()->loadTemplates(AppSettings::templatesDir());
    DeviceAddDialog dialog;
    QTableWidget *t = table(dialog);
    QPushButton *okButton = ok(dialog, "buttonBox");
    // With nothing checked, the OK button starts disabled.
    QVERIFY(!okButton->isEnabled());

    // Selecting a row does not check it.
    t->selectRow(rowOf(t, "QL-7201"));
    QVERIFY(!okButton->isEnabled());
    QVERIFY(dialog.checkedTemplates().isEmpty());

    // Only the check state in the name column drives OK. Toggling it on and off enables and
    // disables the button at once, with no event processing in between.
    QTableWidgetItem *ql = t->item(rowOf(t, "QL-7201"), DeviceAddDialog::NameColumn);
    ql->setCheckState(Qt::Checked);
    QVERIFY(okButton->isEnabled());
    ql->setCheckState(Qt::Unchecked);
    QVERIFY(!okButton->isEnabled());

    ql->setCheckState(Qt::Checked);
    t->item(rowOf(t, "HXN-6"), DeviceAddDialog::NameColumn)->setCheckState(Qt::Checked);
    const QMap<QString, QString> checked = dialog.checkedTemplates();
    // checkedTemplates returns a QMap keyed by name, so the keys come back sorted (HXN-6 before
    // QL-7201) whatever order they were checked in.
    QCOMPARE(checked.keys(), QStringList({ "HXN-6", "QL-7201" }));
    QCOMPARE(checked.value("QL-7201"), QStringLiteral("QL-7201"));

    // Clicking an enabled OK accepts the dialog, and result() reports that although exec() was
    // never called.
    okButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_TemplateDialogs::addDialogEmptyCatalogue()
{
    DeviceAddDialog dialog;
    // Without loadTemplates the reinitialized catalogue is empty, so the table has no rows and OK
    // stays disabled.
    QCOMPARE(table(dialog)->rowCount(), 0);
    QVERIFY(!ok(dialog, "buttonBox")->isEnabled());
}

void tst_TemplateDialogs::saveDialogOkGating_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("enabled");
    // An id is refused when the file name built from it and the suffix equals a denied name, so
    // one extra character or a different letter case passes. Ids made of letters, digits,
    // underscore and hyphen pass, while an empty id and ids with a space, slash or dot do not.
    QTest::newRow("denied") << "QL-7201" << false;
    QTest::newRow("one more character") << "QL-72011" << true;
    QTest::newRow("other case") << "ql-7201" << true;
    QTest::newRow("user file read") << "Mine" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("space") << "QL 7201" << false;
    QTest::newRow("slash") << "../QL-7201" << false;
    QTest::newRow("dot") << "QL.7201" << false;
    QTest::newRow("allowed signs") << "A_b-9" << true;
}

void tst_TemplateDialogs::saveDialogOkGating()
{
    QFETCH(QString, id);
    QFETCH(bool, enabled);
    SaveAsTemplateDialog dialog;
    // Denied names are whole file names, suffix included.
    dialog.setDeniedNames({ "QL-7201.tpl", "Mine.tpl" });
    dialog.setSuffix(AppSettings::templateSuffix());
    // Setting the info alone updates OK, with no typing needed.
    dialog.setTemplateInfo(TemplateInfo{ id, "", "", AppSettings::templatesDir(), "" });
    QCOMPARE(ok(dialog, "bb")->isEnabled(), enabled);
}

void tst_TemplateDialogs::saveDialogRefusesTypedCharacters()
{
    SaveAsTemplateDialog dialog;
    dialog.setDeniedNames({ "QL-7201.tpl" });
    dialog.setSuffix("tpl");
    // QL-720 differs from the denied QL-7201, so OK starts enabled.
    dialog.setTemplateInfo(TemplateInfo{ "QL-720", "", "", "", "" });
    QLineEdit *edit = dialog.findChild<QLineEdit *>("le_id");
    QPushButton *okButton = ok(dialog, "bb");
    QVERIFY(okButton->isEnabled());

    edit->setFocus();
    edit->end(false);
    // Space, slash, dot and a Cyrillic character are all dropped as they are typed, leaving the
    // text unchanged.
    QTest::keyClicks(edit, " /.");
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("Ж"), Qt::NoModifier);
    QCOMPARE(edit->text(), QStringLiteral("QL-720"));
    // Appending 1 builds the denied id QL-7201.
    QTest::keyClicks(edit, "1");
    QVERIFY(!okButton->isEnabled()); // QL-7201.tpl was read already
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Two backspaces take QL-7201 back to QL-72, an allowed id again.
    QCOMPARE(edit->text(), QStringLiteral("QL-72"));
    QVERIFY(okButton->isEnabled());
    // An empty id disables OK.
    edit->clear();
    QVERIFY(!okButton->isEnabled());
}

void tst_TemplateDialogs::saveDialogReturnsFields()
{
    SaveAsTemplateDialog dialog;
    dialog.setSuffix("tpl");
    // The folder appears only in the read-only path field, and the last field is dropped:
    // templateInfo returns both of them empty although they were set here.
    dialog.setTemplateInfo(TemplateInfo{ "Dev1", "Maker", "two\nlines", "/data/templates", "ignored" });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save template..."));
    QLineEdit *path = dialog.findChild<QLineEdit *>("txtTemplatePath");
    QCOMPARE(path->text(), QStringLiteral("/data/templates"));
    QVERIFY(path->isReadOnly());
    // Edits made in the dialog's fields override what setTemplateInfo put there.
    dialog.findChild<QLineEdit *>("le_producer")->setText("Other");

    const TemplateInfo info = dialog.templateInfo();
    QCOMPARE(info.id, QStringLiteral("Dev1"));
    QCOMPARE(info.producer, QStringLiteral("Other"));
    // The comment keeps its embedded newline through the dialog.
    QCOMPARE(info.comment, QStringLiteral("two\nlines"));
    QVERIFY(info.folder.isEmpty());
    QVERIFY(info.filePath.isEmpty());
}

// The add dialog follows a language change; the save dialog keeps the
// title it was built with.
void tst_TemplateDialogs::titlesFollowTranslation()
{
    QTranslator russian;
    // Loads the Russian catalogue from the resources and installs it before both dialogs are
    // built, so both start with translated titles.
    QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
    QVERIFY(QCoreApplication::installTranslator(&russian));
    DeviceAddDialog add;
    SaveAsTemplateDialog save;
    QCOMPARE(add.windowTitle(), QStringLiteral("Выбор шаблона устройства..."));
    QCOMPARE(save.windowTitle(), QStringLiteral("Сохранить как шаблон..."));

    QVERIFY(QCoreApplication::removeTranslator(&russian));
    QCoreApplication::sendPostedEvents(); // the language change reaches windows posted
    QCOMPARE(add.windowTitle(), QStringLiteral("Select device template..."));
    QCOMPARE(save.windowTitle(), QStringLiteral("Сохранить как шаблон..."));
}

QTEST_MAIN(tst_TemplateDialogs)
#include "tst_templatedialogs.moc"
