/*
 * Drives SettingsDialog through its child widgets, found by object name, and checks what
 * settings() returns once Ok or Cancel has been clicked. Each test fills an AppSettings, passes it
 * to setSettings, clicks buttons and boxes, then reads settings(). Message boxes and font dialogs
 * that open during a click are answered by ModalAnswerer. Its timer is serviced by the modal box's
 * own event loop, so it must exist before the click that opens the box.
 */
#include "settings/appsettings.h"
#include "shell/settingsdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Answers the modal boxes that a dialog opens while the test drives it:
// message boxes are counted and confirmed, other modal dialogs are handed
// to the given handler.
class ModalAnswerer : public QObject
{
public:
    // The timer starts at once and fires every 10 ms for the answerer's whole life. With an empty
    // handler, a font dialog is only marked as seen.
    explicit ModalAnswerer(std::function<void(QDialog *)> onDialog = {})
        : m_onDialog(std::move(onDialog))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start(10);
    }

    // Raised by poll for each box it confirms; lastText and lastTitle keep only the most recent
    // box.
    int messageBoxes = 0;
    QString lastText;
    QString lastTitle;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // m_lastSeen keeps a still-open modal from being handled again on each tick. Only
        // QMessageBox and QFontDialog are acted on; any other modal widget is ignored.
        if (!modal || modal == m_lastSeen)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_lastSeen = modal;
            ++messageBoxes;
            lastText = box->text();
            lastTitle = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        } else if (auto *dialog = qobject_cast<QFontDialog *>(modal)) {
            m_lastSeen = modal;
            if (m_onDialog)
                m_onDialog(dialog);
        }
    }

    QTimer m_timer;
    // QPointer clears itself when the widget is destroyed, so a later modal placed at the same
    // address is not taken for one already handled.
    QPointer<QWidget> m_lastSeen;
    std::function<void(QDialog *)> m_onDialog;
};

// findChild searches all descendants by object name. A missing widget stops the whole run with
// qFatal and its name, so callers never get null.
template<class T>
T *child(const QWidget &parent, const char *name)
{
    T *widget = parent.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

void clickOk(const SettingsDialog &dialog)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

QString fontLabel(const SettingsDialog &dialog)
{
    return child<QLabel>(dialog, "lbFont")->text();
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void logFlagsRoundTrip_data();
    void logFlagsRoundTrip();
    void okTakesTheForm();
    void cancelKeepsTheSettings();
    void fontButtonFollowsCss();
    void restartWarning_data();
    void restartWarning();
    void showFont_data();
    void showFont();
    void fontDialog_data();
    void fontDialog();
    void russianForm();

private:
    QTemporaryDir m_dataDir;
};

// The working directory moves to the temporary folder before AppSettings::reinitialize. m_dataDir
// lives as long as the test object, so the folder stays until every test has run.
void TestSettingsDialog::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    QVERIFY(QDir::setCurrent(m_dataDir.path()));
    AppSettings::reinitialize();
}

// Names match exactly and case-sensitively, and unknown ones such as DEBUG are dropped. Whatever
// order the flags come in, Ok returns them in the order ERR, WARN, INFO.
void TestSettingsDialog::logFlagsRoundTrip_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<bool>("err");
    QTest::addColumn<bool>("warn");
    QTest::addColumn<bool>("info");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("reordered") << QStringList{"WARN", "ERR"} << true << true << false << QStringList{"ERR", "WARN"};
    QTest::newRow("unknown entry dropped") << QStringList{"INFO", "DEBUG"} << false << false << true << QStringList{"INFO"};
    QTest::newRow("case-sensitive") << QStringList{"err", "Warn"} << false << false << false << QStringList();
    QTest::newRow("none") << QStringList() << false << false << false << QStringList();
    QTest::newRow("all") << QStringList{"INFO", "ERR", "WARN"} << true << true << true << QStringList{"ERR", "WARN", "INFO"};
}

void TestSettingsDialog::logFlagsRoundTrip()
{
    QFETCH(QStringList, flags);
    QFETCH(bool, err);
    QFETCH(bool, warn);
    QFETCH(bool, info);
    QFETCH(QStringList, after);

    AppSettings in;
    in.log_flags = flags;
    SettingsDialog dialog;
    dialog.setSettings(in);
    QCOMPARE(child<QPushButton>(dialog, "b_dbg_err")->isChecked(), err);
    QCOMPARE(child<QPushButton>(dialog, "b_dbg_warn")->isChecked(), warn);
    QCOMPARE(child<QPushButton>(dialog, "b_dbg_info")->isChecked(), info);
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.settings().log_flags, after);
}

void TestSettingsDialog::okTakesTheForm()
{
    // Starting from ERR alone, clicking INFO turns it on and clicking ERR turns it off, so Ok must
    // yield {INFO}. The comments box goes from false to true.
    AppSettings in;
    in.log_flags = QStringList{"ERR"};
    in.insert_comments = false;
    in.language = QStringLiteral("ru_RU");
    in.config_comment = QStringLiteral("line 3, cabinet 7");
    in.srv = QVariantMap{{"ports", QVariantList{QVariantMap{{"name", "Port1"}}}}};
    in.geometry = QByteArray("geometry");
    in.log_view_lines_limit = 42;

    SettingsDialog dialog;
    dialog.setSettings(in);
    child<QPushButton>(dialog, "b_dbg_info")->click();
    child<QPushButton>(dialog, "b_dbg_err")->click();
    child<QCheckBox>(dialog, "chkAddComments")->click();
    clickOk(dialog);

    const AppSettings out = dialog.settings();
    QCOMPARE(out.log_flags, QStringList{"INFO"});
    QCOMPARE(out.insert_comments, true);
    // Values the dialog does not show pass through unchanged.
    QCOMPARE(out.language, in.language);
    QCOMPARE(out.config_comment, in.config_comment);
    QCOMPARE(out.srv, in.srv);
    QCOMPARE(out.geometry, in.geometry);
    QCOMPARE(out.log_view_lines_limit, 42);
}

// Edits made before Cancel must not reach settings(), which still returns the values given to
// setSettings.
void TestSettingsDialog::cancelKeepsTheSettings()
{
    AppSettings in;
    in.log_flags = QStringList{"ERR", "WARN"};
    in.insert_comments = true;
    SettingsDialog dialog;
    dialog.setSettings(in);
    child<QPushButton>(dialog, "b_dbg_err")->click();
    child<QCheckBox>(dialog, "chkAddComments")->click();
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.settings().log_flags, in.log_flags);
    QCOMPARE(dialog.settings().insert_comments, true);
}

// The font button is enabled only while the apply-CSS box is unchecked, and each click on the box
// flips both.
void TestSettingsDialog::fontButtonFollowsCss()
{
    AppSettings in;
    in.apply_css = true;
    SettingsDialog dialog;
    dialog.setSettings(in);
    auto *font = child<QPushButton>(dialog, "btnFont");
    QVERIFY(!font->isEnabled());
    child<QCheckBox>(dialog, "chkApplyCss")->click();
    QVERIFY(font->isEnabled());
    child<QCheckBox>(dialog, "chkApplyCss")->click();
    QVERIFY(!font->isEnabled());
}

// A warning is expected only when apply_css ends up different from where it started. One toggle
// gives one box; two toggles bring the value back and give none.
void TestSettingsDialog::restartWarning_data()
{
    QTest::addColumn<bool>("applyCss");
    QTest::addColumn<int>("toggles");
    QTest::addColumn<int>("warnings");
    QTest::newRow("switched on") << false << 1 << 1;
    QTest::newRow("switched off") << true << 1 << 1;
    QTest::newRow("toggled back") << false << 2 << 0;
    QTest::newRow("untouched") << true << 0 << 0;
}

void TestSettingsDialog::restartWarning()
{
    QFETCH(bool, applyCss);
    QFETCH(int, toggles);
    QFETCH(int, warnings);

    AppSettings in;
    in.apply_css = applyCss;
    SettingsDialog dialog;
    dialog.setSettings(in);
    for (int i = 0; i < toggles; ++i)
        child<QCheckBox>(dialog, "chkApplyCss")->click();
    // Created after the toggles and before Ok, because the warning opens inside the Ok click and
    // must be confirmed for clickOk to return.
    ModalAnswerer answerer;
    clickOk(dialog);
    QCOMPARE(answerer.messageBoxes, warnings);
    if (warnings) {
        QCOMPARE(answerer.lastTitle, QStringLiteral("fieldtune"));
        QCOMPARE(answerer.lastText, QStringLiteral("Changes w'll take effect after the program is restarted."));
    }
    // An odd number of toggles flips the value: false with one toggle becomes true, and with two
    // it stays false.
    QCOMPARE(dialog.settings().apply_css, applyCss != (toggles % 2 == 1));
}

// The label is the family, the size with pt, then a bold word and an italic word, each left empty
// when not set. Plain 10 pt Arial therefore reads "Arial 10pt" followed by two spaces, and Medium
// weight is labelled bold too.
void TestSettingsDialog::showFont_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    QTest::newRow("bold italic") << 10 << int(QFont::Bold) << true << "Arial 10pt bold italic";
    QTest::newRow("plain") << 10 << int(QFont::Normal) << false << "Arial 10pt  ";
    QTest::newRow("bold") << 12 << int(QFont::Bold) << false << "Arial 12pt bold ";
    QTest::newRow("medium counts as bold") << 12 << int(QFont::Medium) << false << "Arial 12pt bold ";
    QTest::newRow("italic") << 8 << int(QFont::Normal) << true << "Arial 8pt  italic";
}

void TestSettingsDialog::showFont()
{
    QFETCH(int, pointSize);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(QString, text);

    AppSettings in;
    in.font = QFont(QStringLiteral("Arial"), pointSize);
    in.font.setWeight(QFont::Weight(weight));
    in.font.setItalic(italic);
    SettingsDialog dialog;
    dialog.setSettings(in);
    QCOMPARE(fontLabel(dialog), text);
}

void TestSettingsDialog::fontDialog_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("takesNewFont");
    QTest::newRow("Ok without a change") << "ok" << false;
    QTest::newRow("change and Ok") << "change" << true;
    QTest::newRow("change and Cancel") << "change-cancel" << false;
}

void TestSettingsDialog::fontDialog()
{
    QFETCH(QString, action);
    QFETCH(bool, takesNewFont);

    const QFont original(QStringLiteral("DejaVu Sans"), 11);
    const QFont picked(QStringLiteral("DejaVu Sans Mono"), 14);
    AppSettings in;
    in.font = original;
    SettingsDialog dialog;
    dialog.setSettings(in);
    const QString originalLabel = fontLabel(dialog);

    bool seen = false;
    // Runs from poll while the font dialog is open. It checks that the dialog starts on the
    // current font and sets picked for actions beginning with change. It then rejects for
    // change-cancel and accepts otherwise, which lets the button click return.
    ModalAnswerer answerer([&](QDialog *modal) {
        seen = true;
        auto *fontDialog = static_cast<QFontDialog *>(modal);
        QCOMPARE(fontDialog->currentFont().family(), original.family());
        if (action.startsWith(QLatin1String("change")))
            fontDialog->setCurrentFont(picked);
        if (action.endsWith(QLatin1String("cancel")))
            fontDialog->reject();
        else
            fontDialog->accept();
    });
    child<QPushButton>(dialog, "btnFont")->click();
    QVERIFY(seen);
    clickOk(dialog);

    const QFont out = dialog.settings().font;
    // A taken font is checked by family, point size and the label's start; a dropped one must
    // leave the font and label exactly as before.
    if (takesNewFont) {
        QCOMPARE(out.family(), picked.family());
        QCOMPARE(out.pointSize(), picked.pointSize());
        QVERIFY(fontLabel(dialog).startsWith(QStringLiteral("DejaVu Sans Mono 14pt ")));
    } else {
        QCOMPARE(out, original);
        QCOMPARE(fontLabel(dialog), originalLabel);
    }
}

// The translator is present only while the dialog is constructed, so the Russian texts checked
// below must be set at construction. ERR is expected to stay as it is.
void TestSettingsDialog::russianForm()
{
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
    QVERIFY(QCoreApplication::installTranslator(&russian));
    SettingsDialog dialog;
    QCoreApplication::removeTranslator(&russian);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Настройки"));
    QCOMPARE(child<QPushButton>(dialog, "btnFont")->text(), QStringLiteral("Выбрать шрифт"));
    QCOMPARE(child<QCheckBox>(dialog, "chkAddComments")->text(), QStringLiteral("показывать комментарии в дереве"));
    QCOMPARE(child<QCheckBox>(dialog, "chkApplyCss")->text(), QStringLiteral("загружать стили css"));
    QCOMPARE(child<QPushButton>(dialog, "b_dbg_err")->text(), QStringLiteral("ERR"));
}

QTEST_MAIN(TestSettingsDialog)

#include "tst_settingsdialog.moc"
